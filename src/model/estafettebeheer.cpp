/*
 * Works out who runs in a relay team, in which order, and how entries spread over the groups of an
 * event. Team, leg and group are stored in the event's entries, not in the participant's record.
 * LopersVanPloeg reads a line-up from those entries, GegevensVanLopers and LoperRegel supply its
 * display text, and ZetOpstelling writes an ordered list back as legs 1, 2 and on.
 * MaxLopersPerPloeg gives the limit for a line-up, but ZetOpstelling does not check it itself.
 */
#include "model/estafettebeheer.h"

#include <algorithm>
#include <array>

namespace zul {

std::vector<Loper> LopersVanPloeg(const TOnderdeel& estafette, int ploeg,
                                  std::optional<std::int32_t> nieuweLoper) {
    // One pass: the team's entries bucketed by leg, in list order.
    std::array<std::vector<const TPrestatie*>, 256> perPositie;
    // Legs are not required to be unique or gapless, so entries are gathered per leg before the
    // order is decided.
    for (const auto& pr : estafette.Prestaties) {
        if (pr->PloegNummer == ploeg) {
            perPositie[pr->EstafettePositie].push_back(pr.get());
        }
    }
    std::vector<Loper> lopers;
    std::size_t gat = 1;
    // Stops at the first leg without a runner. With legs 1, 2 and 4 filled, gat ends at 3: the
    // runners of 1 and 2 have a valid leg, the one on 4 is listed below as ZonderPositie. Two
    // runners on the same leg are both listed.
    while (gat < perPositie.size() && !perPositie[gat].empty()) {
        for (const TPrestatie* pr : perPositie[gat]) {
            lopers.push_back({pr->Startnummer, LoperStand::MetPositie});
        }
        ++gat;
    }
    for (const auto& pr : estafette.Prestaties) {
        if (pr->PloegNummer == ploeg &&
            (pr->EstafettePositie == 0 || pr->EstafettePositie >= gat)) {
            lopers.push_back({pr->Startnummer, LoperStand::ZonderPositie});
        }
    }
    // For team -1 the loops above have already collected the entries without a team, so adding the
    // new runner would list him twice.
    if (nieuweLoper && ploeg != -1) {
        const TPrestatie* laatste = nullptr;
        for (const auto& pr : estafette.Prestaties) {
            if (pr->Startnummer == *nieuweLoper) {
                laatste = pr.get();
            }
        }
        if (laatste != nullptr && laatste->PloegNummer == -1) {
            lopers.push_back({*nieuweLoper, LoperStand::ZonderPloeg});
        }
    }
    return lopers;
}

std::string LoperRegel(const Loper& loper, std::string_view naam) {
    // Indexed by the value of LoperStand, so the pairs must stay in the order of that enum.
    static constexpr std::array<std::array<const char*, 2>, 3> haken{
        {{"(", ")"}, {"[", "]"}, {"<", ">"}}};
    const auto& h = haken[static_cast<std::size_t>(loper.Stand)];
    return std::string(h[0]) + std::to_string(loper.Startnummer) + h[1] + " - " + std::string(naam);
}

std::unordered_map<std::int32_t, Lopergegevens>
GegevensVanLopers(const TWedstrijd& w, int eersteCategorie, const std::vector<Loper>& lopers) {
    std::unordered_map<std::int32_t, Lopergegevens> namen;
    for (const Loper& l : lopers) {
        // Each runner gets an empty record up front, which remains if nobody holds the number. A
        // number listed twice takes one place, so teVinden counts distinct numbers.
        namen.try_emplace(l.Startnummer);
    }
    std::size_t teVinden = namen.size();
    std::unordered_map<std::int32_t, bool> gevonden;
    auto zoekIn = [&](const TCategorie& c) {
        for (const auto& ploeg : c.Ploegen) {
            for (const auto& d : ploeg->Deelnemers) {
                const auto it = namen.find(d->Startnummer);
                // The first holder met wins: once a number is in gevonden, later holders neither
                // overwrite the texts nor lower teVinden again.
                if (it != namen.end() && gevonden.try_emplace(d->Startnummer, true).second) {
                    it->second = {VolledigeNaam(*d), d->Vereniging.str()};
                    --teVinden;
                }
            }
        }
    };
    // Searched first so that its holder of a number takes precedence; the loop below then skips
    // this category and ends as soon as no number is left to find.
    if (const TCategorie* eigen = w.Categorie(eersteCategorie)) {
        zoekIn(*eigen);
    }
    for (int c = 0; c < w.AantalCategorieen() && teVinden > 0; ++c) {
        if (c != eersteCategorie) {
            zoekIn(*w.Categorie(c));
        }
    }
    return namen;
}

int MaxLopersPerPloeg(const TOnderdeel& estafette, bool competitie) {
    // A team size of 0 means not set. With size 0 and MaxAantalDeelnemers 2, a competition allows
    // 2 * 4 = 8 runners and an open meet 4.
    const int perPloeg =
        estafette.EstafetteAantalPerPloeg == 0 ? 4 : estafette.EstafetteAantalPerPloeg;
    return competitie ? std::max<int>(estafette.MaxAantalDeelnemers, 1) * perPloeg : perPloeg;
}

std::string TeVeelLopersMelding(int maximum, int aantal, bool competitie) {
    const std::string telling = " lopers; in deze opstelling staan er " + std::to_string(aantal);
    if (competitie) {
        return "Een vereniging mag bij dit onderdeel ten hoogste " + std::to_string(maximum) +
               telling + ".";
    }
    return "Een estafetteploeg van dit onderdeel heeft ten hoogste " + std::to_string(maximum) +
           telling + ". Kies een andere ploeg of maak een nieuwe ploeg aan.";
}

// Runners who are not in the list keep their old team and leg, so a caller that drops someone from
// a team has to clear that entry itself.
int ZetOpstelling(TOnderdeel& estafette, int ploeg, const std::vector<std::int32_t>& lopers) {
    // Only the listed numbers are looked up, in one walk; the last entry of
    // a number counts, as in the event's lookup.
    std::unordered_map<std::int32_t, TPrestatie*> perStartnummer;
    for (const std::int32_t s : lopers) {
        perStartnummer.try_emplace(s, nullptr);
    }
    for (const auto& pr : estafette.Prestaties) {
        const auto it = perStartnummer.find(pr->Startnummer);
        if (it != perStartnummer.end()) {
            // Overwriting on each match is what makes the last entry of a number count.
            it->second = pr.get();
        }
    }
    int positie = 0;
    for (const std::int32_t s : lopers) {
        TPrestatie* pr = perStartnummer[s];
        if (pr == nullptr) {
            continue;
        }
        // Raised only for a runner with an entry, so skipped numbers leave no gap: for 5, 9 and 7,
        // where 9 has no entry, runner 5 gets leg 1 and runner 7 leg 2, and the result is 2.
        ++positie;
        pr->PloegNummer = ploeg;
        pr->EstafettePositie = AantalAlsByte(positie);
    }
    return positie;
}

// Returns indexes into the category's team list, not team numbers. Team altijd appears once, in
// its normal place, even when its number matches as well.
std::vector<int> GetoondePloegen(const TCategorie& categorie, int index, int altijd) {
    std::vector<int> ploegen;
    for (int i = 0; i < categorie.AantalPloegen(); ++i) {
        if (categorie.Ploeg(i)->Nummer == index || i == altijd) {
            ploegen.push_back(i);
        }
    }
    return ploegen;
}

std::vector<std::string> GroepRegels(const TOnderdeel& onderdeel) {
    const int groepen = std::max(onderdeel.AantalGroepen, 0);
    // One slot more than there are groups, so a group number is its own index; slot 0 stays
    // unused. Entries with a group outside 1 to groepen are left out of the counts.
    std::vector<int> aantal(static_cast<std::size_t>(groepen) + 1, 0);
    for (const auto& pr : onderdeel.Prestaties) {
        if (pr->Groep >= 1 && pr->Groep <= groepen) {
            ++aantal[pr->Groep];
        }
    }
    std::vector<std::string> regels;
    regels.reserve(static_cast<std::size_t>(groepen));
    for (int n = 1; n <= groepen; ++n) {
        regels.push_back("Groep " + std::to_string(n) + ": " +
                         std::to_string(aantal[static_cast<std::size_t>(n)]));
    }
    return regels;
}

// An event with 0 groups still offers group 1, and one with 150 offers 99.
int HoogsteGroep(const TOnderdeel& onderdeel) { return std::clamp(onderdeel.AantalGroepen, 1, 99); }

} // namespace zul
