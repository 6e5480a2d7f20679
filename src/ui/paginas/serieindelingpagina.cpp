#include "ui/paginas/serieindelingpagina.h"

namespace zul {

SerieIndelingPagina::SerieIndelingPagina(HoofdVenster& venster)
    : LegePagina(
          venster, QStringLiteral("TS_SerieIndeling"), 7,
          QStringLiteral("Hier deelt u de deelnemers van een onderdeel in series en banen in.")) {}

} // namespace zul
