// The heats page: choosing an event, round or part, paging, hand edits and
// their checks, the automatic assignment of one event and of every event,
// merged events and storing.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <set>

#include "events/series.h"
#include "model/ploeg.h"
#include "model/programma.h"
#include "ui/paginas/serieindelingpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

// Drives the heats page through the real main window with Qt mouse and key events and checks three
// layers against each other: the widgets, the working rows in `Uitslagen` and the entries held by
// the events. Each test builds its own `Opstelling`, fills it with `MetDeelnemers`, picks an event
// with `Open` and then edits, pages or starts an automatic assignment. An edit first lives only in
// the rows, with `PaginaWijziging` at 6, and reaches the entries when it is stored, which brings
// the marker back to 0. Answers to questions have to be queued before the action that raises them.
constexpr const char* kPrestatieVraag =
    "Wilt u dat bij de serie indeling rekening gehouden wordt met ingevoerde beste prestaties of "
    "prestaties uit een vorige ronde? Houdt hierbij de officiële regels in gedachten.";
constexpr const char* kOverschrijvenVraag =
    "Alle reeds bestaande serie-indelingen worden overschreven, uw jurylijsten zullen dus niet "
    "meer kloppen, wilt u doorgaan?";
constexpr const char* kZekerVraag =
    "Hiermee worden ALLE indelingen van alle categorieen overschreven, reeds gemaakte jurylijsten "
    "worden onbruikbaar, weet u zeker dat u door wilt gaan?";
constexpr const char* kGegevensGewijzigd = "De gegevens zijn gewijzigd, wilt u deze opslaan?";

SerieIndelingPagina& DePagina(Opstelling& o) { return *o.venster->TS_SerieIndeling; }

// A category with `aantal` participants numbered from `eerste`, named by
// number, all entered in one event of the given kind.
TOnderdeel& MetDeelnemers(Opstelling& o, const std::string& categorie, const char* onderdeel,
                          std::uint8_t type, int aantal, std::int32_t eerste = 1) {
    TCategorie& c = o.VoegCategorieToe(categorie, false);
    c.VoegOnderdeelToe(std::make_unique<TOnderdeel>(onderdeel));
    // The event is held through a unique_ptr, so the reference handed back stays good when more
    // events or parts are added later. Tests rely on this to change the event before opening the
    // page and to read its entries afterwards.
    TOnderdeel& e = *c.Onderdelen.back();
    e.TypeOnderdeel = type;
    // Numbers run from `eerste` to `eerste + aantal - 1`: 2 participants from 11 gives 11 and 12.
    // With 0 the event exists but has no entries. Tests with two categories pass different starts,
    // so that a start number points to one participant in the whole meet.
    for (int i = 0; i < aantal; ++i) {
        auto d = std::make_unique<TDeelnemer>(eerste + i);
        d->Achternaam = "Atleet" + std::to_string(eerste + i);
        d->Vereniging = i % 2 == 0 ? "AV Snel" : "Phanos";
        c.Ploegen.front()->VoegDeelnemerToe(std::move(d));
        e.SchrijfIn(eerste + i, 0);
    }
    return e;
}

// Acts as a user picking an entry by its text. Setting the index from code does not make Qt emit
// `activated`, so the signal is sent by hand after the index is in place. A text that is not in
// the list gives -1 and fails before it can be used as an index.
void Kies(QComboBox* keuze, const QString& tekst) {
    const int i = keuze->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    keuze->setCurrentIndex(i);
    emit keuze->activated(i);
}

// Opens the page through the step menu and chooses category and event
// (and, when given, the round or part).
void Open(Opstelling& o, const QString& categorie, const QString& onderdeel,
          const QString& sub = {}) {
    o.KlikStap(QStringLiteral("Serie-indelingen"));
    QCOMPARE(o.venster->PageControl1->currentWidget(), &DePagina(o));
    // The order matters: the event list stays hidden until a category is chosen, and the list of
    // rounds or parts depends on the event. An empty `sub` leaves that last list untouched, which
    // is what a test wants when it looks at the page before a round is picked.
    Kies(DePagina(o).CB_CategorieenSerie, categorie);
    Kies(DePagina(o).CB_OnderdelenSerie, onderdeel);
    if (!sub.isEmpty()) {
        Kies(DePagina(o).CB_OnderdelenMeerkampSerie, sub);
    }
}

// Reads the entry held by the event, not the row on the page, so a test can tell a pending edit
// from a stored one. The start number must be entered in the event, since the search result is
// dereferenced unchecked.
const TPrestatie& Inschrijving(const TOnderdeel& e, std::int32_t startnummer) {
    return *e.Prestatie(e.ZoekPrestatie(startnummer));
}

void Toets(QWidget* w, Qt::Key toets) {
    QTest::keyClick(w, toets);
    VerwerkGebeurtenissen();
}

} // namespace

// Qt Test runs each private slot as a test, apart from those ending in `_data`, which fill the
// table for the slot of the same name; that slot then runs once per row. The class has no fields,
// so nothing carries over from one test or row to the next.
class SerieIndelingTest : public QObject {
    Q_OBJECT
  private slots:
    void OpeningShowsOnlyTheCategories();
    void PagesOfSixteenRows_data();
    void PagesOfSixteenRows();
    void EventWithRoundsOffersItselfAndItsRounds();
    void HeatEditChangesTheRowNotTheEntry();
    void HandEditsAreChecked_data();
    void HandEditsAreChecked();
    void FieldEventHasNoHeatsAndStoresHeatOne();
    void MergedEventsShowTogetherAndStoreApart();
    void AutoSerieAssignsTheRowsOnly();
    void AutoSerieInTheCompetitionRotatesWithoutAsking();
    void AutoSerieThatCannotReadASeedChangesNothing();
    void LastCombinedPartIsSeededByPoints();
    void GroupsShowOnlyForSplitEvents();
    void PupilsCopyQuestionGoesThroughFieldParts_data();
    void PupilsCopyQuestionGoesThroughFieldParts();
    void AllesIndelen_data();
    void AllesIndelen();
    void EnterGoesFromHeatToLaneToNextRow();
    void PagingKeepsTheCursorRow();
    void LeavingWithEditsAsksToStore();
    void KeysStillWorkAfterMinimising();
};

void SerieIndelingTest::OpeningShowsOnlyTheCategories() {
    Opstelling o;
    MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 3);
    MetDeelnemers(o, kMeisjesD, "100m", Type::Sprint, 2, 11);
    o.KlikStap(QStringLiteral("Serie-indelingen"));
    SerieIndelingPagina& s = DePagina(o);
    QCOMPARE(o.venster->L_MenuItem->text(), QStringLiteral("Aanmaken serie-indelingen"));
    QCOMPARE(s.CB_CategorieenSerie->count(), 2);
    QCOMPARE(s.CB_CategorieenSerie->itemText(1), QString::fromLatin1(kMeisjesD));
    QVERIFY(s.CB_OnderdelenSerie->isHidden());
    QVERIFY(s.CB_OnderdelenMeerkampSerie->isHidden());
    QVERIFY(s.P_AlleSeries->isHidden());
    // With no event chosen there is nothing to assign or store, so both actions must be off even
    // though the meet has entries.
    QVERIFY(!s.L_AutoSerie->isEnabled());
    QVERIFY(!o.venster->A_OpslaanSerie->isEnabled());
    Kies(s.CB_CategorieenSerie, kMeisjesD);
    // The index counts from 0 in the order the categories were added, so the girls, added second,
    // are 1.
    QCOMPARE(o.p.HuidigeCategorie, 1);
    QVERIFY(!s.CB_OnderdelenSerie->isHidden());
    QCOMPARE(s.CB_OnderdelenSerie->count(), 1);
    QVERIFY(s.P_AlleSeries->isHidden());
}

// `max` is the number of pages, the entries divided by 16 and rounded up: 17 gives 2 and 40 gives
// 3. An event without entries shows "0" as its last page while the current page still reads 1.
// `volgende` tells whether the button to the next page is enabled at the start.
void SerieIndelingTest::PagesOfSixteenRows_data() {
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("max");
    QTest::addColumn<bool>("volgende");
    QTest::newRow("no entries") << 0 << "0" << false;
    QTest::newRow("16 make one page") << 16 << "1" << false;
    QTest::newRow("17 make two") << 17 << "2" << true;
    QTest::newRow("40 make three") << 40 << "3" << true;
}

void SerieIndelingTest::PagesOfSixteenRows() {
    QFETCH(int, aantal);
    QFETCH(QString, max);
    QFETCH(bool, volgende);
    Opstelling o;
    MetDeelnemers(o, kJongensD, "100m", Type::Sprint, aantal);
    // The step needs a participant somewhere in the meet.
    MetDeelnemers(o, kMeisjesD, "100m", Type::Sprint, 1, 99);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    QVERIFY(!s.P_AlleSeries->isHidden());
    QCOMPARE(s.L_PaginaHuidig->text(), QStringLiteral("1"));
    QCOMPARE(s.L_PaginaMax->text(), max);
    QCOMPARE(s.L_DownSerie->isEnabled(), volgende);
    QVERIFY(!s.L_UpSerie->isEnabled());
    // Rows 1 up to this number are filled on the first page; with 17 entries that is 16, with none
    // it is 0. The loop then checks both sides of that border: a filled row has a start number and
    // a lane field, a spare row has an empty label and a hidden field.
    const int opEerste = std::min(aantal, 16);
    for (int r = 1; r <= 16; ++r) {
        QCOMPARE(!s.StartnummerLabel(r)->text().isEmpty(), r <= opEerste);
        QCOMPARE(!s.BaanEdit(r)->isHidden(), r <= opEerste);
    }
    if (!volgende) {
        return;
    }
    // The last page shows what is left.
    while (s.L_DownSerie->isEnabled()) {
        QTest::mouseClick(s.L_DownSerie, Qt::LeftButton);
    }
    // Rows left on the last page: 17 - 16 = 1, and 40 - 32 = 8. The checks below also look at row
    // `rest + 1`, so a data row with a next page must not be a multiple of 16: 32 would give 16
    // and ask for row 17.
    const int rest = aantal - (max.toInt() - 1) * 16;
    QCOMPARE(s.L_PaginaHuidig->text(), max);
    QVERIFY(s.L_UpSerie->isEnabled());
    QCOMPARE(s.StartnummerLabel(rest)->text(),
             QString::number(o.p.Uitslagen[static_cast<std::size_t>(aantal - 1)].Startnummer));
    QVERIFY(s.StartnummerLabel(rest + 1)->text().isEmpty());
    QVERIFY(s.SerieEdit(rest + 1)->isHidden());
    QTest::mouseClick(s.L_UpSerie, Qt::LeftButton);
    QCOMPARE(s.L_PaginaHuidig->text(), QString::number(max.toInt() - 1));
    QVERIFY(s.L_DownSerie->isEnabled());
}

void SerieIndelingTest::EventWithRoundsOffersItselfAndItsRounds() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 10);
    // Rounds are nested events below the main one. The final gets only participants 1 to 3, so the
    // number of rows, 3 or 10, shows which of the two the page has loaded.
    e.Finale = 1;
    e.Onderdelen.push_back(std::make_unique<TOnderdeel>("100m finale"));
    TOnderdeel& finale = *e.Onderdelen.back();
    finale.TypeOnderdeel = Type::Sprint;
    for (std::int32_t s = 1; s <= 3; ++s) {
        finale.SchrijfIn(s, 0);
    }
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    // An event with rounds does not show its heats straight away: the third list first has to say
    // which round is meant. It offers the event itself at place 0, followed by the round.
    QVERIFY(s.P_AlleSeries->isHidden());
    QCOMPARE(s.CB_OnderdelenMeerkampSerie->count(), 2);
    QCOMPARE(s.CB_OnderdelenMeerkampSerie->itemText(0), QStringLiteral("100m"));
    Kies(s.CB_OnderdelenMeerkampSerie, QStringLiteral("100m finale"));
    // The sub index points into the nested events, not into the list on the page: the final stands
    // at place 1 of the list but is sub-event 0. The event itself is -1, as checked further down.
    QCOMPARE(o.p.HuidigSubOnderdeel, 0);
    QCOMPARE(o.p.Uitslagen.size(), std::size_t{3});
    QVERIFY(o.venster->A_Kwalificatie->isEnabled());
    Kies(s.CB_OnderdelenMeerkampSerie, QStringLiteral("100m"));
    QCOMPARE(o.p.HuidigSubOnderdeel, -1);
    QCOMPARE(o.p.Uitslagen.size(), std::size_t{10});
}

void SerieIndelingTest::HeatEditChangesTheRowNotTheEntry() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 40);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    QVERIFY(!o.venster->A_Kwalificatie->isEnabled());
    QTest::mouseClick(s.L_DownSerie, Qt::LeftButton);
    QCOMPARE(s.L_PaginaHuidig->text(), QStringLiteral("2"));
    // Row 5 of page 2 is index 16 + 5 - 1 = 20 in `Uitslagen`. The start number is kept because
    // the entry has to be looked up by participant, not by its place on the page.
    const std::int32_t nummer = o.p.Uitslagen[20].Startnummer;
    QCOMPARE(s.StartnummerLabel(5)->text(), QString::number(nummer));
    o.Typ(s.SerieEdit(5), QStringLiteral("3"));
    QCOMPARE(int{o.p.Uitslagen[20].Serie}, 3);
    QCOMPARE(int{o.p.PaginaWijziging}, 6);
    // The entry must still have heat 0 here. Only F10 further down copies the row to it, clears
    // the page's marker and sets `Gewijzigd`.
    QCOMPARE(int{Inschrijving(e, nummer).Serie}, 0);
    // Paging keeps the edit in the row.
    QTest::mouseClick(s.L_UpSerie, Qt::LeftButton);
    QTest::mouseClick(s.L_DownSerie, Qt::LeftButton);
    QCOMPARE(s.SerieEdit(5)->text(), QStringLiteral("3"));
    // F10, wherever the focus is on the page.
    s.BaanEdit(2)->setFocus();
    Toets(s.BaanEdit(2), Qt::Key_F10);
    QCOMPARE(int{Inschrijving(e, nummer).Serie}, 3);
    QCOMPARE(int{o.p.PaginaWijziging}, 0);
    QCOMPARE(int{o.p.Gewijzigd}, 1);
}

// `waarde` is what the row must hold afterwards. For a refused text that is the starting value set
// in the test, 2 for the heat and 5 for the lane; for an accepted text it is the number itself. An
// empty `melding` means that no message may appear.
void SerieIndelingTest::HandEditsAreChecked_data() {
    QTest::addColumn<bool>("baan");
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("waarde");
    QTest::addColumn<QString>("melding");
    const QString geen;
    QTest::newRow("heat 12") << false << "12" << 12 << geen;
    QTest::newRow("heat not a number") << false << "a" << 2 << "'a' is geen geldig geheel getal.";
    QTest::newRow("heat above a byte")
        << false << "300" << 2 << "Een serienummer ligt tussen 0 en 255.";
    QTest::newRow("lane 7") << true << "7" << 7 << geen;
    QTest::newRow("lane not a number") << true << "4b" << 5 << "'4b' is geen geldig geheel getal.";
    QTest::newRow("lane below 0") << true << "-1" << 5 << "Een baannummer kan niet negatief zijn.";
}

void SerieIndelingTest::HandEditsAreChecked() {
    QFETCH(bool, baan);
    QFETCH(QString, tekst);
    QFETCH(int, waarde);
    QFETCH(QString, melding);
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 1);
    // Heat and lane start with different values, neither of them 0, so a refused edit that
    // restored the wrong field, or simply cleared it, would be noticed.
    e.Prestaties[0]->Serie = 2;
    e.Prestaties[0]->Baan = 5;
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    QLineEdit* veld = baan ? s.BaanEdit(1) : s.SerieEdit(1);
    // The whole text at once, as pasting gives it: typing checks every
    // keystroke's text.
    veld->setText(tekst);
    const THUitslagen& rij = o.p.Uitslagen[0];
    QCOMPARE(baan ? rij.Baan : int{rij.Serie}, waarde);
    if (melding.isEmpty()) {
        QVERIFY(o.Getoond().empty());
        QCOMPARE(veld->text(), tekst);
    } else {
        // After a refusal the field must go back to the value in the row, so that the page does
        // not show a text that was never taken over.
        QCOMPARE(o.Getoond().back(), melding.toStdString());
        QCOMPARE(veld->text(), QString::number(waarde));
    }
}

void SerieIndelingTest::FieldEventHasNoHeatsAndStoresHeatOne() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "Verspringen", Type::Springen, 5);
    for (const auto& pr : e.Prestaties) {
        // Heat 4 is set on purpose: the page hides the heat fields for this event, and storing
        // must still turn every 4 into 1. The order runs against the start numbers, participant 1
        // having 5 and participant 5 having 1, so a renumbering by row or start number would show
        // up.
        pr->Serie = 4;
        pr->Baan = 6 - pr->Startnummer;
    }
    Open(o, kJongensD, "Verspringen");
    SerieIndelingPagina& s = DePagina(o);
    for (int r = 1; r <= 5; ++r) {
        QVERIFY(s.SerieEdit(r)->isHidden());
        QVERIFY(!s.BaanEdit(r)->isHidden());
    }
    // Enter goes from lane to lane.
    s.BaanEdit(1)->setFocus();
    Toets(s.BaanEdit(1), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.BaanEdit(2));
    QTest::mouseClick(s.L_OpslaanSerie, Qt::LeftButton);
    for (const auto& pr : e.Prestaties) {
        QCOMPARE(int{pr->Serie}, 1);
        QCOMPARE(pr->Baan, 6 - pr->Startnummer);
    }
}

void SerieIndelingTest::MergedEventsShowTogetherAndStoreApart() {
    Opstelling o;
    TOnderdeel& jongens = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 3);
    TOnderdeel& meisjes = MetDeelnemers(o, kMeisjesD, "100m", Type::Sprint, 2, 11);
    // Both events, the boys' own included, point to category 0 and event 0, which is the boys'
    // 100m. That shared pair is what joins them into one list of five rows.
    for (TOnderdeel* e : {&jongens, &meisjes}) {
        e->SamenvoegenCategorie = 0;
        e->SamenvoegenOnderdeel = 0;
    }
    Open(o, kMeisjesD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    QCOMPARE(o.p.Uitslagen.size(), std::size_t{5});
    for (int r = 1; r <= 5; ++r) {
        // The number is read from the row, so the test does not depend on the order in which the
        // merged rows appear. Participant 3 gets heat 1 and lane 5, participant 12 gets heat 2 and
        // lane 4.
        const std::int32_t nummer = s.StartnummerLabel(r)->text().toInt();
        o.Typ(s.SerieEdit(r), QString::number(nummer > 10 ? 2 : 1));
        o.Typ(s.BaanEdit(r), QString::number(nummer % 10 + 2));
    }
    QVERIFY(o.venster->A_OpslaanSerie->isEnabled());
    o.venster->A_OpslaanSerie->trigger();
    for (const TOnderdeel* e : {&jongens, &meisjes}) {
        // The counts guard against rows landing in the wrong event: after storing, the boys still
        // have 3 entries and the girls 2, each with their own heat and lane.
        QCOMPARE(e->Prestaties.size(), std::size_t{e == &jongens ? 3u : 2u});
        for (const auto& pr : e->Prestaties) {
            QCOMPARE(int{pr->Serie}, pr->Startnummer > 10 ? 2 : 1);
            QCOMPARE(pr->Baan, pr->Startnummer % 10 + 2);
        }
    }
    // The girls' category stays the chosen one, although the merge points to the boys' category 0.
    QCOMPARE(o.p.HuidigeCategorie, 1);
    QCOMPARE(int{o.p.PaginaWijziging}, 0);
}

void SerieIndelingTest::AutoSerieAssignsTheRowsOnly() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 20);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    // A source that returns 0 on each draw makes the assignment repeatable. It has to be in place
    // before F6 starts the assignment.
    s.MaakWillekeurig = [] { return Willekeurig([](int) { return 0; }); };
    o.gebruiker.VolgendAntwoord(Antwoord::Nee);
    Toets(s.BaanEdit(3), Qt::Key_F6);
    QCOMPARE(o.Getoond(), std::vector<std::string>{kPrestatieVraag});
    // Collects each pair of heat and lane. `emplace` reports false for a pair that is already
    // there, so two participants in the same lane of the same heat fail the test. Which
    // participant gets which place is left open.
    std::set<std::pair<int, int>> plekken;
    for (const THUitslagen& rij : o.p.Uitslagen) {
        QVERIFY(rij.Serie >= 1 && rij.Serie <= 3);
        QVERIFY(plekken.emplace(rij.Serie, rij.Baan).second);
    }
    QCOMPARE(int{o.p.PaginaWijziging}, 6);
    QCOMPARE(s.SerieEdit(1)->text(), QString::number(o.p.Uitslagen[0].Serie));
    // The assignment is only a proposal in the rows. The entries keep lane 0 until the user
    // stores.
    for (const auto& pr : e.Prestaties) {
        QCOMPARE(pr->Baan, 0);
    }
}

void SerieIndelingTest::AutoSerieInTheCompetitionRotatesWithoutAsking() {
    Opstelling o;
    o.p.Wedstrijd->WedstrijdType = 1;
    o.p.Wedstrijd->CompetitieKeuze = 2;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "Speerwerpen", Type::Werpen, 2);
    TCategorie& c = *o.p.Wedstrijd->Categorieen.back();
    // Participant 2 in a second team with draw order 3; the first team has 1.
    c.Ploegen.front()->Lootvolgorde = 1;
    c.Ploegen.push_back(std::make_unique<TPloeg>("Club B", 1));
    c.Ploegen.back()->Lootvolgorde = 3;
    // Moving the pointer out leaves an empty one at the end of the first team, which has to be
    // popped at once so that the team holds no null participant. With two participants the last
    // one is number 2. Its entry is then given team number 1 to match the new team.
    c.Ploegen.back()->Deelnemers.push_back(std::move(c.Ploegen.front()->Deelnemers.back()));
    c.Ploegen.front()->Deelnemers.pop_back();
    e.Prestaties[1]->PloegNummer = 1;
    Open(o, kJongensD, "Speerwerpen");
    // Clears what was shown before, so that the check after the click covers only the assignment
    // itself: in this competition setting it must not ask about performances.
    o.Wis();
    QTest::mouseClick(DePagina(o).L_AutoSerie, Qt::LeftButton);
    QVERIFY(o.Getoond().empty());
    for (const THUitslagen& rij : o.p.Uitslagen) {
        QCOMPARE(int{rij.Serie}, 1);
        // Lanes follow the team's draw order and not the row: participant 1, in the team with
        // order 1, gets 8, and participant 2, in the team with order 3, gets 2.
        QCOMPARE(rij.Baan, rij.Startnummer == 1 ? 8 : 2);
    }
    QCOMPARE(int{o.p.PaginaWijziging}, 6);
}

void SerieIndelingTest::AutoSerieThatCannotReadASeedChangesNothing() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 3);
    // A comma makes this performance unreadable as a seed. Answering yes to the question makes the
    // assignment use the performances, so it meets this text.
    e.Prestaties[1]->BestePrestatie = "12,3";
    Open(o, kJongensD, "100m");
    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    QTest::mouseClick(DePagina(o).L_AutoSerie, Qt::LeftButton);
    QCOMPARE(o.Getoond().back(), MeldingOnleesbarePrestatie("12,3"));
    // One unreadable seed stops the whole assignment: the two other participants get no lane
    // either, and the page does not count as changed.
    QCOMPARE(int{o.p.PaginaWijziging}, 0);
    for (const THUitslagen& rij : o.p.Uitslagen) {
        QCOMPARE(rij.Baan, 0);
    }
}

void SerieIndelingTest::LastCombinedPartIsSeededByPoints() {
    Opstelling o;
    TOnderdeel& m = MetDeelnemers(o, kJongensD, "Tienkamp", Type::Meerkamp, 12);
    m.IsMeerkamp = 1;
    for (const char* naam : {"100m", "1500m"}) {
        m.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& deel = *m.Onderdelen.back();
        // The second character tells the two names apart: '0' in "100m" makes a sprint, '5' in
        // "1500m" makes a run on time.
        deel.TypeOnderdeel = naam[1] == '0' ? Type::Sprint : Type::LoopTijd;
        deel.IsMeerkamp = 1;
        deel.BaanKeuze = 1; // 9 per heat with 6 round lanes
        for (std::int32_t s = 1; s <= 12; ++s) {
            // All twelve get the same best performance, so it cannot decide the heats. Only the
            // points of the combined event can produce the split expected below.
            deel.SchrijfIn(s, 0).BestePrestatie = "4.30.00";
        }
    }
    // The points so far: participant s has 1000 + 100 s.
    for (std::size_t i = 0; i < m.Prestaties.size(); ++i) {
        // Points belong to the entry in the combined event, not to that in the part. Participant
        // 12 comes to 2200, 7 to 1700 and 6 to 1600, so the border between the heats lies between
        // 7 and 6.
        m.Prestaties[i]->Punten = 1000 + 100 * m.Prestaties[i]->Startnummer;
    }
    Open(o, kJongensD, "Tienkamp", "1500m");
    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    QTest::mouseClick(DePagina(o).L_AutoSerie, Qt::LeftButton);
    // Two heats of 6: the six best totals run together in the first.
    for (const THUitslagen& rij : o.p.Uitslagen) {
        QCOMPARE(int{rij.Serie}, rij.Startnummer > 6 ? 1 : 2);
    }
}

void SerieIndelingTest::GroupsShowOnlyForSplitEvents() {
    // The entries carry groups 1 and 2 in both passes; only `AantalGroepen` differs. With one
    // group the column must stay hidden and the label empty, even though the entry of participant
    // 4 says group 2.
    for (const int groepen : {1, 2}) {
        Opstelling o;
        TOnderdeel& e = MetDeelnemers(o, kJongensD, "Kogelstoten", Type::Werpen, 4);
        e.AantalGroepen = groepen;
        for (const auto& pr : e.Prestaties) {
            pr->Groep = static_cast<std::uint8_t>(pr->Startnummer <= 2 ? 1 : 2);
        }
        Open(o, kJongensD, "Kogelstoten");
        SerieIndelingPagina& s = DePagina(o);
        QCOMPARE(s.L_groepAofB1->isVisibleTo(&s), groepen == 2);
        QCOMPARE(s.GroepLabel(4)->text(), groepen == 2 ? QStringLiteral("2") : QString());
    }
}

// The page is opened on the high jump. The offers must name the long jump and then the ball throw,
// skipping the sprint, which has an order but is no field event, and the shot put, which has none.
// The first yes ends the questions; after two refusals the ordinary question about performances
// follows.
void SerieIndelingTest::PupilsCopyQuestionGoesThroughFieldParts_data() {
    QTest::addColumn<QList<int>>("antwoorden"); // 1 Ja, 0 Nee
    QTest::addColumn<QStringList>("vragen");
    QTest::addColumn<bool>("overgenomen");
    const QString over = QStringLiteral("Wilt u de serieindeling overnemen van %1 ?");
    QTest::newRow("yes to the first")
        << QList<int>{1} << QStringList{over.arg("Verspringen")} << true;
    QTest::newRow("no, no, then performances")
        << QList<int>{0, 0, 0}
        << QStringList{over.arg("Verspringen"), over.arg("Balwerpen"), kPrestatieVraag} << false;
}

void SerieIndelingTest::PupilsCopyQuestionGoesThroughFieldParts() {
    QFETCH(QList<int>, antwoorden);
    QFETCH(QStringList, vragen);
    QFETCH(bool, overgenomen);
    Opstelling o;
    TOnderdeel& m = MetDeelnemers(o, "Meisjes pupillen A", "Vierkamp", Type::Meerkamp, 6);
    m.IsMeerkamp = 1;
    const std::vector<std::pair<const char*, std::uint8_t>> delen{
        {"60m", Type::Sprint},
        {"Verspringen", Type::Springen},
        {"Hoogspringen", Type::HoogPolshoog},
        {"Balwerpen", Type::Werpen},
        {"Kogelstoten", Type::Werpen}};
    for (const auto& [naam, type] : delen) {
        m.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& deel = *m.Onderdelen.back();
        deel.TypeOnderdeel = type;
        deel.IsMeerkamp = 1;
        for (std::int32_t s = 1; s <= 6; ++s) {
            TPrestatie& pr = deel.SchrijfIn(s, 0);
            // The sprint, the long jump and the ball throw have an order
            // already; the shot put has none.
            const std::string n = naam;
            if (n == "60m" || n == "Verspringen" || n == "Balwerpen") {
                pr.Serie = 1;
                // The long jump runs in reverse, participant 1 at 6 and participant 6 at 1, while
                // the other two follow the start number. A copy from the wrong part would
                // therefore give different lanes.
                pr.Baan = n == "Verspringen" ? 7 - s : s;
            }
        }
    }
    Open(o, "Meisjes pupillen A", "Vierkamp", "Hoogspringen");
    SerieIndelingPagina& s = DePagina(o);
    QCOMPARE(o.p.HuidigSubOnderdeel, 2);
    for (const int a : antwoorden) {
        o.gebruiker.VolgendAntwoord(a == 1 ? Antwoord::Ja : Antwoord::Nee);
    }
    s.MaakWillekeurig = [] { return Willekeurig([](int) { return 0; }); };
    QTest::mouseClick(s.L_AutoSerie, Qt::LeftButton);
    QStringList gevraagd;
    for (const std::string& t : o.Getoond()) {
        gevraagd << QString::fromStdString(t);
    }
    QCOMPARE(gevraagd, vragen);
    // Checks the other direction as well: a question that was expected but never asked would leave
    // an answer in the queue.
    QVERIFY(o.gebruiker.AlleAntwoordenGebruikt());
    for (const THUitslagen& rij : o.p.Uitslagen) {
        QVERIFY(rij.Baan >= 1 && rij.Baan <= 6);
        if (overgenomen) {
            QCOMPARE(rij.Baan, 7 - rij.Startnummer);
        }
    }
}

// `vragen` counts only the questions of the assignment itself, in their fixed order. The question
// about storing the hand edit is not in that count, so the rows that stop early hold one answer
// more than `vragen`.
void SerieIndelingTest::AllesIndelen_data() {
    QTest::addColumn<QList<int>>("antwoorden"); // 1 Ja, 0 Nee
    QTest::addColumn<int>("vragen");
    QTest::addColumn<bool>("ingedeeld");
    QTest::newRow("yes, yes") << QList<int>{1, 1, 0} << 3 << true;
    // After No the page is built again for the choice; the hand edit
    // waiting on it is first offered for storing (here declined).
    QTest::newRow("no") << QList<int>{0, 0} << 1 << false;
    QTest::newRow("yes, no") << QList<int>{1, 0, 0} << 2 << false;
}

void SerieIndelingTest::AllesIndelen() {
    QFETCH(QList<int>, antwoorden);
    QFETCH(int, vragen);
    QFETCH(bool, ingedeeld);
    Opstelling o;
    TOnderdeel& sprint = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 12);
    TOnderdeel& ver = MetDeelnemers(o, kMeisjesD, "Verspringen", Type::Springen, 5, 21);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    // A hand edit waits on the page.
    o.Typ(s.BaanEdit(1), QStringLiteral("9"));
    QCOMPARE(int{o.p.PaginaWijziging}, 6);
    for (const int a : antwoorden) {
        o.gebruiker.VolgendAntwoord(a == 1 ? Antwoord::Ja : Antwoord::Nee);
    }
    o.Wis();
    QTest::mouseClick(s.Button4, Qt::LeftButton);
    const std::vector<std::string> alle{kOverschrijvenVraag, kZekerVraag, kPrestatieVraag};
    // Takes the first `vragen` texts, so the number may not exceed the three in `alle`. With "yes,
    // no" this leaves the first two, and the question about storing is added behind them.
    std::vector<std::string> gevraagd(alle.begin(), alle.begin() + vragen);
    if (!ingedeeld) {
        gevraagd.push_back(kGegevensGewijzigd);
    }
    QCOMPARE(o.Getoond(), gevraagd);
    for (const TOnderdeel* e : {&sprint, &ver}) {
        for (const auto& pr : e->Prestaties) {
            // Both events are checked although only the 100m is open: after two confirmations the
            // whole meet is assigned and stored at once, and after a refusal not a single entry
            // may have changed.
            QCOMPARE(pr->Baan > 0, ingedeeld);
            QCOMPARE(pr->Serie > 0, ingedeeld);
        }
    }
    QCOMPARE(o.p.HuidigeCategorie, 0);
    QCOMPARE(o.p.HuidigOnderdeel, 0);
    if (ingedeeld) {
        // After a full assignment the waiting lane 9 is dropped without the question about
        // storing, because the new assignment replaces it.
        QCOMPARE(int{o.p.PaginaWijziging}, 0);
        // The page shows the stored heats of the event chosen.
        QCOMPARE(s.BaanEdit(1)->text(), QString::number(o.p.Uitslagen[0].Baan));
        QCOMPARE(Inschrijving(sprint, o.p.Uitslagen[0].Startnummer).Baan, o.p.Uitslagen[0].Baan);
    } else {
        // The page shows the stored lanes again.
        QCOMPARE(int{o.p.PaginaWijziging}, 0);
        QCOMPARE(s.BaanEdit(1)->text(), QStringLiteral("0"));
    }
}

void SerieIndelingTest::EnterGoesFromHeatToLaneToNextRow() {
    Opstelling o;
    MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 18);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    // Qt reports a focus widget only for the active window, so the test waits for that before it
    // relies on `focusWidget`.
    s.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.SerieEdit(1)->setFocus();
    const std::vector<QLineEdit*> weg{s.BaanEdit(1), s.SerieEdit(2), s.BaanEdit(2), s.SerieEdit(3)};
    for (QLineEdit* volgende : weg) {
        // The key goes to whatever has the focus now, not to a named field, so each step builds on
        // the one before and a single wrong jump breaks the chain.
        Toets(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), volgende);
    }
    // From the last lane of page 1 to the first heat of page 2.
    s.BaanEdit(16)->setFocus();
    Toets(s.BaanEdit(16), Qt::Key_Return);
    QCOMPARE(s.L_PaginaHuidig->text(), QStringLiteral("2"));
    QCOMPARE(QApplication::focusWidget(), s.SerieEdit(1));
    // Index 16 is the seventeenth row, the first that no longer fits on page 1.
    QCOMPARE(s.StartnummerLabel(1)->text(), QString::number(o.p.Uitslagen[16].Startnummer));
}

void SerieIndelingTest::PagingKeepsTheCursorRow() {
    Opstelling o;
    MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 20);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    s.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.window()));
    s.BaanEdit(3)->setFocus();
    QTest::mouseClick(s.L_DownSerie, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), s.BaanEdit(3));
    // Page 2 holds four rows: the cursor goes to the last of them.
    s.SerieEdit(4)->setFocus();
    QTest::mouseClick(s.L_UpSerie, Qt::LeftButton);
    s.SerieEdit(9)->setFocus();
    QTest::mouseClick(s.L_DownSerie, Qt::LeftButton);
    // The column is kept as well as the row: from heat field 9 the cursor lands in heat field 4,
    // not in a lane field.
    QCOMPARE(QApplication::focusWidget(), s.SerieEdit(4));
}

void SerieIndelingTest::LeavingWithEditsAsksToStore() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 4);
    MetDeelnemers(o, kMeisjesD, "100m", Type::Sprint, 2, 11);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    o.Typ(s.BaanEdit(2), QStringLiteral("8"));
    const std::int32_t nummer = o.p.Uitslagen[1].Startnummer;
    o.Wis();
    // The answer must be waiting before the category changes, since that choice itself raises the
    // question. Yes has to store into the event being left, which is why the boys' entry is
    // checked afterwards.
    o.gebruiker.VolgendAntwoord(Antwoord::Ja);
    Kies(s.CB_CategorieenSerie, kMeisjesD);
    QCOMPARE(o.Getoond(), std::vector<std::string>{kGegevensGewijzigd});
    QCOMPARE(Inschrijving(e, nummer).Baan, 8);
    QCOMPARE(int{o.p.PaginaWijziging}, 0);
    // The new category has no event chosen yet, so no rows may remain from the previous one.
    QVERIFY(s.BaanEdit(1)->isHidden());
}

// Minimising the window and bringing it back leaves F10 working: the page
// is still the one shown.
void SerieIndelingTest::KeysStillWorkAfterMinimising() {
    Opstelling o;
    TOnderdeel& e = MetDeelnemers(o, kJongensD, "100m", Type::Sprint, 4);
    Open(o, kJongensD, "100m");
    SerieIndelingPagina& s = DePagina(o);
    o.Typ(s.BaanEdit(2), QStringLiteral("7"));
    // Row 2 is index 1. The edit sits there while F10 is later pressed in row 1, so storing has to
    // cover the page and not just the field with the focus.
    const std::int32_t nummer = o.p.Uitslagen[1].Startnummer;
    o.venster->setWindowState(Qt::WindowMinimized);
    VerwerkGebeurtenissen();
    o.venster->setWindowState(Qt::WindowNoState);
    o.venster->activateWindow();
    // Key presses and focus need the window to be active again, which the window system may do
    // with a delay after restoring.
    QVERIFY(QTest::qWaitForWindowActive(o.venster.get()));
    QVERIFY(o.venster->A_OpslaanSerie->isEnabled());
    s.BaanEdit(1)->setFocus();
    Toets(s.BaanEdit(1), Qt::Key_F10);
    QCOMPARE(Inschrijving(e, nummer).Baan, 7);
    QCOMPARE(int{o.p.PaginaWijziging}, 0);
}

// Supplies `main` with an application object and runs the slots. The moc include after it is
// needed because the class with `Q_OBJECT` is declared in a source file and not in a header.
QTEST_MAIN(SerieIndelingTest)
#include "test_ui_serieindeling.moc"
