#pragma once
// The events of one participant as the results-per-person page lists them:
// one line per event (per part of a combined event), with the entry each
// line writes its best performance, group and relay team into.

#include <cstdint>
#include <string>
#include <vector>

namespace zul {

class TWedstrijd;
class TOnderdeel;
class TPrestatie;

struct PersoonsRij {
    int Categorie = -1;
    int Onderdeel = -1;
    int Deel = -1; // the part of a combined event; -1 for the event itself
    std::string Naam;
    std::string Hint;
    bool MetGroep = false; // the event or part is split in groups
    bool MetPloeg = false; // a relay: the line takes the relay team number
};

// The lines of participant `startnummer`. In one category (`categorie`),
// each event holding his entry gives a line, a combined event one per part
// holding it; with `meerdere` (the "x" mark) every category is searched
// and each event gives one line naming its category, without parts.
std::vector<PersoonsRij> RijenVanDeelnemer(const TWedstrijd& w, std::int32_t startnummer,
                                           int categorie, bool meerdere);

// The event or part a line stands for; nullptr when the meet no longer has it.
TOnderdeel* OnderdeelVanRij(const TWedstrijd& w, const PersoonsRij& rij);

// The participant's own entry there; nullptr when there is none.
TPrestatie* PrestatieVanRij(const TWedstrijd& w, const PersoonsRij& rij, std::int32_t startnummer);

} // namespace zul
