#pragma once
// Heats and lanes: dividing the working list of one event, round or
// combined-event part into heats and giving every row a lane (or, for a
// field event, its place in the order of competing).

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/hulplijsten.h"
#include "model/onderdeel.h"
#include "model/programma.h"
#include "model/wedstrijd.h"

namespace zul {

// A random draw: a whole number from 0 to n-1 with equal chance. Callers
// seed it from the clock when the user starts an assignment; tests fix it.
using Willekeurig = std::function<int(int)>;

// A generator seeded from the clock.
Willekeurig WillekeurigVanKlok();

// How many athletes one heat may hold. `aantal` is the number of entries
// (a field event puts everybody in one group).
int MaxAantalPerSerie(const TWedstrijd& wedstrijd, int aantal, int typeOnderdeel, int baanKeuze,
                      std::string_view naam, int baan1Gebruiken, int baan2Gebruiken);
// The same with the event's own type, lane rule, name and lane switches.
int MaxAantalPerSerie(const TWedstrijd& wedstrijd, int aantal, const TOnderdeel& onderdeel);

// Heats needed: aantal / perSerie rounded up (a heat holds at least one).
int AantalSeriesNodig(int aantal, int perSerie);

// Relay teams in heat `serie`: rows of that heat, in list order, counting
// a new team whenever the (PloegNummer, Licentienummer) pair changes.
int AantalPloegenInSerie(const UitslagenLijst& lijst, int serie);

// Highest heat number a row can hold.
constexpr int MaxSerieNummer = 255;

// AantalPloegenInSerie for every heat number at once, in one walk.
std::array<int, MaxSerieNummer + 1> AantalPloegenPerSerie(const UitslagenLijst& lijst);

// Row positions per heat number.
using RijenPerSerieLijst = std::array<std::vector<std::size_t>, MaxSerieNummer + 1>;

// The automatic assignment of the whole working list `p.Uitslagen`. The
// seeds are ordered by `seeds`, as the list build reported it; heats, lanes and the order of
// competing follow the event's own kind. Returns false, with the list untouched, when a seed cannot
// be compared or the heats would not fit the heat field.
bool MaakSerieIndeling(Programma& p, const TOnderdeel& onderdeel, bool metPrestaties,
                       bool laatsteRonde, SeedSoort seeds, const Willekeurig& willekeurig);

// Copies heat and lane of every entry of another event (another part of
// the same combined event) into the row of the same participant.
void NeemSerieIndelingOver(UitslagenLijst& lijst, const TOnderdeel& anderOnderdeel);

// The one team competition with a fixed lane rotation.
bool HeeftCompetitieBaanIndeling(const TWedstrijd& wedstrijd);
// The event's offset in that rotation, from its name.
int CompetitieBaanOffset(std::string_view naam);
// Every row in heat 1, lane (offset + team order) mod 8 with 8 for 0.
void CompetitieBaanIndeling(UitslagenLijst& lijst, const TOnderdeel& onderdeel);

// Sorts the list by group, heat and lane.
void SorteerOpGroepSerieEnBaan(UitslagenLijst& lijst);

// The error shown when a performance text is not in the normalised
// notation and cannot be compared.
std::string MeldingOnleesbarePrestatie(std::string_view tekst);

} // namespace zul
