#pragma once
// The meet file (.zul) and its backup copy (.bak): writing, reading with
// the repairs, and the file side of the save and open commands.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "io/bestand.h"
#include "io/herstel.h"
#include "io/records.h"
#include "model/programma.h"

namespace zul {

inline constexpr const char* kFout234 =
    "Fout 234 is opgetreden, maar is automatisch hersteld, deze fout kan meerdere keren achter "
    "elkaar voorkomen.";
inline constexpr const char* kNieuwereVersie =
    "Dit bestand is in een nieuwere versie van het programma gemaakt. Vraag bij de ORVA een "
    "nieuwere versie van dit programma aan. Het inlezen van het bestand zal gewoon verder gaan, "
    "maar hoogstwaarschijnlijk zullen er fouten optreden.";
inline constexpr const char* kOudeBetaversie =
    "Dit bestand is in een oude betaversie van het programma gemaakt en wordt niet meer "
    "ondersteunt in deze versie. Probeer dit bestand in een oudere versie van het programma in te "
    "lezen, daarin op te slaan en vervolgens in dit programma weer te openen.";
inline constexpr const char* kDeelnemerVerwijderd = "1 Deelnemer verwijderd";
inline constexpr const char* kBestandBeschadigd = "Het bestand is beschadigd";
inline constexpr const char* kBestandLeeg = "Het bestand is leeg; er is niets ingelezen.";

// "Het opslaan is misluk. maak een kopie van de bakup-file <naam.bak> en
// open deze vervolgens".
std::string OpslaanMisluktTekst(std::string_view bestandsNaam);
// The same followed by the cause, " (oorzaak: de schijf is vol)".
std::string OpslaanMisluktTekst(std::string_view bestandsNaam, std::string_view oorzaak);
// The meet itself was written, only its backup copy failed.
std::string BackupMisluktTekst(std::string_view bestandsNaam, std::string_view oorzaak);

enum class LeesStatus {
    Gelezen,         // the whole file was read (and repaired)
    NietTeOpenen,    // missing, not a file, no permission or too large; nothing read
    Leesfout,        // an input/output error; what was read before it stays
    NietOndersteund, // a version below 16; nothing was read
    Leeg,            // the file holds no byte at all
    Beschadigd,      // the read stopped at damage; what came before stays
};

struct LeesResultaat {
    LeesStatus Status = LeesStatus::Gelezen;
    // The message shown for a failed read; empty when the file was read.
    std::string Melding;
    // Byte offset where a damaged read stopped.
    std::size_t Positie = 0;
    // Bytes after the end of the meet in a file that was read whole.
    std::size_t BytesNaHetEinde = 0;
    LeesTelling Telling;
    int DubbeleDeelnemers = 0;
    HerstelVerslag Herstel;

    bool Gelezen() const { return Status == LeesStatus::Gelezen; }
    // The load failed: BestandsNaam is empty and the meet holds only what
    // was read, so it must not be saved over the file (no autosave).
    bool Mislukt() const { return !Gelezen(); }
};

struct LeesOpties {
    // Steps per category read.
    Voortgang voortgang;
    HerstelOpties herstel;
    // Where Openen reloads the clubs and member lists from; empty: not.
    std::string SysfilesMap;
    // Steps per repair after the read.
    Voortgang herstelVoortgang;
};

// The file as the writer makes it (header, meet, categories), with the
// three corrections the writer makes to the model on the way.
std::string WedstrijdBytes(Programma& p, const Voortgang& voortgang = {});

// Writes the meet to `pad` and then, identically, to `pad` + ".bak"; each
// copy goes to a temporary file beside it, is flushed to disk and renamed
// over the target, so that a failure leaves the previous files as they
// were. On success PaginaWijziging and Gewijzigd are cleared. A failure
// of the meet file shows the save-failure message with its cause, writes
// no backup and gives false. When only the backup fails the meet is saved
// (true), and the user is told that the backup could not be made and why.
bool SchrijfWedstrijd(Programma& p, const std::string& pad, const Voortgang& voortgang = {});

// Reads the file into a freshly created meet, runs the repairs, sets
// BestandGeladen and BestandVersie and rebuilds the schedule. The header
// is checked before the rest is read, and a file over kGrootsteBestand is
// refused. BestandsNaam is cleared at once and becomes `pad` only when
// the whole meet was read, just before the repairs: no message of a
// failed or unfinished load is ever shown while a save could overwrite
// the file with the part that was read. Never throws.
LeesResultaat LeesWedstrijd(Programma& p, const std::string& pad, const LeesOpties& opties = {});
// The same from bytes in memory; BestandsNaam stays empty, so the repairs
// that save write nothing.
LeesResultaat LeesWedstrijdUitBytes(Programma& p, std::string_view bytes,
                                    const LeesOpties& opties = {});

// Asks the window for a file name (save as); nullopt when the user cancels.
using KiesBestandsNaam = std::function<std::optional<std::string>()>;

// The save command: SchrijfWedstrijd to BestandsNaam, or, when the meet
// has no file yet, to the name `kies` gives. Returns whether it was written.
bool Opslaan(Programma& p, const KiesBestandsNaam& kies = {}, const Voortgang& voortgang = {});
// Save as: writes to `pad`; BestandsNaam becomes `pad` only when written.
bool OpslaanAls(Programma& p, const std::string& pad, const Voortgang& voortgang = {});
// The open command: closes the open meet, reads `pad` into a fresh one
// with the repairs, clears Gewijzigd and PaginaWijziging and reloads the
// clubs and member lists from opties.SysfilesMap.
LeesResultaat Openen(Programma& p, const std::string& pad, const LeesOpties& opties = {});

} // namespace zul
