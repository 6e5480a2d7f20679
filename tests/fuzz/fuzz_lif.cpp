// Reads arbitrary bytes as a photo-finish result (.lif) and places it on a
// small meet with heats, a final and a relay. Besides never crashing,
// hanging or leaking: every result it hands out is valid in the event's
// notation and belongs to an entry of the heat it names, storing it keeps
// the meet a file that reads back whole, and the bytes decide the outcome
// alone (the same bytes place the same results a second time).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "../support/fotofinishwedstrijd.h"
#include "io/fotofinish.h"
#include "io/meetbestand.h"
#include "notation/prestatie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zul::LifUitslag lif = zul::LeesLif(bytes);
    for (const auto& a : lif.Atleten) {
        if (a.Regel < 1) {
            __builtin_trap();
        }
        // Any time shape is turned into a valid result or into nothing.
        for (int grootheid = 1; grootheid <= 6; ++grootheid) {
            const std::string t = zul::LifTijdInNotatie(a.Tijd, grootheid, 2);
            if (!t.empty() && !zul::ControleerWaarde(t, grootheid)) {
                __builtin_trap();
            }
        }
    }
    const std::string wind = zul::LifWind(lif.Wind);
    if (!wind.empty() && !zul::ControleerWind(wind)) {
        __builtin_trap();
    }

    zul::StilleGebruiker g;
    zul::Programma p(g);
    zul::test::VulFotofinishWedstrijd(p);
    zul::KenFotofinishNummersToe(*p.Wedstrijd);
    const zul::LifToewijzing t = zul::WijsLifToe(p, lif);
    if (!t.Gevonden && !t.Regels.empty()) {
        __builtin_trap();
    }
    if (t.Gevonden) {
        const zul::TOnderdeel* o =
            zul::OnderdeelOp(*p.Wedstrijd, {t.Categorie, t.Onderdeel, t.SubOnderdeel});
        if (o == nullptr) {
            __builtin_trap();
        }
        for (const auto& r : t.Regels) {
            const int i = o->ZoekPrestatie(r.Startnummer);
            if (i < 0 || o->Prestaties[static_cast<std::size_t>(i)]->Serie != t.Serie ||
                !zul::ControleerWaarde(r.Prestatie, o->Prestatiegrootheid) || r.Prestatie.empty()) {
                __builtin_trap();
            }
        }
    }
    const zul::LifToewijzing nogmaals = zul::WijsLifToe(p, zul::LeesLif(bytes));
    if (nogmaals.Regels.size() != t.Regels.size() || nogmaals.Meldingen != t.Meldingen) {
        __builtin_trap();
    }
    zul::SlaLifOp(p, t);
    zul::Programma terug(g);
    if (!zul::LeesWedstrijdUitBytes(terug, zul::WedstrijdBytes(p)).Gelezen()) {
        __builtin_trap();
    }
    return 0;
}
