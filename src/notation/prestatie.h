#pragma once
// Performance notation: how results are typed, checked, converted to base
// units and compared. Free of program state: callers that know the current
// round handle notation 0 themselves.

#include <cstdint>
#include <string>
#include <string_view>

namespace zul {

// "DNF", "DNS", "A", "DQ" compared ignoring case.
bool IsSpecialePrestatie(std::string_view tekst);

// The input hint of a notation; empty for 0 and above 15.
std::string PrestatieHint(int grootheid);

// Whether a typed result is valid in the notation (empty and special
// results are valid everywhere). Notation 0 is accepted here; the caller
// copies the main event's notation into the round (see the results page).
bool ControleerWaarde(std::string_view tekst, int grootheid);

// Base value: seconds (1-8), metres (9-14), 0 for 15, 0 and anything else.
double WaardeVanPrestatie(std::string_view tekst, int grootheid);

// 1 when a is the better result of an event of this TypeOnderdeel, -1 when
// b is, 0 when equal. Empty, special and unreadable texts are "no result":
// equal to each other and after every real result, so that the comparison
// is a strict weak ordering. Use IsLeesbarePrestatie to report damaged
// texts before sorting.
int VergelijkPrestaties(std::string_view a, std::string_view b, int typeOnderdeel);
int VergelijkPrestatiesMetPlaats(std::string_view a, std::string_view b, int plaatsA,
                                 int typeOnderdeel, int plaatsB);

// False for a text that is neither empty, special, nor digits once the
// full stops are removed (only a damaged file holds such a text).
bool IsLeesbarePrestatie(std::string_view tekst);

bool ControleerWind(std::string_view tekst);
bool ControleerTijdstip(std::string_view tekst);
bool ControleerHoogten(std::string_view tekst);

// Two decimals with "." whatever the locale; "0.00" for 0 and -1.
std::string TweeDecimalen(double waarde);

// Short event name for printouts and exports.
std::string AfgekorteNaam(std::string_view naam);

} // namespace zul
