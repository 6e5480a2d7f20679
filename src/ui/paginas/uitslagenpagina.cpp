// The results page: choosing the event, round or part, showing and
// emptying its rows, and paging.
#include "ui/paginas/uitslagenpagina.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "events/kwalificatie.h"
#include "events/vuluitslagen.h"
#include "io/fotofinish.h"
#include "model/programma.h"
#include "model/sorteringen.h"
#include "model/uitslageninvoer.h"
#include "model/uitslagenlijst.h"
#include "notation/prestatie.h"
#include "ui/dialogen/voluitslagendialoog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

constexpr const char* kNietCompleet =
    "De serie-indeling is niet compleet. De volgorde op het scherm zal hoogstwaarschijnlijk "
    "afwijken van de volgorde van de jurylijst!";

// Fills a combo without running its change handler.
void VulKeuze(QComboBox* cb, const QStringList& items) {
    // Restoring the earlier blocking state, rather than plainly unblocking, keeps signals off when
    // the caller had already blocked them.
    const bool blok = cb->blockSignals(true);
    cb->clear();
    cb->addItems(items);
    // Adding items to an empty combo selects the first one by itself. Back at -1 nothing is
    // chosen, so that picking the first item later still counts as a change and runs the handler.
    cb->setCurrentIndex(-1);
    cb->blockSignals(blok);
}

// Puts a choice back after the user's new one was refused. With the signals on, the change handler
// would run again and ask about the same unsaved rows a second time.
void ZetStil(QComboBox* cb, int index) {
    const bool blok = cb->blockSignals(true);
    cb->setCurrentIndex(index);
    cb->blockSignals(blok);
}

// PaginaGevuld is off while the page fills its controls, so that filling
// counts as no edit.
class Vullen {
  public:
    // The old value is kept and put back at the end of the scope, on early returns too. Restoring
    // it instead of writing 1 leaves the flag off when it was off before, so one Vullen may live
    // inside another.
    explicit Vullen(Programma& p) : p_(p), oud_(p.PaginaGevuld) { p_.PaginaGevuld = 0; }
    ~Vullen() { p_.PaginaGevuld = oud_; }
    Vullen(const Vullen&) = delete;
    Vullen& operator=(const Vullen&) = delete;

  private:
    Programma& p_;
    std::uint8_t oud_;
};

} // namespace

// The order matters: Verbind connects the row edits and installs a filter on naVolgendeRij_,
// pointers that start as nullptr, so the controls must have been made by then.
UitslagenPagina::UitslagenPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_Uitslagen"), 8) {
    MaakControls();
    MaakLayout();
    Verbind();
    VerbindFotofinish();
}

Programma& UitslagenPagina::p() const { return venster_.programma(); }

TOnderdeel* UitslagenPagina::Getoond() const { return p().WerkOnderdeel(); }

bool UitslagenPagina::IsHuidigePagina() const {
    return venster_.PageControl1->currentWidget() == this;
}

void UitslagenPagina::Verbind() {
    connect(CB_CategorieenUitslagen, &QComboBox::currentIndexChanged, this,
            [this] { CB_CategorieenUitslagenChange(); });
    // Choosing the shown event or round once more takes it again, so that
    // an event entered in full opens its dialog again. A change of choice
    // runs once, though the combo reports it twice: the change, then the
    // choice (the user's press on the combo starts each such step).
    const auto kies = [this](QComboBox* keuze, void (UitslagenPagina::*wissel)()) {
        // Example: with item 1 shown the user picks item 2. The press clears gewisseld_,
        // currentIndexChanged sets it and runs the handler, and activated finds it set, clears it
        // and stops. Picking item 2 again gives only activated, which finds the flag clear and
        // runs the handler.
        keuze->installEventFilter(this);
        connect(keuze, &QComboBox::currentIndexChanged, this, [this, wissel] {
            gewisseld_ = true;
            (this->*wissel)();
        });
        connect(keuze, &QComboBox::activated, this, [this, wissel] {
            if (gewisseld_) {
                gewisseld_ = false;
                return;
            }
            (this->*wissel)();
        });
    };
    kies(CB_OnderdelenUitslagen, &UitslagenPagina::CB_OnderdelenUitslagenChange);
    kies(CB_OnderdelenMeerkampuitslagen, &UitslagenPagina::CB_OnderdelenMeerkampuitslagenChange);
    connect(L_Up, &QPushButton::clicked, this, [this] { L_UpClick(); });
    connect(L_Down, &QPushButton::clicked, this, [this] { L_DownClick(); });
    connect(L_PlaatsBepaling, &QPushButton::clicked, this, [this] { L_PlaatsBepaling1Click(); });
    connect(L_OpslaanPrestaties, &QPushButton::clicked, this,
            [this] { L_OpslaanPrestaties1Click(); });
    connect(L_kwalificatie, &QPushButton::clicked, this, [this] { L_kwalificatie1Click(); });
    // The keys are the main window's; they act here only while this page
    // is shown (the heats page switches the qualification action too).
    connect(venster_.A_PlaatsBepaling, &QAction::triggered, this, [this] {
        if (IsHuidigePagina()) {
            L_PlaatsBepaling1Click();
        }
    });
    connect(venster_.A_Opslaan, &QAction::triggered, this, [this] {
        if (IsHuidigePagina()) {
            L_OpslaanPrestaties1Click();
        }
    });
    connect(venster_.A_Kwalificatie, &QAction::triggered, this, [this] {
        if (IsHuidigePagina()) {
            L_kwalificatie1Click();
        }
    });
    for (int r = 0; r < kRijen; ++r) {
        const Rij& rij = Rijen[static_cast<std::size_t>(r)];
        // The row number is captured by value, since r goes on counting after the connection is
        // made. The handlers get a row on screen, not a list entry; Index turns it into one for
        // the current page.
        connect(rij.Prestatie, &QLineEdit::textChanged, this,
                [this, r] { EditPrestatieChange(r); });
        connect(rij.Wind, &QLineEdit::textChanged, this, [this, r] { EditWindChange(r); });
        connect(rij.Kwalificatie, &QLineEdit::textChanged, this,
                [this, r] { EditKwalificatieChange(r); });
        connect(rij.Plaats, &QLineEdit::textChanged, this, [this, r] { EditPlaatsChange(r); });
        BijVerlaten(rij.Prestatie, [this, r] { PrestatieExit(r); });
        BijVerlaten(rij.Wind, [this, r] { EditWindExit(r); });
    }
    naVolgendeRij_->installEventFilter(this);
}

void UitslagenPagina::Toon() {
    VulKeuze(CB_OnderdelenUitslagen, {});
    VulKeuze(CB_OnderdelenMeerkampuitslagen, {});
    L_OnderdelenMeerkampuitslagen->hide();
    CB_OnderdelenMeerkampuitslagen->hide();
    P_AlleUitslagen->hide();
    QStringList namen;
    if (p().Wedstrijd) {
        for (const auto& c : p().Wedstrijd->Categorieen) {
            namen << Q(c->Naam);
        }
    }
    VulKeuze(CB_CategorieenUitslagen, namen);
    // The combos were just emptied of their choice without signals, so the remembered choices must
    // follow by hand. Otherwise a refused change would put back an index from an earlier visit.
    vorigeCategorie_ = vorigOnderdeel_ = vorigSub_ = -1;
    // This switches off the page's own actions but leaves A_OpslaanSerie as it was, hence the
    // separate line for it below.
    LeegPrestaties();
    // F10 here is this page's store, never the heats page's.
    venster_.A_OpslaanSerie->setEnabled(false);
}

// Makes the choices as a user would: each setCurrentIndex runs the change handler that fills the
// next combo, so category, event and part must go in this order. An index out of range ends the
// walk and leaves the page at the level reached.
void UitslagenPagina::PrestatieInvoeren(int categorie, int onderdeel, int sub) {
    venster_.A_InvoerenUitslagenExecute();
    if (categorie < 0 || categorie >= CB_CategorieenUitslagen->count()) {
        return;
    }
    CB_CategorieenUitslagen->setCurrentIndex(categorie);
    if (onderdeel < 0 || onderdeel >= CB_OnderdelenUitslagen->count()) {
        return;
    }
    CB_OnderdelenUitslagen->setCurrentIndex(onderdeel);
    const TOnderdeel* e = p().Onderdeel();
    if (sub < 0 || e == nullptr || !e->HeeftSubOnderdelen()) {
        return;
    }
    // An event with rounds lists itself first.
    const int item = e->IsMeerkamp == 1 ? sub : sub + 1;
    if (item < CB_OnderdelenMeerkampuitslagen->count()) {
        CB_OnderdelenMeerkampuitslagen->setCurrentIndex(item);
    }
}

void UitslagenPagina::CB_CategorieenUitslagenChange() {
    // Saving comes before anything else changes, while the shown rows still belong to the old
    // choice. When it is refused, the combo returns to the last accepted category and the rest of
    // the page stays as it is.
    if (!venster_.SlaGegevensOp()) {
        ZetStil(CB_CategorieenUitslagen, vorigeCategorie_);
        return;
    }
    vorigeCategorie_ = CB_CategorieenUitslagen->currentIndex();
    L_OnderdelenMeerkampuitslagen->hide();
    CB_OnderdelenMeerkampuitslagen->hide();
    // The category is looked up by its name, not taken from the position in the combo.
    p().HuidigeCategorie = p().IndexCategorie(CB_CategorieenUitslagen->currentText().toStdString());
    QStringList namen;
    if (const TCategorie* c = p().Categorie()) {
        for (const auto& o : c->Onderdelen) {
            namen << Q(o->Naam);
        }
    }
    VulKeuze(CB_OnderdelenUitslagen, namen);
    vorigOnderdeel_ = -1;
    LeegPrestaties();
}

void UitslagenPagina::CB_OnderdelenUitslagenChange() {
    if (!venster_.SlaGegevensOp()) {
        ZetStil(CB_OnderdelenUitslagen, vorigOnderdeel_);
        return;
    }
    vorigOnderdeel_ = CB_OnderdelenUitslagen->currentIndex();
    // The combo lists the events in the order of the category's Onderdelen, so its index serves
    // directly as the event's index.
    p().HuidigOnderdeel = vorigOnderdeel_;
    TOnderdeel* e = p().Onderdeel();
    if (e == nullptr) {
        return;
    }
    if (e->HeeftSubOnderdelen()) {
        // An event with rounds or parts shows no rows yet; they come once the second combo has a
        // choice. An event without them goes straight to ToonHoofdOnderdeel.
        LeegPrestaties();
        P_AlleUitslagen->hide();
        QStringList namen;
        if (e->IsMeerkamp != 1) {
            namen << Q(e->Naam);
        }
        for (const auto& ronde : e->Onderdelen) {
            namen << Q(ronde->Naam);
        }
        VulKeuze(CB_OnderdelenMeerkampuitslagen, namen);
        vorigSub_ = -1;
        L_OnderdelenMeerkampuitslagen->show();
        CB_OnderdelenMeerkampuitslagen->show();
        return;
    }
    L_OnderdelenMeerkampuitslagen->hide();
    CB_OnderdelenMeerkampuitslagen->hide();
    ToonHoofdOnderdeel(true);
}

void UitslagenPagina::CB_OnderdelenMeerkampuitslagenChange() {
    const int i = CB_OnderdelenMeerkampuitslagen->currentIndex();
    // Without a choice there is nothing to show, so the handler stops before it asks to save.
    if (i < 0) {
        return;
    }
    if (!venster_.SlaGegevensOp()) {
        ZetStil(CB_OnderdelenMeerkampuitslagen, vorigSub_);
        return;
    }
    vorigSub_ = i;
    TOnderdeel* e = p().Onderdeel();
    if (e == nullptr) {
        return;
    }
    const bool metRondes = e->IsMeerkamp != 1;
    if (metRondes && i == 0) {
        ToonHoofdOnderdeel(false);
        return;
    }
    // Undoes the extra first item of an event with rounds: item 3 is round index 2. In a combined
    // event item and index are equal. It must be set before WerkOnderdeel is asked for the part.
    p().HuidigSubOnderdeel = metRondes ? i - 1 : i;
    TOnderdeel* sub = p().WerkOnderdeel();
    if (sub == nullptr) {
        return;
    }
    if (sub->UitslagenType == 2) {
        OpenVolledig(*sub);
        return;
    }
    P_AlleUitslagen->show();
    // ToonRegels counts, sorts and shows p().Uitslagen, so the list has to be filled before it
    // runs.
    VulHuidigeUitslagen(p(), true, false);
    ToonRegels();
}

// The event itself: its rows and those of the events merged with it.
void UitslagenPagina::ToonHoofdOnderdeel(bool metCompleetheid) {
    // -1 stands for the event itself rather than one of its rounds. It is set first because the
    // steps below and Grootheid look at it.
    p().HuidigSubOnderdeel = -1;
    TOnderdeel* e = p().Onderdeel();
    if (e == nullptr) {
        return;
    }
    if (e->UitslagenType == 2) {
        OpenVolledig(*e);
        return;
    }
    P_AlleUitslagen->show();
    VulSamengevoegdeUitslagen(p(), *e);
    ToonRegels();
    // The warning comes after the rows are on screen. It is asked for only when an event without
    // rounds or parts is chosen; picking the event as first item of the second combo passes false.
    if (metCompleetheid && !AlleBanenIngevuld(p().Uitslagen)) {
        p().gebruiker().meld(Soort::Gewoon, kNietCompleet);
    }
}

// A new list is shown from its first page, in group, heat and lane order.
void UitslagenPagina::ToonRegels() {
    HuidigePagina = 1;
    ZetPaginaTellers();
    // Sorting must precede VulPrestaties, which finds each row's entry by its position in the
    // list. The page counters depend only on the list's size, so they may be set earlier.
    SorteerUitslagen(p().Uitslagen, Sortering::OpGroepSerieEnBaan, 0);
    LeegPrestaties();
    VulPrestaties();
}

void UitslagenPagina::OpenVolledig(TOnderdeel& onderdeel) {
    // The rows are emptied and their panel hidden before the dialog opens, so that no rows of an
    // earlier choice remain behind it.
    LeegPrestaties();
    P_AlleUitslagen->hide();
    ToonVolledigeUitslagen(p(), onderdeel, this);
}

void UitslagenPagina::ZetPaginaTellers() {
    const int max = AantalPaginas(p().Uitslagen.size());
    L_PaginaHuidig->setText(QString::number(HuidigePagina));
    L_PaginaMax->setText(QString::number(max));
    L_Up->setEnabled(HuidigePagina > 1);
    L_Down->setEnabled(HuidigePagina < max);
}

int UitslagenPagina::Index(int rij) const {
    const std::size_t i = LijstIndex(HuidigePagina, rij);
    return i < p().Uitslagen.size() ? static_cast<int>(i) : -1;
}

// A round without a notation gets the event's written into it, so the message appears once: the
// next call finds a value and skips this branch. The result stays 0 when nothing is shown or the
// event has none either.
int UitslagenPagina::Grootheid() {
    TOnderdeel* o = Getoond();
    if (o == nullptr) {
        return 0;
    }
    if (o->Prestatiegrootheid == 0 && p().HuidigSubOnderdeel >= 0) {
        const TOnderdeel* e = p().Onderdeel();
        if (e != nullptr && e->Prestatiegrootheid != 0) {
            p().gebruiker().meld(Soort::Informatie, "prestatiegrootheid=0");
            o->Prestatiegrootheid = e->Prestatiegrootheid;
        }
    }
    return o->Prestatiegrootheid;
}

void UitslagenPagina::VulPrestaties() {
    Programma& pr = p();
    const TOnderdeel* o = Getoond();
    if (o == nullptr || !pr.Wedstrijd) {
        return;
    }
    // setText emits textChanged when the text differs, so the row handlers run during this fill;
    // the flag has to be off before the first field is written.
    Vullen vullen(pr);
    const bool serie = SerieZichtbaar(*o);
    const bool groep = o->AantalGroepen >= 2;
    const bool wind = WindZichtbaar(*o);
    const bool mogelijk = KwalificatieMogelijk(pr);
    const KwalificatieVeld veld = KwalificatieVeldVan(*pr.Wedstrijd, *o, mogelijk);
    const QString hint = Q(PrestatieHint(o->Prestatiegrootheid));
    L_Groep->setVisible(groep);
    kopWind_->setVisible(wind);
    kopSerie_->setVisible(serie);
    kopQ_->setVisible(veld != KwalificatieVeld::Verborgen);
    for (int r = 0; r < kRijen; ++r) {
        const int i = Index(r);
        // The remaining rows are left untouched, which is why callers run LeegPrestaties first: it
        // has emptied and hidden them. Without that, a last page of 5 entries would still show
        // rows 6 to 16 of the page before.
        if (i < 0) {
            break;
        }
        const THUitslagen& u = pr.Uitslagen[static_cast<std::size_t>(i)];
        Rij& rij = Rijen[static_cast<std::size_t>(r)];
        rij.Startnr->setText(QString::number(u.Startnummer));
        rij.Naam->setText(Q(RijNaam(u)));
        ZetHint(rij.Naam, Q(RijNaamHint(u)));
        rij.Vereniging->setText(Q(u.Vereniging.str()));
        rij.Serie->setText(serie ? QString::number(u.Serie) : QString());
        rij.Baan->setText(QString::number(u.Baan));
        rij.Groep->setText(groep ? QString::number(u.Groep) : QString());
        rij.Prestatie->setText(Q(u.Prestatie.str()));
        ZetHint(rij.Prestatie, hint);
        rij.Prestatie->show();
        rij.Wind->setText(Q(u.Wind.str()));
        rij.Wind->setVisible(wind);
        rij.Kwalificatie->setText(Q(KwalificatieTekst(veld, u.Kwalificatie)));
        rij.Kwalificatie->setVisible(veld != KwalificatieVeld::Verborgen);
        // A place of 0 means none has been given and shows as an empty field.
        rij.Plaats->setText(u.Plaatsing > 0 ? QString::number(u.Plaatsing) : QString());
        rij.Plaats->show();
    }
    // The button appears only when the column is in its marking form, while the action and the
    // button's enabled state follow mogelijk alone.
    L_kwalificatie->setVisible(veld == KwalificatieVeld::Merken);
    ZetActies(true);
    venster_.A_Kwalificatie->setEnabled(mogelijk);
    L_kwalificatie->setEnabled(mogelijk);
    venster_.SetStartMenu();
}

void UitslagenPagina::LeegPrestaties() {
    // Clearing a filled field emits textChanged as well, so the flag must be off before the loop
    // starts.
    Vullen vullen(p());
    for (Rij& rij : Rijen) {
        for (QLabel* l : {rij.Startnr, rij.Naam, rij.Vereniging, rij.Serie, rij.Baan, rij.Groep}) {
            l->clear();
        }
        ZetHint(rij.Naam, QString());
        for (QLineEdit* e : {rij.Prestatie, rij.Wind, rij.Kwalificatie, rij.Plaats}) {
            e->clear();
            e->hide();
        }
    }
    ZetActies(false);
    venster_.A_Kwalificatie->setEnabled(false);
    L_kwalificatie->setEnabled(false);
}

void UitslagenPagina::ZetActies(bool aan) {
    venster_.A_PlaatsBepaling->setEnabled(aan);
    L_PlaatsBepaling->setEnabled(aan);
    venster_.A_Opslaan->setEnabled(aan);
    L_OpslaanPrestaties->setEnabled(aan);
    // The shown event is asked for only when switching on. Reading the photo finish needs more
    // than shown rows: the event must also be one that IsFotofinishOnderdeel accepts.
    const TOnderdeel* getoond = aan ? Getoond() : nullptr;
    B_FotofinishInlezen->setEnabled(getoond != nullptr && IsFotofinishOnderdeel(*getoond));
    // The heats page's store shares F10; only one of the two may listen.
    if (aan) {
        venster_.A_OpslaanSerie->setEnabled(false);
    }
}

int UitslagenPagina::FocusRij(int* kolom) const {
    const QWidget* focus = QApplication::focusWidget();
    for (int r = 0; r < kRijen; ++r) {
        const Rij& rij = Rijen[static_cast<std::size_t>(r)];
        // Column numbers 0 to 3 are positions in this array. HerstelFocus builds the same order,
        // and the two must stay equal or the cursor returns to another column.
        const std::array<const QWidget*, 4> velden{rij.Prestatie, rij.Wind, rij.Kwalificatie,
                                                   rij.Plaats};
        for (int k = 0; k < 4; ++k) {
            if (velden[static_cast<std::size_t>(k)] == focus) {
                *kolom = k;
                return r;
            }
        }
    }
    *kolom = -1;
    return -1;
}

void UitslagenPagina::HerstelFocus(int rij, int kolom) {
    if (rij < 0) {
        return;
    }
    // A shorter last page: the cursor goes to its last row.
    while (rij > 0 && Index(rij) < 0) {
        --rij;
    }
    const Rij& r = Rijen[static_cast<std::size_t>(rij)];
    const std::array<QLineEdit*, 4> velden{r.Prestatie, r.Wind, r.Kwalificatie, r.Plaats};
    QLineEdit* doel = velden[static_cast<std::size_t>(std::max(kolom, 0))];
    // A column can be hidden for this event, such as the wind; the performance field of the same
    // row then takes the cursor. If that is hidden too, the row has no entry and the focus is left
    // alone.
    if (doel->isHidden()) {
        doel = r.Prestatie;
    }
    if (!doel->isHidden()) {
        doel->setFocus();
        doel->selectAll();
    }
}

void UitslagenPagina::L_DownClick() {
    const int max = AantalPaginas(p().Uitslagen.size());
    // The page limit is tested first, so that on the last page no exit checks run. They must pass
    // before HuidigePagina changes, because Index ties a row to its entry through that number.
    if (HuidigePagina >= max || !InvoerAfgerond()) {
        return;
    }
    int kolom = -1;
    // The position is read before LeegPrestaties, which hides the fields; a hidden field loses the
    // focus and its row could no longer be found.
    const int rij = FocusRij(&kolom);
    ++HuidigePagina;
    ZetPaginaTellers();
    LeegPrestaties();
    VulPrestaties();
    HerstelFocus(rij, kolom);
}

void UitslagenPagina::L_UpClick() {
    if (HuidigePagina <= 1 || !InvoerAfgerond()) {
        return;
    }
    int kolom = -1;
    const int rij = FocusRij(&kolom);
    --HuidigePagina;
    ZetPaginaTellers();
    LeegPrestaties();
    VulPrestaties();
    HerstelFocus(rij, kolom);
}

bool UitslagenPagina::eventFilter(QObject* object, QEvent* event) {
    if ((object == CB_OnderdelenUitslagen || object == CB_OnderdelenMeerkampuitslagen) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        // A choice made by code, as in PrestatieInvoeren, sets the flag without an activated
        // signal to clear it. Dropping it at the next press keeps the user's first repeated choice
        // from being swallowed.
        gewisseld_ = false;
    }
    // Past the last row of a page the cursor goes on to the first row of
    // the next page.
    if (object == naVolgendeRij_ && event->type() == QEvent::FocusIn) {
        const auto reden = static_cast<QFocusEvent*>(event)->reason();
        // Moving the focus is put off until the current focus change is over. By then it may have
        // gone elsewhere, so the queued step first checks that it still rests here.
        QMetaObject::invokeMethod(
            this,
            [this, reden] {
                if (QApplication::focusWidget() != naVolgendeRij_) {
                    return;
                }
                // Coming backwards from the control behind, the user wants the field before this
                // one, not the next page.
                if (reden == Qt::BacktabFocusReason) {
                    focusNextPrevChild(false);
                    return;
                }
                if (!RondVerlatenAf()) {
                    return;
                }
                if (HuidigePagina < AantalPaginas(p().Uitslagen.size())) {
                    ++HuidigePagina;
                    ZetPaginaTellers();
                    LeegPrestaties();
                    VulPrestaties();
                    HerstelFocus(0, 0);
                } else {
                    // On the last page there is no row to go on to, so the focus passes to the
                    // next control.
                    focusNextPrevChild(true);
                }
            },
            Qt::QueuedConnection);
    }
    // The events are only watched, not consumed, so the combos and naVolgendeRij_ still handle
    // them in the usual way unless the base class decides otherwise.
    return Pagina::eventFilter(object, event);
}

} // namespace zul
