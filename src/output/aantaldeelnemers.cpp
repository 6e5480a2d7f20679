#include "output/aantaldeelnemers.h"

#include <string>

namespace zul::afdruk {

namespace {

constexpr double kTotaalX = 20; // mm
constexpr double kRegelX = 30;  // mm
constexpr double kStap = 4;     // mm between lines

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

int AantalPloegen(const std::vector<THUitslagen>& uitslagen) {
    int ploegen = 0;
    const THUitslagen* vorige = nullptr;
    for (const THUitslagen& rij : uitslagen) {
        if (vorige == nullptr || rij.PloegNummer != vorige->PloegNummer ||
            rij.Licentienummer != vorige->Licentienummer) {
            ++ploegen;
        }
        vorige = &rij;
    }
    return ploegen;
}

void PrintAantalDeelnemers(Afdruk& a, Programma& p, const TOnderdeel& onderdeel,
                           std::string_view categorieNaam, int teller, bool eerste) {
    if (eerste) {
        a.NieuwePreview(Orientatie::Staand);
        a.SchrijfTekst(kTotaalX, a.PrintY, TotaalRegel(*p.Wedstrijd), true);
        a.PrintY += kStap;
    }
    if (teller == 1) {
        if (a.PaginaAfbreken(0, 8)) {
            a.NieuwePagina();
        }
        a.SchrijfTekst(a.PrintX, a.PrintY, categorieNaam, true);
        a.PrintY += kStap;
    }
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

int DrukAantalDeelnemers(Afdruk& a, Programma& p, const std::vector<OnderdeelPositie>& keuze) {
    const int bewaardeCategorie = p.HuidigeCategorie;
    const int bewaardOnderdeel = p.HuidigOnderdeel;
    const int bewaardSub = p.HuidigSubOnderdeel;
    a.document().Paginas.clear();
    int gedrukt = 0;
    int teller = 0;
    int vorigeCategorie = -1;
    for (const OnderdeelPositie& positie : keuze) {
        TOnderdeel* onderdeel = OnderdeelOp(*p.Wedstrijd, positie);
        if (onderdeel == nullptr) {
            continue;
        }
        if (positie.Categorie != vorigeCategorie) {
            vorigeCategorie = positie.Categorie;
            teller = 0;
        }
        p.HuidigeCategorie = positie.Categorie;
        p.HuidigOnderdeel = positie.Onderdeel;
        p.HuidigSubOnderdeel = -1;
        VulUitslagenLijst(p, *onderdeel, true, false);
        ++teller;
        const auto& categorie =
            *p.Wedstrijd->Categorieen[static_cast<std::size_t>(positie.Categorie)];
        PrintAantalDeelnemers(a, p, *onderdeel, categorie.Naam.view(), teller, gedrukt == 0);
        ++gedrukt;
    }
    p.HuidigeCategorie = bewaardeCategorie;
    p.HuidigOnderdeel = bewaardOnderdeel;
    p.HuidigSubOnderdeel = bewaardSub;
    return gedrukt;
}

} // namespace zul::afdruk
