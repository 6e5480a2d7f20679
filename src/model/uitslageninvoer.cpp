/*
 * Holds the display and input rules of the results page as functions without state of their own:
 * paging, which columns an event shows, and the qualification marks and places typed in. Marks are
 * stored as the numbers 0 to 3, and KwalificatieTekst and KwalificatieMerk have to agree on their
 * letters.
 */
#include "model/uitslageninvoer.h"

#include <charconv>

#include "basis/tekst.h"

namespace zul {

int AantalPaginas(std::size_t rijen) {
    // Adding 15 before dividing rounds up: 16 rows give 1 page, 17 give 2 and none gives 0.
    return static_cast<int>((rijen + RijenPerPagina - 1) / RijenPerPagina);
}

std::size_t LijstIndex(int pagina, int rij) {
    // Page 2, row 3 is position 19. A page below 1 would give a negative number, which the cast
    // turns into a huge position.
    return static_cast<std::size_t>((pagina - 1) * RijenPerPagina + rij);
}

// Relies on the numeric order of the event types, with the running events above Type::Werpen.
bool SerieZichtbaar(const TOnderdeel& onderdeel) { return onderdeel.TypeOnderdeel > Type::Werpen; }

bool WindZichtbaar(const TOnderdeel& onderdeel) {
    if (onderdeel.Windmeting != 1 || onderdeel.TypeOnderdeel == Type::Werpen) {
        return false;
    }
    const std::string naam = onderdeel.Naam.str();
    if (naam == "Hoogspringen" || naam == "Polsstokhoogspringen") {
        return false;
    }
    return onderdeel.TypeOnderdeel < Type::HordenLang || naam == "150m" || naam == "200m" ||
           naam == "200m - finale" || naam == "200m - 1/2 finale" || naam == "150m - finale";
}

KwalificatieVeld KwalificatieVeldVan(const TWedstrijd& wedstrijd, const TOnderdeel& getoond,
                                     bool kwalificatieMogelijk) {
    // Tested first, so for these relays kwalificatieMogelijk has no influence.
    if (wedstrijd.IsCompetitie() && wedstrijd.CompetitieKeuze == 6 && getoond.IsEstafette()) {
        return KwalificatieVeld::AlleenD;
    }
    return kwalificatieMogelijk ? KwalificatieVeld::Merken : KwalificatieVeld::Verborgen;
}

std::string KwalificatieTekst(KwalificatieVeld veld, std::uint8_t merk) {
    switch (veld) {
    case KwalificatieVeld::Verborgen: return {};
    case KwalificatieVeld::AlleenD: return merk == 3 ? "D" : "";
    case KwalificatieVeld::Merken:
        switch (merk) {
        case 1: return "Q";
        case 2: return "q";
        case 3: return "D";
        default: return {};
        }
    }
    return {};
}

std::optional<std::uint8_t> KwalificatieMerk(std::string_view tekst) {
    const std::string t = Trim(tekst);
    if (t.empty()) {
        return 0;
    }
    if (t == "Q") {
        return 1;
    }
    if (t == "q") {
        return 2;
    }
    if (t == "D") {
        return 3;
    }
    return std::nullopt;
}

bool IsHandmatigeKwalificatie(std::uint8_t oud, std::uint8_t nieuw) {
    return oud != nieuw && oud != 3 && nieuw != 3;
}

std::optional<std::int32_t> GetyptePlaats(std::string_view tekst) {
    const std::string t = Trim(tekst);
    if (t.empty()) {
        return -1;
    }
    std::int32_t waarde = 0;
    const char* eind = t.data() + t.size();
    const auto [rest, fout] = std::from_chars(t.data(), eind, waarde);
    // Text left over, as in "3a", is refused, and so is a number too large for 32 bits. A minus
    // sign is accepted, so a typed "-1" reads the same as an empty text.
    if (fout != std::errc{} || rest != eind) {
        return std::nullopt;
    }
    return waarde;
}

} // namespace zul
