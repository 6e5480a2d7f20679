/*
 * Assigns heats and lanes to the events of a meet and writes them into the entries. DeelAllesIn
 * gets its units of work from Eenheden, lets DeelIn build the lists of one unit, and stores them
 * through SlaSerieIndelingOp only when all of them succeeded. p.Uitslagen is the shared work area:
 * DeelIn takes each finished list out of it, and DeelAllesIn puts it back just before storing,
 * because SlaSerieIndelingOp reads its rows there.
 */
#include "events/allesindelen.h"

#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "model/categorie.h"
#include "model/onderdeel.h"
#include "model/prestatie.h"

namespace zul {
namespace {

using PloegSleutel = std::pair<std::int32_t, std::int32_t>;

// One event of the blocks, with its entries found by start number (the
// last entry of a number, as ZoekPrestatie finds it) and, for a relay, by
// team key.
struct Doel {
    TOnderdeel* onderdeel = nullptr;
    // The pointers are borrowed from the event's Prestaties, so a Doel is valid only while no
    // entry is removed there.
    std::unordered_map<std::int32_t, TPrestatie*> perStartnummer;
    std::map<PloegSleutel, std::vector<TPrestatie*>> perPloeg;
};

Doel MaakDoel(TOnderdeel* o, const TWedstrijd& w, const StartnummerIndex* index) {
    Doel d;
    d.onderdeel = o;
    // A block without an event keeps empty maps, so no row matches it and its null onderdeel is
    // never followed.
    if (o == nullptr) {
        return d;
    }
    d.perStartnummer.reserve(o->Prestaties.size());
    for (const auto& pr : o->Prestaties) {
        d.perStartnummer[pr->Startnummer] = pr.get();
        if (index != nullptr) {
            const auto it = index->find(pr->Startnummer);
            if (it != index->end() && DeelnemerOp(w, it->second) != nullptr) {
                d.perPloeg[{it->second.Ploeg, pr->PloegNummer}].push_back(pr.get());
            }
        }
    }
    return d;
}

void Schrijf(TPrestatie& pr, std::uint8_t serie, std::int32_t baan) {
    pr.Serie = serie;
    pr.Baan = baan;
}

// Restores the selection of event and round or part when it goes.
class KeuzeBewaarder {
  public:
    explicit KeuzeBewaarder(Programma& p)
        : p_(p), categorie_(p.HuidigeCategorie), onderdeel_(p.HuidigOnderdeel),
          sub_(p.HuidigSubOnderdeel) {}
    ~KeuzeBewaarder() {
        p_.HuidigeCategorie = categorie_;
        p_.HuidigOnderdeel = onderdeel_;
        p_.HuidigSubOnderdeel = sub_;
    }
    KeuzeBewaarder(const KeuzeBewaarder&) = delete;
    KeuzeBewaarder& operator=(const KeuzeBewaarder&) = delete;

  private:
    Programma& p_;
    std::int32_t categorie_;
    std::int32_t onderdeel_;
    std::int32_t sub_;
};

// An event that "Alles indelen" assigns as a whole: a main event (its
// first round), or a combined event with its parts.
struct Eenheid {
    int categorie = 0;
    int onderdeel = 0;
    std::vector<int> subs; // the parts; {-1} for the event itself
};

using Koppeling = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

// Whether a merged event was already taken in by the list of an event of
// another category (the lists of merged events hold those of every other
// category with the same link).
bool AlGedaan(std::map<Koppeling, int>& gezien, const TOnderdeel& o, int categorie) {
    if (o.SamenvoegenCategorie < 0) {
        return false;
    }
    const Koppeling k{o.SamenvoegenCategorie, o.SamenvoegenOnderdeel, o.SamenvoegenSubOnderdeel};
    // The first category to bring a link keeps it. If that is category 0, another event of
    // category 0 with the same link still gets false, but one of category 2 gets true.
    const auto [it, nieuw] = gezien.emplace(k, categorie);
    return !nieuw && it->second != categorie;
}

std::vector<Eenheid> Eenheden(const TWedstrijd& w) {
    std::vector<Eenheid> r;
    std::map<Koppeling, int> gezien;
    for (int c = 0; c < w.AantalCategorieen(); ++c) {
        const TCategorie& cat = *w.Categorie(c);
        for (int o = 0; o < cat.AantalOnderdelen(); ++o) {
            const TOnderdeel& e = *cat.Onderdeel(o);
            // Passed over before AlGedaan can record the link; otherwise an empty event would
            // claim the merge, and a later category that does have entries would be skipped.
            if (e.Prestaties.empty()) {
                continue;
            }
            Eenheid eenheid{c, o, {}};
            if (e.IsMeerkamp == 1) {
                for (int s = 0; s < e.AantalSubOnderdelen(); ++s) {
                    const TOnderdeel& deel = *e.SubOnderdeel(s);
                    // The test for entries comes first here for the same reason. Parts drop out
                    // one by one, so a unit may hold only some of the event's parts.
                    if (!deel.Prestaties.empty() && !AlGedaan(gezien, deel, c)) {
                        eenheid.subs.push_back(s);
                    }
                }
            } else if (!AlGedaan(gezien, e, c)) {
                eenheid.subs.push_back(-1);
            }
            if (!eenheid.subs.empty()) {
                r.push_back(std::move(eenheid));
            }
        }
    }
    return r;
}

// An assigned list waiting to be stored, with the events its rows belong to.
struct Indeling {
    UitslagenLijst rijen;
    std::vector<UitslagenBron> bronnen;
};

// Assigns every part of the unit into lists of their own; false, with
// nothing stored, when one of them cannot be assigned.
bool DeelIn(Programma& p, const Eenheid& e, bool metPrestaties, const Willekeurig& willekeurig,
            std::vector<Indeling>& indelingen) {
    p.HuidigeCategorie = e.categorie;
    p.HuidigOnderdeel = e.onderdeel;
    TOnderdeel* hoofd = p.Onderdeel();
    for (const int s : e.subs) {
        p.HuidigSubOnderdeel = s;
        const TOnderdeel* o = s < 0 ? hoofd : hoofd->SubOnderdeel(s);
        Indeling indeling;
        // The blocks are kept with their own list, because storing comes later, when p may have
        // moved on to another part.
        indeling.bronnen = VulSamengevoegdeUitslagen(p, *o);
        if (!MaakSerieIndeling(p, *o, metPrestaties, false, SeedSoort::EigenPrestatie,
                               willekeurig)) {
            return false;
        }
        indeling.rijen = std::move(p.Uitslagen);
        p.Uitslagen.clear();
        indelingen.push_back(std::move(indeling));
    }
    return true;
}

} // namespace

SerieOpslag SlaSerieIndelingOp(Programma& p, const std::vector<UitslagenBron>& bronnen) {
    SerieOpslag uitkomst;
    if (!p.Wedstrijd) {
        return uitkomst;
    }
    const TWedstrijd& w = *p.Wedstrijd;
    std::optional<StartnummerIndex> index;
    std::vector<Doel> doelen;
    doelen.reserve(bronnen.size());
    for (const auto& b : bronnen) {
        TOnderdeel* o = OnderdeelOp(w, b.Positie);
        // Built at the first relay and shared by later ones; without a relay the index is not
        // needed.
        if (o != nullptr && o->IsEstafette() && !index) {
            index = BouwStartnummerIndex(w);
        }
        doelen.push_back(MaakDoel(o, w, o != nullptr && o->IsEstafette() ? &*index : nullptr));
    }
    for (const THUitslagen& rij : p.Uitslagen) {
        const Doel* doel = nullptr;
        TPrestatie* pr = nullptr;
        for (const Doel& d : doelen) {
            const auto it = d.perStartnummer.find(rij.Startnummer);
            if (it != d.perStartnummer.end()) {
                doel = &d;
                pr = it->second;
                break;
            }
        }
        if (doel == nullptr) {
            ++uitkomst.Overgeslagen;
            continue;
        }
        const std::uint8_t serie = doel->onderdeel->IsLoopOnderdeel() ? rij.Serie : 1;
        if (doel->onderdeel->IsEstafette()) {
            // The key crosses names: the row's PloegNummer is compared with the index's Ploeg, and
            // its Licentienummer with the entry's PloegNummer. A row with 4 and 2 finds the
            // entries of Ploeg 4 whose PloegNummer is 2.
            const auto it = doel->perPloeg.find({rij.PloegNummer, rij.Licentienummer});
            if (it != doel->perPloeg.end()) {
                for (TPrestatie* lid : it->second) {
                    Schrijf(*lid, serie, rij.Baan);
                }
            }
        }
        // Relays get here too, so the entry of the row's own start number is written even when no
        // team was found. The count goes by rows: a team of four adds 1.
        Schrijf(*pr, serie, rij.Baan);
        ++uitkomst.Opgeslagen;
    }
    return uitkomst;
}

AllesIndelenUitkomst DeelAllesIn(Programma& p, bool metPrestaties, const Willekeurig& willekeurig,
                                 const BijIndelenStap& bijStap) {
    AllesIndelenUitkomst uitkomst;
    if (!p.Wedstrijd) {
        return uitkomst;
    }
    // Made before anything changes the selection, which it then restores after a full run and a
    // stopped one alike.
    const KeuzeBewaarder bewaard(p);
    UitslagenLijst eerder = std::move(p.Uitslagen);
    p.Uitslagen.clear();
    const std::vector<Eenheid> eenheden = Eenheden(*p.Wedstrijd);
    const int aantal = static_cast<int>(eenheden.size());
    for (int i = 0; i < aantal; ++i) {
        const Eenheid& e = eenheden[static_cast<std::size_t>(i)];
        if (bijStap) {
            const TCategorie& c = *p.Wedstrijd->Categorie(e.categorie);
            const IndelenStap stap{i + 1, aantal, c.Naam.str(),
                                   c.Onderdeel(e.onderdeel)->Naam.str()};
            if (!bijStap(stap)) {
                uitkomst.Afgebroken = true;
                // Ends only the loop: events already stored stay stored, and the caller's rows are
                // still put back below.
                break;
            }
        }
        // Filled completely before the first write. When the third of three parts fails, the two
        // lists already made are dropped and no entry has been written.
        std::vector<Indeling> indelingen;
        if (!DeelIn(p, e, metPrestaties, willekeurig, indelingen)) {
            ++uitkomst.Mislukt;
            continue;
        }
        for (Indeling& indeling : indelingen) {
            p.Uitslagen = std::move(indeling.rijen);
            SlaSerieIndelingOp(p, indeling.bronnen);
        }
        ++uitkomst.Ingedeeld;
    }
    // These are the caller's rows as they were; they do not take over the heats and lanes just
    // stored.
    p.Uitslagen = std::move(eerder);
    p.PaginaWijziging = 0;
    // When nothing was stored, Gewijzigd keeps its value, so an earlier change stays marked.
    if (uitkomst.Ingedeeld > 0) {
        p.Gewijzigd = 1;
    }
    return uitkomst;
}

} // namespace zul
