#pragma once
// What the results page shows of an event, round or part, and how it reads
// the marks typed on it. Kept apart from the window so that the rules can
// be checked on their own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/onderdeel.h"
#include "model/wedstrijd.h"

namespace zul {

// Rows shown per page on the heats and results pages.
inline constexpr int RijenPerPagina = 16;

// Pages for a number of rows, rounded up; 0 for none.
int AantalPaginas(std::size_t rijen);

// Position in the list of row r (0 .. 15) of a page counted from 1.
std::size_t LijstIndex(int pagina, int rij);

// Heats are numbered for running events only.
bool SerieZichtbaar(const TOnderdeel& onderdeel);

// Wind is read for events measured with wind, not for throws or vertical
// jumps, and among the long runs only for the bends that count (150m,
// 200m and their rounds).
bool WindZichtbaar(const TOnderdeel& onderdeel);

// How the qualification column of a row reads.
enum class KwalificatieVeld {
    Verborgen,
    AlleenD, // relays of a competition with CompetitieKeuze 6: only the "D" penalty
    Merken,  // "Q", "q" (and "D") where qualification applies
};
KwalificatieVeld KwalificatieVeldVan(const TWedstrijd& wedstrijd, const TOnderdeel& getoond,
                                     bool kwalificatieMogelijk);

// The text a mark shows in that column.
std::string KwalificatieTekst(KwalificatieVeld veld, std::uint8_t merk);

// The mark of a typed text (blanks around it ignored): "Q" 1, "q" 2, "D" 3,
// empty 0; nullopt for any other text.
std::optional<std::uint8_t> KwalificatieMerk(std::string_view tekst);

// A hand change of a mark counts as hand-made qualification when the mark
// really changes and neither side is the "D" penalty.
bool IsHandmatigeKwalificatie(std::uint8_t oud, std::uint8_t nieuw);

// A typed place: the number, -1 for an empty text, nullopt for a text that
// is not a whole number.
std::optional<std::int32_t> GetyptePlaats(std::string_view tekst);

} // namespace zul
