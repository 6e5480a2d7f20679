/*
 * Checks how the rounds under an event are created, named and replaced. VoegRondeToe appends one
 * round, MaakRondes discards the existing rounds and builds the list that RondesVanTypeSeries
 * gives, and ZetFinaleAan reduces the event to a single final. TypeSeries has two meanings: on the
 * main event it selects a list of rounds, on a round it holds that round's own kind. Each test
 * builds its own events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/rondes.h"

namespace zul {
namespace {

using Namen = std::vector<std::string>;

// Keeps the stored order, so comparing the result also catches rounds in the wrong sequence.
Namen RondeNamen(const TOnderdeel& o) {
    Namen r;
    for (const auto& s : o.Onderdelen) {
        r.push_back(s->Naam);
    }
    return r;
}

TEST(Rondes, VoegRondeToeNeemtEigenschappenVanHetHoofdonderdeel) {
    // The names 600m, 800m, 1000m and 1500m lead to BaanKeuze 1 and OvergangsRegels 2, the other
    // names here to 0 and 1. The steeple name has 29 characters, so of " - 1/4 finale" only the
    // first space fits within 30.
    struct Geval {
        const char* naam;
        std::uint8_t soort;
        const char* rondeNaam;
        std::uint8_t baanKeuze, overgang;
    } gevallen[] = {
        {"800m", Ronde::Finale, "800m - finale", 1, 2},
        {"600m", Ronde::HalveFinale, "600m - 1/2 finale", 1, 2},
        {"1000m", Ronde::KwartFinale, "1000m - 1/4 finale", 1, 2},
        {"1500m", Ronde::BLoop, "1500m - b-loop", 1, 2},
        {"100m", Ronde::Finale, "100m - finale", 0, 1},
        {"400m", Ronde::HalveFinale, "400m - 1/2 finale", 0, 1},
        {"800m ", Ronde::Finale, "800m  - finale", 0, 1}, // names compare exactly
        {"3000m steeple voor junioren A", Ronde::KwartFinale, "3000m steeple voor junioren A ", 0,
         1}, // cut to 30
    };
    for (const auto& g : gevallen) {
        TOnderdeel hoofd(g.naam);
        hoofd.TypeOnderdeel = Type::LoopTijd;
        hoofd.Prestatiegrootheid = 5;
        hoofd.Tijdwaarneming = 1;
        hoofd.Windmeting = 0;
        const TOnderdeel& r = VoegRondeToe(hoofd, g.soort);
        ASSERT_EQ(hoofd.Onderdelen.size(), 1u);
        // The returned reference is the element hoofd owns, not a copy, so it must not be used
        // after the rounds are replaced.
        EXPECT_EQ(hoofd.Onderdelen[0].get(), &r);
        EXPECT_EQ(r.Naam, g.rondeNaam) << g.naam;
        EXPECT_EQ(r.TypeSeries, g.soort) << g.naam;
        EXPECT_EQ(r.BaanKeuze, g.baanKeuze) << g.naam;
        EXPECT_EQ(r.OvergangsRegels, g.overgang) << g.naam;
        EXPECT_EQ(r.TypeOnderdeel, Type::LoopTijd);
        EXPECT_EQ(r.Prestatiegrootheid, 5);
        ASSERT_EQ(r.Tijdstippen.size(), 1u);
        EXPECT_EQ(r.Tijdstippen[0], "-1");
        EXPECT_TRUE(r.Prestaties.empty());
        EXPECT_TRUE(r.Onderdelen.empty());
    }
}

TEST(Rondes, MaakRondesVoorElkeTypeSeries) {
    // Both tables are indexed by TypeSeries 0 to 6. The b-loop comes just before the final
    // although its kind, 4, is the higher number, so sorting by kind would be wrong: type 6 gives
    // 1, 2, 4, 3.
    const Namen verwacht[] = {
        {},
        {"200m - finale"},
        {"200m - b-loop", "200m - finale"},
        {"200m - 1/2 finale", "200m - finale"},
        {"200m - 1/2 finale", "200m - b-loop", "200m - finale"},
        {"200m - 1/4 finale", "200m - 1/2 finale", "200m - finale"},
        {"200m - 1/4 finale", "200m - 1/2 finale", "200m - b-loop", "200m - finale"},
    };
    const std::vector<std::uint8_t> soorten[] = {
        {}, {3}, {4, 3}, {2, 3}, {2, 4, 3}, {1, 2, 3}, {1, 2, 4, 3},
    };
    for (std::uint8_t t = 0; t <= 6; ++t) {
        TOnderdeel hoofd("200m");
        hoofd.TypeOnderdeel = Type::HordenLang;
        // Old rounds with an entry are discarded.
        VoegRondeToe(hoofd, Ronde::Finale).Prestaties.push_back(std::make_unique<TPrestatie>(1));
        // Adding does not look for duplicates, so there are now two finals. MaakRondes must clear
        // both, even for type 0, where nothing takes their place.
        VoegRondeToe(hoofd, Ronde::Finale);
        hoofd.TypeSeries = t;
        MaakRondes(hoofd);
        EXPECT_EQ(RondeNamen(hoofd), verwacht[t]) << "TypeSeries " << int(t);
        std::vector<std::uint8_t> kinds;
        for (const auto& r : hoofd.Onderdelen) {
            kinds.push_back(r->TypeSeries);
            EXPECT_TRUE(r->Prestaties.empty());
            EXPECT_EQ(r->TypeOnderdeel, Type::HordenLang);
        }
        EXPECT_EQ(kinds, soorten[t]) << "TypeSeries " << int(t);
        EXPECT_EQ(RondesVanTypeSeries(t), soorten[t]);
    }
    TOnderdeel onbekend("200m");
    // A type beyond 6 gives no rounds.
    onbekend.TypeSeries = 7;
    MaakRondes(onbekend);
    EXPECT_TRUE(onbekend.Onderdelen.empty());
}

TEST(Rondes, ZetFinaleAanMaaktEenFinale) {
    TOnderdeel hoofd("Verspringen");
    hoofd.TypeOnderdeel = Type::Springen;
    hoofd.Prestatiegrootheid = 11;
    // Type 6 first makes four rounds, so the test shows that all of them, including the one with
    // an entry, give way to one final.
    hoofd.TypeSeries = 6;
    MaakRondes(hoofd);
    hoofd.Onderdelen[0]->Prestaties.push_back(std::make_unique<TPrestatie>(3));

    ZetFinaleAan(hoofd);
    EXPECT_EQ(hoofd.Finale, 1);
    // On the main event 1 selects the list with just a final, while the round itself carries
    // Ronde::Finale, which is 3.
    EXPECT_EQ(hoofd.TypeSeries, 1);
    EXPECT_EQ(RondeNamen(hoofd), (Namen{"Verspringen - finale"}));
    EXPECT_EQ(hoofd.Onderdelen[0]->TypeSeries, Ronde::Finale);
    EXPECT_EQ(hoofd.Onderdelen[0]->Prestatiegrootheid, 11);
    EXPECT_TRUE(hoofd.Onderdelen[0]->Prestaties.empty());
}

TEST(Rondes, EenMeerkampHoudtZijnOnderdelen) {
    // The parts of a combined event hold the participants' results; neither
    // switching finals on nor a series type may replace them by rounds.
    TOnderdeel meerkamp("Vijfkamp");
    meerkamp.TypeOnderdeel = Type::Meerkamp;
    meerkamp.IsMeerkamp = 1;
    meerkamp.Onderdelen.push_back(std::make_unique<TOnderdeel>("100m"));
    meerkamp.Onderdelen.push_back(std::make_unique<TOnderdeel>("Verspringen"));
    meerkamp.SchrijfIn(7, 0);

    ZetFinaleAan(meerkamp);
    // For an ordinary event type 3 would replace the children by a half final and a final. Here
    // both parts must stay, with participant 7 still found in the second.
    meerkamp.TypeSeries = 3;
    MaakRondes(meerkamp);

    EXPECT_EQ(meerkamp.Finale, 0);
    EXPECT_EQ(RondeNamen(meerkamp), (Namen{"100m", "Verspringen"}));
    EXPECT_EQ(meerkamp.Onderdelen[1]->ZoekPrestatie(7), 0);
}

} // namespace
} // namespace zul
