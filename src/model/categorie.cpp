/*
 * Looks up, adds and removes the events and teams a category owns, and gives categories of old
 * files their present name. Searches turn a name into an index, with -1 for no match, and the
 * index getters turn that into a pointer, so the two can be chained without a check in between.
 * The vectors keep ownership.
 */
#include "model/categorie.h"

#include <cmath>

namespace zul {

TOnderdeel* TCategorie::Onderdeel(int index) const {
    if (index < 0 || index >= AantalOnderdelen()) {
        return nullptr;
    }
    return Onderdelen[static_cast<std::size_t>(index)].get();
}

TPloeg* TCategorie::Ploeg(int index) const {
    if (index < 0 || index >= AantalPloegen()) {
        return nullptr;
    }
    return Ploegen[static_cast<std::size_t>(index)].get();
}

int TCategorie::IndexOnderdeel(std::string_view naam) const {
    const std::string gezocht = Knip(naam, 30);
    // Testing i before lowering it lets the unsigned counter end at 0 without wrapping, and an
    // empty list never enters the loop.
    for (std::size_t i = Onderdelen.size(); i-- > 0;) {
        if (Onderdelen[i]->Naam == gezocht) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TCategorie::IndexPloeg(std::string_view naam) const {
    const std::string gezocht = Knip(naam, 30);
    for (std::size_t i = 0; i < Ploegen.size(); ++i) {
        if (Ploegen[i]->Naam == gezocht) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TCategorie::VoegOnderdeelToe(std::unique_ptr<TOnderdeel> onderdeel) {
    // On refusal the parameter still owns the event, which is destroyed on return.
    if (AantalOnderdelen() >= kMaxAantalOnderdelen) {
        return -1;
    }
    Onderdelen.push_back(std::move(onderdeel));
    return AantalOnderdelen() - 1;
}

void TCategorie::VerwijderOnderdeel(std::string_view naam) {
    const int i = IndexOnderdeel(naam);
    if (i >= 0) {
        Onderdelen.erase(Onderdelen.begin() + i);
    }
}

int TCategorie::AantalInschrijvingen(std::string_view naam) const {
    // An unknown name passes -1 on to the getter, which answers null, hence the 0.
    const TOnderdeel* o = Onderdeel(IndexOnderdeel(naam));
    return o != nullptr ? o->AantalPrestaties(255) : 0;
}

TPloeg& TCategorie::VoegStandaardPloegToe(std::int32_t nummer) {
    Ploegen.push_back(std::make_unique<TPloeg>("", nummer));
    return *Ploegen.back();
}

std::string VervangVeteranen(std::string_view naam) {
    static constexpr std::string_view kOud = "veteranen";
    std::string uit;
    std::size_t i = 0;
    while (i < naam.size()) {
        if (GelijkOngeachtHoofdletters(naam.substr(i, kOud.size()), kOud)) {
            uit += "Masters";
            i += kOud.size();
        } else {
            uit += naam[i++];
        }
    }
    return Knip(uit, 30);
}

void HernoemOudeCategorie(TCategorie& categorie, double versie) {
    // The version is rounded before the test: 26.4 counts as 26 and is renamed, 26.9 counts as 27
    // and is left alone.
    if (std::nearbyint(versie) < 27.0) {
        categorie.Naam = VervangVeteranen(categorie.Naam);
        categorie.GelijkAanCategorie = VervangVeteranen(categorie.GelijkAanCategorie);
    }
}

} // namespace zul
