/*
 * Checks how BouwChronoloog flattens the categories, events and sub-events of a meet into one list
 * ordered by day and then time, and how two entries of that list compare. The fixture tests build
 * a tree under p.Wedstrijd, call BouwChronoloog(p) and then read p.Chronoloog, so changes to the
 * tree show up only after another call. The two plain tests need no meet: they fill THChronoloog
 * entries by hand and call the comparison functions directly. Times are text throughout, and
 * "0.00", "-1" and the empty string all count as having no time.
 */
#include "model/chronoloog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

class ChronoloogTest : public ::testing::Test {
  protected:
    // Must be declared before p: members are constructed in declaration order and p takes a
    // reference to this one, which also has to outlive it.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    // The returned reference stays valid when more categories are added, because the vector holds
    // pointers and growing it moves only those, not the objects.
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        return *p.Wedstrijd->Categorieen.back();
    }
    // A round or part, starting without a time as rounds do.
    static TOnderdeel& Sub(TOnderdeel& hoofd, const char* naam, const char* tijd = "-1") {
        hoofd.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& s = *hoofd.Onderdelen.back();
        s.Tijdstippen = {Tekst<10>(tijd)};
        return s;
    }
    // Sets exactly one time and an explicit day. Entries without any time have to be built by
    // hand, as EntryFieldsAndEmptyTimesGetZero does.
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, const char* tijd,
                                 std::uint8_t dag = 1) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& o = *c.Onderdelen.back();
        o.Tijdstippen = {Tekst<10>(tijd)};
        o.Dag = dag;
        return o;
    }
    // Returns the names in list order, so that one comparison checks both the order and the
    // absence of extra or missing entries.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (const auto& r : p.Chronoloog) {
            namen.push_back(r.Onderdeel.str());
        }
        return namen;
    }
};

// Day outranks time: Kogel has a time but is on day 2, so it follows even the untimed Ver and
// Speer of day 1.
TEST_F(ChronoloogTest, DayFirstThenTimeWithUntimedLast) {
    TCategorie& c = Categorie("Junioren A");
    Onderdeel(c, "Kogel", "9.00", 2);
    Onderdeel(c, "100m", "14.00");
    Onderdeel(c, "Ver", "0.00");
    Onderdeel(c, "200m", "15.30");
    Onderdeel(c, "Hoog", "-1", 2);
    Onderdeel(c, "Speer", "", 1);
    Onderdeel(c, "400m", "10.00", 1);
    BouwChronoloog(p);
    // Character order: "10.00" < "14.00" < "15.30"; untimed entries keep
    // meet order among themselves.
    EXPECT_EQ(Namen(),
              (std::vector<std::string>{"400m", "100m", "200m", "Ver", "Speer", "Kogel", "Hoog"}));
}

TEST_F(ChronoloogTest, TimesCompareAsText) {
    TCategorie& c = Categorie("Senioren");
    Onderdeel(c, "a", "9.30");
    Onderdeel(c, "b", "14.30");
    Onderdeel(c, "c", "09.30");
    BouwChronoloog(p);
    // The first character decides: '0' < '1' < '9', so "09.30" precedes "14.30" and "9.30" comes
    // last. A leading zero therefore changes the position of an entry.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(ChronoloogTest, EntryFieldsAndEmptyTimesGetZero) {
    // This category has no events and so yields no entries, but it still takes index 0, which is
    // why Masters is expected at CategorieIndex 1.
    Categorie("Pupillen");
    TCategorie& c = Categorie("Masters");
    TOnderdeel& o = Onderdeel(c, "Discus", "11.15", 3);
    c.Onderdelen.push_back(std::make_unique<TOnderdeel>("Hink-stap"));
    // With no times at all, the build has to add "0.00" to the event itself as well as to its
    // entry; both are checked below.
    c.Onderdelen.back()->Tijdstippen.clear();
    o.Prestaties.push_back(std::make_unique<TPrestatie>(5));
    o.Prestaties.push_back(std::make_unique<TPrestatie>(6));
    // Only the second of the two has a result. One filled Prestatie is enough to make
    // ZonderPrestaties 0 for Discus.
    o.Prestaties.back()->Prestatie = "40.12";

    BouwChronoloog(p);
    ASSERT_EQ(p.Chronoloog.size(), 2u);
    // The untimed event comes first here because Discus is on day 3 and the day is compared before
    // the time.
    const THChronoloog& leeg = p.Chronoloog[0];
    EXPECT_EQ(leeg.Onderdeel, "Hink-stap");
    EXPECT_EQ(leeg.Tijdstip, "0.00");
    EXPECT_EQ(leeg.ZonderPrestaties, 1);
    ASSERT_EQ(c.Onderdelen[1]->Tijdstippen.size(), 1u);
    EXPECT_EQ(c.Onderdelen[1]->Tijdstippen[0], "0.00");

    const THChronoloog& discus = p.Chronoloog[1];
    EXPECT_EQ(discus.Tijdstip, "11.15");
    EXPECT_EQ(discus.Categorie, "Masters");
    EXPECT_EQ(discus.CategorieIndex, 1);
    EXPECT_EQ(discus.OnderdeelIndex, 0);
    EXPECT_EQ(discus.SubOnderdeelIndex, -1);
    EXPECT_EQ(discus.ZonderPrestaties, 0);
    EXPECT_EQ(discus.Dag, 3);

    // Rebuilding replaces the list and adds no second time.
    BouwChronoloog(p);
    EXPECT_EQ(p.Chronoloog.size(), 2u);
    EXPECT_EQ(c.Onderdelen[1]->Tijdstippen.size(), 1u);
}

TEST_F(ChronoloogTest, RoundsAndPartsGetTheirOwnEntries) {
    TCategorie& c = Categorie("Junioren B");
    // An event with three rounds: four entries, its own with sub index -1.
    TOnderdeel& sprint = Onderdeel(c, "100m", "10.00");
    sprint.TypeSeries = 4;
    sprint.Finale = 1;
    Sub(sprint, "100m - 1/2 finale", "12.00");
    // Keeps the default "-1", so this round sorts after the timed entries of day 1 but before the
    // final on day 2. Its result must clear ZonderPrestaties for this round only; the 100m entry
    // itself still expects 1.
    Sub(sprint, "100m - b-loop").Prestaties.push_back(std::make_unique<TPrestatie>(1));
    sprint.Onderdelen[1]->Prestaties.back()->Prestatie = "11.20";
    Sub(sprint, "100m - finale", "16.00").Dag = 2;

    // Rounds left behind on an event without Finale are not listed.
    TOnderdeel& ver = Onderdeel(c, "Ver", "11.00");
    Sub(ver, "Ver - finale");

    TOnderdeel& meerkamp = Onderdeel(c, "Vijfkamp", "9.00");
    // The parts are listed although Finale is not set here, unlike the round under Ver.
    meerkamp.IsMeerkamp = 1;
    Sub(meerkamp, "Horden", "9.45");
    // Same day and time as Horden, so the two tie and must keep the order in which they were
    // added, sub index 0 before 1.
    Sub(meerkamp, "Hoog", "9.45");

    BouwChronoloog(p);
    struct Verwacht {
        const char* naam;
        int sub;
        int zonderPrestaties;
    };
    // Day 1 runs "10.00", "11.00", "12.00", "9.00", "9.45", "9.45" and then the untimed b-loop;
    // the final of day 2 closes the list. As text, "9.00" follows "12.00".
    const Verwacht verwacht[] = {
        {"100m", -1, 1},  {"Ver", -1, 1}, {"100m - 1/2 finale", 0, 1}, {"Vijfkamp", -1, 1},
        {"Horden", 0, 1}, {"Hoog", 1, 1}, {"100m - b-loop", 1, 0},     {"100m - finale", 2, 1},
    };
    // Has to be an ASSERT: the loop indexes p.Chronoloog by the length of the table and would read
    // past the end of a shorter list.
    ASSERT_EQ(p.Chronoloog.size(), std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        SCOPED_TRACE(verwacht[i].naam);
        EXPECT_EQ(p.Chronoloog[i].Onderdeel, verwacht[i].naam);
        EXPECT_EQ(p.Chronoloog[i].SubOnderdeelIndex, verwacht[i].sub);
        EXPECT_EQ(p.Chronoloog[i].ZonderPrestaties, verwacht[i].zonderPrestaties);
    }
}

// One pair of entries with the expected result of comparing A to B: -1 when A comes first, 0 for a
// tie, 1 when B comes first.
struct VergelijkGeval {
    std::uint8_t dagA;
    const char* tijdA;
    std::uint8_t dagB;
    const char* tijdB;
    int verwacht;
};

TEST(VergelijkChronoloog, OrderAndAntisymmetry) {
    const VergelijkGeval gevallen[] = {
        {1, "23.59", 2, "8.00", -1}, // day decides, whatever the time
        {2, "0.00", 1, "14.00", 1},
        {1, "14.00", 1, "14.00", 0},
        {1, "14.00", 1, "0.00", -1},
        {1, "-1", 1, "15.30", 1},
        {1, "", 1, "15.30", 1},
        {1, "14.30", 1, "9.30", -1}, // character order
        {1, "09.30", 1, "14.30", -1},
        // Both without a time: equal, whatever the text.
        {1, "0.00", 1, "-1", 0},
        {1, "-1", 1, "", 0},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.tijdA) + " vs " + g.tijdB);
        THChronoloog a;
        a.Dag = g.dagA;
        a.Tijdstip = g.tijdA;
        THChronoloog b;
        b.Dag = g.dagB;
        b.Tijdstip = g.tijdB;
        EXPECT_EQ(VergelijkChronoloog(a, b), g.verwacht);
        // Swapping the arguments must flip the sign exactly, so results have to be -1, 0 or 1 and
        // not just any negative or positive number.
        EXPECT_EQ(VergelijkChronoloog(b, a), -g.verwacht);
        // A tie must give false here, since a sort predicate may not put equal entries before each
        // other.
        EXPECT_EQ(EerderInChronoloog(a, b), g.verwacht < 0);
    }
}

// Standard sorting algorithms require a strict weak ordering from their predicate; without it
// their behaviour is undefined. Eight texts on two days give 16 entries, and all 16 * 16 * 16 =
// 4096 triples are tried.
TEST(VergelijkChronoloog, IsAStrictWeakOrderingOverMixedTimes) {
    // Incomparability must be transitive: the mixed no-time texts are where
    // a literal reading of the rule breaks it.
    const char* tijden[] = {"0.00", "-1", "", "9.30", "14.30", "09.30", "14.30", "0.00"};
    std::vector<THChronoloog> regels;
    for (std::uint8_t dag = 1; dag <= 2; ++dag) {
        for (const char* t : tijden) {
            THChronoloog r;
            r.Dag = dag;
            r.Tijdstip = t;
            regels.push_back(r);
        }
    }
    // Two entries are equivalent when neither comes before the other, which is how a sort sees a
    // tie.
    auto eq = [](const THChronoloog& x, const THChronoloog& y) {
        return !EerderInChronoloog(x, y) && !EerderInChronoloog(y, x);
    };
    for (const auto& a : regels) {
        // No entry may come before itself.
        EXPECT_FALSE(EerderInChronoloog(a, a));
        for (const auto& b : regels) {
            for (const auto& c : regels) {
                if (EerderInChronoloog(a, b) && EerderInChronoloog(b, c)) {
                    EXPECT_TRUE(EerderInChronoloog(a, c));
                }
                if (eq(a, b) && eq(b, c)) {
                    EXPECT_TRUE(eq(a, c));
                }
            }
        }
    }
}

} // namespace
} // namespace zul
