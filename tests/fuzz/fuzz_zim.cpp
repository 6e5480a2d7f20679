// Reads arbitrary bytes as a .zim entry file and imports them into a small
// meet. Besides never crashing, hanging or leaking: a file that was read
// writes and reads back to the same bytes, a refused one leaves the meet
// untouched, and the meet after an import is still a meet file that reads
// back whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/import.h"
#include "io/meetbestand.h"

namespace {

void Meet(zul::Programma& p) {
    auto c = std::make_unique<zul::TCategorie>("Jongens");
    c->Onderdelen.push_back(std::make_unique<zul::TOnderdeel>("100m"));
    c->VoegStandaardPloegToe(0).Deelnemers.push_back(std::make_unique<zul::TDeelnemer>(2));
    p.Wedstrijd->Categorieen.push_back(std::move(c));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zul::ZimGelezen gelezen = zul::LeesZimBytes(bytes);
    if (gelezen.Status == zul::ZimStatus::Gelezen) {
        const std::string eerste = zul::ZimBytes(gelezen.Bestand);
        const zul::ZimGelezen terug = zul::LeesZimBytes(eerste);
        if (terug.Status != zul::ZimStatus::Gelezen || zul::ZimBytes(terug.Bestand) != eerste) {
            __builtin_trap();
        }
    }
    zul::StilleGebruiker g;
    zul::Programma p(g);
    Meet(p);
    const std::string voor = zul::WedstrijdBytes(p);
    std::vector<std::string> log;
    zul::ImporteerZim(p, bytes, log);
    const std::string na = zul::WedstrijdBytes(p);
    if (gelezen.Status != zul::ZimStatus::Gelezen && na != voor) {
        __builtin_trap();
    }
    zul::Programma terug(g);
    if (!zul::LeesWedstrijdUitBytes(terug, na).Gelezen()) {
        __builtin_trap();
    }
    return 0;
}
