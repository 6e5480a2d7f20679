/*
 * Checks who goes through from one round of an event to the next. A test normally builds an event
 * with Maak, fills the working list p.Uitslagen, ranks it with Rangschik and calls
 * KwalificatieVolgendeRonde. That call marks the rows that qualify by place or by performance and
 * enters them in the following round, or in both the b-loop and the finale.
 * ZetGekwalificeerdenDoor does the entering alone, from marks that are already there.
 * HuidigSubOnderdeel has to match the round in the list: -1 is the main event, 0 and up are the
 * items in its Onderdelen.
 */
#include "events/kwalificatie.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "events/plaatsbepaling.h"
#include "events/rondes.h"
#include "events/series.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// The expected texts are compared in full, so they have to match the program's messages character
// for character.
constexpr const char* MeldingTeWeinig =
    "Er zijn te weinig atleten voor een volgende ronde, pas de eigenschappen van finale aan bij "
    "de onderdeel gegevens.";
constexpr const char* MeldingNietConform =
    "Het aantal series in de volgende ronde is niet conform de reglementen";

using Nummers = std::set<std::int32_t>;

// hoofd is null until Maak has run, and Rij, Rangschik and Ronde all use it, so Maak comes first
// in a test that needs them.
class KwalificatieTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TOnderdeel* hoofd = nullptr;

    // MaakRondes builds the rounds from the event, so type, Finale and TypeSeries are set before
    // it. In these tests typeSeries 1 gives a finale, 2 a b-loop and finale, 3 a 1/2 finale and
    // finale, 4 a 1/2 finale, b-loop and finale, and 6 puts a 1/4 finale before those three.
    void Maak(const char* naam, std::uint8_t type, std::uint8_t typeSeries) {
        auto c = std::make_unique<TCategorie>("Senioren mannen");
        c->Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        hoofd = c->Onderdelen.back().get();
        hoofd->TypeOnderdeel = type;
        hoofd->Finale = 1;
        hoofd->TypeSeries = typeSeries;
        MaakRondes(*hoofd);
        // Set after MaakRondes, so that each test starts from 0 whatever that call does and states
        // its own number of places per heat.
        hoofd->OvergangsRegels = 0;
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;
        p.HuidigSubOnderdeel = -1;
    }

    // A row of the working list and the entry it came from.
    THUitslagen& Rij(std::int32_t nr, int serie, const char* prestatie) {
        THUitslagen rij(nr);
        rij.Serie = static_cast<std::uint8_t>(serie);
        // The lane follows from the start number: 203 gets lane 3, and numbers below 100 get their
        // own number as lane. Tests rely on this when the list is sorted by lane again.
        rij.Baan = nr % 100;
        rij.Prestatie = prestatie;
        p.Uitslagen.push_back(rij);
        hoofd->Prestaties.push_back(std::make_unique<TPrestatie>(nr));
        // The list holds its rows by value, so do not keep this reference once another row is
        // added.
        return p.Uitslagen.back();
    }

    // 100m heats: athlete k of heat h runs 10.k h (start number 100h + k),
    // so every heat's k-th is faster than every heat's (k+1)-th.
    void Sprintseries(int heats, int perHeat) {
        for (int h = 1; h <= heats; ++h) {
            for (int k = 1; k <= perHeat; ++k) {
                // Number 203 gets "10.32". The order only holds while heats and perHeat are at
                // most 9: a tenth athlete in heat 1 would get "10.101" and rank before the second.
                const std::string tijd = "10." + std::to_string(k) + std::to_string(h);
                Rij(100 * h + k, h, tijd.c_str());
            }
        }
    }

    // A failed ASSERT in a helper returns from the helper and not from the test, so the test still
    // runs on with an unranked list.
    void Rangschik() { ASSERT_NE(Plaatsbepaling(p, *hoofd), Plaatsuitkomst::Onleesbaar); }

    Nummers MetMerk(std::uint8_t merk) const {
        Nummers r;
        for (const auto& rij : p.Uitslagen) {
            if (rij.Kwalificatie == merk) {
                r.insert(rij.Startnummer);
            }
        }
        return r;
    }
    // A set hides order and double entries. Tests that care about either one collect the start
    // numbers in a vector.
    static Nummers Ingeschreven(const TOnderdeel& o) {
        Nummers r;
        for (const auto& e : o.Prestaties) {
            r.insert(e->Startnummer);
        }
        return r;
    }
    // Counts from 0 in the order MaakRondes made the rounds, so the finale is the last index and
    // not always 1.
    TOnderdeel& Ronde(int i) const { return *hoofd->Onderdelen[static_cast<std::size_t>(i)]; }
};

// Numbers that occur in more than one set are kept once.
Nummers Vereniging(std::initializer_list<Nummers> delen) {
    Nummers r;
    for (const auto& d : delen) {
        r.insert(d.begin(), d.end());
    }
    return r;
}

TEST_F(KwalificatieTest, VijfSeriesTweePerSerieEnZesTijdsnelsten) {
    Maak("100m", Type::Sprint, 3); // series + 1/2 finale + finale
    // Two per heat from five heats gives ten by place. The next round takes 16, so six more come
    // in by time: the five thirds, 10.31 to 10.35, and then 104 with 10.41, the fastest fourth.
    hoofd->OvergangsRegels = 2;
    Sprintseries(5, 8);
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));

    const Nummers q = {101, 102, 201, 202, 301, 302, 401, 402, 501, 502};
    const Nummers tijdsnelsten = {103, 203, 303, 403, 503, 104};
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPlaats), q);
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie), tijdsnelsten);
    EXPECT_EQ(Ingeschreven(Ronde(0)), Vereniging({q, tijdsnelsten}));
    // Only the round directly after this one is filled; the finale waits for the results of the
    // 1/2 finale.
    EXPECT_TRUE(Ronde(1).Prestaties.empty());
    for (const auto& e : Ronde(0).Prestaties) {
        // Rebuilds the time from the start number as Sprintseries made it: 203 gives "10." + "3" +
        // "2".
        const std::string verwacht =
            "10." + std::to_string(e->Startnummer % 100) + std::to_string(e->Startnummer / 100);
        EXPECT_EQ(e->BestePrestatie, verwacht); // this round's result seeds the next
        EXPECT_EQ(e->Serie, 0);
    }
    EXPECT_TRUE(gebruiker.berichten().empty());
    EXPECT_EQ(p.Uitslagen.front().Serie, 1); // sorted by group, heat and lane again
    EXPECT_EQ(p.Uitslagen.front().Baan, 1);
}

TEST_F(KwalificatieTest, TeWeinigSeriesTenzijAantalFinalesIsGezet) {
    Maak("100m", Type::Sprint, 3);
    hoofd->OvergangsRegels = 2;
    Sprintseries(3, 8);
    Rangschik();
    // This mark and the entry 999 below are there to show that a refused call changes neither the
    // list nor the next round.
    p.Uitslagen[5].Kwalificatie = Kwalificatiemerk::OpPrestatie;
    Ronde(0).Prestaties.push_back(std::make_unique<TPrestatie>(999));

    EXPECT_FALSE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Fout, MeldingTeWeinig, false}}));
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie).size(), 1U);
    EXPECT_EQ(Ingeschreven(Ronde(0)), Nummers{999});

    gebruiker.wis();
    // With the number of heats set by hand the call goes on and merely informs the user. Three
    // heats give 3 x 2 = 6 by place, and the other 10 of the 16 places go by time.
    Ronde(0).AantalFinales = 2;
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Informatie, MeldingNietConform, false}}));
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPlaats).size(), 6U);
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie).size(), 10U);
    EXPECT_EQ(Ronde(0).Prestaties.size(), 16U); // the old entry is gone
}

TEST_F(KwalificatieTest, VerspringenNeemtEenGelijkeAchtsteMee) {
    Maak("Verspringen", Type::Springen, 1);
    // Results 7.50 down; rows 8, 9 and 10 share 6.80 and so place 8.
    const char* uitslagen[] = {"7.50", "7.40", "7.30", "7.20", "7.10", "7.00",
                               "6.90", "6.80", "6.80", "6.80", "6.50"};
    for (int i = 0; i < 11; ++i) {
        Rij(i + 1, 1, uitslagen[i]);
    }
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    const Nummers door = MetMerk(Kwalificatiemerk::OpPrestatie);
    EXPECT_EQ(door.size(), 9U);
    int gedeeldeAchtste = 0;
    for (const std::int32_t nr : door) {
        EXPECT_NE(nr, 11);
        // The ranking may put the three equal athletes in any order, so the test counts how many
        // of them go through and does not name them.
        gedeeldeAchtste += nr >= 8 && nr <= 10 ? 1 : 0;
    }
    EXPECT_EQ(gedeeldeAchtste, 2) << "the 8th and one who shares his place, not a third";
    EXPECT_EQ(Ingeschreven(Ronde(0)), door);

    // Without a shared eighth place exactly eight go through.
    p.Uitslagen[8].Prestatie = "6.70";
    // The qualifying call left the list sorted by heat and lane, and the lane equals the start
    // number here, so indexes 8 and 9 are numbers 9 and 10 again. With 6.70 and 6.60 they no
    // longer share eighth place.
    p.Uitslagen[9].Prestatie = "6.60";
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    // Nine rows were marked by the first call, so this also shows that old marks are cleared
    // before new ones are set.
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie), (Nummers{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(KwalificatieTest, KwalificatieEisVergrootHetAantal) {
    Maak("Kogelstoten", Type::Werpen, 1);
    // Eight would go through on this number alone; the standard below raises it to the eleven who
    // reached it.
    hoofd->AantalAtletenInFinale = 8;
    hoofd->KwalificatieEis = "14.00";
    // Eleven results at or above the standard, one of them exactly on it.
    const char* uitslagen[] = {"16.00", "15.90", "15.80", "15.70", "15.60", "15.50", "15.40",
                               "15.30", "15.20", "15.10", "14.00", "13.99", "13.50", "12.00"};
    for (int i = 0; i < 14; ++i) {
        Rij(i + 1, 1, uitslagen[i]);
    }
    Rangschik();
    // For a throw, higher is better and the standard itself counts: 14.00 is in and 13.99 is out.
    EXPECT_EQ(AantalMetKwalificatieEis(p.Uitslagen, "14.00", Type::Werpen), 11);
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_EQ(
        gebruiker.teksten(),
        (std::vector<std::string>{"Kwalificatie eis van 14.00 wordt gebruikt.",
                                  "Aantal atleten dat aan kwalificatieeis heeft voldaan is: 11"}));
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie).size(), 11U);
}

TEST_F(KwalificatieTest, AlleenTijdsnelstenEnNooitZonderPrestatie) {
    Maak("100m", Type::Sprint, 1); // series + finale: 8 go through
    // With 0 per heat nobody qualifies by place, so every mark in this test has to be one for
    // performance.
    hoofd->OvergangsRegels = 0;
    const char* tijden[] = {"10.5", "10.6", "DNS", "10.7", "", "10.8", "dnf", "10.9", "11.0"};
    for (int i = 0; i < 9; ++i) {
        // The rows alternate between heats 1 and 2. Numbers 3, 5 and 7 are the ones without a real
        // result.
        Rij(i + 1, i % 2 + 1, tijden[i]);
    }
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_TRUE(MetMerk(Kwalificatiemerk::OpPlaats).empty());
    // Six real results for eight places: the rows without one stay out.
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie), (Nummers{1, 2, 4, 6, 8, 9}));
    EXPECT_EQ(Ingeschreven(Ronde(0)), (Nummers{1, 2, 4, 6, 8, 9}));
}

TEST_F(KwalificatieTest, BLoopKrijgtNaDeFinaleDeVolgendeBesten) {
    Maak("100m", Type::Sprint, 2); // rounds: b-loop, finale
    hoofd->OvergangsRegels = 1;
    Sprintseries(3, 8);
    Rangschik();
    // Entries 998 and 999 must be gone afterwards: both rounds are emptied before they are filled.
    Ronde(0).Prestaties.push_back(std::make_unique<TPrestatie>(998));
    Ronde(1).Prestaties.push_back(std::make_unique<TPrestatie>(999));
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));

    const Nummers winnaars = {101, 201, 301};
    // The finale takes eight: the three heat winners and the five next fastest, 10.21 to 10.23,
    // 10.31 and 10.32.
    const Nummers finaleQ = {102, 202, 302, 103, 203};
    // The b-loop goes on where the finale stopped, from 303 with 10.33 to 105 with 10.51. The
    // winners are entered in both rounds, so five places are left here too.
    const Nummers bLoopQ = {303, 104, 204, 304, 105};
    EXPECT_EQ(Ingeschreven(Ronde(1)), Vereniging({winnaars, finaleQ}));
    EXPECT_EQ(Ingeschreven(Ronde(0)), Vereniging({winnaars, bLoopQ}));
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPlaats), winnaars);
    EXPECT_EQ(MetMerk(Kwalificatiemerk::OpPrestatie), Vereniging({finaleQ, bLoopQ}));
}

TEST_F(KwalificatieTest, HalveFinaleVoorBLoopVultOokDeFinale) {
    Maak("100m", Type::Sprint, 4); // rounds: 1/2 finale, b-loop, finale
    // The 1/2 finale is now the round being qualified from, so the list is filled by hand: Rij
    // would add the entries to the main event.
    p.HuidigSubOnderdeel = 0;
    TOnderdeel& halve = Ronde(0);
    halve.OvergangsRegels = 1;
    for (int k = 1; k <= 8; ++k) {
        for (int h = 1; h <= 2; ++h) {
            THUitslagen rij(100 * h + k);
            rij.Serie = static_cast<std::uint8_t>(h);
            rij.Prestatie = "10." + std::to_string(k) + std::to_string(h);
            p.Uitslagen.push_back(rij);
        }
    }
    ASSERT_NE(Plaatsbepaling(p, halve), Plaatsuitkomst::Onleesbaar);
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, halve));
    // Two winners and the next six fill the finale. The b-loop has the same winners and the six
    // after those, so 108 and 208 are in neither round.
    EXPECT_EQ(Ingeschreven(Ronde(2)), (Nummers{101, 201, 102, 202, 103, 203, 104, 204}));
    EXPECT_EQ(Ingeschreven(Ronde(1)), (Nummers{101, 201, 105, 205, 106, 206, 107, 207}));
}

TEST_F(KwalificatieTest, EstafettePloegGaatMetAlleLopersDoor) {
    Maak("4x100m", Type::Estafette, 1);
    p.Wedstrijd->AantalRondLanen = 1; // one team per heat place: E = 1
    for (const auto& [team, tijd] : {std::pair{0, "44.10"}, {1, "43.90"}}) {
        THUitslagen rij(11 + 10 * team);
        rij.Serie = 1;
        rij.PloegNummer = 0;
        // In a row of the list the relay team is in Licentienummer, while PloegNummer is the club
        // team. In an entry PloegNummer is the relay team, as set below.
        rij.Licentienummer = team;
        rij.Prestatie = tijd;
        // A relay row carries the start numbers of its runners as a list with commas: "21,22,23"
        // for team 1.
        rij.Achternaam = std::to_string(11 + 10 * team) + "," + std::to_string(12 + 10 * team) +
                         "," + std::to_string(13 + 10 * team);
        p.Uitslagen.push_back(rij);
        for (int loper = 0; loper < 3; ++loper) {
            hoofd->Prestaties.push_back(std::make_unique<TPrestatie>(11 + 10 * team + loper));
            hoofd->Prestaties.back()->PloegNummer = team;
            // The positions run 3, 2, 1 against the order of entry, so a position that was
            // renumbered instead of copied would be noticed.
            hoofd->Prestaties.back()->EstafettePositie = static_cast<std::uint8_t>(3 - loper);
        }
    }
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    const auto& finale = Ronde(0).Prestaties;
    ASSERT_EQ(finale.size(), 3U);
    for (int loper = 0; loper < 3; ++loper) {
        const TPrestatie& e = *finale[static_cast<std::size_t>(loper)];
        // Team 1 was added second but is faster, 43.90 against 44.10, so its runners 21 to 23 take
        // the one place.
        EXPECT_EQ(e.Startnummer, 21 + loper);
        EXPECT_EQ(e.PloegNummer, 1);
        EXPECT_EQ(e.EstafettePositie, 3 - loper);
        EXPECT_EQ(e.BestePrestatie, "43.90");
    }
}

TEST_F(KwalificatieTest, EstafettePloegVanAchtLopersOokAlsDeNummerlijstIsAfgekapt) {
    // Eight runners 101..108: their numbers with commas take 31 characters,
    // so the row's list is cut to "101,...,107,10". The runners are found
    // by the team key instead, and nobody numbered 10 is entered.
    Maak("4x100m", Type::Estafette, 1);
    p.Wedstrijd->AantalRondLanen = 1;
    auto club = std::make_unique<TPloeg>("AV Snel", 0);
    THUitslagen rij(101);
    rij.Serie = 1;
    rij.PloegNummer = 0;    // the club team
    rij.Licentienummer = 0; // the relay team
    rij.Prestatie = "43.90";
    std::vector<std::int32_t> lopers;
    for (std::int32_t nr = 101; nr <= 108; ++nr) {
        club->Deelnemers.push_back(std::make_unique<TDeelnemer>(nr));
        hoofd->Prestaties.push_back(std::make_unique<TPrestatie>(nr));
        hoofd->Prestaties.back()->PloegNummer = 0;
        // The first runner starts the list and the others are appended. The field keeps 30
        // characters, so the last append loses the final "8".
        rij.Achternaam = nr == 101 ? std::to_string(nr) : rij.Achternaam + "," + std::to_string(nr);
        lopers.push_back(nr);
    }
    // Makes sure the list really is cut; without that the test would not reach the case it is
    // meant for.
    ASSERT_EQ(rij.Achternaam, "101,102,103,104,105,106,107,10");
    p.Wedstrijd->Categorieen[0]->Ploegen.push_back(std::move(club));
    p.Uitslagen.push_back(rij);
    Rangschik();
    ASSERT_TRUE(KwalificatieVolgendeRonde(p, *hoofd));
    std::vector<std::int32_t> finale;
    for (const auto& e : Ronde(0).Prestaties) {
        finale.push_back(e->Startnummer);
        EXPECT_EQ(e->PloegNummer, 0);
    }
    // Comparing vectors also rules out a runner who is entered twice or out of order.
    EXPECT_EQ(finale, lopers);

    // Marks changed by hand go through the same way.
    ASSERT_TRUE(ZetGekwalificeerdenDoor(p));
    EXPECT_EQ(Ingeschreven(Ronde(0)), Nummers(lopers.begin(), lopers.end()));
}

TEST_F(KwalificatieTest, ZetGekwalificeerdenDoorVanafDeMerken) {
    Maak("100m", Type::Sprint, 1);
    Sprintseries(1, 5);
    Ronde(0).Prestaties.push_back(std::make_unique<TPrestatie>(999));
    // Indexes 1, 3 and 4 are numbers 102, 104 and 105. Each has a different mark and all three
    // must go through, in list order; 101 and 103 have none, and the old entry 999 has to
    // disappear.
    p.Uitslagen[1].Kwalificatie = Kwalificatiemerk::OpPlaats;
    p.Uitslagen[3].Kwalificatie = Kwalificatiemerk::D;
    p.Uitslagen[4].Kwalificatie = Kwalificatiemerk::OpPrestatie;
    ASSERT_TRUE(ZetGekwalificeerdenDoor(p));
    std::vector<std::int32_t> volgorde;
    for (const auto& e : Ronde(0).Prestaties) {
        volgorde.push_back(e->Startnummer);
    }
    EXPECT_EQ(volgorde, (std::vector<std::int32_t>{102, 104, 105}));
}

TEST_F(KwalificatieTest, OnleesbareTekstOfGeenVolgendeRondeVeranderenNiets) {
    Maak("Verspringen", Type::Springen, 1);
    Rij(1, 1, "7.10");
    // A comma is not accepted as the decimal sign, so this row alone makes the call stop before
    // anything is changed.
    Rij(2, 1, "7,05");
    Ronde(0).Prestaties.push_back(std::make_unique<TPrestatie>(999));
    EXPECT_FALSE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_EQ(gebruiker.teksten(), std::vector<std::string>{MeldingOnleesbarePrestatie("7,05")});
    EXPECT_EQ(Ingeschreven(Ronde(0)), Nummers{999});

    gebruiker.wis();
    // The row is made readable first, so that the standard is the only text left that can stop the
    // call.
    p.Uitslagen[1].Prestatie = "7.05";
    hoofd->KwalificatieEis = "7 m";
    EXPECT_FALSE(KwalificatieVolgendeRonde(p, *hoofd));
    EXPECT_EQ(gebruiker.teksten(), std::vector<std::string>{MeldingOnleesbarePrestatie("7 m")});

    // The finale is the last round: there is nothing to fill.
    gebruiker.wis();
    hoofd->KwalificatieEis = "";
    p.HuidigSubOnderdeel = 0;
    EXPECT_FALSE(KwalificatieVolgendeRonde(p, Ronde(0)));
    EXPECT_FALSE(ZetGekwalificeerdenDoor(p));
    EXPECT_TRUE(gebruiker.berichten().empty());
    EXPECT_EQ(Ingeschreven(Ronde(0)), Nummers{999});
}

// The items of a combined event are its parts, with every participant's
// entry at the same position: qualifying from one part must never empty or
// refill the part after it. Nor do the commands from a b-loop empty the
// finale behind it (the building blocks may, as the b-loop pass uses them).
TEST_F(KwalificatieTest, MeerkampOnderdeelEnBLoopLatenHetVolgendeOnderdeelStaan) {
    struct Geval {
        const char* wat;
        // A plain function pointer, so the lambdas cannot capture anything and get the programme
        // as an argument.
        bool (*doe)(Programma&, const TOnderdeel&);
        bool ookBLoop;
    };
    const Geval gevallen[] = {
        {"KwalificatieVolgendeRonde",
         [](Programma& q, const TOnderdeel& o) { return KwalificatieVolgendeRonde(q, o); }, true},
        {"ZetGekwalificeerdenDoor",
         [](Programma& q, const TOnderdeel&) { return ZetGekwalificeerdenDoor(q); }, true},
        {"LeegVolgendeRonde en Kwalificeer",
         [](Programma& q, const TOnderdeel& o) {
             // These two steps have no result that matters here; the lambda returns false to fit
             // the shared check below.
             LeegVolgendeRonde(q);
             Kwalificeer(q, o, 8);
             return false;
         },
         false},
    };
    for (const auto& g : gevallen) {
        for (const bool meerkamp : {true, false}) {
            if (!meerkamp && !g.ookBLoop) {
                continue;
            }
            // Each case starts from an empty meet. This destroys the event hoofd points to, and
            // Maak sets the pointer again.
            p.Wedstrijd->Categorieen.clear();
            p.Uitslagen.clear();
            gebruiker.wis();
            Maak("100m", Type::Sprint, 2); // b-loop, finale
            if (meerkamp) {
                // A combined event whose parts are a 100m and a long jump.
                hoofd->Finale = 0;
                // The two rounds from MaakRondes are reused as the parts, so the event must no
                // longer count as one with a finale.
                hoofd->TypeSeries = 0;
                hoofd->IsMeerkamp = 1;
                Ronde(0).IsMeerkamp = 1;
                Ronde(1).IsMeerkamp = 1;
                Ronde(1).TypeOnderdeel = Type::Springen;
            }
            p.HuidigSubOnderdeel = 0; // the first part, or the b-loop
            for (std::int32_t nr = 1; nr <= 10; ++nr) {
                THUitslagen rij(nr);
                rij.Serie = 1;
                rij.Prestatie = "11." + std::to_string(10 + nr);
                // The rows are marked beforehand, so ZetGekwalificeerdenDoor has athletes to pass
                // on; without marks an unchanged next part would prove little.
                rij.Kwalificatie = Kwalificatiemerk::OpPrestatie;
                p.Uitslagen.push_back(rij);
                Ronde(0).Prestaties.push_back(std::make_unique<TPrestatie>(nr));
                Ronde(1).Prestaties.push_back(std::make_unique<TPrestatie>(nr));
                // The result shows that the entries are still the same ones: a refilled part would
                // have the right start numbers but not this text.
                Ronde(1).Prestaties.back()->Prestatie = "6.05";
            }
            EXPECT_FALSE(g.doe(p, Ronde(0))) << g.wat << (meerkamp ? " meerkamp" : " b-loop");
            ASSERT_EQ(Ronde(1).Prestaties.size(), 10U) << g.wat;
            for (std::size_t i = 0; i < 10; ++i) {
                EXPECT_EQ(Ronde(1).Prestaties[i]->Startnummer, static_cast<std::int32_t>(i + 1));
                EXPECT_EQ(Ronde(1).Prestaties[i]->Prestatie, "6.05") << g.wat;
            }
        }
    }
}

TEST_F(KwalificatieTest, KwalificatieMogelijkPerRonde) {
    Maak("400m", Type::LoopTijd, 6); // 1/4, 1/2, b-loop, finale
    // -1 is the main event, 0 and 1 are the 1/4 and 1/2 finale. The b-loop and the finale lead
    // nowhere, and index 4 lies past the last round.
    const std::tuple<int, bool> gevallen[] = {{-1, true}, {0, true},  {1, true},
                                              {2, false}, {3, false}, {4, false}};
    for (const auto& [sub, mogelijk] : gevallen) {
        p.HuidigSubOnderdeel = sub;
        EXPECT_EQ(KwalificatieMogelijk(p), mogelijk) << sub;
    }
    p.HuidigSubOnderdeel = -1;
    hoofd->IsMeerkamp = 1;
    EXPECT_FALSE(KwalificatieMogelijk(p));
    hoofd->IsMeerkamp = 0;
    hoofd->Finale = 0;
    EXPECT_FALSE(KwalificatieMogelijk(p));
}

TEST_F(KwalificatieTest, AantalSeriesVolgendeRondeVolgensDeRegels) {
    struct Geval {
        std::uint8_t type;
        int sub;
        // The expected value 0 means that no valid next round exists for this number of heats.
        // Three sprint heats before a 1/2 finale give 0, the case that
        // TeWeinigSeriesTenzijAantalFinalesIsGezet sees refused; four heats give 2.
        std::uint8_t typeSeries; // of the main event, or the round's kind
        int series;
        int verwacht;
    };
    const Geval gevallen[] = {
        {Type::Springen, -1, 3, 5, 1},
        {Type::HoogPolshoog, 0, 1, 9, 1},
        {Type::Werpen, -1, 1, 1, 1},
        {Type::Werpen, -1, 3, 1, 0},
        {Type::Sprint, -1, 1, 5, 1},
        {Type::Sprint, -1, 2, 9, 1},
        {Type::Sprint, -1, 3, 3, 0},
        {Type::Sprint, -1, 3, 4, 2},
        {Type::Sprint, -1, 3, 6, 2},
        {Type::Sprint, -1, 5, 7, 3},
        {Type::Sprint, -1, 5, 12, 4},
        {Type::Sprint, 1, Ronde::HalveFinale, 6, 1},
        {Type::Sprint, 0, Ronde::KwartFinale, 4, 2},
    };
    for (const auto& g : gevallen) {
        // The event is not part of the meet, so the answer has to come from its own fields,
        // HuidigSubOnderdeel and the number of heats.
        TOnderdeel o("100m");
        o.TypeOnderdeel = g.type;
        o.TypeSeries = g.typeSeries;
        p.HuidigSubOnderdeel = g.sub;
        // The int casts are for the failure text: a std::uint8_t would be printed as a character.
        EXPECT_EQ(AantalSeriesVolgendeRonde(p, o, g.series), g.verwacht)
            << int(g.type) << " " << g.sub << " " << int(g.typeSeries) << " " << g.series;
    }
}

} // namespace
} // namespace zul
