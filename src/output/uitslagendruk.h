#pragma once
// The result list of an event: per heat (and group) the rows best first,
// as standard results or with every attempt; a combined event as one
// table per day with the points of each part and the places by total;
// an event with rounds as the lists of its rounds in order.

#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// Points are printed in a competition meet and for a combined event (its
// parts included); `hoofdOnderdeel` is the event of the category's list.
bool UitslagMetPunten(const TWedstrijd& wedstrijd, const TOnderdeel& hoofdOnderdeel);

// Prints the working list p.Uitslagen, built for `onderdeel`, as its
// result list; sorts the list. A combined event (`isMeerkamp`, given as
// the event itself, not a part) prints its day tables and stores each
// participant's place in its entry; an event with rounds builds and
// prints the list of each round after its own. With `eerste` a fresh
// preview is started.
void PrintUitslagen(Afdruk& a, Programma& p, TOnderdeel& onderdeel, std::string_view categorieNaam,
                    int teller, bool eerste, bool isMeerkamp, bool punten);

// The result lists of these events (each with its round or part, -1 the
// event as a whole) into a fresh document; a list without rows is left
// out. The selection of `p` is the same afterwards. Returns the number of
// events printed.
int DrukUitslagen(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                  const Voortgang& voortgang = {});

} // namespace zul::afdruk
