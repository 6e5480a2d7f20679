#pragma once
// The pieces of the live results pages: the page frame and the tables of a
// start list, a result list and a combined event's standing. Every value
// from the meet is escaped here.

#include <string>
#include <string_view>

#include "model/hulplijsten.h"
#include "model/onderdeel.h"
#include "model/wedstrijd.h"

namespace zul::livesite {

// A value from the meet as HTML text.
std::string E(std::string_view tekst);
// Now, as the pages' footers give it.
std::string Nu();
// The head of every page and the meet's banner; `terug` links to the index.
std::string Begin(const TWedstrijd& w, std::string_view titel, bool terug);
std::string Einde(const std::string& tijd);
// Whether a row of the working list has a result.
bool HeeftUitslag(const THUitslagen& rij);
// A table of one head row and these body rows.
std::string Tabel(const std::string& kop, const std::string& rijen);
// The start list of an event per group and heat, with lanes where given.
std::string StartLijst(const TOnderdeel& o, UitslagenLijst lijst);
// The results per heat: place, number, name, performance and, where they
// have values, wind, points and the qualification mark.
std::string Uitslagen(const TOnderdeel& o, const UitslagenLijst& lijst, bool punten);
// A combined event's standing by total, each part's performance and points.
std::string MeerkampStand(const TOnderdeel& meerkamp, UitslagenLijst lijst);

} // namespace zul::livesite
