#pragma once
// A label format: how the sticky labels lie on an A4 sheet, and where a
// label of a print run lands.

#include <cstdint>
#include <string>

#include "basis/tekst.h"

namespace zul {

// The sheet the labels are printed on: A4 portrait, in mm.
inline constexpr int kVelBreedte = 210;
inline constexpr int kVelHoogte = 297;

inline constexpr const char* kEtiketGeenNaam = "Voer een naam voor het etiket in.";
inline constexpr const char* kEtiketTeBreed =
    "De breedte is groter dan 210mm (A4), pas de linker marge, de horizontale marge of de "
    "breedte aan.";
inline constexpr const char* kEtiketTeHoog =
    "De hoogte is groter dan 297mm (A4), pas de boven marge, de vertikale marge of de hoogte "
    "aan.";
// Guards the position arithmetic: a sheet without rows or columns, or with
// more rows than the format can hold, has no label place at all.
inline constexpr const char* kEtiketGeenVakken =
    "Een etiket formaat heeft 1 tot 255 rijen, minstens 1 kolom en een breedte en hoogte van "
    "minstens 1 mm; de marges zijn niet negatief.";

struct TEtiket {
    Tekst<50> Naam;
    std::uint8_t AantalRijen = 0;
    std::int32_t AantalKolommen = 0;
    std::int32_t Breedte = 0; // every length in mm
    std::int32_t Hoogte = 0;
    std::int32_t LinkerMarge = 0;
    std::int32_t BovenMarge = 0;
    std::int32_t HorizontaleMarge = 0;
    std::int32_t VerticaleMarge = 0;
};

// The values as the user types them, before they are narrowed into a
// TEtiket (the rows are one byte there).
struct EtiketInvoer {
    std::string Naam;
    long long AantalRijen = 0;
    long long AantalKolommen = 0;
    long long Breedte = 0;
    long long Hoogte = 0;
    long long LinkerMarge = 0;
    long long BovenMarge = 0;
    long long HorizontaleMarge = 0;
    long long VerticaleMarge = 0;
};

// The first message the input fails on, empty when it makes a usable
// format: the name, the width, the height, then the sanity of the counts.
std::string ControleerEtiket(const EtiketInvoer& invoer);
// The same without the name: what a format read from a file must pass.
std::string ControleerMaten(const EtiketInvoer& invoer);
// The input as a format; only meaningful when ControleerEtiket passed.
TEtiket MaakEtiket(const EtiketInvoer& invoer);

struct EtiketPlaats {
    long long Pagina = 1; // 1 for the first sheet of the run
    int Rij = 1;          // 1 .. AantalRijen
    int Kolom = 1;        // 1 .. AantalKolommen
    // A new sheet starts before this label (never before the first).
    bool NieuwePagina = false;
    // Top-left text position in mm from the sheet's top-left corner.
    long long X = 0;
    long long Y = 0;
};

// Where label `nummer` (counted from 1 over the whole run) goes. The format
// must have at least one row and one column.
EtiketPlaats PlaatsVanEtiket(const TEtiket& etiket, long long nummer);

} // namespace zul
