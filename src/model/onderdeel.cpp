/*
 * Looks up, adds and removes entries of an event, and keeps its notation in step with its timing.
 * Entries are found by start number, and those of rounds or parts sit in the child events' own
 * lists. Enrolling and withdrawing therefore touch the event first and then its direct children,
 * one level deep.
 */
#include "model/onderdeel.h"

#include <algorithm>

namespace zul {

// 255 stands for all groups, so a group with that number cannot be counted on its own.
int TOnderdeel::AantalPrestaties(int groep) const {
    if (groep == 255) {
        return static_cast<int>(Prestaties.size());
    }
    return static_cast<int>(std::count_if(Prestaties.begin(), Prestaties.end(),
                                          [groep](const auto& p) { return p->Groep == groep; }));
}

int TOnderdeel::ZoekPrestatie(std::int32_t startnummer) const {
    // Walks backwards so that the latest entry wins; the test comes before the decrement, so three
    // entries give 2, 1, 0 and an empty list gives no step.
    for (std::size_t i = Prestaties.size(); i-- > 0;) {
        if (Prestaties[i]->Startnummer == startnummer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TPrestatie* TOnderdeel::Prestatie(int index) const {
    if (index < 0 || index >= static_cast<int>(Prestaties.size())) {
        return nullptr;
    }
    return Prestaties[static_cast<std::size_t>(index)].get();
}

TOnderdeel* TOnderdeel::SubOnderdeel(int index) const {
    if (index < 0 || index >= AantalSubOnderdelen()) {
        return nullptr;
    }
    return Onderdelen[static_cast<std::size_t>(index)].get();
}

std::string TOnderdeel::EersteTijdstip() const {
    return Tijdstippen.empty() ? std::string("0.00") : Tijdstippen.front().str();
}

// With timing below 2, notation 5 becomes 4; with 2 or higher, 4 becomes 5. Notations outside the
// pairs, such as 3 or 9, come back unchanged.
std::uint8_t GrootheidVoorTijdwaarneming(std::uint8_t grootheid, std::uint8_t tijdwaarneming) {
    if (tijdwaarneming < 2) {
        if (grootheid == 2 || grootheid == 5 || grootheid == 8) {
            return static_cast<std::uint8_t>(grootheid - 1);
        }
    } else if (grootheid == 1 || grootheid == 4 || grootheid == 7) {
        return static_cast<std::uint8_t>(grootheid + 1);
    }
    return grootheid;
}

void TOnderdeel::ZetTijdwaarneming(std::uint8_t tijdwaarneming) {
    Tijdwaarneming = tijdwaarneming;
    Prestatiegrootheid = GrootheidVoorTijdwaarneming(Prestatiegrootheid, tijdwaarneming);
}

// Does not look for an existing entry, so a second call adds a second one. The returned reference
// outlives growth of the list, because the list holds pointers and the entry itself stays put.
TPrestatie& TOnderdeel::SchrijfIn(std::int32_t startnummer, std::int32_t ploegNummer) {
    auto p = std::make_unique<TPrestatie>(startnummer);
    p->PloegNummer = ploegNummer;
    TPrestatie& hoofd = *p;
    Prestaties.push_back(std::move(p));
    if (IsMeerkamp == 1) {
        for (auto& deel : Onderdelen) {
            auto dp = std::make_unique<TPrestatie>(startnummer);
            dp->PloegNummer = ploegNummer;
            deel->Prestaties.push_back(std::move(dp));
        }
    }
    return hoofd;
}

// Takes out all entries with this number, duplicates included, where ZoekPrestatie would find just
// the last.
void TOnderdeel::SchrijfUit(std::int32_t startnummer) {
    auto weg = [startnummer](TOnderdeel& o) {
        std::erase_if(o.Prestaties, [startnummer](const auto& p) { return p->Startnummer == startnummer; });
    };
    weg(*this);
    if (HeeftSubOnderdelen()) {
        for (auto& sub : Onderdelen) {
            weg(*sub);
        }
    }
}

bool TOnderdeel::HeeftInschrijving(std::int32_t startnummer, bool ookSubOnderdelen) const {
    if (ZoekPrestatie(startnummer) >= 0) {
        return true;
    }
    if (ookSubOnderdelen) {
        for (const auto& sub : Onderdelen) {
            if (sub->ZoekPrestatie(startnummer) >= 0) {
                return true;
            }
        }
    }
    return false;
}

} // namespace zul
