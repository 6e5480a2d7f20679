// The export of a whole meet by a template at the size of a large meet
// (20,000 entries) and ten times that: every event's working list built
// and sorted, every participant line written with its placeholders.

#include <benchmark/benchmark.h>

#include <string>

#include "basis/gebruiker.h"
#include "io/export.h"

namespace zul {
namespace {

// 100 x 40 x 5 = 20,000 entries at scale 1; the benchmark's scale multiplies the categories only.
constexpr int kCategorieen = 100;
constexpr int kDeelnemers = 40;
constexpr int kOnderdelen = 10;
constexpr int kInschrijvingen = 5;

// 37 and 550 have no common factor, so 550 successive numbers give 550 different times between
// 10.50 and 15.99 before they repeat. For n = 1 this is 1087 hundredths, "10.87". The sort thus
// gets spread values that are the same in every run.
std::string Tijd(int n) {
    const int honderdsten = 1050 + (n * 37) % 550;
    const int rest = honderdsten % 100;
    return std::to_string(honderdsten / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

// Event 0 of each category is a combined event of three parts; the last
// one is entered with all attempts.
std::unique_ptr<TCategorie> Categorie(int c, std::int32_t& startnummer) {
    auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
    for (int e = 0; e < kOnderdelen; ++e) {
        auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(e));
        o->TypeOnderdeel = Type::Sprint;
        o->Prestatiegrootheid = 2;
        if (e == 0) {
            o->IsMeerkamp = 1;
            for (int d = 0; d < 3; ++d) {
                o->Onderdelen.push_back(std::make_unique<TOnderdeel>("Deel " + std::to_string(d)));
                o->Onderdelen.back()->IsMeerkamp = 1;
            }
        }
        // Only this event gets the other UitslagenType, although the entries of all events are
        // given attempts below.
        if (e == kOnderdelen - 1) {
            o->UitslagenType = 2;
        }
        cat->Onderdelen.push_back(std::move(o));
    }
    auto& ploeg = cat->VoegStandaardPloegToe(c);
    for (int k = 0; k < kDeelnemers; ++k, ++startnummer) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = "Voornaam";
        d->Achternaam = "Achternaam " + std::to_string(startnummer);
        d->Vereniging = "Vereniging " + std::to_string(startnummer % 150);
        d->Geboortedatum = "01-01-2000";
        d->Categorie = cat->Naam.str();
        d->PloegNummer = "0";
        ploeg.Deelnemers.push_back(std::move(d));
        for (int i = 0; i < kInschrijvingen; ++i) {
            // The five events of a participant differ because the step is two: k = 3 enters 3, 5,
            // 7, 9 and 1. Each event gets 20 of the category's 40 participants.
            auto& o = *cat->Onderdelen[static_cast<std::size_t>((k + 2 * i) % kOnderdelen)];
            TPrestatie& pr = o.SchrijfIn(startnummer, 0);
            pr.Prestatie = Tijd(startnummer + i);
            // Places and points come from k and not from the time. They are unique within an
            // event, but an event holds only even or only odd k, so its places skip every other
            // number: 1, 3, 5 and on to 39, or 2, 4, 6 and on to 40.
            pr.Plaatsing = 1 + k;
            pr.Punten = 500 + k;
            pr.Wind = "+1.2";
            pr.Serie = static_cast<std::uint8_t>(1 + k / 8);
            pr.Baan = 1 + k % 8;
            pr.Pogingen = {"5.12", "x", "5.31"};
        }
    }
    return cat;
}

// Both variants share all the texts and differ only in Extensie and Velden, so a difference in
// time between them comes from those two settings.
ExportSjabloon Sjabloon(bool html) {
    ExportSjabloon s;
    s.Extensie = html ? "html" : "txt";
    s.Velden = html ? 1 : 0;
    s.Meerkampen = 2;
    s.BestandsBegin = "[wedstrijdnaam] [wedstrijddatum]";
    s.CategorieBegin = "[naamcategorie]";
    s.OnderdeelBegin = "[naamonderdeel] [aantaldeelnemersonderdeel]";
    // Ten placeholders stand in this one text, which is used per participant. Adding or removing
    // one changes the work of every such line and makes the timings incomparable with earlier
    // ones.
    s.Deelnemer = "[plaats][startnummer] [naamdeelnemer] [vereniging] [prestatie] [wind] "
                  "[punten] [kwalificatie] [geboortejaar] [onbekend]";
    s.MeerkampKopBegin = "[naamonderdeel]";
    s.MeerkampKopVoorOnderdeel = ";";
    s.MeerkampRegelBegin = "[naamdeelnemer]";
    s.MeerkampRegelVoorPrestatie = ";";
    s.MeerkampRegelNaPrestatie = " [prestatiemkptn]";
    return s;
}

// Arguments: the scale (1 or 10) and whether the output is HTML.
void BM_ExportHeleWedstrijd(benchmark::State& state) {
    StilleGebruiker g;
    Programma p(g);
    p.Wedstrijd->Naam = "Grote meerdaagse";
    std::int32_t startnummer = 1;
    // The start number runs on over all categories, so at scale 10 the 1,000 categories hold the
    // numbers 1 to 40,000 without a double.
    for (int c = 0; c < kCategorieen * static_cast<int>(state.range(0)); ++c) {
        p.Wedstrijd->Categorieen.push_back(Categorie(c, startnummer));
    }
    const ExportSjabloon s = Sjabloon(state.range(1) == 1);
    std::size_t grootte = 0;
    for (auto _ : state) {
        // The meet is built once outside the loop, while the text is made and freed in each pass,
        // so its allocation is part of the time.
        const std::string tekst = ExportTekst(p, s);
        grootte = tekst.size();
        benchmark::DoNotOptimize(tekst.data());
    }
    state.counters["bytes"] = static_cast<double>(grootte);
}
// Each pair is the scale and the HTML switch, so both scales are measured as plain text and as
// HTML.
BENCHMARK(BM_ExportHeleWedstrijd)
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zul
