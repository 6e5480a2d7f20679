#pragma once
// Performance notation: how results are typed, checked, converted to base
// units and compared. Free of program state: callers that know the current
// round handle notation 0 themselves.

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// Characters a result field (`Prestatie`, `BestePrestatie`) holds.
inline constexpr std::size_t MaxLengtePrestatie = 10;

// "DNF", "DNS", "A", "DQ" compared ignoring case.
bool IsSpecialePrestatie(std::string_view tekst);

// The input hint of a notation; empty for 0 and above 15.
std::string PrestatieHint(int grootheid);

// Whether a typed result is valid in the notation (empty and special
// results are valid everywhere). Blanks around the text are allowed; the
// digit groups must be digits only and nothing may follow the notation's
// last group, so that every accepted text compares correctly by its digits.
// A text longer than a result field holds is refused. Notations 7 and 8
// take a fourth group of tenths (u.mm.ss.t) or hundredths (u.mm.ss.hh).
//
// Notation 0 (an event whose notation was never set) accepts any text here.
// The results page, which knows the current round, shows
// "prestatiegrootheid=0" and copies the main event's notation into the
// round; it should then check the text again in the copied notation.
bool ControleerWaarde(std::string_view tekst, int grootheid);

// The messages for a performance and a wind that these checks refuse, as
// every page and dialog that takes them shows them.
inline constexpr const char* kMeldingOngeldigePrestatie =
    "De prestatie is niet op de correcte manier ingevoerd. Voer prestaties in met de uren, "
    "minuten, of meters gescheiden door een punt. Bij handtijden, afronden op tiendes (bv 11.2), "
    "bij ET afronden op honderdsten (bv 11.13). Zie ook de helpfunctie (F1)";
inline constexpr const char* kMeldingOngeldigeWind =
    "De ingevoerde windmeting is niet correct. De windmeting dient als volgt ingevoerd te worden: "
    "Een + of een -, gevolgd door de windmeting afgerond op tiendes. Bijvoorbeeld +1.3 of -0.6";

// Base value: seconds (1-8), metres (9-14), 0 for 15, 0 and anything else.
// A text that does not have the notation's groups (or is empty or special)
// has no value: 0.
double WaardeVanPrestatie(std::string_view tekst, int grootheid);

// 1 when a is the better result of an event of this TypeOnderdeel, -1 when
// b is, 0 when equal. Empty, special and unreadable texts are "no result":
// equal to each other and after every real result, so that the comparison
// is a strict weak ordering. Use IsLeesbarePrestatie to report damaged
// texts before sorting. Two results of one form (the same groups of the
// same widths) compare by their digits; results of different precision
// (12.5 and 12.34, after the timing changed) compare by their value, a
// time read as [[hours.]minutes.]seconds.fraction and a distance or points
// as a decimal number.
int VergelijkPrestaties(std::string_view a, std::string_view b, int typeOnderdeel);

// The comparison key of a result for an event of this TypeOnderdeel, read
// once so that a sort compares keys instead of reading texts again. The
// smaller key is the better result, in exactly the order VergelijkPrestaties
// gives; every empty, special or damaged text has the one largest key.
struct PrestatieSleutel {
    std::uint8_t GeenUitslag = 1;       // 0 for a real result
    std::array<std::int64_t, 4> Rang{}; // the value in the event's units, best smallest
    auto operator<=>(const PrestatieSleutel&) const = default;
};
PrestatieSleutel SleutelVanPrestatie(std::string_view tekst, int typeOnderdeel);

// Whether results of this TypeOnderdeel are better when higher (jumps,
// throws, distance runs, points) or lower (times); other values order no
// results at all.
bool HeeftPrestatieVolgorde(int typeOnderdeel);

// As VergelijkPrestaties, with the place as tie-break on equal results
// (the lower place is the better; a place of 0 or less is no place and
// comes after every real place). Distance runs (type 8) have no tie-break;
// combined events (type 9) order their points highest first, with the same
// tie-break by place.
int VergelijkPrestatiesMetPlaats(std::string_view a, std::string_view b, int plaatsA,
                                 int typeOnderdeel, int plaatsB);

// The tie-break by place on its own: 1 when a has the better (lower) place,
// -1 when b has, 0 when equal. A place of 0 or less is no place and comes
// after every real place.
int VergelijkPlaatsen(int plaatsA, int plaatsB);

// False for a text that is neither empty, special, nor digits once the
// full stops are removed (only a damaged file holds such a text).
bool IsLeesbarePrestatie(std::string_view tekst);

// True for a text that the comparisons read as a real result (digits once
// the full stops are removed); false for empty, special and damaged texts.
bool IsEchtePrestatie(std::string_view tekst);

// Empty, or sign, digit, ".", digit ("+1.2", "-0.4").
bool ControleerWind(std::string_view tekst);

// "h.mm" or "hh.mm" (minutes of one or two digits); not range-checked.
bool ControleerTijdstip(std::string_view tekst);

// Following heights "120,130,+5": whole numbers before each comma, the
// last item an increment read from its second character.
bool ControleerHoogten(std::string_view tekst);

// Two decimals with "." whatever the locale; "0.00" for 0 and -1 (and for
// a value that is not a finite number).
std::string TweeDecimalen(double waarde);

// Short event name for printouts and exports.
std::string AfgekorteNaam(std::string_view naam);

} // namespace zul
