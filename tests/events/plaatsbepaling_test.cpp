/*
 * Checks how result rows are ranked into places and what the user is told about it. Each fixture
 * test loads rows in a shuffled order, runs the ranking directly or through the command for the
 * selected event, and reads the places back by start number. The program object and the scripted
 * user are shared within a test, so messages sent by the command can be compared afterwards. The
 * last test needs no program and checks the heat counters on a bare list.
 */
#include "events/plaatsbepaling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "events/series.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// Written out in full, so a change to the wording shown to the jury makes the command test fail.
constexpr const char* MeldingGelijk =
    "De plaatsbepaling is niet bij iedere deelnemer gelukt in verband met gelijke prestaties. "
    "Plaatsbepaling gebeurt door jury aankomst.";

// The group has a default so that the tables can give just heat and result; cases that test groups
// add a third value.
struct Invoer {
    int serie;
    const char* prestatie;
    int groep = 1;
};

class PlaatsTest : public ::testing::Test {
  protected:
    // Must be declared before the program below: members are constructed in declaration order, and
    // the program takes this object in its constructor.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    // Not an owner. The category holds the event through a unique_ptr, so this pointer stays good
    // when the category itself is moved into the meet.
    TOnderdeel* onderdeel = nullptr;

    void SetUp() override {
        auto c = std::make_unique<TCategorie>("Senioren mannen");
        c->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m"));
        onderdeel = c->Onderdelen.back().get();
        onderdeel->TypeOnderdeel = Type::Sprint;
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;
    }

    // Rows numbered 1, 2, ... in the given order, lanes counting up per
    // heat, then shuffled: the ranking must not depend on the list order.
    void Vul(const std::vector<Invoer>& invoer) {
        p.Uitslagen.clear();
        std::map<std::pair<int, int>, int> baan;
        for (std::size_t i = 0; i < invoer.size(); ++i) {
            THUitslagen rij(static_cast<std::int32_t>(i + 1));
            rij.Serie = static_cast<std::uint8_t>(invoer[i].serie);
            rij.Groep = invoer[i].groep;
            // A new key starts at 0, so the first row of each group and heat gets lane 1. Group 1
            // heat 1 and group 2 heat 1 therefore count their lanes separately.
            rij.Baan = ++baan[{invoer[i].groep, invoer[i].serie}];
            rij.Prestatie = invoer[i].prestatie;
            rij.Plaatsing = 99; // a stale place from an earlier ranking
            p.Uitslagen.push_back(rij);
        }
        // The fixed seed gives the same shuffled order on each run with one standard library, so a
        // failure can be repeated.
        std::shuffle(p.Uitslagen.begin(), p.Uitslagen.end(), std::mt19937(5));
    }

    // Places in start-number order.
    std::vector<int> Plaatsen() const {
        // The ranking reorders the list, so the pairs are sorted back by start number. Vul gives
        // out unique numbers in input order, which makes element i the place of input row i.
        std::vector<std::pair<int, int>> r;
        for (const auto& rij : p.Uitslagen) {
            r.emplace_back(rij.Startnummer, rij.Plaatsing);
        }
        std::sort(r.begin(), r.end());
        std::vector<int> plaatsen;
        for (const auto& [nr, plaats] : r) {
            plaatsen.push_back(plaats);
        }
        return plaatsen;
    }

    // A snapshot in the current list order, unlike Plaatsen. Comparing two of them shows a moved
    // row as well as a changed place or result.
    std::vector<std::tuple<int, int, std::string>> Lijst() const {
        std::vector<std::tuple<int, int, std::string>> r;
        for (const auto& rij : p.Uitslagen) {
            r.emplace_back(rij.Startnummer, rij.Plaatsing, rij.Prestatie.str());
        }
        return r;
    }
};

// The expected places line up with the input rows by index, not with the order in which the rows
// finish.
struct RangGeval {
    const char* wat;
    std::uint8_t type;
    std::vector<Invoer> invoer;
    std::vector<int> plaatsen;
    Plaatsuitkomst uitkomst;
};

// Within a single heat equal results share a place and the next place is skipped: 10.50, 10.61,
// 10.61, 10.70 gives 1, 2, 2, 4. With several heats each heat starts again at 1, and tied rows get
// -1 while the place after them is still skipped, giving 1, -1, -1, 4.
TEST_F(PlaatsTest, RangschiktEenSerieEnMeerdereSeries) {
    const auto G = Plaatsuitkomst::Geplaatst;
    const auto T = Plaatsuitkomst::GelijkePrestaties;
    // Groups alone do not make several heats: two groups that both hold just heat 1 are ranked as
    // one list. Where groups reuse heats 1 and 2, rows with the same heat number compete across
    // groups, so 11.0 in group 1 comes second to 10.5 in group 2. A heat holding nothing but a DQ
    // still counts as a second heat.
    const RangGeval gevallen[] = {
        {"one heat, sprint",
         Type::Sprint,
         {{1, "10.50"}, {1, "10.61"}, {1, "10.61"}, {1, "10.70"}},
         {1, 2, 2, 4},
         G},
        {"one heat, throw", Type::Werpen, {{1, "45.10"}, {1, "45.10"}, {1, "40.00"}}, {1, 1, 3}, G},
        {"three-way tie at the top",
         Type::Sprint,
         {{1, "10.5"}, {1, "10.5"}, {1, "10.5"}, {1, "10.6"}},
         {1, 1, 1, 4},
         G},
        {"no result and special results",
         Type::Sprint,
         {{1, "10.61"}, {1, "DNF"}, {1, ""}, {1, "10.50"}, {1, "dns"}, {1, "10.70"}},
         {2, -1, -1, 1, -1, 3},
         G},
        {"heats never made", Type::Sprint, {{0, "10.9"}, {0, "10.2"}}, {2, 1}, G},
        {"two groups, each one heat 1",
         Type::Sprint,
         {{1, "10.9", 1}, {1, "10.2", 2}, {1, "10.5", 1}},
         {3, 1, 2},
         G},
        {"two heats, tie in heat 1",
         Type::Sprint,
         {{1, "10.50"}, {1, "10.61"}, {1, "10.61"}, {1, "10.70"}, {2, "10.40"}, {2, "10.90"}},
         {1, -1, -1, 4, 1, 2},
         T},
        {"two heats, tie among the slowest",
         Type::Sprint,
         {{1, "10.5"}, {1, "10.7"}, {1, "10.7"}, {2, "10.4"}},
         {1, -1, -1, 1},
         T},
        {"two heats, three-way tie",
         Type::Sprint,
         {{1, "10.5"}, {1, "10.6"}, {1, "10.6"}, {1, "10.6"}, {1, "10.8"}, {2, "DQ"}},
         {1, -1, -1, -1, 5, -1},
         T},
        {"two heats without ties",
         Type::Sprint,
         {{1, "11.0"}, {2, "10.0"}, {1, "10.5"}, {2, ""}},
         {2, 1, 1, -1},
         G},
        {"gap in the heat numbers",
         Type::Sprint,
         {{1, "11.0"}, {1, "10.5"}, {3, "10.9"}, {3, "10.1"}},
         {2, 1, 2, 1},
         G},
        {"groups reusing heat numbers",
         Type::Sprint,
         {{1, "11.0", 1}, {2, "10.0", 1}, {1, "10.5", 2}, {2, "10.7", 2}},
         {2, 1, 1, 2},
         G},
    };
    for (const auto& g : gevallen) {
        // The type sets the direction: the lowest sprint time wins, but the longest throw does.
        onderdeel->TypeOnderdeel = g.type;
        // Cleared for each case, otherwise the 4 left by the previous case would satisfy the check
        // below.
        p.PaginaWijziging = 0;
        Vul(g.invoer);
        EXPECT_EQ(Plaatsbepaling(p, *onderdeel), g.uitkomst) << g.wat;
        EXPECT_EQ(Plaatsen(), g.plaatsen) << g.wat;
        EXPECT_EQ(p.PaginaWijziging, 4) << g.wat;
        // Besides giving places, the ranking must leave the shuffled list in group, heat and lane
        // order.
        EXPECT_TRUE(std::is_sorted(p.Uitslagen.begin(), p.Uitslagen.end(),
                                   [](const THUitslagen& a, const THUitslagen& b) {
                                       return std::tuple(a.Groep, a.Serie, a.Baan) <
                                              std::tuple(b.Groep, b.Serie, b.Baan);
                                   }))
            << g.wat;
    }
    // Even the cases that end in GelijkePrestaties send nothing here; the message comes from the
    // command, not from the ranking it runs.
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(PlaatsTest, CommandoMeldtGelijkePrestatiesAlleenBijMeerdereSeries) {
    Vul({{1, "10.50"}, {1, "10.61"}, {1, "10.61"}, {2, "10.40"}});
    EXPECT_EQ(PlaatsbepalingHuidigOnderdeel(p), Plaatsuitkomst::GelijkePrestaties);
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Fout, MeldingGelijk, false}}));

    // Without this the message from the first half would still be recorded and the final check for
    // silence would fail.
    gebruiker.wis();
    Vul({{1, "10.50"}, {1, "10.61"}, {1, "10.61"}});
    EXPECT_EQ(PlaatsbepalingHuidigOnderdeel(p), Plaatsuitkomst::Geplaatst);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(PlaatsTest, CommandoRangschiktDeGekozenRonde) {
    // The round is ranked by its own rows; a selection past the rounds
    // names nothing and changes nothing.
    onderdeel->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m - finale"));
    onderdeel->Onderdelen.back()->TypeOnderdeel = Type::Sprint;
    Vul({{1, "10.9"}, {1, "10.1"}});
    // Index 0 selects the final added above, not the first event; -1 would select the event
    // itself.
    p.HuidigSubOnderdeel = 0;
    EXPECT_EQ(PlaatsbepalingHuidigOnderdeel(p), Plaatsuitkomst::Geplaatst);
    EXPECT_EQ(Plaatsen(), (std::vector<int>{2, 1}));

    Vul({{1, "10.9"}, {1, "10.1"}});
    const auto voor = Lijst();
    // Three ways to select nothing: round 1 when there is just round 0, event 3 when there is just
    // event 0, and no event at all.
    for (const auto& [onderdeelIndex, sub] : {std::pair{0, 1}, {3, -1}, {-1, -1}}) {
        p.HuidigOnderdeel = onderdeelIndex;
        p.HuidigSubOnderdeel = sub;
        EXPECT_EQ(PlaatsbepalingHuidigOnderdeel(p), Plaatsuitkomst::GeenOnderdeel);
        EXPECT_EQ(Lijst(), voor);
    }
    EXPECT_TRUE(gebruiker.berichten().empty());
}

// A decimal comma makes one result unreadable. The readable rows around it must keep their stale
// 99 and their shuffled position too, so the check has to come before the first write.
TEST_F(PlaatsTest, OnleesbarePrestatieStoptZonderWijziging) {
    Vul({{1, "10.50"}, {1, "10,61"}, {2, "10.40"}});
    const auto voor = Lijst();
    EXPECT_EQ(PlaatsbepalingHuidigOnderdeel(p), Plaatsuitkomst::Onleesbaar);
    EXPECT_EQ(Lijst(), voor); // neither places nor order changed
    // An ASSERT, because the lines below index the first message and must not run when there is
    // none.
    ASSERT_EQ(gebruiker.berichten().size(), 1U);
    EXPECT_EQ(gebruiker.berichten()[0].soort, Soort::Fout);
    EXPECT_EQ(gebruiker.berichten()[0].tekst, MeldingOnleesbarePrestatie("10,61"));
    // The comparison above would also pass if the helper ignored its argument; this proves that
    // the text names the offending result.
    EXPECT_NE(gebruiker.berichten()[0].tekst.find("10,61"), std::string::npos);
}

TEST_F(PlaatsTest, LegeLijst) {
    EXPECT_EQ(Plaatsbepaling(p, *onderdeel), Plaatsuitkomst::Geplaatst);
    EXPECT_TRUE(p.Uitslagen.empty());
    EXPECT_EQ(AantalSeries(p.Uitslagen, 255), 0);
}

// The counter depends on the list order, so the rows are added already grouped. They form five
// runs: 1/1, 1/2, 2/1, 2/2 and 3/1. Passing 255 takes all groups together, while group 4 has no
// rows and gives 0.
TEST(AantalSeries, TeltWisselingenInDeHuidigeVolgorde) {
    UitslagenLijst lijst;
    for (const auto& [groep, serie] :
         {std::pair{1, 1}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 2}, {3, 1}}) {
        THUitslagen rij;
        rij.Groep = groep;
        rij.Serie = static_cast<std::uint8_t>(serie);
        lijst.push_back(rij);
    }
    EXPECT_EQ(AantalSeries(lijst, 255), 5); // groups that reuse heat numbers count again
    EXPECT_EQ(AantalSeries(lijst, 2), 2);
    EXPECT_EQ(AantalSeries(lijst, 4), 0);

    // Each entry is heat, group and expected row count, where heat -1 matches every heat. Heat 1
    // over all groups gives 2 + 1 + 1 = 4 rows.
    const std::tuple<int, int, int> gevallen[] = {
        {-1, 255, 7}, {1, 255, 4}, {2, 255, 3}, {2, 2, 2}, {-1, 3, 1}, {3, 255, 0}, {1, 9, 0},
    };
    for (const auto& [serie, groep, aantal] : gevallen) {
        EXPECT_EQ(AantalInSerie(lijst, serie, groep), aantal) << serie << " " << groep;
    }
}

} // namespace
} // namespace zul
