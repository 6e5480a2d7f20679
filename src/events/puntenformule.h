#pragma once
// The per-event points scheme (TPuntentelling) that users type on the
// events page, and the small, safe formula evaluator it needs.
//
// Formula: numbers ("." or "," as the decimal point), x (or X), + - * /,
// unary minus and plus, parentheses, and implicit multiplication: "3(x +
// 100)", "2x", "x(x + 1)", "(x + 1)(x - 1)". Implicit multiplication binds
// like "*", so "1/2x" is (1/2)·x. Nothing else is accepted: no functions,
// no names, no powers; a formula is read into a list of arithmetic steps
// and never executed in any other way. Errors are Dutch texts naming the
// character position (from 1).
//
// Scheme rule (PuntenVolgensTelling), for an athlete with place `plaats`
// (1 = first; 0 or less = none) and performance x (seconds for times,
// centimetres for distances, the points for a points event; 0 or less =
// no performance):
// 1. A scheme at its defaults (empty formula, every number text 0) gives
//    no points: -1.
// 2. A single place (`Atleet1`..`Atleet3`, when 1 or more) equal to the
//    place gives its `Punten1`..`Punten3`; a single place wins over the range.
// 3. Else a place in `AtleetVan`..`AtleetTot` (1 <= van <= tot) gets points
//    descending linearly from `PuntenVan` to `PuntenTot` (fraction dropped):
//    2 t/m 10 with 10 t/m 2 gives place 2 10 points, place 3 9, ... place 10 2.
// 4. Else, with a performance, the formula's value with the fraction
//    dropped (towards zero).
// 5. Else an athlete with a performance or a place gets `PuntenMin`; one
//    with neither (empty or special result, no place) gets -1. A formula
//    that cannot be computed for this x (division by zero) also gives
//    `PuntenMin`; one whose value overflows counts as the largest or
//    smallest int, like any huge value.
// 6. The result is at least `PuntenMin` ("Het minimum aantal punten dat
//    door iedereen wordt behaald"; with the default 0 nobody scores below 0)
//    and, when `PuntenMax` is above 0, at most `PuntenMax`. A stored scheme
//    with the minimum above the maximum (ControleerPuntentelling refuses
//    it) scores the maximum.
// Number texts that do not read as whole numbers count as 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zul {

class TOnderdeel;
class TPuntentelling;

class PuntenFormule {
  public:
    // Reads a formula; a blank text is a valid, empty formula.
    explicit PuntenFormule(std::string_view tekst);

    bool IsGeldig() const { return fout_.empty(); }
    bool IsLeeg() const { return IsGeldig() && stappen_.empty(); }
    // The Dutch error text; empty when the formula is valid.
    const std::string& Fout() const { return fout_; }

    // The value for x; nothing for an invalid or empty formula, on a
    // division by zero or a value too large (the reason then in *fout).
    std::optional<double> Reken(double x, std::string* fout = nullptr) const;
    // The points for x: the value with the fraction dropped, held at the
    // ends of the int range, an infinite value as much as a huge finite
    // one. Nothing for an invalid or empty formula, a division by zero or
    // a value without meaning (infinity minus infinity).
    std::optional<int> Punten(double x) const;

  private:
    enum class Op : std::uint8_t { Getal, X, Plus, Min, Maal, Deel, Neg };
    struct Stap {
        Op op;
        double getal;
        int positie;
    };
    friend class FormuleLezer;

    // Runs the steps; NaN on a division by zero, whose position (from 1)
    // then goes to *nulDeler.
    double Voer(double x, int* nulDeler) const;
    // The position of the first "/" whose denominator is zero for every x
    // (tried at a spread of values of x); 0 when there is none.
    int AltijdNulDeler() const;

    std::vector<Stap> stappen_; // postfix order
    std::string fout_;
};

// The events page's check of a typed formula: the error text, or empty
// when it is valid (an empty formula is valid). A denominator that is zero
// for every x ("x/0", "x/(2-2)", "x/(x-x)") is refused here already. The
// text is echoed with its control characters as "?".
std::string ControleerFormule(std::string_view tekst);

inline constexpr const char* kMinimumBovenMaximum =
    "Het minimum aantal punten mag niet hoger zijn dan het maximum aantal punten.";

// The events page's check of a whole scheme: the formula's error text, or
// kMinimumBovenMaximum when `PuntenMin` lies above a `PuntenMax` that is in
// force (above 0); empty when the scheme can be stored.
std::string ControleerPuntentelling(const TPuntentelling& telling);

// The scheme has its defaults: blank formula and every number text 0.
bool IsStandaardTelling(const TPuntentelling& telling);

// x of a performance: seconds (notations 1-8), centimetres (9-14, the
// metres of WaardeVanPrestatie x 100), the number itself for points (15);
// 0 for an empty, special or unreadable result.
double FormuleWaarde(std::string_view prestatie, int prestatiegrootheid);

// The points of the scheme rule above.
int PuntenVolgensTelling(const TPuntentelling& telling, double x, int plaats);
// The same for a performance of the event, with the event's own scheme;
// -1 when the event has no scheme (`HeeftPuntentelling` 0 or none stored)
// and for special results.
int PuntenVolgensTelling(const TOnderdeel& onderdeel, std::string_view prestatie, int plaats);

} // namespace zul
