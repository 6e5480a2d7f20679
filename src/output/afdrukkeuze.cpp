/*
 * Turns one print choice into pages: the choice is resolved to events or categories in the meet,
 * and BouwAfdruk hands it to the printout for the chosen kind of list. An explicit list of
 * positions takes precedence over the category, event and round numbers in both resolving
 * functions.
 */
#include "output/afdrukkeuze.h"

#include <algorithm>

#include "output/aantaldeelnemers.h"
#include "output/competitiestand.h"
#include "output/deelnemerslijst.h"
#include "output/diplomas.h"
#include "output/etiketten.h"
#include "output/jurylijst.h"
#include "output/tijdschema.h"
#include "output/uitslagendruk.h"

namespace zul::afdruk {

// Explicit positions are returned untouched, in the order given and each with its own
// SubOnderdeel. Otherwise the one chosen round or part is stamped on every event found.
std::vector<OnderdeelPositie> GekozenOnderdelen(const TWedstrijd& w, const AfdrukKeuze& keuze) {
    if (!keuze.posities.empty()) {
        return keuze.posities;
    }
    std::vector<OnderdeelPositie> posities = KiesOnderdelen(w, keuze.categorie, keuze.onderdeel);
    for (OnderdeelPositie& positie : posities) {
        positie.SubOnderdeel = keuze.subOnderdeel;
    }
    return posities;
}

// Positions in categories 3, 1 and 3 give 1 and 3: duplicates are dropped, then sorting restores
// meet order. Without positions a negative category selects all, and a number past the last
// category selects none.
std::vector<int> GekozenCategorieen(const TWedstrijd& w, const AfdrukKeuze& keuze) {
    std::vector<int> categorieen;
    if (!keuze.posities.empty()) {
        for (const OnderdeelPositie& positie : keuze.posities) {
            if (std::find(categorieen.begin(), categorieen.end(), positie.Categorie) ==
                categorieen.end()) {
                categorieen.push_back(positie.Categorie);
            }
        }
        std::sort(categorieen.begin(), categorieen.end());
        return categorieen;
    }
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        if (keuze.categorie < 0 || c == keuze.categorie) {
            categorieen.push_back(c);
        }
    }
    return categorieen;
}

// The old pages go first, so a call without a meet also leaves an empty document. The
// SelectieBewaarder must stay a named local: it has to live until the return, after the printouts
// have replaced the working lists.
int BouwAfdruk(Afdruk& a, Programma& p, const AfdrukKeuze& keuze, const Voortgang& voortgang) {
    a.document().Paginas.clear();
    if (!p.Wedstrijd) {
        return 0;
    }
    // Every printout builds working lists of its own; the results page may
    // still hold unsaved rows in the list it showed, so it comes back.
    const SelectieBewaarder bewaard(p);
    const std::vector<OnderdeelPositie> onderdelen = GekozenOnderdelen(*p.Wedstrijd, keuze);
    int gemaakt = 0;
    // The time schedule counts as one printout whatever positive number PrintTijdschema returns.
    // Labels, diplomas and standings receive the whole choice instead of the resolved events; the
    // standings, for instance, derive their categories from it with GekozenCategorieen.
    switch (keuze.lijst) {
    case Lijst::Tijdschema: gemaakt = PrintTijdschema(a, p) > 0 ? 1 : 0; break;
    case Lijst::Deelnemerslijst:
        gemaakt = DrukDeelnemerslijsten(a, p, onderdelen, voortgang);
        break;
    case Lijst::AantalDeelnemers:
        gemaakt = DrukAantalDeelnemers(a, p, onderdelen, voortgang);
        break;
    case Lijst::Jurylijst: gemaakt = DrukJuryLijsten(a, p, onderdelen, voortgang); break;
    case Lijst::Uitslagen: gemaakt = DrukUitslagen(a, p, onderdelen, voortgang); break;
    case Lijst::Etiketten: gemaakt = DrukEtiketten(a, p, keuze, voortgang); break;
    case Lijst::Diplomas: gemaakt = DrukDiplomas(a, p, keuze, voortgang); break;
    case Lijst::Competitiestanden: gemaakt = DrukCompetitieStanden(a, p, keuze, voortgang); break;
    }
    return gemaakt;
}

} // namespace zul::afdruk
