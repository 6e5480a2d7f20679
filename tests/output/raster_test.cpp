/*
 * Checks the empty tables that the grid builders return: which columns they hold, in what order
 * and how wide, and how the heads above the height columns are worked out. A list of cases calls
 * the builders through lambdas and compares head and width pairs, then the settings the grids have
 * in common. The height heads are tested both inside a built grid and directly through
 * HoogteKoppen. The last test writes cells into a grid and looks up columns by their head.
 */
#include "output/raster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zul::afdruk {
namespace {

using Kolommen = std::vector<std::pair<std::string, int>>;

// Flattens the columns to pairs of head and width, so that a single comparison covers their
// content, order and number at once.
Kolommen KolommenVan(const PrintRaster& r) {
    Kolommen k;
    for (const auto& kolom : r.Kolommen) {
        k.emplace_back(kolom.Kop, kolom.Breedte);
    }
    return k;
}

// The builders take different arguments, so each case wraps its call in a lambda, and no grid is
// built before the loop calls bouw. The name serves only to tell which case failed.
struct RasterGeval {
    const char* naam;
    std::function<PrintRaster()> bouw;
    Kolommen verwacht;
};

TEST(Raster, ElkeBouwerGeeftZijnKolommenMetDeOptioneleErbij) {
    const std::vector<RasterGeval> gevallen = {
        {"deelnemers 1 groep",
         [] { return SetDeelnemerslijstGrid(1); },
         {{"startnr", 40}, {"naam", 200}, {"vereniging", 150}, {"beste prest.", 150}}},
        {"deelnemers 2 groepen",
         [] { return SetDeelnemerslijstGrid(2); },
         {{"startnr", 40},
          {"naam", 200},
          {"vereniging", 150},
          {"beste prest.", 150},
          {"groep", 30}}},
        {"sprint",
         [] { return SetSprintGrid(false); },
         {{"serie", 35},
          {"baan", 35},
          {"startnr", 40},
          {"naam", 200},
          {"vereniging", 150},
          {"wind", 50},
          {"tijd", 110},
          {"plaats", 50}}},
        {"sprint punten",
         [] { return SetSprintGrid(true); },
         {{"serie", 35},
          {"baan", 35},
          {"startnr", 40},
          {"naam", 200},
          {"vereniging", 150},
          {"wind", 50},
          {"tijd", 110},
          {"plaats", 50},
          {"ptn", 50}}},
        {"springen 3 pogingen",
         [] { return SetSpringGrid(false, 3, false, 3); },
         {{"naam", 120},
          {"vereniging", 100},
          {"startnr", 40},
          {"Pog1", 40},
          {"Pog2", 40},
          {"Pog3", 40},
          {"Uitslag", 60},
          {"Plaats", 40}}},
        {"springen finale en punten",
         [] { return SetSpringGrid(true, 2, true, 2); },
         {{"naam", 120},
          {"vereniging", 100},
          {"startnr", 40},
          {"Pog1", 40},
          {"Pog2", 40},
          {"BP", 40},
          {"Pog3", 40},
          {"Pog4", 40},
          {"Uitslag", 60},
          {"Plaats", 40},
          {"ptn", 50}}},
        {"uitslag",
         [] { return SetSpringUitslagGrid(false, false, 1); },
         {{"Plaats", 40},
          {"Startnr", 40},
          {"gebjr", 70},
          {"Naam", 160},
          {"Vereniging", 100},
          {"Resultaat", 100}}},
        {"uitslag groepen wind punten",
         [] { return SetSpringUitslagGrid(true, true, 2); },
         {{"Plaats", 40},
          {"Startnr", 40},
          {"gebjr", 70},
          {"Naam", 160},
          {"Vereniging", 100},
          {"Resultaat", 100},
          {"groep", 30},
          {"wind", 50},
          {"ptn", 50}}},
        {"volledig getoond",
         [] { return SetSpringVolledigeUitslagGrid(false, true, 2, 2); },
         {{"Plaats", 30},
          {"Startnr", 35},
          {"gebjr", 20},
          {"Naam", 140},
          {"Vereniging", 100},
          {"groep", 20},
          {"pog 1", 50},
          {"pog 2", 50},
          {"Resultaat", 60}}},
        {"volledig alleen pogingen",
         [] { return SetSpringVolledigeUitslagGrid(true, false, 1, 1); },
         {{"pog 1", 50}, {"ptn", 50}, {"Resultaat", 60}}},
        {"competitie", [] { return SetCompetitieGrid(); }, {{"Plaats", 40}, {"Vereniging", 110}}},
    };
    for (const auto& g : gevallen) {
        const PrintRaster r = g.bouw();
        EXPECT_EQ(KolommenVan(r), g.verwacht) << g.naam;
        EXPECT_EQ(r.RijHoogte, 18) << g.naam;
        EXPECT_EQ(r.VasteRijen, 1) << g.naam;
        EXPECT_EQ(r.Lettertype, "Arial") << g.naam;
        EXPECT_EQ(r.Lettergrootte, 9) << g.naam;
        // AantalRijen counts data rows: the fixed head row is there, yet a new grid reports 0.
        EXPECT_EQ(r.AantalRijen(), 0) << g.naam;
    }
}

TEST(Raster, HoogGridHeeftZestienHoogteKolommenTussenStartnrEnHoogte) {
    // The height heads begin at index 3 with 120, go on with 125 from the list and then rise by 5.
    // Index 18 is the sixteenth of them: 120 + 15 * 5 = 195.
    const PrintRaster r = SetHoogGrid(true, "120", "125,+5");
    ASSERT_EQ(r.AantalKolommen(), 3 + 16 + 3);
    EXPECT_EQ(r.Kolommen[2].Kop, "startnr");
    EXPECT_EQ(r.Kolommen[2].Breedte, 35);
    EXPECT_EQ(r.Kolommen[3].Kop, "120");
    EXPECT_EQ(r.Kolommen[18].Kop, "195");
    EXPECT_EQ(r.Kolommen[18].Breedte, 35);
    EXPECT_EQ(r.Kolommen[19].Kop, "hoogte");
    EXPECT_EQ(r.Kolommen[20].Kop, "plaats");
    EXPECT_EQ(r.Kolommen[21].Kop, "ptn");
    // Without points the last column goes, but the sixteen height columns stay, even with no
    // heights to put above them.
    EXPECT_EQ(SetHoogGrid(false, "", "").AantalKolommen(), 3 + 16 + 2);
}

TEST(Raster, HoogteKoppenVolgenDeLijstEnDanDeStap) {
    struct Geval {
        const char* aanvang;
        const char* vervolg;
        std::vector<std::string> eerste; // the first heads
    };
    // Only the first heads of each case are given. A step goes on from the last number in the
    // list: 115, then 118 and 121. An empty first height leaves the heads empty, even when numbers
    // follow it.
    const std::vector<Geval> gevallen = {
        {"100", "110,115,+3", {"100", "110", "115", "118", "121"}},
        {"", "110,+5", {"", "", ""}},
        {"90", "", {"90", ""}},
        // A last height without a step is not read as a step.
        {"120", "125,130", {"120", "125", "130", ""}},
    };
    for (const auto& g : gevallen) {
        const auto koppen = HoogteKoppen(g.aanvang, g.vervolg);
        // Asserted rather than expected, because the loop below indexes the heads.
        ASSERT_EQ(koppen.size(), 16u);
        for (std::size_t i = 0; i < g.eerste.size(); ++i) {
            EXPECT_EQ(koppen[i], g.eerste[i]) << g.aanvang << " / " << g.vervolg << " #" << i;
        }
    }
    const auto stap = HoogteKoppen("100", "+10");
    EXPECT_EQ(stap[1], "110");
    // The step counts from the first height when the list has no other: 100 + 15 * 10 = 250.
    EXPECT_EQ(stap[15], "250");
    const auto lijst = HoogteKoppen("120", "125,130");
    EXPECT_EQ(lijst[15], "");
}

TEST(Raster, ZetCelNegeertWatHetRasterNietHeeft) {
    // This grid has two columns and gets one row, so column 2 and row 5 both lie outside it.
    // Writing there must neither add a row nor widen one.
    PrintRaster r = SetCompetitieGrid();
    const int rij = r.NieuweRij();
    r.ZetCel(rij, 1, "Phanos");
    r.ZetCel(rij, 2, "weg");
    r.ZetCel(5, 0, "weg");
    ASSERT_EQ(r.AantalRijen(), 1);
    // Column 0 was not written and still holds its place as an empty text.
    EXPECT_EQ(r.Rijen[0], (std::vector<std::string>{"", "Phanos"}));
    EXPECT_EQ(r.KolomIndex("Vereniging"), 1);
    EXPECT_EQ(r.KolomIndex("ptn"), -1);
}

} // namespace
} // namespace zul::afdruk
