/*
 * Lets the user pick a label format from the .zet files in one folder and shows its values. Each
 * showing clears the values and reads the folder again, so the list starts without a choice. A
 * pick is read from disk at once and, when that succeeds, becomes HuidigEtiket of the shared
 * Programma; the OK button merely closes the dialog, so closing it another way does not undo the
 * pick. The button for a new format runs a second dialog on the same folder and then refreshes the
 * list.
 */
#include "ui/dialogen/etiketdialoog.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "io/etiketbestand.h"
#include "model/programma.h"
#include "ui/dialogen/nieuwetiketdialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/programmamappen.h"

namespace zul {

// map_ is joined to a bare file name by plain concatenation in ComboBox1Change, so it has to end
// in a separator; MetScheiding is applied once here for that.
EtiketDialoog::EtiketDialoog(Programma& p, QString etiketMap, BestandsKiezer& kiezer,
                             QWidget* ouder)
    : QDialog(ouder), p_(p), map_(MetScheiding(etiketMap)) {
    setObjectName(QStringLiteral("TFEtiket"));
    setWindowTitle(QStringLiteral("Etiket Formaat"));
    setModal(true);
    Label1 = Maak<QLabel>(this, "Label1", QStringLiteral("Etiket formaat"));
    QFont kop = Label1->font();
    kop.setBold(true);
    Label1->setFont(kop);
    Label2 = Maak<QLabel>(this, "Label2", QStringLiteral("Kies een etiket formaat:"));
    ComboBox1 = Maak<QComboBox>(this, "ComboBox1");
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox1->setMinimumContentsLength(30);
    ZetHint(ComboBox1, QStringLiteral("De etiket formaten in de map etiket."));

    static const char* const bijschriften[] = {
        "Naam etiket:",  "Aantal rijen:", "Aantal kolommen:",   "Breedte:",        "Hoogte",
        "Linker marge:", "Boven marge:",  "Horizontale marge:", "Verticale marge:"};
    static const char* const bijschriftNamen[] = {"Label3", "Label4", "Label5",  "Label6", "Label7",
                                                  "Label8", "Label9", "Label10", "Label11"};
    static const char* const waardeNamen[] = {"Label12", "Label13", "Label14", "Label15", "Label16",
                                              "Label17", "Label18", "Label19", "Label20"};
    // Addresses of the members, not their values: the labels do not exist yet, and the loop below
    // stores each new one through its pointer.
    QLabel** waarden[] = {&Label12, &Label13, &Label14, &Label15, &Label16,
                          &Label17, &Label18, &Label19, &Label20};
    auto* raster = new QGridLayout;
    raster->addWidget(Label2, 0, 0);
    raster->addWidget(ComboBox1, 0, 1);
    for (std::size_t i = 0; i < Bijschriften.size(); ++i) {
        Bijschriften[i] =
            Maak<QLabel>(this, bijschriftNamen[i], QString::fromUtf8(bijschriften[i]));
        *waarden[i] = Maak<QLabel>(this, waardeNamen[i]);
        // Row 0 holds the combo box, hence the shift by one: i = 3 puts "Breedte:" (Label6) and
        // its value Label15 in row 4. The arrays run in step, so an added value needs an entry at
        // the same place in each.
        const int rij = static_cast<int>(i) + 1;
        raster->addWidget(Bijschriften[i], rij, 0);
        raster->addWidget(*waarden[i], rij, 1);
    }
    raster->setColumnStretch(1, 1);

    B_OK_Etiket = Maak<QPushButton>(this, "B_OK_Etiket", QStringLiteral("OK"));
    B_Nieuw_Etiket = Maak<QPushButton>(this, "B_Nieuw_Etiket", QStringLiteral("Nieuw"));
    ZetHint(B_Nieuw_Etiket, QStringLiteral("Een nieuw etiket formaat aanmaken."));
    B_OK_Etiket->setDefault(true);
    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(B_Nieuw_Etiket);
    knoppen->addStretch(1);
    knoppen->addWidget(B_OK_Etiket);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addLayout(raster);
    l->addLayout(knoppen);

    TNieuwEtiket = new NieuwEtiketDialoog(p_, map_, kiezer, this);

    // activated is emitted on a choice by the user and not on changes made by code, so refilling
    // the list or setting its index does not read a file.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(B_OK_Etiket, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Nieuw_Etiket, &QPushButton::clicked, this, [this] { B_Nieuw_EtiketClick(); });
}

void EtiketDialoog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void EtiketDialoog::VulLijst() {
    const QStringList namen =
        QDir(map_).entryList({QStringLiteral("*.zet")}, QDir::Files, QDir::Name);
    ComboBox1->clear();
    ComboBox1->addItems(namen);
    // Adding items to an empty combo box makes the first one current; -1 undoes that, so no format
    // seems chosen.
    ComboBox1->setCurrentIndex(-1);
}

void EtiketDialoog::FormShow() {
    // HuidigEtiket keeps its value here; just the screen starts blank.
    ToonWaarden(std::nullopt);
    VulLijst();
    ComboBox1->setFocus();
}

void EtiketDialoog::ToonWaarden(const std::optional<TEtiket>& e) {
    QLabel* const waarden[] = {Label12, Label13, Label14, Label15, Label16,
                               Label17, Label18, Label19, Label20};
    if (!e) {
        for (QLabel* l : waarden) {
            l->clear();
        }
        return;
    }
    const auto mm = [](std::int32_t v) { return QString::number(v) + QStringLiteral(" mm"); };
    Label12->setText(Q(e->Naam.str()));
    Label13->setText(QString::number(e->AantalRijen));
    Label14->setText(QString::number(e->AantalKolommen));
    Label15->setText(mm(e->Breedte));
    Label16->setText(mm(e->Hoogte));
    Label17->setText(mm(e->LinkerMarge));
    Label18->setText(mm(e->BovenMarge));
    Label19->setText(mm(e->HorizontaleMarge));
    Label20->setText(mm(e->VerticaleMarge));
}

void EtiketDialoog::ComboBox1Change() {
    const QString naam = ComboBox1->currentText();
    if (naam.isEmpty()) {
        return;
    }
    const GelezenEtiket g = LeesEtiketBestand(Pad(map_ + naam));
    if (g.Status == EtiketStatus::Ontbreekt) {
        return;
    }
    if (!g.Gelezen()) {
        p_.gebruiker().meld(Soort::Fout, g.Melding);
        // The format chosen before stays current; no values stand beside a
        // file that gave none.
        ToonWaarden(std::nullopt);
        return;
    }
    p_.HuidigEtiket = g.Etiket;
    ToonWaarden(p_.HuidigEtiket);
}

void EtiketDialoog::B_Nieuw_EtiketClick() {
    // Taken before VulLijst, which clears the list and with it the current text. If the file is
    // gone by then, findText gives -1 and nothing is chosen.
    const QString gekozen = ComboBox1->currentText();
    TNieuwEtiket->exec();
    VulLijst();
    // The choice on screen stays, so the values beside it still belong to it.
    ComboBox1->setCurrentIndex(ComboBox1->findText(gekozen));
}

} // namespace zul
