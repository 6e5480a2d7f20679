#pragma once
// The time schedule of the meet: per day its date and a table of every
// event, round and part in start order, with its category and place.

#include "model/programma.h"
#include "output/afdruk.h"

namespace zul::afdruk {

// Rebuilds the meet's schedule (p.Chronoloog) and prints it into a fresh
// portrait document. Returns the number of lines printed.
int PrintTijdschema(Afdruk& a, Programma& p);

} // namespace zul::afdruk
