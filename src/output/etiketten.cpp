/*
 * Fills label sheets from a meet. The chosen categories are flattened into sorted rows, the rows
 * outside the start number range are dropped, and the others are drawn at the place that follows
 * from their running number. The current selection in p is part of this path: it is set for each
 * row, because the participant is looked up through it and the events text takes its category from
 * it, and it is put back at the end.
 */
#include "output/etiketten.h"

#include <algorithm>

#include "basis/tekst.h"

namespace zul::afdruk {

namespace {

// The club as it sorts in the meet file's code page; plain ASCII needs no
// conversion.
std::string VerenigingSleutel(const THDeelnemersLijst& rij) {
    const std::string_view naam = rij.Vereniging;
    // The cast matters where char is signed, since bytes from 0x80 up would be negative there and
    // pass as ASCII. ASCII has the same bytes in both encodings, so converted and unconverted keys
    // can be compared.
    const bool ascii = std::all_of(naam.begin(), naam.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? std::string(naam) : NaarWindows1252(naam);
}

// Puts " - " before each event, the first included, and returns an empty string when there is no
// entry, which the caller uses to skip a category.
std::string OnderdelenVan(const TCategorie& c, std::int32_t startnummer) {
    std::string tekst;
    for (const auto& o : c.Onderdelen) {
        if (o->ZoekPrestatie(startnummer) >= 0) {
            tekst += " - " + o->Naam.str();
        }
    }
    return tekst;
}

} // namespace

std::string LabelNaamRegel(const TDeelnemer& d) {
    return std::to_string(d.Startnummer) + " - " + VolledigeNaam(d);
}

std::string LabelOnderdelenTekst(const TWedstrijd& w, int categorie, const TDeelnemer& d) {
    // A participant of a single category keeps the category name and colon even without entries;
    // for "x" a category without entries is left out.
    if (d.Categorie.view() != "x") {
        const TCategorie* c = w.Categorie(categorie);
        return c == nullptr ? std::string()
                            : c->Naam.str() + ": " + OnderdelenVan(*c, d.Startnummer);
    }
    std::string tekst;
    for (const auto& c : w.Categorieen) {
        const std::string onderdelen = OnderdelenVan(*c, d.Startnummer);
        if (!onderdelen.empty()) {
            tekst += " " + c->Naam.str() + ": " + onderdelen;
        }
    }
    return tekst;
}

// Both the place and the page starts follow from the counter, so labels have to be drawn in
// ascending order without gaps; skipping the first label of a sheet would skip its new page.
void DeelnemerLabel(Afdruk& a, Programma& p, const TDeelnemer& d, const TEtiket& etiket,
                    long long teller) {
    const EtiketPlaats plek = PlaatsVanEtiket(etiket, teller);
    if (teller <= 1) {
        a.NieuwePreview(Orientatie::Staand);
    } else if (plek.NieuwePagina) {
        a.Richting = Orientatie::Staand;
        a.NieuwePagina();
    }
    const auto x = static_cast<double>(plek.X);
    const auto y = static_cast<double>(plek.Y);
    // The name and club end where the events text does, shortened rather
    // than running into the next label.
    const double breedte = std::max(1.0, static_cast<double>(etiket.Breedte) - 10);
    const std::string regels[] = {LabelNaamRegel(d), d.Vereniging.str()};
    double regelY = y;
    for (const std::string& regel : regels) {
        TekstItem& t = a.SchrijfTekst(x, regelY, regel, false);
        t.Breedte = breedte;
        t.Hoogte = a.RegelHoogte();
        regelY += 4;
    }
    TekstItem& onderdelen =
        a.SchrijfTekst(x, regelY, LabelOnderdelenTekst(*p.Wedstrijd, p.HuidigeCategorie, d), false);
    onderdelen.Breedte = breedte;
    // The two lines above take 4 mm each, so the events start at y + 8 and get the label height
    // less 18: a label of 37 leaves 19, and one under 18 is held at 0.
    onderdelen.Hoogte = std::max(0.0, y + etiket.Hoogte - 10 - regelY);
    onderdelen.Afbreken = true;
}

std::vector<EtiketRij> EtiketRijen(const TWedstrijd& w, const std::vector<int>& categorieen,
                                   EtiketSortering sortering) {
    std::vector<EtiketRij> rijen;
    for (const int c : categorieen) {
        const TCategorie* categorie = w.Categorie(c);
        if (categorie == nullptr) {
            continue;
        }
        for (int pl = 0; pl < categorie->AantalPloegen(); ++pl) {
            const TPloeg& ploeg = *categorie->Ploegen[static_cast<std::size_t>(pl)];
            for (int i = 0; i < ploeg.AantalDeelnemers(); ++i) {
                const TDeelnemer& d = *ploeg.Deelnemers[static_cast<std::size_t>(i)];
                EtiketRij r;
                r.Rij.Licentienummer = d.Licentienummer;
                r.Rij.Voornaam = d.Voornaam.view();
                r.Rij.Tussenvoegsels = d.Tussenvoegsels.view();
                r.Rij.Achternaam = d.Achternaam.view();
                r.Rij.Geslacht = d.Geslacht;
                r.Rij.Geboortedatum = d.Geboortedatum.view();
                r.Rij.Vereniging = d.Vereniging.view();
                r.Rij.Startnummer = d.Startnummer;
                r.Rij.CategorieIndex = c;
                r.Ploeg = pl;
                r.Deelnemer = i;
                rijen.push_back(std::move(r));
            }
        }
    }
    switch (sortering) {
    case EtiketSortering::Startnummer:
        // Stable, so rows with the same start number keep the order of category, team and
        // participant.
        std::stable_sort(rijen.begin(), rijen.end(), [](const EtiketRij& a, const EtiketRij& b) {
            return a.Rij.Startnummer < b.Rij.Startnummer;
        });
        break;
    case EtiketSortering::Categorie:
        // The rows already come category by category in the order given, so this changes something
        // only when those indices are not ascending.
        std::stable_sort(rijen.begin(), rijen.end(), [](const EtiketRij& a, const EtiketRij& b) {
            return a.Rij.CategorieIndex < b.Rij.CategorieIndex;
        });
        break;
    case EtiketSortering::Vereniging: {
        // The keys are made once per row instead of again in each comparison.
        std::vector<std::pair<std::string, EtiketRij>> metSleutel;
        metSleutel.reserve(rijen.size());
        for (EtiketRij& r : rijen) {
            // std::move is only a cast here; the row is emptied when the pair is built, after the
            // key has been read from it.
            metSleutel.emplace_back(VerenigingSleutel(r.Rij), std::move(r));
        }
        std::stable_sort(metSleutel.begin(), metSleutel.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            rijen[i] = std::move(metSleutel[i].second);
        }
        break;
    }
    }
    return rijen;
}

int DrukEtiketten(Afdruk& a, Programma& p, const AfdrukKeuze& keuze, const Voortgang& voortgang) {
    a.document().Paginas.clear();
    // A format without a place for a label (read past the checks) prints
    // nothing rather than dividing by zero.
    if (!p.Wedstrijd || !keuze.etiket || keuze.etiket->AantalRijen < 1 ||
        keuze.etiket->AantalKolommen < 1) {
        return 0;
    }
    const std::vector<EtiketRij> rijen =
        EtiketRijen(*p.Wedstrijd, GekozenCategorieen(*p.Wedstrijd, keuze), keuze.sortering);
    // Points into the rows above, which must not be changed while these pointers are in use.
    std::vector<const EtiketRij*> inBereik;
    for (const EtiketRij& r : rijen) {
        // Both ends count, and a range whose start lies above its end gives no labels.
        if (r.Rij.Startnummer >= keuze.etiketVan && r.Rij.Startnummer <= keuze.etiketTot) {
            inBereik.push_back(&r);
        }
    }
    // The loop overwrites the selection, so a return added inside it would have to restore these
    // three as well.
    const std::int32_t categorie = p.HuidigeCategorie;
    const std::int32_t ploeg = p.HuidigePloeg;
    const std::int32_t deelnemer = p.HuidigeDeelnemer;
    int teller = 0;
    const int totaal = static_cast<int>(inBereik.size());
    for (const EtiketRij* r : inBereik) {
        // The row knows where its participant is held, so a start number
        // that a damaged meet holds twice still gives each its own label.
        p.HuidigeCategorie = r->Rij.CategorieIndex;
        p.HuidigePloeg = r->Ploeg;
        p.HuidigeDeelnemer = r->Deelnemer;
        const TDeelnemer* d = p.Deelnemer();
        if (d == nullptr) {
            continue;
        }
        // Counted after the lookup, so a skipped row leaves no empty place on the sheet.
        ++teller;
        DeelnemerLabel(a, p, *d, *keuze.etiket, teller);
        if (voortgang) {
            voortgang(teller, totaal);
        }
    }
    p.HuidigeCategorie = categorie;
    p.HuidigePloeg = ploeg;
    p.HuidigeDeelnemer = deelnemer;
    return teller;
}

} // namespace zul::afdruk
