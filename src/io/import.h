#pragma once
// Entry files collected elsewhere: the binary .zim (an athlete with up to
// three events) and the semicolon text .zii (one entry per line), read into
// the open meet with free start numbers and the best performances for
// seeding. What cannot be placed goes to a log.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

inline constexpr const char* kImportVoltooid = "Importeren is voltooid.";
inline constexpr std::int32_t kHoogsteStartnummer = 9999;
inline constexpr std::size_t kZimKopGrootte = 11 + 8 + 31 + 11 + 26 + 6 + 4;
inline constexpr std::size_t kZimAtleetGrootte = 204;

struct ZimAtleet {
    std::string Achternaam;
    std::int32_t Licentienummer = 0;
    std::string Geboortedatum;
    std::uint8_t Geslacht = 1;
    std::string Categorie;
    std::array<std::string, 3> Onderdelen;
    std::array<std::string, 3> BestePrestaties;
};

struct ZimBestand {
    double Versie = 32.0;
    std::string Afzender;
    std::string Vereniging;
    std::vector<ZimAtleet> Atleten;
};

enum class ZimStatus { Gelezen, NietOndersteund, Beschadigd };

struct ZimGelezen {
    ZimStatus Status = ZimStatus::Gelezen;
    // The message of a file that is not read; empty when it was.
    std::string Melding;
    // A version above the program's own: read anyway, after a warning.
    bool NieuwereVersie = false;
    ZimBestand Bestand;
};

// Parses the whole file; every length is checked against what is left, so
// a damaged or truncated file is refused as a whole. Never throws.
ZimGelezen LeesZimBytes(std::string_view bytes);
// The file as a sender writes it, in the current version.
std::string ZimBytes(const ZimBestand& bestand);

// The lowest number from 1 upward that no participant of the meet holds;
// -1 when all up to kHoogsteStartnummer are taken.
std::int32_t VrijStartnummer(const TWedstrijd& w);

// Both readers add the lines of their log to `log`, ending with
// kImportVoltooid when the file was read. A damaged .zim shows why through
// the user port and changes nothing in the meet. Return whether anything
// was added to the meet (which is then marked changed).
bool ImporteerZim(Programma& p, std::string_view bytes, std::vector<std::string>& log);
bool ImporteerZii(Programma& p, std::string_view tekst, std::vector<std::string>& log);

// Reads the file at `pad` with the reader its extension names (.zim, any
// letter case; everything else as .zii). A file that cannot be read is
// reported through the user port and logged.
bool ImporteerBestand(Programma& p, const std::string& pad, std::vector<std::string>& log);

} // namespace zul
