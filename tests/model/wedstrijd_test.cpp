/*
 * Follows a meet from creation to closing: its default values, the searches through categories,
 * teams, participants, events and rounds, and the settings and counts that are pushed down to
 * events and participants. Helpers build a small meet directly in the open Programma, after which
 * a test calls a function on the meet or the Programma and compares fields. The current selection
 * is a set of plain indices in the Programma. Some searches read it and others overwrite it, so
 * tests set the indices before the call to make either effect visible.
 */
#include <gtest/gtest.h>

#include "model/programma.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;
using test::MaakTestSub;

// GoogleTest builds a new fixture for each test, so no meet or selection carries over from one
// test to the next.
class WedstrijdTest : public ::testing::Test {
  protected:
    // Declared before p because members are constructed in declaration order and p receives it in
    // its initializer.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    // Dereferences the pointer without a check. It works from the start, as a new Programma
    // already has a meet open, but must not be called after SluitWedstrijd, which leaves the
    // pointer null.
    TWedstrijd& w() { return *p.Wedstrijd; }
};

// Fields are given values that differ from their defaults, so a field that the reset skips shows
// up as a failure instead of passing by chance.
TEST_F(WedstrijdTest, NieuweWedstrijdHeeftDeStandaardwaarden) {
    // Dirty everything first: a new meet must reset it all.
    MaakTestCategorie(w(), "Mannen");
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 3;
    p.HuidigSubOnderdeel = 1;
    p.HuidigePloeg = 2;
    p.HuidigeDeelnemer = 4;
    p.HuidigStartnummer = 12;
    p.BestandGeladen = 0;
    p.BestandsNaam = "oud.zul";
    p.BestandVersie = 27.0;
    p.Gewijzigd = 1;
    p.PaginaWijziging = 3;
    p.PaginaGevuld = 0;
    p.SpecialePrestaties.clear();
    p.Uitslagen.emplace_back(7);

    p.NieuweWedstrijd();

    // ASSERT stops the test here on a null pointer; the next statement dereferences it.
    ASSERT_NE(p.Wedstrijd, nullptr);
    const TWedstrijd& n = w();
    EXPECT_TRUE(n.Categorieen.empty());
    EXPECT_EQ(n.Naam, "");
    EXPECT_EQ(n.Datum, "");
    EXPECT_EQ(n.DatumTot, "");
    EXPECT_EQ(n.AantalSprintLanen, 8);
    EXPECT_EQ(n.AantalRondLanen, 6);
    EXPECT_EQ(n.Tijdwaarneming, 2);
    EXPECT_EQ(n.Windmeting, 1);
    EXPECT_EQ(n.Locatie, 1);
    EXPECT_EQ(n.WedstrijdType, 2);
    EXPECT_EQ(n.CompetitieKeuze, 0);
    EXPECT_EQ(n.Finales, 0);
    EXPECT_EQ(n.Finales2, 0);
    // Follows from WedstrijdType 2 above: a competition has type 1, whatever CompetitieKeuze
    // holds.
    EXPECT_FALSE(n.IsCompetitie());
    EXPECT_FALSE(n.IsStandaardCompetitie());
    EXPECT_FALSE(n.IsMeerdaags());
    EXPECT_EQ(n.ReserveBytes1, (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(n.ReserveBytes2, (std::array<std::uint8_t, 3>{0, 0, 0}));

    EXPECT_EQ(p.HuidigeCategorie, -1);
    EXPECT_EQ(p.HuidigOnderdeel, -1);
    EXPECT_EQ(p.HuidigSubOnderdeel, -1);
    // The team index goes back to 0, unlike the other selection indices, which go to -1. A failed
    // participant search does set it to -1.
    EXPECT_EQ(p.HuidigePloeg, 0);
    EXPECT_EQ(p.HuidigeDeelnemer, -1);
    EXPECT_EQ(p.HuidigStartnummer, -1);
    EXPECT_EQ(p.BestandGeladen, 1);
    EXPECT_EQ(p.BestandsNaam, "");
    EXPECT_EQ(p.BestandVersie, 0.0);
    EXPECT_EQ(p.Gewijzigd, 0);
    EXPECT_EQ(p.PaginaWijziging, 0);
    // Must be 1 after the reset, since MarkeerGewijzigd ignores changes while it is 0.
    EXPECT_EQ(p.PaginaGevuld, 1);
    // The cleared list is filled again, in this order. AllesGeplaatst relies on these words to
    // accept rows without a place.
    EXPECT_EQ(p.SpecialePrestaties, (std::vector<std::string>{"DNF", "DNS", "A", "DQ"}));
    EXPECT_TRUE(p.Uitslagen.empty());
    // Starting a new meet must not show the user a message, even though Gewijzigd was set
    // beforehand.
    EXPECT_TRUE(gebruiker.berichten().empty());
}

// Closing differs from starting anew: the meet pointer becomes null and BestandGeladen 0, where
// NieuweWedstrijd leaves an open, empty meet and 1.
TEST_F(WedstrijdTest, SluitWedstrijdGeeftAllesVrijEnWistDeVlaggen) {
    TCategorie& c = MaakTestCategorie(w(), "Mannen");
    MaakTestDeelnemer(c, 0, 1);
    p.HuidigeCategorie = 0;
    p.Gewijzigd = 1;
    p.PaginaWijziging = 4;

    p.SluitWedstrijd();

    EXPECT_EQ(p.Wedstrijd, nullptr);
    EXPECT_EQ(p.BestandGeladen, 0);
    EXPECT_EQ(p.Gewijzigd, 0);
    EXPECT_EQ(p.PaginaWijziging, 0);
    // With no meet open the selection accessors name nothing.
    EXPECT_EQ(p.Categorie(), nullptr);
    // These calls must cope with a null meet themselves: lookups by pointer give null and lookups
    // by index give -1.
    EXPECT_EQ(p.Deelnemer(), nullptr);
    EXPECT_EQ(p.IndexCategorie("Mannen"), -1);
    EXPECT_EQ(p.PloegVanDeelnemer(1), -1);
    // The search also has to reset the selection when there is no meet, so that no index from the
    // closed meet remains.
    p.ZoekDeelnemerPositie(1);
    EXPECT_EQ(p.HuidigeCategorie, -1);
}

// Assigning a longer text cuts it silently to the field's capacity. Ten characters are just enough
// for a date such as "01-02-1990".
TEST_F(WedstrijdTest, TekstveldenWordenOpHunCapaciteitGeknipt) {
    const std::string lang(40, 'a');
    w().Naam = lang;
    w().Datum = lang;
    w().DatumTot = lang;
    w().Plaats = lang;
    w().Vereniging = lang;
    w().Poulenummer = lang;
    EXPECT_EQ(w().Naam.size(), 30u);
    EXPECT_EQ(w().Datum.size(), 10u);
    EXPECT_EQ(w().DatumTot.size(), 10u);
    EXPECT_EQ(w().Plaats.size(), 30u);
    EXPECT_EQ(w().Vereniging.size(), 25u);
    EXPECT_EQ(w().Poulenummer.size(), 25u);
    // Both dates were cut to the same ten letters, so a filled DatumTot is enough here; it need
    // not differ from Datum.
    EXPECT_TRUE(w().IsMeerdaags());
}

// Without a name the events of all categories are summed: 100m and Verspringen plus 800m make 3.
// With a name, -1 means that no such category exists, which differs from 0 for a meet without
// events.
TEST_F(WedstrijdTest, AantalOnderdelenMetEnZonderNaam) {
    EXPECT_EQ(w().AantalOnderdelen(), 0);
    EXPECT_EQ(w().AantalOnderdelen("Mannen"), -1);

    TCategorie& m = MaakTestCategorie(w(), "Mannen");
    TOnderdeel& honderd = MaakTestOnderdeel(m, "100m");
    MaakTestSub(honderd, "100m - finale"); // rounds are not counted
    MaakTestOnderdeel(m, "Verspringen", Type::Springen);
    MaakTestCategorie(w(), "Vrouwen");
    TCategorie& v = MaakTestCategorie(w(), "Vrouwen");
    MaakTestOnderdeel(v, "800m", Type::LoopTijd);

    EXPECT_EQ(w().AantalOnderdelen(), 3);
    EXPECT_EQ(w().AantalOnderdelen("Mannen"), 2);
    EXPECT_EQ(w().AantalOnderdelen("Vrouwen"), 1); // the last of two same-named
    EXPECT_EQ(w().AantalOnderdelen("mannen"), -1); // names are case-sensitive
}

// The search uses one key, picked in a fixed order: the member number if it is not 0, else the
// start number if it is not 0, else the texts. Once a key is picked, a miss gives -1 and the
// following keys are not tried.
TEST_F(WedstrijdTest, ZoekDeelnemer) {
    TCategorie& a = MaakTestCategorie(w(), "A", 2);
    TCategorie& b = MaakTestCategorie(w(), "B");
    auto vul = [](TDeelnemer& d, std::int32_t lic, const char* voornaam, const char* achternaam) {
        d.Licentienummer = lic;
        d.Voornaam = voornaam;
        d.Tussenvoegsels = "van";
        d.Achternaam = achternaam;
        d.Geboortedatum = "01-02-1990";
    };
    // The creation order differs from the search order on purpose. "Jan Dijk" exists as 30 in
    // category A and as 10 in category B; the text search must return 30 because A comes first,
    // not the lowest start number.
    vul(MaakTestDeelnemer(a, 1, 30), 500, "Jan", "Dijk");  // category A, team 1
    vul(MaakTestDeelnemer(b, 0, 10), 700, "Jan", "Dijk");  // same texts, later category
    vul(MaakTestDeelnemer(a, 0, 20), 600, "Piet", "Dam");  // category A, team 0
    vul(MaakTestDeelnemer(b, 0, 40), 700, "Kees", "Berg"); // member number held twice
    // Stored cut to 30 characters and with "?" for what the file cannot hold.
    const std::string lang = "Van Oldenbarnevelt-Wassenaer Obdam"; // 34 characters
    // The member number is 0, so this participant can be found by start number or texts alone. The
    // first letter of the name is one character to the file format and becomes a single "?",
    // although it takes two bytes in UTF-8.
    vul(MaakTestDeelnemer(b, 0, 50), 0, "Łukasz", lang.c_str());

    struct Geval {
        std::int32_t lic, start;
        const char *geboren, *achter, *tussen, *voor;
        std::int32_t verwacht;
    } gevallen[] = {
        {600, 0, "", "", "", "", 20},                    // member number
        {700, 0, "", "", "", "", 10},                    // first of two members
        {600, 40, "", "", "", "", 20},                   // member number wins
        {999, 20, "", "", "", "", -1},                   // unknown member: no fallback
        {0, 40, "", "", "", "", 40},                     // start number
        {0, 40, "01-02-1990", "Dijk", "van", "Jan", 40}, // start number wins
        {0, 0, "01-02-1990", "Dijk", "van", "Jan", 30},  // texts: first in order
        {0, 0, "01-02-1990", "Dam", "van", "Piet", 20},  //
        {0, 0, "01-02-1991", "Dijk", "van", "Jan", -1},  // every text must match
        {0, 0, "01-02-1990", "dijk", "van", "Jan", -1},  // exactly
        {0, 0, "01-02-1990", "Dijk", "", "Jan", -1},     //
        {0, 77, "", "", "", "", -1},                     // unknown start number
        // The given texts are cut and mapped as the stored ones were.
        {0, 0, "01-02-1990", lang.c_str(), "van", "Łukasz", 50},
        {0, 0, "01-02-1990", lang.c_str(), "van", "?ukasz", 50},
    };
    for (const auto& g : gevallen) {
        // The result is the start number of the participant found, not an index; -1 means nobody
        // matched.
        EXPECT_EQ(w().ZoekDeelnemer(g.lic, g.start, g.geboren, g.achter, g.tussen, g.voor),
                  g.verwacht)
            << g.lic << " " << g.start << " " << g.achter;
    }
}

// Category, team and participant are set together. Number 9 is the second participant of team 2 in
// the second category, giving 1, 2 and 1. A miss sets all three to -1, so a former selection never
// survives a failed search.
TEST_F(WedstrijdTest, ZoekDeelnemerPositie) {
    MaakTestCategorie(w(), "A");
    TCategorie& b = MaakTestCategorie(w(), "B", 3);
    MaakTestDeelnemer(b, 2, 8);
    MaakTestDeelnemer(b, 2, 9);

    p.ZoekDeelnemerPositie(9);
    EXPECT_EQ(p.HuidigeCategorie, 1);
    EXPECT_EQ(p.HuidigePloeg, 2);
    EXPECT_EQ(p.HuidigeDeelnemer, 1);
    EXPECT_EQ(p.Deelnemer()->Startnummer, 9);

    p.ZoekDeelnemerPositie(123);
    EXPECT_EQ(p.HuidigeCategorie, -1);
    EXPECT_EQ(p.HuidigePloeg, -1);
    EXPECT_EQ(p.HuidigeDeelnemer, -1);
}

// A valid round index replaces the main event instead of adding to it: with the finale selected,
// entry 1 of the 100m no longer counts. An index without a round gives false for both and does not
// fall back to the main event.
TEST_F(WedstrijdTest, IsIngeschrevenKijktNaarHetGekozenOnderdeelOfDeRonde) {
    TCategorie& c = MaakTestCategorie(w(), "A");
    TOnderdeel& o = MaakTestOnderdeel(c, "100m");
    TOnderdeel& finale = MaakTestSub(o, "100m - finale");
    MaakTestPrestatie(o, 1);
    MaakTestPrestatie(finale, 2);

    EXPECT_FALSE(p.IsIngeschreven(1)); // nothing chosen
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    EXPECT_TRUE(p.IsIngeschreven(1));
    EXPECT_FALSE(p.IsIngeschreven(2));
    p.HuidigSubOnderdeel = 0;
    EXPECT_FALSE(p.IsIngeschreven(1));
    EXPECT_TRUE(p.IsIngeschreven(2));
    p.HuidigSubOnderdeel = 1; // no such round
    EXPECT_FALSE(p.IsIngeschreven(1));
    EXPECT_FALSE(p.IsIngeschreven(2));
    p.HuidigOnderdeel = 5;
    p.HuidigSubOnderdeel = -1;
    EXPECT_FALSE(p.IsIngeschreven(1));
}

// Holds two categories whose events share names, so a result shows which category and which level
// matched. The tests go through Zoek, which checks the three selection indices after a search.
class ZoekOnderdeelTest : public WedstrijdTest {
  protected:
    void SetUp() override {
        // Category A: 100m with a finale (1 only in the finale), a combined
        // event whose part holds 3; category B: 100m holding 1 and 2.
        TCategorie& a = MaakTestCategorie(w(), "A");
        MaakTestOnderdeel(a, "Kogelstoten", Type::Werpen);
        TOnderdeel& honderdA = MaakTestOnderdeel(a, "100m");
        // Lets the search look into the rounds of this event. The 200m below keeps 0, so entry 4
        // in its finale stays out of reach.
        honderdA.TypeSeries = 1;
        MaakTestPrestatie(MaakTestSub(honderdA, "100m - finale"), 1);
        TOnderdeel& meerkamp = MaakTestOnderdeel(a, "Vijfkamp", Type::Meerkamp);
        meerkamp.IsMeerkamp = 1;
        MaakTestPrestatie(MaakTestSub(meerkamp, "Hoogspringen", Type::HoogPolshoog), 3);
        TOnderdeel& zonderRondes = MaakTestOnderdeel(a, "200m");
        MaakTestPrestatie(MaakTestSub(zonderRondes, "200m - finale"), 4); // TypeSeries 0

        TCategorie& b = MaakTestCategorie(w(), "B");
        TOnderdeel& honderdB = MaakTestOnderdeel(b, "100m");
        MaakTestPrestatie(honderdB, 1);
        MaakTestPrestatie(honderdB, 2);
        // Zoek expects to find this 0 again, which shows that the search leaves the round
        // selection alone.
        p.HuidigSubOnderdeel = 0;
    }

    void Zoek(std::int32_t startnummer, std::string_view naam, int categorie, int onderdeel) {
        // Seeding with 7, an index that does not exist here, proves that the search writes both
        // fields on a hit as well as on a miss.
        p.HuidigeCategorie = 7;
        p.HuidigOnderdeel = 7;
        p.ZoekOnderdeelVanDeelnemer(startnummer, naam);
        EXPECT_EQ(p.HuidigeCategorie, categorie) << startnummer << " " << naam;
        EXPECT_EQ(p.HuidigOnderdeel, onderdeel) << startnummer << " " << naam;
        EXPECT_EQ(p.HuidigSubOnderdeel, 0) << "must stay untouched";
    }
};

TEST_F(ZoekOnderdeelTest, HoofdonderdeelRondeEnMeerkampdeel) {
    Zoek(2, "100m", 1, 0);            // main event of B
    Zoek(1, "100m - finale", 0, 1);   // only in a round: the main event's index
    Zoek(3, "Hoogspringen", 0, 2);    // a part of a combined event
    Zoek(4, "200m - finale", -1, -1); // rounds of an event without TypeSeries are not searched
    Zoek(2, "Kogelstoten", -1, -1);   // not entered there
    Zoek(9, "100m", -1, -1);          // nobody
    // The name is cut to 30 characters, leaving "100m" and 26 spaces. Trailing spaces are not
    // trimmed, so it does not equal "100m", even though number 2 is entered in that event.
    Zoek(2, std::string("100m") + std::string(40, ' '), -1, -1);
}

TEST_F(ZoekOnderdeelTest, RondesWordenOpHunEigenNaamGetoetst) {
    // 1 is in the finale of A's 100m and in B's 100m itself: searching the
    // event's name finds B's entry, not A's round.
    Zoek(1, "100m", 1, 0);
}

// The 35 characters given are cut to the 30 an event name can hold before comparing. Without that
// cut a long name could never match its stored form. Category C is the third, hence index 2.
TEST_F(ZoekOnderdeelTest, NaamWordtOp30TekensGeknipt) {
    TCategorie& c = MaakTestCategorie(w(), "C");
    const std::string naam30(30, 'n');
    MaakTestPrestatie(MaakTestOnderdeel(c, naam30), 5);
    Zoek(5, naam30 + "extra", 2, 0);
}

// The selected category limits the search: -1 searches all categories, a valid index just that
// one, and an index past the end finds nothing. The selection must therefore be set to -1 to look
// up a participant of unknown category.
TEST_F(WedstrijdTest, PloegVanDeelnemer) {
    TCategorie& a = MaakTestCategorie(w(), "A", 2);
    TCategorie& b = MaakTestCategorie(w(), "B", 3);
    MaakTestDeelnemer(a, 1, 5);
    MaakTestDeelnemer(b, 2, 6);

    p.HuidigeCategorie = -1;
    EXPECT_EQ(p.PloegVanDeelnemer(5), 1);
    EXPECT_EQ(p.PloegVanDeelnemer(6), 2);
    EXPECT_EQ(p.PloegVanDeelnemer(7), -1);
    p.HuidigeCategorie = 0; // only category A is searched
    EXPECT_EQ(p.PloegVanDeelnemer(5), 1);
    EXPECT_EQ(p.PloegVanDeelnemer(6), -1);
    p.HuidigeCategorie = 9;
    EXPECT_EQ(p.PloegVanDeelnemer(5), -1);
}

// The setting reaches main events, parts of a combined event and rounds of an event with Finale
// set. Prestatiegrootheid moves along for some values, 5 to 4, 8 to 7 and 2 to 1, while 3, 9 and
// 15 stay as they are.
TEST_F(WedstrijdTest, ZetTijdwaarnemingOpOnderdelenRondesEnMeerkampdelen) {
    TCategorie& c = MaakTestCategorie(w(), "A");
    TOnderdeel& metFinale = MaakTestOnderdeel(c, "400m", Type::LoopTijd, 5);
    metFinale.Finale = 1;
    TOnderdeel& finale = MaakTestSub(metFinale, "400m - finale", Type::LoopTijd, 8);
    TOnderdeel& zonderFinale = MaakTestOnderdeel(c, "800m", Type::LoopTijd, 3);
    zonderFinale.TypeSeries = 1; // rounds, but Finale is not set
    TOnderdeel& losseRonde = MaakTestSub(zonderFinale, "800m - finale", Type::LoopTijd, 5);
    TOnderdeel& meerkamp = MaakTestOnderdeel(c, "Zevenkamp", Type::Meerkamp, 15);
    meerkamp.IsMeerkamp = 1;
    TOnderdeel& deel = MaakTestSub(meerkamp, "200m", Type::Sprint, 2);
    TOnderdeel& veld = MaakTestOnderdeel(c, "Kogelstoten", Type::Werpen, 9);

    w().ZetTijdwaarneming(1);
    for (const TOnderdeel* o : {&metFinale, &finale, &zonderFinale, &meerkamp, &deel, &veld}) {
        EXPECT_EQ(o->Tijdwaarneming, 1) << o->Naam;
    }
    EXPECT_EQ(metFinale.Prestatiegrootheid, 4);
    EXPECT_EQ(finale.Prestatiegrootheid, 7);
    EXPECT_EQ(zonderFinale.Prestatiegrootheid, 3);
    EXPECT_EQ(meerkamp.Prestatiegrootheid, 15);
    EXPECT_EQ(deel.Prestatiegrootheid, 1);
    EXPECT_EQ(veld.Prestatiegrootheid, 9);
    // TypeSeries alone does not open an event's rounds to this setting, so the round keeps both of
    // its values.
    EXPECT_EQ(losseRonde.Tijdwaarneming, 2);
    EXPECT_EQ(losseRonde.Prestatiegrootheid, 5);

    // Switching back restores 4 to 5, 7 to 8 and 1 to 2, so for these values toggling loses
    // nothing.
    w().ZetTijdwaarneming(2);
    EXPECT_EQ(metFinale.Prestatiegrootheid, 5);
    EXPECT_EQ(finale.Prestatiegrootheid, 8);
    EXPECT_EQ(deel.Prestatiegrootheid, 2);
    EXPECT_EQ(zonderFinale.Prestatiegrootheid, 3);
    EXPECT_EQ(deel.Tijdwaarneming, 2);
}

// Type and name decide together whether an event gets the flag: HordenLang yields 1 for 200m but 0
// for 400m, and HoogPolshoog yields different results for its two names.
TEST_F(WedstrijdTest, ZetWindmeting) {
    struct Geval {
        const char* naam;
        std::uint8_t type;
        std::uint8_t verwacht;
    } gevallen[] = {
        {"100m", Type::Sprint, 1},
        {"110m horden", Type::HordenSprint, 1},
        {"150m", Type::LoopTijd, 1},
        {"200m", Type::LoopTijd, 1},
        {"200m", Type::HordenLang, 1},
        {"400m", Type::HordenLang, 0},
        {"400m", Type::LoopTijd, 0},
        {"4x100m", Type::Estafette, 0},
        {"Uurloop", Type::LoopAfstand, 0},
        {"Vijfkamp", Type::Meerkamp, 0},
        {"Hoogspringen", Type::HoogPolshoog, 0},
        {"Polsstokhoogspringen", Type::HoogPolshoog, 1},
        {"Verspringen", Type::Springen, 1},
        {"Kogelstoten", Type::Werpen, 0},
        {"Speerwerpen", Type::Werpen, 0},
        {"Discuswerpen", Type::Werpen, 0},
    };
    // The table rows are added first and in order, so Onderdelen[i] belongs to gevallen[i]. Events
    // added later come after them; putting one in front would break the comparison loops.
    TCategorie& c = MaakTestCategorie(w(), "A");
    for (const auto& g : gevallen) {
        MaakTestOnderdeel(c, g.naam, g.type).Windmeting = 0;
    }
    // A part of a combined event follows the same rule; a round of an
    // event without Finale is left alone.
    TOnderdeel& meerkamp = MaakTestOnderdeel(c, "Tienkamp", Type::Meerkamp);
    meerkamp.IsMeerkamp = 1;
    TOnderdeel& deel = MaakTestSub(meerkamp, "Polsstokhoogspringen", Type::HoogPolshoog);
    deel.Windmeting = 0;
    TOnderdeel& zonder = MaakTestOnderdeel(c, "60m", Type::Sprint);
    TOnderdeel& ronde = MaakTestSub(zonder, "60m - finale", Type::Sprint);
    ronde.Windmeting = 0;

    // Rounds of an event with Finale follow their event's name.
    std::vector<TOnderdeel*> rondes;
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        TOnderdeel& o = *c.Onderdelen[i];
        o.Finale = 1;
        rondes.push_back(&MaakTestSub(o, o.Naam + " - finale", o.TypeOnderdeel));
        // Each round starts with the opposite of what is expected, so the call has to change it
        // for the check to pass.
        rondes.back()->Windmeting = 1 - gevallen[i].verwacht;
    }

    w().ZetWindmeting(1);
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        EXPECT_EQ(c.Onderdelen[i]->Windmeting, gevallen[i].verwacht)
            << gevallen[i].naam << " type " << int(gevallen[i].type);
        EXPECT_EQ(rondes[i]->Windmeting, gevallen[i].verwacht) << rondes[i]->Naam;
    }
    EXPECT_EQ(deel.Windmeting, 1);
    EXPECT_EQ(ronde.Windmeting, 0);

    // Switching off clears the flag on all events of the category, without looking at type or
    // name.
    w().ZetWindmeting(0);
    for (const auto& o : c.Onderdelen) {
        EXPECT_EQ(o->Windmeting, 0) << o->Naam;
    }
}

// Number 1 is entered in A's 100m and 4x100m, B's Verspringen and C's 4x400m: four events, two of
// them relays. The double entry and the finale of the 100m add nothing. Entries spread over
// several categories give the category text "x".
TEST_F(WedstrijdTest, TelOnderdelenDeelnemers) {
    TCategorie& a = MaakTestCategorie(w(), "A");
    TCategorie& b = MaakTestCategorie(w(), "B");
    TCategorie& c = MaakTestCategorie(w(), "C");
    TDeelnemer& d = MaakTestDeelnemer(a, 0, 1);
    TDeelnemer& zonder = MaakTestDeelnemer(b, 0, 2);
    // Stale values, which the count must overwrite with an empty text and 0 rather than add to.
    zonder.Categorie = "oud";
    zonder.AantalOnderdelen = 5;

    TOnderdeel& a100 = MaakTestOnderdeel(a, "100m");
    a100.TypeSeries = 1;
    MaakTestPrestatie(a100, 1);
    MaakTestPrestatie(a100, 1); // a double entry counts once
    MaakTestPrestatie(MaakTestSub(a100, "100m - finale"), 1);
    MaakTestPrestatie(MaakTestOnderdeel(a, "4x100m", Type::Estafette), 1);
    TOnderdeel& bVer = MaakTestOnderdeel(b, "Verspringen", Type::Springen);
    MaakTestPrestatie(bVer, 1);
    TOnderdeel& cRelay = MaakTestOnderdeel(c, "4x400m", Type::Estafette);
    MaakTestPrestatie(cRelay, 1);
    // A round of another category is no entry in that category.
    TOnderdeel& c200 = MaakTestOnderdeel(c, "200m");
    c200.TypeSeries = 1;
    MaakTestPrestatie(MaakTestSub(c200, "200m - finale"), 2);

    w().TelOnderdelenDeelnemers();
    EXPECT_EQ(d.Categorie, "x");
    EXPECT_EQ(d.AantalOnderdelen, 4);
    EXPECT_EQ(d.AantalEstafettes, 2);
    EXPECT_EQ(zonder.Categorie, "");
    EXPECT_EQ(zonder.AantalOnderdelen, 0);
    EXPECT_EQ(zonder.AantalEstafettes, 0);

    // With the entries in B and C gone, just the two events in A remain, and the category text
    // changes from "x" to that category's name. Counting again starts from zero, so repeated calls
    // do not accumulate.
    bVer.Prestaties.clear();
    cRelay.Prestaties.clear();
    w().TelOnderdelenDeelnemers();
    EXPECT_EQ(d.Categorie, "A");
    EXPECT_EQ(d.AantalOnderdelen, 2);
    EXPECT_EQ(d.AantalEstafettes, 1);

    // Entered only outside its own category: that category's name.
    a.Onderdelen.clear();
    MaakTestPrestatie(bVer, 1);
    w().TelOnderdelenDeelnemers();
    EXPECT_EQ(d.Categorie, "B");
    EXPECT_EQ(d.AantalOnderdelen, 1);
    EXPECT_EQ(d.AantalEstafettes, 0);
}

// A participant's counts are bytes: past 255 they stop there instead of
// wrapping round to a small number.
TEST_F(WedstrijdTest, TelOnderdelenDeelnemersStoptBij255) {
    TCategorie& a = MaakTestCategorie(w(), "A");
    TCategorie& b = MaakTestCategorie(w(), "B");
    TDeelnemer& d = MaakTestDeelnemer(a, 0, 1);
    // 256 relays, 128 in each category, since the count runs across categories. One byte would
    // wrap 256 to 0, and because all are relays both counters reach their limit.
    for (int i = 0; i < 256; ++i) {
        TCategorie& c = i < 128 ? a : b;
        MaakTestPrestatie(MaakTestOnderdeel(c, "Estafette " + std::to_string(i), Type::Estafette),
                          1);
    }
    w().TelOnderdelenDeelnemers();
    EXPECT_EQ(d.AantalOnderdelen, 255);
    EXPECT_EQ(d.AantalEstafettes, 255);
}

// The choice indexes the list of names; anything outside 0 to 7 gives an empty name. Choices 0 to
// 6 are standard competitions when the type is 1, including the unnamed choice 0, while 7 is not.
TEST(Competitie, NamenEnStandaardcompetitie) {
    const char* namen[] = {"",
                           "Masters competitie",
                           "Senioren 1e/ere divisie",
                           "Senioren 2e/3e divisie",
                           "Junioren A competitie",
                           "Junioren B competitie",
                           "Junioren CD competitie",
                           "Eigen competitie"};
    TWedstrijd w;
    for (int k = 0; k <= 7; ++k) {
        EXPECT_EQ(CompetitieNaam(k), namen[k]);
        w.CompetitieKeuze = static_cast<std::uint8_t>(k);
        w.WedstrijdType = 1;
        EXPECT_EQ(w.IsStandaardCompetitie(), k <= 6) << k;
        w.WedstrijdType = 2; // "Nee" keeps the choice but is no competition
        EXPECT_FALSE(w.IsStandaardCompetitie()) << k;
    }
    EXPECT_EQ(CompetitieNaam(8), "");
    EXPECT_EQ(CompetitieNaam(-1), "");
}

// Indices that point to nothing yield an empty name or a count of 0, so callers need not check the
// ranges first. The count covers main events and leaves the round out.
TEST_F(WedstrijdTest, OnderdeelNamenOpIndex) {
    TCategorie& c = MaakTestCategorie(w(), "A");
    TOnderdeel& o = MaakTestOnderdeel(c, "100m");
    MaakTestSub(o, "100m - finale");
    EXPECT_EQ(w().AantalOnderdelenVan(0), 1);
    EXPECT_EQ(w().OnderdeelNaam(0, 0), "100m");
    EXPECT_EQ(w().SubOnderdeelNaam(0, 0, 0), "100m - finale");
    for (auto [cat, ond, sub] : {std::tuple{1, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 1, 0},
                                 std::tuple{0, -1, 0}, std::tuple{0, 0, 1}, std::tuple{0, 0, -1}}) {
        // The six triples each have one bad index, either one past the end or -1.
        EXPECT_EQ(w().SubOnderdeelNaam(cat, ond, sub), "") << cat << ond << sub;
        // A triple with sub 0 has its fault in the category or event, so the event name must be
        // empty as well. With a bad round index the event itself is valid and still has a name.
        if (sub == 0) {
            EXPECT_EQ(w().OnderdeelNaam(cat, ond), "") << cat << ond;
        }
    }
    EXPECT_EQ(w().AantalOnderdelenVan(1), 0);
    EXPECT_EQ(w().AantalOnderdelenVan(-1), 0);
}

// While PaginaGevuld is 0 a change is not recorded, so code that fills a page can set values
// without marking the meet as changed.
TEST_F(WedstrijdTest, MarkeerGewijzigdAlleenTerwijlDeGebruikerBewerkt) {
    p.PaginaGevuld = 0;
    p.MarkeerGewijzigd();
    EXPECT_EQ(p.Gewijzigd, 0);
    p.PaginaGevuld = 1;
    p.MarkeerGewijzigd();
    EXPECT_EQ(p.Gewijzigd, 1);
}

// Each accessor checks the indices it depends on and returns null if one is out of range. A bad
// event index must not hide the participant, nor a bad team index the event, which is why the
// expectations below are computed per accessor.
TEST_F(WedstrijdTest, SelectieBuitenDeLijstenGeeftNiets) {
    TCategorie& c = MaakTestCategorie(w(), "A");
    MaakTestOnderdeel(c, "100m");
    MaakTestDeelnemer(c, 0, 1);
    struct Geval {
        int cat, ond, sub, ploeg, deelnemer;
    } gevallen[] = {{-1, 0, -1, 0, 0}, {1, 0, -1, 0, 0}, {0, 1, -1, 0, 0},
                    {0, -1, -1, 0, 0}, {0, 0, 0, 0, 0},  {0, 0, -1, 1, 1},
                    {0, 0, -1, -1, 0}, {0, 0, -1, 0, 1}, {0, 0, -1, 0, -1}};
    for (const auto& g : gevallen) {
        p.HuidigeCategorie = g.cat;
        p.HuidigOnderdeel = g.ond;
        p.HuidigSubOnderdeel = g.sub;
        p.HuidigePloeg = g.ploeg;
        p.HuidigeDeelnemer = g.deelnemer;
        const bool geldigeCat = g.cat == 0;
        const bool geldigOnd = geldigeCat && g.ond == 0;
        EXPECT_EQ(p.Categorie() != nullptr, geldigeCat);
        EXPECT_EQ(p.Onderdeel() != nullptr, geldigOnd);
        // A round index of -1 selects the event itself. Index 0 gives null here because this 100m
        // has no rounds, while Onderdeel() still returns the event.
        EXPECT_EQ(p.WerkOnderdeel() != nullptr, geldigOnd && g.sub == -1);
        EXPECT_EQ(p.Ploeg() != nullptr, geldigeCat && g.ploeg == 0);
        EXPECT_EQ(p.Deelnemer() != nullptr, geldigeCat && g.ploeg == 0 && g.deelnemer == 0);
    }
}

} // namespace
} // namespace zul
