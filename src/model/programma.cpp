/*
 * Keeps the open meet and the selection in it as positions, which the accessors resolve anew at
 * each call: Categorie feeds Onderdeel and Ploeg, and these feed WerkOnderdeel and Deelnemer, so a
 * nullptr at one step passes down the chain. ZoekDeelnemerPositie and ZoekOnderdeelVanDeelnemer
 * work the other way and overwrite the selection with the positions found for a start number.
 * Opening or closing a meet resets the working lists and flags, but leaves the catalogues, the
 * club and member lists and the settings alone.
 */
#include "model/programma.h"

namespace zul {

Programma::Programma(Gebruiker& gebruiker) : gebruiker_(&gebruiker) { NieuweWedstrijd(); }

void Programma::NieuweWedstrijd() {
    Wedstrijd = std::make_unique<TWedstrijd>();
    HuidigeCategorie = -1;
    HuidigOnderdeel = -1;
    HuidigSubOnderdeel = -1;
    // Team 0 is preselected although no category is; Ploeg goes through Categorie first, so this
    // number has no effect until a category is chosen.
    HuidigePloeg = 0;
    HuidigeDeelnemer = -1;
    HuidigStartnummer = -1;
    BestandGeladen = 1;
    BestandsNaam.clear();
    BestandVersie = 0.0;
    Gewijzigd = 0;
    PaginaWijziging = 0;
    PaginaGevuld = 1;
    SpecialePrestaties = {"DNF", "DNS", "A", "DQ"};
    Uitslagen.clear();
    Chronoloog.clear();
}

void Programma::SluitWedstrijd() {
    if (Wedstrijd) {
        Wedstrijd->Categorieen.clear();
    }
    // The selection numbers keep their old values, but with Wedstrijd empty Categorie returns
    // nullptr, and the other accessors follow it.
    Wedstrijd.reset();
    Uitslagen.clear();
    Chronoloog.clear();
    BestandGeladen = 0;
    PaginaWijziging = 0;
    Gewijzigd = 0;
}

void Programma::MarkeerGewijzigd() {
    if (PaginaGevuld == 1) {
        Gewijzigd = 1;
    }
}

TCategorie* Programma::Categorie() const {
    return Wedstrijd ? Wedstrijd->Categorie(HuidigeCategorie) : nullptr;
}

TOnderdeel* Programma::Onderdeel() const {
    const TCategorie* c = Categorie();
    return c != nullptr ? c->Onderdeel(HuidigOnderdeel) : nullptr;
}

TOnderdeel* Programma::WerkOnderdeel() const {
    TOnderdeel* o = Onderdeel();
    if (o == nullptr || HuidigSubOnderdeel < 0) {
        return o;
    }
    return o->SubOnderdeel(HuidigSubOnderdeel);
}

TPloeg* Programma::Ploeg() const {
    const TCategorie* c = Categorie();
    return c != nullptr ? c->Ploeg(HuidigePloeg) : nullptr;
}

TDeelnemer* Programma::Deelnemer() const {
    const TPloeg* p = Ploeg();
    return p != nullptr ? p->Deelnemer(HuidigeDeelnemer) : nullptr;
}

int IndexInLijst(const std::vector<std::unique_ptr<TCategorie>>& lijst, std::string_view naam) {
    const std::string gezocht = Knip(naam, 30);
    // The test comes before the decrement: with 3 entries the body sees 2, 1 and 0, and an empty
    // list is skipped before the unsigned index could be used after wrapping.
    for (std::size_t i = lijst.size(); i-- > 0;) {
        if (lijst[i]->Naam == gezocht) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int Programma::IndexCategorie(std::string_view naam) const {
    return Wedstrijd ? Wedstrijd->IndexCategorie(naam) : -1;
}

int Programma::IndexCatalogusCategorie(std::string_view naam) const {
    return IndexInLijst(CategorieCatalogus, naam);
}

int Programma::IndexOnderdelenCatalogus(std::string_view naam) const {
    return IndexInLijst(OnderdelenCatalogus, naam);
}

void Programma::ZoekDeelnemerPositie(std::int32_t startnummer) {
    // Cleared before the check on the meet, so that a closed meet and an unknown number both leave
    // -1 and not the previous selection.
    HuidigeCategorie = -1;
    HuidigePloeg = -1;
    HuidigeDeelnemer = -1;
    if (!Wedstrijd) {
        return;
    }
    const auto& cats = Wedstrijd->Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        for (std::size_t p = 0; p < cats[c]->Ploegen.size(); ++p) {
            // A number present more than once is found in the first category in meet order, and
            // there in the lowest team.
            const int d = cats[c]->Ploegen[p]->IndexDeelnemer(startnummer);
            if (d >= 0) {
                HuidigeCategorie = static_cast<std::int32_t>(c);
                HuidigePloeg = static_cast<std::int32_t>(p);
                HuidigeDeelnemer = d;
                return;
            }
        }
    }
}

bool Programma::IsIngeschreven(std::int32_t startnummer) const {
    const TOnderdeel* o = WerkOnderdeel();
    if (HuidigSubOnderdeel >= 0 && o == Onderdeel()) {
        return false; // the round named does not exist
    }
    return o != nullptr && o->ZoekPrestatie(startnummer) >= 0;
}

// A match on a round or part still selects its main event. HuidigSubOnderdeel is left as it was,
// so a caller that goes on with WerkOnderdeel has to set it first.
void Programma::ZoekOnderdeelVanDeelnemer(std::int32_t startnummer, std::string_view naam) {
    HuidigOnderdeel = -1;
    HuidigeCategorie = -1;
    if (!Wedstrijd) {
        return;
    }
    const std::string gezocht = Knip(naam, 30);
    const auto& cats = Wedstrijd->Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const auto& onderdelen = cats[c]->Onderdelen;
        for (std::size_t o = 0; o < onderdelen.size(); ++o) {
            const TOnderdeel& e = *onderdelen[o];
            bool gevonden = e.Naam == gezocht && e.ZoekPrestatie(startnummer) >= 0;
            if (!gevonden && (e.IsMeerkamp == 1 || e.TypeSeries > 0)) {
                for (const auto& sub : e.Onderdelen) {
                    // A round or part is matched on its own name, so that the
                    // main event of that name in a later category still wins.
                    if (sub->Naam == gezocht && sub->ZoekPrestatie(startnummer) >= 0) {
                        gevonden = true;
                        break;
                    }
                }
            }
            if (gevonden) {
                HuidigOnderdeel = static_cast<std::int32_t>(o);
                HuidigeCategorie = static_cast<std::int32_t>(c);
                return;
            }
        }
    }
}

int Programma::PloegVanDeelnemer(std::int32_t startnummer) const {
    if (!Wedstrijd) {
        return -1;
    }
    auto zoekIn = [startnummer](const TCategorie& c) {
        for (std::size_t p = 0; p < c.Ploegen.size(); ++p) {
            if (c.Ploegen[p]->IndexDeelnemer(startnummer) >= 0) {
                return static_cast<int>(p);
            }
        }
        return -1;
    };
    // With a category selected only that one is searched, and the answer is -1 even if another
    // category holds the participant. Without a selection the first category holding the number
    // decides, and the returned position does not tell which category that was.
    if (HuidigeCategorie >= 0) {
        const TCategorie* c = Categorie();
        return c != nullptr ? zoekIn(*c) : -1;
    }
    for (const auto& c : Wedstrijd->Categorieen) {
        const int p = zoekIn(*c);
        if (p >= 0) {
            return p;
        }
    }
    return -1;
}

} // namespace zul
