/*
 * Keeps the settings in a fixed binary record and three folders in one-line text files beside it.
 * Reading the record fills a TInstellingen field by field and lets values it cannot read stand, so
 * the caller passes a struct that already holds usable values. LeesInstellingenUitBytes and
 * InstellingenBytes mirror each other; a field added to one has to be added at the same place in
 * the other.
 */
#include "io/instellingenbestand.h"

#include <filesystem>
#include <optional>

#include "basis/binair.h"
#include "io/bestand.h"

namespace zul {

namespace {

// Below 1 the countdown would save every second, above 59 the dialog
// cannot show it.
bool IsGeldigInterval(std::int32_t minuten) { return minuten >= 1 && minuten <= 59; }

// Version 2 is the longest layout; anything after it is not read.
constexpr std::size_t kGrootsteInstellingen = 20;

// A folder name or address is one line; more is not read.
constexpr std::size_t kGrootsteLiveMap = 4096;

// Gives an empty text for a file that cannot be read, the same as for an empty first line. Without
// a line end find_first_of returns npos and substr takes the whole content.
std::string LeesMapregel(const std::string& pad) {
    const GelezenBestand bestand = LeesBestandsBegin(pad, kGrootsteLiveMap);
    if (!bestand.Gelezen()) {
        return {};
    }
    return bestand.Inhoud.substr(0, bestand.Inhoud.find_first_of("\r\n"));
}

// A folder that holds its default is not written, so that a later default
// reaches the user.
bool SchrijfMapregel(const std::string& pad, const std::string& map, const std::string& standaard) {
    if (map.empty() || map == standaard) {
        std::error_code fout;
        // Removing a file that is not there sets no error code, so this also succeeds when there
        // was nothing to remove.
        std::filesystem::remove(pad, fout);
        return !fout;
    }
    return SchrijfBestandVeilig(pad, map + "\n");
}

} // namespace

std::string ZijbestandPad(const std::string& instellingenPad, const char* naam) {
    return (std::filesystem::path(instellingenPad).parent_path() / naam).string();
}

std::string LiveMapPad(const std::string& instellingenPad) {
    return ZijbestandPad(instellingenPad, kLiveMapBestand);
}

InstellingenGelezen LeesInstellingen(TInstellingen& s, const std::string& pad) {
    // The folders come first, so they are filled in even when settings.dat is missing or fails to
    // read.
    s.LiveUitslagenMap = LeesMapregel(LiveMapPad(pad));
    s.UpdateMap = LeesMapregel(ZijbestandPad(pad, kUpdateMapBestand));
    if (s.UpdateMap.empty()) {
        s.UpdateMap = kStandaardUpdateMap;
    }
    s.FotofinishMap = LeesMapregel(ZijbestandPad(pad, kFotofinishMapBestand));
    const GelezenBestand bestand = LeesBestandsBegin(pad, kGrootsteInstellingen);
    if (bestand.Status == BestandStatus::Leesfout) {
        return InstellingenGelezen::Leesfout;
    }
    if (!bestand.Gelezen()) {
        return InstellingenGelezen::Ontbreekt;
    }
    return LeesInstellingenUitBytes(s, bestand.Inhoud);
}

// Fields are stored as they are read, so a short file keeps what came before the break: of 10
// bytes the version, the interval and both backup flags are taken, and NamenAfkorten keeps its old
// value.
InstellingenGelezen LeesInstellingenUitBytes(TInstellingen& s, std::string_view bytes) {
    BinaireLezer lezer(bytes);
    // Stays empty when even the first four bytes fail, and then the margins are left alone.
    std::optional<std::int32_t> versie;
    InstellingenGelezen gelezen = InstellingenGelezen::Geheel;
    try {
        versie = lezer.LeesInt32();
        const std::int32_t interval = lezer.LeesInt32();
        if (IsGeldigInterval(interval)) {
            s.AutosaveInterval = interval;
        }
        s.BackupBijOpslaan = lezer.LeesByte();
        s.BackupBijAfsluiten = lezer.LeesByte();
        s.NamenAfkorten = lezer.LeesByte();
        s.PrintSortering = lezer.LeesByte();
        if (*versie >= 2) {
            s.PrintMargeHorizontaal = lezer.LeesInt32();
            s.PrintMargeVerticaal = lezer.LeesInt32();
        }
    } catch (const LeesFout&) {
        gelezen = InstellingenGelezen::Gedeeltelijk;
    }
    // A file older than version 2 has no margins, also when it is short.
    if (versie.has_value() && *versie < 2) {
        s.PrintMargeHorizontaal = 0;
        s.PrintMargeVerticaal = 0;
    }
    return gelezen;
}

InstellingenGelezen LeesInstellingen(Programma& p, const std::string& pad) {
    const InstellingenGelezen gelezen = LeesInstellingen(p.Instellingen, pad);
    if (gelezen == InstellingenGelezen::Leesfout) {
        p.gebruiker().meld(Soort::Fout, kInstellingenOpenenMislukt);
    }
    return gelezen;
}

std::string InstellingenBytes(const TInstellingen& s) {
    BinaireSchrijver schrijver;
    schrijver.SchrijfInt32(kInstellingenVersie);
    schrijver.SchrijfInt32(s.AutosaveInterval);
    // Any value but 1 is written as 0, so a stray byte taken in while reading does not return to
    // the file.
    schrijver.SchrijfByte(s.BackupBijOpslaan == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.BackupBijAfsluiten == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.NamenAfkorten == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.PrintSortering);
    schrijver.SchrijfInt32(s.PrintMargeHorizontaal);
    schrijver.SchrijfInt32(s.PrintMargeVerticaal);
    return schrijver.Data();
}

bool SchrijfInstellingen(const TInstellingen& s, const std::string& pad) {
    if (!SchrijfBestandVeilig(pad, InstellingenBytes(s))) {
        return false;
    }
    // Each result is kept in its own variable, because joining the calls with && would skip the
    // later folders after one failure.
    const bool live = SchrijfMapregel(LiveMapPad(pad), s.LiveUitslagenMap, {});
    const bool update =
        SchrijfMapregel(ZijbestandPad(pad, kUpdateMapBestand), s.UpdateMap, kStandaardUpdateMap);
    const bool fotofinish =
        SchrijfMapregel(ZijbestandPad(pad, kFotofinishMapBestand), s.FotofinishMap, {});
    return live && update && fotofinish;
}

} // namespace zul
