// The page model of the participant lists of a whole meet: 2,000
// participants in 20 categories of 10 events, every one entered in each
// event of his category (20,000 entries).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <string>

#include "grotewedstrijd.h"
#include "output/deelnemerslijst.h"
#include "output/schilder.h"

namespace {

using namespace zul;

using bench::GroteWedstrijd;
using bench::StilleGebruiker;

void BM_DeelnemerslijstenHeleWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    auto p = GroteWedstrijd(g);
    const auto keuze = afdruk::KiesOnderdelen(*p->Wedstrijd, -1, -1);
    for (auto _ : state) {
        afdruk::Document d;
        afdruk::Afdruk a(d);
        benchmark::DoNotOptimize(afdruk::DrukDeelnemerslijsten(a, *p, keuze));
        benchmark::DoNotOptimize(d.Paginas.data());
    }
}
BENCHMARK(BM_DeelnemerslijstenHeleWedstrijd)->Unit(benchmark::kMillisecond);

// Painting those pages into a PDF file.
void BM_DeelnemerslijstenPdf(benchmark::State& state) {
    bench::ZorgVoorQtGui();
    StilleGebruiker g;
    auto p = GroteWedstrijd(g);
    afdruk::Document d;
    afdruk::Afdruk a(d);
    afdruk::DrukDeelnemerslijsten(a, *p, afdruk::KiesOnderdelen(*p->Wedstrijd, -1, -1));
    const QString pad = QDir::temp().filePath(QStringLiteral("zul_bench_deelnemers.pdf"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(afdruk::SchrijfPdf(d, pad));
    }
    state.counters["paginas"] = static_cast<double>(d.Paginas.size());
    QFile::remove(pad);
}
BENCHMARK(BM_DeelnemerslijstenPdf)->Unit(benchmark::kMillisecond);

} // namespace
