#pragma once
// Storing the heats and lanes of the working list into the entries, and
// assigning and storing the heats of every event of the meet at once.

#include <functional>
#include <string>
#include <vector>

#include "events/series.h"
#include "events/vuluitslagen.h"
#include "model/programma.h"

namespace zul {

// What storing the heats did.
struct SerieOpslag {
    int Opgeslagen = 0;   // rows whose entry was found and written
    int Overgeslagen = 0; // rows whose entry is in none of the blocks' events
};

// Writes heat and lane of every row of p.Uitslagen into the participant's
// own entry: that of the first block of `bronnen` whose event holds an
// entry for the row's start number, so rows of merged events of other
// categories go back to their own event. A field event stores heat 1. A
// relay row writes the heat and lane of its team into every member's entry.
SerieOpslag SlaSerieIndelingOp(Programma& p, const std::vector<UitslagenBron>& bronnen);

// The event "Alles indelen" is about to assign: number `Nummer` (from 1)
// of `Aantal`.
struct IndelenStap {
    int Nummer = 0;
    int Aantal = 0;
    std::string Categorie;
    std::string Onderdeel;
};
// Called before each event; returning false stops the run there.
using BijIndelenStap = std::function<bool(const IndelenStap&)>;

struct AllesIndelenUitkomst {
    int Ingedeeld = 0;       // events assigned and stored
    int Mislukt = 0;         // events left untouched because a seed could not be compared
    bool Afgebroken = false; // stopped by the callback
};

// Assigns and stores the first round of every event with entries, and
// every part of every combined event, in category and event order. Events
// merged over categories are assigned together, once, as the heats page
// shows them. Each event is assigned whole or not at all (a combined event
// with all its parts), so a stop between events leaves no event half done.
// The selection is the same afterwards; PaginaWijziging becomes 0, and
// Gewijzigd is set when anything was stored.
AllesIndelenUitkomst DeelAllesIn(Programma& p, bool metPrestaties, const Willekeurig& willekeurig,
                                 const BijIndelenStap& bijStap = {});

} // namespace zul
