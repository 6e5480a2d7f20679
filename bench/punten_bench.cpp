// Cost of scoring: a combined-event part of many athletes is rescored on
// every save, and a points scheme is evaluated per result row.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "events/punten.h"
#include "events/puntenformule.h"
#include "model/onderdeel.h"
#include "model/puntentelling.h"

namespace zul {
namespace {

// Both parts cycle, so i = 7 gives "12.17" and the list repeats after 90 entries. The fraction
// starts at 10, which keeps it two digits wide without padding.
std::vector<std::string> Tijden(int aantal) {
    std::vector<std::string> r;
    for (int i = 0; i < aantal; ++i) {
        r.push_back(std::to_string(10 + i % 5) + "." + std::to_string(10 + i % 90));
    }
    return r;
}

void BM_BerekenMeerkampPunten(benchmark::State& state) {
    TOnderdeel o("100m");
    o.TypeOnderdeel = Type::Sprint;
    o.Prestatiegrootheid = 2;
    o.IsMeerkamp = 1;
    const auto tijden = Tijden(static_cast<int>(state.range(0)));
    const PuntenOmgeving omgeving{"16-05-1993", Sekse::Man};
    for (auto _ : state) {
        // The sum is handed to DoNotOptimize so that the compiler cannot drop the scoring calls as
        // unused.
        long long som = 0;
        for (const auto& t : tijden) {
            som += BerekenMeerkampPunten(o, "iaaf", "Mannen Masters", "15-05-1943", t, omgeving);
        }
        benchmark::DoNotOptimize(som);
    }
    // Counts one item per time string, which makes the reported rates for 1,000 and 10,000 rows
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BerekenMeerkampPunten)->Arg(1000)->Arg(10000);

void BM_PuntenVolgensTelling(benchmark::State& state) {
    TPuntentelling t;
    t.Formule = "3(x + 100) - 2x / 7";
    t.PuntenMax = "900";
    const auto tijden = Tijden(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        long long som = 0;
        int plaats = 0;
        for (const auto& tijd : tijden) {
            // Places count up in list order, 1 for the first row, and do not follow the times.
            // FormuleWaarde runs inside the timed loop, so converting the text is part of the
            // measured cost.
            som += PuntenVolgensTelling(t, FormuleWaarde(tijd, 2), ++plaats);
        }
        benchmark::DoNotOptimize(som);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PuntenVolgensTelling)->Arg(1000)->Arg(10000);

} // namespace
} // namespace zul
