/*
 * Gives the A4 page size by orientation and converts pixels and points to millimetres.
 */
#include "output/pagina.h"

namespace zul::afdruk {

namespace {
constexpr double kA4Kort = 210.0;
constexpr double kA4Lang = 297.0;
} // namespace

double Pagina::Breedte() const { return Richting == Orientatie::Staand ? kA4Kort : kA4Lang; }
double Pagina::Hoogte() const { return Richting == Orientatie::Staand ? kA4Lang : kA4Kort; }

// An inch is 25.4 mm, so 96 pixels or 72 points give 25.4.
double PixelsNaarMm(double pixels) { return pixels * 25.4 / 96.0; }
double PuntenNaarMm(double punten) { return punten * 25.4 / 72.0; }

} // namespace zul::afdruk
