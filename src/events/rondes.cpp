/*
 * Builds the later rounds of an event as child events in its Onderdelen list. A TypeSeries code
 * becomes an ordered list of round kinds, and each kind becomes a child that takes its type and
 * measure from the main event. Rebuilding empties the list first, so repeated calls add no
 * duplicates, but references to earlier rounds no longer hold.
 */
#include "events/rondes.h"

#include <memory>

namespace zul {

const char* RondeAchtervoegsel(std::uint8_t soort) {
    switch (soort) {
    case Ronde::KwartFinale: return " - 1/4 finale";
    case Ronde::HalveFinale: return " - 1/2 finale";
    case Ronde::Finale: return " - finale";
    case Ronde::BLoop: return " - b-loop";
    default: return "";
    }
}

std::vector<std::uint8_t> RondesVanTypeSeries(std::uint8_t typeSeries) {
    using namespace Ronde;
    switch (typeSeries) {
    case 1: return {Finale};
    case 2: return {BLoop, Finale};
    case 3: return {HalveFinale, Finale};
    case 4: return {HalveFinale, BLoop, Finale};
    case 5: return {KwartFinale, HalveFinale, Finale};
    case 6: return {KwartFinale, HalveFinale, BLoop, Finale};
    default: return {};
    }
}

TOnderdeel& VoegRondeToe(TOnderdeel& hoofd, std::uint8_t soort) {
    auto ronde = std::make_unique<TOnderdeel>(hoofd.Naam + RondeAchtervoegsel(soort));
    ronde->TypeOnderdeel = hoofd.TypeOnderdeel;
    ronde->Prestatiegrootheid = hoofd.Prestatiegrootheid;
    ronde->Tijdstippen = {Tekst<10>("-1")};
    // In a round this field holds the round kind, not the code 1 to 6 that RondesVanTypeSeries
    // expects from a main event.
    ronde->TypeSeries = soort;
    // The names must match exactly: "800m" gets BaanKeuze 1 and OvergangsRegels 2, "200m" gets 0
    // and 1.
    const bool middenAfstand = hoofd.Naam == "600m" || hoofd.Naam == "800m" ||
                               hoofd.Naam == "1000m" || hoofd.Naam == "1500m";
    ronde->BaanKeuze = middenAfstand ? 1 : 0;
    ronde->OvergangsRegels = middenAfstand ? 2 : 1;
    hoofd.Onderdelen.push_back(std::move(ronde));
    return *hoofd.Onderdelen.back();
}

void MaakRondes(TOnderdeel& hoofd) {
    // The Onderdelen of a combined event are its parts, with the
    // participants' results: they are never replaced by rounds.
    if (hoofd.IsMeerkamp == 1) {
        return;
    }
    hoofd.Onderdelen.clear();
    for (const std::uint8_t soort : RondesVanTypeSeries(hoofd.TypeSeries)) {
        VoegRondeToe(hoofd, soort);
    }
}

void ZetFinaleAan(TOnderdeel& hoofd) {
    // A combined event has no later rounds (see MaakRondes).
    if (hoofd.IsMeerkamp == 1) {
        return;
    }
    hoofd.Finale = 1;
    hoofd.TypeSeries = 1;
    hoofd.Onderdelen.clear();
    VoegRondeToe(hoofd, Ronde::Finale);
}

} // namespace zul
