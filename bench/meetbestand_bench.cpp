// Writing and reading back (with the repairs) a generated meet: 2,000
// participants in 60 categories with 600 events and 10,000 entries, and
// the same meet ten times larger.

#include <benchmark/benchmark.h>

#include "io/meetbestand.h"

namespace zul {
namespace {

// `schaal` 1: 60 categories of 10 events; each category's ~33 participants
// enter 5 of its events, one of which is a combined event of 3 parts.
void VulWedstrijd(TWedstrijd& w, int schaal) {
    // Both totals grow with the scale, so a category keeps its 33 or 34 participants.
    const int categorieen = 60 * schaal;
    const int deelnemers = 2000 * schaal;
    w.Naam = "Grote meerdaagse";
    std::int32_t startnummer = 1;
    for (int c = 0; c < categorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        for (int e = 0; e < 10; ++e) {
            auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(e));
            // The times run from "9.30" for event 0 to "18.30" for event 9 and fit the ten
            // characters of the field.
            o->Tijdstippen = {Tekst<10>(std::to_string(9 + e) + ".30")};
            if (e == 0) {
                o->IsMeerkamp = 1;
                for (int d = 0; d < 3; ++d) {
                    o->Onderdelen.push_back(
                        std::make_unique<TOnderdeel>("Deel " + std::to_string(d)));
                    o->Onderdelen.back()->IsMeerkamp = 1;
                }
            }
            cat->Onderdelen.push_back(std::move(o));
        }
        auto& ploeg = cat->VoegStandaardPloegToe(c);
        // The remainder goes to the first categories one by one. At scale 1, 2000 / 60 is 33 with
        // 20 left over, so 20 categories get 34 and 40 get 33, together exactly 2,000.
        const int hier = deelnemers / categorieen + (c < deelnemers % categorieen ? 1 : 0);
        for (int k = 0; k < hier; ++k, ++startnummer) {
            auto d = std::make_unique<TDeelnemer>(startnummer);
            d->Voornaam = "Voornaam";
            d->Achternaam = "Achternaam " + std::to_string(startnummer);
            d->Categorie = cat->Naam.str();
            d->PloegNummer = "0";
            ploeg.Deelnemers.push_back(std::move(d));
            // Five of the ten events, spread over the category.
            for (int i = 0; i < 5; ++i) {
                // The step of two gives five different events: k = 33 enters 3, 5, 7, 9 and 1. The
                // 10 must match the number of events made above, or the index can run past the
                // list.
                TOnderdeel& o = *cat->Onderdelen[static_cast<std::size_t>((k + 2 * i) % 10)];
                TPrestatie& pr = o.SchrijfIn(startnummer, 0);
                pr.Prestatie = "12.34";
                // k is at most 33, so the heats are 1 to 5 at either scale and fit the byte.
                pr.Serie = static_cast<std::uint8_t>(1 + k / 8);
                pr.Baan = 1 + k % 8;
            }
        }
        w.Categorieen.push_back(std::move(cat));
    }
}

// Only the bytes outlive this call; the meet they came from is freed on return and takes no memory
// while the reading is timed.
std::string Bytes(int schaal) {
    StilleGebruiker g;
    Programma p(g);
    VulWedstrijd(*p.Wedstrijd, schaal);
    return WedstrijdBytes(p);
}

void BM_SchrijfWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    Programma p(g);
    VulWedstrijd(*p.Wedstrijd, static_cast<int>(state.range(0)));
    std::size_t grootte = 0;
    for (auto _ : state) {
        // The bytes are a temporary that is freed within the pass, so allocating and freeing them
        // counts in the time. No file is involved here.
        grootte = WedstrijdBytes(p).size();
        benchmark::DoNotOptimize(grootte);
    }
    state.counters["bytes"] = static_cast<double>(grootte);
}
BENCHMARK(BM_SchrijfWedstrijd)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_LeesWedstrijdMetHerstel(benchmark::State& state) {
    const std::string bytes = Bytes(static_cast<int>(state.range(0)));
    StilleGebruiker g;
    for (auto _ : state) {
        // Every pass reads into a new Programma, so nothing of the previous meet is left. Making
        // and destroying it is timed along with the reading.
        Programma p(g);
        const LeesResultaat r = LeesWedstrijdUitBytes(p, bytes);
        // The generated meet has to pass the repairs without a finding. If a change to
        // VulWedstrijd breaks one of their rules, the case reports an error here and gives no time
        // for a damaged meet.
        if (!r.Gelezen() || r.Herstel.IetsGevonden()) {
            state.SkipWithError("de gegenereerde wedstrijd leest niet foutloos");
            break;
        }
        benchmark::DoNotOptimize(p.Wedstrijd.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_LeesWedstrijdMetHerstel)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zul
