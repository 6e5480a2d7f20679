#pragma once
// The order of a team competition's standings, shared by the printed
// standings, the export and the live site.

#include <string>
#include <vector>

#include "model/categorie.h"

namespace zul {

// A team of the standings: its name, its points, its index in the
// category (the PloegNummer of its entries) and its place.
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

} // namespace zul
