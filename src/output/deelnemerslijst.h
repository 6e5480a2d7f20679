#pragma once
// The participant list of an event: its entries by seed, best first,
// under the meet and event header, one grid per event.

#include <string>
#include <string_view>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "output/afdruk.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// The name of a printed row: "Achternaam, Voornaam Tussenvoegsels", only
// the surname when both others are empty.
std::string NaamTekst(const THUitslagen& rij);

// Prints the working list p.Uitslagen, built for `onderdeel`, as its
// participant list; sorts the list by seed. Nothing is printed for an
// empty list. With `eerste` a fresh portrait preview is started.
void PrintDeelnemerslijst(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                          std::string_view categorieNaam, int teller, int index, bool eerste);

// The events of a choice in meet order: every category when `categorie`
// is -1, every event of a category when `onderdeel` is -1.
std::vector<OnderdeelPositie> KiesOnderdelen(const TWedstrijd& wedstrijd, int categorie,
                                             int onderdeel);

// The participant lists of these events into a fresh document, each
// event's working list built anew from its entries. The selection of `p`
// is the same afterwards; the working list holds the last event's rows.
// Returns the number of lists printed.
int DrukDeelnemerslijsten(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                          const Voortgang& voortgang = {});

} // namespace zul::afdruk
