// The competition teams on a large meet: 2,000 participants in 10
// categories of 10 club teams, each athlete in 10 events (20,000 entries).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "basis/gebruiker.h"
#include "model/competitiebeheer.h"
#include "model/deelnemerbeheer.h"

namespace {

using namespace zul;

// 10 categories x 10 teams x 20 members make the 2,000 participants. There are 12 events for 10
// entries each, so every member leaves out two.
constexpr int kCategorieen = 10;
constexpr int kPloegen = 10;
constexpr int kLeden = 20;
constexpr int kOnderdelen = 12;

std::unique_ptr<Programma> GroteCompetitie(Gebruiker& gebruiker) {
    auto p = std::make_unique<Programma>(gebruiker);
    p->Wedstrijd->WedstrijdType = 1;
    p->Wedstrijd->CompetitieKeuze = 3;
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        // With i of 1, 2, 13 or 14 a member skips the relay and enters ten sprints, one above this
        // 9. The others enter the relay and nine sprints, which is exactly 9 and 1.
        cat->MaxAantalOnderdelen = 9;
        cat->MaxAantalEstafettes = 1;
        for (int e = 0; e < kOnderdelen; ++e) {
            auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(e));
            // Each team puts 16 to 18 of its 20 members in an event, so its entries exceed this
            // 12.
            o->MaxAantalDeelnemers = 12;
            o->TypeOnderdeel = e == 0 ? Type::Estafette : Type::Sprint;
            o->EstafetteAantalPerPloeg = 4;
            cat->Onderdelen.push_back(std::move(o));
        }
        for (int t = 0; t < kPloegen; ++t) {
            auto ploeg = std::make_unique<TPloeg>("Club " + std::to_string(t), c);
            for (int i = 0; i < kLeden; ++i, ++nummer) {
                auto d = std::make_unique<TDeelnemer>(nummer);
                d->PloegNummer = std::to_string(t);
                for (int e = 0; e < 10; ++e) {
                    // The entry carries the same team number t that the participant holds as text
                    // in PloegNummer. The modulo wraps the ten events round: i = 5 enters 5 to 11
                    // and then 0, 1 and 2.
                    SchrijfIn(*cat->Onderdelen[static_cast<std::size_t>((i + e) % kOnderdelen)],
                              nummer, t);
                }
                ploeg->Deelnemers.push_back(std::move(d));
            }
            cat->Ploegen.push_back(std::move(ploeg));
        }
        p->Wedstrijd->Categorieen.push_back(std::move(cat));
    }
    return p;
}

void BM_ControleerCompetitie(benchmark::State& state) {
    StilleGebruiker gebruiker;
    auto p = GroteCompetitie(gebruiker);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ControleerCompetitie(*p->Wedstrijd));
    }
}
BENCHMARK(BM_ControleerCompetitie)->Unit(benchmark::kMillisecond);

// Renumbering a category's teams and their entries, as after removing one.
void BM_NummerPloegenOpnieuw(benchmark::State& state) {
    StilleGebruiker gebruiker;
    auto p = GroteCompetitie(gebruiker);
    for (auto _ : state) {
        // One meet serves all passes, so from the second pass on the teams have already been
        // renumbered. The category holds 200 members with 2,000 entries.
        NummerPloegenOpnieuw(*p->Wedstrijd->Categorieen.front());
    }
}
BENCHMARK(BM_NummerPloegenOpnieuw)->Unit(benchmark::kMicrosecond);

// Storing one member's three events in the team members dialog.
void BM_SlaLidOnderdelenOp(benchmark::State& state) {
    StilleGebruiker gebruiker;
    auto p = GroteCompetitie(gebruiker);
    const std::array<std::string, 3> a{"Onderdeel 1", "Onderdeel 2", "Onderdeel 3"};
    const std::array<std::string, 3> b{"Onderdeel 4", "Onderdeel 5", "Onderdeel 6"};
    bool wissel = false;
    for (auto _ : state) {
        // Number 1101 is the first member of team 5 in category 5: 5 x 200 + 5 x 20 + 1. These
        // numbers must change together with kPloegen and kLeden. Switching between the two sets
        // gives each pass other events to store than the pass before; the first pass stores b.
        SlaLidOnderdelenOp(*p, 5, 5, 1101, wissel ? a : b);
        wissel = !wissel;
    }
}
BENCHMARK(BM_SlaLidOnderdelenOp)->Unit(benchmark::kMicrosecond);

} // namespace
