#pragma once
// The orders of the results working list that heats, ranking, printouts
// and exports share. Each comparison says whether row a comes before row b
// and is a strict weak ordering, also for empty, special and damaged
// results (those come after every real result, in every order by result).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/hulplijsten.h"
#include "model/sleutelvolgorde.h"

namespace zul {

enum class Sortering {
    OpUitslag,                      // result best first, ties by place (lowest first)
    OpUitslagAlleen,                // result best first
    OpBestePrestatie,               // seed best first
    OpUitslagSlechtsteEerst,        // result worst first, then the rows without a result
    OpBestePrestatieSlechtsteEerst, // seed worst first, then the rows without a seed
    OpGroepEnSerie,                 // group, heat
    OpGroepSerieEnBaan,             // group, heat, lane
    OpSerieEnUitslag,               // heat, then result best first
    OpPloegEnUitslag,               // team index, then result best first
    OpPloegEnPunten,                // team index, then points highest first
    OpPunten,                       // points highest first
    OpStartnummer,                  // start number
    OpVereniging,                   // club name, byte by byte
};

using RijVolgorde = std::function<bool(const THUitslagen&, const THUitslagen&)>;

// Orders by result take the event's TypeOnderdeel.
struct VolgordeOpUitslag {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpUitslagAlleen {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpBestePrestatie {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpUitslagSlechtsteEerst {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpBestePrestatieSlechtsteEerst {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpSerieEnUitslag {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpPloegEnUitslag {
    int TypeOnderdeel;
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};

struct VolgordeOpGroepEnSerie {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpGroepSerieEnBaan {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpPloegEnPunten {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpPunten {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
struct VolgordeOpStartnummer {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};
// Club names compare by their Windows-1252 bytes, as the meet file holds them.
struct VolgordeOpVereniging {
    bool operator()(const THUitslagen& a, const THUitslagen& b) const;
};

// The comparison of an order; typeOnderdeel matters for the orders by result.
RijVolgorde Volgorde(Sortering sortering, int typeOnderdeel);

// Sorts the list in the order of Volgorde(sortering, typeOnderdeel); rows
// that compare equal keep their order. Each row's key (its result read
// once) is made before the sort, and every row is moved once.
void SorteerUitslagen(UitslagenLijst& lijst, Sortering sortering, int typeOnderdeel);

// Sorts by one result field (BestePrestatie or Prestatie), stably: best
// first with the rows without a result last, or else in the plain order of
// VergelijkPrestaties, the rows without a result first and then from worst
// to best.
void SorteerOpPrestatieVeld(UitslagenLijst& lijst, int typeOnderdeel, bool bestePrestatie,
                            bool besteEerst);
// The key of one row in that order.
Sleutel<5> PrestatieVeldSleutel(const THUitslagen& rij, int typeOnderdeel, bool bestePrestatie,
                                bool besteEerst);

// Every row's club name as a rank in the byte order of the meet file, the
// same rank for the same name.
std::vector<std::int64_t> VerenigingRangen(const UitslagenLijst& lijst);

// The first Prestatie (or BestePrestatie) text of the list that cannot be
// compared, so that a caller can name it in an error and stop before
// ranking or qualifying; nullopt when every text is readable.
std::optional<std::string> EersteOnleesbarePrestatie(const UitslagenLijst& lijst,
                                                     bool bestePrestatie);

// Rows whose result is at least as good as the standard. A standard that
// is itself no result (empty, special or damaged) is met by nobody.
int AantalBinnenEis(const UitslagenLijst& lijst, std::string_view eis, int typeOnderdeel);

} // namespace zul
