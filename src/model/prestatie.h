#pragma once
// One participant's entry in one event, round or combined-event part.

#include <cstdint>
#include <vector>

#include "basis/tekst.h"

namespace zul {

class TPrestatie {
public:
    explicit TPrestatie(std::int32_t startnummer = 0) : Startnummer(startnummer) {}

    std::int32_t Startnummer = 0;
    Tekst<10> Prestatie;
    Tekst<10> ReserveTekst;
    std::uint8_t ReserveByte = 0;
    std::uint8_t Serie = 0;
    std::int32_t Baan = 0;
    Tekst<10> BestePrestatie;
    Tekst<4> Wind;
    std::uint8_t Kwalificatie = 0; // 0 none, 1 "Q", 2 "q", 3 "D"
    std::int32_t Plaatsing = -1;
    std::int32_t Punten = -1;
    std::int32_t PloegNummer = -1;
    std::uint8_t EstafettePositie = 0;
    std::uint8_t EstafettePloeg = 0;
    std::uint8_t Groep = 1;
    std::uint8_t TeltVoorPunten = 1;
    std::vector<Tekst<10>> Pogingen;
};

} // namespace zul
