#pragma once
// Relay teams and groups of an event: the line-up of a relay team as the
// relay dialog shows it, placing that line-up in the entries, and the
// number of athletes per group that the group dialog shows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/wedstrijd.h"

namespace zul {

inline constexpr const char* kSelecteerEstafettePloeg =
    "Selecteer een ploeg waar de deelnemer aan moet worden toegevoegd";

// How a runner stands in the line-up of a relay team.
enum class LoperStand {
    MetPositie,    // "(12)": has a leg in the team
    ZonderPositie, // "[12]": in the team, without a valid leg
    ZonderPloeg,   // "<12>": in no relay team yet (open meet)
};

struct Loper {
    std::int32_t Startnummer = 0;
    LoperStand Stand = LoperStand::MetPositie;
    bool operator==(const Loper&) const = default;
};

// The runners of relay team `ploeg` of the relay event, in the dialog's
// order: those with legs 1, 2, ... up to the first leg nobody has, then the
// team's runners without a leg before that gap, then participant
// `nieuweLoper` when his entry (the last one, as ZetOpstelling takes it) is
// in no relay team yet. Other entries without a team are not listed: the
// dialog would place them in a team they never chose.
std::vector<Loper> LopersVanPloeg(const TOnderdeel& estafette, int ploeg,
                                  std::optional<std::int32_t> nieuweLoper);

// "(12) - Jan van Dijk", with "[" "]" or "<" ">" by the runner's stand.
std::string LoperRegel(const Loper& loper, std::string_view naam);

// A runner's full name (as the team's name lookup gives it) and club.
struct Lopergegevens {
    std::string Naam;
    std::string Vereniging;
    bool operator==(const Lopergegevens&) const = default;
};

// The names and clubs of the runners, found in one walk over the meet's
// participants; the current category's teams are searched first, and
// within a team the first holder of a number counts. A runner nobody
// holds gets empty texts.
std::unordered_map<std::int32_t, Lopergegevens>
GegevensVanLopers(const TWedstrijd& w, int eersteCategorie, const std::vector<Loper>& lopers);

// Exchanges the item at `index` with its neighbour above (richting -1) or
// below (+1); returns the item's new index, or `index` when it cannot move.
template <typename T> int VerplaatsLoper(std::vector<T>& lijst, int index, int richting) {
    const int doel = index + richting;
    const int n = static_cast<int>(lijst.size());
    if (index < 0 || index >= n || doel < 0 || doel >= n) {
        return index;
    }
    std::swap(lijst[static_cast<std::size_t>(index)], lijst[static_cast<std::size_t>(doel)]);
    return doel;
}

// Runners a relay team may have: the event's team size, four when none
// was set (as the events page shows it). In a competition the relay team
// is the club team, which may field MaxAantalDeelnemers relay teams (at
// least one), as the competition check counts them.
int MaxLopersPerPloeg(const TOnderdeel& estafette, bool competitie);

// Refusal of a line-up longer than MaxLopersPerPloeg; in an open meet it
// advises another team, which a competition does not offer.
std::string TeVeelLopersMelding(int maximum, int aantal, bool competitie);

// Gives the listed runners legs 1, 2, ... in team `ploeg`; each runner's
// entry in the event (the last one, as lookups do) is changed. Returns the
// number of runners placed; start numbers without an entry are skipped.
int ZetOpstelling(TOnderdeel& estafette, int ploeg, const std::vector<std::int32_t>& lopers);

// The club teams that the teams list shows for category `index` (those
// numbered with the category's position), and team `altijd` as well, so
// that a participant's own team can always be chosen.
std::vector<int> GetoondePloegen(const TCategorie& categorie, int index, int altijd);

// One line per group 1 .. AantalGroepen: "Groep n: " and its number of
// entries, counted in one pass over the entries.
std::vector<std::string> GroepRegels(const TOnderdeel& onderdeel);

// The highest group that can be chosen: the event's number of groups,
// within the 1 to 99 of the group choice.
int HoogsteGroep(const TOnderdeel& onderdeel);

} // namespace zul
