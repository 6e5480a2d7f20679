// Ranking, heat assignment and qualification of large working lists, at
// 1,000, 10,000 and 100,000 rows. The lists are split into groups of 1,000,
// since a heat number is a byte and a group numbers its heats from 1.
// Each command runs again on the list as its previous run left it, as when
// the official presses the key again: its work does not depend on the
// heats, places or marks it finds, and no copy of the list is timed or
// pushes it out of the caches between runs.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "events/kwalificatie.h"
#include "events/plaatsbepaling.h"
#include "events/rondes.h"
#include "events/series.h"

namespace zul {
namespace {

struct Meet {
    StilleGebruiker gebruiker;
    Programma p{gebruiker};
    TOnderdeel* hoofd = nullptr;
    UitslagenLijst begin;

    // A 100m with rounds: n rows, 1,000 per group, heats of 8, random times
    // (with ties) and random seeds.
    explicit Meet(int n) {
        auto c = std::make_unique<TCategorie>("Senioren mannen");
        c->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m"));
        hoofd = c->Onderdelen.back().get();
        hoofd->TypeOnderdeel = Type::Sprint;
        hoofd->Finale = 1;
        hoofd->TypeSeries = 3;
        hoofd->OvergangsRegels = 2;
        hoofd->AantalGroepen = (n + 999) / 1000;
        MaakRondes(*hoofd);
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;

        std::mt19937 gen(42);
        std::uniform_int_distribution<int> honderdsten(0, 299);
        for (int i = 0; i < n; ++i) {
            THUitslagen rij(i + 1);
            rij.Groep = i / 1000 + 1;
            rij.Serie = static_cast<std::uint8_t>((i % 1000) / 8 + 1);
            rij.Baan = i % 8 + 1;
            rij.Vereniging = "Club " + std::to_string(i % 37);
            const int t = 1000 + honderdsten(gen);
            rij.Prestatie = std::to_string(t / 100) + "." + std::to_string(t % 100 + 100).substr(1);
            const int s = 1000 + honderdsten(gen);
            rij.BestePrestatie =
                std::to_string(s / 100) + "." + std::to_string(s % 100 + 100).substr(1);
            begin.push_back(rij);
        }
        p.Uitslagen = begin;
    }
};

void BM_Plaatsbepaling(benchmark::State& state) {
    Meet m(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Plaatsbepaling(m.p, *m.hoofd));
    }
}
BENCHMARK(BM_Plaatsbepaling)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

void BM_MaakSerieIndeling(benchmark::State& state) {
    Meet m(static_cast<int>(state.range(0)));
    const bool metPrestaties = state.range(1) != 0;
    const Willekeurig willekeurig = WillekeurigVanKlok();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MaakSerieIndeling(m.p, *m.hoofd, metPrestaties, false,
                                                   SeedSoort::EigenPrestatie, willekeurig));
    }
}
BENCHMARK(BM_MaakSerieIndeling)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"rijen", "seed"})
    ->Unit(benchmark::kMillisecond);

// A field event: everybody in one heat, the order of competing drawn or
// by seed.
void BM_MaakSerieIndelingVeld(benchmark::State& state) {
    Meet m(static_cast<int>(state.range(0)));
    m.hoofd->TypeOnderdeel = Type::Werpen;
    m.hoofd->AantalGroepen = 1;
    const bool metPrestaties = state.range(1) != 0;
    const Willekeurig willekeurig = WillekeurigVanKlok();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MaakSerieIndeling(m.p, *m.hoofd, metPrestaties, false,
                                                   SeedSoort::EigenPrestatie, willekeurig));
    }
}
BENCHMARK(BM_MaakSerieIndelingVeld)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"rijen", "seed"})
    ->Unit(benchmark::kMillisecond);

void BM_KwalificatieVolgendeRonde(benchmark::State& state) {
    Meet m(static_cast<int>(state.range(0)));
    Plaatsbepaling(m.p, *m.hoofd);
    for (auto _ : state) {
        benchmark::DoNotOptimize(KwalificatieVolgendeRonde(m.p, *m.hoofd));
    }
}
BENCHMARK(BM_KwalificatieVolgendeRonde)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zul
