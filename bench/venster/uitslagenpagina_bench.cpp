// The results page on a large meet: 2,000 and 20,000 participants in 10
// events each (20,000 and 200,000 entries), half of them in one category
// whose 100m then holds 1,000 and 10,000 entries in heats of eight.
// Showing that event, paging, ranking (F5), storing (F10) and
// qualification (F7), as the page does them, unpainted.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <QComboBox>
#include <QTemporaryDir>

#include "basis/gebruiker.h"
#include "events/rondes.h"
#include "model/programma.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/uitslagenpagina.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 20;
constexpr int kOnderdelen = 10;

// Keeps the handlers running without anyone at the keyboard: messages vanish and questions are
// answered with Ja.
class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Ja; }
};

// Steps through the times from 10.50 to 13.49 in hundredths. The 300 values repeat after 300 rows,
// so a list of 1,000 has each time three or four times and the ranking has ties to deal with.
std::string Tijd(int i) {
    const int honderdsten = 1050 + (i * 37) % 300;
    const std::string h = std::to_string(honderdsten % 100);
    // The padding keeps hundredths below ten correct: i = 115 gives 1105, which must become
    // "11.05" and not "11.5".
    return std::to_string(honderdsten / 100) + "." + (h.size() == 1 ? "0" + h : h);
}

void VulWedstrijd(Programma& p, int deelnemers) {
    p.NieuweWedstrijd();
    p.Wedstrijd->Datum = "01-06-2025";
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        TPloeg& ploeg = cat->VoegStandaardPloegToe(c);
        for (int i = 0; i < kOnderdelen; ++i) {
            auto o =
                std::make_unique<TOnderdeel>(i == 0 ? "100m" : "Onderdeel " + std::to_string(i));
            o->TypeOnderdeel = Type::Sprint;
            o->Prestatiegrootheid = 2;
            if (i == 0) {
                // Only the first event gets a final, the one that Opstelling selects and
                // BM_KwalificatieF7 works on.
                ZetFinaleAan(*o);
            }
            cat->Onderdelen.push_back(std::move(o));
        }
        // Half the participants go into the first category. The rest is divided by nineteen and
        // rounded down, so 2,000 gives 1,000 there and 52 in each other category.
        const int hier = c == 0 ? deelnemers / 2 : deelnemers / 2 / (kCategorieen - 1);
        for (int d = 0; d < hier; ++d, ++nummer) {
            auto deelnemer = std::make_unique<TDeelnemer>(nummer);
            deelnemer->Achternaam = "Atleet";
            deelnemer->Voornaam = "Jan";
            deelnemer->Geboortedatum = "01-01-2012";
            deelnemer->Vereniging = "AV Snel";
            deelnemer->Categorie = cat->Naam;
            deelnemer->PloegNummer = "0";
            deelnemer->AantalOnderdelen = kOnderdelen;
            for (auto& o : cat->Onderdelen) {
                TPrestatie& pr = o->SchrijfIn(nummer, 0);
                // The heat number is stored in eight bits, so it is kept within 1 to 250. Row 9 is
                // in heat 2, lane 2. From row 2,000 on the numbers start again at 1, so among
                // 10,000 rows each heat number occurs for five groups of eight.
                pr.Serie = static_cast<std::uint8_t>(1 + (d / 8) % 250);
                pr.Baan = 1 + d % 8;
                // Depends on the row only, so a participant has the same time in all ten events.
                pr.Prestatie = Tijd(d);
            }
            ploeg.Deelnemers.push_back(std::move(deelnemer));
        }
        p.Wedstrijd->Categorieen.push_back(std::move(cat));
    }
}

// The programme, its user and the file chooser are declared before the window, so they are still
// there when the window is destroyed.
struct Opstelling {
    explicit Opstelling(int deelnemers) {
        venster = std::make_unique<HoofdVenster>(
            p, ProgrammaMappen::Bepaal(map.path(), true, {}, {}), kiezer);
        VulWedstrijd(p, deelnemers);
        // Opens the page through the main window's own action, after the meet is filled, so that
        // the choices below are made from the new categories.
        venster->A_InvoerenUitslagen->trigger();
        pagina().CB_CategorieenUitslagen->setCurrentIndex(0);
        pagina().CB_OnderdelenUitslagen->setCurrentIndex(0);
        pagina().CB_OnderdelenMeerkampuitslagen->setCurrentIndex(0);
        // Every participant of the first category is in its 100m, so half of them must be listed.
        // Anything else means that the benchmarks would time another list.
        if (p.Uitslagen.size() != static_cast<std::size_t>(deelnemers / 2)) {
            std::abort();
        }
    }
    UitslagenPagina& pagina() { return *venster->TS_Uitslagen; }
    QTemporaryDir map;
    StilleGebruiker gebruiker;
    Programma p{gebruiker};
    VasteBestandsKiezer kiezer;
    std::unique_ptr<HoofdVenster> venster;
};

int Deelnemers(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// Choosing the event: its list built, sorted and its first page shown.
void BM_UitslagenTonen(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        // The handler is called directly because the selection stays the same, and setting the
        // same index again would send no signal.
        o.pagina().CB_OnderdelenMeerkampuitslagenChange();
    }
}

void BM_UitslagenBladeren(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    bool heen = true;
    for (auto _ : state) {
        // Alternates down and up, so the clicks stay on the first two pages however many
        // iterations run.
        if (heen) {
            o.pagina().L_DownClick();
        } else {
            o.pagina().L_UpClick();
        }
        heen = !heen;
    }
}

void BM_PlaatsbepalingF5(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        // The rows are not put back between iterations, so after the first one the ranking runs on
        // rows that already have their places.
        o.pagina().L_PlaatsBepaling1Click();
    }
    // The programme outlives the window inside o, so the window is torn down with this value at 0
    // and not with what the ranking left there.
    o.p.PaginaWijziging = 0;
}

void BM_OpslaanF10(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    for (auto _ : state) {
        // Each iteration stores the same rows again, over the results of the previous store.
        o.pagina().L_OpslaanPrestaties1Click();
    }
}

void BM_KwalificatieF7(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    // Ranks once outside the timing, so that the qualification has places to work from.
    o.pagina().L_PlaatsBepaling1Click();
    for (auto _ : state) {
        o.pagina().L_kwalificatie1Click();
    }
    // Reset for the same reason as after the ranking benchmark, before o is destroyed.
    o.p.PaginaWijziging = 0;
}

// The argument is the number of participants in the meet. The list on the page has half as many
// rows, 1,000 or 10,000.
BENCHMARK(BM_UitslagenTonen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UitslagenBladeren)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaatsbepalingF5)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpslaanF10)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KwalificatieF7)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
