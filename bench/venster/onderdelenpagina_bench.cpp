// The events page on a large meet: 60 categories of 25 events, with
// 20,000 and 200,000 entries. Switching category, clicking an event and
// ticking an event, each as the page's own handlers do it, unpainted.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include "basis/gebruiker.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/onderdelenpagina.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 60;
constexpr int kOnderdelen = 25;

// No message or question can stop a handler under measurement, as questions get Ja for an answer
// straight away.
class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Ja; }
};

// Used for both the meet and the catalogue, so the same index yields the same name, type and unit
// in both. The types repeat after nine events, so event 10 has type 1.
std::unique_ptr<TOnderdeel> Definitie(int i) {
    auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(i));
    o->TypeOnderdeel = static_cast<std::uint8_t>(i % 9);
    o->Prestatiegrootheid = i % 9 >= Type::Sprint ? 2 : 11;
    return o;
}

// The meet, and a catalogue with one more event per category than the
// meet holds, for ticking.
void VulWedstrijd(Programma& p, int inschrijvingenPerOnderdeel) {
    p.NieuweWedstrijd();
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        const std::string naam = "Categorie " + std::to_string(c);
        auto cat = std::make_unique<TCategorie>(naam);
        auto lijst = std::make_unique<TCategorie>(naam);
        cat->VoegStandaardPloegToe(c);
        // Runs one past the meet's events. Index 25 goes into the catalogue only and becomes the
        // extra event that BM_VinkOnderdeel ticks.
        for (int i = 0; i <= kOnderdelen; ++i) {
            lijst->Onderdelen.push_back(Definitie(i));
            if (i == kOnderdelen) {
                continue;
            }
            auto o = Definitie(i);
            // Times run from "9.00" to "18.00" and then start again, so events 0, 10 and 20 of
            // every category share 9.00 and the schedule has many events at the same hour.
            o->Tijdstippen = {Tekst<10>(std::to_string(9 + i % 10) + ".00")};
            for (int d = 0; d < inschrijvingenPerOnderdeel; ++d) {
                // Each entry gets a start number of its own, counted on through the whole meet. No
                // participants are created to go with these numbers.
                o->SchrijfIn(nummer++, 0);
            }
            cat->Onderdelen.push_back(std::move(o));
        }
        p.Wedstrijd->Categorieen.push_back(std::move(cat));
        p.OnderdelenCatalogus.push_back(std::move(lijst));
    }
}

// The window is declared last, so it is destroyed before the programme and the file chooser it was
// built on.
struct Opstelling {
    explicit Opstelling(int inschrijvingen) {
        // The window starts with a new meet of its own.
        venster = std::make_unique<HoofdVenster>(
            p, ProgrammaMappen::Bepaal(map.path(), true, {}, {}), kiezer);
        VulWedstrijd(p, inschrijvingen);
        pagina().VulOnderdelen();
        // Ends the run if the page does not show the sixty categories just filled in.
        if (pagina().C_Categorieen->count() != kCategorieen) {
            std::abort();
        }
    }
    OnderdelenPagina& pagina() { return *venster->TS_Onderdelen; }
    QTemporaryDir map;
    StilleGebruiker gebruiker;
    Programma p{gebruiker};
    VasteBestandsKiezer kiezer;
    std::unique_ptr<HoofdVenster> venster;
};

// The division rounds down over 1,500 events. An argument of 20,000 gives 13 entries per event,
// 19,500 in all, and 200,000 gives 133, or 199,500.
int InschrijvingenPerOnderdeel(const benchmark::State& state) {
    return static_cast<int>(state.range(0)) / (kCategorieen * kOnderdelen);
}

void BM_WisselCategorie(benchmark::State& state) {
    Opstelling o(InschrijvingenPerOnderdeel(state));
    int i = 0;
    for (auto _ : state) {
        // Each step picks another index, also at the wrap from 59 to 0. A combo box sends no
        // change signal for the index it already shows.
        o.pagina().C_Categorieen->setCurrentIndex(++i % kCategorieen);
    }
}

void BM_KlikOnderdeel(benchmark::State& state) {
    Opstelling o(InschrijvingenPerOnderdeel(state));
    QListWidget* lijst = o.pagina().CLB_SelecteerOnderdelen_Naam;
    int i = 0;
    for (auto _ : state) {
        // Calls the handler with the item itself. The index stays below 25, so the extra catalogue
        // event is left out.
        o.pagina().CLB_SelecteerOnderdelen_NaamClick(lijst->item(++i % kOnderdelen));
    }
}

// Each step ticks the catalogue's extra event or unticks it again; both
// rebuild the schedule.
void BM_VinkOnderdeel(benchmark::State& state) {
    Opstelling o(InschrijvingenPerOnderdeel(state));
    // Row 25 follows the meet's own events. The pointer is kept for the whole loop, which requires
    // that the list keeps its items while the schedule is rebuilt.
    QListWidgetItem* extra = o.pagina().CLB_SelecteerOnderdelen_Naam->item(kOnderdelen);
    for (auto _ : state) {
        extra->setCheckState(extra->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

BENCHMARK(BM_WisselCategorie)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KlikOnderdeel)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VinkOnderdeel)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to come before the QApplication, which chooses its platform plugin when it is
    // constructed. With "offscreen" the benchmarks need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets may exist only while there is a QApplication, so it is made before the benchmarks
    // run and lives until main returns. It also takes Qt's own options out of argv before the
    // benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
