/*
 * Tests the label sheet code in three steps: checking that the measures fit on a sheet of 210 by
 * 297, turning the input into a TEtiket, and placing numbered labels on it. Invoer builds the
 * input for these steps. The check returns a message, empty when the input is accepted; the
 * placing turns a label number into page, row, column and a position in millimetres.
 */
#include "model/etiket.h"

#include <gtest/gtest.h>

#include <climits>

namespace zul {
namespace {

// Rows, columns, width, height, left, top, horizontal gap, vertical gap.
EtiketInvoer Invoer(std::string naam, long long rijen, long long kolommen, long long breedte,
                    long long hoogte, long long links, long long boven, long long hGat,
                    long long vGat) {
    // The values are positional, so this order must stay in step with EtiketInvoer. They are long
    // long so that 256 rows or INT_MAX reach the check unshortened.
    return {std::move(naam), rijen, kolommen, breedte, hoogte, links, boven, hGat, vGat};
}

struct ControleGeval {
    const char* wat;
    EtiketInvoer invoer;
    std::string melding;
};

// Some cases break more than one rule, to pin the order: a blank name is reported before the
// sizes, and width before height.
TEST(EtiketControle, GeeftDeEersteMeldingInVolgorde) {
    // The width used is left margin + columns x width + (columns - 1) x gap, with 210 as the
    // limit: 2 x 100 + 10 fits, 2 x 100 + 11 does not. Height works alike with 297: three rows of
    // 99 with a gap of 1 need 299.
    const ControleGeval gevallen[] = {
        {"fits exactly in width", Invoer("A", 1, 2, 105, 10, 0, 0, 0, 0), ""},
        {"left margin 1 over", Invoer("A", 1, 2, 105, 10, 1, 0, 0, 0), kEtiketTeBreed},
        {"gap counts once between two columns", Invoer("A", 1, 2, 100, 10, 0, 0, 10, 0), ""},
        {"gap 1 over", Invoer("A", 1, 2, 100, 10, 0, 0, 11, 0), kEtiketTeBreed},
        {"fits exactly in height", Invoer("A", 3, 1, 10, 99, 0, 0, 0, 0), ""},
        {"vertical gap 1 over", Invoer("A", 3, 1, 10, 99, 0, 0, 0, 1), kEtiketTeHoog},
        {"top margin 1 over", Invoer("A", 3, 1, 10, 99, 0, 1, 0, 0), kEtiketTeHoog},
        {"common sheet", Invoer("3 x 8", 8, 3, 70, 37, 0, 0, 0, 0), ""},
        {"blank name first", Invoer("  ", 3, 1, 300, 300, 0, 0, 0, 0), kEtiketGeenNaam},
        {"width before height", Invoer("A", 3, 1, 300, 300, 0, 0, 0, 0), kEtiketTeBreed},
        {"no columns", Invoer("A", 1, 0, 10, 10, 0, 0, 0, 0), kEtiketGeenVakken},
        {"no rows", Invoer("A", 0, 1, 10, 10, 0, 0, 0, 0), kEtiketGeenVakken},
        {"more rows than a byte", Invoer("A", 256, 1, 1, 1, 0, 0, 0, 0), kEtiketGeenVakken},
        {"negative margin", Invoer("A", 1, 1, 10, 10, -5, 0, 0, 0), kEtiketGeenVakken},
        {"zero width", Invoer("A", 1, 1, 0, 10, 0, 0, 0, 0), kEtiketGeenVakken},
        // int products would wrap to a negative width here and pass.
        {"huge values do not wrap", Invoer("A", 1, INT_MAX, INT_MAX, 1, 0, 0, 0, 0),
         kEtiketTeBreed},
        {"huge negative gap", Invoer("A", 1, 2, 10, 10, 0, 0, INT_MIN, 0), kEtiketGeenVakken},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerEtiket(g.invoer), g.melding) << g.wat;
    }
}

TEST(EtiketControle, MatenZonderNaam) {
    // The size check ignores the empty name; 3 x 71 = 213 is still refused.
    EXPECT_EQ(ControleerMaten(Invoer("", 1, 1, 10, 10, 0, 0, 0, 0)), "");
    EXPECT_EQ(ControleerMaten(Invoer("", 1, 3, 71, 10, 0, 0, 0, 0)), kEtiketTeBreed);
}

TEST(EtiketControle, MaakEtiketNeemtElkVeldOver) {
    const TEtiket e = MaakEtiket(Invoer("Vel", 8, 3, 70, 37, 1, 2, 3, 4));
    EXPECT_EQ(e.Naam.str(), "Vel");
    EXPECT_EQ(e.AantalRijen, 8);
    EXPECT_EQ(e.AantalKolommen, 3);
    EXPECT_EQ(e.Breedte, 70);
    EXPECT_EQ(e.Hoogte, 37);
    EXPECT_EQ(e.LinkerMarge, 1);
    EXPECT_EQ(e.BovenMarge, 2);
    EXPECT_EQ(e.HorizontaleMarge, 3);
    EXPECT_EQ(e.VerticaleMarge, 4);
}

TEST(EtiketControle, NaamWordtOp50Geknipt) {
    const TEtiket e = MaakEtiket(Invoer(std::string(60, 'x'), 1, 1, 1, 1, 0, 0, 0, 0));
    EXPECT_EQ(e.Naam.str(), std::string(50, 'x'));
}

struct PlaatsGeval {
    long long nummer;
    long long pagina;
    int rij;
    int kolom;
    bool nieuwePagina;
};

TEST(EtiketPlaatsing, RijKolomEnPagina) {
    // 3 rows of 2 columns: R x K = 6.
    const TEtiket e = MaakEtiket(Invoer("A", 3, 2, 70, 37, 0, 10, 0, 0));
    const PlaatsGeval gevallen[] = {
        {1, 1, 1, 1, false},                       // the very first label starts no page
        {2, 1, 1, 2, false},                       // K
        {3, 1, 2, 1, false},                       // K + 1
        {4, 1, 2, 2, false},  {6, 1, 3, 2, false}, // R x K
        {7, 2, 1, 1, true},                        // R x K + 1
        {12, 2, 3, 2, false}, {13, 3, 1, 1, true},
    };
    // Counted from zero, label 7 is number 6: 6 / 6 gives one full sheet before it and remainder
    // 0, hence page 2, row 1, column 1.
    for (const auto& g : gevallen) {
        const EtiketPlaats pl = PlaatsVanEtiket(e, g.nummer);
        EXPECT_EQ(pl.Pagina, g.pagina) << g.nummer;
        EXPECT_EQ(pl.Rij, g.rij) << g.nummer;
        EXPECT_EQ(pl.Kolom, g.kolom) << g.nummer;
        EXPECT_EQ(pl.NieuwePagina, g.nieuwePagina) << g.nummer;
    }
}

TEST(EtiketPlaatsing, MillimetersVanafDeMarges) {
    struct Geval {
        EtiketInvoer invoer;
        long long nummer;
        long long x;
        long long y;
    };
    // x = left margin + (column - 1) x (width + gap) + 6, and y likewise. Label 6 of the 2 x 3
    // sheet is in row 2, column 3, so x = 5 + 2 x 64 + 6 = 139 and y = 7 + 93 + 6 = 106.
    const Geval gevallen[] = {
        {Invoer("A", 3, 2, 70, 37, 0, 10, 0, 0), 4, 76, 53},  // row 2, column 2
        {Invoer("A", 3, 2, 70, 37, 0, 10, 0, 0), 1, 6, 16},   // first label
        {Invoer("A", 3, 2, 70, 37, 0, 10, 0, 0), 7, 6, 16},   // first of the next sheet
        {Invoer("A", 2, 3, 60, 90, 5, 7, 4, 3), 6, 139, 106}, // gaps and margins
        {Invoer("A", 1, 1, 100, 100, 0, 0, 0, 0), 5, 6, 6},   // one label a sheet
    };
    for (const auto& g : gevallen) {
        const EtiketPlaats pl = PlaatsVanEtiket(MaakEtiket(g.invoer), g.nummer);
        EXPECT_EQ(pl.X, g.x) << g.nummer;
        EXPECT_EQ(pl.Y, g.y) << g.nummer;
    }
}

} // namespace
} // namespace zul
