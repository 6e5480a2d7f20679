#pragma once
// The results-per-person page: the performances of one participant.

#include "ui/paginas/legepagina.h"

namespace zul {

// The page TS_PrestatiesPerPersoon.
class PrestatiesPerPersoonPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit PrestatiesPerPersoonPagina(HoofdVenster& venster);
};

} // namespace zul
