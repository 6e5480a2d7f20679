/*
 * Applies the edits of the participants form to the meet and keeps a participant's record in step
 * with its entries. The record sits in a team of one category, while entries hang under events and
 * refer to it by start number, so most edits here touch both sides. The current position in
 * Programma is shared state: saving, entering and withdrawing in the current category rely on it
 * being set, while the extra-category and removal functions set it through ZoekDeelnemerPositie.
 * Successful edits set Gewijzigd to 1. The remaining functions are lookups and the building or
 * reading of list lines.
 */
#include "model/deelnemerinvoer.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>

#include "model/deelnemerbeheer.h"

namespace zul {
namespace {

constexpr const char* kStartnummerBezet = "Er bestaat al een deelnemer met dit startnummer.";

// A name folded to lower case for searching, in the meet file's own
// character set, so that "öz" finds "Öztürk" as "oz" finds "Oztürk".
std::string Klein(std::string_view s) {
    // Conversion comes first: in Windows-1252 a character is one byte, so the folding below can
    // work byte by byte.
    std::string r = NaarWindows1252(s);
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) {
        // Upper and lower case lie 0x20 apart here: Ö (0xD6) becomes ö (0xF6). 0xD7 is the
        // multiplication sign inside that range and has no lower case, so it must stay as it is.
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
            c = static_cast<unsigned char>(c + 0x20);
        } else if (c == 0x8A || c == 0x8C || c == 0x8E) { // Š Œ Ž
            // These three lie 0x10 from their lower case: Š (0x8A) becomes š (0x9A).
            c = static_cast<unsigned char>(c + 0x10);
        } else if (c == 0x9F) { // Ÿ
            // The lower case ÿ lies at neither distance, so it is set directly.
            c = 0xFF;
        }
        return static_cast<char>(c);
    });
    return r;
}

// The team an entry scores for: the athlete's team, but no team for a
// relay entry of an open meet, whose relay team is chosen apart.
std::int32_t InschrijfPloeg(const Programma& p, const TOnderdeel& o) {
    // -1 means no relay team yet. LopersVanPloeg relies on it to list a new runner as ZonderPloeg.
    return o.IsEstafette() && !p.Wedstrijd->IsCompetitie() ? -1 : p.HuidigePloeg;
}

// Adds the entry and asks, where the event needs them, for the relay team
// and the group. Returns whether it was a relay entry.
bool MaakInschrijving(Programma& p, int onderdeel, std::int32_t s, const std::string& naam,
                      const std::string& club, const InschrijfHaken& haken) {
    // Neither the category nor the event is checked for null here: callers must have found the
    // event at this index first, and made sure that s has no entry in it yet.
    TOnderdeel& o = *p.Categorie()->Onderdeel(onderdeel);
    o.SchrijfIn(s, InschrijfPloeg(p, o));
    // The hook runs after SchrijfIn because the choice of a relay team has to find the entry in
    // the event.
    if (o.IsEstafette() && haken.KiesEstafettePloeg) {
        haken.KiesEstafettePloeg(onderdeel, s, naam, club);
    }
    if (o.AantalGroepen > 1 && haken.KiesGroep) {
        // The answer is limited to what the byte field Groep can hold, so 0 becomes 1 and 300
        // becomes 255 instead of wrapping to 44.
        const int groep = std::clamp(haken.KiesGroep(o, naam), 1, 255);
        // The dialog may have reordered nothing, but look the entry up again.
        if (TPrestatie* pr = o.Prestatie(o.ZoekPrestatie(s))) {
            pr->Groep = static_cast<std::uint8_t>(groep);
        }
    }
    return o.IsEstafette();
}

// An entry whose result is blank counts as having none, so withdrawing it needs no question.
bool HeeftResultaat(const TOnderdeel& o, std::int32_t s) {
    const TPrestatie* pr = o.Prestatie(o.ZoekPrestatie(s));
    if (pr != nullptr && !Trim(pr->Prestatie.view()).empty()) {
        return true;
    }
    // A combined event's own entry holds only the total: its parts hold
    // the results that would be lost.
    return std::any_of(o.Onderdelen.begin(), o.Onderdelen.end(), [s](const auto& sub) {
        const TPrestatie* r = sub->Prestatie(sub->ZoekPrestatie(s));
        return r != nullptr && !Trim(r->Prestatie.view()).empty();
    });
}

// The question is put only when there is a result to lose; without one the || stops early and the
// answer is yes.
bool MagUitschrijven(Programma& p, const TOnderdeel& o, std::int32_t s) {
    return !HeeftResultaat(o, s) ||
           p.gebruiker().vraag(Soort::Informatie, kPrestatiesVerwijderenVraag, Knoppen::JaNee) ==
               Antwoord::Ja;
}

// Shared by new and existing participants. The member number comes in already parsed, as the form
// holds it as text. Start number, counts and entries are left to the caller.
void SchrijfPersoonlijkeVeldenIn(TDeelnemer& d, const DeelnemerInvoer& invoer,
                                 std::int32_t licentienummer) {
    d.Voornaam = invoer.Voornaam;
    d.Tussenvoegsels = invoer.Tussenvoegsels;
    d.Achternaam = invoer.Achternaam;
    d.Licentienummer = licentienummer;
    d.Geboortedatum = invoer.Geboortedatum;
    d.Geslacht = invoer.Geslacht;
    d.Vereniging = Knip(invoer.Vereniging, 30);
    d.Categorie = invoer.Categorie;
}

// Makes the record, adds it to the current team and then enters it event by event. The refusals
// all come before the record is made, so a false return leaves no half-added participant behind.
bool SlaNieuweOp(Programma& p, const DeelnemerInvoer& invoer, std::int32_t licentienummer,
                 const std::vector<std::string>& onderdelen, const InschrijfHaken& haken) {
    TCategorie* c = p.Categorie();
    if (c == nullptr || c->Ploeg(p.HuidigePloeg) == nullptr || p.HuidigStartnummer < 0) {
        p.gebruiker().meld(Soort::Informatie, kVerplichteVelden);
        return false;
    }
    const std::int32_t s = p.HuidigStartnummer;
    // Entries refer to a participant by number alone, so a second holder anywhere in the meet
    // would share the first one's entries.
    if (StartnummerBezet(*p.Wedstrijd, s)) {
        p.gebruiker().meld(Soort::Informatie, kStartnummerBezet);
        return false;
    }
    auto nieuw = std::make_unique<TDeelnemer>(s);
    // The reference stays usable after the std::move below: moving a unique_ptr passes on
    // ownership but leaves the object at its address.
    TDeelnemer& d = *nieuw;
    SchrijfPersoonlijkeVeldenIn(d, invoer, licentienummer);
    d.AantalOnderdelen = AantalAlsByte(static_cast<int>(onderdelen.size()));
    d.AantalEstafettes = 0;
    VoegDeelnemerToe(*c, p.HuidigePloeg, std::move(nieuw));
    const std::string naam = NaamVoorDialoog(d.Voornaam, d.Tussenvoegsels, d.Achternaam);
    for (const std::string& o : onderdelen) {
        const int oi = c->IndexOnderdeel(o);
        // A name that is no event of this category is skipped, and so is an event that already
        // holds the number, so a name listed twice gives one entry.
        if (oi < 0 || c->Onderdeel(oi)->ZoekPrestatie(s) >= 0) {
            continue;
        }
        if (MaakInschrijving(p, oi, s, naam, d.Vereniging, haken)) {
            // Raised per relay entry really made, starting from the 0 set above.
            d.AantalEstafettes = AantalAlsByte(d.AantalEstafettes + 1);
        }
    }
    return true;
}

} // namespace

// The inner TrimLinks drops the blank left by an empty middle part: "Jan", "" and "Dijk" give "
// Dijk", then "Dijk", then "Jan Dijk". The outer one does the same for an empty first name.
std::string NaamVoorDialoog(std::string_view voornaam, std::string_view tussenvoegsels,
                            std::string_view achternaam) {
    const std::string achter =
        TrimLinks(std::string(tussenvoegsels) + " " + std::string(achternaam));
    return TrimLinks(std::string(voornaam) + " " + achter);
}

bool OpslaanDeelnemer(Programma& p, const DeelnemerInvoer& invoer,
                      const std::vector<std::string>& onderdelen, const InschrijfHaken& haken) {
    TWedstrijd& w = *p.Wedstrijd;
    // An open meet works with the team at index 0, whichever index was current before.
    if (!w.IsCompetitie()) {
        p.HuidigePloeg = 0;
    }
    // The club is tested in the shortened form in which it is stored, so the record cannot end up
    // with a blank club.
    if (Trim(invoer.Achternaam).empty() || Trim(invoer.Geboortedatum).empty() ||
        Trim(invoer.Categorie).empty() || Trim(Knip(invoer.Vereniging, 30)).empty()) {
        p.gebruiker().meld(Soort::Informatie, kVerplichteVelden);
        return false;
    }
    // The parsed value is compared with the 32-bit limits before the cast: 2147483648 is refused
    // with the message instead of turning into a negative number.
    const auto licentie = LeesGeheelGetal(invoer.Licentienummer);
    if (!licentie || *licentie < std::numeric_limits<std::int32_t>::min() ||
        *licentie > std::numeric_limits<std::int32_t>::max()) {
        p.gebruiker().meld(Soort::Informatie, kLicentienummerGeenGetal);
        return false;
    }
    const auto licentienummer = static_cast<std::int32_t>(*licentie);
    // -1 selects the path for a new participant; otherwise the record at the current position is
    // updated.
    if (p.HuidigeDeelnemer == -1) {
        if (!SlaNieuweOp(p, invoer, licentienummer, onderdelen, haken)) {
            return false;
        }
    } else {
        TDeelnemer* d = p.Deelnemer();
        // Guards against a position that no longer matches the form: without this the fields could
        // be written over another participant.
        if (d == nullptr || d->Startnummer != p.HuidigStartnummer) {
            return false;
        }
        // The form holds one category and the events of that category only;
        // an athlete of several categories keeps his mark and his count
        // over all of them.
        const bool meerdere = d->Categorie == "x";
        SchrijfPersoonlijkeVeldenIn(*d, invoer, licentienummer);
        if (meerdere) {
            d->Categorie = "x";
        } else {
            d->AantalOnderdelen = AantalAlsByte(static_cast<int>(onderdelen.size()));
        }
    }
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    return true;
}

// Entry and counts go together: the counts on the record rise only after MaakInschrijving has
// added the entry, and an event that already holds the number is refused so that it is not counted
// twice.
bool SchrijfInOnderdeel(Programma& p, int onderdeel, const InschrijfHaken& haken) {
    TCategorie* c = p.Categorie();
    TDeelnemer* d = p.Deelnemer();
    TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    if (d == nullptr || o == nullptr || o->ZoekPrestatie(d->Startnummer) >= 0) {
        return false;
    }
    const TPloeg& ploeg = *p.Ploeg();
    const std::int32_t s = d->Startnummer;
    if (MaakInschrijving(p, onderdeel, s, ploeg.DeelnemerNaam(s), ploeg.DeelnemerVereniging(s),
                         haken)) {
        d->AantalEstafettes = AantalAlsByte(d->AantalEstafettes + 1);
    }
    d->AantalOnderdelen = AantalAlsByte(d->AantalOnderdelen + 1);
    p.Gewijzigd = 1;
    return true;
}

// Counterpart of SchrijfInOnderdeel. The result question comes before the first change, so a
// refusal leaves entry and counts as they were.
bool SchrijfUitOnderdeel(Programma& p, int onderdeel) {
    TCategorie* c = p.Categorie();
    TDeelnemer* d = p.Deelnemer();
    TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    if (d == nullptr || o == nullptr) {
        return false;
    }
    const std::int32_t s = d->Startnummer;
    // Nothing to withdraw counts as success; the counts must not drop for an entry that was never
    // there.
    if (o->ZoekPrestatie(s) < 0) {
        return true;
    }
    if (!MagUitschrijven(p, *o, s)) {
        return false;
    }
    o->SchrijfUit(s);
    if (o->IsEstafette()) {
        d->AantalEstafettes = AantalAlsByte(d->AantalEstafettes - 1);
    }
    d->AantalOnderdelen = AantalAlsByte(d->AantalOnderdelen - 1);
    p.Gewijzigd = 1;
    return true;
}

void SchrijfInExtra(Programma& p, int categorie, int onderdeel, std::int32_t startnummer) {
    p.Gewijzigd = 1;
    // Makes the participant current, which sets the HuidigePloeg and HuidigeCategorie used below
    // to where the record is held.
    p.ZoekDeelnemerPositie(startnummer);
    TDeelnemer* d = p.Deelnemer();
    const TCategorie* c = p.Wedstrijd->Categorie(categorie);
    TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    if (d == nullptr || o == nullptr || o->ZoekPrestatie(startnummer) >= 0) {
        return;
    }
    o->SchrijfIn(startnummer, p.HuidigePloeg);
    // An entry outside the category that holds the record makes this an athlete of several
    // categories. The record itself stays where it is.
    if (categorie != p.HuidigeCategorie) {
        d->Categorie = "x";
    }
    d->AantalOnderdelen = AantalAlsByte(d->AantalOnderdelen + 1);
}

// Withdraws the entry, derives the category mark again from the entries that remain, and moves the
// record if its own category no longer holds any of them.
bool SchrijfUitExtra(Programma& p, int categorie, int onderdeel, std::int32_t startnummer) {
    TWedstrijd& w = *p.Wedstrijd;
    const TCategorie* c = w.Categorie(categorie);
    TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    // An unknown event or a missing entry leaves nothing to do, so it returns true without a
    // question or a change.
    if (o == nullptr || o->ZoekPrestatie(startnummer) < 0) {
        return true;
    }
    if (!MagUitschrijven(p, *o, startnummer)) {
        return false;
    }
    p.Gewijzigd = 1;
    o->SchrijfUit(startnummer);
    p.ZoekDeelnemerPositie(startnummer);
    TDeelnemer* d = p.Deelnemer();
    if (d == nullptr) {
        return true;
    }
    // The category that holds the record now, kept to decide below whether the record has to move.
    const int houder = p.HuidigeCategorie;
    d->AantalOnderdelen = AantalAlsByte(d->AantalOnderdelen - 1);
    std::vector<int> metInschrijving;
    // Counted from the events rather than from the old mark, since this withdrawal may have taken
    // away the last entry in a category. The list comes out in rising order of index.
    for (int ci = 0; ci < w.AantalCategorieen(); ++ci) {
        const auto& onderdelen = w.Categorie(ci)->Onderdelen;
        if (std::any_of(onderdelen.begin(), onderdelen.end(),
                        [&](const auto& e) { return e->ZoekPrestatie(startnummer) >= 0; })) {
            metInschrijving.push_back(ci);
        }
    }
    if (metInschrijving.size() >= 2) {
        d->Categorie = "x";
    } else if (metInschrijving.size() == 1) {
        d->Categorie = w.Categorie(metInschrijving.front())->Naam;
    } else {
        d->Categorie = "";
    }
    // True when the holding category has no entry left. With the record in category 0 and entries
    // in 1 and 3, the mark is "x" and the record moves to 3, the last one found.
    const bool thuisLeeg =
        std::find(metInschrijving.begin(), metInschrijving.end(), houder) == metInschrijving.end();
    if (!metInschrijving.empty() && thuisLeeg) {
        // The record goes where its entries are; a category without a team
        // of that index keeps it where it is.
        TCategorie& doel = *w.Categorie(metInschrijving.back());
        TPloeg* ploeg = doel.Ploeg(p.HuidigePloeg);
        // A team that already lists the number is left alone, so that it does not get the
        // participant twice.
        if (ploeg != nullptr && ploeg->IndexDeelnemer(startnummer) < 0) {
            auto& lijst = p.Ploeg()->Deelnemers;
            auto it = lijst.begin() + p.HuidigeDeelnemer;
            // Ownership is taken out before the erase; erasing the element first would destroy the
            // participant.
            std::unique_ptr<TDeelnemer> verplaatst = std::move(*it);
            lijst.erase(it);
            VoegDeelnemerToe(doel, p.HuidigePloeg, std::move(verplaatst));
        }
    }
    // The move changes the category and the place in the list, so the position is looked up again
    // before the caller uses it.
    p.ZoekDeelnemerPositie(startnummer);
    return true;
}

bool StartnummerBezet(const TWedstrijd& w, std::int32_t startnummer) {
    return w.VindDeelnemer(startnummer) != nullptr;
}

bool WijzigStartnummer(Programma& p, std::int32_t oud, std::int32_t nieuw) {
    TWedstrijd& w = *p.Wedstrijd;
    TDeelnemer* d = w.VindDeelnemer(oud);
    // The new number must be free before anything is renamed: afterwards the entries of two
    // holders could not be told apart. Giving a participant its own number is refused too, as it
    // is then taken.
    if (nieuw < 0 || d == nullptr || StartnummerBezet(w, nieuw)) {
        return false;
    }
    p.Gewijzigd = 1;
    d->Startnummer = nieuw;
    // Every category, and every round and part whether or not it is in use
    // now: no entry may keep a number that nobody has.
    auto nummer = [oud, nieuw](TOnderdeel& o) {
        // The loop does not stop at the first match, so a number that occurs more than once in an
        // event is renamed throughout.
        for (auto& pr : o.Prestaties) {
            if (pr->Startnummer == oud) {
                pr->Startnummer = nieuw;
            }
        }
    };
    for (auto& c : w.Categorieen) {
        for (auto& o : c->Onderdelen) {
            nummer(*o);
            for (auto& sub : o->Onderdelen) {
                nummer(*sub);
            }
        }
    }
    return true;
}

bool VerwijderDeelnemerGeheel(Programma& p, std::int32_t startnummer) {
    p.ZoekDeelnemerPositie(startnummer);
    // The search comes first because VerwijderDeelnemer needs the category that holds the record;
    // a negative index means that it was not found.
    if (p.HuidigeCategorie < 0 || !VerwijderDeelnemer(p, p.HuidigeCategorie, startnummer)) {
        return false;
    }
    // Rounds of an event whose rounds are switched off, relay line-ups of
    // other categories: nothing may point at the number any more.
    VerwijderInschrijvingenZonderDeelnemer(*p.Wedstrijd, {startnummer});
    p.Gewijzigd = 1;
    // The removed participant may no longer be current. OpslaanDeelnemer reads -1 as a new
    // participant.
    p.HuidigeDeelnemer = -1;
    return true;
}

const THDeelnemers* ZoekLid(const std::vector<THDeelnemers>& leden, std::string_view nummer) {
    const auto waarde = LeesGeheelGetal(nummer);
    // Writing the number back and comparing it with the text accepts only the plain decimal form:
    // "012345" gives "12345", which differs and is refused.
    if (!waarde || std::to_string(*waarde) != nummer) {
        return nullptr;
    }
    for (const THDeelnemers& lid : leden) {
        if (lid.Licentienummer == *waarde) {
            return &lid;
        }
    }
    return nullptr;
}

std::string VerenigingVanCode(const std::vector<THVerenigingen>& clubs, std::string_view code) {
    if (AantalTekens(code) != 5) {
        return {};
    }
    for (const THVerenigingen& club : clubs) {
        if (club.Code == code) {
            return club.Naam;
        }
    }
    return {};
}

// Text and last names are folded by the same Klein, so both sides compare in one character set.
// The text may occur anywhere in the name, and lines follow the order of categories, teams and
// participants.
std::vector<std::string> ZoekOpAchternaam(const TWedstrijd& w, std::string_view tekst) {
    const std::string gezocht = Klein(tekst);
    std::vector<std::string> r;
    for (const auto& c : w.Categorieen) {
        for (const auto& t : c->Ploegen) {
            for (const auto& d : t->Deelnemers) {
                if (Klein(d->Achternaam.view()).find(gezocht) == std::string::npos) {
                    continue;
                }
                // The start number comes first because StartnummerVanRegel reads it back up to the
                // first dash. Trim drops the leading blank when there is no middle part.
                r.push_back(std::to_string(d->Startnummer) + "-" + d->Voornaam.str() + " " +
                            Trim(d->Tussenvoegsels.str() + " " + d->Achternaam.str()) + "-" +
                            d->Vereniging.str());
            }
        }
    }
    return r;
}

// Reads the text before the first dash, so later dashes in names do no harm: "12-Jan Smit-Bos-AV
// Club" gives 12. A line "12" without a dash gives -1.
std::int32_t StartnummerVanRegel(std::string_view regel) {
    const auto streep = regel.find('-');
    const auto waarde = LeesGeheelGetal(regel.substr(0, streep));
    if (streep == std::string_view::npos || !waarde || *waarde < 0 ||
        *waarde > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(*waarde);
}

std::string OnderdeelRegel(const TOnderdeel& onderdeel) {
    return onderdeel.Naam.str() + " (" + std::to_string(onderdeel.Prestaties.size()) + ")";
}

} // namespace zul
