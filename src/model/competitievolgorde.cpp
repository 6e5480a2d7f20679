/*
 * Ranks a category's teams on their stored totals, without recalculating them, and spells out a
 * team's points in one event, matching entries on the index each ranked row carries.
 */
#include "model/competitievolgorde.h"

#include <algorithm>

namespace zul {

std::vector<StandRegel> CompetitieVolgorde(const TCategorie& categorie) {
    std::vector<StandRegel> regels;
    for (std::size_t i = 0; i < categorie.Ploegen.size(); ++i) {
        const TPloeg& ploeg = *categorie.Ploegen[i];
        // The index is taken before sorting, which moves rows away from their team's position.
        regels.push_back({ploeg.Naam.str(), ploeg.Punten, static_cast<int>(i), 0});
    }
    // A stable sort: neighbours change places only when the earlier has
    // fewer points, so equal teams stay in the category's order.
    std::stable_sort(regels.begin(), regels.end(),
                     [](const StandRegel& a, const StandRegel& b) { return a.Punten > b.Punten; });
    for (std::size_t r = 0; r < regels.size(); ++r) {
        const bool gelijk = r > 0 && regels[r].Punten == regels[r - 1].Punten;
        // Totals 10, 8, 8, 5 give places 1, 2, 2, 4.
        regels[r].Plaats = gelijk ? regels[r - 1].Plaats : static_cast<int>(r) + 1;
    }
    return regels;
}

std::string PuntenInOnderdeel(const TOnderdeel& onderdeel, int ploegIndex) {
    std::string tekst;
    for (const auto& prestatie : onderdeel.Prestaties) {
        // Entries of 5, 0 and 3 give "5 + 3"; without points above 0 the text stays empty.
        if (prestatie->PloegNummer == ploegIndex && prestatie->Punten > 0) {
            if (!tekst.empty()) {
                tekst += " + ";
            }
            tekst += std::to_string(prestatie->Punten);
        }
    }
    return tekst;
}

} // namespace zul
