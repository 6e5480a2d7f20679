#pragma once
// The one open meet and its categories.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basis/tekst.h"
#include "model/categorie.h"

namespace zul {

class TWedstrijd {
  public:
    Tekst<30> Naam;
    Tekst<10> Datum;
    Tekst<10> DatumTot;
    Tekst<30> Plaats;
    Tekst<25> Vereniging;
    Tekst<25> Poulenummer;
    std::uint8_t Tijdwaarneming = 2; // 1 hand, 2 electronic
    std::uint8_t Finales = 0;
    std::uint8_t Finales2 = 0;
    std::uint8_t Windmeting = 1;
    std::uint8_t WedstrijdType = 2; // 1 competition, 2 any other meet
    std::uint8_t CompetitieKeuze = 0;
    std::uint8_t Locatie = 1; // 1 outdoor, 0 indoor
    std::uint8_t AantalRondLanen = 6;
    std::uint8_t AantalSprintLanen = 8;
    Tekst<30> ReserveTekst;
    std::int32_t ReserveGetal1 = 0;
    std::int32_t ReserveGetal2 = 0;
    std::array<std::uint8_t, 4> ReserveBytes1{9, 9, 9, 9};
    std::array<std::uint8_t, 3> ReserveBytes2{0, 0, 0};

    std::vector<std::unique_ptr<TCategorie>> Categorieen;

    int AantalCategorieen() const { return static_cast<int>(Categorieen.size()); }
    TCategorie* Categorie(int index) const;
    // Last category with that exact name (cut to 30), or -1.
    int IndexCategorie(std::string_view naam) const;
    // With a name: events of that category, -1 when unknown; without: all
    // main events of the meet.
    int AantalOnderdelen() const;
    int AantalOnderdelen(std::string_view categorieNaam) const;

    // Events of the category at that index, 0 when there is none.
    int AantalOnderdelenVan(int categorie) const;
    // Names of an event and of one of its rounds/parts; empty when the
    // indices name nothing.
    std::string OnderdeelNaam(int categorie, int onderdeel) const;
    std::string SubOnderdeelNaam(int categorie, int onderdeel, int sub) const;

    bool IsMeerdaags() const { return !DatumTot.empty(); }
    bool IsCompetitie() const { return WedstrijdType == 1; }
    bool IsStandaardCompetitie() const { return WedstrijdType == 1 && CompetitieKeuze <= 6; }

    // Start number of the first participant that matches, or -1; see the
    // algorithm in the source.
    std::int32_t ZoekDeelnemer(std::int32_t licentienummer, std::int32_t startnummer,
                               std::string_view geboortedatum, std::string_view achternaam,
                               std::string_view tussenvoegsels, std::string_view voornaam) const;
    TDeelnemer* VindDeelnemer(std::int32_t startnummer) const;

    void ZetTijdwaarneming(std::uint8_t tijdwaarneming);
    void ZetWindmeting(std::uint8_t windmeting);
    void TelOnderdelenDeelnemers();
};

// Caption of a CompetitieKeuze value; empty for 0 and unknown values.
std::string CompetitieNaam(int competitieKeuze);

// Visits an event and, when it has rounds or parts that are visited,
// each of them.
template <typename F> void VoorElkOnderdeelEnSub(TOnderdeel& onderdeel, F&& f) {
    f(onderdeel);
    if (onderdeel.HeeftSubOnderdelen()) {
        for (auto& sub : onderdeel.Onderdelen) {
            f(*sub);
        }
    }
}

} // namespace zul
