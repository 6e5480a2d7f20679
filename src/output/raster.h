#pragma once
// The print grid: the table a printout fills and the grid printer lays
// out, with one header row of column heads and data rows of text cells.
// Widths are pixels at 96 per inch, as the printouts give them.

#include <string>
#include <string_view>
#include <vector>

namespace zul::afdruk {

inline constexpr int kPrintLettergrootte = 9;
inline constexpr int kRijHoogte = 18; // pixels

struct RasterKolom {
    std::string Kop;
    int Breedte = 0; // pixels
};

struct PrintRaster {
    std::string Lettertype = "Arial";
    int Lettergrootte = kPrintLettergrootte;
    int VasteRijen = 1; // the header row
    int VasteKolommen = 0;
    int RijHoogte = kRijHoogte;
    // Data rows that belong together (a participant over two rows) and so
    // are never split over two pages: rows 0..n-1, n..2n-1, and so on.
    int RijenBijElkaar = 1;
    std::vector<RasterKolom> Kolommen;
    std::vector<std::vector<std::string>> Rijen; // data rows, one text per column

    int AantalKolommen() const { return static_cast<int>(Kolommen.size()); }
    int AantalRijen() const { return static_cast<int>(Rijen.size()); }
    // A new empty data row; returns its index.
    int NieuweRij();
    // Sets a cell of a data row; a column the grid does not have is ignored.
    void ZetCel(int rij, int kolom, std::string_view tekst);
    // The column with this head, -1 when there is none.
    int KolomIndex(std::string_view kop) const;
};

// The grids of the printouts; each starts empty of rows.
PrintRaster SetDeelnemerslijstGrid(int aantalGroepen);
PrintRaster SetSprintGrid(bool punten);
PrintRaster SetSpringGrid(bool punten, int pogingen, bool finale, int finalePogingen);
// The 16 height columns take their heads from the starting height and the
// following heights ("120,130,+5": listed heights, then a step).
PrintRaster SetHoogGrid(bool punten, std::string_view aanvangshoogte,
                        std::string_view vervolghoogten);
PrintRaster SetSpringUitslagGrid(bool punten, bool wind, int aantalGroepen);
PrintRaster SetSpringVolledigeUitslagGrid(bool punten, bool tonen, int pogingen, int aantalGroepen);
PrintRaster SetCompetitieGrid();

// The heads of SetHoogGrid's height columns.
std::vector<std::string> HoogteKoppen(std::string_view aanvangshoogte,
                                      std::string_view vervolghoogten);

} // namespace zul::afdruk
