/*
 * Pins down how a points formula in x is checked and evaluated, and how a scoring scheme turns a
 * performance and a place into whole points. The early tests hand a string to PuntenFormule or
 * ControleerFormule and read back a value or a Dutch error text with a position. The later ones
 * fill a TPuntentelling and go through PuntenVolgensTelling, which combines single places, a range
 * of places, the formula and the minimum and maximum. Tables of cases drive many of the tests, and
 * no state is shared between them.
 */
#include "events/puntenformule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/onderdeel.h"
#include "model/puntentelling.h"

namespace zul {
namespace {

// Written products, implied products and divisions share one precedence level and group from the
// left. So "1/2x" at x = 8 is (1/2) * 8 = 4; an implied product that bound tighter would give
// 1/16. A sign may directly follow an operator, as in "3 - -x", and x followed by a number
// multiplies, so "x2" at x = 3 is 6.
TEST(PuntenFormule, RekentMetVoorrangEnImplicieteVermenigvuldiging) {
    struct {
        const char* formule;
        double x;
        double uit;
    } const gevallen[] = {
        {"3(x + 100)", 12.5, 337.5},
        {"2x", 7, 14},
        {"2x + 3", 7, 17},
        {"1 + 2 * 3", 0, 7},
        {"(1 + 2) * 3", 0, 9},
        {"10 - 4 - 3", 0, 3},   // left to right
        {"100 / 10 / 2", 0, 5}, // left to right
        {"1/2x", 8, 4},         // implicit product binds like "*"
        {"x(x + 1)", 3, 12},
        {"(x + 1)(x - 1)", 3, 8},
        {"x2", 3, 6},
        {"-x", 4, -4},
        {"-2x + 10", 3, 4},
        {"2 * -x", 3, -6},
        {"3 - -x", 2, 5},
        {"+x", 2, 2},
        {"2,5x", 2, 5}, // decimal comma
        {"0.5 * X", 9, 4.5},
        {".5x", 4, 2},
        {"1000 - 10 * x", 12.34, 876.6},
    };
    for (const auto& g : gevallen) {
        const PuntenFormule f(g.formule);
        // Stopping here lets a formula that does not parse show its own message instead of merely
        // a missing value.
        ASSERT_TRUE(f.IsGeldig()) << g.formule << ": " << f.Fout();
        const auto uit = f.Reken(g.x);
        // Dereferencing an empty optional is undefined, so the test must stop when there is no
        // value.
        ASSERT_TRUE(uit.has_value()) << g.formule;
        EXPECT_NEAR(*uit, g.uit, 1e-9) << g.formule;
    }
}

// Positions count from 1 and point at the cause, not at the place where reading stopped: an
// unclosed "(" is reported at the bracket, an operator without a right side at the operator, a
// division by zero at the "/". In "3 + x * (x + 1)/(x - x)" fifteen characters precede the slash,
// hence 16. A malformed number is reported at its first character, and a multi-byte character is
// quoted whole.
TEST(PuntenFormule, FoutenNoemenDePositie) {
    struct {
        const char* formule;
        const char* fout;
    } const gevallen[] = {
        {"x^2", "Fout in de formule op positie 2: onbekend teken \"^\"."},
        {"3(x + 100", "Fout in de formule op positie 2: \"(\" wordt niet gesloten met \")\"."},
        {"x + 1)", "Fout in de formule op positie 6: \")\" heeft geen bijbehorend \"(\"."},
        {"3 +", "Fout in de formule op positie 3: na \"+\" ontbreekt een getal, x of \"(\"."},
        {"3(", "Fout in de formule op positie 2: na \"(\" ontbreekt een getal, x of \"(\"."},
        {"*3", "Fout in de formule op positie 1: \"*\" staat waar een getal, x of \"(\" hoort."},
        {"3 + * 2",
         "Fout in de formule op positie 5: \"*\" staat waar een getal, x of \"(\" hoort."},
        {"()", "Fout in de formule op positie 2: \")\" staat waar een getal, x of \"(\" hoort."},
        {"2 3", "Fout in de formule op positie 3: tussen twee getallen ontbreekt een bewerking."},
        {"(2 3)", "Fout in de formule op positie 4: tussen twee getallen ontbreekt een bewerking."},
        {"2.5.3x", "Fout in de formule op positie 1: ongeldig getal \"2.5.3\"."},
        {"x + 5.", "Fout in de formule op positie 5: ongeldig getal \"5.\"."},
        {"x / 0", "Fout in de formule op positie 3: deling door nul."},
        {"x / (2 - 2)", "Fout in de formule op positie 3: deling door nul."},
        {"1e3", "Fout in de formule op positie 2: onbekend teken \"e\"."},
        {"2×x", "Fout in de formule op positie 2: onbekend teken \"×\"."},
        {"é + y", "Fout in de formule op positie 1: onbekend teken \"é\"."},
        {"x + é", "Fout in de formule op positie 5: onbekend teken \"é\"."},
        // control characters are not echoed (line break, escape, DEL, C1 NEL)
        {"x\n+ 1", "Fout in de formule op positie 2: onbekend teken \"?\"."},
        {"x + \x1b[31m", "Fout in de formule op positie 5: onbekend teken \"?\"."},
        {"2x\x7f", "Fout in de formule op positie 3: onbekend teken \"?\"."},
        {"x \xC2\x85", "Fout in de formule op positie 3: onbekend teken \"?\"."},
        // denominators that are zero for every x
        {"x/(x-x)", "Fout in de formule op positie 2: deling door nul."},
        {"100 / (2x - x - x)", "Fout in de formule op positie 5: deling door nul."},
        {"x / (0.1x + 0.2x - 0.3x)", "Fout in de formule op positie 3: deling door nul."},
        {"1/((x + 1)(x - 1) - x*x + 1)", "Fout in de formule op positie 2: deling door nul."},
        {"x/(x/x - 1)", "Fout in de formule op positie 2: deling door nul."},
        {"x/(0x)", "Fout in de formule op positie 2: deling door nul."},
        {"3 + x * (x + 1)/(x - x)", "Fout in de formule op positie 16: deling door nul."},
    };
    for (const auto& g : gevallen) {
        // Denominators that are zero for every x must be found here, where no x is given. In
        // binary floating point 0.1x + 0.2x - 0.3x can leave a tiny residue, so a comparison with
        // exactly 0 could miss it.
        EXPECT_EQ(ControleerFormule(g.formule), g.fout) << g.formule;
        // A rejected formula yields no value either, so a caller that skips the check gets an
        // empty optional, not a number.
        EXPECT_FALSE(PuntenFormule(g.formule).Reken(1.0).has_value()) << g.formule;
    }
}

// The language has no functions, comparisons, remainder or power operator, so even "sqrt(x)" and
// "2 ** x" must produce an error.
TEST(PuntenFormule, NietsAndersDanRekenenWordtAanvaard) {
    for (const char* formule : {"system(\"ls\")", "x; rm -rf /", "sqrt(x)", "exit", "x == 1",
                                "$(x)", "`x`", "x % 2", "2 ** x", "abs(-x)"}) {
        EXPECT_FALSE(ControleerFormule(formule).empty()) << formule;
    }
    // Blank input is not an error: the check returns an empty message for it. Reken still has no
    // value then, so a passed check alone does not promise a result.
    EXPECT_EQ(ControleerFormule(""), "");
    EXPECT_EQ(ControleerFormule("   "), "");
    EXPECT_TRUE(PuntenFormule("  ").IsLeeg());
    EXPECT_FALSE(PuntenFormule("").Reken(1.0).has_value());
    // nesting is bounded, so machine-made input cannot exhaust the stack
    EXPECT_FALSE(ControleerFormule(std::string(5000, '(') + "x" + std::string(5000, ')')).empty());
    // A run of signs needs no brackets to grow deep, so the limit has to cover it as well.
    EXPECT_FALSE(ControleerFormule(std::string(5000, '-') + "x").empty());
}

// The zero check may not be too eager. 1000000000000.5 - 1000000000000 is exactly 0.5 in a double,
// so x = 3 gives 3 / 0.5 = 6; a tolerance scaled too generously to the large terms would refuse
// it. In the second case the factors at x = 2.8125 are -6.875 and 1.
TEST(PuntenFormule, DelerDieNietAltijdNulIsWordtAanvaard) {
    // zero at one or two values of x, or only small next to large terms
    struct {
        const char* formule;
        double x;
        double uit;
    } const gevallen[] = {
        {"1 / (x - 9.6875)", 10.6875, 1},
        {"x / ((x - 9.6875)(x - 1.8125))", 2.8125, 2.8125 / (-6.875 * 1.0)},
        {"x / (1000000000000.5 - 1000000000000)", 3, 6},
        {"1 / (x - 10) - 1 / (x - 10) + x", 12, 12},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerFormule(g.formule), "") << g.formule;
        const auto uit = PuntenFormule(g.formule).Reken(g.x);
        ASSERT_TRUE(uit.has_value()) << g.formule;
        EXPECT_NEAR(*uit, g.uit, 1e-9) << g.formule;
    }
}

// The denominator is zero only at x = 10, so the formula is valid and the failure belongs to one
// Reken call, which fills fout with the text and slash position the check uses. The object stays
// usable: at 20 it gives 100 / 10 = 10, and the error pointer may be left out.
TEST(PuntenFormule, DelingDoorNulPasBijRekenen) {
    const PuntenFormule f("100 / (x - 10)");
    ASSERT_TRUE(f.IsGeldig());
    std::string fout;
    EXPECT_FALSE(f.Reken(10.0, &fout).has_value());
    EXPECT_EQ(fout, "Fout in de formule op positie 5: deling door nul.");
    EXPECT_DOUBLE_EQ(*f.Reken(20.0), 10.0);
}

// ------------------------------------------------------------ schemes

TPuntentelling Telling(const char* formule) {
    // Only the formula is set; the other fields keep their defaults until a test fills them.
    TPuntentelling t;
    t.Formule = formule;
    return t;
}

// The result -1 means no points and differs from a score of 0. A blank formula with "00" as
// minimum still counts as the standard scheme, so the fields are judged by meaning, not by their
// exact text.
TEST(PuntenVolgensTelling, StandaardTellingGeeftGeenPunten) {
    const TPuntentelling t;
    EXPECT_TRUE(IsStandaardTelling(t));
    EXPECT_EQ(PuntenVolgensTelling(t, 12.3, 1), -1);
    EXPECT_EQ(PuntenVolgensTelling(t, 0, 0), -1);
    TPuntentelling blanco = Telling("  ");
    blanco.PuntenMin = "00";
    EXPECT_TRUE(IsStandaardTelling(blanco));
}

// A single place goes first, then the range, then the formula. Places 2 to 10 map linearly to 10
// down to 2 points, so place 3 gets 9; place 5 would get 7, but its own entry gives 20. Places 11
// and 0 fall through to 500 / 10 = 50, and 59.9 / 10 = 5.99 is cut to 5. With neither performance
// nor place the result is -1.
TEST(PuntenVolgensTelling, PlaatsenBereikEnFormule) {
    // "atleet nr: 1 krjgt 15 ptn", "atleet nr: 2 t/m atleet nr: 10 Punten van: 10 t/m 2",
    // the rest by the formula
    TPuntentelling t = Telling("x / 10");
    t.Atleet1 = "1";
    t.Punten1 = "15";
    t.AtleetVan = "2";
    t.AtleetTot = "10";
    t.PuntenVan = "10";
    t.PuntenTot = "2";
    t.Atleet2 = "5";
    t.Punten2 = "20"; // a single place wins over the range
    struct {
        double x;
        int plaats;
        int punten;
    } const gevallen[] = {
        {500, 1, 15},  {500, 2, 10}, {500, 3, 9},   {500, 4, 8}, {500, 5, 20}, {500, 10, 2},
        {500, 11, 50}, {500, 0, 50}, {59.9, 12, 5}, {0, 0, -1},  {0, 3, 9}, // a place without a
                                                                            // performance still
                                                                            // scores
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(PuntenVolgensTelling(t, g.x, g.plaats), g.punten)
            << "x " << g.x << " place " << g.plaats;
    }
}

// Place 2 lies halfway between 1 and 3, so its points lie halfway between 10 and 1: 10 - 9 * 1/2 =
// 5.5.
TEST(PuntenVolgensTelling, BereikMetBreukenEnOmgekeerd) {
    TPuntentelling t;
    t.AtleetVan = "1";
    t.AtleetTot = "3";
    t.PuntenVan = "10";
    t.PuntenTot = "1";
    EXPECT_EQ(PuntenVolgensTelling(t, 0, 2), 5); // 5.5, fraction dropped
    EXPECT_EQ(PuntenVolgensTelling(t, 0, 3), 1);
    TPuntentelling enkel = t;
    // A range of one place has width zero, so interpolation would divide by zero; the result has
    // to be PuntenVan.
    enkel.AtleetTot = "1";
    EXPECT_EQ(PuntenVolgensTelling(enkel, 0, 1), 10);
    // With the bounds swapped, place 2 falls in no range, and without a formula only the minimum
    // is left. That is 0, not -1, because the athlete does have a place.
    TPuntentelling omgekeerd = t;
    omgekeerd.AtleetVan = "3";
    omgekeerd.AtleetTot = "1";
    EXPECT_EQ(PuntenVolgensTelling(omgekeerd, 0, 2), 0); // no range: minimum 0
}

// 3 * 112.5 = 337.5 is cut to 337, and 3 * 150 = 450 is held at 400. At x = 0 the formula would
// give 300, but 0 stands for no performance, so it is not applied and a placed athlete gets the
// minimum.
TEST(PuntenVolgensTelling, MinimumEnMaximum) {
    TPuntentelling t = Telling("3(x + 100)");
    t.PuntenMin = "5";
    t.PuntenMax = "400";
    EXPECT_EQ(PuntenVolgensTelling(t, 12.5, 0), 337);
    EXPECT_EQ(PuntenVolgensTelling(t, 50, 0), 400);
    EXPECT_EQ(PuntenVolgensTelling(t, 0, 4), 5);  // a place but no performance
    EXPECT_EQ(PuntenVolgensTelling(t, 0, 0), -1); // neither: no points

    TPuntentelling dalend = Telling("100 - x");
    EXPECT_EQ(PuntenVolgensTelling(dalend, 120, 0), 0); // nobody scores below the minimum 0
    dalend.PuntenMin = "-10";
    EXPECT_EQ(PuntenVolgensTelling(dalend, 120, 0), -10);

    // A formula without a result falls back to the minimum, not to -1, both for a zero denominator
    // at this x and for a parse error such as "3x +".
    TPuntentelling nul = Telling("100 / (x - 10)");
    nul.PuntenMin = "3";
    EXPECT_EQ(PuntenVolgensTelling(nul, 10, 0), 3);
    TPuntentelling fout = Telling("3x +");
    fout.PuntenMin = "2";
    EXPECT_EQ(PuntenVolgensTelling(fout, 10, 0), 2);
}

// A value too large for an int scores like any huge value, whether it
// is still finite or overflowed to infinity; a value without meaning
// (infinity minus infinity) scores the minimum, like a division by zero.
TEST(PuntenVolgensTelling, GroteUitkomstenGelijkBegrensd) {
    // Adjacent x's multiply, so this is x to the 11th power. A double ends near 1.8e308, so the
    // product becomes infinity.
    const char* const oneindig = "xxxxxxxxxxx"; // 1e330 at x = 1e30
    // Converting a NaN or an out-of-range double to int is undefined, so bounding must come before
    // the conversion. 1000000 * 1e4 = 1e10 exceeds INT32_MAX and ends there when the maximum is
    // "0", or at 500 when that is set. NaN compares false with every bound, so simple comparisons
    // alone may let it through.
    struct {
        std::string formule;
        double x;
        const char* minimum;
        const char* maximum;
        int punten;
    } const gevallen[] = {
        {"1000000x", 1e4, "0", "0", INT32_MAX},
        {oneindig, 1e30, "0", "0", INT32_MAX},
        {"1000000x", 1e4, "3", "500", 500},
        {oneindig, 1e30, "3", "500", 500},
        {"-1000000x", 1e4, "7", "0", 7},
        {std::string("-") + oneindig, 1e30, "7", "0", 7},
        {std::string(oneindig) + " - " + oneindig, 1e30, "7", "0", 7},
    };
    for (const auto& g : gevallen) {
        TPuntentelling t = Telling(g.formule.c_str());
        t.PuntenMin = g.minimum;
        t.PuntenMax = g.maximum;
        EXPECT_EQ(PuntenVolgensTelling(t, g.x, 0), g.punten)
            << g.formule << " min " << g.minimum << " max " << g.maximum;
    }
}

// A formula error takes precedence over the conflict: "x^2" with 500 and 400 reports the unknown
// character. The bounds are compared for an empty formula too, and equal bounds are allowed.
TEST(ControleerPuntentelling, MinimumBovenMaximumGeweigerd) {
    const std::string conflict =
        "Het minimum aantal punten mag niet hoger zijn dan het maximum aantal punten.";
    struct {
        const char* formule;
        const char* minimum;
        const char* maximum;
        std::string fout;
    } const gevallen[] = {
        {"3(x + 100)", "500", "400", conflict},
        {"", "5", "3", conflict},
        {"3(x + 100)", "400", "400", ""},
        {"3(x + 100)", "5", "400", ""},
        {"3(x + 100)", "500", "0", ""},  // 0: no maximum
        {"3(x + 100)", "-5", "-10", ""}, // a maximum of 0 or less is no maximum
        {"x^2", "500", "400", "Fout in de formule op positie 2: onbekend teken \"^\"."},
        {"x/(x-x)", "0", "0", "Fout in de formule op positie 2: deling door nul."},
    };
    for (const auto& g : gevallen) {
        TPuntentelling t = Telling(g.formule);
        t.PuntenMin = g.minimum;
        t.PuntenMax = g.maximum;
        EXPECT_EQ(ControleerPuntentelling(t), g.fout)
            << g.formule << " min " << g.minimum << " max " << g.maximum;
    }
}

// The second argument decides how the text is read: "2.12.28" with 5 is 2 * 60 + 12.28 = 132.28,
// "7.26" with 11 is 726 and "6.132" with 13 is 613200. An empty text or "dnf" gives 0, which the
// schemes treat as no performance.
TEST(PuntenVolgensTelling, WaardeInSecondenOfCentimeters) {
    struct {
        const char* prestatie;
        int grootheid;
        double x;
    } const gevallen[] = {
        {"12.34", 2, 12.34}, {"2.12.28", 5, 132.28}, {"7.26", 11, 726}, {"1.15", 11, 115},
        {"212", 9, 212},     {"6.132", 13, 613200},  {"842", 15, 842},  {"", 2, 0},
        {"dnf", 11, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(FormuleWaarde(g.prestatie, g.grootheid), g.x) << g.prestatie;
    }
    // 1.15 m must count as 115 cm, not 114
    TOnderdeel o("Verspringen");
    o.Prestatiegrootheid = 11;
    o.HeeftPuntentelling = 1;
    o.Puntentellingen.push_back(std::make_unique<TPuntentelling>(Telling("x")));
    EXPECT_EQ(PuntenVolgensTelling(o, "1.15", 0), 115);
    // Unlike x = 0 with a place in the overload that takes numbers, "DNS" gives no points even
    // with place 1.
    EXPECT_EQ(PuntenVolgensTelling(o, "DNS", 1), -1);
    // The flag alone switches scoring off; the scheme is still in the list.
    o.HeeftPuntentelling = 0;
    EXPECT_EQ(PuntenVolgensTelling(o, "1.15", 0), -1);
}

} // namespace
} // namespace zul
