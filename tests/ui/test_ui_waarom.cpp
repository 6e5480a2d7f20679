// "Waarom??": the button under the hint bar and the explanation it shows
// for each page, kind of meet, meet date and choice on the heats page.
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include "model/programma.h"
#include "ui/dialogen/waaromdialoog.h"
#include "ui/gedeeld/hints.h"
#include "ui/paginas/serieindelingpagina.h"
#include "venstertest.h"

using namespace zul;
using namespace zul::test;

namespace {

enum class MeetSoort { Open, Standaard, Eigen };

// How far the user got on the heats page.
enum class SerieStap { Niets, Categorie, Onderdeel, Ronde };

// Compared line by line and character by character, so leading spaces and empty strings count too.
// A change of wording in the program needs the same change here.
const QStringList kOpenKnoppen{
    "De wedstrijd is van het type `OPENWEDSTRIJD`, de volgende knoppen zijn beschikbaar: ",
    "- `Extra categorie` Hiermee kunt u een deelnemer in een extra categorie indelen",
    "- `Extra gegevens` Hiermee kunt u de beste prestaties van de deelnemer invoeren",
    "   De beste prestaties worden gebruikt bij de bepalen van de serie-indelingen",
    "- `Wijzig startnr`, `Zoeken`, `Verwijder deelnemer` en `Opslaan`",
    "",
    "Achter categorie, staan alle categorieen die u heeft geselecteerd",
    "u kunt deze wijzigen door op `Categorieen` te klikken in het contextmenu",
    "",
    "Nadat u een categorie heeft geselecteerd, kunt u daaronder de onderdelen selecteren",
    "u kunt deze wijzigen door op `Onderdelen` te klikken in het contextmenu"};

const QStringList kCompetitieKnoppen{
    "De wedstrijd is van het type `COMPETITIE`, de volgende knoppen zijn beschikbaar: ",
    "- `Deelnemers comp` Hiermee kunt gemakkelijk de onderdelen wijzigen per ploeg",
    "   Hiermee kunt u op de wedstrijddag snel de laatste wijzigingen toepassen",
    "- `Wijzig startnr`, `Zoeken`, `Verwijder deelnemer` en `Opslaan`"};
const QString kExtraCategorie =
    "- `Extra categorie` Hiermee kunt u een deelnemer in een extra categorie indelen";
// Differs from kEigenCategorieen only in the official status and in whether new categories can be
// made. The empty first string is the blank line that sets the block apart.
const QStringList kStandaardCategorieen{
    "", "Achter categorie, staan de competitie categorieen",
    "Deze competitiewedstrijd is een officiele ORVA Competitie",
    "Via contextmenu `categorieen` kunt u de juiste categorieen selecteren",
    "Het is niet mogelijk om nieuwe categorieen aan te maken"};
const QStringList kEigenCategorieen{
    "", "Achter categorie, staan de competitie categorieen",
    "Deze competitiewedstrijd is GEEN officiele ORVA Competitie",
    "Via contextmenu `categorieen` kunt u de juiste categorieen selecteren",
    "Het is WEL mogelijk hier om nieuwe categorieen aan te maken"};
const QStringList kVereniging{
    "", "Nadat u een categorie heeft geselecteerd, moet u daaronder de vereniging selecteren",
    "Als de juiste vereniging nog niet in het rijtje staat,",
    "dan kunt u deze toevoegen via contextmenu `ploegen`", ""};
const QString kVasteOnderdelen =
    "De onderdelen voor deze competitie liggen vast en kunt u niet wijzigen";
const QString kEigenOnderdelen =
    "De onderdelen voor deze competitie kunt u wijzigen via het contextmenu `Onderdelen`";
// Expected as the last lines on the participants page, after the buttons of any kind of meet, when
// the date is empty or incomplete.
const QStringList kGeenDatum{
    "Er is geen wedstrijddatum bekend, dus kan er geen correcte categoriebepaling worden gemaakt",
    "Klik in het contextmenu op `Wedstrijd` en vul de wedstrijddatum in."};

const QString kCategorieenRegel = "Aan de linkerkant staan de categorieen geselecteerd die u "
                                  "reeds heeft gekozen, dit zijn:";
// Takes the place of the whole explanation as long as the category or the event is still unchosen.
const QString kKies = "Kies een categorie en onderdeel voor uitleg over de serie-indeling";
const QString kGroepen =
    "Dit onderdeel is gesplitst in twee groepen, u herkent dit aan `A` of `B` in de laatste kolom";
const QString kBaan1 = "Bij onderdeel eigenschappen staat dat baan 1 niet gebruikt mag worden";
const QString kBaan2 = "Bij onderdeel eigenschappen staat dat baan 2 niet gebruikt mag worden";
// Ends in a space because the rows append the number directly, as in kMaxDps + "12".
const QString kMaxDps =
    "Bij onderdeel eigenschappen staat ingevuld een maximum aantal deelnemers per serie op: ";
const QStringList kVeld{"Als u kiest voor `serieindeling met beste prestatie` wordt er "
                        "oplopend gesorteerd op prestatie",
                        "Zo niet, dan wordt er willekeurig ingedeeld"};
const QStringList kLoop{"Als u kiest voor `serieindeling met beste prestatie` worden sterkste "
                        "deelnemers verspreidt over de serie`s",
                        "Zo niet, dan worden atleten van dezelfde vereniging voveel mogelijk "
                        "verspreidt over de series"};

// Builds the expected competition text in the order the page shows it. A standard competition
// gives 4 + 5 + 5 + 1 = 15 lines; an own one gives 16, since the extra category button comes after
// the shared buttons.
QStringList Competitie(bool standaard) {
    QStringList r = kCompetitieKnoppen;
    if (!standaard) {
        r << kExtraCategorie;
    }
    // The parentheses are needed because << binds tighter than ?:.
    r << (standaard ? kStandaardCategorieen : kEigenCategorieen) << kVereniging
      << (standaard ? kVasteOnderdelen : kEigenOnderdelen);
    return r;
}

// Relies on the new event ending up last in the category, and returns it so that the caller can
// set further fields on it.
TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
    c.VoegOnderdeelToe(std::make_unique<TOnderdeel>(naam));
    TOnderdeel& o = *c.Onderdelen.back();
    o.TypeOnderdeel = type;
    return o;
}

// Boys D with a plain sprint, a long jump in two groups with at most 12
// per heat, a sprint without lanes 1 and 2 and a 400m with a final that
// holds 8 per heat; girls D with no events.
void BouwWedstrijd(Opstelling& o, MeetSoort soort, const QString& datum) {
    TWedstrijd& w = *o.p.Wedstrijd;
    // Stored exactly as given, so that rows can pass an empty or incomplete date.
    w.Datum = datum.toStdString();
    // Both competitions share type 1 and are told apart by CompetitieKeuze alone: 2 for the
    // standard one, 7 for the own one. An open meet has type 2 and choice 0.
    w.WedstrijdType = soort == MeetSoort::Open ? 2 : 1;
    w.CompetitieKeuze = soort == MeetSoort::Eigen ? 7 : soort == MeetSoort::Standaard ? 2 : 0;
    // The order of adding fixes the positions the heats rows expect: this category is 0, and its
    // events are 100m 0, Verspringen 1, 80m 2 and 400m 3. Inserting an event in between shifts
    // those numbers.
    TCategorie& c = o.VoegCategorieToe(kJongensD, false);
    Onderdeel(c, "100m", Type::Sprint);
    TOnderdeel& ver = Onderdeel(c, "Verspringen", Type::Springen);
    ver.AantalGroepen = 2;
    ver.MaxAantalDPS = 12;
    TOnderdeel& banen = Onderdeel(c, "80m", Type::Sprint);
    banen.Baan1Gebruiken = 0;
    banen.Baan2Gebruiken = 0;
    TOnderdeel& metFinale = Onderdeel(c, "400m", Type::HordenLang);
    metFinale.Finale = 1;
    // KiesOpSerieIndeling looks this round up as the event name plus " finale", so the two texts
    // must stay in step.
    auto finale = std::make_unique<TOnderdeel>("400m finale");
    finale->TypeOnderdeel = Type::HordenLang;
    finale->TypeSeries = Ronde::Finale;
    // Set on the nested round and not on the 400m itself, so a line with maximum 8 can only come
    // from the chosen final.
    finale->MaxAantalDPS = 8;
    metFinale.Onderdelen.push_back(std::move(finale));
    o.VoegCategorieToe(kMeisjesD, false);
}

// Chooses an entry as a user would. A missing text fails the test but returns only from this
// function, so the caller carries on.
void Kies(QComboBox* keuze, const QString& tekst) {
    const int i = keuze->findText(tekst);
    QVERIFY2(i >= 0, qPrintable(tekst));
    keuze->setCurrentIndex(i);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so it is emitted
    // by hand.
    emit keuze->activated(i);
}

// Opens the page at that position as its step does.
void OpenPagina(Opstelling& o, int pagina) {
    HoofdVenster& v = *o.venster;
    switch (pagina) {
    case 0: v.A_InvoerenWedstrijdgegevensExecute(); break;
    case 1: v.A_InvoerenWedstrijdCategorieenExecute(); break;
    case 2: v.A_InvoerenWedstrijdOnderdelenExecute(); break;
    case 3: v.A_InvoerenDeelnemersExecute(); break;
    case 4: v.A_InvoerenUitslagenExecute(); break;
    case 5: v.A_InvoerenPrestatiePerPersoonExecute(); break;
    case 6: v.A_InvoerenPloegenExecute(); break;
    case 7: v.A_InvoerenSerieIndelingenExecute(); break;
    default: QFAIL("no such page");
    }
    VerwerkGebeurtenissen();
    // Confirms that the step really brought up the page at this position, since the rows identify
    // pages by number only.
    QCOMPARE(v.PageControl1->currentIndex(), pagina);
}

// Steps are cumulative: the >= tests rely on the order of SerieStap, so Ronde also chooses the
// category and event first. With Niets or Categorie the event name is not used.
void KiesOpSerieIndeling(Opstelling& o, SerieStap stap, const QString& onderdeel) {
    SerieIndelingPagina& s = *o.venster->TS_SerieIndeling;
    if (stap >= SerieStap::Categorie) {
        Kies(s.CB_CategorieenSerie, kJongensD);
    }
    if (stap >= SerieStap::Onderdeel) {
        Kies(s.CB_OnderdelenSerie, onderdeel);
    }
    if (stap >= SerieStap::Ronde) {
        Kies(s.CB_OnderdelenMeerkampSerie, onderdeel + QStringLiteral(" finale"));
    }
}

// Clicks "Waarom??" and reads the explanation; `gezien` tells whether the
// dialog came up at all.
QStringList Uitleg(Opstelling& o, bool& gezien) {
    QStringList regels;
    // Reset on each call, so a caller that reuses the flag cannot see the result of an earlier
    // click.
    gezien = false;
    // Registered before the click, because the lines must be read and the dialog closed while it
    // is up.
    BijDialoog<WaaromDialoog>([&](WaaromDialoog* d) {
        regels = Regels(d->ListBox1);
        gezien = true;
        d->B_Sluiten->click();
    });
    QTest::mouseClick(o.venster->SpeedButton3, Qt::LeftButton);
    VerwerkGebeurtenissen();
    return regels;
}

} // namespace

class WaaromTest : public QObject {
    Q_OBJECT
  private slots:
    void ButtonIsShownWithItsHint();
    // Qt Test pairs this with the slot of the same name without _data, and runs that slot once for
    // each row.
    void ExplainsThePageShown_data();
    void ExplainsThePageShown();
    void HeatsPageNamesOnlyWhatItShows();
    void PositionWithoutExplanation();
};

void WaaromTest::ButtonIsShownWithItsHint() {
    Opstelling o;
    QToolButton* b = o.venster->SpeedButton3;
    QVERIFY(b->isVisible());
    QCOMPARE(b->text(), QStringLiteral("Waarom??"));
    QCOMPARE(Hint(b), QStringLiteral("Waarom?? Geeft aan hoe het programma aan de gegevens komt "
                                     "die u in het scherm ziet."));
    // Read without clicking the button, so the dialog must exist as soon as the window does.
    QCOMPARE(o.venster->FormWaarom->windowTitle(), QStringLiteral("Uitleg over programma keuzes"));
}

// The enums travel as int and are cast back in ExplainsThePageShown, which fetches the columns by
// these names.
void WaaromTest::ExplainsThePageShown_data() {
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("soort");
    QTest::addColumn<QString>("datum");
    QTest::addColumn<int>("stap");
    QTest::addColumn<QString>("onderdeel");
    QTest::addColumn<QStringList>("verwacht");
    const int open = static_cast<int>(MeetSoort::Open);
    const int standaard = static_cast<int>(MeetSoort::Standaard);
    const int eigen = static_cast<int>(MeetSoort::Eigen);
    const int niets = static_cast<int>(SerieStap::Niets);
    const QString datum = QStringLiteral("01-06-2025");
    // The stream must follow the order of the columns, which differs from the parameters: `stap`
    // and `onderdeel` come last there so they can be left out. The default step 0 equals
    // SerieStap::Niets.
    auto rij = [&](const char* naam, int pagina, int soort, const QString& d, QStringList v,
                   int stap = 0, const QString& onderdeel = {}) {
        QTest::newRow(naam) << pagina << soort << d << stap << onderdeel << v;
    };
    rij("meet data", 0, open, datum,
        {"TS_WedstrijdGegevens", "De pagina `Invoeren wedstrijdgegevens` kent geen waarom?"});
    rij("categories", 1, open, datum, {"TS_Categorie", kCategorieenRegel});
    rij("events", 2, standaard, datum, {"TS_Onderdelen", kCategorieenRegel});
    rij("results: the caption only", 4, open, datum, {"TS_Uitslagen"});
    rij("results per person", 5, open, datum, {"TS_PrestatiesPerPersoon"});
    rij("teams", 6, standaard, datum, {"TS_InvoerenPloegen"});

    // On the participants page the first line is empty, where the other pages give a TS_ name.
    rij("participants, open meet", 3, open, datum, QStringList{""} + kOpenKnoppen);
    rij("participants, open meet without a date", 3, open, "",
        QStringList{""} + kOpenKnoppen + kGeenDatum);
    // A year of two digits, or a year alone as in the next row, counts as no known date and gives
    // the same lines as an empty one.
    rij("participants, open meet with a two-digit year", 3, open, "01-06-25",
        QStringList{""} + kOpenKnoppen + kGeenDatum);
    rij("participants, open meet with a year only", 3, open, "2025",
        QStringList{""} + kOpenKnoppen + kGeenDatum);
    rij("participants, standard competition", 3, standaard, datum,
        QStringList{""} + Competitie(true));
    rij("participants, standard competition without a date", 3, standaard, "",
        QStringList{""} + Competitie(true) + kGeenDatum);
    rij("participants, own competition", 3, eigen, datum, QStringList{""} + Competitie(false));
    rij("participants, own competition without a date", 3, eigen, "",
        QStringList{""} + Competitie(false) + kGeenDatum);

    const QStringList kop{"TS_SerieIndeling"};
    // The three numbers after the page name are the chosen positions of category, event and round,
    // with -1 for nothing chosen.
    rij("heats, nothing chosen", 7, open, datum, kop + QStringList{"-1", "-1", "-1", kKies}, niets);
    rij("heats, only a category", 7, open, datum, kop + QStringList{"0", "-1", "-1", kKies},
        static_cast<int>(SerieStap::Categorie));
    const QString voor = QStringLiteral("Uitleg serie-indeling voor: ") + kJongensD;
    const int onderdeel = static_cast<int>(SerieStap::Onderdeel);
    rij("heats, plain sprint", 7, open, datum,
        kop + QStringList{"0", "0", "-1", voor + " 100m"} + kLoop, onderdeel, "100m");
    // The date is empty here, yet no line about a missing date is expected: that notice belongs to
    // the participants page.
    rij("heats, field event in groups with a heat maximum", 7, standaard, "",
        kop + QStringList{"0", "1", "-1", voor + " Verspringen", kGroepen, kMaxDps + "12"} + kVeld,
        onderdeel, "Verspringen");
    rij("heats, sprint without lanes 1 and 2", 7, eigen, datum,
        kop + QStringList{"0", "2", "-1", voor + " 80m", kBaan1, kBaan2} + kLoop, onderdeel, "80m");
    rij("heats, event with a final, final not chosen yet", 7, open, datum,
        kop + QStringList{"0", "3", "-1", voor + " 400m"} + kLoop, onderdeel, "400m");
    // The heading keeps the name of the event, 400m, while the maximum of 8 comes from the chosen
    // round.
    rij("heats, the final with its own heat maximum", 7, open, datum,
        kop + QStringList{"0", "3", "0", voor + " 400m", kMaxDps + "8"} + kLoop,
        static_cast<int>(SerieStap::Ronde), "400m");
}

void WaaromTest::ExplainsThePageShown() {
    QFETCH(int, pagina);
    QFETCH(int, soort);
    QFETCH(QString, datum);
    QFETCH(int, stap);
    QFETCH(QString, onderdeel);
    QFETCH(QStringList, verwacht);
    Opstelling o;
    BouwWedstrijd(o, static_cast<MeetSoort>(soort), datum);
    OpenPagina(o, pagina);
    // Only the heats page has these choice lists; for the other pages the step and event are left
    // at their defaults.
    if (pagina == 7) {
        KiesOpSerieIndeling(o, static_cast<SerieStap>(stap), onderdeel);
    }
    // Cleared after building and choosing, so that the check at the end concerns the click on the
    // button alone.
    o.p.Gewijzigd = 0;
    bool gezien = false;
    const QStringList regels = Uitleg(o, gezien);
    QVERIFY(gezien);
    QCOMPARE(regels, verwacht);
    // The explanation only reads the meet.
    QCOMPARE(o.p.Gewijzigd, std::uint8_t{0});
}

void WaaromTest::HeatsPageNamesOnlyWhatItShows() {
    // Another page leaves its selection in the program state; the heats
    // page shows nothing chosen until the user chooses there.
    Opstelling o;
    BouwWedstrijd(o, MeetSoort::Open, QStringLiteral("01-06-2025"));
    OpenPagina(o, 3);
    bool gezien = false;
    QCOMPARE(Uitleg(o, gezien).first(), QString());
    QVERIFY(gezien);
    // These positions all exist in the meet: Jongens D, its 400m and the final. If the heats page
    // took them over, the lines would start with 0, 3, 0 instead of three times -1.
    o.p.HuidigeCategorie = 0;
    o.p.HuidigOnderdeel = 3;
    o.p.HuidigSubOnderdeel = 0;
    OpenPagina(o, 7);
    QCOMPARE(Uitleg(o, gezien), (QStringList{"TS_SerieIndeling", "-1", "-1", "-1", kKies}));
    QVERIFY(gezien);
    // The same with a category chosen: the event is still the other page's.
    KiesOpSerieIndeling(o, SerieStap::Categorie, {});
    QCOMPARE(Uitleg(o, gezien), (QStringList{"TS_SerieIndeling", "0", "-1", "-1", kKies}));
    // An event with a final chosen but not its round yet.
    o.p.HuidigSubOnderdeel = 0;
    KiesOpSerieIndeling(o, SerieStap::Onderdeel, QStringLiteral("400m"));
    const QStringList regels = Uitleg(o, gezien);
    // Only the page name and positions are compared here; the next check covers the rest by making
    // sure the final's maximum stays out while no round is chosen.
    QCOMPARE(regels.mid(0, 4), (QStringList{"TS_SerieIndeling", "0", "3", "-1"}));
    QVERIFY(!regels.contains(kMaxDps + "8"));
}

// Tests the positions just outside both ends of the page range 0 to 7. WaaromRegels is called
// directly, so no window is needed.
void WaaromTest::PositionWithoutExplanation() {
    QtGebruiker gebruiker;
    Programma p(gebruiker);
    p.NieuweWedstrijd();
    QCOMPARE(WaaromRegels(p, 8), (QStringList{"", "Voor deze optie is geen `Waarom` beschikbaar"}));
    QCOMPARE(WaaromRegels(p, -1),
             (QStringList{"", "Voor deze optie is geen `Waarom` beschikbaar"}));
}

QTEST_MAIN(WaaromTest)
#include "test_ui_waarom.moc"
