// The heats page: choosing the category, event and round or part, and
// showing the rows page by page.
#include "ui/paginas/serieindelingpagina.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "model/categorie.h"
#include "model/programma.h"
#include "model/uitslagenlijst.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/hints.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

// Lets the user choose a category, then an event and, where it has them, a round or part, and
// shows the resulting list of heats and lanes one page at a time. Each choice first saves pending
// edits, then updates the selection in Programma, and BouwLijst builds and sorts Uitslagen from
// it. The page remembers for which choice the list was built and restores that before filling its
// rows. Rows are emptied before they are filled, and the actions for automatic seeding and saving
// are on only while a list is shown.
void Leeg(QComboBox* c) {
    c->clear();
    c->setCurrentIndex(-1);
}

} // namespace

// The event and the round or part start hidden, as they have no meaning until a category has been
// chosen. The controls have to exist before the later calls place, connect and hide them.
SerieIndelingPagina::SerieIndelingPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_SerieIndeling"), 7) {
    MaakControls();
    MaakLayout();
    Verbind();
    for (QWidget* w : std::initializer_list<QWidget*>{L_OnderdelenSerie, CB_OnderdelenSerie,
                                                      L_OnderdelenMeerkampSerie,
                                                      CB_OnderdelenMeerkampSerie, P_AlleSeries}) {
        w->hide();
    }
}

SerieIndelingPagina::~SerieIndelingPagina() = default;

// Rows count from 1 here and in the other row accessors, so row 1 is at index 0. Only 1 to kRijen
// is valid: there is no check, and row 0 would become a huge index.
QLineEdit* SerieIndelingPagina::SerieEdit(int rij) const {
    return series_[static_cast<std::size_t>(rij - 1)];
}
QLineEdit* SerieIndelingPagina::BaanEdit(int rij) const {
    return banen_[static_cast<std::size_t>(rij - 1)];
}
QLabel* SerieIndelingPagina::StartnummerLabel(int rij) const {
    return startnummers_[static_cast<std::size_t>(rij - 1)];
}
QLabel* SerieIndelingPagina::NaamLabel(int rij) const {
    return namen_[static_cast<std::size_t>(rij - 1)];
}
QLabel* SerieIndelingPagina::VerenigingLabel(int rij) const {
    return verenigingen_[static_cast<std::size_t>(rij - 1)];
}
QLabel* SerieIndelingPagina::GroepLabel(int rij) const {
    return groepen_[static_cast<std::size_t>(rij - 1)];
}

// Division rounded up: kRijen rows fit on 1 page, one row more needs 2, and an empty list has 0
// pages.
int SerieIndelingPagina::AantalPaginas() const {
    const auto rijen = static_cast<int>(venster_.programma().Uitslagen.size());
    return (rijen + kRijen - 1) / kRijen;
}

void SerieIndelingPagina::Verbind() {
    // activated is sent only when the user picks an item, and not when code fills the box or sets
    // its index. Toon and the handlers can therefore refill the boxes without setting off a
    // choice.
    connect(CB_CategorieenSerie, &QComboBox::activated, this,
            [this] { CB_CategorieenSerieChange(); });
    connect(CB_OnderdelenSerie, &QComboBox::activated, this,
            [this] { CB_OnderdelenSerieChange(); });
    connect(CB_OnderdelenMeerkampSerie, &QComboBox::activated, this,
            [this] { CB_OnderdelenMeerkampSerieChange(); });
    for (int r = 1; r <= kRijen; ++r) {
        connect(SerieEdit(r), &QLineEdit::textChanged, this, [this, r] { EditSerieNrChange(r); });
        connect(BaanEdit(r), &QLineEdit::textChanged, this, [this, r] { EditBaanNrChange(r); });
        // The page sees the events of these fields before the fields do, through its eventFilter.
        SerieEdit(r)->installEventFilter(this);
        BaanEdit(r)->installEventFilter(this);
    }
    connect(L_UpSerie, &QPushButton::clicked, this, [this] { L_UpSerieClick(); });
    connect(L_DownSerie, &QPushButton::clicked, this, [this] { L_DownSerieClick(); });
    connect(L_AutoSerie, &QPushButton::clicked, this, [this] { L_AutoSerie1Click(); });
    connect(L_OpslaanSerie, &QPushButton::clicked, this, [this] { L_OpslaanSerieClick(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(B_ExportFotofinish, &QPushButton::clicked, this, [this] { B_ExportFotofinishClick(); });
    // F6 and F10 are the main window's; they act here while this page shows.
    connect(venster_.A_AutoSerie, &QAction::triggered, this, [this] {
        if (venster_.PageControl1->currentWidget() == this) {
            L_AutoSerie1Click();
        }
    });
    connect(venster_.A_OpslaanSerie, &QAction::triggered, this, [this] {
        if (venster_.PageControl1->currentWidget() == this) {
            A_OpslaanSerieExecute();
        }
    });
}

void SerieIndelingPagina::hideEvent(QHideEvent* event) {
    // The results page has its own F10: two enabled actions on one key
    // would both be refused. A window minimised hides the page too, but
    // the page is still the one shown when it comes back.
    if (!event->spontaneous()) {
        // On this page only ZetActies turns them on again, after a list has been filled.
        venster_.A_AutoSerie->setEnabled(false);
        venster_.A_OpslaanSerie->setEnabled(false);
    }
    Pagina::hideEvent(event);
}

// Each time the page is entered it starts without a choice. The list of an earlier visit is
// dropped, since the meet may have been changed on other pages in the meantime.
void SerieIndelingPagina::Toon() {
    Programma& p = venster_.programma();
    p.PaginaGevuld = 0;
    for (QComboBox* c : {CB_OnderdelenSerie, CB_OnderdelenMeerkampSerie}) {
        Leeg(c);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{L_OnderdelenSerie, CB_OnderdelenSerie,
                                                      L_OnderdelenMeerkampSerie,
                                                      CB_OnderdelenMeerkampSerie, P_AlleSeries}) {
        w->hide();
    }
    Leeg(CB_CategorieenSerie);
    // Without a meet the category box just stays empty.
    if (p.Wedstrijd) {
        for (const auto& c : p.Wedstrijd->Categorieen) {
            CB_CategorieenSerie->addItem(Q(c->Naam.str()));
        }
    }
    // Adding the first item to an empty box makes Qt select it, so the index is put back to -1;
    // otherwise the first category would look chosen while no list is shown.
    CB_CategorieenSerie->setCurrentIndex(-1);
    // The rows and bronnen_, which tells where they came from, belong to the same list and are
    // emptied together.
    p.Uitslagen.clear();
    bronnen_.clear();
    p.PaginaGevuld = 1;
    LeegSerieIndeling();
}

void SerieIndelingPagina::CB_CategorieenSerieChange() {
    // Saving comes first, because the lines below replace the selection and the list the typed
    // values belong to. If it is refused, both stay as they were.
    if (!venster_.SlaGegevensOp()) {
        return;
    }
    Programma& p = venster_.programma();
    p.HuidigeCategorie = p.IndexCategorie(CB_CategorieenSerie->currentText().toStdString());
    Leeg(CB_OnderdelenSerie);
    if (const TCategorie* c = p.Categorie()) {
        for (const auto& o : c->Onderdelen) {
            CB_OnderdelenSerie->addItem(Q(o->Naam.str()));
        }
    }
    CB_OnderdelenSerie->setCurrentIndex(-1);
    L_OnderdelenSerie->show();
    CB_OnderdelenSerie->show();
    Leeg(CB_OnderdelenMeerkampSerie);
    L_OnderdelenMeerkampSerie->hide();
    CB_OnderdelenMeerkampSerie->hide();
    P_AlleSeries->hide();
    p.Uitslagen.clear();
    bronnen_.clear();
    LeegSerieIndeling();
}

void SerieIndelingPagina::CB_OnderdelenSerieChange() {
    if (!venster_.SlaGegevensOp()) {
        return;
    }
    Programma& p = venster_.programma();
    // The box was filled in the order of the category's events, so its index is also the index of
    // the event.
    p.HuidigOnderdeel = CB_OnderdelenSerie->currentIndex();
    const TOnderdeel* o = p.Onderdeel();
    if (o == nullptr) {
        return;
    }
    // A combined event or one with a final needs a second choice before there is a list to show,
    // so the rows are emptied and only the second box appears.
    if (o->IsMeerkamp == 1 || o->Finale == 1) {
        p.Uitslagen.clear();
        bronnen_.clear();
        LeegSerieIndeling();
        P_AlleSeries->hide();
        Leeg(CB_OnderdelenMeerkampSerie);
        // An event with rounds puts itself first, followed by its later rounds. A combined event
        // has no performances of its own to seed, so its box holds just the parts.
        if (o->IsMeerkamp != 1) {
            CB_OnderdelenMeerkampSerie->addItem(Q(o->Naam.str()));
        }
        for (const auto& sub : o->Onderdelen) {
            CB_OnderdelenMeerkampSerie->addItem(Q(sub->Naam.str()));
        }
        CB_OnderdelenMeerkampSerie->setCurrentIndex(-1);
        L_OnderdelenMeerkampSerie->show();
        CB_OnderdelenMeerkampSerie->show();
        return;
    }
    // -1 stands for the event itself, without a round or part.
    p.HuidigSubOnderdeel = -1;
    L_OnderdelenMeerkampSerie->hide();
    CB_OnderdelenMeerkampSerie->hide();
    P_AlleSeries->show();
    BouwLijst(false);
}

void SerieIndelingPagina::CB_OnderdelenMeerkampSerieChange() {
    if (!venster_.SlaGegevensOp()) {
        return;
    }
    Programma& p = venster_.programma();
    const int i = CB_OnderdelenMeerkampSerie->currentIndex();
    const TOnderdeel* o = p.Onderdeel();
    if (i < 0 || o == nullptr) {
        return;
    }
    const bool meerkamp = o->IsMeerkamp == 1;
    // In a combined event item 0 is part 0. In an event with rounds item 0 is the event itself and
    // gives -1, and item 1 gives 0, the first of its sub-events.
    p.HuidigSubOnderdeel = meerkamp ? i : i - 1;
    P_AlleSeries->show();
    // The last part of a combined event is seeded by the points so far.
    BouwLijst(meerkamp && p.HuidigSubOnderdeel == o->AantalSubOnderdelen() - 1);
}

void SerieIndelingPagina::BouwLijst(bool meerkampPuntenAlsSeed) {
    Programma& p = venster_.programma();
    // Programma's selection is shared and can move on while this list stays on the page. The copy
    // lets HerstelKeuze return to what the rows belong to.
    categorie_ = p.HuidigeCategorie;
    onderdeel_ = p.HuidigOnderdeel;
    sub_ = p.HuidigSubOnderdeel;
    const TOnderdeel* werk = p.WerkOnderdeel();
    bronnen_.clear();
    seeds_ = SeedSoort::EigenPrestatie;
    if (werk == nullptr) {
        p.Uitslagen.clear();
    } else if (meerkampPuntenAlsSeed) {
        seeds_ = VulUitslagenLijst(p, *werk, true, true, p.Onderdeel());
        // The size is read before the merged events are handled below, so this source counts the
        // event's own rows alone.
        bronnen_.push_back(
            {0, static_cast<int>(p.Uitslagen.size()), {categorie_, onderdeel_, sub_}});
        const auto erbij = VoegSamengevoegdeToe(p, *werk);
        bronnen_.insert(bronnen_.end(), erbij.begin(), erbij.end());
    } else {
        bronnen_ = VulSamengevoegdeUitslagen(p, *werk);
    }
    // Sorting has to come before the rows are shown, as each page is a slice of the sorted list.
    // The rows are emptied first because VulSerieIndeling leaves places beyond the end of the list
    // untouched.
    SorteerOpGroepSerieEnBaan(p.Uitslagen);
    HuidigePagina = 1;
    ZetPaginas();
    LeegSerieIndeling();
    VulSerieIndeling();
}

// On page 1 of 3 only the down button is on, on page 3 only the up button. An empty list reads
// page 1 of 0 with both off.
void SerieIndelingPagina::ZetPaginas() {
    const int max = AantalPaginas();
    L_PaginaHuidig->setText(QString::number(HuidigePagina));
    L_PaginaMax->setText(QString::number(max));
    L_DownSerie->setEnabled(HuidigePagina < max);
    L_UpSerie->setEnabled(HuidigePagina > 1);
}

// Action and button go together, so a function key cannot do what its button refuses.
void SerieIndelingPagina::ZetActies(bool aan) {
    venster_.A_AutoSerie->setEnabled(aan);
    L_AutoSerie->setEnabled(aan);
    venster_.A_OpslaanSerie->setEnabled(aan);
    L_OpslaanSerie->setEnabled(aan);
}

void SerieIndelingPagina::HerstelKeuze() {
    Programma& p = venster_.programma();
    p.HuidigeCategorie = categorie_;
    p.HuidigOnderdeel = onderdeel_;
    p.HuidigSubOnderdeel = sub_;
}

// Fills the current page and expects LeegSerieIndeling to have run. When the event can no longer
// be found it returns early, which leaves the rows empty and the actions off.
void SerieIndelingPagina::VulSerieIndeling() {
    Programma& p = venster_.programma();
    HerstelKeuze();
    const TOnderdeel* hoofd = p.Onderdeel();
    const TOnderdeel* werk = p.WerkOnderdeel();
    if (hoofd == nullptr || werk == nullptr) {
        return;
    }
    p.PaginaGevuld = 0;
    // With a single group the number would be the same on every row, so the column appears from
    // two groups on.
    const bool groepen = werk->AantalGroepen >= 2;
    const bool loopt = werk->IsLoopOnderdeel();
    L_groepAofB1->setVisible(groepen);
    // A field event has no heats, so no heat column either.
    koppen_[3]->setVisible(loopt);
    for (int r = 1; r <= kRijen; ++r) {
        // Row r of the page as an index in the whole list: row 1 of page 1 is index 0, and row 1
        // of page 2 is index kRijen.
        const auto i = static_cast<std::size_t>((HuidigePagina - 1) * kRijen + r - 1);
        if (i >= p.Uitslagen.size()) {
            continue;
        }
        const THUitslagen& rij = p.Uitslagen[i];
        StartnummerLabel(r)->setText(QString::number(rij.Startnummer));
        NaamLabel(r)->setText(Q(RijNaam(rij)));
        ZetHint(NaamLabel(r), Q(RijNaamHint(rij)));
        VerenigingLabel(r)->setText(Q(rij.Vereniging.str()));
        if (groepen) {
            GroepLabel(r)->setText(QString::number(rij.Groep));
        }
        if (loopt) {
            SerieEdit(r)->setText(QString::number(rij.Serie));
            ZetHint(SerieEdit(r), QStringLiteral("Voer het serienummer in"));
            SerieEdit(r)->show();
        }
        BaanEdit(r)->setText(QString::number(rij.Baan));
        ZetHint(BaanEdit(r), QStringLiteral("Voer het nummer van de baan in"));
        BaanEdit(r)->show();
    }
    // Qualifying needs a next round to go to: it is off for a combined event, and for an event
    // where Finale and TypeSeries are both 0.
    const bool zonderRondes = hoofd->Finale == 0 && hoofd->TypeSeries == 0;
    venster_.A_Kwalificatie->setEnabled(hoofd->IsMeerkamp != 1 && !zonderRondes);
    ZetActies(true);
    p.PaginaGevuld = 1;
}

// Hiding the fields as well as clearing them leaves nothing to type in on an empty row.
// PaginaGevuld is 1 again at the end, so a caller that goes on filling has to set it back to 0, as
// VulSerieIndeling does.
void SerieIndelingPagina::LeegSerieIndeling() {
    Programma& p = venster_.programma();
    p.PaginaGevuld = 0;
    for (int r = 1; r <= kRijen; ++r) {
        for (QLabel* l : {StartnummerLabel(r), NaamLabel(r), VerenigingLabel(r), GroepLabel(r)}) {
            l->clear();
        }
        ZetHint(NaamLabel(r), QString());
        for (QLineEdit* e : {SerieEdit(r), BaanEdit(r)}) {
            e->clear();
            e->hide();
        }
    }
    ZetActies(false);
    p.PaginaGevuld = 1;
}

} // namespace zul
