#pragma once
// The page model that every printout writes and the painter draws: A4
// pages holding positioned texts, lines and rectangles, in millimetres
// from the top-left corner of the page. Nothing here paints, so tests can
// read a printout item by item.

#include <cstdint>
#include <string>
#include <vector>

namespace zul::afdruk {

enum class Orientatie { Staand, Liggend };
enum class Uitlijning { Links, Midden, Rechts };

inline constexpr std::uint32_t kZwart = 0xFF000000;

// A text. With a box (Breedte > 0) it is aligned in it, centred
// vertically, and shortened with an ellipsis when it does not fit (a text
// marked Verkleinen is first drawn smaller, down to 3/4 of its size);
// without one it starts at (X, Y), its top-left corner, and runs as long
// as it is. A boxed text marked Afbreken is instead wrapped at word
// boundaries inside its box, top-aligned; lines that do not fit under
// each other are left out.
struct TekstItem {
    double X = 0;
    double Y = 0;
    double Breedte = 0;
    double Hoogte = 0;
    std::string Tekst; // UTF-8
    std::string Lettertype = "Arial";
    double Punten = 9;
    bool Vet = false;
    std::uint32_t Kleur = kZwart; // ARGB
    Uitlijning Uitlijnen = Uitlijning::Links;
    bool Verkleinen = false;
    bool Afbreken = false;
};

struct LijnItem {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double Dikte = 0.2;
    std::uint32_t Kleur = kZwart;
};

// A rectangle, outlined or filled (then without outline).
struct RechthoekItem {
    double X = 0, Y = 0, Breedte = 0, Hoogte = 0;
    bool Gevuld = false;
    double Dikte = 0.2;
    std::uint32_t Kleur = kZwart;
};

struct Pagina {
    Orientatie Richting = Orientatie::Staand;
    // Drawn in this order: rectangles, lines, texts.
    std::vector<RechthoekItem> Rechthoeken;
    std::vector<LijnItem> Lijnen;
    std::vector<TekstItem> Teksten;

    bool Leeg() const { return Rechthoeken.empty() && Lijnen.empty() && Teksten.empty(); }
    double Breedte() const; // mm, A4
    double Hoogte() const;
};

struct Document {
    std::string Titel; // the PDF's title
    std::vector<Pagina> Paginas;
};

// 96 pixels per inch, the unit of grid widths.
double PixelsNaarMm(double pixels);
// A font size in points as millimetres.
double PuntenNaarMm(double punten);

} // namespace zul::afdruk
