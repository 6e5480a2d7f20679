#pragma once
// What the events page does to a category's events: the choice from the
// event catalogue, adding and removing events, events of one's own (also
// combined events made from catalogue events), merging with same-named
// events of other categories, and the extra start times of a split event.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kOnderdeelHeeftDeelnemers =
    "LET OP: Bij dit onderdeel zijn al deelnemers ingevoerd, als u dit onderdeel verwijdert, dan "
    "gaan ook alle atleetgegevens verloren. Wilt u dit onderdeel verwijderen?";
inline constexpr const char* kVulAllesIn = "Vul eerst alle gegevens in voordat je kunt opslaan.";
inline constexpr const char* kSelecteerMeerkampOnderdeel =
    "Selecteer tenminste 1 onderdeel bij een meerkamp.";
inline constexpr const char* kOnbekendMeerkampOnderdeel = "Error 2364";
inline constexpr const char* kNaamBestaatAl =
    "Deze categorie heeft al een onderdeel met deze naam, of de lijst van onderdelen noemt het "
    "al. Kies een andere naam.";
inline constexpr const char* kTijdstipOnjuist =
    "Het ingevoerde tijdstip is niet correct ingevoerd, voer het tijdstip in als: 9.00 of 13.00, "
    "dus zonder de tekst uur erachter.";

// The catalogue list a meet category chooses its events from: the one of
// its name, else the one of its GelijkAanCategorie, else the one named
// "*"; nullptr when the loaded catalogue has none of these.
const TCategorie* CatalogusVan(const Programma& p, const TCategorie& categorie);

// The names the events page lists for a category: the events of its
// catalogue list in catalogue order, then, in the category's order, its
// own events with a points scheme whose name is not listed yet.
std::vector<std::string> OnderdeelKeuzeNamen(const Programma& p, const TCategorie& categorie);

// Makes a catalogue definition fit the meet: its wind and timing setting,
// the notation of the timing's precision, an empty list of relay teams for
// a relay, and an empty points scheme where the event has a scheme of its
// own; a combined event's parts get the same, and IsMeerkamp 1.
void PasAanWedstrijdAan(TOnderdeel& onderdeel, const TWedstrijd& w);

// Ticking an event: the catalogue definition of that name, fitted to the
// meet, appended to the category. Returns its position; -1 when the
// catalogue has no such definition, or when the category is full (that
// with its message).
int VoegCatalogusOnderdeelToe(Programma& p, int categorie, std::string_view naam);

// Unticking: removes the last event of that name with its rounds, parts
// and entries. The participants that were entered have their counts of
// events redone; merge links that named an event of the category behind
// it move along, and those that named the removed event are cleared (its
// group falls apart rather than pointing at the event that takes its
// place). Returns whether an event was removed.
bool VerwijderOnderdeel(Programma& p, int categorie, std::string_view naam);

// One line of the merge list of the shown event: a same-named event of
// another category, or a same-named part or round of one.
struct SamenvoegKeuze {
    std::string Tekst; // "naam-categorie" or "naam-onderdeel-categorie"
    int Categorie = -1;
    int Onderdeel = -1;
    int SubOnderdeel = -1; // -1 for the event itself
};

// The merge list for the shown event (by name) of category `categorie`:
// per other category in meet order, each same-named event, and of combined
// events and events with rounds each same-named part or round.
std::vector<SamenvoegKeuze> SamenvoegKeuzes(const TWedstrijd& w, int categorie,
                                            std::string_view naam);

// The record a merge line names; nullptr when it names nothing (any more).
TOnderdeel* OnderdeelVan(const TWedstrijd& w, const SamenvoegKeuze& keuze);

// Whether the line is ticked for the shown event: the shown event is
// merged (SamenvoegenCategorie 0 or more) and the line's record carries
// the same merge triple.
bool IsSamengevoegd(const TWedstrijd& w, const TOnderdeel& getoond, const SamenvoegKeuze& keuze);

// Ticking (aan) or unticking a merge line for the shown event, which is at
// (categorie, onderdeel, subOnderdeel) with subOnderdeel -1 for a main
// event. Ticking makes the shown event and the line's record point at the
// shown event; unticking clears both links.
void ZetSamenvoegen(TWedstrijd& w, TOnderdeel& getoond, int categorie, int onderdeel,
                    int subOnderdeel, const SamenvoegKeuze& keuze, bool aan);

// The caption of an event kind (TypeOnderdeel 0 to 9) in the new-event
// dialog; empty for other values.
const char* TypeOnderdeelNaam(int type);

// A notation the new-event dialog offers for a kind of event.
struct Eenheid {
    const char* Naam;
    std::uint8_t Grootheid;
};
// The notations offered for the kind, in the dialog's order; none for
// values outside 0 to 9.
std::vector<Eenheid> EenhedenVoorType(int type);

// The catalogue events that a combined event of the category can be made
// of: those of its catalogue list except combined events and relays.
std::vector<std::string> MeerkampOnderdeelKeuze(const Programma& p, const TCategorie& categorie);

// What the new-event dialog gathers.
struct NieuwOnderdeelGegevens {
    std::string Naam;
    int Type = -1;                               // TypeOnderdeel; -1 when none is chosen
    int Grootheid = -1;                          // Prestatiegrootheid; -1 when none is chosen
    std::vector<std::string> MeerkampOnderdelen; // ticked names, for a combined event
};

// Makes the new event and appends it to the category. A blank name, no
// kind or no notation, or a combined event without parts, is refused with
// its message; so is a name the category's list already shows, and an
// event the full category cannot take. A part the
// catalogue lacks is reported ("Error 2364") and skipped. Returns the new
// event's position, -1 when nothing was added.
int MaakNieuwOnderdeel(Programma& p, int categorie, const NieuwOnderdeelGegevens& g);

// The extra start times as the dialog shows them: one per group from group
// 2 up to AantalGroepen, and at least one per stored extra item, so that
// nothing stored is hidden. Item 1 and up of Tijdstippen, "" for "-1" or
// a missing item.
std::vector<std::string> ExtraTijdstippen(const TOnderdeel& onderdeel);

// Stores the extra start times (trimmed; "" becomes "-1") as items 1 and up
// of Tijdstippen, growing the list as needed. Item 0 is never changed, and
// no "-1" is added beyond the list's old length, so that nothing typed
// leaves the list as it was. Returns whether the list changed.
bool ZetExtraTijdstippen(TOnderdeel& onderdeel, const std::vector<std::string>& tijden);

} // namespace zul
