/*
 * Exercises the records of a meet and the operations on participants: entering them in events,
 * moving them to another category, removing them and adding up team points. Most of the tests on
 * moving and removing share a fixture with a filled old and new category and a selected
 * participant. The category and start number go to the function as arguments, while the team and
 * the position in it come from the selection in Programma, and the two have to agree. Tests of
 * refused calls therefore check that participants, entries and the change mark stay as they were.
 * The last tests cover names within a team, points and competition teams.
 */
#include <gtest/gtest.h>

#include "model/deelnemerbeheer.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;
using test::MaakTestSub;
using test::Startnummers;

using Nummers = std::vector<std::int32_t>;

TEST(Records, NieuweRecordsHebbenHunStandaardwaarden) {
    const TPrestatie pr(42);
    EXPECT_EQ(pr.Startnummer, 42);
    EXPECT_EQ(pr.Prestatie, "");
    EXPECT_EQ(pr.BestePrestatie, "");
    EXPECT_EQ(pr.Wind, "");
    EXPECT_EQ(pr.Serie, 0);
    EXPECT_EQ(pr.Baan, 0);
    EXPECT_EQ(pr.Kwalificatie, 0);
    // Place, points and team number start at -1, because 0 is a valid team index and a possible
    // score.
    EXPECT_EQ(pr.Plaatsing, -1);
    EXPECT_EQ(pr.Punten, -1);
    EXPECT_EQ(pr.PloegNummer, -1);
    EXPECT_EQ(pr.EstafettePositie, 0);
    EXPECT_EQ(pr.EstafettePloeg, 0);
    EXPECT_EQ(pr.Groep, 1);
    EXPECT_EQ(pr.TeltVoorPunten, 1);
    EXPECT_TRUE(pr.Pogingen.empty());

    const TDeelnemer d(7);
    EXPECT_EQ(d.Startnummer, 7);
    EXPECT_EQ(d.Licentienummer, 0);
    EXPECT_EQ(d.Geslacht, 1);
    EXPECT_EQ(d.ReserveGetal, 0);
    EXPECT_EQ(d.Categorie, "");
    // A participant keeps the team index as text, so no team is an empty string here and not -1 as
    // in an entry.
    EXPECT_EQ(d.PloegNummer, "");
    EXPECT_EQ(d.AantalOnderdelen, 0);
    EXPECT_EQ(d.AantalEstafettes, 0);
    EXPECT_EQ(d.ReserveByte, 2);

    const TPuntentelling t;
    EXPECT_EQ(t.Formule, "");
    // These fields hold text as well, and a new record has the text 0 in them, not an empty one.
    // The loop goes over pointers to check them all alike.
    for (const auto* veld :
         {&t.PuntenMax, &t.PuntenMin, &t.AtleetVan, &t.PuntenVan, &t.AtleetTot, &t.PuntenTot,
          &t.Atleet1, &t.Punten1, &t.Atleet2, &t.Punten2, &t.Atleet3, &t.Punten3, &t.Reserve[0],
          &t.Reserve[1], &t.Reserve[2], &t.Reserve[3]}) {
        EXPECT_EQ(*veld, "0");
    }
    EXPECT_EQ(t.ReserveByte, 0);

    // A name of 35 characters is cut to 30 by the constructor itself.
    const TPloeg ploeg(std::string(35, 'p'), 4);
    EXPECT_EQ(ploeg.Naam, std::string(30, 'p'));
    EXPECT_EQ(ploeg.Nummer, 4);
    EXPECT_EQ(ploeg.Punten, 0);
    EXPECT_EQ(ploeg.Lootvolgorde, 0);
    EXPECT_EQ(ploeg.BeginPunten, 0);
    EXPECT_TRUE(ploeg.Deelnemers.empty());
}

// A text that is too long is cut off without an error. The wind shows that this is no rounding:
// +1.25 has five characters, four fit, and +1.2 is left.
TEST(Records, TekstenWordenOpHunCapaciteitGeknipt) {
    TPrestatie pr(1);
    pr.Prestatie = "12345678901";
    pr.Wind = "+1.25";
    TDeelnemer d(1);
    d.Vereniging = std::string(26, 'v');
    d.Geboortedatum = "01-01-19900";
    EXPECT_EQ(pr.Prestatie, "1234567890");
    EXPECT_EQ(pr.Wind, "+1.2");
    EXPECT_EQ(d.Vereniging.size(), 25u);
    EXPECT_EQ(d.Geboortedatum, "01-01-1990");
}

TEST(Inschrijven, MeerkampKrijgtParalleleInschrijvingen) {
    TOnderdeel meerkamp("Vijfkamp");
    // This flag decides whether SchrijfIn also enters the athlete in the parts. The parts
    // themselves are held in Onderdelen, as are the rounds of an ordinary event.
    meerkamp.IsMeerkamp = 1;
    MaakTestSub(meerkamp, "60m horden");
    MaakTestSub(meerkamp, "Hoogspringen", Type::HoogPolshoog);

    SchrijfIn(meerkamp, 5, 0);
    SchrijfIn(meerkamp, 9, 2);
    SchrijfIn(meerkamp, 5, 0); // already entered: not twice

    EXPECT_EQ(Startnummers(meerkamp), (Nummers{5, 9}));
    for (const auto& deel : meerkamp.Onderdelen) {
        // The parts hold the same start numbers in the same order as the main event, so one index
        // points to the same athlete everywhere: index 1 is number 9 with team 2.
        EXPECT_EQ(Startnummers(*deel), (Nummers{5, 9})) << deel->Naam;
        EXPECT_EQ(deel->Prestaties[1]->PloegNummer, 2);
    }
    EXPECT_EQ(meerkamp.Prestaties[1]->PloegNummer, 2);

    // An ordinary event with rounds: the rounds get nothing at entry.
    TOnderdeel honderd("100m");
    // With Finale set and IsMeerkamp not, the item in Onderdelen is a round and stays empty.
    honderd.Finale = 1;
    MaakTestSub(honderd, "100m - finale");
    SchrijfIn(honderd, 5, 0);
    EXPECT_EQ(Startnummers(honderd), (Nummers{5}));
    EXPECT_TRUE(honderd.Onderdelen[0]->Prestaties.empty());
}

TEST(Inschrijven, VoegDeelnemerToeZetHetPloegnummer) {
    TCategorie c("A");
    c.Ploegen.push_back(std::make_unique<TPloeg>("Een", 0));
    c.Ploegen.push_back(std::make_unique<TPloeg>("Twee", 0));
    EXPECT_TRUE(VoegDeelnemerToe(c, 1, std::make_unique<TDeelnemer>(3)));
    // Stores the index of the team within the category, as text. Both teams were made with number
    // 0, so the value 1 can only come from the index.
    EXPECT_EQ(c.Ploegen[1]->Deelnemers[0]->PloegNummer, "1");
    EXPECT_FALSE(VoegDeelnemerToe(c, 1, std::make_unique<TDeelnemer>(3))); // not twice
    EXPECT_FALSE(VoegDeelnemerToe(c, 2, std::make_unique<TDeelnemer>(4))); // no such team
    EXPECT_FALSE(VoegDeelnemerToe(c, -1, std::make_unique<TDeelnemer>(4)));
    // A missing participant is refused, just like a duplicate start number or a team index out of
    // range, and the counts below confirm that no refused call added anyone.
    EXPECT_FALSE(VoegDeelnemerToe(c, 0, nullptr));
    EXPECT_EQ(c.Ploegen[1]->AantalDeelnemers(), 1);
    EXPECT_EQ(c.Ploegen[0]->AantalDeelnemers(), 0);
}

class WijzigCategorieTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TWedstrijd& w() { return *p.Wedstrijd; }
    // These point into the meet of p and own nothing. The categories are held there by pointer, so
    // tests can add further ones without making these two invalid.
    TCategorie* mjc = nullptr;
    TCategorie* mjb = nullptr;

    // Gives both categories the same combined event, with the hurdles as part 0 and the high jump
    // as part 1. The tests use those positions directly. Setting IsMeerkamp before anyone is
    // entered matters, because SchrijfIn would otherwise leave the parts empty.
    static TOnderdeel& Meerkamp(TCategorie& c) {
        TOnderdeel& m = MaakTestOnderdeel(c, "Vijfkamp", Type::Meerkamp, 15);
        m.IsMeerkamp = 1;
        MaakTestSub(m, "80m horden");
        MaakTestSub(m, "Hoogspringen", Type::HoogPolshoog, 9);
        return m;
    }

    void SetUp() override {
        // Takes index 0, which makes the old category 1 and the new one 2. The tests pass these
        // indices as they are.
        MaakTestCategorie(w(), "Mannen");
        mjc = &MaakTestCategorie(w(), "Meisjes Junioren C");
        mjb = &MaakTestCategorie(w(), "Meisjes Junioren B");
        MaakTestDeelnemer(*mjc, 0, 1);
        // Number 2 comes to stand at position 1 of its team, after number 1. The first name serves
        // to recognise this participant after a move.
        MaakTestDeelnemer(*mjc, 0, 2).Voornaam = "Anna";
        MaakTestDeelnemer(*mjb, 0, 3);

        // Old category: 100m and Kogelstoten hold 2; the combined event
        // holds 1 and 2 (2 at position 1).
        TOnderdeel& honderd = MaakTestOnderdeel(*mjc, "100m");
        MaakTestPrestatie(honderd, 1, "13.10");
        TPrestatie& oud = MaakTestPrestatie(honderd, 2, "12.85");
        // Seed, wind and place are filled so that a move can show which values are carried and
        // which are left behind.
        oud.BestePrestatie = "12.90";
        oud.Wind = "+1.0";
        oud.Plaatsing = 1;
        MaakTestPrestatie(MaakTestOnderdeel(*mjc, "Kogelstoten", Type::Werpen, 11), 2, "10.12");
        TOnderdeel& mk = Meerkamp(*mjc);
        SchrijfIn(mk, 1, 0);
        SchrijfIn(mk, 2, 0);
        mk.Onderdelen[0]->Prestaties[1]->Prestatie = "12.40";
        // Points, place, heat and attempts in the parts have the same purpose: after the move they
        // should be back at their defaults.
        mk.Onderdelen[0]->Prestaties[1]->Punten = 812;
        mk.Onderdelen[0]->Prestaties[1]->BestePrestatie = "12.30";
        mk.Onderdelen[0]->Prestaties[1]->Plaatsing = 2;
        mk.Onderdelen[0]->Prestaties[1]->Serie = 1;
        mk.Onderdelen[1]->Prestaties[1]->Prestatie = "155";
        mk.Onderdelen[1]->Prestaties[1]->Pogingen = {"o", "xo"};

        // New category: 100m, Speerwerpen and the combined event, in
        // which 3 already stands at position 0.
        MaakTestOnderdeel(*mjb, "Speerwerpen", Type::Werpen, 11);
        MaakTestOnderdeel(*mjb, "100m");
        SchrijfIn(Meerkamp(*mjb), 3, 0);

        // Selects number 2: category 1, team 0, position 1. Tests that act on someone else change
        // the selection first.
        p.HuidigeCategorie = 1;
        p.HuidigePloeg = 0;
        p.HuidigeDeelnemer = 1;
    }
};

TEST_F(WijzigCategorieTest, ResultatenVanGelijknamigeOnderdelenGaanMee) {
    ASSERT_TRUE(WijzigCategorie(p, 1, 2, "Meisjes Junioren B"));

    // The participant now stands in the new category's team.
    EXPECT_EQ(mjc->Ploegen[0]->IndexDeelnemer(2), -1);
    const int i = mjb->Ploegen[0]->IndexDeelnemer(2);
    ASSERT_GE(i, 0);
    const TDeelnemer& d = *mjb->Ploegen[0]->Deelnemers[static_cast<std::size_t>(i)];
    EXPECT_EQ(d.Voornaam, "Anna");
    // Both the category name and the team index in the participant are rewritten for the new
    // place.
    EXPECT_EQ(d.Categorie, "Meisjes Junioren B");
    EXPECT_EQ(d.PloegNummer, "0");

    // 100m exists in both: result and seed are carried, the rest is not.
    const TOnderdeel& nieuw100 = *mjb->Onderdelen[1];
    // Only number 2 is in this list, since the result of number 1 belongs to someone who stays
    // behind.
    ASSERT_EQ(Startnummers(nieuw100), (Nummers{2}));
    const TPrestatie& pr = *nieuw100.Prestaties[0];
    EXPECT_EQ(pr.Prestatie, "12.85");
    EXPECT_EQ(pr.BestePrestatie, "12.90");
    EXPECT_EQ(pr.PloegNummer, 0);
    EXPECT_EQ(pr.Wind, "");
    EXPECT_EQ(pr.Plaatsing, -1);
    // Kogelstoten does not exist there: dropped; nothing in Speerwerpen.
    EXPECT_TRUE(mjb->Onderdelen[0]->Prestaties.empty());
    // The old entries must be gone from the main events and from their parts; a leftover part
    // entry would break the equal order of the two lists.
    for (const auto& o : mjc->Onderdelen) {
        EXPECT_EQ(o->ZoekPrestatie(2), -1) << o->Naam;
        for (const auto& deel : o->Onderdelen) {
            EXPECT_EQ(deel->ZoekPrestatie(2), -1) << deel->Naam;
        }
    }
    EXPECT_EQ(Startnummers(*mjc->Onderdelen[0]), (Nummers{1}));

    // Combined event: part records copied position by position.
    const TOnderdeel& mk = *mjb->Onderdelen[2];
    // Number 3 was there first, so number 2 is appended behind it and its part records are at
    // index 1.
    EXPECT_EQ(Startnummers(mk), (Nummers{3, 2}));
    ASSERT_EQ(mk.Onderdelen.size(), 2u);
    for (const auto& deel : mk.Onderdelen) {
        EXPECT_EQ(Startnummers(*deel), (Nummers{3, 2})) << deel->Naam;
    }
    // Each part carries result and seed only, like the main entry; the
    // points of the old category's table are not carried.
    const TPrestatie& deel0 = *mk.Onderdelen[0]->Prestaties[1];
    EXPECT_EQ(deel0.Prestatie, "12.40");
    EXPECT_EQ(deel0.BestePrestatie, "12.30");
    EXPECT_EQ(deel0.Punten, -1);
    EXPECT_EQ(deel0.Plaatsing, -1);
    EXPECT_EQ(deel0.Serie, 0);
    EXPECT_EQ(deel0.PloegNummer, 0);
    EXPECT_EQ(mk.Onderdelen[1]->Prestaties[1]->Prestatie, "155");
    EXPECT_TRUE(mk.Onderdelen[1]->Prestaties[1]->Pogingen.empty());
    EXPECT_EQ(mk.Onderdelen[0]->Prestaties[0]->Prestatie, ""); // 3's record untouched
    EXPECT_EQ(p.Gewijzigd, 1);
}

// In a competition the participant changes category without the entries. The 100m exists in both
// categories, so outside a competition the 14.00 would have gone along; here the old entry is
// removed and no new one is made.
TEST_F(WijzigCategorieTest, InEenCompetitieGaanGeenResultatenMee) {
    w().WedstrijdType = 1;
    w().CompetitieKeuze = 4;
    for (TCategorie* c : {mjc, mjb}) {
        // Gives both categories the team at the same index, 1, so this test does not depend on how
        // the new team is looked up.
        c->Ploegen.push_back(std::make_unique<TPloeg>("AV Twee", 1));
    }
    MaakTestDeelnemer(*mjc, 1, 8);
    MaakTestPrestatie(*mjc->Onderdelen[0], 8, "14.00");
    // Number 8 is the only member of the second team, hence position 0.
    p.HuidigePloeg = 1;
    p.HuidigeDeelnemer = 0;

    ASSERT_TRUE(WijzigCategorie(p, 1, 8, "Meisjes Junioren B"));
    EXPECT_EQ(mjb->Ploegen[1]->IndexDeelnemer(8), 0);
    EXPECT_EQ(mjb->Ploegen[1]->Deelnemers[0]->PloegNummer, "1");
    EXPECT_EQ(mjb->Onderdelen[1]->ZoekPrestatie(8), -1);
    EXPECT_EQ(mjc->Onderdelen[0]->ZoekPrestatie(8), -1);
}

TEST_F(WijzigCategorieTest, OnmogelijkeWijzigingLaatAllesStaan) {
    struct Geval {
        int oud;
        std::int32_t startnummer;
        const char* nieuw;
        int ploeg, deelnemer;
    } gevallen[] = {
        {1, 2, "Onbekend", 0, 1},           // no such category
        {1, 2, "Meisjes Junioren C", 0, 1}, // the same category
        {5, 2, "Meisjes Junioren B", 0, 1}, // old category out of range
        {1, 1, "Meisjes Junioren B", 0, 1}, // the position holds someone else
        {1, 2, "Meisjes Junioren B", 0, 7}, // no participant there
        {1, 2, "Meisjes Junioren B", 3, 1}, // no such team
    };
    // The rows share one meet without a reset. That works because a refused change leaves
    // everything as it was, so the counts hold after each row.
    for (const auto& g : gevallen) {
        p.HuidigePloeg = g.ploeg;
        p.HuidigeDeelnemer = g.deelnemer;
        EXPECT_FALSE(WijzigCategorie(p, g.oud, g.startnummer, g.nieuw)) << g.nieuw;
        EXPECT_EQ(mjc->Ploegen[0]->AantalDeelnemers(), 2);
        EXPECT_EQ(mjb->Ploegen[0]->AantalDeelnemers(), 1);
        EXPECT_EQ(Startnummers(*mjc->Onderdelen[0]), (Nummers{1, 2}));
    }
    EXPECT_EQ(p.Gewijzigd, 0);
}

TEST_F(WijzigCategorieTest, NaarEenCategorieZonderPloegOfMetAndereDelen) {
    // The new category has no team yet and a combined event with one part
    // more than the old one.
    TCategorie& leeg = MaakTestCategorie(w(), "Meisjes Junioren A", 0);
    TOnderdeel& mk = Meerkamp(leeg);
    MaakTestSub(mk, "800m", Type::LoopTijd);
    // And the old combined event of another participant has no parts at all.
    TOnderdeel& zonderDelen = MaakTestOnderdeel(*mjc, "Tienkamp", Type::Meerkamp, 15);
    zonderDelen.IsMeerkamp = 1;
    // The main event has no parts yet, so number 2 gets a main entry and no part results that
    // could be copied.
    SchrijfIn(zonderDelen, 2, 0);
    TOnderdeel& nieuwZonder = MaakTestOnderdeel(leeg, "Tienkamp", Type::Meerkamp, 15);
    nieuwZonder.IsMeerkamp = 1;
    MaakTestSub(nieuwZonder, "100m");

    ASSERT_TRUE(WijzigCategorie(p, 1, 2, "Meisjes Junioren A"));
    // Outside a competition a missing team is no obstacle: the move makes one with an empty name
    // and puts the participant in it.
    ASSERT_EQ(leeg.AantalPloegen(), 1);
    EXPECT_EQ(leeg.Ploegen[0]->Naam, "");
    EXPECT_EQ(leeg.Ploegen[0]->Nummer, 3);
    EXPECT_EQ(leeg.Ploegen[0]->IndexDeelnemer(2), 0);
    for (const auto& deel : mk.Onderdelen) {
        // Also holds for the 800m, which the old category lacks: the athlete is entered in each
        // part, with an empty result where there is nothing to copy.
        EXPECT_EQ(Startnummers(*deel), (Nummers{2})) << deel->Naam;
    }
    EXPECT_EQ(mk.Onderdelen[1]->Prestaties[0]->Prestatie, "155");
    EXPECT_EQ(mk.Onderdelen[2]->Prestaties[0]->Prestatie, ""); // no old part to copy
    EXPECT_EQ(Startnummers(nieuwZonder), (Nummers{2}));
    EXPECT_EQ(Startnummers(*nieuwZonder.Onderdelen[0]), (Nummers{2}));

    // A competition category without that team takes nobody.
    w().WedstrijdType = 1;
    TCategorie& zonderPloeg = MaakTestCategorie(w(), "Meisjes Junioren D", 0);
    p.HuidigePloeg = 0;
    // Number 2 has left, so number 1 is the remaining member, at position 0.
    p.HuidigeDeelnemer = 0;
    EXPECT_FALSE(WijzigCategorie(p, 1, 1, "Meisjes Junioren D"));
    EXPECT_TRUE(zonderPloeg.Ploegen.empty());
    EXPECT_EQ(mjc->Ploegen[0]->IndexDeelnemer(1), 0);
}

TEST_F(WijzigCategorieTest, EntriesInEenDerdeCategorieHoudenHetXTeken) {
    // 2 also runs the men's 100m: after the move it is still entered in
    // two categories.
    MaakTestPrestatie(MaakTestOnderdeel(*w().Categorieen[0], "100m"), 2, "12.50");

    ASSERT_TRUE(WijzigCategorie(p, 1, 2, "Meisjes Junioren B"));
    const TDeelnemer* d = w().VindDeelnemer(2);
    ASSERT_NE(d, nullptr);
    // An x takes the place of the category name when a participant has entries in more than one
    // category. In the plain move, with entries in the new category only, the name itself is
    // stored.
    EXPECT_EQ(d->Categorie, "x");
    EXPECT_EQ(d->AantalOnderdelen, 3); // 100m and Vijfkamp here, the men's 100m
    EXPECT_EQ(Startnummers(*w().Categorieen[0]->Onderdelen[0]), (Nummers{2}));
}

TEST_F(WijzigCategorieTest, MeerkampDelenGaanOpNaamMee) {
    // The old three-event starts with 40m, the new one lacks it and holds
    // its parts in another order.
    auto driekamp = [](TCategorie& c, std::initializer_list<const char*> delen) -> TOnderdeel& {
        TOnderdeel& m = MaakTestOnderdeel(c, "Driekamp", Type::Meerkamp, 15);
        m.IsMeerkamp = 1;
        for (const char* deel : delen) {
            MaakTestSub(m, deel);
        }
        return m;
    };
    // These become categories 3 and 4. The move below names the old one by index and the new one
    // by name.
    TCategorie& a = MaakTestCategorie(w(), "Pupillen A");
    TCategorie& b = MaakTestCategorie(w(), "Pupillen B");
    MaakTestDeelnemer(a, 0, 9);
    TOnderdeel& oud = driekamp(a, {"40m", "Verspringen", "Balwerpen"});
    SchrijfIn(oud, 9, 0);
    const char* resultaten[] = {"7.10", "310", "25.00"};
    for (std::size_t k = 0; k < 3; ++k) {
        oud.Onderdelen[k]->Prestaties[0]->Prestatie = resultaten[k];
    }
    TOnderdeel& nieuw = driekamp(b, {"Balwerpen", "60m", "Verspringen"});
    // Number 9 is alone in its team, so it is at position 0; the selected team is still 0 from
    // SetUp.
    p.HuidigeDeelnemer = 0;

    ASSERT_TRUE(WijzigCategorie(p, 3, 9, "Pupillen B"));
    std::vector<std::string> gekregen;
    for (const auto& deel : nieuw.Onderdelen) {
        ASSERT_EQ(Startnummers(*deel), (Nummers{9})) << deel->Naam;
        gekregen.push_back(deel->Prestaties[0]->Prestatie);
    }
    // Balwerpen and Verspringen find their own results although they stand elsewhere, 60m had no
    // counterpart, and the 7.10 of the 40m is dropped. Copying by position would have given 7.10,
    // 310 and 25.00.
    EXPECT_EQ(gekregen, (std::vector<std::string>{"25.00", "", "310"}));
}

TEST_F(WijzigCategorieTest, EstafetteInschrijvingKrijgtGeenPloeg) {
    MaakTestPrestatie(MaakTestOnderdeel(*mjc, "4x100m", Type::Estafette), 2, "52.00");
    const TOnderdeel& nieuw = MaakTestOnderdeel(*mjb, "4x100m", Type::Estafette);

    ASSERT_TRUE(WijzigCategorie(p, 1, 2, "Meisjes Junioren B"));
    ASSERT_EQ(Startnummers(nieuw), (Nummers{2}));
    // The relay entry keeps its result but gets -1 as team, while the 100m entry made by the same
    // move gets team index 0.
    EXPECT_EQ(nieuw.Prestaties[0]->PloegNummer, -1);
    EXPECT_EQ(nieuw.Prestaties[0]->Prestatie, "52.00");
    EXPECT_EQ(mjb->Onderdelen[1]->Prestaties[0]->PloegNummer, 0); // the 100m keeps its team
}

TEST_F(WijzigCategorieTest, StartnummerAlInDeNieuweCategorieWordtGeweigerd) {
    // A damaged file holds 2 in the new category too.
    MaakTestDeelnemer(*mjb, 0, 2).Voornaam = "Bea";

    EXPECT_FALSE(WijzigCategorie(p, 1, 2, "Meisjes Junioren B"));
    EXPECT_EQ(gebruiker.teksten(),
              (std::vector<std::string>{"Startnummer 2 komt al voor in de categorie Meisjes "
                                        "Junioren B. De categorie van deze atleet is niet "
                                        "gewijzigd."}));
    // The check on the name shows that Anna is still in her old place, and the lines after it that
    // her entries are too.
    EXPECT_EQ(mjc->Ploegen[0]->Deelnemers[1]->Voornaam, "Anna");
    EXPECT_EQ(Startnummers(*mjc->Onderdelen[0]), (Nummers{1, 2}));
    EXPECT_EQ(Startnummers(*mjc->Onderdelen[1]), (Nummers{2}));
    EXPECT_TRUE(mjb->Onderdelen[1]->Prestaties.empty());
    EXPECT_EQ(mjb->Ploegen[0]->AantalDeelnemers(), 2);
    EXPECT_EQ(p.Gewijzigd, 0);
}

TEST_F(WijzigCategorieTest, CompetitieAtleetGaatNaarDePloegVanZijnClub) {
    w().WedstrijdType = 1;
    w().CompetitieKeuze = 4;
    // Removes the unnamed starting teams, so that the club names alone fix the indices in both
    // categories.
    mjc->Ploegen.clear();
    mjb->Ploegen.clear();
    for (const char* club : {"AV Een", "AV Twee"}) {
        mjc->Ploegen.push_back(std::make_unique<TPloeg>(club, 1));
    }
    for (const char* club : {"AV Twee", "AV Drie"}) {
        mjb->Ploegen.push_back(std::make_unique<TPloeg>(club, 2));
    }
    MaakTestDeelnemer(*mjc, 0, 4);
    MaakTestDeelnemer(*mjc, 1, 8);

    // AV Twee is team 1 in the old category and team 0 in the new one.
    p.HuidigePloeg = 1;
    // Selects number 8, the only member of AV Twee.
    p.HuidigeDeelnemer = 0;
    ASSERT_TRUE(WijzigCategorie(p, 1, 8, "Meisjes Junioren B"));
    // The new team is found by club name. Keeping index 1 would have put the athlete in AV Drie,
    // which is checked to be empty.
    EXPECT_EQ(mjb->Ploegen[0]->IndexDeelnemer(8), 0);
    EXPECT_EQ(mjb->Ploegen[0]->Deelnemers[0]->PloegNummer, "0");
    EXPECT_TRUE(mjb->Ploegen[1]->Deelnemers.empty());
    EXPECT_TRUE(gebruiker.berichten().empty());

    // AV Een has no team in the new category: refused, nothing moves.
    p.HuidigePloeg = 0;
    // The successful move has set the mark, so it is cleared to show that the refused one leaves
    // it alone.
    p.Gewijzigd = 0;
    EXPECT_FALSE(WijzigCategorie(p, 1, 4, "Meisjes Junioren B"));
    EXPECT_EQ(gebruiker.teksten(),
              (std::vector<std::string>{"De ploeg AV Een bestaat niet in de categorie Meisjes "
                                        "Junioren B. Voeg deze ploeg eerst toe; de categorie van "
                                        "deze atleet is niet gewijzigd."}));
    EXPECT_EQ(mjc->Ploegen[0]->IndexDeelnemer(4), 0);
    EXPECT_EQ(p.Gewijzigd, 0);
}

// Calls the operations on a meet without categories and then on an empty category. Lookups have to
// answer with -1, a null pointer, false or 0, and the user gets no message.
TEST(LegeWedstrijd, BewerkingenOpNietsDoenNiets) {
    test::ScriptedGebruiker gebruiker;
    Programma p(gebruiker);
    TWedstrijd& w = *p.Wedstrijd;
    EXPECT_EQ(w.ZoekDeelnemer(0, 0, "", "", "", ""), -1);
    EXPECT_EQ(w.VindDeelnemer(1), nullptr);
    w.TelOnderdelenDeelnemers();
    w.ZetTijdwaarneming(1);
    w.ZetWindmeting(0);
    EXPECT_FALSE(WijzigCategorie(p, 0, 1, "A"));
    EXPECT_EQ(VerwijderDeelnemer(p, 0, 1), nullptr);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 0, "AV"), -1);
    TPloeg ploeg("", 0);
    ploeg.BeginPunten = 3;
    BerekenPloegPunten(p, ploeg, 0);
    // Without a category there are no entries to add, so the total is just the 3 starting points.
    EXPECT_EQ(ploeg.Punten, 3);

    // A category without teams or events.
    MaakTestCategorie(w, "Leeg", 0);
    // Selects the empty category, so the calls below run into missing teams and events and no
    // longer into a missing category.
    p.HuidigeCategorie = 0;
    EXPECT_EQ(p.PloegVanDeelnemer(1), -1);
    EXPECT_EQ(p.Ploeg(), nullptr);
    EXPECT_FALSE(p.IsIngeschreven(1));
    EXPECT_EQ(VerwijderDeelnemer(p, 0, 1), nullptr);
    w.TelOnderdelenDeelnemers();
    EXPECT_EQ(w.AantalOnderdelen("Leeg"), 0);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

// Takes over the whole setup, including the selection of number 2 in category 1; the name only
// groups the tests on removal.
class VerwijderDeelnemerTest : public WijzigCategorieTest {};

// The "x" mark may be stale; removal clears the entries in every category
// all the same, so that none is left for a later holder of the number.
TEST_F(VerwijderDeelnemerTest, DeelnemerZonderXOokUitAndereCategorieen) {
    // 2 also has an entry in another category's event and in a finale.
    TOnderdeel& honderd = *mjc->Onderdelen[0];
    // Marks the part added below as a round of the 100m. SchrijfIn leaves rounds empty, but
    // athletes can stand in them, so removal has to look there as well.
    honderd.Finale = 1;
    MaakTestPrestatie(MaakTestSub(honderd, "100m - finale"), 2);
    MaakTestPrestatie(*mjb->Onderdelen[1], 2);

    // The removed participant is handed back to the caller, who owns it from here on; a null
    // pointer would mean that nothing was removed.
    auto weg = VerwijderDeelnemer(p, 1, 2);
    ASSERT_NE(weg, nullptr);
    EXPECT_EQ(weg->Startnummer, 2);
    EXPECT_EQ(mjc->Ploegen[0]->IndexDeelnemer(2), -1);
    EXPECT_EQ(Startnummers(honderd), (Nummers{1}));
    EXPECT_TRUE(honderd.Onderdelen[0]->Prestaties.empty());
    EXPECT_TRUE(mjc->Onderdelen[1]->Prestaties.empty());
    const TOnderdeel& mk = *mjc->Onderdelen[2];
    EXPECT_EQ(Startnummers(mk), (Nummers{1}));
    for (const auto& deel : mk.Onderdelen) {
        EXPECT_EQ(Startnummers(*deel), (Nummers{1}));
    }
    EXPECT_TRUE(mjb->Onderdelen[1]->Prestaties.empty()); // other category too
    EXPECT_EQ(p.Gewijzigd, 1);
}

TEST_F(VerwijderDeelnemerTest, TweedeHouderVanHetNummerHoudtZijnInschrijvingen) {
    // A damaged file holds number 2 also in another category.
    MaakTestDeelnemer(*mjb, 0, 2);
    MaakTestPrestatie(*mjb->Onderdelen[1], 2);

    ASSERT_NE(VerwijderDeelnemer(p, 1, 2), nullptr);
    EXPECT_EQ(Startnummers(*mjc->Onderdelen[0]), (Nummers{1}));
    EXPECT_EQ(Startnummers(*mjb->Onderdelen[1]), (Nummers{2}));
}

TEST_F(VerwijderDeelnemerTest, DeelnemerMetXUitElkeCategorie) {
    MaakTestPrestatie(*mjb->Onderdelen[1], 2);
    TOnderdeel& mannen = MaakTestOnderdeel(*w().Categorieen[0], "100m");
    MaakTestPrestatie(mannen, 2);
    // Another athlete in the same event, to show that only the entries with the removed number go.
    MaakTestPrestatie(mannen, 3);
    mjc->Ploegen[0]->Deelnemers[1]->Categorie = "x";

    ASSERT_NE(VerwijderDeelnemer(p, 1, 2), nullptr);
    // Walks through all categories, because with an x the entries can be anywhere in the meet.
    for (const auto& c : w().Categorieen) {
        for (const auto& o : c->Onderdelen) {
            EXPECT_EQ(o->ZoekPrestatie(2), -1) << c->Naam << " " << o->Naam;
        }
    }
    EXPECT_EQ(Startnummers(mannen), (Nummers{3}));
}

TEST_F(VerwijderDeelnemerTest, VerkeerdePositieVerwijdertNiets) {
    struct Geval {
        int categorie, ploeg, deelnemer;
        std::int32_t startnummer;
    } gevallen[] = {{1, 0, 0, 2}, {1, 0, 5, 2}, {1, 1, 1, 2}, {7, 0, 1, 2}, {-1, 0, 1, 2}};
    for (const auto& g : gevallen) {
        p.HuidigePloeg = g.ploeg;
        p.HuidigeDeelnemer = g.deelnemer;
        EXPECT_EQ(VerwijderDeelnemer(p, g.categorie, g.startnummer), nullptr);
        EXPECT_EQ(mjc->Ploegen[0]->AantalDeelnemers(), 2);
        EXPECT_EQ(Startnummers(*mjc->Onderdelen[0]), (Nummers{1, 2}));
    }
    EXPECT_EQ(p.Gewijzigd, 0);
}

TEST(Ploeg, IndexDeelnemerNaamEnVereniging) {
    TPloeg ploeg("", 0);
    // Adds through the team itself, which accepts a start number it already has. Positions
    // therefore simply follow the order of the calls, 0 to 4.
    auto voeg = [&](std::int32_t s, const char* voor, const char* tussen, const char* achter) {
        auto d = std::make_unique<TDeelnemer>(s);
        d->Voornaam = voor;
        d->Tussenvoegsels = tussen;
        d->Achternaam = achter;
        d->Vereniging = "AV Start";
        ploeg.VoegDeelnemerToe(std::move(d));
    };
    voeg(1, "Jan", "van", "Dijk");
    voeg(2, "Jan", "", "Dijk");
    voeg(3, "", "van", "Dijk");
    voeg(1, "Tweede", "", "Eén"); // the same number again
    voeg(4, "", "", "Dijk");

    // Number 1 occurs at positions 0 and 3, and the first one counts.
    EXPECT_EQ(ploeg.IndexDeelnemer(1), 0);
    EXPECT_EQ(ploeg.IndexDeelnemer(4), 4);
    EXPECT_EQ(ploeg.IndexDeelnemer(9), -1);
    EXPECT_EQ(ploeg.DeelnemerNaam(1), "Jan van Dijk");
    // Empty parts of a name leave no extra space, whether the first name, the prefix or both are
    // missing.
    EXPECT_EQ(ploeg.DeelnemerNaam(2), "Jan Dijk");
    EXPECT_EQ(ploeg.DeelnemerNaam(3), "van Dijk");
    EXPECT_EQ(ploeg.DeelnemerNaam(4), "Dijk");
    // An unknown start number gives an empty text, for the name as well as for the club.
    EXPECT_EQ(ploeg.DeelnemerNaam(9), "");
    EXPECT_EQ(ploeg.DeelnemerVereniging(2), "AV Start");
    EXPECT_EQ(ploeg.DeelnemerVereniging(9), "");
    // There are five members, so 5 is the first index past the end.
    EXPECT_EQ(ploeg.Deelnemer(5), nullptr);
    EXPECT_EQ(ploeg.Deelnemer(-1), nullptr);
}

TEST(Ploeg, BerekenPloegPunten) {
    test::ScriptedGebruiker gebruiker;
    Programma p(gebruiker);
    MaakTestCategorie(*p.Wedstrijd, "Andere");
    TCategorie& c = MaakTestCategorie(*p.Wedstrijd, "Junioren", 2);
    TPloeg& ploeg = *c.Ploegen[1];
    ploeg.BeginPunten = 12;
    // An old total that has to be overwritten; adding to it would show up at once.
    ploeg.Punten = 999;

    auto entry = [](TOnderdeel& o, std::int32_t s, int ploegNr, int punten) {
        TPrestatie& pr = MaakTestPrestatie(o, s);
        pr.PloegNummer = ploegNr;
        pr.Punten = punten;
    };
    TOnderdeel& honderd = MaakTestOnderdeel(c, "100m");
    honderd.Finale = 1;
    entry(honderd, 1, 1, 8);
    entry(honderd, 2, 1, 0);
    entry(honderd, 3, 1, -1);
    entry(honderd, 4, 0, 30);                                // the other team
    entry(MaakTestSub(honderd, "100m - finale"), 1, 1, 100); // rounds are not visited
    TOnderdeel& mk = MaakTestOnderdeel(c, "Vijfkamp", Type::Meerkamp);
    mk.IsMeerkamp = 1;
    entry(mk, 5, 1, 5);
    entry(MaakTestSub(mk, "Kogelstoten", Type::Werpen), 5, 1, 400);           // nor parts
    entry(MaakTestOnderdeel(*p.Wedstrijd->Categorieen[0], "100m"), 6, 1, 50); // other category

    p.HuidigeCategorie = 1;
    BerekenPloegPunten(p, ploeg, 1);
    // The 12 starting points plus 8, 0 and 5. The -1 means no points yet and is not subtracted.
    // The 30 of the other team, the 100 of the final, the 400 of the part and the 50 from the
    // other category stay out.
    EXPECT_EQ(ploeg.Punten, 25);
    BerekenPloegPunten(p, *c.Ploegen[0], 0);
    // Team 0 has no starting points, so its single entry of 30 is the whole total.
    EXPECT_EQ(c.Ploegen[0]->Punten, 30);

    p.HuidigeCategorie = -1; // no category: only the carried-over points
    BerekenPloegPunten(p, ploeg, 1);
    EXPECT_EQ(ploeg.Punten, 12);
}

class CompetitiePloegTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TCategorie* c = nullptr;
    // The texts are written out in full, so a change in the wording shown to the user makes the
    // tests fail.
    const std::string vraag =
        "Een ploeg met deze naam bestaat al in deze categorie, wilt u deze ploeg toevoegen met "
        "achtervoegsel `II`?";
    const std::string fout =
        "Een ploeg met deze naam bestaat al in deze categorie, kies een andere naam voor deze "
        "ploeg.";

    void SetUp() override {
        p.Wedstrijd->WedstrijdType = 1;
        // Choice 2 is the first division, in which draw order and starting points are kept; the
        // test on other divisions sets 3.
        p.Wedstrijd->CompetitieKeuze = 2;
        // Takes index 0, so that the category under test has index 1 and a mix-up with the first
        // category is noticed.
        MaakTestCategorie(*p.Wedstrijd, "Mannen", 0);
        c = &MaakTestCategorie(*p.Wedstrijd, "Vrouwen", 0);
    }
    std::vector<std::string> PloegNamen() const {
        std::vector<std::string> r;
        for (const auto& t : c->Ploegen) {
            r.push_back(t->Naam);
        }
        return r;
    }
};

TEST_F(CompetitiePloegTest, NieuwePloeg) {
    // The result is the index of the new team in its category: 0, then 1.
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "AV Start", 3, 47), 0);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "AV Finish", 4, 40), 1);
    ASSERT_EQ(c->AantalPloegen(), 2);
    const TPloeg& t = *c->Ploegen[1];
    EXPECT_EQ(t.Naam, "AV Finish");
    EXPECT_EQ(t.Nummer, 1); // the category's index
    EXPECT_EQ(t.Lootvolgorde, 4);
    EXPECT_EQ(t.BeginPunten, 40);
    // The starting points are stored but not yet added to the total; BerekenPloegPunten does that.
    EXPECT_EQ(t.Punten, 0);
    EXPECT_TRUE(gebruiker.berichten().empty());
    EXPECT_EQ(p.Gewijzigd, 1);
}

TEST_F(CompetitiePloegTest, LootvolgordeEnBeginpuntenAlleenInDeEersteDivisie) {
    p.Wedstrijd->CompetitieKeuze = 3;
    ASSERT_EQ(VoegCompetitiePloegToe(p, 1, "AV Start", 3, 47), 0);
    EXPECT_EQ(c->Ploegen[0]->Lootvolgorde, 0);
    EXPECT_EQ(c->Ploegen[0]->BeginPunten, 0);
}

TEST_F(CompetitiePloegTest, BestaandeNaamMetAchtervoegselII) {
    // The first team with this name is added without a question, so no answer is queued for it.
    VoegCompetitiePloegToe(p, 1, "AV Start");

    gebruiker.antwoord(Antwoord::Nee);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "AV Start"), -1);
    EXPECT_EQ(PloegNamen(), (std::vector<std::string>{"AV Start"}));

    gebruiker.antwoord(Antwoord::Ja);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "AV Start"), 1);
    EXPECT_EQ(PloegNamen(), (std::vector<std::string>{"AV Start", "AV Start II"}));

    // Here the question is asked even though the II team exists, and only after Ja does the error
    // follow. Hence three questions and one error in the list below.
    gebruiker.antwoord(Antwoord::Ja);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "AV Start"), -1);
    EXPECT_EQ(PloegNamen(), (std::vector<std::string>{"AV Start", "AV Start II"}));

    EXPECT_EQ(gebruiker.berichten(), (std::vector<test::Bericht>{
                                         {Soort::Bevestiging, vraag, true},
                                         {Soort::Bevestiging, vraag, true},
                                         {Soort::Bevestiging, vraag, true},
                                         {Soort::Fout, fout, false},
                                     }));
    EXPECT_TRUE(gebruiker.alleAntwoordenGebruikt());
}

// A blank name counts as no name, and index 2 is just past the last category. Each call is refused
// with -1 and without a message.
TEST_F(CompetitiePloegTest, ZonderNaamOfCategorieGeenPloeg) {
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, ""), -1);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 1, "   "), -1);
    EXPECT_EQ(VoegCompetitiePloegToe(p, 2, "AV Start"), -1);
    EXPECT_EQ(VoegCompetitiePloegToe(p, -1, "AV Start"), -1);
    EXPECT_TRUE(c->Ploegen.empty());
    EXPECT_TRUE(gebruiker.berichten().empty());
}

} // namespace
} // namespace zul
