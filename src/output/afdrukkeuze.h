#pragma once
// One choice of the print dialog (a kind of list, a category, an event, a
// round or part, and the label and diploma options) and the run that
// turns it into pages. The dialog's preview and zul-cli both build their
// pages here, so a PDF holds exactly what the preview shows.

#include <optional>
#include <vector>

#include "events/vuluitslagen.h"

#include "model/etiket.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// The kinds of list, numbered as the items of the dialog's list choice.
// The standings exist only in a competition meet; the time schedule is
// not tied to a category or event.
enum class Lijst : int {
    Jurylijst = 0,
    Uitslagen = 1,
    Deelnemerslijst = 2,
    Etiketten = 3,
    Diplomas = 4,
    AantalDeelnemers = 5,
    Competitiestanden = 6,
    Tijdschema = 7,
};

enum class EtiketSortering : int { Startnummer = 0, Categorie = 1, Vereniging = 2 };

struct AfdrukKeuze {
    Lijst lijst = Lijst::Uitslagen;
    int categorie = -1;    // -1: every category
    int onderdeel = -1;    // -1: every event of the category
    int subOnderdeel = -1; // -1: the event itself, else its round or part
    // zul-cli chooses by name, possibly one event name in several
    // categories: when not empty, these events (each with its round or
    // part) stand in for the three numbers above.
    std::vector<OnderdeelPositie> posities;
    // Labels: the format (none chosen: no labels) and the start-number
    // range, both ends included.
    std::optional<TEtiket> etiket;
    int etiketVan = 1;
    int etiketTot = 999;
    EtiketSortering sortering = EtiketSortering::Categorie;
    // Diplomas: the layout 0..2 and the print margins of the settings, mm.
    int diplomaFormaat = 0;
    int margeHorizontaal = 0;
    int margeVerticaal = 0;
};

// The events of the choice in meet order, each with the chosen round or
// part (-1: the event itself).
std::vector<OnderdeelPositie> GekozenOnderdelen(const TWedstrijd& w, const AfdrukKeuze& keuze);
// The categories of the choice in meet order.
std::vector<int> GekozenCategorieen(const TWedstrijd& w, const AfdrukKeuze& keuze);

// Clears the document and builds every page of the choice into it. The
// selection of `p` and its working list are the same afterwards. Returns the number of
// printouts made; 0 leaves the document without pages.
int BouwAfdruk(Afdruk& a, Programma& p, const AfdrukKeuze& keuze, const Voortgang& voortgang = {});

} // namespace zul::afdruk
