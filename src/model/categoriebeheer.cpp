/*
 * Creates, edits, splits, merges, moves and removes the categories of the meet, and proposes one
 * from a birth date. The order of the meet's list carries meaning: the two halves of a split
 * category stand next to each other, first-year half first, and the user knows them by one base
 * name, kept in GelijkAanCategorie. Names are therefore first resolved to indexes by the helpers
 * at the top, which also cope with older names. Indexes go stale as soon as a category is
 * inserted, erased or swapped. Operations that change the meet end by marking the program as
 * changed.
 */
#include "model/categoriebeheer.h"

#include <algorithm>
#include <unordered_set>

#include "model/deelnemerbeheer.h"
#include "model/kloon.h"
#include "notation/datum.h"

namespace zul {
namespace {

constexpr std::string_view kEerste = "(1e jrs)";
constexpr std::string_view kTweede = "(2e jrs)";

// Making and editing share this copy. Gesplitst, the events and the teams are left untouched, so
// an edit does not lose them. Setting ZelfAangemaakt keeps the category editable in
// BewerkCategorie and out of the choice in BepaalCategorie.
void VulCategorie(TCategorie& c, const CategorieGegevens& g) {
    c.Naam = g.Naam;
    c.LeeftijdVan = g.LeeftijdVan;
    c.LeeftijdTot = g.LeeftijdTot;
    c.VanDitJaar = g.VanDitJaar;
    c.TotDitJaar = g.TotDitJaar;
    c.Geslacht = g.Geslacht;
    c.WavaCorrectie = g.WavaCorrectie;
    c.GelijkAanCategorie = g.GelijkAanCategorie;
    c.MaxAantalOnderdelen = g.MaxAantalOnderdelen;
    c.MaxAantalEstafettes = g.MaxAantalEstafettes;
    c.ZelfAangemaakt = 1;
}

bool IsGesplitst(const TWedstrijd& w, int i) {
    const TCategorie* c = w.Categorie(i);
    return c != nullptr && c->Gesplitst == 1;
}

// Only the owning pointers change places, so the categories themselves do not move in memory. An
// index outside the list makes this a no-op.
void Wissel(TWedstrijd& w, int a, int b) {
    const int n = w.AantalCategorieen();
    if (a >= 0 && b >= 0 && a < n && b < n) {
        std::swap(w.Categorieen[static_cast<std::size_t>(a)],
                  w.Categorieen[static_cast<std::size_t>(b)]);
    }
}

// The half's name as it is made now, or as older meets hold it: the joined
// name cut to 30, which gives both halves of a long base name one name.
bool IsHelft(const TCategorie& c, const std::string& basis, bool eersteJaars) {
    // With a base name of 30 characters the older form drops the whole suffix, so both halves then
    // equal the base name; GelijkAanCategorie and the order of the two tell them apart.
    const std::string_view achtervoegsel = eersteJaars ? kEerste : kTweede;
    return c.Naam == HelftNaam(basis, eersteJaars) ||
           c.Naam == Knip(basis + std::string(achtervoegsel), c.Naam.Capaciteit);
}

// Categories i and i+1 are the first- and second-year halves of one split
// pair.
bool IsPaar(const TWedstrijd& w, int i) {
    const TCategorie* een = w.Categorie(i);
    const TCategorie* twee = w.Categorie(i + 1);
    if (een == nullptr || twee == nullptr || een->Gesplitst != 1 || twee->Gesplitst != 1 ||
        een->GelijkAanCategorie != twee->GelijkAanCategorie) {
        return false;
    }
    const std::string basis = een->GelijkAanCategorie;
    return IsHelft(*een, basis, true) && IsHelft(*twee, basis, false);
}

// Index of the first-year half of the last split pair with that base name,
// or -1.
int IndexPaar(const TWedstrijd& w, std::string_view basisNaam) {
    // The stored base name is limited to the field's capacity, so the sought name is cut likewise,
    // or a long one would not match.
    const std::string basis = Knip(basisNaam, decltype(TCategorie::GelijkAanCategorie)::Capaciteit);
    // A pair needs a right-hand neighbour, so the search starts at the last but one. With fewer
    // than two categories the start is negative and the loop is skipped.
    for (int i = w.AantalCategorieen() - 2; i >= 0; --i) {
        if (IsPaar(w, i) && w.Categorie(i)->GelijkAanCategorie == basis) {
            return i;
        }
    }
    return -1;
}

// Index of the category the list shows by this name: the name itself, or
// the first-year half of a pair shown by its base name. A second-year
// half directly after its first-year half stands for the pair.
int IndexVoorVerplaatsen(const TWedstrijd& w, std::string_view naam) {
    int i = w.IndexCategorie(naam);
    if (i < 0) {
        i = IndexPaar(w, naam);
    }
    if (i < 0) {
        i = w.IndexCategorie(HelftNaam(naam, true));
    }
    // Moving must start from the first half, or the pair would be torn apart.
    if (i > 0 && IsPaar(w, i - 1)) {
        --i;
    }
    return i;
}

// The categories that the list means by this name, highest index first:
// the category of that name, or the halves of the split pair shown by it
// (those that are there).
std::vector<int> CategorieenVoorNaam(const TWedstrijd& w, std::string_view naam) {
    const int i = w.IndexCategorie(naam);
    const int paar = IndexPaar(w, naam);
    // With an old meet's long base name a half itself carries the base name.
    if (i >= 0 && (paar < 0 || (i != paar && i != paar + 1))) {
        return {i};
    }
    if (paar >= 0) {
        // Highest first, because erasing paar + 1 leaves paar where it was, while the other order
        // would shift the second half.
        return {paar + 1, paar};
    }
    // Without an adjacent pair the halves are sought one by one by their present names, so a lone
    // half or two separated ones are still found. The find keeps one index from being listed
    // twice.
    std::vector<int> helften;
    for (const bool eerste : {false, true}) {
        const int h = w.IndexCategorie(HelftNaam(naam, eerste));
        if (h >= 0 && std::find(helften.begin(), helften.end(), h) == helften.end()) {
            helften.push_back(h);
        }
    }
    // Sorting through reverse iterators puts the highest index in front, the order in which the
    // caller can erase.
    std::sort(helften.rbegin(), helften.rend());
    return helften;
}

// Deletes the category with all it holds, and the entries its athletes
// had in other categories' events, so that no entry outlives its athlete.
void VerwijderMetInschrijvingen(TWedstrijd& w, int index) {
    // The start numbers are collected before the erase, since that destroys the teams and athletes
    // they are read from.
    std::unordered_set<std::int32_t> startnummers;
    for (const auto& t : w.Categorie(index)->Ploegen) {
        for (const auto& d : t->Deelnemers) {
            startnummers.insert(d->Startnummer);
        }
    }
    w.Categorieen.erase(w.Categorieen.begin() + index);
    VerwijderInschrijvingenZonderDeelnemer(w, std::move(startnummers));
}

// Outside a competition a category has exactly one unnamed team, so whatever teams it had are
// replaced. In a competition the teams stay as they are.
void GeefStandaardPloeg(const Programma& p, TCategorie& c, int nummer) {
    if (!p.Wedstrijd->IsCompetitie()) {
        c.Ploegen.clear();
        c.VoegStandaardPloegToe(nummer);
    }
}

} // namespace

int MaakCategorie(Programma& p, const CategorieGegevens& g) {
    auto c = std::make_unique<TCategorie>();
    VulCategorie(*c, g);
    // The count before the append equals the index the category is about to get, and serves as the
    // number of its team.
    GeefStandaardPloeg(p, *c, p.Wedstrijd->AantalCategorieen());
    p.Wedstrijd->Categorieen.push_back(std::move(c));
    p.MarkeerGewijzigd();
    return p.Wedstrijd->AantalCategorieen() - 1;
}

bool BewerkCategorie(Programma& p, int index, const CategorieGegevens& g) {
    // An index without a category fails silently; only a category that is not user-made brings up
    // the message.
    TCategorie* c = p.Wedstrijd->Categorie(index);
    if (c == nullptr) {
        return false;
    }
    if (c->ZelfAangemaakt != 1) {
        p.gebruiker().meld(Soort::Informatie, kAlleenZelfAangemaakt);
        return false;
    }
    VulCategorie(*c, g);
    p.MarkeerGewijzigd();
    return true;
}

int VoegCatalogusCategorieToe(Programma& p, std::string_view naam) {
    TWedstrijd& w = *p.Wedstrijd;
    // A name already in the meet is refused, which keeps lookups by name unambiguous.
    if (w.IndexCategorie(naam) >= 0) {
        return -1;
    }
    const int ci = p.IndexCatalogusCategorie(naam);
    if (ci < 0) {
        return -1;
    }
    // The catalogue keeps its own copy, so the category can be ticked
    // again after it was unticked.
    auto c = Kloon(*p.CategorieCatalogus[static_cast<std::size_t>(ci)]);
    GeefStandaardPloeg(p, *c, w.AantalCategorieen());
    w.Categorieen.push_back(std::move(c));
    // The meet's present values are set once more after the append, so that the new category is
    // already in the list when the setters run.
    if (w.IsStandaardCompetitie()) {
        w.ZetTijdwaarneming(w.Tijdwaarneming);
        w.ZetWindmeting(w.Windmeting);
    }
    p.MarkeerGewijzigd();
    return w.AantalCategorieen() - 1;
}

void VerwijderCategorie(Programma& p, std::string_view naam) {
    TWedstrijd& w = *p.Wedstrijd;
    const std::vector<int> weg = CategorieenVoorNaam(w, naam);
    // The indexes come highest first, so each one is still right after the erases before it.
    for (const int i : weg) {
        VerwijderMetInschrijvingen(w, i);
    }
    if (!weg.empty()) {
        p.MarkeerGewijzigd();
    }
}

std::string HelftNaam(std::string_view basisNaam, bool eersteJaars) {
    const std::string_view achtervoegsel = eersteJaars ? kEerste : kTweede;
    // The suffix takes 8 of the 30 characters, which leaves 22 for the base name. Base names that
    // agree in their first 22 characters therefore give the same halves, a clash that Splits
    // checks for.
    const std::size_t ruimte = decltype(TCategorie::Naam)::Capaciteit - achtervoegsel.size();
    return Knip(basisNaam, ruimte) + std::string(achtervoegsel);
}

bool IsGesplitstPaar(const TWedstrijd& w, std::string_view basisNaam) {
    return IndexPaar(w, basisNaam) >= 0;
}

std::string HelftBestaatAlMelding(std::string_view basisNaam, std::string_view helft) {
    return "De categorie " + std::string(basisNaam) + " kan niet worden gesplitst: de naam " +
           std::string(helft) +
           " bestaat al. Geef een van beide categorieën eerst een kortere of andere naam.";
}

// The existing category becomes the second-year half and keeps its events and teams. The
// first-year half is new, has no events, and is inserted at the old index, which moves the second
// half to index + 1. An index held by the caller beyond this point has to be adjusted.
void Splits(Programma& p, int index) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* c = w.Categorie(index);
    if (c == nullptr || c->Gesplitst == 1) {
        return;
    }
    // A copy, because c->Naam is overwritten below while the base name is still needed for both
    // halves.
    const std::string basis = c->Naam;
    // A half with the name of another category would make two categories
    // of one name: every lookup by name would reach only one of them.
    for (const bool eersteJaars : {true, false}) {
        // Both names are tested before anything is changed, so a refusal leaves the category
        // whole.
        const std::string helft = HelftNaam(basis, eersteJaars);
        if (w.IndexCategorie(helft) >= 0) {
            p.gebruiker().meld(Soort::Waarschuwing, HelftBestaatAlMelding(basis, helft));
            return;
        }
    }
    c->Gesplitst = 1;
    c->GelijkAanCategorie = basis;
    c->Naam = HelftNaam(basis, false);
    c->ZelfAangemaakt = 1;

    auto eerste = std::make_unique<TCategorie>(HelftNaam(basis, true));
    eerste->LeeftijdVan = c->LeeftijdVan;
    // The first-year half covers one age: a category from 16 to 17 gives a half from 16 to 16.
    eerste->LeeftijdTot = c->LeeftijdVan;
    eerste->VanDitJaar = c->VanDitJaar;
    eerste->TotDitJaar = c->TotDitJaar;
    eerste->Geslacht = c->Geslacht;
    eerste->WavaCorrectie = c->WavaCorrectie;
    eerste->MaxAantalOnderdelen = c->MaxAantalOnderdelen;
    eerste->MaxAantalEstafettes = c->MaxAantalEstafettes;
    eerste->Gesplitst = 1;
    eerste->ZelfAangemaakt = 1;
    eerste->GelijkAanCategorie = basis;
    GeefStandaardPloeg(p, *eerste, index);
    w.Categorieen.insert(w.Categorieen.begin() + index, std::move(eerste));
    p.MarkeerGewijzigd();
}

// The second-year half survives with its events and takes the base name back. The first-year half
// is deleted together with its events, its athletes and the entries they had elsewhere.
void VoegSamen(Programma& p, std::string_view basisNaam) {
    TWedstrijd& w = *p.Wedstrijd;
    int een = IndexPaar(w, basisNaam);
    // This reads een while it still tells whether an adjacent pair was found, so it has to come
    // before the fallback that fills een by name.
    const int t = een >= 0 ? een + 1 : w.IndexCategorie(HelftNaam(basisNaam, false));
    if (een < 0) {
        een = w.IndexCategorie(HelftNaam(basisNaam, true));
    }
    TCategorie* tweede = w.Categorie(t);
    // Only a complete pair is merged: with one half missing nothing changes,
    // so a lone second-year half keeps its name and its events.
    if (tweede == nullptr || een < 0 || een == t) {
        return;
    }
    tweede->Gesplitst = 0;
    tweede->ZelfAangemaakt = 0;
    // The name is restored before GelijkAanCategorie is emptied, as that field is its only source
    // here.
    tweede->Naam = tweede->GelijkAanCategorie.str();
    tweede->GelijkAanCategorie = "";
    VerwijderMetInschrijvingen(w, een);
    p.MarkeerGewijzigd();
}

int VoegOnderdeelToe(Programma& p, int categorie, std::unique_ptr<TOnderdeel> onderdeel) {
    TCategorie* c = p.Wedstrijd->Categorie(categorie);
    if (c == nullptr || !onderdeel) {
        return -1;
    }
    // Ownership goes to the category. If it is full the event is destroyed and cannot be offered
    // elsewhere afterwards.
    const int index = c->VoegOnderdeelToe(std::move(onderdeel));
    if (index < 0) {
        p.gebruiker().meld(Soort::Waarschuwing, kTeveelOnderdelen);
        return -1;
    }
    p.MarkeerGewijzigd();
    return index;
}

std::vector<std::string> GesplitsteCategorieen(const Programma& p) {
    std::vector<std::string> namen;
    for (const auto& c : p.Wedstrijd->Categorieen) {
        if (c->Gesplitst == 1 &&
            std::find(namen.begin(), namen.end(), c->GelijkAanCategorie.str()) == namen.end()) {
            namen.push_back(c->GelijkAanCategorie);
        }
    }
    if (namen.empty()) {
        // The result is never empty, so a caller must tell this line from a real base name before
        // using it as one.
        namen.emplace_back(kGeenGesplitst);
    }
    return namen;
}

void VerplaatsOmhoog(Programma& p, std::string_view naam) {
    if (naam.empty()) {
        p.gebruiker().meld(Soort::Waarschuwing, kSelecteerEerstCategorie);
        return;
    }
    TWedstrijd& w = *p.Wedstrijd;
    const int i = IndexVoorVerplaatsen(w, naam);
    // Covers both an unknown name (-1) and a category that is already on top (0).
    if (i <= 0) {
        return;
    }
    // Whether one or two places move follows from the split flags of neighbours, both for the
    // moving category and for what stands above it.
    const bool paar = IsGesplitst(w, i) && IsGesplitst(w, i + 1);
    const bool paarBoven = IsGesplitst(w, i - 1) && IsGesplitst(w, i - 2);
    if (!paar) {
        if (paarBoven) {
            // Jumps over a pair without turning it round: A1 A2 X becomes X A2 A1, and the swap
            // that follows makes it X A1 A2.
            Wissel(w, i, i - 2);
        }
        Wissel(w, i, i - 1);
    } else if (paarBoven) {
        // Pair over pair: A1 A2 B1 B2 becomes B1 A2 A1 B2, then B1 B2 A1 A2.
        Wissel(w, i, i - 2);
        Wissel(w, i + 1, i - 1);
    } else {
        // Pair over a single one: X B1 B2 becomes B1 X B2, then B1 B2 X.
        Wissel(w, i, i - 1);
        Wissel(w, i + 1, i);
    }
    p.MarkeerGewijzigd();
}

void VerplaatsOmlaag(Programma& p, std::string_view naam) {
    if (naam.empty()) {
        p.gebruiker().meld(Soort::Waarschuwing, kSelecteerEerstCategorie);
        return;
    }
    TWedstrijd& w = *p.Wedstrijd;
    const int i = IndexVoorVerplaatsen(w, naam);
    if (i < 0) {
        return;
    }
    const bool paar = IsGesplitst(w, i) && IsGesplitst(w, i + 1);
    const int j = i + 1;
    const int k = i + 2;
    const int laatste = w.AantalCategorieen() - 1;
    // For a pair the second half decides whether there is still something below it.
    if ((paar ? j : i) >= laatste) {
        return; // already the last entry of the list
    }
    if (!paar) {
        const bool paarOnder = IsGesplitst(w, j) && IsGesplitst(w, k);
        if (paarOnder) {
            // X A1 A2 becomes A2 A1 X, and the second swap restores the order of the pair: A1 A2
            // X.
            Wissel(w, k, i);
            Wissel(w, j, i);
        } else {
            Wissel(w, j, i);
        }
    } else if (IsGesplitst(w, k) && IsGesplitst(w, i + 3)) {
        Wissel(w, k, i);
        Wissel(w, i + 3, j);
    } else {
        // The second half moves first: A1 A2 X becomes A1 X A2, then X A1 A2.
        Wissel(w, k, j);
        Wissel(w, j, i);
    }
    p.MarkeerGewijzigd();
}

int BepaalLeeftijd(std::string_view geboortedatum, std::string_view wedstrijdDatum) {
    int a = LeeftijdDitJaar(geboortedatum, wedstrijdDatum);
    // In November and December the age counts one year higher. The value 255 is no month and would
    // otherwise pass the test for being above 10.
    if (Maand(wedstrijdDatum) > 10 && Maand(wedstrijdDatum) != 255) {
        ++a;
    }
    // From 35 the age on the day of the meet replaces the earlier result, including the extra
    // year. Someone of 34 who is raised to 35 in November takes this path too.
    if (a >= 35) {
        a = LeeftijdOpWedstrijddag(geboortedatum, wedstrijdDatum);
    }
    return a;
}

int BepaalCategorie(const Programma& p, int leeftijd, std::uint8_t geslacht) {
    const auto& cats = p.Wedstrijd->Categorieen;
    for (std::size_t i = 0; i < cats.size(); ++i) {
        const TCategorie& c = *cats[i];
        // Halves of a split carry ZelfAangemaakt and are passed over here. The wanted sex is
        // always 0 or 1, so a category with Geslacht 2 is not chosen either.
        if (c.ZelfAangemaakt != 0 || c.Geslacht != (geslacht == 1 ? 1 : 0)) {
            continue;
        }
        const auto van = LeesGeheelGetal(c.LeeftijdVan);
        const auto tot = LeesGeheelGetal(c.LeeftijdTot);
        // Both bounds are inclusive, and a category with an unreadable bound is skipped. Where
        // ranges overlap the first in the list wins, so moving categories can change the outcome.
        if (van && tot && *van <= leeftijd && leeftijd <= *tot) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int StelCategorieVoor(Programma& p, std::string_view geboortedatum, std::uint8_t geslacht) {
    const std::string datum = p.Wedstrijd->Datum;
    if (geboortedatum.empty() || datum.empty() || ControleerDatum(datum) != 1 ||
        ControleerDatum(geboortedatum) != 1) {
        return -1;
    }
    const int i = BepaalCategorie(p, BepaalLeeftijd(geboortedatum, datum), geslacht);
    const TCategorie* c = p.Wedstrijd->Categorie(i);
    // A date shorter than the 10 characters of dd-mm-jjjj is incomplete. The advice does not hold
    // back the proposal, which is returned all the same.
    if (c != nullptr && geboortedatum.size() < 10) {
        auto isMasters = [](const std::string& n) {
            return n == "Mannen Masters" || n == "Vrouwen Masters";
        };
        if (isMasters(c->Naam) || isMasters(c->GelijkAanCategorie)) {
            p.gebruiker().meld(Soort::Informatie, kMastersGeboortedatum);
        }
    }
    return i;
}

} // namespace zul
