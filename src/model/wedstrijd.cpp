/*
 * Looks things up in the tree of an open meet, where categories hold teams with participants and
 * events with their rounds or parts, and writes meet-wide settings and tallies back into it.
 * Lookups go by index or by walking the tree, and report a miss as nullptr, -1, 0 or an empty
 * text. The lookups by index rest on the bounds check in Categorie. The tally of events per
 * participant is derived from the events' entries, joined by start number, so it has to run again
 * after entries change for those fields to match.
 */
#include "model/wedstrijd.h"

#include <unordered_map>

namespace zul {

// The category stays owned by Categorieen, so the pointer ends with it. Negative indices are
// refused before the cast, which would turn -1 into a huge number; the -1 of IndexCategorie can
// therefore be passed straight in.
TCategorie* TWedstrijd::Categorie(int index) const {
    if (index < 0 || index >= AantalCategorieen()) {
        return nullptr;
    }
    return Categorieen[static_cast<std::size_t>(index)].get();
}

int TWedstrijd::IndexCategorie(std::string_view naam) const {
    const std::string gezocht = Knip(naam, 30);
    // Counts down so that the last of equal names wins. The test compares before it decrements, so
    // the body sees size - 1 down to 0, and an empty list ends at once.
    for (std::size_t i = Categorieen.size(); i-- > 0;) {
        if (Categorieen[i]->Naam == gezocht) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int TWedstrijd::AantalOnderdelen() const {
    int n = 0;
    for (const auto& c : Categorieen) {
        n += c->AantalOnderdelen();
    }
    return n;
}

int TWedstrijd::AantalOnderdelen(std::string_view categorieNaam) const {
    // An unknown name travels as -1 into Categorie and comes back as nullptr. The -1 returned for
    // it cannot be mistaken for a count.
    const TCategorie* c = Categorie(IndexCategorie(categorieNaam));
    return c != nullptr ? c->AantalOnderdelen() : -1;
}

int TWedstrijd::AantalOnderdelenVan(int categorie) const {
    const TCategorie* c = Categorie(categorie);
    // Unlike the lookup by name, a bad index gives 0, so a caller cannot tell it from a category
    // without events.
    return c != nullptr ? c->AantalOnderdelen() : 0;
}

std::string TWedstrijd::OnderdeelNaam(int categorie, int onderdeel) const {
    const TCategorie* c = Categorie(categorie);
    const TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    return o != nullptr ? o->Naam.str() : std::string();
}

std::string TWedstrijd::SubOnderdeelNaam(int categorie, int onderdeel, int sub) const {
    const TCategorie* c = Categorie(categorie);
    const TOnderdeel* o = c != nullptr ? c->Onderdeel(onderdeel) : nullptr;
    // Each step runs only when the one before found something, so a bad index at one level ends in
    // an empty text.
    const TOnderdeel* s = o != nullptr ? o->SubOnderdeel(sub) : nullptr;
    return s != nullptr ? s->Naam.str() : std::string();
}

std::int32_t TWedstrijd::ZoekDeelnemer(std::int32_t licentienummer, std::int32_t startnummer,
                                       std::string_view geboortedatum, std::string_view achternaam,
                                       std::string_view tussenvoegsels,
                                       std::string_view voornaam) const {
    // The stored texts were cut to their fields and mapped onto what the
    // file can hold; the given ones are treated alike, or a long name or a
    // character outside Windows-1252 would never match.
    const decltype(TDeelnemer::Voornaam) voor(voornaam);
    const decltype(TDeelnemer::Tussenvoegsels) tussen(tussenvoegsels);
    const decltype(TDeelnemer::Achternaam) achter(achternaam);
    const decltype(TDeelnemer::Geboortedatum) geboren(geboortedatum);
    // The first key given decides alone. With licence 123 and start number 7, only a participant
    // with licence 123 matches; number 7 is not tried when there is none. The four texts count
    // only when both numbers are 0, and then all must be equal.
    auto past = [&](const TDeelnemer& d) {
        if (licentienummer != 0) {
            return d.Licentienummer == licentienummer;
        }
        if (startnummer != 0) {
            return d.Startnummer == startnummer;
        }
        return d.Voornaam == voor && d.Tussenvoegsels == tussen && d.Achternaam == achter &&
               d.Geboortedatum == geboren;
    };
    for (const auto& c : Categorieen) {
        for (const auto& p : c->Ploegen) {
            for (const auto& d : p->Deelnemers) {
                if (past(*d)) {
                    return d->Startnummer;
                }
            }
        }
    }
    return -1;
}

// Walks the tree until the first hit, so of participants sharing a start number the earliest in
// tree order is returned. The participant stays owned by its team.
TDeelnemer* TWedstrijd::VindDeelnemer(std::int32_t startnummer) const {
    for (const auto& c : Categorieen) {
        for (const auto& p : c->Ploegen) {
            for (const auto& d : p->Deelnemers) {
                if (d->Startnummer == startnummer) {
                    return d.get();
                }
            }
        }
    }
    return nullptr;
}

void TWedstrijd::ZetTijdwaarneming(std::uint8_t tijdwaarneming) {
    // Only the events are written. The meet's own Tijdwaarneming keeps its value, so a caller that
    // wants both to agree must set that too.
    for (auto& c : Categorieen) {
        for (auto& o : c->Onderdelen) {
            VoorElkOnderdeelEnSub(*o, [&](TOnderdeel& e) { e.ZetTijdwaarneming(tijdwaarneming); });
        }
    }
}

void TWedstrijd::ZetWindmeting(std::uint8_t windmeting) {
    auto zet = [windmeting](TOnderdeel& e, const std::string& naam) {
        // Names are compared exactly and only matter from type 5 up, apart from Hoogspringen. An
        // event of type 6 named "400m" gets 0 whatever value is passed.
        const bool zonderWind = (e.TypeOnderdeel >= 5 && naam != "150m" && naam != "200m") ||
                                e.TypeOnderdeel == Type::Werpen || naam == "Hoogspringen";
        e.Windmeting = zonderWind ? 0 : windmeting;
    };
    for (auto& c : Categorieen) {
        for (auto& o : c->Onderdelen) {
            zet(*o, o->Naam);
            if (!o->HeeftSubOnderdelen()) {
                continue;
            }
            for (auto& sub : o->Onderdelen) {
                // A round carries its event's name plus " - finale" and the
                // like, so the event's name decides ("200m - finale" is a
                // 200m); a part of a combined event is an event of its own.
                zet(*sub, o->IsMeerkamp == 1 ? sub->Naam.str() : o->Naam.str());
            }
        }
    }
}

void TWedstrijd::TelOnderdelenDeelnemers() {
    // One pass over all entries instead of a search per participant, so
    // that recounting a large meet stays linear.
    struct Telling {
        int n = 0;
        int r = 0;
        // Event numbers start at 0, so -1 cannot be taken for an event already counted.
        long laatsteOnderdeel = -1;
        // Index of the category of the first counted entry; an entry under another index sets
        // meerdere.
        long categorie = -1;
        bool meerdere = false;
    };
    std::unordered_map<std::int32_t, Telling> tellingen;
    // Runs on across categories. An index per category would restart at 0, and the first event of
    // the next category could pass for a repeat.
    long onderdeelNr = 0;
    for (std::size_t ci = 0; ci < Categorieen.size(); ++ci) {
        // Only the entries of the main events are read; those held by rounds or parts add nothing
        // to the tally.
        for (const auto& o : Categorieen[ci]->Onderdelen) {
            for (const auto& p : o->Prestaties) {
                Telling& t = tellingen[p->Startnummer];
                // One remembered number is enough because an event's entries are all read before
                // the next event begins. Start number 7 twice in event 0 and once in event 3 gives
                // n = 2.
                if (t.laatsteOnderdeel == onderdeelNr) {
                    continue; // a second entry in the same event counts once
                }
                t.laatsteOnderdeel = onderdeelNr;
                ++t.n;
                t.r += o->TypeOnderdeel == Type::Estafette ? 1 : 0;
                if (t.categorie < 0) {
                    t.categorie = static_cast<long>(ci);
                } else if (t.categorie != static_cast<long>(ci)) {
                    t.meerdere = true;
                }
            }
            ++onderdeelNr;
        }
    }
    // Participants without entries are written too, which resets their counts and category from an
    // earlier run. Those sharing a start number get the same tally.
    for (auto& c : Categorieen) {
        for (auto& p : c->Ploegen) {
            for (auto& d : p->Deelnemers) {
                const auto it = tellingen.find(d->Startnummer);
                const Telling t = it != tellingen.end() ? it->second : Telling{};
                d->AantalOnderdelen = AantalAlsByte(t.n);
                d->AantalEstafettes = AantalAlsByte(t.r);
                // Tested first, because categorie still holds the first category for someone
                // entered in several.
                if (t.meerdere) {
                    d->Categorie = "x";
                } else if (t.categorie >= 0) {
                    d->Categorie = Categorieen[static_cast<std::size_t>(t.categorie)]->Naam;
                } else {
                    d->Categorie = "";
                }
            }
        }
    }
}

std::string CompetitieNaam(int competitieKeuze) {
    static const char* const kNamen[] = {"",
                                         "Masters competitie",
                                         "Senioren 1e/ere divisie",
                                         "Senioren 2e/3e divisie",
                                         "Junioren A competitie",
                                         "Junioren B competitie",
                                         "Junioren CD competitie",
                                         "Eigen competitie"};
    // 7 is the last index of kNamen, so this limit must move along when a name is added.
    if (competitieKeuze < 0 || competitieKeuze > 7) {
        return {};
    }
    return kNamen[competitieKeuze];
}

} // namespace zul
