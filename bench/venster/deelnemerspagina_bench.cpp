// The participants page on a large meet: 20 categories of 11 events, with
// 2,000 and 20,000 participants entered in 10 events each (20,000 and
// 200,000 entries). Browsing, ticking, storing, "Toevoegen", a search by
// last name and a new start number, each as the page and its dialogs do
// it, unpainted.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>

#include "basis/gebruiker.h"
#include "model/deelnemerinvoer.h"
#include "model/programma.h"
#include "ui/dialogen/deelnemerzoekendialoog.h"
#include "ui/gedeeld/bestandskiezer.h"
#include "ui/gedeeld/programmamappen.h"
#include "ui/hoofdvenster/hoofdvenster.h"
#include "ui/paginas/deelnemerspagina.h"

namespace {

using namespace zul;

constexpr int kCategorieen = 20;
constexpr int kOnderdelen = 11; // a participant is entered in the first 10

// Drops messages and answers Ja to each question, so a handler that asks something goes on at once
// instead of holding up the timed loop.
class StilleGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Ja; }
};

// Picked by start number modulo 5, so each name goes to a fifth of the participants. Apart from
// case, the "bergm" of BM_ZoekAchternaam occurs only in "Bergman", which is 400 of 2,000.
const char* const kAchternamen[] = {"Berg", "Jansen", "de Vries", "Bergman", "Visser"};

// Start numbers run on from 1 through the categories without gaps. With 2,000 participants each
// category gets 100, so category 3 holds 301 to 400. Midden and the free numbers used further down
// rely on this numbering.
void VulWedstrijd(Programma& p, int deelnemers) {
    p.NieuweWedstrijd();
    p.Wedstrijd->Datum = "01-06-2025";
    // Integer division: a count that is not a multiple of 20 would leave the highest numbers out
    // of the meet, while Opstelling::aantal would still include them.
    const int perCategorie = deelnemers / kCategorieen;
    std::int32_t nummer = 1;
    for (int c = 0; c < kCategorieen; ++c) {
        auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
        TPloeg& ploeg = cat->VoegStandaardPloegToe(c);
        for (int i = 0; i < kOnderdelen; ++i) {
            auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(i));
            o->TypeOnderdeel = Type::Sprint;
            cat->Onderdelen.push_back(std::move(o));
        }
        for (int d = 0; d < perCategorie; ++d, ++nummer) {
            auto deelnemer = std::make_unique<TDeelnemer>(nummer);
            deelnemer->Achternaam = kAchternamen[nummer % 5];
            deelnemer->Voornaam = "Atleet";
            deelnemer->Geboortedatum = "01-01-2012";
            deelnemer->Vereniging = "AV Snel";
            deelnemer->Categorie = cat->Naam;
            deelnemer->PloegNummer = "0";
            // Has to equal the number of SchrijfIn calls in the loop below.
            deelnemer->AantalOnderdelen = kOnderdelen - 1;
            // Stops one short, so the last event of each category has no entries and is free for
            // the ticking benchmark.
            for (int i = 0; i < kOnderdelen - 1; ++i) {
                cat->Onderdelen[static_cast<std::size_t>(i)]->SchrijfIn(nummer, 0);
            }
            ploeg.Deelnemers.push_back(std::move(deelnemer));
        }
        p.Wedstrijd->Categorieen.push_back(std::move(cat));
    }
}

// The order of the members matters. The programme is built on gebruiker, and the window on the
// programme and kiezer, so venster comes last and is destroyed first, while everything it was
// given still exists.
struct Opstelling {
    explicit Opstelling(int deelnemers) : aantal(deelnemers) {
        venster = std::make_unique<HoofdVenster>(
            p, ProgrammaMappen::Bepaal(map.path(), true, {}, {}), kiezer);
        // Filled after the window is made, and before Toon brings the meet onto the page.
        VulWedstrijd(p, deelnemers);
        pagina().Toon();
        // Stops the run if the page did not pick up the meet, as the timings would then be those
        // of an empty page.
        if (pagina().CB_CategorieDeelnemer->count() != kCategorieen) {
            std::abort();
        }
    }
    DeelnemersPagina& pagina() { return *venster->TS_InvoerenDeelnemers; }
    // A participant in the middle of the meet.
    std::int32_t Midden() const { return aantal / 2; }
    int aantal;
    QTemporaryDir map;
    StilleGebruiker gebruiker;
    Programma p{gebruiker};
    VasteBestandsKiezer kiezer;
    std::unique_ptr<HoofdVenster> venster;
};

int Deelnemers(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_BladerDeelnemer(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    QSpinBox* se = o.pagina().SE_Startnummer;
    int i = 0;
    for (auto _ : state) {
        // The offset runs 1 to 99, then 0, so the value differs from the previous one in every
        // step. That matters because a spin box sends no change signal when it is set to the value
        // it already has.
        se->setValue(o.Midden() + (++i % 100));
    }
}

// Ticks the participant's eleventh event or unticks it again.
void BM_VinkOnderdeelVanDeelnemer(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    o.pagina().SE_Startnummer->setValue(o.Midden());
    // The pointer is fetched once, after the participant is chosen, and is used in every
    // iteration. It stays valid only as long as ticking does not make the list replace its items.
    QListWidgetItem* extra = o.pagina().CLB_OnderdelenDeelnemers->item(kOnderdelen - 1);
    for (auto _ : state) {
        extra->setCheckState(extra->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}

void BM_OpslaanDeelnemer(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    DeelnemersPagina& pg = o.pagina();
    pg.SE_Startnummer->setValue(o.Midden());
    int i = 0;
    for (auto _ : state) {
        // A different first name each time, so that every store has a changed field to write.
        pg.E_Voornaam->setText(QStringLiteral("Naam %1").arg(++i));
        // A refused store would be much less work than a real one, so it ends the run instead of
        // being timed.
        if (!pg.OpslaanDeelnemers()) {
            std::abort();
        }
    }
}

// "Toevoegen" of a new participant in 10 events; the participant is taken
// out again outside the timing.
void BM_ToevoegenNieuw(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    DeelnemersPagina& pg = o.pagina();
    // Numbers in the meet end at aantal, so with 2,000 participants 2010 is free.
    const std::int32_t nieuw = o.aantal + 10;
    for (auto _ : state) {
        // Only the button click is timed. Filling the form and ticking the ten events happen while
        // the clock stands still.
        state.PauseTiming();
        pg.SE_Startnummer->setValue(nieuw);
        pg.E_Licentienummer->setText(QStringLiteral("0"));
        pg.E_Achternaam->setText(QStringLiteral("Nieuw"));
        pg.E_Geboortedatum->setText(QStringLiteral("01-01-2012"));
        pg.E_Vereniging->setText(QStringLiteral("AV Snel"));
        pg.CB_CategorieDeelnemer->setCurrentIndex(3);
        for (int i = 0; i < kOnderdelen - 1; ++i) {
            pg.CLB_OnderdelenDeelnemers->item(i)->setCheckState(Qt::Checked);
        }
        state.ResumeTiming();
        pg.B_OpslaanDeelnemer1Click();
        state.PauseTiming();
        // Taking the participant out makes the number new again for the next iteration. If that
        // fails, later clicks would no longer measure an addition, hence the abort.
        if (!VerwijderDeelnemerGeheel(o.p, nieuw)) {
            std::abort();
        }
        state.ResumeTiming();
    }
}

void BM_ZoekAchternaam(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    DeelnemerZoekenDialoog* d = o.pagina().TF_DeelnemerZoeken;
    // The search text is set once, so each click repeats the same search.
    d->E_Achternaam->setText(QStringLiteral("bergm"));
    for (auto _ : state) {
        d->SpeedButton1Click();
    }
}

// A participant with 10 entries gets a new number, and the old one back.
void BM_WijzigStartnummer(benchmark::State& state) {
    Opstelling o(Deelnemers(state));
    const std::int32_t a = o.Midden();
    const std::int32_t b = o.aantal + 1;
    bool heen = true;
    for (auto _ : state) {
        // With 2,000 participants the first step turns 1000 into 2001 and the second turns it
        // back. The number to change from therefore exists at each call and the number to change
        // to is free.
        if (!WijzigStartnummer(o.p, heen ? a : b, heen ? b : a)) {
            std::abort();
        }
        heen = !heen;
    }
}

BENCHMARK(BM_BladerDeelnemer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VinkOnderdeelVanDeelnemer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpslaanDeelnemer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToevoegenNieuw)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoekAchternaam)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WijzigStartnummer)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
