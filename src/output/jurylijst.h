#pragma once
// The judges' sheets: per event (or round, or part of a combined event) a
// header block with the event's facts, a legend for field events, and one
// grid per heat, with the cells the judges fill in left empty.

#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

inline constexpr const char* kLegendaHoog =
    "O = geslaagde poging    X = ongeldige poging    - = poging overgeslagen";
inline constexpr const char* kLegendaVeld = "X = ongeldige poging    - = poging overgeslagen";

// One grid of a heat pass: the heat whose rows it holds (0: the rows
// without a heat yet) and the number its header shows.
struct SeriePas {
    int Serie = 0;
    int Nummer = 0;
};

// The heat passes of a group (255: every group) of the working list, in
// any order: every heat in use, lowest first, under its own number, then
// the rows without a heat under the number after the highest heat.
// `aantal` becomes the count the headers show: that last number, so a
// header never reads "3 van 2" when a heat between was emptied.
std::vector<SeriePas> SeriePassen(const UitslagenLijst& lijst, int groep, int& aantal);

// The header block at (PrintX, PrintY): date, start time, location and the
// field-event facts on the left, event, meet, category (with the group
// when there are two or more) and record on the right; then the legend of
// a field event under a rule. PrintY ends below it.
void PrintJuryKop(Afdruk& a, const TWedstrijd& wedstrijd, const TOnderdeel& onderdeel,
                  std::string_view categorieNaam, std::string_view record, int aantalGroepen,
                  int groep);

// Prints the working list p.Uitslagen, built for `onderdeel`, as its
// judges' sheet: one part per group, each on its own page, one grid per
// heat, the rows still without a heat last under " NIET INGEDEELD". Sorts
// the list by group, heat and lane. An event without attempts gets 3 (and
// 3 final attempts), which is kept in the event. `tekst` is the record
// shown; with `metRondes` a running event takes its kind and groups from
// its first round. With `eerste` a fresh preview is started.
void PrintJuryLijst(Afdruk& a, Programma& p, TOnderdeel& onderdeel, std::string_view categorieNaam,
                    std::string_view tekst, bool metRondes, bool eerste);

// The judges' sheets of these events (each with its chosen round or part,
// -1 for the event itself) into a fresh document. The event itself: a
// combined event prints each of its parts in order; any other event gets
// the entries of the events merged with it and is printed when it has
// entries or has rounds. A round or part: its entries and those merged
// with it, printed when there are any. The selection of `p` is the same
// afterwards. Returns the number of sheets printed.
int DrukJuryLijsten(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                    const Voortgang& voortgang = {});

} // namespace zul::afdruk
