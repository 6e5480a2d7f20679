/*
 * Exercises the functions that search, count and update a list of result rows, plus the row type
 * itself. Two builders make lists in which just the start numbers or the team keys matter, and the
 * tests set further fields on those rows where needed. Most functions take the list directly, but
 * AllesGeplaatst takes a whole Programma, because its answer covers the rows stored there. Row
 * order carries meaning: searches return the first match and the team count compares neighbours.
 */
#include "model/uitslagenlijst.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// Rows get a start number and otherwise keep the constructor's defaults, such as lane 0 and group
// 1.
UitslagenLijst RijenMetStartnummers(const std::vector<std::int32_t>& nummers) {
    UitslagenLijst lijst;
    for (auto n : nummers) {
        lijst.emplace_back(n);
    }
    return lijst;
}

// The pairs are (PloegNummer, Licentienummer), which together form the team key. Order and
// duplicates are kept, as the tests depend on both.
UitslagenLijst RijenMetSleutels(const std::vector<std::pair<int, int>>& sleutels) {
    UitslagenLijst lijst;
    for (auto [ploeg, nummer] : sleutels) {
        // Start numbers run 100, 101, 102 and so on, so they stay distinct and cannot be mistaken
        // for the small key values.
        THUitslagen r(100 + static_cast<int>(lijst.size()));
        r.PloegNummer = ploeg;
        r.Licentienummer = nummer;
        lijst.push_back(r);
    }
    return lijst;
}

// A miss returns the row count, here 12, and 0 for an empty list. Callers must compare the result
// with the size before using it as an index.
TEST(RijVanStartnummer, FirstMatchOrRowCount) {
    const auto lijst = RijenMetStartnummers({5, 7, 9, 7, 11, 12, 13, 14, 15, 16, 17, 18});
    EXPECT_EQ(RijVanStartnummer(lijst, 7), 1);
    EXPECT_EQ(RijVanStartnummer(lijst, 18), 11);
    EXPECT_EQ(RijVanStartnummer(lijst, 42), 12);
    EXPECT_EQ(RijVanStartnummer(UitslagenLijst{}, 42), 0);
}

// A miss is -1 here, unlike the row count that RijVanStartnummer gives. The keys (0, 1) and (1, 0)
// sit next to each other to show that the halves are not interchangeable, and of the two (1, 1)
// rows the first, index 2, is returned.
TEST(RijVanPloeg, MatchesBothHalvesOfTheKey) {
    const auto lijst = RijenMetSleutels({{0, 1}, {1, 0}, {1, 1}, {1, 1}});
    EXPECT_EQ(RijVanPloeg(lijst, 1, 1), 2);
    EXPECT_EQ(RijVanPloeg(lijst, 1, 0), 1);
    EXPECT_EQ(RijVanPloeg(lijst, 0, 0), -1);
    EXPECT_EQ(RijVanPloeg(UitslagenLijst{}, 0, 1), -1);
}

// One list of team keys in row order, with the number of teams expected from it.
struct PloegenGeval {
    std::vector<std::pair<int, int>> sleutels;
    int verwacht;
};

class AantalPloegenTest : public ::testing::TestWithParam<PloegenGeval> {};

// The first row starts a team and a later row adds one when its key differs from its predecessor.
// For (0,1), (0,1), (0,2), (1,2) that gives 1, 1, 2, 3. Rows of one team must therefore be
// adjacent to count once.
TEST_P(AantalPloegenTest, CountsKeyChangesFromRowToRow) {
    EXPECT_EQ(AantalPloegen(RijenMetSleutels(GetParam().sleutels)), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(Sleutels, AantalPloegenTest,
                         ::testing::Values(PloegenGeval{{}, 0}, PloegenGeval{{{0, 1}}, 1},
                                           PloegenGeval{{{0, 1}, {0, 1}, {0, 2}, {1, 2}}, 3},
                                           // Only a change from the row before counts: a key that
                                           // returns later counts again.
                                           PloegenGeval{{{0, 1}, {0, 2}, {0, 1}}, 3},
                                           // Either half differing is a new team.
                                           PloegenGeval{{{0, 1}, {1, 1}}, 2}));

struct PlaatsGeval {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // just letters, digits and underscores.
    const char* naam;
    std::vector<std::pair<const char*, int>> rijen; // Prestatie, Plaatsing
    bool verwacht;
};

class AllesGeplaatstTest : public ::testing::TestWithParam<PlaatsGeval> {};

// A row passes if its place is above 0 or its Prestatie is a special word. The words match in any
// case but as a whole, so "dns" passes and "DNFX" does not. An empty Prestatie is not special: it
// passes with place 3 and fails with -1.
TEST_P(AllesGeplaatstTest, SpecialOrPlacedEverywhere) {
    test::ScriptedGebruiker gebruiker;
    Programma p(gebruiker);
    for (auto [prestatie, plaats] : GetParam().rijen) {
        THUitslagen r(1);
        r.Prestatie = prestatie;
        r.Plaatsing = plaats;
        p.Uitslagen.push_back(r);
    }
    EXPECT_EQ(AllesGeplaatst(p), GetParam().verwacht);
}

INSTANTIATE_TEST_SUITE_P(
    Rijen, AllesGeplaatstTest,
    ::testing::Values(PlaatsGeval{"leeg", {}, true},
                      PlaatsGeval{"allemaal_plaats", {{"12.31", 1}, {"12.50", 2}}, true},
                      PlaatsGeval{
                          "speciaal_zonder_plaats", {{"12.31", 1}, {"DNF", -1}, {"DQ", -1}}, true},
                      PlaatsGeval{"kleine_letters", {{"dns", -1}, {"a", -1}}, true},
                      PlaatsGeval{"leeg_zonder_plaats", {{"12.31", 1}, {"", -1}}, false},
                      PlaatsGeval{"plaats_nul", {{"12.31", 0}}, false},
                      PlaatsGeval{"leeg_met_plaats", {{"", 3}}, true},
                      PlaatsGeval{"geen_speciaal_woord", {{"DNFX", -1}}, false}),
    [](const auto& geval) { return std::string(geval.param.naam); });

// An empty list counts as filled in, because no row fails the check. Zero and negative lanes both
// count as missing.
TEST(AlleBanenIngevuld, EveryLaneAboveZero) {
    EXPECT_TRUE(AlleBanenIngevuld(UitslagenLijst{}));
    auto lijst = RijenMetStartnummers({1, 2, 3});
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        lijst[i].Baan = static_cast<int>(i) + 1;
    }
    EXPECT_TRUE(AlleBanenIngevuld(lijst));
    lijst[1].Baan = 0;
    EXPECT_FALSE(AlleBanenIngevuld(lijst));
    lijst[1].Baan = -2;
    EXPECT_FALSE(AlleBanenIngevuld(lijst));
}

// Rows 0 and 3 match both heat and group. Row 1 differs in heat and row 2 in group, so both must
// keep their old wind.
TEST(ZetWindSerie, OnlyThatHeatAndGroupAndCutToFour) {
    auto lijst = RijenMetStartnummers({1, 2, 3, 4});
    // (heat, group) per row
    const std::pair<std::uint8_t, int> indeling[] = {{1, 1}, {2, 1}, {1, 2}, {1, 1}};
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        lijst[i].Serie = indeling[i].first;
        lijst[i].Groep = indeling[i].second;
        lijst[i].Wind = "-0.1";
    }
    // Five characters go in and four are stored: the text is cut, not rounded, so "+1.35" becomes
    // "+1.3".
    ZetWindSerie(lijst, "+1.35", 1, 1);
    EXPECT_EQ(lijst[0].Wind, "+1.3");
    EXPECT_EQ(lijst[1].Wind, "-0.1");
    EXPECT_EQ(lijst[2].Wind, "-0.1");
    EXPECT_EQ(lijst[3].Wind, "+1.3");
}

// In a new row -1 stands for no place, points or team, which leaves 0 usable as a real points
// value. Lane and heat start at 0 instead.
TEST(THUitslagenRij, NewRowDefaultsAndVulRijCutsTexts) {
    const THUitslagen nieuw(17);
    EXPECT_EQ(nieuw.Startnummer, 17);
    EXPECT_EQ(nieuw.Plaatsing, -1);
    EXPECT_EQ(nieuw.Punten, -1);
    EXPECT_EQ(nieuw.PloegNummer, -1);
    EXPECT_EQ(nieuw.Groep, 1);
    EXPECT_EQ(nieuw.Geslacht, 1);
    EXPECT_EQ(nieuw.Serie, 0);
    EXPECT_EQ(nieuw.Baan, 0);

    THUitslagen r;
    // The texts are longer than their fields on purpose. The 12 characters of "12.345678901" are
    // cut to 10, giving "12.3456789", and the 32 of the club name to 25.
    r.VulRij(3, "Anna", "van", std::string(40, 'x'), 123, "01-02-2003",
             "Atletiekvereniging Voorbeeldstad", 2, 4, "+1.25", 5, "12.345678901", 1, 800, "12.40",
             0, 2, 0, 7);
    EXPECT_EQ(r.Achternaam.size(), 30u);
    EXPECT_EQ(r.Vereniging.size(), 25u);
    EXPECT_EQ(r.Wind, "+1.2");
    EXPECT_EQ(r.Prestatie, "12.3456789");
    EXPECT_EQ(r.Punten, 800);
    EXPECT_EQ(r.Geslacht, 0);
    EXPECT_EQ(r.PloegVolgorde, 7);

    // The copy starts with its own number 99 to show that KopieerRij overwrites the start number
    // too.
    THUitslagen kopie(99);
    kopie.KopieerRij(r);
    EXPECT_EQ(kopie.Startnummer, 3);
    EXPECT_EQ(kopie.Achternaam, r.Achternaam);
    EXPECT_EQ(kopie.Groep, 2);
    EXPECT_EQ(kopie.BestePrestatie, "12.40");
}

// The name puts the surname first and skips empty parts. The hint keeps the space after an empty
// first name, hence " Smit", but adds no double space for an empty infix. Points appear from 0
// upwards: 0 gives " - 0 ptn", -1 gives nothing.
TEST(RijNaam, NameAndHintAsThePagesShowThem) {
    struct Geval {
        const char* voornaam;
        const char* tussen;
        const char* achter;
        int punten;
        const char* naam;
        const char* hint;
    };
    const Geval gevallen[] = {
        {"Jan", "van der", "Berg", -1, "Berg, Jan van der", "Jan van der Berg"},
        {"Jan", "", "Berg", 0, "Berg, Jan", "Jan Berg - 0 ptn"},
        {"", "de", "Vries", 1234, "Vries, de", " de Vries - 1234 ptn"},
        {"", "", "Smit", -1, "Smit", " Smit"},
    };
    for (const auto& g : gevallen) {
        THUitslagen r(1);
        r.Voornaam = g.voornaam;
        r.Tussenvoegsels = g.tussen;
        r.Achternaam = g.achter;
        r.Punten = g.punten;
        EXPECT_EQ(RijNaam(r), g.naam) << g.achter;
        EXPECT_EQ(RijNaamHint(r), g.hint) << g.achter;
    }
}

} // namespace
} // namespace zul
