// The controls of the teams page and their places.
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/competitiebeheer.h"
#include "ui/gedeeld/controls.h"
#include "ui/paginas/ploegenpagina.h"

namespace zul {

// Makes the controls of the teams page, then arranges them, sets the tab order and installs the
// finished layout on the page. The members it fills have no value before it runs, so nothing may
// use them earlier. Of the dialogs the page owns, only the name input is made here. The fields,
// the list with its buttons, and the page as a whole each get their own layout, and the first two
// are nested in the last.
void PloegenPagina::MaakLayout() {
    L_Instructie = Maak<QLabel>(
        this, "L_Instructie",
        QStringLiteral("Selecteer een categorie en voeg daar de verenigingen aan toe"));
    // The label hands out its font read-only, so a copy is made bold and set back; the family and
    // size stay as they were.
    QFont vet = L_Instructie->font();
    vet.setBold(true);
    L_Instructie->setFont(vet);

    L_Categorie = Maak<QLabel>(this, "L_Categorie", QStringLiteral("Categorie:"));
    CB_Competitiecategorieen = Maak<QComboBox>(this, "CB_Competitiecategorieen");
    CB_Competitiecategorieen->setMinimumWidth(280);
    ZetHint(CB_Competitiecategorieen, QStringLiteral("Kies de categorie waarvan u de ploegen "
                                                     "wilt invoeren."));
    // A buddy must already exist when it is set, so each label is linked only after its field has
    // been made.
    L_Categorie->setBuddy(CB_Competitiecategorieen);

    L_NaamPloeg = Maak<QLabel>(this, "L_NaamPloeg", QStringLiteral("Naam ploeg:"));
    E_NaamPloeg = MaakEdit(this, "E_NaamPloeg", 30,
                           QStringLiteral("Voer een naam van de ploeg in. Meestal is dit de "
                                          "verenigingsnaam."));
    L_NaamPloeg->setBuddy(E_NaamPloeg);
    B_PloegToevoegen = Maak<QPushButton>(this, "B_PloegToevoegen", QStringLiteral("Toevoegen"));
    ZetHint(B_PloegToevoegen, QStringLiteral("Voeg de ploeg toe aan de gekozen categorie."));

    L_PloegVolgorde =
        Maak<QLabel>(this, "L_PloegVolgorde", QStringLiteral("Volgorde volgens lootschema:"));
    CB_VolgordePloeg = Maak<QComboBox>(this, "CB_VolgordePloeg");
    // The items go in unsorted, so an item's index in the combo box equals its position in
    // kLootvolgordeItems. fromLatin1 turns each byte into one character: an accented letter stored
    // as two UTF-8 bytes would show as two wrong characters.
    for (const char* item : kLootvolgordeItems) {
        CB_VolgordePloeg->addItem(QString::fromLatin1(item));
    }
    ZetHint(CB_VolgordePloeg, QStringLiteral("De plaats van de ploeg in het lootschema."));
    L_PloegVolgorde->setBuddy(CB_VolgordePloeg);
    L_PuntenEersteWedstrijd = Maak<QLabel>(
        this, "L_PuntenEersteWedstrijd", QStringLiteral("Punten eerste wedstrijd (alleen 1e div)"));
    E_PuntenEersteWedstrijd =
        MaakEdit(this, "E_PuntenEersteWedstrijd", 11,
                 QStringLiteral("De punten die de ploeg in de eerste wedstrijd heeft behaald."));
    E_PuntenEersteWedstrijd->setMaximumWidth(90);
    L_PuntenEersteWedstrijd->setBuddy(E_PuntenEersteWedstrijd);

    L_Ploegen = Maak<QLabel>(this, "L_Ploegen", QStringLiteral("Ploegen in deze categorie:"));
    LB_ToonPloegen = Maak<QListWidget>(this, "LB_ToonPloegen");
    LB_ToonPloegen->setMinimumSize(380, 260);
    ZetHint(LB_ToonPloegen, QStringLiteral("De ploegen van de gekozen categorie."));
    L_Ploegen->setBuddy(LB_ToonPloegen);

    B_Ploegenverwijderen =
        Maak<QPushButton>(this, "B_Ploegenverwijderen", QStringLiteral("Verwijderen"));
    ZetHint(B_Ploegenverwijderen,
            QStringLiteral("Verwijder de gekozen ploeg met al haar deelnemers."));
    B_PloegNaamWijzigen =
        Maak<QPushButton>(this, "B_PloegNaamWijzigen", QStringLiteral("Naam wijzigen"));
    ZetHint(B_PloegNaamWijzigen, QStringLiteral("Wijzig de naam van de gekozen ploeg en de "
                                                "vereniging van haar deelnemers."));
    B_PloegenVolgordeWijzigen =
        Maak<QPushButton>(this, "B_PloegenVolgordeWijzigen", QStringLiteral("Volgorde wijzigen"));
    ZetHint(B_PloegenVolgordeWijzigen,
            QStringLiteral("Wijzig de plaats van de gekozen ploeg in het lootschema."));
    B_PuntenWijzigen =
        Maak<QPushButton>(this, "B_PuntenWijzigen", QStringLiteral("Punten wijzigen"));
    ZetHint(B_PuntenWijzigen,
            QStringLiteral("Wijzig de punten van de gekozen ploeg uit de eerste wedstrijd."));

    // The page is the parent, so Qt deletes the dialog together with it. The mode, label and
    // button texts are fixed once here; a title and a starting text are left to whoever opens it.
    NaamInvoer = new QInputDialog(this);
    NaamInvoer->setObjectName(QStringLiteral("InputBox"));
    NaamInvoer->setInputMode(QInputDialog::TextInput);
    NaamInvoer->setLabelText(QStringLiteral("Nieuwe naam"));
    NaamInvoer->setOkButtonText(QStringLiteral("OK"));
    NaamInvoer->setCancelButtonText(QStringLiteral("Annuleren"));

    auto* invoer = new QGridLayout;
    invoer->addWidget(L_Categorie, 0, 0);
    // The category spans columns 1 and 2, so it runs on above the add button, which has column 2
    // of the next row to itself.
    invoer->addWidget(CB_Competitiecategorieen, 0, 1, 1, 2);
    invoer->addWidget(L_NaamPloeg, 1, 0);
    invoer->addWidget(E_NaamPloeg, 1, 1);
    invoer->addWidget(B_PloegToevoegen, 1, 2);
    invoer->addWidget(L_PloegVolgorde, 2, 0);
    invoer->addWidget(CB_VolgordePloeg, 2, 1);
    invoer->addWidget(L_PuntenEersteWedstrijd, 3, 0);
    invoer->addWidget(E_PuntenEersteWedstrijd, 3, 1);
    // The 280 matches the minimum width of the category box. Column 3 holds nothing and takes the
    // spare width, which keeps the fields together at the left in a wide window.
    invoer->setColumnMinimumWidth(1, 280);
    invoer->setColumnStretch(3, 1);

    auto* knoppen = new QVBoxLayout;
    // One minimum width makes the four buttons line up although their texts differ in length. The
    // stretch added after the loop pushes them to the top, beside the first lines of the list.
    for (QPushButton* b :
         {B_Ploegenverwijderen, B_PloegNaamWijzigen, B_PloegenVolgordeWijzigen, B_PuntenWijzigen}) {
        b->setMinimumWidth(140);
        knoppen->addWidget(b);
    }
    knoppen->addStretch();
    auto* lijst = new QHBoxLayout;
    lijst->addWidget(LB_ToonPloegen);
    lijst->addLayout(knoppen);
    lijst->addStretch();

    // In the first division the draw place and the points belong to the
    // team being typed: they come before "Toevoegen" (hidden elsewhere, so
    // there Enter goes from the name straight to "Toevoegen").
    setTabOrder(CB_Competitiecategorieen, E_NaamPloeg);
    // Each call moves its second widget to just after its first, so the calls form a chain and
    // their order matters. A new field needs a pair leading into it and a pair leading out. The
    // buttons beside the list are not named here and follow it in the order they were made.
    setTabOrder(E_NaamPloeg, CB_VolgordePloeg);
    setTabOrder(CB_VolgordePloeg, E_PuntenEersteWedstrijd);
    setTabOrder(E_PuntenEersteWedstrijd, B_PloegToevoegen);
    setTabOrder(B_PloegToevoegen, LB_ToonPloegen);

    // Giving the page as parent installs this layout on it; the nested layouts join when they are
    // added.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Instructie);
    layout->addSpacing(8);
    layout->addLayout(invoer);
    layout->addSpacing(8);
    layout->addWidget(L_Ploegen);
    // The stretch factor 1 gives the list row the extra height when the window grows; the other
    // rows keep theirs.
    layout->addLayout(lijst, 1);
}

} // namespace zul
