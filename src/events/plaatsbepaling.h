#pragma once
// Ranking: every row of the working list gets its place from its result,
// over all rows when there is one heat, per heat when there are several.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/hulplijsten.h"
#include "model/onderdeel.h"
#include "model/programma.h"
#include "notation/prestatie.h"

namespace zul {

enum class Plaatsuitkomst {
    Geplaatst,         // every row with a result has its place
    GelijkePrestaties, // equal results inside a heat were left without a place
    Onleesbaar,        // a result could not be compared; nothing changed
    GeenOnderdeel,     // the current selection names no event
};

// Runs of equal Serie values in the list as it stands; over all rows with
// groep 255, else over the rows of that group. 0 for no rows.
int AantalSeries(const UitslagenLijst& lijst, int groep);

// Rows of heat `serie` (-1: every heat) in group `groep` (255: every group).
int AantalInSerie(const UitslagenLijst& lijst, int serie, int groep);

// A result text as ranking compares it for ties, held inline when short.
class KorteTekst {
  public:
    explicit KorteTekst(const std::string& tekst);
    // Equal texts; nullopt when either is too long to be held here.
    std::optional<bool> Gelijk(const KorteTekst& b) const;

  private:
    static constexpr std::uint8_t Lang = 255;
    std::array<char, 15> tekens_{};
    std::uint8_t lengte_ = Lang;
};

// What ranking and qualification read of a row, gathered in one walk
// through the list, so that the rest of their work never goes back to the
// large rows.
struct RangRij {
    PrestatieSleutel Sleutel;
    KorteTekst Tekst;
    std::int32_t Groep;
    std::int32_t Baan;
    std::int32_t Plaatsing;
    std::uint8_t Serie;
    std::uint8_t Kwalificatie;
};

// The order that BepaalPlaatsen and Kwalificeer walk, as row positions:
// by result, the rows without a result first and the best result last,
// equal results in group and heat order; the number of heats, counted in
// group and heat order; what was read of every row, in list order; and the
// first row whose result cannot be compared.
struct Rangschikking {
    std::vector<std::uint32_t> Volgorde;
    int Series = 0;
    std::vector<RangRij> Rijen;
    std::optional<std::size_t> EersteOnleesbare;
};
Rangschikking RangschikkingsVolgorde(const UitslagenLijst& lijst, int typeOnderdeel);

// Sorts the list, as it is walked in the ranking's order, by group, heat
// and lane: rows with the same three keep their walk order.
void ZetOpGroepSerieEnBaan(UitslagenLijst& lijst, const Rangschikking& r);

// The place assignment proper, on `p.Uitslagen` sorted by result with the
// rows without a result first and the best result last. With one heat the
// places run over all rows (1, 2, 2, 4); with several, every heat is
// ranked on its own and a run of equal results in a heat gets no place
// (1, -1, -1, 4), and the answer is false. Rows without a heat (0) are
// then left as they are. Every row counts as one athlete or relay team.
bool BepaalPlaatsen(Programma& p, int aantalSeries);

// Ranks `p.Uitslagen` for the event (its TypeOnderdeel decides what is
// better) and leaves it sorted by group, heat and lane. A result that
// cannot be compared is reported as an error naming it.
Plaatsuitkomst Plaatsbepaling(Programma& p, const TOnderdeel& onderdeel);

// The command: ranks the current event or round and tells the user when
// ties inside a heat are left to the judges.
Plaatsuitkomst PlaatsbepalingHuidigOnderdeel(Programma& p);

} // namespace zul
