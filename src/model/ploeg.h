#pragma once
// A team of a category: the one unnamed team of an open meet, or a club
// team of a competition.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "basis/tekst.h"
#include "model/deelnemer.h"

namespace zul {

class TPloeg {
public:
    TPloeg(std::string_view naam, std::int32_t nummer) : Naam(naam), Nummer(nummer) {}

    Tekst<30> Naam;
    std::uint8_t Reserve1 = 0;
    std::uint8_t Reserve2 = 0;
    std::int32_t Nummer = 0;
    std::int32_t Punten = 0;
    std::int32_t Lootvolgorde = 0;
    std::int32_t BeginPunten = 0;
    std::vector<std::unique_ptr<TDeelnemer>> Deelnemers;

    int AantalDeelnemers() const { return static_cast<int>(Deelnemers.size()); }
    // First participant with that start number, or -1.
    int IndexDeelnemer(std::int32_t startnummer) const;
    TDeelnemer* Deelnemer(int index) const;
    void VoegDeelnemerToe(std::unique_ptr<TDeelnemer> deelnemer);
    std::string DeelnemerNaam(std::int32_t startnummer) const;
    std::string DeelnemerVereniging(std::int32_t startnummer) const;
};

} // namespace zul
