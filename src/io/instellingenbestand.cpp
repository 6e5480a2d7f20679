#include "io/instellingenbestand.h"

#include "basis/binair.h"
#include "io/meetbestand.h"

#include <optional>

namespace zul {

namespace {

// Below 1 the countdown would save every second, above 59 the dialog
// cannot show it.
bool IsGeldigInterval(std::int32_t minuten) { return minuten >= 1 && minuten <= 59; }

} // namespace

InstellingenGelezen LeesInstellingen(TInstellingen& s, const std::string& pad) {
    const auto inhoud = LeesHeelBestand(pad);
    if (!inhoud) {
        return InstellingenGelezen::Ontbreekt;
    }
    return LeesInstellingenUitBytes(s, *inhoud);
}

InstellingenGelezen LeesInstellingenUitBytes(TInstellingen& s, std::string_view bytes) {
    BinaireLezer lezer(bytes);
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
    return LeesInstellingen(p.Instellingen, pad);
}

std::string InstellingenBytes(const TInstellingen& s) {
    BinaireSchrijver schrijver;
    schrijver.SchrijfInt32(kInstellingenVersie);
    schrijver.SchrijfInt32(s.AutosaveInterval);
    schrijver.SchrijfByte(s.BackupBijOpslaan == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.BackupBijAfsluiten == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.NamenAfkorten == 1 ? 1 : 0);
    schrijver.SchrijfByte(s.PrintSortering);
    schrijver.SchrijfInt32(s.PrintMargeHorizontaal);
    schrijver.SchrijfInt32(s.PrintMargeVerticaal);
    return schrijver.Data();
}

bool SchrijfInstellingen(const TInstellingen& s, const std::string& pad) {
    return SchrijfBestandVeilig(pad, InstellingenBytes(s));
}

} // namespace zul
