#pragma once
// The participants page: the entries with their events, and whether the
// member list is loaded.

#include <cstddef>
#include <string>

#include "ui/paginas/legepagina.h"

class QLabel;

namespace zul {

// The page TS_InvoerenDeelnemers.
class DeelnemersPagina : public LegePagina {
    Q_OBJECT
  public:
    explicit DeelnemersPagina(HoofdVenster& venster);
    QLabel* L_LicentielijstGeladen;
    // Whether the member list is loaded, with its date.
    void ToonLedenlijst();
    // Stores the participant form; the form holds nothing yet.
    bool OpslaanDeelnemer() { return true; }
};

// The text of L_LicentielijstGeladen.
QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum);

} // namespace zul
