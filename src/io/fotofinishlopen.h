#pragma once
// The races the timing system sees, shared by the writers and the reader
// of its files: one per numbered event and round, with the rows of its
// start list and the ID each row has in the files.

#include <string>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"

namespace zul::fotofinish {

// A record that runs in a race, with the event and round number it has
// of its own.
struct LoopLid {
    OnderdeelPositie Positie;
    int Nummer = 0;
    int Ronde = 1;
};

struct Loop {
    OnderdeelPositie Positie; // the record the race is built from
    int Nummer = 0;           // event number
    int Ronde = 1;            // 1 for the first round
    std::string Naam;         // "Jongens C 100m - finale"
    // Every record that runs in the race, lowest number first; one unless
    // records are merged. The race goes out under the lowest number and
    // round of its members, so that moving categories does not change it,
    // and a result under any member's number belongs to it.
    std::vector<LoopLid> Leden;

    bool HeeftNummer(int nummer, int ronde) const;
};

// Every race of the meet in meet order: each numbered event's first round
// and its later rounds, each numbered part of a combined event. Records
// merged with each other (events, rounds or parts of several categories)
// are one race, built from the first of them in meet order.
std::vector<Loop> AlleLopen(const TWedstrijd& w);

// A row of a race's start list with its ID in the files.
struct LoopRij {
    THUitslagen Rij;
    int Id = 0;
    int Categorie = -1; // the category of the row's entry
};

// The rows of the race as the heats page builds them (merged records
// appended), with their IDs: the start number, or for a relay team its
// number, 1 for the event's first team, with 1000 added per member before
// its record in the race's `Leden` (and, in a competition, the club team's
// position times 10 added). `leden` receives the records that run in it.
// Uses the working list of `p`; the caller keeps and restores it.
std::vector<LoopRij> RijenVanLoop(Programma& p, const Loop& loop,
                                  std::vector<OnderdeelPositie>* leden = nullptr);

} // namespace zul::fotofinish
