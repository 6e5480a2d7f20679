#pragma once
// The pages that later versions fill: events, participants, results,
// results per person, teams and heats. Until then each shows its title and
// what it is for; nothing on them can hold unsaved edits.

#include "ui/pages/pagina.h"

class QLabel;

namespace zul {

// A page with only a line that says what comes there.
class LegePagina : public Pagina {
    Q_OBJECT
  public:
    LegePagina(TForm1& form1, const QString& naam, int helpContext, const QString& uitleg);
};

class PaginaOnderdelen : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaOnderdelen(TForm1& form1);
    // Clears the event controls of a new meet.
    void Wis() {}
};

class PaginaDeelnemers : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaDeelnemers(TForm1& form1);
    QLabel* L_LicentielijstGeladen;
    // Whether the member list is loaded, with its date.
    void ToonLedenlijst();
    // Stores the participant form; the form holds nothing yet.
    bool OpslaanDeelnemer() { return true; }
};

class PaginaUitslagen : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaUitslagen(TForm1& form1);
    bool OpslaanPrestaties() { return true; }
};

class PaginaPrestatiesPerPersoon : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaPrestatiesPerPersoon(TForm1& form1);
};

class PaginaPloegen : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaPloegen(TForm1& form1);
};

class PaginaSerieIndeling : public LegePagina {
    Q_OBJECT
  public:
    explicit PaginaSerieIndeling(TForm1& form1);
    void OpslaanSerieIndeling() {}
};

// The text of L_LicentielijstGeladen.
QString LedenlijstTekst(std::size_t aantalLeden, const std::string& datum);

} // namespace zul
