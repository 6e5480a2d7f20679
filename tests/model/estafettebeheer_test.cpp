/*
 * Checks how a relay team is put together: which runners are listed and in what state, how they
 * are reordered, and how the order is written back as legs. Most tests build a relay from short
 * lists of entries, call one function and compare the result. The listing and the writing back
 * work on the same two fields of an entry, team and leg, and both let a runner's last entry count.
 * The remaining tests cover team size, runner names, and the lines and choices shown for teams and
 * groups.
 */
#include <gtest/gtest.h>

#include "model/competitiebeheer.h"
#include "model/estafettebeheer.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;

using S = LoperStand;

// An entry of the relay: start number, relay team, leg.
struct Inschrijving {
    std::int32_t startnummer;
    // Counted from 0; -1 means no team yet.
    std::int32_t ploeg;
    // Legs count from 1; 0 means none assigned.
    int positie;
};

// Entries keep the order of the given list. Tests rely on this when they pass legs out of order or
// read Prestaties by index.
TOnderdeel MaakEstafette(const std::vector<Inschrijving>& inschrijvingen) {
    TOnderdeel o("4x100m");
    o.TypeOnderdeel = Type::Estafette;
    for (const auto& i : inschrijvingen) {
        TPrestatie& pr = MaakTestPrestatie(o, i.startnummer);
        pr.PloegNummer = i.ploeg;
        pr.EstafettePositie = static_cast<std::uint8_t>(i.positie);
    }
    return o;
}

struct OpstellingGeval {
    const char* naam;
    std::vector<Inschrijving> inschrijvingen;
    int ploeg;
    // The athlete being enrolled, who may be listed before having a team; without a value, entries
    // without a team are left out.
    std::optional<std::int32_t> nieuweLoper;
    std::vector<Loper> verwacht;
};

class LopersVanPloegTest : public ::testing::TestWithParam<OpstellingGeval> {};

// The vectors are compared whole, so order and state both count.
TEST_P(LopersVanPloegTest, VolgordeEnStand) {
    const OpstellingGeval& g = GetParam();
    const TOnderdeel o = MaakEstafette(g.inschrijvingen);
    EXPECT_EQ(LopersVanPloeg(o, g.ploeg, g.nieuweLoper), g.verwacht);
}

// Runners are listed by leg, and a leg is valid here while no lower one is missing: 1, 1, 2 all
// count, 1, 2, 4 fails at 4, and a lone runner on leg 2 has no valid leg. Runners without a valid
// leg come after those with one, and the new runner without a team comes last. A new runner who
// has no entry in the relay is not listed. The case names become part of the test names, so they
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, LopersVanPloegTest,
    ::testing::Values(
        // Four runners on legs 1 to 4 (entered out of order) and a new one.
        OpstellingGeval{"VierEnEenNieuwe",
                        {{3, 0, 3}, {1, 0, 1}, {4, 0, 4}, {2, 0, 2}, {9, -1, 0}},
                        0,
                        9,
                        {{1, S::MetPositie},
                         {2, S::MetPositie},
                         {3, S::MetPositie},
                         {4, S::MetPositie},
                         {9, S::ZonderPloeg}}},
        // Other athletes' entries without a team stay out of the list.
        OpstellingGeval{"AlleenDeEigenLoperZonderPloeg",
                        {{1, -1, 0}, {2, 1, 1}, {5, -1, 0}, {7, -1, 0}},
                        1,
                        5,
                        {{2, S::MetPositie}, {5, S::ZonderPloeg}}},
        // The own entry already in this team shows once, by its leg.
        OpstellingGeval{
            "EigenLoperAlInDePloeg", {{5, 0, 1}, {6, -1, 0}}, 0, 5, {{5, S::MetPositie}}},
        // In another team, or with its last entry placed, it is not new.
        OpstellingGeval{
            "EigenLoperInEenAnderePloeg", {{5, 1, 2}, {3, 0, 1}}, 0, 5, {{3, S::MetPositie}}},
        OpstellingGeval{"LaatsteInschrijvingTelt", {{5, -1, 0}, {5, 1, 1}}, 0, 5, {}},
        OpstellingGeval{"EigenLoperZonderInschrijving", {{1, -1, 0}}, 0, 5, {}},
        // Legs 1, 2 and 4: the one beyond the gap has no valid leg.
        OpstellingGeval{"GatInDePosities",
                        {{4, 0, 4}, {1, 0, 1}, {2, 0, 2}},
                        0,
                        std::nullopt,
                        {{1, S::MetPositie}, {2, S::MetPositie}, {4, S::ZonderPositie}}},
        // Two on leg 1 both keep it; one without a leg follows.
        OpstellingGeval{
            "DubbelePositieEnZonder",
            {{5, 1, 0}, {6, 1, 1}, {7, 1, 1}, {8, 1, 2}},
            1,
            std::nullopt,
            {{6, S::MetPositie}, {7, S::MetPositie}, {8, S::MetPositie}, {5, S::ZonderPositie}}},
        // Other teams' runners are not shown.
        OpstellingGeval{"AndereploegTeltNiet",
                        {{1, 0, 1}, {2, 1, 1}, {3, 1, 2}},
                        1,
                        std::nullopt,
                        {{2, S::MetPositie}, {3, S::MetPositie}}},
        // A competition shows no runners of no team.
        OpstellingGeval{"CompetitieZonderLosseLopers",
                        {{1, 0, 2}, {2, -1, 0}},
                        0,
                        std::nullopt,
                        {{1, S::ZonderPositie}}},
        OpstellingGeval{"LegeEstafette", {}, 0, 9, {}}),
    [](const auto& geval) { return std::string(geval.param.naam); });

// The brackets alone tell the state: round with a leg, square without a valid leg, angled without
// a team. An empty name keeps the separator.
TEST(LoperRegel, HakenPerStand) {
    EXPECT_EQ(LoperRegel({12, S::MetPositie}, "Jan van Dijk"), "(12) - Jan van Dijk");
    EXPECT_EQ(LoperRegel({7, S::ZonderPositie}, "Piet"), "[7] - Piet");
    EXPECT_EQ(LoperRegel({103, S::ZonderPloeg}, ""), "<103> - ");
}

// Swaps a runner with the neighbour in the given direction and returns the runner's new index, so
// the selection can follow: index 2 moved by -1 gives 1, 3, 2, 4 and returns 1.
TEST(VerplaatsLoper, WisseltMetDeBuurEnBlijftBinnenDeLijst) {
    struct Geval {
        int index;
        int richting;
        std::vector<int> verwacht;
        int nieuweIndex;
    };
    // Moves past either end change nothing. Index -1 moved by +1 would land on 0, a valid place,
    // so the starting index needs its own check.
    const Geval gevallen[] = {
        {2, -1, {1, 3, 2, 4}, 1}, {0, -1, {1, 2, 3, 4}, 0},   {1, +1, {1, 3, 2, 4}, 2},
        {3, +1, {1, 2, 3, 4}, 3}, {-1, +1, {1, 2, 3, 4}, -1},
    };
    for (const Geval& g : gevallen) {
        std::vector<int> lijst{1, 2, 3, 4};
        EXPECT_EQ(VerplaatsLoper(lijst, g.index, g.richting), g.nieuweIndex) << g.index;
        EXPECT_EQ(lijst, g.verwacht) << g.index;
    }
}

// Legs follow the order of the numbers passed in, and every runner named gets the team. The result
// is how many were placed.
TEST(ZetOpstelling, GeeftPositiesOpVolgordeEnDePloeg) {
    TOnderdeel o =
        MaakEstafette({{1, 0, 1}, {2, 0, 2}, {3, 0, 3}, {4, 0, 4}, {5, -1, 0}, {6, 1, 1}});
    // The new runner moved to the top, as the dialog does it.
    EXPECT_EQ(ZetOpstelling(o, 0, {5, 1, 2, 3, 4}), 5);
    // Team and leg per entry, in order of entry and not of line-up: runner 1 stands second and
    // gets leg 2, while runner 5, entered fifth, gets leg 1. Runner 6 was not named and keeps team
    // 1.
    const std::vector<std::pair<int, int>> verwacht{{0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}, {1, 1}};
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(o.Prestaties[i]->PloegNummer, verwacht[i].first) << i;
        EXPECT_EQ(o.Prestaties[i]->EstafettePositie, verwacht[i].second) << i;
    }
}

// Number 99 has no entry and uses up no leg, so runner 1 still gets leg 1 and the count is 2. Of
// the two entries of runner 1 the last is placed and the first stays without a team.
TEST(ZetOpstelling, SlaatOnbekendeNummersOverEnNeemtDeLaatsteInschrijving) {
    TOnderdeel o = MaakEstafette({{1, -1, 0}, {1, -1, 0}, {2, -1, 0}});
    EXPECT_EQ(ZetOpstelling(o, 3, {99, 1, 2}), 2);
    EXPECT_EQ(o.Prestaties[0]->PloegNummer, -1);
    EXPECT_EQ(o.Prestaties[1]->PloegNummer, 3);
    EXPECT_EQ(o.Prestaties[1]->EstafettePositie, 1);
    EXPECT_EQ(o.Prestaties[2]->EstafettePositie, 2);
}

// A team size of 0 falls back to 4. In a competition the size is multiplied by the maximum number
// of entries, with 0 taken as 1: 4 and 2 give 8, 0 and 3 give 12, 4 and 0 give 4.
TEST(MaxLopersPerPloeg, PloeggrootteEnInDeCompetitieDeClubploegen) {
    struct Geval {
        int perPloeg;
        int maxAantal;
        bool competitie;
        int verwacht;
    };
    const Geval gevallen[] = {
        {0, 3, false, 4}, {6, 3, false, 6}, {4, 2, true, 8},
        {0, 3, true, 12}, {4, 0, true, 4},  {5, 1, true, 5},
    };
    for (const Geval& g : gevallen) {
        TOnderdeel o("4x60m");
        o.EstafetteAantalPerPloeg = static_cast<std::uint8_t>(g.perPloeg);
        o.MaxAantalDeelnemers = static_cast<std::uint8_t>(g.maxAantal);
        EXPECT_EQ(MaxLopersPerPloeg(o, g.competitie), g.verwacht)
            << g.perPloeg << " " << g.maxAantal << " " << g.competitie;
    }
}

TEST(TeVeelLopersMelding, GeenAdviesDatDeCompetitieNietBiedt) {
    const std::string advies = "Kies een andere ploeg";
    for (const bool competitie : {false, true}) {
        const std::string m = TeVeelLopersMelding(4, 5, competitie);
        EXPECT_NE(m.find("ten hoogste 4 lopers"), std::string::npos) << m;
        EXPECT_NE(m.find("staan er 5"), std::string::npos) << m;
        // Checks both ways: the advice must be missing in a competition and present outside one.
        EXPECT_EQ(m.find(advies) == std::string::npos, competitie) << m;
    }
}

// Number 1 is held three times: asked from category B its own holder wins, and asked from A the
// first of the two there does.
TEST(GegevensVanLopers, EigenCategorieEerstEnDeEersteHouder) {
    TWedstrijd w;
    TCategorie& a = MaakTestCategorie(w, "A");
    TCategorie& b = MaakTestCategorie(w, "B");
    TDeelnemer& jan = MaakTestDeelnemer(a, 0, 1, "Eerst");
    jan.Voornaam = "Jan";
    jan.Vereniging = "AV Start";
    MaakTestDeelnemer(a, 0, 1, "Tweede");
    MaakTestDeelnemer(b, 0, 1, "AndereCategorie").Vereniging = "AV Snel";
    MaakTestDeelnemer(b, 0, 2, "Dijk").Tussenvoegsels = "van";
    MaakTestDeelnemer(b, 0, 3, "NietGevraagd");
    const std::vector<Loper> lopers{{1, S::MetPositie}, {2, S::ZonderPloeg}, {9, S::MetPositie}};
    const auto vanB = GegevensVanLopers(w, 1, lopers);
    // One record per runner asked for: 3 is left out, and 9, held by nobody, gets an empty record
    // so that a lookup still succeeds.
    EXPECT_EQ(vanB.size(), 3u);
    EXPECT_EQ(vanB.at(1), (Lopergegevens{"AndereCategorie", "AV Snel"}));
    EXPECT_EQ(vanB.at(2), (Lopergegevens{"van Dijk", ""}));
    EXPECT_EQ(vanB.at(9), Lopergegevens{});
    EXPECT_EQ(GegevensVanLopers(w, 0, lopers).at(1), (Lopergegevens{"Jan Eerst", "AV Start"}));
}

// The flag adds the order to the name; the points follow once they are set to 12.
TEST(PloegItem, AlleenInDeEersteDivisieVolgordeEnPunten) {
    TPloeg p("AV Start", 0);
    p.Lootvolgorde = 3;
    EXPECT_EQ(PloegItem(p, false), "AV Start");
    EXPECT_EQ(PloegItem(p, true), "AV Start :-: volgorde(3)");
    p.BeginPunten = 12;
    EXPECT_EQ(PloegItem(p, true), "AV Start :-: volgorde(3) + 12ptn");
}

// Gives the indexes of teams created with the value 2, plus the own team whatever its value. Own
// team 1 is put in its place in the order, and own team 0, which matches already, is not listed
// twice.
TEST(GetoondePloegen, DeEigenPloegStaatAltijdInDeLijst) {
    TCategorie c("C");
    c.Ploegen.push_back(std::make_unique<TPloeg>("Eigen", 2));
    c.Ploegen.push_back(std::make_unique<TPloeg>("Oud", 0));
    c.Ploegen.push_back(std::make_unique<TPloeg>("Ook", 2));
    EXPECT_EQ(GetoondePloegen(c, 2, 0), (std::vector<int>{0, 2}));
    EXPECT_EQ(GetoondePloegen(c, 2, 1), (std::vector<int>{0, 1, 2}));
}

// Counts entries per group and gives a line for an empty group too. Entries are counted, not
// athletes: the three in group 1 share start number 11.
TEST(GroepRegels, TeltPerGroepIncDeNieuweInschrijving) {
    TOnderdeel o("Kogelstoten");
    o.AantalGroepen = 3;
    for (int groep : {1, 1, 2, 1}) {
        MaakTestPrestatie(o, 10 + groep).Groep = static_cast<std::uint8_t>(groep);
    }
    // A group beyond the event's number is not shown anywhere.
    MaakTestPrestatie(o, 50).Groep = 7;
    EXPECT_EQ(GroepRegels(o), (std::vector<std::string>{"Groep 1: 3", "Groep 2: 1", "Groep 3: 0"}));
    // With fewer groups the entry in group 2 drops out of the lines, though it still exists.
    o.AantalGroepen = 1;
    EXPECT_EQ(GroepRegels(o), (std::vector<std::string>{"Groep 1: 3"}));
}

// The number of groups is held between 1 and 99, so there is a group to choose even at 0.
TEST(HoogsteGroep, BinnenDeKeuze) {
    TOnderdeel o;
    const std::pair<int, int> gevallen[] = {{0, 1}, {1, 1}, {3, 3}, {99, 99}, {250, 99}};
    for (const auto& [groepen, hoogste] : gevallen) {
        o.AantalGroepen = groepen;
        EXPECT_EQ(HoogsteGroep(o), hoogste) << groepen;
    }
}

} // namespace
} // namespace zul
