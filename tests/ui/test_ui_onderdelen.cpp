// The events page: the choice of events per category, the property tabs of
// each kind of event with their checks, finals and rounds, the locks of a
// standard competition and merging.
#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include <algorithm>
#include <map>
#include <tuple>

#include "events/puntenformule.h"
#include "events/rondes.h"
#include "io/referentie.h"
#include "model/categoriebeheer.h"
#include "model/chronoloog.h"
#include "model/programma.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/paginas/onderdelenpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// The program's texts.
constexpr const char* kTijdstipFout =
    "Het ingevoerde tijdstip is niet correct ingevoerd, voer het tijdstip in als: 9.00 of 13.00, "
    "dus zonder de tekst uur erachter.";
// The refusal text for a start height. With 100 stored, both "abc" and an empty field give this
// message and leave 100 in place; "1.50" is refused the same way when the user tries to leave the
// page or choose another event.
constexpr const char* kAanvangshoogteFout =
    "De aanvangshoogte moet in hele centimeters worden opgegeven, bijvoorbeeld 85 of 135.";
// A warning and not a refusal: heights such as 30 and 650 give this text and are stored all the
// same. Code that takes "a message was shown" to mean "nothing was stored" therefore goes wrong on
// this field.
constexpr const char* kAanvangshoogteVreemd =
    "De aanvangshoogte is waarschijnlijk verkeerd opgegeven, maar zal toch als correct behandeld "
    "worden. De aanvangshoogte moet in hele centimeters worden ingevoerd, bijvoorbeeld 85 of 135.";
// Refused are "120,5", which has no plus sign before its last step, and "120,abc,+5"; the stored
// "+3" then stays. An empty field is accepted without a message and clears the stored heights.
constexpr const char* kVervolghoogteFout =
    "Zie helpfunctie voor invoermogelijkheden, enkele voorbeelden zijn: 120,130,+5 of "
    "120,125,130,+3 of +10";
// Shown when a qualifying mark does not fit the notation of its event. For the long jump "5,20"
// and "520" are refused and "5.20" is taken; an empty text and the codes "DNS" and "dq" pass too.
constexpr const char* kPrestatieFout =
    "De prestatie is niet op de correcte manier ingevoerd. Voer prestaties in met de uren, "
    "minuten, of meters gescheiden door een punt. Bij handtijden, afronden op tiendes (bv 11.2), "
    "bij ET afronden op honderdsten (bv 11.13). Zie ook de helpfunctie (F1)";
// This message comes while typing, once for each change that leaves a non-digit in the field. "1a"
// gives it once, at the "a"; "x9" gives it twice, since the "x" is still there when the 9 arrives.
// The text is stored as typed in both cases.
constexpr const char* kAlleenCijfers = "Dit veld kan alleen maar cijfers bevatten";
// The bounds themselves are allowed; the edit cases use 256 and -1, the first values outside them,
// and expect the stored 8 to stay.
constexpr const char* kMaxPerSerie =
    "Het maximum aantal deelnemers per serie moet tussen 0 en 255 liggen.";
// Asked when an event that holds an entry is unticked. An event without entries is removed at
// once, with no question.
constexpr const char* kLetOpDeelnemers =
    "LET OP: Bij dit onderdeel zijn al deelnemers ingevoerd, als u dit onderdeel verwijdert, dan "
    "gaan ook alle atleetgegevens verloren. Wilt u dit onderdeel verwijderen?";
// Shown when an event of one's own was unticked and is ticked again. Its definition went with the
// event, and the catalogue has none to copy from.
constexpr const char* kNietInCatalogus =
    "Dit onderdeel is zelf aangemaakt en staat niet in de lijst van standaard onderdelen. Maak "
    "het opnieuw aan met 'Nieuw onderdeel'.";
// The page asks this on a click on Yes for finals, for a running event such as the 800m as well,
// although the text speaks of technical events.
constexpr const char* kFinaleVraag =
    "Zet finales bij technische onderdelen alleen op JA als u hiervoor aparte jurylijsten voor "
    "wilt uitdraaien. Is de finale direct aansluitend aan de series, laat finale dan op NEE "
    "staan. Wilt u finale voor dit onderdeel op JA zetten?";
// Asked before a newly chosen round structure replaces rounds in which an athlete is entered. It
// can be followed by kRondesMetDeelnemers: No here leads to taking the finals away, which has its
// own question.
constexpr const char* kTypeSeriesVraag =
    "Alle atleten en hun prestaties die bij de volgende ronde zijn ingevoerd zullen worden "
    "vervangen door de nieuw gekwalificeerden";
// Guards the switch of finals to No. An entry in one of the rounds is enough to have it asked;
// without entries the rounds go silently.
constexpr const char* kRondesMetDeelnemers =
    "LET OP: Bij de volgende rondes van dit onderdeel zijn al atleten ingevoerd. Als u finale op "
    "NEE zet, gaan deze atleten en hun prestaties verloren. Wilt u finale op NEE zetten?";

// Categories of the event catalogue besides the boys D.
constexpr const char* kPupillen = "Meisjes pupillen A";
// No catalogue written here has a category of this name, so its events come from the "*" category,
// or from nowhere when that is left out.
constexpr const char* kRecreanten = "Recreanten";
constexpr const char* kVijfkamp = "Vijfkamp";
// This name is in none of the catalogues below. The page can list such an event only because the
// category itself holds it with a points scheme.
constexpr const char* kEigenLoop = "Eigen loop";

// Sets the name, the kind and the unit of the performance; the other fields keep what the
// TOnderdeel constructor gives them. The tests lean on those defaults, for example when they
// expect wind 1 and timing 2 of an event that nobody changed.
std::unique_ptr<TOnderdeel> Def(const char* naam, std::uint8_t type, std::uint8_t grootheid) {
    auto o = std::make_unique<TOnderdeel>(naam);
    o->TypeOnderdeel = type;
    o->Prestatiegrootheid = grootheid;
    return o;
}

// A combined event of three parts whose order matters: tests address them by position, 100m at 0,
// Verspringen at 1 and Kogelstoten at 2. Each call builds new objects, so the copy in the
// catalogue and the one in a meet share nothing.
std::unique_ptr<TOnderdeel> Meerkamp() {
    auto m = Def(kVijfkamp, Type::Meerkamp, 15);
    // Only the combined event gets the flag here, its parts do not. That lets aanvinken see that
    // ticking the event sets the flag on each part.
    m->IsMeerkamp = 1;
    m->Onderdelen.push_back(Def("100m", Type::Sprint, 2));
    m->Onderdelen.push_back(Def("Verspringen", Type::Springen, 11));
    // back() is the long jump just added, so this has to come before the next push_back. It is the
    // one part with points of its own, and so the one part that shows the tab "Puntentelling". No
    // scheme record is made here; ticking the event or working on the part in the page supplies
    // it.
    m->Onderdelen.back()->HeeftPuntentelling = 1;
    m->Onderdelen.push_back(Def("Kogelstoten", Type::Werpen, 11));
    return m;
}

// The boys D's catalogue events, in catalogue order.
std::vector<std::unique_ptr<TOnderdeel>> JongensDCatalogus() {
    // Built anew on each call because callers move the events out of the vector. The order must
    // stay equal to that of kJongensDNamen, which the tests compare with the lines of the list.
    std::vector<std::unique_ptr<TOnderdeel>> r;
    r.push_back(Def("100m", Type::Sprint, 2));
    r.push_back(Def("110mh", Type::HordenSprint, 2));
    // back() refers to the event pushed last, so each extra field has to be set before the next
    // event is added.
    r.back()->HordenHoogte = "91.4";
    r.push_back(Def("800m", Type::LoopTijd, 5));
    r.push_back(Def("4x100m", Type::Estafette, 2));
    // The catalogue's relay carries a team on purpose: aanvinken checks that a relay ticked in the
    // list starts with no teams. An empty vector here would make that check pass without proving
    // anything.
    r.back()->EstafettePloegen = {Tekst<30>("Ploeg A")};
    r.back()->EstafetteAantalPerPloeg = 4;
    r.push_back(Def("Hoogspringen", Type::HoogPolshoog, 9));
    r.push_back(Def("Polsstokhoogspringen", Type::HoogPolshoog, 9));
    r.push_back(Def("Verspringen", Type::Springen, 11));
    r.push_back(Def("Kogelstoten", Type::Werpen, 11));
    // The weight the catalogue holds for the shot. The edit case for this field replaces it with
    // "3 kg", so a value that was not stored shows up as "4 kg".
    r.back()->GewichtMateriaal = "4 kg";
    r.push_back(Meerkamp());
    return r;
}

// The expected lines of the list for the boys D outdoors, in catalogue order and not sorted. A new
// event in JongensDCatalogus has to be added here at the same position.
const QStringList kJongensDNamen{"100m",        "110mh",        "800m",
                                 "4x100m",      "Hoogspringen", "Polsstokhoogspringen",
                                 "Verspringen", "Kogelstoten",  kVijfkamp};

// Writes the outdoor and indoor event catalogues the page loads on entry.
// Indoors the boys D have "60m" and "100m" only.
void SchrijfOnderdelenCatalogus(Opstelling& o, bool metSter = true) {
    // The files go to the folder the window itself reads, so this has to run before the page is
    // entered; a page already open keeps the lists it loaded.
    const QString sysfiles = o.venster->mappen().Sysfiles;
    for (const bool indoor : {false, true}) {
        CategorieLijst lijst;
        auto d = std::make_unique<TCategorie>(kJongensD);
        // Indoors has a "60m", which outdoors lacks, and only two events in all. One look at the
        // list therefore tells which of the two files the page has read.
        if (indoor) {
            d->VoegOnderdeelToe(Def("60m", Type::Sprint, 2));
            d->VoegOnderdeelToe(Def("100m", Type::Sprint, 2));
        } else {
            for (auto& def : JongensDCatalogus()) {
                d->VoegOnderdeelToe(std::move(def));
            }
        }
        lijst.push_back(std::move(d));
        // Has the same events in both files. It serves as a second category to switch to and as
        // the target of a "same as" reference.
        auto pupillen = std::make_unique<TCategorie>(kPupillen);
        pupillen->VoegOnderdeelToe(Def("60m", Type::Sprint, 2));
        pupillen->VoegOnderdeelToe(Def("Balwerpen", Type::Werpen, 11));
        lijst.push_back(std::move(pupillen));
        // The girls D hold a sprint and the combined event, to merge with.
        auto meisjes = std::make_unique<TCategorie>(kMeisjesD);
        meisjes->VoegOnderdeelToe(Def("100m", Type::Sprint, 2));
        meisjes->VoegOnderdeelToe(Meerkamp());
        lijst.push_back(std::move(meisjes));
        // Without "*" a category that matches neither by its own name nor by its "same as" name
        // finds no catalogue at all; the last row of lijstPerCategorie needs that.
        if (metSter) {
            auto ster = std::make_unique<TCategorie>("*");
            ster->VoegOnderdeelToe(Def("1000m", Type::LoopTijd, 5));
            ster->VoegOnderdeelToe(Def("Kogelstoten", Type::Werpen, 11));
            lijst.push_back(std::move(ster));
        }
        const QString bestand = sysfiles + (indoor ? QStringLiteral("indoorond.zdl")
                                                   : QStringLiteral("onderdelen.zdl"));
        // QVERIFY inside a helper returns from the helper alone. The test is marked as failed but
        // its caller runs on, which holds for the other checks in these helpers too.
        QVERIFY(SchrijfCatalogus(Pad(bestand), lijst, true, 32.0, kOnderdelenTag));
    }
}

// Gives the window's own page, not a copy. The reference is good for as long as the Opstelling
// lives.
OnderdelenPagina& DePagina(Opstelling& o) { return *o.venster->TS_Onderdelen; }

// Enters the page through the step menu, with the tests' catalogue.
void Open(Opstelling& o, bool metSter = true) {
    // The catalogue comes first because the step click below makes the page load it. Tests set up
    // the meet before they call Open; what is changed in the data afterwards needs a refill of the
    // page before it shows.
    SchrijfOnderdelenCatalogus(o, metSter);
    // The meet built in code has its schedule, as a loaded meet has.
    BouwChronoloog(o.p);
    o.KlikStap(QStringLiteral("Onderdelen"));
    QCOMPARE(o.venster->PageControl1->currentWidget(), &DePagina(o));
}

// Hands the event over to the category and returns the one at the back, so it relies on
// VoegOnderdeelToe adding at the end. Callers keep the reference while they add more events.
TOnderdeel& VoegToe(TCategorie& c, std::unique_ptr<TOnderdeel> onderdeel) {
    c.VoegOnderdeelToe(std::move(onderdeel));
    return *c.Onderdelen.back();
}

// An event of one's own: it has a points scheme, as the new-event dialog
// makes it.
TOnderdeel& VoegEigenLoopToe(TCategorie& c) {
    // HeeftPuntentelling gets the event into the list although no catalogue knows it, and gives it
    // the tab "Puntentelling". The scheme record has to be there as well, because the readers
    // further down take the first one without looking whether there is one.
    TOnderdeel& e = VoegToe(c, Def(kEigenLoop, Type::LoopTijd, 5));
    e.HeeftPuntentelling = 1;
    e.PuntentellingOpgeslagen = 1;
    e.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    return e;
}

// An event with rounds as the finals question and the round choice make
// them.
TOnderdeel& MetRondes(TOnderdeel& o, std::uint8_t typeSeries) {
    // The type is set between the two calls so that ZetFinaleAan cannot overwrite it and
    // MaakRondes works from it. Type 1 gives the finale alone, 2 b-loop and finale, 3 semi-final
    // and finale, 4 semi-final, b-loop and finale, 5 quarter-final, semi-final and finale, and 6
    // all four.
    ZetFinaleAan(o);
    o.TypeSeries = typeSeries;
    MaakRondes(o);
    return o;
}

// A mouse click at a point of a line; the press and the release arrive
// apart, as the user's do, so that what the press starts has run.
void KlikOp(QListWidget* lijst, const QString& tekst, bool opVinkje) {
    // Looks the line up by its text, so the texts in a list must differ from each other. When the
    // line is missing the check leaves the helper and no click is sent.
    QListWidgetItem* item = Item(lijst, tekst);
    QVERIFY2(item != nullptr, qPrintable(tekst));
    // The rectangle asked for next is in coordinates of the visible part of the list. A line
    // scrolled out of sight would get a point outside the viewport, and the click would miss it.
    lijst->scrollToItem(item);
    const QRect r = lijst->visualItemRect(item);
    // Ten pixels from the left edge falls on the check box; the centre of the line falls on its
    // name. The difference matters, as the box adds or removes the event while the name only shows
    // it.
    const QPoint plek = opVinkje ? QPoint(r.left() + 10, r.center().y()) : r.center();
    // The events go to the viewport, since that is the widget of a scrolling list that receives
    // the mouse; sent to the list itself they would not reach the lines.
    QTest::mousePress(lijst->viewport(), Qt::LeftButton, {}, plek);
    VerwerkGebeurtenissen();
    QTest::mouseRelease(lijst->viewport(), Qt::LeftButton, {}, plek);
    VerwerkGebeurtenissen();
}

// Ticks or unticks a line by its check box.
void Vink(QListWidget* lijst, const QString& tekst) { KlikOp(lijst, tekst, true); }
// Clicks the name of a line.
void Klik(QListWidget* lijst, const QString& tekst) { KlikOp(lijst, tekst, false); }

// A hidden tab stays in the tab widget and is still counted, so each one is asked whether it is
// visible. The texts come in tab order; with no event shown the result is empty.
QStringList Tabs(const OnderdelenPagina& pg) {
    QStringList r;
    const QTabWidget* pc = pg.PC_SelecteerOnderdelen;
    for (int i = 0; i < pc->count(); ++i) {
        if (pc->isTabVisible(i)) {
            r << pc->tabText(i);
        }
    }
    return r;
}

QStringList Namen(const TCategorie& c) {
    QStringList r;
    for (const auto& o : c.Onderdelen) {
        r << QString::fromStdString(o->Naam);
    }
    return r;
}

// The vector Onderdelen of an event serves two purposes: it holds the parts of a combined event,
// or the rounds of an event with finals. This helper is meant for the second use.
QStringList Rondes(const TOnderdeel& o) {
    QStringList r;
    for (const auto& ronde : o.Onderdelen) {
        r << QString::fromStdString(ronde->Naam);
    }
    return r;
}

// The tab page that holds a control.
QWidget* TabVan(const OnderdelenPagina& pg, const QWidget* control) {
    // Climbing from the control would pass several containers, so the search goes from the tabs
    // down: the page that is an ancestor of the control wins. A control outside the tabs gives
    // nullptr.
    for (int i = 0; i < pg.PC_SelecteerOnderdelen->count(); ++i) {
        QWidget* tab = pg.PC_SelecteerOnderdelen->widget(i);
        if (tab->isAncestorOf(control)) {
            return tab;
        }
    }
    return nullptr;
}

// Brings the control's tab to the front, as the user does before using it.
void NaarTabVan(OnderdelenPagina& pg, QWidget* control) {
    QWidget* tab = TabVan(pg, control);
    QVERIFY2(tab != nullptr, qPrintable(control->objectName()));
    // A user cannot reach a control on a hidden tab. Without this check a test could fill in a
    // field that the shown event does not offer, and pass.
    QVERIFY2(pg.PC_SelecteerOnderdelen->isTabVisible(pg.PC_SelecteerOnderdelen->indexOf(tab)),
             qPrintable(control->objectName()));
    pg.PC_SelecteerOnderdelen->setCurrentWidget(tab);
    VerwerkGebeurtenissen();
}

// Replaces the text of an edit on its tab and leaves it.
void TypIn(Opstelling& o, QLineEdit* veld, const QString& tekst) {
    // Leaving the field is part of the job: most fields are checked and stored on exit. A test
    // that needs the text typed but not yet left must send the keys itself, as
    // wisselenSlaatHetVeldEerstOp does.
    NaarTabVan(DePagina(o), veld);
    veld->window()->activateWindow();
    // Focus works only in an active window. Without the wait the field might not get the focus,
    // and then it could not lose it either, so its exit handler would not run.
    QVERIFY(QTest::qWaitForWindowActive(veld->window()));
    veld->setFocus();
    veld->selectAll();
    // Does the clearing for an empty text: keyClicks with "" sends no key, so the selected old
    // text would stay and a case such as "tijd leeg" would test nothing.
    QTest::keyClick(veld, Qt::Key_Backspace);
    QTest::keyClicks(veld, tekst);
    o.Verlaat(veld);
}

// The digits replace the selected number. As with TypIn, the value is given to the page by leaving
// the field, so the checks that run on exit have been done when this returns.
void TypGetal(Opstelling& o, QSpinBox* se, int waarde) {
    NaarTabVan(DePagina(o), se);
    se->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(se->window()));
    se->setFocus();
    se->selectAll();
    QTest::keyClicks(se, QString::number(waarde));
    o.Verlaat(se);
}

// A click on a button, its press and release apart as for a list line.
void KlikKnop(Opstelling& o, QAbstractButton* knop) {
    // Brings the tab forward first and so also proves that the button is within reach of the user.
    // The events run between press and release, so a field that loses the focus on the press has
    // stored before the button acts.
    NaarTabVan(DePagina(o), knop);
    QTest::mousePress(knop, Qt::LeftButton);
    VerwerkGebeurtenissen();
    QTest::mouseRelease(knop, Qt::LeftButton);
    VerwerkGebeurtenissen();
}

// Chooses through setCurrentIndex, which signals a change of the index but not an activation by
// the user. Choosing the item that is already current signals nothing, so a test must start from
// another choice.
void Kies(Opstelling& o, QComboBox* cb, const QString& tekst) {
    NaarTabVan(DePagina(o), cb);
    const int i = cb->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    cb->setCurrentIndex(i);
    VerwerkGebeurtenissen();
}

// Finds a control by type and object name, which lets the tables of cases name their control as
// text. qFail records the failure but does not leave the function, so null is still returned; the
// table-driven tests check for it.
template <typename T> T* Control(OnderdelenPagina& pg, const char* naam) {
    T* c = pg.findChild<T*>(QString::fromLatin1(naam));
    if (c == nullptr) {
        QTest::qFail(qPrintable(QStringLiteral("no control ") + naam), __FILE__, __LINE__);
    }
    return c;
}

// Turns the constants into strings for a comparison with what the user was shown. The whole list
// is compared, in order, so an extra message fails a test just as a missing one does; an empty
// list demands silence.
std::vector<std::string> Teksten(std::initializer_list<const char*> teksten) {
    return {teksten.begin(), teksten.end()};
}

// The controls whose showing depends on the kind of event; a control counts
// as shown when it is not hidden and its tab is shown.
QStringList GetoondeControls(const OnderdelenPagina& pg) {
    // The result follows the order of this vector, and the lists in tabbladen_data are written in
    // the same order. Moving an entry here breaks those rows without any change in the page.
    const std::vector<QWidget*> controls{pg.P_FinaleJa_Nee,     pg.P_GroepAB,
                                         pg.P_Windmeting,       pg.E_GewichtMateriaal,
                                         pg.P_Windmeting_Lopen, pg.E_HordenHoogte,
                                         pg.CB_BaanKeuze_Loop,  pg.L_meerkampwaardecompetitie};
    QStringList r;
    for (QWidget* c : controls) {
        const QWidget* tab = TabVan(pg, c);
        const int index = pg.PC_SelecteerOnderdelen->indexOf(tab);
        // isHidden is asked instead of isVisible because a control on a tab that is not in front
        // is not visible either. The hidden flag of the control and the visibility of its tab
        // together tell whether the user can get to it.
        if (!c->isHidden() && pg.PC_SelecteerOnderdelen->isTabVisible(index)) {
            r << c->objectName();
        }
    }
    return r;
}

std::string S(const Tekst<10>& t) { return t.str(); }

} // namespace

class OnderdelenTest : public QObject {
    Q_OBJECT
  private slots:
    // Entering and the catalogue per category.

    void lijstPerCategorie_data() {
        // The rows follow the order in which the page looks for a catalogue: the category's own
        // name, then its "same as" category, then "*". Own events with a points scheme come after
        // the catalogue's lines, in each row.
        QTest::addColumn<QString>("categorie");
        QTest::addColumn<QString>("gelijkAan");
        QTest::addColumn<bool>("metSter");
        QTest::addColumn<QStringList>("regels");
        QTest::addRow("catalogus op naam")
            << kJongensD << "" << true << (kJongensDNamen + QStringList{kEigenLoop});
        QTest::addRow("gelijk aan categorie")
            << "Eigen pupillen" << kPupillen << true << QStringList{"60m", "Balwerpen", kEigenLoop};
        // The "same as" name is filled in here but exists in no catalogue, so this row also shows
        // that an unknown name falls through to "*" instead of giving an empty list.
        QTest::addRow("sterretje")
            << kRecreanten << "Onbekend" << true << QStringList{"1000m", "Kogelstoten", kEigenLoop};
        // With nothing to fall back on, the category's own event is the one line left. The test
        // then skips its last block, as there is no catalogue event to tick.
        QTest::addRow("geen van drieen") << kRecreanten << "" << false << QStringList{kEigenLoop};
    }

    void lijstPerCategorie() {
        QFETCH(QString, categorie);
        QFETCH(QString, gelijkAan);
        QFETCH(bool, metSter);
        QFETCH(QStringList, regels);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(categorie.toStdString(), false);
        c.GelijkAanCategorie = gelijkAan.toStdString();
        // Of the category's own events only those with a points scheme are
        // listed; a catalogue event it holds is ticked.
        VoegToe(c, Def("Kogelstoten", Type::Werpen, 11));
        // Neither in a catalogue nor with a points scheme, so it must appear in none of the lists.
        // It does count as an event of the category, which the number checked at the end shows.
        VoegToe(c, Def("Zonder telling", Type::LoopTijd, 5));
        VoegEigenLoopToe(c);
        Open(o, metSter);
        OnderdelenPagina& pg = DePagina(o);
        QCOMPARE(pg.C_Categorieen->currentText(), categorie);
        QCOMPARE(Regels(pg.CLB_SelecteerOnderdelen_Naam), regels);
        QStringList aan{kEigenLoop};
        // The category holds the shot in each row, but it can be ticked only where the catalogue
        // lists it: for the boys D and for "*". The catalogue of the pupils lacks it, so there it
        // is no line at all.
        if (regels.contains("Kogelstoten")) {
            aan.prepend("Kogelstoten");
        }
        QCOMPARE(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam), aan);
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        QVERIFY(!pg.L_Onderdelen_Nieuw->isHidden());
        QVERIFY(o.Getoond().empty());
        // Loading the catalogue and filling the list may not mark the meet as changed.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        if (regels.size() > 1) {
            // Ticking takes the definition from the list the names came from.
            Vink(pg.CLB_SelecteerOnderdelen_Naam, regels.front());
            // Three events were put in, of which one is not listed, and the tick adds the fourth.
            // It goes to the end, so its index is 3 whatever its place in the list.
            QCOMPARE(c.AantalOnderdelen(), 4);
            QCOMPARE(QString::fromStdString(c.Onderdeel(3)->Naam), regels.front());
            QVERIFY(o.Getoond().empty());
        }
    }

    void andereCategorieKiezen() {
        Opstelling o;
        o.p.Wedstrijd->Locatie = 0; // indoors: the indoor catalogue
        TCategorie& d = o.VoegCategorieToe(kJongensD, false);
        VoegToe(d, Def("100m", Type::Sprint, 2));
        o.VoegCategorieToe(kPupillen, false);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QCOMPARE(pg.C_Categorieen->count(), 2);
        QCOMPARE(pg.C_Categorieen->itemText(1), QString::fromUtf8(kPupillen));
        QCOMPARE(Regels(pg.CLB_SelecteerOnderdelen_Naam), (QStringList{"60m", "100m"}));
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QVERIFY(!pg.PC_SelecteerOnderdelen->isHidden());
        // This is the index among the category's own events and not the line in the list: "100m"
        // is the second line of the indoor list, but the first event of the boys D.
        QCOMPARE(o.p.HuidigOnderdeel, 0);
        pg.C_Categorieen->setCurrentIndex(1);
        VerwerkGebeurtenissen();
        QCOMPARE(o.p.HuidigeCategorie, 1);
        // An index left over from the previous category would point at a wrong event or past the
        // end, since the pupils have no events here. Hence both the event and the part go back to
        // -1.
        QCOMPARE(o.p.HuidigOnderdeel, -1);
        QCOMPARE(o.p.HuidigSubOnderdeel, -1);
        QCOMPARE(Regels(pg.CLB_SelecteerOnderdelen_Naam), (QStringList{"60m", "Balwerpen"}));
        QVERIFY(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam).isEmpty());
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        QVERIFY(Tabs(pg).isEmpty());
    }

    void vasteTeksten() {
        Opstelling o;
        o.VoegCategorieToe(kJongensD, false);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QCOMPARE(pg.L_Onderdelen_Nieuw->text(), QStringLiteral("Nieuw onderdeel"));
        QCOMPARE(pg.L_Sluiten_Lijst_MeerkampOnderdelen->text(), QStringLiteral("Sluiten"));
        QCOMPARE(pg.L_FinaleOnderdeel->text(), QStringLiteral("Finale:"));
        QCOMPARE(pg.L_Samenvoegen->text(),
                 QStringLiteral("Dit onderdeel samenvoegen met de categorie:"));
        // Compared through UTF-8 because of the "ë" in the text; the neighbouring texts are plain
        // ASCII and can use a literal.
        QCOMPARE(pg.Memo1->text(),
                 QString::fromUtf8(
                     "Onderdelen van verschillende categorieën kunnen worden samengevoegd. Dit "
                     "samenvoegen heeft alleen effect voor de serie-indelingen en de daarbij "
                     "behorende jurylijsten, dus niet op de uitslagen. Iedere categorie behoudt "
                     "haar eigen uitslag."));
        QCOMPARE(pg.Memo2->text(),
                 QStringLiteral("Samenvoegen kan niet als een onderdeel is gesplitst in meerdere "
                                "groepen en ook niet bij competitiewedstrijden"));
        QCOMPARE(pg.L_meerkampwaardecompetitie->text(),
                 QStringLiteral("Bovenstaande waarden gelden voor de hele meerkamp"));
        auto items = [](const QComboBox* cb) {
            QStringList r;
            for (int i = 0; i < cb->count(); ++i) {
                r << cb->itemText(i);
            }
            return r;
        };
        // The position of an item is the number that is stored, so the order is part of the data:
        // "3 per serie + tijdsnelsten" is item 3 and is stored as 3. An item put in between would
        // change the meaning of saved meets.
        const QStringList overgang{"alleen tijdsnelsten", "1 per serie + tijdsnelsten",
                                   "2 per serie + tijdsnelsten", "3 per serie + tijdsnelsten",
                                   "4 per serie + tijdsnelsten"};
        QCOMPARE(items(pg.CB_OvergangsregelsLoop), overgang);
        QCOMPARE(items(pg.KwartFinale.CB_Overgangsregels), overgang);
        QCOMPARE(items(pg.HalveFinale.CB_Overgangsregels), overgang);
        // Here too the position is the stored value, 0 for "Lopen in banen" up to 3 for "Starten
        // vanachter 2 startlijnen". The same list serves the event and its rounds.
        const QStringList banen{"Lopen in banen", "Starten in banen",
                                "Starten vanachter gebogen startlijn",
                                "Starten vanachter 2 startlijnen"};
        QCOMPARE(items(pg.CB_BaanKeuze_Loop), banen);
        QCOMPARE(items(pg.Finale.CB_BaanKeuze), banen);
        QStringList tabs;
        // Counts the hidden tabs as well, unlike Tabs: no event is shown yet, and still all
        // thirteen are expected in this order.
        for (int i = 0; i < pg.PC_SelecteerOnderdelen->count(); ++i) {
            tabs << pg.PC_SelecteerOnderdelen->tabText(i);
        }
        QCOMPARE(tabs, (QStringList{"Algemeen", "Hoogte", "Technisch", "Loop", "Puntentelling",
                                    "Competitie", "Estafette", "1/4 finale", "1/2 finale", "b-loop",
                                    "finale", "samenvoegen", "Test info"}));
    }

    void opnieuwOpenenLeestDeCatalogusOpnieuw() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        VoegToe(c, Def("100m", Type::Sprint, 2));
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QCOMPARE(Regels(pg.CLB_SelecteerOnderdelen_Naam), kJongensDNamen);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QVERIFY(!pg.PC_SelecteerOnderdelen->isHidden());
        // Indoors now: back on the page, the indoor catalogue and nothing shown.
        o.KlikStap(QStringLiteral("Wedstrijd"));
        o.p.Wedstrijd->Locatie = 0;
        o.KlikStap(QStringLiteral("Onderdelen"));
        // The new line "60m" proves that the file is read on each entry. The tick on "100m" comes
        // from the category, which kept its event while the catalogue around it changed.
        QCOMPARE(Regels(pg.CLB_SelecteerOnderdelen_Naam), (QStringList{"60m", "100m"}));
        QCOMPARE(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam), QStringList{"100m"});
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        // The category stays chosen over a visit to another page, but the shown event does not:
        // its index goes back to -1 together with the hiding of the tabs.
        QCOMPARE(o.p.HuidigeCategorie, 0);
        QCOMPARE(o.p.HuidigOnderdeel, -1);
        QVERIFY(o.Getoond().empty());
    }

    // Ticking and unticking.

    void aanvinken_data() {
        // The last column follows from the timing of the meet: the catalogue notes electronic
        // times, and a meet timed by hand moves the unit one down. So 2 becomes 1 for the 100m and
        // 5 becomes 4 for the 800m; the 15 of the combined event stays.
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("indoor");
        QTest::addColumn<int>("tijdwaarneming"); // of the meet
        QTest::addColumn<int>("wind");           // of the meet
        QTest::addColumn<int>("grootheid");      // of the new event
        QTest::addRow("100m ET") << "100m" << false << 2 << 1 << 2;
        QTest::addRow("100m hand") << "100m" << false << 1 << 0 << 1;
        QTest::addRow("800m hand") << "800m" << false << 1 << 1 << 4;
        QTest::addRow("100m indoor hand") << "100m" << true << 1 << 1 << 1;
        QTest::addRow("estafette") << "4x100m" << false << 2 << 1 << 2;
        QTest::addRow("meerkamp hand") << kVijfkamp << false << 1 << 0 << 15;
    }

    // Starts from an empty category, so what is found afterwards comes from the one tick. It
    // checks the copied definition, the settings taken over from the meet, the schedule and what
    // the page shows.
    void aanvinken() {
        QFETCH(QString, naam);
        QFETCH(bool, indoor);
        QFETCH(int, tijdwaarneming);
        QFETCH(int, wind);
        QFETCH(int, grootheid);
        Opstelling o;
        TWedstrijd& w = *o.p.Wedstrijd;
        w.Locatie = indoor ? 0 : 1;
        w.Tijdwaarneming = static_cast<std::uint8_t>(tijdwaarneming);
        w.Windmeting = static_cast<std::uint8_t>(wind);
        o.VoegCategorieToe(kJongensD, false);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, naam);
        QVERIFY(o.Getoond().empty());
        const TCategorie& c = *w.Categorie(0);
        QCOMPARE(Namen(c), QStringList{naam});
        const TOnderdeel& e = *c.Onderdeel(0);
        QCOMPARE(int(e.Tijdwaarneming), tijdwaarneming);
        QCOMPARE(int(e.Windmeting), wind);
        QCOMPARE(int(e.Prestatiegrootheid), grootheid);
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        QCOMPARE(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam), QStringList{naam});
        // The schedule holds the new event.
        QVERIFY(std::any_of(o.p.Chronoloog.begin(), o.p.Chronoloog.end(),
                            [](const THChronoloog& r) { return r.OnderdeelIndex == 0; }));
        // A relay starts without teams of the catalogue.
        QVERIFY(e.EstafettePloegen.empty());
        if (e.IsMeerkamp == 1) {
            // The combined event's parts are shown in their list.
            QVERIFY(!pg.P_Lijst_MeerkampOnderdelen->isHidden());
            QCOMPARE(Regels(pg.LB_LijstMeerkampOnderdelen),
                     (QStringList{"100m", "Verspringen", "Kogelstoten"}));
            QCOMPARE(e.AantalSubOnderdelen(), 3);
            for (const auto& deel : e.Onderdelen) {
                QCOMPARE(int(deel->Tijdwaarneming), tijdwaarneming);
                QCOMPARE(int(deel->Windmeting), wind);
                // The catalogue's parts come without this flag, so it must have been set while the
                // event was added.
                QCOMPARE(deel->IsMeerkamp, std::uint8_t{1});
                // Compares a count with a flag: the long jump has the flag 1 and so one scheme,
                // the other two parts have 0 and none.
                QCOMPARE(deel->Puntentellingen.size(), std::size_t(deel->HeeftPuntentelling));
            }
            // The sprint inside the combined event follows the timing of the meet like a sprint on
            // its own, from 2 to 1 by hand, although the unit of the combined event around it does
            // not move.
            QCOMPARE(int(e.Onderdelen[0]->Prestatiegrootheid), tijdwaarneming == 1 ? 1 : 2);
        } else {
            // The ticked event is the shown one.
            QCOMPARE(pg.L_GekozenOnderdeel->text(), naam);
            QCOMPARE(o.p.HuidigOnderdeel, 0);
        }
    }

    // The first row queues no answer, for the page must not ask there. The Ok in its column is a
    // filler that the test does not use.
    void uitvinken_data() {
        QTest::addColumn<bool>("metDeelnemer");
        QTest::addColumn<int>("antwoord"); // Antwoord; only asked with an entry
        QTest::addColumn<bool>("verwijderd");
        QTest::addRow("zonder deelnemers") << false << int(Antwoord::Ok) << true;
        QTest::addRow("met deelnemer, nee") << true << int(Antwoord::Nee) << false;
        QTest::addRow("met deelnemer, ja") << true << int(Antwoord::Ja) << true;
    }

    void uitvinken() {
        QFETCH(bool, metDeelnemer);
        QFETCH(int, antwoord);
        QFETCH(bool, verwijderd);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false, true);
        VoegToe(c, Def("100m", Type::Sprint, 2));
        TOnderdeel& ver = VoegToe(c, Def("Verspringen", Type::Springen, 11));
        // Serves as a mark. If No were handled by removing the event and adding it again from the
        // catalogue, the name would be right but this value would be gone.
        ver.KwalificatieEis = "5.00";
        if (metDeelnemer) {
            ver.SchrijfIn(1, 1);
            // The answer has to be ready beforehand, because the question opens and is answered
            // within the click further down.
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, "Verspringen");
        QCOMPARE(o.Getoond(), metDeelnemer ? Teksten({kLetOpDeelnemers}) : Teksten({}));
        // The schedule is searched by name and not by index, as removing an event shifts the
        // indexes of those after it.
        const bool inSchema =
            std::any_of(o.p.Chronoloog.begin(), o.p.Chronoloog.end(),
                        [](const THChronoloog& r) { return r.Onderdeel.str() == "Verspringen"; });
        QCOMPARE(inSchema, !verwijderd);
        if (verwijderd) {
            QCOMPARE(Namen(c), QStringList{"100m"});
            QCOMPARE(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam), QStringList{"100m"});
            QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        } else {
            // No keeps the event with everything it had, and shows it.
            QCOMPARE(Namen(c), (QStringList{"100m", "Verspringen"}));
            QCOMPARE(c.Onderdeel(1)->AantalPrestaties(), 1);
            QCOMPARE(c.Onderdeel(1)->KwalificatieEis.str(), std::string("5.00"));
            QCOMPARE(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam),
                     (QStringList{"100m", "Verspringen"}));
            QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Verspringen"));
        }
    }

    // The list is not refilled when an event is unticked, so the line of a deleted event of one's
    // own stays. This test goes through that state and expects a message, no event and no tick.
    void eigenOnderdeelOpnieuwAanvinken() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        VoegEigenLoopToe(c);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, kEigenLoop);
        QVERIFY(c.Onderdelen.empty());
        QVERIFY(o.Getoond().empty());
        // Still listed until the page is filled again; ticking it cannot
        // bring it back, and says so.
        QVERIFY(Item(pg.CLB_SelecteerOnderdelen_Naam, kEigenLoop) != nullptr);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, kEigenLoop);
        QCOMPARE(o.Getoond(), Teksten({kNietInCatalogus}));
        QVERIFY(c.Onderdelen.empty());
        QVERIFY(Aangevinkt(pg.CLB_SelecteerOnderdelen_Naam).isEmpty());
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
    }

    void volleCategorie() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        // Fills the category to its limit with events that are not in the list, having no points
        // scheme. The "100m" line is thus still unticked and can be used for one event too many.
        for (int i = 0; i < TCategorie::kMaxAantalOnderdelen; ++i) {
            VoegToe(c, Def(("Loop " + std::to_string(i)).c_str(), Type::LoopTijd, 5));
        }
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QCOMPARE(o.Getoond(), Teksten({kTeveelOnderdelen}));
        QCOMPARE(c.AantalOnderdelen(), TCategorie::kMaxAantalOnderdelen);
        // The list ticks the box itself on the click, so the page has to take the tick back when
        // it refuses the event.
        QCOMPARE(Item(pg.CLB_SelecteerOnderdelen_Naam, "100m")->checkState(), Qt::Unchecked);
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
    }

    // Which tabs and controls each kind of event shows.

    void tabbladen_data() {
        // Gives for each kind of event the exact tabs and controls. A competition puts
        // "Competitie" in the place of "samenvoegen"; rounds take "samenvoegen" away from a
        // running event; a points scheme adds "Puntentelling".
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("wedstrijd"); // 0 open, 7 own competition
        QTest::addColumn<int>("typeSeries");
        QTest::addColumn<QString>("deel"); // a part of the combined event
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QStringList>("controls");
        // The two controls that nearly each row shares. A relay misses P_GroepAB, as it cannot be
        // split into groups, and the parts of a combined event miss P_FinaleJa_Nee.
        const QStringList algemeen{"P_FinaleJa_Nee", "P_GroepAB"};
        QTest::addRow("sprint") << "100m" << 0 << 0 << ""
                                << QStringList{"Algemeen", "Loop", "samenvoegen"}
                                << algemeen + QStringList{"P_Windmeting_Lopen"};
        QTest::addRow("horden") << "110mh" << 0 << 0 << ""
                                << QStringList{"Algemeen", "Loop", "samenvoegen"}
                                << algemeen + QStringList{"P_Windmeting_Lopen", "E_HordenHoogte"};
        QTest::addRow("800m") << "800m" << 0 << 0 << ""
                              << QStringList{"Algemeen", "Loop", "samenvoegen"}
                              << algemeen + QStringList{"CB_BaanKeuze_Loop"};
        QTest::addRow("estafette") << "4x100m" << 0 << 0 << ""
                                   << QStringList{"Algemeen", "Loop", "Estafette", "samenvoegen"}
                                   << QStringList{"P_FinaleJa_Nee", "CB_BaanKeuze_Loop"};
        QTest::addRow("hoogspringen zonder wind")
            << "Hoogspringen" << 0 << 0 << ""
            << QStringList{"Algemeen", "Hoogte", "Technisch", "samenvoegen"} << algemeen;
        // High jump and pole vault are defined here with the same kind and the same unit and
        // differ in name alone, yet only the pole vault has a wind choice. So that choice depends
        // on the name of the event.
        QTest::addRow("polshoog met wind")
            << "Polsstokhoogspringen" << 0 << 0 << ""
            << QStringList{"Algemeen", "Hoogte", "Technisch", "samenvoegen"}
            << algemeen + QStringList{"P_Windmeting"};
        QTest::addRow("verspringen")
            << "Verspringen" << 0 << 0 << "" << QStringList{"Algemeen", "Technisch", "samenvoegen"}
            << algemeen + QStringList{"P_Windmeting"};
        QTest::addRow("kogelstoten gewicht")
            << "Kogelstoten" << 0 << 0 << "" << QStringList{"Algemeen", "Technisch", "samenvoegen"}
            << algemeen + QStringList{"E_GewichtMateriaal"};
        QTest::addRow("eigen onderdeel")
            << kEigenLoop << 0 << 0 << ""
            << QStringList{"Algemeen", "Loop", "Puntentelling", "samenvoegen"}
            << algemeen + QStringList{"CB_BaanKeuze_Loop"};
        QTest::addRow("competitie")
            << "100m" << 7 << 0 << "" << QStringList{"Algemeen", "Loop", "Competitie"}
            << algemeen + QStringList{"P_Windmeting_Lopen"};
        QTest::addRow("rondes zonder samenvoegen")
            << "800m" << 0 << 6 << ""
            << QStringList{"Algemeen", "Loop", "1/4 finale", "1/2 finale", "b-loop", "finale"}
            << algemeen + QStringList{"CB_BaanKeuze_Loop"};
        QTest::addRow("b-loop") << "800m" << 0 << 2 << ""
                                << QStringList{"Algemeen", "Loop", "b-loop", "finale"}
                                << algemeen + QStringList{"CB_BaanKeuze_Loop"};
        // A technical event keeps its finals on its own tabs: with a finale it gets no round tab,
        // and it can still be merged, unlike the 800m of the rows above.
        QTest::addRow("technisch met finale zonder rondetabs")
            << "Verspringen" << 0 << 1 << "" << QStringList{"Algemeen", "Technisch", "samenvoegen"}
            << algemeen + QStringList{"P_Windmeting"};
        // The parts of a combined event have no finals question.
        QTest::addRow("meerkamp sprint")
            << kVijfkamp << 0 << 0 << "100m" << QStringList{"Algemeen", "Loop", "samenvoegen"}
            << QStringList{"P_GroepAB", "P_Windmeting_Lopen"};
        QTest::addRow("meerkamp verspringen met telling")
            << kVijfkamp << 0 << 0 << "Verspringen"
            << QStringList{"Algemeen", "Technisch", "Puntentelling", "samenvoegen"}
            << QStringList{"P_GroepAB", "P_Windmeting"};
        QTest::addRow("meerkamp competitie")
            << kVijfkamp << 7 << 0 << "Kogelstoten"
            << QStringList{"Algemeen", "Technisch", "Competitie"}
            << QStringList{"P_GroepAB", "E_GewichtMateriaal", "L_meerkampwaardecompetitie"};
    }

    void tabbladen() {
        QFETCH(QString, naam);
        QFETCH(int, wedstrijd);
        QFETCH(int, typeSeries);
        QFETCH(QString, deel);
        QFETCH(QStringList, tabs);
        QFETCH(QStringList, controls);
        Opstelling o;
        TWedstrijd& w = *o.p.Wedstrijd;
        if (wedstrijd != 0) {
            w.WedstrijdType = 1;
            w.CompetitieKeuze = static_cast<std::uint8_t>(wedstrijd);
        }
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        // Put in before the catalogue events, so the index of each event differs from its line in
        // the list. A mix-up of the two would show the wrong event.
        VoegEigenLoopToe(c);
        for (auto& def : JongensDCatalogus()) {
            TOnderdeel& e = VoegToe(c, std::move(def));
            // Rounds go to the event under test alone; the others stay plain.
            if (e.Naam == naam.toStdString() && typeSeries != 0) {
                MetRondes(e, static_cast<std::uint8_t>(typeSeries));
            }
        }
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, naam);
        if (!deel.isEmpty()) {
            // Choosing the combined event opens the list of its parts and no tabs. They appear
            // once a part is chosen, and then describe that part.
            QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
            Klik(pg.LB_LijstMeerkampOnderdelen, deel);
            // The line in this list is the index of the part itself, unlike the main list, where
            // line and index can differ.
            QCOMPARE(o.p.HuidigSubOnderdeel, int(pg.LB_LijstMeerkampOnderdelen->currentRow()));
        }
        QVERIFY(!pg.PC_SelecteerOnderdelen->isHidden());
        QCOMPARE(pg.L_GekozenOnderdeel->text(), deel.isEmpty() ? naam : deel);
        QCOMPARE(pg.PC_SelecteerOnderdelen->currentWidget(), pg.TS_Algemeen);
        QCOMPARE(Tabs(pg), tabs);
        QCOMPARE(GetoondeControls(pg), controls);
        QVERIFY(o.Getoond().empty());
        // Showing is no change.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
    }

    // Follows the two indexes through the choice of a part, the closing of the list and the return
    // to an ordinary event. The part's index has to go back to -1 both times, or later edits would
    // go to the part.
    void meerkampOnderdelenLijst() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        VoegToe(c, Def("100m", Type::Sprint, 2));
        VoegToe(c, Meerkamp());
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, kVijfkamp);
        QVERIFY(!pg.P_Lijst_MeerkampOnderdelen->isHidden());
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        Klik(pg.LB_LijstMeerkampOnderdelen, "Kogelstoten");
        QCOMPARE(o.p.HuidigOnderdeel, 1);
        QCOMPARE(o.p.HuidigSubOnderdeel, 2);
        QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Kogelstoten"));
        // Closing the list also hides the tabs, because what they showed was a part that is no
        // longer chosen.
        QTest::mouseClick(pg.L_Sluiten_Lijst_MeerkampOnderdelen, Qt::LeftButton);
        VerwerkGebeurtenissen();
        QVERIFY(pg.P_Lijst_MeerkampOnderdelen->isHidden());
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
        QCOMPARE(o.p.HuidigSubOnderdeel, -1);
        // From a part to an ordinary event: the event itself is shown.
        Klik(pg.CLB_SelecteerOnderdelen_Naam, kVijfkamp);
        Klik(pg.LB_LijstMeerkampOnderdelen, "Verspringen");
        QCOMPARE(o.p.HuidigSubOnderdeel, 1);
        // A part with a scheme of its own keeps its formula itself.
        TypIn(o, pg.E_Formule, "2x");
        const TOnderdeel& ver = *c.Onderdeel(1)->Onderdelen[1];
        // Meerkamp() sets the flag for points but makes no scheme, so the page must have made this
        // one. There has to be exactly one, and none on the combined event.
        QCOMPARE(ver.Puntentellingen.size(), std::size_t{1});
        QCOMPARE(ver.Puntentellingen.front()->Formule.str(), std::string("2x"));
        QVERIFY(c.Onderdeel(1)->Puntentellingen.empty());
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QVERIFY(pg.P_Lijst_MeerkampOnderdelen->isHidden());
        QCOMPARE(o.p.HuidigOnderdeel, 0);
        QCOMPARE(o.p.HuidigSubOnderdeel, -1);
        QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("100m"));
        QCOMPARE(Tabs(pg), (QStringList{"Algemeen", "Loop", "samenvoegen"}));
    }

    // The edits of the main tabs.

    void invoervelden_data();
    // Declared here because Qt Test runs the private slots of the class; the bodies stand below
    // it, next to the tables of cases they read.
    void invoervelden();

    void getallen_data();
    void getallen();

    // What is typed goes to the event it was typed for.
    void getyptBlijftBijZijnOnderdeel_data();
    void getyptBlijftBijZijnOnderdeel();
    void paginaVerlatenMetFouteHoogte();
    void geweigerdeWaardeHoudtHetOnderdeel();
    void tabWisselenBewaartHetVeld_data();
    void tabWisselenBewaartHetVeld();
    void ctrlTabSlaatVerborgenTabsOver();

    // Fields that the data leaves open get a usable value as soon as the event is shown, and the
    // record gets the same number as the field. Were only the field filled, the user would see a
    // value that the meet does not have.
    void bijTonenIngevuldeStandaarden() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& ver = MetRondes(VoegToe(c, Def("Verspringen", Type::Springen, 11)), 1);
        TOnderdeel& hoog = VoegToe(c, Def("Hoogspringen", Type::HoogPolshoog, 9));
        // Set by the test, while the number of athletes in the finale is not: the 8 checked below
        // is therefore the page's own standard value.
        ver.AantalPogingenFinale = 3;
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "Verspringen");
        QCOMPARE(pg.SE_AantalAtletenInFinale->value(), 8);
        QCOMPARE(ver.AantalAtletenInFinale, std::uint8_t{8});
        QVERIFY(!pg.SE_AantalPogingenFinale->isHidden());
        TypGetal(o, pg.SE_AantalAtletenInFinale, 12);
        TypGetal(o, pg.SE_AantalPogingenFinale, 4);
        QCOMPARE(ver.AantalAtletenInFinale, std::uint8_t{12});
        QCOMPARE(ver.AantalPogingenFinale, std::uint8_t{4});
        // A high jump without attempts per height gets 3.
        QCOMPARE(hoog.AantalPogingenPerHoogte, std::uint8_t{0});
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "Hoogspringen");
        QCOMPARE(pg.SE_AantalPogingenPerhoogte->value(), 3);
        QCOMPARE(hoog.AantalPogingenPerHoogte, std::uint8_t{3});
        // A relay without a team size, as an event of one's own starts,
        // gets the four runners its field shows.
        TOnderdeel& estafette = VoegToe(c, Def("4x100m", Type::Estafette, 2));
        QCOMPARE(estafette.EstafetteAantalPerPloeg, std::uint8_t{0});
        // The relay was added straight to the category, which the page does not notice. Calling
        // the handler of the category box refills the list, so that the new event gets its tick
        // and can be chosen.
        pg.C_CategorieenChange();
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "4x100m");
        QCOMPARE(pg.SE_EstafetteAantalPerPloeg->value(), 4);
        QCOMPARE(estafette.EstafetteAantalPerPloeg, std::uint8_t{4});
    }

    // Both rows move one record to the second day. They differ in whether the day is set on the
    // tab "Algemeen" or on the tab of the finale.
    void dagWijzigtHetSchema_data() {
        QTest::addColumn<bool>("ronde"); // the finale's day instead of the event's
        QTest::addRow("onderdeel") << false;
        QTest::addRow("finale") << true;
    }

    void dagWijzigtHetSchema() {
        QFETCH(bool, ronde);
        Opstelling o;
        // Two dates make it a meet of two days, so there is a day 2 to choose.
        o.p.Wedstrijd->Datum = "01-06-2024";
        o.p.Wedstrijd->DatumTot = "02-06-2024";
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& sprint = MetRondes(VoegToe(c, Def("100m", Type::Sprint, 2)), 1);
        // The times 11.00, 12.00 and 13.00 fix the order on day 1: sprint, long jump, finale.
        // Moving the sprint to day 2 puts it behind the finale of 13.00, so the result depends on
        // the day before the time.
        sprint.Tijdstippen = {Tekst<10>("11.00")};
        sprint.Onderdelen[0]->Tijdstippen = {Tekst<10>("13.00")};
        VoegToe(c, Def("Verspringen", Type::Springen, 11)).Tijdstippen = {Tekst<10>("12.00")};
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        TypGetal(o, ronde ? pg.Finale.SE_DagOnderdeel : pg.SE_DagOnderdeel, 2);
        QStringList schema;
        for (const THChronoloog& r : o.p.Chronoloog) {
            schema << QString::fromStdString(r.Onderdeel.str() + " " + std::to_string(r.Dag));
        }
        // The schedule follows at once: the moved record goes to day 2.
        QCOMPARE(schema, ronde ? QStringList({"100m 1", "Verspringen 1", "100m - finale 2"})
                               : QStringList({"Verspringen 1", "100m - finale 1", "100m 2"}));
    }

    // Showing an event fills the fields anew from its record. A text that is still being typed
    // must be stored before that happens, or it is lost, or worse, ends up with the event shown
    // next.
    void wisselenSlaatHetVeldEerstOp() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& sprint = VoegToe(c, Def("100m", Type::Sprint, 2));
        TOnderdeel& ver = VoegToe(c, Def("Verspringen", Type::Springen, 11));
        ver.Tijdstippen = {Tekst<10>("11.00")};
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        // Typed, not left: the click on another event leaves the field.
        pg.E_Tijdstip->setFocus();
        pg.E_Tijdstip->selectAll();
        QTest::keyClicks(pg.E_Tijdstip, "9.45");
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "Verspringen");
        QCOMPARE(S(sprint.Tijdstippen.front()), std::string("9.45"));
        QCOMPARE(S(ver.Tijdstippen.front()), std::string("11.00"));
        QCOMPARE(pg.E_Tijdstip->text(), QStringLiteral("11.00"));
        QVERIFY(o.Getoond().empty());
        // So does a click on a button that shows the event again.
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        // This field is on the same tab as the finals buttons, so no change of tab comes in
        // between: the press on the button alone has to make the field store its text.
        pg.E_NederlandsRecord->setFocus();
        QTest::keyClicks(pg.E_NederlandsRecord, "10.50");
        o.gebruiker.VolgendAntwoord(Antwoord::Ja);
        KlikKnop(o, pg.RB_FinaleOnderdeel_Ja);
        QCOMPARE(o.Getoond(), Teksten({kFinaleVraag}));
        QCOMPARE(sprint.NederlandsRecord.str(), std::string("10.50"));
        QCOMPARE(pg.E_NederlandsRecord->text(), QStringLiteral("10.50"));
        QCOMPARE(sprint.Finale, std::uint8_t{1});
    }

    void formuleControle() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& eigen = VoegEigenLoopToe(c);
        // With this unit a performance of "12.50" is read as 12.5 seconds, which is the x of the
        // formula further down.
        eigen.Prestatiegrootheid = 2; // seconds and hundredths
        // Starts at 0, so that the 1 found after typing a formula must have been set by that edit.
        eigen.PuntentellingOpgeslagen = 0;
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, kEigenLoop);
        QCOMPARE(pg.L_FormuleControle->text(),
                 QStringLiteral("Geen formule: de punten volgen alleen uit de plaatsen."));
        // A formula that cannot be read: the evaluator's reason, while typing;
        // it is stored as typed.
        TypIn(o, pg.E_Formule, "1000-x*");
        // Compares with the evaluator's own answer instead of a fixed text. The check for a
        // non-empty text that follows is needed, since two empty texts would be equal as well.
        QCOMPARE(pg.L_FormuleControle->text(),
                 QString::fromStdString(ControleerFormule("1000-x*")));
        QVERIFY(!pg.L_FormuleControle->text().isEmpty());
        QCOMPARE(eigen.Puntentellingen.front()->Formule.str(), std::string("1000-x*"));
        QCOMPARE(eigen.PuntentellingOpgeslagen, std::uint8_t{1});
        TypIn(o, pg.E_Formule, "1000-10x");
        QCOMPARE(pg.L_FormuleControle->text(),
                 QStringLiteral("De formule is goed. Vul hiernaast een prestatie in om te zien "
                                "wat zij geeft."));
        TypIn(o, pg.E_VoorbeeldPrestatie, "12.50");
        // Worked out: x is 12.5, so 1000 - 10 * 12.5 = 1000 - 125 = 875.
        QCOMPARE(pg.L_FormuleControle->text(),
                 QStringLiteral("De formule is goed: 12.50 (x = 12.5) geeft 875 punten."));
        TypIn(o, pg.E_VoorbeeldPrestatie, "12,50");
        QCOMPARE(pg.L_FormuleControle->text(),
                 QStringLiteral("De proefprestatie is niet goed ingevoerd voor dit onderdeel."));
        // The scheme's bounds are checked with the formula, before they are left.
        TypIn(o, pg.E_PuntenMin, "50");
        NaarTabVan(pg, pg.E_PuntenMax);
        pg.E_PuntenMax->setFocus();
        pg.E_PuntenMax->selectAll();
        // Typed without leaving the field: the text under the formula must already report that the
        // minimum of 50 lies above the maximum of 10.
        QTest::keyClicks(pg.E_PuntenMax, "10");
        QCOMPARE(pg.L_FormuleControle->text(), QString::fromUtf8(kMinimumBovenMaximum));
        // The example is no part of the scheme and no change.
        QCOMPARE(eigen.Puntentellingen.front()->Formule.str(), std::string("1000-10x"));
        // All complaints in this test appear in the label beside the fields; none of them opens a
        // message box.
        QVERIFY(o.Getoond().empty());
    }

    // The counts for a competition belong to the combined event as a whole. A part shows them and
    // passes an edit on to the event above it, while its own two counts stay 0.
    void competitieAantallen() {
        Opstelling o;
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = 7;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& sprint = VoegToe(c, Def("100m", Type::Sprint, 2));
        TOnderdeel& meerkamp = VoegToe(c, Meerkamp());
        // A value that is not 0 on the combined event and not on its part tells which of the two
        // the field reads.
        meerkamp.TellendAantalDeelnemers = 3;
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, kVijfkamp);
        Klik(pg.LB_LijstMeerkampOnderdelen, "100m");
        // A part shows and sets the counts of the whole combined event.
        QCOMPARE(pg.SE_tellend_aantal_deelnemers->value(), 3);
        TypGetal(o, pg.SE_tellend_aantal_deelnemers, 4);
        TypGetal(o, pg.SE_Max_Aantal_Deelnemers, 6);
        QCOMPARE(meerkamp.TellendAantalDeelnemers, std::uint8_t{4});
        QCOMPARE(meerkamp.MaxAantalDeelnemers, std::uint8_t{6});
        QCOMPARE(meerkamp.Onderdelen[0]->TellendAantalDeelnemers, std::uint8_t{0});
        QCOMPARE(meerkamp.Onderdelen[0]->MaxAantalDeelnemers, std::uint8_t{0});
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QVERIFY(pg.L_meerkampwaardecompetitie->isHidden());
        QCOMPARE(pg.SE_tellend_aantal_deelnemers->value(), 0);
        TypGetal(o, pg.SE_Max_Aantal_Deelnemers, 2);
        QCOMPARE(sprint.MaxAantalDeelnemers, std::uint8_t{2});
        // The same spin box was used for the sprint just now; the 6 still here shows that the edit
        // went to the sprint and no longer to the combined event.
        QCOMPARE(meerkamp.MaxAantalDeelnemers, std::uint8_t{6});
    }

    // Radio buttons.

    void radioKnoppen_data();
    void radioKnoppen();

    // The two kinds of tab couple the lanes differently. On "Loop", No for lane 2 also sets lane 1
    // to No, while No for lane 1 stands alone; on a round tab it is the other way round. Yes for
    // lane 1 sets lane 2 to Yes on both.
    void banen_data() {
        QTest::addColumn<bool>("ronde"); // on the finale tab instead of "Loop"
        QTest::addColumn<int>("baan1Voor");
        QTest::addColumn<int>("baan2Voor");
        QTest::addColumn<QString>("knop");
        QTest::addColumn<int>("baan1Na");
        QTest::addColumn<int>("baan2Na");
        QTest::addRow("loop: baan 1 nee laat baan 2") << false << 1 << 1 << "RB_Baan1Nee" << 0 << 1;
        QTest::addRow("loop: baan 2 nee zet baan 1 nee")
            << false << 1 << 1 << "RB_Baan2Nee" << 0 << 0;
        QTest::addRow("loop: baan 1 ja zet baan 2 ja") << false << 0 << 0 << "RB_Baan1Ja" << 1 << 1;
        QTest::addRow("loop: baan 2 ja laat baan 1") << false << 0 << 0 << "RB_Baan2Ja" << 0 << 1;
        QTest::addRow("ronde: baan 1 nee zet baan 2 nee")
            << true << 1 << 1 << "RB_Finale_Baan1_Nee" << 0 << 0;
        QTest::addRow("ronde: baan 2 nee laat baan 1")
            << true << 1 << 1 << "RB_Finale_Baan2_Nee" << 1 << 0;
        QTest::addRow("ronde: baan 1 ja zet baan 2 ja")
            << true << 0 << 0 << "RB_Finale_Baan1_Ja" << 1 << 1;
    }

    void banen() {
        QFETCH(bool, ronde);
        QFETCH(int, baan1Voor);
        QFETCH(int, baan2Voor);
        QFETCH(QString, knop);
        QFETCH(int, baan1Na);
        QFETCH(int, baan2Na);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& sprint = MetRondes(VoegToe(c, Def("100m", Type::Sprint, 2)), 1);
        // The event and its finale each have their own lanes. The row decides which one is edited,
        // and the other serves below to show that the edit did not spill over.
        TOnderdeel& doel = ronde ? *sprint.Onderdelen[0] : sprint;
        doel.Baan1Gebruiken = static_cast<std::uint8_t>(baan1Voor);
        doel.Baan2Gebruiken = static_cast<std::uint8_t>(baan2Voor);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        KlikKnop(o, Control<QRadioButton>(pg, knop.toLatin1().constData()));
        QCOMPARE(int(doel.Baan1Gebruiken), baan1Na);
        QCOMPARE(int(doel.Baan2Gebruiken), baan2Na);
        // The buttons show what is stored.
        const RondeTab& f = pg.Finale;
        QCOMPARE((ronde ? f.RB_Baan1_Ja : pg.RB_Baan1Ja)->isChecked(), baan1Na == 1);
        QCOMPARE((ronde ? f.RB_Baan2_Ja : pg.RB_Baan2Ja)->isChecked(), baan2Na == 1);
        // The other record keeps its lanes.
        const TOnderdeel& ander = ronde ? sprint : *sprint.Onderdelen[0];
        QCOMPARE(ander.Baan1Gebruiken, std::uint8_t{1});
        QCOMPARE(ander.Baan2Gebruiken, std::uint8_t{1});
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    }

    // Standard-competition locks.

    void competitieSloten_data() {
        // A meet that is a competition without a type chosen (0) is locked just like a standard
        // one (3). Only an own competition (7) leaves the choice of events free.
        QTest::addColumn<int>("keuze");
        QTest::addColumn<bool>("vast");
        QTest::addRow("geen competitietype gekozen") << 0 << true;
        QTest::addRow("standaardcompetitie") << 3 << true;
        QTest::addRow("eigen competitie") << 7 << false;
    }

    void competitieSloten() {
        QFETCH(int, keuze);
        QFETCH(bool, vast);
        Opstelling o;
        o.p.Wedstrijd->WedstrijdType = 1;
        o.p.Wedstrijd->CompetitieKeuze = static_cast<std::uint8_t>(keuze);
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        // Building a catalogue per name puts the events in the order of this list, which makes the
        // hurdles event 0 for the rounds set below. A matched event is moved out of a catalogue
        // that is thrown away afterwards.
        for (const char* naam : {"110mh", "4x100m", "Hoogspringen", "Kogelstoten"}) {
            for (auto& def : JongensDCatalogus()) {
                if (def->Naam == naam) {
                    VoegToe(c, std::move(def));
                }
            }
        }
        MetRondes(*c.Onderdeel(0), 1);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QCOMPARE(pg.L_Onderdelen_Nieuw->isHidden(), vast);
        for (int i = 0; i < pg.CLB_SelecteerOnderdelen_Naam->count(); ++i) {
            const QListWidgetItem* item = pg.CLB_SelecteerOnderdelen_Naam->item(i);
            // A line without this flag shows no working box, so the lock is visible to the user
            // and not just enforced on the click.
            QCOMPARE(bool(item->flags() & Qt::ItemIsUserCheckable), !vast);
        }
        // The box of a line does nothing in a standard competition.
        Vink(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QCOMPARE(c.IndexOnderdeel("100m") >= 0, !vast);
        Vink(pg.CLB_SelecteerOnderdelen_Naam, "Kogelstoten");
        // The shot was in the category from the start. In a free competition the click takes it
        // out, in a locked one it stays.
        QCOMPARE(c.IndexOnderdeel("Kogelstoten") >= 0, vast);
        if (!vast) {
            // A second click brings the shot back, because the loop over the fields further down
            // has to show it.
            Vink(pg.CLB_SelecteerOnderdelen_Naam, "Kogelstoten");
        }
        QVERIFY(o.Getoond().empty());
        // Every event can still be looked at; what the federation prescribes
        // cannot be edited.
        const std::vector<std::pair<QString, std::vector<QWidget*>>> velden{
            {"Kogelstoten",
             {pg.E_KwalificatieEis, pg.E_GewichtMateriaal, pg.SE_AantalPogingen,
              pg.SE_AantalPogingenFinale, pg.SE_AantalAtletenInFinale}},
            {"Hoogspringen", {pg.SE_AantalPogingenPerhoogte}},
            {"110mh", {pg.E_HordenHoogte, pg.CB_OvergangsregelsLoop}},
            {"4x100m", {pg.SE_EstafetteAantalPerPloeg}}};
        for (const auto& [naam, controls] : velden) {
            Klik(pg.CLB_SelecteerOnderdelen_Naam, naam);
            QCOMPARE(pg.L_GekozenOnderdeel->text(), naam);
            QVERIFY(Tabs(pg).contains("Competitie"));
            QVERIFY(!Tabs(pg).contains("samenvoegen"));
            QCOMPARE(pg.P_FinaleJa_Nee->isHidden(), vast);
            for (QWidget* control : controls) {
                // isEnabled also counts a disabled parent, so it does not matter whether the page
                // locks the field itself or the panel around it. A field may be hidden at this
                // point; only its lock is checked.
                QVERIFY2(control->isEnabled() == !vast, qPrintable(control->objectName()));
            }
        }
    }

    // Finals and rounds.

    void finaleVraag_data() {
        QTest::addColumn<bool>("ja");
        QTest::addRow("ja") << true;
        QTest::addRow("nee") << false;
    }

    // No must leave the event as it was and put the buttons back. Yes makes the rounds at once and
    // shows their tab, but the page stays on "Algemeen".
    void finaleVraag() {
        QFETCH(bool, ja);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& loop = VoegToe(c, Def("800m", Type::LoopTijd, 5));
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "800m");
        QVERIFY(pg.CB_Typeseries->isHidden());
        QVERIFY(pg.CB_OvergangsregelsLoop->isHidden());
        // Queued before the click, because the question is answered while the click is being
        // handled.
        o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
        KlikKnop(o, pg.RB_FinaleOnderdeel_Ja);
        QCOMPARE(o.Getoond(), Teksten({kFinaleVraag}));
        QCOMPARE(pg.PC_SelecteerOnderdelen->currentWidget(), pg.TS_Algemeen);
        if (ja) {
            QCOMPARE(loop.Finale, std::uint8_t{1});
            // Yes picks the simplest structure, the finale alone, which is the first item of the
            // box that now appears.
            QCOMPARE(loop.TypeSeries, std::uint8_t{1});
            QCOMPARE(Rondes(loop), QStringList{"800m - finale"});
            // A new finale does not start at zero: lane choice 1 is "Starten in banen", as the box
            // on its tab shows below, and rule 2 is "2 per serie + tijdsnelsten".
            QCOMPARE(loop.Onderdelen[0]->BaanKeuze, std::uint8_t{1});
            QCOMPARE(loop.Onderdelen[0]->OvergangsRegels, std::uint8_t{2});
            QCOMPARE(Tabs(pg), (QStringList{"Algemeen", "Loop", "finale"}));
            QVERIFY(!pg.CB_Typeseries->isHidden());
            QCOMPARE(pg.CB_Typeseries->currentText(), QStringLiteral("series + finale"));
            QVERIFY(!pg.CB_OvergangsregelsLoop->isHidden());
            QCOMPARE(pg.Finale.CB_BaanKeuze->currentText(), QStringLiteral("Starten in banen"));
            // A new round has no time yet. The record notes that as "-1", as rondeTabs shows, and
            // the field has to show it as empty.
            QCOMPARE(pg.Finale.E_Tijdstip->text(), QString());
        } else {
            QCOMPARE(loop.Finale, std::uint8_t{0});
            QVERIFY(loop.Onderdelen.empty());
            QVERIFY(pg.RB_FinaleOnderdeel_Nee->isChecked());
            QVERIFY(pg.CB_Typeseries->isHidden());
            QCOMPARE(Tabs(pg), (QStringList{"Algemeen", "Loop", "samenvoegen"}));
        }
    }

    void finaleUit_data() {
        QTest::addColumn<bool>("metDeelnemer"); // in the finale round
        QTest::addColumn<int>("antwoord");
        QTest::addColumn<bool>("uit");
        QTest::addRow("zonder deelnemers, geen vraag") << false << int(Antwoord::Ok) << true;
        QTest::addRow("met deelnemers, nee") << true << int(Antwoord::Nee) << false;
        QTest::addRow("met deelnemers, ja") << true << int(Antwoord::Ja) << true;
    }

    void finaleUit() {
        QFETCH(bool, metDeelnemer);
        QFETCH(int, antwoord);
        QFETCH(bool, uit);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false, true);
        // Type 3 gives two rounds, the semi-final at 0 and the finale at 1.
        TOnderdeel& loop = MetRondes(VoegToe(c, Def("800m", Type::LoopTijd, 5)), 3);
        if (metDeelnemer) {
            // The entry is in the last round only, so the question must come from looking through
            // the rounds and not just at the first one.
            loop.Onderdelen[1]->SchrijfIn(1, 1);
            o.gebruiker.VolgendAntwoord(static_cast<Antwoord>(antwoord));
        }
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "800m");
        KlikKnop(o, pg.RB_FinaleOnderdeel_Nee);
        QCOMPARE(o.Getoond(), metDeelnemer ? Teksten({kRondesMetDeelnemers}) : Teksten({}));
        if (uit) {
            QCOMPARE(loop.Finale, std::uint8_t{0});
            // The type goes back to 0 together with the finals flag. A type left behind would
            // describe rounds that no longer exist.
            QCOMPARE(loop.TypeSeries, std::uint8_t{0});
            QVERIFY(loop.Onderdelen.empty());
            QVERIFY(pg.CB_Typeseries->isHidden());
            QVERIFY(pg.CB_OvergangsregelsLoop->isHidden());
            QCOMPARE(Tabs(pg), (QStringList{"Algemeen", "Loop", "samenvoegen"}));
        } else {
            QCOMPARE(Rondes(loop), (QStringList{"800m - 1/2 finale", "800m - finale"}));
            QCOMPARE(loop.Onderdelen[1]->AantalPrestaties(), 1);
            QVERIFY(pg.RB_FinaleOnderdeel_Ja->isChecked());
            QCOMPARE(pg.CB_Typeseries->currentText(),
                     QStringLiteral("series + 1/2 finale + finale"));
            QCOMPARE(Tabs(pg), (QStringList{"Algemeen", "Loop", "1/2 finale", "finale"}));
        }
    }

    void typeSeries_data() {
        // With Yes the stored type is the item plus 1, since 0 means no finals. With No the page
        // goes on to offer taking the finals away, and the third column answers that second
        // question.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("ja");
        // Only after No: the answer to the question for the round's entry.
        QTest::addColumn<bool>("finalesWeg");
        QTest::addColumn<int>("typeSeries"); // afterwards
        QTest::addColumn<QStringList>("rondes");
        QTest::addColumn<QStringList>("tabs");
        const QString k = QStringLiteral("800m - 1/4 finale");
        const QString h = QStringLiteral("800m - 1/2 finale");
        const QString b = QStringLiteral("800m - b-loop");
        const QString f = QStringLiteral("800m - finale");
        QTest::addRow("series + finale")
            << 0 << true << false << 1 << QStringList{f} << QStringList{"finale"};
        QTest::addRow("b-loop") << 1 << true << false << 2 << QStringList{b, f}
                                << QStringList{"b-loop", "finale"};
        QTest::addRow("1/2 finale")
            << 2 << true << false << 3 << QStringList{h, f} << QStringList{"1/2 finale", "finale"};
        QTest::addRow("1/2 finale + b-loop") << 3 << true << false << 4 << QStringList{h, b, f}
                                             << QStringList{"1/2 finale", "b-loop", "finale"};
        QTest::addRow("1/4 + 1/2 finale") << 4 << true << false << 5 << QStringList{k, h, f}
                                          << QStringList{"1/4 finale", "1/2 finale", "finale"};
        QTest::addRow("alle rondes") << 5 << true << false << 6 << QStringList{k, h, b, f}
                                     << QStringList{"1/4 finale", "1/2 finale", "b-loop", "finale"};
        // Two answers in a row: No to the new structure, then Yes to losing the entry. The event
        // ends without finals, so it can be merged again.
        QTest::addRow("nee haalt de finales weg")
            << 5 << false << true << 0 << QStringList{} << QStringList{"samenvoegen"};
        // Two times No leaves the structure the event had: type 1 with its finale and the entry in
        // it.
        QTest::addRow("nee, maar de deelnemers blijven")
            << 5 << false << false << 1 << QStringList{f} << QStringList{"finale"};
    }

    void typeSeries() {
        QFETCH(int, item);
        QFETCH(bool, ja);
        QFETCH(bool, finalesWeg);
        QFETCH(int, typeSeries);
        QFETCH(QStringList, rondes);
        QFETCH(QStringList, tabs);
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false, true);
        // Start from another structure than the one chosen; its round holds
        // an entry that the new structure replaces.
        TOnderdeel& loop = MetRondes(VoegToe(c, Def("800m", Type::LoopTijd, 5)), item == 0 ? 2 : 1);
        // Put in the last round, which is the finale in both starting structures. Because of this
        // entry the page has to ask before it replaces the rounds.
        loop.Onderdelen.back()->SchrijfIn(1, 1);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "800m");
        o.gebruiker.VolgendAntwoord(ja ? Antwoord::Ja : Antwoord::Nee);
        if (!ja) {
            // Taking the finals away asks first, for the entry.
            o.gebruiker.VolgendAntwoord(finalesWeg ? Antwoord::Ja : Antwoord::Nee);
        }
        const QStringList keuzes{"series + finale",
                                 "series + b-loop + finale",
                                 "series + 1/2 finale + finale",
                                 "series + 1/2 finale + b-loop + finale",
                                 "series + 1/4 finale + 1/2 finale + finale",
                                 "series + 1/4 finale + 1/2 finale + b-loop + finale"};
        Kies(o, pg.CB_Typeseries, keuzes[item]);
        QCOMPARE(pg.CB_Typeseries->count(), keuzes.size());
        QCOMPARE(o.Getoond(), ja ? Teksten({kTypeSeriesVraag})
                                 : Teksten({kTypeSeriesVraag, kRondesMetDeelnemers}));
        QCOMPARE(Rondes(loop), rondes);
        QCOMPARE(int(loop.TypeSeries), typeSeries);
        QCOMPARE(int(loop.Finale), typeSeries != 0 ? 1 : 0);
        // A new structure starts empty; a kept one keeps its entry.
        for (const auto& ronde : loop.Onderdelen) {
            // After Yes the rounds are new and hold no one, the finale included, even though it
            // keeps its name. When the finals are gone the loop has nothing to check.
            QCOMPARE(ronde->AantalPrestaties(), ja ? 0 : 1);
        }
        QCOMPARE(Tabs(pg), QStringList({"Algemeen", "Loop"}) + tabs);
        QCOMPARE(pg.PC_SelecteerOnderdelen->currentWidget(), pg.TS_Algemeen);
        QCOMPARE(pg.CB_Typeseries->isHidden(), typeSeries == 0);
        if (typeSeries != 0) {
            // The choice shows the structure the event has.
            QCOMPARE(pg.CB_Typeseries->currentIndex(), typeSeries - 1);
        }
    }

    void rondeTabs_data() {
        // The number is used twice, as the position among the rounds and as the index in the array
        // of tabs, so both have to run from the quarter-final to the finale.
        QTest::addColumn<int>("ronde"); // position of the round for TypeSeries 6
        QTest::addRow("1/4 finale") << 0;
        QTest::addRow("1/2 finale") << 1;
        QTest::addRow("b-loop") << 2;
        QTest::addRow("finale") << 3;
    }

    void rondeTabs() {
        QFETCH(int, ronde);
        Opstelling o;
        o.p.Wedstrijd->Datum = "01-06-2024";
        o.p.Wedstrijd->DatumTot = "02-06-2024";
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& loop = MetRondes(VoegToe(c, Def("100m", Type::Sprint, 2)), 6);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        // In the order in which type 6 makes the rounds: the tab at index i belongs to the record
        // at index i.
        RondeTab* tabs[] = {&pg.KwartFinale, &pg.HalveFinale, &pg.BLoop, &pg.Finale};
        RondeTab& tab = *tabs[ronde];
        TypIn(o, tab.E_Tijdstip, "915");
        QCOMPARE(o.Getoond(), Teksten({kTijdstipFout}));
        // A refused time holds the user at the field, on a round tab as on the main tab. The next
        // time is typed after Wis has cleared the message.
        QCOMPARE(QApplication::focusWidget(), tab.E_Tijdstip);
        o.Wis();
        TypIn(o, tab.E_Tijdstip, "14.30");
        QVERIFY(o.Getoond().empty());
        KlikKnop(o, tab.RB_Wind_Nee);
        KlikKnop(o, tab.RB_Tijd_Hand);
        Kies(o, tab.CB_BaanKeuze, "Starten vanachter 2 startlijnen");
        QVERIFY(!tab.SE_DagOnderdeel->isHidden());
        TypGetal(o, tab.SE_DagOnderdeel, 2);
        // Not each round tab has a number of finals; where it is missing the pointer is null. The
        // checks below ask the same question again to know what to expect.
        if (tab.SE_AantalFinales != nullptr) {
            TypGetal(o, tab.SE_AantalFinales, 3);
            Kies(o, tab.CB_Overgangsregels, "4 per serie + tijdsnelsten");
        }
        for (int i = 0; i < loop.AantalSubOnderdelen(); ++i) {
            const TOnderdeel& r = *loop.Onderdelen[static_cast<std::size_t>(i)];
            // Each round is checked and not only the edited one, so a tab wired to the wrong
            // record shows up in two places: the edit is missing here and present elsewhere.
            const bool deze = i == ronde;
            // The "-1" is a round without a time. The event itself has "0.00" when nothing was
            // filled in, as checked after the loop.
            QCOMPARE(S(r.Tijdstippen.front()), std::string(deze ? "14.30" : "-1"));
            QCOMPARE(int(r.Windmeting), deze ? 0 : 1);
            QCOMPARE(int(r.Tijdwaarneming), deze ? 1 : 2);
            // A round's timing leaves its notation alone.
            QCOMPARE(r.Prestatiegrootheid, std::uint8_t{2});
            QCOMPARE(int(r.BaanKeuze), deze ? 3 : 0);
            QCOMPARE(int(r.Dag), deze ? 2 : 1);
            const bool metFinales = deze && tab.SE_AantalFinales != nullptr;
            QCOMPARE(int(r.AantalFinales), metFinales ? 3 : 0);
            QCOMPARE(int(r.OvergangsRegels), metFinales ? 4 : 1);
        }
        // The event itself is untouched.
        QCOMPARE(S(loop.Tijdstippen.front()), std::string("0.00"));
        // The round was set to no wind and hand timing; the event it belongs to must keep its own
        // 1 and 2.
        QCOMPARE(loop.Windmeting, std::uint8_t{1});
        QCOMPARE(loop.Tijdwaarneming, std::uint8_t{2});
        // Shown again, the tab shows what was stored.
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QCOMPARE(tab.E_Tijdstip->text(), QStringLiteral("14.30"));
        QVERIFY(tab.RB_Wind_Nee->isChecked());
        QVERIFY(tab.RB_Tijd_Hand->isChecked());
        QCOMPARE(tab.CB_BaanKeuze->currentText(),
                 QStringLiteral("Starten vanachter 2 startlijnen"));
        QCOMPARE(tab.SE_DagOnderdeel->value(), 2);
    }

    // Merging.

    void samenvoegen() {
        Opstelling o;
        TCategorie& jongens = o.VoegCategorieToe(kJongensD, false);
        // Placed before the 100m so that this gets index 1. With index 0 for both the category and
        // the event, a mix-up of the two numbers would not be seen.
        VoegToe(jongens, Def("Verspringen", Type::Springen, 11));
        TOnderdeel& j100 = VoegToe(jongens, Def("100m", Type::Sprint, 2));
        TCategorie& meisjes = o.VoegCategorieToe(kMeisjesD, false);
        TOnderdeel& m100 = VoegToe(meisjes, Def("100m", Type::Sprint, 2));
        TOnderdeel& vijfkamp = VoegToe(meisjes, Meerkamp());
        TOnderdeel& v100 = *vijfkamp.Onderdelen[0];
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        // A line reads event and category, and for a part of a combined event the name of that
        // event stands in between. Both girls' sprints are candidates for the boys' 100m.
        const QStringList regels{QStringLiteral("100m-") + kMeisjesD,
                                 QStringLiteral("100m-Vijfkamp-") + kMeisjesD};
        QCOMPARE(Regels(pg.CLB_Samenvoegen), regels);
        QVERIFY(Aangevinkt(pg.CLB_Samenvoegen).isEmpty());
        using Drie = std::tuple<int, int, int>;
        // The three numbers are the category, the event in it and the part of a combined event,
        // with -1 for "no part". All three at -1 means not merged.
        auto drie = [](const TOnderdeel& e) {
            return Drie{e.SamenvoegenCategorie, e.SamenvoegenOnderdeel, e.SamenvoegenSubOnderdeel};
        };
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
        Vink(pg.CLB_Samenvoegen, regels[0]);
        // A merge is a change of the meet: closing must ask to save it.
        QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
        Vink(pg.CLB_Samenvoegen, regels[1]);
        // The group is named after the event from which it was made: category 0, event 1, no part.
        // The shown event carries its own address too, so the members are recognised by equal
        // triples.
        QCOMPARE(drie(j100), (Drie{0, 1, -1}));
        QCOMPARE(drie(m100), (Drie{0, 1, -1}));
        QCOMPARE(drie(v100), (Drie{0, 1, -1}));
        // Only the sprint inside the combined event was merged; the combined event around it gets
        // no link.
        QCOMPARE(drie(vijfkamp), (Drie{-1, -1, -1}));
        // Shown again, and from the other category, the group is ticked.
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "Verspringen");
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        QCOMPARE(Aangevinkt(pg.CLB_Samenvoegen), regels);
        pg.C_Categorieen->setCurrentIndex(1);
        VerwerkGebeurtenissen();
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        // A part of the category's own combined event is no line of its own.
        const QStringList vanMeisjes{QStringLiteral("100m-") + kJongensD};
        QCOMPARE(Regels(pg.CLB_Samenvoegen), vanMeisjes);
        QCOMPARE(Aangevinkt(pg.CLB_Samenvoegen), vanMeisjes);
        // Unticking clears both links, the shown event's own too.
        Vink(pg.CLB_Samenvoegen, vanMeisjes[0]);
        QCOMPARE(drie(m100), (Drie{-1, -1, -1}));
        QCOMPARE(drie(j100), (Drie{-1, -1, -1}));
        // The sprint of the girls' combined event had no line in this list, so unticking the boys
        // does not touch it and it keeps its triple.
        QCOMPARE(drie(v100), (Drie{0, 1, -1}));
        QVERIFY(o.Getoond().empty());
    }

    // The reverse of the test above: the group is made from a part, so the third number is filled
    // as well.
    void samenvoegenVanuitMeerkampOnderdeel() {
        Opstelling o;
        TCategorie& jongens = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& j100 = VoegToe(jongens, Def("100m", Type::Sprint, 2));
        TCategorie& meisjes = o.VoegCategorieToe(kMeisjesD, false);
        // Gives the combined event index 1 and at the same time a sprint in the same category,
        // which must not be offered: the one line expected is that of the boys.
        VoegToe(meisjes, Def("100m", Type::Sprint, 2));
        TOnderdeel& vijfkamp = VoegToe(meisjes, Meerkamp());
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        pg.C_Categorieen->setCurrentIndex(1);
        VerwerkGebeurtenissen();
        Klik(pg.CLB_SelecteerOnderdelen_Naam, kVijfkamp);
        Klik(pg.LB_LijstMeerkampOnderdelen, "100m");
        const QString regel = QStringLiteral("100m-") + kJongensD;
        QCOMPARE(Regels(pg.CLB_Samenvoegen), QStringList{regel});
        Vink(pg.CLB_Samenvoegen, regel);
        // Both records carry the part's whole triple.
        const TOnderdeel& deel = *vijfkamp.Onderdelen[0];
        // The address of the part reads: girls D at 1, the combined event at 1 within it, the 100m
        // at 0 within that. The boys' sprint carries the same numbers, although its own address
        // would be 0, 0, -1.
        QCOMPARE(deel.SamenvoegenCategorie, 1);
        QCOMPARE(deel.SamenvoegenOnderdeel, 1);
        QCOMPARE(deel.SamenvoegenSubOnderdeel, 0);
        QCOMPARE(j100.SamenvoegenCategorie, 1);
        QCOMPARE(j100.SamenvoegenOnderdeel, 1);
        QCOMPARE(j100.SamenvoegenSubOnderdeel, 0);
        // The same click a second time unticks the line, and both records go back to -1, the
        // number of the part included.
        Vink(pg.CLB_Samenvoegen, regel);
        QCOMPARE(deel.SamenvoegenCategorie, -1);
        QCOMPARE(deel.SamenvoegenSubOnderdeel, -1);
        QCOMPARE(j100.SamenvoegenCategorie, -1);
        QCOMPARE(j100.SamenvoegenSubOnderdeel, -1);
    }

    // Keyboard.

    void enterGaatNaarHetVolgendeVeld() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        TOnderdeel& sprint = VoegToe(c, Def("100m", Type::Sprint, 2));
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        Klik(pg.CLB_SelecteerOnderdelen_Naam, "100m");
        pg.E_Tijdstip->setFocus();
        pg.E_Tijdstip->selectAll();
        QTest::keyClicks(pg.E_Tijdstip, "9.30");
        QTest::keyClick(pg.E_Tijdstip, Qt::Key_Return);
        VerwerkGebeurtenissen();
        // Return has to move the focus on, and it is the leaving that stores the time. The checks
        // after this see it in the event and, without any further step, in the schedule.
        QVERIFY(QApplication::focusWidget() != pg.E_Tijdstip);
        QCOMPARE(S(sprint.Tijdstippen.front()), std::string("9.30"));
        QCOMPARE(o.p.Chronoloog.front().Tijdstip.str(), std::string("9.30"));
    }

    // The keyboard has to do what a click on the box does: the space bar adds the event and shows
    // it, and a second one takes it away again and hides the tabs.
    void spatieVinktAan() {
        Opstelling o;
        o.VoegCategorieToe(kJongensD, false);
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QListWidget* lijst = pg.CLB_SelecteerOnderdelen_Naam;
        lijst->setFocus();
        lijst->setCurrentItem(Item(lijst, "Verspringen"));
        VerwerkGebeurtenissen();
        QTest::keyClick(lijst, Qt::Key_Space);
        VerwerkGebeurtenissen();
        const TCategorie& c = *o.p.Wedstrijd->Categorie(0);
        QCOMPARE(Namen(c), QStringList{"Verspringen"});
        QCOMPARE(Aangevinkt(lijst), QStringList{"Verspringen"});
        // The ticked event is shown, as after a click.
        QVERIFY(!pg.PC_SelecteerOnderdelen->isHidden());
        QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Verspringen"));
        QTest::keyClick(lijst, Qt::Key_Space);
        VerwerkGebeurtenissen();
        QVERIFY(c.Onderdelen.empty());
        QVERIFY(pg.PC_SelecteerOnderdelen->isHidden());
    }

    // A press on the list whose release went elsewhere (a message box
    // that opened in between took it): once the list has the focus again,
    // the keyboard shows the events as before.
    void toetsenNaOnderbrokenKlik() {
        Opstelling o;
        TCategorie& c = o.VoegCategorieToe(kJongensD, false);
        VoegToe(c, Def("Verspringen", Type::Springen, 11));
        VoegToe(c, Def("Kogelstoten", Type::Werpen, 11));
        Open(o);
        OnderdelenPagina& pg = DePagina(o);
        QListWidget* lijst = pg.CLB_SelecteerOnderdelen_Naam;
        QListWidgetItem* ver = Item(lijst, "Verspringen");
        // A press with no release after it. If the page remembers that a mouse button is down,
        // that memory has to end when the list gets the focus back.
        QTest::mousePress(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(ver).center());
        VerwerkGebeurtenissen();
        pg.C_Categorieen->setFocus();
        VerwerkGebeurtenissen();
        lijst->setFocus();
        VerwerkGebeurtenissen();
        // Changes the current line without the mouse, as the arrow keys do. The label must follow
        // at once instead of waiting for a release that does not come.
        lijst->setCurrentItem(Item(lijst, "Kogelstoten"));
        VerwerkGebeurtenissen();
        QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Kogelstoten"));
    }
};

// The edits of the main tabs: what each stores and what it refuses.

namespace {

using Lezer = std::string (*)(const TOnderdeel&);

// Takes the first scheme without asking whether there is one, so the readers built on it can only
// be used on an event that has one. The fields in the table that use them all name kEigenLoop.
const TPuntentelling& Telling(const TOnderdeel& o) { return *o.Puntentellingen.front(); }
std::string Opgeslagen(const TOnderdeel& o) { return std::to_string(o.PuntentellingOpgeslagen); }

std::string Tijd(const TOnderdeel& o) { return o.Tijdstippen.front().str(); }
std::string Record(const TOnderdeel& o) { return o.NederlandsRecord.str(); }
std::string Aanvang(const TOnderdeel& o) { return o.Aanvangshoogte.str(); }
std::string Vervolg(const TOnderdeel& o) { return o.Vervolghoogten.str(); }
std::string Eis(const TOnderdeel& o) { return o.KwalificatieEis.str(); }
std::string Locatie(const TOnderdeel& o) { return o.Locatie.str(); }
std::string Gewicht(const TOnderdeel& o) { return o.GewichtMateriaal.str(); }
std::string Horden(const TOnderdeel& o) { return o.HordenHoogte.str(); }
std::string MaxDps(const TOnderdeel& o) { return std::to_string(o.MaxAantalDPS); }
// Puts the flag for a stored scheme behind the value, so that one comparison covers both: "1000-x
// 1" means that the formula was stored and the flag was set.
std::string Formule(const TOnderdeel& o) { return Telling(o).Formule.str() + " " + Opgeslagen(o); }
std::string Min(const TOnderdeel& o) { return Telling(o).PuntenMin.str(); }
std::string Max(const TOnderdeel& o) { return Telling(o).PuntenMax.str(); }
std::string Van(const TOnderdeel& o) { return Telling(o).AtleetVan.str() + " " + Opgeslagen(o); }
std::string Tot(const TOnderdeel& o) { return Telling(o).AtleetTot.str() + " " + Opgeslagen(o); }
std::string Punten2(const TOnderdeel& o) { return Telling(o).Punten2.str(); }

// An edit of an event, and whether it keeps the focus when it refuses a text.
struct Veld {
    // The event to choose before the field can be used; the field is looked up by object name on
    // the tabs of that event.
    const char* onderdeel;
    const char* naam;
    Lezer lees;
    // True for the time, the two heights and the qualifying mark, which hold the user until the
    // text is right. The other fields let him go on after a refusal.
    bool focusBijFout;
};

const Veld kTijdstip{"100m", "E_Tijdstip", Tijd, true};
const Veld kRecord{"100m", "E_NederlandsRecord", Record, false};
const Veld kAanvang{"Hoogspringen", "E_Aanvangshoogte", Aanvang, true};
const Veld kVervolg{"Hoogspringen", "E_Vervolghoogte", Vervolg, true};
const Veld kEis{"Verspringen", "E_KwalificatieEis", Eis, true};
const Veld kLocatie{"Verspringen", "E_Locatie", Locatie, false};
const Veld kGewicht{"Kogelstoten", "E_GewichtMateriaal", Gewicht, false};
const Veld kHorden{"110mh", "E_HordenHoogte", Horden, false};
const Veld kMaxDps{"100m", "E_MaxAantalDeelnemersSerie", MaxDps, false};
const Veld kFormule{kEigenLoop, "E_Formule", Formule, false};
const Veld kMin{kEigenLoop, "E_PuntenMin", Min, false};
const Veld kMax{kEigenLoop, "E_PuntenMax", Max, false};
const Veld kVan{kEigenLoop, "E_AtleetVan", Van, false};
const Veld kTot{kEigenLoop, "E_AtleetTot", Tot, false};
const Veld kPunten2{kEigenLoop, "E_Punten2", Punten2, false};

// One text typed into one field. The messages have to match exactly and in order, and the value is
// read from the event and not from the field.
struct VeldGeval {
    const char* naam;
    const Veld* veld;
    const char* invoer;
    std::vector<std::string> meldingen;
    const char* verwacht; // the stored value afterwards
};

const std::vector<VeldGeval>& VeldGevallen() {
    // A refused text has to leave the value of VeldenWedstrijd: 10.00, 100, +3, 4.00 or 8. Too
    // long a text is cut without a message, the record after 15 characters and the second points
    // field after 6. A time is checked for its form and not its range, so 25.99 passes.
    static const std::vector<VeldGeval> gevallen{
        {"tijd 9.15", &kTijdstip, "9.15", {}, "9.15"},
        {"tijd 13.24", &kTijdstip, "13.24", {}, "13.24"},
        {"tijd 25.99 zonder bereik", &kTijdstip, "25.99", {}, "25.99"},
        {"tijd 915", &kTijdstip, "915", {kTijdstipFout}, "10.00"},
        {"tijd 9:15", &kTijdstip, "9:15", {kTijdstipFout}, "10.00"},
        {"tijd leeg", &kTijdstip, "", {}, "10.00"},
        {"record afgekapt", &kRecord, "10.23 (1999, Amsterdam)", {}, "10.23 (1999, Am"},
        {"aanvangshoogte 135", &kAanvang, "135", {}, "135"},
        {"aanvangshoogte 30", &kAanvang, "30", {kAanvangshoogteVreemd}, "30"},
        {"aanvangshoogte 650", &kAanvang, "650", {kAanvangshoogteVreemd}, "650"},
        {"aanvangshoogte abc", &kAanvang, "abc", {kAanvangshoogteFout}, "100"},
        {"aanvangshoogte leeg", &kAanvang, "", {kAanvangshoogteFout}, "100"},
        {"hoogten 120,130,+5", &kVervolg, "120,130,+5", {}, "120,130,+5"},
        {"hoogten +10", &kVervolg, "+10", {}, "+10"},
        {"hoogten 120,5", &kVervolg, "120,5", {kVervolghoogteFout}, "+3"},
        {"hoogten 120,abc,+5", &kVervolg, "120,abc,+5", {kVervolghoogteFout}, "+3"},
        {"hoogten leeg", &kVervolg, "", {}, ""},
        {"eis 5.20", &kEis, "5.20", {}, "5.20"},
        {"eis 5,20", &kEis, "5,20", {kPrestatieFout}, "4.00"},
        {"eis in de verkeerde eenheid", &kEis, "520", {kPrestatieFout}, "4.00"},
        {"eis leeg", &kEis, "", {}, ""},
        {"eis DNS", &kEis, "DNS", {}, "DNS"},
        {"eis dq", &kEis, "dq", {}, "dq"},
        {"locatie", &kLocatie, "Bak 2", {}, "Bak 2"},
        {"gewicht", &kGewicht, "3 kg", {}, "3 kg"},
        {"hordenhoogte", &kHorden, "84.0", {}, "84.0"},
        {"max per serie 6", &kMaxDps, "6", {}, "6"},
        {"max per serie abc", &kMaxDps, "abc", {"'abc' is geen geldig geheel getal."}, "8"},
        {"max per serie leeg",
         &kMaxDps,
         "",
         {"Vul het maximum aantal deelnemers per serie in als een geheel getal, 0 voor het "
          "aantal lanen."},
         "8"},
        {"max per serie 256", &kMaxDps, "256", {kMaxPerSerie}, "8"},
        {"max per serie -1", &kMaxDps, "-1", {kMaxPerSerie}, "8"},
        {"formule", &kFormule, "1000-x", {}, "1000-x 1"},
        {"minimum", &kMin, "12", {}, "12"},
        {"minimum met letter", &kMin, "1a", {kAlleenCijfers}, "1a"},
        {"maximum met letters", &kMax, "x9", {kAlleenCijfers, kAlleenCijfers}, "x9"},
        {"atleet tot", &kTot, "10", {}, "10 1"},
        {"atleet van blijft niet opgeslagen", &kVan, "2", {}, "2 0"},
        {"punten 2 afgekapt", &kPunten2, "1234567", {}, "123456"},
    };
    return gevallen;
}

// The meet of the edit cases: each event with a stored value that a
// refused text must leave.
TCategorie& VeldenWedstrijd(Opstelling& o) {
    // Gives each catalogue event known values that differ from what the cases type, so a value
    // that stayed can be told from one that was stored.
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    for (auto& def : JongensDCatalogus()) {
        TOnderdeel& e = VoegToe(c, std::move(def));
        e.Tijdstippen = {Tekst<10>("10.00")};
        e.MaxAantalDPS = 8;
        e.Aanvangshoogte = "100";
        e.Vervolghoogten = "+3";
        e.KwalificatieEis = "4.00";
    }
    // Added after the loop and therefore without the values above. Its flag goes to 0 because some
    // scheme fields set it and AtleetVan does not: that case expects "2 0".
    TOnderdeel& eigen = VoegEigenLoopToe(c);
    eigen.PuntentellingOpgeslagen = 0;
    return c;
}

// The name has to be present: a missing one gives a negative index, which is not checked here. The
// event can be changed through the result although the category comes in as const.
TOnderdeel& OnderdeelIn(const TCategorie& c, const char* naam) {
    return *c.Onderdeel(c.IndexOnderdeel(naam));
}

} // namespace

void OnderdelenTest::invoervelden_data() {
    QTest::addColumn<int>("geval");
    for (std::size_t i = 0; i < VeldGevallen().size(); ++i) {
        // The name goes in as an argument of "%s", so a percent sign in the name of a case would
        // not be read as a format.
        QTest::addRow("%s", VeldGevallen()[i].naam) << int(i);
    }
}

void OnderdelenTest::invoervelden() {
    QFETCH(int, geval);
    const VeldGeval& g = VeldGevallen()[static_cast<std::size_t>(geval)];
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    const TOnderdeel& e = OnderdeelIn(c, g.veld->onderdeel);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, g.veld->onderdeel);
    // Kept to tell a refusal from a warning afterwards: both show a message, but only a refusal
    // leaves this value in place.
    const std::string voor = g.veld->lees(e);
    QLineEdit* veld = Control<QLineEdit>(pg, g.veld->naam);
    QVERIFY(veld != nullptr);
    TypIn(o, veld, QString::fromUtf8(g.invoer));
    QCOMPARE(o.Getoond(), g.meldingen);
    QCOMPARE(g.veld->lees(e), std::string(g.verwacht));
    // A refused text keeps the focus where the field asks for it.
    const bool geweigerd = !g.meldingen.empty() && voor == g.verwacht;
    // Two examples: "abc" as start height shows a message and keeps 100, so the focus stays; 30
    // shows a message too but is stored, so the focus goes on. For a field with focusBijFout false
    // it goes on in either case.
    QCOMPARE(QApplication::focusWidget() == veld, g.veld->focusBijFout && geweigerd);
    // The pointers can be compared because the cases refer to the constants themselves. Only here
    // is the field required to return to the stored value, for the maximum per heat and for a time
    // that was cleared.
    if (g.veld == &kMaxDps || (g.veld == &kTijdstip && std::string(g.invoer).empty())) {
        // The field shows what is kept.
        QCOMPARE(veld->text(), QString::fromUtf8(g.verwacht));
    }
}

// Spin edits: exit handlers, and the change handlers of groups and relay
// team size.

namespace {

struct GetalGeval {
    const char* naam;
    const char* onderdeel;
    const char* veld;
    // Written into the event before the page opens, and different from the number typed, so that
    // an edit that does nothing cannot pass.
    int voor; // stored before
    int invoer;
    int verwacht;
    // Left out in the cases where the value is accepted; the test then requires that no message
    // was shown.
    const char* melding = nullptr; // the one message, when the value is refused
};

const std::vector<GetalGeval>& GetalGevallen() {
    static const std::vector<GetalGeval> gevallen{
        {"dag", "100m", "SE_DagOnderdeel", 1, 2, 2},
        {"pogingen per hoogte", "Hoogspringen", "SE_AantalPogingenPerhoogte", 3, 4, 4},
        {"pogingen", "Verspringen", "SE_AantalPogingen", 3, 6, 6},
        {"estafetteploeg", "4x100m", "SE_EstafetteAantalPerPloeg", 4, 5, 5},
        {"groepen 3", "Verspringen", "SP_GroepAB", 1, 3, 3},
        // A split event stays split, and the field says so.
        {"groepen terug naar 1", "Verspringen", "SP_GroepAB", 2, 1, 2,
         "Een onderdeel dat in groepen is verdeeld, blijft in minstens 2 groepen; het aantal "
         "groepen is niet gewijzigd."},
    };
    return gevallen;
}

} // namespace

void OnderdelenTest::getallen_data() {
    QTest::addColumn<int>("geval");
    for (std::size_t i = 0; i < GetalGevallen().size(); ++i) {
        QTest::addRow("%s", GetalGevallen()[i].naam) << int(i);
    }
}

void OnderdelenTest::getallen() {
    QFETCH(int, geval);
    const GetalGeval& g = GetalGevallen()[static_cast<std::size_t>(geval)];
    Opstelling o;
    o.p.Wedstrijd->Datum = "01-06-2024";
    o.p.Wedstrijd->DatumTot = "02-06-2024";
    TCategorie& c = VeldenWedstrijd(o);
    TOnderdeel& e = OnderdeelIn(c, g.onderdeel);
    // Maps the name of a field to the byte it stores into. AantalGroepen is of another type and
    // cannot be in this map, so a name that is not found stands for the number of groups.
    const std::map<std::string, std::uint8_t TOnderdeel::*> bytes{
        {"SE_DagOnderdeel", &TOnderdeel::Dag},
        {"SE_AantalPogingenPerhoogte", &TOnderdeel::AantalPogingenPerHoogte},
        {"SE_AantalPogingen", &TOnderdeel::AantalPogingen},
        {"SE_EstafetteAantalPerPloeg", &TOnderdeel::EstafetteAantalPerPloeg}};
    const auto byte = bytes.find(g.veld);
    // Reads the event again on each call, so the same function can be used after the edit.
    auto opgeslagen = [&] {
        return byte != bytes.end() ? int(e.*(byte->second)) : e.AantalGroepen;
    };
    if (byte != bytes.end()) {
        e.*(byte->second) = static_cast<std::uint8_t>(g.voor);
    } else {
        e.AantalGroepen = g.voor;
    }
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, g.onderdeel);
    QSpinBox* veld = Control<QSpinBox>(pg, g.veld);
    QVERIFY(veld != nullptr);
    // Makes sure the page took over the number stored beforehand; without it the result could come
    // from a field that started elsewhere.
    QCOMPARE(veld->value(), g.voor);
    TypGetal(o, veld, g.invoer);
    QCOMPARE(opgeslagen(), g.verwacht);
    if (veld == pg.SP_GroepAB) {
        // Extra start times belong to a split event only.
        QCOMPARE(pg.B_ExtraTijdstippen->isHidden(), g.verwacht < 2);
    }
    // Expected in all cases, the refused return from 2 groups to 1 included, although the number
    // stored there stays the same.
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
    if (g.melding != nullptr) {
        QCOMPARE(o.Getoond(), std::vector<std::string>{g.melding});
        // After a refusal the spin box has to show the 2 that is kept and not the 1 that was
        // typed.
        QCOMPARE(veld->value(), g.verwacht);
    } else {
        QVERIFY(o.Getoond().empty());
    }
}

// Radio pairs and choices of the main tabs and of a round tab.

namespace {

std::string Uitslag(const TOnderdeel& o) { return std::to_string(o.UitslagenType); }
std::string Wind(const TOnderdeel& o) { return std::to_string(o.Windmeting); }
// Shows timing and unit together, as "1/4", because on the main tab one follows the other:
// choosing electronic times for the 800m turns 1/4 into 2/5.
std::string Timing(const TOnderdeel& o) {
    return std::to_string(o.Tijdwaarneming) + "/" + std::to_string(o.Prestatiegrootheid);
}
// Puts the round and its event side by side. "2/4 hoofd 1/4" means that the round went to
// electronic timing, kept its unit 4, and left the event alone.
std::string RondeTiming(const TOnderdeel& o) {
    return Timing(*o.Onderdelen[0]) + " hoofd " + Timing(o);
}
std::string RondeWind(const TOnderdeel& o) { return Wind(*o.Onderdelen[0]) + " hoofd " + Wind(o); }
std::string Baan(const TOnderdeel& o) { return std::to_string(o.BaanKeuze); }
std::string Overgang(const TOnderdeel& o) { return std::to_string(o.OvergangsRegels); }

// A radio button to click, or a combo box and the item to choose.
struct KnopGeval {
    const char* naam;
    const char* onderdeel;
    const char* knop;
    const char* verwacht;
    Lezer lees;
    // Filled in for a combo box only. Null means that the case clicks a radio button, and the test
    // chooses its way of working by this field.
    const char* keuze = nullptr;
};

const std::vector<KnopGeval>& KnopGevallen() {
    static const std::vector<KnopGeval> gevallen{
        {"volledig", "Verspringen", "RB_Volledig", "2", Uitslag},
        {"standaard", "Kogelstoten", "RB_Standaard", "1", Uitslag},
        {"technisch wind nee", "Verspringen", "RB_WindNee", "0", Wind},
        {"technisch wind ja", "Polsstokhoogspringen", "RB_WindJa", "1", Wind},
        {"loop wind nee", "100m", "RB_WindLopenNee", "0", Wind},
        {"loop wind ja", "110mh", "RB_WindLopenJa", "1", Wind},
        {"handtijd schuift de eenheid", "100m", "RB_Hand", "1/1", Timing},
        {"ET schuift de eenheid", "800m", "RB_ET", "2/5", Timing},
        {"ronde ET laat de eenheid", "800m", "RB_Finale_Tijd_ET", "2/4 hoofd 1/4", RondeTiming},
        {"ronde wind nee", "800m", "RB_Finale_Wind_Nee", "0 hoofd 1", RondeWind},
        {"baankeuze gebogen startlijn", "800m", "CB_BaanKeuze_Loop", "2", Baan,
         "Starten vanachter gebogen startlijn"},
        {"baankeuze lopen in banen", "4x100m", "CB_BaanKeuze_Loop", "0", Baan, "Lopen in banen"},
        {"overgangsregels", "800m", "CB_OvergangsregelsLoop", "3", Overgang,
         "3 per serie + tijdsnelsten"},
    };
    return gevallen;
}

} // namespace

void OnderdelenTest::radioKnoppen_data() {
    QTest::addColumn<int>("geval");
    for (std::size_t i = 0; i < KnopGevallen().size(); ++i) {
        QTest::addRow("%s", KnopGevallen()[i].naam) << int(i);
    }
}

void OnderdelenTest::radioKnoppen() {
    QFETCH(int, geval);
    const KnopGeval& g = KnopGevallen()[static_cast<std::size_t>(geval)];
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    // Each button is the unchecked one of its pair.
    OnderdeelIn(c, "Kogelstoten").UitslagenType = 2;
    OnderdeelIn(c, "Polsstokhoogspringen").Windmeting = 0;
    OnderdeelIn(c, "110mh").Windmeting = 0;
    OnderdeelIn(c, "4x100m").BaanKeuze = 1;
    TOnderdeel& loop = OnderdeelIn(c, "800m");
    // Done before the rounds are made: the event is then at timing 1 with unit 4, and the finale
    // has that same unit 4 in the expected text.
    loop.ZetTijdwaarneming(1);
    MetRondes(loop, 1);
    // Sets the byte directly, without a change of unit, so that the button for electronic timing
    // on the finale tab starts unchecked and a click on it means something.
    loop.Onderdelen[0]->Tijdwaarneming = 1;
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, g.onderdeel);
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
    if (g.keuze != nullptr) {
        auto* cb = Control<QComboBox>(pg, g.knop);
        QVERIFY(cb != nullptr);
        // Choosing the current item would send no signal, and the check on the stored value could
        // then pass without the page having done anything.
        QVERIFY(cb->currentText() != QString::fromUtf8(g.keuze));
        Kies(o, cb, QString::fromUtf8(g.keuze));
    } else {
        auto* knop = Control<QRadioButton>(pg, g.knop);
        QVERIFY(knop != nullptr);
        QVERIFY(!knop->isChecked());
        KlikKnop(o, knop);
        QVERIFY(knop->isChecked());
    }
    QCOMPARE(g.lees(OnderdeelIn(c, g.onderdeel)), std::string(g.verwacht));
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{1});
}

// A field typed in and then another event chosen at once, before the
// focus change has been dealt with: a click whose press and release come
// together on the event list, or a part of a combined event chosen (that
// list shows a part on the press).

void OnderdelenTest::getyptBlijftBijZijnOnderdeel_data() {
    QTest::addColumn<bool>("meerkamp");
    QTest::addRow("snelle klik in de lijst") << false;
    QTest::addRow("onderdeel van de meerkamp") << true;
}

void OnderdelenTest::getyptBlijftBijZijnOnderdeel() {
    QFETCH(bool, meerkamp);
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    const TOnderdeel* van = &OnderdeelIn(c, "Kogelstoten");
    const TOnderdeel* naar = &OnderdeelIn(c, "Verspringen");
    QListWidget* lijst = pg.CLB_SelecteerOnderdelen_Naam;
    // Takes the list by reference, so it follows when the variable is pointed at the list of parts
    // below. The click sends press and release without running events in between, as a quick click
    // does.
    std::function<void(const char*)> kies = [&](const char* naam) {
        lijst->scrollToItem(Item(lijst, naam));
        QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                          lijst->visualItemRect(Item(lijst, naam)).center());
    };
    if (meerkamp) {
        Klik(lijst, kVijfkamp);
        const TOnderdeel& m = OnderdeelIn(c, kVijfkamp);
        // Parts 2 and 1 are the shot and the long jump of the combined event. They have the same
        // names as the ordinary events, so the rest of the test serves both rows.
        van = m.Onderdelen[2].get();
        naar = m.Onderdelen[1].get();
        lijst = pg.LB_LijstMeerkampOnderdelen;
        kies = [&](const char* naam) {
            const QRect r = lijst->visualItemRect(Item(lijst, naam));
            QTest::mousePress(lijst->viewport(), Qt::LeftButton, {}, r.center());
            VerwerkGebeurtenissen();
            QTest::mouseRelease(lijst->viewport(), Qt::LeftButton, {}, r.center());
        };
    }
    kies("Kogelstoten");
    VerwerkGebeurtenissen();
    QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Kogelstoten"));
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Technisch);
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    pg.E_GewichtMateriaal->setFocus();
    pg.E_GewichtMateriaal->selectAll();
    // Typed and not left: the text is in the field and not yet in the event at the moment the
    // other event is chosen.
    QTest::keyClicks(pg.E_GewichtMateriaal, "7.26kg");
    kies("Verspringen");
    VerwerkGebeurtenissen();
    QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Verspringen"));
    QCOMPARE(van->GewichtMateriaal.str(), std::string("7.26kg"));
    // The long jump had no weight. Had the page changed its current event before storing the
    // field, the "7.26kg" would be found here.
    QCOMPARE(naar->GewichtMateriaal.str(), std::string());
}

// Leaving the page with a start height that is refused: one message, the
// height not stored, and the user kept at the field to correct it.
void OnderdelenTest::paginaVerlatenMetFouteHoogte() {
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, "Hoogspringen");
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Hoogte);
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    pg.E_Aanvangshoogte->setFocus();
    pg.E_Aanvangshoogte->selectAll();
    QTest::keyClicks(pg.E_Aanvangshoogte, "1.50");
    o.Wis();
    // The step to another page takes two checks past the same wrong height, that of the field and
    // that of the page. Together they may show one message.
    o.KlikStap(QStringLiteral("Categorieën"));
    VerwerkGebeurtenissen();
    // The refusal keeps the user at the field, with one message and the
    // stored height unchanged.
    QCOMPARE(o.venster->PageControl1->currentWidget()->objectName(),
             QStringLiteral("TS_Onderdelen"));
    QCOMPARE(o.Getoond(),
             std::vector<std::string>{"De aanvangshoogte moet in hele centimeters worden "
                                      "opgegeven, bijvoorbeeld 85 of 135."});
    QCOMPARE(OnderdeelIn(c, "Hoogspringen").Aanvangshoogte.str(), std::string("100"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_Aanvangshoogte));
}

// A refused start height and at once a click on another event: the one
// message, and the user stays at the field of the event he typed for.
void OnderdelenTest::geweigerdeWaardeHoudtHetOnderdeel() {
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, "Hoogspringen");
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Hoogte);
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    pg.E_Aanvangshoogte->setFocus();
    pg.E_Aanvangshoogte->selectAll();
    QTest::keyClicks(pg.E_Aanvangshoogte, "1.50");
    o.Wis();
    QListWidget* lijst = pg.CLB_SelecteerOnderdelen_Naam;
    // The list has already moved its current line by the time the height is refused, so the page
    // has to set that line back as well as keep the event.
    QTest::mouseClick(lijst->viewport(), Qt::LeftButton, {},
                      lijst->visualItemRect(Item(lijst, "Polsstokhoogspringen")).center());
    VerwerkGebeurtenissen();
    QCOMPARE(o.Getoond().size(), std::size_t{1});
    QCOMPARE(pg.L_GekozenOnderdeel->text(), QStringLiteral("Hoogspringen"));
    QCOMPARE(lijst->currentItem()->text(), QStringLiteral("Hoogspringen"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(pg.E_Aanvangshoogte));
    QCOMPARE(OnderdeelIn(c, "Hoogspringen").Aanvangshoogte.str(), std::string("100"));
}

// The tab bar takes no focus: the field of the tab being left stores
// before that tab is hidden, by mouse and by keyboard.
void OnderdelenTest::tabWisselenBewaartHetVeld_data() {
    QTest::addColumn<bool>("toetsenbord");
    QTest::addRow("klik op een tab") << false;
    QTest::addRow("Ctrl+Tab") << true;
}

void OnderdelenTest::tabWisselenBewaartHetVeld() {
    QFETCH(bool, toetsenbord);
    Opstelling o;
    TCategorie& c = VeldenWedstrijd(o);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, "Kogelstoten");
    pg.PC_SelecteerOnderdelen->setCurrentWidget(pg.TS_Technisch);
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    pg.E_GewichtMateriaal->setFocus();
    pg.E_GewichtMateriaal->selectAll();
    QTest::keyClicks(pg.E_GewichtMateriaal, "7.26kg");
    if (toetsenbord) {
        // Sent to the field and not to the tab widget, for that is where the keys go while the
        // user is typing.
        QTest::keyClick(pg.E_GewichtMateriaal, Qt::Key_Tab, Qt::ControlModifier);
    } else {
        QTabBar* balk = pg.PC_SelecteerOnderdelen->tabBar();
        const QPoint plek =
            balk->tabRect(pg.PC_SelecteerOnderdelen->indexOf(pg.TS_Algemeen)).center();
        QTest::mousePress(balk, Qt::LeftButton, {}, plek);
        VerwerkGebeurtenissen();
        QTest::mouseRelease(balk, Qt::LeftButton, {}, plek);
    }
    VerwerkGebeurtenissen();
    // Checked before the stored weight: had the tab not changed, the field would never have been
    // left and the next line would say nothing about switching.
    QVERIFY(pg.PC_SelecteerOnderdelen->currentWidget() != pg.TS_Technisch);
    QCOMPARE(OnderdeelIn(c, "Kogelstoten").GewichtMateriaal.str(), std::string("7.26kg"));
}

// Ctrl+Tab goes round the tabs the shown event has, never to a hidden one.
void OnderdelenTest::ctrlTabSlaatVerborgenTabsOver() {
    Opstelling o;
    VeldenWedstrijd(o);
    Open(o);
    OnderdelenPagina& pg = DePagina(o);
    Klik(pg.CLB_SelecteerOnderdelen_Naam, "Kogelstoten");
    QTabWidget* pc = pg.PC_SelecteerOnderdelen;
    pc->setCurrentWidget(pg.TS_Algemeen);
    o.venster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    pg.E_Tijdstip->setFocus();
    QStringList bezocht;
    // The shown event has three visible tabs, so the fourth step has to come back to the first one
    // visited. Hidden tabs such as "Hoogte" and "Loop" lie in between and must be passed over.
    for (int i = 0; i < 4; ++i) {
        QWidget* focus = QApplication::focusWidget();
        // The focus moves along with the tabs, so the receiver is looked up at each step. With no
        // focus at all the tab widget gets the key.
        QTest::keyClick(focus != nullptr ? focus : pc, Qt::Key_Tab, Qt::ControlModifier);
        VerwerkGebeurtenissen();
        bezocht << pc->tabText(pc->currentIndex());
        QVERIFY(pc->isTabVisible(pc->currentIndex()));
    }
    QCOMPARE(bezocht, (QStringList{"Technisch", "samenvoegen", "Algemeen", "Technisch"}));
}

// Creates the application object the widgets need and runs the slots. The class is defined in this
// source file, so the moc output has to be included after it.
QTEST_MAIN(OnderdelenTest)
#include "test_ui_onderdelen.moc"
