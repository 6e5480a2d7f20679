#pragma once
// The repairs run after a meet file was read: faults left by earlier
// versions and by interrupted work are found and mended, and the user is
// told what was done.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kSupportAdres = "zul@orva.nl";

inline constexpr const char* kVerwijderdHersteld =
    "Het programma heeft fouten gevonden in het ZUL-bestand en heeft deze opgelost (verwijderd).";
inline constexpr const char* kToegevoegdHersteld =
    "Het programma heeft fouten gevonden in het ZUL-bestand en heeft deze opgelost (toegevoegd).";
inline constexpr const char* kMeerkampVolgordeHersteld =
    "BELANGRIJK, LEES DIT! Er zijn fouten in het ZUL bestand gevonden.  De fouten zijn opgelost, "
    "en de puntentelling op de meerkamp is voor onderstaande categorieen automatisch gewijzigd!";
inline constexpr const char* kCompetitieHersteld =
    "ZUL heeft fouten ontdekt in de competitie, die van invloed kunnen zijn op de puntentelling. "
    "Alle fouten zijn automatisch hersteld.";
inline constexpr const char* kSerieindelingHersteld =
    "De fouten met de serieindelingen zijn automatisch opgelost in dit bestand. U dient de "
    "serieindeling wel opnieuw te maken.";

// The question of the first repair, naming the support address.
std::string DeelnemersFoutVraag(std::string_view supportAdres);

// Progress of a long file operation: step `stap` of `maximum`.
using Voortgang = std::function<void(int stap, int maximum)>;

struct HerstelOpties {
    std::string SupportAdres = kSupportAdres;
    // The repairs that save write the meet back to BestandsNaam; a check
    // that must leave the file alone turns this off.
    bool Opslaan = true;
};

// What the repairs found and did.
struct HerstelVerslag {
    int FoutieveInschrijvingen = 0;               // entries of unknown or misplaced participants
    int Verwijderd = 0;                           // of those, deleted after the user said yes
    std::vector<std::string> MeerkampCategorieen; // parts put back in order
    int PloegNummersHersteld = 0;
    int Toegevoegd = 0; // missing part entries added
    bool SerieindelingHersteld = false;

    bool IetsGevonden() const {
        return FoutieveInschrijvingen > 0 || !MeerkampCategorieen.empty() ||
               PloegNummersHersteld > 0 || Toegevoegd > 0 || SerieindelingHersteld;
    }
};

// All repairs in their order, for the meet just read from a file of
// version p.BestandVersie; `voortgang` hears after each repair how many
// of them are done.
HerstelVerslag HerstelNaLezen(Programma& p, const HerstelOpties& opties = {},
                              const Voortgang& voortgang = {});

// The repairs one by one (HerstelNaLezen runs them in this order).
void HerstelOnbekendeInschrijvingen(Programma& p, const HerstelOpties& opties,
                                    HerstelVerslag& verslag);
void HerstelMeerkampVolgorde(Programma& p, const HerstelOpties& opties, HerstelVerslag& verslag);
void HerstelCompetitiePloegNummers(Programma& p, const HerstelOpties& opties,
                                   HerstelVerslag& verslag);
void HerstelOntbrekendeMeerkampPrestaties(Programma& p, HerstelVerslag& verslag);
void MeldSerieindelingHersteld(Programma& p, HerstelVerslag& verslag);

} // namespace zul
