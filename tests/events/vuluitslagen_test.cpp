/*
 * Checks how the rows of p.Uitslagen are built from a meet's entries and participants: for one
 * event, for the current selection, and for events of several categories merged into one list. The
 * fixtures build a small meet in memory through helpers that return references, the tests call the
 * fill functions, and then they compare rows, seeds and source blocks. Events, participants and
 * entries refer to each other by index or start number, so the order in which a test adds them
 * decides the expected values. Calls that append build on rows left by an earlier call, so some
 * tests clear or preset the list first.
 */
#include "events/vuluitslagen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/sorteringen.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// Base fixture with an otherwise empty meet. The helpers hand out references to objects held by
// unique_ptr, so a reference stays valid when a later call makes the surrounding vector grow.
class VulUitslagenTest : public ::testing::Test {
  protected:
    // Must be declared before p, because members are constructed in declaration order and p is
    // constructed with it.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    // Adds a category with the given number of teams, numbered from 0. A participant needs a team
    // to live in, so the default is one.
    TCategorie& Categorie(const char* naam, int ploegen = 1) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        for (int i = 0; i < ploegen; ++i) {
            c.Ploegen.push_back(std::make_unique<TPloeg>("", i));
        }
        return c;
    }
    // The team is an index into c.Ploegen and must already exist. The reference is taken before
    // the move; moving the unique_ptr leaves the participant at the same address.
    static TDeelnemer& Deelnemer(TCategorie& c, int ploeg, std::int32_t startnummer,
                                 const char* achternaam = "Jansen",
                                 const char* vereniging = "AV Snel") {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = "Piet";
        d->Achternaam = achternaam;
        d->Vereniging = vereniging;
        TDeelnemer& ref = *d;
        c.Ploegen[static_cast<std::size_t>(ploeg)]->Deelnemers.push_back(std::move(d));
        return ref;
    }
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam,
                                 std::uint8_t type = Type::Sprint) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    // Adds a part or later round that takes over the type of its main event. Parts of a combined
    // event need their own type set afterwards, as MeerkampTest does.
    static TOnderdeel& Sub(TOnderdeel& hoofd, const char* naam) {
        hoofd.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        hoofd.Onderdelen.back()->TypeOnderdeel = hoofd.TypeOnderdeel;
        return *hoofd.Onderdelen.back();
    }
    // Adds an entry to this event alone and does not check that a participant holds the number, so
    // tests can enter unknown numbers such as 999. The order of calls is the order of the entries,
    // which the expected rows follow.
    static TPrestatie& Inschrijving(TOnderdeel& o, std::int32_t startnummer,
                                    std::int32_t ploegNummer = 0) {
        o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
        o.Prestaties.back()->PloegNummer = ploegNummer;
        return *o.Prestaties.back();
    }
    std::vector<std::int32_t> Startnummers() const {
        std::vector<std::int32_t> r;
        for (const auto& rij : p.Uitslagen) {
            r.push_back(rij.Startnummer);
        }
        return r;
    }
};

// Entries 31, 999 and 30 give rows 31 and 30: an entry without a participant is skipped and entry
// order is kept, although 30 is in the earlier team. Personal fields come from the participant,
// result fields from the entry, and PloegVolgorde from the Lootvolgorde of the participant's team,
// here 6.
TEST_F(VulUitslagenTest, OneRowPerEntryFromParticipantAndEntry) {
    TCategorie& c = Categorie("Junioren A", 2);
    c.Ploegen[1]->Lootvolgorde = 6;
    TDeelnemer& d = Deelnemer(c, 1, 31, "Dijk", "Phanos");
    d.Tussenvoegsels = "van";
    d.Licentienummer = 1234567;
    d.Geboortedatum = "03-04-2006";
    d.Geslacht = 0;
    Deelnemer(c, 0, 30);
    TOnderdeel& o = Onderdeel(c, "100m");
    TPrestatie& pr = Inschrijving(o, 31, 1);
    pr.Prestatie = "12.34";
    pr.BestePrestatie = "12.20";
    pr.Wind = "+1.2";
    pr.Kwalificatie = 2;
    pr.Serie = 3;
    pr.Baan = 5;
    pr.Groep = 2;
    pr.Plaatsing = 4;
    pr.Punten = 812;
    Inschrijving(o, 999); // nobody has 999
    Inschrijving(o, 30);

    p.Uitslagen.emplace_back(1); // a new list throws this away
    VulUitslagenLijst(p, o, true, false);

    ASSERT_EQ(Startnummers(), (std::vector<std::int32_t>{31, 30}));
    const THUitslagen& r = p.Uitslagen[0];
    EXPECT_EQ(r.Voornaam, "Piet");
    EXPECT_EQ(r.Tussenvoegsels, "van");
    EXPECT_EQ(r.Achternaam, "Dijk");
    EXPECT_EQ(r.Licentienummer, 1234567);
    EXPECT_EQ(r.Geboortedatum, "03-04-2006");
    EXPECT_EQ(r.Vereniging, "Phanos");
    EXPECT_EQ(r.Geslacht, 0);
    EXPECT_EQ(r.Prestatie, "12.34");
    EXPECT_EQ(r.BestePrestatie, "12.20");
    EXPECT_EQ(r.Wind, "+1.2");
    EXPECT_EQ(r.Kwalificatie, 2);
    EXPECT_EQ(r.Serie, 3);
    EXPECT_EQ(r.Baan, 5);
    EXPECT_EQ(r.Groep, 2);
    EXPECT_EQ(r.Plaatsing, 4);
    EXPECT_EQ(r.Punten, 812);
    EXPECT_EQ(r.PloegNummer, 1);
    EXPECT_EQ(r.PloegVolgorde, 6);
    EXPECT_EQ(p.Uitslagen[1].PloegNummer, 0);

    // Appending keeps what is there.
    VulUitslagenLijst(p, o, false, false);
    EXPECT_EQ(Startnummers(), (std::vector<std::int32_t>{31, 30, 31, 30}));
}

TEST_F(VulUitslagenTest, ParticipantIsTheFirstHolderOfTheNumberAndSelectionIsKept) {
    // A participant entered in an event of another category is found in
    // his own; a number held twice (a damaged meet) gives the first holder.
    TCategorie& eigen = Categorie("Meisjes A");
    TCategorie& ander = Categorie("Meisjes B");
    Deelnemer(eigen, 0, 7, "Eerste");
    Deelnemer(ander, 0, 7, "Tweede");
    Deelnemer(eigen, 0, 8, "Gast");
    TOnderdeel& o = Onderdeel(ander, "Ver", Type::Springen);
    Inschrijving(o, 7);
    Inschrijving(o, 8);

    p.HuidigeCategorie = 1;
    p.HuidigOnderdeel = 0;
    // Team 3 and participant 9 do not exist in this meet. They are marker values: a lookup that
    // moved the selection would overwrite them.
    p.HuidigePloeg = 3;
    p.HuidigeDeelnemer = 9;
    VulUitslagenLijst(p, o, true, false);

    ASSERT_EQ(p.Uitslagen.size(), 2u);
    EXPECT_EQ(p.Uitslagen[0].Achternaam, "Eerste");
    EXPECT_EQ(p.Uitslagen[1].Achternaam, "Gast");
    p.ZoekDeelnemerPositie(7);
    EXPECT_EQ(p.HuidigeCategorie, 0); // the same holder as the model's own search
    // ZoekDeelnemerPositie moved the selection to the participant it found, so the markers are set
    // again before the second fill is checked for leaving them alone.
    p.HuidigeCategorie = 1;
    p.HuidigePloeg = 3;
    p.HuidigeDeelnemer = 9;
    VulUitslagenLijst(p, o, true, false);
    EXPECT_EQ(p.HuidigeCategorie, 1);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
    EXPECT_EQ(p.HuidigePloeg, 3);
    EXPECT_EQ(p.HuidigeDeelnemer, 9);
}

// A relay gives one row per team, placed where its first known member was entered. Such a row
// reuses personal fields: Achternaam holds the members' start numbers, Vereniging the relay team's
// name and Licentienummer the relay team number. Numbers outside the list of names, here 5 and -1,
// still get a row, with an empty name.
TEST_F(VulUitslagenTest, RelayTeamsInAnOpenMeet) {
    TCategorie& c = Categorie("Senioren");
    for (std::int32_t n : {12, 15, 17, 20, 21, 22}) {
        Deelnemer(c, 0, n).Geslacht = 0;
    }
    TOnderdeel& o = Onderdeel(c, "4x100m", Type::Estafette);
    o.EstafettePloegen = {Tekst<30>("AV Snel A"), Tekst<30>("AV Snel B")};
    Inschrijving(o, 12, 0).Serie = 2;
    Inschrijving(o, 20, 1).BestePrestatie = "50.10";
    // The first member, 12, has no best result, so the row takes the first one found in entry
    // order. That is 48.00 from 15; the faster 47.00 of 17 does not replace it.
    Inschrijving(o, 15, 0).BestePrestatie = "48.00";
    Inschrijving(o, 999, 0); // unknown: no member of any team
    Inschrijving(o, 17, 0).BestePrestatie = "47.00";
    Inschrijving(o, 21, 5);  // team number outside the list
    Inschrijving(o, 22, -1); // not in a relay team yet

    VulUitslagenLijst(p, o, true, false);

    struct Verwacht {
        std::int32_t startnummer;
        const char* leden;
        const char* vereniging;
        std::int32_t sleutel2;
        const char* beste;
    };
    const Verwacht verwacht[] = {
        {12, "12,15,17", "AV Snel A", 0, "48.00"},
        {20, "20", "AV Snel B", 1, "50.10"},
        {21, "21", "", 5, ""},
        {22, "22", "", -1, ""},
    };
    ASSERT_EQ(p.Uitslagen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < std::size(verwacht); ++i) {
        SCOPED_TRACE(i);
        const THUitslagen& r = p.Uitslagen[i];
        EXPECT_EQ(r.Startnummer, verwacht[i].startnummer);
        EXPECT_EQ(r.Achternaam, verwacht[i].leden);
        EXPECT_EQ(r.Vereniging, verwacht[i].vereniging);
        // The entries carry relay team numbers 0, 1, 5 and -1, yet PloegNummer stays 0 here. The
        // relay number is found in Licentienummer instead, so the pair of fields identifies the
        // team.
        EXPECT_EQ(r.PloegNummer, 0);
        EXPECT_EQ(r.Licentienummer, verwacht[i].sleutel2);
        EXPECT_EQ(r.BestePrestatie, verwacht[i].beste);
        EXPECT_TRUE(r.Voornaam.empty());
        EXPECT_TRUE(r.Geboortedatum.empty());
        EXPECT_EQ(r.Geslacht, 0);
    }
    EXPECT_EQ(p.Uitslagen[0].Serie, 2); // result fields from the first member
}

// Team 1 is entered first in the finale, so its row comes first with members 3 and 4. Team numbers
// index the names of the main event, which gives "AV Snel B" for 1 and "AV Snel A" for 0.
TEST_F(VulUitslagenTest, RelayTeamNamesInALaterRoundComeFromTheMainEvent) {
    // Qualification makes the finale's entries; the names stay with the
    // main event, the round has none of its own.
    TCategorie& c = Categorie("Senioren");
    for (std::int32_t n : {1, 2, 3, 4}) {
        Deelnemer(c, 0, n);
    }
    TOnderdeel& o = Onderdeel(c, "4x100m", Type::Estafette);
    o.EstafettePloegen = {Tekst<30>("AV Snel A"), Tekst<30>("AV Snel B")};
    o.Finale = 1;
    TOnderdeel& finale = Sub(o, "4x100m - finale");
    Inschrijving(finale, 3, 1);
    Inschrijving(finale, 1, 0);
    Inschrijving(finale, 4, 1);

    VulUitslagenLijst(p, finale, true, false);
    ASSERT_EQ(p.Uitslagen.size(), 2u);
    EXPECT_EQ(p.Uitslagen[0].Achternaam, "3,4");
    EXPECT_EQ(p.Uitslagen[0].Vereniging, "AV Snel B");
    EXPECT_EQ(p.Uitslagen[1].Vereniging, "AV Snel A");
}

// With WedstrijdType 1 the name comes from the members' club, and the name in EstafettePloegen is
// ignored. Members 1 and 3 share a row although 2 was entered between them. PloegNummer and
// Licentienummer both hold the team number, and PloegVolgorde is that team's Lootvolgorde.
TEST_F(VulUitslagenTest, RelayTeamsInACompetitionUseTheClub) {
    p.Wedstrijd->WedstrijdType = 1;
    TCategorie& c = Categorie("Junioren CD", 2);
    c.Ploegen[0]->Lootvolgorde = 3;
    c.Ploegen[1]->Lootvolgorde = 5;
    Deelnemer(c, 0, 1, "A", "Hellas");
    Deelnemer(c, 1, 2, "B", "Sprint");
    Deelnemer(c, 0, 3, "C", "Hellas");
    TOnderdeel& o = Onderdeel(c, "Zweedse estafette", Type::Estafette);
    o.EstafettePloegen = {Tekst<30>("niet gebruikt")};
    Inschrijving(o, 1, 0);
    Inschrijving(o, 2, 1);
    Inschrijving(o, 3, 0);

    VulUitslagenLijst(p, o, true, false);

    ASSERT_EQ(p.Uitslagen.size(), 2u);
    EXPECT_EQ(p.Uitslagen[0].Achternaam, "1,3");
    EXPECT_EQ(p.Uitslagen[0].Vereniging, "Hellas");
    EXPECT_EQ(p.Uitslagen[0].PloegNummer, 0);
    EXPECT_EQ(p.Uitslagen[0].Licentienummer, 0);
    EXPECT_EQ(p.Uitslagen[0].PloegVolgorde, 3);
    EXPECT_EQ(p.Uitslagen[1].Achternaam, "2");
    EXPECT_EQ(p.Uitslagen[1].Vereniging, "Sprint");
    EXPECT_EQ(p.Uitslagen[1].PloegNummer, 1);
    EXPECT_EQ(p.Uitslagen[1].Licentienummer, 1);
    EXPECT_EQ(p.Uitslagen[1].PloegVolgorde, 5);
}

// Each four-digit number with its comma takes 5 characters, so six of them fill the 30 exactly.
// 1007 and 1008 no longer fit, and the comma after 1006 stays at the end.
TEST_F(VulUitslagenTest, RelayMembersAreCutToThirtyCharacters) {
    TCategorie& c = Categorie("Masters");
    TOnderdeel& o = Onderdeel(c, "4x400m", Type::Estafette);
    for (std::int32_t n = 1001; n <= 1008; ++n) {
        Deelnemer(c, 0, n);
        Inschrijving(o, n, 0);
    }
    VulUitslagenLijst(p, o, true, false);
    ASSERT_EQ(p.Uitslagen.size(), 1u);
    // Each append is cut again, so the text stops at exactly 30 characters.
    EXPECT_EQ(p.Uitslagen[0].Achternaam, "1001,1002,1003,1004,1005,1006,");
}

// Adds a combined event with two parts and two entries. The main event's points and the last
// part's own times differ in form, so a test can tell from the seeds which source was used.
class MeerkampTest : public VulUitslagenTest {
  protected:
    TOnderdeel* hoofd = nullptr;
    TOnderdeel* laatste = nullptr;

    void SetUp() override {
        TCategorie& c = Categorie("Pupillen A");
        Deelnemer(c, 0, 4);
        Deelnemer(c, 0, 5);
        hoofd = &Onderdeel(c, "Vierkamp", Type::Meerkamp);
        hoofd->IsMeerkamp = 1;
        Sub(*hoofd, "60m").TypeOnderdeel = Type::Sprint;
        laatste = &Sub(*hoofd, "600m");
        laatste->TypeOnderdeel = Type::LoopTijd;
        // SchrijfIn on the main event also enters the number in its parts, so both parts must
        // exist before this loop. The lines below rely on it when they index the entries of the
        // last part.
        for (std::int32_t n : {4, 5}) {
            hoofd->SchrijfIn(n, 0);
        }
        hoofd->Prestaties[0]->Punten = 2450;
        hoofd->Prestaties[1]->Punten = 2980;
        laatste->Prestaties[0]->BestePrestatie = "1.55.0";
        laatste->Prestaties[1]->BestePrestatie = "1.49.0";
    }
    std::vector<std::string> Seeds() const {
        std::vector<std::string> r;
        for (const auto& rij : p.Uitslagen) {
            r.push_back(rij.BestePrestatie.str());
        }
        return r;
    }
};

// The fourth argument asks for points as seeds. The main event may be passed as the fifth; without
// it, it is looked up in the meet. The return value tells which kind of seed was really used,
// which can differ from what was asked.
TEST_F(MeerkampTest, PointsOfTheMainEventSeedThePart) {
    // The build tells which seeds it made, so that the heats order points
    // highest first and the part's own times by the part's rule.
    EXPECT_EQ(VulUitslagenLijst(p, *laatste, true, true), SeedSoort::MeerkampPunten);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"2450", "2980"}));

    EXPECT_EQ(VulUitslagenLijst(p, *laatste, true, true, hoofd), SeedSoort::MeerkampPunten);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"2450", "2980"}));

    EXPECT_EQ(VulUitslagenLijst(p, *laatste, true, false), SeedSoort::EigenPrestatie);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"1.55.0", "1.49.0"}));

    // Through the current selection.
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    // Index 1 is the second part, "600m", the same event that laatste points to.
    p.HuidigSubOnderdeel = 1;
    EXPECT_EQ(VulHuidigeUitslagen(p, true, true), SeedSoort::MeerkampPunten);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"2450", "2980"}));
    EXPECT_EQ(VulHuidigeUitslagen(p, true, false), SeedSoort::EigenPrestatie);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"1.55.0", "1.49.0"}));

    // A part of no combined event in the meet keeps its own seeds.
    TOnderdeel los("600m");
    los.TypeOnderdeel = Type::LoopTijd;
    EXPECT_EQ(VulUitslagenLijst(p, los, true, true), SeedSoort::EigenPrestatie);
}

// The empty text counts as no seed at all, so the check for unreadable results finds nothing to
// report in either row.
TEST_F(MeerkampTest, NoPointsYetIsNoSeed) {
    // A participant without points (-1) must not get the unreadable seed
    // "-1"; 0 points is a real seed.
    hoofd->Prestaties[0]->Punten = -1;
    hoofd->Prestaties[1]->Punten = 0;
    VulUitslagenLijst(p, *laatste, true, true);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"", "0"}));
    EXPECT_FALSE(EersteOnleesbarePrestatie(p.Uitslagen, true).has_value());
}

TEST_F(MeerkampTest, PositionNotStartNumberLinksPartAndMainEntry) {
    // The lists are parallel by position; a main event without an entry at
    // that position leaves the part's own seed.
    hoofd->Prestaties[0]->Startnummer = 5;
    hoofd->Prestaties[1]->Startnummer = 4;
    hoofd->Prestaties.pop_back();
    VulUitslagenLijst(p, *laatste, true, true);
    EXPECT_EQ(Seeds(), (std::vector<std::string>{"2450", "1.49.0"}));
}

// A sub index of -1 selects the event itself, and 0 or higher one of its rounds or parts. The
// final holds only number 2, so the rows show which of the two was filled.
TEST_F(VulUitslagenTest, CurrentSelectionChoosesEventOrRound) {
    TCategorie& c = Categorie("Junioren B");
    Deelnemer(c, 0, 1);
    Deelnemer(c, 0, 2);
    TOnderdeel& o = Onderdeel(c, "200m");
    o.Finale = 1;
    o.TypeSeries = 1;
    TOnderdeel& finale = Sub(o, "200m - finale");
    Inschrijving(o, 1);
    Inschrijving(o, 2);
    Inschrijving(finale, 2).BestePrestatie = "25.00";

    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    p.HuidigSubOnderdeel = -1;
    VulHuidigeUitslagen(p, true, true); // the seed option means nothing here
    EXPECT_EQ(Startnummers(), (std::vector<std::int32_t>{1, 2}));

    p.HuidigSubOnderdeel = 0;
    VulHuidigeUitslagen(p, true, true);
    ASSERT_EQ(Startnummers(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(p.Uitslagen[0].BestePrestatie, "25.00");

    struct Keuze {
        int categorie, onderdeel, sub;
    };
    // In turn: a round past the only one, an event past the last, a category past the last, and no
    // selection. With such a selection appending leaves the list alone, while starting a new list
    // still empties it.
    for (const Keuze k : {Keuze{0, 0, 1}, Keuze{0, 1, -1}, Keuze{1, 0, -1}, Keuze{-1, -1, -1}}) {
        SCOPED_TRACE(std::to_string(k.categorie) + "/" + std::to_string(k.onderdeel) + "/" +
                     std::to_string(k.sub));
        p.HuidigeCategorie = k.categorie;
        p.HuidigOnderdeel = k.onderdeel;
        p.HuidigSubOnderdeel = k.sub;
        VulHuidigeUitslagen(p, false, false);
        EXPECT_EQ(p.Uitslagen.size(), 1u);
        VulHuidigeUitslagen(p, true, false);
        EXPECT_TRUE(p.Uitslagen.empty());
        // Puts one row back, so that the next selection also starts with exactly one row to keep
        // or to clear.
        p.Uitslagen.emplace_back(2);
    }
}

// Builds events that refer to a merging event by category, event and sub index. Events with the
// same link belong together; the extra events are near misses that show where the matching stops.
class SamenvoegenTest : public VulUitslagenTest {
  protected:
    // Three categories with a 100m each, merged on the page of category 0;
    // category 2 also merges a part of its combined event into it.
    void SetUp() override {
        for (int c = 0; c < 3; ++c) {
            TCategorie& cat = Categorie(("Cat " + std::to_string(c)).c_str());
            for (int i = 1; i <= 2; ++i) {
                Deelnemer(cat, 0, c * 10 + i);
            }
            Onderdeel(cat, "Ver", Type::Springen); // unmerged: link -1, -1, -1
            Koppel(Onderdeel(cat, "100m"), 0, 1, -1);
            Inschrijving(*cat.Onderdelen[1], c * 10 + 1);
            Inschrijving(*cat.Onderdelen[0], c * 10 + 2);
        }
        TCategorie& drie = *p.Wedstrijd->Categorieen[2];
        Inschrijving(*drie.Onderdelen[1], 22);
        // This becomes event 2 of its category, with "100m horden" as part 1. Its source position
        // is therefore (2, 2, 1).
        TOnderdeel& kamp = Onderdeel(drie, "Zevenkamp", Type::Meerkamp);
        kamp.IsMeerkamp = 1;
        Sub(kamp, "200m");
        Koppel(Sub(kamp, "100m horden"), 0, 1, -1);
        kamp.SchrijfIn(21, 0);
        // Same link but in the merging event's own category: not added.
        Koppel(Onderdeel(*p.Wedstrijd->Categorieen[0], "100m B"), 0, 1, -1);
        Inschrijving(*p.Wedstrijd->Categorieen[0]->Onderdelen[2], 2);
        // Another link: not added.
        Koppel(Onderdeel(*p.Wedstrijd->Categorieen[1], "60m"), 1, 0, -1);
        Inschrijving(*p.Wedstrijd->Categorieen[1]->Onderdelen[2], 11);
    }
    // Sets the link that merged events share. It names the merging event by index, with s at -1
    // when that is an event and not one of its parts.
    static void Koppel(TOnderdeel& o, int c, int e, int s) {
        o.SamenvoegenCategorie = c;
        o.SamenvoegenOnderdeel = e;
        o.SamenvoegenSubOnderdeel = s;
    }
    TOnderdeel& Event(std::size_t c, std::size_t o) const {
        return *p.Wedstrijd->Categorieen[c]->Onderdelen[o];
    }
};

// The event's own rows come first, followed by matching events in category and event order. Each
// source covers the rows from Begin up to but not including Eind: block (2, 4) holds rows 2 and 3,
// numbers 21 and 22. Number 21 appears twice because it is entered in two matching events.
TEST_F(SamenvoegenTest, AppendsSameLinkFromOtherCategoriesOnly) {
    const auto bronnen = VulSamengevoegdeUitslagen(p, Event(0, 1));
    EXPECT_EQ(Startnummers(), (std::vector<std::int32_t>{1, 11, 21, 22, 21}));
    struct Blok {
        int begin, eind;
        OnderdeelPositie positie;
    };
    const Blok verwacht[] = {
        {0, 1, {0, 1, -1}}, {1, 2, {1, 1, -1}}, {2, 4, {2, 1, -1}}, {4, 5, {2, 2, 1}}};
    ASSERT_EQ(bronnen.size(), std::size(verwacht));
    for (std::size_t i = 0; i < bronnen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bronnen[i].Begin, verwacht[i].begin);
        EXPECT_EQ(bronnen[i].Eind, verwacht[i].eind);
        EXPECT_EQ(bronnen[i].Positie, verwacht[i].positie);
    }

    // From a merged event of another category the merging category is the
    // other one; its own category is left out.
    p.Uitslagen.clear();
    // VoegSamengevoegdeToe adds only the other events, so the rows and the sources lack number 11
    // of the event itself. "100m B" now does count, because its category 0 is no longer the
    // category of the event asked about.
    const auto vanuitB = VoegSamengevoegdeToe(p, Event(1, 1));
    EXPECT_EQ(Startnummers(), (std::vector<std::int32_t>{1, 2, 21, 22, 21}));
    ASSERT_EQ(vanuitB.size(), 4u);
    EXPECT_EQ(vanuitB[1].Positie, (OnderdeelPositie{0, 2, -1}));
}

// The "Ver" events of all three categories have equal links of -1, -1, -1. Treating those as a
// match would wrongly add numbers 12 and 22 to the row of number 2.
TEST_F(SamenvoegenTest, UnmergedEventsAreNotJoinedByTheirEmptyLinks) {
    VulUitslagenLijst(p, Event(0, 0), true, false);
    EXPECT_TRUE(VoegSamengevoegdeToe(p, Event(0, 0)).empty());
    EXPECT_EQ(Startnummers(), (std::vector<std::int32_t>{2}));
}

// BronVanRij works by row index and fits only the order in which the list was built: index 3 lies
// in block (2, 4), and 5 is just past the last row. ZoekBronVanRij takes the row itself and still
// works after the order has changed.
TEST_F(SamenvoegenTest, RowsFindTheirEventAlsoAfterSorting) {
    const auto bronnen = VulSamengevoegdeUitslagen(p, Event(0, 1));
    EXPECT_EQ(BronVanRij(bronnen, 3)->Positie, (OnderdeelPositie{2, 1, -1}));
    EXPECT_EQ(BronVanRij(bronnen, 5), nullptr);
    EXPECT_EQ(BronVanRij(bronnen, -1), nullptr);

    std::reverse(p.Uitslagen.begin(), p.Uitslagen.end()); // 21, 22, 21, 11, 1
    // Number 21 occurs in two sources, and both its rows report the first, (2, 1, -1). The
    // reversed list starts with the row that came from part (2, 2, 1), so the search does not tell
    // such rows apart.
    const OnderdeelPositie verwacht[] = {
        {2, 1, -1}, {2, 1, -1}, {2, 1, -1}, {1, 1, -1}, {0, 1, -1}};
    for (std::size_t i = 0; i < p.Uitslagen.size(); ++i) {
        const UitslagenBron* b = ZoekBronVanRij(p, bronnen, p.Uitslagen[i]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Positie, verwacht[i]);
    }
    THUitslagen vreemd(77);
    EXPECT_EQ(ZoekBronVanRij(p, bronnen, vreemd), nullptr);
}

TEST_F(SamenvoegenTest, MergedRelaysOfTwoCategoriesKeepTheirOwnTeams) {
    // Both categories' first relay team has key (0, 0); they must stay two rows.
    for (int c = 0; c < 2; ++c) {
        TOnderdeel& o = Onderdeel(*p.Wedstrijd->Categorieen[static_cast<std::size_t>(c)], "4x100m",
                                  Type::Estafette);
        o.EstafettePloegen = {Tekst<30>("Ploeg " + std::to_string(c))};
        // The fixture has already given categories 0 and 1 three events each, so the relay is
        // event 3 in both.
        Koppel(o, 0, 3, -1);
        Inschrijving(o, c * 10 + 1, 0);
        Inschrijving(o, c * 10 + 2, 0);
    }
    VulSamengevoegdeUitslagen(p, Event(0, 3));
    ASSERT_EQ(p.Uitslagen.size(), 2u);
    EXPECT_EQ(p.Uitslagen[0].Achternaam, "1,2");
    EXPECT_EQ(p.Uitslagen[1].Achternaam, "11,12");
    EXPECT_EQ(p.Uitslagen[1].Vereniging, "Ploeg 1");
}

} // namespace
} // namespace zul
