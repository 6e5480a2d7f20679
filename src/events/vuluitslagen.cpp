/*
 * Turns the entries of an event into rows of the shared list p.Uitslagen, finding the participant
 * behind each start number through an index of category, team and member places. A relay event
 * yields one row per team, another event one row per entry, if asked with combined-event points as
 * seed. Events of other categories with the same merge triple can be appended behind these rows,
 * and each appended event is recorded as a half-open block of row numbers. The block bounds hold
 * only while the list keeps its built order; after sorting, a row's event is found through its
 * start number instead.
 */
#include "events/vuluitslagen.h"

#include <map>
#include <string>
#include <utility>

namespace zul {

StartnummerIndex BouwStartnummerIndex(const TWedstrijd& wedstrijd) {
    StartnummerIndex index;
    const auto& cats = wedstrijd.Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const auto& ploegen = cats[c]->Ploegen;
        for (std::size_t t = 0; t < ploegen.size(); ++t) {
            const auto& deelnemers = ploegen[t]->Deelnemers;
            for (std::size_t d = 0; d < deelnemers.size(); ++d) {
                // try_emplace leaves a number that is already present alone, which is what makes
                // the first holder win: number 12 in category 0 and again in category 2 stays with
                // category 0. An assignment through operator[] would let the last one win.
                index.try_emplace(deelnemers[d]->Startnummer,
                                  DeelnemerPositie{static_cast<int>(c), static_cast<int>(t),
                                                   static_cast<int>(d)});
            }
        }
    }
    return index;
}

// The steps are dereferenced without a check, so the position must come from an index built on the
// meet as it is now. Adding or removing a category, team or participant shifts the positions
// behind it.
const TDeelnemer* DeelnemerOp(const TWedstrijd& wedstrijd, const DeelnemerPositie& positie) {
    return wedstrijd.Categorie(positie.Categorie)
        ->Ploeg(positie.Ploeg)
        ->Deelnemer(positie.Deelnemer);
}

// Compares addresses, not contents, so a copy of an event is not found. The second part of the
// first event in category 1 gives {1, 0, 1}; that first event itself gives {1, 0, -1}.
std::optional<OnderdeelPositie> ZoekOnderdeelPositie(const TWedstrijd& wedstrijd,
                                                     const TOnderdeel* onderdeel) {
    if (onderdeel == nullptr) {
        return std::nullopt;
    }
    const auto& cats = wedstrijd.Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const auto& onderdelen = cats[c]->Onderdelen;
        for (std::size_t o = 0; o < onderdelen.size(); ++o) {
            const int ci = static_cast<int>(c);
            const int oi = static_cast<int>(o);
            if (onderdelen[o].get() == onderdeel) {
                return OnderdeelPositie{ci, oi, -1};
            }
            const auto& subs = onderdelen[o]->Onderdelen;
            for (std::size_t s = 0; s < subs.size(); ++s) {
                if (subs[s].get() == onderdeel) {
                    return OnderdeelPositie{ci, oi, static_cast<int>(s)};
                }
            }
        }
    }
    return std::nullopt;
}

// The inverse of ZoekOnderdeelPositie. A negative SubOnderdeel means the main event itself, and a
// category or event that is not there gives nullptr.
TOnderdeel* OnderdeelOp(const TWedstrijd& wedstrijd, const OnderdeelPositie& positie) {
    const TCategorie* c = wedstrijd.Categorie(positie.Categorie);
    TOnderdeel* o = c != nullptr ? c->Onderdeel(positie.Onderdeel) : nullptr;
    if (o == nullptr || positie.SubOnderdeel < 0) {
        return o;
    }
    return o->SubOnderdeel(positie.SubOnderdeel);
}

namespace {

// Puts the participant selection back when a list build is done, whatever
// moved it.
class DeelnemerSelectieBewaarder {
  public:
    explicit DeelnemerSelectieBewaarder(Programma& p)
        : p_(p), categorie_(p.HuidigeCategorie), ploeg_(p.HuidigePloeg),
          deelnemer_(p.HuidigeDeelnemer) {}
    // Runs on every way out of the scope, an exception included. Only the three indices are put
    // back, not the rows, and the Programma must outlive this object because it is held by
    // reference.
    ~DeelnemerSelectieBewaarder() {
        p_.HuidigeCategorie = categorie_;
        p_.HuidigePloeg = ploeg_;
        p_.HuidigeDeelnemer = deelnemer_;
    }
    // A copy would write the old selection back a second time, at the end of its own life.
    DeelnemerSelectieBewaarder(const DeelnemerSelectieBewaarder&) = delete;
    DeelnemerSelectieBewaarder& operator=(const DeelnemerSelectieBewaarder&) = delete;

  private:
    Programma& p_;
    std::int32_t categorie_;
    std::int32_t ploeg_;
    std::int32_t deelnemer_;
};

// Borrowed pointers into the meet, plus the team's index within its category. That index is not
// unique across the meet.
struct Gevonden {
    const TDeelnemer* deelnemer = nullptr;
    const TPloeg* ploeg = nullptr;
    int ploegIndex = -1;
};

// An unknown start number is a normal outcome here: both row builders skip the entry and go on. As
// in DeelnemerOp, the index must match the meet.
std::optional<Gevonden> Zoek(const TWedstrijd& w, const StartnummerIndex& index,
                             std::int32_t startnummer) {
    const auto it = index.find(startnummer);
    if (it == index.end()) {
        return std::nullopt;
    }
    const DeelnemerPositie& pos = it->second;
    const TPloeg* ploeg = w.Categorie(pos.Categorie)->Ploeg(pos.Ploeg);
    return Gevonden{ploeg->Deelnemer(pos.Deelnemer), ploeg, pos.Ploeg};
}

// The result fields every row takes from its entry.
void NeemPrestatieOver(THUitslagen& rij, const TPrestatie& pr) {
    rij.Prestatie = pr.Prestatie;
    rij.BestePrestatie = pr.BestePrestatie;
    rij.Wind = pr.Wind;
    rij.Kwalificatie = pr.Kwalificatie;
    rij.Serie = pr.Serie;
    rij.Baan = pr.Baan;
    rij.Groep = pr.Groep;
    rij.Plaatsing = pr.Plaatsing;
    rij.Punten = pr.Punten;
}

std::string EstafettePloegNaam(const TOnderdeel& o, std::int32_t nummer) {
    // With three teams 0 to 2 are valid; -1 and 3 give an empty name. The negative test has to
    // come before the cast to size_t, which would turn -1 into a huge index.
    if (nummer < 0 || nummer >= static_cast<std::int32_t>(o.EstafettePloegen.size())) {
        return {};
    }
    return o.EstafettePloegen[static_cast<std::size_t>(nummer)].str();
}

// The relay team names are kept by the main event only: a later round
// made by qualification has none of its own.
const TOnderdeel& PloegNamenBron(const TWedstrijd& w, const TOnderdeel& onderdeel) {
    const auto pos = ZoekOnderdeelPositie(w, &onderdeel);
    // A main event, or an event that is not in the meet, uses its own names; only a round or part
    // goes up to its parent.
    if (!pos || pos->SubOnderdeel < 0) {
        return onderdeel;
    }
    return *w.Categorie(pos->Categorie)->Onderdeel(pos->Onderdeel);
}

// Makes one pass over the entries: the first entry of a team creates the row and later ones add
// their start number to it. Entries 12, 15 and 18 with one key become a single row with
// Startnummer 12 and Achternaam "12,15,18".
void VulEstafetteRijen(Programma& p, const TOnderdeel& onderdeel, const StartnummerIndex& index) {
    const TWedstrijd& w = *p.Wedstrijd;
    const TOnderdeel& namen = PloegNamenBron(w, onderdeel);
    // Teams are only joined with rows of this event: merged relays of other
    // categories can carry the same key.
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> rijVanSleutel;
    for (const auto& pr : onderdeel.Prestaties) {
        const auto gevonden = Zoek(w, index, pr->Startnummer);
        if (!gevonden) {
            continue;
        }
        // The team index alone would join two relays of one team; PloegNummer keeps them apart.
        const auto sleutel = std::make_pair(gevonden->ploegIndex, pr->PloegNummer);
        const auto it = rijVanSleutel.find(sleutel);
        if (it != rijVanSleutel.end()) {
            THUitslagen& rij = p.Uitslagen[it->second];
            rij.Achternaam = rij.Achternaam + "," + std::to_string(pr->Startnummer);
            // The first non-empty seed in entry order is kept. The other result fields stay those
            // of the entry that created the row.
            if (rij.BestePrestatie.empty()) {
                rij.BestePrestatie = pr->BestePrestatie;
            }
            continue;
        }
        THUitslagen rij(pr->Startnummer);
        rij.Achternaam = std::to_string(pr->Startnummer);
        // In a relay row these two fields hold the key: the team's index and the relay number. In
        // a person row Licentienummer is the participant's own.
        rij.PloegNummer = sleutel.first;
        rij.Licentienummer = sleutel.second;
        rij.Vereniging = w.IsCompetitie() ? gevonden->deelnemer->Vereniging.str()
                                          : EstafettePloegNaam(namen, pr->PloegNummer);
        rij.Geslacht = gevonden->deelnemer->Geslacht;
        NeemPrestatieOver(rij, *pr);
        rij.PloegVolgorde = gevonden->ploeg->Lootvolgorde;
        // The size before the push is the index the new row will get. An index is kept rather than
        // a pointer because push_back may move the rows.
        rijVanSleutel.emplace(sleutel, p.Uitslagen.size());
        p.Uitslagen.push_back(std::move(rij));
    }
}

// The combined main event that holds `deel` as one of its parts.
const TOnderdeel* MeerkampVan(const TWedstrijd& w, const TOnderdeel& deel) {
    const auto pos = ZoekOnderdeelPositie(w, &deel);
    if (!pos || pos->SubOnderdeel < 0) {
        return nullptr;
    }
    const TOnderdeel* hoofd = w.Categorie(pos->Categorie)->Onderdeel(pos->Onderdeel);
    // A round of an ordinary event has a parent too, so the parent must also be marked as a
    // combined event.
    return hoofd->IsMeerkamp == 1 ? hoofd : nullptr;
}

// Counts by index because `i` also selects the entry in the combined event. It keeps counting over
// skipped entries, so one unknown start number does not shift the points of those behind it. Start
// numbers are not compared, so both events must hold their entries in the same order.
void VulPersoonRijen(Programma& p, const TOnderdeel& onderdeel, const StartnummerIndex& index,
                     const TOnderdeel* meerkamp) {
    const TWedstrijd& w = *p.Wedstrijd;
    for (std::size_t i = 0; i < onderdeel.Prestaties.size(); ++i) {
        const TPrestatie& pr = *onderdeel.Prestaties[i];
        const auto gevonden = Zoek(w, index, pr.Startnummer);
        if (!gevonden) {
            continue;
        }
        const TDeelnemer& d = *gevonden->deelnemer;
        THUitslagen rij(pr.Startnummer);
        rij.Voornaam = d.Voornaam;
        rij.Tussenvoegsels = d.Tussenvoegsels;
        rij.Achternaam = d.Achternaam;
        rij.Licentienummer = d.Licentienummer;
        rij.Geboortedatum = d.Geboortedatum;
        rij.Vereniging = d.Vereniging;
        rij.Geslacht = d.Geslacht;
        NeemPrestatieOver(rij, pr);
        rij.PloegNummer = gevonden->ploegIndex;
        rij.PloegVolgorde = gevonden->ploeg->Lootvolgorde;
        if (meerkamp != nullptr) {
            // Must come after NeemPrestatieOver, whose BestePrestatie it replaces. 2450 points
            // become "2450" and 0 becomes "0", a real seed; without an entry at this position the
            // row keeps its own seed.
            if (const TPrestatie* hoofd = meerkamp->Prestatie(static_cast<int>(i))) {
                // -1 is "no points yet": as a seed text it could not be
                // compared and would stop the seeded heats, so it is no seed.
                rij.BestePrestatie = hoofd->Punten >= 0 ? std::to_string(hoofd->Punten) : "";
            }
        }
        p.Uitslagen.push_back(std::move(rij));
    }
}

} // namespace

SeedSoort VulUitslagenLijst(Programma& p, const TOnderdeel& onderdeel, bool nieuweLijst,
                            bool meerkampPuntenAlsSeed, const TOnderdeel* meerkamp) {
    // Without a meet there is nothing to index, so this case is settled before the dereference
    // below.
    if (!p.Wedstrijd) {
        if (nieuweLijst) {
            p.Uitslagen.clear();
        }
        return SeedSoort::EigenPrestatie;
    }
    return VulUitslagenLijst(p, onderdeel, BouwStartnummerIndex(*p.Wedstrijd), nieuweLijst,
                             meerkampPuntenAlsSeed, meerkamp);
}

SeedSoort VulUitslagenLijst(Programma& p, const TOnderdeel& onderdeel,
                            const StartnummerIndex& index, bool nieuweLijst,
                            bool meerkampPuntenAlsSeed, const TOnderdeel* meerkamp) {
    const DeelnemerSelectieBewaarder bewaard(p);
    // Clearing comes before the test for a meet, so a new list without a meet ends up empty
    // instead of keeping old rows.
    if (nieuweLijst) {
        p.Uitslagen.clear();
    }
    if (!p.Wedstrijd) {
        return SeedSoort::EigenPrestatie;
    }
    // An upper bound: each entry adds at most one row, and a relay fewer.
    p.Uitslagen.reserve(p.Uitslagen.size() + onderdeel.Prestaties.size());
    // Relays ignore the points option, so the answer is EigenPrestatie even when it was set.
    if (onderdeel.IsEstafette()) {
        VulEstafetteRijen(p, onderdeel, index);
        return SeedSoort::EigenPrestatie;
    }
    const TOnderdeel* seedBron = nullptr;
    if (meerkampPuntenAlsSeed) {
        // A given combined event is used as it is; the search and its IsMeerkamp test are only for
        // a caller that gives none.
        seedBron = meerkamp != nullptr ? meerkamp : MeerkampVan(*p.Wedstrijd, onderdeel);
    }
    VulPersoonRijen(p, onderdeel, index, seedBron);
    return seedBron != nullptr ? SeedSoort::MeerkampPunten : SeedSoort::EigenPrestatie;
}

SeedSoort VulHuidigeUitslagen(Programma& p, bool nieuweLijst, bool seedOptie) {
    const TOnderdeel* hoofd = p.Onderdeel();
    const TOnderdeel* deel = hoofd != nullptr && p.HuidigSubOnderdeel >= 0
                                 ? hoofd->SubOnderdeel(p.HuidigSubOnderdeel)
                                 : hoofd;
    if (deel == nullptr) {
        if (nieuweLijst) {
            p.Uitslagen.clear();
        }
        return SeedSoort::EigenPrestatie;
    }
    if (deel == hoofd) {
        return VulUitslagenLijst(p, *hoofd, nieuweLijst, false);
    }
    // `hoofd` cannot be null here: then `deel` would be null too and the function would have
    // returned. Handing it on saves the search for the parent.
    const bool seed = seedOptie && hoofd->IsMeerkamp == 1;
    return VulUitslagenLijst(p, *deel, nieuweLijst, seed, seed ? hoofd : nullptr);
}

namespace {

bool ZelfdeKoppeling(const TOnderdeel& a, const TOnderdeel& b) {
    return a.SamenvoegenCategorie == b.SamenvoegenCategorie &&
           a.SamenvoegenOnderdeel == b.SamenvoegenOnderdeel &&
           a.SamenvoegenSubOnderdeel == b.SamenvoegenSubOnderdeel;
}

// Measures the list before and after the append. With 8 rows present and 5 added the block is [8,
// 13); an event that adds nothing gives [8, 8). The append must not start a new list, or the
// earlier blocks would point at rows that are gone.
UitslagenBron VoegToe(Programma& p, const TOnderdeel& o, const OnderdeelPositie& positie) {
    UitslagenBron bron;
    bron.Begin = static_cast<int>(p.Uitslagen.size());
    VulUitslagenLijst(p, o, false, false);
    bron.Eind = static_cast<int>(p.Uitslagen.size());
    bron.Positie = positie;
    return bron;
}

} // namespace

std::vector<UitslagenBron> VoegSamengevoegdeToe(Programma& p, const TOnderdeel& onderdeel) {
    std::vector<UitslagenBron> bronnen;
    // Events merged with nothing could have equal triples as well, so without this return they
    // could be taken as merged with each other.
    if (onderdeel.SamenvoegenCategorie < 0 || !p.Wedstrijd) {
        return bronnen;
    }
    const auto eigen = ZoekOnderdeelPositie(*p.Wedstrijd, &onderdeel);
    const int eigenCategorie = eigen ? eigen->Categorie : p.HuidigeCategorie;
    const auto& cats = p.Wedstrijd->Categorieen;
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const int ci = static_cast<int>(c);
        // The whole own category is passed over, which also keeps the event from finding itself
        // and being listed twice.
        if (ci == eigenCategorie) {
            continue;
        }
        const auto& onderdelen = cats[c]->Onderdelen;
        for (std::size_t o = 0; o < onderdelen.size(); ++o) {
            const TOnderdeel& e = *onderdelen[o];
            const int oi = static_cast<int>(o);
            if (ZelfdeKoppeling(e, onderdeel)) {
                bronnen.push_back(VoegToe(p, e, {ci, oi, -1}));
            }
            // The main event was already compared above; this only decides whether its rounds or
            // parts are looked at. An event and one of its parts can both match and then give two
            // blocks.
            if (!e.HeeftSubOnderdelen() && e.TypeSeries == 0) {
                continue;
            }
            for (std::size_t s = 0; s < e.Onderdelen.size(); ++s) {
                if (ZelfdeKoppeling(*e.Onderdelen[s], onderdeel)) {
                    bronnen.push_back(VoegToe(p, *e.Onderdelen[s], {ci, oi, static_cast<int>(s)}));
                }
            }
        }
    }
    return bronnen;
}

// The own rows go first, so their block starts at 0 and VoegSamengevoegdeToe counts on from there.
// With 8 own rows and merged events of 5 and 0 rows the blocks are [0, 8), [8, 13) and [13, 13).
std::vector<UitslagenBron> VulSamengevoegdeUitslagen(Programma& p, const TOnderdeel& onderdeel) {
    VulUitslagenLijst(p, onderdeel, true, false);
    UitslagenBron eigen;
    eigen.Eind = static_cast<int>(p.Uitslagen.size());
    const auto positie = p.Wedstrijd ? ZoekOnderdeelPositie(*p.Wedstrijd, &onderdeel)
                                     : std::optional<OnderdeelPositie>{};
    eigen.Positie = positie.value_or(
        OnderdeelPositie{p.HuidigeCategorie, p.HuidigOnderdeel, p.HuidigSubOnderdeel});
    std::vector<UitslagenBron> bronnen{eigen};
    auto erbij = VoegSamengevoegdeToe(p, onderdeel);
    bronnen.insert(bronnen.end(), erbij.begin(), erbij.end());
    return bronnen;
}

// The end is exclusive, so with blocks [0, 8) and [8, 13) row 8 belongs to the second, and an
// empty block matches no row. The pointer refers into `bronnen` and is valid as long as that
// vector is unchanged.
const UitslagenBron* BronVanRij(const std::vector<UitslagenBron>& bronnen, int rij) {
    for (const auto& b : bronnen) {
        if (rij >= b.Begin && rij < b.Eind) {
            return &b;
        }
    }
    return nullptr;
}

// Uses the positions of the blocks, not their bounds, and looks in the events as they are now. A
// start number entered in two of them goes to the earlier block.
const UitslagenBron* ZoekBronVanRij(const Programma& p, const std::vector<UitslagenBron>& bronnen,
                                    const THUitslagen& rij) {
    if (!p.Wedstrijd) {
        return nullptr;
    }
    for (const auto& b : bronnen) {
        const TOnderdeel* o = OnderdeelOp(*p.Wedstrijd, b.Positie);
        if (o != nullptr && o->ZoekPrestatie(rij.Startnummer) >= 0) {
            return &b;
        }
    }
    return nullptr;
}

} // namespace zul
