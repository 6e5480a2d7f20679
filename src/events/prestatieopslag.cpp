#include "events/prestatieopslag.h"

#include "model/onderdeel.h"
#include "model/prestatie.h"

namespace zul {

PrestatieOpslag SlaPrestatiesOp(Programma& p) {
    PrestatieOpslag uitkomst;
    const TOnderdeel* e = p.Onderdeel();
    if (e == nullptr) {
        return uitkomst;
    }
    const std::string naam = e->Naam.str();
    const int sub = p.HuidigSubOnderdeel;
    for (const THUitslagen& rij : p.Uitslagen) {
        p.ZoekDeelnemerPositie(rij.Startnummer);
        p.ZoekOnderdeelVanDeelnemer(rij.Startnummer, naam);
        TOnderdeel* eigen = p.Onderdeel();
        if (eigen != nullptr && sub >= 0) {
            eigen = eigen->SubOnderdeel(sub);
        }
        const int index = eigen == nullptr ? -1 : eigen->ZoekPrestatie(rij.Startnummer);
        if (index < 0) {
            ++uitkomst.Overgeslagen;
            continue;
        }
        TPrestatie& pr = *eigen->Prestatie(index);
        pr.Prestatie = rij.Prestatie.view();
        pr.Wind = rij.Wind.view();
        pr.Kwalificatie = rij.Kwalificatie;
        pr.Serie = rij.Serie;
        pr.Baan = rij.Baan;
        pr.Plaatsing = rij.Plaatsing;
        ++uitkomst.Opgeslagen;
    }
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    return uitkomst;
}

} // namespace zul
