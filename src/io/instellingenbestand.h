#pragma once
// The settings file "settings.dat" of the installation.

#include <string>
#include <string_view>

#include "model/instellingen.h"
#include "model/programma.h"

namespace zul {

inline constexpr const char* kInstellingenBestand = "settings.dat";
inline constexpr const char* kInstellingenOpslaanMislukt =
    "Het opslaan van de instellingen is mislukt.";
inline constexpr const char* kInstellingenOpenenMislukt =
    "Het openen van de instellingen is mislukt.";
inline constexpr int kInstellingenVersie = 2;
// The live results folder, one UTF-8 line, beside the settings file.
inline constexpr const char* kLiveMapBestand = "liveuitslagen.txt";
// The update folder when it is not the maker's, one UTF-8 line.
inline constexpr const char* kUpdateMapBestand = "updatemap.txt";
// The photo-finish folder, one UTF-8 line.
inline constexpr const char* kFotofinishMapBestand = "fotofinishmap.txt";

// How far a settings file could be read.
enum class InstellingenGelezen {
    Geheel,       // every field of its version
    Gedeeltelijk, // the file ends early; the rest kept its values
    Ontbreekt,    // no file, or it cannot be opened (a folder, no permission)
    Leesfout,     // an input/output error while reading; nothing was taken
};

// Reads the settings into p.Instellingen, and the live results, update
// and photo-finish folders from their own files (empty, or the maker's
// update folder, when there is none): a value that cannot be read
// keeps the value it had, and the margins of a version-1 file become 0.
// An autosave interval outside 1..59, which only a damaged file holds, is
// not taken either. A missing, short or unopenable file is not reported;
// an input/output error while reading shows kInstellingenOpenenMislukt.
InstellingenGelezen LeesInstellingen(Programma& p, const std::string& pad);
// The same without any message.
InstellingenGelezen LeesInstellingen(TInstellingen& instellingen, const std::string& pad);
InstellingenGelezen LeesInstellingenUitBytes(TInstellingen& instellingen, std::string_view bytes);

// The file of the live results folder that goes with this settings file.
std::string LiveMapPad(const std::string& instellingenPad);
// The file of one of the other folders (kUpdateMapBestand...) beside it.
std::string ZijbestandPad(const std::string& instellingenPad, const char* naam);

// Writes the settings in version 2 (20 bytes) without ever leaving a torn
// file, and each folder in its own file (removed when the folder is empty,
// or for the update folder the maker's). False when it fails; the caller shows
// kInstellingenOpslaanMislukt.
bool SchrijfInstellingen(const TInstellingen& instellingen, const std::string& pad);
std::string InstellingenBytes(const TInstellingen& instellingen);

} // namespace zul
