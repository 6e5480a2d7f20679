/*
 * Builds a document page by page from texts, lines and rectangles placed in millimetres. PrintX
 * and PrintY are the shared cursor: NieuwePagina resets both, SchrijfKopRegel and DrukGrid move
 * PrintY on, and SchrijfTekst leaves both alone. DrukGrid reads its columns and rows from
 * PrintGrid, which the caller fills first, and adds pages itself when rows do not fit. Callers use
 * PaginaAfbreken beforehand to decide whether a block should start on a new page.
 */
#include "output/afdruk.h"

#include <algorithm>
#include <cmath>

namespace zul::afdruk {

namespace {

constexpr std::uint32_t kKopKleur = 0xFFE6E6E6;
constexpr double kCelMarge = 0.8; // mm between a cell's edge and its text
// The printouts move down as though a grid row took 20 pixels.
constexpr int kRijStap = 20;

} // namespace

// Richting is set before NieuwePagina, which copies it into the page it adds.
void Afdruk::NieuwePreview(Orientatie richting) {
    document_->Paginas.clear();
    Richting = richting;
    NieuwePagina();
}

// PrintX is reset as well, so a caller that indented its text must set the indent again after a
// break.
void Afdruk::NieuwePagina() {
    PrintX = kLinks;
    PrintY = kBoven;
    Pagina p;
    p.Richting = Richting;
    document_->Paginas.push_back(std::move(p));
}

// Making the first page here leaves PrintX and PrintY as the caller set them, unlike NieuwePagina.
// Fetch the page again after a page break, as an earlier reference does not follow to the new
// page.
Pagina& Afdruk::HuidigePagina() {
    if (document_->Paginas.empty()) {
        Pagina p;
        p.Richting = Richting;
        document_->Paginas.push_back(std::move(p));
    }
    return document_->Paginas.back();
}

// Being const, this cannot add the first page; a temporary page in the current orientation gives
// the height that page would have.
double Afdruk::PaginaHoogte() const {
    if (document_->Paginas.empty()) {
        Pagina p;
        p.Richting = Richting;
        return p.Hoogte();
    }
    return document_->Paginas.back().Hoogte();
}

// Works in whole millimetres, and a block ending exactly on the limit still fits. On a page 297 mm
// high the limit is 277: from PrintY 200, 10 rows with 4 extra reach 269 and stay, while 12 rows
// reach 279 and break.
bool Afdruk::PaginaAfbreken(int rijen, int extra) const {
    const long y = std::lround(PrintY);
    const long grens = std::lround(PaginaHoogte() - OnderMarge());
    return y + static_cast<long>(rijen) * 5 + 15 + extra > grens;
}

// The returned item lets the caller add a width, height or shrinking afterwards, as
// SchrijfKopRegel does. Finish with it before adding another text to the page.
TekstItem& Afdruk::SchrijfTekst(double x, double y, std::string_view tekst, bool vet) {
    TekstItem t;
    t.X = x;
    t.Y = y;
    t.Tekst = std::string(tekst);
    t.Punten = PrintLettergrootte;
    t.Vet = vet;
    auto& teksten = HuidigePagina().Teksten;
    teksten.push_back(std::move(t));
    return teksten.back();
}

// On a page 210 mm wide with PrintX at 20 the line gets 210 - 10 - 20 = 180 mm. The minimum of 10
// keeps the width positive when PrintX lies far to the right.
void Afdruk::SchrijfKopRegel(std::string_view tekst) {
    TekstItem& t = SchrijfTekst(PrintX, PrintY, tekst, true);
    // A long meet name or pool is drawn smaller, then shortened, rather
    // than run off the page.
    t.Breedte = std::max(10.0, HuidigePagina().Breedte() - kKopRechterMarge - PrintX);
    t.Hoogte = RegelHoogte();
    t.Verkleinen = true;
    PrintY += 4;
}

double Afdruk::RegelHoogte() const { return PuntenNaarMm(PrintLettergrootte) * 1.15; }

namespace {

// The columns decide how many cells are drawn: a row with fewer cells leaves the rest blank, and
// surplus cells are ignored. An empty cell adds no text, but its width still counts towards the
// next cell's position.
void RijTeksten(Pagina& pagina, const PrintRaster& raster, double x, double y, double hoogte,
                const std::vector<std::string>& cellen, bool vet) {
    double links = x;
    for (std::size_t k = 0; k < raster.Kolommen.size(); ++k) {
        const double breedte = PixelsNaarMm(raster.Kolommen[k].Breedte);
        if (k < cellen.size() && !cellen[k].empty()) {
            TekstItem t;
            t.X = links + kCelMarge;
            t.Y = y;
            t.Breedte = breedte - 2 * kCelMarge;
            t.Hoogte = hoogte;
            t.Tekst = cellen[k];
            t.Lettertype = raster.Lettertype;
            t.Punten = raster.Lettergrootte;
            t.Vet = vet;
            // A column head narrower than its text is better read small
            // than cut.
            t.Verkleinen = vet;
            pagina.Teksten.push_back(std::move(t));
        }
        links += breedte;
    }
}

// Draws one line more than there are columns, as the left edge of the grid comes first.
void Kolomlijnen(Pagina& pagina, const PrintRaster& raster, double x, double boven, double onder) {
    double links = x;
    pagina.Lijnen.push_back({links, boven, links, onder});
    for (const auto& kolom : raster.Kolommen) {
        links += PixelsNaarMm(kolom.Breedte);
        pagina.Lijnen.push_back({links, boven, links, onder});
    }
}

} // namespace

// Draws the grid in parts, one per page. The local y runs down the rows while PrintY stays at the
// top of the part until the end, when it moves below the last one.
void Afdruk::DrukGrid() {
    const PrintRaster& raster = PrintGrid;
    double totaal = 0;
    for (const auto& kolom : raster.Kolommen) {
        totaal += PixelsNaarMm(kolom.Breedte);
    }
    const double hoogte = PixelsNaarMm(raster.RijHoogte);
    std::vector<std::string> koppen;
    koppen.reserve(raster.Kolommen.size());
    for (const auto& kolom : raster.Kolommen) {
        koppen.push_back(kolom.Kop);
    }

    double boven = PrintY; // top of the grid's part on this page
    double y = PrintY;
    int rijenOpPagina = 0;
    // Fetches the page on each call, so that after a break the repeated header lands on the new
    // page. The header counts as a row in rijenOpPagina.
    auto kopRij = [&] {
        Pagina& pagina = HuidigePagina();
        pagina.Rechthoeken.push_back({PrintX, y, totaal, hoogte, true, 0, kKopKleur});
        pagina.Lijnen.push_back({PrintX, y, PrintX + totaal, y});
        RijTeksten(pagina, raster, PrintX, y, hoogte, koppen, true);
        y += hoogte;
        pagina.Lijnen.push_back({PrintX, y, PrintX + totaal, y});
        ++rijenOpPagina;
    };
    // The column lines can only be drawn once the part's bottom is known, and must be drawn before
    // NieuwePagina or they would end up on the next page.
    auto sluitDeel = [&] { Kolomlijnen(HuidigePagina(), raster, PrintX, boven, y); };

    const double grens = PaginaHoogte() - OnderMarge();
    // A header row alone at the foot of a page helps nobody.
    if (!raster.Rijen.empty() && y + 2 * hoogte > grens) {
        NieuwePagina();
        boven = y = PrintY;
    }
    kopRij();
    // At least 1, since the loop takes the row index modulo this number.
    const auto samen = static_cast<std::size_t>(std::max(raster.RijenBijElkaar, 1));
    for (std::size_t i = 0; i < raster.Rijen.size(); ++i) {
        const auto& rij = raster.Rijen[i];
        // Only the first row of a group is tested, for the height of the whole group, so that a
        // break never falls inside one. With groups of 2 and 5 rows, the row at index 4 starts a
        // last group of just 1.
        const std::size_t deel = i % samen == 0 ? std::min(samen, raster.Rijen.size() - i) : 1;
        // A count of 1 means only the header stands on this part; breaking then would leave a
        // header without rows and gain no space.
        if (i % samen == 0 && y + static_cast<double>(deel) * hoogte > grens && rijenOpPagina > 1) {
            sluitDeel();
            NieuwePagina();
            boven = y = PrintY;
            rijenOpPagina = 0;
            kopRij();
        }
        Pagina& pagina = HuidigePagina();
        RijTeksten(pagina, raster, PrintX, y, hoogte, rij, false);
        y += hoogte;
        pagina.Lijnen.push_back({PrintX, y, PrintX + totaal, y});
        ++rijenOpPagina;
    }
    sluitDeel();
    // The distance follows from the row count at 20 pixels each, not from y: a header with 5 rows
    // moves down by 6 * 20 = 120 pixels. Rows and gap are each rounded to whole millimetres, and
    // only rows on the last page count.
    PrintY = boven + static_cast<double>(std::lround(PixelsNaarMm(rijenOpPagina * kRijStap))) +
             static_cast<double>(std::lround(PixelsNaarMm(1.5 * PrintLettergrootte)));
}

} // namespace zul::afdruk
