#pragma once
// Participant labels on sheets of sticky labels: per label the start
// number and name, the club and the participant's events, placed by the
// chosen label format on A4 portrait pages.

#include <cstdint>
#include <string>
#include <vector>

#include "model/etiket.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/afdrukkeuze.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// "12 - Jan van Dijk": the start number and the full name.
std::string LabelNaamRegel(const TDeelnemer& d);

// The events of a label: "Meisjes D:  - 60m - Verspringen" with the
// participant's events of its category `categorie`; for a participant
// entered in several categories (Categorie "x") every category of the
// meet with its entries, each as " Naam:  - event - event".
std::string LabelOnderdelenTekst(const TWedstrijd& w, int categorie, const TDeelnemer& d);

// Draws label number `teller` (from 1 over the run) of participant `d`,
// held in the current category of `p`. Label 1 starts a fresh preview;
// a label that is the first of a sheet starts a new page.
void DeelnemerLabel(Afdruk& a, Programma& p, const TDeelnemer& d, const TEtiket& etiket,
                    long long teller);

// One row of the label run, with where its participant is held.
struct EtiketRij {
    THDeelnemersLijst Rij;
    int Ploeg = -1;
    int Deelnemer = -1;
};

// Every participant of every team of these categories, in that order,
// sorted stably as asked.
std::vector<EtiketRij> EtiketRijen(const TWedstrijd& w, const std::vector<int>& categorieen,
                                   EtiketSortering sortering);

// The labels of the choice into a fresh document: the participants of
// the chosen categories whose start numbers lie from etiketVan to
// etiketTot, in the chosen order. Nothing without a label format. The
// selection of `p` is the same afterwards. Returns the number of labels.
int DrukEtiketten(Afdruk& a, Programma& p, const AfdrukKeuze& keuze,
                  const Voortgang& voortgang = {});

} // namespace zul::afdruk
