#include "output/afdrukkeuze.h"

#include <algorithm>

#include "output/aantaldeelnemers.h"
#include "output/deelnemerslijst.h"
#include "output/jurylijst.h"

namespace zul::afdruk {

std::vector<OnderdeelPositie> GekozenOnderdelen(const TWedstrijd& w, const AfdrukKeuze& keuze) {
    if (!keuze.posities.empty()) {
        return keuze.posities;
    }
    std::vector<OnderdeelPositie> posities = KiesOnderdelen(w, keuze.categorie, keuze.onderdeel);
    for (OnderdeelPositie& positie : posities) {
        positie.SubOnderdeel = keuze.subOnderdeel;
    }
    return posities;
}

std::vector<int> GekozenCategorieen(const TWedstrijd& w, const AfdrukKeuze& keuze) {
    std::vector<int> categorieen;
    if (!keuze.posities.empty()) {
        for (const OnderdeelPositie& positie : keuze.posities) {
            if (std::find(categorieen.begin(), categorieen.end(), positie.Categorie) ==
                categorieen.end()) {
                categorieen.push_back(positie.Categorie);
            }
        }
        std::sort(categorieen.begin(), categorieen.end());
        return categorieen;
    }
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        if (keuze.categorie < 0 || c == keuze.categorie) {
            categorieen.push_back(c);
        }
    }
    return categorieen;
}

int BouwAfdruk(Afdruk& a, Programma& p, const AfdrukKeuze& keuze, const Voortgang& voortgang) {
    a.document().Paginas.clear();
    if (!p.Wedstrijd) {
        return 0;
    }
    const std::vector<OnderdeelPositie> onderdelen = GekozenOnderdelen(*p.Wedstrijd, keuze);
    int gemaakt = 0;
    switch (keuze.lijst) {
    case Lijst::Deelnemerslijst:
        gemaakt = DrukDeelnemerslijsten(a, p, onderdelen, voortgang);
        break;
    case Lijst::AantalDeelnemers:
        gemaakt = DrukAantalDeelnemers(a, p, onderdelen, voortgang);
        break;
    case Lijst::Jurylijst: gemaakt = DrukJuryLijsten(a, p, onderdelen, voortgang); break;
    case Lijst::Uitslagen:
    case Lijst::Etiketten:
    case Lijst::Diplomas:
    case Lijst::Competitiestanden:
    case Lijst::Tijdschema: break;
    }
    return gemaakt;
}

} // namespace zul::afdruk
