#pragma once
// Qualification: who of a ranked round goes through to the next round,
// marked "Q" (by place in the heat) or "q" (on performance) in the
// working list, and the next round filled with one entry per qualifier
// seeded with this round's performance.

#include <cstdint>
#include <string_view>

#include "model/hulplijsten.h"
#include "model/onderdeel.h"
#include "model/programma.h"

namespace zul {

namespace Kwalificatiemerk {
constexpr std::uint8_t Geen = 0;
constexpr std::uint8_t OpPlaats = 1;    // "Q"
constexpr std::uint8_t OpPrestatie = 2; // "q"
constexpr std::uint8_t D = 3;           // set by hand only
} // namespace Kwalificatiemerk

// The round that qualification fills: item HuidigSubOnderdeel + 1 of the
// current main event's rounds; nullptr when the selection has none, and
// for a combined event, whose items are parts and not rounds.
TOnderdeel* VolgendeRonde(const Programma& p);

// Qualification applies to the first round of an event with later rounds
// and to a 1/4 or 1/2 finale, never to a combined event.
bool KwalificatieMogelijk(const Programma& p);

// Heats the next round gets by the rules, from this round's heat count.
int AantalSeriesVolgendeRonde(const Programma& p, const TOnderdeel& onderdeel, int aantalSeries);

// Rows whose result equals or beats the standard (cut to 15 characters).
int AantalMetKwalificatieEis(const UitslagenLijst& lijst, std::string_view eis, int typeOnderdeel);

void WisKwalificaties(UitslagenLijst& lijst);

// Discards the entries of the next round.
void LeegVolgendeRonde(Programma& p);

// Marks up to `aantal` qualifiers in `p.Uitslagen`, which must be in
// result order with the rows without a result first and the best last,
// and adds their entries to the next round.
void Kwalificeer(Programma& p, const TOnderdeel& onderdeel, int aantal);

// The whole command for the current main event or round: works out how
// many go through, marks them and refills the next round (for an event
// with a b-loop, the finale and then the b-loop). False, with the entries
// unchanged, when nobody can go through, a text cannot be compared or
// qualification does not apply here (KwalificatieMogelijk).
bool KwalificatieVolgendeRonde(Programma& p, const TOnderdeel& onderdeel);

// Rebuilds the next round from the marks in the working list, after they
// were changed by hand. False, with nothing changed, where qualification
// does not apply (KwalificatieMogelijk).
bool ZetGekwalificeerdenDoor(Programma& p);

} // namespace zul
