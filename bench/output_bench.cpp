// The page model of the participant lists of a whole meet: 2,000
// participants in 20 categories of 10 events, every one entered in each
// event of his category (20,000 entries).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <memory>
#include <random>
#include <string>

#include "basis/gebruiker.h"
#include "output/deelnemerslijst.h"
#include "output/schilder.h"

namespace {

using namespace zul;

class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Nee; }
};

std::unique_ptr<Programma> Wedstrijd(Gebruiker& g) {
    constexpr int kCategorieen = 20;
    constexpr int kPerCategorie = 100;
    constexpr int kOnderdelen = 10;
    auto p = std::make_unique<Programma>(g);
    p->Wedstrijd->Naam = "Zomerwedstrijd";
    p->Wedstrijd->Datum = "12-09-2026";
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> seed(1050, 1599);
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        cat->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        const std::int32_t eerste = nummer;
        for (int i = 0; i < kPerCategorie; ++i, ++nummer) {
            auto d = std::make_unique<TDeelnemer>(nummer);
            d->Voornaam = "Sanne";
            d->Achternaam = "Deelnemer " + std::to_string(nummer);
            d->Vereniging = "AV " + std::to_string(nummer % 40);
            cat->Ploegen[0]->Deelnemers.push_back(std::move(d));
        }
        for (int o = 0; o < kOnderdelen; ++o) {
            auto ond = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(o));
            ond->TypeOnderdeel = Type::Sprint;
            for (std::int32_t s = eerste; s < nummer; ++s) {
                TPrestatie& pr = ond->SchrijfIn(s, 0);
                const int h = seed(gen);
                pr.BestePrestatie = std::to_string(h / 100) + "." + std::to_string(h % 100);
            }
            cat->Onderdelen.push_back(std::move(ond));
        }
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    return p;
}

void BM_DeelnemerslijstenHeleWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    auto p = Wedstrijd(g);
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
    if (QGuiApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char naam[] = "zul_bench";
        static char* argv[] = {naam, nullptr};
        static QGuiApplication toepassing(argc, argv);
    }
    StilleGebruiker g;
    auto p = Wedstrijd(g);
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
