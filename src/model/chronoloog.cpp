/*
 * Flattens the events of all categories, with their parts or rounds, into one list of rows sorted
 * by day and start time. Each row copies the names, time and day, and holds indexes back into the
 * meet, so the list must be rebuilt after events or categories are added, removed or moved.
 */
#include "model/chronoloog.h"

#include <algorithm>

namespace zul {

bool IsGeenTijdstip(std::string_view tijdstip) {
    return tijdstip.empty() || tijdstip == "0.00" || tijdstip == "-1";
}

int VergelijkChronoloog(const THChronoloog& a, const THChronoloog& b) {
    if (a.Dag != b.Dag) {
        return a.Dag < b.Dag ? -1 : 1;
    }
    const bool aGeen = IsGeenTijdstip(a.Tijdstip);
    const bool bGeen = IsGeenTijdstip(b.Tijdstip);
    if (aGeen || bGeen) {
        return aGeen == bGeen ? 0 : (aGeen ? 1 : -1);
    }
    // Plain byte order, as the schedule has always sorted times.
    const int c = a.Tijdstip.str().compare(b.Tijdstip.str());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool EerderInChronoloog(const THChronoloog& a, const THChronoloog& b) {
    return VergelijkChronoloog(a, b) < 0;
}

namespace {

bool ZonderPrestaties(const TOnderdeel& o) {
    // Also true for an event without entries, since none_of holds for an empty list.
    return std::none_of(o.Prestaties.begin(), o.Prestaties.end(),
                        [](const auto& pr) { return !pr->Prestatie.empty(); });
}

THChronoloog MaakRegel(TOnderdeel& o, const TCategorie& c, int categorie, int onderdeel, int sub) {
    // Must come before front(), which is undefined on an empty list. This write is why the event
    // is passed as non-const.
    if (o.Tijdstippen.empty()) {
        o.Tijdstippen.emplace_back("0.00");
    }
    THChronoloog r;
    r.Tijdstip = o.Tijdstippen.front();
    r.Categorie = c.Naam;
    r.Onderdeel = o.Naam;
    r.CategorieIndex = categorie;
    r.OnderdeelIndex = onderdeel;
    r.SubOnderdeelIndex = sub;
    r.ZonderPrestaties = ZonderPrestaties(o) ? 1 : 0;
    r.Dag = o.Dag;
    return r;
}

} // namespace

void BouwChronoloog(Programma& p) {
    p.Chronoloog.clear();
    if (!p.Wedstrijd) {
        return;
    }
    const auto& cats = p.Wedstrijd->Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const auto& onderdelen = cats[c]->Onderdelen;
        for (std::size_t o = 0; o < onderdelen.size(); ++o) {
            TOnderdeel& e = *onderdelen[o];
            const int ci = static_cast<int>(c);
            const int oi = static_cast<int>(o);
            // Sub-index -1 marks the row of the event itself. Rows of parts share its event index
            // and add their own position, but sort by their own day and time, so they may end up
            // away from it.
            p.Chronoloog.push_back(MaakRegel(e, *cats[c], ci, oi, -1));
            if (e.HeeftSubOnderdelen()) {
                for (std::size_t s = 0; s < e.Onderdelen.size(); ++s) {
                    p.Chronoloog.push_back(
                        MaakRegel(*e.Onderdelen[s], *cats[c], ci, oi, static_cast<int>(s)));
                }
            }
        }
    }
    std::stable_sort(p.Chronoloog.begin(), p.Chronoloog.end(), EerderInChronoloog);
}

} // namespace zul
