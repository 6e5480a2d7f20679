#pragma once
// An age and sex class of the meet, owning its events and teams.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basis/tekst.h"
#include "model/onderdeel.h"
#include "model/ploeg.h"

namespace zul {

class TCategorie {
  public:
    explicit TCategorie(std::string_view naam = {}) : Naam(naam) {}

    // A participant's count of events is a byte; beyond this many events
    // per category it would wrap round.
    static constexpr int kMaxAantalOnderdelen = 255;

    Tekst<30> Naam;
    Tekst<8> LeeftijdVan{"0"};
    Tekst<8> LeeftijdTot{"0"};
    std::uint8_t VanDitJaar = 1;
    std::uint8_t TotDitJaar = 1;
    std::uint8_t ZelfAangemaakt = 0;
    std::uint8_t Gesplitst = 0;
    std::uint8_t Geslacht = 0;
    std::uint8_t WavaCorrectie = 0;
    Tekst<30> GelijkAanCategorie;
    std::uint8_t MaxAantalOnderdelen = 0;
    std::uint8_t MaxAantalEstafettes = 0;
    std::vector<std::unique_ptr<TOnderdeel>> Onderdelen;
    std::vector<std::unique_ptr<TPloeg>> Ploegen;

    int AantalOnderdelen() const { return static_cast<int>(Onderdelen.size()); }
    int AantalPloegen() const { return static_cast<int>(Ploegen.size()); }
    TOnderdeel* Onderdeel(int index) const;
    TPloeg* Ploeg(int index) const;
    // Last event with that exact name (cut to 30 first), or -1.
    int IndexOnderdeel(std::string_view naam) const;
    // First team with that exact name, or -1.
    int IndexPloeg(std::string_view naam) const;
    // Appends; -1 (and the event is not kept) when the category already
    // holds kMaxAantalOnderdelen events.
    int VoegOnderdeelToe(std::unique_ptr<TOnderdeel> onderdeel);
    void VerwijderOnderdeel(std::string_view naam);
    // Entries of the named event over all groups; 0 when there is none.
    int AantalInschrijvingen(std::string_view naam) const;
    // Adds the one unnamed team of an open meet.
    TPloeg& VoegStandaardPloegToe(std::int32_t nummer);
};

// Category names of old files: "Veteranen" becomes "Masters", any case.
std::string VervangVeteranen(std::string_view naam);
// Applies that renaming to a category read from a file of the given version.
void HernoemOudeCategorie(TCategorie& categorie, double versie);

} // namespace zul
