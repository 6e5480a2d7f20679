#pragma once
// The events page: per category the events with their times, rounds and properties.

#include "ui/paginas/legepagina.h"

namespace zul {

// The page TS_Onderdelen.
class OnderdelenPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit OnderdelenPagina(HoofdVenster& venster);
    // Clears the event controls of a new meet.
    void Wis() {}
};

} // namespace zul
