#include "events/plaatsbepaling.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "events/series.h"
#include "events/volledigeuitslagen.h"
#include "model/sleutelvolgorde.h"
#include "model/sorteringen.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

constexpr const char* MeldingGelijkePrestaties =
    "De plaatsbepaling is niet bij iedere deelnemer gelukt in verband met gelijke prestaties. "
    "Plaatsbepaling gebeurt door jury aankomst.";

struct Telling {
    int c = 0;         // rows of the heat walked so far
    int p = 0;         // the place shared by a run of equal results (one heat)
    bool t = false;    // this row's result equals the next worse row's
    bool open = false; // a tie in this heat is still open
    bool gelukt = true;
};

// One row as ranking walks it, in walk order, with its place once set.
struct Stap {
    KorteTekst tekst;
    std::int32_t plaats = -1;
    std::uint8_t serie = 0;
    bool echt = false;
    bool gezet = false;
    std::uint32_t terug = 0; // count-back of a vertical jump; equal when unknown
};

// Count-back per row of a vertical jump entered in full: failures at the
// height cleared, then failures up to it, as one number (fewer is better).
using Terugtellingen = std::vector<std::uint32_t>;

// The list as ranking walks it: the rows in result order (no result first,
// the best last). The walk reads small records made once from what the
// ranking gathered, in walk order, and not the rows themselves; the places
// are written back in one pass.
class Doorloop {
  public:
    Doorloop(UitslagenLijst& lijst, const Rangschikking& r, const Terugtellingen& terug)
        : lijst_(lijst), volgorde_(r.Volgorde) {
        stappen_.reserve(volgorde_.size());
        for (const std::uint32_t i : volgorde_) {
            const RangRij& g = r.Rijen[i];
            stappen_.push_back(Stap{g.Tekst, -1, g.Serie, g.Sleutel.GeenUitslag == 0, false,
                                    terug.empty() ? 0U : terug[i]});
        }
    }
    std::size_t Aantal() const { return stappen_.size(); }
    std::uint8_t Serie(std::size_t k) const { return stappen_[k].serie; }
    bool IsEcht(std::size_t k) const { return stappen_[k].echt; }
    void ZetPlaats(std::size_t k, std::int32_t plaats) {
        stappen_[k].plaats = plaats;
        stappen_[k].gezet = true;
    }
    // Ties are equal texts with an equal count-back.
    bool GelijkePrestatie(std::size_t k, std::size_t l) const {
        if (stappen_[k].terug != stappen_[l].terug) {
            return false;
        }
        if (const auto gelijk = stappen_[k].tekst.Gelijk(stappen_[l].tekst)) {
            return *gelijk;
        }
        return lijst_[volgorde_[k]].Prestatie == lijst_[volgorde_[l]].Prestatie;
    }
    void SchrijfTerug() {
        constexpr std::int32_t Ongemoeid = std::numeric_limits<std::int32_t>::min();
        std::vector<std::int32_t> perRij(lijst_.size(), Ongemoeid);
        for (std::size_t k = 0; k < stappen_.size(); ++k) {
            if (stappen_[k].gezet) {
                perRij[volgorde_[k]] = stappen_[k].plaats;
            }
        }
        for (std::size_t i = 0; i < lijst_.size(); ++i) {
            if (perRij[i] != Ongemoeid) {
                lijst_[i].Plaatsing = perRij[i];
            }
        }
    }

  private:
    UitslagenLijst& lijst_;
    const std::vector<std::uint32_t>& volgorde_;
    std::vector<Stap> stappen_;
};

// One heat over all rows: standard competition ranking, 1, 2, 2, 4. `k` is
// the row's position in the walk.
void PlaatsEnkeleSerie(Doorloop& d, std::size_t k, Telling& tl) {
    if (tl.t) {
        ++tl.c;
        d.ZetPlaats(k, tl.p);
        if (k > 0) {
            tl.t = d.GelijkePrestatie(k, k - 1);
        }
        return;
    }
    if (k == 0) {
        ++tl.c;
        d.ZetPlaats(k, tl.open ? -1 : tl.c);
        return;
    }
    tl.t = d.GelijkePrestatie(k, k - 1);
    ++tl.c;
    d.ZetPlaats(k, tl.c);
    tl.p = tl.c;
}

// Several heats: each heat on its own, and a run of equal results inside
// a heat is left without a place for the judges. `heat` holds the walk
// positions of the heat's rows.
void PlaatsInSerie(Doorloop& d, const std::vector<std::size_t>& heat, std::size_t h, int n,
                   Telling& tl) {
    const std::size_t k = heat[h];
    if (k == 0) {
        ++tl.c;
        d.ZetPlaats(k, tl.open ? -1 : tl.c);
        return;
    }
    if (tl.c >= n) {
        return;
    }
    if (h > 0) {
        if (d.GelijkePrestatie(heat[h - 1], k)) {
            tl.t = true;
            tl.open = true;
            tl.gelukt = false;
        } else {
            tl.t = false;
        }
    }
    ++tl.c;
    if (tl.open) {
        d.ZetPlaats(k, -1);
        if (!tl.t) {
            tl.open = false;
        }
    } else {
        d.ZetPlaats(k, tl.c);
    }
    tl.t = false;
}

// Walks one heat from its best row to its worst.
bool PlaatsSerie(Doorloop& d, const std::vector<std::size_t>& heat, int n, bool enkeleSerie) {
    Telling tl;
    for (std::size_t h = heat.size(); h-- > 0;) {
        if (!d.IsEcht(heat[h])) {
            ++tl.c;
            d.ZetPlaats(heat[h], -1);
        } else if (enkeleSerie) {
            PlaatsEnkeleSerie(d, heat[h], tl);
        } else {
            PlaatsInSerie(d, heat, h, n, tl);
        }
    }
    return tl.gelukt;
}

// The walk positions of each heat number, in walk order.
RijenPerSerieLijst HeatsInDoorloop(const Doorloop& d) {
    RijenPerSerieLijst heats;
    for (std::size_t k = 0; k < d.Aantal(); ++k) {
        heats[d.Serie(k)].push_back(k);
    }
    return heats;
}

bool PlaatsDoorloop(Doorloop& d, int aantalSeries) {
    if (aantalSeries == 1) {
        // One heat: the places run over all rows, whatever heat number
        // they carry (0 too, when the heats were never made).
        std::vector<std::size_t> alle(d.Aantal());
        std::iota(alle.begin(), alle.end(), std::size_t{0});
        return PlaatsSerie(d, alle, static_cast<int>(alle.size()), true);
    }
    if (aantalSeries < 1) {
        return true;
    }
    // Every heat that has rows is ranked, also one whose number lies above
    // the count of heats (a gap left by moving rows by hand), so that no
    // row keeps a place from before. A relay row is one team, so a heat
    // holds as many teams as rows; counting team keys instead would miss
    // teams of merged events, which reuse the same keys.
    const RijenPerSerieLijst heats = HeatsInDoorloop(d);
    bool gelukt = true;
    for (int h = 1; h <= MaxSerieNummer; ++h) {
        const auto& heat = heats[static_cast<std::size_t>(h)];
        gelukt = PlaatsSerie(d, heat, static_cast<int>(heat.size()), false) && gelukt;
    }
    return gelukt;
}

bool BepaalPlaatsenIn(Programma& p, const Rangschikking& r, const Terugtellingen& terug = {}) {
    p.PaginaWijziging = 4;
    Doorloop d(p.Uitslagen, r, terug);
    const bool gelukt = PlaatsDoorloop(d, r.Series);
    d.SchrijfTerug();
    return gelukt;
}

std::uint32_t AlsGetal(const Terugtelling& t) {
    // The height first, so that equal texts of different heights (whole
    // metres) are never compared on failures; higher is better, so it is
    // counted down.
    const auto deel = [](int n) { return static_cast<std::uint32_t>(std::clamp(n, 0, 0x3FF)); };
    return ((0x3FFU - deel(t.Hoogte)) << 20U) | (deel(t.BijHoogte) << 10U) | deel(t.Totaal);
}

// A vertical jump whose entries hold their heights and marks: every run of
// equal results in the walk order whose rows all have them is put in
// count-back order, the lowest height cleared and then the most failures
// first, so that the walk from the end
// meets the fewest failures first. Other runs rank as before.
Terugtellingen TelTerug(const UitslagenLijst& lijst, const TOnderdeel& onderdeel,
                        Rangschikking& r) {
    if (onderdeel.TypeOnderdeel != Type::HoogPolshoog) {
        return {};
    }
    std::unordered_map<std::int32_t, const TPrestatie*> entries;
    for (const auto& pr : onderdeel.Prestaties) {
        entries[pr->Startnummer] = pr.get();
    }
    std::vector<std::optional<Terugtelling>> perRij(lijst.size());
    bool iets = false;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const auto gevonden = entries.find(lijst[i].Startnummer);
        if (gevonden != entries.end()) {
            perRij[i] = TerugtellingVan(gevonden->second->Pogingen);
            iets = iets || perRij[i].has_value();
        }
    }
    if (!iets) {
        return {};
    }
    Terugtellingen terug(lijst.size(), 0U);
    auto& v = r.Volgorde;
    for (std::size_t begin = 0; begin < v.size();) {
        std::size_t eind = begin + 1;
        if (r.Rijen[v[begin]].Sleutel.GeenUitslag == 0) {
            while (eind < v.size() && lijst[v[eind]].Prestatie == lijst[v[begin]].Prestatie) {
                ++eind;
            }
        }
        const auto run = std::span(v).subspan(begin, eind - begin);
        if (run.size() > 1 &&
            std::all_of(run.begin(), run.end(), [&](std::uint32_t i) { return perRij[i]; })) {
            for (const std::uint32_t i : run) {
                terug[i] = AlsGetal(*perRij[i]);
            }
            std::stable_sort(run.begin(), run.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return terug[a] > terug[b]; });
        }
        begin = eind;
    }
    return terug;
}

} // namespace

int AantalSeries(const UitslagenLijst& lijst, int groep) {
    int aantal = 0;
    const THUitslagen* vorige = nullptr;
    for (const auto& rij : lijst) {
        if (groep != 255 && rij.Groep != groep) {
            continue;
        }
        if (vorige == nullptr || vorige->Serie != rij.Serie) {
            ++aantal;
        }
        vorige = &rij;
    }
    return aantal;
}

int AantalInSerie(const UitslagenLijst& lijst, int serie, int groep) {
    return static_cast<int>(std::count_if(lijst.begin(), lijst.end(), [&](const THUitslagen& r) {
        return (serie == -1 || r.Serie == serie) && (groep == 255 || r.Groep == groep);
    }));
}

KorteTekst::KorteTekst(const std::string& tekst) {
    if (tekst.size() <= tekens_.size()) {
        lengte_ = static_cast<std::uint8_t>(tekst.size());
        std::copy(tekst.begin(), tekst.end(), tekens_.begin());
    }
}

std::optional<bool> KorteTekst::Gelijk(const KorteTekst& b) const {
    if (lengte_ == Lang || b.lengte_ == Lang) {
        return std::nullopt;
    }
    return lengte_ == b.lengte_ &&
           std::equal(tekens_.begin(), tekens_.begin() + lengte_, b.tekens_.begin());
}

Rangschikking RangschikkingsVolgorde(const UitslagenLijst& lijst, int typeOnderdeel) {
    Rangschikking r;
    r.Rijen.reserve(lijst.size());
    std::vector<Sleutel<2>> sleutels(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const THUitslagen& rij = lijst[i];
        RangRij g{SleutelVanPrestatie(rij.Prestatie, typeOnderdeel),
                  KorteTekst(rij.Prestatie),
                  rij.Groep,
                  rij.Baan,
                  rij.Plaatsing,
                  rij.Serie,
                  rij.Kwalificatie};
        // Only a text that is no result can be damaged.
        if (g.Sleutel.GeenUitslag != 0 && !r.EersteOnleesbare &&
            !IsLeesbarePrestatie(rij.Prestatie)) {
            r.EersteOnleesbare = i;
        }
        sleutels[i] = {rij.Groep, rij.Serie};
        r.Rijen.push_back(g);
    }
    const std::vector<std::uint32_t> opSerie = StabieleVolgorde(sleutels);
    // Runs of equal heat numbers in group and heat order.
    for (std::size_t k = 0; k < opSerie.size(); ++k) {
        if (k == 0 || sleutels[opSerie[k]][1] != sleutels[opSerie[k - 1]][1]) {
            ++r.Series;
        }
    }
    // Then by result, keeping that order among equal results: rows without
    // a result first, then worst to best, the walk from the end meeting
    // the best result first.
    std::vector<Sleutel<5>> opPrestatie(opSerie.size());
    for (std::size_t k = 0; k < opSerie.size(); ++k) {
        PrestatieSleutel s = r.Rijen[opSerie[k]].Sleutel;
        s.GeenUitslag = static_cast<std::uint8_t>(1 - s.GeenUitslag);
        for (auto& e : s.Rang) {
            e = -e;
        }
        opPrestatie[k] = PrestatieVakken(s);
    }
    const std::vector<std::uint32_t> opUitslag = StabieleVolgorde(opPrestatie);
    r.Volgorde.resize(opUitslag.size());
    for (std::size_t k = 0; k < opUitslag.size(); ++k) {
        r.Volgorde[k] = opSerie[opUitslag[k]];
    }
    return r;
}

void ZetOpGroepSerieEnBaan(UitslagenLijst& lijst, const Rangschikking& r) {
    // Sorting the list as it is walked by group, heat and lane, rows with
    // the same three keeping their walk order; the three were read when
    // the order was made, and neither ranking nor qualification changes
    // them.
    std::vector<Sleutel<3>> sleutels(r.Volgorde.size());
    for (std::size_t k = 0; k < r.Volgorde.size(); ++k) {
        const RangRij& g = r.Rijen[r.Volgorde[k]];
        sleutels[k] = {g.Groep, g.Serie, g.Baan};
    }
    const std::vector<std::uint32_t> opBaan = StabieleVolgorde(sleutels);
    std::vector<std::uint32_t> posities(opBaan.size());
    for (std::size_t k = 0; k < opBaan.size(); ++k) {
        posities[k] = r.Volgorde[opBaan[k]];
    }
    ZetInVolgorde(lijst, posities);
}

bool BepaalPlaatsen(Programma& p, int aantalSeries) {
    // The list is already in the order of the walk. The kind only tells
    // which rows have a result and speeds up the test for equal texts:
    // any kind will do.
    Rangschikking r = RangschikkingsVolgorde(p.Uitslagen, Type::Sprint);
    std::iota(r.Volgorde.begin(), r.Volgorde.end(), 0U);
    r.Series = aantalSeries;
    return BepaalPlaatsenIn(p, r);
}

Plaatsuitkomst Plaatsbepaling(Programma& p, const TOnderdeel& onderdeel) {
    UitslagenLijst& lijst = p.Uitslagen;
    Rangschikking r = RangschikkingsVolgorde(lijst, onderdeel.TypeOnderdeel);
    if (r.EersteOnleesbare) {
        p.gebruiker().meld(Soort::Fout,
                           MeldingOnleesbarePrestatie(lijst[*r.EersteOnleesbare].Prestatie));
        return Plaatsuitkomst::Onleesbaar;
    }
    const Terugtellingen terug = TelTerug(lijst, onderdeel, r);
    const bool gelukt = BepaalPlaatsenIn(p, r, terug);
    ZetOpGroepSerieEnBaan(lijst, r);
    return gelukt ? Plaatsuitkomst::Geplaatst : Plaatsuitkomst::GelijkePrestaties;
}

Plaatsuitkomst PlaatsbepalingHuidigOnderdeel(Programma& p) {
    const TOnderdeel* onderdeel = p.WerkOnderdeel();
    if (onderdeel == nullptr) {
        return Plaatsuitkomst::GeenOnderdeel;
    }
    const Plaatsuitkomst uitkomst = Plaatsbepaling(p, *onderdeel);
    if (uitkomst == Plaatsuitkomst::GelijkePrestaties) {
        p.gebruiker().meld(Soort::Fout, MeldingGelijkePrestaties);
    }
    return uitkomst;
}

} // namespace zul
