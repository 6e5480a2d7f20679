#pragma once
// The meet's schedule in time order, which drives the step menu.

#include <string_view>

#include "model/hulplijsten.h"
#include "model/programma.h"

namespace zul {

// "0.00", "-1" and an empty text mean that no start time was set.
bool IsGeenTijdstip(std::string_view tijdstip);

// Orders two schedule entries: by day; on one day entries without a time
// come after those with one; otherwise the time texts compare by character
// code (so "9.30" comes after "14.30"). Entries without a time compare
// equal to each other whatever their text, which keeps this a strict weak
// ordering. Returns -1 when a comes first, 1 when b does, 0 when equal.
int VergelijkChronoloog(const THChronoloog& a, const THChronoloog& b);
// The same comparison as a "comes before" predicate for sorting.
bool EerderInChronoloog(const THChronoloog& a, const THChronoloog& b);

// Replaces p.Chronoloog with one entry per event and, for combined events
// and events with later rounds, per part or round, sorted as above (equal
// entries keep meet order). An event or round without start times gets
// "0.00" in its Tijdstippen, which stays in the meet.
void BouwChronoloog(Programma& p);

} // namespace zul
