/*
 * Builds header lines as plain text and hands them to SchrijfKopRegel one by one, top line first.
 * The result and participant headers take their date from DatumVanDag; those that also show club
 * and place get that line from WedstrijdRegel. Group, heat and the mark for rows without a heat
 * are added only under their own conditions, so callers pass plain counts and flags. Nothing is
 * kept here between calls.
 */
#include "output/koppen.h"

#include <string>

#include "notation/datum.h"

namespace zul::afdruk {

namespace {
// Starts with a space because it is glued straight onto a finished line.
constexpr const char* kNietIngedeeld = " NIET INGEDEELD";

// A string_view cannot be joined to a std::string with +, so the parts are copied first.
std::string Tekst(std::string_view a) { return std::string(a); }
} // namespace

std::string WedstrijdRegel(const TWedstrijd& w) {
    std::string regel = w.Naam.str() + " - " + w.Vereniging.str() + " - " + w.Plaats.str();
    if (w.IsCompetitie() && !w.Poulenummer.empty()) {
        regel += " (poule: " + w.Poulenummer.str() + ")";
    }
    return regel;
}

std::string DatumVanDag(const TWedstrijd& w, int dag) {
    // Day 1 is the meet's own date, so it adds 0 days; day 3 adds 2.
    return DatumPlusDagen(w.Datum.view(), dag - 1);
}

void printtabelheader(Afdruk& a, std::string_view categorie, std::string_view onderdeel,
                      bool nietIngedeeld, int groep, int aantalGroepen, int aantalSeries, int serie,
                      int typeOnderdeel) {
    std::string regel = Tekst(categorie) + " - " + Tekst(onderdeel);
    if (aantalGroepen > 1) {
        regel += " GROEP " + std::to_string(groep);
    }
    // Heat 0 leaves the heat out. With type 3, group 2 of 3 and heat 1 of 4 the line ends in "
    // GROEP 2 - serie: 1 van 4".
    if (typeOnderdeel > 2 && serie > 0) {
        regel += " - serie: " + std::to_string(serie) + " van " + std::to_string(aantalSeries);
    }
    if (nietIngedeeld) {
        regel += kNietIngedeeld;
    }
    a.SchrijfKopRegel(regel);
}

void printtabelheaderUitslagen(Afdruk& a, const TWedstrijd& w, std::string_view categorie,
                               std::string_view onderdeel, bool nietIngedeeld, int dag, int groep,
                               int aantalGroepen, int aantalSeries, int serie, int typeOnderdeel) {
    a.SchrijfKopRegel(WedstrijdRegel(w));
    a.SchrijfKopRegel(DatumVanDag(w, dag));
    std::string regel = "UITSLAGEN: " + Tekst(categorie) + " - " + Tekst(onderdeel);
    if (typeOnderdeel > 2) {
        regel += " - serie: " + std::to_string(serie) + " van " + std::to_string(aantalSeries);
        if (aantalGroepen > 1) {
            regel += " - GROEP " + std::to_string(groep);
        }
    }
    if (nietIngedeeld) {
        regel += kNietIngedeeld;
    }
    a.SchrijfKopRegel(regel);
}

void printtabelheaderUitslagenMK(Afdruk& a, const TWedstrijd& w, std::string_view categorie,
                                 std::string_view onderdeel, bool nietIngedeeld, int dag, int groep,
                                 int aantalGroepen, std::string_view dagTekst) {
    a.SchrijfKopRegel(w.Naam.view());
    a.SchrijfKopRegel(DatumVanDag(w, dag));
    std::string regel =
        "UITSLAGEN: " + Tekst(categorie) + " - " + Tekst(onderdeel) + " - " + Tekst(dagTekst);
    // The group depends only on the number of groups here; this header has no heat and takes no
    // event type.
    if (aantalGroepen > 1) {
        regel += " - GROEP " + std::to_string(groep);
    }
    if (nietIngedeeld) {
        regel += kNietIngedeeld;
    }
    a.SchrijfKopRegel(regel);
}

void printtabelheaderDeelnemerslijst(Afdruk& a, const TWedstrijd& w, std::string_view categorie,
                                     std::string_view onderdeel, int dag) {
    a.SchrijfKopRegel(WedstrijdRegel(w));
    a.SchrijfKopRegel(DatumVanDag(w, dag));
    a.SchrijfKopRegel("Deelnemerslijst: " + Tekst(categorie) + " - " + Tekst(onderdeel));
}

} // namespace zul::afdruk
