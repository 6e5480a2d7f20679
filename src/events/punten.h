#pragma once
// Combined-event points: every performance of a part is scored with one of
// the built-in tables ("iaaf", "orva", "GAC"), masters first corrected by
// their age factor, and the parts add up to the combined event's total.
// Team competitions score their events per performance the same way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "events/leeftijdsfactor.h"

namespace zul {

class Programma;
class TCategorie;
class TOnderdeel;

inline constexpr const char* kFout5849 =
    "Error: 5849. Optelling van punten gaat fout. Sla het bestand op en sluit ZUL af. Hierna "
    "kunt u ZUL en het bestand weer openen, de fouten worden dan automatisch gecorrigeerd.";

inline constexpr const char* kPuntenNaarPlaatsOnvolledig =
    "Deze competitiewedstrijd kent punten naar plaats, maak eerst de plaatsbepaling volledig, "
    "voordat er punten toegewezen kunnen worden. De wijzigingen zijn opgeslagen, maar er zijn "
    "geen punten toegekend aan de atleten.";

// What the points of one performance depend on besides the event.
struct PuntenOmgeving {
    std::string_view WedstrijdDatum; // the meet's first day, "dd-mm-jjjj"
    Sekse sekse = Sekse::Man;        // see SekseVanCategorie
};

// The table points (0 or more; 10 to 100 for "GAC") of a value in seconds
// or metres. Unknown keys score by "iaaf"; a missing row gives 0 (10 for
// "GAC").
int TabelPunten(std::string_view sleutel, std::string_view categorieNaam,
                std::string_view onderdeelNaam, int typeOnderdeel, double waarde);

// Seconds added to a hand-timed race before it is scored: 0.24 for the
// sprints and sprint relays up to 300 m, 0.14 for "4x100m", "400m" and
// "400mh", 0 for every other name.
double HandtijdToeslag(std::string_view onderdeelNaam);

// The points of one performance of the event. Empty, special and
// unreadable performances score 0. Sets the event's
// `LeeftijdsFactorGebruikt` when masters factors apply to it.
int BerekenMeerkampPunten(TOnderdeel& onderdeel, std::string_view sleutel,
                          std::string_view categorieNaam, std::string_view geboortedatum,
                          std::string_view prestatie, const PuntenOmgeving& omgeving);
// The same with the meet's first day and the sex of the current category.
int BerekenMeerkampPunten(const Programma& p, TOnderdeel& onderdeel, std::string_view sleutel,
                          std::string_view categorieNaam, std::string_view geboortedatum,
                          std::string_view prestatie);

// The category name the tables are searched with: `GelijkAanCategorie` for
// a user-made category (`ZelfAangemaakt` 1), which is how a competition
// category stands for a table category; its own `Naam` otherwise, and
// also for a user-made category that names no other.
std::string PuntenCategorieNaam(const TCategorie& categorie);

// The table key of a combined-event part: "iaaf" for the eight
// categories of M and V when the part is `Standaard` and has no points
// scheme of its own, "GAC" for the school groups, else "orva" (always
// "orva" for a part that is not `Standaard`). Empty for an event that is
// not a combined-event part (`IsMeerkamp` 0): its entries get no points.
std::string KiesTabelSleutel(const TOnderdeel& sub, std::string_view puntenNaam);

// Sets the combined event's total of one participant: the sum of the
// points (0 or more) of the participant's entries in every part. The parts'
// entry lists must run parallel to the main event's; a part that is out of
// step shows the 5849 error once (the file repair on loading restores the
// lists) and is summed by the participant's own entry, so the total never
// holds another athlete's points.
void TelMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp, std::int32_t startnummer);
// The same for several participants in one run: the lookups are built
// once and a part that is out of step is reported once.
void TelMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp,
                         const std::vector<std::int32_t>& startnummers);
// The same for every participant of the combined event, in one run (the
// lookups are built once, so a large event stays linear).
void TelAlleMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp);

// After the results of part `sub` of combined event `meerkamp` of
// `categorie` were saved: scores every entry of the part with the table of
// KiesTabelSleutel and recomputes the totals of those participants; the
// 5849 message appears at most once per part that is out of step. In a
// competition with points by place (`CompetitieKeuze` 2) whose part still
// has an entry without a place whose result is not a special word (an
// empty result counts too), the entries get -1 and false is returned, so
// the caller can show kPuntenNaarPlaatsOnvolledig.
bool KiesTabel(Programma& p, const TCategorie& categorie, TOnderdeel& meerkamp, TOnderdeel& sub);

} // namespace zul
