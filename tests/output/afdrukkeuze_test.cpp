/*
 * Checks that building a printout leaves the working state of the program alone, and that an
 * AfdrukKeuze is turned into the right events and categories. The fixture sets up two categories
 * with two events each, so that positions differ in both indices. BouwAfdruk runs on the whole
 * program, while GekozenOnderdelen and GekozenCategorieen need only the competition and the
 * choice.
 */
#include "output/afdrukkeuze.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

class AfdrukKeuzeTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    void SetUp() override {
        for (const char* naam : {"Meisjes D", "Jongens C"}) {
            p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
            TCategorie& c = *p.Wedstrijd->Categorieen.back();
            c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
            for (const char* onderdeel : {"60m", "Verspringen"}) {
                c.Onderdelen.push_back(std::make_unique<TOnderdeel>(onderdeel));
                c.Onderdelen.back()->Prestaties.push_back(std::make_unique<TPrestatie>(1));
            }
        }
    }
};

// The results page keeps unsaved rows in the working list while the user
// prints; whatever the list printed, they must still be there afterwards.
TEST_F(AfdrukKeuzeTest, WerklijstEnSelectieBlijvenWatZeWaren) {
    p.HuidigeCategorie = 1;
    p.HuidigOnderdeel = 1;
    p.HuidigSubOnderdeel = -1;
    // Start number 77 occurs nowhere in the competition, so a list that refilled Uitslagen from
    // the entries could not bring this row back by chance.
    THUitslagen rij;
    rij.Startnummer = 77;
    rij.Prestatie = "5,12";
    p.Uitslagen = {rij};
    for (const Lijst lijst : {Lijst::Jurylijst, Lijst::Uitslagen, Lijst::Deelnemerslijst,
                              Lijst::AantalDeelnemers, Lijst::Diplomas, Lijst::Tijdschema}) {
        SCOPED_TRACE(static_cast<int>(lijst));
        AfdrukKeuze keuze;
        keuze.lijst = lijst;
        BouwAfdruk(a, p, keuze);
        ASSERT_EQ(p.Uitslagen.size(), 1u);
        EXPECT_EQ(p.Uitslagen[0].Startnummer, 77);
        EXPECT_EQ(p.Uitslagen[0].Prestatie.str(), "5,12");
        EXPECT_EQ(p.HuidigeCategorie, 1);
        EXPECT_EQ(p.HuidigOnderdeel, 1);
        EXPECT_EQ(p.HuidigSubOnderdeel, -1);
    }
}

TEST_F(AfdrukKeuzeTest, KeuzeVanCategorieOnderdeelEnPosities) {
    AfdrukKeuze keuze;
    keuze.categorie = 1;
    keuze.subOnderdeel = 2;
    // A position is category, event, sub-event; the chosen sub-event 2 is carried into both events
    // of category 1.
    const std::vector<OnderdeelPositie> verwacht = {{1, 0, 2}, {1, 1, 2}};
    EXPECT_EQ(GekozenOnderdelen(*p.Wedstrijd, keuze), verwacht);
    EXPECT_EQ(GekozenCategorieen(*p.Wedstrijd, keuze), std::vector<int>{1});

    keuze.categorie = -1;
    EXPECT_EQ(GekozenCategorieen(*p.Wedstrijd, keuze), (std::vector<int>{0, 1}));

    // A choice by name: its positions, their categories once each, in order.
    keuze.posities = {{1, 1, -1}, {0, 1, -1}, {1, 0, -1}};
    EXPECT_EQ(GekozenOnderdelen(*p.Wedstrijd, keuze), keuze.posities);
    EXPECT_EQ(GekozenCategorieen(*p.Wedstrijd, keuze), (std::vector<int>{0, 1}));
}

} // namespace
} // namespace zul::afdruk
