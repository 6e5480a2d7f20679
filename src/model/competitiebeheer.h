#pragma once
// What is done to the club teams of a competition: adding, renaming and
// removing teams with what that does to their members and entries, the
// draw schedule of the first division, the members' events per team and
// the competition check.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kSelecteerPloegMelding =
    "Selecteer de ploeg die u wilt verwijderen of wijzigen, door op de naam van de ploeg te "
    "klikken in bovenstaande lijst.";
inline constexpr const char* kSelecteerPloegVolgordeMelding =
    "Selecteer de ploeg waarvan u de volgorde wilt wijzigen, door op de naam van de ploeg te "
    "klikken in bovenstaande lijst.";
inline constexpr const char* kPloegMetDeelnemersVraag =
    "Deze ploeg bevat deelnemers, weet us zeker dat u deze ploeg wilt verwijderen? Ook alle "
    "deelnemers van deze ploeg met hun prestaties zullen dn verwijderd worden";
inline constexpr const char* kPloegNietGevonden = "Error 1654";
inline constexpr const char* kPloegOpslaanVraag = "Wilt u de gegevens van deze ploeg opslaan?";
inline constexpr const char* kEerstPloegenAanmaken =
    "Bij competitiewedstrijden moeten eerst ploegen aangemaakt worden";

// The draw schedule's places, 0 = not yet known.
inline constexpr std::array<const char*, 9> kLootvolgordeItems = {"0 - later in te vullen",
                                                                  "1 - Ploeg A",
                                                                  "2 - Ploeg B",
                                                                  "3 - Ploeg C",
                                                                  "4 - Ploeg D",
                                                                  "5 - Ploeg E",
                                                                  "6 - Ploeg F",
                                                                  "7 - Ploeg G",
                                                                  "8 - Ploeg H"};

// The first division ("Senioren 1e/ere divisie") works with a draw
// schedule and points carried from its first match.
bool IsEersteDivisie(const TWedstrijd& w);

// A team's line in the teams list; in the first division with its draw
// place and carried points.
std::string PloegItem(const TPloeg& ploeg, bool eersteDivisie);
// The team name back from such a line.
std::string PloegNaamUitItem(std::string_view item);

// A whole number typed for points; nothing for any other text.
std::optional<std::int32_t> LeesPunten(std::string_view tekst);
// The error shown for points that are not a whole number.
std::string GeenGeheelGetalMelding(std::string_view tekst);

// Adds a club team to the category. A name in use is offered with " II"
// (a question); when that exists too the user is told to choose another
// name. The draw place and points are kept only in the first division.
// Returns the new team's index, -1 when nothing was added.
int VoegPloegToe(Programma& p, int categorie, std::string_view naam, std::int32_t lootvolgorde,
                 std::int32_t beginPunten);

enum class Hernoeming { Niets, Gedaan, NaamBezet };
// Renames a team and the club of all its members. NaamBezet: the name and
// the name with " II" are both taken (the user was told); the caller asks
// again.
Hernoeming HernoemPloeg(Programma& p, int categorie, int ploeg, std::string_view nieuweNaam);

// Removes the team of that name with its members and all their entries
// (asking first when it has members), then gives every remaining team's
// members and their entries the team's new position. Returns whether a
// team was removed.
bool VerwijderPloeg(Programma& p, int categorie, std::string_view naam);
void NummerPloegenOpnieuw(TCategorie& categorie);

// One member's row in the team members dialog: the first three events of
// the category in which it is entered.
struct LidRij {
    std::int32_t Startnummer = 0;
    std::string Naam; // "Dijk Jan van"
    std::string Hint; // "Jan van Dijk"
    std::array<std::string, 3> Onderdelen;
};
std::vector<LidRij> LedenRijen(const TCategorie& categorie, int ploeg);

// Stores a changed row: entries in events of the category that none of
// the three choices names go, chosen events without an entry get one for
// team `ploeg`; a choice that names no event is passed by.
void SlaLidOnderdelenOp(Programma& p, int categorie, int ploeg, std::int32_t startnummer,
                        const std::array<std::string, 3>& keuzes);

// The competition check: its report, line by line (recounting every
// participant's events first).
std::vector<std::string> ControleerCompetitie(TWedstrijd& w);

} // namespace zul
