#pragma once
// What the participants page does to the meet: storing the form, entering
// and withdrawing an athlete event by event, entries in other categories,
// a new start number, removal, the member-list lookup and the search.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kVerplichteVelden =
    "De velden: Startnummer, Licentienummer, Achternaam, Geboortedatum, Geslacht, Categorie en "
    "Vereniging, moeten verplicht worden ingevuld om de deelnemer toe te kunnen voegen.";
inline constexpr const char* kLicentienummerGeenGetal =
    "Het veld Licentienummer moet een geheel getal bevatten. De deelnemer is niet opgeslagen.";
inline constexpr const char* kPrestatiesVerwijderenVraag =
    "Er zijn op dit onderdeel al prestaties ingevuld die verwijderd zullen worden, wilt u toch "
    "doorgaan?";

// The personal fields of the form, as typed.
struct DeelnemerInvoer {
    std::string Voornaam;
    std::string Tussenvoegsels;
    std::string Achternaam;
    std::string Licentienummer;
    std::string Geboortedatum;
    std::string Vereniging;
    std::string Categorie; // "x" for an athlete of several categories
    std::uint8_t Geslacht = 1;
};

// Where entering an athlete needs the user: the relay team of a relay
// entry and the group of an event split into groups. Empty hooks enter
// the athlete without a relay team and in group 1.
struct InschrijfHaken {
    // After the relay entry was added: the event's index in the current
    // category, the start number, the athlete's name and club.
    std::function<void(int onderdeel, std::int32_t startnummer, const std::string& naam,
                       const std::string& vereniging)>
        KiesEstafettePloeg;
    // After the entry (group 1) was added: the group it goes to.
    std::function<int(const TOnderdeel& onderdeel, const std::string& naam)> KiesGroep;
};

// "Jan van Dijk" as the dialogs show an athlete.
std::string NaamVoorDialoog(std::string_view voornaam, std::string_view tussenvoegsels,
                            std::string_view achternaam);

// Stores the form for HuidigStartnummer: a new participant (HuidigeDeelnemer
// -1) in team HuidigePloeg of HuidigeCategorie with entries in the named
// events, or the personal fields of the participant at the current
// position. Refused, with a message and nothing changed, when a required
// field is empty or the member number is no whole number.
bool OpslaanDeelnemer(Programma& p, const DeelnemerInvoer& invoer,
                      const std::vector<std::string>& onderdelen, const InschrijfHaken& haken);

// Enters the participant at the current position in event `onderdeel` of
// the current category. False, with nothing changed, when the event
// already holds an entry of it (the check list and the entries differ).
bool SchrijfInOnderdeel(Programma& p, int onderdeel, const InschrijfHaken& haken);

// Withdraws the participant at the current position from the event (its
// rounds and parts too). An entry with a result is withdrawn only after
// the user agrees; false when he does not.
bool SchrijfUitOnderdeel(Programma& p, int onderdeel);

// The extra-category dialog: enters the participant `startnummer` in an
// event of any category, or withdraws it (after the question for an entry
// with a result; false when refused), and recounts its categories. A
// participant left with entries only elsewhere moves to the last category
// that holds one of them. Both leave the participant's position current.
void SchrijfInExtra(Programma& p, int categorie, int onderdeel, std::int32_t startnummer);
bool SchrijfUitExtra(Programma& p, int categorie, int onderdeel, std::int32_t startnummer);

// Gives the participant `oud` the number `nieuw`, with every entry of it
// in every event, round and part. Refused (false) when `nieuw` is taken,
// negative, or nobody has `oud`.
bool WijzigStartnummer(Programma& p, std::int32_t oud, std::int32_t nieuw);

// Whether some participant of the meet has the start number.
bool StartnummerBezet(const TWedstrijd& w, std::int32_t startnummer);

// Removes the participant with that start number and every entry of it,
// from every category, round and part: no relay line-up, team or event
// keeps the number. False when nobody has it.
bool VerwijderDeelnemerGeheel(Programma& p, std::int32_t startnummer);

// The member whose member number, written in decimal, is the text; nullptr
// when none is ("012345" is not 12345).
const THDeelnemers* ZoekLid(const std::vector<THDeelnemers>& leden, std::string_view nummer);
// The name of the club with exactly that five-character code; empty when
// the text is no code of the list.
std::string VerenigingVanCode(const std::vector<THVerenigingen>& clubs, std::string_view code);

// The search lines "12-Jan van den Berg-AV Club" of every participant whose
// last name contains the text, letter case ignored.
std::vector<std::string> ZoekOpAchternaam(const TWedstrijd& w, std::string_view tekst);
// The start number of such a line; -1 when it starts with no number.
std::int32_t StartnummerVanRegel(std::string_view regel);

// A line of the events check list: the name and, between brackets, how
// many athletes the event holds.
std::string OnderdeelRegel(const TOnderdeel& onderdeel);

} // namespace zul
