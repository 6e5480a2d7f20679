/*
 * Prints entry counts as plain text lines: one total for the meet, a heading per category and one
 * line per event. DrukAantalDeelnemers passes a callback to DrukPerOnderdeel, which supplies each
 * event with its category name, its counter and the first-call flag. PrintY carries the position
 * from line to line, so the calls must follow print order. For relays the count comes from
 * p.Uitslagen, which must hold that event's list at the time of the call.
 */
#include "output/aantaldeelnemers.h"

#include <string>

#include "model/uitslagenlijst.h"
#include "output/onderdeelrun.h"

namespace zul::afdruk {

namespace {

constexpr double kTotaalX = 20; // mm
constexpr double kRegelX = 30;  // mm
constexpr double kStap = 4;     // mm between lines

// Walks the whole meet whatever events were chosen. Events are added up per category, so one held
// in two categories counts twice.
std::string TotaalRegel(const TWedstrijd& w) {
    std::size_t deelnemers = 0;
    std::size_t onderdelen = 0;
    for (const auto& categorie : w.Categorieen) {
        for (const auto& ploeg : categorie->Ploegen) {
            deelnemers += ploeg->Deelnemers.size();
        }
        onderdelen += categorie->Onderdelen.size();
    }
    return "Totaal aantal deelnemers alle categorieën: " + std::to_string(deelnemers) +
           " op: " + std::to_string(onderdelen) + " onderdelen.";
}

} // namespace

void PrintAantalDeelnemers(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                           std::string_view categorieNaam, int teller, bool eerste) {
    if (eerste) {
        a.NieuwePreview(Orientatie::Staand);
        a.SchrijfTekst(kTotaalX, a.PrintY, TotaalRegel(*p.Wedstrijd), true);
        a.PrintY += kStap;
    }
    if (teller == 1) {
        // The 8 mm cover the category name and the first count line, two steps of 4 mm, so a name
        // is not left alone at the foot of a page.
        if (a.PaginaAfbreken(0, 8)) {
            a.NieuwePagina();
        }
        a.SchrijfTekst(a.PrintX, a.PrintY, categorieNaam, true);
        a.PrintY += kStap;
    }
    // Directly after a category name this check cannot break again, because the 8 mm above already
    // reserved this line.
    if (a.PaginaAfbreken(0, 4)) {
        a.NieuwePagina();
    }
    const std::string aantal = onderdeel.IsEstafette()
                                   ? std::to_string(AantalPloegen(p.Uitslagen)) + " ploegen"
                                   : std::to_string(onderdeel.Prestaties.size());
    a.SchrijfTekst(kRegelX, a.PrintY, "Aantal deelnemers " + onderdeel.Naam.str() + ": " + aantal,
                   false);
    a.PrintY += kStap;
}

int DrukAantalDeelnemers(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze,
                         const Voortgang& voortgang) {
    return DrukPerOnderdeel(
        a, p, keuze, false,
        [&a, &p](const TOnderdeel& onderdeel, const OnderdeelPositie&,
                 std::string_view categorieNaam, int teller, bool eerste) {
            PrintAantalDeelnemers(a, p, onderdeel, categorieNaam, teller, eerste);
        },
        voortgang);
}

} // namespace zul::afdruk
