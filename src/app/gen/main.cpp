// zul-genereer BRONMAP PROGRAMMAMAP
//
// Writes the reference files made from the sources in BRONMAP into
// PROGRAMMAMAP/sysfiles/ and the sample meet into
// PROGRAMMAMAP/bestanden/voorbeeld.zul. Any mistake in a source, and any
// message the program would show while the sample meet is built and
// saved, stops it with exit code 1.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "basis/gebruiker.h"
#include "io/meetbestand.h"
#include "referentiedata.h"
#include "voorbeeld.h"

namespace {

namespace fs = std::filesystem;

// Collects what the program would show; the sample meet must need none.
class VerzamelGebruiker : public zul::Gebruiker {
  public:
    void meld(zul::Soort, std::string_view tekst) override { teksten.emplace_back(tekst); }
    zul::Antwoord vraag(zul::Soort, std::string_view tekst, zul::Knoppen) override {
        teksten.emplace_back(tekst);
        return zul::Antwoord::Nee;
    }
    std::vector<std::string> teksten;
};

void SchrijfVoorbeeld(const zul::gen::Referentiedata& data, const fs::path& bestanden) {
    VerzamelGebruiker gebruiker;
    zul::Programma p(gebruiker);
    zul::gen::BouwVoorbeeld(p, data);
    const fs::path pad = bestanden / "voorbeeld.zul";
    const bool geschreven = zul::SchrijfWedstrijd(p, pad.string());
    for (const std::string& tekst : gebruiker.teksten) {
        std::fprintf(stderr, "zul-genereer: voorbeeld: melding \"%s\"\n", tekst.c_str());
    }
    if (!geschreven || !gebruiker.teksten.empty()) {
        throw zul::gen::GenereerFout(pad.string() + ": niet zonder meldingen te schrijven");
    }
    // Saving always leaves a backup copy; the shipped folder needs none.
    std::error_code ec;
    fs::remove(pad.string() + ".bak", ec);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "gebruik: zul-genereer BRONMAP PROGRAMMAMAP\n");
        return 2;
    }
    try {
        const fs::path programma(argv[2]);
        const fs::path sysfiles = programma / "sysfiles";
        const fs::path bestanden = programma / "bestanden";
        fs::create_directories(sysfiles);
        fs::create_directories(bestanden);
        const zul::gen::Referentiedata data =
            zul::gen::GenereerReferentiebestanden(argv[1], sysfiles.string());
        SchrijfVoorbeeld(data, bestanden);
    } catch (const std::exception& fout) {
        std::fprintf(stderr, "zul-genereer: %s\n", fout.what());
        return 1;
    }
    return 0;
}
