/*
 * Checks that results typed on the results page are stored in the event entries, and that points
 * and team totals follow from them. The helpers build teams, events and entries first, because
 * Kies makes the page rows from the entries that exist at that moment. Typ then changes those
 * rows, SlaPrestatiesOp stores them, and Entry reads the stored side while Rij reads the page
 * side. The expected points differ by competition choice, category, combined event and points
 * scheme.
 */
#include "events/prestatieopslag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/punten.h"
#include "events/vuluitslagen.h"
#include "model/puntentelling.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// A small meet built in code; rows are made from the entries the way the
// results page makes them, then "typed" into.
class OpslagTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    void SetUp() override { p.Wedstrijd->Datum = "01-06-2024"; }

    // Type 1 makes the meet a competition; the choice then decides how points are given. In these
    // tests 2 scores by place, while 3 and 6 score by table.
    void Competitie(std::uint8_t keuze) {
        p.Wedstrijd->WedstrijdType = 1;
        p.Wedstrijd->CompetitieKeuze = keuze;
    }
    // Team numbers equal their index in Ploegen, which lets the tests use one number for both. The
    // returned reference survives later additions because the meet stores pointers to categories.
    TCategorie& Categorie(const char* naam, int ploegen = 1) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        for (int i = 0; i < ploegen; ++i) {
            c.Ploegen.push_back(std::make_unique<TPloeg>("Ploeg " + std::to_string(i), i));
        }
        return c;
    }
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type = Type::Sprint,
                                 std::uint8_t grootheid = 2) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& o = *c.Onderdelen.back();
        o.TypeOnderdeel = type;
        o.Prestatiegrootheid = grootheid;
        return o;
    }
    // Onderdeel creates its event as a sprint, so the parent is turned into a combined event here,
    // again with each added part. Add the parts before entering athletes: entering an athlete in
    // the parent is what gives the parts their entries.
    static TOnderdeel& Deel(TOnderdeel& meerkamp, const char* naam,
                            std::uint8_t type = Type::Sprint, std::uint8_t grootheid = 2) {
        meerkamp.IsMeerkamp = 1;
        meerkamp.TypeOnderdeel = Type::Meerkamp;
        meerkamp.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& d = *meerkamp.Onderdelen.back();
        d.IsMeerkamp = 1;
        d.TypeOnderdeel = type;
        d.Prestatiegrootheid = grootheid;
        return d;
    }
    // A participant of team `ploeg`, entered in every event given.
    static void Atleet(TCategorie& c, int ploeg, std::int32_t nr,
                       std::initializer_list<TOnderdeel*> onderdelen) {
        // An empty event list adds the athlete to the team without entering him anywhere, which
        // the relay test needs because its entries carry another team number.
        auto d = std::make_unique<TDeelnemer>(nr);
        d->Achternaam = "Atleet " + std::to_string(nr);
        d->Geboortedatum = "01-01-1990";
        c.Ploegen[static_cast<std::size_t>(ploeg)]->Deelnemers.push_back(std::move(d));
        for (TOnderdeel* o : onderdelen) {
            o->SchrijfIn(nr, ploeg);
        }
    }
    // A sub of -1 selects the event itself, 0 or higher one of its parts or rounds. Entries added
    // or removed after this call are not reflected in the rows, so call it last in the setup.
    void Kies(int categorie, int onderdeel, int sub = -1) {
        p.HuidigeCategorie = categorie;
        p.HuidigOnderdeel = onderdeel;
        p.HuidigSubOnderdeel = sub;
        VulHuidigeUitslagen(p, true, false);
    }
    // Saving can reorder the rows, so they are looked up by start number each time rather than by
    // position.
    THUitslagen& Rij(std::int32_t nr) {
        for (auto& r : p.Uitslagen) {
            if (r.Startnummer == nr) {
                return r;
            }
        }
        // Marks the test as failed without stopping it; the first row is returned merely because
        // the function has to give a reference.
        ADD_FAILURE() << "geen rij " << nr;
        return p.Uitslagen.front();
    }
    // Overwrites all three fields, so leaving out the place puts the row back to -1, not ranked.
    void Typ(std::int32_t nr, const char* prestatie, int plaats = -1, std::uint8_t kwal = 0) {
        THUitslagen& r = Rij(nr);
        r.Prestatie = prestatie;
        r.Plaatsing = plaats;
        r.Kwalificatie = kwal;
    }
    // Looks at what was stored in the event, not at the page row. The athlete must have an entry,
    // since the result of the lookup is dereferenced.
    static const TPrestatie& Entry(const TOnderdeel& o, std::int32_t nr) {
        return *o.Prestatie(o.ZoekPrestatie(nr));
    }
};

// ------------------------------------------------- points by place

TEST_F(OpslagTest, EersteDivisieGeeftPuntenNaarPlaatsPerPloeg) {
    // With T = 8 teams the scores run 9, 7, 6, 5 and so on, so the winner gets one extra. Points
    // follow the rank of the team and not the athlete's place: number 4 finished fourth but is the
    // third team to score, which gives 8 - 2 = 6.
    Competitie(2);
    TCategorie& c = Categorie("Mannen Senioren", 8);
    TOnderdeel& o = Onderdeel(c, "100m");
    const struct {
        std::int32_t nr;
        int ploeg;
        const char* prestatie;
        int plaats;
        int punten;
    } gevallen[] = {
        {1, 0, "10.50", 1, 9},                         // winner: T + 1
        {2, 1, "10.60", 2, 7},                         // T - 1
        {3, 0, "10.70", 3, -1},                        // second athlete of a scored team
        {4, 2, "10.80", 4, 6},                         // T - 2
        {5, 3, "10.90", 5, 5},                         // equal result and place share
        {6, 4, "10.90", 5, 5},  {7, 5, "11.00", 7, 3}, // T - 5: five teams scored before
        {8, 6, "DNS", -1, -1},                         // a result word scores nothing
    };
    for (const auto& g : gevallen) {
        Atleet(c, g.ploeg, g.nr, {&o});
    }
    Kies(0, 0);
    for (const auto& g : gevallen) {
        Typ(g.nr, g.prestatie, g.plaats);
    }

    const PrestatieOpslag r = SlaPrestatiesOp(p);

    EXPECT_TRUE(r.PuntenToegekend);
    // Counts stored rows, including the DNS and the athlete who scored nothing.
    EXPECT_EQ(r.Opgeslagen, 8);
    EXPECT_TRUE(gebruiker.berichten().empty());
    for (const auto& g : gevallen) {
        // Points must arrive in both the entry and the page row, or the page would show something
        // other than what was stored.
        EXPECT_EQ(Entry(o, g.nr).Punten, g.punten) << g.nr;
        EXPECT_EQ(Rij(g.nr).Punten, g.punten) << g.nr;
        EXPECT_EQ(Entry(o, g.nr).Prestatie, g.prestatie) << g.nr;
        EXPECT_EQ(Entry(o, g.nr).Plaatsing, g.plaats) << g.nr;
    }
    // Team 6 has just a DNS and team 7 has no athlete. Both end at 0, so the -1 of an entry
    // without points is not added to a total.
    const int totalen[] = {9, 7, 6, 5, 5, 3, 0, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(c.Ploegen[static_cast<std::size_t>(i)]->Punten, totalen[i]) << i;
    }
}

// One real result without a place holds back the points of the whole event, also for the ranked
// winner. The results themselves are still stored.
TEST_F(OpslagTest, EersteDivisieZonderVolledigePlaatsbepalingHoudtPuntenAchter) {
    Competitie(2);
    TCategorie& c = Categorie("Mannen Senioren", 2);
    TOnderdeel& o = Onderdeel(c, "100m");
    Atleet(c, 0, 1, {&o});
    Atleet(c, 1, 2, {&o});
    Atleet(c, 1, 3, {&o});
    Kies(0, 0);
    Typ(1, "10.50", 1);
    Typ(2, "10.60", -1); // not ranked yet
    Typ(3, "DQ", -1);    // a result word needs no place

    const PrestatieOpslag r = SlaPrestatiesOp(p);

    EXPECT_FALSE(r.PuntenToegekend);
    // Exactly one message is expected, although three rows were handled.
    EXPECT_EQ(gebruiker.teksten(), std::vector<std::string>{kPuntenNaarPlaatsOnvolledig});
    EXPECT_EQ(r.Opgeslagen, 3);
    EXPECT_EQ(Entry(o, 2).Prestatie, "10.60");
    for (std::int32_t nr : {1, 2, 3}) {
        EXPECT_EQ(Entry(o, nr).Punten, -1) << nr;
    }
}

// The competition choice is the same as in the tests above, but this category lets several
// athletes of one team score. With T = 3 the places give 4, 2, nothing and 1.
TEST_F(OpslagTest, EreDivisieLaatIedereTellendeAtleetScoren) {
    Competitie(2);
    TCategorie& c = Categorie("Vrouwen Senioren ere divisie", 3);
    TOnderdeel& o = Onderdeel(c, "200m");
    Atleet(c, 0, 1, {&o});
    Atleet(c, 0, 2, {&o});
    Atleet(c, 0, 3, {&o});
    Atleet(c, 1, 4, {&o});
    // The mark sits on the entry, which exists only after the athlete has been entered.
    o.Prestatie(o.ZoekPrestatie(3))->TeltVoorPunten = 0;
    Kies(0, 0);
    Typ(1, "24.00", 1);
    Typ(2, "24.10", 2);
    Typ(3, "24.20", 3);
    Typ(4, "24.30", 4);

    SlaPrestatiesOp(p);

    EXPECT_EQ(Entry(o, 1).Punten, 4);  // T + 1
    EXPECT_EQ(Entry(o, 2).Punten, 2);  // the same team scores again
    EXPECT_EQ(Entry(o, 3).Punten, -1); // not marked to count
    // Fourth in the race but third among those who count, so 3 - 2 = 1; the athlete who does not
    // count uses up no rank.
    EXPECT_EQ(Entry(o, 4).Punten, 1);
    EXPECT_EQ(c.Ploegen[0]->Punten, 6);
}

// ------------------------------------------ points by federation table

TEST_F(OpslagTest, FederatieTabelTeltHetTellendAantalPerPloeg) {
    Competitie(3);
    TCategorie& c = Categorie("Mannen Senioren", 2);
    TOnderdeel& o = Onderdeel(c, "60m");
    // The best two of each team score. Number 1 would get 785 for 7.20 but is behind 7.00 and
    // 7.10, so his points become 0. Fractions are dropped: 7.10 works out at 824.99 and gives 824.
    o.TellendAantalDeelnemers = 2;
    // orva men's 60m: 19942.4 / x - 1983.8
    const struct {
        std::int32_t nr;
        int ploeg;
        const char* prestatie;
        std::uint8_t serie;
        int baan;
        int punten;
    } gevallen[] = {
        {1, 0, "7.20", 1, 3, 0}, // third of the team in performance order
        {2, 0, "7.00", 2, 1, 865}, {3, 0, "7.10", 1, 1, 824},
        {4, 1, "7.30", 2, 2, 748}, {5, 1, "", 1, 2, 0}, // no result: a counting row without points
    };
    for (const auto& g : gevallen) {
        Atleet(c, g.ploeg, g.nr, {&o});
    }
    Kies(0, 0);
    for (const auto& g : gevallen) {
        Typ(g.nr, g.prestatie);
        // Heats and lanes deliberately differ from start number order, so that the order check at
        // the end cannot pass by accident.
        Rij(g.nr).Serie = g.serie;
        Rij(g.nr).Baan = g.baan;
    }

    SlaPrestatiesOp(p);

    for (const auto& g : gevallen) {
        EXPECT_EQ(Entry(o, g.nr).Punten, g.punten) << g.nr;
    }
    EXPECT_EQ(c.Ploegen[0]->Punten, 865 + 824);
    EXPECT_EQ(c.Ploegen[1]->Punten, 748);
    // Back in heat and lane order.
    std::vector<std::int32_t> volgorde;
    // Choosing the counting athletes goes by performance, so the page order has to come back
    // afterwards: lanes 1 to 3 of heat 1 hold 3, 5 and 1, then heat 2 holds 2 and 4.
    for (const auto& rij : p.Uitslagen) {
        volgorde.push_back(rij.Startnummer);
    }
    EXPECT_EQ(volgorde, (std::vector<std::int32_t>{3, 5, 1, 2, 4}));
}

// A D costs 50 points but cannot push the score below zero. For 50.00 the table gives 713, or 663
// after the deduction; for 78.00 it gives 30, which ends at 0.
TEST_F(OpslagTest, EstafetteMetDVerliestVijftigPuntenEnTeltAlleenBesteClubploeg) {
    Competitie(6);
    TCategorie& c = Categorie("Jongens junioren C", 3);
    TOnderdeel& o = Onderdeel(c, "4x100m", Type::Estafette);
    o.TellendAantalDeelnemers = 1;
    // orva CD 4x100m: 95150 / x - 1189.5. In a competition a relay entry's
    // PloegNummer is its club team; a club's second relay team carries
    // another number and so gets a row of its own.
    auto ploeg = [&](int club, std::int32_t eerste, std::int32_t estafettePloeg) {
        // Two runners per team are enough here. The runner joins the club first and is entered
        // separately, because the team number of the entry may differ from the club.
        for (std::int32_t nr = eerste; nr < eerste + 2; ++nr) {
            Atleet(c, club, nr, {});
            o.SchrijfIn(nr, estafettePloeg);
        }
    };
    ploeg(0, 1, 0); // 50.00: 713
    ploeg(0, 3, 1); // 52.00: 640, second team of the same club
    ploeg(1, 5, 1); // 50.00 with D: 663
    ploeg(2, 7, 2); // 78.00 with D: 30 - 50 stays 0
    Kies(0, 0);
    // Eight entries become four rows, one per relay team. Two teams carry number 1 but belong to
    // different clubs, and they must not be merged into one row.
    ASSERT_EQ(p.Uitslagen.size(), 4u);
    Typ(1, "50.00");
    Typ(3, "52.00");
    Typ(5, "50.00", -1, 3);
    Typ(7, "78.00", -1, 3);

    const PrestatieOpslag r = SlaPrestatiesOp(p);

    // Counts rows, so four teams and not eight runners.
    EXPECT_EQ(r.Opgeslagen, 4);
    EXPECT_EQ(Entry(o, 1).Punten, 713);
    // The slower team of club 0 does not count and keeps -1, whereas the 0 of number 7 is a real
    // score after the deduction.
    EXPECT_EQ(Entry(o, 3).Punten, -1);
    EXPECT_EQ(Entry(o, 5).Punten, 663);
    EXPECT_EQ(Entry(o, 7).Punten, 0);
    EXPECT_EQ(Entry(o, 5).Kwalificatie, 3);
    EXPECT_EQ(Rij(3).Punten, -1);
    EXPECT_EQ(c.Ploegen[0]->Punten, 713);
    EXPECT_EQ(c.Ploegen[1]->Punten, 663);
    EXPECT_EQ(c.Ploegen[2]->Punten, 0);
}

// -------------------------------------------------- combined events

TEST_F(OpslagTest, MeerkampDeelKiestDeTabelVanDeCategorie) {
    const struct {
        const char* categorie;
        const char* gelijkAan; // a user-made category standing for another
        const char* deel;
        std::uint8_t standaard;
        std::uint8_t eigenTelling; // HeeftPuntentelling, scheme left at its defaults
        const char* prestatie;
        int punten;
    } gevallen[] = {
        {"Meisjes Groep 3", "", "40m", 1, 0, "8.00", 93}, // GAC: 100 - 0.5 / 0.075
        {"Eigen groep", "Meisjes Groep 3", "40m", 1, 0, "8.00", 93},
        {"Meisjes Groep 3", "", "40m", 0, 0, "8.00", 0},     // orva: no row for the group
        {"Mannen Senioren", "", "100m", 1, 0, "10.40", 999}, // iaaf
        {"Mannen Senioren", "", "100m", 1, 1, "10.40", 959}, // orva: 29550 / x - 1881.5
        {"Mannen Senioren", "", "100m", 0, 0, "10.40", 959},
    };
    for (const auto& g : gevallen) {
        // Each case starts from a new meet, so that categories and entries of the previous case do
        // not count along.
        p.NieuweWedstrijd();
        p.Wedstrijd->Datum = "01-06-2024";
        TCategorie& c = Categorie(g.categorie);
        if (*g.gelijkAan != '\0') {
            c.ZelfAangemaakt = 1;
            c.GelijkAanCategorie = g.gelijkAan;
        }
        TOnderdeel& m = Onderdeel(c, "Meerkamp");
        TOnderdeel& d = Deel(m, g.deel);
        // A second part that is not typed on. Its points show that the total is made from all
        // parts, not just from the one being saved.
        TOnderdeel& tweede = Deel(m, "Verspringen", Type::Springen, 11);
        d.Standaard = g.standaard;
        d.HeeftPuntentelling = g.eigenTelling;
        if (g.eigenTelling == 1) {
            d.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
        }
        Atleet(c, 0, 1, {&m});
        // This entry was made by entering the athlete in the combined event; the part itself was
        // never given to Atleet.
        tweede.Prestaties[0]->Punten = 100;
        Kies(0, 0, 0);
        Typ(1, g.prestatie, 1);

        SlaPrestatiesOp(p);

        EXPECT_EQ(Entry(d, 1).Punten, g.punten) << g.categorie << " " << g.deel;
        // The first case gives 93 + 100 = 193 as the combined total.
        EXPECT_EQ(Entry(m, 1).Punten, g.punten + 100) << g.categorie << " " << g.deel;
    }
}

TEST_F(OpslagTest, SamengevoegdOnderdeelSlaatOpInEigenCategorieMetEigenTabel) {
    TCategorie& mannen = Categorie("Mannen Senioren");
    TCategorie& vrouwen = Categorie("Vrouwen Senioren");
    TOnderdeel& mm = Onderdeel(mannen, "Meerkamp");
    TOnderdeel& md = Deel(mm, "100m");
    TOnderdeel& vm = Onderdeel(vrouwen, "Meerkamp");
    TOnderdeel& vd = Deel(vm, "100m");
    // Both parts point at category 0, event 0, part 0, the men's 100m. That makes it the host, and
    // its page shows the rows of both categories.
    for (TOnderdeel* d : {&md, &vd}) {
        d->SamenvoegenCategorie = 0;
        d->SamenvoegenOnderdeel = 0;
        d->SamenvoegenSubOnderdeel = 0;
    }
    Atleet(mannen, 0, 1, {&mm});
    Atleet(vrouwen, 0, 2, {&vm});
    // The host is selected by hand, since Kies would fill the page with the ordinary list instead
    // of the merged one.
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    p.HuidigSubOnderdeel = 0;
    VulSamengevoegdeUitslagen(p, md);
    ASSERT_EQ(p.Uitslagen.size(), 2u);
    Typ(1, "10.40", 1);
    Typ(2, "13.00", 2);

    const PrestatieOpslag r = SlaPrestatiesOp(p);

    EXPECT_EQ(r.Opgeslagen, 2);
    // The woman was typed on the men's page, but she must not gain an entry in the men's event.
    EXPECT_EQ(md.Prestaties.size(), 1u);
    EXPECT_EQ(Entry(vd, 2).Prestatie, "13.00");
    EXPECT_EQ(Entry(vd, 2).Plaatsing, 2);
    EXPECT_EQ(Entry(md, 1).Punten, 999);
    // The woman scores by the women's table (17.857 x 8^1.81), not by the
    // men's of the page she was typed on, and her own total follows.
    EXPECT_EQ(Entry(vd, 2).Punten, 769);
    // Her combined event has this one part, so the total equals the points of the part.
    EXPECT_EQ(Entry(vm, 2).Punten, 769);
    // The selection is the one the page had.
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
    EXPECT_EQ(p.HuidigSubOnderdeel, 0);
}

// A team keeps the totals of its best athletes, up to the number that may count; the rest are set
// to 0. In the first case 999 and 999 compete for one slot, and the athlete entered first gets it.
// An athlete without a result adds nothing, so the last case gives 999 + 861 = 1860 although three
// may count.
TEST_F(OpslagTest, TeamHoudtAlleenTellendeTotalenEnGelijkeTotalenVerschillenPerInschrijving) {
    Competitie(3);
    const struct {
        int tellend;
        const char* tijden[3];
        int totalen[3];
        int ploeg;
    } gevallen[] = {
        // Two equal totals at the boundary: the first entry keeps its points.
        {1, {"10.40", "10.40", "11.00"}, {999, 0, 0}, 999},
        {2, {"10.40", "10.40", "11.00"}, {999, 999, 0}, 1998},
        {2, {"11.00", "10.40", "10.40"}, {0, 999, 999}, 1998},
        {3, {"10.40", "11.00", ""}, {999, 861, 0}, 1860},
    };
    for (const auto& g : gevallen) {
        p.NieuweWedstrijd();
        Competitie(3);
        TCategorie& c = Categorie("Mannen Senioren");
        TOnderdeel& m = Onderdeel(c, "Meerkamp");
        m.TellendAantalDeelnemers = static_cast<std::uint8_t>(g.tellend);
        TOnderdeel& d = Deel(m, "100m");
        for (std::int32_t nr = 1; nr <= 3; ++nr) {
            Atleet(c, 0, nr, {&m});
        }
        Kies(0, 0, 0);
        for (std::int32_t nr = 1; nr <= 3; ++nr) {
            // Places simply follow the start number. In the third case the slowest athlete has
            // place 1 and still loses his total, so it is points that decide and not places.
            Typ(nr, g.tijden[nr - 1], nr);
        }

        SlaPrestatiesOp(p);

        for (std::int32_t nr = 1; nr <= 3; ++nr) {
            EXPECT_EQ(Entry(m, nr).Punten, g.totalen[nr - 1]) << g.tellend << " " << nr;
        }
        EXPECT_EQ(c.Ploegen[0]->Punten, g.ploeg) << g.tellend;
        // Dropping a total must not touch the part: in the first case number 2 has a total of 0
        // but still has points for his 100m.
        EXPECT_GT(Entry(d, 2).Punten, 0) << "the part keeps its own points";
    }
}

// The combined event is saved from its own page with nothing typed, so the totals have to come
// from the points already in the parts: 100 + 50 = 150 for number 1. Number 2 has points in one
// part only and keeps exactly those 120.
TEST_F(OpslagTest, MeerkampZelfOpgeslagenHoudtZijnTotalen) {
    const struct {
        std::uint8_t wedstrijdType;
        int tellend;
        int totalen[2];
    } gevallen[] = {
        {2, 0, {150, 120}}, // open meet: the totals of the parts
        {1, 1, {150, 0}},   // competition: only the counting member keeps his
    };
    for (const auto& g : gevallen) {
        p.NieuweWedstrijd();
        p.Wedstrijd->WedstrijdType = g.wedstrijdType;
        p.Wedstrijd->CompetitieKeuze = 3;
        TCategorie& c = Categorie("Mannen Senioren");
        TOnderdeel& m = Onderdeel(c, "Meerkamp");
        m.TellendAantalDeelnemers = static_cast<std::uint8_t>(g.tellend);
        TOnderdeel& a = Deel(m, "100m");
        TOnderdeel& b = Deel(m, "Verspringen", Type::Springen, 11);
        Atleet(c, 0, 1, {&m});
        Atleet(c, 0, 2, {&m});
        // Entries stand in the order in which the athletes were entered, so index 0 is number 1
        // and index 1 is number 2.
        a.Prestaties[0]->Punten = 100;
        b.Prestaties[0]->Punten = 50;
        a.Prestaties[1]->Punten = 120;
        Kies(0, 0);

        SlaPrestatiesOp(p);

        EXPECT_EQ(Entry(m, 1).Punten, g.totalen[0]) << int{g.wedstrijdType};
        EXPECT_EQ(Entry(m, 2).Punten, g.totalen[1]) << int{g.wedstrijdType};
        EXPECT_EQ(Rij(1).Punten, g.totalen[0]) << int{g.wedstrijdType};
    }
}

// ------------------------------------------------------ missing entries

TEST_F(OpslagTest, OntbrekendeInschrijvingWordtGemeldEnOvergeslagen) {
    const struct {
        int sub;
        const char* melding;
    } gevallen[] = {{-1, kFout3675}, {0, kFout3674}};
    for (const auto& g : gevallen) {
        p.NieuweWedstrijd();
        gebruiker.wis();
        TCategorie& c = Categorie("Jongens pupillen A");
        TOnderdeel& o = Onderdeel(c, "60m");
        o.Finale = 1;
        o.TypeSeries = 1;
        o.Onderdelen.push_back(std::make_unique<TOnderdeel>("60m - finale"));
        TOnderdeel& finale = *o.Onderdelen.back();
        finale.TypeOnderdeel = Type::Sprint;
        for (std::int32_t nr = 1; nr <= 3; ++nr) {
            Atleet(c, 0, nr, {&o});
            // Unlike the parts of a combined event, the final gets its entries here by hand, one
            // for each athlete.
            finale.SchrijfIn(nr, 0);
        }
        Kies(0, 0, g.sub);
        TOnderdeel& werk = g.sub < 0 ? o : finale;
        // Has to come after Kies: the page then still holds a row for number 2 while the entry
        // behind it is gone.
        werk.SchrijfUit(2); // gone since the list was made
        Typ(1, "9.10", 1);
        Typ(2, "9.20", 2);
        Typ(3, "9.30", 3);

        const PrestatieOpslag r = SlaPrestatiesOp(p);

        EXPECT_EQ(r.Opgeslagen, 2) << g.sub;
        EXPECT_EQ(r.Overgeslagen, 1) << g.sub;
        EXPECT_EQ(gebruiker.teksten(), std::vector<std::string>{g.melding}) << g.sub;
        // Number 3 comes after the lost entry, so this shows that saving goes on instead of
        // stopping at the gap.
        EXPECT_EQ(Entry(werk, 3).Prestatie, "9.30") << g.sub;
        EXPECT_EQ(Entry(werk, 1).Plaatsing, 1) << g.sub;
    }
}

// ------------------------------------------------------ points schemes

TEST_F(OpslagTest, PuntentellingVanHetOnderdeelGeeftDePunten) {
    // The flag and the scheme belong together, so both are set here. The reference stays valid
    // because the event holds the scheme by pointer.
    auto telling = [](TOnderdeel& o) -> TPuntentelling& {
        o.HeeftPuntentelling = 1;
        o.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
        return *o.Puntentellingen.back();
    };
    TCategorie& c = Categorie("Jongens pupillen A");
    TOnderdeel& metTelling = Onderdeel(c, "Sprint");
    TPuntentelling& t = telling(metTelling);
    t.Atleet1 = "1";
    t.Punten1 = "15";
    t.AtleetVan = "2";
    t.AtleetTot = "4";
    t.PuntenVan = "10";
    t.PuntenTot = "8";
    TOnderdeel& leeg = Onderdeel(c, "60m"); // a scheme at its defaults scores nothing
    telling(leeg);
    TOnderdeel& meerkamp = Onderdeel(c, "Meerkamp");
    TOnderdeel& deel = Deel(meerkamp, "40m");
    // A formula works on the result instead of the place, with x as the time in seconds: 2 x 8.55
    // = 17.1, stored as 17.
    telling(deel).Formule = "2x";
    for (std::int32_t nr = 1; nr <= 5; ++nr) {
        Atleet(c, 0, nr, {&metTelling, &leeg, &meerkamp});
    }
    const char* tijden[] = {"9.00", "9.10", "9.20", "9.30", "DNS"};
    const int plaatsen[] = {1, 2, 3, 4, -1};
    for (int e : {0, 1}) {
        Kies(0, e);
        for (std::int32_t nr = 1; nr <= 5; ++nr) {
            Typ(nr, tijden[nr - 1], plaatsen[nr - 1]);
        }
        SlaPrestatiesOp(p);
    }
    // The combined event is handled apart from the loop because its part has to be selected, not
    // the event itself.
    Kies(0, 2, 0);
    Typ(1, "8.00", 1);
    Typ(2, "8.55", 2);
    SlaPrestatiesOp(p);

    const int verwacht[] = {15, 10, 9, 8, -1};
    for (std::int32_t nr = 1; nr <= 5; ++nr) {
        EXPECT_EQ(Entry(metTelling, nr).Punten, verwacht[nr - 1]) << nr;
        EXPECT_EQ(Entry(leeg, nr).Punten, -1) << nr;
    }
    EXPECT_EQ(Entry(deel, 1).Punten, 16); // 2 x 8.00 s
    EXPECT_EQ(Entry(deel, 2).Punten, 17); // fraction dropped
    EXPECT_EQ(Entry(meerkamp, 2).Punten, 17);
}

// The scheme runs from 30 for rank 1 to 10 for rank 3, so rank 2 gives 20. Number 3 finished
// third, which would give 10 by place, but his team is the second one to score.
TEST_F(OpslagTest, PuntentellingInEersteDivisieGebruiktDeRangVanDePloeg) {
    Competitie(2);
    TCategorie& c = Categorie("Mannen Senioren", 3);
    TOnderdeel& o = Onderdeel(c, "Sprint");
    o.HeeftPuntentelling = 1;
    o.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    TPuntentelling& t = *o.Puntentellingen.back();
    t.AtleetVan = "1";
    t.AtleetTot = "3";
    t.PuntenVan = "30";
    t.PuntenTot = "10";
    Atleet(c, 0, 1, {&o});
    Atleet(c, 0, 2, {&o});
    Atleet(c, 1, 3, {&o});
    Kies(0, 0);
    Typ(1, "10.00", 1);
    Typ(2, "10.10", 2); // same team: no points, and no rank taken
    Typ(3, "10.20", 3);

    SlaPrestatiesOp(p);

    EXPECT_EQ(Entry(o, 1).Punten, 30);
    EXPECT_EQ(Entry(o, 2).Punten, -1);
    EXPECT_EQ(Entry(o, 3).Punten, 20); // second-ranked team
}

// ------------------------------------------------------------ afterwards

TEST_F(OpslagTest, NaOpslaanIsDeWedstrijdGewijzigdEnHetSchemaBijgewerkt) {
    TCategorie& c = Categorie("Jongens pupillen A");
    TOnderdeel& o = Onderdeel(c, "60m");
    Atleet(c, 0, 1, {&o});
    Kies(0, 0);
    Typ(1, "9.10", 1);
    Rij(1).Wind = "+1.2";
    // Everything that saving should change starts at another value: the page marked as changed,
    // the meet as unchanged and the schedule empty. Otherwise the checks below could pass without
    // saving doing anything.
    p.PaginaWijziging = 4;
    p.Gewijzigd = 0;
    // The selected team and athlete are set to a known value because saving must leave them alone.
    p.HuidigePloeg = 0;
    p.HuidigeDeelnemer = 0;
    p.Chronoloog.clear();

    const PrestatieOpslag r = SlaPrestatiesOp(p);

    EXPECT_EQ(r.Opgeslagen, 1);
    EXPECT_EQ(Entry(o, 1).Wind, "+1.2");
    EXPECT_EQ(Entry(o, 1).Punten, -1); // no points outside a competition
    EXPECT_EQ(p.PaginaWijziging, 0);
    EXPECT_EQ(p.Gewijzigd, 1);
    // The list was emptied above, so its one element can only have been put there by saving.
    EXPECT_EQ(p.Chronoloog.size(), 1u);
    EXPECT_EQ(p.HuidigePloeg, 0);
    EXPECT_EQ(p.HuidigeDeelnemer, 0);
}

} // namespace
} // namespace zul
