#pragma once
// The results page: the performances of an event, entered per heat.

#include "ui/paginas/legepagina.h"

namespace zul {

// The page TS_Uitslagen.
class UitslagenPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit UitslagenPagina(HoofdVenster& venster);
    bool OpslaanPrestaties() { return true; }
};

} // namespace zul
