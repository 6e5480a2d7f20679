// Storing the results of one event of 1,000 entries (F10) in a meet of
// 2,000 participants and 20,000 entries: an open meet, a team competition
// scored by the federation table, and a combined-event part. The store runs
// again on the rows as the previous run left them, as when the official
// presses F10 twice.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "basis/gebruiker.h"
#include "events/prestatieopslag.h"
#include "events/vuluitslagen.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 20;
constexpr int kDeelnemers = 2000;
constexpr int kOnderdelenPerDeelnemer = 10;
constexpr int kPloegen = 10;

enum Soort : int { Open = 0, Competitie = 1, MeerkampDeel = 2 };

std::string Tijd(std::mt19937& gen) {
    std::uniform_int_distribution<int> honderdsten(1050, 1599);
    const int h = honderdsten(gen);
    std::string t = std::to_string(h / 100) + ".";
    if (h % 100 < 10) {
        t += "0";
    }
    return t + std::to_string(h % 100);
}

// Half the participants are in the first category, entered in its ten
// events (the first is the one stored); the other half are spread over the
// other categories, each with ten events of its own, one of them a "100m"
// too, so that finding each participant's own event searches the meet.
std::unique_ptr<Programma> GroteWedstrijd(Gebruiker& gebruiker, Soort soort) {
    auto p = std::make_unique<Programma>(gebruiker);
    p->Wedstrijd->Datum = "01-06-2024";
    if (soort == Competitie) {
        p->Wedstrijd->WedstrijdType = 1;
        p->Wedstrijd->CompetitieKeuze = 3;
    }
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>(c == 0 ? "Mannen Senioren"
                                                       : "Categorie " + std::to_string(c));
        for (int t = 0; t < kPloegen; ++t) {
            cat->Ploegen.push_back(std::make_unique<TPloeg>("Ploeg " + std::to_string(t), t));
        }
        for (int e = 0; e < kOnderdelenPerDeelnemer; ++e) {
            const bool eerste = e == 0;
            auto o = std::make_unique<TOnderdeel>(eerste && soort == MeerkampDeel ? "Meerkamp"
                                                  : eerste                        ? "100m"
                                                           : "Onderdeel " + std::to_string(e));
            o->TypeOnderdeel = Type::Sprint;
            o->Prestatiegrootheid = 2;
            o->TellendAantalDeelnemers = 3;
            if (eerste && soort == MeerkampDeel) {
                o->IsMeerkamp = 1;
                o->TypeOnderdeel = Type::Meerkamp;
                for (const char* deel : {"100m", "Verspringen", "Kogelstoten", "400m"}) {
                    auto d = std::make_unique<TOnderdeel>(deel);
                    d->IsMeerkamp = 1;
                    d->TypeOnderdeel = Type::Sprint;
                    d->Prestatiegrootheid = 2;
                    o->Onderdelen.push_back(std::move(d));
                }
            }
            cat->Onderdelen.push_back(std::move(o));
        }
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    std::mt19937 gen(11);
    for (int n = 1; n <= kDeelnemers; ++n) {
        const int c = n <= kDeelnemers / 2 ? 0 : 1 + n % (kCategorieen - 1);
        TCategorie& cat = *p->Wedstrijd->Categorieen[static_cast<std::size_t>(c)];
        const int ploeg = n % kPloegen;
        auto d = std::make_unique<TDeelnemer>(n);
        d->Achternaam = "Achternaam " + std::to_string(n);
        d->Geboortedatum = "01-01-1995";
        cat.Ploegen[static_cast<std::size_t>(ploeg)]->Deelnemers.push_back(std::move(d));
        for (auto& o : cat.Onderdelen) {
            o->SchrijfIn(n, ploeg).BestePrestatie = Tijd(gen);
        }
    }
    p->HuidigeCategorie = 0;
    p->HuidigOnderdeel = 0;
    p->HuidigSubOnderdeel = soort == MeerkampDeel ? 0 : -1;
    VulHuidigeUitslagen(*p, true, false);
    int plaats = 0;
    for (auto& rij : p->Uitslagen) {
        rij.Prestatie = Tijd(gen);
        rij.Plaatsing = ++plaats;
        rij.Serie = static_cast<std::uint8_t>(1 + plaats / 8);
        rij.Baan = 1 + plaats % 8;
    }
    return p;
}

void BM_SlaPrestatiesOp(benchmark::State& state) {
    StilleGebruiker gebruiker;
    auto p = GroteWedstrijd(gebruiker, static_cast<Soort>(state.range(0)));
    for (auto _ : state) {
        const PrestatieOpslag r = SlaPrestatiesOp(*p);
        benchmark::DoNotOptimize(r.Opgeslagen);
    }
    state.counters["rijen"] = static_cast<double>(p->Uitslagen.size());
}
BENCHMARK(BM_SlaPrestatiesOp)
    ->Arg(Open)
    ->Arg(Competitie)
    ->Arg(MeerkampDeel)
    ->ArgName("soort")
    ->Unit(benchmark::kMillisecond);

} // namespace
