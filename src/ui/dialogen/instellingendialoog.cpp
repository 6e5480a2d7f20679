/*
 * Shows the settings of the program and puts the edited values back. On each showing FormActivate
 * reads the settings file into the program and copies the values to the controls. Edits stay in
 * the controls until Button1Click checks the update address, copies all values back, writes the
 * file and restarts the autosave. Annuleer therefore needs no undo. The standard update address
 * travels as an empty field: FormActivate blanks it and Button1Click fills it in again.
 */
#include "ui/dialogen/instellingendialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "io/instellingenbestand.h"
#include "model/programma.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

namespace {
constexpr const char* kUpdateMapGeenWebadres =
    "Het adres voor de online update moet met http:// of https:// beginnen.";
} // namespace
namespace {

// Gives exactly 1 or 0, matching FormActivate, which takes 1 as ticked and any other number as not
// ticked.
std::uint8_t Vinkje(const QCheckBox* b) { return b->isChecked() ? 1 : 0; }

} // namespace

InstellingenDialoog::InstellingenDialoog(HoofdVenster& venster)
    : QDialog(&venster), venster_(venster) {
    setObjectName(QStringLiteral("TFormInstellingen"));
    setWindowTitle(QStringLiteral("Instellingen"));
    MaakLayout();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // Measured after MaakLayout, when all texts are in the layout; taken earlier the hint would be
    // too small for them.
    setFixedSize(sizeHint());
}

void InstellingenDialoog::MaakLayout() {
    SpinEdit1 = Maak<QSpinBox>(this, "SpinEdit1");
    // Also guards what comes from the file: setValue clips, so a stored 0 shows as 1 and a stored
    // 90 as 59. "Toepassen" then stores the clipped number.
    SpinEdit1->setRange(1, 59);
    SpinEdit1->setValue(10);
    CheckBox1 = Maak<QCheckBox>(this, "CheckBox1");
    CheckBox1->setText(QStringLiteral("Backup maken bij opslaan"));
    CheckBox3 = Maak<QCheckBox>(this, "CheckBox3");
    CheckBox3->setText(QStringLiteral("Backup maken bij afsluiten programma"));
    CheckBox2 = Maak<QCheckBox>(this, "CheckBox2");
    CheckBox2->setText(QStringLiteral("Namen van onderdelen afkorten bij printen en exporteren"));
    // Start values only, like those of the other controls here; FormActivate replaces them at each
    // showing.
    for (QCheckBox* b : {CheckBox1, CheckBox3, CheckBox2}) {
        b->setChecked(true);
    }
    ComboBox1 = Maak<QComboBox>(this, "ComboBox1");
    // The position in this list is the number stored in PrintSortering: 0, 1 or 2. Putting an item
    // in between or changing the order gives existing settings files another meaning.
    ComboBox1->addItems({QStringLiteral("Standaard"), QStringLiteral("per serie"),
                         QStringLiteral("alle series samen")});
    SpinEdit2 = Maak<QSpinBox>(this, "SpinEdit2");
    SpinEdit3 = Maak<QSpinBox>(this, "SpinEdit3");
    for (QSpinBox* se : {SpinEdit2, SpinEdit3}) {
        // Negative numbers are allowed, so a margin can be corrected in both directions.
        se->setRange(-99, 99);
        se->setValue(0);
    }
    E_LiveUitslagenMap = MaakEdit(
        this, "E_LiveUitslagenMap", 1024,
        QStringLiteral("Map voor de live uitslagen|Bij elk opslaan van de wedstrijd wordt in deze "
                       "map een website met het tijdschema, de startlijsten en de uitslagen "
                       "geschreven. Leeg laten om dit uit te zetten."));
    E_LiveUitslagenMap->setPlaceholderText(QStringLiteral("leeg = uit"));
    E_LiveUitslagenMap->setMinimumWidth(260);
    E_UpdateMap = MaakEdit(this, "E_UpdateMap", 1024,
                           QStringLiteral("Adres voor de online update|De map op de webserver "
                                          "waaruit de online update de nieuwe versies haalt. "
                                          "Leeg laten voor het standaardadres."));
    E_UpdateMap->setPlaceholderText(QString::fromLatin1(kStandaardUpdateMap));
    E_FotofinishMap = MaakEdit(
        this, "E_FotofinishMap", 1024,
        QStringLiteral("Map voor de fotofinish|In deze map worden de startlijsten voor de "
                       "fotofinish geschreven en de uitslagen van de fotofinish gelezen."));
    E_FotofinishMap->setPlaceholderText(QStringLiteral("nog niet gekozen"));
    Button1 = Maak<QPushButton>(this, "Button1");
    Button1->setText(QStringLiteral("Toepassen"));
    Button1->setDefault(true);
    Button2 = Maak<QPushButton>(this, "Button2");
    Button2->setText(QStringLiteral("Annuleer"));
    // Keeps "Toepassen" the default button while this one has the focus.
    Button2->setAutoDefault(false);

    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel(QStringLiteral("Automatische opslaan:"), this));
    interval->addWidget(SpinEdit1);
    interval->addWidget(new QLabel(QStringLiteral("min"), this));
    interval->addStretch();

    auto* kop = new QLabel(QStringLiteral("Print eigenschappen"), this);
    QFont vet = kop->font();
    vet.setBold(true);
    kop->setFont(vet);
    auto* print = new QGridLayout;
    // Column 3 holds nothing and takes the spare width, which keeps the fields close to their
    // labels. The combo box spans columns 1 and 2, the place of a spin edit and its unit.
    print->setColumnStretch(3, 1);
    print->addWidget(new QLabel(QStringLiteral("Sorteren per serie / alle series samen"), this), 0,
                     0);
    print->addWidget(ComboBox1, 0, 1, 1, 2);
    print->addWidget(new QLabel(QStringLiteral("Horizontale printmarge in mm"), this), 1, 0);
    print->addWidget(SpinEdit2, 1, 1);
    print->addWidget(new QLabel(QStringLiteral("mm"), this), 1, 2);
    print->addWidget(new QLabel(QStringLiteral("Verticale printmarge in mm"), this), 2, 0);
    print->addWidget(SpinEdit3, 2, 1);
    print->addWidget(new QLabel(QStringLiteral("mm"), this), 2, 2);

    auto* mappen = new QGridLayout;
    mappen->setColumnStretch(1, 1);
    mappen->addWidget(new QLabel(QStringLiteral("Live uitslagen map:"), this), 0, 0);
    mappen->addWidget(E_LiveUitslagenMap, 0, 1);
    mappen->addWidget(new QLabel(QStringLiteral("Fotofinish map:"), this), 1, 0);
    mappen->addWidget(E_FotofinishMap, 1, 1);
    mappen->addWidget(new QLabel(QStringLiteral("Online update adres:"), this), 2, 0);
    mappen->addWidget(E_UpdateMap, 2, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Button1);
    knoppen->addWidget(Button2);

    Label1 = new QLabel(QStringLiteral("Let op: bovenstaande instellingen gelden voor alle "
                                       "bestanden en alleen op deze PC"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(interval);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox3);
    layout->addWidget(CheckBox2);
    layout->addSpacing(8);
    layout->addWidget(kop);
    layout->addLayout(print);
    layout->addSpacing(8);
    layout->addLayout(mappen);
    layout->addSpacing(8);
    layout->addLayout(knoppen);
    // Belongs at the bottom, because its text speaks of the settings above it.
    layout->addWidget(Label1);
}

// Filling at each showing, and not in the constructor, lets one dialog object be shown many times
// without old edits from a cancelled showing coming back.
void InstellingenDialoog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void InstellingenDialoog::FormActivate() {
    Programma& p = venster_.programma();
    // Comes before the controls are filled, so that they show what the file holds now and not what
    // was in memory.
    LeesInstellingen(p, Pad(venster_.mappen().Instellingen));
    const TInstellingen& i = p.Instellingen;
    SpinEdit1->setValue(i.AutosaveInterval);
    SpinEdit2->setValue(i.PrintMargeHorizontaal);
    SpinEdit3->setValue(i.PrintMargeVerticaal);
    // A stored 2 shows as not ticked, and "Toepassen" then writes 0.
    CheckBox1->setChecked(i.BackupBijOpslaan == 1);
    CheckBox3->setChecked(i.BackupBijAfsluiten == 1);
    CheckBox2->setChecked(i.NamenAfkorten == 1);
    // A number outside the list leaves the combo box without a choice, at index -1; Button1Click
    // allows for that.
    ComboBox1->setCurrentIndex(i.PrintSortering);
    E_LiveUitslagenMap->setText(QString::fromStdString(i.LiveUitslagenMap));
    E_FotofinishMap->setText(QString::fromStdString(i.FotofinishMap));
    // The maker's address shows as the placeholder, so that an empty field
    // says it is in use.
    E_UpdateMap->setText(i.UpdateMap == kStandaardUpdateMap ? QString()
                                                             : QString::fromStdString(i.UpdateMap));
}

void InstellingenDialoog::Button1Click() {
    Programma& p = venster_.programma();
    // The update only fetches from the web; nothing is taken over while
    // the address is something else.
    const QString updateMap = E_UpdateMap->text().trimmed();
    // An empty field passes, as it stands for the standard address. Otherwise only the beginning
    // counts, in upper or lower case: an ftp address is refused, while a web address that leads
    // nowhere is accepted. The check stands before the first assignment, so a refusal leaves all
    // settings as they were and the dialog open.
    if (!updateMap.isEmpty() &&
        !updateMap.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !updateMap.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        p.gebruiker().meld(Soort::Waarschuwing, kUpdateMapGeenWebadres);
        E_UpdateMap->setFocus();
        return;
    }
    // A reference to the program's own settings, so each assignment below takes effect in the
    // running program at once, before the file is written.
    TInstellingen& i = p.Instellingen;
    i.AutosaveInterval = SpinEdit1->value();
    i.PrintMargeHorizontaal = SpinEdit2->value();
    i.PrintMargeVerticaal = SpinEdit3->value();
    i.BackupBijOpslaan = Vinkje(CheckBox1);
    i.BackupBijAfsluiten = Vinkje(CheckBox3);
    i.NamenAfkorten = Vinkje(CheckBox2);
    // Without a choice the index is -1, which the cast alone would turn into 255; the lower bound
    // makes it 0, "Standaard".
    i.PrintSortering = static_cast<std::uint8_t>(std::max(0, ComboBox1->currentIndex()));
    // Blanks around a path are dropped, so a field with nothing but spaces counts as empty and
    // switches the live results off.
    i.LiveUitslagenMap = E_LiveUitslagenMap->text().trimmed().toStdString();
    i.FotofinishMap = E_FotofinishMap->text().trimmed().toStdString();
    // The setting itself never becomes empty here: a blank field is stored as the standard
    // address, which FormActivate recognises and shows as blank again.
    i.UpdateMap = updateMap.isEmpty() ? std::string(kStandaardUpdateMap) : updateMap.toStdString();
    // A failed write is reported but doesn't keep the dialog open. The new values stay in memory,
    // and the autosave below still starts anew.
    if (!SchrijfInstellingen(i, Pad(venster_.mappen().Instellingen))) {
        p.gebruiker().meld(Soort::Gewoon, kInstellingenOpslaanMislukt);
    }
    // Gets no interval passed, so it has to come after AutosaveInterval has been assigned.
    venster_.StartAutosave();
    accept();
}

} // namespace zul
