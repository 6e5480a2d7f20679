#pragma once
// An event of a category, a round of such an event, or a part of a
// combined event: one record type serves all three.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basis/tekst.h"
#include "model/prestatie.h"
#include "model/puntentelling.h"

namespace zul {

// Kinds of event (TypeOnderdeel).
namespace Type {
constexpr std::uint8_t HoogPolshoog = 0;
constexpr std::uint8_t Springen = 1;
constexpr std::uint8_t Werpen = 2;
constexpr std::uint8_t Sprint = 3;
constexpr std::uint8_t HordenSprint = 4;
constexpr std::uint8_t HordenLang = 5;
constexpr std::uint8_t Estafette = 6;
constexpr std::uint8_t LoopTijd = 7;
constexpr std::uint8_t LoopAfstand = 8;
constexpr std::uint8_t Meerkamp = 9;
} // namespace Type

// Round kinds of a round record (its TypeSeries).
namespace Ronde {
constexpr std::uint8_t KwartFinale = 1;
constexpr std::uint8_t HalveFinale = 2;
constexpr std::uint8_t Finale = 3;
constexpr std::uint8_t BLoop = 4;
} // namespace Ronde

class TOnderdeel {
public:
    explicit TOnderdeel(std::string_view naam = {}) : Naam(naam) {}

    Tekst<30> Naam;
    std::uint8_t Tijdwaarneming = 2;
    Tekst<30> Reserve1;
    std::uint8_t UitslagenType = 1;
    std::uint8_t Windmeting = 1;
    std::uint8_t Finale = 0;
    std::uint8_t AantalAtletenInFinale = 0;
    Tekst<30> Reserve2;
    std::int32_t SamenvoegenCategorie = -1;
    std::int32_t SamenvoegenOnderdeel = -1;
    std::int32_t SamenvoegenSubOnderdeel = -1;
    std::uint8_t TypeOnderdeel = 0;
    std::uint8_t Baan1Gebruiken = 1;
    std::uint8_t Baan2Gebruiken = 1;
    std::uint8_t TypeSeries = 0;
    std::uint8_t BaanKeuze = 0;
    std::uint8_t MaxAantalDPS = 0;
    std::uint8_t OvergangsRegels = 0;
    Tekst<15> Locatie;
    std::int32_t AantalGroepen = 1;
    std::uint8_t HeeftPuntentelling = 0;
    std::uint8_t PuntentellingOpgeslagen = 0;
    std::uint8_t AantalPogingen = 0;
    std::uint8_t AantalPogingenFinale = 0;
    std::uint8_t AantalPogingenPerHoogte = 0;
    Tekst<8> Aanvangshoogte;
    Tekst<200> Vervolghoogten;
    Tekst<15> KwalificatieEis;
    Tekst<15> GewichtMateriaal;
    Tekst<15> HordenHoogte;
    Tekst<15> NederlandsRecord;
    std::vector<Tekst<10>> Tijdstippen{Tekst<10>("0.00")};
    std::uint8_t Dag = 1;
    std::uint8_t LeeftijdsFactorGebruikt = 0;
    std::uint8_t Prestatiegrootheid = 0;
    std::uint8_t EstafetteAantalPerPloeg = 0;
    std::uint8_t TellendAantalDeelnemers = 0;
    std::uint8_t MaxAantalDeelnemers = 0;
    std::uint8_t Reserve3 = 0;
    std::uint8_t IsMeerkamp = 0;
    std::uint8_t Reserve4 = 1;
    std::uint8_t Reserve5 = 0;
    std::uint8_t Standaard = 1;
    std::vector<Tekst<4>> Hoogtes;
    std::uint8_t AantalFinales = 0;
    std::vector<Tekst<30>> EstafettePloegen;
    std::vector<std::unique_ptr<TOnderdeel>> Onderdelen;
    std::vector<std::unique_ptr<TPrestatie>> Prestaties;
    std::vector<std::unique_ptr<TPuntentelling>> Puntentellingen;

    // Entries counted over one group, or over all groups with 255.
    int AantalPrestaties(int groep = 255) const;
    // Position of the participant's entry, the last one when there are
    // several; -1 when there is none.
    int ZoekPrestatie(std::int32_t startnummer) const;
    TPrestatie* Prestatie(int index) const;
    TOnderdeel* SubOnderdeel(int index) const;
    int AantalSubOnderdelen() const { return static_cast<int>(Onderdelen.size()); }

    // Rounds or combined-event parts are visited for this event.
    bool HeeftSubOnderdelen() const { return IsMeerkamp == 1 || Finale == 1; }
    bool IsVeldOnderdeel() const { return TypeOnderdeel <= Type::Werpen; }
    bool IsLoopOnderdeel() const { return TypeOnderdeel >= Type::Sprint; }
    bool IsSprintBaanOnderdeel() const {
        return TypeOnderdeel == Type::Sprint || TypeOnderdeel == Type::HordenSprint;
    }
    bool IsRondeBaanOnderdeel() const { return TypeOnderdeel >= Type::HordenLang; }
    bool IsEstafette() const { return TypeOnderdeel == Type::Estafette; }

    // 0 is used as 8 and 3 respectively.
    int AtletenInFinale() const { return AantalAtletenInFinale == 0 ? 8 : AantalAtletenInFinale; }
    int PogingenPerHoogte() const { return AantalPogingenPerHoogte == 0 ? 3 : AantalPogingenPerHoogte; }

    // The first start time, "0.00" when there is none.
    std::string EersteTijdstip() const;

    // Sets the timing and moves the notation to the matching precision.
    void ZetTijdwaarneming(std::uint8_t tijdwaarneming);

    // Appends an entry for the participant; for a combined event also to
    // every part, so that the lists stay parallel. Returns the main entry.
    TPrestatie& SchrijfIn(std::int32_t startnummer, std::int32_t ploegNummer);
    // Removes the participant's entries here and, where rounds or parts are
    // visited, from those too.
    void SchrijfUit(std::int32_t startnummer);
    // The participant has an entry in this event or one of its rounds/parts.
    bool HeeftInschrijving(std::int32_t startnummer, bool ookSubOnderdelen) const;
};

// Timing and notation: hand timing goes with tenths (1, 4, 7), electronic
// timing with hundredths (2, 5, 8).
std::uint8_t GrootheidVoorTijdwaarneming(std::uint8_t grootheid, std::uint8_t tijdwaarneming);

} // namespace zul
