#pragma once
// The live results site: static pages of the open meet written into a
// folder that a web server or a shared drive offers to the public. An
// index with the meet data and the time schedule, a page per event, round
// and combined-event part with its start list and its stored results, and
// the team standings of a competition. No script; one style sheet.

#include <string>
#include <string_view>

#include "basis/tekst.h"
#include "model/programma.h"

namespace zul {

struct LiveSiteUitkomst {
    bool Gelukt = false;
    std::string Fout; // what went wrong, in Dutch, for the hint bar
    int Paginas = 0;  // HTML pages written
};

// The page of an event (sub -1) or of one of its rounds or parts, by the
// positions in the meet counted from 1: "onderdeel-2-3.html",
// "onderdeel-2-3-1.html". Never taken from a name, so always safe.
std::string LiveOnderdeelBestand(int categorie, int onderdeel, int sub);

// Whether a file name is one this writer makes (its pages, style sheet,
// and its temporary files), so that only those are ever removed.
bool IsLiveSiteBestand(std::string_view naam);

// Writes the site into `map` (made when missing). Every file goes through
// a temporary file renamed into place, so a reader never sees half a page;
// event pages the meet no longer has are removed. The selection, the
// working list and the schedule of `p` are the same afterwards.
LiveSiteUitkomst SchrijfLiveSite(Programma& p, const std::string& map);

} // namespace zul
