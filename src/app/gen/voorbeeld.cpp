/*
 * Builds the sample meet in memory: eight categories with participants, entries, heats, results
 * and a final, drawn from the reference data and from a generator with a fixed seed. Bouwer
 * carries the work, one category after another: it clones the category and its events from the
 * catalogues, fills in the people, enters them, and then makes heats, results and places for each
 * event. That order matters, since heats need entries and places need both heats and results. All
 * draws come from one generator, so an extra draw anywhere changes everything after it. A gap in
 * the reference data throws a GenereerFout.
 */
#include "voorbeeld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>

#include "events/punten.h"
#include "events/series.h"
#include "model/kloon.h"
#include "notation/datum.h"
#include "notation/prestatie.h"

namespace zul::gen {

namespace {

// The date of the meet, and the date on which Deelnemers judges ages. The birth years made up
// there count back from 2026, so a change of year here has to be made there as well.
constexpr const char* kDatum = "12-09-2026";
// Also the first part of the two relay team names.
constexpr const char* kOrganisator = "AV De Zandloper";

// A small generator of its own, so that the sample is the same on every
// platform and standard library.
class Toeval {
  public:
    // The seed must not be 0: shifting and xoring 0 gives 0 again, and every draw would then be 0.
    explicit Toeval(std::uint64_t zaad) : toestand_(zaad) {}
    // Each step works on the result of the one before, so their order is part of the sequence. The
    // lowest 16 bits of the state are dropped and the next 32 are returned.
    std::uint32_t Volgende() {
        toestand_ ^= toestand_ << 13;
        toestand_ ^= toestand_ >> 7;
        toestand_ ^= toestand_ << 17;
        return static_cast<std::uint32_t>(toestand_ >> 16);
    }
    // `hoog` must not be below `laag`, or the modulus could become 0. Tussen(-19, 29) takes a
    // remainder of 0 to 48 and so gives -19 to 29.
    int Tussen(int laag, int hoog) { // both included
        return laag + static_cast<int>(Volgende() % static_cast<std::uint32_t>(hoog - laag + 1));
    }
    // From 0 up to 0.999999; 1 itself is never reached.
    double Fractie() { return static_cast<double>(Volgende() % 1000000U) / 1000000.0; }

  private:
    std::uint64_t toestand_;
};

// How a category takes part.
struct CategorieOpzet {
    // Must be spelled as in the catalogues: both the category and its events are looked up by this
    // name.
    const char* Naam;
    int Aantal;          // participants
    // The numbers run on from here, one for each participant, so the ranges of two categories must
    // not overlap. They lie 100 apart, with at most 22 participants in each.
    std::int32_t Eerste; // first start number
    // In the order of the timetable: each event starts 45 minutes after the one before it.
    std::vector<const char*> Onderdelen;
    bool Series;    // heats and lanes are made
    bool Uitslagen; // results are entered for the events that have heats
};

// The order of the categories counts too: each starts ten minutes after the previous one, has
// first pick of the members still free, and draws from the same generator.
const std::vector<CategorieOpzet>& Opzet() {
    static const std::vector<CategorieOpzet> opzet = {
        {"Jongens pupillen A",
         18,
         101,
         {"60m", "600m", "Verspringen", "Balwerpen", "4x60m"},
         true,
         true},
        {"Meisjes pupillen A",
         18,
         201,
         {"60m", "600m", "Verspringen", "Balwerpen", "4x60m"},
         true,
         true},
        {"Jongens junioren D",
         18,
         301,
         {"60m", "1000m", "Hoogspringen", "Kogelstoten", "Vierkamp"},
         true,
         true},
        {"Meisjes junioren D",
         18,
         401,
         {"60m", "1000m", "Hoogspringen", "Kogelstoten", "Vierkamp"},
         true,
         true},
        {"Jongens junioren C",
         18,
         501,
         {"100m", "800m", "Verspringen", "Kogelstoten", "Speerwerpen"},
         false,
         false},
        {"Meisjes junioren C",
         18,
         601,
         {"100m", "800m", "80mh", "Verspringen", "Kogelstoten"},
         false,
         false},
        {"Mannen Senioren",
         22,
         701,
         {"100m", "400m", "1500m", "Hoogspringen", "Verspringen", "Kogelstoten", "Discuswerpen"},
         true,
         true},
        {"Vrouwen Senioren",
         20,
         801,
         {"100m", "400m", "1500m", "100mh", "Verspringen", "Kogelstoten"},
         true,
         false},
    };
    return opzet;
}

// The range of performances (best, worst) in seconds or metres.
struct Bereik {
    double Beste;
    double Slechtste;
};

// `v` is 1 for girls and women and 0 otherwise, so each figure is the male one plus a shift: the
// 60m of girls in "pupillen" runs from 9.4 to 11.1. For races the best value is the lowest, for
// field events the highest.
Bereik BereikVan(std::string_view onderdeel, std::string_view categorie) {
    const bool pupil = categorie.find("pupillen") != std::string_view::npos;
    const bool d = categorie.find("junioren D") != std::string_view::npos;
    const bool vrouw = categorie.starts_with("Meisjes") || categorie.starts_with("Vrouwen");
    const double v = vrouw ? 1.0 : 0.0;
    if (onderdeel == "60m") {
        return pupil ? Bereik{9.2 + 0.2 * v, 10.9 + 0.2 * v} : Bereik{8.3 + 0.2 * v, 9.9 + 0.3 * v};
    }
    if (onderdeel == "100m") {
        return Bereik{10.7 + 1.2 * v, 12.6 + 1.4 * v};
    }
    if (onderdeel == "600m") {
        return Bereik{112.0 + 4 * v, 150.0 + 6 * v};
    }
    if (onderdeel == "1000m") {
        return Bereik{188.0 + 8 * v, 262.0 + 10 * v};
    }
    if (onderdeel == "4x60m") {
        return Bereik{36.5 + 0.8 * v, 42.0 + 1.0 * v};
    }
    if (onderdeel == "Verspringen") {
        return pupil ? Bereik{4.20 - 0.2 * v, 2.80 - 0.1 * v}
                     : Bereik{7.10 - 1.2 * v, 5.40 - 1.0 * v};
    }
    if (onderdeel == "Balwerpen") {
        return Bereik{45.0 - 8 * v, 18.0 - 4 * v};
    }
    if (onderdeel == "Hoogspringen") {
        return d ? Bereik{1.50 - 0.05 * v, 1.10 - 0.05 * v}
                 : Bereik{2.03 - 0.25 * v, 1.70 - 0.30 * v};
    }
    if (onderdeel == "Discuswerpen") {
        return Bereik{52.0 - 10 * v, 30.0 - 6 * v};
    }
    if (onderdeel == "Kogelstoten") {
        return d ? Bereik{11.0 - 0.5 * v, 6.0 - 0.5 * v} : Bereik{15.5 - 2.5 * v, 10.0 - 2.0 * v};
    }
    // Marks an event without a range. Callers test Beste == 0.0, so a real range must never begin
    // at 0.
    return Bereik{0.0, 0.0};
}

// A performance text in the event's notation.
std::string Formatteer(double waarde, const TOnderdeel& o) {
    // Rounding to whole hundredths comes first, so that a carry reaches the seconds and minutes:
    // 59.999 becomes 6000 and is written as "1.00.00", not as 60 seconds.
    const long honderdsten = std::lround(waarde * 100.0);
    char buffer[32];
    switch (o.Prestatiegrootheid) {
    case 5: {
        // 112.0 seconds is 11200 hundredths: 1 minute and 5200 left over, written as "1.52.00".
        const long minuten = honderdsten / 6000;
        const long rest = honderdsten % 6000;
        std::snprintf(buffer, sizeof buffer, "%ld.%02ld.%02ld", minuten, rest / 100, rest % 100);
        break;
    }
    default:
        std::snprintf(buffer, sizeof buffer, "%ld.%02ld", honderdsten / 100, honderdsten % 100);
        break;
    }
    // Checks the text against the notation of the event, so a range that does not suit the event
    // stops the build and does not end up in the file.
    if (!ControleerWaarde(buffer, o.Prestatiegrootheid)) {
        throw GenereerFout(std::string("voorbeeld: \"") + buffer + "\" past niet bij " +
                           o.Naam.str());
    }
    return buffer;
}

std::string Wind(Toeval& t) {
    // In tenths, from -1.9 to +2.9. The sign is written apart from the digits, because -5 / 10 is
    // 0 in whole numbers and "-0.5" would lose its minus.
    const int tienden = t.Tussen(-19, 29);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%c%d.%d", tienden < 0 ? '-' : '+', std::abs(tienden) / 10,
                  std::abs(tienden) % 10);
    return buffer;
}

// A performance of an athlete of strength s (0 best, 1 worst).
std::string Prestatie(double s, const TOnderdeel& o, std::string_view categorie) {
    const Bereik b = BereikVan(o.Naam.str(), categorie);
    if (b.Beste == 0.0) {
        throw GenereerFout("voorbeeld: geen prestaties bekend voor " + o.Naam.str());
    }
    // Works in both directions, because the difference is negative where more is better. A 60m
    // from 9.2 to 10.9 gives 10.05 for s = 0.5.
    double waarde = b.Beste + (b.Slechtste - b.Beste) * s;
    if (o.TypeOnderdeel == Type::HoogPolshoog) {
        const double stap = categorie.find("junioren") != std::string_view::npos ? 0.05 : 0.03;
        // Jumps end on a bar height, counted in steps from the worst result and rounded down: in a
        // range of 1.10 to 1.50, 1.38 lies 5.6 steps of 0.05 up and becomes 1.35. The small
        // addition keeps a value that is exactly on a step from falling to the one below through
        // rounding.
        waarde = b.Slechtste + stap * std::floor((waarde - b.Slechtste) / stap + 1e-9);
    }
    return Formatteer(waarde, o);
}

// ---- Participants

struct Persoon {
    std::string Voornaam, Tussenvoegsels, Achternaam, Geboortedatum, Vereniging;
    // Stays 0 for the athletes made up in Deelnemers.
    std::int32_t Licentienummer = 0;
    std::uint8_t Geslacht = 1;
};

// Deelnemers draws from these lists with fixed bounds, 0 to 7 for first names and 0 to 11 for
// surnames. A change in their length needs new bounds there.
const char* const kJongens[] = {"Mats",  "Guus",   "Ties",   "Boaz",
                                "Jurre", "Pepijn", "Wessel", "Quinten"};
const char* const kMeisjes[] = {"Jet", "Sofie", "Linde", "Maud", "Elin", "Nova", "Veerle", "Pien"};
const char* const kAchternamen[] = {"Verbeek",  "Kuiper", "Bosman",  "Hoekman",
                                    "Scholten", "Evers",  "Lammers", "Wolters",
                                    "Vos",      "Brink",  "Mol",     "Hermans"};

std::string ClubNaam(const Referentiedata& data, std::string_view code) {
    for (const auto& v : data.Verenigingen) {
        if (v.Code == code) {
            return v.Naam.str();
        }
    }
    throw GenereerFout("voorbeeld: onbekende vereniging " + std::string(code));
}

// Members of the category first, then athletes without a licence.
std::vector<Persoon> Deelnemers(const Referentiedata& data, const TCategorie& c, int aantal,
                                std::set<std::int32_t>& gebruikt, Toeval& t) {
    // Both ages are included. `gebruikt` is shared by all categories, so a member whose age fits
    // two of them is placed only in the first.
    const int van = GetalOf(c.LeeftijdVan.str(), 0);
    const int tot = GetalOf(c.LeeftijdTot.str(), 0);
    std::vector<Persoon> personen;
    for (const auto& lid : data.Leden.Leden) {
        const int leeftijd = LeeftijdDitJaar(lid.Geboortedatum.str(), kDatum);
        // Once there are enough people the rest of the list is passed over. When the list runs out
        // first, the loop below makes up the number.
        if (static_cast<int>(personen.size()) == aantal || lid.Geslacht != c.Geslacht ||
            leeftijd < van || leeftijd > tot || gebruikt.contains(lid.Licentienummer)) {
            continue;
        }
        gebruikt.insert(lid.Licentienummer);
        personen.push_back({lid.Voornaam.str(), lid.Tussenvoegsels.str(), lid.Achternaam.str(),
                            lid.Geboortedatum.str(), ClubNaam(data, lid.Vereniging.str()),
                            lid.Licentienummer, lid.Geslacht});
    }
    while (static_cast<int>(personen.size()) < aantal) {
        Persoon p;
        p.Geslacht = c.Geslacht;
        p.Voornaam = c.Geslacht == 1 ? kJongens[t.Tussen(0, 7)] : kMeisjes[t.Tussen(0, 7)];
        p.Achternaam = kAchternamen[t.Tussen(0, 11)];
        char datum[48];
        // Days stop at 28, so the date exists in every month. An age of 10 gives the birth year
        // 2016.
        std::snprintf(datum, sizeof datum, "%02d-%02d-%d", t.Tussen(1, 28), t.Tussen(1, 12),
                      2026 - t.Tussen(van, tot));
        p.Geboortedatum = datum;
        // Needs at least one club: an empty list would give Tussen an empty range.
        p.Vereniging = data.Verenigingen[static_cast<std::size_t>(t.Tussen(
                                             0, static_cast<int>(data.Verenigingen.size()) - 1))]
                           .Naam.str();
        personen.push_back(p);
    }
    return personen;
}

// ---- Heats, results and places

using Lijst = std::vector<TPrestatie*>;

// Plain pointers to rows that the event keeps owning. They let the code sort and group without
// changing the order in the event, and they hold only while the event keeps those rows.
Lijst Prestaties(TOnderdeel& o) {
    Lijst lijst;
    for (auto& p : o.Prestaties) {
        lijst.push_back(p.get());
    }
    return lijst;
}

// Orders rows best performance first.
auto BesteEerst(int type) {
    // A positive comparison means that `a` is the better one for this type of event, so the same
    // ordering serves times and distances.
    return [type](const TPrestatie* a, const TPrestatie* b) {
        return VergelijkPrestaties(a->Prestatie.str(), b->Prestatie.str(), type) > 0;
    };
}

// Heats of at most `perSerie`, lanes from 1 (field events: one "heat",
// the order of competing).
void DeelIn(const Lijst& lijst, int perSerie) {
    // Rounds the number of heats up and deals the rows out in turn: 18 rows at 8 a heat give (18 +
    // 7) / 8 = 3 heats of six, with row 0 in heat 1 and row 1 in heat 2, both in lane 1. An empty
    // list changes nothing; `perSerie` must be above 0.
    const int n = static_cast<int>(lijst.size());
    const int series = std::max(1, (n + perSerie - 1) / perSerie);
    for (int i = 0; i < n; ++i) {
        lijst[static_cast<std::size_t>(i)]->Serie = static_cast<std::uint8_t>(i % series + 1);
        lijst[static_cast<std::size_t>(i)]->Baan = i / series + 1;
    }
}

// Places per heat, best first; with one heat equal results share a place.
void Plaats(const Lijst& lijst, int type) {
    // Needs Serie and Prestatie filled in already, so it runs after DeelIn and VulUitslagen.
    std::map<int, Lijst> perSerie;
    for (TPrestatie* p : lijst) {
        perSerie[p->Serie].push_back(p);
    }
    for (auto& [serie, rijen] : perSerie) {
        std::stable_sort(rijen.begin(), rijen.end(), BesteEerst(type));
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            const bool gelijk = i > 0 && rijen[i]->Prestatie == rijen[i - 1]->Prestatie;
            if (gelijk && perSerie.size() > 1) {
                throw GenereerFout("voorbeeld: gelijke prestaties in een serie");
            }
            // An equal result takes the place of the row before it, and the next one counts on
            // from its position: 1, 2, 2, 4.
            rijen[i]->Plaatsing =
                gelijk ? rijen[i - 1]->Plaatsing : static_cast<std::int32_t>(i + 1);
        }
    }
}

// Results for every entry; wind per heat for races, per athlete for jumps.
void VulUitslagen(const Lijst& lijst, const TOnderdeel& o, std::string_view categorie, Toeval& t) {
    std::map<int, std::string> windPerSerie;
    std::set<std::string> gebruikt;
    for (TPrestatie* p : lijst) {
        std::string prestatie;
        // A race draws again until the time is new, so that no two rows tie, which Plaats refuses
        // when there are several heats. This ends because a range holds far more hundredths than
        // there are athletes. Field events keep the first draw, and ties are allowed there.
        do {
            prestatie = Prestatie(t.Fractie(), o, categorie);
        } while (o.IsLoopOnderdeel() && !gebruikt.insert(prestatie).second);
        p->Prestatie = prestatie;
        if (o.Windmeting == 1 && (o.IsSprintBaanOnderdeel() || o.Naam == "Verspringen")) {
            if (o.IsLoopOnderdeel()) {
                // The first row of a heat draws the wind and the others copy it, so the heats must
                // have been made before.
                if (!windPerSerie.contains(p->Serie)) {
                    windPerSerie[p->Serie] = Wind(t);
                }
                p->Wind = windPerSerie[p->Serie];
            } else {
                p->Wind = Wind(t);
            }
        }
    }
}

// `minuten` counts from midnight: 570 becomes "09.30". Start times that came along from the
// catalogue are replaced by this one.
void Tijdstip(TOnderdeel& o, int minuten, std::uint8_t dag = 1) {
    char buffer[16];
    // Two-digit hours: the schedule orders start times as texts, so "9.30"
    // would come after "14.30".
    std::snprintf(buffer, sizeof buffer, "%02d.%02d", minuten / 60, minuten % 60);
    o.Tijdstippen = {Tekst<10>(buffer)};
    o.Dag = dag;
}

// ---- The events

const TOnderdeel& CatalogusOnderdeel(const Referentiedata& data, std::string_view categorie,
                                     std::string_view naam) {
    // Returns the catalogue's own event, which must stay unchanged; NieuwOnderdeel copies it
    // first. A missing category and a missing event give the same message.
    const int c = IndexInLijst(data.Onderdelen, categorie);
    if (c >= 0) {
        const TCategorie& lijst = *data.Onderdelen[static_cast<std::size_t>(c)];
        const int o = lijst.IndexOnderdeel(naam);
        if (o >= 0) {
            return *lijst.Onderdelen[static_cast<std::size_t>(o)];
        }
    }
    throw GenereerFout("voorbeeld: " + std::string(naam) + " ontbreekt bij " +
                       std::string(categorie));
}

// As the events page adds a catalogue event to a category.
std::unique_ptr<TOnderdeel> NieuwOnderdeel(const TWedstrijd& w, const TOnderdeel& bron) {
    // A deep copy is needed because the same catalogue serves every category, and entries and
    // times are added to the event afterwards.
    auto o = Kloon(bron);
    o->ZetTijdwaarneming(w.Tijdwaarneming);
    if (w.Windmeting == 0) {
        o->Windmeting = 0;
    }
    // The parts follow the meet's timekeeping as well, and the parts of a combined event are
    // marked as belonging to one.
    for (auto& sub : o->Onderdelen) {
        sub->ZetTijdwaarneming(w.Tijdwaarneming);
        if (o->IsMeerkamp == 1) {
            sub->IsMeerkamp = 1;
        }
    }
    if (o->IsEstafette()) {
        // Teams from the catalogue are dropped; SchrijfInEstafette puts in the teams of this meet.
        o->EstafettePloegen.clear();
    }
    return o;
}

// Holds references to the program, its meet and the reference data, so all three must outlive it.
// The generator and the licence numbers already used are its only own state, and both run on from
// one category to the next.
class Bouwer {
  public:
    Bouwer(Programma& p, const Referentiedata& data)
        : p_(p), w_(*p.Wedstrijd), data_(data), t_(20260912) {}

    void Bouw() {
        w_.Naam = "Zomerwedstrijd Zandvoorde";
        w_.Datum = kDatum;
        w_.Plaats = "Zandvoorde";
        w_.Vereniging = kOrganisator;
        w_.WedstrijdType = 2;
        w_.Locatie = 1;
        w_.Tijdwaarneming = 2;
        // NieuwOnderdeel copies timekeeping and wind measurement from the meet into the events, so
        // both must be set before the first category is built.
        w_.Windmeting = 1;
        w_.AantalSprintLanen = 8;
        w_.AantalRondLanen = 6;
        // Minutes after midnight. BouwCategorie gets a copy, so the steps it takes between events
        // do not move the start of the next category: the first begins at 09.30 and the eighth at
        // 10.40.
        int tijd = 9 * 60 + 30;
        for (const CategorieOpzet& opzet : Opzet()) {
            BouwCategorie(opzet, tijd);
            tijd += 10;
        }
        // Last, because it has to see all events and entries.
        w_.TelOnderdelenDeelnemers();
    }

  private:
    void BouwCategorie(const CategorieOpzet& opzet, int tijd) {
        const int index = IndexInLijst(data_.Categorieen, opzet.Naam);
        if (index < 0) {
            throw GenereerFout(std::string("voorbeeld: categorie ") + opzet.Naam + " ontbreekt");
        }
        auto categorie = Kloon(*data_.Categorieen[static_cast<std::size_t>(index)]);
        categorie->Ploegen.clear();
        // Called before the category joins the meet, so the count is the index it is about to get.
        // This one team then holds all participants.
        categorie->VoegStandaardPloegToe(w_.AantalCategorieen());
        // Taken before the move below. The pointer moves into the meet but the category stays
        // where it is, so `c` remains valid.
        TCategorie& c = *categorie;
        w_.Categorieen.push_back(std::move(categorie));

        for (const char* naam : opzet.Onderdelen) {
            c.VoegOnderdeelToe(NieuwOnderdeel(w_, CatalogusOnderdeel(data_, opzet.Naam, naam)));
            Tijdstip(*c.Onderdelen.back(), tijd);
            tijd += 45;
        }
        const std::vector<Persoon> personen = Deelnemers(data_, c, opzet.Aantal, leden_, t_);
        for (std::size_t i = 0; i < personen.size(); ++i) {
            VoegDeelnemerToe(c, opzet.Eerste + static_cast<std::int32_t>(i), personen[i]);
        }
        // The rows made here are what BewerkOnderdeel divides into heats, so all entries come
        // first.
        SchrijfIn(c);
        for (auto& o : c.Onderdelen) {
            BewerkOnderdeel(c, *o, opzet);
        }
    }

    void VoegDeelnemerToe(TCategorie& c, std::int32_t startnummer, const Persoon& persoon) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = persoon.Voornaam;
        d->Tussenvoegsels = persoon.Tussenvoegsels;
        d->Achternaam = persoon.Achternaam;
        d->Geboortedatum = persoon.Geboortedatum;
        d->Licentienummer = persoon.Licentienummer;
        d->Geslacht = persoon.Geslacht;
        d->Vereniging = persoon.Vereniging;
        d->Categorie = c.Naam.str();
        d->PloegNummer = "0";
        // The team takes over the participant. BouwCategorie has made sure that there is a first
        // team.
        c.Ploegen.front()->VoegDeelnemerToe(std::move(d));
    }

    // Everyone in two or three events; a combined event's athletes do
    // only that; the relays take eight runners in two teams.
    void SchrijfIn(TCategorie& c) {
        // Sorts the events into combined, relay and ordinary ones, since each kind is entered by a
        // rule of its own. At least one ordinary event is needed, because the first of them is
        // looked at for rounds.
        TPloeg& ploeg = *c.Ploegen.front();
        std::vector<TOnderdeel*> gewoon;
        TOnderdeel* meerkamp = nullptr;
        TOnderdeel* estafette = nullptr;
        for (auto& o : c.Onderdelen) {
            if (o->IsMeerkamp == 1) {
                meerkamp = o.get();
            } else if (o->IsEstafette()) {
                estafette = o.get();
            } else {
                gewoon.push_back(o.get());
            }
        }
        // An event with rounds takes sixteen athletes, enough for two heats.
        TOnderdeel* metRondes = gewoon.front()->TypeSeries > 0 ? gewoon.front() : nullptr;
        if (metRondes) {
            // Taken out of the list, or the draw below could enter an athlete in it a second time.
            gewoon.erase(gewoon.begin());
        }
        const int n = ploeg.AantalDeelnemers();
        for (int i = 0; i < n; ++i) {
            const std::int32_t nummer = ploeg.Deelnemer(i)->Startnummer;
            if (meerkamp && i < 8) {
                meerkamp->SchrijfIn(nummer, 0);
                continue;
            }
            if (metRondes && i < 16) {
                metRondes->SchrijfIn(nummer, 0);
            }
            // An athlete in the event with rounds gets one or two more, the others two or three,
            // so both end up with two or three.
            const int aantal = metRondes && i < 16 ? t_.Tussen(1, 2) : t_.Tussen(2, 3);
            // Takes events next to each other from a random start and wraps around: start 2 with
            // three events out of three gives 2, 0, 1. They are all different as long as the list
            // holds at least three.
            const int begin = t_.Tussen(0, static_cast<int>(gewoon.size()) - 1);
            for (int k = 0; k < aantal; ++k) {
                gewoon[static_cast<std::size_t>((begin + k) % static_cast<int>(gewoon.size()))]
                    ->SchrijfIn(nummer, 0);
            }
        }
        if (estafette) {
            SchrijfInEstafette(*estafette, ploeg);
        }
    }

    void SchrijfInEstafette(TOnderdeel& o, const TPloeg& ploeg) {
        o.EstafettePloegen = {Tekst<30>(std::string(kOrganisator) + " A"),
                              Tekst<30>(std::string(kOrganisator) + " B")};
        for (int i = 0; i < 8 && i < ploeg.AantalDeelnemers(); ++i) {
            // Runners 0 to 3 form the first team and 4 to 7 the second. The team index counts from
            // 0 but the two relay fields count from 1: runner 5 gets index 1, team 2 and position
            // 2.
            TPrestatie& p = o.SchrijfIn(ploeg.Deelnemer(i)->Startnummer, i / 4);
            p.EstafettePloeg = static_cast<std::uint8_t>(i / 4 + 1);
            p.EstafettePositie = static_cast<std::uint8_t>(i % 4 + 1);
        }
    }

    void BewerkOnderdeel(const TCategorie& c, TOnderdeel& o, const CategorieOpzet& opzet) {
        // Before the test on Series, so a combined event gets its heats in any case;
        // BewerkMeerkamp looks only at whether results are wanted.
        if (o.IsMeerkamp == 1) {
            BewerkMeerkamp(c, o, opzet);
            return;
        }
        if (!opzet.Series) {
            return;
        }
        const Lijst lijst = Prestaties(o);
        if (o.IsEstafette()) {
            BewerkEstafette(o, lijst, c, opzet.Uitslagen);
            return;
        }
        // Heats come before results and places, because wind is drawn and places are counted per
        // heat.
        DeelIn(lijst, PlaatsenPerSerie(o));
        if (o.IsLoopOnderdeel()) {
            ZetBestePrestaties(lijst, o, c);
        }
        // The seniors get results only in sprints and field events. Their longer races keep heats
        // and seeds without results, so no range is needed for distances such as the 1500m.
        const bool uitslag =
            opzet.Uitslagen && (o.IsSprintBaanOnderdeel() || o.IsVeldOnderdeel() ||
                                c.Naam.str().find("pupillen") != std::string::npos ||
                                c.Naam.str().find("junioren D") != std::string::npos);
        if (!uitslag) {
            return;
        }
        VulUitslagen(lijst, o, c.Naam.str(), t_);
        Plaats(lijst, o.TypeOnderdeel);
        if (o.TypeSeries > 0) {
            Kwalificeer(o, lijst);
        }
    }

    // As many as the heat assignment puts in one heat.
    int PlaatsenPerSerie(const TOnderdeel& o) const {
        if (o.IsVeldOnderdeel()) {
            // More than any category has participants, so DeelIn always makes one group and Baan
            // becomes the order of competing.
            return 255;
        }
        return MaxAantalPerSerie(w_, static_cast<int>(o.Prestaties.size()), o);
    }

    // Seed performances for the seniors' races.
    void ZetBestePrestaties(const Lijst& lijst, const TOnderdeel& o, const TCategorie& c) {
        // Without this test on the range, Prestatie would throw for a race that has none.
        if (c.Naam.str().find("Senioren") == std::string::npos ||
            BereikVan(o.Naam.str(), c.Naam.str()).Beste == 0.0) {
            return;
        }
        for (TPrestatie* p : lijst) {
            // The factor keeps the seeds in the better four fifths of the range: 10.70 to about
            // 12.22 for the men's 100m.
            p->BestePrestatie = Prestatie(t_.Fractie() * 0.8, o, c.Naam.str());
        }
    }

    // The first of each heat direct (three with two heats, two with more),
    // the fastest others on time up to eight, into the final with their
    // heat time as seed; lanes by seed.
    void Kwalificeer(TOnderdeel& o, const Lijst& lijst) {
        // Heats are counted by the numbers in use. Places must be known by now, so this follows
        // Plaats.
        std::set<int> series;
        for (const TPrestatie* p : lijst) {
            series.insert(p->Serie);
        }
        const int direct = series.size() >= 3 ? 2 : 3;
        Lijst rest;
        Lijst door;
        for (TPrestatie* p : lijst) {
            if (p->Plaatsing >= 1 && p->Plaatsing <= direct) {
                p->Kwalificatie = 1;
                door.push_back(p);
            } else if (p->Plaatsing > 3) {
                rest.push_back(p);
            }
        }
        std::stable_sort(rest.begin(), rest.end(), BesteEerst(o.TypeOnderdeel));
        // Fills up to eight finalists in order of time: with two full heats six go through
        // directly and two are added.
        for (std::size_t i = 0; i < rest.size() && door.size() < 8; ++i) {
            rest[i]->Kwalificatie = 2;
            door.push_back(rest[i]);
        }
        std::stable_sort(door.begin(), door.end(), BesteEerst(o.TypeOnderdeel));
        // The final is the last part of the event, so an event with rounds must have at least one
        // part. Its start at 16.30 comes after the last ordinary event, which begins at 15.00.
        TOnderdeel& finale = *o.Onderdelen.back();
        Tijdstip(finale, 16 * 60 + 30);
        // The fastest gets lane 4, the next 5, then 3, working outwards from the middle.
        static constexpr int kBanen[] = {4, 5, 3, 6, 2, 7, 1, 8};
        for (std::size_t i = 0; i < door.size(); ++i) {
            // The final gets rows of its own; the heat rows keep their time, place and way of
            // qualifying.
            auto p = std::make_unique<TPrestatie>(door[i]->Startnummer);
            p->PloegNummer = door[i]->PloegNummer;
            p->BestePrestatie = door[i]->Prestatie;
            p->Serie = 1;
            p->Baan = kBanen[i % 8];
            finale.Prestaties.push_back(std::move(p));
        }
    }

    // One row per relay team: every runner of a team shares its heat, lane,
    // time and place.
    void BewerkEstafette(TOnderdeel& o, const Lijst& lijst, const TCategorie& c, bool uitslag) {
        std::map<std::int32_t, Lijst> ploegen;
        for (TPrestatie* p : lijst) {
            ploegen[p->PloegNummer].push_back(p);
        }
        Lijst eersten;
        for (auto& [nummer, lopers] : ploegen) {
            // The first runner stands for the team, so a time is drawn and a place counted once
            // for each team and not for each runner.
            eersten.push_back(lopers.front());
        }
        for (std::size_t i = 0; i < eersten.size(); ++i) {
            eersten[i]->Serie = 1;
            // Two teams run in lanes 3 and 4.
            eersten[i]->Baan = static_cast<std::int32_t>(i) + 3;
        }
        if (uitslag) {
            VulUitslagen(eersten, o, c.Naam.str(), t_);
            Plaats(eersten, o.TypeOnderdeel);
        }
        // Runs without results as well, since heat and lane must still reach the other runners.
        // The first runner is copied onto itself, which changes nothing.
        for (auto& [nummer, lopers] : ploegen) {
            for (TPrestatie* p : lopers) {
                const TPrestatie& eerste = *lopers.front();
                p->Serie = eerste.Serie;
                p->Baan = eerste.Baan;
                p->Prestatie = eerste.Prestatie;
                p->Plaatsing = eerste.Plaatsing;
            }
        }
    }

    // Each part in its own time slot, half an hour apart; results, places
    // and points by the tables, and the totals ranked.
    void BewerkMeerkamp(const TCategorie& c, TOnderdeel& o, const CategorieOpzet& opzet) {
        // The parts start at 10.00, 10.40, 11.20 and so on, in the order in which the event holds
        // them.
        int tijd = 10 * 60;
        for (auto& deel : o.Onderdelen) {
            Tijdstip(*deel, tijd);
            tijd += 40;
            const Lijst lijst = Prestaties(*deel);
            DeelIn(lijst, PlaatsenPerSerie(*deel));
            if (opzet.Uitslagen) {
                VulUitslagen(lijst, *deel, c.Naam.str(), t_);
                Plaats(lijst, deel->TypeOnderdeel);
                // After the results of this part, as the points come from them.
                KiesTabel(p_, c, o, *deel);
            }
        }
        if (!opzet.Uitslagen) {
            return;
        }
        const Lijst totalen = Prestaties(o);
        for (TPrestatie* p : totalen) {
            // The total takes the place of a performance, so that Plaats can rank it like any
            // other result. A negative number of points counts as 0.
            p->Prestatie = std::to_string(std::max(0, p->Punten));
        }
        Plaats(totalen, o.TypeOnderdeel);
    }

    Programma& p_;
    TWedstrijd& w_;
    const Referentiedata& data_;
    Toeval t_;
    // Licence numbers already given a place, so that no member takes part in two categories.
    std::set<std::int32_t> leden_;
};

} // namespace

// The program must already hold a meet. Categories are added to it and none are removed, so it
// should start out empty; an exception leaves it half built.
void BouwVoorbeeld(Programma& p, const Referentiedata& data) { Bouwer(p, data).Bouw(); }

} // namespace zul::gen
