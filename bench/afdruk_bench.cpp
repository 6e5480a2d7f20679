// The result lists of a whole meet: 2,000 participants in 20 categories of
// 10 events, every one entered in each event of his category (20,000
// entries), with results: sprints in heats of 8 with wind, throws, and
// long jumps entered attempt by attempt.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <string>

#include "grotewedstrijd.h"
#include "output/afdrukkeuze.h"
#include "output/schilder.h"
#include "output/uitslagendruk.h"

namespace {

using namespace zul;

using bench::GroteWedstrijd;
using bench::StilleGebruiker;

// The page model of every result list; limit 1 s.
void BM_UitslagenHeleWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    auto p = GroteWedstrijd(g);
    const afdruk::AfdrukKeuze keuze;
    std::size_t paginas = 0;
    for (auto _ : state) {
        afdruk::Document d;
        afdruk::Afdruk a(d);
        benchmark::DoNotOptimize(afdruk::BouwAfdruk(a, *p, keuze));
        paginas = d.Paginas.size();
        benchmark::DoNotOptimize(d.Paginas.data());
    }
    state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(BM_UitslagenHeleWedstrijd)->Unit(benchmark::kMillisecond);

// The page model and the PDF of those lists, as zul-cli pdf makes it;
// limit 5 s.
void BM_UitslagenPdf(benchmark::State& state) {
    bench::ZorgVoorQtGui();
    StilleGebruiker g;
    auto p = GroteWedstrijd(g);
    const QString pad = QDir::temp().filePath(QStringLiteral("zul_bench_uitslagen.pdf"));
    std::size_t paginas = 0;
    for (auto _ : state) {
        afdruk::Document d;
        afdruk::Afdruk a(d);
        afdruk::BouwAfdruk(a, *p, afdruk::AfdrukKeuze{});
        benchmark::DoNotOptimize(afdruk::SchrijfPdf(d, pad));
        paginas = d.Paginas.size();
    }
    state.counters["paginas"] = static_cast<double>(paginas);
    QFile::remove(pad);
}
BENCHMARK(BM_UitslagenPdf)->Unit(benchmark::kMillisecond);

// What the print dialog does before the user sees anything: every page of
// the whole meet's list built, then the first page drawn at the preview's
// 70 %; limit 1 s. The argument is the list: 0 judges' sheets, 1 result
// lists, 2 participant lists.
void BM_EerstePreviewPagina(benchmark::State& state) {
    bench::ZorgVoorQtGui();
    StilleGebruiker g;
    auto p = GroteWedstrijd(g);
    afdruk::AfdrukKeuze keuze;
    keuze.lijst = static_cast<afdruk::Lijst>(state.range(0));
    std::size_t paginas = 0;
    for (auto _ : state) {
        afdruk::Document d;
        afdruk::Afdruk a(d);
        afdruk::BouwAfdruk(a, *p, keuze);
        benchmark::DoNotOptimize(afdruk::PaginaAlsBeeld(d.Paginas.at(0), 96 * 0.7));
        paginas = d.Paginas.size();
    }
    state.counters["paginas"] = static_cast<double>(paginas);
}
BENCHMARK(BM_EerstePreviewPagina)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
