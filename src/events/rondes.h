#pragma once
// Later rounds of a main event.

#include <cstdint>
#include <vector>

#include "model/onderdeel.h"

namespace zul {

// " - 1/4 finale", " - 1/2 finale", " - finale" or " - b-loop".
const char* RondeAchtervoegsel(std::uint8_t soort);

// The round kinds (Ronde::...) that a main event's TypeSeries creates, in
// list order; empty for 0 and unknown values.
std::vector<std::uint8_t> RondesVanTypeSeries(std::uint8_t typeSeries);

// Appends a round of the given kind, named after the main event.
TOnderdeel& VoegRondeToe(TOnderdeel& hoofd, std::uint8_t soort);
// Discards the rounds with their entries and makes those of TypeSeries.
// A combined event is left as it is: its parts are not rounds.
void MaakRondes(TOnderdeel& hoofd);
// Switches later rounds on: Finale 1, TypeSeries 1 and one finale. A
// combined event is left as it is.
void ZetFinaleAan(TOnderdeel& hoofd);

} // namespace zul
