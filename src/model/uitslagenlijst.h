#pragma once
// Questions asked of, and small changes made to, the results working list
// `Uitslagen` as it stands, in list order.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/hulplijsten.h"
#include "model/programma.h"

namespace zul {

// Position of the first row with that start number; the number of rows
// when there is none, so that callers can test it against the list's size.
int RijVanStartnummer(const UitslagenLijst& lijst, std::int32_t startnummer);

// Position of the first row carrying the relay-team key (team index p,
// number n) in its PloegNummer and Licentienummer; -1 when there is none.
int RijVanPloeg(const UitslagenLijst& lijst, std::int32_t ploegNummer, std::int32_t nummer);

// Relay teams in the list: every row whose (PloegNummer, Licentienummer)
// pair differs from that of the row before it counts, the first row too.
int AantalPloegen(const UitslagenLijst& lijst);

// Every row has a special result (one of the meet's SpecialePrestaties,
// letter case ignored) or a place above 0. True for an empty list.
bool AllesGeplaatst(const UitslagenLijst& lijst, const Programma& p);
bool AllesGeplaatst(const Programma& p);

// Every row has a lane above 0. True for an empty list.
bool AlleBanenIngevuld(const UitslagenLijst& lijst);

// Every row of heat `serie` and group `groep` gets the wind reading, cut
// to 4 characters. The page shown by the results page refreshes its own
// edits afterwards.
void ZetWindSerie(UitslagenLijst& lijst, std::string_view wind, int serie, int groep);

// The name of a row as the heats and results pages show it: the last name,
// then ", " and first name and prefix when either is filled in.
std::string RijNaam(const THUitslagen& rij);
// The hint of that name: the full name, and " - " with the points and
// " ptn" once the row has points (0 or more).
std::string RijNaamHint(const THUitslagen& rij);

} // namespace zul
