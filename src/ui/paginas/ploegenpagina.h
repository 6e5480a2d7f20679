#pragma once
// The teams page: the competing club teams of each category.

#include "ui/paginas/legepagina.h"

namespace zul {

// The page TS_InvoerenPloegen.
class PloegenPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit PloegenPagina(HoofdVenster& venster);
};

} // namespace zul
