#pragma once
// The races the timing system sees, shared by the writers and the reader
// of its files: one per numbered event and round, with the rows of its
// start list and the ID each row has in the files.

#include <string>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"

namespace zul::fotofinish {

struct Loop {
    OnderdeelPositie Positie; // the round's record
    int Nummer = 0;           // event number
    int Ronde = 1;            // 1 for the first round
    std::string Naam;         // "Jongens C 100m - finale"
};

// Every race of the meet in meet order: each numbered event's first round
// and its later rounds, each numbered part of a combined event. A first
// round merged with an event of an earlier category runs with that one and
// is left out.
std::vector<Loop> AlleLopen(const TWedstrijd& w);

// A row of a race's start list with its ID in the files.
struct LoopRij {
    THUitslagen Rij;
    int Id = 0;
};

// The rows of the race as the results page builds them (merged events
// appended for a first round), with their IDs: the start number, or for a
// relay team its number, 1 for the event's first team, with 1000 added
// per merged event before it (and, in a competition, the club team's
// position times 10 added). `leden` receives the records that run in it.
// Uses the working list of `p`; the caller keeps and restores it.
std::vector<LoopRij> RijenVanLoop(Programma& p, const Loop& loop,
                                  std::vector<OnderdeelPositie>* leden = nullptr);

} // namespace zul::fotofinish
