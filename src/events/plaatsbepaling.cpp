#include "events/plaatsbepaling.h"

#include <algorithm>
#include <array>
#include <vector>

#include "events/series.h"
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

// One heat over all rows: standard competition ranking, 1, 2, 2, 4.
void PlaatsEnkeleSerie(UitslagenLijst& lijst, std::size_t i, Telling& tl) {
    THUitslagen& rij = lijst[i];
    if (tl.t) {
        ++tl.c;
        rij.Plaatsing = tl.p;
        if (i > 0) {
            tl.t = rij.Prestatie == lijst[i - 1].Prestatie;
        }
        return;
    }
    if (i == 0) {
        ++tl.c;
        rij.Plaatsing = tl.open ? -1 : tl.c;
        return;
    }
    tl.t = rij.Prestatie == lijst[i - 1].Prestatie;
    ++tl.c;
    rij.Plaatsing = tl.c;
    tl.p = tl.c;
}

// Several heats: each heat on its own, and a run of equal results inside
// a heat is left without a place for the judges.
void PlaatsInSerie(UitslagenLijst& lijst, const std::vector<std::size_t>& heat, std::size_t k,
                   int n, Telling& tl) {
    const std::size_t i = heat[k];
    THUitslagen& rij = lijst[i];
    if (i == 0) {
        ++tl.c;
        rij.Plaatsing = tl.open ? -1 : tl.c;
        return;
    }
    if (tl.c >= n) {
        return;
    }
    if (k > 0) {
        if (lijst[heat[k - 1]].Prestatie == rij.Prestatie) {
            tl.t = true;
            tl.open = true;
            tl.gelukt = false;
        } else {
            tl.t = false;
        }
    }
    ++tl.c;
    if (tl.open) {
        rij.Plaatsing = -1;
        if (!tl.t) {
            tl.open = false;
        }
    } else {
        rij.Plaatsing = tl.c;
    }
    tl.t = false;
}

// Walks one heat from its best row to its worst.
bool PlaatsSerie(UitslagenLijst& lijst, const std::vector<std::size_t>& heat, int n,
                 bool enkeleSerie) {
    Telling tl;
    for (std::size_t k = heat.size(); k-- > 0;) {
        THUitslagen& rij = lijst[heat[k]];
        if (!IsEchtePrestatie(rij.Prestatie)) {
            ++tl.c;
            rij.Plaatsing = -1;
        } else if (enkeleSerie) {
            PlaatsEnkeleSerie(lijst, heat[k], tl);
        } else {
            PlaatsInSerie(lijst, heat, k, n, tl);
        }
    }
    return tl.gelukt;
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

int SorteerVoorRangschikking(UitslagenLijst& lijst, int typeOnderdeel) {
    SorteerOpGroepEnSerie(lijst);
    const int series = AantalSeries(lijst, 255);
    // Rows without a result first, then worst to best: the walk from the
    // end meets the best result first and the rows without one last.
    SorteerOpPrestatie(lijst, typeOnderdeel, false, false);
    return series;
}

bool BepaalPlaatsen(Programma& p, int aantalSeries) {
    p.PaginaWijziging = 4;
    UitslagenLijst& lijst = p.Uitslagen;
    if (aantalSeries == 1) {
        // One heat: the places run over all rows, whatever heat number
        // they carry (0 too, when the heats were never made).
        std::vector<std::size_t> alle(lijst.size());
        for (std::size_t i = 0; i < alle.size(); ++i) {
            alle[i] = i;
        }
        return PlaatsSerie(lijst, alle, static_cast<int>(alle.size()), true);
    }
    if (aantalSeries < 1) {
        return true;
    }
    // Every heat that has rows is ranked, also one whose number lies above
    // the count of heats (a gap left by moving rows by hand), so that no
    // row keeps a place from before. A relay row is one team, so a heat
    // holds as many teams as rows; counting team keys instead would miss
    // teams of merged events, which reuse the same keys.
    const RijenPerSerieLijst heats = RijenPerSerie(lijst);
    bool gelukt = true;
    for (int h = 1; h <= MaxSerieNummer; ++h) {
        const auto& heat = heats[static_cast<std::size_t>(h)];
        gelukt = PlaatsSerie(lijst, heat, static_cast<int>(heat.size()), false) && gelukt;
    }
    return gelukt;
}

Plaatsuitkomst Plaatsbepaling(Programma& p, const TOnderdeel& onderdeel) {
    UitslagenLijst& lijst = p.Uitslagen;
    if (const auto tekst = EersteOnleesbarePrestatie(lijst, false)) {
        p.gebruiker().meld(Soort::Fout, MeldingOnleesbarePrestatie(*tekst));
        return Plaatsuitkomst::Onleesbaar;
    }
    const int series = SorteerVoorRangschikking(lijst, onderdeel.TypeOnderdeel);
    const bool gelukt = BepaalPlaatsen(p, series);
    SorteerOpGroepSerieEnBaan(lijst);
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
