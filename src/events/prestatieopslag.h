#pragma once
// Storing the results working list `Uitslagen` into the entries of the
// current event, round or combined-event part, with the points that
// storing gives: combined-event points, team-competition points by place
// or by performance, an event's own points scheme, and the team totals.

#include "model/programma.h"

namespace zul {

inline constexpr const char* kFout3675 =
    "Fout 3675 is opgetreden, maar kan genegeerd worden. Geef dit foutnummer door aan de ORVA, "
    "zodat fout deze opgelost kan worden.";
inline constexpr const char* kFout3674 =
    "Fout 3674 is opgetreden, maar kan genegeerd worden. Geef dit foutnummer door aan de ORVA, "
    "zodat fout deze opgelost kan worden.";

// What a store did, for the page to report.
struct PrestatieOpslag {
    int Opgeslagen = 0;          // rows whose entry was found and written
    int Overgeslagen = 0;        // rows whose entry could not be found
    bool PuntenToegekend = true; // false when place-based points were withheld
};

// Stores every row of p.Uitslagen into the participant's own entry of the
// selection (HuidigeCategorie, HuidigOnderdeel, HuidigSubOnderdeel), also
// when that entry is in a merged event of another category, and gives the
// points:
// - a combined-event part scores by its table (KiesTabelSleutel) and the
//   participant's total is added up again;
// - in a team competition a main event scores by the federation table
//   ("orva", the first TellendAantalDeelnemers of each team in performance
//   order, "D" costing 50) or, in the first division (CompetitieKeuze 2),
//   by place among the teams; with a round or part chosen only the
//   TellendAantalDeelnemers best totals of each team keep their points,
//   and the team totals are recomputed;
// - an event (or part) with a filled-in points scheme of its own scores by
//   that scheme instead of the built-in amount, with the row's place (in
//   the first division the team's rank); which rows score stays as above.
// Points are computed with the participant's own category, so that a merged
// event scores each athlete as its own page would. A row whose entry cannot
// be found is reported (Fout 3675, or 3674 for a round or part) and
// skipped. Afterwards the list is in group, heat and lane order for a
// competition and as it was otherwise; PaginaWijziging is 0, the meet is
// changed and the schedule rebuilt. The selection is the same afterwards.
PrestatieOpslag SlaPrestatiesOp(Programma& p);

} // namespace zul
