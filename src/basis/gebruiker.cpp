/*
 * Answers Ok when that is the only button and Nee otherwise, also for JaNeeAnnuleer; SoortNaam
 * falls back to "bericht" for values outside the enumerators.
 */
#include "basis/gebruiker.h"

namespace zul {

Antwoord StilleGebruiker::vraag(Soort, std::string_view, Knoppen knoppen) {
    return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
}

const char* SoortNaam(Soort soort) {
    switch (soort) {
    case Soort::Informatie: return "informatie";
    case Soort::Waarschuwing: return "waarschuwing";
    case Soort::Fout: return "fout";
    case Soort::Bevestiging: return "bevestiging";
    case Soort::Gewoon: return "bericht";
    }
    return "bericht";
}

} // namespace zul
