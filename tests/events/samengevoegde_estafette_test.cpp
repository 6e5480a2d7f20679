// Relay events of several categories merged into one race. In an open meet
// every category has one team, index 0, so the teams of the merged events
// carry the same team keys; each row is still a team of its own.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "events/plaatsbepaling.h"
#include "events/series.h"
#include "events/vuluitslagen.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

class SamengevoegdeEstafetteTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    // One 4x100m per category, all merged on the page of category 0; each
    // has one relay team (number 0) of two runners.
    void SetUp() override {
        for (int c = 0; c < 3; ++c) {
            auto cat = std::make_unique<TCategorie>("Cat " + std::to_string(c));
            cat->Ploegen.push_back(std::make_unique<TPloeg>("", c));
            auto o = std::make_unique<TOnderdeel>("4x100m");
            o->TypeOnderdeel = Type::Estafette;
            o->SamenvoegenCategorie = 0;
            o->SamenvoegenOnderdeel = 0;
            o->EstafettePloegen = {Tekst<30>("Ploeg " + std::to_string(c))};
            for (int loper = 1; loper <= 2; ++loper) {
                const std::int32_t nr = 10 * c + loper;
                cat->Ploegen[0]->Deelnemers.push_back(std::make_unique<TDeelnemer>(nr));
                o->Prestaties.push_back(std::make_unique<TPrestatie>(nr));
                o->Prestaties.back()->PloegNummer = 0;
            }
            cat->Onderdelen.push_back(std::move(o));
            p.Wedstrijd->Categorieen.push_back(std::move(cat));
        }
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;
        VulSamengevoegdeUitslagen(p, *p.Wedstrijd->Categorieen[0]->Onderdelen[0]);
    }
    const TOnderdeel& Estafette() const { return *p.Wedstrijd->Categorieen[0]->Onderdelen[0]; }
};

TEST_F(SamengevoegdeEstafetteTest, ElkePloegKrijgtEenEigenBaan) {
    ASSERT_EQ(p.Uitslagen.size(), 3U);
    for (unsigned zaad = 0; zaad < 6; ++zaad) {
        ASSERT_TRUE(MaakSerieIndeling(p, Estafette(), false, false, SeedSoort::EigenPrestatie,
                                      [zaad](int n) { return static_cast<int>(zaad) % n; }));
        std::set<int> banen;
        for (const auto& rij : p.Uitslagen) {
            EXPECT_EQ(rij.Serie, 1);
            banen.insert(rij.Baan);
        }
        EXPECT_EQ(banen, (std::set<int>{1, 2, 3})) << "draw " << zaad;
    }
}

TEST_F(SamengevoegdeEstafetteTest, ElkePloegInDeSerieKrijgtEenPlaats) {
    // Heat 1 holds the teams of categories 0 and 1, heat 2 that of 2.
    const char* tijden[] = {"48.10", "47.90", "50.00"};
    for (std::size_t i = 0; i < p.Uitslagen.size(); ++i) {
        p.Uitslagen[i].Serie = i < 2 ? 1 : 2;
        p.Uitslagen[i].Baan = static_cast<int>(i) + 1;
        p.Uitslagen[i].Prestatie = tijden[i];
        p.Uitslagen[i].Plaatsing = 99; // from an earlier ranking
    }
    ASSERT_EQ(Plaatsbepaling(p, Estafette()), Plaatsuitkomst::Geplaatst);
    ASSERT_EQ(p.Uitslagen.size(), 3U);
    EXPECT_EQ(p.Uitslagen[0].Plaatsing, 2);
    EXPECT_EQ(p.Uitslagen[1].Plaatsing, 1);
    EXPECT_EQ(p.Uitslagen[2].Plaatsing, 1);
}

} // namespace
} // namespace zul
