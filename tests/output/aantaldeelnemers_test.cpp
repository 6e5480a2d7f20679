/*
 * Prints the list of participant counts into an in-memory document and checks its texts, positions
 * and page breaks. The fixture builds a meet from categories, participants and events;
 * KiesOnderdelen picks the events and DrukAantalDeelnemers writes them through the Afdruk and
 * returns how many it printed. The tests then read the pages back from the document. The counting
 * of relay teams is also tested directly on rows.
 */
#include "output/aantaldeelnemers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/uitslagenlijst.h"
#include "output/deelnemerslijst.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

class AantalDeelnemersTest : public ::testing::Test {
  protected:
    // The order of these members matters: p is built on gebruiker and a on d, and members are
    // constructed in the order of declaration.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};
    // Runs on across categories, so a start number is unique within the meet.
    std::int32_t volgendNummer = 1;

    // A category with `deelnemers` participants in one team and `onderdelen`
    // events named "O1", "O2", ...
    TCategorie& Categorie(const char* naam, int deelnemers, int onderdelen) {
        // The vector holds pointers, so a reference returned for one category stays valid when the
        // next is added.
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        for (int i = 0; i < deelnemers; ++i) {
            auto deelnemer = std::make_unique<TDeelnemer>(volgendNummer++);
            deelnemer->Achternaam = "Atleet";
            c.Ploegen[0]->Deelnemers.push_back(std::move(deelnemer));
        }
        for (int i = 1; i <= onderdelen; ++i) {
            c.Onderdelen.push_back(std::make_unique<TOnderdeel>("O" + std::to_string(i)));
            c.Onderdelen.back()->TypeOnderdeel = Type::Sprint;
        }
        return c;
    }
    static void Schrijf(TOnderdeel& o, std::int32_t startnummer, std::int32_t estafettePloeg = 0) {
        o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
        o.Prestaties.back()->PloegNummer = estafettePloeg;
    }
    // The pair -1, -1 selects all events of all categories.
    int DrukAlles() { return DrukAantalDeelnemers(a, p, KiesOnderdelen(*p.Wedstrijd, -1, -1)); }
    std::vector<std::string> Teksten(std::size_t pagina) const {
        std::vector<std::string> r;
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            r.push_back(t.Tekst);
        }
        return r;
    }
};

TEST_F(AantalDeelnemersTest, TotaalCategorieKopEnRegelsOpHunPlaats) {
    // Athlete 2 has a row in both events and counts in each, giving 3 and 1. The total of 5 counts
    // participants, 3 + 2, and not rows.
    TCategorie& a1 = Categorie("Meisjes D", 3, 2);
    Schrijf(*a1.Onderdelen[0], 1);
    Schrijf(*a1.Onderdelen[0], 2);
    Schrijf(*a1.Onderdelen[0], 3);
    Schrijf(*a1.Onderdelen[1], 2);
    Categorie("Jongens C", 2, 1);
    p.HuidigeCategorie = 1;
    p.HuidigOnderdeel = 0;
    EXPECT_EQ(DrukAlles(), 3);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    const std::vector<std::string> verwacht = {
        "Totaal aantal deelnemers alle categorieën: 5 op: 3 onderdelen.",
        "Meisjes D",
        "Aantal deelnemers O1: 3",
        "Aantal deelnemers O2: 1",
        "Jongens C",
        "Aantal deelnemers O1: 0",
    };
    EXPECT_EQ(Teksten(0), verwacht);
    struct Plaats {
        double x, y;
        bool vet;
    };
    // Lines are 4 mm apart from Y = 15; headings are bold at X = 20 and event lines sit at X = 30.
    const std::vector<Plaats> plaatsen = {{20, 15, true},  {20, 19, true}, {30, 23, false},
                                          {30, 27, false}, {20, 31, true}, {30, 35, false}};
    const auto& t = d.Paginas[0].Teksten;
    for (std::size_t i = 0; i < plaatsen.size(); ++i) {
        EXPECT_EQ(t[i].X, plaatsen[i].x) << verwacht[i];
        EXPECT_EQ(t[i].Y, plaatsen[i].y) << verwacht[i];
        EXPECT_EQ(t[i].Vet, plaatsen[i].vet) << verwacht[i];
    }
    // The window's selection is left as it was.
    EXPECT_EQ(p.HuidigeCategorie, 1);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
}

TEST_F(AantalDeelnemersTest, TotaalTeltAlleOnderdelenOokBijEenKeuze) {
    Categorie("A", 4, 5);
    Categorie("B", 6, 7);
    // Only the second category chosen: the first line still counts the meet.
    EXPECT_EQ(DrukAantalDeelnemers(a, p, KiesOnderdelen(*p.Wedstrijd, 1, 2)), 1);
    EXPECT_EQ(Teksten(0), (std::vector<std::string>{
                              "Totaal aantal deelnemers alle categorieën: 10 op: 12 onderdelen.",
                              "B", "Aantal deelnemers O3: 0"}));
}

TEST_F(AantalDeelnemersTest, EstafetteTeltPloegen) {
    TCategorie& c = Categorie("Senioren", 9, 1);
    TOnderdeel& estafette = *c.Onderdelen[0];
    estafette.Naam = "4x100m";
    estafette.TypeOnderdeel = Type::Estafette;
    estafette.EstafettePloegen = {"Ploeg 1", "Ploeg 2", "Ploeg 3"};
    // Runners 1 to 4 go to team 0, 5 to 8 to team 1 and 9 to team 2. The nine rows must print as 3
    // teams, and the last counts with a single runner.
    for (std::int32_t nr = 1; nr <= 9; ++nr) {
        Schrijf(estafette, nr, nr <= 4 ? 0 : (nr <= 8 ? 1 : 2));
    }
    DrukAlles();
    EXPECT_EQ(Teksten(0).at(2), "Aantal deelnemers 4x100m: 3 ploegen");
}

// The first row counts as one team and each change of key adds one, so rows of the same team must
// stand together: the keys 0, 1, 0 give 3, not 2.
TEST_F(AantalDeelnemersTest, AantalPloegenTeltWisselingenVanDeSleutel) {
    struct Geval {
        std::vector<std::pair<int, int>> sleutels; // (PloegNummer, Licentienummer) per row
        int ploegen;
    };
    const std::vector<Geval> gevallen = {
        {{}, 0},
        {{{0, 0}}, 1},
        {{{0, 0}, {0, 0}, {0, 1}}, 2},
        {{{0, 1}, {1, 1}, {1, 2}}, 3}, // either half of the key makes a new team
        {{{0, 0}, {1, 0}, {0, 0}}, 3}, // only a change from the row before counts
    };
    for (const auto& g : gevallen) {
        std::vector<THUitslagen> lijst;
        for (const auto& [ploeg, licentie] : g.sleutels) {
            THUitslagen rij;
            rij.PloegNummer = ploeg;
            rij.Licentienummer = licentie;
            lijst.push_back(rij);
        }
        EXPECT_EQ(AantalPloegen(lijst), g.ploegen) << g.sleutels.size() << " rijen";
    }
}

// A4 portrait: a line still starts on the page while PrintY + 15 + 4 stays
// within 277 mm, a category heading while PrintY + 15 + 8 does.
TEST_F(AantalDeelnemersTest, VolleBladzijdeGaatVerderOpEenNieuwe) {
    Categorie("Senioren", 0, 80);
    EXPECT_EQ(DrukAlles(), 80);
    ASSERT_EQ(d.Paginas.size(), 2u);
    // The total, the heading and 59 lines, the last at 255 mm.
    ASSERT_EQ(d.Paginas[0].Teksten.size(), 61u);
    EXPECT_EQ(d.Paginas[0].Teksten.back().Tekst, "Aantal deelnemers O59: 0");
    EXPECT_EQ(d.Paginas[0].Teksten.back().Y, 255);
    ASSERT_EQ(d.Paginas[1].Teksten.size(), 21u);
    const auto& bovenaan = d.Paginas[1].Teksten.front();
    EXPECT_EQ(bovenaan.Tekst, "Aantal deelnemers O60: 0");
    EXPECT_EQ(bovenaan.X, 30);
    EXPECT_EQ(bovenaan.Y, 15);
    EXPECT_EQ(d.Paginas[1].Richting, Orientatie::Staand);
}

TEST_F(AantalDeelnemersTest, CategorieKopNietLosOnderaanEenBladzijde) {
    // After 58 lines PrintY is 255 mm: room for one more line, not for a
    // heading with a line under it.
    Categorie("A", 0, 58);
    // At 255 mm a line needs 255 + 19 = 274 and would fit, but the heading needs 255 + 23 = 278.
    // So "B" moves to the next page together with its line.
    Categorie("B", 0, 1);
    DrukAlles();
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(d.Paginas[0].Teksten.back().Tekst, "Aantal deelnemers O58: 0");
    EXPECT_EQ(d.Paginas[0].Teksten.back().Y, 251);
    EXPECT_EQ(Teksten(1), (std::vector<std::string>{"B", "Aantal deelnemers O1: 0"}));
    EXPECT_EQ(d.Paginas[1].Teksten[0].X, 20);
    EXPECT_EQ(d.Paginas[1].Teksten[0].Y, 15);
}

} // namespace
} // namespace zul::afdruk
