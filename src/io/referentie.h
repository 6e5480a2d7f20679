#pragma once
// The reference files of the sysfiles folder: the category and event
// catalogues (".zdl"), the club list "verenigingen.csv" and the federation's
// member list "ORVA-leden.dat". The program only reads them; the writers
// serve the generator of the shipped files and the tests.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/categorie.h"
#include "model/hulplijsten.h"
#include "model/programma.h"

namespace zul {

// Settings the reference files' messages name.
struct ReferentieInstellingen {
    std::string WebSite = "www.orva.nl";
};

inline constexpr const char* kCategorieenBestand = "categorieen.zdl";
inline constexpr const char* kOnderdelenBestand = "onderdelen.zdl";
inline constexpr const char* kIndoorOnderdelenBestand = "indoorond.zdl";
inline constexpr const char* kVerenigingenBestand = "verenigingen.csv";
inline constexpr const char* kLedenBestand = "ORVA-leden.dat";

// Header tags; readers do not check them.
inline constexpr const char* kCategorieTag = "ZUL-catego";
inline constexpr const char* kOnderdelenTag = "ZUL-onderd";

// Event catalogues older than this cannot be read.
inline constexpr int kOudsteOnderdelenVersie = 30;

inline constexpr const char* kCategorieCatalogusOntbreekt =
    "Het databestand met de categoriegegevens is niet gevonden!";
inline constexpr const char* kBestandsFout = "File I/O error.";

std::string OudOnderdelenBestandMelding(const ReferentieInstellingen& instellingen);
std::string VerenigingenCorruptMelding(const ReferentieInstellingen& instellingen);
std::string LedenlijstCorruptMelding(const ReferentieInstellingen& instellingen);

// The catalogue of a standard competition (1 to 6); nullptr for any other.
const char* CompetitieCatalogusBestand(int competitieKeuze);
// The category catalogue the meet's categories page uses, and whether its
// categories come with their events.
std::string CategorieCatalogusBestand(const TWedstrijd& wedstrijd);
bool CategorieCatalogusMetOnderdelen(const TWedstrijd& wedstrijd);
// Outdoor or indoor event catalogue.
std::string OnderdelenCatalogusBestand(const TWedstrijd& wedstrijd);

enum class ReferentieStatus {
    Gelezen,
    Ontbreekt,   // no such file
    OudeVersie,  // a catalogue below the required version; nothing read
    Leeg,        // the file holds no byte
    NietTeLezen, // it exists but cannot be read (a folder, no permission, an I/O error)
    Beschadigd,  // stopped at damage; what was read before stays
};

struct ReferentieUitkomst {
    ReferentieStatus Status = ReferentieStatus::Gelezen;
    double Versie = 0.0; // a catalogue's header version, the clubs' line-1 number
    std::string Fout;    // what stopped the read, for tools and tests
};

using CategorieLijst = std::vector<std::unique_ptr<TCategorie>>;

// ---- Catalogues
// Appends the categories to `doel`, each before its events are read, and
// each event when it is complete, so that damage keeps what came before.
// `metOnderdelen`: each category record is followed by its events.
// `minimaleVersie`: a lower header version reads nothing (OudeVersie).
ReferentieUitkomst LeesCatalogusBytes(std::string_view bytes, bool metOnderdelen,
                                      CategorieLijst& doel, int minimaleVersie = 0);
ReferentieUitkomst LeesCatalogus(const std::string& pad, bool metOnderdelen, CategorieLijst& doel,
                                 int minimaleVersie = 0);
// Records are written in the current layout, so `versie` must be at least
// the current format version (the header doubles as the data version).
std::string CatalogusBytes(const CategorieLijst& categorieen, bool metOnderdelen, double versie,
                           std::string_view tag);
bool SchrijfCatalogus(const std::string& pad, const CategorieLijst& categorieen, bool metOnderdelen,
                      double versie, std::string_view tag);

// ---- Clubs
ReferentieUitkomst LeesVerenigingenTekst(std::string_view inhoud,
                                         std::vector<THVerenigingen>& doel);
ReferentieUitkomst LeesVerenigingenBestand(const std::string& pad,
                                           std::vector<THVerenigingen>& doel);
// Windows-1252, CRLF line ends, `"code";"name"` per club.
std::string VerenigingenTekst(int versie, const std::vector<THVerenigingen>& verenigingen);
bool SchrijfVerenigingen(const std::string& pad, int versie,
                         const std::vector<THVerenigingen>& verenigingen);

// ---- Members
inline constexpr std::size_t kLedenRecordGrootte = 93;
// Every byte of the file has its two halves exchanged.
std::string WisselHalfBytes(std::string_view bytes);
ReferentieUitkomst LeesLedenlijstBytes(std::string_view bytes, std::vector<THDeelnemers>& doel,
                                       std::string& datum);
ReferentieUitkomst LeesLedenlijstBestand(const std::string& pad, std::vector<THDeelnemers>& doel,
                                         std::string& datum);
// Throws std::invalid_argument for a member number that has no 8-digit
// form (negative or above 99999999).
std::string LedenlijstBytes(std::string_view datum, const std::vector<THDeelnemers>& leden);
bool SchrijfLedenlijst(const std::string& pad, std::string_view datum,
                       const std::vector<THDeelnemers>& leden);

// ---- The loading rules of the program (messages through p.gebruiker())
void LaadCategorieCatalogus(Programma& p, const std::string& sysfilesMap,
                            const ReferentieInstellingen& instellingen = {});
void VergeetCategorieCatalogus(Programma& p);
void LaadOnderdelenCatalogus(Programma& p, const std::string& sysfilesMap,
                             const ReferentieInstellingen& instellingen = {});
// Missing files are not reported and leave the lists as they were.
void LaadVerenigingen(Programma& p, const std::string& sysfilesMap,
                      const ReferentieInstellingen& instellingen = {});
void LaadLedenlijst(Programma& p, const std::string& sysfilesMap,
                    const ReferentieInstellingen& instellingen = {});

// The version of one reference file for the update check: a catalogue's
// header real, the clubs file's line-1 integer. A missing or unreadable
// file gives `huidig` back. "sencompe1.zdl" also shows its version.
double ReferentieVersie(Programma& p, const std::string& pad, double huidig);

// The file name and the extension (with its dot) of a path, in lower
// case (ASCII letters only), as reference files are told apart by name.
std::string KleineBestandsnaam(const std::string& pad);
std::string KleineExtensie(const std::string& pad);

// A number in its shortest decimal form: 31 as "31", 30.5 as "30.5".
std::string KortsteGetal(double waarde);

} // namespace zul
