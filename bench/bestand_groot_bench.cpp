// Opening and saving a meet file on disk at the size of a large meet
// (20,000 entries) and ten times that: the open reads the file and runs
// the repairs, the save writes the meet and its backup copy.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "basis/gebruiker.h"
#include "io/meetbestand.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// At scale 1 these give 100 x 40 x 5 = 20,000 entries. The scale multiplies only the categories,
// so events and heats keep their size at scale 10.
constexpr int kCategorieenPerSchaal = 100;
constexpr int kDeelnemersPerCategorie = 40;
constexpr int kOnderdelenPerCategorie = 10;
constexpr int kInschrijvingenPerDeelnemer = 5;

// Derives a time from 10.50 to 15.99 from the number alone, so each run writes the same meet. The
// extra zero is for a remainder below ten: n = 46 gives 1702 % 550 = 52, so 1102 hundredths and
// "11.02", not "11.2".
std::string Tijd(int n) {
    const int honderdsten = 1050 + (n * 37) % 550;
    const int rest = honderdsten % 100;
    return std::to_string(honderdsten / 100) + (rest < 10 ? ".0" : ".") + std::to_string(rest);
}

// Event 0 of each category is a combined event of three parts; event 9 a
// field event with attempts. Every participant enters five events.
std::unique_ptr<TCategorie> Categorie(int c, std::int32_t& startnummer) {
    auto cat = std::make_unique<TCategorie>("Categorie " + std::to_string(c));
    for (int e = 0; e < kOnderdelenPerCategorie; ++e) {
        auto o = std::make_unique<TOnderdeel>("Onderdeel " + std::to_string(e));
        o->Tijdstippen = {Tekst<10>(std::to_string(9 + e) + ".30")};
        if (e == 0) {
            o->IsMeerkamp = 1;
            for (int d = 0; d < 3; ++d) {
                o->Onderdelen.push_back(std::make_unique<TOnderdeel>("Deel " + std::to_string(d)));
                o->Onderdelen.back()->IsMeerkamp = 1;
            }
        }
        cat->Onderdelen.push_back(std::move(o));
    }
    auto& ploeg = cat->VoegStandaardPloegToe(c);
    // The start number belongs to the caller and runs on across the categories, so no two
    // participants of the meet share one.
    for (int k = 0; k < kDeelnemersPerCategorie; ++k, ++startnummer) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = "Voornaam";
        d->Achternaam = "Achternaam " + std::to_string(startnummer);
        d->Vereniging = "Vereniging " + std::to_string(startnummer % 150);
        d->Geboortedatum = "01-01-2000";
        d->Categorie = cat->Naam.str();
        d->PloegNummer = "0";
        ploeg.Deelnemers.push_back(std::move(d));
        for (int i = 0; i < kInschrijvingenPerDeelnemer; ++i) {
            // Steps of two keep the five events different: k = 0 enters 0, 2, 4, 6 and 8, k = 1
            // enters 1, 3, 5, 7 and 9. The literal 10 has to follow kOnderdelenPerCategorie: with
            // fewer events the index would run past the list.
            auto& o = *cat->Onderdelen[static_cast<std::size_t>((k + 2 * i) % 10)];
            TPrestatie& pr = o.SchrijfIn(startnummer, 0);
            pr.Prestatie = Tijd(startnummer + i);
            pr.BestePrestatie = Tijd(startnummer * 3 + i);
            pr.Wind = "+1.2";
            // k runs to 39, so the heats are 1 to 5. An event holds only even or only odd k, so a
            // heat has four entries, on lanes 1, 3, 5, 7 or 2, 4, 6, 8.
            pr.Serie = static_cast<std::uint8_t>(1 + k / 8);
            pr.Baan = 1 + k % 8;
            if (&o == cat->Onderdelen.back().get()) {
                pr.Pogingen = {"5.12", "x", "5.31"};
            }
        }
    }
    return cat;
}

void VulWedstrijd(TWedstrijd& w, int schaal) {
    w.Naam = "Grote meerdaagse";
    std::int32_t startnummer = 1;
    for (int c = 0; c < kCategorieenPerSchaal * schaal; ++c) {
        w.Categorieen.push_back(Categorie(c, startnummer));
    }
}

// A folder of its own, removed when the case ends.
class BenchMap {
  public:
    BenchMap() : pad_(fs::temp_directory_path() / ("zul-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(pad_);
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor; the
    // failure is ignored.
    ~BenchMap() {
        std::error_code fout;
        fs::remove_all(pad_, fout);
    }
    BenchMap(const BenchMap&) = delete;
    BenchMap& operator=(const BenchMap&) = delete;
    std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }

  private:
    fs::path pad_;
};

void BM_OpenGroteWedstrijd(benchmark::State& state) {
    BenchMap map;
    const std::string pad = map.Pad("groot.zul");
    StilleGebruiker g;
    {
        // The inner block frees this source meet before the timing starts, so the loop holds only
        // the meet it reads.
        Programma bron(g);
        VulWedstrijd(*bron.Wedstrijd, static_cast<int>(state.range(0)));
        if (!SchrijfWedstrijd(bron, pad)) {
            state.SkipWithError("de wedstrijd kan niet worden geschreven");
            return;
        }
    }
    for (auto _ : state) {
        Programma p(g);
        const LeesResultaat r = LeesWedstrijd(p, pad);
        // Repairs that find something would add work that a plain open does not have, so the case
        // is then skipped. SkipWithError does not leave the loop by itself, hence the break.
        if (!r.Gelezen() || r.Herstel.IetsGevonden()) {
            state.SkipWithError("de gegenereerde wedstrijd leest niet foutloos");
            break;
        }
        benchmark::DoNotOptimize(p.Wedstrijd.get());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(pad));
}
BENCHMARK(BM_OpenGroteWedstrijd)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_BewaarGroteWedstrijd(benchmark::State& state) {
    BenchMap map;
    const std::string pad = map.Pad("groot.zul");
    StilleGebruiker g;
    Programma p(g);
    VulWedstrijd(*p.Wedstrijd, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The first pass writes into an empty folder, the later ones over the file of the pass
        // before.
        if (!SchrijfWedstrijd(p, pad)) {
            state.SkipWithError("de wedstrijd kan niet worden geschreven");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(pad));
}
BENCHMARK(BM_BewaarGroteWedstrijd)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zul
