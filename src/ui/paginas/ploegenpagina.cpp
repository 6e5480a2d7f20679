/*
 * Shows the teams of one category and lets the user add, remove and rename them and set their draw
 * order and starting points. Toon fills the category box and calls CB_CompetitiecategorieenChange,
 * which puts the choice in the shared Programma; ToonPloegen then builds the team list from there.
 * The buttons work on the team of the selected row. After a change they build the list anew, which
 * loses the selection, so each of them has to restore it.
 */
#include "ui/paginas/ploegenpagina.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "model/competitiebeheer.h"
#include "ui/dialogen/beginpuntendialoog.h"
#include "ui/dialogen/competitiecontroledialoog.h"
#include "ui/dialogen/competitiedeelnemersdialoog.h"
#include "ui/dialogen/lootvolgordedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {

PloegenPagina::PloegenPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_InvoerenPloegen"), 9) {
    // The layout comes first, because the connections below need its widgets.
    MaakLayout();
    Programma& p = venster.programma();
    // The dialogs have this page as their parent, so Qt deletes them along with it.
    CompetitieVolgordeWijzigen = new LootvolgordeDialoog(this);
    CompetitieBeginPuntenWijzigen = new BeginPuntenDialoog(this);
    F_CompetitieControle = new CompetitieControleDialoog(p, this);
    FormDeelnemersComp = new CompetitieDeelnemersDialoog(p, this);

    connect(CB_Competitiecategorieen, &QComboBox::currentIndexChanged, this,
            [this] { CB_CompetitiecategorieenChange(); });
    connect(B_PloegToevoegen, &QPushButton::clicked, this, [this] { B_PloegToevoegenClick(); });
    connect(B_Ploegenverwijderen, &QPushButton::clicked, this,
            [this] { B_PloegenverwijderenClick(); });
    connect(B_PloegNaamWijzigen, &QPushButton::clicked, this,
            [this] { B_PloegNaamWijzigenClick(); });
    connect(B_PloegenVolgordeWijzigen, &QPushButton::clicked, this,
            [this] { B_PloegenVolgordeWijzigenClick(); });
    connect(B_PuntenWijzigen, &QPushButton::clicked, this, [this] { B_PuntenWijzigenClick(); });
}

void PloegenPagina::Toon() {
    Programma& p = venster_.programma();
    // The old value is put back at the end instead of a fixed 1, so a caller that is itself still
    // filling pages keeps its own state.
    const auto gevuld = p.PaginaGevuld;
    p.PaginaGevuld = 0;
    E_NaamPloeg->clear();
    const bool eersteDivisie = IsEersteDivisie(*p.Wedstrijd);
    for (QWidget* w :
         {static_cast<QWidget*>(L_PloegVolgorde), static_cast<QWidget*>(CB_VolgordePloeg),
          static_cast<QWidget*>(L_PuntenEersteWedstrijd),
          static_cast<QWidget*>(E_PuntenEersteWedstrijd)}) {
        // Draw order and points of the first match are asked just in the first division.
        w->setVisible(eersteDivisie);
    }
    CB_VolgordePloeg->setCurrentIndex(0);
    E_PuntenEersteWedstrijd->setText(QStringLiteral("0"));
    // Clearing and filling the box changes its index, and each change would run the handler on a
    // half-filled list. With the signals blocked, the handler is called once, below, when the box
    // is complete.
    const bool blok = CB_Competitiecategorieen->blockSignals(true);
    CB_Competitiecategorieen->clear();
    for (const auto& c : p.Wedstrijd->Categorieen) {
        CB_Competitiecategorieen->addItem(Q(c->Naam));
    }
    // A meet without categories gives -1, which the handler passes on as the current category.
    CB_Competitiecategorieen->setCurrentIndex(CB_Competitiecategorieen->count() > 0 ? 0 : -1);
    CB_Competitiecategorieen->blockSignals(blok);
    CB_CompetitiecategorieenChange();
    p.PaginaGevuld = gevuld;
    E_NaamPloeg->setFocus();
}

void PloegenPagina::CB_CompetitiecategorieenChange() {
    Programma& p = venster_.programma();
    p.HuidigeCategorie = CB_Competitiecategorieen->currentIndex();
    // The event numbers belong to the category that was left, so they may not be kept.
    p.HuidigOnderdeel = -1;
    p.HuidigSubOnderdeel = -1;
    ToonPloegen();
}

void PloegenPagina::ToonPloegen() {
    const Programma& p = venster_.programma();
    LB_ToonPloegen->clear();
    const TCategorie* c = p.Categorie();
    if (c == nullptr) {
        return;
    }
    // Every team of the category is listed, also one whose number no
    // longer matches the category's place after categories were moved or
    // removed: a team that cannot be seen cannot be mended either.
    const bool eersteDivisie = IsEersteDivisie(*p.Wedstrijd);
    // The rows follow the order of the teams, one row each. Other handlers rely on this when they
    // use a team's index as a row number.
    for (const auto& t : c->Ploegen) {
        LB_ToonPloegen->addItem(Q(PloegItem(*t, eersteDivisie)));
    }
}

void PloegenPagina::KiesPloeg(const QString& naam) {
    for (int i = 0; i < LB_ToonPloegen->count(); ++i) {
        // Compares the name taken out of the row, since the row text can hold more than the name.
        // The first match wins, and without a match the selection stays as it is.
        if (Q(PloegNaamUitItem(LB_ToonPloegen->item(i)->text().toStdString())) == naam) {
            LB_ToonPloegen->setCurrentRow(i);
            return;
        }
    }
}

void PloegenPagina::B_PloegToevoegenClick() {
    Programma& p = venster_.programma();
    std::int32_t loot = 0;
    std::int32_t punten = 0;
    if (IsEersteDivisie(*p.Wedstrijd)) {
        // Without a selection the index is -1, which counts as 0 here. Outside the first division
        // the draw order and the points both stay 0.
        loot = std::max(0, CB_VolgordePloeg->currentIndex());
        const std::string tekst = E_PuntenEersteWedstrijd->text().toStdString();
        const auto gelezen = LeesPunten(tekst);
        // Points that cannot be read stop the addition before anything has changed, with the text
        // selected for retyping.
        if (!gelezen) {
            p.gebruiker().meld(Soort::Fout, GeenGeheelGetalMelding(tekst));
            E_PuntenEersteWedstrijd->setFocus();
            E_PuntenEersteWedstrijd->selectAll();
            return;
        }
        punten = *gelezen;
    }
    const int index =
        VoegPloegToe(p, p.HuidigeCategorie, E_NaamPloeg->text().toStdString(), loot, punten);
    ToonPloegen();
    // A negative index means that there is no new team to select. The selection has to wait until
    // ToonPloegen has rebuilt the rows.
    if (index >= 0) {
        LB_ToonPloegen->setCurrentRow(index);
    }
    E_NaamPloeg->setFocus();
    E_NaamPloeg->selectAll();
}

int PloegenPagina::GekozenPloeg(const char* melding) {
    Programma& p = venster_.programma();
    const QListWidgetItem* item = LB_ToonPloegen->currentItem();
    // In a Qt list the current item need not be selected, so both are tested.
    if (item == nullptr || !item->isSelected()) {
        p.gebruiker().meld(Soort::Informatie, melding);
        return -1;
    }
    const TCategorie* c = p.Categorie();
    // The team is found by its name. A missing category gives -1 as well, but without the message,
    // so callers test just for a negative number.
    return c != nullptr ? c->IndexPloeg(PloegNaamUitItem(item->text().toStdString())) : -1;
}

void PloegenPagina::B_PloegenverwijderenClick() {
    Programma& p = venster_.programma();
    const QListWidgetItem* item = LB_ToonPloegen->currentItem();
    if (item == nullptr || !item->isSelected()) {
        p.gebruiker().meld(Soort::Informatie, kSelecteerPloegMelding);
        return;
    }
    // The row is noted before the list is rebuilt, because that deletes the item.
    const int rij = LB_ToonPloegen->currentRow();
    VerwijderPloeg(p, p.HuidigeCategorie, PloegNaamUitItem(item->text().toStdString()));
    ToonPloegen();
    if (LB_ToonPloegen->count() > 0) {
        // Selects the team that moved into the same row, or the new last one: removing row 2 of
        // three leaves two rows, and min(2, 1) selects row 1.
        LB_ToonPloegen->setCurrentRow(std::min(rij, LB_ToonPloegen->count() - 1));
    }
    LB_ToonPloegen->setFocus();
}

void PloegenPagina::B_PloegNaamWijzigenClick() {
    Programma& p = venster_.programma();
    // Asks again for as long as the new name is already taken; any other outcome, or cancelling,
    // ends the loop.
    for (;;) {
        const int ploeg = GekozenPloeg(kSelecteerPloegMelding);
        const TCategorie* c = p.Categorie();
        if (ploeg < 0 || c == nullptr) {
            return;
        }
        // The old name is copied before the renaming, because it is needed to find the row again
        // if that fails.
        const QString oud = Q(c->Ploeg(ploeg)->Naam);
        NaamInvoer->setWindowTitle(QStringLiteral("Naam van ploeg `") + oud +
                                   QStringLiteral("`wijzigen"));
        NaamInvoer->setTextValue(oud);
        if (NaamInvoer->exec() != QDialog::Accepted) {
            return;
        }
        const QString nieuw = NaamInvoer->textValue();
        const Hernoeming r = HernoemPloeg(p, p.HuidigeCategorie, ploeg, nieuw.toStdString());
        ToonPloegen();
        // After a renaming the name is read back from the team and not from the typed text. The
        // selection must be restored in either case, because the next turn of the loop starts from
        // the selected row.
        KiesPloeg(r == Hernoeming::Gedaan ? Q(c->Ploeg(ploeg)->Naam) : oud);
        if (r != Hernoeming::NaamBezet) {
            return;
        }
    }
}

void PloegenPagina::B_PloegenVolgordeWijzigenClick() {
    Programma& p = venster_.programma();
    const int ploeg = GekozenPloeg(kSelecteerPloegVolgordeMelding);
    TCategorie* c = p.Categorie();
    if (ploeg < 0 || c == nullptr) {
        return;
    }
    TPloeg& t = *c->Ploeg(ploeg);
    // Cancelling gives an empty result, and then neither the team nor the mark for unsaved changes
    // is touched.
    if (const auto keuze = CompetitieVolgordeWijzigen->Kies(t.Lootvolgorde)) {
        t.Lootvolgorde = *keuze;
        p.Gewijzigd = 1;
    }
    ToonPloegen();
    LB_ToonPloegen->setCurrentRow(ploeg);
}

void PloegenPagina::B_PuntenWijzigenClick() {
    Programma& p = venster_.programma();
    const int ploeg = GekozenPloeg(kSelecteerPloegVolgordeMelding);
    TCategorie* c = p.Categorie();
    if (ploeg < 0 || c == nullptr) {
        return;
    }
    TPloeg& t = *c->Ploeg(ploeg);
    // The team is changed here directly, so this handler has to set Gewijzigd itself, and does so
    // just when the dialog returned points.
    if (const auto punten = CompetitieBeginPuntenWijzigen->Kies(p.gebruiker(), t.BeginPunten)) {
        t.BeginPunten = *punten;
        p.Gewijzigd = 1;
    }
    ToonPloegen();
    LB_ToonPloegen->setCurrentRow(ploeg);
}

} // namespace zul
