/*
 * Checks how rows in p.Uitslagen get a heat (Serie) and a lane (Baan), and how many athletes fit
 * in one heat. Most tests fill that list, call MaakSerieIndeling and read the outcome back from
 * the same rows. The random draw is passed in as a function, so a test can try many seeds and
 * check what must hold for any draw, or fix the draw and check exact lanes. The list is changed in
 * place and its order may change, so results are looked up by start number or gathered in sets.
 * SprintRijen appends, so a test that fills the list again clears it first.
 */
#include "events/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

using Banenset = std::set<int>;

// Both ends are included: Bereik(2, 7) gives the six lanes 2 to 7. If van is above tot the set is
// empty.
Banenset Bereik(int van, int tot) {
    Banenset s;
    for (int b = van; b <= tot; ++b) {
        s.insert(b);
    }
    return s;
}

// A repeatable draw of 0 to n - 1, so n must be at least 1. The generator sits behind a shared
// pointer, so copies of the returned function continue one sequence instead of each starting over
// at the seed. The numbers std::uniform_int_distribution makes from a seed may differ between
// standard libraries, so tests using this check outcomes that do not hang on one exact draw.
Willekeurig Gezaaid(unsigned zaad) {
    auto gen = std::make_shared<std::mt19937>(zaad);
    return [gen](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*gen); };
}

// Takes the first choice in every draw, which makes the outcome predictable.
const Willekeurig AltijdNul = [](int) { return 0; };

// Seed of rank i (0 = best) for a sprint: 10.00, 10.01, ...
std::string SprintSeed(int rang) {
    // The hundredths need a leading zero, or rank 5 would read 10.5 and sort behind rank 10. Rank
    // 5 gives "10.05", rank 105 gives "11.05".
    const int h = rang % 100;
    return "1" + std::to_string(rang / 100) + "." + (h < 10 ? "0" : "") + std::to_string(h);
}

// Holds an outdoor-or-indoor neutral setup: one sprint event and an empty result list, which each
// test adjusts. The order of the fields matters, because p is built from gebruiker and members are
// initialised in the order they are declared.
class SerieTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TOnderdeel o{"100m"};

    void SetUp() override { o.TypeOnderdeel = Type::Sprint; }

    // n rows whose start number is the seed rank + 1 (1 = best seed), added
    // in a shuffled order so that nothing relies on the incoming order.
    void SprintRijen(int n, std::string_view vereniging = "AV") {
        // Ranks 0 to n - 1 are shuffled with a fixed generator, so a given n yields the same
        // starting order on every run. Rank 0 becomes start number 1 with seed "10.00", rank 7
        // becomes start number 8 with seed "10.07".
        std::vector<int> rangen(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            rangen[static_cast<std::size_t>(i)] = i;
        }
        std::shuffle(rangen.begin(), rangen.end(), std::mt19937(7));
        for (const int r : rangen) {
            THUitslagen rij(r + 1);
            rij.BestePrestatie = SprintSeed(r);
            rij.Vereniging = vereniging;
            p.Uitslagen.push_back(rij);
        }
    }

    // Lanes per heat as sets. Two rows in one lane collapse into one element, so a full heat with
    // a double lane shows up as a missing lane.
    std::map<int, Banenset> BanenPerSerie() const {
        std::map<int, Banenset> r;
        for (const auto& rij : p.Uitslagen) {
            r[rij.Serie].insert(rij.Baan);
        }
        return r;
    }
    // Counts rows rather than lanes, so it also catches a row that shares a lane, which
    // BanenPerSerie alone could hide.
    std::map<int, int> AantalPerSerie() const {
        std::map<int, int> r;
        for (const auto& rij : p.Uitslagen) {
            ++r[rij.Serie];
        }
        return r;
    }
    // The start number must be present in the list. The reference points into p.Uitslagen, so use
    // it before the list is cleared or divided again.
    const THUitslagen& RijVan(std::int32_t startnummer) const {
        return *std::find_if(p.Uitslagen.begin(), p.Uitslagen.end(),
                             [&](const THUitslagen& r) { return r.Startnummer == startnummer; });
    }
    // A snapshot in list order: comparing two of them reveals a changed heat or lane and also a
    // mere reordering of the rows.
    std::vector<std::tuple<int, int, int>> Indeling() const {
        std::vector<std::tuple<int, int, int>> r;
        for (const auto& rij : p.Uitslagen) {
            r.emplace_back(rij.Startnummer, rij.Serie, rij.Baan);
        }
        return r;
    }
    // Group goes first because heat numbers start again at 1 in every group; sorting on heat alone
    // would mix the groups.
    bool GesorteerdOpGroepSerieBaan() const {
        return std::is_sorted(
            p.Uitslagen.begin(), p.Uitslagen.end(), [](const THUitslagen& a, const THUitslagen& b) {
                return std::tuple(a.Groep, a.Serie, a.Baan) < std::tuple(b.Groep, b.Serie, b.Baan);
            });
    }
};

// One row of the table below: the arguments that vary and the heat size they should give.
struct PerSerieGeval {
    int type;
    int baanKeuze;
    const char* naam;
    int baan1;
    int baan2;
    int rondLanen;
    int verwacht;
};

// The first argument after the meet is the number of entrants, 13, which comes back unchanged for
// the jump. For a sprint the 8 lanes lose one when lane 1 is out (7) and two when lane 2 is out
// (6), even if lane 1 is in use. With BaanKeuze 1 to 3 the size depends on the number of round
// lanes, and with 2 and 3 also on the event name: "800m" with choice 2 and 6 lanes gives 12, while
// "1 mijl" gives 15.
TEST(MaxAantalPerSerie, VolgtBaanKeuzeNaamEnBanen) {
    const PerSerieGeval gevallen[] = {
        {Type::Springen, 0, "Verspringen", 1, 1, 6, 13}, // everybody in one group
        {Type::Sprint, 0, "100m", 1, 1, 6, 8},           // sprint lanes
        {Type::Sprint, 0, "100m", 1, 0, 6, 6},           // lane 2 out counts as 1 and 2
        {Type::Sprint, 0, "100m", 0, 1, 6, 7},
        {Type::LoopTijd, 0, "400m", 1, 1, 6, 6}, // round lanes
        {Type::LoopTijd, 0, "400m", 0, 0, 6, 4},
        {Type::LoopTijd, 1, "800m", 1, 1, 5, 7},
        {Type::LoopTijd, 1, "800m", 1, 1, 7, 10},
        {Type::LoopTijd, 1, "800m", 1, 1, 8, 12},
        {Type::LoopTijd, 2, "800m", 1, 1, 6, 12},
        {Type::LoopTijd, 2, "800m", 1, 1, 7, 13},
        {Type::LoopTijd, 2, "800m", 1, 1, 8, 15},
        {Type::LoopTijd, 2, "1 mijl", 1, 1, 6, 15},
        {Type::LoopTijd, 2, "800M", 1, 1, 6, 19}, // names compare exactly
        {Type::LoopTijd, 3, "800m", 1, 1, 6, 29},
        {Type::LoopTijd, 3, "1000m", 1, 1, 6, 18},
        {Type::LoopTijd, 3, "600m", 1, 1, 7, 19},
        {Type::LoopTijd, 3, "600m", 1, 1, 8, 22},
        {Type::HordenLang, 3, "3000m steeple", 1, 1, 6, 22},
        {Type::LoopTijd, 4, "800m", 1, 1, 6, 6},
    };
    for (const auto& g : gevallen) {
        // A new meet per case keeps the default number of sprint lanes; the table varies the round
        // lanes alone.
        TWedstrijd w;
        w.AantalRondLanen = static_cast<std::uint8_t>(g.rondLanen);
        EXPECT_EQ(MaxAantalPerSerie(w, 13, g.type, g.baanKeuze, g.naam, g.baan1, g.baan2),
                  g.verwacht)
            << g.naam << " BaanKeuze " << g.baanKeuze << " R " << g.rondLanen;
    }
}

// 20 athletes in heats of 8 need 2.5 heats, so 3; 16 fit exactly in 2. A capacity of 0 counts as
// 1, which avoids a division by zero and gives 5 heats for 5 athletes.
TEST(AantalSeriesNodig, RondtNaarBovenAf) {
    EXPECT_EQ(AantalSeriesNodig(20, 8), 3);
    EXPECT_EQ(AantalSeriesNodig(16, 8), 2);
    EXPECT_EQ(AantalSeriesNodig(0, 8), 0);
    EXPECT_EQ(AantalSeriesNodig(5, 0), 5); // a heat holds at least one
}

// Twenty rows need three heats of at most 8, and they are spread as 6, 7 and 7 rather than 8, 8
// and 4, with the smaller heat first. Six runners leave lanes 1 and 8 free; seven leave one spare
// lane, and that is lane 1.
TEST_F(SerieTest, TwintigSprintersEersteRondeInDrieSeriesGecentreerd) {
    o.Finale = 1;
    SprintRijen(20);
    // The list is not rebuilt between draws, so each call has to replace the heats and lanes left
    // by the call before it.
    for (unsigned zaad = 1; zaad <= 20; ++zaad) {
        ASSERT_TRUE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, Gezaaid(zaad)));
        EXPECT_EQ(AantalPerSerie(), (std::map<int, int>{{1, 6}, {2, 7}, {3, 7}}));
        EXPECT_EQ(BanenPerSerie(), (std::map<int, Banenset>{
                                       {1, Bereik(2, 7)}, {2, Bereik(2, 8)}, {3, Bereik(2, 8)}}));
        EXPECT_TRUE(GesorteerdOpGroepSerieBaan());
    }
    // Without a random offset the spread puts the three best seeds in
    // three different heats.
    ASSERT_TRUE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, AltijdNul));
    // Comparing sets leaves open which seed gets which heat. Two of the three in the same heat
    // would make the set smaller and fail.
    EXPECT_EQ((std::set<int>{RijVan(1).Serie, RijVan(2).Serie, RijVan(3).Serie}),
              (std::set<int>{1, 2, 3}));
}

// A heat that fills the track has no spare lanes, so centring must not shift it.
TEST_F(SerieTest, AchtSprintersLopenInBaanEenTotAcht) {
    SprintRijen(8);
    ASSERT_TRUE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, Gezaaid(3)));
    EXPECT_EQ(BanenPerSerie(), (std::map<int, Banenset>{{1, Bereik(1, 8)}}));
}

// The number of rows equals the heat capacity, so every lane still in use must be taken and a
// wrong shift cannot hide behind spare lanes.
struct BaanGeval {
    std::uint8_t type;
    int baan1;
    int baan2;
    int volleSerie;
    Banenset banen;
};

// Lanes out of use are at the low end, so the heat starts higher. With 8 sprint lanes and lane 2
// out, six runners get 3 to 8; with 6 round lanes and both out, four runners get 3 to 6. Seeded
// and unseeded division must agree on this.
TEST_F(SerieTest, BanenBuitenGebruikSchuivenDeSerieOp) {
    const BaanGeval gevallen[] = {
        {Type::Sprint, 1, 1, 8, Bereik(1, 8)},
        {Type::Sprint, 0, 0, 6, Bereik(3, 8)},
        {Type::Sprint, 0, 1, 7, Bereik(2, 8)},
        // Lane 2 out of use while lane 1 is not: lane 2 stays free as well.
        {Type::Sprint, 1, 0, 6, Bereik(3, 8)},
        {Type::LoopTijd, 0, 0, 4, Bereik(3, 6)},
    };
    for (const auto& g : gevallen) {
        for (const bool metPrestaties : {true, false}) {
            o.TypeOnderdeel = g.type;
            o.Baan1Gebruiken = static_cast<std::uint8_t>(g.baan1);
            o.Baan2Gebruiken = static_cast<std::uint8_t>(g.baan2);
            // Stops the test if the capacity is off, because the rows added next would then no
            // longer fill exactly one heat. The entrant count of 0 has no influence on these
            // running events.
            ASSERT_EQ(MaxAantalPerSerie(*p.Wedstrijd, 0, o), g.volleSerie);
            // Without this the rows of the previous pass stay and a second heat appears.
            p.Uitslagen.clear();
            SprintRijen(g.volleSerie);
            ASSERT_TRUE(MaakSerieIndeling(p, o, metPrestaties, false, SeedSoort::EigenPrestatie,
                                          Gezaaid(5)));
            EXPECT_EQ(BanenPerSerie(), (std::map<int, Banenset>{{1, g.banen}}))
                << "type " << int(g.type) << " baan1 " << g.baan1 << " baan2 " << g.baan2
                << (metPrestaties ? " seeded" : " unseeded");
        }
    }
}

// The two sets together are the lanes of one heat. Their order here has no meaning, since a set
// sorts them; the order of drawing is tested separately with a fixed draw.
struct PoolGeval {
    const char* wat;
    std::uint8_t type;
    std::uint8_t locatie;
    std::uint8_t lanen;
    int rijen;
    bool laatsteRonde;
    Banenset buiten; // drawn by the first n - m rows of the block
    Banenset midden;
};

// Rows are not drawn from one pool of lanes: the first rows of the heat draw from the outer lanes,
// the rest from the middle ones. Which lanes count as outer depends on the track: an indoor 400m
// uses 1 and 2, an outdoor one 6 and 1. With three sprinters there is no outer pool and the lanes
// are simply 4 to 6.
TEST_F(SerieTest, GeplaatsteBanenKomenUitBuitenEnMiddenPool) {
    const PoolGeval gevallen[] = {
        {"outdoor sprint final", Type::Sprint, 1, 8, 8, true, {8, 1, 7, 2}, {3, 4, 5, 6}},
        {"outdoor sprint semi", Type::Sprint, 1, 8, 8, false, {8, 1, 7, 2}, {3, 4, 5, 6}},
        {"indoor sprint final", Type::Sprint, 0, 6, 6, true, {6, 1}, {2, 3, 4, 5}},
        {"outdoor 400m final", Type::LoopTijd, 1, 6, 6, true, {6, 1}, {2, 3, 4, 5}},
        {"indoor 400m, 6 lanes", Type::LoopTijd, 0, 6, 6, true, {1, 2}, {3, 4, 5, 6}},
        {"indoor 400m, 4 lanes", Type::LoopTijd, 0, 4, 4, true, {1, 2}, {3, 4}},
        {"three sprinters", Type::Sprint, 1, 8, 3, true, {}, {4, 5, 6}},
    };
    p.HuidigSubOnderdeel = 0; // a later round
    for (const auto& g : gevallen) {
        o.TypeOnderdeel = g.type;
        p.Wedstrijd->Locatie = g.locatie;
        // Both lane counts get the same value, so one table column serves sprints and round-track
        // events.
        p.Wedstrijd->AantalSprintLanen = g.lanen;
        p.Wedstrijd->AantalRondLanen = g.lanen;
        p.Uitslagen.clear();
        SprintRijen(g.rijen);
        const int buitenAantal = static_cast<int>(g.buiten.size());
        // Several draws, since a single one could put the right lanes in the right pool by luck.
        for (unsigned zaad = 1; zaad <= 10; ++zaad) {
            ASSERT_TRUE(MaakSerieIndeling(p, o, true, g.laatsteRonde, SeedSoort::EigenPrestatie,
                                          Gezaaid(zaad)));
            Banenset buiten;
            Banenset midden;
            for (const auto& rij : p.Uitslagen) {
                // In a final the list is best first, earlier it is worst first.
                const int positie =
                    g.laatsteRonde ? rij.Startnummer - 1 : g.rijen - rij.Startnummer;
                (positie < buitenAantal ? buiten : midden).insert(rij.Baan);
            }
            EXPECT_EQ(buiten, g.buiten) << g.wat;
            EXPECT_EQ(midden, g.midden) << g.wat;
        }
    }
}

// A fixed draw shows the pool order: a drawn lane leaves the pool and the
// lanes behind it move up, so draw k takes the k-th lane still in it.
TEST_F(SerieTest, LotingNeemtDeKdeBaanVanWatInDePoolOverIs) {
    // Seeded final, drawing 0 each time: the four best take the outer pool
    // in its order 8, 1, 7, 2, the others the middle lanes 3 to 6.
    p.HuidigSubOnderdeel = 0;
    SprintRijen(8);
    ASSERT_TRUE(MaakSerieIndeling(p, o, true, true, SeedSoort::EigenPrestatie, AltijdNul));
    // Drawing 0 takes the front lane of the pool: 8 goes first, then 1 is in front, then 7 and 2.
    // After four draws the outer pool is used up and the middle lanes 3 to 6 follow.
    const int finale[] = {8, 1, 7, 2, 3, 4, 5, 6};
    for (int nr = 1; nr <= 8; ++nr) {
        EXPECT_EQ(RijVan(nr).Baan, finale[nr - 1]) << "seed " << nr;
    }

    // Unseeded field event, drawing 1 each time from the order 1..4.
    o.TypeOnderdeel = Type::Werpen;
    // The eight sprinters must go first, or they would be divided along with the four throwers.
    p.Uitslagen.clear();
    for (int nr = 1; nr <= 4; ++nr) {
        p.Uitslagen.emplace_back(nr);
    }
    ASSERT_TRUE(
        MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, [](int) { return 1; }));
    // From 1, 2, 3, 4 index 1 takes 2; from 1, 3, 4 it takes 3; from 1, 4 it takes 4; the last row
    // gets the 1 that is left. The rows draw in the order in which they stand in the list.
    const int volgorde[] = {2, 3, 4, 1};
    for (int nr = 1; nr <= 4; ++nr) {
        EXPECT_EQ(RijVan(nr).Baan, volgorde[nr - 1]) << "row " << nr;
    }
}

TEST_F(SerieTest, ZonderPrestatiesDraaitDeRotatieMetDeVrijeBanenMee) {
    // Three sprinters, lane 2 out of use: lanes 5..7, and the rotation s
    // (drawn 0) moves up by the two lanes taken out as well.
    o.Baan2Gebruiken = 0;
    for (int nr = 1; nr <= 3; ++nr) {
        p.Uitslagen.emplace_back(nr);
    }
    ASSERT_TRUE(MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, AltijdNul));
    // With three lanes starting at 5, row i (from 0) lands on 5 + (i + 2) % 3, which gives 7, 5,
    // 6. A rotation that stayed at 0 would give 5, 6, 7.
    EXPECT_EQ(std::tuple(RijVan(1).Baan, RijVan(2).Baan, RijVan(3).Baan), std::tuple(7, 5, 6));
}

TEST_F(SerieTest, MeerkampOnderdeelLootBanenOokInLatereRonde) {
    // Combined-event parts never seed lanes: all lanes form one pool, so the
    // best seeds do not always end up in the outer lanes.
    o.IsMeerkamp = 1;
    p.HuidigSubOnderdeel = 0;
    SprintRijen(8);
    // Collects the lanes of the best seed over many draws. In a seeded final it could meet no more
    // than the four outer lanes 8, 1, 7 and 2, so a fifth lane proves that the pools are not
    // split.
    std::set<int> banenVanBeste;
    for (unsigned zaad = 1; zaad <= 40; ++zaad) {
        ASSERT_TRUE(MaakSerieIndeling(p, o, true, true, SeedSoort::EigenPrestatie, Gezaaid(zaad)));
        banenVanBeste.insert(RijVan(1).Baan);
    }
    EXPECT_GT(banenVanBeste.size(), 4U);
}

// A combined event's later part seeded by the running points total: the
// highest totals are the best seeds whatever the part's kind, while the
// heats, lanes and order of competing follow the part itself.
TEST_F(SerieTest, MeerkampPuntenAlsSeedZijnHogerBeter) {
    // The rows carry points or times depending on seeds, while type decides how they are divided,
    // so the table can tell the two apart.
    struct Geval {
        const char* wat;
        std::uint8_t type;
        SeedSoort seeds;
        bool laatsteRonde;
        std::set<int> serieEen; // start numbers in heat 1 (1 = best seed)
    };
    // Twelve runners with 6 round lanes make two heats of 6. In the last part the best six are in
    // heat 1, in an earlier part they are in heat 2. The jump keeps everybody in one heat,
    // whatever the seeds.
    const Geval gevallen[] = {
        {"800m last part, points",
         Type::LoopTijd,
         SeedSoort::MeerkampPunten,
         true,
         {1, 2, 3, 4, 5, 6}},
        {"800m earlier part, points",
         Type::LoopTijd,
         SeedSoort::MeerkampPunten,
         false,
         {7, 8, 9, 10, 11, 12}},
        {"800m last part, own times",
         Type::LoopTijd,
         SeedSoort::EigenPrestatie,
         true,
         {1, 2, 3, 4, 5, 6}},
        {"long jump, points",
         Type::Springen,
         SeedSoort::MeerkampPunten,
         true,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    o.IsMeerkamp = 1;
    p.HuidigSubOnderdeel = 3;
    for (const auto& g : gevallen) {
        o.Naam = g.type == Type::Springen ? "Verspringen" : "800m";
        o.TypeOnderdeel = g.type;
        p.Uitslagen.clear();
        // Added worst first, so an untouched list would not pass as a seeded one.
        for (int nr = 12; nr >= 1; --nr) {
            THUitslagen rij(nr);
            // Start number 1 is the best seed either way: 3900 points against 2800 for number 12,
            // or 2.11.00 against 2.22.00. Reading points as times, where lower is better, would
            // turn the order round and fail.
            rij.BestePrestatie = g.seeds == SeedSoort::MeerkampPunten
                                     ? std::to_string(4000 - 100 * nr)
                                     : "2." + std::to_string(10 + nr) + ".00";
            p.Uitslagen.push_back(rij);
        }
        ASSERT_TRUE(MaakSerieIndeling(p, o, true, g.laatsteRonde, g.seeds, Gezaaid(1))) << g.wat;
        std::set<int> serieEen;
        for (const auto& rij : p.Uitslagen) {
            if (rij.Serie == 1) {
                serieEen.insert(rij.Startnummer);
            }
            if (g.type == Type::Springen) {
                // In a field event Baan is the order of competing. Of twelve athletes number 1
                // goes twelfth and number 12 first.
                EXPECT_EQ(rij.Baan, 13 - rij.Startnummer) << g.wat << ": best total last";
            }
        }
        EXPECT_EQ(serieEen, g.serieEen) << g.wat;
    }
}

// The seeds run from 700 for start number 1 down to 580 for 13, and farther is better. Seeded,
// number 1 gets position 13 and number 13 position 1; unseeded the order is drawn.
TEST_F(SerieTest, VeldOnderdeelMetEnZonderPrestaties) {
    o.Naam = "Verspringen";
    o.TypeOnderdeel = Type::Springen;
    for (int i = 0; i < 13; ++i) {
        THUitslagen rij(i + 1); // start number 1 has the longest seed
        rij.BestePrestatie = std::to_string(700 - i * 10);
        p.Uitslagen.push_back(rij);
    }
    std::shuffle(p.Uitslagen.begin(), p.Uitslagen.end(), std::mt19937(3));

    ASSERT_TRUE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, Gezaaid(1)));
    for (const auto& rij : p.Uitslagen) {
        EXPECT_EQ(rij.Serie, 1);
        EXPECT_EQ(rij.Baan, 14 - rij.Startnummer) << "best seed competes last";
    }

    ASSERT_TRUE(MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, Gezaaid(2)));
    Banenset volgorde;
    for (const auto& rij : p.Uitslagen) {
        EXPECT_EQ(rij.Serie, 1);
        volgorde.insert(rij.Baan);
    }
    // Thirteen rows that fill a set of 1 to 13 must each have a position of their own.
    EXPECT_EQ(volgorde, Bereik(1, 13));
}

TEST_F(SerieTest, ZonderPrestatiesWordenClubsOverDeSeriesVerdeeld) {
    // 18 athletes, 3 heats of 6: each club's three athletes in three heats.
    const char* clubs[] = {"AV Snel",   "Atletiek Noord", "De Spurt",
                           "Hollandia", "Olympus",        "Zwaluw"};
    int nummer = 1;
    for (const char* club : clubs) {
        for (int k = 0; k < 3; ++k) {
            THUitslagen rij(nummer++);
            rij.Vereniging = club;
            p.Uitslagen.push_back(rij);
        }
    }
    // Mixes the clubs, so the spread cannot come from members standing next to each other in the
    // input.
    std::shuffle(p.Uitslagen.begin(), p.Uitslagen.end(), std::mt19937(11));
    for (unsigned zaad = 1; zaad <= 10; ++zaad) {
        ASSERT_TRUE(
            MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, Gezaaid(zaad)));
        // Three athletes of a club yield the full set of heats 1, 2 and 3 only if no two of them
        // meet.
        std::map<std::string, std::set<int>> heatsVanClub;
        for (const auto& rij : p.Uitslagen) {
            heatsVanClub[rij.Vereniging.str()].insert(rij.Serie);
        }
        for (const auto& [club, heats] : heatsVanClub) {
            EXPECT_EQ(heats, (std::set<int>{1, 2, 3})) << club;
        }
        EXPECT_EQ(BanenPerSerie(), (std::map<int, Banenset>{
                                       {1, Bereik(2, 7)}, {2, Bereik(2, 7)}, {3, Bereik(2, 7)}}));
    }
}

// Five athletes in group 1 with at most 4 per heat need two heats, of 2 and 3; the three of group
// 2 fit in one, numbered from 1 again. The message about the adjusted number of lanes comes once
// per group, so twice.
TEST_F(SerieTest, GroepenKrijgenElkEigenSeriesEnDeMaxMelding) {
    o.AantalGroepen = 2;
    o.MaxAantalDPS = 4;
    SprintRijen(8);
    for (auto& rij : p.Uitslagen) {
        rij.Groep = rij.Startnummer <= 5 ? 1 : 2;
    }
    // Its group number is above AantalGroepen. It already has a heat and a lane, as a row from an
    // earlier division would.
    THUitslagen zonderGroep(99); // its group no longer exists
    zonderGroep.Groep = 3;
    zonderGroep.Serie = 2;
    zonderGroep.Baan = 4;
    p.Uitslagen.push_back(zonderGroep);

    ASSERT_TRUE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, Gezaaid(1)));
    EXPECT_EQ(gebruiker.aantal("Aantal te gebruiken banen aangepast naar 4"), 2);
    std::map<int, std::map<int, int>> perGroep;
    for (const auto& rij : p.Uitslagen) {
        ++perGroep[rij.Groep][rij.Serie];
    }
    EXPECT_EQ(perGroep[1], (std::map<int, int>{{1, 2}, {2, 3}}));
    EXPECT_EQ(perGroep[2], (std::map<int, int>{{1, 3}}));
    // The row of no group leaves the list, so that storing leaves its
    // entry's heat and lane alone.
    EXPECT_EQ(perGroep.count(3), 0U);
    EXPECT_EQ(p.Uitslagen.size(), 8U);
    EXPECT_TRUE(GesorteerdOpGroepSerieBaan());
}

// A failed call must return false, show one message and leave order, heats and lanes as they were.
// The seed has a letter O in place of a zero, and the message quotes that text so the user can
// find it.
TEST_F(SerieTest, FoutenLatenDeLijstOngemoeid) {
    SprintRijen(6);
    p.Uitslagen[3].BestePrestatie = "1O.5";
    const auto voor = Indeling();
    EXPECT_FALSE(MaakSerieIndeling(p, o, true, false, SeedSoort::EigenPrestatie, Gezaaid(1)));
    EXPECT_EQ(Indeling(), voor);
    EXPECT_EQ(gebruiker.teksten(), std::vector<std::string>{MeldingOnleesbarePrestatie("1O.5")});
    EXPECT_NE(gebruiker.teksten()[0].find("\"1O.5\""), std::string::npos);

    // Without seeding the damaged seed is not read.
    EXPECT_TRUE(MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, Gezaaid(1)));

    // More heats than a heat number can hold.
    p.Uitslagen.clear();
    // Full heats of 8 use up every heat number, and the one extra row needs a heat beyond the
    // maximum.
    SprintRijen(8 * MaxSerieNummer + 1);
    const auto groot = Indeling();
    // Drops the message about the unreadable seed, so that the count below covers this call alone.
    gebruiker.wis();
    EXPECT_FALSE(MaakSerieIndeling(p, o, false, false, SeedSoort::EigenPrestatie, Gezaaid(1)));
    EXPECT_EQ(Indeling(), groot);
    ASSERT_EQ(gebruiker.berichten().size(), 1U);
    EXPECT_EQ(gebruiker.berichten()[0].soort, Soort::Fout);
}

// Heats and lanes are copied by start number. Number 1 has no entry in the other event and keeps 0
// and 0; number 77 is not in this list and must not be added to it.
TEST_F(SerieTest, NeemSerieIndelingOverVanAnderOnderdeel) {
    SprintRijen(3);
    TOnderdeel ander("Kogelstoten");
    for (const auto& [nr, serie, baan] : {std::tuple{2, 1, 3}, {3, 2, 1}, {77, 1, 1}}) {
        ander.Prestaties.push_back(std::make_unique<TPrestatie>(nr));
        ander.Prestaties.back()->Serie = static_cast<std::uint8_t>(serie);
        ander.Prestaties.back()->Baan = baan;
    }
    NeemSerieIndelingOver(p.Uitslagen, ander);
    EXPECT_EQ(std::tuple(RijVan(1).Serie, RijVan(1).Baan), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(RijVan(2).Serie, RijVan(2).Baan), std::tuple(1, 3));
    EXPECT_EQ(std::tuple(RijVan(3).Serie, RijVan(3).Baan), std::tuple(2, 1));
    EXPECT_EQ(p.Uitslagen.size(), 3U);
}

// The lane follows from the drawn position and the event name together: position 2 gives lane 5 in
// the Hinkstapspringen but lane 8 in the 4x100m. The heat is always 1 here. The last checks show
// that for WedstrijdType 1 the choice 2 has such a lane table and choice 3 does not.
TEST(CompetitieBaanIndeling, DraaitDeBanenMetDeLootvolgorde) {
    const std::tuple<const char*, int, int> gevallen[] = {
        {"Speerwerpen", 3, 2},      {"Speerwerpen", 1, 8}, {"100m", 0, 8},   {"100m", 5, 5},
        {"Hinkstapspringen", 2, 5}, {"Onbekend", 4, 4},    {"4x100m", 2, 8},
    };
    for (const auto& [naam, volgorde, baan] : gevallen) {
        TOnderdeel o(naam);
        UitslagenLijst lijst(1);
        lijst[0].PloegVolgorde = volgorde;
        CompetitieBaanIndeling(lijst, o);
        EXPECT_EQ(lijst[0].Serie, 1);
        EXPECT_EQ(lijst[0].Baan, baan) << naam << " " << volgorde;
    }
    TWedstrijd w;
    w.WedstrijdType = 1;
    w.CompetitieKeuze = 2;
    EXPECT_TRUE(HeeftCompetitieBaanIndeling(w));
    w.CompetitieKeuze = 3;
    EXPECT_FALSE(HeeftCompetitieBaanIndeling(w));
}

// The team key is PloegNummer together with Licentienummer, so rows that differ in one of the two
// are different teams. Heat 1 holds the keys 0/1, 0/1, 0/2 and 1/2, which makes three teams. The
// heat 2 row in between has key 0/2 as well, and must not hide the 0/2 that follows in heat 1.
TEST(AantalPloegenInSerie, TeltWisselingenVanPloegsleutel) {
    UitslagenLijst lijst;
    for (const auto& [serie, ploeg, nummer] :
         {std::tuple{1, 0, 1}, {1, 0, 1}, {2, 0, 2}, {1, 0, 2}, {1, 1, 2}}) {
        THUitslagen rij;
        rij.Serie = static_cast<std::uint8_t>(serie);
        rij.PloegNummer = ploeg;
        rij.Licentienummer = nummer;
        lijst.push_back(rij);
    }
    EXPECT_EQ(AantalPloegenInSerie(lijst, 1), 3);
    EXPECT_EQ(AantalPloegenInSerie(lijst, 2), 1);
    EXPECT_EQ(AantalPloegenInSerie(lijst, 3), 0);
}

} // namespace
} // namespace zul
