/*
 * Makes the empty grids of the printouts and fills their cells. Each Set function lays down its
 * fixed columns and then adds the optional ones in print order; a printout afterwards adds rows
 * with NieuweRij and fills them with ZetCel. Columns must be complete before the first row,
 * because a row gets its number of cells when it is made.
 */
#include "output/raster.h"

#include "basis/tekst.h"

namespace zul::afdruk {

int PrintRaster::NieuweRij() {
    Rijen.emplace_back(Kolommen.size());
    return AantalRijen() - 1;
}

void PrintRaster::ZetCel(int rij, int kolom, std::string_view tekst) {
    // The column is checked against the grid's columns, not the length of this row, so a column
    // added after the row was made would pass the check without having a cell. A -1 from
    // KolomIndex is ignored here, so an optional column can be filled without asking first.
    if (rij < 0 || rij >= AantalRijen() || kolom < 0 || kolom >= AantalKolommen()) {
        return;
    }
    Rijen[static_cast<std::size_t>(rij)][static_cast<std::size_t>(kolom)] = std::string(tekst);
}

// The match is exact, capitals included: "plaats" does not find "Plaats". Of several equal heads,
// such as the empty height columns, the first is found.
int PrintRaster::KolomIndex(std::string_view kop) const {
    for (int i = 0; i < AantalKolommen(); ++i) {
        if (Kolommen[static_cast<std::size_t>(i)].Kop == kop) {
            return i;
        }
    }
    return -1;
}

namespace {

PrintRaster Raster(std::initializer_list<RasterKolom> kolommen) {
    PrintRaster r;
    r.Kolommen = kolommen;
    return r;
}

void Voeg(PrintRaster& r, std::string kop, int breedte) {
    r.Kolommen.push_back({std::move(kop), breedte});
}

} // namespace

PrintRaster SetDeelnemerslijstGrid(int aantalGroepen) {
    PrintRaster r =
        Raster({{"startnr", 40}, {"naam", 200}, {"vereniging", 150}, {"beste prest.", 150}});
    if (aantalGroepen > 1) {
        Voeg(r, "groep", 30);
    }
    return r;
}

PrintRaster SetSprintGrid(bool punten) {
    PrintRaster r = Raster({{"serie", 35},
                            {"baan", 35},
                            {"startnr", 40},
                            {"naam", 200},
                            {"vereniging", 150},
                            {"wind", 50},
                            {"tijd", 110},
                            {"plaats", 50}});
    if (punten) {
        Voeg(r, "ptn", 50);
    }
    return r;
}

PrintRaster SetSpringGrid(bool punten, int pogingen, bool finale, int finalePogingen) {
    PrintRaster r = Raster({{"naam", 120}, {"vereniging", 100}, {"startnr", 40}});
    for (int i = 1; i <= pogingen; ++i) {
        Voeg(r, "Pog" + std::to_string(i), 40);
    }
    // The final's attempts number on from the earlier ones: with 3 and 3 the heads are Pog1 to
    // Pog3, BP, Pog4 to Pog6.
    if (finale) {
        Voeg(r, "BP", 40);
        for (int i = 1; i <= finalePogingen; ++i) {
            Voeg(r, "Pog" + std::to_string(pogingen + i), 40);
        }
    }
    Voeg(r, "Uitslag", 60);
    Voeg(r, "Plaats", 40);
    if (punten) {
        Voeg(r, "ptn", 50);
    }
    return r;
}

// The result has 16 heads whatever the input, with empty texts for unused columns. Without a
// starting height they are all empty, even if following heights are given.
std::vector<std::string> HoogteKoppen(std::string_view aanvangshoogte,
                                      std::string_view vervolghoogten) {
    constexpr int kAantal = 16;
    std::vector<std::string> koppen(kAantal);
    const std::string_view aanvang = TrimView(aanvangshoogte);
    if (aanvang.empty()) {
        return koppen;
    }
    koppen[0] = std::string(aanvang);
    std::string_view rest = TrimView(vervolghoogten);
    // Holds the last listed height as a number, the base from which a step counts on.
    long long vorige = GetalOf(aanvang, 0);
    for (int i = 1; i < kAantal && !rest.empty(); ++i) {
        // A part with a comma behind it is taken as a listed height; only the last part can be a
        // step. Starting at 120 with "125,130,+5" gives 120, 125, 130, 135 and so on up to 190 in
        // the sixteenth column.
        const auto komma = rest.find(',');
        if (komma != std::string_view::npos) {
            koppen[static_cast<std::size_t>(i)] = std::string(TrimView(rest.substr(0, komma)));
            vorige = GetalOf(koppen[static_cast<std::size_t>(i)], 0);
            rest = TrimView(rest.substr(komma + 1));
        } else if (rest.front() == '+') {
            // A step: every remaining column is the previous height plus it.
            const int stap = GetalOf(rest.substr(1), 0);
            // This loop moves the outer counter on to the end, so the outer loop stops as well
            // although `rest` still holds the step.
            for (; i < kAantal; ++i) {
                vorige += stap;
                koppen[static_cast<std::size_t>(i)] = std::to_string(vorige);
            }
        } else {
            // A last height without a step: shown once, the rest stays empty.
            koppen[static_cast<std::size_t>(i)] = std::string(rest);
            rest = {};
        }
    }
    return koppen;
}

PrintRaster SetHoogGrid(bool punten, std::string_view aanvangshoogte,
                        std::string_view vervolghoogten) {
    PrintRaster r = Raster({{"naam", 120}, {"vereniging", 100}, {"startnr", 35}});
    // All 16 columns are added, empty heads included, so the grid keeps the same width however few
    // heights are given.
    for (auto& kop : HoogteKoppen(aanvangshoogte, vervolghoogten)) {
        Voeg(r, std::move(kop), 35);
    }
    Voeg(r, "hoogte", 50);
    Voeg(r, "plaats", 50);
    if (punten) {
        Voeg(r, "ptn", 50);
    }
    return r;
}

PrintRaster SetSpringUitslagGrid(bool punten, bool wind, int aantalGroepen) {
    PrintRaster r = Raster({{"Plaats", 40},
                            {"Startnr", 40},
                            {"gebjr", 70},
                            {"Naam", 160},
                            {"Vereniging", 100},
                            {"Resultaat", 100}});
    if (aantalGroepen >= 2) {
        Voeg(r, "groep", 30);
    }
    if (wind) {
        Voeg(r, "wind", 50);
    }
    if (punten) {
        Voeg(r, "ptn", 50);
    }
    return r;
}

PrintRaster SetSpringVolledigeUitslagGrid(bool punten, bool tonen, int pogingen,
                                          int aantalGroepen) {
    PrintRaster r;
    // Without `tonen` the columns that identify the participant are left out, the group among
    // them, and the grid starts at the first attempt.
    if (tonen) {
        r.Kolommen = {
            {"Plaats", 30}, {"Startnr", 35}, {"gebjr", 20}, {"Naam", 140}, {"Vereniging", 100}};
        if (aantalGroepen >= 2) {
            Voeg(r, "groep", 20);
        }
    }
    // These heads have a small letter and a space, "pog 1", unlike "Pog1" in SetSpringGrid, so a
    // lookup by head must use the form of its own grid.
    for (int i = 1; i <= pogingen; ++i) {
        Voeg(r, "pog " + std::to_string(i), 50);
    }
    if (punten) {
        Voeg(r, "ptn", 50);
    }
    Voeg(r, "Resultaat", 60);
    return r;
}

PrintRaster SetCompetitieGrid() { return Raster({{"Plaats", 40}, {"Vereniging", 110}}); }

} // namespace zul::afdruk
