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

std::string StartnummerBestaatAlMelding(std::int32_t startnummer, std::string_view categorie) {
    return "Startnummer " + std::to_string(startnummer) + " komt al voor in de categorie " +
           std::string(categorie) + ". De categorie van deze atleet is niet gewijzigd.";
}

std::string PloegBestaatNietMelding(std::string_view ploeg, std::string_view categorie) {
    return "De ploeg " + std::string(ploeg) + " bestaat niet in de categorie " +
           std::string(categorie) +
           ". Voeg deze ploeg eerst toe; de categorie van deze atleet is niet gewijzigd.";
}

namespace {

// The participant at (HuidigePloeg, HuidigeDeelnemer) of the category, if
// that position holds the start number: a stale position names nobody.
TDeelnemer* DeelnemerOpPositie(const Programma& p, const TCategorie* c, std::int32_t startnummer) {
    const TPloeg* ploeg = c != nullptr ? c->Ploeg(p.HuidigePloeg) : nullptr;
    TDeelnemer* d = ploeg != nullptr ? ploeg->Deelnemer(p.HuidigeDeelnemer) : nullptr;
    return d != nullptr && d->Startnummer == startnummer ? d : nullptr;
}

// Takes the participant at (HuidigePloeg, HuidigeDeelnemer) out of its
// team; the caller has checked the position.
std::unique_ptr<TDeelnemer> NeemUitPloeg(const Programma& p, TCategorie& c) {
    auto& deelnemers = c.Ploeg(p.HuidigePloeg)->Deelnemers;
    auto it = deelnemers.begin() + p.HuidigeDeelnemer;
    std::unique_ptr<TDeelnemer> d = std::move(*it);
    deelnemers.erase(it);
    return d;
}

void SchrijfUitCategorie(TCategorie& c, std::int32_t startnummer) {
    for (auto& e : c.Onderdelen) {
        e->SchrijfUit(startnummer);
    }
}

bool HoudtStartnummer(const TCategorie& c, std::int32_t startnummer) {
    return std::any_of(c.Ploegen.begin(), c.Ploegen.end(),
                       [&](const auto& t) { return t->IndexDeelnemer(startnummer) >= 0; });
}

// Only the result and the seed go along: places, heats, points and wind
// belong to the old category's event.
void NeemResultaatOver(const TPrestatie& bron, TPrestatie& doel) {
    doel.BestePrestatie = bron.BestePrestatie;
    doel.Prestatie = bron.Prestatie;
}

// The part of a combined event with that name, or nullptr.
const TOnderdeel* DeelMetNaam(const TOnderdeel& meerkamp, std::string_view naam) {
    for (const auto& deel : meerkamp.Onderdelen) {
        if (deel->Naam == naam) {
            return deel.get();
        }
    }
    return nullptr;
}

// The participant's record in a part: at the main entry's position, where
// the lists are parallel, else by start number.
const TPrestatie* DeelInschrijving(const TOnderdeel& deel, int positie, std::int32_t s) {
    const TPrestatie* r = deel.Prestatie(positie);
    return r != nullptr && r->Startnummer == s ? r : deel.Prestatie(deel.ZoekPrestatie(s));
}

// Copies the participant's entry of event `oud` into the same-named event
// `nieuw`. Parts are matched by name, since two combined events of one name
// may hold their parts in another order; a part the new event lacks is
// dropped. A relay entry of an open meet scores for no team.
void KopieerInschrijving(const TOnderdeel& oud, TOnderdeel& nieuw, std::int32_t s, int ploeg) {
    if (nieuw.ZoekPrestatie(s) >= 0) {
        return;
    }
    const int pos = oud.ZoekPrestatie(s);
    TPrestatie& doel = nieuw.SchrijfIn(s, nieuw.IsEstafette() ? -1 : ploeg);
    NeemResultaatOver(*oud.Prestatie(pos), doel);
    if (oud.IsMeerkamp != 1 || nieuw.IsMeerkamp != 1) {
        return;
    }
    for (const auto& deel : nieuw.Onderdelen) {
        const TOnderdeel* deelOud = DeelMetNaam(oud, deel->Naam);
        const TPrestatie* bron = deelOud != nullptr ? DeelInschrijving(*deelOud, pos, s) : nullptr;
        if (bron != nullptr && !deel->Prestaties.empty()) {
            NeemResultaatOver(*bron, *deel->Prestaties.back());
        }
    }
}

void KopieerInschrijvingen(const TCategorie& oud, TCategorie& nieuw, std::int32_t s, int ploeg) {
    for (const auto& e : oud.Onderdelen) {
        if (e->ZoekPrestatie(s) < 0) {
            continue;
        }
        if (TOnderdeel* doel = nieuw.Onderdeel(nieuw.IndexOnderdeel(e->Naam))) {
            KopieerInschrijving(*e, *doel, s, ploeg);
        }
    }
}

// The team the participant goes to in the new category: in an open meet
// its one team, in a competition the team of the same club. -1, with a
// message, when the club has no team there.
int DoelPloeg(Programma& p, const TCategorie& oud, const TCategorie& nieuw) {
    if (!p.Wedstrijd->IsCompetitie()) {
        return 0;
    }
    const std::string club = oud.Ploeg(p.HuidigePloeg)->Naam;
    const int ploeg = nieuw.IndexPloeg(club);
    if (ploeg < 0) {
        p.gebruiker().meld(Soort::Fout, PloegBestaatNietMelding(club, nieuw.Naam));
    }
    return ploeg;
}

} // namespace

bool WijzigCategorie(Programma& p, int oudeCategorie, std::int32_t startnummer,
                     std::string_view nieuweNaam) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* oud = w.Categorie(oudeCategorie);
    const int nieuwIndex = w.IndexCategorie(nieuweNaam);
    TCategorie* nieuw = w.Categorie(nieuwIndex);
    if (oud == nullptr || nieuw == nullptr || nieuw == oud ||
        DeelnemerOpPositie(p, oud, startnummer) == nullptr) {
        return false;
    }
    // Everything is checked before anything changes: a refused move must
    // leave the athlete where it was.
    const int ploeg = DoelPloeg(p, *oud, *nieuw);
    if (ploeg < 0) {
        return false;
    }
    if (HoudtStartnummer(*nieuw, startnummer)) {
        p.gebruiker().meld(Soort::Fout, StartnummerBestaatAlMelding(startnummer, nieuw->Naam));
        return false;
    }
    if (nieuw->Ploeg(ploeg) == nullptr) {
        nieuw->VoegStandaardPloegToe(nieuwIndex); // an open meet's category always has one
    }
    if (!w.IsCompetitie()) {
        KopieerInschrijvingen(*oud, *nieuw, startnummer, ploeg);
    }
    // Only the old category's entries go: those in a third category stay.
    SchrijfUitCategorie(*oud, startnummer);
    auto verplaatst = NeemUitPloeg(p, *oud);
    TDeelnemer& d = *verplaatst;
    VoegDeelnemerToe(*nieuw, ploeg, std::move(verplaatst));
    TelOnderdelenVan(w, d, nieuwIndex);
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
    std::unique_ptr<TDeelnemer> d = NeemUitPloeg(p, *c);
    // Entries in other categories go too, whatever the "x" mark says, so
    // that no entry is left without its athlete; a second holder of the
    // number (a damaged file) keeps its own.
    if (w.VindDeelnemer(startnummer) == nullptr) {
        for (auto& cat : w.Categorieen) {
            SchrijfUitCategorie(*cat, startnummer);
        }
    } else {
        SchrijfUitCategorie(*c, startnummer);
    }
    p.MarkeerGewijzigd();
    return d;
}

void TelOnderdelenVan(const TWedstrijd& w, TDeelnemer& d, int eigenCategorie) {
    int onderdelen = 0;
    int estafettes = 0;
    bool elders = false;
    for (int ci = 0; ci < w.AantalCategorieen(); ++ci) {
        for (const auto& e : w.Categorie(ci)->Onderdelen) {
            if (e->ZoekPrestatie(d.Startnummer) >= 0) {
                ++onderdelen;
                estafettes += e->IsEstafette() ? 1 : 0;
                elders = elders || ci != eigenCategorie;
            }
        }
    }
    d.AantalOnderdelen = AantalAlsByte(onderdelen);
    d.AantalEstafettes = AantalAlsByte(estafettes);
    const TCategorie* eigen = w.Categorie(eigenCategorie);
    d.Categorie = elders ? std::string("x") : eigen != nullptr ? eigen->Naam.str() : std::string();
}

void VerwijderInschrijvingenZonderDeelnemer(TWedstrijd& w,
                                            std::unordered_set<std::int32_t> startnummers) {
    for (const auto& c : w.Categorieen) {
        for (const auto& t : c->Ploegen) {
            for (const auto& d : t->Deelnemers) {
                startnummers.erase(d->Startnummer);
            }
        }
    }
    if (startnummers.empty()) {
        return;
    }
    auto weg = [&](TOnderdeel& o) {
        std::erase_if(o.Prestaties,
                      [&](const auto& pr) { return startnummers.count(pr->Startnummer) > 0; });
    };
    // Every round and part, also of an event whose rounds are switched off:
    // no entry of a removed athlete may stay anywhere.
    for (const auto& c : w.Categorieen) {
        for (const auto& o : c->Onderdelen) {
            weg(*o);
            for (const auto& sub : o->Onderdelen) {
                weg(*sub);
            }
        }
    }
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
