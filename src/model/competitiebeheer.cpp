/*
 * Manages the teams of a competition: adding, renaming and removing them, entering members in
 * events, and checking the entries against the limits. A team is identified by its position in the
 * category, and that position is copied into its members and their entries, so
 * NummerPloegenOpnieuw has to run once a removal has shifted the positions. Counts of events per
 * athlete are likewise stored values, recounted after entries change and before the check reads
 * them.
 */
#include "model/competitiebeheer.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "basis/tekst.h"
#include "model/deelnemerbeheer.h"

namespace zul {
namespace {

constexpr const char* kItemScheiding = " :-:";

// The name the team gets: as typed when free, with " II" when the user
// takes that offer. Nothing when refused or declined; `bezet` tells that
// both names were taken.
std::optional<std::string> KiesNaam(Programma& p, const TCategorie& c, const std::string& naam,
                                    bool& bezet) {
    bezet = false;
    // The lookup cuts the name to 30 characters, so a longer one clashes with a team whose stored
    // name equals its first 30.
    if (c.IndexPloeg(naam) < 0) {
        return naam;
    }
    // The suffix must survive the 30 characters of a team name, or the
    // "new" name would be the old one again.
    const std::string tweede = Knip(naam, 27) + " II";
    // Only one alternative is tried. If that is taken as well, an error is shown instead of the
    // question.
    if (c.IndexPloeg(tweede) >= 0) {
        p.gebruiker().meld(Soort::Fout, kPloegBestaatFout);
        bezet = true;
        return std::nullopt;
    }
    if (p.gebruiker().vraag(Soort::Bevestiging, kPloegBestaatVraag, Knoppen::JaNee) !=
        Antwoord::Ja) {
        return std::nullopt;
    }
    return tweede;
}

// Events whose rounds or parts hold entries of their own.
bool BezoektSubOnderdelen(const TOnderdeel& o) { return o.IsMeerkamp == 1 || o.TypeSeries > 0; }

} // namespace

bool IsEersteDivisie(const TWedstrijd& w) { return w.IsCompetitie() && w.CompetitieKeuze == 2; }

// A team AV with draw order 3 and 5 starting points reads "AV :-: volgorde(3) + 5ptn". Starting
// points of zero or less are left out, and outside the first division the item is just the name.
std::string PloegItem(const TPloeg& ploeg, bool eersteDivisie) {
    std::string item = ploeg.Naam;
    if (eersteDivisie) {
        item +=
            std::string(kItemScheiding) + " volgorde(" + std::to_string(ploeg.Lootvolgorde) + ")";
        if (ploeg.BeginPunten > 0) {
            item += " + " + std::to_string(ploeg.BeginPunten) + "ptn";
        }
    }
    return item;
}

// The reverse of PloegItem: everything before the first separator, or the whole text when there is
// none.
std::string PloegNaamUitItem(std::string_view item) {
    const auto pos = item.find(kItemScheiding);
    return std::string(pos == std::string_view::npos ? item : item.substr(0, pos));
}

std::optional<std::int32_t> LeesPunten(std::string_view tekst) {
    const auto getal = LeesGeheelGetal(tekst);
    // The range is tested on the wider number, before the cast could change its value.
    if (!getal || *getal < INT32_MIN || *getal > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*getal);
}

std::string GeenGeheelGetalMelding(std::string_view tekst) {
    return "'" + std::string(tekst) + "' is geen geldig geheel getal.";
}

int VoegPloegToe(Programma& p, int categorie, std::string_view naam, std::int32_t lootvolgorde,
                 std::int32_t beginPunten) {
    TCategorie* c = p.Wedstrijd->Categorie(categorie);
    const std::string getypt(naam);
    // Trimming serves only to refuse a blank name; the name goes on as it was typed, spaces
    // included.
    if (c == nullptr || Trim(getypt).empty()) {
        return -1;
    }
    bool bezet = false;
    const auto gekozen = KiesNaam(p, *c, getypt, bezet);
    if (!gekozen) {
        return -1;
    }
    auto ploeg = std::make_unique<TPloeg>(*gekozen, categorie);
    // Draw order and starting points are used in the first division only; elsewhere the arguments
    // are ignored and the team keeps its defaults.
    if (IsEersteDivisie(*p.Wedstrijd)) {
        ploeg->Lootvolgorde = lootvolgorde;
        ploeg->BeginPunten = beginPunten;
    }
    c->Ploegen.push_back(std::move(ploeg));
    p.MarkeerGewijzigd();
    return c->AantalPloegen() - 1;
}

Hernoeming HernoemPloeg(Programma& p, int categorie, int ploeg, std::string_view nieuweNaam) {
    TCategorie* c = p.Wedstrijd->Categorie(categorie);
    TPloeg* t = c != nullptr ? c->Ploeg(ploeg) : nullptr;
    const std::string naam(nieuweNaam);
    // An unchanged name has to stop here, because KiesNaam would find the team itself and offer it
    // " II".
    if (t == nullptr || naam == t->Naam.str() || Trim(naam).empty()) {
        return Hernoeming::Niets;
    }
    bool bezet = false;
    const auto gekozen = KiesNaam(p, *c, naam, bezet);
    if (!gekozen) {
        // Tells a name that could not be given from a user who declined the offer.
        return bezet ? Hernoeming::NaamBezet : Hernoeming::Niets;
    }
    t->Naam = *gekozen;
    // Members carry the team's name as their Vereniging, so it has to change along with it.
    for (auto& d : t->Deelnemers) {
        d->Vereniging = *gekozen;
    }
    p.MarkeerGewijzigd();
    return Hernoeming::Gedaan;
}

bool VerwijderPloeg(Programma& p, int categorie, std::string_view naam) {
    TCategorie* c = p.Wedstrijd->Categorie(categorie);
    if (c == nullptr) {
        return false;
    }
    const int index = c->IndexPloeg(naam);
    bool verwijderd = false;
    if (index < 0) {
        p.gebruiker().meld(Soort::Fout, kPloegNietGevonden);
    } else {
        // The program's current team and participant are pointed at what is being removed before
        // each removal. If the user declines, the current team stays on this one.
        p.HuidigePloeg = index;
        TPloeg& t = *c->Ploeg(index);
        // An empty team goes without a question.
        if (t.AantalDeelnemers() == 0 ||
            p.gebruiker().vraag(Soort::Bevestiging, kPloegMetDeelnemersVraag, Knoppen::JaNee) ==
                Antwoord::Ja) {
            // Backwards, because each removal shortens the list, and going forwards would skip
            // members.
            for (int i = t.AantalDeelnemers() - 1; i >= 0; --i) {
                p.HuidigeDeelnemer = i;
                VerwijderDeelnemer(p, categorie, t.Deelnemer(i)->Startnummer);
            }
            // Only after the members are gone, since t refers to the team that this destroys.
            c->Ploegen.erase(c->Ploegen.begin() + index);
            // The removed team's position names nobody now.
            p.HuidigePloeg = 0;
            p.HuidigeDeelnemer = -1;
            p.MarkeerGewijzigd();
            verwijderd = true;
        }
    }
    // Runs on the refusal and not-found paths too, where the positions are unchanged and the
    // numbers are simply written again.
    NummerPloegenOpnieuw(*c);
    return verwijderd;
}

// First gives each member the position of its team and remembers it per start number, then carries
// that over to the entries. The member holds the number as text, the entry as an integer.
void NummerPloegenOpnieuw(TCategorie& categorie) {
    std::unordered_map<std::int32_t, std::int32_t> ploegVan;
    for (int n = 0; n < categorie.AantalPloegen(); ++n) {
        for (auto& d : categorie.Ploeg(n)->Deelnemers) {
            d->PloegNummer = std::to_string(n);
            ploegVan.emplace(d->Startnummer, n);
        }
    }
    auto zet = [&ploegVan](TOnderdeel& o) {
        for (auto& pr : o.Prestaties) {
            // An entry whose start number belongs to no member of this category keeps the number
            // it had.
            if (auto it = ploegVan.find(pr->Startnummer); it != ploegVan.end()) {
                pr->PloegNummer = it->second;
            }
        }
    };
    for (auto& o : categorie.Onderdelen) {
        zet(*o);
        // Parts and rounds have entries of their own, which would otherwise keep pointing at the
        // old team position.
        if (BezoektSubOnderdelen(*o)) {
            for (auto& sub : o->Onderdelen) {
                zet(*sub);
            }
        }
    }
}

std::vector<LidRij> LedenRijen(const TCategorie& categorie, int ploeg) {
    std::vector<LidRij> rijen;
    const TPloeg* t = categorie.Ploeg(ploeg);
    if (t == nullptr) {
        return rijen;
    }
    for (const auto& d : t->Deelnemers) {
        LidRij rij;
        rij.Startnummer = d->Startnummer;
        const std::string voor = Trim(Trim(d->Voornaam) + " " + Trim(d->Tussenvoegsels));
        // With first name A, prefix b and surname C, Naam becomes "C A b" and Hint "A b C". The
        // outer trims remove the space that an empty part would leave.
        rij.Naam = Trim(d->Achternaam.str() + " " + voor);
        rij.Hint = Trim(voor + " " + d->Achternaam.str());
        std::size_t k = 0;
        for (const auto& o : categorie.Onderdelen) {
            // The row has a fixed number of slots, filled from the front in the order of the
            // category's events; once they are full, further events are not listed.
            if (k == rij.Onderdelen.size()) {
                break;
            }
            if (o->ZoekPrestatie(d->Startnummer) >= 0) {
                rij.Onderdelen[k++] = o->Naam;
            }
        }
        rijen.push_back(std::move(rij));
    }
    return rijen;
}

// The choices are taken as the member's complete set of events in this category: whatever is not
// among them is left. Events that stay chosen are not touched, so their existing entries remain as
// they are.
void SlaLidOnderdelenOp(Programma& p, int categorie, int ploeg, std::int32_t startnummer,
                        const std::array<std::string, 3>& keuzes) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* c = w.Categorie(categorie);
    if (c == nullptr) {
        return;
    }
    const auto gekozen = [&keuzes](const std::string& naam) {
        return std::find(keuzes.begin(), keuzes.end(), naam) != keuzes.end();
    };
    // Leaving comes before joining. The walk covers every event, so each of several events with
    // one name is handled.
    for (auto& o : c->Onderdelen) {
        if (!gekozen(o->Naam) && o->ZoekPrestatie(startnummer) >= 0) {
            o->SchrijfUit(startnummer);
        }
    }
    for (const auto& keuze : keuzes) {
        // An empty choice is an unused slot. The entry test on the next line also prevents a
        // second entry when the same event is chosen twice.
        TOnderdeel* o = keuze.empty() ? nullptr : c->Onderdeel(c->IndexOnderdeel(keuze));
        if (o != nullptr && o->ZoekPrestatie(startnummer) < 0) {
            // Also in every part of a combined event, whose lists run
            // parallel to the event's own.
            SchrijfIn(*o, startnummer, ploeg);
        }
    }
    if (TPloeg* t = c->Ploeg(ploeg)) {
        // The stored counts of this member no longer match the entries and are redone.
        if (TDeelnemer* d = t->Deelnemer(t->IndexDeelnemer(startnummer))) {
            TelOnderdelenVan(w, *d, categorie);
        }
    }
    p.MarkeerGewijzigd();
}

std::vector<std::string> ControleerCompetitie(TWedstrijd& w) {
    std::vector<std::string> regels;
    int fouten = 0;
    // Adding a line and counting it go together, so the total at the end equals the number of
    // errors listed.
    auto fout = [&](std::string regel) {
        regels.push_back(std::move(regel));
        ++fouten;
    };
    // Choice 7 switches off only the limits per athlete; the checks per team and event below still
    // run.
    const bool eigen = w.CompetitieKeuze == 7;
    if (eigen) {
        regels.emplace_back(
            "Bij een eigencompetitie is er geen controle op max. aantal onderdelen per atleet");
    }
    regels.emplace_back("Geen controle op minimaal benodigd aantal deelnemers per ploeg.");
    regels.emplace_back();
    // The checks below read the stored counts of each athlete, so these are refreshed first. This
    // is why the meet is not const.
    w.TelOnderdelenDeelnemers();

    for (const auto& c : w.Categorieen) {
        // Who is entered where, once per event, so that counting a team's
        // members does not search the entries once per member.
        std::vector<std::unordered_set<std::int32_t>> ingeschreven;
        // One set per event in the same order as the events, so that index oi below addresses
        // both.
        ingeschreven.reserve(c->Onderdelen.size());
        for (const auto& o : c->Onderdelen) {
            auto& nummers = ingeschreven.emplace_back();
            for (const auto& pr : o->Prestaties) {
                nummers.insert(pr->Startnummer);
            }
        }
        for (const auto& t : c->Ploegen) {
            if (!eigen) {
                for (const auto& d : t->Deelnemers) {
                    const std::string wie =
                        "FOUT: Atleet met startnummer: " + std::to_string(d->Startnummer);
                    // Relays are included in AantalOnderdelen and have their own limit, so they
                    // are subtracted: 5 events of which 2 relays count as 3.
                    if (d->AantalOnderdelen - d->AantalEstafettes > c->MaxAantalOnderdelen) {
                        fout(wie + " neemt deel aan teveel onderdelen");
                    }
                    if (d->AantalEstafettes > c->MaxAantalEstafettes) {
                        fout(wie + " neemt deel aan teveel estafettes");
                    }
                }
            }
            const std::string achter = t->Naam.str() + " (" + c->Naam.str() + ")";
            for (std::size_t oi = 0; oi < c->Onderdelen.size(); ++oi) {
                const TOnderdeel* o = c->Onderdelen[oi].get();
                const auto& nummers = ingeschreven[oi];
                const int k = static_cast<int>(std::count_if(
                    t->Deelnemers.begin(), t->Deelnemers.end(),
                    [&nummers](const auto& d) { return nummers.contains(d->Startnummer); }));
                if (o->IsEstafette()) {
                    // A relay whose team size was never set runs with the
                    // four its field shows.
                    const int perPloeg =
                        o->EstafetteAantalPerPloeg == 0 ? 4 : o->EstafetteAantalPerPloeg;
                    const std::string voor = "FOUT: Aan de estafette " + o->Naam.str();
                    // For a relay the maximum counts relay teams, not athletes. With a maximum of
                    // 2 and 4 runners each, 8 athletes are allowed and a ninth is reported.
                    if (k > o->MaxAantalDeelnemers * perPloeg) {
                        fout(voor + " nemen teveel atleten deel van ploeg: " + achter);
                    }
                    // Independent of the test above. A team with nobody entered has 0 runners and
                    // is reported as well.
                    if (k < perPloeg) {
                        fout(voor + " nemen te weinig atleten deel van ploeg: " + achter);
                    }
                } else if (k > o->MaxAantalDeelnemers) {
                    fout("FOUT: Aan het onderdeel " + o->Naam.str() +
                         " nemen teveel atleten deel van ploeg: " + achter);
                }
            }
        }
    }

    if (IsEersteDivisie(w)) {
        for (const auto& c : w.Categorieen) {
            // The scoring check applies to these two categories and the three distances below,
            // recognised by their exact names.
            if (c->Naam != "Mannen Senioren ere divisie" &&
                c->Naam != "Vrouwen Senioren ere divisie") {
                continue;
            }
            for (const auto& o : c->Onderdelen) {
                if (o->Naam != "100m" && o->Naam != "200m" && o->Naam != "400m") {
                    continue;
                }
                // Every later scoring entry clashes with each earlier one
                // of its team: one line per pair.
                std::unordered_map<std::int32_t, int> eerder;
                for (const auto& pr : o->Prestaties) {
                    if (pr->TeltVoorPunten != 1) {
                        continue;
                    }
                    // A team starts at 0 on first use, so its first scoring entry gives no line.
                    // Three scoring entries give 0 + 1 + 2 = 3 lines.
                    int& n = eerder[pr->PloegNummer];
                    // The number in the entry is used as a position in the list of teams. If no
                    // team stands there, the line is still written, with an empty team name.
                    const TPloeg* t = c->Ploeg(pr->PloegNummer);
                    for (int i = 0; i < n; ++i) {
                        fout("FOUT: " + c->Naam.str() + " - " +
                             (t != nullptr ? t->Naam.str() : "") +
                             " heeft teveel atleten aangemeld voor de punten op onderdeel " +
                             o->Naam.str());
                    }
                    ++n;
                }
            }
        }
    }

    if (fouten > 0) {
        regels.emplace_back();
        regels.push_back("Er zijn " + std::to_string(fouten) + " fouten aangetroffen");
    } else {
        regels.emplace_back("Er zijn geen fouten aangetroffen");
    }
    return regels;
}

} // namespace zul
