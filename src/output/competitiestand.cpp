#include "output/competitiestand.h"

#include <utility>

#include "notation/prestatie.h"
#include "output/koppen.h"
#include "output/raster.h"

namespace zul::afdruk {

namespace {

constexpr int kBeginPuntenBreedte = 52;
constexpr int kSmalOnderdeel = 42; // the many events of the senior divisions
constexpr int kOnderdeelBreedte = 60;
constexpr int kPuntenBreedte = 60;
constexpr int kSeniorenEreDivisie = 2;

// Whether the standings show the points a team brought from the first
// match. Decided over all teams, so that a team's later columns never
// shift under the heads of other events.
bool HeeftBeginPunten(const TCategorie& categorie) {
    for (const auto& ploeg : categorie.Ploegen) {
        if (ploeg->BeginPunten > 0) {
            return true;
        }
    }
    return false;
}

// The standings columns: the place, the team, the optional starting
// points, one column per event and the total.
PrintRaster StandRaster(const TWedstrijd& w, const TCategorie& categorie, bool beginPunten) {
    PrintRaster r = SetCompetitieGrid();
    if (beginPunten) {
        r.Kolommen.push_back({"Ptn 1e wedstr", kBeginPuntenBreedte});
    }
    const int breedte =
        w.CompetitieKeuze == kSeniorenEreDivisie ? kSmalOnderdeel : kOnderdeelBreedte;
    // The narrow columns are headed with the federation's short names,
    // as the standings export heads them: full names were cut to
    // "Verspring…" and the like.
    for (const auto& onderdeel : categorie.Onderdelen) {
        r.Kolommen.push_back({AfgekorteNaam(onderdeel->Naam.view()), breedte});
    }
    r.Kolommen.push_back({"Punten", kPuntenBreedte});
    return r;
}

// A part of a table too wide for the page: the columns it takes.
using KolomDeel = std::vector<int>;

// Splits the event columns of `r` (those after the first `vast` and before
// the last) over parts that fit `beschikbaar` pixels. Every part starts
// with the place and the team; the first keeps every fixed column, the
// last ends with the total.
std::vector<KolomDeel> VerdeelKolommen(const PrintRaster& r, int vast, double beschikbaar) {
    const int laatste = r.AantalKolommen() - 1;
    auto breedte = [&r](int k) { return r.Kolommen[static_cast<std::size_t>(k)].Breedte; };
    std::vector<KolomDeel> delen(1);
    double gebruikt = 0;
    for (int k = 0; k < vast; ++k) {
        delen[0].push_back(k);
        gebruikt += breedte(k);
    }
    const double herhaald = breedte(0) + breedte(1);
    for (int k = vast; k < laatste; ++k) {
        if (gebruikt + breedte(k) > beschikbaar && delen.back().size() > 2) {
            delen.push_back({0, 1});
            gebruikt = herhaald;
        }
        delen.back().push_back(k);
        gebruikt += breedte(k);
    }
    if (gebruikt + breedte(laatste) > beschikbaar && delen.back().size() > 3) {
        // The total goes with the last event rather than alone.
        const int verplaatst = delen.back().back();
        delen.back().pop_back();
        delen.push_back({0, 1, verplaatst});
    }
    delen.back().push_back(laatste);
    return delen;
}

PrintRaster DeelVan(const PrintRaster& r, const KolomDeel& deel) {
    PrintRaster d = r;
    d.Kolommen.clear();
    d.Rijen.clear();
    for (const int k : deel) {
        d.Kolommen.push_back(r.Kolommen[static_cast<std::size_t>(k)]);
    }
    for (const auto& rij : r.Rijen) {
        std::vector<std::string> cellen;
        for (const int k : deel) {
            cellen.push_back(rij[static_cast<std::size_t>(k)]);
        }
        d.Rijen.push_back(std::move(cellen));
    }
    return d;
}

} // namespace

void PrintCompetitieStand(Afdruk& a, Programma& p, const TCategorie& categorie,
                          std::string_view categorieNaam, bool eerste) {
    if (eerste) {
        a.NieuwePreview(Orientatie::Liggend);
    }
    const TWedstrijd& w = *p.Wedstrijd;
    const bool beginPunten = HeeftBeginPunten(categorie);
    a.PrintGrid = StandRaster(w, categorie, beginPunten);
    for (const StandRegel& regel : CompetitieVolgorde(categorie)) {
        const TPloeg& ploeg = *categorie.Ploegen[static_cast<std::size_t>(regel.Index)];
        const int rij = a.PrintGrid.NieuweRij();
        int kolom = 0;
        a.PrintGrid.ZetCel(rij, kolom++, std::to_string(regel.Plaats));
        a.PrintGrid.ZetCel(rij, kolom++, regel.Naam);
        if (beginPunten) {
            a.PrintGrid.ZetCel(rij, kolom,
                               ploeg.BeginPunten > 0 ? std::to_string(ploeg.BeginPunten) : "");
            ++kolom;
        }
        for (const auto& onderdeel : categorie.Onderdelen) {
            a.PrintGrid.ZetCel(rij, kolom++, PuntenInOnderdeel(*onderdeel, regel.Index));
        }
        a.PrintGrid.ZetCel(rij, kolom, std::to_string(regel.Punten));
    }
    if (a.PaginaAfbreken(a.PrintGrid.AantalRijen(), 4)) {
        a.NieuwePagina();
    }
    a.SchrijfKopRegel(WedstrijdRegel(w));
    a.SchrijfKopRegel(w.Datum.view());
    a.SchrijfKopRegel("(Tussen)stand competitie: " + std::string(categorieNaam));
    // Many events make the table wider than the page; the events that do
    // not fit follow in a table of their own below it.
    const PrintRaster stand = a.PrintGrid;
    const double beschikbaar = (a.HuidigePagina().Breedte() - a.PrintX - kLinks) / PixelsNaarMm(1);
    const std::vector<KolomDeel> delen = VerdeelKolommen(stand, beginPunten ? 3 : 2, beschikbaar);
    for (std::size_t i = 0; i < delen.size(); ++i) {
        a.PrintGrid = DeelVan(stand, delen[i]);
        if (i > 0 && a.PaginaAfbreken(a.PrintGrid.AantalRijen(), 0)) {
            // Alone at the top of a page the part says whose it is.
            a.NieuwePagina();
            a.SchrijfKopRegel("(Tussen)stand competitie: " + std::string(categorieNaam) +
                              " (vervolg)");
        }
        a.DrukGrid();
    }
}

int DrukCompetitieStanden(Afdruk& a, Programma& p, const AfdrukKeuze& keuze,
                          const Voortgang& voortgang) {
    a.document().Paginas.clear();
    if (!p.Wedstrijd || !p.Wedstrijd->IsCompetitie()) {
        return 0;
    }
    const std::vector<int> categorieen = GekozenCategorieen(*p.Wedstrijd, keuze);
    int gedrukt = 0;
    for (const int c : categorieen) {
        if (voortgang) {
            voortgang(gedrukt, static_cast<int>(categorieen.size()));
        }
        const TCategorie& categorie = *p.Wedstrijd->Categorieen[static_cast<std::size_t>(c)];
        PrintCompetitieStand(a, p, categorie, categorie.Naam.view(), gedrukt == 0);
        ++gedrukt;
    }
    return gedrukt;
}

} // namespace zul::afdruk
