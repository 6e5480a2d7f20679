/*
 * Prints the rebuilt schedule as one table per day. PrintTijdschema cuts the list into runs of
 * equal day, fills the shared PrintGrid of the Afdruk for each run, then writes the heading and
 * prints the grid.
 */
#include "output/tijdschema.h"

#include <algorithm>

#include "events/vuluitslagen.h"
#include "model/chronoloog.h"
#include "output/koppen.h"

namespace zul::afdruk {

namespace {

PrintRaster TijdschemaGrid() {
    PrintRaster r;
    r.Kolommen = {{"tijd", 50}, {"categorie", 170}, {"onderdeel", 230}, {"locatie", 130}};
    return r;
}

// The event's name, and for a round or part also the round's: "100m - finale".
std::string OnderdeelTekst(const TWedstrijd& w, const THChronoloog& regel) {
    if (regel.SubOnderdeelIndex < 0) {
        return regel.Onderdeel.str();
    }
    return w.OnderdeelNaam(regel.CategorieIndex, regel.OnderdeelIndex) + " - " +
           regel.Onderdeel.str();
}

std::string LocatieVan(const TWedstrijd& w, const THChronoloog& regel) {
    // The lookup may find nothing; the place is then left blank.
    const TOnderdeel* o =
        OnderdeelOp(w, {regel.CategorieIndex, regel.OnderdeelIndex, regel.SubOnderdeelIndex});
    return o == nullptr ? std::string() : o->Locatie.str();
}

} // namespace

int PrintTijdschema(Afdruk& a, Programma& p) {
    // Comes before the check, so without a meet the caller still gets a fresh preview.
    a.NieuwePreview(Orientatie::Staand);
    if (!p.Wedstrijd) {
        return 0;
    }
    const TWedstrijd& w = *p.Wedstrijd;
    BouwChronoloog(p);
    a.SchrijfKopRegel(WedstrijdRegel(w));
    a.SchrijfKopRegel("Tijdschema");
    a.PrintY += 2;
    int gedrukt = 0;
    std::size_t i = 0;
    while (i < p.Chronoloog.size()) {
        const int dag = p.Chronoloog[i].Dag;
        std::size_t einde = i;
        // Only neighbouring lines are grouped, so the list must be ordered by day. Days 1, 1, 2
        // give the runs 0 to 2 and 2 to 3, with the end excluded.
        while (einde < p.Chronoloog.size() && p.Chronoloog[einde].Dag == dag) {
            ++einde;
        }
        // A new grid each day; otherwise the previous day's rows would be printed again.
        a.PrintGrid = TijdschemaGrid();
        a.PrintGrid.Lettergrootte = a.PrintLettergrootte;
        for (std::size_t r = i; r < einde; ++r) {
            const THChronoloog& regel = p.Chronoloog[r];
            a.PrintGrid.Rijen.push_back(
                {IsGeenTijdstip(regel.Tijdstip.view()) ? std::string() : regel.Tijdstip.str(),
                 regel.Categorie.str(), OnderdeelTekst(w, regel), LocatieVan(w, regel)});
        }
        // The day's heading stays with at least the first lines of its table.
        if (a.PaginaAfbreken(std::min(a.PrintGrid.AantalRijen(), 3), 4) &&
            !a.HuidigePagina().Leeg()) {
            // Skipped on an empty page, where a break would leave a blank sheet.
            a.NieuwePagina();
        }
        const std::string datum = DatumVanDag(w, dag);
        a.SchrijfKopRegel(w.IsMeerdaags() ? "Dag " + std::to_string(dag) + ": " + datum : datum);
        a.DrukGrid();
        gedrukt += static_cast<int>(einde - i);
        i = einde;
    }
    return gedrukt;
}

} // namespace zul::afdruk
