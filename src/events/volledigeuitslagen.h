#pragma once
// Results of a field event entered attempt by attempt: the attempts of an
// entry as the grid shows them, the best attempt, and for vertical jumps
// the heights with their attempt marks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/tekst.h"
#include "model/deelnemer.h"
#include "model/onderdeel.h"
#include "model/wedstrijd.h"

namespace zul {

// Attempt columns of the grid: the final's extra attempts only count in an
// open meet and outside a combined event.
int AantalPogingKolommen(const TWedstrijd& wedstrijd, const TOnderdeel& onderdeel);

// Each attempt of a horizontal jump has a wind edit below it.
bool HeeftWindPerPoging(const TOnderdeel& onderdeel);

// The grid's name of a participant: "Dijk, Jan van", or the last name
// alone; its hint is the participant's VolledigeNaam.
std::string RasterNaam(const TDeelnemer& d);

// "category: event", and " - round" for a round or part of a combined event.
std::string VolledigeUitslagenKop(const TWedstrijd& wedstrijd, const TOnderdeel& onderdeel);

// One attempt of a horizontal jump or throw, as typed.
struct Poging {
    std::string Prestatie;
    std::string Wind;
    bool operator==(const Poging&) const = default;
};

// The `aantal` attempts held in an entry's list (each attempt followed by
// its wind when wind is measured); missing ones are empty.
std::vector<Poging> LeesPogingen(const std::vector<Tekst<10>>& lijst, int aantal, bool wind);
// The list for the entry: every attempt, and its wind right after it.
std::vector<Tekst<10>> MaakPogingenLijst(const std::vector<Poging>& pogingen, bool wind);

// The judges' marks of an attempt without a distance: "X" for a foul and
// "-" for a passed attempt (a typed "x" counts as "X").
bool IsPogingMarkering(std::string_view tekst);
// What an attempt edit accepts: a performance in the event's notation, a
// result word like DNS, empty, or one of the marks above.
bool IsGeldigePoging(std::string_view tekst, int prestatiegrootheid);

// The best attempt: the first one, replaced only by a strictly better later
// one, so an equal later attempt or one without a result never wins. A
// mark is never a result: when only marks were typed the best is empty.
Poging BestePoging(const std::vector<Poging>& pogingen, int typeOnderdeel);

// Vertical jumps. A height is typed in whole centimetres (1 to 999); the
// marks of one height are one of "O", "XO", "XXO", "X", "XX", "XXX", "-".
bool IsHoogte(std::string_view tekst);
bool IsHoogteMarkering(std::string_view tekst);
// The marks as they are stored: capitals, without blanks.
std::string NormaliseerMarkering(std::string_view tekst);

struct HoogtePoging {
    std::string Hoogte;
    std::string Markering;
    bool operator==(const HoogtePoging&) const = default;
};

// The height and mark pairs of an entry's list; nullopt when the list is
// empty or is no such list.
std::optional<std::vector<HoogtePoging>> LeesHoogtePogingen(const std::vector<Tekst<10>>& lijst);
std::vector<Tekst<10>> MaakHoogtePogingenLijst(const std::vector<HoogtePoging>& pogingen);

// The heights of the grid: every height stored with the entries or in the
// event's list, lowest first; the starting height alone when there is none.
std::vector<std::string> HoogtesVanOnderdeel(const TOnderdeel& onderdeel);

// The grid of a vertical jump: the typed heights (one per column) and,
// per entry, the marks under each of them.
using HoogteRij = std::vector<std::string>;

// What keeps the grid from being stored, as the message for the user:
// marks under a column without a height, or a height typed twice. Empty
// when it can be stored.
std::string FoutInHoogteRaster(const std::vector<std::string>& hoogtes,
                               const std::vector<HoogteRij>& rijen);
// The pairs of one entry: every column with a height and a mark.
std::vector<HoogtePoging> HoogtePogingenVanRij(const std::vector<std::string>& hoogtes,
                                               const HoogteRij& markeringen);
// The marks of stored pairs under the grid's heights; empty where none.
HoogteRij MarkeringenOnderHoogtes(const std::vector<Tekst<10>>& lijst,
                                  const std::vector<std::string>& hoogtes);

// The highest height cleared, in the event's notation; empty when none was.
std::string HoogsteGehaaldeHoogte(const std::vector<HoogtePoging>& pogingen, int grootheid);

// A row without marks keeps the result it has when its entry held no
// heights before: typed on the results page, or from before the event was
// entered in full. Only rows with marks, or that had them, get the height.
bool HoudtEigenPrestatie(const std::vector<Tekst<10>>& lijst, const HoogteRij& markeringen);

// The first height at which the pairs hold an attempt after the athlete was
// out: three failures in a row, counted from the last clearance over the
// heights in order (passes between them do not break the run). nullopt when
// every attempt was possible.
std::optional<std::string> HoogteNaUitschakeling(const std::vector<HoogtePoging>& pogingen);
// The message for such an attempt of the athlete with `startnummer`.
std::string MeldingNaUitschakeling(int startnummer, std::string_view hoogte);

// Count-back of a vertical jump: the highest height cleared (in cm), the
// failures at it, and the failures over the competition up to and
// including it. Only equal heights are compared on failures; the fewer,
// the better.
struct Terugtelling {
    int Hoogte = 0;
    int BijHoogte = 0;
    int Totaal = 0;
    auto operator<=>(const Terugtelling&) const = default;
};
std::optional<Terugtelling> TerugtellingVan(const std::vector<Tekst<10>>& lijst);

} // namespace zul
