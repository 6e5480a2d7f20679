/*
 * Checks the list of rows that RijenVanDeelnemer makes for one athlete, and the way back from a
 * row to the event and entry it stands for. The tests build the same small meet and address its
 * categories, events and parts by index, so the order in which the fixture appends them is part of
 * the expected values. PrestatieVanRij and OnderdeelVanRij are fed both rows from the list and
 * rows made by hand with indexes that do not exist.
 */
#include <gtest/gtest.h>

#include "model/prestatiesperpersoon.h"
#include "model/programma.h"
#include "notation/prestatie.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;
using test::MaakTestSub;

// Two categories: a sprint, a relay, a split long jump and a combined event
// of two parts in the first; a shot put in the second.
// Athlete 7 is in everything of the first and in the shot put; athlete 8
// only in the relay and in the first part of the combined event.
TWedstrijd Wedstrijd() {
    TWedstrijd w;
    TCategorie& a = MaakTestCategorie(w, "Jongens D");
    MaakTestOnderdeel(a, "100m");
    MaakTestOnderdeel(a, "4x100m", Type::Estafette);
    MaakTestOnderdeel(a, "Verspringen", Type::Springen, 11).AantalGroepen = 2;
    TOnderdeel& m = MaakTestOnderdeel(a, "Vijfkamp", Type::Meerkamp, 15);
    // Must be set before the parts are made, because MaakTestSub copies this value from the main
    // event into each part.
    m.IsMeerkamp = 1;
    MaakTestSub(m, "60m");
    MaakTestSub(m, "Hoog", Type::Springen, 11).AantalGroepen = 3;
    for (TOnderdeel* o : {a.Onderdeel(0), a.Onderdeel(1), a.Onderdeel(2)}) {
        MaakTestPrestatie(*o, 7);
    }
    // Unlike the direct appends, this also enters athlete 7 in the parts: the tests expect rows
    // for both 60m and Hoog.
    m.SchrijfIn(7, 0);
    MaakTestPrestatie(*a.Onderdeel(1), 8);
    // Appending directly leaves the parts alone, so athlete 8 needs a second entry for 60m and
    // gets none in Hoog.
    MaakTestPrestatie(m, 8);
    MaakTestPrestatie(*m.SubOnderdeel(0), 8);
    TCategorie& b = MaakTestCategorie(w, "Meisjes D");
    MaakTestPrestatie(MaakTestOnderdeel(b, "Kogel", Type::Werpen, 12), 7);
    return w;
}

struct Verwacht {
    std::string naam;
    int categorie, onderdeel, deel;
    bool groep, ploeg;
};

// Compares row by row, in order. The length is asserted first, since the loop indexes both lists
// with the same counter.
void VergelijkRijen(const std::vector<PersoonsRij>& rijen, const std::vector<Verwacht>& verwacht) {
    ASSERT_EQ(rijen.size(), verwacht.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(verwacht[i].naam);
        EXPECT_EQ(rijen[i].Naam, verwacht[i].naam);
        EXPECT_EQ(rijen[i].Categorie, verwacht[i].categorie);
        EXPECT_EQ(rijen[i].Onderdeel, verwacht[i].onderdeel);
        EXPECT_EQ(rijen[i].Deel, verwacht[i].deel);
        EXPECT_EQ(rijen[i].MetGroep, verwacht[i].groep);
        EXPECT_EQ(rijen[i].MetPloeg, verwacht[i].ploeg);
    }
}

TEST(RijenVanDeelnemer, EenCategorieGeeftEenRijPerOnderdeelEnPerMeerkampdeel) {
    const TWedstrijd w = Wedstrijd();
    const auto rijen = RijenVanDeelnemer(w, 7, 0, false);
    // The combined event gets no row of its own: its parts stand in for it, sharing event index 3
    // and counting deel from 0. A deel of -1 means the whole event. The group flag follows the
    // events with more than one group, the team flag the relay.
    VergelijkRijen(rijen, {{"100m", 0, 0, -1, false, false},
                           {"4x100m", 0, 1, -1, false, true},
                           {"Verspringen", 0, 2, -1, true, false},
                           {"60m", 0, 3, 0, false, false},
                           {"Hoog", 0, 3, 1, true, false}});
    EXPECT_EQ(rijen[0].Hint, "Categorie: Jongens D");
}

TEST(RijenVanDeelnemer, AlleenOnderdelenEnDelenMetZijnInschrijving) {
    const TWedstrijd w = Wedstrijd();
    VergelijkRijen(RijenVanDeelnemer(w, 8, 0, false),
                   {{"4x100m", 0, 1, -1, false, true}, {"60m", 0, 3, 0, false, false}});
    EXPECT_TRUE(RijenVanDeelnemer(w, 99, 0, false).empty());
}

TEST(RijenVanDeelnemer, MeerdereCategorieenNoemenDeCategorieZonderDelen) {
    const TWedstrijd w = Wedstrijd();
    const auto rijen = RijenVanDeelnemer(w, 7, 0, true);
    // With the last argument true the rows run over both categories, although index 0 is passed.
    // The combined event is now one row, and the group and team flags stay false even for the
    // relay and the split long jump.
    VergelijkRijen(rijen, {{"100m (Jongens D)", 0, 0, -1, false, false},
                           {"4x100m (Jongens D)", 0, 1, -1, false, false},
                           {"Verspringen (Jongens D)", 0, 2, -1, false, false},
                           {"Vijfkamp (Jongens D)", 0, 3, -1, false, false},
                           {"Kogel (Meisjes D)", 1, 0, -1, false, false}});
    EXPECT_EQ(rijen[2].Hint, PrestatieHint(11));
}

TEST(PrestatieVanRij, VindtDeEigenInschrijvingVanOnderdeelOfDeel) {
    const TWedstrijd w = Wedstrijd();
    for (const auto& rij : RijenVanDeelnemer(w, 7, 0, false)) {
        SCOPED_TRACE(rij.Naam);
        TPrestatie* pr = PrestatieVanRij(w, rij, 7);
        ASSERT_NE(pr, nullptr);
        EXPECT_EQ(pr->Startnummer, 7);
        const TOnderdeel* o = OnderdeelVanRij(w, rij);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Naam.str(), rij.Naam);
        // Compares addresses, so the row must lead to the entry in the meet itself and not to a
        // copy.
        EXPECT_EQ(pr, o->Prestatie(o->ZoekPrestatie(7)));
    }
}

TEST(PrestatieVanRij, GeenInschrijvingOfVerdwenenOnderdeel) {
    const TWedstrijd w = Wedstrijd();
    // Athlete 8 is not in the 100m. The rows after it point past the end: event 9 of 4, part 5 of
    // 2 and category 4 of 2, and each must give null.
    EXPECT_EQ(PrestatieVanRij(w, {0, 0, -1, "100m", "", false, false}, 8), nullptr);
    EXPECT_EQ(PrestatieVanRij(w, {0, 9, -1, "weg", "", false, false}, 7), nullptr);
    EXPECT_EQ(PrestatieVanRij(w, {0, 3, 5, "weg", "", false, false}, 7), nullptr);
    EXPECT_EQ(PrestatieVanRij(w, {4, 0, -1, "weg", "", false, false}, 7), nullptr);
}

} // namespace
} // namespace zul
