#pragma once
// The entry counts of a meet: a total line, then per category its name
// and one line per event with the number of entries (relays: teams).

#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// Prints the count line of `onderdeel`, whose working list p.Uitslagen has
// been built. With `eerste` a fresh portrait preview starts with the meet's
// totals; with `teller` 1 the category name goes above the line.
void PrintAantalDeelnemers(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                           std::string_view categorieNaam, int teller, bool eerste);

// The entry counts of these events into a fresh document, every event
// counted, with or without entries. The selection of `p` is the same
// afterwards. Returns the number of events printed.
int DrukAantalDeelnemers(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                         const Voortgang& voortgang = {});

} // namespace zul::afdruk
