#pragma once
// Storing the results working list `Uitslagen` into the entries of the
// current event, round or combined-event part, with the points that
// storing gives: combined-event points, team-competition points by place
// or by performance, and the team totals.

#include "model/programma.h"

namespace zul {

// What a store did, for the page to report.
struct PrestatieOpslag {
    int Opgeslagen = 0;          // rows whose entry was found and written
    int Overgeslagen = 0;        // rows whose entry could not be found
    bool PuntenToegekend = true; // false when place-based points were withheld
};

// Stores every row of p.Uitslagen into the participant's own entry of the
// selection (HuidigeCategorie, HuidigOnderdeel, HuidigSubOnderdeel), also
// when that entry is in a merged event of another category. The selection
// may be moved while storing; callers that need it afterwards remember it.
PrestatieOpslag SlaPrestatiesOp(Programma& p);

} // namespace zul
