/*
 * Walks the chosen events, makes each one the current selection, fills the working list for it and
 * hands it to the `druk` callback, which does the actual printing.
 */
#include "output/onderdeelrun.h"

namespace zul::afdruk {

int DrukPerOnderdeel(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                     bool alleenMetInschrijvingen, const OnderdeelAfdruk& druk,
                     const Voortgang& voortgang) {
    const SelectieBewaarder bewaard(p);
    a.document().Paginas.clear();
    int gedrukt = 0;
    int teller = 0;
    int vorigeCategorie = -1;
    int gedaan = 0;
    for (const OnderdeelPositie& positie : keuze) {
        if (voortgang) {
            voortgang(gedaan, static_cast<int>(keuze.size()));
        }
        ++gedaan;
        TOnderdeel* onderdeel = OnderdeelOp(*p.Wedstrijd, positie);
        // A position that no longer leads to an event is skipped, but still counts towards the
        // progress.
        if (onderdeel == nullptr) {
            continue;
        }
        // Only a change from the previous category restarts the counter, so a category's events
        // must stand together in `keuze`: categories 0, 0, 1 count 1, 2, 1.
        if (positie.Categorie != vorigeCategorie) {
            vorigeCategorie = positie.Categorie;
            teller = 0;
        }
        p.HuidigeCategorie = positie.Categorie;
        p.HuidigOnderdeel = positie.Onderdeel;
        p.HuidigSubOnderdeel = -1;
        VulUitslagenLijst(p, *onderdeel, true, false);
        if (alleenMetInschrijvingen && p.Uitslagen.empty()) {
            continue;
        }
        ++teller;
        const auto& categorie =
            *p.Wedstrijd->Categorieen[static_cast<std::size_t>(positie.Categorie)];
        druk(*onderdeel, positie, categorie.Naam.view(), teller, gedrukt == 0);
        ++gedrukt;
    }
    return gedrukt;
}

} // namespace zul::afdruk
