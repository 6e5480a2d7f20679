#pragma once
// The built-in points tables, kept as data: one table per key ("iaaf",
// "orva", "GAC"), each row holding the coefficients of one formula for an
// event and a set of categories. Names are compared exactly, letter case
// included, as the shipped catalogue names them.

#include <optional>
#include <string_view>

namespace zul {

// The category sets of the tables:
// P  = "Jongens/Meisjes pupillen A, B, C",
// CD = "Jongens/Meisjes junioren C, D",
// M  = "Jongens junioren A, B", "Mannen Senioren", "Mannen Masters",
// V  = "Meisjes junioren A, B", "Vrouwen Senioren", "Vrouwen Masters".
enum class CategorieSet { P, CD, M, V };

// The set of a table category; nothing for any other name.
std::optional<CategorieSet> CategorieSetVan(std::string_view categorieNaam);

// 1..8 for "Jongens Groep n" and "Meisjes Groep n", 0 for any other name.
int GroepNummerVan(std::string_view categorieNaam);

// "iaaf": running A x (B - x)^C, throws A x (x - B)^C, jumps
// A x (100 x (x - B))^C.
struct IaafRij {
    std::string_view Onderdeel;
    CategorieSet Set;
    double A;
    double B;
    double C;
};

// How an "orva" row scores a value at or below its threshold.
enum class OrvaOnder {
    Geen,    // the row's own formula everywhere
    Lineair, // Truncate((x - a) x b + c)
    Formule, // the row's formula with A = a and B = b
};

// "orva": running A / x - B, field events A x sqrt(x) - B.
struct OrvaRij {
    std::string_view Onderdeel;
    CategorieSet Set;
    std::string_view AlleenCategorie; // non-empty: this one category of the set only
    double A;
    double B;
    OrvaOnder Onder = OrvaOnder::Geen;
    double Drempel = 0.0;
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// "GAC": Truncate(100 - (x - P) / Q), kept between 10 and 100.
struct GacRij {
    std::string_view Onderdeel;
    int Groep;
    double P;
    double Q;
};

// The row for a category and an event, or nullptr.
const IaafRij* ZoekIaafRij(std::string_view categorieNaam, std::string_view onderdeelNaam);
const OrvaRij* ZoekOrvaRij(std::string_view categorieNaam, std::string_view onderdeelNaam);
const GacRij* ZoekGacRij(std::string_view categorieNaam, std::string_view onderdeelNaam);

// Drops the fraction (towards zero). A value that lies within binary
// rounding noise of a whole number counts as that number, so that a
// result that is exactly 62 on paper is not scored 61 because the
// decimal performance has no exact binary form. NaN gives 0; values
// beyond the int range, infinities too, are held at its ends.
int AfkappenNaarNul(double waarde);

// Rounds up to a whole number with the same tolerance (used by the
// masters correction: a value that already is a whole tenth stays).
double NaarBovenAfronden(double waarde);

// A decimal performance value put back on its decimal grid (millionths),
// so that 1.35 read from "1.35" is the same number as the threshold 1.35
// and 1.15 m x 100 is 115 cm, not 114.99999999999999.
double OpDecimaalRaster(double waarde);

} // namespace zul
