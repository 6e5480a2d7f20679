// The model work of the relay teams dialog and the group dialog on a meet
// of 2,000 participants (and ten times that), all entered in one relay
// event and one event split into groups: the worst case for one showing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/estafettebeheer.h"

namespace zul {
namespace {

constexpr int kCategorieen = 50;
constexpr int kDeelnemersPerCategorie = 40;

struct Meet {
    TWedstrijd w;
    TOnderdeel estafette{"4x100m"};
    TOnderdeel groepen{"Kogelstoten"};
};

std::unique_ptr<Meet> MaakMeet(int schaal) {
    auto m = std::make_unique<Meet>();
    m->groepen.AantalGroepen = 4;
    std::int32_t startnummer = 1;
    for (int c = 0; c < kCategorieen * schaal; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        auto& ploeg = cat->VoegStandaardPloegToe(c);
        for (int k = 0; k < kDeelnemersPerCategorie; ++k, ++startnummer) {
            auto d = std::make_unique<TDeelnemer>(startnummer);
            d->Voornaam = "Voornaam";
            d->Achternaam = "Achternaam " + std::to_string(startnummer);
            ploeg.Deelnemers.push_back(std::move(d));
            TPrestatie& pr = m->estafette.SchrijfIn(startnummer, startnummer / 4);
            pr.EstafettePositie = static_cast<std::uint8_t>(startnummer % 4 + 1);
            m->groepen.SchrijfIn(startnummer, 0).Groep =
                static_cast<std::uint8_t>(startnummer % 4 + 1);
        }
        m->w.Categorieen.push_back(std::move(cat));
    }
    m->estafette.SchrijfIn(startnummer, -1);
    return m;
}

// Showing a team's runners and storing a new runner's line-up.
void BM_EstafettePloegKiezenEnOpslaan(benchmark::State& state) {
    auto m = MaakMeet(static_cast<int>(state.range(0)));
    const int ploeg = 100;
    for (auto _ : state) {
        const auto lopers =
            LopersVanPloeg(m->estafette, ploeg, m->estafette.Prestaties.back()->Startnummer);
        const auto namen = GegevensVanLopers(m->w, 0, lopers);
        std::vector<std::int32_t> nummers;
        for (const Loper& l : lopers) {
            nummers.push_back(l.Startnummer);
        }
        benchmark::DoNotOptimize(namen.size());
        benchmark::DoNotOptimize(ZetOpstelling(m->estafette, ploeg, nummers));
    }
}
BENCHMARK(BM_EstafettePloegKiezenEnOpslaan)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_GroepRegels(benchmark::State& state) {
    auto m = MaakMeet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(GroepRegels(m->groepen));
    }
}
BENCHMARK(BM_GroepRegels)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zul
