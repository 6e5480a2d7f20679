#pragma once
// What is done to participants and teams across the meet tree.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kWijzigCategorieVraag =
    "Bij het wijzigen van categorie, kunnen geselecteerde onderdelen en prestaties van deze atleet "
    "worden verwijderd als deze onderdelen niet bestaan in de nieuwe categorie. Wilt u toch "
    "doorgaan?";
inline constexpr const char* kPloegBestaatVraag =
    "Een ploeg met deze naam bestaat al in deze categorie, wilt u deze ploeg toevoegen met "
    "achtervoegsel `II`?";
inline constexpr const char* kPloegBestaatFout =
    "Een ploeg met deze naam bestaat al in deze categorie, kies een andere naam voor deze ploeg.";

// Refusals of a category change, with the start number or team and the
// category filled in.
std::string StartnummerBestaatAlMelding(std::int32_t startnummer, std::string_view categorie);
std::string PloegBestaatNietMelding(std::string_view ploeg, std::string_view categorie);

// Enters the participant in the event (and every part of a combined
// event); an entry it already has is not made twice. Returns the main
// entry.
TPrestatie& SchrijfIn(TOnderdeel& onderdeel, std::int32_t startnummer, std::int32_t ploegNummer);

// Adds the participant to team `ploeg` of the category, with its team
// index as text; refused (false) when the team already holds that number
// or does not exist.
bool VoegDeelnemerToe(TCategorie& categorie, int ploeg, std::unique_ptr<TDeelnemer> deelnemer);

// Moves the participant at (HuidigePloeg, HuidigeDeelnemer) of the old
// category to the category named `nieuweNaam`, carrying the results of
// events (and combined-event parts) that exist there under the same name;
// entries in third categories stay, with the "x" mark. A competition
// athlete goes to its club's team there. The caller has asked the question
// above. Returns false (nothing changed) when the move cannot be made; a
// start number already held there or a club without a team there is
// refused with a message.
bool WijzigCategorie(Programma& p, int oudeCategorie, std::int32_t startnummer,
                     std::string_view nieuweNaam);

// Removes the participant at (HuidigePloeg, HuidigeDeelnemer) of the
// category and its entries in every category (only those of its own
// category while another participant holds the same number); returns the participant taken out, or
// nullptr (nothing changed) when that position does not hold the start number.
std::unique_ptr<TDeelnemer> VerwijderDeelnemer(Programma& p, int categorie,
                                               std::int32_t startnummer);

// Recounts the participant's events and relays over the whole meet and
// sets its category: `eigenCategorie`'s name, or "x" when it has entries in
// events of another category.
void TelOnderdelenVan(const TWedstrijd& w, TDeelnemer& d, int eigenCategorie);

// Removes, from every event, round and part of the meet, the entries of
// those start numbers that no participant of the meet holds any more.
void VerwijderInschrijvingenZonderDeelnemer(TWedstrijd& w,
                                            std::unordered_set<std::int32_t> startnummers);

// Team total of team `index` of the current category.
void BerekenPloegPunten(const Programma& p, TPloeg& ploeg, int index);

// Adds a club team on the competition teams page, offering the name with
// " II" when it exists. Returns the new team's index, -1 when none was
// added.
int VoegCompetitiePloegToe(Programma& p, int categorie, std::string_view naam,
                           std::int32_t lootvolgorde = 0, std::int32_t beginPunten = 0);

} // namespace zul
