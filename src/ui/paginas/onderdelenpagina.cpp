// The events page: the choice of category and events, and which property
// tabs the shown event has.
#include "ui/paginas/onderdelenpagina.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "events/rondes.h"
#include "model/chronoloog.h"
#include "ui/gedeeld/controls.h"
#include "ui/gedeeld/verlaatfilter.h"
#include "ui/hoofdvenster/hoofdvenster.h"

namespace zul {
namespace {

// Shown when a ticked line has no event of that name in the current category.
constexpr const char* kOnbekendOnderdeel = "Error 1275";
constexpr const char* kNietInCatalogus =
    "Dit onderdeel is zelf aangemaakt en staat niet in de lijst van standaard onderdelen. Maak "
    "het opnieuw aan met 'Nieuw onderdeel'.";

// Whether a mouse click is under way on a list: a change of the current
// item or a tick by the mouse waits for the click, which shows the event.
class MuisWacht : public QObject {
  public:
    // The parent owns the filter, so it lives as long as the list it watches.
    explicit MuisWacht(QObject* ouder) : QObject(ouder) {}
    bool bezig = false;
    bool eventFilter(QObject* object, QEvent* event) override {
        // Qt reports the second press of a double click as a double click event, so both kinds
        // start the wait.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            bezig = true;
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // The release ticks the box and then reports the click; the
            // click is still to come when the tick arrives.
            QTimer::singleShot(0, this, [this] { bezig = false; });
        } else if (event->type() == QEvent::FocusIn) {
            // A message box that took the release (a field left with a
            // wrong value) must not leave the list waiting for a click.
            // The focus comes before the press it goes with.
            bezig = false;
        }
        // The filter only watches: the event goes on, and the list still handles the click itself.
        return QObject::eventFilter(object, event);
    }
};

} // namespace

// The controls must exist before the connections are made. The page starts with the parts list and
// the tabs hidden, since no event has been chosen yet.
OnderdelenPagina::OnderdelenPagina(HoofdVenster& venster)
    : Pagina(venster, QStringLiteral("TS_Onderdelen"), 5) {
    MaakControls();
    MaakLayout();
    MaakDialogen();
    Verbind();
    VerbindTabs();
    P_Lijst_MeerkampOnderdelen->hide();
    PC_SelecteerOnderdelen->hide();
    HideAllTabbladen();
}

OnderdelenPagina::~OnderdelenPagina() = default;

// A tick and a click are separate signals on the events list: the tick adds or removes the event,
// the click shows it. The MuisWacht flag keeps a mouse action from showing the event twice, or
// before its tick is handled.
void OnderdelenPagina::Verbind() {
    connect(C_Categorieen, &QComboBox::currentIndexChanged, this,
            [this] { C_CategorieenChange(); });
    auto* muis = new MuisWacht(CLB_SelecteerOnderdelen_Naam);
    // Mouse events arrive at the viewport, focus events at the list itself, so the filter has to
    // sit on both.
    CLB_SelecteerOnderdelen_Naam->viewport()->installEventFilter(muis);
    CLB_SelecteerOnderdelen_Naam->installEventFilter(muis);
    connect(CLB_SelecteerOnderdelen_Naam, &QListWidget::itemChanged, this,
            [this, muis](QListWidgetItem* item) {
                CLB_SelecteerOnderdelen_NaamClickCheck(item);
                // Space ticks without a click; the shown event follows the
                // tick as it does after a click on the box.
                if (!muis->bezig) {
                    CLB_SelecteerOnderdelen_NaamClick(item);
                }
            });
    connect(CLB_SelecteerOnderdelen_Naam, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { CLB_SelecteerOnderdelen_NaamClick(item); });
    // This serves the arrow keys, which move the current line without a click. Clearing the list
    // gives a null item, which is passed by.
    connect(CLB_SelecteerOnderdelen_Naam, &QListWidget::currentItemChanged, this,
            [this, muis](QListWidgetItem* item) {
                if (item != nullptr && !muis->bezig) {
                    CLB_SelecteerOnderdelen_NaamClick(item);
                }
            });
    // Row -1 means that no part is current, as after clearing the list, and shows nothing.
    connect(LB_LijstMeerkampOnderdelen, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (rij >= 0) {
            LB_LijstMeerkampOnderdelenClick(rij);
        }
    });
    connect(L_Sluiten_Lijst_MeerkampOnderdelen, &QPushButton::clicked, this,
            [this] { L_Sluiten_Lijst_MeerkampOnderdelenClick(); });
    connect(L_Onderdelen_Nieuw, &QPushButton::clicked, this, [this] { L_Onderdelen_NieuwClick(); });
    connect(CLB_Samenvoegen, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { CLB_SamenvoegenClickCheck(item); });
    // The tab bar takes no focus: a field on the tab being left stores
    // before its tab is hidden, on the press of a tab and on Ctrl+Tab.
    connect(PC_SelecteerOnderdelen->tabBar(), &QTabBar::tabBarClicked, this,
            [] { RondInvoerAf(); });
    PC_SelecteerOnderdelen->installEventFilter(this);
}

// Finishes the input before the tab widget acts on a key that switches tabs, while the field is
// still visible. The key is then passed on, so the switch itself still happens. Shift with
// Ctrl+Tab arrives as Key_Backtab.
bool OnderdelenPagina::eventFilter(QObject* object, QEvent* event) {
    if (object == PC_SelecteerOnderdelen && event->type() == QEvent::KeyPress) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        const bool ctrl = toets->modifiers().testFlag(Qt::ControlModifier);
        const int k = toets->key();
        if (ctrl && (k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_PageUp ||
                     k == Qt::Key_PageDown)) {
            RondInvoerAf();
        }
    }
    return Pagina::eventFilter(object, event);
}

// Empties everything before filling it again, so nothing of an earlier meet or category stays on
// the page. New events cannot be made in a standard competition.
void OnderdelenPagina::Toon() {
    Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    P_Lijst_MeerkampOnderdelen->hide();
    PC_SelecteerOnderdelen->hide();
    L_Onderdelen_Nieuw->setVisible(!w.IsStandaardCompetitie());
    Wis();
    VulOnderdelen();
}

void OnderdelenPagina::Wis() {
    Programma& p = venster_.programma();
    // With PaginaGevuld at 0 TeWijzigen hands out no event, so clearing the fields cannot be
    // stored as an edit. The old value is put back instead of 1, because the page may already have
    // been in the middle of filling.
    const auto gevuld = p.PaginaGevuld;
    p.PaginaGevuld = 0;
    E_Tijdstip->clear();
    E_NederlandsRecord->clear();
    SE_AantalAtletenInFinale->setValue(SE_AantalAtletenInFinale->minimum());
    SE_DagOnderdeel->setValue(SE_DagOnderdeel->minimum());
    const bool blokC = C_Categorieen->blockSignals(true);
    C_Categorieen->clear();
    C_Categorieen->blockSignals(blokC);
    ClearOnderdelen();
    p.PaginaGevuld = gevuld;
}

void OnderdelenPagina::VulOnderdelen() {
    const TWedstrijd& w = *venster_.programma().Wedstrijd;
    // The signals are blocked so that the handler runs once, by the call at the end, and not
    // during the filling. That call is also needed without categories, when the index is -1 and
    // the lists must be emptied.
    const bool blok = C_Categorieen->blockSignals(true);
    C_Categorieen->clear();
    for (const auto& c : w.Categorieen) {
        C_Categorieen->addItem(Q(c->Naam));
    }
    C_Categorieen->setCurrentIndex(C_Categorieen->count() > 0 ? 0 : -1);
    C_Categorieen->blockSignals(blok);
    C_CategorieenChange();
}

void OnderdelenPagina::C_CategorieenChange() {
    Programma& p = venster_.programma();
    // What was typed goes to the event it was typed for; a refused value
    // keeps the user where he was.
    if (!RondVerlatenAf()) {
        // HuidigeCategorie still holds the category being left. Blocking the signals lets the
        // combo return to it without starting this handler again.
        const bool blok = C_Categorieen->blockSignals(true);
        C_Categorieen->setCurrentIndex(p.HuidigeCategorie);
        C_Categorieen->blockSignals(blok);
        return;
    }
    P_Lijst_MeerkampOnderdelen->hide();
    PC_SelecteerOnderdelen->hide();
    // The combo lists the categories in meet order.
    p.HuidigeCategorie = C_Categorieen->currentIndex();
    // Indexes of the former category mean nothing in the new one, so no event or part is current
    // until the user picks one.
    p.HuidigOnderdeel = -1;
    p.HuidigSubOnderdeel = -1;
    const TCategorie* c = p.Categorie();
    if (c == nullptr) {
        ClearOnderdelen();
        HideAllTabbladen();
        return;
    }
    // The order matters: the lines are made first, then ticked by what the category holds, and
    // only then locked for a standard competition.
    Vul_Onderdelen(*c, CLB_SelecteerOnderdelen_Naam);
    Check_IngevoerdeOnderdelen(*c, CLB_SelecteerOnderdelen_Naam);
    if (p.Wedstrijd->IsStandaardCompetitie()) {
        DisableOnderdelenLijst();
    }
    ClearOnderdeelgegevens();
    HideAllTabbladen();
}

void OnderdelenPagina::Vul_Onderdelen(const TCategorie& categorie, QListWidget* lijst) {
    const bool blok = lijst->blockSignals(true);
    lijst->clear();
    for (const std::string& naam : OnderdeelKeuzeNamen(venster_.programma(), categorie)) {
        auto* item = new QListWidgetItem(Q(naam), lijst);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so even an unticked line needs
        // one set.
        item->setCheckState(Qt::Unchecked);
    }
    lijst->blockSignals(blok);
}

// Ticks follow from the names: a line is ticked when the category has an event of exactly that
// text. The signals are blocked, or each tick would be taken for a choice by the user and add the
// event.
void OnderdelenPagina::Check_IngevoerdeOnderdelen(const TCategorie& categorie, QListWidget* lijst) {
    const bool blok = lijst->blockSignals(true);
    for (int i = 0; i < lijst->count(); ++i) {
        QListWidgetItem* item = lijst->item(i);
        const bool ingevoerd = categorie.IndexOnderdeel(item->text().toStdString()) >= 0;
        item->setCheckState(ingevoerd ? Qt::Checked : Qt::Unchecked);
    }
    lijst->blockSignals(blok);
}

void OnderdelenPagina::DisableOnderdelenLijst() {
    // The events of a standard competition are fixed: their ticks cannot
    // change, but every event can still be clicked to see its properties.
    const bool blok = CLB_SelecteerOnderdelen_Naam->blockSignals(true);
    for (int i = 0; i < CLB_SelecteerOnderdelen_Naam->count(); ++i) {
        QListWidgetItem* item = CLB_SelecteerOnderdelen_Naam->item(i);
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    CLB_SelecteerOnderdelen_Naam->blockSignals(blok);
}

// Clearing with signals on would report a changed current line and start the click handlers on a
// list that is being emptied.
void OnderdelenPagina::ClearOnderdelen() {
    const bool blok = CLB_SelecteerOnderdelen_Naam->blockSignals(true);
    CLB_SelecteerOnderdelen_Naam->clear();
    CLB_SelecteerOnderdelen_Naam->blockSignals(blok);
    const bool blokM = LB_LijstMeerkampOnderdelen->blockSignals(true);
    LB_LijstMeerkampOnderdelen->clear();
    LB_LijstMeerkampOnderdelen->blockSignals(blokM);
}

void OnderdelenPagina::ClearOnderdeelgegevens() {
    Programma& p = venster_.programma();
    const auto gevuld = p.PaginaGevuld;
    p.PaginaGevuld = 0;
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // If the category combo has an edit field of its own, it is skipped, so the chosen
        // category stays readable.
        if (e->parent() != C_Categorieen) {
            e->clear();
        }
    }
    L_GekozenOnderdeel->clear();
    L_FormuleControle->clear();
    const bool blok = CLB_Samenvoegen->blockSignals(true);
    CLB_Samenvoegen->clear();
    CLB_Samenvoegen->blockSignals(blok);
    // The merge choices belong to the lines of CLB_Samenvoegen and are emptied together with them.
    samenvoegKeuzes_.clear();
    p.PaginaGevuld = gevuld;
}

void OnderdelenPagina::HideAllTabbladen() {
    for (int i = 0; i < PC_SelecteerOnderdelen->count(); ++i) {
        ToonTab(PC_SelecteerOnderdelen->widget(i), false);
    }
}

void OnderdelenPagina::ToonTab(QWidget* tab, bool zichtbaar) {
    // A hidden tab is disabled as well: Ctrl+Tab passes disabled tabs by,
    // hidden ones not.
    const int i = PC_SelecteerOnderdelen->indexOf(tab);
    PC_SelecteerOnderdelen->setTabVisible(i, zichtbaar);
    PC_SelecteerOnderdelen->setTabEnabled(i, zichtbaar);
}

void OnderdelenPagina::ZetHuidigeRegel(QListWidget* lijst, const QString& tekst) {
    const bool blok = lijst->blockSignals(true);
    const auto items = lijst->findItems(tekst, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // If a name occurs twice the lowest line wins; if it is not found, no line is current. The
    // signals are blocked because this only restores the marking and must not show an event.
    lijst->setCurrentItem(items.isEmpty() ? nullptr : items.last());
    lijst->blockSignals(blok);
}

// Corrects a tick without running the tick handler. Otherwise putting back the tick of an event
// that may not be removed would be handled as adding it.
void OnderdelenPagina::ZetVinkje(QListWidgetItem* item, bool aan) {
    QListWidget* lijst = item->listWidget();
    const bool blok = lijst->blockSignals(true);
    item->setCheckState(aan ? Qt::Checked : Qt::Unchecked);
    lijst->blockSignals(blok);
}

// Called after the events of a category change, so that the chronoloog is built again from the
// events that are there now.
void OnderdelenPagina::NaOnderdelenWijziging() { BouwChronoloog(venster_.programma()); }

void OnderdelenPagina::CLB_SelecteerOnderdelen_NaamClickCheck(QListWidgetItem* item) {
    // What was typed goes to the event it was typed for.
    RondVerlatenAf();
    Programma& p = venster_.programma();
    p.Gewijzigd = 1;
    P_Lijst_MeerkampOnderdelen->hide();
    // Adding or removing can shift the indexes, so the current event is dropped; the click that
    // follows looks it up again by name. This has to come after RondVerlatenAf, since without a
    // current event a pending value has nowhere to go.
    p.HuidigOnderdeel = -1;
    p.HuidigSubOnderdeel = -1;
    const std::string naam = item->text().toStdString();
    const int categorie = p.HuidigeCategorie;
    // The item already has its new state here, so an unticked item means that the user has just
    // taken the event out.
    if (item->checkState() != Qt::Checked) {
        if (KanOnderdeelVerwijderen(categorie, naam)) {
            VerwijderOnderdeel(p, categorie, naam);
            NaOnderdelenWijziging();
        } else {
            ZetVinkje(item, true);
        }
        return;
    }
    const TCategorie* c = p.Categorie();
    // The event is made from the catalogue that goes with this category, so both the category and
    // its catalogue must be found.
    const TCategorie* lijst = c != nullptr ? CatalogusVan(p, *c) : nullptr;
    if (lijst == nullptr || lijst->IndexOnderdeel(naam) < 0) {
        // An event of one's own that was removed: ticking brings nothing
        // back, so the tick must not say it takes part.
        p.gebruiker().meld(Soort::Informatie, kNietInCatalogus);
        ZetVinkje(item, false);
        NaOnderdelenWijziging();
        return;
    }
    if (VoegCatalogusOnderdeelToe(p, categorie, naam) < 0) {
        ZetVinkje(item, false); // the full category said why
    }
    NaOnderdelenWijziging();
}

// Asks only when athletes are entered for the event, because they are affected by its removal. An
// event without entries, or a category that does not exist, gives true at once.
bool OnderdelenPagina::KanOnderdeelVerwijderen(int categorie, const std::string& naam) {
    Programma& p = venster_.programma();
    const TCategorie* c = p.Wedstrijd->Categorie(categorie);
    if (c == nullptr || c->AantalInschrijvingen(naam) == 0) {
        return true;
    }
    return p.gebruiker().vraag(Soort::Informatie, kOnderdeelHeeftDeelnemers, Knoppen::JaNee) ==
           Antwoord::Ja;
}

void OnderdelenPagina::CLB_SelecteerOnderdelen_NaamClick(QListWidgetItem* item) {
    Programma& p = venster_.programma();
    if (!RondVerlatenAf()) {
        // A refused value keeps the user at the event being edited, so the marking returns to that
        // line, or to none if no event is current.
        ZetHuidigeRegel(CLB_SelecteerOnderdelen_Naam,
                        p.Onderdeel() != nullptr ? Q(p.Onderdeel()->Naam) : QString());
        return;
    }
    P_Lijst_MeerkampOnderdelen->hide();
    // A line without a tick has no event in the category and so no properties to show.
    if (item == nullptr || item->checkState() != Qt::Checked) {
        ClearOnderdeelgegevens();
        HideAllTabbladen();
        PC_SelecteerOnderdelen->hide();
        return;
    }
    const TCategorie* c = p.Categorie();
    // The list also holds events that do not take part, so the row is not the index. With three
    // lines of which only the third is ticked, row 2 is event 0.
    p.HuidigOnderdeel = c != nullptr ? c->IndexOnderdeel(item->text().toStdString()) : -1;
    p.HuidigSubOnderdeel = -1;
    TOnderdeel* o = p.Onderdeel();
    if (o == nullptr) {
        p.gebruiker().meld(Soort::Fout, kOnbekendOnderdeel);
        return;
    }
    // A combined event first shows its parts; the tabs stay hidden until one of them is chosen.
    if (o->IsMeerkamp == 1) {
        PC_SelecteerOnderdelen->hide();
        ShowMeerKampOnderdelen(*o);
        return;
    }
    ToonOnderdeelEigenschappen(*o);
}

void OnderdelenPagina::ShowMeerKampOnderdelen(TOnderdeel& meerkamp) {
    const bool blok = LB_LijstMeerkampOnderdelen->blockSignals(true);
    LB_LijstMeerkampOnderdelen->clear();
    for (const auto& deel : meerkamp.Onderdelen) {
        LB_LijstMeerkampOnderdelen->addItem(Q(deel->Naam));
    }
    // With no current row, a click on any part is a change, the first one included, and so opens
    // its properties.
    LB_LijstMeerkampOnderdelen->setCurrentRow(-1);
    LB_LijstMeerkampOnderdelen->blockSignals(blok);
    P_Lijst_MeerkampOnderdelen->show();
}

void OnderdelenPagina::LB_LijstMeerkampOnderdelenClick(int positie) {
    Programma& p = venster_.programma();
    if (!RondVerlatenAf()) {
        const bool blok = LB_LijstMeerkampOnderdelen->blockSignals(true);
        // The part being edited is still the current one, so its row is marked again without
        // starting this handler.
        LB_LijstMeerkampOnderdelen->setCurrentRow(p.HuidigSubOnderdeel);
        LB_LijstMeerkampOnderdelen->blockSignals(blok);
        return;
    }
    const TOnderdeel* meerkamp = p.Onderdeel();
    if (meerkamp == nullptr || meerkamp->SubOnderdeel(positie) == nullptr) {
        return;
    }
    // Set only after the part is known to exist, so a wrong row leaves the previous choice as it
    // was.
    p.HuidigSubOnderdeel = positie;
    ToonOnderdeelEigenschappen(*meerkamp->SubOnderdeel(positie));
}

void OnderdelenPagina::L_Sluiten_Lijst_MeerkampOnderdelenClick() {
    // What was typed goes to the event it was typed for.
    RondVerlatenAf();
    Programma& p = venster_.programma();
    P_Lijst_MeerkampOnderdelen->hide();
    // Comes after RondVerlatenAf: with -1 set earlier, a value typed for a part would no longer
    // find that part. The combined event itself stays current.
    p.HuidigSubOnderdeel = -1;
    HideAllTabbladen();
    PC_SelecteerOnderdelen->hide();
}

// Gives the event or part whose tabs are on screen, or null. HuidigOnderdeel alone does not tell:
// clicking an unticked line hides the tabs but leaves that index as it was.
TOnderdeel* OnderdelenPagina::GetoondOnderdeel() const {
    const Programma& p = venster_.programma();
    // isVisibleTo asks whether the tabs are hidden within this page, so the answer is the same
    // while the page itself is not on screen.
    if (!PC_SelecteerOnderdelen->isVisibleTo(this) || p.HuidigOnderdeel < 0) {
        return nullptr;
    }
    TOnderdeel* o = p.WerkOnderdeel();
    // A part that is named but does not exist shows nothing.
    if (p.HuidigSubOnderdeel >= 0 && o == p.Onderdeel()) {
        return nullptr;
    }
    return o;
}

// The way to an event for storing an edit. It gives null while the page is being filled, and
// otherwise marks the meet as changed as soon as it hands out an event, so ask for it only when
// something will be written.
TOnderdeel* OnderdelenPagina::TeWijzigen() {
    Programma& p = venster_.programma();
    if (p.PaginaGevuld != 1) {
        return nullptr;
    }
    TOnderdeel* o = GetoondOnderdeel();
    if (o != nullptr) {
        p.Gewijzigd = 1;
    }
    return o;
}

// Fills each tab before showing it, with PaginaGevuld at 0 so that the filled-in values are not
// taken for edits. All tabs are hidden first, because the event shown before may have had others.
void OnderdelenPagina::ToonOnderdeelEigenschappen(TOnderdeel& o) {
    Programma& p = venster_.programma();
    const TWedstrijd& w = *p.Wedstrijd;
    p.PaginaGevuld = 0;
    HideAllTabbladen();
    PC_SelecteerOnderdelen->show();
    ToonAlgemeen(o);
    ToonTab(TS_Algemeen, true);
    PC_SelecteerOnderdelen->setCurrentWidget(TS_Algemeen);
    if (o.HeeftPuntentelling == 1) {
        ToonPuntentelling(o);
        ToonTab(TS_Puntentelling, true);
    }
    // A competition and merging exclude each other, so one of these two tabs appears and never
    // both.
    if (w.IsCompetitie()) {
        ToonCompetitie(o);
        ToonTab(TS_Competitie, true);
    } else {
        ToonSamenvoegen(o);
        ToonTab(TS_Samenvoegen, true);
    }
    // The type decides the further tabs: high jump and pole vault get both height and technical, a
    // relay both running and relay. Types not named here are treated as running events.
    switch (o.TypeOnderdeel) {
    case Type::HoogPolshoog:
        ToonHoogte(o);
        ToonTechnisch(o);
        ToonTab(TS_Hoogte, true);
        ToonTab(TS_Technisch, true);
        break;
    case Type::Springen:
    case Type::Werpen:
        ToonTechnisch(o);
        ToonTab(TS_Technisch, true);
        break;
    case Type::Estafette:
        ToonLoop(o);
        ToonEstafette(o);
        ToonTab(TS_Loop, true);
        ToonTab(TS_Estafette, true);
        break;
    case Type::Meerkamp: break;
    default:
        ToonLoop(o);
        ToonTab(TS_Loop, true);
        break;
    }
    if (o.IsLoopOnderdeel() && o.TypeOnderdeel != Type::Meerkamp) {
        const std::vector<std::uint8_t> rondes = RondesVanTypeSeries(o.TypeSeries);
        // Of the four round tabs, those whose kind occurs in the TypeSeries of this event are
        // filled and shown; the others stay hidden.
        for (RondeTab* tab : {&KwartFinale, &HalveFinale, &BLoop, &Finale}) {
            const bool heeft = std::find(rondes.begin(), rondes.end(), tab->Soort) != rondes.end();
            if (heeft) {
                ToonRonde(*tab, o);
            }
            ToonTab(tab->TS, heeft);
        }
    }
    // An event with rounds cannot be merged.
    if (PC_SelecteerOnderdelen->isTabVisible(PC_SelecteerOnderdelen->indexOf(TS_Finale))) {
        ToonTab(TS_Samenvoegen, false);
    }
    // From here on changes by the user count again, and TeWijzigen hands out the event.
    p.PaginaGevuld = 1;
}

// Fills the tabs again from the stored event, which also brings the general tab to the front.
// Nothing happens when no event is shown.
void OnderdelenPagina::ToonOpnieuw() {
    if (TOnderdeel* o = GetoondOnderdeel()) {
        ToonOnderdeelEigenschappen(*o);
    }
}

// Finds a round by its place: if the kind is third in the list from TypeSeries, the result is
// SubOnderdeel(2). A kind that this TypeSeries does not have gives null.
TOnderdeel* RondeIn(const TOnderdeel& o, std::uint8_t soort) {
    // The rounds stand in the order TypeSeries makes them.
    const std::vector<std::uint8_t> rondes = RondesVanTypeSeries(o.TypeSeries);
    const auto plek = std::find(rondes.begin(), rondes.end(), soort);
    return plek != rondes.end() ? o.SubOnderdeel(static_cast<int>(plek - rondes.begin())) : nullptr;
}

// Null when no event is shown or when the shown event lacks this round, so callers must test the
// result.
TOnderdeel* OnderdelenPagina::RondeVan(const RondeTab& tab) const {
    const TOnderdeel* o = GetoondOnderdeel();
    return o != nullptr ? RondeIn(*o, tab.Soort) : nullptr;
}

} // namespace zul
