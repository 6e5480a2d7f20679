#pragma once
// The table headers above the printed grids: bold lines at (PrintX,
// PrintY), each moving PrintY down 4 mm.

#include <string_view>

#include "model/wedstrijd.h"
#include "output/afdruk.h"

namespace zul::afdruk {

// The meet line of the result and participant lists: name, club, place
// and, in a competition with a pool number, the pool.
std::string WedstrijdRegel(const TWedstrijd& wedstrijd);
// The date of meet day `dag` (1 is the meet's first day).
std::string DatumVanDag(const TWedstrijd& wedstrijd, int dag);

void printtabelheader(Afdruk& a, std::string_view categorie, std::string_view onderdeel,
                      bool nietIngedeeld, int groep, int aantalGroepen, int aantalSeries, int serie,
                      int typeOnderdeel);
void printtabelheaderUitslagen(Afdruk& a, const TWedstrijd& wedstrijd, std::string_view categorie,
                               std::string_view onderdeel, bool nietIngedeeld, int dag, int groep,
                               int aantalGroepen, int aantalSeries, int serie, int typeOnderdeel);
void printtabelheaderUitslagenMK(Afdruk& a, const TWedstrijd& wedstrijd, std::string_view categorie,
                                 std::string_view onderdeel, bool nietIngedeeld, int dag, int groep,
                                 int aantalGroepen, std::string_view dagTekst);
void printtabelheaderDeelnemerslijst(Afdruk& a, const TWedstrijd& wedstrijd,
                                     std::string_view categorie, std::string_view onderdeel,
                                     int dag);

} // namespace zul::afdruk
