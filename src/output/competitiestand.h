#pragma once
// The standings of a team competition: per category its teams ranked by
// their points, with the points each team scored in every event.

#include <string>
#include <string_view>
#include <vector>

#include "model/categorie.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/afdrukkeuze.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// A team of the standings: its name, its points and its index in the
// category (the PloegNummer of its entries).
struct StandRegel {
    std::string Naam;
    int Punten = 0;
    int Index = 0;
    int Plaats = 0;
};

// The category's teams by points, highest first; teams with equal points
// keep the category's order and share the place of the first of them.
std::vector<StandRegel> CompetitieVolgorde(const TCategorie& categorie);

// The points of the team's entries in the event that count (above 0), in
// list order, joined by " + ".
std::string PuntenInOnderdeel(const TOnderdeel& onderdeel, int ploegIndex);

// Prints the standings of the category under the meet lines. With
// `eerste` a fresh landscape preview is started; otherwise the table
// follows the one before it, on a new page when it does not fit.
void PrintCompetitieStand(Afdruk& a, Programma& p, const TCategorie& categorie,
                          std::string_view categorieNaam, bool eerste);

// The standings of the chosen categories into a fresh document. A meet
// that is not a competition has no standings: no pages, 0 returned.
// Returns the number of categories printed.
int DrukCompetitieStanden(Afdruk& a, Programma& p, const AfdrukKeuze& keuze,
                          const Voortgang& voortgang = {});

} // namespace zul::afdruk
