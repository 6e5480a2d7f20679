#pragma once
// The drawing state that printouts write through: the document being
// built, the position on its current page, the font size and the grid.
// The grid printer (DrukGrid) lays out PrintGrid at that position and
// breaks it over pages.

#include <string>
#include <string_view>

#include "output/pagina.h"
#include "output/raster.h"

namespace zul::afdruk {

inline constexpr double kLinks = 20;           // PrintX of a new page, mm
inline constexpr double kBoven = 15;           // PrintY of a new page, mm
inline constexpr double kOnderMarge = 20;      // mm kept free at the foot of a page
inline constexpr double kKopRechterMarge = 10; // mm a header line keeps from the right edge

class Afdruk {
  public:
    explicit Afdruk(Document& document) : document_(&document) {}

    double PrintX = kLinks; // mm from the left edge
    double PrintY = kBoven; // mm from the top edge
    int PrintLettergrootte = kPrintLettergrootte;
    PrintRaster PrintGrid;
    // The orientation of the pages NieuwePagina adds.
    Orientatie Richting = Orientatie::Staand;

    Document& document() const { return *document_; }
    // A fresh preview: no pages, then one new page in this orientation.
    void NieuwePreview(Orientatie richting);
    // PrintX := 20, PrintY := 15, and a page appended.
    void NieuwePagina();
    // The page being drawn on; the first page is made when there is none.
    Pagina& HuidigePagina();

    double PaginaHoogte() const; // of the current page, mm
    double OnderMarge() const { return kOnderMarge; }
    // True when `rijen` grid rows of 5 mm, a header allowance of 15 mm and
    // `extra` mm below PrintY would run into the bottom margin.
    bool PaginaAfbreken(int rijen, int extra) const;

    // A text at (x, y) in "Arial" at PrintLettergrootte, black.
    TekstItem& SchrijfTekst(double x, double y, std::string_view tekst, bool vet);
    // One header line at (PrintX, PrintY) in bold, fitted between PrintX
    // and the right margin; PrintY moves down 4 mm.
    void SchrijfKopRegel(std::string_view tekst);
    // The height of one line of the font, mm.
    double RegelHoogte() const;

    // Lays out PrintGrid at (PrintX, PrintY): the header row, then the data
    // rows; a row that would run into the bottom margin goes to a new page
    // (PrintX := 20), under a repeated header row. Afterwards PrintY is
    // below the grid's last part with a gap of 1.5 times the font size.
    void DrukGrid();

  private:
    Document* document_;
};

} // namespace zul::afdruk
