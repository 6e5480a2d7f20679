/*
 * Looks up a team's participants by position or by start number; the name and club lookups chain
 * the two, so an unknown number ends as an empty string.
 */
#include "model/ploeg.h"

namespace zul {

int TPloeg::IndexDeelnemer(std::int32_t startnummer) const {
    for (std::size_t i = 0; i < Deelnemers.size(); ++i) {
        if (Deelnemers[i]->Startnummer == startnummer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TDeelnemer* TPloeg::Deelnemer(int index) const {
    if (index < 0 || index >= AantalDeelnemers()) {
        return nullptr;
    }
    return Deelnemers[static_cast<std::size_t>(index)].get();
}

void TPloeg::VoegDeelnemerToe(std::unique_ptr<TDeelnemer> deelnemer) {
    // An empty pointer is dropped here because IndexDeelnemer dereferences the elements without a
    // check, and one empty entry would break every search that reaches it.
    if (deelnemer) {
        Deelnemers.push_back(std::move(deelnemer));
    }
}

std::string TPloeg::DeelnemerNaam(std::int32_t startnummer) const {
    const TDeelnemer* d = Deelnemer(IndexDeelnemer(startnummer));
    return d != nullptr ? VolledigeNaam(*d) : std::string();
}

std::string TPloeg::DeelnemerVereniging(std::int32_t startnummer) const {
    const TDeelnemer* d = Deelnemer(IndexDeelnemer(startnummer));
    return d != nullptr ? d->Vereniging.str() : std::string();
}

} // namespace zul
