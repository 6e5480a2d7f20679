#include "ui/paginas/onderdelenpagina.h"

namespace zul {

OnderdelenPagina::OnderdelenPagina(HoofdVenster& venster)
    : LegePagina(venster, QStringLiteral("TS_Onderdelen"), 5,
                 QStringLiteral("Hier kiest u per categorie de onderdelen met hun tijdstippen, "
                                "rondes en eigenschappen.")) {}

} // namespace zul
