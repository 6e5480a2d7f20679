#pragma once
// The base of the pages that later versions fill: until then each shows
// its title and what it is for; nothing on them can hold unsaved edits.

#include "ui/paginas/pagina.h"

namespace zul {

// A page with only a line that says what comes there.
class LegePagina : public Pagina {
    Q_OBJECT
  public:
    LegePagina(HoofdVenster& venster, const QString& naam, int helpContext, const QString& uitleg);
};

} // namespace zul
