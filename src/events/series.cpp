#include "events/series.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/sleutelvolgorde.h"
#include "model/sorteringen.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

using Rijen = std::vector<THUitslagen>;

bool IsSprintBaan(int typeOnderdeel) {
    return typeOnderdeel == Type::Sprint || typeOnderdeel == Type::HordenSprint;
}

bool IsNaamUit(std::string_view naam, std::initializer_list<std::string_view> namen) {
    return std::find(namen.begin(), namen.end(), naam) != namen.end();
}

bool IsLangeAfstand(std::string_view naam) {
    return IsNaamUit(naam, {"1500m", "2000m", "3000m", "1 mijl", "2000m steeple", "3000m steeple"});
}

// A draw from 0..n-1 that stays in range whatever the generator returns.
int Trek(const Willekeurig& willekeurig, int n) {
    if (n <= 1) {
        return 0;
    }
    int k = willekeurig(n) % n;
    return k < 0 ? k + n : k;
}

// Lane 2 out of use takes lanes 1 and 2 out, so the heat moves up by two
// whatever lane 1's switch says; lane 1 alone moves it up by one.
int BaanVerschuiving(const TOnderdeel& onderdeel) {
    if (onderdeel.Baan2Gebruiken == 0) {
        return 2;
    }
    return onderdeel.Baan1Gebruiken == 0 ? 1 : 0;
}

struct Banen {
    int eerste;
    int laatste;
};

// The lanes of a heat of n rows: from lane 1 on round lanes, centred in
// the heat's capacity on sprint lanes, moved past lanes out of use.
Banen BanenVanSerie(const TOnderdeel& onderdeel, int perSerie, int n) {
    Banen b{1, n};
    if (IsSprintBaan(onderdeel.TypeOnderdeel)) {
        b.laatste = perSerie - (perSerie - n) / 2;
        b.eerste = b.laatste - n + 1;
    }
    const int verschuiving = BaanVerschuiving(onderdeel);
    b.eerste += verschuiving;
    b.laatste += verschuiving;
    return b;
}

// The lanes still in a pool, in their order: a drawn lane leaves the pool
// and the lanes behind it move up one place. A Fenwick tree of the lanes
// still present finds the k-th in log time, so a large field event does
// not shift its pool on every draw.
class Pool {
  public:
    explicit Pool(std::vector<int> banen) : banen_(std::move(banen)), boom_(banen_.size() + 1) {
        for (std::size_t i = 1; i < boom_.size(); ++i) {
            boom_[i] += 1;
            const std::size_t ouder = i + (i & (~i + 1));
            if (ouder < boom_.size()) {
                boom_[ouder] += boom_[i];
            }
        }
        over_ = banen_.size();
    }

    std::size_t Over() const { return over_; }

    // Takes the k-th lane (0-based) of those still present.
    int Neem(std::size_t k) {
        std::size_t positie = 0;
        std::size_t stap = 1;
        while (stap * 2 < boom_.size()) {
            stap *= 2;
        }
        for (; stap > 0; stap /= 2) {
            const std::size_t volgende = positie + stap;
            if (volgende < boom_.size() && boom_[volgende] <= k) {
                positie = volgende;
                k -= boom_[volgende];
            }
        }
        for (std::size_t i = positie + 1; i < boom_.size(); i += i & (~i + 1)) {
            --boom_[i];
        }
        --over_;
        return banen_[positie];
    }

  private:
    std::vector<int> banen_;
    std::vector<std::size_t> boom_;
    std::size_t over_ = 0;
};

// The row positions of one pass in the order a step walks them: the rows
// themselves stay where they are until the list is sorted once at the end.
using Gang = std::vector<std::uint32_t>;

// The positions of `gang` in the stable order of one key per position.
template <std::size_t N> Gang Herorden(const Gang& gang, const std::vector<Sleutel<N>>& sleutels) {
    const std::vector<std::uint32_t> volgorde = StabieleVolgorde(sleutels);
    Gang r(volgorde.size());
    for (std::size_t k = 0; k < volgorde.size(); ++k) {
        r[k] = gang[volgorde[k]];
    }
    return r;
}

Gang OpGroepEnSerie(const Rijen& rijen, const Gang& gang) {
    std::vector<Sleutel<2>> sleutels(gang.size());
    for (std::size_t k = 0; k < gang.size(); ++k) {
        sleutels[k] = {rijen[gang[k]].Groep, rijen[gang[k]].Serie};
    }
    return Herorden(gang, sleutels);
}

// Each row in turn, walk positions [van, tot), draws a lane from the
// pool; a drawn lane leaves it.
void TrekBanen(Rijen& rijen, const Gang& gang, std::size_t van, std::size_t tot,
               std::vector<int> banen, const Willekeurig& willekeurig) {
    Pool pool(std::move(banen));
    for (std::size_t i = van; i < tot && pool.Over() > 0; ++i) {
        const int k = Trek(willekeurig, static_cast<int>(pool.Over()));
        rijen[gang[i]].Baan = pool.Neem(static_cast<std::size_t>(k));
    }
}

// Deals the rows out over the heats in turn, from a drawn heat on, and
// returns them in group and heat order.
Gang VerdeelOverSeries(Rijen& rijen, const Gang& gang, int series, const Willekeurig& willekeurig) {
    const int r = Trek(willekeurig, series);
    for (std::size_t i = 0; i < gang.size(); ++i) {
        rijen[gang[i]].Serie =
            static_cast<std::uint8_t>((static_cast<int>(i + 1) + r) % series + 1);
    }
    return OpGroepEnSerie(rijen, gang);
}

std::vector<int> Reeks(int van, int aantal) {
    std::vector<int> r;
    r.reserve(static_cast<std::size_t>(std::max(aantal, 0)));
    for (int i = 0; i < aantal; ++i) {
        r.push_back(van + i);
    }
    return r;
}

struct Instelling {
    const TWedstrijd& wedstrijd;
    const TOnderdeel& onderdeel;
    bool latereRonde;
    SeedSoort seeds;
};

// The kind whose rule orders the seeds: points totals are better when
// higher, also in a running part.
int SeedType(const Instelling& in) {
    return in.seeds == SeedSoort::MeerkampPunten ? Type::Meerkamp : in.onderdeel.TypeOnderdeel;
}

// Seeded lanes: the rows first in the block (the weaker seeds in an early
// round, the better ones in a final) draw from the outer lanes.
void PlaatsBanen(Rijen& rijen, const Gang& gang, std::size_t van, int n, Banen b,
                 const Instelling& in, const Willekeurig& willekeurig) {
    const TOnderdeel& o = in.onderdeel;
    const bool binnenRondeBanen =
        in.wedstrijd.Locatie == 0 && o.TypeOnderdeel >= Type::HordenLang && o.BaanKeuze == 0;
    std::vector<int> buiten;
    std::vector<int> midden;
    if (binnenRondeBanen) {
        const int m = std::min(b.laatste - b.eerste <= 4 ? 2 : 4, n);
        buiten = Reeks(b.eerste, n - m);
        midden = Reeks(b.eerste + n - m, m);
    } else {
        const int m = std::min(4, n);
        int hoog = b.laatste;
        int laag = b.eerste;
        for (int k = 0; k < n - m; ++k) {
            buiten.push_back(k % 2 == 0 ? hoog-- : laag++);
        }
        midden = Reeks(laag, m);
    }
    const std::size_t grens = van + buiten.size();
    TrekBanen(rijen, gang, van, grens, std::move(buiten), willekeurig);
    TrekBanen(rijen, gang, grens, van + static_cast<std::size_t>(n), std::move(midden),
              willekeurig);
}

void GeplaatsteIndeling(Rijen& rijen, const Gang& doorgang, int perSerie, int series,
                        bool laatsteRonde, const Instelling& in, const Willekeurig& willekeurig) {
    const TOnderdeel& o = in.onderdeel;
    const bool veld = o.IsVeldOnderdeel();
    std::vector<Sleutel<5>> seeds;
    seeds.reserve(doorgang.size());
    for (const std::uint32_t i : doorgang) {
        seeds.push_back(PrestatieVeldSleutel(rijen[i], SeedType(in), true, veld || laatsteRonde));
    }
    Gang gang = Herorden(doorgang, seeds);
    if (o.Finale == 1) {
        // First round of an event with later rounds: spread the seeds.
        gang = VerdeelOverSeries(rijen, gang, series, willekeurig);
    }
    const bool geplaatsteBanen = o.BaanKeuze == 0 && ((in.latereRonde && o.IsMeerkamp == 0) ||
                                                      in.wedstrijd.IsStandaardCompetitie());
    std::size_t van = 0;
    for (int k = 1; k <= series; ++k) {
        const int n = static_cast<int>(gang.size() - van) / (series - k + 1);
        const std::size_t tot = van + static_cast<std::size_t>(n);
        for (std::size_t i = van; i < tot; ++i) {
            rijen[gang[i]].Serie = static_cast<std::uint8_t>(k);
            if (veld) {
                rijen[gang[i]].Baan = static_cast<int>(tot - i); // the best seed competes last
            }
        }
        if (!veld) {
            const Banen b = BanenVanSerie(o, perSerie, n);
            if (geplaatsteBanen) {
                PlaatsBanen(rijen, gang, van, n, b, in, willekeurig);
            } else {
                TrekBanen(rijen, gang, van, tot, Reeks(b.eerste, n), willekeurig);
            }
        }
        van = tot;
    }
}

void OngeplaatsteIndeling(Rijen& rijen, const Gang& doorgang, int perSerie, int series,
                          const TOnderdeel& o, const std::vector<std::int64_t>& clubRangen,
                          const Willekeurig& willekeurig) {
    if (o.IsVeldOnderdeel()) {
        for (const std::uint32_t i : doorgang) {
            rijen[i].Serie = 1;
        }
        TrekBanen(rijen, doorgang, 0, doorgang.size(), Reeks(1, static_cast<int>(doorgang.size())),
                  willekeurig);
        return;
    }
    // Spread the athletes of one club over the heats.
    std::vector<Sleutel<1>> clubs(doorgang.size());
    for (std::size_t k = 0; k < doorgang.size(); ++k) {
        clubs[k] = {clubRangen[doorgang[k]]};
    }
    const Gang gang = VerdeelOverSeries(rijen, Herorden(doorgang, clubs), series, willekeurig);

    // A relay row is one team, so a heat's lanes are counted by its rows:
    // the team keys of merged relay events repeat across categories.
    RijenPerSerieLijst perHeat;
    for (const std::uint32_t i : gang) {
        perHeat[rijen[i].Serie].push_back(i);
    }
    for (int k = 1; k <= series; ++k) {
        const auto& heat = perHeat[static_cast<std::size_t>(k)];
        const int n = static_cast<int>(heat.size());
        if (n <= 0) {
            continue;
        }
        const Banen b = BanenVanSerie(o, perSerie, n);
        // The rotation moves along with the lanes taken out of use.
        const int s = Trek(willekeurig, n) + BaanVerschuiving(o);
        for (std::size_t j = 0; j < heat.size(); ++j) {
            rijen[heat[j]].Baan = b.eerste + (s + static_cast<int>(j)) % n;
        }
    }
}

struct Doorgang {
    Gang gang;
    int perSerie = 1;
    int series = 0;
};

// The pass of a row: one per group when the event is split into groups,
// else one over all rows; -1 for a row of no group.
int DoorgangVan(const THUitslagen& rij, int groepen) {
    if (groepen == 1) {
        return 0;
    }
    return rij.Groep >= 1 && rij.Groep <= groepen ? rij.Groep - 1 : -1;
}

} // namespace

Willekeurig WillekeurigVanKlok() {
    const auto zaad = static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    auto generator = std::make_shared<std::mt19937>(zaad);
    return [generator](int n) {
        if (n <= 1) {
            return 0;
        }
        std::uniform_int_distribution<int> verdeling(0, n - 1);
        return verdeling(*generator);
    };
}

int MaxAantalPerSerie(const TWedstrijd& wedstrijd, int aantal, int typeOnderdeel, int baanKeuze,
                      std::string_view naam, int baan1Gebruiken, int baan2Gebruiken) {
    if (typeOnderdeel <= Type::Werpen) {
        return aantal;
    }
    const int r = wedstrijd.AantalRondLanen;
    switch (baanKeuze) {
    case 0: {
        const int l = IsSprintBaan(typeOnderdeel) ? wedstrijd.AantalSprintLanen : r;
        if (baan2Gebruiken == 0) {
            return l - 2;
        }
        return baan1Gebruiken == 0 ? l - 1 : l;
    }
    case 1: return r * 3 / 2;
    case 2:
        if (IsNaamUit(naam, {"600m", "800m", "1000m"})) {
            return r == 6 ? 12 : r == 8 ? 15 : 2 * r - 1;
        }
        return IsLangeAfstand(naam) ? 15 : 19;
    case 3:
        if (IsNaamUit(naam, {"600m", "1000m"})) {
            return r == 6 ? 18 : r == 8 ? 22 : 3 * r - 2;
        }
        return IsLangeAfstand(naam) ? 22 : 29;
    default: return 6;
    }
}

int MaxAantalPerSerie(const TWedstrijd& wedstrijd, int aantal, const TOnderdeel& onderdeel) {
    return MaxAantalPerSerie(wedstrijd, aantal, onderdeel.TypeOnderdeel, onderdeel.BaanKeuze,
                             onderdeel.Naam, onderdeel.Baan1Gebruiken, onderdeel.Baan2Gebruiken);
}

int AantalSeriesNodig(int aantal, int perSerie) {
    if (aantal <= 0) {
        return 0;
    }
    const int p = std::max(perSerie, 1);
    return (aantal + p - 1) / p;
}

std::array<int, MaxSerieNummer + 1> AantalPloegenPerSerie(const UitslagenLijst& rijen) {
    std::array<int, MaxSerieNummer + 1> aantal{};
    std::array<const THUitslagen*, MaxSerieNummer + 1> vorige{};
    for (const auto& rij : rijen) {
        const THUitslagen* v = vorige[rij.Serie];
        if (v == nullptr || v->PloegNummer != rij.PloegNummer ||
            v->Licentienummer != rij.Licentienummer) {
            ++aantal[rij.Serie];
        }
        vorige[rij.Serie] = &rij;
    }
    return aantal;
}

int AantalPloegenInSerie(const UitslagenLijst& lijst, int serie) {
    if (serie < 0 || serie > MaxSerieNummer) {
        return 0;
    }
    return AantalPloegenPerSerie(lijst)[static_cast<std::size_t>(serie)];
}

bool MaakSerieIndeling(Programma& p, const TOnderdeel& onderdeel, bool metPrestaties,
                       bool laatsteRonde, SeedSoort seeds, const Willekeurig& willekeurig) {
    if (!p.Wedstrijd) {
        return false;
    }
    if (metPrestaties) {
        if (const auto tekst = EersteOnleesbarePrestatie(p.Uitslagen, true)) {
            p.gebruiker().meld(Soort::Fout, MeldingOnleesbarePrestatie(*tekst));
            return false;
        }
    }
    // The heat counts are checked before any row changes, so that a
    // refusal leaves the list as it was.
    const int groepen = onderdeel.AantalGroepen >= 2 ? onderdeel.AantalGroepen : 1;
    std::vector<Doorgang> doorgangen(static_cast<std::size_t>(groepen));
    for (std::size_t i = 0; i < p.Uitslagen.size(); ++i) {
        const int d = DoorgangVan(p.Uitslagen[i], groepen);
        if (d >= 0) {
            doorgangen[static_cast<std::size_t>(d)].gang.push_back(static_cast<std::uint32_t>(i));
        }
    }
    for (auto& d : doorgangen) {
        const int aantal = static_cast<int>(d.gang.size());
        d.perSerie = MaxAantalPerSerie(*p.Wedstrijd, aantal, onderdeel);
        if (onderdeel.MaxAantalDPS != 0) {
            d.perSerie = onderdeel.MaxAantalDPS;
            p.gebruiker().meld(Soort::Informatie, "Aantal te gebruiken banen aangepast naar " +
                                                      std::to_string(d.perSerie));
        }
        d.perSerie = std::max(d.perSerie, 1);
        d.series = AantalSeriesNodig(aantal, d.perSerie);
        if (d.series > MaxSerieNummer) {
            p.gebruiker().meld(Soort::Fout,
                               "Er zijn " + std::to_string(d.series) + " series nodig, meer dan " +
                                   std::to_string(MaxSerieNummer) + " series is niet mogelijk.");
            return false;
        }
    }
    Rijen& rijen = p.Uitslagen;
    const bool clubsVerdelen = !metPrestaties && !onderdeel.IsVeldOnderdeel();
    const std::vector<std::int64_t> clubRangen =
        clubsVerdelen ? VerenigingRangen(rijen) : std::vector<std::int64_t>{};
    const Instelling in{*p.Wedstrijd, onderdeel, p.HuidigSubOnderdeel >= 0, seeds};
    for (const auto& d : doorgangen) {
        if (d.series <= 0) {
            continue;
        }
        if (metPrestaties) {
            GeplaatsteIndeling(rijen, d.gang, d.perSerie, d.series, laatsteRonde, in, willekeurig);
        } else {
            OngeplaatsteIndeling(rijen, d.gang, d.perSerie, d.series, onderdeel, clubRangen,
                                 willekeurig);
        }
    }
    // A row of a group the event no longer has is in no pass and leaves
    // the result, so that storing leaves its entry as it was.
    std::erase_if(rijen,
                  [groepen](const THUitslagen& rij) { return DoorgangVan(rij, groepen) < 0; });
    SorteerOpGroepSerieEnBaan(rijen);
    return true;
}

void NeemSerieIndelingOver(UitslagenLijst& lijst, const TOnderdeel& anderOnderdeel) {
    std::unordered_map<std::int32_t, std::size_t> rijVan;
    rijVan.reserve(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        rijVan.try_emplace(lijst[i].Startnummer, i);
    }
    for (const auto& prestatie : anderOnderdeel.Prestaties) {
        const auto gevonden = rijVan.find(prestatie->Startnummer);
        if (gevonden != rijVan.end()) {
            lijst[gevonden->second].Serie = prestatie->Serie;
            lijst[gevonden->second].Baan = prestatie->Baan;
        }
    }
}

bool HeeftCompetitieBaanIndeling(const TWedstrijd& wedstrijd) {
    return wedstrijd.WedstrijdType == 1 && wedstrijd.CompetitieKeuze == 2;
}

int CompetitieBaanOffset(std::string_view naam) {
    struct Offset {
        std::string_view naam;
        int d;
    };
    static constexpr std::array<Offset, 23> tabel{{
        {"200m", 1},
        {"Polsstokhoogspringen", 1},
        {"400m", 2},
        {"3000m", 2},
        {"5000m", 2},
        {"Verspringen", 2},
        {"800m", 3},
        {"3000m steeple", 3},
        {"3000m hindernis", 3},
        {"Hinkstapspringen", 3},
        {"110mh", 4},
        {"100mh", 4},
        {"Kogelstoten", 4},
        {"400mh", 5},
        {"Discuswerpen", 5},
        {"4x100m", 6},
        {"Kogelslingeren", 6},
        {"4x400m", 7},
        {"Speerwerpen", 7},
        {"100m", 0},
        {"1500m", 0},
        {"Hoogspringen", 0},
        {"", 0},
    }};
    for (const auto& o : tabel) {
        if (o.naam == naam) {
            return o.d;
        }
    }
    return 0;
}

void CompetitieBaanIndeling(UitslagenLijst& lijst, const TOnderdeel& onderdeel) {
    const int d = CompetitieBaanOffset(onderdeel.Naam);
    for (auto& rij : lijst) {
        const int baan = ((d + rij.PloegVolgorde) % 8 + 8) % 8;
        rij.Serie = 1;
        rij.Baan = baan == 0 ? 8 : baan;
    }
    SorteerOpGroepSerieEnBaan(lijst);
}

void SorteerOpGroepSerieEnBaan(UitslagenLijst& lijst) {
    SorteerUitslagen(lijst, Sortering::OpGroepSerieEnBaan, 0);
}

std::string MeldingOnleesbarePrestatie(std::string_view tekst) {
    return "De prestatie \"" + std::string(tekst) +
           "\" is niet in de juiste notatie ingevoerd en kan niet worden vergeleken.";
}

} // namespace zul
