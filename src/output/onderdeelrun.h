#pragma once
// Running one printout over a choice of events: each event's working list
// is built anew, the category's counter restarts with each category, and
// the selection of the program is the same afterwards.

#include <functional>
#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "output/afdruk.h"

namespace zul::afdruk {

// What a printout of one event is given: the event (its working list is
// p.Uitslagen), where it stands, its category's name, the count of events
// printed in that category so far (from 1), and whether it is the first of
// the run.
using OnderdeelAfdruk =
    std::function<void(const TOnderdeel& onderdeel, const OnderdeelPositie& positie,
                       std::string_view categorieNaam, int teller, bool eerste)>;

// Told after each event or category of a long run: done of total.
using Voortgang = std::function<void(int gedaan, int totaal)>;

// Clears the document and prints the chosen events in order; with
// `alleenMetInschrijvingen` an event whose working list is empty is left
// out. Returns the number of events printed.
int DrukPerOnderdeel(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                     bool alleenMetInschrijvingen, const OnderdeelAfdruk& druk,
                     const Voortgang& voortgang = {});

} // namespace zul::afdruk
