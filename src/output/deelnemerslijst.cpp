/*
 * Turns the shared working list p.Uitslagen into one printed grid for an event. The list is sorted
 * in place, copied as text into a.PrintGrid, and drawn under its header once the page break is
 * settled. A run over several events hands this printing as a callback to DrukPerOnderdeel, which
 * supplies the event, its position and the flag for the first list.
 */
#include "output/deelnemerslijst.h"

#include "model/sorteringen.h"
#include "output/koppen.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

// Trim removes the joining blank when one of the two parts is empty: "Jan", "van" and "Dijk" give
// "Dijk, Jan van", without "van" it is "Dijk, Jan".
std::string NaamTekst(const THUitslagen& rij) {
    const std::string rest = Trim(rij.Voornaam.str() + " " + rij.Tussenvoegsels.str());
    if (rest.empty()) {
        return rij.Achternaam.str();
    }
    return rij.Achternaam.str() + ", " + rest;
}

void PrintDeelnemerslijst(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                          std::string_view categorieNaam, int /*teller*/, int /*index*/,
                          bool eerste) {
    // Comes before the test for an empty list, so a first event without rows still gets its fresh
    // preview.
    if (eerste) {
        a.NieuwePreview(Orientatie::Staand);
    }
    if (p.Uitslagen.empty()) {
        return;
    }
    SorteerUitslagen(p.Uitslagen, Sortering::OpBestePrestatie, onderdeel.TypeOnderdeel);
    const bool metGroep = onderdeel.AantalGroepen > 1;
    a.PrintGrid = SetDeelnemerslijstGrid(onderdeel.AantalGroepen);
    a.PrintGrid.Lettergrootte = a.PrintLettergrootte;
    a.PrintGrid.Rijen.reserve(p.Uitslagen.size());
    for (const THUitslagen& rij : p.Uitslagen) {
        std::vector<std::string> cellen{std::to_string(rij.Startnummer), NaamTekst(rij),
                                        rij.Vereniging.str(), rij.BestePrestatie.str()};
        if (metGroep) {
            cellen.push_back(std::to_string(rij.Groep));
        }
        a.PrintGrid.Rijen.push_back(std::move(cellen));
    }
    // A list longer than a page would otherwise leave the fresh page it
    // starts on blank.
    if (a.PaginaAfbreken(a.PrintGrid.AantalRijen(), 12) && !a.HuidigePagina().Leeg()) {
        a.NieuwePagina();
    }
    printtabelheaderDeelnemerslijst(a, *p.Wedstrijd, categorieNaam, onderdeel.Naam.view(),
                                    onderdeel.Dag);
    a.DrukGrid();
}

// Any negative value selects all, and an index out of range selects nothing. With categorie -1 and
// onderdeel 2 the result is the third event of each category that has at least three.
std::vector<OnderdeelPositie> KiesOnderdelen(const TWedstrijd& w, int categorie, int onderdeel) {
    std::vector<OnderdeelPositie> keuze;
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        if (categorie >= 0 && c != categorie) {
            continue;
        }
        const int aantal = w.Categorieen[static_cast<std::size_t>(c)]->AantalOnderdelen();
        for (int o = 0; o < aantal; ++o) {
            if (onderdeel < 0 || o == onderdeel) {
                keuze.push_back({c, o, -1});
            }
        }
    }
    return keuze;
}

int DrukDeelnemerslijsten(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                          const Voortgang& voortgang) {
    return DrukPerOnderdeel(
        a, p, keuze, true,
        [&a, &p](const TOnderdeel& onderdeel, const OnderdeelPositie& positie,
                 std::string_view categorieNaam, int teller, bool eerste) {
            PrintDeelnemerslijst(a, p, onderdeel, categorieNaam, teller, positie.Onderdeel, eerste);
        },
        voortgang);
}

} // namespace zul::afdruk
