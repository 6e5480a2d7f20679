// The controls of the category dialog and their places.
#include <limits>

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogen/categoriedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/keuzegroep.h"

namespace zul {
namespace {

QLabel* Label(QWidget* ouder, const QString& tekst) { return new QLabel(tekst, ouder); }

// Radio buttons with the same parent exclude each other by default. The three pairs share the
// dialog as parent, so each needs its own group; otherwise a choice in one pair would clear the
// others.
void Groepeer(QObject* ouder, QRadioButton* a, QRadioButton* b) {
    auto* g = new QButtonGroup(ouder);
    g->addButton(a);
    g->addButton(b);
    EenTabStop({a, b});
}

// The stretch at the end keeps both buttons together on the left. The row has no parent yet;
// adding it to the grid gives it one.
QHBoxLayout* Rij(QRadioButton* a, QRadioButton* b) {
    auto* l = new QHBoxLayout;
    l->addWidget(a);
    l->addWidget(b);
    l->addStretch();
    return l;
}

} // namespace

// Creates the controls and assigns the public pointers that the rest of the class uses; nothing is
// placed yet. The title text and the catalogue items come later, from FormShow.
void CategorieDialoog::MaakControls() {
    L_Titel = Maak<QLabel>(this, "L_Titel");
    QFont f = L_Titel->font();
    f.setBold(true);
    // Scales the style's own size, so a 10 point font gives a title of 12 points.
    f.setPointSizeF(f.pointSizeF() * 1.2);
    L_Titel->setFont(f);
    E_NaamCategorie = Maak<QLineEdit>(this, "E_NaamCategorie");
    E_NaamCategorie->setMaxLength(30);
    E_GebJaarVan = Maak<QLineEdit>(this, "E_GebJaarVan");
    RadioButton1 =
        Maak<QRadioButton>(this, "RadioButton1", QStringLiteral("Tellend vanaf de wedstrijdag"));
    RadioButton2 = Maak<QRadioButton>(this, "RadioButton2", QStringLiteral("Dit jaar te behalen"));
    E_GebJaarTot = Maak<QLineEdit>(this, "E_GebJaarTot");
    RadioButton3 =
        Maak<QRadioButton>(this, "RadioButton3", QStringLiteral("Tellend vanaf de wedstrijdag"));
    RadioButton4 = Maak<QRadioButton>(this, "RadioButton4", QStringLiteral("Dit jaar te behalen"));
    for (QLineEdit* e : {E_GebJaarVan, E_GebJaarTot}) {
        // Three characters are enough for the highest valid age, 120, and keep the number that
        // IsGeldigeLeeftijd builds small.
        e->setMaxLength(3);
        e->setFixedWidth(60);
    }
    CB_Geslacht = Maak<QComboBox>(this, "CB_Geslacht");
    CB_Geslacht->setEditable(true);
    // Typed text must not become an item, because the position in this list is what gets stored as
    // the sex.
    CB_Geslacht->setInsertPolicy(QComboBox::NoInsert);
    // The order is part of the stored data: VulVanCategorie uses the stored value as an index here
    // and B_OpslaanClick writes the index back. Reordering would change the meaning of existing
    // categories, and CB_GeslachtCheck compares with these exact texts.
    CB_Geslacht->addItems(
        {QStringLiteral("Man"), QStringLiteral("Vrouw"), QStringLiteral("Gecombineerd")});
    RB_WavaCorrectieJa = Maak<QRadioButton>(this, "RB_WavaCorrectieJa", QStringLiteral("Ja"));
    RB_WavaCorrectieNee = Maak<QRadioButton>(this, "RB_WavaCorrectieNee", QStringLiteral("Nee"));
    CB_GelijkAanCategorie = Maak<QComboBox>(this, "CB_GelijkAanCategorie");
    // The list is still empty here, so the width is set in characters instead of following from
    // the items.
    CB_GelijkAanCategorie->setMinimumContentsLength(24);
    SE_MaxNrOnderdelen = Maak<QSpinBox>(this, "SE_MaxNrOnderdelen");
    SE_MaxNrEstafettes = Maak<QSpinBox>(this, "SE_MaxNrEstafettes");
    for (QSpinBox* se : {SE_MaxNrOnderdelen, SE_MaxNrEstafettes}) {
        // The record keeps the maxima in one byte.
        se->setRange(0, std::numeric_limits<std::uint8_t>::max());
    }
    B_Opslaan = Maak<QPushButton>(this, "B_Opslaan");
    B_Opslaan->setText(QStringLiteral("Opslaan"));
    B_Opslaan->setDefault(true);
    B_Annuleer = Maak<QPushButton>(this, "B_Annuleer");
    B_Annuleer->setText(QStringLiteral("Annuleer"));
    // A push button in a dialog takes over the default role when it gets the focus. Switching that
    // off for Annuleer keeps Enter tied to Opslaan.
    B_Annuleer->setAutoDefault(false);
    // Grouping comes before the defaults below; while the buttons still shared one parent without
    // groups, each setChecked would clear the one before.
    Groepeer(this, RadioButton1, RadioButton2);
    Groepeer(this, RadioButton3, RadioButton4);
    Groepeer(this, RB_WavaCorrectieJa, RB_WavaCorrectieNee);
    RadioButton2->setChecked(true);
    RadioButton4->setChecked(true);
    RB_WavaCorrectieNee->setChecked(true);
}

// Places the controls in a grid of three columns: label, field and radio buttons. Fields without
// radio buttons span the last two columns. MaakControls must have run, since its pointers are used
// here.
void CategorieDialoog::MaakLayout() {
    auto* g = new QGridLayout;
    g->setColumnStretch(2, 1);
    // The row counter goes up in the last placement of each row, so a control added to a row must
    // come before the r++ or take it over.
    int r = 0;
    g->addWidget(Label(this, QStringLiteral("Naam categorie:")), r, 0);
    g->addWidget(E_NaamCategorie, r++, 1, 1, 2);
    g->addWidget(Label(this, QStringLiteral("Leeftijd vanaf")), r, 0);
    g->addWidget(E_GebJaarVan, r, 1);
    g->addLayout(Rij(RadioButton1, RadioButton2), r++, 2);
    g->addWidget(Label(this, QStringLiteral("Leeftijd tot en met:")), r, 0);
    g->addWidget(E_GebJaarTot, r, 1);
    g->addLayout(Rij(RadioButton3, RadioButton4), r++, 2);
    g->addWidget(Label(this, QStringLiteral("Geslacht:")), r, 0);
    // Left alignment keeps the box at its own width; without it the box would fill both spanned
    // columns.
    g->addWidget(CB_Geslacht, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(Label(this, QStringLiteral("Wava correctie:")), r, 0);
    g->addLayout(Rij(RB_WavaCorrectieJa, RB_WavaCorrectieNee), r++, 1, 1, 2);
    g->addWidget(Label(this, QStringLiteral("Gelijk aan categorie:")), r, 0);
    g->addWidget(CB_GelijkAanCategorie, r++, 1, 1, 2, Qt::AlignLeft);
    // Every field in one column, the long labels too, so that they line up.
    g->addWidget(Label(this, QStringLiteral("Maximum aantal onderdelen per atleet:")), r, 0);
    g->addWidget(SE_MaxNrOnderdelen, r++, 1, 1, 2, Qt::AlignLeft);
    g->addWidget(Label(this, QStringLiteral("Maximum aantal estafettes per atleet:")), r, 0);
    g->addWidget(SE_MaxNrEstafettes, r++, 1, 1, 2, Qt::AlignLeft);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(B_Opslaan);
    knoppen->addWidget(B_Annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_Titel);
    layout->addLayout(g);
    layout->addSpacing(8);
    layout->addLayout(knoppen);
}

} // namespace zul
