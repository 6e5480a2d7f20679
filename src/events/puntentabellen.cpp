/*
 * Stores the coefficients of three points tables as constant rows and finds the row for a category
 * and an event by scanning from the top. For two tables the category name is first turned into a
 * set, for the third into a group number; a name that gives no set or group ends the search before
 * a row is read. The pointers handed out refer to static data, so callers must not free them and
 * may keep them. The number helpers at the end do not use the tables; two of them share one
 * tolerance test for values next to a whole number.
 */
#include "events/puntentabellen.h"

#include <array>
#include <cmath>
#include <limits>

namespace zul {

namespace {

// Coefficients exactly as the federation's tables print them.
constexpr IaafRij kIaaf[] = {
    {"55m", CategorieSet::M, 78.8196, 10.75, 1.81},
    {"55m", CategorieSet::V, 66.2501, 12, 1.81},
    {"60m", CategorieSet::M, 58.015, 11.5, 1.81},
    {"60m", CategorieSet::V, 46.0849, 13, 1.81},
    {"100m", CategorieSet::M, 25.4347, 18, 1.81},
    {"100m", CategorieSet::V, 17.857, 21, 1.81},
    {"200m", CategorieSet::M, 5.8425, 38, 1.81},
    {"200m", CategorieSet::V, 4.99087, 42.5, 1.81},
    {"300m", CategorieSet::M, 2.58503, 60.1, 1.81},
    {"400m", CategorieSet::M, 1.53775, 82, 1.81},
    {"400m", CategorieSet::V, 1.34285, 91.7, 1.81},
    {"800m", CategorieSet::V, 0.11193, 254, 1.88},
    {"1000m", CategorieSet::M, 0.08713, 305.5, 1.85},
    {"1500m", CategorieSet::M, 0.03768, 480, 1.85},
    {"1500m", CategorieSet::V, 0.02883, 535, 1.88},
    {"55mh", CategorieSet::M, 54.5278, 14.25, 1.92},
    {"55mh", CategorieSet::V, 28.7345, 15.5, 1.835},
    {"60mh", CategorieSet::M, 20.5173, 15.5, 1.92},
    {"60mh", CategorieSet::V, 20.0479, 17, 1.835},
    {"100mh", CategorieSet::V, 9.23076, 26.7, 1.835},
    {"110mh", CategorieSet::M, 5.74352, 28.5, 1.92},
    {"horden", CategorieSet::M, 5.74352, 28.5, 1.92},
    {"horden", CategorieSet::V, 9.23076, 26.7, 1.835},
    {"Hoogspringen", CategorieSet::M, 0.8465, 0.75, 1.42},
    {"Hoogspringen", CategorieSet::V, 1.84523, 0.75, 1.348},
    {"Polsstokhoogspringen", CategorieSet::M, 0.2797, 1, 1.35},
    {"Polsstokhoogspringen", CategorieSet::V, 0.44125, 1, 1.35},
    {"Verspringen", CategorieSet::M, 0.14354, 2.2, 1.4},
    {"Verspringen", CategorieSet::V, 0.188807, 2.1, 1.41},
    {"Kogelstoten", CategorieSet::M, 51.39, 1.5, 1.05},
    {"Kogelstoten", CategorieSet::V, 56.0211, 1.5, 1.05},
    {"Discuswerpen", CategorieSet::M, 12.91, 4, 1.1},
    {"Discuswerpen", CategorieSet::V, 12.3311, 3, 1.1},
    {"Speerwerpen", CategorieSet::M, 10.14, 7, 1.08},
    {"Speerwerpen", CategorieSet::V, 15.9803, 3.8, 1.04},
    {"Kogelslingeren", CategorieSet::M, 13.0449, 7, 1.05},
    {"Kogelslingeren", CategorieSet::V, 17.5458, 6, 1.05},
    {"Gewichtwerpen", CategorieSet::M, 47.8338, 1.5, 1.05},
    {"Gewichtwerpen", CategorieSet::V, 52.1403, 1.5, 1.05},
};

// Rows for one category of a set come before the rows of the whole set;
// the first matching row wins.
constexpr OrvaRij kOrva[] = {
    {"30m", CategorieSet::P, "", 8532, 935},
    {"30m", CategorieSet::CD, "", 8532, 1035},
    {"35m", CategorieSet::P, "", 9710, 973},
    {"35m", CategorieSet::CD, "", 9710, 1073},
    {"35m", CategorieSet::M, "", 12020.6, 1813.6},
    {"35m", CategorieSet::V, "", 11844.4, 1684},
    {"40m", CategorieSet::P, "", 10834, 996},
    {"40m", CategorieSet::CD, "", 10834, 1096},
    {"40m", CategorieSet::M, "", 13826.6, 1860.5},
    {"40m", CategorieSet::V, "", 13289, 1592.5},
    {"50m", CategorieSet::P, "", 13090, 1041.5},
    {"50m", CategorieSet::CD, "", 13090, 1141.5},
    {"50m", CategorieSet::M, "", 16844.4, 1927.1},
    {"50m", CategorieSet::V, "", 16234.1, 1623.7},
    {"60m", CategorieSet::P, "", 15365, 1058},
    {"60m", CategorieSet::CD, "", 15365, 1158},
    {"60m", CategorieSet::M, "", 19942.4, 1983.8},
    {"60m", CategorieSet::V, "", 19268.7, 1631.8},
    {"80m", CategorieSet::CD, "", 19933, 1193},
    {"100m", CategorieSet::CD, "", 24450, 1212},
    {"100m", CategorieSet::M, "", 29550, 1881.5},
    {"100m", CategorieSet::V, "", 30672, 1682.5},
    {"150m", CategorieSet::CD, "", 36380, 1200},
    {"200m", CategorieSet::M, "", 52611.4, 1547.1},
    {"200m", CategorieSet::V, "", 54720, 1342},
    {"400m", CategorieSet::M, "", 111960, 1433.5},
    {"400m", CategorieSet::V, "", 111720, 1084.5},
    {"600m", CategorieSet::P, "", 160470.5, 811.35},
    {"600m", CategorieSet::CD, "", 160470.5, 911.35},
    {"800m", CategorieSet::CD, "", 216604.8, 884.5},
    {"800m", CategorieSet::M, "", 248544, 1323.2},
    {"800m", CategorieSet::V, "", 247200, 975.5},
    {"1000m", CategorieSet::P, "", 276912, 738.5},
    {"1000m", CategorieSet::CD, "", 276912, 838.5},
    {"1000m", CategorieSet::M, "", 317523.3, 1285},
    {"1000m", CategorieSet::V, "", 335842.3, 1034.4},
    {"1500m", CategorieSet::CD, "", 425682, 788.5},
    {"1500m", CategorieSet::M, "", 489971.4, 1224.7},
    {"1500m", CategorieSet::V, "", 557448, 1181.5},
    {"3000m", CategorieSet::M, "", 1077300, 1234.9},
    {"3000m", CategorieSet::V, "", 1197450, 1176},
    {"5000m", CategorieSet::M, "", 1786833.9, 1145},
    {"3000m steeple", CategorieSet::M, "", 1048695.7, 1008.9},
    {"50mh", CategorieSet::CD, "Jongens junioren C", 11780, 712.5},
    {"50mh", CategorieSet::CD, "", 11985, 790.5},
    {"50mh", CategorieSet::M, "", 16606.5, 1504.5},
    {"50mh", CategorieSet::V, "", 15999.8, 1211},
    {"60mh", CategorieSet::CD, "Jongens junioren C", 13820, 714.5},
    {"60mh", CategorieSet::CD, "", 14050, 795.5},
    {"60mh", CategorieSet::M, "", 22564.2, 1795},
    {"60mh", CategorieSet::V, "", 18477.9, 1161},
    {"80mh", CategorieSet::CD, "", 18100, 804.5},
    {"100mh", CategorieSet::CD, "", 21800, 727},
    {"100mh", CategorieSet::V, "", 24672, 895.5},
    {"110mh", CategorieSet::M, "", 23955.3, 747.9},
    {"300mh", CategorieSet::CD, "", 70800, 872.5},
    {"400mh", CategorieSet::M, "", 96830.9, 912.8},
    {"400mh", CategorieSet::V, "", 112752, 925.7},
    {"4x40m", CategorieSet::P, "", 41050, 953},
    {"4x40m", CategorieSet::CD, "", 41050, 1053},
    {"4x60m", CategorieSet::P, "", 59225, 1030},
    {"4x60m", CategorieSet::CD, "", 59225, 1130},
    {"4x80m", CategorieSet::CD, "", 77325, 1168},
    {"4x100m", CategorieSet::CD, "", 95150, 1189.5},
    {"4x100m", CategorieSet::M, "", 118175.1, 1880.65},
    {"4x100m", CategorieSet::V, "", 122328, 1677.75},
    {"4x200m", CategorieSet::M, "", 210287.2, 1545.1},
    {"4x200m", CategorieSet::V, "", 218613.3, 1340.6},
    {"4x400m", CategorieSet::M, "", 446880, 1429.25},
    {"4x400m", CategorieSet::V, "", 446803.85, 1084.35},
    {"Zweedse estafette", CategorieSet::M, "", 247800, 1126},
    {"Zweedse estafette", CategorieSet::V, "", 261981.5, 865},
    {"Hoogspringen", CategorieSet::P, "", 1977.53, 1698.5, OrvaOnder::Lineair, 1.35, 0.67,
     733.33333, 100.7},
    {"Hoogspringen", CategorieSet::CD, "", 1977.53, 1798.5, OrvaOnder::Lineair, 1.35, 0.67,
     733.33333, 0.7},
    {"Hoogspringen", CategorieSet::M, "", 2440, 2593.5},
    {"Hoogspringen", CategorieSet::V, "", 2635.6, 2501.5, OrvaOnder::Formule, 1.4, 3039.8, 2981.5},
    {"Polsstokhoogspringen", CategorieSet::CD, "", 795.66, 686.5},
    {"Polsstokhoogspringen", CategorieSet::M, "", 1040, 1272.5},
    {"Polsstokhoogspringen", CategorieSet::V, "", 1225.8, 1500.2},
    {"Verspringen", CategorieSet::P, "", 887.99, 1264.5, OrvaOnder::Lineair, 4.41, 1.91, 200,
     100.5},
    {"Verspringen", CategorieSet::CD, "", 887.99, 1364.5, OrvaOnder::Lineair, 4.41, 1.91, 200, 0.5},
    {"Verspringen", CategorieSet::M, "", 1094.4, 2075.3},
    {"Verspringen", CategorieSet::V, "", 1076.3, 1729.4},
    {"Hinkstapspringen", CategorieSet::M, "", 762.9, 2074.5},
    {"Hinkstapspringen", CategorieSet::V, "", 750.3, 1730.6},
    {"standver", CategorieSet::P, "", 300, 167.5},
    {"Kogelstoten", CategorieSet::P, "", 303.73, 337.5},
    {"Kogelstoten", CategorieSet::CD, "", 303.73, 437.5},
    {"Kogelstoten", CategorieSet::M, "", 462.5, 1001.8},
    {"Kogelstoten", CategorieSet::V, "", 429.5, 768.3},
    {"Discuswerpen", CategorieSet::CD, "", 166.79, 438.5},
    {"Discuswerpen", CategorieSet::M, "", 249.8, 893.5},
    {"Discuswerpen", CategorieSet::V, "", 224.8, 686.5},
    {"Speerwerpen", CategorieSet::CD, "", 170.39, 437.5},
    {"Speerwerpen", CategorieSet::M, "", 190.2, 711.3},
    {"Speerwerpen", CategorieSet::V, "", 197.5, 482.5},
    {"Kogelslingeren", CategorieSet::M, "", 197.3, 591.8},
    {"Kogelslingeren", CategorieSet::V, "", 183.5, 415.7},
    {"Gewichtwerpen", CategorieSet::M, "", 333.5, 539},
    {"Gewichtwerpen", CategorieSet::V, "", 309.4, 440},
    {"Balwerpen", CategorieSet::P, "", 126, 245.5},
    {"Balwerpen", CategorieSet::CD, "", 126, 345.5},
};

constexpr GacRij kGac[] = {
    {"40m", 1, 9.5, 0.1},
    {"40m", 2, 8.5, 0.1},
    {"40m", 3, 7.5, 0.075},
    {"40m", 4, 7, 0.075},
    {"40m", 5, 6.8, 0.075},
    {"60m", 6, 9.3, 0.075},
    {"60m", 7, 8.8, 0.06},
    {"60m", 8, 8.3, 0.06},
    {"400m", 1, 110, 1},
    {"400m", 2, 100, 1},
    {"400m", 3, 90, 0.85},
    {"400m", 4, 80, 0.75},
    {"400m", 5, 75, 0.7},
    {"400m", 6, 70, 0.65},
    {"400m", 7, 68, 0.6},
    {"400m", 8, 66, 0.6},
    {"Verspringen", 1, 2.4, -0.02},
    {"Verspringen", 2, 2.6, -0.02},
    {"Verspringen", 3, 2.9, -0.02},
    {"Verspringen", 4, 3.2, -0.02},
    {"Verspringen", 5, 3.6, -0.025},
    {"Verspringen", 6, 4, -0.03},
    {"Verspringen", 7, 4.5, -0.03},
    {"Verspringen", 8, 5, -0.03},
    {"Balwerpen", 1, 12, -0.12},
    {"Balwerpen", 2, 15, -0.15},
    {"Balwerpen", 3, 20, -0.2},
    {"Balwerpen", 4, 24, -0.25},
    {"Balwerpen", 5, 28, -0.3},
    {"Balwerpen", 6, 34, -0.35},
    {"Balwerpen", 7, 38, -0.4},
    {"Balwerpen", 8, 45, -0.5},
};

// Ties one exact category name to its set. The name is a view on a string literal, so an entry
// owns no text.
struct SetNaam {
    std::string_view Naam;
    CategorieSet Set;
};

// Each name occurs once, so the order of the entries does not affect the result. A category left
// out here finds no row in kIaaf or kOrva, whatever those tables contain. The "Groep" names are
// absent on purpose of the split: they are read by GroepNummerVan and lead to kGac only.
constexpr std::array kTabelCategorieen = {
    SetNaam{"Jongens pupillen A", CategorieSet::P},
    SetNaam{"Jongens pupillen B", CategorieSet::P},
    SetNaam{"Jongens pupillen C", CategorieSet::P},
    SetNaam{"Meisjes pupillen A", CategorieSet::P},
    SetNaam{"Meisjes pupillen B", CategorieSet::P},
    SetNaam{"Meisjes pupillen C", CategorieSet::P},
    SetNaam{"Jongens junioren C", CategorieSet::CD},
    SetNaam{"Jongens junioren D", CategorieSet::CD},
    SetNaam{"Meisjes junioren C", CategorieSet::CD},
    SetNaam{"Meisjes junioren D", CategorieSet::CD},
    SetNaam{"Jongens junioren A", CategorieSet::M},
    SetNaam{"Jongens junioren B", CategorieSet::M},
    SetNaam{"Mannen Senioren", CategorieSet::M},
    SetNaam{"Mannen Masters", CategorieSet::M},
    SetNaam{"Meisjes junioren A", CategorieSet::V},
    SetNaam{"Meisjes junioren B", CategorieSet::V},
    SetNaam{"Vrouwen Senioren", CategorieSet::V},
    SetNaam{"Vrouwen Masters", CategorieSet::V},
};

// Whole-number tolerance: a few units of binary rounding of values of
// this size, far below the 0.01 resolution of any performance.
bool BijnaGeheel(double waarde, double geheel) {
    // The tolerance grows with the value, because binary rounding error does too, and fmax keeps
    // it from shrinking below 1e-9 near zero. For 61.99999999999999 against 62 the difference is
    // about 1e-14 and the limit about 6e-8, so they match; 61.99 misses by 0.01 and does not. With
    // NaN the comparison is false, so callers then take their ordinary rounding path.
    return std::fabs(waarde - geheel) <= 1e-9 * std::fmax(1.0, std::fabs(waarde));
}

} // namespace

// A missing name gives no value instead of a default set, which lets the row searches tell "no
// table for this category" from a real set.
std::optional<CategorieSet> CategorieSetVan(std::string_view categorieNaam) {
    for (const auto& c : kTabelCategorieen) {
        if (c.Naam == categorieNaam) {
            return c.Set;
        }
    }
    return std::nullopt;
}

int GroepNummerVan(std::string_view categorieNaam) {
    for (std::string_view voorvoegsel :
         {std::string_view("Jongens Groep "), std::string_view("Meisjes Groep ")}) {
        // The length test comes first: it demands exactly one character after the prefix, so
        // "Jongens Groep 10" is refused instead of being read as group 1, and back() below is
        // never called on an empty name.
        if (categorieNaam.size() == voorvoegsel.size() + 1 &&
            categorieNaam.substr(0, voorvoegsel.size()) == voorvoegsel) {
            const char cijfer = categorieNaam.back();
            // The digits 0 and 9 are refused as well, which keeps 0 free to mean "no group".
            if (cijfer >= '1' && cijfer <= '8') {
                // Digit characters are consecutive, so '5' - '0' is 5.
                return cijfer - '0';
            }
        }
    }
    return 0;
}

// Each pair of set and event occurs at most once in kIaaf, so here the row order has no influence.
// The table has rows for the sets M and V only: a pupil or a junior C or D gets nullptr for every
// event, just as a man does for "800m".
const IaafRij* ZoekIaafRij(std::string_view categorieNaam, std::string_view onderdeelNaam) {
    const auto set = CategorieSetVan(categorieNaam);
    if (!set) {
        return nullptr;
    }
    for (const auto& rij : kIaaf) {
        if (rij.Set == *set && rij.Onderdeel == onderdeelNaam) {
            return &rij;
        }
    }
    return nullptr;
}

const OrvaRij* ZoekOrvaRij(std::string_view categorieNaam, std::string_view onderdeelNaam) {
    const auto set = CategorieSetVan(categorieNaam);
    if (!set) {
        return nullptr;
    }
    for (const auto& rij : kOrva) {
        // An empty AlleenCategorie accepts the whole set. "50mh" for "Jongens junioren C" stops at
        // the row with A = 11780, while "Meisjes junioren C" skips that one and takes the next,
        // with A = 11985. If the general row stood first, the special one would never be reached.
        if (rij.Set == *set && rij.Onderdeel == onderdeelNaam &&
            (rij.AlleenCategorie.empty() || rij.AlleenCategorie == categorieNaam)) {
            return &rij;
        }
    }
    return nullptr;
}

// Boys and girls of one group share a row, since only the number is compared: "Jongens Groep 5"
// and "Meisjes Groep 5" both get P = 6.8 on "40m". An event without a row for the group, such as
// "60m" in group 1, gives nullptr.
const GacRij* ZoekGacRij(std::string_view categorieNaam, std::string_view onderdeelNaam) {
    const int groep = GroepNummerVan(categorieNaam);
    if (groep == 0) {
        return nullptr;
    }
    for (const auto& rij : kGac) {
        if (rij.Groep == groep && rij.Onderdeel == onderdeelNaam) {
            return &rij;
        }
    }
    return nullptr;
}

int AfkappenNaarNul(double waarde) {
    // NaN has to be caught before the cast at the end, because converting it to int is undefined.
    if (std::isnan(waarde)) {
        return 0;
    }
    // Infinities are settled before the tolerance test, where infinity minus infinity would give
    // NaN.
    if (std::isinf(waarde)) {
        return waarde > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    const double geheel = std::nearbyint(waarde);
    // The nearest whole number is used only when the value practically equals it:
    // 61.99999999999999 becomes 62, but 61.99 becomes 61. For -3.7 the nearest is -4, which is too
    // far off, so trunc gives -3.
    double r = BijnaGeheel(waarde, geheel) ? geheel : std::trunc(waarde);
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // The limits are applied while the value is still a double, since casting one outside the int
    // range is undefined. With a 32-bit int both ends are exact as doubles, and 3e9 ends up as
    // 2147483647.
    r = std::fmin(std::fmax(r, kMin), kMax);
    return static_cast<int>(r);
}

double NaarBovenAfronden(double waarde) {
    const double geheel = std::nearbyint(waarde);
    return BijnaGeheel(waarde, geheel) ? geheel : std::ceil(waarde);
}

double OpDecimaalRaster(double waarde) {
    // Below 1e9 the product with 1e6 stays under 1e15, where a double still holds every whole
    // number exactly. Larger values could lose that precision, so they are returned unchanged, as
    // are NaN and infinities.
    if (!std::isfinite(waarde) || std::fabs(waarde) >= 1e9) {
        return waarde;
    }
    // Dividing a whole number by 1e6, which is itself exact in binary, gives the double nearest to
    // the decimal value: 1.35 becomes 1350000 and then the same 1.35 that a literal has.
    // Multiplying by 1e-6 could miss it, as 1e-6 has no exact binary form. Digits beyond the sixth
    // decimal are lost.
    return std::nearbyint(waarde * 1e6) / 1e6;
}

} // namespace zul
