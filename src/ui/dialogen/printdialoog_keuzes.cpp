// The choices of the print dialog and the build of its preview.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "model/categorie.h"
#include "model/onderdeel.h"
#include "model/programma.h"
#include "model/wedstrijd.h"
#include "ui/dialogen/printdialoog.h"
#include "ui/gedeeld/afdrukvoorbeeld.h"
#include "ui/gedeeld/controls.h"

namespace zul {
namespace {

using afdruk::Lijst;

// This text and the next one are item 0 of their combos. Real categories and events start at item
// 1, so an item number is always one more than the index in the model.
constexpr const char* kAlleCategorieen = "Alle categorieën";
constexpr const char* kAlleOnderdelen = "Alle onderdelen";
// The three texts for an empty preview: before a choice is made, during a build, and after a build
// that gave no pages.
constexpr const char* kNogGeenKeuze = "Kies een lijst, een categorie en een onderdeel.";
constexpr const char* kGeenPaginas = "Er is niets af te drukken voor deze keuze.";
constexpr const char* kBezig = "De pagina's worden gemaakt...";
// A long run lets the window answer this often.
constexpr int kGebeurtenissenElkeMs = 50;

// Fills a combo without running its change handler.
void Vul(QComboBox* cb, const QStringList& items, int gekozen) {
    // The old state is restored, and not simply switched off, so a caller that had already blocked
    // the signals keeps its block. Adding items to an empty combo selects the first one, so the
    // wanted index is set afterwards; -1 leaves nothing selected.
    const bool blok = cb->blockSignals(true);
    cb->clear();
    cb->addItems(items);
    cb->setCurrentIndex(gekozen);
    cb->blockSignals(blok);
}

} // namespace

// The time schedule goes before the group, which has no item selected then. Without a selection
// the answer is Uitslagen, so a caller that must know whether a list was chosen has to look at
// ItemIndex() itself.
Lijst PrintDialoog::GekozenLijst() const {
    if (tijdschema_) {
        return Lijst::Tijdschema;
    }
    const int i = RG_AfdrukLijsten->ItemIndex();
    return i < 0 ? Lijst::Uitslagen : static_cast<Lijst>(i);
}

// Gathers the whole choice from the dialog's own indexes, the controls and the settings. The index
// -1 is passed on as it is and stands for all, or for the event itself.
afdruk::AfdrukKeuze PrintDialoog::Keuze() const {
    afdruk::AfdrukKeuze k;
    k.lijst = GekozenLijst();
    k.categorie = HuidigeCategorie;
    k.onderdeel = HuidigOnderdeel;
    k.subOnderdeel = HuidigSubOnderdeel;
    if (EtiketTonenKan()) {
        k.etiket = p_.HuidigEtiket;
    }
    k.etiketVan = SP_Etiket1->value();
    k.etiketTot = SP_Etiket2->value();
    // A group without a selection gives -1, which is raised to the first item.
    k.sortering =
        static_cast<afdruk::EtiketSortering>(std::max(0, RG_EtikettenSorteren->ItemIndex()));
    k.diplomaFormaat = std::max(0, RG_DiplomaFormaat->ItemIndex());
    k.margeHorizontaal = p_.Instellingen.PrintMargeHorizontaal;
    k.margeVerticaal = p_.Instellingen.PrintMargeVerticaal;
    return k;
}

// Starts with an empty preview and a fresh list of categories. When opened from an event, it then
// walks through the same steps as a user would: list, category, event, round. It stops at the
// first step whose index does not fit, leaving the rest to the user.
void PrintDialoog::FormShow() {
    GmPreview1->ZetLeegTekst(QString::fromUtf8(kNogGeenKeuze));
    GmPreview1->Wis();
    GmThumbnails1->Vul();
    QStringList categorieen{QString::fromUtf8(kAlleCategorieen)};
    const TWedstrijd* w = p_.Wedstrijd.get();
    if (w != nullptr) {
        for (const auto& c : w->Categorieen) {
            categorieen << Q(c->Naam.str());
        }
    }
    Vul(CB_Categorie, categorieen, -1);
    // The check on the text keeps the item from being added twice when the dialog is shown again.
    // It lands after the six fixed items, at index 6, which GekozenLijst casts to the list.
    if (w != nullptr && w->IsCompetitie() &&
        !RG_AfdrukLijsten->Items().contains(QStringLiteral("Competitiestanden"))) {
        RG_AfdrukLijsten->VoegItemToe(QStringLiteral("Competitiestanden"));
    }
    ToonEtiketNaam();
    WerkKnoppenBij();
    // The category is asked once a list is chosen.
    const bool lijstGekozen = tijdschema_ || RG_AfdrukLijsten->ItemIndex() >= 0;
    L_Categorie->setVisible(lijstGekozen && !tijdschema_);
    CB_Categorie->setVisible(lijstGekozen && !tijdschema_);
    if (!VanuitOnderdeel || w == nullptr) {
        return;
    }
    RG_AfdrukLijsten->ZetItemIndex(static_cast<int>(Lijst::Uitslagen));
    // This clears the category, so it has to come before the category is filled in.
    RG_AfdrukLijstenClick();
    const int categorie = p_.HuidigeCategorie;
    const int onderdeel = p_.HuidigOnderdeel;
    const int sub = p_.HuidigSubOnderdeel;
    // Because of the extra first item, category 2 is item 3 and needs at least four items in the
    // combo.
    if (categorie + 1 >= CB_Categorie->count() || categorie < 0) {
        return;
    }
    Vul(CB_Categorie, categorieen, categorie + 1);
    // Vul blocks the signals, so the handler is called by hand. It fills CB_Onderdeel, which the
    // next step checks and uses.
    CB_CategorieChange();
    if (onderdeel < 0 || onderdeel + 1 >= CB_Onderdeel->count()) {
        return;
    }
    // Blocking the signal and calling the handler directly makes it run exactly once.
    const bool blok = CB_Onderdeel->blockSignals(true);
    CB_Onderdeel->setCurrentIndex(onderdeel + 1);
    CB_Onderdeel->blockSignals(blok);
    CB_OnderdeelChange();
    // The event itself stands for its rounds when the page showed no
    // round, so that the list appears at once here too.
    if (!CB_SubOnderdeel->isHidden() && sub + 1 < CB_SubOnderdeel->count()) {
        const bool b = CB_SubOnderdeel->blockSignals(true);
        // With sub at -1 this is item 0, the event itself; with sub at 1 it is item 2.
        CB_SubOnderdeel->setCurrentIndex(std::max(0, sub + 1));
        CB_SubOnderdeel->blockSignals(b);
        CB_SubOnderdeelChange();
    }
}

// Runs on each way of closing and may run twice in a row. Stopping the timer keeps a label change
// that is still waiting from starting a build after the close.
void PrintDialoog::FormClose() {
    Timer1->stop();
    GmPreview1->Wis();
    GmThumbnails1->Vul();
    for (QComboBox* cb : {CB_Categorie, CB_Onderdeel, CB_SubOnderdeel}) {
        Vul(cb, {}, -1);
    }
    WerkKnoppenBij();
}

void PrintDialoog::RG_AfdrukLijstenClick() {
    // Has to come first, since GekozenLijst below would otherwise still answer with the time
    // schedule.
    tijdschema_ = false;
    L_Categorie->show();
    CB_Categorie->show();
    VerbergRondeKeuze();
    for (QWidget* w : {static_cast<QWidget*>(L_Onderdeel), static_cast<QWidget*>(CB_Onderdeel),
                       static_cast<QWidget*>(P_PrintEtiket), static_cast<QWidget*>(P_Diploma)}) {
        w->hide();
    }
    const Lijst lijst = GekozenLijst();
    P_PrintEtiket->setVisible(lijst == Lijst::Etiketten);
    P_Diploma->setVisible(lijst == Lijst::Diplomas);
    // The category is chosen again for the new list; until then the old
    // preview stays.
    const bool blok = CB_Categorie->blockSignals(true);
    // With nothing selected, picking the same category again counts as a change and runs its
    // handler.
    CB_Categorie->setCurrentIndex(-1);
    CB_Categorie->blockSignals(blok);
}

// Needs no further choice, so it hides the category and everything below it and builds at once.
// With tijdschema_ set, PreviewButtonClick accepts that no item of the group is selected.
void PrintDialoog::B_TijdschemaClick() {
    if (!p_.Wedstrijd) {
        return;
    }
    tijdschema_ = true;
    RG_AfdrukLijsten->ZetItemIndex(-1);
    for (QWidget* w : {static_cast<QWidget*>(L_Categorie), static_cast<QWidget*>(CB_Categorie),
                       static_cast<QWidget*>(L_Onderdeel), static_cast<QWidget*>(CB_Onderdeel),
                       static_cast<QWidget*>(P_PrintEtiket), static_cast<QWidget*>(P_Diploma)}) {
        w->hide();
    }
    VerbergRondeKeuze();
    const bool blok = CB_Categorie->blockSignals(true);
    CB_Categorie->setCurrentIndex(-1);
    CB_Categorie->blockSignals(blok);
    PreviewButtonClick();
}

void PrintDialoog::VerbergRondeKeuze() {
    L_SubOnderdeel->hide();
    CB_SubOnderdeel->hide();
}

// Takes over the category, prepares the event combo for the chosen list and decides whether to
// build now or wait for an event. For one category most lists wait; for all categories there is
// nothing more to ask.
void PrintDialoog::CB_CategorieChange() {
    const int item = CB_Categorie->currentIndex();
    if (item < 0 || !p_.Wedstrijd) {
        return;
    }
    // A round or event of the former category must not end up in Keuze().
    HuidigOnderdeel = -1;
    HuidigSubOnderdeel = -1;
    VerbergRondeKeuze();
    RG_EtikettenSorteren->hide();
    const Lijst lijst = GekozenLijst();
    const QStringList alleen{QString::fromUtf8(kAlleOnderdelen)};
    bool bouwen = false;
    if (item > 0) {
        // Item 0 stands for all categories, so item 3 is category 2.
        HuidigeCategorie = item - 1;
        CB_Onderdeel->setEnabled(true);
        if (lijst != Lijst::Etiketten && lijst != Lijst::Competitiestanden) {
            QStringList onderdelen = alleen;
            for (const auto& o :
                 p_.Wedstrijd->Categorieen[static_cast<std::size_t>(HuidigeCategorie)]
                     ->Onderdelen) {
                onderdelen << Q(o->Naam.str());
            }
            // Nothing is selected, so the build waits for CB_OnderdeelChange.
            Vul(CB_Onderdeel, onderdelen, -1);
            L_Onderdeel->show();
            CB_Onderdeel->show();
        }
    } else {
        Vul(CB_Onderdeel, alleen, 0);
        CB_Onderdeel->setEnabled(false);
        L_Onderdeel->show();
        CB_Onderdeel->show();
        HuidigeCategorie = -1;
        bouwen = true;
    }
    // Goes after the branches above because it overrules them: this list has no event to choose,
    // so it builds at once for a single category too.
    if (lijst == Lijst::Competitiestanden) {
        L_Onderdeel->hide();
        CB_Onderdeel->hide();
        bouwen = true;
    }
    if (lijst == Lijst::Etiketten) {
        // Item 0 has to be selected before EtiketTonenKan is asked, because that wants a selected
        // event when one category is chosen.
        Vul(CB_Onderdeel, alleen, 0);
        CB_Onderdeel->setEnabled(false);
        L_Onderdeel->show();
        CB_Onderdeel->show();
        RG_EtikettenSorteren->show();
        // Overrules the value set for all categories: without a label format nothing is built.
        bouwen = EtiketTonenKan();
    }
    if (bouwen) {
        PreviewButtonClick();
    }
}

// Takes over the event and builds, unless the event has rounds or parts that the list can show
// separately; then the sub-event combo appears and the build waits for it.
void PrintDialoog::CB_OnderdeelChange() {
    const int item = CB_Onderdeel->currentIndex();
    if (item < 0 || !p_.Wedstrijd) {
        return;
    }
    HuidigSubOnderdeel = -1;
    VerbergRondeKeuze();
    HuidigOnderdeel = item - 1;
    const Lijst lijst = GekozenLijst();
    if (HuidigOnderdeel < 0) {
        if (lijst != Lijst::Etiketten || EtiketTonenKan()) {
            PreviewButtonClick();
        }
        return;
    }
    // Under all categories there is no single category to find the event in, and the index must
    // fit the vector used below.
    if (HuidigeCategorie < 0 || HuidigeCategorie >= p_.Wedstrijd->AantalCategorieen()) {
        return;
    }
    const TCategorie& c = *p_.Wedstrijd->Categorieen[static_cast<std::size_t>(HuidigeCategorie)];
    if (HuidigOnderdeel >= static_cast<int>(c.Onderdelen.size())) {
        return;
    }
    const TOnderdeel& o = *c.Onderdelen[static_cast<std::size_t>(HuidigOnderdeel)];
    const bool metRondes = o.IsMeerkamp == 1 || !o.Onderdelen.empty();
    if (metRondes &&
        (lijst == Lijst::Jurylijst || lijst == Lijst::Uitslagen || lijst == Lijst::Diplomas)) {
        // The event itself comes first, so round or part n is item n + 1.
        QStringList namen{Q(o.Naam.str())};
        for (const auto& ronde : o.Onderdelen) {
            namen << Q(ronde->Naam.str());
        }
        // Again without a selection: CB_SubOnderdeelChange starts the build.
        Vul(CB_SubOnderdeel, namen, -1);
        CB_SubOnderdeel->setEnabled(true);
        L_SubOnderdeel->show();
        CB_SubOnderdeel->show();
        return;
    }
    PreviewButtonClick();
}

void PrintDialoog::CB_SubOnderdeelChange() {
    const int item = CB_SubOnderdeel->currentIndex();
    if (item < 0) {
        return;
    }
    // Item 0 gives -1, the event itself; item 2 gives round or part 1.
    HuidigSubOnderdeel = item - 1;
    PreviewButtonClick();
}

// Looks at the combo and not at HuidigeCategorie, where -1 cannot tell all categories from no
// choice yet. All categories need only a format; a single category also needs a selected item in
// the event combo.
bool PrintDialoog::EtiketTonenKan() const {
    if (!p_.HuidigEtiket) {
        return false;
    }
    const int categorie = CB_Categorie->currentIndex();
    return categorie == 0 || (categorie > 0 && CB_Onderdeel->currentIndex() >= 0);
}

// Builds the pages for the current choice into the document of the preview. The progress callback
// handles events, so clicks and timers can come in halfway. The flags bouwt_, opnieuwBouwen_ and
// sluiten_ turn those into one action after the run.
void PrintDialoog::PreviewButtonClick() {
    if (!tijdschema_ && RG_AfdrukLijsten->ItemIndex() < 0) {
        // No list chosen yet: nothing to build.
        return;
    }
    if (bouwt_) {
        // A timer or a click while the pages are made: once more afterwards.
        opnieuwBouwen_ = true;
        return;
    }
    // Set before the signal, so that a receiver that asks Bouwt() gets the right answer.
    bouwt_ = true;
    emit BouwBegint();
    GmPreview1->ZetLeegTekst(QString::fromUtf8(kBezig));
    GmPreview1->Wis();
    GmThumbnails1->Vul();
    GmThumbnails1->setEnabled(false);
    {
        // The inner block ends the borrowing of the selection before BouwKlaar is sent.
        const SelectieBewaarder bewaard(p_);
        // The pages go straight into the document of the preview, so the callback can count and
        // show them during the run.
        afdruk::Afdruk a(GmPreview1->Document());
        QElapsedTimer klok;
        klok.start();
        // Starts one interval back, so that the first call is not held up by it: with
        // VoortgangNaMs at 0, 0 - (-50) is 50 and passes.
        qint64 laatste = -kGebeurtenissenElkeMs;
        bool eersteGetoond = false;
        const afdruk::Voortgang voortgang = [&](int gedaan, int totaal) {
            // The first page is shown as soon as it is complete.
            if (!eersteGetoond && GmPreview1->PaginaAantal() >= 2) {
                // A second page means that nothing more is added to the first.
                eersteGetoond = true;
                GmPreview1->Vernieuw();
            }
            // With 300 and 50 milliseconds, a call at 200 is skipped, one at 310 shows progress,
            // one at 340 is skipped and one at 365 shows it again.
            if (klok.elapsed() < VoortgangNaMs ||
                klok.elapsed() - laatste < kGebeurtenissenElkeMs) {
                return;
            }
            laatste = klok.elapsed();
            ToonVoortgang(gedaan, totaal);
            GmPreview1->Vernieuw();
            // From here the user can turn pages or ask to close, and the handlers for that run
            // inside this build.
            QApplication::processEvents();
        };
        // Keuze() is read once, at the start; a later change of the controls counts only for the
        // next run.
        afdruk::BouwAfdruk(a, p_, Keuze(), voortgang);
    }
    // DrukAf uses this title as the name of the print job.
    GmPreview1->Document().Titel = p_.Wedstrijd ? p_.Wedstrijd->Naam.str() : std::string();
    GmPreview1->ZetLeegTekst(QString::fromUtf8(kGeenPaginas));
    GmPreview1->Vernieuw();
    GmPreview1->EerstePagina();
    GmThumbnails1->setEnabled(true);
    GmThumbnails1->Vul();
    PB_Voortgang->hide();
    keuzes_->setEnabled(true);
    // Has to be off before the next call, because WerkKnoppenBij keeps printing and saving
    // disabled as long as it is on.
    bouwt_ = false;
    GmPreview1PageChange();
    emit BouwKlaar();
    // Closing goes before building again. Each flag is cleared before the call that acts on it, so
    // that call starts with a clean state and can set it anew.
    if (sluiten_) {
        sluiten_ = false;
        close();
    } else if (opnieuwBouwen_) {
        opnieuwBouwen_ = false;
        PreviewButtonClick();
    }
}

void PrintDialoog::ToonVoortgang(int gedaan, int totaal) {
    // Paging stays possible; choosing again waits until the run is done.
    keuzes_->setEnabled(false);
    // A range of 0 to 0 would turn the bar into a busy indicator without a percentage, so the
    // maximum is at least 1.
    PB_Voortgang->setRange(0, std::max(1, totaal));
    PB_Voortgang->setValue(gedaan);
    PB_Voortgang->show();
}

// Runs for each page change the preview reports and once directly after a build, when the number
// of pages is final.
void PrintDialoog::GmPreview1PageChange() {
    const int aantal = GmPreview1->PaginaAantal();
    lblPage->setText(
        QStringLiteral("Pagina: %1 van %2").arg(GmPreview1->HuidigePagina()).arg(aantal));
    WerkKnoppenBij();
}

// Printing and saving need finished pages, so a half-built document counts as none.
void PrintDialoog::WerkKnoppenBij() {
    const bool paginas = GmPreview1->PaginaAantal() > 0 && !bouwt_;
    SpeedButton7->setEnabled(paginas);
    B_OpslaanPdf->setEnabled(paginas);
}

// Called when the dialog opens and after the label dialog closes, the two moments at which the
// format can differ from the text shown.
void PrintDialoog::ToonEtiketNaam() {
    L_Etiket->setText(p_.HuidigEtiket ? Q(p_.HuidigEtiket->Naam.str())
                                      : QStringLiteral("Geen etiket formaat gekozen"));
}

} // namespace zul
