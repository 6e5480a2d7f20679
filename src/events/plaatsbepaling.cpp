#include "events/plaatsbepaling.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "events/series.h"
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

// A result text as ranking compares it for ties, held inline when short.
class KorteTekst {
  public:
    explicit KorteTekst(const std::string& tekst) {
        if (tekst.size() <= tekens_.size()) {
            lengte_ = static_cast<std::uint8_t>(tekst.size());
            std::copy(tekst.begin(), tekst.end(), tekens_.begin());
        }
    }
    // nullopt when either is too long to be held, and so unknown here.
    std::optional<bool> Gelijk(const KorteTekst& b) const {
        if (lengte_ == Lang || b.lengte_ == Lang) {
            return std::nullopt;
        }
        return lengte_ == b.lengte_ &&
               std::equal(tekens_.begin(), tekens_.begin() + lengte_, b.tekens_.begin());
    }

  private:
    static constexpr std::uint8_t Lang = 255;
    std::array<char, 15> tekens_{};
    std::uint8_t lengte_ = Lang;
};

// What ranking reads of a row, gathered once in list order so that the
// walk in result order jumps through these small records and not through
// the rows themselves; the places are written back in one pass.
struct Kaart {
    PrestatieSleutel sleutel;
    KorteTekst tekst;
    std::int32_t plaats = -1;
    std::uint8_t serie = 0;
    bool gezet = false;
};

// The list as ranking walks it: `volgorde` holds the row positions in
// result order (no result first, the best last).
class Doorloop {
  public:
    Doorloop(UitslagenLijst& lijst, const Rangschikking& r) : lijst_(lijst), volgorde_(r.Volgorde) {
        kaarten_.reserve(lijst.size());
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            kaarten_.push_back(
                Kaart{r.Sleutels[i], KorteTekst(lijst[i].Prestatie), -1, lijst[i].Serie, false});
        }
    }
    std::size_t Aantal() const { return volgorde_.size(); }
    std::uint8_t Serie(std::size_t k) const { return kaarten_[volgorde_[k]].serie; }
    bool IsEcht(std::size_t k) const { return kaarten_[volgorde_[k]].sleutel.GeenUitslag == 0; }
    void ZetPlaats(std::size_t k, std::int32_t plaats) {
        Kaart& kaart = kaarten_[volgorde_[k]];
        kaart.plaats = plaats;
        kaart.gezet = true;
    }
    // Ties are equal texts; texts of different keys always differ.
    bool GelijkePrestatie(std::size_t k, std::size_t l) const {
        const Kaart& a = kaarten_[volgorde_[k]];
        const Kaart& b = kaarten_[volgorde_[l]];
        if (!(a.sleutel == b.sleutel)) {
            return false;
        }
        if (const auto gelijk = a.tekst.Gelijk(b.tekst)) {
            return *gelijk;
        }
        return lijst_[volgorde_[k]].Prestatie == lijst_[volgorde_[l]].Prestatie;
    }
    void SchrijfTerug() {
        for (std::size_t i = 0; i < kaarten_.size(); ++i) {
            if (kaarten_[i].gezet) {
                lijst_[i].Plaatsing = kaarten_[i].plaats;
            }
        }
    }

  private:
    UitslagenLijst& lijst_;
    const std::vector<std::uint32_t>& volgorde_;
    std::vector<Kaart> kaarten_;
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

bool BepaalPlaatsenIn(Programma& p, const Rangschikking& r) {
    p.PaginaWijziging = 4;
    Doorloop d(p.Uitslagen, r);
    const bool gelukt = PlaatsDoorloop(d, r.Series);
    d.SchrijfTerug();
    return gelukt;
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

Rangschikking RangschikkingsVolgorde(const UitslagenLijst& lijst, int typeOnderdeel) {
    Rangschikking r;
    r.Sleutels.reserve(lijst.size());
    std::vector<RijSleutel> sleutels(lijst.size(), RijSleutel{});
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        sleutels[i][0] = lijst[i].Groep;
        sleutels[i][1] = lijst[i].Serie;
        r.Sleutels.push_back(SleutelVanPrestatie(lijst[i].Prestatie, typeOnderdeel));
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
    std::vector<RijSleutel> opPrestatie(opSerie.size(), RijSleutel{});
    for (std::size_t k = 0; k < opSerie.size(); ++k) {
        PrestatieSleutel s = r.Sleutels[opSerie[k]];
        s.GeenUitslag = static_cast<std::uint8_t>(1 - s.GeenUitslag);
        for (auto& e : s.Rang) {
            e = -e;
        }
        ZetPrestatieInSleutel(opPrestatie[k], 0, s);
    }
    const std::vector<std::uint32_t> opUitslag = StabieleVolgorde(opPrestatie);
    r.Volgorde.resize(opUitslag.size());
    for (std::size_t k = 0; k < opUitslag.size(); ++k) {
        r.Volgorde[k] = opSerie[opUitslag[k]];
    }
    return r;
}

void ZetOpGroepSerieEnBaan(UitslagenLijst& lijst, const std::vector<std::uint32_t>& volgorde) {
    // Sorting the list as it is walked by group, heat and lane, rows with
    // the same three keeping their walk order. The three are read in list
    // order, the walk then goes through them.
    std::vector<RijSleutel> vanRij(lijst.size(), RijSleutel{});
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        vanRij[i] = {lijst[i].Groep, lijst[i].Serie, lijst[i].Baan};
    }
    std::vector<RijSleutel> sleutels(volgorde.size());
    for (std::size_t k = 0; k < volgorde.size(); ++k) {
        sleutels[k] = vanRij[volgorde[k]];
    }
    const std::vector<std::uint32_t> opBaan = StabieleVolgorde(sleutels);
    std::vector<std::uint32_t> posities(opBaan.size());
    for (std::size_t k = 0; k < opBaan.size(); ++k) {
        posities[k] = volgorde[opBaan[k]];
    }
    ZetInVolgorde(lijst, posities);
}

int SorteerVoorRangschikking(UitslagenLijst& lijst, int typeOnderdeel) {
    const Rangschikking r = RangschikkingsVolgorde(lijst, typeOnderdeel);
    ZetInVolgorde(lijst, r.Volgorde);
    return r.Series;
}

bool BepaalPlaatsen(Programma& p, int aantalSeries) {
    Rangschikking r;
    r.Volgorde.resize(p.Uitslagen.size());
    std::iota(r.Volgorde.begin(), r.Volgorde.end(), 0U);
    r.Series = aantalSeries;
    // The keys only tell which rows have a result and speed up the test
    // for equal texts: any kind will do.
    for (const auto& rij : p.Uitslagen) {
        r.Sleutels.push_back(SleutelVanPrestatie(rij.Prestatie, Type::Sprint));
    }
    return BepaalPlaatsenIn(p, r);
}

Plaatsuitkomst Plaatsbepaling(Programma& p, const TOnderdeel& onderdeel) {
    UitslagenLijst& lijst = p.Uitslagen;
    if (const auto tekst = EersteOnleesbarePrestatie(lijst, false)) {
        p.gebruiker().meld(Soort::Fout, MeldingOnleesbarePrestatie(*tekst));
        return Plaatsuitkomst::Onleesbaar;
    }
    const Rangschikking r = RangschikkingsVolgorde(lijst, onderdeel.TypeOnderdeel);
    const bool gelukt = BepaalPlaatsenIn(p, r);
    ZetOpGroepSerieEnBaan(lijst, r.Volgorde);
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
