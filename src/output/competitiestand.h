#pragma once
// The standings of a team competition: per category its teams ranked by
// their points, with the points each team scored in every event.

#include <string>
#include <string_view>
#include <vector>

#include "model/categorie.h"
#include "model/competitievolgorde.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/afdrukkeuze.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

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
