#pragma once
// The online update without network and without windows: the table of
// files the maker publishes, the current versions, reading the check file
// into rows of the update list, the markup of those rows as safe HTML, the
// maker's signature on the program file and putting a downloaded file in
// place. The HTTP client and the window build on this.
//
// Interface notes for the window: ControleerVersienummers empties `regels`
// first; LeesControleBestand reads the local check file within the size
// bound; Installatie::HerstartNodig says whether a restart brings the new
// file into use.

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "model/programma.h"

namespace zul {

// The program's own version number, compared with the check file's "ZUL".
inline constexpr int kVersieNummer = 1150;

inline constexpr const char* kControleBestand = "zulcheck.txt";
// The program file as published, and its detached signature.
inline constexpr const char* kProgrammaBestand = "zul";
inline constexpr const char* kHandtekeningBestand = "zul.sig";

// Larger answers are refused: no real check file or download comes near.
inline constexpr std::size_t kGrootsteControleBestand = std::size_t{1} * 1024 * 1024;
inline constexpr std::size_t kGrootsteDownload = std::size_t{100} * 1024 * 1024;

inline constexpr const char* kControleMislukt = "Het controleren van de versienummers is mislukt.";

// One row of the version table: the check file's key, the caption start,
// the file fetched.
struct UpdateSleutel {
    std::string Sleutel;
    std::string BijschriftBegin;
    std::string Bestand;
};
const std::vector<UpdateSleutel>& UpdateTabel(); // "ZUL" fetches "zul" on this platform
const UpdateSleutel* ZoekUpdateSleutel(std::string_view sleutel);
// Only the table's file names; never a path, a separator or "..".
bool IsUpdateBestand(std::string_view naam);
// Where a file of the table goes: the program file beside the program, every
// other one in the reference folder. "" for a name outside the table.
std::string UpdateDoel(std::string_view naam, const std::string& programmaMap,
                       const std::string& sysfilesMap);

// The current versions, read anew at the start of every check; a missing
// file keeps the value of the previous check (0 before any).
struct HuidigeVersies {
    int Programma = kVersieNummer;
    std::string Ledenlijst;
    std::map<std::string, double> Bestanden; // by file name
};
// ReferentieVersie per reference file of the table; Ledenlijst :=
// p.LedenlijstDatum (the list loaded at start-up, not read again).
void LeesHuidigeVersies(Programma& p, const std::string& sysfilesMap, HuidigeVersies& versies);

// One row of the update list.
struct UpdateRegel {
    std::string Bijschrift; // with markup, UTF-8
    std::vector<std::string> Details;
    std::string Bestand;
    bool Aangevinkt = true;
    // The first attached text, "" when none.
    std::string Detail() const;
};

// Empties `regels` and fills it from the check file's text, line by line:
// the listed flag, the entry position, the detail text that is not emptied
// between entries, "verplicht", "info", every key of the table, the versions
// compared as the table says. `bestandsGrootte` gives the size shown for the
// program's entry. A Windows-1252 check file is taken to UTF-8.
// False on a version value that is not a whole number or an "info" line
// before any entry, after showing kControleMislukt through p.gebruiker();
// the rows listed before stay.
bool ControleerVersienummers(Programma& p, std::string_view checkBestand,
                             const HuidigeVersies& versies,
                             const std::function<long long()>& bestandsGrootte,
                             std::vector<UpdateRegel>& regels);
// The local check file read within kGrootsteControleBestand. False, after
// showing kControleMislukt, when it cannot be read or is too large.
bool LeesControleBestand(Programma& p, const std::string& pad, std::string& inhoud);

// The caption/detail markup ("<b>", "</b>", "<font color="clred">",
// "</font>", "<br>") as HTML for a Qt rich-text label: every other
// character escaped, so that a check file cannot add markup or links.
std::string MarkupAlsHtml(std::string_view markup);

// Ed25519 over the whole file (detached signature of 64 raw bytes). The
// maker's public key comes from the build (CMake option ZUL_UPDATE_SLEUTEL).
using PubliekeSleutel = std::array<unsigned char, 32>;
PubliekeSleutel MakerSleutel();
bool HandtekeningKlopt(std::string_view inhoud, std::string_view handtekening,
                       const PubliekeSleutel& sleutel);

// Putting a downloaded file in place. `tijdelijk` is the downloaded file
// (on disk, in the target's folder or elsewhere); it is gone afterwards,
// unless it is the target itself, which is then refused and left alone.
struct Installatie {
    bool Gelukt = false;
    std::string Melding;        // Dutch, for the user
    std::string Pad;            // where the file now is
    bool HerstartNodig = false; // the new file is in use after a restart
};
// A reference file: read back with its own reader, only then renamed over
// `doel`; one that cannot be read (or holds nothing) is deleted and
// reported, the old file stays untouched.
Installatie InstalleerReferentiebestand(const std::string& tijdelijk, const std::string& doel);
// The program file: verified against `handtekening` with `sleutel`; when
// `programmaMapBeschrijfbaar`, written beside the running program, made
// executable and renamed over `programmaPad` (never overwritten in place);
// otherwise kept in `gebruikersMap` (made if needed), with a message that
// says where and that the system's package manager installs updates. A bad
// signature: the file is deleted, nothing replaced.
Installatie InstalleerProgramma(const std::string& tijdelijk, std::string_view handtekening,
                                const PubliekeSleutel& sleutel, const std::string& programmaPad,
                                bool programmaMapBeschrijfbaar, const std::string& gebruikersMap);

} // namespace zul
