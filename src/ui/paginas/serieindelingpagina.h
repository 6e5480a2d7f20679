#pragma once
// The heats page: the entries of an event in heats and lanes.

#include "ui/paginas/legepagina.h"

namespace zul {

// The page TS_SerieIndeling.
class SerieIndelingPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit SerieIndelingPagina(HoofdVenster& venster);
    void OpslaanSerieIndeling() {}
};

} // namespace zul
