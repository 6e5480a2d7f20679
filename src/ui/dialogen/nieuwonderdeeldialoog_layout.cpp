// The controls of the new-event dialog, their places and hints.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/onderdeelbeheer.h"
#include "ui/dialogen/nieuwonderdeeldialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"

namespace zul {
namespace {

// Names of combined-event parts the list shows without scrolling.
constexpr int kZichtbareOnderdelen = 10;

// Wide enough for the longest unit of any type, so the combo keeps its
// width whichever type is chosen.
int BreedteVoorAlleEenheden(QComboBox* cb) {
    // The combo is only borrowed for measuring: every unit of the ten types goes in at once, the
    // width is read, and the items go out again. Call it while the combo is still empty, since
    // clear() at the end drops whatever it held. The range 0 to 9 matches the loop that fills
    // CB_TypeOnderdeel; a type added there but not here would not count for the width.
    for (int type = 0; type <= 9; ++type) {
        for (const Eenheid& e : EenhedenVoorType(type)) {
            cb->addItem(QString::fromUtf8(e.Naam));
        }
    }
    // With this policy the size hint follows the widest item present, so the hint has to be read
    // before clear().
    cb->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int breedte = cb->sizeHint().width();
    cb->clear();
    return breedte;
}

// Measures a row by putting one sample item in the list and asking for the height of row 0. The
// list must be empty on entry: otherwise row 0 would be another item, and clear() would throw away
// real entries. The item has the list as its parent, so clear() also deletes it.
int RijHoogte(QListWidget* lijst) {
    auto* item = new QListWidgetItem(QStringLiteral("Verspringen"), lijst);
    // The rows are measured with a check box, because the box can make a row taller than its text
    // alone.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    const int hoogte = lijst->sizeHintForRow(0);
    lijst->clear();
    return hoogte;
}

} // namespace

// Creates the controls without placing them. MaakLayout and ZetHints use these pointers, so this
// has to run before both.
void NieuwOnderdeelDialoog::MaakControls() {
    L_NaamOnderdeel = Maak<QLabel>(this, "L_NaamOnderdeel", QStringLiteral("Naam onderdeel:"));
    E_NaamOnderdeel = Maak<QLineEdit>(this, "E_NaamOnderdeel");
    // The hint text in ZetHints names the same limit of 30; change them together.
    E_NaamOnderdeel->setMaxLength(30);
    L_TypeOnderdeel = Maak<QLabel>(this, "L_TypeOnderdeel", QStringLiteral("Type onderdeel:"));
    CB_TypeOnderdeel = Maak<QComboBox>(this, "CB_TypeOnderdeel");
    // The types are added in order, so the index of an item is also its type number.
    for (int type = 0; type <= 9; ++type) {
        CB_TypeOnderdeel->addItem(QString::fromUtf8(TypeOnderdeelNaam(type)));
    }
    CB_TypeOnderdeel->setMaxVisibleItems(10);
    L_PrestatieGrootheid =
        Maak<QLabel>(this, "L_PrestatieGrootheid", QStringLiteral("Eenheid prestatie:"));
    CB_PrestatieGrootheid = Maak<QComboBox>(this, "CB_PrestatieGrootheid");
    CB_PrestatieGrootheid->setMinimumWidth(BreedteVoorAlleEenheden(CB_PrestatieGrootheid));
    L_OnderdelenMeerkamp =
        Maak<QLabel>(this, "L_OnderdelenMeerkamp", QStringLiteral("Onderdelen:"));
    CLB_OnderdelenMeerkamp = Maak<QListWidget>(this, "CLB_OnderdelenMeerkamp");
    // Ten rows plus the frame at top and bottom: with rows of 20 pixels and a frame of 1 this
    // gives 10 * 20 + 2 * 1 = 202 pixels.
    CLB_OnderdelenMeerkamp->setFixedHeight(RijHoogte(CLB_OnderdelenMeerkamp) *
                                               kZichtbareOnderdelen +
                                           2 * CLB_OnderdelenMeerkamp->frameWidth());
    CLB_OnderdelenMeerkamp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    L_NaamOnderdeel->setBuddy(E_NaamOnderdeel);
    L_TypeOnderdeel->setBuddy(CB_TypeOnderdeel);
    L_PrestatieGrootheid->setBuddy(CB_PrestatieGrootheid);
    L_OnderdelenMeerkamp->setBuddy(CLB_OnderdelenMeerkamp);
    B_Opslaan = Maak<QPushButton>(this, "B_Opslaan", QStringLiteral("Opslaan"));
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer", QStringLiteral("Annuleer"));
    // No default button: Enter in a field moves on and must not save a
    // half-filled event.
    for (QPushButton* b : {B_Opslaan, B_Annuleer}) {
        // Qt makes a push button in a dialog auto-default unless told otherwise, so clearing only
        // the default flag would not be enough.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

void NieuwOnderdeelDialoog::MaakLayout() {
    auto* g = new QGridLayout;
    // Extra width goes to the fields; the labels keep their natural width.
    g->setColumnStretch(1, 1);
    g->addWidget(L_NaamOnderdeel, 0, 0);
    g->addWidget(E_NaamOnderdeel, 0, 1);
    g->addWidget(L_TypeOnderdeel, 1, 0);
    g->addWidget(CB_TypeOnderdeel, 1, 1);
    g->addWidget(L_PrestatieGrootheid, 2, 0);
    g->addWidget(CB_PrestatieGrootheid, 2, 1);
    // Without the alignment the label would sit halfway down the ten rows of the list.
    g->addWidget(L_OnderdelenMeerkamp, 3, 0, Qt::AlignTop);
    g->addWidget(CLB_OnderdelenMeerkamp, 3, 1);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_Opslaan);
    knoppen->addWidget(B_Annuleer);
    // Given the dialog as parent, this becomes its main layout. The grid and the button row have
    // no parent until addLayout hands them over.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addSpacing(8);
    layout->addLayout(knoppen);
    // The window follows the size hint of its contents and the user cannot resize it, so it also
    // adapts when a control is shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call puts its second control right after its first, so the five calls form one chain
    // and a new control has to be linked in on both sides.
    setTabOrder(E_NaamOnderdeel, CB_TypeOnderdeel);
    setTabOrder(CB_TypeOnderdeel, CB_PrestatieGrootheid);
    setTabOrder(CB_PrestatieGrootheid, CLB_OnderdelenMeerkamp);
    setTabOrder(CLB_OnderdelenMeerkamp, B_Opslaan);
    setTabOrder(B_Opslaan, B_Annuleer);
}

// Each text is a short phrase, a bar and a longer explanation; keep the bar when changing a text.
void NieuwOnderdeelDialoog::ZetHints() {
    ZetHint(E_NaamOnderdeel,
            QStringLiteral("Naam van het onderdeel|Vul de naam van het nieuwe onderdeel in, "
                           "zoals het op de lijsten moet komen (maximaal 30 tekens)."));
    ZetHint(CB_TypeOnderdeel,
            QStringLiteral("Soort onderdeel|Kies het soort onderdeel. Hiervan hangt af welke "
                           "eenheden er gekozen kunnen worden en welke gegevens er bij het "
                           "onderdeel horen."));
    ZetHint(CB_PrestatieGrootheid,
            QStringLiteral("Eenheid van de prestaties|Kies hoe de prestaties van dit onderdeel "
                           "worden ingevoerd, bijvoorbeeld in seconden en honderdsten of in "
                           "meters en centimeters."));
    ZetHint(CLB_OnderdelenMeerkamp,
            QStringLiteral("Onderdelen van de meerkamp|Vink de onderdelen aan waaruit de "
                           "meerkamp bestaat; met de spatiebalk vinkt u het gekozen onderdeel "
                           "aan of uit."));
    ZetHint(B_Opslaan,
            QStringLiteral("Onderdeel aanmaken|Maak het onderdeel aan; het komt onderaan de "
                           "lijst met onderdelen van de categorie te staan."));
    ZetHint(B_Annuleer,
            QStringLiteral("Niet aanmaken|Sluit dit venster zonder een onderdeel aan te maken."));
}

} // namespace zul
