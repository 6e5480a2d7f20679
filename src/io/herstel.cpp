/*
 * Mends a meet that has just been read, in five steps that HerstelNaLezen runs in a fixed order on
 * the same Programma, with the results gathered in one HerstelVerslag. Entries without a matching
 * participant go first, then the parts of combined events are put in the order of their main
 * event, team numbers are corrected, and missing part records are added. The last step only
 * reports. Later steps build on earlier ones: a record added to a part copies the team number of
 * the main entry, which must be right by then. Steps that find nothing to mend stay silent, and
 * two of them can save the meet when the options ask for it.
 */
#include "io/herstel.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "events/punten.h"
#include "io/meetbestand.h"
#include "model/deelnemerbeheer.h"

namespace zul {

namespace {

// The holder of a start number: `categorie` is an index into Categorieen, and `deelnemer` points
// into the meet without owning it, so a map of these is good only while the participants stay as
// they are.
struct Houder {
    int categorie = -1;
    const TDeelnemer* deelnemer = nullptr;
};

// Every start number with the first participant that holds it, in the
// order categories, teams, participants.
std::unordered_map<std::int32_t, Houder> Houders(const TWedstrijd& w) {
    std::size_t aantal = 0;
    for (const auto& c : w.Categorieen) {
        for (const auto& ploeg : c->Ploegen) {
            aantal += ploeg->Deelnemers.size();
        }
    }
    std::unordered_map<std::int32_t, Houder> houders;
    houders.reserve(aantal);
    for (std::size_t c = 0; c < w.Categorieen.size(); ++c) {
        for (const auto& ploeg : w.Categorieen[c]->Ploegen) {
            for (const auto& d : ploeg->Deelnemers) {
                // try_emplace leaves an existing key alone, which is what makes the first holder
                // win when a number occurs twice.
                houders.try_emplace(d->Startnummer, Houder{static_cast<int>(c), d.get()});
            }
        }
    }
    return houders;
}

// An entry is faulty when nobody holds its start number, or when the holder belongs to another
// category than the list it stands in. A holder whose own Categorie is "x" may stand in the lists
// of any category. With number 12 held in category 0, an entry for 12 in a list of category 2 is
// faulty unless that holder has "x".
bool IsFoutieveInschrijving(const std::unordered_map<std::int32_t, Houder>& houders,
                            std::int32_t startnummer, int categorie) {
    const auto it = houders.find(startnummer);
    if (it == houders.end()) {
        return true;
    }
    return it->second.deelnemer->Categorie != "x" && it->second.categorie != categorie;
}

// Removes the faulty entries of one list; returns how many.
int VerwijderFoutieve(const std::unordered_map<std::int32_t, Houder>& houders,
                      std::vector<std::unique_ptr<TPrestatie>>& lijst, int categorie) {
    const auto oud = lijst.size();
    std::erase_if(lijst, [&](const std::unique_ptr<TPrestatie>& e) {
        return IsFoutieveInschrijving(houders, e->Startnummer, categorie);
    });
    return static_cast<int>(oud - lijst.size());
}

// Calls `f` with each entry list and the index of its category, the parts of an event before the
// event's own list. `f` may erase from the list it is given, since the loops walk the events and
// not the entries.
template <typename F> void VoorElkeLijst(TWedstrijd& w, F&& f) {
    for (std::size_t c = 0; c < w.Categorieen.size(); ++c) {
        for (auto& o : w.Categorieen[c]->Onderdelen) {
            for (auto& sub : o->Onderdelen) {
                f(sub->Prestaties, static_cast<int>(c));
            }
            f(o->Prestaties, static_cast<int>(c));
        }
    }
}

// Shows nothing; used while totals are recomputed over lists that the
// next repair completes, so that the out-of-step error is not shown for a
// fault that is being mended.
class ZwijgendeGebruiker : public Gebruiker {
  public:
    void meld(Soort, std::string_view) override {}
    // Any question raised during the recount is answered with no, without the user seeing it.
    Antwoord vraag(Soort, std::string_view, Knoppen) override { return Antwoord::Nee; }
};

void TelAlleMeerkampenOp(Programma& p) {
    ZwijgendeGebruiker stil;
    Gebruiker& echte = p.gebruiker();
    // `stil` lives only as long as this function, so the real user has to be put back before it
    // returns.
    p.ZetGebruiker(stil);
    for (auto& c : p.Wedstrijd->Categorieen) {
        for (auto& o : c->Onderdelen) {
            if (o->IsMeerkamp != 1) {
                continue;
            }
            TelAlleMeerkampPuntenOp(p, *o);
        }
    }
    p.ZetGebruiker(echte);
}

// Puts a part's entries in the order of the main event's list; entries of
// participants the main event lacks go after them, in their own order.
// Returns whether anything moved.
bool OrdenZoalsHoofd(const std::unordered_map<std::int32_t, std::size_t>& positie,
                     std::vector<std::unique_ptr<TPrestatie>>& deel) {
    // Entries the main event lacks all get this largest key, so they sort last, and being equal
    // they keep their order under the stable sort.
    constexpr auto kAchteraan = std::numeric_limits<std::size_t>::max();
    auto sleutel = [&](const std::unique_ptr<TPrestatie>& e) {
        const auto it = positie.find(e->Startnummer);
        return it == positie.end() ? kAchteraan : it->second;
    };
    auto eerder = [&](const auto& a, const auto& b) { return sleutel(a) < sleutel(b); };
    if (std::is_sorted(deel.begin(), deel.end(), eerder)) {
        return false;
    }
    std::stable_sort(deel.begin(), deel.end(), eerder);
    return true;
}

// Whether the part's entries stand at the positions of the same start
// numbers in the main event's list, as after every save; then neither the
// order nor a missing entry needs a lookup.
bool LooptParallel(const TOnderdeel& hoofd, const TOnderdeel& deel) {
    // Only the length both lists share is compared, so a part that merely stops early still counts
    // as parallel. Callers that care about the length test it themselves.
    const std::size_t n = std::min(hoofd.Prestaties.size(), deel.Prestaties.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (hoofd.Prestaties[i]->Startnummer != deel.Prestaties[i]->Startnummer) {
            return false;
        }
    }
    return true;
}

// Maps each start number to its index in the main list; a number that occurs twice keeps its first
// index.
std::unordered_map<std::int32_t, std::size_t> Posities(const TOnderdeel& hoofd) {
    std::unordered_map<std::int32_t, std::size_t> positie;
    positie.reserve(hoofd.Prestaties.size());
    for (std::size_t i = 0; i < hoofd.Prestaties.size(); ++i) {
        positie.try_emplace(hoofd.Prestaties[i]->Startnummer, i);
    }
    return positie;
}

void SlaOpNaHerstel(Programma& p, const HerstelOpties& opties) {
    if (opties.Opslaan) {
        Opslaan(p);
    }
}

// Gives a part a record for every entry of the main event, each at the
// main entry's position; the part's own records keep their place relative
// to the main list. Returns the number added.
int VulDeelAan(const TOnderdeel& hoofd, TOnderdeel& deel) {
    // At least as long and parallel means that every main entry has its record, so nothing can be
    // missing.
    if (deel.Prestaties.size() >= hoofd.Prestaties.size() && LooptParallel(hoofd, deel)) {
        return 0;
    }
    // Holds pointers to the slots inside the part's vector, which stay valid because that vector
    // is not resized before it is replaced at the end. Of records with the same number the first
    // is the one found here.
    std::unordered_map<std::int32_t, std::unique_ptr<TPrestatie>*> aanwezig;
    aanwezig.reserve(deel.Prestaties.size());
    for (auto& e : deel.Prestaties) {
        aanwezig.try_emplace(e->Startnummer, &e);
    }
    int ontbrekend = 0;
    for (const auto& h : hoofd.Prestaties) {
        if (aanwezig.find(h->Startnummer) == aanwezig.end()) {
            ++ontbrekend;
        }
    }
    // Without a missing record the part is left untouched, even if its order differs; ordering is
    // the work of HerstelMeerkampVolgorde.
    if (ontbrekend == 0) {
        return 0;
    }
    std::vector<std::unique_ptr<TPrestatie>> nieuw;
    nieuw.reserve(deel.Prestaties.size() + static_cast<std::size_t>(ontbrekend));
    std::unordered_set<std::int32_t> inHoofd;
    // With 5, 7, 9 in the main event and 9, 5, 12 in the part, `nieuw` becomes 5, a new 7, 9, and
    // then 12 from the loop below, and 1 is returned.
    for (const auto& h : hoofd.Prestaties) {
        inHoofd.insert(h->Startnummer);
        const auto it = aanwezig.find(h->Startnummer);
        // The slot is empty once its record has been moved, so a number that stands twice in the
        // main list does not move the same record again.
        if (it != aanwezig.end() && *it->second) {
            nieuw.push_back(std::move(*it->second));
        } else if (it == aanwezig.end()) {
            auto e = std::make_unique<TPrestatie>(h->Startnummer);
            e->PloegNummer = h->PloegNummer;
            nieuw.push_back(std::move(e));
        }
    }
    // What still holds a record was not matched above: numbers the main event lacks, and second
    // records of a number. They go to the end so that no result is lost.
    for (auto& e : deel.Prestaties) {
        if (e) {
            nieuw.push_back(std::move(e));
        }
    }
    deel.Prestaties = std::move(nieuw);
    return ontbrekend;
}

} // namespace

std::string DeelnemersFoutVraag(std::string_view supportAdres) {
    std::string t = "ZUL heeft fouten gevonden in het deelnemersbestand, wilt u dat deze "
                    "automatisch worden hersteld? Denkt u dat u onterecht deze melding krijgt, "
                    "stuur dan een mailtje naar ";
    t += supportAdres;
    t += " o.v.v. \"Error 2846\" en kies dan optie \"nee\"";
    return t;
}

// Counts first and asks only when there is something to remove. On any answer but yes the lists
// stay as they are, while the report still holds the number of faulty entries.
void HerstelOnbekendeInschrijvingen(Programma& p, const HerstelOpties& opties,
                                    HerstelVerslag& verslag) {
    TWedstrijd& w = *p.Wedstrijd;
    const auto houders = Houders(w);
    int foutief = 0;
    VoorElkeLijst(w, [&](const std::vector<std::unique_ptr<TPrestatie>>& lijst, int c) {
        for (const auto& e : lijst) {
            foutief += IsFoutieveInschrijving(houders, e->Startnummer, c) ? 1 : 0;
        }
    });
    verslag.FoutieveInschrijvingen = foutief;
    if (foutief == 0) {
        return;
    }
    if (p.gebruiker().vraag(Soort::Informatie, DeelnemersFoutVraag(opties.SupportAdres),
                            Knoppen::JaNee) != Antwoord::Ja) {
        return;
    }
    // Deleting the last faulty entry and scanning again until nothing is
    // found removes exactly the faulty entries: whether an entry is faulty
    // depends on the participants only, which this repair leaves alone.
    VoorElkeLijst(w, [&](std::vector<std::unique_ptr<TPrestatie>>& lijst, int c) {
        verslag.Verwijderd += VerwijderFoutieve(houders, lijst, c);
    });
    p.gebruiker().meld(Soort::Informatie, kVerwijderdHersteld);
}

void HerstelMeerkampVolgorde(Programma& p, const HerstelOpties& opties, HerstelVerslag& verslag) {
    for (auto& c : p.Wedstrijd->Categorieen) {
        bool categorieGewijzigd = false;
        for (auto& o : c->Onderdelen) {
            if (o->IsMeerkamp != 1 || o->Onderdelen.empty()) {
                continue;
            }
            // A part shorter than the main event passes if it matches as far as it goes, since a
            // missing tail is no fault of order.
            const bool inOrde =
                std::all_of(o->Onderdelen.begin(), o->Onderdelen.end(), [&](const auto& deel) {
                    return deel->Prestaties.size() <= o->Prestaties.size() &&
                           LooptParallel(*o, *deel);
                });
            if (inOrde) {
                continue;
            }
            const auto positie = Posities(*o);
            for (auto& deel : o->Onderdelen) {
                // The sort must stand before the `||`: the other way round, the first part that
                // moved would keep the later ones from being sorted. A part with only a gap, 5 and
                // 9 against 5, 7, 9, has positions 0 and 2, so it does not move and does not count
                // as changed.
                categorieGewijzigd =
                    OrdenZoalsHoofd(positie, deel->Prestaties) || categorieGewijzigd;
            }
        }
        if (categorieGewijzigd) {
            verslag.MeerkampCategorieen.push_back(c->Naam.str());
        }
    }
    if (verslag.MeerkampCategorieen.empty()) {
        return;
    }
    // Totals are recounted for the combined events of every category, not only for those named in
    // the message.
    TelAlleMeerkampenOp(p);
    std::string tekst = kMeerkampVolgordeHersteld;
    for (const auto& naam : verslag.MeerkampCategorieen) {
        tekst += "  ";
        tekst += naam;
    }
    p.gebruiker().meld(Soort::Informatie, tekst);
    SlaOpNaHerstel(p, opties);
}

// Makes the team number of participants and entries equal to the index of their team within the
// category, counted from 0. It works only on competitions from files before version 24. A
// participant in the third team gets the text "2", and the entries with that start number in this
// category get the number 2.
void HerstelCompetitiePloegNummers(Programma& p, const HerstelOpties& opties,
                                   HerstelVerslag& verslag) {
    TWedstrijd& w = *p.Wedstrijd;
    if (AfgerondeVersie(p.BestandVersie) >= 24 || !w.IsCompetitie()) {
        return;
    }
    int hersteld = 0;
    for (auto& c : w.Categorieen) {
        std::unordered_map<std::int32_t, std::int32_t> ploegVan;
        for (std::size_t i = 0; i < c->Ploegen.size(); ++i) {
            const std::string tekst = std::to_string(i);
            for (auto& d : c->Ploegen[i]->Deelnemers) {
                if (d->PloegNummer != tekst) {
                    d->PloegNummer = tekst;
                    ++hersteld;
                }
                ploegVan[d->Startnummer] = static_cast<std::int32_t>(i);
            }
        }
        auto herstelLijst = [&](std::vector<std::unique_ptr<TPrestatie>>& lijst) {
            for (auto& pr : lijst) {
                const auto it = ploegVan.find(pr->Startnummer);
                // Entries whose start number is in no team of this category keep the number they
                // have.
                if (it != ploegVan.end() && pr->PloegNummer != it->second) {
                    pr->PloegNummer = it->second;
                    ++hersteld;
                }
            }
        };
        for (auto& o : c->Onderdelen) {
            herstelLijst(o->Prestaties);
            for (auto& sub : o->Onderdelen) {
                herstelLijst(sub->Prestaties);
            }
        }
    }
    verslag.PloegNummersHersteld = hersteld;
    if (hersteld == 0) {
        return;
    }
    // BerekenPloegPunten is given a team and its index but no category, so the current category is
    // set for each round of the loop and put back afterwards.
    const std::int32_t huidige = p.HuidigeCategorie;
    for (std::size_t c = 0; c < w.Categorieen.size(); ++c) {
        p.HuidigeCategorie = static_cast<std::int32_t>(c);
        auto& ploegen = w.Categorieen[c]->Ploegen;
        for (std::size_t i = 0; i < ploegen.size(); ++i) {
            BerekenPloegPunten(p, *ploegen[i], static_cast<int>(i));
        }
    }
    p.HuidigeCategorie = huidige;
    p.gebruiker().meld(Soort::Informatie, kCompetitieHersteld);
    SlaOpNaHerstel(p, opties);
}

// Adds the records that parts of combined events lack, with one message for the whole meet. The
// order and team numbers of the main entries must have been dealt with before, as the new records
// take both over.
void HerstelOntbrekendeMeerkampPrestaties(Programma& p, HerstelVerslag& verslag) {
    for (auto& c : p.Wedstrijd->Categorieen) {
        for (auto& o : c->Onderdelen) {
            if (o->IsMeerkamp != 1) {
                continue;
            }
            for (auto& deel : o->Onderdelen) {
                verslag.Toegevoegd += VulDeelAan(*o, *deel);
            }
        }
    }
    if (verslag.Toegevoegd > 0) {
        p.gebruiker().meld(Soort::Informatie, kToegevoegdHersteld);
    }
}

// Sets the flag and shows the message for meets of type 1 from version 31 files; it changes no
// entries itself.
void MeldSerieindelingHersteld(Programma& p, HerstelVerslag& verslag) {
    if (AfgerondeVersie(p.BestandVersie) == 31 && p.Wedstrijd->WedstrijdType == 1) {
        verslag.SerieindelingHersteld = true;
        p.gebruiker().meld(Soort::Informatie, kSerieindelingHersteld);
    }
}

HerstelVerslag HerstelNaLezen(Programma& p, const HerstelOpties& opties,
                              const Voortgang& voortgang) {
    HerstelVerslag verslag;
    // Without a meet the report comes back empty and no progress is given.
    if (!p.Wedstrijd) {
        return verslag;
    }
    // Must equal the number of `stap()` calls below. Each step counts even when it had nothing to
    // do, so progress runs from 1 of 5 to 5 of 5.
    constexpr int kHerstellingen = 5;
    int gedaan = 0;
    auto stap = [&] {
        if (voortgang) {
            voortgang(++gedaan, kHerstellingen);
        }
    };
    // Removal comes first so that the last repair does not add part records for entries that are
    // about to go.
    HerstelOnbekendeInschrijvingen(p, opties, verslag);
    stap();
    HerstelMeerkampVolgorde(p, opties, verslag);
    stap();
    HerstelCompetitiePloegNummers(p, opties, verslag);
    stap();
    HerstelOntbrekendeMeerkampPrestaties(p, verslag);
    stap();
    MeldSerieindelingHersteld(p, verslag);
    stap();
    return verslag;
}

} // namespace zul
