/*
 * Manages the events of a category: adding them from the catalogue or from user input, removing
 * them, merging them with events of other categories, and editing the start times of later groups.
 * Catalogue definitions are cloned and adapted to the meet before the category receives them.
 * Merged events share a triple of positions in the meet, so removing an event also means repairing
 * the links that other events hold. Most functions find events by name, which is why a new event
 * may not repeat a name already in use.
 */
#include "model/onderdeelbeheer.h"

#include <algorithm>
#include <unordered_set>

#include "model/categoriebeheer.h"
#include "model/deelnemerbeheer.h"
#include "model/kloon.h"

namespace zul {
namespace {

// The pointer refers into the given list and does not own the event; null means the name is not
// there.
const TOnderdeel* DefinitieVan(const TCategorie& lijst, std::string_view naam) {
    const int i = lijst.IndexOnderdeel(naam);
    return i >= 0 ? lijst.Onderdeel(i) : nullptr;
}

bool Bevat(const std::vector<std::string>& namen, const std::string& naam) {
    return std::find(namen.begin(), namen.end(), naam) != namen.end();
}

// Stored for a later group without a time of its own, so that the times behind it keep their
// position.
constexpr const char* kGeenTijd = "-1";

// Leaves exactly one default-made table, whatever was there before.
void GeefLegeTelling(TOnderdeel& o) {
    o.Puntentellingen.clear();
    o.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
}

// The meet's wind and timing, and the notation of the timing's precision.
void NeemWindEnTijdOver(TOnderdeel& o, const TWedstrijd& w) {
    o.Windmeting = w.Windmeting;
    o.ZetTijdwaarneming(w.Tijdwaarneming);
}

// The positions of the event a merge group is named after: category, event within it, and round or
// part within that. A SubOnderdeel of -1 means the event itself; three times -1 means not merged.
struct Link {
    std::int32_t Categorie;
    std::int32_t Onderdeel;
    std::int32_t SubOnderdeel;
};
constexpr Link kGeenLink{-1, -1, -1};

void ZetLink(TOnderdeel& o, const Link& l) {
    o.SamenvoegenCategorie = l.Categorie;
    o.SamenvoegenOnderdeel = l.Onderdeel;
    o.SamenvoegenSubOnderdeel = l.SubOnderdeel;
}

void WisLink(TOnderdeel& o) { ZetLink(o, kGeenLink); }

// After event `weg` of category `categorie` has gone: links that named it
// are cleared, links that named an event behind it move along.
void HerstelLinks(TOnderdeel& o, int categorie, int weg) {
    // Only event positions within this category have shifted. With weg 2, a link to event 2 is
    // cleared, one to 3 becomes 2 and one to 1 stays. It must run once per removal, as a second
    // pass would shift the links again.
    if (o.SamenvoegenCategorie == categorie) {
        if (o.SamenvoegenOnderdeel == weg) {
            WisLink(o);
        } else if (o.SamenvoegenOnderdeel > weg) {
            --o.SamenvoegenOnderdeel;
        }
    }
    for (const auto& sub : o.Onderdelen) {
        HerstelLinks(*sub, categorie, weg);
    }
}

void VoegKeuzeToe(std::vector<SamenvoegKeuze>& keuzes, std::string tekst, int c, int o, int s) {
    keuzes.push_back(SamenvoegKeuze{std::move(tekst), c, o, s});
}

} // namespace

// Tries the category's own name, then the category it is equated with, then the general list "*".
// The first list found is used alone; lists are not combined.
const TCategorie* CatalogusVan(const Programma& p, const TCategorie& categorie) {
    for (const std::string_view naam :
         {std::string_view(categorie.Naam), std::string_view(categorie.GelijkAanCategorie),
          std::string_view("*")}) {
        const int i = p.IndexOnderdelenCatalogus(naam);
        // An empty name, as when no equated category is filled in, is passed over even if the
        // lookup gives an index, so that the search goes on to "*".
        if (i >= 0 && !naam.empty()) {
            return p.OnderdelenCatalogus[static_cast<std::size_t>(i)].get();
        }
    }
    return nullptr;
}

std::vector<std::string> OnderdeelKeuzeNamen(const Programma& p, const TCategorie& categorie) {
    std::vector<std::string> namen;
    if (const TCategorie* lijst = CatalogusVan(p, categorie)) {
        for (const auto& o : lijst->Onderdelen) {
            namen.push_back(o->Naam);
        }
    }
    for (const auto& o : categorie.Onderdelen) {
        // Events made by MaakNieuwOnderdeel carry this flag, which brings them into the choice
        // although the catalogue does not know them. Names already listed are not repeated.
        if (o->HeeftPuntentelling == 1 && !Bevat(namen, o->Naam)) {
            namen.push_back(o->Naam);
        }
    }
    return namen;
}

// Meant for a fresh clone: relay teams and points tables that came with the definition are
// dropped, so calling it on an event in use would lose them.
void PasAanWedstrijdAan(TOnderdeel& o, const TWedstrijd& w) {
    NeemWindEnTijdOver(o, w);
    if (o.IsEstafette()) {
        o.EstafettePloegen.clear();
    }
    if (o.IsMeerkamp == 1) {
        for (const auto& deel : o.Onderdelen) {
            NeemWindEnTijdOver(*deel, w);
            if (deel->IsEstafette()) {
                deel->EstafettePloegen.clear();
            }
            // Parts carry the flag as well, so IsMeerkamp does not tell a combined event from one
            // of its parts.
            deel->IsMeerkamp = 1;
            if (deel->HeeftPuntentelling == 1) {
                GeefLegeTelling(*deel);
            }
        }
    }
    if (o.HeeftPuntentelling == 1) {
        GeefLegeTelling(o);
    }
}

// Returns -1 when the category, its catalogue or the name is missing. The definition is cloned so
// that adapting it to the meet leaves the catalogue as it was.
int VoegCatalogusOnderdeelToe(Programma& p, int categorie, std::string_view naam) {
    const TCategorie* c = p.Wedstrijd->Categorie(categorie);
    const TCategorie* lijst = c != nullptr ? CatalogusVan(p, *c) : nullptr;
    const TOnderdeel* definitie = lijst != nullptr ? DefinitieVan(*lijst, naam) : nullptr;
    if (definitie == nullptr) {
        return -1;
    }
    std::unique_ptr<TOnderdeel> nieuw = Kloon(*definitie);
    PasAanWedstrijdAan(*nieuw, *p.Wedstrijd);
    return VoegOnderdeelToe(p, categorie, std::move(nieuw));
}

bool VerwijderOnderdeel(Programma& p, int categorie, std::string_view naam) {
    TWedstrijd& w = *p.Wedstrijd;
    TCategorie* c = w.Categorie(categorie);
    const int weg = c != nullptr ? c->IndexOnderdeel(naam) : -1;
    if (weg < 0) {
        return false;
    }
    // The start numbers have to be gathered before the erase, which destroys the event and its
    // entries. A set is used because someone in a combined event has an entry in the event and in
    // each part.
    std::unordered_set<std::int32_t> ingeschreven;
    const TOnderdeel& o = *c->Onderdeel(weg);
    auto verzamel = [&ingeschreven](const TOnderdeel& e) {
        for (const auto& pr : e.Prestaties) {
            ingeschreven.insert(pr->Startnummer);
        }
    };
    verzamel(o);
    for (const auto& sub : o.Onderdelen) {
        verzamel(*sub);
    }
    // From here on the reference o is dangling and must not be used.
    c->Onderdelen.erase(c->Onderdelen.begin() + weg);
    // Events in any category may link to the removed one, so all of them are visited.
    for (const auto& cat : w.Categorieen) {
        for (const auto& e : cat->Onderdelen) {
            HerstelLinks(*e, categorie, weg);
        }
    }
    // TelOnderdelenVan runs after the erase, so it meets the meet without this event. Members are
    // matched by start number in the teams of all categories; without any entries the whole pass
    // is skipped.
    for (int ci = 0; ci < w.AantalCategorieen() && !ingeschreven.empty(); ++ci) {
        for (const auto& ploeg : w.Categorie(ci)->Ploegen) {
            for (const auto& d : ploeg->Deelnemers) {
                if (ingeschreven.count(d->Startnummer) != 0) {
                    TelOnderdelenVan(w, *d, ci);
                }
            }
        }
    }
    p.Gewijzigd = 1;
    return true;
}

// Lists events and their rounds or parts with exactly this name in the other categories. Event A
// of category B gives "A-B" with sub index -1; part P of that event gives "P-A-B" with its own
// index.
std::vector<SamenvoegKeuze> SamenvoegKeuzes(const TWedstrijd& w, int categorie,
                                            std::string_view naam) {
    std::vector<SamenvoegKeuze> keuzes;
    for (int ci = 0; ci < w.AantalCategorieen(); ++ci) {
        if (ci == categorie) {
            continue;
        }
        const TCategorie& c = *w.Categorie(ci);
        for (int oi = 0; oi < c.AantalOnderdelen(); ++oi) {
            const TOnderdeel& o = *c.Onderdeel(oi);
            if (o.Naam == naam) {
                VoegKeuzeToe(keuzes, o.Naam.str() + "-" + c.Naam.str(), ci, oi, -1);
            }
            if (!o.HeeftSubOnderdelen()) {
                continue;
            }
            for (int si = 0; si < o.AantalSubOnderdelen(); ++si) {
                const TOnderdeel& sub = *o.SubOnderdeel(si);
                if (sub.Naam == naam) {
                    VoegKeuzeToe(keuzes, sub.Naam.str() + "-" + o.Naam.str() + "-" + c.Naam.str(),
                                 ci, oi, si);
                }
            }
        }
    }
    return keuzes;
}

// Null when the positions lead nowhere; a negative SubOnderdeel gives the main event.
TOnderdeel* OnderdeelVan(const TWedstrijd& w, const SamenvoegKeuze& keuze) {
    const TCategorie* c = w.Categorie(keuze.Categorie);
    TOnderdeel* o = c != nullptr ? c->Onderdeel(keuze.Onderdeel) : nullptr;
    if (o == nullptr || keuze.SubOnderdeel < 0) {
        return o;
    }
    return o->SubOnderdeel(keuze.SubOnderdeel);
}

bool IsSamengevoegd(const TWedstrijd& w, const TOnderdeel& getoond, const SamenvoegKeuze& keuze) {
    const TOnderdeel* o = OnderdeelVan(w, keuze);
    // The shown event must really be linked: two events without a link both hold -1, -1, -1 and
    // would otherwise count as merged.
    return getoond.SamenvoegenCategorie >= 0 && o != nullptr &&
           o->SamenvoegenCategorie == getoond.SamenvoegenCategorie &&
           o->SamenvoegenOnderdeel == getoond.SamenvoegenOnderdeel &&
           o->SamenvoegenSubOnderdeel == getoond.SamenvoegenSubOnderdeel;
}

// The group takes the position of the shown event as its mark. Merging event 2 of category 0 with
// event 4 of category 1 writes 0, 2, -1 into both, so the shown event links to itself.
void ZetSamenvoegen(TWedstrijd& w, TOnderdeel& getoond, int categorie, int onderdeel,
                    int subOnderdeel, const SamenvoegKeuze& keuze, bool aan) {
    // Both records always get the whole triple: a main event merged on a
    // part's page must carry the part's index, and a sub index left from an
    // earlier merge must not keep a record out of its new group.
    const Link link = aan ? Link{categorie, onderdeel, subOnderdeel} : kGeenLink;
    ZetLink(getoond, link);
    // A choice that leads to no event leaves just the shown one changed.
    if (TOnderdeel* ander = OnderdeelVan(w, keuze)) {
        ZetLink(*ander, link);
    }
}

// The names stand in the order of the Type constants, so a new kind needs a name at its own index
// and a higher bound in the test below.
const char* TypeOnderdeelNaam(int type) {
    static constexpr const char* kNamen[] = {"Hoog/polshoog",
                                             "Overige spring onderdelen",
                                             "Werp onderdeel",
                                             "Sprint onderdeel",
                                             "Horden sprint",
                                             "Horden/steeple (lang)",
                                             "Estafette",
                                             "Overige loop (tijd bepalend)",
                                             "Overige loop (afstand bepalend)",
                                             "Meerkamp"};
    return type >= 0 && type <= 9 ? kNamen[type] : "";
}

// Pairs each text with the number stored in Prestatiegrootheid. Running events decided by time get
// 1 to 8, those decided by distance 9 to 14. An unknown type gives an empty list, which
// MaakNieuwOnderdeel relies on to refuse it.
std::vector<Eenheid> EenhedenVoorType(int type) {
    static const std::vector<Eenheid> kAfstand{
        {"centimeters", 9}, {"meters", 10}, {"meters + centimeters", 11}};
    static const std::vector<Eenheid> kSprint{{"seconden + tienden", 1},
                                              {"seconden + honderdsten", 2},
                                              {"minuten + seconden", 3},
                                              {"minuten + seconden + tienden", 4},
                                              {"minuten + seconden + honderdsten", 5}};
    switch (type) {
    case 0:
    case 1:
    case 2: return kAfstand;
    case 3:
    case 4: return kSprint;
    case 5:
    case 6:
    case 7: {
        // A copy, because the static list is shared by all calls and must stay at five units.
        std::vector<Eenheid> lang = kSprint;
        lang.push_back({"uren + minuten + seconden", 6});
        lang.push_back({"uren + minuten + seconden + tienden", 7});
        lang.push_back({"uren + minuten + seconden + honderdsten", 8});
        return lang;
    }
    case 8: {
        std::vector<Eenheid> weg = kAfstand;
        weg.push_back({"kilometers", 12});
        weg.push_back({"kilometers + meters", 13});
        weg.push_back({"kilometers + meters + centimeters", 14});
        return weg;
    }
    case 9: return {{"punten", 15}};
    default: return {};
    }
}

// Offers catalogue events only, since MaakNieuwOnderdeel looks the chosen parts up in that same
// catalogue. Combined events and relays cannot be parts.
std::vector<std::string> MeerkampOnderdeelKeuze(const Programma& p, const TCategorie& categorie) {
    std::vector<std::string> namen;
    if (const TCategorie* lijst = CatalogusVan(p, categorie)) {
        for (const auto& o : lijst->Onderdelen) {
            if (o->IsMeerkamp != 1 && o->TypeOnderdeel != Type::Meerkamp && !o->IsEstafette()) {
                namen.push_back(o->Naam);
            }
        }
    }
    return namen;
}

// Builds the event completely before handing it over, so a refusal, which gives a message and -1,
// leaves the category untouched.
int MaakNieuwOnderdeel(Programma& p, int categorie, const NieuwOnderdeelGegevens& g) {
    const TCategorie* c = p.Wedstrijd->Categorie(categorie);
    const bool typeBekend = g.Type >= 0 && g.Type <= 9;
    const auto eenheden = EenhedenVoorType(g.Type);
    const bool eenheidBekend =
        std::any_of(eenheden.begin(), eenheden.end(),
                    [&g](const Eenheid& e) { return e.Grootheid == g.Grootheid; });
    if (c == nullptr || TrimView(g.Naam).empty() || !typeBekend || !eenheidBekend) {
        p.gebruiker().meld(Soort::Informatie, kVulAllesIn);
        return -1;
    }
    // A second event of a listed name could never be chosen: the page
    // finds events by name.
    const std::vector<std::string> namen = OnderdeelKeuzeNamen(p, *c);
    // Trimmed and cut to the 30 of the Naam field, so that names differing only in outer spaces or
    // beyond that length count as equal.
    const std::string gezocht = Knip(Trim(g.Naam), 30);
    const bool bestaat = std::any_of(namen.begin(), namen.end(), [&gezocht](const std::string& n) {
        return Trim(n) == gezocht;
    });
    // The second test catches events of the category that OnderdeelKeuzeNamen leaves out because
    // they lack the HeeftPuntentelling flag.
    if (bestaat || c->IndexOnderdeel(gezocht) >= 0) {
        p.gebruiker().meld(Soort::Informatie, kNaamBestaatAl);
        return -1;
    }
    const TWedstrijd& w = *p.Wedstrijd;
    auto nieuw = std::make_unique<TOnderdeel>(g.Naam);
    nieuw->TypeOnderdeel = static_cast<std::uint8_t>(g.Type);
    nieuw->Prestatiegrootheid = static_cast<std::uint8_t>(g.Grootheid);
    nieuw->HeeftPuntentelling = 1;
    nieuw->PuntentellingOpgeslagen = 1;
    nieuw->Windmeting = w.Windmeting;
    // Set directly and not through ZetTijdwaarneming, which would alter the unit just chosen: with
    // timing 2, unit 1 would turn into 2.
    nieuw->Tijdwaarneming = w.Tijdwaarneming;
    GeefLegeTelling(*nieuw);
    if (g.Type == Type::Meerkamp) {
        if (g.MeerkampOnderdelen.empty()) {
            p.gebruiker().meld(Soort::Informatie, kSelecteerMeerkampOnderdeel);
            return -1;
        }
        nieuw->IsMeerkamp = 1;
        nieuw->Standaard = 0;
        nieuw->Finale = 0;
        const TCategorie* lijst = CatalogusVan(p, *c);
        for (const std::string& naam : g.MeerkampOnderdelen) {
            const TOnderdeel* definitie = lijst != nullptr ? DefinitieVan(*lijst, naam) : nullptr;
            if (definitie == nullptr) {
                p.gebruiker().meld(Soort::Fout, kOnbekendMeerkampOnderdeel);
                // An unknown part is reported and passed over; the remaining parts are still
                // added.
                continue;
            }
            std::unique_ptr<TOnderdeel> deel = Kloon(*definitie);
            deel->Standaard = 0;
            deel->IsMeerkamp = 1;
            deel->Finale = 0;
            deel->TypeSeries = 0;
            // Together with the cleared Finale and TypeSeries this strips the rounds from the
            // clone: a part is a single event within the combined one.
            deel->Onderdelen.clear();
            deel->Dag = 1;
            deel->PuntentellingOpgeslagen = 0;
            NeemWindEnTijdOver(*deel, w);
            // A points table from the catalogue is kept here, unlike in PasAanWedstrijdAan; only a
            // missing one is filled in.
            if (deel->HeeftPuntentelling == 1 && deel->Puntentellingen.empty()) {
                GeefLegeTelling(*deel);
            }
            nieuw->Onderdelen.push_back(std::move(deel));
        }
    }
    return VoegOnderdeelToe(p, categorie, std::move(nieuw));
}

// Row 0 is the second group, as the first group's time is left out.
std::vector<std::string> ExtraTijdstippen(const TOnderdeel& onderdeel) {
    // Signed on purpose: an empty list gives -1, and the loop below then does nothing.
    const auto opgeslagen = static_cast<int>(onderdeel.Tijdstippen.size()) - 1;
    // Enough rows for the groups and for the stored times, whichever is more. Three groups with
    // two stored times give max(2, 1, 0) = 2 rows, the second one empty.
    const int rijen = std::max({onderdeel.AantalGroepen - 1, opgeslagen, 0});
    std::vector<std::string> tijden(static_cast<std::size_t>(rijen));
    for (int i = 0; i < opgeslagen; ++i) {
        const std::string tijd = onderdeel.Tijdstippen[static_cast<std::size_t>(i) + 1].str();
        tijden[static_cast<std::size_t>(i)] = tijd == kGeenTijd ? std::string() : tijd;
    }
    return tijden;
}

// The reverse of ExtraTijdstippen. It works on a copy and returns whether anything changed; stored
// times beyond the given rows stay.
bool ZetExtraTijdstippen(TOnderdeel& onderdeel, const std::vector<std::string>& tijden) {
    std::vector<Tekst<10>> lijst = onderdeel.Tijdstippen;
    for (std::size_t i = 0; i < tijden.size(); ++i) {
        const std::size_t plek = i + 1;
        const std::string tijd = Trim(tijden[i]);
        const std::string waarde = tijd.empty() ? std::string(kGeenTijd) : tijd;
        // Clearing a stored time writes the marker and keeps its place, so the list does not
        // shrink.
        if (plek < lijst.size()) {
            lijst[plek] = waarde;
        } else if (!tijd.empty()) {
            if (lijst.empty()) {
                // The first group's time as the events page starts it.
                lijst.emplace_back("0.00");
            }
            // Fills the gap so that the time lands at its own position. From "10.00" with rows
            // empty and "11.30", the first row adds nothing and the second makes "10.00", "-1",
            // "11.30".
            while (lijst.size() < plek) {
                lijst.emplace_back(kGeenTijd);
            }
            lijst.emplace_back(waarde);
        }
    }
    if (lijst == onderdeel.Tijdstippen) {
        return false;
    }
    onderdeel.Tijdstippen = std::move(lijst);
    return true;
}

} // namespace zul
