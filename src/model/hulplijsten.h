#pragma once
// Flat working lists built from the meet tree: the results list, the
// chronological schedule, the label list and the reference lists' records.

#include <cstdint>
#include <string>
#include <vector>

#include "basis/tekst.h"

namespace zul {

struct THUitslagen {
    explicit THUitslagen(std::int32_t startnummer = 0) : Startnummer(startnummer) {}

    // The fields that heats, ranking and qualification read of every row
    // come first and together, so that a walk through a large list reads
    // as little memory as it can; the order has no other meaning.
    std::int32_t Startnummer = 0;
    std::int32_t Groep = 1;
    std::int32_t Baan = 0;
    std::int32_t Plaatsing = -1;
    std::int32_t Punten = -1;
    std::int32_t PloegNummer = -1;
    std::uint8_t Serie = 0;
    std::uint8_t Kwalificatie = 0;
    std::uint8_t Geslacht = 1;
    Tekst<10> Prestatie;
    Tekst<10> BestePrestatie;
    Tekst<25> Vereniging;
    std::int32_t Licentienummer = 0;
    std::int32_t PloegVolgorde = 0;
    Tekst<30> Voornaam;
    Tekst<30> Tussenvoegsels;
    Tekst<30> Achternaam;
    Tekst<10> Geboortedatum;
    Tekst<4> Wind;

    void KopieerRij(const THUitslagen& bron) { *this = bron; }
    void VulRij(std::int32_t startnummer, std::string_view voornaam,
                std::string_view tussenvoegsels, std::string_view achternaam,
                std::int32_t licentienummer, std::string_view geboortedatum,
                std::string_view vereniging, std::uint8_t serie, std::int32_t baan,
                std::string_view wind, std::int32_t plaatsing, std::string_view prestatie,
                std::uint8_t kwalificatie, std::int32_t punten, std::string_view bestePrestatie,
                std::int32_t ploegNummer, std::int32_t groep, std::uint8_t geslacht,
                std::int32_t ploegVolgorde);
};

struct THChronoloog {
    Tekst<10> Tijdstip;
    Tekst<30> Categorie;
    Tekst<30> Onderdeel;
    std::int32_t CategorieIndex = -1;
    std::int32_t OnderdeelIndex = -1;
    std::int32_t SubOnderdeelIndex = -1;
    std::uint8_t ZonderPrestaties = 1;
    std::uint8_t Dag = 1;
};

// A club of the clubs list.
struct THVerenigingen {
    Tekst<5> Code;
    Tekst<25> Naam;
};

// A member of the federation's member list.
struct THDeelnemers {
    std::int32_t Licentienummer = 0;
    Tekst<30> Voornaam;
    Tekst<30> Tussenvoegsels;
    Tekst<30> Achternaam;
    Tekst<10> Geboortedatum;
    std::uint8_t Geslacht = 1;
    Tekst<25> Vereniging;
};

// A row of the label list of the print dialog.
struct THDeelnemersLijst : THDeelnemers {
    std::int32_t Startnummer = 0;
    std::int32_t CategorieIndex = -1;
};

using UitslagenLijst = std::vector<THUitslagen>;

} // namespace zul
