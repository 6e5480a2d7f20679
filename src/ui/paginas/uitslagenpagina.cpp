#include "ui/paginas/uitslagenpagina.h"

namespace zul {

UitslagenPagina::UitslagenPagina(HoofdVenster& venster)
    : LegePagina(venster, QStringLiteral("TS_Uitslagen"), 8,
                 QStringLiteral("Hier voert u per onderdeel de prestaties in.")) {}

} // namespace zul
