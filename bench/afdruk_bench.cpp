// The result lists of a whole meet: 2,000 participants in 20 categories of
// 10 events, every one entered in each event of his category (20,000
// entries), with results: sprints in heats of 8 with wind, throws, and
// long jumps entered attempt by attempt.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <memory>
#include <random>
#include <string>

#include "basis/gebruiker.h"
#include "output/afdrukkeuze.h"
#include "output/schilder.h"
#include "output/uitslagendruk.h"

namespace {

using namespace zul;

class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Nee; }
};

std::string Honderdsten(int waarde) {
    const int rest = waarde % 100;
    return std::to_string(waarde / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

std::unique_ptr<Programma> Wedstrijd(Gebruiker& g) {
    constexpr int kCategorieen = 20;
    constexpr int kPerCategorie = 100;
    constexpr int kOnderdelen = 10;
    auto p = std::make_unique<Programma>(g);
    p->Wedstrijd->Naam = "Zomerwedstrijd";
    p->Wedstrijd->Datum = "12-09-2026";
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> tijd(1050, 1599);
    std::uniform_int_distribution<int> afstand(350, 720);
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        cat->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        const std::int32_t eerste = nummer;
        for (int i = 0; i < kPerCategorie; ++i, ++nummer) {
            auto d = std::make_unique<TDeelnemer>(nummer);
            d->Voornaam = "Sanne";
            d->Achternaam = "Deelnemer " + std::to_string(nummer);
            d->Geboortedatum = "14-03-2008";
            d->Vereniging = "AV " + std::to_string(nummer % 40);
            cat->Ploegen[0]->Deelnemers.push_back(std::move(d));
        }
        for (int o = 0; o < kOnderdelen; ++o) {
            auto ond = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(o));
            const bool sprint = o < 6;
            const bool volledig = o >= 8;
            ond->TypeOnderdeel = sprint ? Type::Sprint : volledig ? Type::Springen : Type::Werpen;
            ond->Windmeting = ond->TypeOnderdeel == Type::Werpen ? 0 : 1;
            if (volledig) {
                ond->UitslagenType = 2;
                ond->AantalPogingen = 3;
                ond->AantalPogingenFinale = 3;
            }
            for (std::int32_t s = eerste; s < nummer; ++s) {
                TPrestatie& pr = ond->SchrijfIn(s, 0);
                const int i = s - eerste;
                pr.Serie = static_cast<std::uint8_t>(sprint ? 1 + i / 8 : 0);
                pr.Plaatsing = sprint ? 1 + i % 8 : 1 + i;
                pr.Prestatie = Honderdsten(sprint ? tijd(gen) : afstand(gen));
                pr.Wind = ond->Windmeting == 1 ? "+1.2" : "";
                if (volledig) {
                    for (int k = 0; k < 6; ++k) {
                        pr.Pogingen.emplace_back(Honderdsten(afstand(gen)));
                        pr.Pogingen.emplace_back("+0.4");
                    }
                }
            }
            cat->Onderdelen.push_back(std::move(ond));
        }
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    return p;
}

// The page model of every result list; limit 1 s.
void BM_UitslagenHeleWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    auto p = Wedstrijd(g);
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
