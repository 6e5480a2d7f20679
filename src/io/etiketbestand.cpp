/*
 * Turns the nine-line label text into a label and back. LeesEtiketBestand loads the bytes within
 * the size bound and passes them to LeesEtiketTekst, which splits them, converts the numbers, has
 * ControleerMaten judge them and only then calls MaakEtiket; a failure on the way leaves through
 * Fout with a status. EtiketTekst writes the same nine lines for SchrijfEtiketBestand, so the
 * order of the numbers must stay equal in both directions.
 */
#include "io/etiketbestand.h"

#include <array>
#include <climits>

#include "basis/tekst.h"
#include "io/bestand.h"
#include "io/referentie.h"

namespace zul {
namespace {

// Nine short lines; anything far larger is no label format.
constexpr std::size_t kGrootsteEtiketBestand = 64 * 1024;
// The name line plus eight numbers, hence the kRegels - 1 slots in getallen.
constexpr int kRegels = 9;

std::string GeenGetal(std::string_view tekst) {
    return "'" + VanWindows1252(tekst) + "' is geen geldig geheel getal.";
}

GelezenEtiket Fout(EtiketStatus status, std::string melding) {
    GelezenEtiket r;
    r.Status = status;
    r.Melding = std::move(melding);
    return r;
}

} // namespace

GelezenEtiket LeesEtiketTekst(std::string_view tekst) {
    std::array<std::string_view, kRegels> regels;
    int n = 0;
    // Reading stops after nine lines, so later text is ignored. A last line without a line end
    // still counts; a final line end starts no extra line.
    while (n < kRegels && !tekst.empty()) {
        const auto eind = tekst.find('\n');
        std::string_view regel = tekst.substr(0, eind);
        // Without the npos case, eind + 1 would wrap to 0 and the same text would be read again as
        // the next line.
        tekst = eind == std::string_view::npos ? std::string_view{} : tekst.substr(eind + 1);
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        regels[static_cast<std::size_t>(n++)] = regel;
    }
    if (n < kRegels) {
        return Fout(EtiketStatus::Onvolledig, kEtiketOnvolledig);
    }
    std::array<long long, kRegels - 1> getallen{};
    for (int i = 1; i < kRegels; ++i) {
        const auto regel = regels[static_cast<std::size_t>(i)];
        const auto getal = LeesGeheelGetal(regel);
        // The fields are 32-bit; a longer number is refused like text.
        if (!getal || *getal < INT_MIN || *getal > INT_MAX) {
            return Fout(EtiketStatus::GeenGetal, GeenGetal(regel));
        }
        getallen[static_cast<std::size_t>(i - 1)] = *getal;
    }
    // Filled by position: this must match the order in which EtiketTekst writes the numbers.
    EtiketInvoer invoer{VanWindows1252(regels[0]),
                        getallen[0],
                        getallen[1],
                        getallen[2],
                        getallen[3],
                        getallen[4],
                        getallen[5],
                        getallen[6],
                        getallen[7]};
    if (std::string melding = ControleerMaten(invoer); !melding.empty()) {
        return Fout(EtiketStatus::Onbruikbaar, std::move(melding));
    }
    GelezenEtiket r;
    r.Etiket = MaakEtiket(invoer);
    return r;
}

GelezenEtiket LeesEtiketBestand(const std::string& pad) {
    // A file over the bound comes back as TeGroot and so ends as NietTeLezen below.
    const GelezenBestand bestand = LeesBestand(pad, kGrootsteEtiketBestand);
    if (bestand.Status == BestandStatus::Ontbreekt) {
        return Fout(EtiketStatus::Ontbreekt, {});
    }
    if (!bestand.Gelezen()) {
        return Fout(EtiketStatus::NietTeLezen, kBestandsFout);
    }
    return LeesEtiketTekst(bestand.Inhoud);
}

std::string EtiketTekst(const TEtiket& e) {
    std::string r = NaarWindows1252(e.Naam.str()) + "\r\n";
    for (long long getal :
         {static_cast<long long>(e.AantalRijen), static_cast<long long>(e.AantalKolommen),
          static_cast<long long>(e.Breedte), static_cast<long long>(e.Hoogte),
          static_cast<long long>(e.LinkerMarge), static_cast<long long>(e.BovenMarge),
          static_cast<long long>(e.HorizontaleMarge), static_cast<long long>(e.VerticaleMarge)}) {
        r += std::to_string(getal) + "\r\n";
    }
    return r;
}

bool SchrijfEtiketBestand(const TEtiket& etiket, const std::string& pad, int* fout) {
    return SchrijfBestandVeilig(pad, EtiketTekst(etiket), fout);
}

} // namespace zul
