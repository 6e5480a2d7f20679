#include "ui/paginas/ploegenpagina.h"

namespace zul {

PloegenPagina::PloegenPagina(HoofdVenster& venster)
    : LegePagina(
          venster, QStringLiteral("TS_InvoerenPloegen"), 9,
          QStringLiteral("Hier voert u per categorie de deelnemende competitieploegen in.")) {}

} // namespace zul
