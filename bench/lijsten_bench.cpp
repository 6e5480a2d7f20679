// Building and sorting the results working list: 1,000, 10,000 and
// 100,000 participants, one event holding all of them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "basis/gebruiker.h"
#include "events/vuluitslagen.h"
#include "model/sorteringen.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 20;

// Draws a time from 10.50 to 15.99. The zero is added by hand for a remainder below ten, so 1203
// becomes "12.03".
std::string Tijd(std::mt19937& gen) {
    std::uniform_int_distribution<int> honderdsten(1050, 1599);
    const int h = honderdsten(gen);
    std::string t = std::to_string(h / 100) + ".";
    if (h % 100 < 10) {
        t += "0";
    }
    return t + std::to_string(h % 100);
}

// The participants are spread over the categories; every one of them is
// entered in the first category's event (relay: teams of four).
std::unique_ptr<Programma> GroteWedstrijd(Gebruiker& gebruiker, std::uint8_t type, int deelnemers) {
    auto p = std::make_unique<Programma>(gebruiker);
    std::mt19937 gen(7);
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        cat->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    auto o = std::make_unique<TOnderdeel>("100m");
    o->TypeOnderdeel = type;
    // The number of participants must be a multiple of four. With 1,000 there are 250 teams, and
    // number 1,000 gets index 999 / 4 = 249, the last one; with 1,001 the index would be 250, past
    // the list. The teams are also made for a sprint, where all entries keep team 0.
    for (int i = 0; i < deelnemers / 4; ++i) {
        o->EstafettePloegen.emplace_back("Ploeg " + std::to_string(i));
    }
    for (int n = 1; n <= deelnemers; ++n) {
        auto d = std::make_unique<TDeelnemer>(n);
        d->Voornaam = "Voornaam";
        d->Achternaam = "Achternaam " + std::to_string(n);
        d->Vereniging = "Vereniging " + std::to_string(n % 150);
        d->Geboortedatum = "01-01-2000";
        // Number n goes to category n % 20, so 20 lands in category 0 and neighbours in the event
        // come from different categories. Building the list must therefore find participants
        // throughout the meet.
        auto& cat = *p->Wedstrijd->Categorieen[static_cast<std::size_t>(n % kCategorieen)];
        cat.Ploegen[0]->Deelnemers.push_back(std::move(d));
        auto pr = std::make_unique<TPrestatie>(n);
        pr->PloegNummer = type == Type::Estafette ? (n - 1) / 4 : 0;
        pr->BestePrestatie = Tijd(gen);
        pr->Prestatie = Tijd(gen);
        o->Prestaties.push_back(std::move(pr));
    }
    p->Wedstrijd->Categorieen[0]->Onderdelen.push_back(std::move(o));
    return p;
}

void BM_VulUitslagenLijst(benchmark::State& state) {
    StilleGebruiker gebruiker;
    const auto type = static_cast<std::uint8_t>(state.range(0));
    auto p = GroteWedstrijd(gebruiker, type, static_cast<int>(state.range(1)));
    const TOnderdeel& o = *p->Wedstrijd->Categorieen[0]->Onderdelen[0];
    for (auto _ : state) {
        // Each pass refills the Uitslagen of the same Programma, so only the first starts from an
        // empty list.
        VulUitslagenLijst(*p, o, true, false);
        benchmark::DoNotOptimize(p->Uitslagen.data());
    }
    // Counts the rows the last pass left, while the argument "rijen" is the number of participants
    // entered.
    state.counters["rijen"] = static_cast<double>(p->Uitslagen.size());
}
BENCHMARK(BM_VulUitslagenLijst)
    ->ArgsProduct({{Type::Sprint, Type::Estafette}, {1000, 10000, 100000}})
    ->ArgNames({"type", "rijen"})
    ->Unit(benchmark::kMillisecond);

UitslagenLijst GeschuddeRijen(int aantal) {
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> klein(0, 9);
    std::uniform_int_distribution<int> punten(-1, 1200);
    UitslagenLijst lijst;
    lijst.reserve(static_cast<std::size_t>(aantal));
    for (int n = 1; n <= aantal; ++n) {
        THUitslagen r(n);
        r.Achternaam = "Achternaam " + std::to_string(n);
        r.Vereniging = "Vereniging " + std::to_string(static_cast<int>(gen() % 150));
        // This one draw decides both marks: 0 leaves the result empty, 1 makes it DNS, 2 leaves
        // the seed empty. Each happens in about one row in ten, and no row lacks both the result
        // and the seed.
        const int k = klein(gen);
        // Some rows have no result or a special one, as in a real event.
        r.Prestatie = k == 0 ? std::string() : (k == 1 ? std::string("DNS") : Tijd(gen));
        r.BestePrestatie = k == 2 ? std::string() : Tijd(gen);
        // About seven rows in ten get a place from 1 to 1,000, the others -1. At 100,000 rows some
        // 70,000 places share 1,000 values, so the sort meets many ties.
        r.Plaatsing = klein(gen) > 2 ? static_cast<int>(gen() % 1000) + 1 : -1;
        r.Serie = static_cast<std::uint8_t>(gen() % 200 + 1);
        r.Baan = static_cast<int>(gen() % 8) + 1;
        r.Groep = static_cast<int>(gen() % 2) + 1;
        r.PloegNummer = klein(gen);
        r.Punten = punten(gen);
        lijst.push_back(r);
    }
    // Start numbers and names were made in rising order; without the shuffle a sort on them would
    // begin with rows already largely in order.
    std::shuffle(lijst.begin(), lijst.end(), gen);
    return lijst;
}

void BM_SorteerUitslagen(benchmark::State& state) {
    const auto sortering = static_cast<Sortering>(state.range(0));
    // The source stays unchanged because the sort works in place: without a new copy, every pass
    // after the first would sort a sorted list.
    const UitslagenLijst bron = GeschuddeRijen(static_cast<int>(state.range(1)));
    UitslagenLijst lijst;
    for (auto _ : state) {
        // The copy and the freeing of the previous rows are not the sort's.
        state.PauseTiming();
        lijst = bron;
        state.ResumeTiming();
        SorteerUitslagen(lijst, sortering, Type::Sprint);
        benchmark::DoNotOptimize(lijst.data());
    }
}
// Takes every whole value from OpUitslag up to and including OpVereniging. An order added between
// them in the enum is measured without a change here, one added after OpVereniging is not.
BENCHMARK(BM_SorteerUitslagen)
    ->ArgsProduct({benchmark::CreateDenseRange(static_cast<int>(Sortering::OpUitslag),
                                               static_cast<int>(Sortering::OpVereniging), 1),
                   {1000, 10000, 100000}})
    ->ArgNames({"sortering", "rijen"})
    ->Unit(benchmark::kMillisecond);

} // namespace
