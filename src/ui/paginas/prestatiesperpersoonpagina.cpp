#include "ui/paginas/prestatiesperpersoonpagina.h"

namespace zul {

PrestatiesPerPersoonPagina::PrestatiesPerPersoonPagina(HoofdVenster& venster)
    : LegePagina(venster, QStringLiteral("TS_PrestatiesPerPersoon"), 6,
                 QStringLiteral("Hier voert u de prestaties per deelnemer in.")) {}

} // namespace zul
