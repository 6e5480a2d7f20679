#pragma once
// The meet tree and the settings as JSON, every field under its own name,
// texts as UTF-8 strings and numbers as numbers.

#include <nlohmann/json.hpp>

#include "model/instellingen.h"
#include "model/programma.h"

namespace zul::cli {

nlohmann::ordered_json NaarJson(const TWedstrijd& wedstrijd); // the meet record only
nlohmann::ordered_json NaarJson(const TCategorie& categorie); // with events and teams
nlohmann::ordered_json NaarJson(const TOnderdeel& onderdeel); // with its lists
nlohmann::ordered_json NaarJson(const TPrestatie& prestatie);
nlohmann::ordered_json NaarJson(const TPuntentelling& puntentelling);
nlohmann::ordered_json NaarJson(const TPloeg& ploeg);
nlohmann::ordered_json NaarJson(const TDeelnemer& deelnemer);
nlohmann::ordered_json NaarJson(const TInstellingen& instellingen);

// {"BestandVersie": ..., "Wedstrijd": {...}, "Categorieen": [...]}
nlohmann::ordered_json MeetNaarJson(const Programma& p);

// Pretty-printed, with any invalid UTF-8 replaced rather than thrown on.
// Keys keep the order of the records in the file.
std::string JsonTekst(const nlohmann::ordered_json& j);

} // namespace zul::cli
