/*
 * Drives the print cursor PrintX/PrintY over the pages of a Document and checks where text and
 * grids land. Each test starts with NieuwePreview, which leaves one page in the chosen direction,
 * then moves the cursor and draws. A grid is first placed in PrintGrid and then drawn by DrukGrid,
 * which reads the cursor, adds pages when needed and leaves the cursor below the last part.
 * Positions are in millimetres, column widths and row heights in pixels.
 */
#include "output/afdruk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zul::afdruk {
namespace {

// A row counts as 5 mm, and the 15 mm for the head is added even with zero rows: 250 + 0 + 15 + 12
// = 277 still fits, 251 does not. Reaching the limit exactly is no break.
TEST(Afdruk, PaginaAfbrekenTeltRijenKopEnExtraTegenDeOndermarge) {
    struct Geval {
        Orientatie richting;
        double printY;
        int rijen;
        int extra;
        bool breekt;
    };
    // Portrait: 297 - 20 = 277 mm usable; landscape: 210 - 20 = 190.
    const std::vector<Geval> gevallen = {
        {Orientatie::Staand, 15, 48, 4, false}, // 15 + 240 + 15 + 4 = 274
        {Orientatie::Staand, 15, 49, 4, true},  // 279
        {Orientatie::Staand, 15, 48, 7, false}, // 277 exactly
        {Orientatie::Staand, 15, 48, 8, true},
        {Orientatie::Staand, 15.4, 48, 7, false}, // PrintY taken in whole mm
        {Orientatie::Staand, 15.6, 48, 7, true},
        {Orientatie::Staand, 250, 0, 12, false},
        {Orientatie::Staand, 251, 0, 12, true},
        {Orientatie::Liggend, 15, 31, 4, false}, // 189
        {Orientatie::Liggend, 15, 32, 4, true},
    };
    for (const auto& g : gevallen) {
        Document d;
        Afdruk a(d);
        a.NieuwePreview(g.richting);
        a.PrintY = g.printY;
        EXPECT_EQ(a.PaginaAfbreken(g.rijen, g.extra), g.breekt)
            << g.printY << " " << g.rijen << " " << g.extra;
    }
}

TEST(Afdruk, NieuwePaginaZetDePositieTerugEnVoegtEenPaginaToe) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Liggend);
    a.PrintX = 80;
    a.PrintY = 120;
    // The new page takes over the direction of the preview, while NieuwePreview further down drops
    // both pages and starts again with one.
    a.NieuwePagina();
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(d.Paginas[1].Richting, Orientatie::Liggend);
    EXPECT_EQ(a.PrintX, 20);
    EXPECT_EQ(a.PrintY, 15);
    a.NieuwePreview(Orientatie::Staand);
    EXPECT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(a.PaginaHoogte(), 297);
}

TEST(Afdruk, KopRegelsStaanVetOnderElkaarMetVierMm) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Staand);
    a.PrintX = 30;
    a.SchrijfKopRegel("een");
    a.SchrijfKopRegel("twee");
    const auto& t = d.Paginas[0].Teksten;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].Tekst, "twee");
    EXPECT_EQ(t[1].X, 30);
    EXPECT_EQ(t[1].Y, 19);
    EXPECT_TRUE(t[1].Vet);
    EXPECT_EQ(t[1].Punten, 9);
    EXPECT_EQ(a.PrintY, 23);
}

PrintRaster Getallen(int aantal) {
    PrintRaster r = SetDeelnemerslijstGrid(1);
    for (int i = 1; i <= aantal; ++i) {
        r.Rijen.push_back({std::to_string(i), "Naam " + std::to_string(i), "AV", "12,34"});
    }
    return r;
}

// Returns matches in drawing order. The pointers refer into the page's own Teksten, so they hold
// only while nothing more is drawn on it.
std::vector<const TekstItem*> Met(const Pagina& p, const std::string& tekst) {
    std::vector<const TekstItem*> r;
    for (const auto& t : p.Teksten) {
        if (t.Tekst == tekst) {
            r.push_back(&t);
        }
    }
    return r;
}

TEST(Afdruk, GridStaatOpDePositieInKolommenEnSchuiftPrintYOp) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Staand);
    a.PrintX = 25;
    a.PrintY = 40;
    a.PrintGrid = Getallen(3);
    a.DrukGrid();
    ASSERT_EQ(d.Paginas.size(), 1u);
    const Pagina& p = d.Paginas[0];
    const double rij = PixelsNaarMm(18);
    const auto kop = Met(p, "vereniging");
    ASSERT_EQ(kop.size(), 1u);
    EXPECT_TRUE(kop[0]->Vet);
    // The columns before this one are 40 and 200 pixels wide, together 63.5 mm, and text is inset
    // 0.8 mm on both sides; hence also the 1.6 off the width.
    EXPECT_NEAR(kop[0]->X, 25 + PixelsNaarMm(40 + 200) + 0.8, 1e-9);
    EXPECT_NEAR(kop[0]->Y, 40, 1e-9);
    EXPECT_NEAR(kop[0]->Breedte, PixelsNaarMm(150) - 1.6, 1e-9);
    const auto naam3 = Met(p, "Naam 3");
    ASSERT_EQ(naam3.size(), 1u);
    EXPECT_FALSE(naam3[0]->Vet);
    EXPECT_NEAR(naam3[0]->Y, 40 + 3 * rij, 1e-9);
    EXPECT_NEAR(naam3[0]->Hoogte, rij, 1e-9);
    // Four rows at 20 pixels (21 mm) and 1.5 x 9 pixels (4 mm).
    EXPECT_EQ(a.PrintY, 40 + 21 + 4);
}

TEST(Afdruk, LangGridLooptDoorOpNieuwePaginaMetDeKopOpnieuw) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Staand);
    a.PrintX = 35;
    a.PrintY = 100;
    a.PrintGrid = Getallen(120);
    a.DrukGrid();
    // Rows are 18 pixels, 4.7625 mm. From 100 to 277 at most 37 fit, from 15 at most 55; less a
    // head on each page that is 36 + 54 = 90 entries, so 120 need a third page.
    ASSERT_EQ(d.Paginas.size(), 3u);
    std::vector<int> volgorde;
    for (const Pagina& p : d.Paginas) {
        const auto koppen = Met(p, "startnr");
        ASSERT_EQ(koppen.size(), 1u);
        for (const auto& t : p.Teksten) {
            EXPECT_LE(t.Y + t.Hoogte, 297 - 20 + 1e-9) << t.Tekst;
            // Picks out the start numbers. On continued pages the names begin near 31.4 mm, also
            // left of 40, so they are excluded by their prefix before std::stoi would throw on
            // them.
            if (!t.Vet && t.X < 30 + 10 && t.Tekst.rfind("Naam", 0) != 0) {
                volgorde.push_back(std::stoi(t.Tekst));
            }
        }
    }
    // A continued part starts at the top left of its page.
    EXPECT_NEAR(Met(d.Paginas[1], "startnr")[0]->X, 20.8, 1e-9);
    EXPECT_NEAR(Met(d.Paginas[1], "startnr")[0]->Y, 15, 1e-9);
    ASSERT_EQ(volgorde.size(), 120u);
    EXPECT_TRUE(std::is_sorted(volgorde.begin(), volgorde.end()));
    EXPECT_EQ(a.PrintX, 20);
    // Below the last part only.
    const int opLaatste = static_cast<int>(Met(d.Paginas[2], "AV").size()) + 1;
    EXPECT_EQ(a.PrintY, 15.0 + static_cast<double>(std::lround(PixelsNaarMm(opLaatste * 20))) + 4);
}

TEST(Afdruk, GridDatNetNietMeerPastBegintOpEenNieuwePagina) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Staand);
    // Only 5 mm remain above the margin: room for the head but not for an entry under it, so the
    // grid moves as a whole.
    a.PrintY = 272;
    a.PrintGrid = Getallen(2);
    a.DrukGrid();
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_TRUE(d.Paginas[0].Teksten.empty());
    EXPECT_EQ(Met(d.Paginas[1], "Naam 2").size(), 1u);
}

} // namespace
} // namespace zul::afdruk
