#include "model/deelnemerbeheer.h"

#include <algorithm>

namespace zul {

TPrestatie& SchrijfIn(TOnderdeel& onderdeel, std::int32_t startnummer, std::int32_t ploegNummer) {
    const int bestaand = onderdeel.ZoekPrestatie(startnummer);
    if (bestaand >= 0) {
        return *onderdeel.Prestatie(bestaand);
    }
    return onderdeel.SchrijfIn(startnummer, ploegNummer);
}

bool VoegDeelnemerToe(TCategorie& categorie, int ploeg, std::unique_ptr<TDeelnemer> deelnemer) {
    TPloeg* t = categorie.Ploeg(ploeg);
    if (t == nullptr || !deelnemer || t->IndexDeelnemer(deelnemer->Startnummer) >= 0) {
        return false;
    }
    deelnemer->PloegNummer = std::to_string(ploeg);
    t->VoegDeelnemerToe(std::move(deelnemer));
    return true;
}

namespace {

// The participant at (HuidigePloeg, HuidigeDeelnemer) of the category, if
// that position holds the start number: a stale position names nobody.
TDeelnemer* DeelnemerOpPositie(const Programma& p, const TCategorie* c, std::int32_t startnummer) {
    const TPloeg* ploeg = c != nullptr ? c->Ploeg(p.HuidigePloeg) : nullptr;
    TDeelnemer* d = ploeg != nullptr ? ploeg->Deelnemer(p.HuidigeDeelnemer) : nullptr;
    return d != nullptr && d->Startnummer == startnummer ? d : nullptr;
}

// Copies the participant's entry of event `oud` into the same-named event
// `nieuw`, parts included, keeping every part list parallel to its main
// list.
void KopieerInschrijving(const TOnderdeel& oud, TOnderdeel& nieuw, std::int32_t s, int ploeg) {
    const int pos = oud.ZoekPrestatie(s);
    const TPrestatie& bron = *oud.Prestatie(pos);
    if (nieuw.ZoekPrestatie(s) >= 0) {
        return;
    }
    TPrestatie& doel = nieuw.SchrijfIn(s, ploeg);
    doel.BestePrestatie = bron.BestePrestatie;
    doel.Prestatie = bron.Prestatie;
    if (oud.IsMeerkamp != 1 || nieuw.IsMeerkamp != 1) {
        return;
    }
    const std::size_t delen = std::min(oud.Onderdelen.size(), nieuw.Onderdelen.size());
    for (std::size_t k = 0; k < delen; ++k) {
        const TPrestatie* deelBron = oud.Onderdelen[k]->Prestatie(pos);
        // As for the main entry, only the result and the seed go along:
        // places, heats and points belong to the old category's event.
        if (deelBron != nullptr && !nieuw.Onderdelen[k]->Prestaties.empty()) {
            TPrestatie& deelDoel = *nieuw.Onderdelen[k]->Prestaties.back();
            deelDoel.BestePrestatie = deelBron->BestePrestatie;
            deelDoel.Prestatie = deelBron->Prestatie;
        }
    }
}

} // namespace

bool WijzigCategorie(Programma& p, int oudeCategorie, std::int32_t startnummer,
                     std::string_view nieuweNaam) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* oud = w.Categorie(oudeCategorie);
    const int nieuwIndex = w.IndexCategorie(nieuweNaam);
    TCategorie* nieuw = w.Categorie(nieuwIndex);
    if (oud == nullptr || nieuw == nullptr || nieuw == oud) {
        return false;
    }
    TDeelnemer* d = DeelnemerOpPositie(p, oud, startnummer);
    if (d == nullptr) {
        return false;
    }
    // The participant must have a team to go to; an open meet's category
    // always has its one team.
    if (nieuw->Ploeg(p.HuidigePloeg) == nullptr) {
        if (w.IsCompetitie() || p.HuidigePloeg != 0) {
            return false;
        }
        nieuw->VoegStandaardPloegToe(nieuwIndex);
    }
    d->Categorie = nieuweNaam;
    if (d->Categorie != "x" && !w.IsCompetitie()) {
        for (const auto& e : oud->Onderdelen) {
            if (e->ZoekPrestatie(startnummer) < 0) {
                continue;
            }
            TOnderdeel* doel = nieuw->Onderdeel(nieuw->IndexOnderdeel(e->Naam));
            if (doel != nullptr) {
                KopieerInschrijving(*e, *doel, startnummer, p.HuidigePloeg);
            }
        }
    }
    auto verplaatst = VerwijderDeelnemer(p, oudeCategorie, startnummer);
    VoegDeelnemerToe(*nieuw, p.HuidigePloeg, std::move(verplaatst));
    p.MarkeerGewijzigd();
    return true;
}

std::unique_ptr<TDeelnemer> VerwijderDeelnemer(Programma& p, int categorie,
                                               std::int32_t startnummer) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* c = w.Categorie(categorie);
    // A stale position must not take out somebody else.
    if (DeelnemerOpPositie(p, c, startnummer) == nullptr) {
        return nullptr;
    }
    auto& deelnemers = c->Ploeg(p.HuidigePloeg)->Deelnemers;
    auto it = deelnemers.begin() + p.HuidigeDeelnemer;
    std::unique_ptr<TDeelnemer> d = std::move(*it);
    deelnemers.erase(it);
    if (d->Categorie != "x") {
        for (auto& e : c->Onderdelen) {
            e->SchrijfUit(startnummer);
        }
    } else {
        for (auto& cat : w.Categorieen) {
            for (auto& e : cat->Onderdelen) {
                e->SchrijfUit(startnummer);
            }
        }
    }
    p.MarkeerGewijzigd();
    return d;
}

void BerekenPloegPunten(const Programma& p, TPloeg& ploeg, int index) {
    // Summed wide and held at the 32-bit end, as combined-event totals are:
    // stored points or a scheme formula can come close to it.
    std::int64_t punten = ploeg.BeginPunten;
    if (const TCategorie* c = p.Categorie()) {
        for (const auto& e : c->Onderdelen) {
            for (const auto& pr : e->Prestaties) {
                if (pr->PloegNummer == index && pr->Punten >= 0) {
                    punten += pr->Punten;
                }
            }
        }
    }
    ploeg.Punten = static_cast<std::int32_t>(std::min<std::int64_t>(punten, INT32_MAX));
}

int VoegCompetitiePloegToe(Programma& p, int categorie, std::string_view naam,
                           std::int32_t lootvolgorde, std::int32_t beginPunten) {
    TCategorie* c = p.Wedstrijd->Categorie(categorie);
    const std::string gekozen(naam);
    if (c == nullptr || Trim(gekozen).empty()) {
        return -1;
    }
    std::string nieuweNaam = gekozen;
    if (c->IndexPloeg(nieuweNaam) >= 0) {
        if (p.gebruiker().vraag(Soort::Bevestiging, kPloegBestaatVraag, Knoppen::JaNee) !=
            Antwoord::Ja) {
            return -1;
        }
        nieuweNaam = gekozen + " II";
        if (c->IndexPloeg(nieuweNaam) >= 0) {
            p.gebruiker().meld(Soort::Fout, kPloegBestaatFout);
            return -1;
        }
    }
    auto ploeg = std::make_unique<TPloeg>(nieuweNaam, categorie);
    if (p.Wedstrijd->CompetitieKeuze == 2) {
        ploeg->Lootvolgorde = lootvolgorde;
        ploeg->BeginPunten = beginPunten;
    }
    c->Ploegen.push_back(std::move(ploeg));
    p.MarkeerGewijzigd();
    return c->AantalPloegen() - 1;
}

} // namespace zul
