#pragma once
// A participant of the meet, held by one team of its own category.

#include <algorithm>
#include <cstdint>

#include "basis/tekst.h"

namespace zul {

class TDeelnemer {
  public:
    explicit TDeelnemer(std::int32_t startnummer = 0) : Startnummer(startnummer) {}

    std::int32_t Startnummer = 0;
    Tekst<30> Voornaam;
    Tekst<30> Tussenvoegsels;
    Tekst<30> Achternaam;
    std::int32_t Licentienummer = 0;
    Tekst<10> Geboortedatum;
    std::uint8_t Geslacht = 1; // 1 man, 0 woman
    std::int32_t ReserveGetal = 0;
    Tekst<25> Vereniging;
    Tekst<30> Categorie;   // "x" when entered in events of several categories
    Tekst<15> PloegNummer; // index of the holding team, as decimal text
    std::uint8_t AantalOnderdelen = 0;
    std::uint8_t AantalEstafettes = 0;
    std::uint8_t ReserveByte = 2;
};

// The counts of a participant's events are bytes, in the file as well: a
// count past 255 stops there instead of wrapping round to a small number.
inline std::uint8_t AantalAlsByte(int aantal) {
    return static_cast<std::uint8_t>(std::clamp(aantal, 0, 255));
}

// "Jan van Dijk": first name, prefix and last name with the blanks of empty
// parts left out.
std::string VolledigeNaam(const TDeelnemer& d);

} // namespace zul
