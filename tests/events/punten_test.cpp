/*
 * Checks the scoring of combined-event parts from the bottom up. First come the table formulas on
 * fixed marks, then the stored rows against transcribed printed tables, which are split into rows
 * and cells, parsed to numbers and looked up per category. Next come single performances, where
 * hand timing and masters factors change the mark before it is scored, and the decisions on sex,
 * category name and table key. The last group saves whole parts in a small competition built by a
 * fixture, where the setup must run before participants are added, and participants before results
 * and points.
 */
#include "events/punten.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "basis/tekst.h"
#include "events/leeftijdsfactor.h"
#include "events/puntentabellen.h"
#include "model/programma.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// ---------------------------------------------------------------- tables

struct TabelGeval {
    // Selects the scoring system. The same mark can score very differently under another key: a
    // men's 7.26 shot gives 323 under iaaf and 244 under orva.
    const char* sleutel;
    const char* categorie;
    const char* onderdeel;
    // In the cases below 0, 1 and 2 go with jumps and throws, and 3, 4, 5 and 7 with runs.
    int type;
    // Seconds for runs, metres for jumps and throws. The iaaf jump rows expect centimetres in the
    // formula, so the conversion happens behind this value.
    double x;
    int punten;
};

// Points are cut to whole numbers, not rounded. A men's high jump of 2.00 in the iaaf table gives
// 0.8465 x (200 - 75)^1.42 = 803.97, so 803. The shot stays in metres: 51.39 x (7.26 - 1.5)^1.05 =
// 323.09, so 323.
TEST(TabelPunten, FormulesPerTabelEnGrenzen) {
    // The orva cases cover both formula shapes: 60m in 7.00 is 19942.4 / 7 - 1983.8 = 865.1, and a
    // 7.26 shot is 462.5 x sqrt(7.26) - 1001.8 = 244.4. A missing row gives 0 in iaaf but 10 in
    // GAC, because the GAC result never drops below its minimum.
    const TabelGeval gevallen[] = {
        // iaaf: 25.4347 x (18 - 10.40)^1.81 = 999.3
        {"iaaf", "Mannen Senioren", "100m", 3, 10.40, 999},
        {"iaaf", "Jongens junioren A", "100m", 3, 10.40, 999},
        {"iaaf", "Mannen Senioren", "100m", 3, 18.00, 0}, // equal to B does not beat it
        {"iaaf", "Mannen Senioren", "100m", 3, 18.50, 0},
        {"iaaf", "Mannen Senioren", "Hoogspringen", 0, 2.00, 803},
        {"iaaf", "Mannen Senioren", "Hoogspringen", 0, 0.75, 0},
        {"iaaf", "Mannen Senioren", "Kogelstoten", 2, 7.26, 323},
        {"iaaf", "Vrouwen Senioren", "800m", 7, 130.0, 965},
        {"iaaf", "Vrouwen Senioren", "110mh", 5, 15.0, 0},      // no row for women
        {"iaaf", "Jongens pupillen A", "100m", 3, 12.0, 0},     // not in M or V
        {"onbekend", "Mannen Senioren", "100m", 3, 10.40, 999}, // other keys score as iaaf
        // orva, running A / x - B, field A x sqrt(x) - B
        {"orva", "Mannen Senioren", "60m", 3, 7.00, 865},
        {"orva", "Mannen Senioren", "Kogelstoten", 2, 7.26, 244},
        {"orva", "Jongens pupillen A", "60m", 3, 20.0, 0},    // negative becomes 0
        {"orva", "Jongens junioren C", "60mh", 4, 9.00, 821}, // own row of that category
        {"orva", "Meisjes junioren C", "60mh", 4, 9.00, 765},
        {"orva", "Jongens junioren D", "60mh", 4, 9.00, 765},
        {"orva", "Jongens Junioren D", "60m", 3, 9.00, 0}, // names compare exactly
        // orva special rows: at or below the threshold the other formula
        {"orva", "Jongens pupillen A", "Hoogspringen", 0, 1.35, 599},
        {"orva", "Meisjes pupillen C", "Hoogspringen", 0, 1.36, 607},
        {"orva", "Jongens junioren D", "Hoogspringen", 0, 1.35, 499},
        {"orva", "Meisjes pupillen B", "Verspringen", 1, 4.41, 600},
        {"orva", "Meisjes pupillen B", "Verspringen", 1, 4.42, 602},
        {"orva", "Vrouwen Senioren", "Hoogspringen", 0, 1.40, 615},
        {"orva", "Vrouwen Senioren", "Hoogspringen", 0, 1.41, 628},
        // GAC: 100 - (x - P) / Q, between 10 and 100, sexes alike
        {"GAC", "Jongens Groep 1", "40m", 3, 9.5, 100},
        {"GAC", "Jongens Groep 1", "40m", 3, 9.0, 100},
        {"GAC", "Jongens Groep 1", "40m", 3, 10.0, 95},
        {"GAC", "Jongens Groep 1", "40m", 3, 9.99, 95},
        {"GAC", "Meisjes Groep 1", "40m", 3, 10.0, 95},
        {"GAC", "Jongens Groep 1", "40m", 3, 20.0, 10},
        // exactly 62 on paper, a hair less in binary
        {"GAC", "Jongens Groep 1", "40m", 3, 13.30, 62},
        {"GAC", "Meisjes Groep 5", "Verspringen", 1, 3.1, 80}, // Q negative: longer is more
        {"GAC", "Meisjes Groep 5", "Verspringen", 1, 3.6, 100},
        {"GAC", "Jongens Groep 1", "60m", 3, 9.0, 10}, // no row
        {"GAC", "Jongens Groep 9", "40m", 3, 9.5, 10},
    };
    // GAC cuts fractions as well: 9.99 gives 100 - 0.49 / 0.1 = 95.1, so 95. The cut must tolerate
    // binary error, or the 13.30 case would fall from 62 to 61. For 20.0 the formula gives -5,
    // which the lower limit lifts to 10.
    for (const auto& g : gevallen) {
        EXPECT_EQ(TabelPunten(g.sleutel, g.categorie, g.onderdeel, g.type, g.x), g.punten)
            << g.sleutel << " " << g.categorie << " " << g.onderdeel << " " << g.x;
    }
}

// The set decides which table column applies, the group number which GAC column. Masters share M
// and V with the seniors and the A and B juniors, so their age only counts through the separate
// factors.
TEST(TabelPunten, CategorieSetsEnGroepen) {
    EXPECT_EQ(CategorieSetVan("Meisjes pupillen C"), CategorieSet::P);
    EXPECT_EQ(CategorieSetVan("Jongens junioren D"), CategorieSet::CD);
    EXPECT_EQ(CategorieSetVan("Mannen Masters"), CategorieSet::M);
    EXPECT_EQ(CategorieSetVan("Meisjes junioren B"), CategorieSet::V);
    // Differs from the known name only in its small s. Matching is exact, so this yields no set at
    // all instead of falling back on M.
    EXPECT_FALSE(CategorieSetVan("Mannen senioren"));
    EXPECT_EQ(GroepNummerVan("Meisjes Groep 8"), 8);
    EXPECT_EQ(GroepNummerVan("Jongens Groep 0"), 0);
    // 0 means no group. A two-digit number must not be read as its first digit, or group 10 would
    // score by the table of group 1.
    EXPECT_EQ(GroepNummerVan("Jongens Groep 10"), 0);
}

// ------------------------------------------- the tables cell by cell

// The federation's tables transcribed as they are printed ("-" = no row,
// "special" = see the special rows), so that every cell of the program's
// data is compared with the paper.
constexpr std::string_view kIaafTekst = R"(
| Event | M | V |
|---|---|---|
| "55m" | 78.8196 / 10.75 / 1.81 | 66.2501 / 12 / 1.81 |
| "60m" | 58.015 / 11.5 / 1.81 | 46.0849 / 13 / 1.81 |
| "100m" | 25.4347 / 18 / 1.81 | 17.857 / 21 / 1.81 |
| "200m" | 5.8425 / 38 / 1.81 | 4.99087 / 42.5 / 1.81 |
| "300m" | 2.58503 / 60.1 / 1.81 | - |
| "400m" | 1.53775 / 82 / 1.81 | 1.34285 / 91.7 / 1.81 |
| "800m" | - | 0.11193 / 254 / 1.88 |
| "1000m" | 0.08713 / 305.5 / 1.85 | - |
| "1500m" | 0.03768 / 480 / 1.85 | 0.02883 / 535 / 1.88 |
| "55mh" | 54.5278 / 14.25 / 1.92 | 28.7345 / 15.5 / 1.835 |
| "60mh" | 20.5173 / 15.5 / 1.92 | 20.0479 / 17 / 1.835 |
| "100mh" | - | 9.23076 / 26.7 / 1.835 |
| "110mh" | 5.74352 / 28.5 / 1.92 | - |
| "horden" | 5.74352 / 28.5 / 1.92 | 9.23076 / 26.7 / 1.835 |
| "Hoogspringen" | 0.8465 / 0.75 / 1.42 | 1.84523 / 0.75 / 1.348 |
| "Polsstokhoogspringen" | 0.2797 / 1 / 1.35 | 0.44125 / 1 / 1.35 |
| "Verspringen" | 0.14354 / 2.2 / 1.4 | 0.188807 / 2.1 / 1.41 |
| "Kogelstoten" | 51.39 / 1.5 / 1.05 | 56.0211 / 1.5 / 1.05 |
| "Discuswerpen" | 12.91 / 4 / 1.1 | 12.3311 / 3 / 1.1 |
| "Speerwerpen" | 10.14 / 7 / 1.08 | 15.9803 / 3.8 / 1.04 |
| "Kogelslingeren" | 13.0449 / 7 / 1.05 | 17.5458 / 6 / 1.05 |
| "Gewichtwerpen" | 47.8338 / 1.5 / 1.05 | 52.1403 / 1.5 / 1.05 |
)";

// Where P and CD both have a row, A is equal and B is 100 higher for CD, so the same mark earns a
// pupil 100 points more as long as neither result reaches 0. Keep that in mind when a cell is
// changed. The special cells have the same gap, spread over both of their formulas.
constexpr std::string_view kOrvaTekst = R"(
| Event | P | CD | M | V |
|---|---|---|---|---|
| "30m" | 8532 / 935 | 8532 / 1035 | - | - |
| "35m" | 9710 / 973 | 9710 / 1073 | 12020.6 / 1813.6 | 11844.4 / 1684 |
| "40m" | 10834 / 996 | 10834 / 1096 | 13826.6 / 1860.5 | 13289 / 1592.5 |
| "50m" | 13090 / 1041.5 | 13090 / 1141.5 | 16844.4 / 1927.1 | 16234.1 / 1623.7 |
| "60m" | 15365 / 1058 | 15365 / 1158 | 19942.4 / 1983.8 | 19268.7 / 1631.8 |
| "80m" | - | 19933 / 1193 | - | - |
| "100m" | - | 24450 / 1212 | 29550 / 1881.5 | 30672 / 1682.5 |
| "150m" | - | 36380 / 1200 | - | - |
| "200m" | - | - | 52611.4 / 1547.1 | 54720 / 1342 |
| "400m" | - | - | 111960 / 1433.5 | 111720 / 1084.5 |
| "600m" | 160470.5 / 811.35 | 160470.5 / 911.35 | - | - |
| "800m" | - | 216604.8 / 884.5 | 248544 / 1323.2 | 247200 / 975.5 |
| "1000m" | 276912 / 738.5 | 276912 / 838.5 | 317523.3 / 1285 | 335842.3 / 1034.4 |
| "1500m" | - | 425682 / 788.5 | 489971.4 / 1224.7 | 557448 / 1181.5 |
| "3000m" | - | - | 1077300 / 1234.9 | 1197450 / 1176 |
| "5000m" | - | - | 1786833.9 / 1145 | - |
| "3000m steeple" | - | - | 1048695.7 / 1008.9 | - |
| "50mh" | - | 11985 / 790.5 (Jongens junioren C: 11780 / 712.5) | 16606.5 / 1504.5 | 15999.8 / 1211 |
| "60mh" | - | 14050 / 795.5 (Jongens junioren C: 13820 / 714.5) | 22564.2 / 1795 | 18477.9 / 1161 |
| "80mh" | - | 18100 / 804.5 | - | - |
| "100mh" | - | 21800 / 727 | - | 24672 / 895.5 |
| "110mh" | - | - | 23955.3 / 747.9 | - |
| "300mh" | - | 70800 / 872.5 | - | - |
| "400mh" | - | - | 96830.9 / 912.8 | 112752 / 925.7 |
| "4x40m" | 41050 / 953 | 41050 / 1053 | - | - |
| "4x60m" | 59225 / 1030 | 59225 / 1130 | - | - |
| "4x80m" | - | 77325 / 1168 | - | - |
| "4x100m" | - | 95150 / 1189.5 | 118175.1 / 1880.65 | 122328 / 1677.75 |
| "4x200m" | - | - | 210287.2 / 1545.1 | 218613.3 / 1340.6 |
| "4x400m" | - | - | 446880 / 1429.25 | 446803.85 / 1084.35 |
| "Zweedse estafette" | - | - | 247800 / 1126 | 261981.5 / 865 |
| "Hoogspringen" | special | special | 2440 / 2593.5 | special |
| "Polsstokhoogspringen" | - | 795.66 / 686.5 | 1040 / 1272.5 | 1225.8 / 1500.2 |
| "Verspringen" | special | special | 1094.4 / 2075.3 | 1076.3 / 1729.4 |
| "Hinkstapspringen" | - | - | 762.9 / 2074.5 | 750.3 / 1730.6 |
| "standver" | 300 / 167.5 | - | - | - |
| "Kogelstoten" | 303.73 / 337.5 | 303.73 / 437.5 | 462.5 / 1001.8 | 429.5 / 768.3 |
| "Discuswerpen" | - | 166.79 / 438.5 | 249.8 / 893.5 | 224.8 / 686.5 |
| "Speerwerpen" | - | 170.39 / 437.5 | 190.2 / 711.3 | 197.5 / 482.5 |
| "Kogelslingeren" | - | - | 197.3 / 591.8 | 183.5 / 415.7 |
| "Gewichtwerpen" | - | - | 333.5 / 539 | 309.4 / 440 |
| "Balwerpen" | 126 / 245.5 | 126 / 345.5 | - | - |
)";

// The linear form is (x - a) x b + c. For P a high jump of 1.35 gives 0.68 x 733.33333 + 100.7 =
// 599.4, so 599, while 1.36 already takes the square root form: 1977.53 x sqrt(1.36) - 1698.5 =
// 607.7, so 607. The threshold itself belongs to the lower formula.
constexpr std::string_view kOrvaBijzonderTekst = R"(
| Event, categories | Above the threshold | Threshold | At or below |
|---|---|---|---|
| "Hoogspringen", P | 1977.53 / 1698.5 | 1.35 | linear a 0.67, b 733.33333, c 100.7 |
| "Hoogspringen", CD | 1977.53 / 1798.5 | 1.35 | linear a 0.67, b 733.33333, c 0.7 |
| "Verspringen", P | 887.99 / 1264.5 | 4.41 | linear a 1.91, b 200, c 100.5 |
| "Verspringen", CD | 887.99 / 1364.5 | 4.41 | linear a 1.91, b 200, c 0.5 |
| "Hoogspringen", V | 2635.6 / 2501.5 | 1.4 | formula with 3039.8 / 2981.5 |
)";

// Cells are P / Q: P is the mark worth 100 points and Q the change in the mark that costs one
// point. In group 1 a 400m in 120 s gives 100 - (120 - 110) / 1 = 90. Q is negative for jumps and
// throws, where a larger mark is better.
constexpr std::string_view kGacTekst = R"(
| Event | 1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 |
|---|---|---|---|---|---|---|---|---|
| "40m" | 9.5 / 0.1 | 8.5 / 0.1 | 7.5 / 0.075 | 7 / 0.075 | 6.8 / 0.075 | - | - | - |
| "60m" | - | - | - | - | - | 9.3 / 0.075 | 8.8 / 0.06 | 8.3 / 0.06 |
| "400m" | 110 / 1 | 100 / 1 | 90 / 0.85 | 80 / 0.75 | 75 / 0.7 | 70 / 0.65 | 68 / 0.6 | 66 / 0.6 |
| "Verspringen" | 2.4 / -0.02 | 2.6 / -0.02 | 2.9 / -0.02 | 3.2 / -0.02 | 3.6 / -0.025 | 4 / -0.03 | 4.5 / -0.03 | 5 / -0.03 |
| "Balwerpen" | 12 / -0.12 | 15 / -0.15 | 20 / -0.2 | 24 / -0.25 | 28 / -0.3 | 34 / -0.35 | 38 / -0.4 | 45 / -0.5 |
)";

// Column heads are the lower ages of the bands. A factor multiplies the mark before the points are
// looked up, so running factors are mostly below 1 and field factors above it. Some hurdles
// factors do exceed 1, such as 1.0941 for 100mh at 40, so no check may assume a limit of 1. The
// 80mh row equals the 100mh row.
constexpr std::string_view kMannenTekst = R"(
| Event | 35 | 40 | 45 | 50 | 55 | 60 | 65 | 70 | 75 | 80 | 85 | 90 | 95 | 100 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| "60m" | 1.0 | 0.9643 | 0.9117 | 0.8645 | 0.8219 | 0.7833 | 0.7482 | 0.7161 | 0.6718 | 0.6291 | 0.5864 | 0.5088 | 0.4071 | 0.2417 |
| "100m" | 1.0 | 0.9545 | 0.902 | 0.8551 | 0.8127 | 0.7744 | 0.7395 | 0.7076 | 0.6612 | 0.6244 | 0.5379 | 0.4561 | 0.3497 | 0.2417 |
| "200m" | 1.0 | 0.9434 | 0.8877 | 0.8382 | 0.7939 | 0.754 | 0.718 | 0.6852 | 0.6553 | 0.5928 | 0.5081 | 0.4104 | 0.3138 | 0.2417 |
| "400m" | 0.958 | 0.9065 | 0.8602 | 0.8184 | 0.7805 | 0.746 | 0.7143 | 0.6611 | 0.5877 | 0.5289 | 0.4621 | 0.3967 | 0.3173 | 0.2417 |
| "1000m" | 1.0 | 0.9851 | 0.9302 | 0.8694 | 0.8058 | 0.7465 | 0.6839 | 0.6279 | 0.5698 | 0.5047 | 0.4438 | 0.3752 | 0.303 | 0.2417 |
| "1500m" | 1.0 | 1.0 | 0.9303 | 0.8455 | 0.7749 | 0.7152 | 0.664 | 0.6197 | 0.5809 | 0.5179 | 0.4609 | 0.3841 | 0.3021 | 0.2417 |
| "100mh" | 0.9791 | 1.0941 | 1.0383 | 1.0517 | 0.9919 | 1.0175 | 0.8568 | 0.74 | 0.6512 | 0.5309 | 0.4522 | 0.37 | 0.2978 | 0.2417 |
| "60mh" | 0.9565 | 0.9541 | 0.8779 | 0.8377 | 0.7554 | 0.7275 | 0.7036 | 0.6805 | 0.6595 | 0.6152 | 0.5303 | 0.4272 | 0.3204 | 0.2417 |
| "Verspringen" | 1.0387 | 1.1023 | 1.1742 | 1.2561 | 1.3502 | 1.4596 | 1.5883 | 1.742 | 1.9285 | 2.2118 | 2.5931 | 3.2696 | 4.4235 | 7.52 |
| "Hoogspringen" | 1.0408 | 1.1008 | 1.1681 | 1.2442 | 1.331 | 1.4307 | 1.5466 | 1.6829 | 1.8456 | 2.0431 | 2.2879 | 2.6795 | 3.2656 | 4.18 |
| "Polsstokhoogspringen" | 1.0459 | 1.1225 | 1.2111 | 1.315 | 1.4384 | 1.5873 | 1.7707 | 2.0019 | 2.3025 | 2.7095 | 3.2911 | 3.8772 | 5.3357 | 8.5536 |
| "Kogelstoten" | 1.056 | 1.1722 | 1.3173 | 1.3876 | 1.5191 | 1.6782 | 1.8744 | 2.1227 | 2.4468 | 2.8876 | 3.5222 | 4.5143 | 6.2845 | 10.3385 |
| "Discuswerpen" | 1.0288 | 1.1071 | 1.1983 | 1.3059 | 1.4348 | 1.5918 | 1.7874 | 2.0379 | 2.37 | 2.8315 | 3.516 | 4.6372 | 6.808 | 12.8 |
| "Speerwerpen" | 1.0 | 1.0946 | 1.2435 | 1.3645 | 1.545 | 1.746 | 1.9559 | 2.2231 | 2.5749 | 3.059 | 3.7672 | 4.9021 | 7.0157 | 12.3333 |
| "Kogelslingeren" | 1.1387 | 1.3007 | 1.5166 | 1.2506 | 1.3745 | 1.5256 | 1.7141 | 1.9557 | 2.2766 | 2.7235 | 3.3886 | 4.4837 | 6.6247 | 12.6783 |
| "Gewichtwerpen" | 1.2752 | 1.4014 | 1.5554 | 1.2414 | 1.3601 | 1.2741 | 1.4307 | 1.6312 | 1.8972 | 2.2667 | 2.8149 | 3.7131 | 5.4529 | 10.2609 |
| "800m" | 1.0 | 0.9722 | 0.9303 | 0.8918 | 0.8356 | 0.7769 | 0.7028 | 0.6355 | 0.5603 | 0.4936 | 0.4296 | 0.3677 | 0.3037 | 0.2417 |
| "80mh" | 0.9791 | 1.0941 | 1.0383 | 1.0517 | 0.9919 | 1.0175 | 0.8568 | 0.74 | 0.6512 | 0.5309 | 0.4522 | 0.37 | 0.2978 | 0.2417 |
)";

// Here "-" stands for a single missing band, not a missing event: the 60m starts at 40. The rows
// for 110mh and horden are equal, and 100mh differs from them only at 35, where it has no factor.
constexpr std::string_view kVrouwenTekst = R"(
| Event | 35 | 40 | 45 | 50 | 55 | 60 | 65 | 70 | 75 | 80 | 85 | 90 | 95 | 100 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| "60m" | - | 0.9517 | 0.9169 | 0.8846 | 0.8544 | 0.8262 | 0.7998 | 0.7751 | 0.7474 | 0.71 | 0.6656 | 0.5705 | 0.4204 | 0.2417 |
| "100m" | 0.9893 | 0.9545 | 0.922 | 0.8917 | 0.8633 | 0.8367 | 0.8117 | 0.7881 | 0.7417 | 0.6894 | 0.6316 | 0.5759 | 0.4925 | 0.2417 |
| "200m" | - | 0.9274 | 0.8935 | 0.8619 | 0.8325 | 0.805 | 0.7793 | 0.7488 | 0.6925 | 0.6355 | 0.5682 | 0.4712 | 0.3788 | 0.2417 |
| "400m" | 0.9702 | 0.935 | 0.9023 | 0.8718 | 0.8433 | 0.8166 | 0.7916 | 0.7319 | 0.6643 | 0.6082 | 0.5266 | 0.4362 | 0.3185 | 0.2417 |
| "1000m" | - | 0.945 | 0.9019 | 0.8625 | 0.8264 | 0.7932 | 0.7626 | 0.7268 | 0.6723 | 0.6218 | 0.5426 | 0.4344 | 0.3182 | 0.2417 |
| "1500m" | 0.9872 | 0.9387 | 0.8947 | 0.8547 | 0.8181 | 0.7845 | 0.7536 | 0.723 | 0.6686 | 0.6236 | 0.5483 | 0.4416 | 0.3179 | 0.2417 |
| "100mh" | - | 0.9562 | 0.9168 | 0.9745 | 0.9085 | 0.9017 | 0.8326 | 0.9938 | 0.9437 | 0.8607 | 0.7377 | 0.6148 | 0.4781 | 0.3228 |
| "110mh" | 0.9999 | 0.9562 | 0.9168 | 0.9745 | 0.9085 | 0.9017 | 0.8326 | 0.9938 | 0.9437 | 0.8607 | 0.7377 | 0.6148 | 0.4781 | 0.3228 |
| "horden" | 0.9999 | 0.9562 | 0.9168 | 0.9745 | 0.9085 | 0.9017 | 0.8326 | 0.9938 | 0.9437 | 0.8607 | 0.7377 | 0.6148 | 0.4781 | 0.3228 |
| "60mh" | - | 0.9563 | 0.9019 | 0.9086 | 0.8455 | 0.8584 | 0.7804 | 0.784 | 0.764 | 0.6457 | 0.5745 | 0.4422 | 0.3394 | 0.2417 |
| "Verspringen" | 1.051 | 1.1112 | 1.1787 | 1.2549 | 1.3417 | 1.4414 | 1.557 | 1.6929 | 1.8546 | 2.0506 | 2.3553 | 3.0442 | 4.6134 | 11.9333 |
| "Hoogspringen" | 1.0546 | 1.1059 | 1.1624 | 1.225 | 1.2947 | 1.3728 | 1.461 | 1.5613 | 1.6763 | 1.8097 | 1.966 | 2.2072 | 2.663 | 3.5 |
| "Polsstokhoogspringen" | 1.039 | 1.1046 | 1.1791 | 1.2643 | 1.3628 | 1.478 | 1.6144 | 1.7786 | 1.98 | 2.2327 | 2.5595 | 3.07 | 4.0933 | 6.14 |
| "Kogelstoten" | 1.0 | 1.0271 | 1.1131 | 1.1468 | 1.2736 | 1.2703 | 1.4719 | 1.3017 | 1.5043 | 1.7816 | 2.1843 | 2.8222 | 3.9864 | 6.7847 |
| "Discuswerpen" | 1.0 | 1.0 | 1.0499 | 1.0 | 1.0984 | 1.1232 | 1.2514 | 1.4127 | 1.6217 | 1.9033 | 2.3034 | 2.9162 | 3.9735 | 6.2333 |
| "Speerwerpen" | 1.0434 | 1.1283 | 1.2283 | 1.279 | 1.4059 | 1.4804 | 1.6496 | 1.7461 | 2.0098 | 2.0612 | 2.6164 | 3.5811 | 5.6724 | 13.6357 |
| "Kogelslingeren" | - | 1.0798 | 1.1846 | 1.1656 | 1.2992 | 1.4058 | 1.5853 | 1.6112 | 1.8749 | 2.2417 | 2.787 | 3.6828 | 5.4272 | 10.3117 |
| "Gewichtwerpen" | - | 1.0943 | 1.1734 | 1.1123 | 1.2105 | 1.1392 | 1.2615 | 1.2943 | 1.4735 | 1.576 | 1.8648 | 2.2895 | 2.9647 | 4.2049 |
)";

using Rij = std::vector<std::string>;

// The rows of a printed table, without its header separator; cells trimmed.
std::vector<Rij> LeesTabel(std::string_view tekst) {
    std::vector<Rij> rijen;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string_view::npos) {
            // The last line may lack a newline. Ending it at the text's size makes the next begin
            // lie past the end, which stops the loop.
            eind = tekst.size();
        }
        const std::string_view regel = tekst.substr(begin, eind - begin);
        begin = eind + 1;
        // The raw literals start with a newline, so the first line is empty and the size test
        // drops it before front() is called, which needs at least one character. The header row is
        // kept and becomes the first row of the result.
        if (regel.size() < 2 || regel.front() != '|' || regel.substr(0, 4) == "|---") {
            continue;
        }
        Rij rij;
        // Starts after the leading bar. From there each bar closes a cell, so a row with three
        // columns gives exactly three cells and no empty one at either end.
        std::size_t cel = 1;
        for (std::size_t streep = regel.find('|', cel); streep != std::string_view::npos;
             streep = regel.find('|', cel)) {
            rij.push_back(Trim(regel.substr(cel, streep - cel)));
            cel = streep + 1;
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

std::string ZonderAanhalingstekens(std::string_view tekst) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // Text without quotes on both ends comes back unchanged.
    if (tekst.size() >= 2 && tekst.front() == '"' && tekst.back() == '"') {
        tekst = tekst.substr(1, tekst.size() - 2);
    }
    return std::string(tekst);
}

double Getal(std::string_view tekst) {
    // from_chars accepts no leading spaces, hence the trim. It also ignores the locale, so the
    // decimal point is read the same on any machine.
    const std::string t = Trim(tekst);
    double waarde = 0.0;
    const auto [eind, ec] = std::from_chars(t.data(), t.data() + t.size(), waarde);
    // Demands that the whole text was used: "12x" would otherwise pass as 12. An ASSERT cannot be
    // used in a function that returns a value, so after a failure the caller still goes on with
    // whatever waarde holds.
    EXPECT_TRUE(ec == std::errc() && eind == t.data() + t.size()) << "no number: " << t;
    return waarde;
}

// "A / B / C" to its numbers.
std::vector<double> Getallen(std::string_view cel) {
    std::vector<double> r;
    for (std::size_t begin = 0;;) {
        const std::size_t streep = cel.find(" / ", begin);
        // For the last number streep is npos and the length becomes huge. substr cuts it to what
        // is left, so no separate branch is needed for the tail.
        r.push_back(Getal(cel.substr(begin, streep - begin)));
        if (streep == std::string_view::npos) {
            return r;
        }
        // Skips the three characters of the separator. Because the spaces belong to it, the minus
        // sign in "2.4 / -0.02" stays with its number.
        begin = streep + 3;
    }
}

const std::map<std::string, std::vector<std::string>, std::less<>>& CategorieSets() {
    // The sets are spelled out here and not asked from CategorieSetVan, so a category that the
    // program puts in the wrong set shows up as wrong cells. std::less<> allows a lookup by
    // string_view without building a string first.
    static const std::map<std::string, std::vector<std::string>, std::less<>> sets = {
        {"P",
         {"Jongens pupillen A", "Jongens pupillen B", "Jongens pupillen C", "Meisjes pupillen A",
          "Meisjes pupillen B", "Meisjes pupillen C"}},
        {"CD",
         {"Jongens junioren C", "Jongens junioren D", "Meisjes junioren C", "Meisjes junioren D"}},
        {"M", {"Jongens junioren A", "Jongens junioren B", "Mannen Senioren", "Mannen Masters"}},
        {"V", {"Meisjes junioren A", "Meisjes junioren B", "Vrouwen Senioren", "Vrouwen Masters"}},
    };
    return sets;
}

const std::vector<std::string>& Set(std::string_view naam) {
    const auto it = CategorieSets().find(naam);
    // A mistyped set name must fail here. The empty list returned below would otherwise make the
    // caller's loop run zero times and the test pass without checking anything.
    EXPECT_NE(it, CategorieSets().end()) << naam;
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<std::string> geen;
    return it == CategorieSets().end() ? geen : it->second;
}

TEST(PuntenTabellen, IaafCelVoorCel) {
    const auto rijen = LeesTabel(kIaafTekst);
    // Fails if parsing yields nothing but a header, since the loops below would then pass without
    // comparing a cell.
    ASSERT_GT(rijen.size(), 1U);
    const Rij& kop = rijen.front();
    int cellen = 0;
    for (std::size_t r = 1; r < rijen.size(); ++r) {
        const std::string onderdeel = ZonderAanhalingstekens(rijen[r][0]);
        for (std::size_t k = 1; k < kop.size(); ++k) {
            // Each printed column stands for a whole set, so one cell is checked once for each of
            // the four categories in M or V.
            for (const auto& categorie : Set(kop[k])) {
                const IaafRij* rij = ZoekIaafRij(categorie, onderdeel);
                // A dash must mean a null pointer, not a row of zeros: callers tell a missing
                // event from an existing one by the pointer.
                if (rijen[r][k] == "-") {
                    EXPECT_EQ(rij, nullptr) << onderdeel << " " << categorie;
                    continue;
                }
                const auto abc = Getallen(rijen[r][k]);
                ASSERT_EQ(abc.size(), 3U) << rijen[r][k];
                ASSERT_NE(rij, nullptr) << onderdeel << " " << categorie;
                // An exact comparison of doubles. It holds only when the program stores the very
                // value that the printed decimal parses to, so a rounded or computed constant
                // fails.
                EXPECT_EQ(rij->A, abc[0]) << onderdeel << " " << categorie;
                EXPECT_EQ(rij->B, abc[1]) << onderdeel << " " << categorie;
                EXPECT_EQ(rij->C, abc[2]) << onderdeel << " " << categorie;
                ++cellen;
            }
        }
    }
    // Counts compared cells. If a header or dash were misread so that each cell was skipped, the
    // dash checks alone would not show it.
    EXPECT_GT(cellen, 0);
    // the international tables are for the M and V categories only
    for (const auto& set : {"P", "CD"}) {
        for (const auto& categorie : Set(set)) {
            for (std::size_t r = 1; r < rijen.size(); ++r) {
                EXPECT_EQ(ZoekIaafRij(categorie, ZonderAanhalingstekens(rijen[r][0])), nullptr)
                    << categorie;
            }
        }
    }
}

TEST(PuntenTabellen, OrvaCelVoorCel) {
    const auto rijen = LeesTabel(kOrvaTekst);
    ASSERT_GT(rijen.size(), 1U);
    const Rij& kop = rijen.front();
    for (std::size_t r = 1; r < rijen.size(); ++r) {
        const std::string onderdeel = ZonderAanhalingstekens(rijen[r][0]);
        for (std::size_t k = 1; k < kop.size(); ++k) {
            // A copy, because a bracketed exception is cut off below and the parsed rows are
            // constant.
            std::string cel = rijen[r][k];
            // "A / B (Category: A / B)": one category of the set has its own row
            std::string eigenCategorie;
            std::vector<double> eigen;
            // For "11985 / 790.5 (Jongens junioren C: 11780 / 712.5)" the name lies between the
            // bracket and the colon, and the numbers between the colon and the closing bracket.
            // That one category is then checked against 11780 and 712.5, the other three of CD
            // against 11985 and 790.5.
            if (const auto haak = cel.find(" ("); haak != std::string::npos) {
                const auto dubbelepunt = cel.find(": ", haak);
                ASSERT_NE(dubbelepunt, std::string::npos) << cel;
                eigenCategorie = cel.substr(haak + 2, dubbelepunt - haak - 2);
                // Starts two characters past the colon and takes three less than the rest counted
                // from the colon, which leaves out the closing bracket. With it, the last number
                // would not parse.
                eigen = Getallen(cel.substr(dubbelepunt + 2, cel.size() - dubbelepunt - 3));
                // Leaves only the common "A / B". Without the cut the second number would be read
                // together with the bracket and be refused.
                cel.resize(haak);
            }
            for (const auto& categorie : Set(kop[k])) {
                const OrvaRij* rij = ZoekOrvaRij(categorie, onderdeel);
                if (cel == "-") {
                    EXPECT_EQ(rij, nullptr) << onderdeel << " " << categorie;
                    continue;
                }
                ASSERT_NE(rij, nullptr) << onderdeel << " " << categorie;
                if (cel == "special") {
                    // Only checks that a second formula exists. Its numbers are compared in
                    // OrvaBijzondereRijen.
                    EXPECT_NE(rij->Onder, OrvaOnder::Geen) << onderdeel << " " << categorie;
                    continue;
                }
                // Without a bracket eigenCategorie is empty and equals no category name, so the
                // common pair is used.
                const auto ab = categorie == eigenCategorie ? eigen : Getallen(cel);
                ASSERT_EQ(ab.size(), 2U) << cel;
                EXPECT_EQ(rij->A, ab[0]) << onderdeel << " " << categorie;
                EXPECT_EQ(rij->B, ab[1]) << onderdeel << " " << categorie;
                // An ordinary row must not carry a second formula, or low marks would be scored
                // differently from what the printed table says.
                EXPECT_EQ(rij->Onder, OrvaOnder::Geen) << onderdeel << " " << categorie;
            }
        }
    }
}

TEST(PuntenTabellen, OrvaBijzondereRijen) {
    const auto rijen = LeesTabel(kOrvaBijzonderTekst);
    // The header and five special rows. The exact count makes a row that is added or lost in the
    // text visible at once.
    ASSERT_EQ(rijen.size(), 6U);
    for (std::size_t r = 1; r < rijen.size(); ++r) {
        const Rij& rij = rijen[r];
        // The first cell holds both the event and the set, as in "Hoogspringen", P. The part
        // before the comma still has its quotes, the part after it is a key for Set.
        const auto komma = rij[0].find(", ");
        const std::string onderdeel = ZonderAanhalingstekens(rij[0].substr(0, komma));
        const auto boven = Getallen(rij[1]);
        const double drempel = Getal(rij[2]);
        const std::string& onder = rij[3];
        for (const auto& categorie : Set(rij[0].substr(komma + 2))) {
            const OrvaRij* o = ZoekOrvaRij(categorie, onderdeel);
            ASSERT_NE(o, nullptr) << onderdeel << " " << categorie;
            EXPECT_EQ(o->A, boven[0]) << onderdeel << " " << categorie;
            EXPECT_EQ(o->B, boven[1]) << onderdeel << " " << categorie;
            EXPECT_EQ(o->Drempel, drempel) << onderdeel << " " << categorie;
            // True only when the text starts with "linear ". The other form, "formula with", uses
            // the same fields a and b for a second A and B.
            if (onder.rfind("linear ", 0) == 0) {
                // "linear a 0.67, b 733.33333, c 100.7"
                const auto a = onder.find("a "), b = onder.find(", b "), c = onder.find(", c ");
                EXPECT_EQ(o->Onder, OrvaOnder::Lineair) << onderdeel << " " << categorie;
                // a points at "a " and the number starts two further on. The search does not stop
                // inside the word "linear", because the a there is followed by an r. For b and c
                // the searched text is four characters long, so those numbers start four further
                // on.
                EXPECT_EQ(o->a, Getal(onder.substr(a + 2, b - a - 2))) << categorie;
                EXPECT_EQ(o->b, Getal(onder.substr(b + 4, c - b - 4))) << categorie;
                EXPECT_EQ(o->c, Getal(onder.substr(c + 4))) << categorie;
            } else {
                // "formula with A / B"
                const auto ab = Getallen(onder.substr(onder.find("with ") + 5));
                // In this form c has no printed value and is not compared. A jump of 1.40 gives
                // 3039.8 x sqrt(1.40) - 2981.5 = 615.2, so 615, and 1.41 gives 628 by the upper
                // pair.
                EXPECT_EQ(o->Onder, OrvaOnder::Formule) << onderdeel << " " << categorie;
                EXPECT_EQ(o->a, ab[0]) << categorie;
                EXPECT_EQ(o->b, ab[1]) << categorie;
            }
        }
    }
}

TEST(PuntenTabellen, GacCelVoorCel) {
    const auto rijen = LeesTabel(kGacTekst);
    ASSERT_GT(rijen.size(), 1U);
    const Rij& kop = rijen.front();
    for (std::size_t r = 1; r < rijen.size(); ++r) {
        const std::string onderdeel = ZonderAanhalingstekens(rijen[r][0]);
        for (std::size_t k = 1; k < kop.size(); ++k) {
            // The category name is built from the column head, such as "Jongens Groep " and "1".
            // Both sexes are compared with the same cell, so a separate row for girls would have
            // to hold the same numbers.
            for (const char* sekse : {"Jongens Groep ", "Meisjes Groep "}) {
                const std::string categorie = sekse + kop[k];
                const GacRij* rij = ZoekGacRij(categorie, onderdeel);
                if (rijen[r][k] == "-") {
                    EXPECT_EQ(rij, nullptr) << onderdeel << " " << categorie;
                    continue;
                }
                const auto pq = Getallen(rijen[r][k]);
                ASSERT_NE(rij, nullptr) << onderdeel << " " << categorie;
                EXPECT_EQ(rij->P, pq[0]) << onderdeel << " " << categorie;
                EXPECT_EQ(rij->Q, pq[1]) << onderdeel << " " << categorie;
            }
        }
    }
}

TEST(PuntenTabellen, LeeftijdsFactorenCelVoorCel) {
    const std::pair<std::string_view, Sekse> tabellen[] = {{kMannenTekst, Sekse::Man},
                                                           {kVrouwenTekst, Sekse::Vrouw}};
    // Collects the events of both tables, so that afterwards the events found for one sex only can
    // be tried on the other.
    std::set<std::string> alleOnderdelen;
    std::map<Sekse, std::set<std::string>> perSekse;
    for (const auto& [tekst, sekse] : tabellen) {
        const auto rijen = LeesTabel(tekst);
        ASSERT_GT(rijen.size(), 1U);
        const Rij& kop = rijen.front();
        // The event column and fourteen bands, 35 to 100 in steps of 5. The second part of the
        // test counts through the same range.
        ASSERT_EQ(kop.size(), 15U);
        for (std::size_t r = 1; r < rijen.size(); ++r) {
            const std::string onderdeel = ZonderAanhalingstekens(rijen[r][0]);
            alleOnderdelen.insert(onderdeel);
            perSekse[sekse].insert(onderdeel);
            for (std::size_t k = 1; k < kop.size(); ++k) {
                const int band = static_cast<int>(Getal(kop[k]));
                // A missing cell is expected as factor 0, not 1. A master without a factor
                // therefore scores nothing, where 1 would leave the mark uncorrected.
                const double verwacht = rijen[r][k] == "-" ? 0.0 : Getal(rijen[r][k]);
                EXPECT_EQ(LeeftijdsFactor(onderdeel, band, sekse), verwacht)
                    << onderdeel << " band " << band << (sekse == Sekse::Man ? " men" : " women");
            }
        }
    }
    // an event of one sex's table only scores 0 for the other sex
    for (const auto& onderdeel : alleOnderdelen) {
        for (const Sekse sekse : {Sekse::Man, Sekse::Vrouw}) {
            // This concerns 800m and 80mh, which only the men's table has, and 110mh and horden,
            // which only the women's table has.
            if (perSekse[sekse].count(onderdeel) == 0) {
                for (int band = 35; band <= 100; band += 5) {
                    EXPECT_EQ(LeeftijdsFactor(onderdeel, band, sekse), 0.0) << onderdeel;
                }
            }
        }
    }
}

TEST(PuntenTabellen, HandtijdToeslagPerNaam) {
    for (const char* naam :
         {"30m", "35m", "40m", "50m", "60m", "80m", "100m", "150m", "200m", "300m", "50mh", "60mh",
          "80mh", "100mh", "110mh", "300mh", "4x40m", "4x60m", "4x80m"}) {
        // Names are matched as a whole, so relays have their own entries: 4x80m still gets 0.24
        // while 4x100m gets 0.14.
        EXPECT_EQ(HandtijdToeslag(naam), 0.24) << naam;
    }
    for (const char* naam : {"4x100m", "400m", "400mh"}) {
        EXPECT_EQ(HandtijdToeslag(naam), 0.14) << naam;
    }
    for (const char* naam : {"600m", "800m", "4x400m", "55m", "100M", "Hoogspringen", ""}) {
        // An event without an entry gets no addition. That includes 55m although it is a sprint,
        // and 100M, since case counts.
        EXPECT_EQ(HandtijdToeslag(naam), 0.0) << naam;
    }
}

// --------------------------------------------------- one performance

TOnderdeel MaakOnderdeel(const char* naam, std::uint8_t type, std::uint8_t grootheid,
                         std::uint8_t tijdwaarneming = 2) {
    TOnderdeel o(naam);
    o.TypeOnderdeel = type;
    o.Prestatiegrootheid = grootheid;
    o.Tijdwaarneming = tijdwaarneming;
    // Needed for a table key later on: KiesTabelSleutel gives an empty key for a part without this
    // mark. Standaard keeps the value the constructor gives it, and the tests that need 0 set it
    // themselves.
    o.IsMeerkamp = 1;
    return o;
}

struct PrestatieGeval {
    const char* onderdeel;
    std::uint8_t type;
    std::uint8_t grootheid;
    // In these cases 1 marks a hand-timed result and 2 one that gets no addition.
    std::uint8_t tijdwaarneming;
    // The text as entered, so it can also be empty or a code such as DNF. Minutes are separated by
    // a point: "2.35.0" is 155.0 seconds.
    const char* prestatie;
    int punten;
};

TEST(BerekenMeerkampPunten, HandtijdEnGeenWaarde) {
    // The expected points come from the table function at the corrected time: 10.6 + 0.24 = 10.84
    // and 50.0 + 0.14 = 50.14. This ties the test to the addition and not to the formula.
    const int hand10_84 = TabelPunten("iaaf", "Mannen Senioren", "100m", 3, 10.84);
    const int hand50_14 = TabelPunten("iaaf", "Mannen Senioren", "400m", 3, 50.14);
    // Pins one of these values to a fixed number. Otherwise a fault in the table function would
    // change expectation and result alike and go unnoticed.
    ASSERT_EQ(hand10_84, 897);
    const PrestatieGeval gevallen[] = {
        {"100m", 3, 2, 2, "10.40", 999},
        {"100m", 3, 1, 1, "10.6", hand10_84}, // hand time 10.6 scores as 10.84
        {"400m", 3, 1, 1, "50.0", hand50_14}, // 0.14 s for the 400m
        {"1000m", 7, 4, 1, "2.35.0", TabelPunten("iaaf", "Mannen Senioren", "1000m", 7, 155.0)},
        {"Hoogspringen", 0, 11, 1, "2.00", 803}, // field events are not timed
        {"100m", 3, 2, 2, "", 0},
        {"100m", 3, 2, 2, "DNF", 0},
        {"100m", 3, 2, 2, "dq", 0},
        {"100m", 3, 1, 1, "0.0", 0}, // no value: no hand-timing addition either
        {"100m", 3, 1, 1, "x1", 0},
        {"100m", 3, 2, 2, "19.00", 0}, // slower than B
    };
    for (const auto& g : gevallen) {
        TOnderdeel o = MaakOnderdeel(g.onderdeel, g.type, g.grootheid, g.tijdwaarneming);
        // An unreadable or zero time must be stopped before the addition. If "0.0" were corrected
        // first, it would be scored as a run of 0.24 s and earn thousands of points.
        EXPECT_EQ(BerekenMeerkampPunten(o, "iaaf", "Mannen Senioren", "", g.prestatie, {}),
                  g.punten)
            << g.onderdeel << " " << g.prestatie;
        // The call writes this mark on the part. It must be 0 here because a senior category has
        // no age factor.
        EXPECT_EQ(o.LeeftijdsFactorGebruikt, 0);
    }
}

TEST(BerekenMeerkampPunten, GacGeeftNulVoorGeenPrestatie) {
    TOnderdeel o = MaakOnderdeel("40m", 3, 1);
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "10.0", {}), 95);
    // The GAC table itself never gives less than 10, so a missing performance has to be recognised
    // before the lookup. Otherwise not starting would earn 10 points.
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "DNS", {}), 0);
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "", {}), 0);
}

// -------------------------------------------------------------- masters

TEST(LeeftijdsFactor, BandBegintDeDagNaDeVerjaardag) {
    // Read as yyyymmdd numbers, 19830516 - 19430516 = 400000 is still band 35 and one day later
    // 400001 is band 40. A band thus needs a difference above the round number. Ages over 100 stay
    // in band 100, and 0 means no band or no valid date.
    struct {
        const char* geboren;
        const char* wedstrijd;
        int band;
    } const gevallen[] = {
        {"16-05-1943", "16-05-1983", 35}, // 40 that day, still band 35
        {"16-05-1943", "17-05-1983", 40},
        {"16-05-1948", "16-05-1983", 0}, // D = 350000: no band
        {"16-05-1948", "17-05-1983", 35},
        {"01-01-1880", "01-06-2005", 100},
        {"45", "16-05-1983", 0}, // an age is no date
        {"1943", "16-05-1983", 0},
        {"31-02-1943", "16-05-1983", 0},
        {"16-05-1943", "", 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(LeeftijdsBand(g.geboren, g.wedstrijd), g.band) << g.geboren << " " << g.wedstrijd;
    }
}

TEST(LeeftijdsFactor, TabellenPerSekse) {
    EXPECT_EQ(LeeftijdsFactor("100m", 35, Sekse::Man), 1.0);
    EXPECT_EQ(LeeftijdsFactor("100m", 50, Sekse::Man), 0.8551);
    EXPECT_EQ(LeeftijdsFactor("100m", 50, Sekse::Vrouw), 0.8917);
    EXPECT_EQ(LeeftijdsFactor("Hoogspringen", 100, Sekse::Vrouw), 3.5);
    // Band 30 lies below the first column and gives 0, the same answer as for a missing event.
    EXPECT_EQ(LeeftijdsFactor("100m", 30, Sekse::Man), 0.0);
    for (const char* naam :
         {"60m", "200m", "1000m", "100mh", "60mh", "Kogelslingeren", "Gewichtwerpen"}) {
        EXPECT_EQ(LeeftijdsFactor(naam, 35, Sekse::Vrouw), 0.0) << naam;
        // Shows that the 0 at 35 belongs to that band alone and that the event does exist in the
        // women's table.
        EXPECT_GT(LeeftijdsFactor(naam, 40, Sekse::Vrouw), 0.0) << naam;
    }
    for (int band = 35; band <= 100; band += 5) {
        EXPECT_EQ(LeeftijdsFactor("110mh", band, Sekse::Man), 0.0);
        EXPECT_EQ(LeeftijdsFactor("horden", band, Sekse::Man), 0.0);
    }
}

// Times are rounded up and distances cut, so rounding never favours the athlete. The number of
// decimals follows the notation: tenths for 1 and 4, hundredths for 2, 5 and 11.
TEST(LeeftijdsFactor, AfrondingPerNotatie) {
    struct {
        double x;
        double f;
        int grootheid;
        double uit;
    } const gevallen[] = {
        {12.00, 1.0, 2, 12.00},    // a factor of exactly 1 is not rounded
        {12.00, 0.8551, 2, 10.27}, // 10.2612 up to the next hundredth
        {12.0, 0.8551, 1, 10.3},   // up to the next tenth
        {12.0, 0.8551, 4, 10.3},   {132.28, 0.8551, 5, 113.12}, // 113.1126...
        {10.0, 0.53, 1, 5.3},                                   // already a whole tenth: stays
        {45.00, 0.902, 2, 40.59},                               // already a whole hundredth: stays
        {5.00, 1.1023, 11, 5.51},                               // distances are cut: 5.5115
        {5.00, 1.004, 11, 5.02}, // exactly 5.02, cut must not make it 5.01
        {5.00, 0.0, 11, 0.0},
    };
    for (const auto& g : gevallen) {
        // Products such as 10.0 x 0.53 may land a hair above 5.3 in binary. A plain rounding up
        // would turn that into 5.4, a difference far larger than the few last bits this comparison
        // allows.
        EXPECT_DOUBLE_EQ(CorrigeerMetLeeftijdsFactor(g.x, g.f, g.grootheid), g.uit)
            << g.x << " x " << g.f << " notation " << g.grootheid;
    }
}

TEST(BerekenMeerkampPunten, MastersMetFactor) {
    // The competition date and the sex are handed in together, as both are needed for a factor:
    // the date with the birth date gives the band, the sex selects the table.
    const PuntenOmgeving man{"16-05-1993", Sekse::Man};
    const PuntenOmgeving vrouw{"16-05-1993", Sekse::Vrouw};
    // One day before the competition day, so the differences are 350001 and 500001, just inside
    // bands 35 and 50.
    const char* band35 = "15-05-1958";
    const char* band50 = "15-05-1943";

    TOnderdeel honderd = MaakOnderdeel("100m", 3, 2);
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", band35, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 12.00));
    // Set to 1 although the factor for band 35 is exactly 1.0 and the time did not change. The
    // mark tells that a factor was applied, not that it made a difference.
    EXPECT_EQ(honderd.LeeftijdsFactorGebruikt, 1);
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 10.27));
    // without a full birth date the factor is 0, and so are the points
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", "50", "12.00", man), 0);

    TOnderdeel zestig = MaakOnderdeel("60m", 3, 2);
    // The women's 60m has no factor at 35, so the result is 0 points and not the points for an
    // uncorrected 8.50.
    EXPECT_EQ(BerekenMeerkampPunten(zestig, "iaaf", "Vrouwen Masters", band35, "8.50", vrouw), 0);

    // factors only for standard combined-event parts and the two masters names
    TOnderdeel eigen = MaakOnderdeel("100m", 3, 2);
    eigen.Standaard = 0;
    EXPECT_EQ(BerekenMeerkampPunten(eigen, "iaaf", "Mannen Masters", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 12.00));
    EXPECT_EQ(eigen.LeeftijdsFactorGebruikt, 0);
    TOnderdeel senior = MaakOnderdeel("100m", 3, 2);
    EXPECT_EQ(BerekenMeerkampPunten(senior, "iaaf", "Mannen Senioren", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Senioren", "100m", 3, 12.00));
    EXPECT_EQ(senior.LeeftijdsFactorGebruikt, 0);
}

// ------------------------------------------------- category decisions

TCategorie MaakCategorie(const char* naam, std::uint8_t zelf, std::uint8_t geslacht,
                         const char* gelijkAan = "") {
    TCategorie c(naam);
    // Tells how Geslacht must be read. In a catalogue category 1 means men, in one made by the
    // user 0 does.
    c.ZelfAangemaakt = zelf;
    c.Geslacht = geslacht;
    c.GelijkAanCategorie = gelijkAan;
    return c;
}

// The base name goes first when it names a sex, then the code is read by the origin of the
// category. "Senioren" names none, so there the code 0 decides for men. A user-made category with
// code 2 gets the women's tables. Case does not matter here: "meisjes junioren D" is recognised.
TEST(SekseVanCategorie, EenRegelVoorBeideCoderingen) {
    struct {
        TCategorie categorie;
        Sekse sekse;
    } const gevallen[] = {
        {MaakCategorie("Mannen Masters", 0, 1), Sekse::Man}, // catalogue: 1 = men
        {MaakCategorie("Vrouwen Masters", 0, 0), Sekse::Vrouw},
        {MaakCategorie("Heren 35+", 1, 0), Sekse::Man}, // dialog: "Man" = 0
        {MaakCategorie("Dames 35+", 1, 1), Sekse::Vrouw},
        {MaakCategorie("Gemengd", 1, 2), Sekse::Vrouw},
        // a split half keeps the catalogue's 1, its base name tells the truth
        {MaakCategorie("Mannen Masters(2e jrs)", 1, 1, "Mannen Masters"), Sekse::Man},
        {MaakCategorie("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D"), Sekse::Man},
        {MaakCategorie("Masters dames", 1, 0, "Vrouwen Masters"), Sekse::Vrouw},
        {MaakCategorie("Meisjes D(1e jrs)", 1, 0, "meisjes junioren D"), Sekse::Vrouw},
        {MaakCategorie("Senioren(2e jrs)", 1, 0, "Senioren"), Sekse::Man},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(SekseVanCategorie(g.categorie), g.sekse) << g.categorie.Naam;
    }
}

TEST(PuntenCategorieNaam, GelijkAanAlleenBijZelfAangemaakt) {
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Mannen Senioren", 0, 1)), "Mannen Senioren");
    EXPECT_EQ(PuntenCategorieNaam(
                  MaakCategorie("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D")),
              "Jongens junioren D");
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Jongens junioren C", 0, 1, "Mannen Senioren")),
              "Jongens junioren C");
    // A user-made category without a base name keeps its own name, so it still scores if that name
    // happens to be a known one.
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Mannen Senioren", 1, 0)), "Mannen Senioren");
}

// The part is judged before the name. Without the combined-event mark the key is empty, and a part
// that is not standard or has its own scoring takes orva, even for a group. Only then the name
// decides: groups take GAC, the M and V sets iaaf and the rest orva.
TEST(KiesTabelSleutel, SleutelPerDeelEnCategorie) {
    struct {
        std::uint8_t isMeerkamp;
        std::uint8_t standaard;
        std::uint8_t heeftTelling;
        const char* naam;
        const char* sleutel;
    } const gevallen[] = {
        {0, 1, 0, "Mannen Senioren", ""},        {1, 1, 0, "Mannen Senioren", "iaaf"},
        {1, 1, 0, "Meisjes junioren B", "iaaf"}, {1, 1, 1, "Mannen Senioren", "orva"},
        {1, 0, 0, "Mannen Senioren", "orva"},    {1, 1, 0, "Jongens Groep 3", "GAC"},
        {1, 0, 0, "Jongens Groep 3", "orva"},    {1, 1, 0, "Jongens pupillen A", "orva"},
        {1, 1, 0, "Jongens junioren C", "orva"},
    };
    for (const auto& g : gevallen) {
        TOnderdeel sub("60m");
        sub.IsMeerkamp = g.isMeerkamp;
        sub.Standaard = g.standaard;
        sub.HeeftPuntentelling = g.heeftTelling;
        EXPECT_EQ(KiesTabelSleutel(sub, g.naam), g.sleutel) << g.naam;
    }
}

// ------------------------------------------ saving a combined-event part

class MeerkampPuntenTest : public ::testing::Test {
  protected:
    // Must stay above p, which is constructed with a reference to it. Members are built in this
    // order and destroyed in reverse, so the user object outlives the program.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    // Plain pointers to objects that p owns. They are null until Maak has run, so Deelnemer, Sub
    // and Entry may only be used after it.
    TCategorie* categorie = nullptr;
    TOnderdeel* meerkamp = nullptr;

    void Maak(const char* naam, std::uint8_t zelf, std::uint8_t geslacht,
              const char* gelijkAan = "") {
        p.Wedstrijd->Datum = "16-05-1993";
        auto c = std::make_unique<TCategorie>(MaakCategorie(naam, zelf, geslacht, gelijkAan));
        // Deelnemer adds people to team 0, so one team must exist, even without a name.
        c->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        auto m = std::make_unique<TOnderdeel>("Tweekamp");
        m->TypeOnderdeel = Type::Meerkamp;
        m->IsMeerkamp = 1;
        m->Prestatiegrootheid = 15;
        for (const auto& [sub, type, grootheid] :
             {std::tuple{"100m", Type::Sprint, 2},
              std::tuple{"Hoogspringen", Type::HoogPolshoog, 11}}) {
            auto s = std::make_unique<TOnderdeel>(sub);
            s->TypeOnderdeel = type;
            s->Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
            s->IsMeerkamp = 1;
            m->Onderdelen.push_back(std::move(s));
        }
        // The address is taken before the move. Moving a unique_ptr passes on ownership but leaves
        // the object in place, so the pointer stays valid.
        meerkamp = m.get();
        c->Onderdelen.push_back(std::move(m));
        categorie = c.get();
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        // Selects the new category and its combined event as the current ones. The overload of
        // BerekenMeerkampPunten that takes the program reads them.
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;
    }
    void Deelnemer(std::int32_t startnummer, const char* geboren) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Geboortedatum = geboren;
        categorie->Ploegen[0]->Deelnemers.push_back(std::move(d));
        // Entering a number in the combined event also gives it an entry in the parts, which the
        // tests fill in right away. The team list supplies the birth date, the entries the
        // results, so both steps are needed.
        meerkamp->SchrijfIn(startnummer, 0);
    }
    TOnderdeel& Sub(int i) { return *meerkamp->Onderdelen[static_cast<std::size_t>(i)]; }
    // The index is the position in the list, not the start number, and it is not checked. After
    // Deelnemer(11, ...) and Deelnemer(12, ...) number 12 is at 1.
    TPrestatie& Entry(TOnderdeel& o, int i) { return *o.Prestaties[static_cast<std::size_t>(i)]; }
};

// Saving one part scores its entries and refreshes the totals. Points of -1 mean not scored yet
// and count as 0 in the sum, or the first total would be 998.
TEST_F(MeerkampPuntenTest, DelenTellenOpTotTotaal) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "01-01-1970");
    Deelnemer(12, "01-01-1971");
    Entry(Sub(0), 0).Prestatie = "10.40";
    Entry(Sub(0), 1).Prestatie = "DNS";
    Entry(Sub(1), 0).Prestatie = "2.00";
    Entry(Sub(1), 1).Prestatie = "2.00";

    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, 999);
    EXPECT_EQ(Entry(Sub(0), 1).Punten, 0);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999); // the other part has no points yet (-1)
    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(1)));
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999 + 803);
    EXPECT_EQ(Entry(*meerkamp, 1).Punten, 803);
    // The total also gets a heat and lane from its position in the list: the second entry is heat
    // 1, lane 2.
    EXPECT_EQ(Entry(*meerkamp, 1).Serie, 1);
    EXPECT_EQ(Entry(*meerkamp, 1).Baan, 2);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

// Read with the coding for user-made categories, the 1 would mean women and choose the wrong
// factor table.
TEST_F(MeerkampPuntenTest, MannelijkeMasterInCatalogusCategorieKrijgtMannenFactoren) {
    Maak("Mannen Masters", 0, 1); // catalogue encoding: 1 = men
    Deelnemer(11, "15-05-1943");  // band 50
    Entry(Sub(0), 0).Prestatie = "12.00";
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    // men's factor 0.8551 gives 10.27; the women's 0.8917 would give 10.71
    EXPECT_EQ(Entry(Sub(0), 0).Punten, TabelPunten("iaaf", "Mannen Masters", "100m", 3, 10.27));
    EXPECT_EQ(Sub(0).LeeftijdsFactorGebruikt, 1);
    // the overload that reads the current category decides the same way
    EXPECT_EQ(BerekenMeerkampPunten(p, Sub(0), "iaaf", "Mannen Masters", "15-05-1943", "12.00"),
              Entry(Sub(0), 0).Punten);
}

TEST_F(MeerkampPuntenTest, DubbelStartnummerNeemtGeboortedatumVanDeEerste) {
    Maak("Mannen Masters", 0, 1);
    Deelnemer(11, "15-05-1943"); // band 50
    // The same number once more, in a later team: too young for a band.
    auto ploeg = std::make_unique<TPloeg>("Tweede", 1);
    auto tweede = std::make_unique<TDeelnemer>(11);
    tweede->Geboortedatum = "01-01-1990";
    ploeg->Deelnemers.push_back(std::move(tweede));
    // The second person is not entered again, so there is still one entry for number 11 but two
    // people who could supply its birth date.
    categorie->Ploegen.push_back(std::move(ploeg));
    Entry(Sub(0), 0).Prestatie = "12.00";
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    // With the birth date of the second person there would be no band, so the factor and the
    // points would be 0. Any index by start number must therefore keep the first one it meets.
    EXPECT_EQ(Entry(Sub(0), 0).Punten, TabelPunten("iaaf", "Mannen Masters", "100m", 3, 10.27));
}

TEST_F(MeerkampPuntenTest, LijstenUitDePasMeldenEenmaalEnTellenEigenPunten) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Deelnemer(12, "");
    Deelnemer(13, "");
    // Only the pointers change places, so the entries keep their start numbers. Totals must be
    // added by number: by position, number 11 would get the 803 points of number 12.
    std::swap(Sub(1).Prestaties[0], Sub(1).Prestaties[1]); // 12, 11, 13
    Entry(Sub(0), 0).Prestatie = "10.40";                  // 11
    Entry(Sub(1), 0).Prestatie = "2.00";                   // 12
    Entry(Sub(1), 1).Prestatie = "1.50";                   // 11
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    const int hoog150 = TabelPunten("iaaf", "Mannen Senioren", "Hoogspringen", 0, 1.50);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999 + hoog150); // not 999 + 803
    EXPECT_EQ(Entry(*meerkamp, 1).Punten, 803);
    // Number 13 has no results in either part and still gets a total of 0, not -1.
    EXPECT_EQ(Entry(*meerkamp, 2).Punten, 0);
    // once per run over a part, not once per participant
    EXPECT_EQ(gebruiker.aantal(kFout5849), 2);
    EXPECT_EQ(gebruiker.berichten().front().soort, Soort::Fout);

    gebruiker.wis();
    // Removes number 13 from one part while it stays in the other and in the total. The count for
    // one participant must report this once and go on.
    Sub(0).Prestaties.pop_back(); // a part that lost an entry
    TelMeerkampPuntenOp(p, *meerkamp, 13);
    EXPECT_EQ(gebruiker.aantal(kFout5849), 1);
    TelMeerkampPuntenOp(p, *meerkamp, 99); // not entered: nothing happens
    EXPECT_EQ(gebruiker.aantal(kFout5849), 1);
}

TEST_F(MeerkampPuntenTest, CompetitieCategorieViaGelijkAanCategorie) {
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 3;
    Maak("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D");
    Deelnemer(11, "");
    Entry(Sub(1), 0).Prestatie = "1.35";
    // The part is scored under the base name: (1.35 - 0.67) x 733.33333 + 0.7 = 499.4, so 499.
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    EXPECT_EQ(Entry(Sub(1), 0).Punten, 499); // CD linear row

    // the same name on a catalogue category is not read
    categorie->ZelfAangemaakt = 0;
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    // Now the category's own name is used. It is in no set, so no row is found and the earlier 499
    // is overwritten with 0.
    EXPECT_EQ(Entry(Sub(1), 0).Punten, 0);
}

// With these competition settings a part only gets points once its ordinary results have a place.
// Until then KiesTabel returns false.
TEST_F(MeerkampPuntenTest, PuntenNaarPlaatsWachtOpVolledigePlaatsbepaling) {
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 2;
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Deelnemer(12, "");
    Entry(Sub(0), 0).Prestatie = "10.40";
    Entry(Sub(0), 0).Plaatsing = 1;
    Entry(Sub(0), 1).Prestatie = "DNF"; // special results need no place
    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, 999);

    Entry(Sub(0), 1).Prestatie = "11.00";
    // 11.00 is an ordinary result without a place. It blocks the whole part: the 999 points given
    // before go back to -1 for the placed athlete too, and the total falls to 0.
    EXPECT_FALSE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, -1);
    EXPECT_EQ(Entry(Sub(0), 1).Punten, -1);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 0);

    // an empty result cannot be placed either, so it blocks as well
    Entry(Sub(0), 1).Prestatie = "";
    EXPECT_FALSE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
}

TEST_F(MeerkampPuntenTest, RondeZonderMeerkampKrijgtGeenPunten) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Sub(0).IsMeerkamp = 0;
    Entry(Sub(0), 0).Prestatie = "10.40";
    // A leftover value that must be cleared. The part is no longer a combined-event part, so its
    // key is empty and the points return to -1, not 0.
    Entry(Sub(0), 0).Punten = 5;
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, -1);
}

TEST_F(MeerkampPuntenTest, GroteMeerkampBlijftLineair) {
    // Saving a part looks up every participant and every total once; a
    // search per entry would take seconds here.
    Maak("Mannen Senioren", 0, 1);
    // With a search per entry the work grows with the square of this: 30000 entries at an average
    // of 15000 steps is 450 million steps for one list.
    constexpr std::int32_t kAantal = 30000;
    for (std::int32_t n = 1; n <= kAantal; ++n) {
        Deelnemer(n, "01-01-1990");
    }
    for (auto& entry : Sub(0).Prestaties) {
        entry->Prestatie = "10.40";
    }
    // Only the last participant has a high jump. Its total shows that the far end of the lists is
    // matched correctly, which a check of the first entry alone would miss.
    Entry(Sub(1), kAantal - 1).Prestatie = "2.00";
    // Scored before the clock starts, so that the timed call has a second part with points to add.
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    // A steady clock cannot jump when the system time is adjusted, which could otherwise break the
    // limit below.
    const auto begin = std::chrono::steady_clock::now();
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    const auto duur = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999);
    EXPECT_EQ(Entry(*meerkamp, kAantal - 1).Punten, 999 + 803);
    EXPECT_EQ(Entry(*meerkamp, kAantal - 1).Baan, kAantal);
    // Generous for slow, loaded machines and sanitizer builds; a search per
    // entry takes half a minute here.
    EXPECT_LT(std::chrono::duration<double>(duur).count(), 10.0);
}

} // namespace
} // namespace zul
