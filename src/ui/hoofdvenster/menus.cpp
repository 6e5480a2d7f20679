// The two menus down the left of the main window and the page actions.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>

#include "io/referentie.h"
#include "model/programma.h"
#include "notation/datum.h"
#include "ui/dialogen/exportdialoog.h"
#include "ui/dialogen/importdialoog.h"
#include "ui/dialogen/instellingendialoog.h"
#include "ui/dialogen/updatedialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/hoofdvenster/menuiconen.h"
#include "ui/paginas/categorieenpagina.h"
#include "ui/paginas/deelnemerspagina.h"
#include "ui/paginas/onderdelenpagina.h"
#include "ui/paginas/ploegenpagina.h"
#include "ui/paginas/prestatiesperpersoonpagina.h"
#include "ui/paginas/serieindelingpagina.h"
#include "ui/paginas/uitslagenpagina.h"
#include "ui/paginas/wedstrijdgegevenspagina.h"

namespace zul {
namespace {

constexpr const char* kEerstCategorieen = "Eerst moeten er categorieën worden toegevoegd, voordat "
                                          "er onderdelen geselecteerd kunnen worden";
constexpr const char* kEerstDatum = "Voordat er deelnemers ingevoerd kunnen worden, moet eerst de "
                                    "wedstrijddatum correct worden ingevoerd.";
constexpr const char* kEerstOnderdelen =
    "Eerst moeten er onderdelen worden toegevoegd, voordat er atleten ingevoerd kunnen worden";
constexpr const char* kEerstePloegen =
    "Om deelnemers in te voeren bij een competitiewedstrijd moeten er eerst voor iedere categorie "
    "de deelnemende ploegen aangemaakt worden. Ga hiervoor naar `ploegen` in het menu.";
constexpr const char* kLatere_Ploegen =
    "U heeft niet bij iedere categorie ploegen ingevoerd. Ga naar `ploegen` om bij iedere "
    "categorie de ploegen in te voeren of verwijder de categorieen die niet aan de wedstrijd "
    "deelnemen.";
constexpr const char* kEerstDeelnemersSerie =
    "Eerst moeten er deelnemers worden ingevoerd, "
    "voordat er serie-indelingen aangemaakt kunnen worden";
constexpr const char* kEerstDeelnemersPrestatie =
    "Eerst moeten er deelnemers worden ingevoerd, voordat er prestaties ingevoerd kunnen worden";
constexpr const char* kAlleenCompetitie =
    "Deze optie is alleen toegankelijk bij competitiewedstrijden";
constexpr const char* kGegevensGewijzigd = "De gegevens zijn gewijzigd, wilt u deze opslaan?";

// Item data role for a line's index in p_.Chronoloog. SetStartMenu sets it on the "Prest: " lines
// and VoerStapUit reads it back.
constexpr int kSchemaRol = Qt::UserRole + 1;

// Goes over all rows and not just the selected one, so that the row that lost the selection also
// loses its mark.
void MarkeerSelectie(QListWidget* lijst) {
    for (int i = 0; i < lijst->count(); ++i) {
        QListWidgetItem* item = lijst->item(i);
        item->setIcon(MenuIcoon(item->isSelected() ? 1 : 0));
    }
}

} // namespace

// Gives an empty string when nothing is selected, which CreateStartSubMenu takes as "mark no
// line".
QString HoofdVenster::GeselecteerdeCaption(const QListWidget* lijst) {
    const auto gekozen = lijst->selectedItems();
    return gekozen.isEmpty() ? QString() : gekozen.first()->text();
}

void HoofdVenster::LV_HoofdMenuSelectItem() { MarkeerSelectie(LV_HoofdMenu); }
void HoofdVenster::LV_ContextMenuSelectItem() { MarkeerSelectie(LV_ContextMenu); }

// Builds the step form of the context menu and marks the line whose text equals caption. The
// list's signals are blocked during the rebuild, so that clearing it and setting the current item
// do not pass for a choice by the user. The earlier blocking state comes back at the end, which
// keeps the list silent for a caller that had blocked it already.
void HoofdVenster::CreateStartSubMenu(const QString& caption) {
    const bool blok = LV_ContextMenu->blockSignals(true);
    LV_ContextMenu->clear();
    QStringList items{QStringLiteral("Wedstrijd"), QStringLiteral("Categorieën"),
                      QStringLiteral("Onderdelen")};
    // With a meet of a type other than 2 the menu has seven lines. For type 2, or without a meet,
    // "Ploegen" is left out and six remain.
    if (p_.Wedstrijd && p_.Wedstrijd->WedstrijdType != 2) {
        items << QStringLiteral("Ploegen");
    }
    items << QStringLiteral("Deelnemers") << QStringLiteral("Serie-indelingen")
          << QStringLiteral("Prestaties");
    // Stays null when caption is empty or names a line that is not in the menu, such as "Ploegen"
    // in a meet of type 2. The list then has no current item and no step is remembered.
    QListWidgetItem* gemarkeerd = nullptr;
    for (const QString& tekst : items) {
        const bool huidig = tekst == caption && !caption.isEmpty();
        auto* item = new QListWidgetItem(MenuIcoon(huidig ? 1 : 0), tekst, LV_ContextMenu);
        if (huidig) {
            gemarkeerd = item;
        }
    }
    // The keyboard starts from the marked step, so that the focus and the
    // mark show the same item.
    LV_ContextMenu->setCurrentItem(gemarkeerd);
    // Remembered so that LV_ContextMenuClick can rebuild this same menu after a refused step.
    // schemaMenu_ tells it which of the two forms to rebuild.
    gemarkeerdeStap_ = gemarkeerd != nullptr ? caption : QString();
    schemaMenu_ = false;
    LV_ContextMenu->blockSignals(blok);
}

// Builds the schedule form of the context menu: "Wedstrijd", a print line when both a category and
// an event are current, and at most six lines from the schedule. No line is marked in this form.
void HoofdVenster::SetStartMenu() {
    const bool blok = LV_ContextMenu->blockSignals(true);
    LV_ContextMenu->clear();
    new QListWidgetItem(MenuIcoon(0), QStringLiteral("Wedstrijd"), LV_ContextMenu);
    const TCategorie* c = p_.Categorie();
    const TOnderdeel* o = p_.WerkOnderdeel();
    if (c != nullptr && o != nullptr) {
        new QListWidgetItem(MenuIcoon(0),
                            QStringLiteral("Afdrukken ") + Q(Knip(o->Naam.str(), 40)) +
                                QLatin1Char(' ') + Q(c->Naam),
                            LV_ContextMenu);
    }
    int aantal = 0;
    // The limit counts the lines added, not the lines looked at. If the first five schedule lines
    // are skipped and the next eight qualify, indexes 5 to 10 are shown.
    for (std::size_t i = 0; i < p_.Chronoloog.size() && aantal < 6; ++i) {
        const THChronoloog& regel = p_.Chronoloog[i];
        if (regel.ZonderPrestaties != 1) {
            continue;
        }
        // VoerStapUit recognises these lines by the start of their text, so the "Prest" here and
        // the one there must stay the same. The same goes for "Afdru" and the print line above.
        auto* item =
            new QListWidgetItem(MenuIcoon(0),
                                QStringLiteral("Prest: ") + Q(Knip(regel.Onderdeel.str(), 37)) +
                                    QLatin1Char(' ') + Q(regel.Categorie),
                                LV_ContextMenu);
        // The index is kept with the item because the event name in the text may be cut short and
        // cannot lead back to the schedule line.
        item->setData(kSchemaRol, static_cast<int>(i));
        ++aantal;
    }
    // The schedule's lines are often wider than the menu; the whole line
    // shows on hovering.
    for (int i = 0; i < LV_ContextMenu->count(); ++i) {
        LV_ContextMenu->item(i)->setToolTip(LV_ContextMenu->item(i)->text());
    }
    gemarkeerdeStap_.clear();
    schemaMenu_ = true;
    LV_ContextMenu->blockSignals(blok);
}

// Asks about pending edits on the page that PaginaWijziging stands for. True means that the caller
// may go on: nothing was pending, the edits were stored, or the user answered no. False means that
// storing failed and the caller must stop.
bool HoofdVenster::SlaGegevensOp() {
    const int staat = p_.PaginaWijziging;
    if (staat != 3 && staat != 4 && staat != 6) {
        return true;
    }
    if (p_.gebruiker().vraag(Soort::Bevestiging, kGegevensGewijzigd, Knoppen::JaNee) ==
        Antwoord::Ja) {
        if (staat == 3 && !TS_InvoerenDeelnemers->OpslaanDeelnemers()) {
            // Returns before PaginaWijziging is reset, so the edits still count as pending and the
            // question comes again at the next attempt.
            return false;
        }
        if (staat == 4 && !TS_Uitslagen->OpslaanPrestaties()) {
            return false;
        }
        if (staat == 6) {
            // Unlike the other two pages this one reports no result, so state 6 cannot hold the
            // caller back.
            TS_SerieIndeling->OpslaanSerieIndeling();
        }
    }
    // Also reached after a "no", so the same edits are not asked about twice.
    p_.PaginaWijziging = 0;
    p_.Gewijzigd = 1;
    return true;
}

void HoofdVenster::LV_HoofdMenuClick() {
    // A field just left stores before anything else happens; a text it
    // refused keeps the user where he is, without a question on top.
    if (!RondVerlatenAf()) {
        LV_HoofdMenu->clearSelection();
        return;
    }
    // Without a selected item nothing happens, not even the question about
    // pending edits (a ctrl-click can clear the selection it clicks).
    if (LV_HoofdMenu->selectedItems().isEmpty() || !SlaGegevensOp()) {
        return;
    }
    // The choice goes by row number and not by text, so the cases must follow the order in which
    // the lines stand in LV_HoofdMenu. Moving or inserting a line there shifts the meaning of all
    // the cases after it.
    switch (LV_HoofdMenu->row(LV_HoofdMenu->selectedItems().first())) {
    case 0: OpslaanExecute(); break;
    case 1: OpslaanAls(); break;
    case 2: Nieuw(); break;
    case 3: OpenenExecute(); break;
    case 4: PrintenExecute(); break;
    case 5: FExport->exec(); break;
    case 6:
        // The dialog is modal: exec returns when it has closed, so the test below sees how this
        // import ended.
        FormImport->exec();
        // A participants page on show lists the imported participants.
        if (FormImport->Geimporteerd() && PageControl1->currentWidget() == TS_InvoerenDeelnemers) {
            A_InvoerenDeelnemersExecute();
        }
        break;
    case 7: FormInstellingen->exec(); break;
    case 8: FormUpdate->exec(); break;
    default: break;
    }
}

// Participants are counted through the teams of each category, and the search stops at the first
// team that has one. A meet without categories or teams gives false. There must be a meet, as
// p_.Wedstrijd is used without a test.
bool HoofdVenster::HeeftDeelnemers() const {
    for (const auto& c : p_.Wedstrijd->Categorieen) {
        for (const auto& ploeg : c->Ploegen) {
            if (ploeg->AantalDeelnemers() > 0) {
                return true;
            }
        }
    }
    return false;
}

// Checks what must be in place before participants can be entered: the date, then the events, then
// for a competition the teams. The first check that fails gives its message and ends the method,
// so the user sees one message at a time. Only the date check also takes him to the page where he
// can put it right.
bool HoofdVenster::MagDeelnemersInvoeren() {
    const TWedstrijd& w = *p_.Wedstrijd;
    if (DatumKlasse(w.Datum) != DatumVorm::Datum4) {
        p_.gebruiker().meld(Soort::Informatie, kEerstDatum);
        // The page comes up first, so that the focus then goes to a field the user can see.
        A_InvoerenWedstrijdgegevens->trigger();
        TS_WedstrijdGegevens->E_WedstrijdDatum->setFocus();
        return false;
    }
    if (w.AantalOnderdelen() == 0) {
        p_.gebruiker().meld(Soort::Informatie, kEerstOnderdelen);
        return false;
    }
    if (w.IsCompetitie()) {
        for (int i = 0; i < w.AantalCategorieen(); ++i) {
            if (w.Categorie(i)->AantalPloegen() == 0) {
                // The index of the first category without teams picks the text. With team counts 3
                // and 0 the loop stops at i = 1 and says that not every category has teams; with 0
                // and 3 it stops at i = 0 and explains that teams must be made first.
                p_.gebruiker().meld(Soort::Informatie, i == 0 ? kEerstePloegen : kLatere_Ploegen);
                return false;
            }
        }
    }
    return true;
}

void HoofdVenster::LV_ContextMenuClick() {
    // A field just left stores before the page changes; a text it refused
    // keeps the user where he is.
    const bool verlaten = RondVerlatenAf();
    // A refused field does not return here when a line is selected. It skips the question about
    // pending edits and falls through to the next test, which puts the menu back without running
    // the step.
    if (LV_ContextMenu->selectedItems().isEmpty() || (verlaten && !SlaGegevensOp())) {
        return;
    }
    if (!verlaten || !VoerStapUit(LV_ContextMenu->selectedItems().first())) {
        // Selecting the item has marked it; a refused step leaves the user
        // where he was, and the menu says so.
        if (schemaMenu_) {
            SetStartMenu();
        } else {
            // Uses the remembered step and not the selection, because the selection is now on the
            // line that was refused.
            CreateStartSubMenu(gemarkeerdeStap_);
        }
    }
}

// Carries out the step behind a menu line, after checking what that step needs. False asks
// LV_ContextMenuClick to put the menu back as it was; true leaves the menu to the page that was
// opened. The checks here use the meet directly, so there must be one.
bool HoofdVenster::VoerStapUit(QListWidgetItem* item) {
    // Copied before anything runs, because opening a page can rebuild the menu through
    // NieuwPageControl, and clearing the list deletes the item.
    const QString caption = item->text();
    const TWedstrijd& w = *p_.Wedstrijd;
    if (caption == QStringLiteral("Wedstrijd")) {
        A_InvoerenWedstrijdgegevens->trigger();
    } else if (caption == QStringLiteral("Categorieën")) {
        A_InvoerenWedstrijdCategorieen->trigger();
    } else if (caption == QStringLiteral("Onderdelen")) {
        if (w.AantalCategorieen() == 0) {
            p_.gebruiker().meld(Soort::Informatie, kEerstCategorieen);
            return false;
        }
        A_InvoerenWedstrijdOnderdelen->trigger();
    } else if (caption == QStringLiteral("Deelnemers")) {
        if (!MagDeelnemersInvoeren()) {
            return false;
        }
        A_InvoerenDeelnemers->trigger();
    } else if (caption == QStringLiteral("Serie-indelingen")) {
        if (!HeeftDeelnemers()) {
            p_.gebruiker().meld(Soort::Informatie, kEerstDeelnemersSerie);
            return false;
        }
        A_InvoerenSerieIndelingen->trigger();
    } else if (caption == QStringLiteral("Prestaties")) {
        if (!HeeftDeelnemers()) {
            p_.gebruiker().meld(Soort::Informatie, kEerstDeelnemersPrestatie);
            return false;
        }
        A_InvoerenUitslagen->trigger();
    } else if (caption == QStringLiteral("Ploegen")) {
        if (!w.IsCompetitie()) {
            p_.gebruiker().meld(Soort::Informatie, kAlleenCompetitie);
            return false;
        }
        A_InvoerenPloegen->trigger();
    } else if (caption.startsWith(QStringLiteral("Afdru"))) {
        ToonPrintDialoog(true);
        // The menu keeps its schedule form; nothing was marked as a step.
        return false;
    } else if (caption.startsWith(QStringLiteral("Prest"))) {
        // The full text "Prestaties" was caught further up, so only the schedule lines get here.
        // That test must stay ahead of this one, since "Prestaties" starts with "Prest" too.
        const int i = item->data(kSchemaRol).toInt();
        // The schedule can have been rebuilt since the menu was filled, so the stored index may
        // lie past its end.
        if (i >= 0 && i < static_cast<int>(p_.Chronoloog.size())) {
            // A copy and not a reference, so that the line stays valid even if the schedule is
            // rebuilt during the call.
            const THChronoloog regel = p_.Chronoloog[static_cast<std::size_t>(i)];
            TS_Uitslagen->PrestatieInvoeren(regel.CategorieIndex, regel.OnderdeelIndex,
                                            regel.SubOnderdeelIndex);
        }
    }
    return true;
}

// Does the work that goes with a page change. It reads the current widget of PageControl1, so the
// new page must be set before the call. When SlaGegevensOp refuses, the catalogues and the menu
// stay as they were.
void HoofdVenster::NieuwPageControl() {
    if (!SlaGegevensOp()) {
        return;
    }
    QWidget* pagina = PageControl1->currentWidget();
    if (pagina == TS_InvoerenDeelnemers) {
        TS_InvoerenDeelnemers->ToonLedenlijst();
    }
    const std::string sysfiles = Pad(mappen_.Sysfiles);
    if (pagina == TS_Onderdelen) {
        LaadOnderdelenCatalogus(p_, sysfiles);
    }
    if (pagina == TS_Categorie) {
        // The category catalogue is held only for the category page: loaded when that page is
        // entered and dropped when another one is.
        LaadCategorieCatalogus(p_, sysfiles);
    } else {
        VergeetCategorieCatalogus(p_);
    }
    // The caption is a copy of the selected text, so it survives the clearing of the list inside
    // CreateStartSubMenu.
    CreateStartSubMenu(GeselecteerdeCaption(LV_ContextMenu));
}

// Each page change starts with these four actions off. A page that offers one of them has to
// enable it after this has run.
void HoofdVenster::PageControl1Change() {
    for (QAction* a : {A_Kwalificatie, A_AutoSerie, A_PlaatsBepaling, A_Opslaan}) {
        a->setEnabled(false);
    }
}

// The common way to a page: set the title, switch, then let NieuwPageControl do the rest. False
// means that the old page is still there, and the callers then leave the new page unfilled.
bool HoofdVenster::ToonPagina(QWidget* pagina, const QString& titel) {
    // A field just left stores before the page changes; a text it refused
    // keeps the page.
    if (!RondVerlatenAf()) {
        return false;
    }
    L_MenuItem->setText(titel);
    PageControl1->setCurrentWidget(pagina);
    NieuwPageControl();
    return true;
}

void HoofdVenster::A_InvoerenWedstrijdgegevensExecute() {
    if (!ToonPagina(TS_WedstrijdGegevens, QStringLiteral("Invoeren wedstrijdgegevens"))) {
        return;
    }
    VulHome();
    // NieuwPageControl marked the selected line, which need not be this step. If "Deelnemers" was
    // selected when this page was opened, the mark moves from there to "Wedstrijd".
    CreateStartSubMenu(QStringLiteral("Wedstrijd"));
}

// Does not go through ToonPagina, because CategorieenPagina::Toon calls NieuwPageControl itself
// and it would run twice.
void HoofdVenster::A_InvoerenWedstrijdCategorieenExecute() {
    if (!RondVerlatenAf()) {
        return;
    }
    L_MenuItem->setText(QStringLiteral("Invoeren wedstrijd categorieën"));
    PageControl1->setCurrentWidget(TS_Categorie);
    TS_Categorie->Toon();
}

void HoofdVenster::A_InvoerenWedstrijdOnderdelenExecute() {
    if (!ToonPagina(TS_Onderdelen, QStringLiteral("Invoeren wedstrijd onderdelen"))) {
        return;
    }
    // Filled last, after NieuwPageControl has had its turn to load the events catalogue.
    TS_Onderdelen->Toon();
}

void HoofdVenster::A_InvoerenPloegenExecute() {
    if (!ToonPagina(TS_InvoerenPloegen, QStringLiteral("Invoeren competitieploegen"))) {
        return;
    }
    TS_InvoerenPloegen->Toon();
}

// Also called by LV_HoofdMenuClick after an import while this page is on show. Going through the
// whole entry again is what refreshes its list.
void HoofdVenster::A_InvoerenDeelnemersExecute() {
    if (!ToonPagina(TS_InvoerenDeelnemers, QStringLiteral("Invoeren deelnemers"))) {
        return;
    }
    TS_InvoerenDeelnemers->Toon();
}

void HoofdVenster::A_InvoerenSerieIndelingenExecute() {
    if (!ToonPagina(TS_SerieIndeling, QStringLiteral("Aanmaken serie-indelingen"))) {
        return;
    }
    TS_SerieIndeling->Toon();
}

void HoofdVenster::A_InvoerenUitslagenExecute() {
    if (!ToonPagina(TS_Uitslagen, QStringLiteral("Invoeren prestaties"))) {
        return;
    }
    TS_Uitslagen->Toon();
}

void HoofdVenster::A_InvoerenPrestatiePerPersoonExecute() {
    // The title is the caller's: "Extra gegevens" sets its own.
    if (!RondVerlatenAf()) {
        return;
    }
    PageControl1->setCurrentWidget(TS_PrestatiesPerPersoon);
    NieuwPageControl();
    TS_PrestatiesPerPersoon->Toon();
}

void HoofdVenster::LaadVerenigingenEnLeden() {
    const std::string sysfiles = Pad(mappen_.Sysfiles);
    LaadVerenigingen(p_, sysfiles);
    LaadLedenlijst(p_, sysfiles);
}

void HoofdVenster::VulHome() { TS_WedstrijdGegevens->VulHome(); }

} // namespace zul
