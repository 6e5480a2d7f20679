/*
 * Walks the categories and their events for a participant's entries and turns the hits into lines
 * that hold positions rather than pointers. OnderdeelVanRij resolves those positions again at each
 * call, and PrestatieVanRij then looks up the entry there by start number. A line is therefore
 * good only while the order of categories, events and parts stays the same; after a removal it can
 * name a different event.
 */
#include "model/prestatiesperpersoon.h"

#include "model/categorie.h"
#include "model/onderdeel.h"
#include "model/prestatie.h"
#include "model/wedstrijd.h"
#include "notation/prestatie.h"

namespace zul {
namespace {

bool HeeftInschrijving(const TOnderdeel& o, std::int32_t s) { return o.ZoekPrestatie(s) >= 0; }

} // namespace

std::vector<PersoonsRij> RijenVanDeelnemer(const TWedstrijd& w, std::int32_t startnummer,
                                           int categorie, bool meerdere) {
    std::vector<PersoonsRij> rijen;
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        if (!meerdere && c != categorie) {
            continue;
        }
        const TCategorie& cat = *w.Categorie(c);
        for (int i = 0; i < static_cast<int>(cat.Onderdelen.size()); ++i) {
            const TOnderdeel& o = *cat.Onderdelen[static_cast<std::size_t>(i)];
            if (!HeeftInschrijving(o, startnummer)) {
                continue;
            }
            if (meerdere) {
                // Both flags stay false in this list, also for a split event or a relay, so these
                // lines offer no group or relay team.
                PersoonsRij rij{c,
                                i,
                                -1,
                                o.Naam.str() + " (" + cat.Naam.str() + ")",
                                PrestatieHint(o.Prestatiegrootheid),
                                false,
                                false};
                rijen.push_back(std::move(rij));
                continue;
            }
            const std::string hint = "Categorie: " + cat.Naam.str();
            // The combined event itself gives no line here. A participant entered in it but in
            // none of its parts gets nothing for it.
            if (o.IsMeerkamp == 1) {
                for (int d = 0; d < o.AantalSubOnderdelen(); ++d) {
                    const TOnderdeel& deel = *o.SubOnderdeel(d);
                    // A part without his entry has nowhere to keep what is typed.
                    if (HeeftInschrijving(deel, startnummer)) {
                        rijen.push_back(
                            {c, i, d, deel.Naam.str(), hint, deel.AantalGroepen >= 2, false});
                    }
                }
                continue;
            }
            rijen.push_back({c, i, -1, o.Naam.str(), hint, o.AantalGroepen >= 2, o.IsEstafette()});
        }
    }
    return rijen;
}

TOnderdeel* OnderdeelVanRij(const TWedstrijd& w, const PersoonsRij& rij) {
    const TCategorie* c = w.Categorie(rij.Categorie);
    TOnderdeel* o = c == nullptr ? nullptr : c->Onderdeel(rij.Onderdeel);
    // One return serves two cases: o is nullptr when the position is gone, and the event itself
    // when the line has no part.
    if (o == nullptr || rij.Deel < 0) {
        return o;
    }
    return o->SubOnderdeel(rij.Deel);
}

TPrestatie* PrestatieVanRij(const TWedstrijd& w, const PersoonsRij& rij, std::int32_t startnummer) {
    const TOnderdeel* o = OnderdeelVanRij(w, rij);
    return o == nullptr ? nullptr : o->Prestatie(o->ZoekPrestatie(startnummer));
}

} // namespace zul
