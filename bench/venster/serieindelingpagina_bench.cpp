// The heats page on a large meet: 20 categories of 30 events (600 events),
// 2,000 and 20,000 participants entered in 10 events each (20,000 and
// 200,000 entries). The first category holds half the participants, so its
// 100m has 1,000 and 10,000 entries. Choosing that event, paging, F6 and
// F10 on it, and "Alles indelen" over the meet, each as the page does it,
// unpainted.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QComboBox>
#include <QTemporaryDir>

#include "basis/gebruiker.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/serieindelingpagina.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 20;
constexpr int kOnderdelen = 30;
constexpr int kPerDeelnemer = 10;

// Answers Ja without waiting, so questions raised by a page handler add no pause to the timings.
class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Ja; }
};

// Chosen by start number modulo 4, so participants with consecutive numbers belong to different
// clubs.
const char* const kVerenigingen[] = {"AV Snel", "Phanos", "AV Haarlem", "Atletiek Zuid"};

// Cycles through three types, which gives each of them ten of the thirty events. Event 0, the
// 100m, comes out as Sprint.
std::uint8_t TypeVan(int onderdeel) {
    switch (onderdeel % 3) {
    case 0: return Type::Sprint;
    case 1: return Type::LoopTijd;
    default: return Type::Springen;
    }
}

// Every participant is in event 0 of his category and in nine others,
// spread so that every event has entries.
void VulWedstrijd(Programma& p, int deelnemers) {
    p.NieuweWedstrijd();
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        TPloeg& ploeg = cat->VoegStandaardPloegToe(c);
        for (int i = 0; i < kOnderdelen; ++i) {
            auto o =
                std::make_unique<TOnderdeel>(i == 0 ? "100m" : "Onderdeel " + std::to_string(i));
            o->TypeOnderdeel = TypeVan(i);
            cat->Onderdelen.push_back(std::move(o));
        }
        // The other nineteen categories share the second half, rounded down. With 2,000
        // participants that is 1,000 in the first category and 52 in each other one, 1,988
        // together.
        const int aantal = c == 0 ? deelnemers / 2 : deelnemers / 2 / (kCategorieen - 1);
        for (int d = 0; d < aantal; ++d, ++nummer) {
            auto deelnemer = std::make_unique<TDeelnemer>(nummer);
            deelnemer->Achternaam = "Atleet";
            deelnemer->Voornaam = std::to_string(nummer);
            deelnemer->Vereniging = kVerenigingen[nummer % 4];
            // Only the 100m gets a best performance. Number 1 gets "12.11", and the values lie
            // between 11.10 and 13.99.
            cat->Onderdelen[0]->SchrijfIn(nummer, 0).BestePrestatie =
                std::to_string(11 + nummer % 3) + "." + std::to_string(10 + nummer % 90);
            for (int k = 0; k < kPerDeelnemer - 1; ++k) {
                // Takes nine consecutive events out of 1 to 29, wrapping round, so no participant
                // enters the same event twice or event 0 again. For d = 0 these are 1 to 9, and
                // for d = 4 they are 29 and 1 to 8. The start moves by 7, which shares no factor
                // with 29, so the starting points cover all the events.
                const int o = 1 + (d * 7 + k) % (kOnderdelen - 1);
                cat->Onderdelen[static_cast<std::size_t>(o)]->SchrijfIn(nummer, 0);
            }
            ploeg.Deelnemers.push_back(std::move(deelnemer));
        }
        p.Wedstrijd->Categorieen.push_back(std::move(cat));
    }
}

// venster is declared after everything handed to its constructor and so is destroyed first.
struct Opstelling {
    explicit Opstelling(int deelnemers) {
        venster = std::make_unique<HoofdVenster>(
            p, ProgrammaMappen::Bepaal(map.path(), true, {}, {}), kiezer);
        VulWedstrijd(p, deelnemers);
        pagina().Toon();
        pagina().VoortgangWachttijd = 1'000'000;
        pagina().CB_CategorieenSerie->setCurrentIndex(0);
        // The handler is called directly as well, because setCurrentIndex sends no change signal
        // when index 0 is already the current one.
        pagina().CB_CategorieenSerieChange();
        KiesSprint();
        // Everyone in the first category is entered in its 100m, so the list must hold half the
        // participants. Another size means that the wrong event was loaded.
        if (static_cast<int>(p.Uitslagen.size()) != deelnemers / 2) {
            std::abort();
        }
    }
    SerieIndelingPagina& pagina() { return *venster->TS_SerieIndeling; }
    // Also the timed step of BM_KiesOnderdeel. There the index is already 0, so it is the direct
    // call of the handler that makes each iteration do the work.
    void KiesSprint() {
        pagina().CB_OnderdelenSerie->setCurrentIndex(0);
        pagina().CB_OnderdelenSerieChange();
    }
    QTemporaryDir map;
    StilleGebruiker gebruiker;
    Programma p{gebruiker};
    VasteBestandsKiezer kiezer;
    std::unique_ptr<HoofdVenster> venster;
};

int Deelnemers(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_KiesOnderdeel(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        o.KiesSprint();
    }
}

void BM_Bladeren(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    SerieIndelingPagina& pg = o.pagina();
    for (auto _ : state) {
        // Goes down as far as the last page and then swings between the last two, so that each
        // click has a page to move to.
        if (pg.HuidigePagina < pg.AantalPaginas()) {
            pg.L_DownSerieClick();
        } else {
            pg.L_UpSerieClick();
        }
    }
}

void BM_AutoSerie(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        // Nothing is reset between iterations, so from the second one on the heats are made again
        // on rows that were already divided.
        o.pagina().L_AutoSerie1Click();
    }
}

void BM_OpslaanSerie(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    // Dividing once before the loop gives the store heats to write and keeps that work out of the
    // timing.
    o.pagina().L_AutoSerie1Click();
    for (auto _ : state) {
        o.pagina().A_OpslaanSerieExecute();
    }
}

void BM_AllesIndelen(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        // Works on the whole meet, whichever event is chosen. After the first iteration it runs on
        // a meet that has been divided before.
        o.pagina().Button4Click();
    }
}

BENCHMARK(BM_KiesOnderdeel)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bladeren)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoSerie)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpslaanSerie)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllesIndelen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
