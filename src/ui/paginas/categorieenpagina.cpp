/*
 * Lets the user choose which categories take part in the meet. Toon fills the check list from the
 * meet; ticking or clearing a line then adds or removes that category at once, and the tick is set
 * back when the meet did not follow. After each such change the schedule is rebuilt. Buttons open
 * the dialog for the user's own categories and the one with options, and closing the latter enters
 * the page afresh.
 */
#include "ui/paginas/categorieenpagina.h"

#include <algorithm>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/categoriebeheer.h"
#include "model/chronoloog.h"
#include "ui/dialogen/categoriedialoog.h"
#include "ui/dialogen/categorieoptiesdialoog.h"
#include "ui/gedeeld/categorielijsten.h"
#include "ui/gedeeld/vinklijst.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

constexpr const char* kLetOpVerwijderen =
    "LET OP: Bij deze categorie zijn al onderdelen ingevoerd, als u deze categorie verwijdert, dan "
    "gaan ook alle onderdeel en atleetgegevens verloren die bij deze categorie horen. Wilt u deze "
    "categorie verwijderen?";
constexpr const char* kSelecteerEerst = "Selecteer eerst in categorie uit bovenstaand rijtje";

// Whether the meet has a category shown under this line of the check list.
bool IsInLijst(const Programma& p, const std::string& naam) {
    return std::any_of(p.Wedstrijd->Categorieen.begin(), p.Wedstrijd->Categorieen.end(),
                       [&naam](const auto& c) { return LijstNaam(*c) == naam; });
}

} // namespace

CategorieenPagina::CategorieenPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_Categorie"), 4) {
    // Comes first, because the connections below need the widgets it makes.
    MaakLayout();
    connect(CLB_BestaandeCategorieen, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { CLB_BestaandeCategorieenClickCheck(item); });
    connect(L_Nieuwe_categorie_aanmaken, &QPushButton::clicked, this,
            [this] { L_Nieuwe_categorie_aanmakenClick(); });
    connect(L_Categorie_Bewerken, &QPushButton::clicked, this,
            [this] { L_Categorie_BewerkenClick(); });
    connect(B_CategorieOpties, &QPushButton::clicked, this, [this] { B_CategorieOptiesClick(); });
    // The options dialog must exist before this page is built. The hook holds a pointer to this
    // page, so the page must still be there when the dialog closes.
    venster.F_OptiesCategorieen->BijSluiten = [this] {
        venster_.A_InvoerenWedstrijdCategorieenExecute();
        BouwChronoloog(venster_.programma());
    };
}

void CategorieenPagina::Toon() {
    const TWedstrijd& w = *venster_.programma().Wedstrijd;
    // The panel with split categories is for meets of type 2 only. In a standard competition the
    // controls for the user's own categories are hidden as well.
    P_Categorieen->setVisible(w.WedstrijdType == 2);
    const bool eigen = !w.IsStandaardCompetitie();
    L_Nieuwe_categorie_aanmaken->setVisible(eigen);
    L_Categorie->setVisible(eigen);
    L_Categorie_Bewerken->setVisible(eigen);
    // Runs before the lists are filled, since it loads the category catalogue. The action that
    // opens this page leaves this call to Toon.
    venster_.NieuwPageControl();
    VulCategorieen();
    VulGesplitst();
}

void CategorieenPagina::Wis() {
    const bool blok = CLB_BestaandeCategorieen->blockSignals(true);
    CLB_BestaandeCategorieen->clear();
    CLB_BestaandeCategorieen->blockSignals(blok);
    // This list has no slot connected to it here, so its signals need no blocking.
    LB_Gesplitstecategorieen->clear();
}

void CategorieenPagina::VulCategorieen() {
    const Programma& p = venster_.programma();
    Vul_BestaandeCategorieen(p, CLB_BestaandeCategorieen, false, false, false, true);
    // Sets the ticks on the lines that the call above put in the list, so the order matters.
    CheckCategorieen(p, CLB_BestaandeCategorieen);
}

void CategorieenPagina::VulGesplitst() {
    Vul_BestaandeGesplitsteCategorieen(venster_.programma(), LB_Gesplitstecategorieen, true);
}

// Sets a tick without its counting as a click. Unblocked, setCheckState would emit itemChanged and
// run CLB_BestaandeCategorieenClickCheck again; putting a tick back after a refused removal would
// then try to add the category.
void CategorieenPagina::ZetVinkje(QListWidgetItem* item, bool aan) {
    const bool blok = CLB_BestaandeCategorieen->blockSignals(true);
    item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    CLB_BestaandeCategorieen->blockSignals(blok);
}

void CategorieenPagina::CLB_BestaandeCategorieenClickCheck(QListWidgetItem* item) {
    Programma& p = venster_.programma();
    const std::string naam = item->text().toStdString();
    // The item already has its new state here: checked means that the user has just ticked it.
    if (item->checkState() == Qt::Checked) {
        VoegCatalogusCategorieToe(p, naam);
        // A removed category of the user's own is in no catalogue and comes
        // not back; its line must not look as if it takes part.
        if (!IsInLijst(p, naam)) {
            ZetVinkje(item, false);
        }
    } else if (KanCategorieverwijderen(naam)) {
        VerwijderCategorie(p, naam);
        // The removed category may have been in the list of split ones, so that list is filled
        // again.
        VulGesplitst();
    } else {
        // The user chose to keep the category, so the tick he took away comes back.
        ZetVinkje(item, true);
    }
    BouwChronoloog(p);
}

// Asks the user only when something would be lost. A name that is not in the meet, or a category
// with 0 events, gives true without a question; from 1 event on his answer decides.
bool CategorieenPagina::KanCategorieverwijderen(const std::string& naam) {
    Programma& p = venster_.programma();
    const TCategorie* c = p.Wedstrijd->Categorie(p.Wedstrijd->IndexCategorie(naam));
    if (c == nullptr || c->AantalOnderdelen() == 0) {
        return true;
    }
    return p.gebruiker().vraag(Soort::Informatie, kLetOpVerwijderen, Knoppen::JaNee) ==
           Antwoord::Ja;
}

void CategorieenPagina::L_Nieuwe_categorie_aanmakenClick() {
    CategorieDialoog& dialoog = *venster_.Form2;
    // New and edit share one dialog, so its mode has to be set before each exec.
    dialoog.Setstatus(QStringLiteral("nieuw"));
    if (dialoog.exec() == QDialog::Accepted) {
        VulCategorieen();
        // Only an accepted dialog counts as a change; cancelling leaves the list and this flag
        // alone.
        venster_.programma().Gewijzigd = 1;
    }
}

void CategorieenPagina::L_Categorie_BewerkenClick() {
    Programma& p = venster_.programma();
    const auto gekozen = CLB_BestaandeCategorieen->selectedItems();
    if (gekozen.isEmpty()) {
        p.gebruiker().meld(Soort::Informatie, kSelecteerEerst);
        return;
    }
    p.Gewijzigd = 1;
    const int i = p.Wedstrijd->IndexCategorie(gekozen.first()->text().toStdString());
    const TCategorie* c = p.Wedstrijd->Categorie(i);
    // Covers both a line whose category is not in the meet and a category that the user did not
    // make himself; neither can be edited.
    if (c == nullptr || c->ZelfAangemaakt != 1) {
        p.gebruiker().meld(Soort::Informatie, kAlleenZelfAangemaakt);
        return;
    }
    CategorieDialoog& dialoog = *venster_.Form2;
    dialoog.Setstatus(QStringLiteral("bewerken"));
    // The category is passed by its index in the meet, after the mode and before exec, so that the
    // dialog opens on the right one.
    dialoog.Editcategorie(i);
    if (dialoog.exec() == QDialog::Accepted) {
        // The name may have been edited, and the list finds its categories by the text of the
        // line, so the lines are made again.
        VulCategorieen();
    }
}

void CategorieenPagina::B_CategorieOptiesClick() { venster_.F_OptiesCategorieen->exec(); }

// Makes all the widgets with the page or its panel as parent, so Qt deletes them together with the
// page.
void CategorieenPagina::MaakLayout() {
    L_SelecteerCategorieen = new QLabel(QStringLiteral("Selecteer categorieen"), this);
    L_SelecteerCategorieen->setObjectName(QStringLiteral("L_SelecteerCategorieen"));
    CLB_BestaandeCategorieen = new QListWidget(this);
    CLB_BestaandeCategorieen->setObjectName(QStringLiteral("CLB_BestaandeCategorieen"));
    CLB_BestaandeCategorieen->setMinimumWidth(300);
    GeefRuimeRegels(CLB_BestaandeCategorieen);
    L_Categorie = new QLabel(QStringLiteral("Categorie:"), this);
    L_Categorie->setObjectName(QStringLiteral("L_Categorie"));
    L_Nieuwe_categorie_aanmaken = new QPushButton(QStringLiteral("nieuw"), this);
    L_Nieuwe_categorie_aanmaken->setObjectName(QStringLiteral("L_Nieuwe_categorie_aanmaken"));
    L_Categorie_Bewerken = new QPushButton(QStringLiteral("bewerken"), this);
    L_Categorie_Bewerken->setObjectName(QStringLiteral("L_Categorie_Bewerken"));

    P_Categorieen = new QFrame(this);
    P_Categorieen->setObjectName(QStringLiteral("P_Categorieen"));
    P_Categorieen->setFrameShape(QFrame::StyledPanel);
    // The list, its caption and the options button are children of the panel, so Toon shows or
    // hides them together with one call.
    LB_Gesplitstecategorieen = new QListWidget(P_Categorieen);
    LB_Gesplitstecategorieen->setObjectName(QStringLiteral("LB_Gesplitstecategorieen"));
    // This list is for reading only: it takes no focus and no selection.
    LB_Gesplitstecategorieen->setFocusPolicy(Qt::NoFocus);
    LB_Gesplitstecategorieen->setSelectionMode(QAbstractItemView::NoSelection);
    // At most about ten lines high, whatever the font: a line spacing of 16 pixels gives 160. A
    // longer list scrolls.
    LB_Gesplitstecategorieen->setMaximumHeight(
        LB_Gesplitstecategorieen->fontMetrics().lineSpacing() * 10);
    B_CategorieOpties = new QPushButton(QStringLiteral("Opties"), P_Categorieen);
    B_CategorieOpties->setObjectName(QStringLiteral("B_CategorieOpties"));
    auto* paneel = new QVBoxLayout(P_Categorieen);
    paneel->addWidget(new QLabel(QStringLiteral("De volgende categorieen zijn ") +
                                     QStringLiteral("gesplitst in 1e/2e jaars:"),
                                 P_Categorieen));
    paneel->addWidget(LB_Gesplitstecategorieen);
    paneel->addWidget(B_CategorieOpties, 0, Qt::AlignRight);

    auto* knoppen = new QHBoxLayout;
    knoppen->addWidget(L_Categorie);
    knoppen->addWidget(L_Nieuwe_categorie_aanmaken);
    knoppen->addWidget(L_Categorie_Bewerken);
    knoppen->addStretch();
    auto* links = new QVBoxLayout;
    links->addWidget(L_SelecteerCategorieen);
    links->addWidget(CLB_BestaandeCategorieen, 1);
    links->addLayout(knoppen);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(P_Categorieen);
    rechts->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    // The spare width is shared 3 to 2, so of 1000 pixels the check list side gets about 600 and
    // the panel side 400.
    layout->addLayout(links, 3);
    layout->addLayout(rechts, 2);
}

} // namespace zul
