#pragma once
// Diplomas: one landscape page per athlete with the athlete's results,
// written at fixed places on pre-printed diploma paper in one of three
// layouts ("ORVA diploma 2005", "ORVA diploma 2006", "ORVA diploma 2006 V2").

#include <optional>
#include <string>
#include <string_view>

#include "model/categorie.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/afdrukkeuze.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

inline constexpr int kAantalDiplomaFormaten = 3;

// The unit printed after a result of the notation: "sec", "min", "uur",
// "cm", "m", "km" or "ptn"; empty for a notation without one.
std::string_view EenheidVanGrootheid(int grootheid);

// The line (mm below the diploma's origin) of a result in an event of
// this name; nullopt when the layout has no place for it. A part of a
// combined event has places of its own.
std::optional<double> DiplomaRegel(int layout, std::string_view naam, bool meerkampDeel);

// Prints the diplomas of the category's athletes, team by team, each on a
// landscape page of its own, with (x0, y0) the print margins in mm. An
// athlete without an entry in the category's events gets none. With
// `teller` 1 the document is cleared first. Returns the diplomas printed.
int PrintDiplomas(Afdruk& a, Programma& p, const TCategorie& categorie,
                  std::string_view categorieNaam, int teller, int layout, double x0, double y0);

// The diplomas of the chosen categories into a fresh document, in the
// choice's layout and margins. Returns the number of diplomas printed.
int DrukDiplomas(Afdruk& a, Programma& p, const AfdrukKeuze& keuze,
                 const Voortgang& voortgang = {});

} // namespace zul::afdruk
