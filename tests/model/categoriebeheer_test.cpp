/*
 * Tests the management of a meet's categories: looking up by name, splitting into a first-year and
 * a second-year half and merging again, moving, creating, editing, adding from the catalogue and
 * removing. It also covers the proposal of a category from a birth date and the renaming of old
 * category names. The fixture builds a meet from a list of names, after which a test calls one
 * operation and compares the names in order, the Gewijzigd flag and the messages recorded. Two
 * rules return throughout: the halves of a split pair are treated as one and stay next to each
 * other, and a call that changes nothing leaves the flag alone.
 */
#include <gtest/gtest.h>

#include "model/categoriebeheer.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::Namen;

using Lijst = std::vector<std::string>;

// Members are built in order of declaration, so gebruiker must come before p, which is constructed
// with it and is destroyed first.
class CategorieTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TWedstrijd& w() { return *p.Wedstrijd; }

    // Builds the meet's list from names; "X(1e jrs)"/"X(2e jrs)" become the
    // halves of a split pair with base name X.
    void MaakLijst(const Lijst& namen) {
        for (const auto& naam : namen) {
            TCategorie& c = MaakTestCategorie(w(), naam);
            // Both suffixes are 8 characters long, so "P(1e jrs)" gives the base name "P". Tests
            // thus get a split pair without calling Splits, which keeps the operation under test
            // apart from the splitting itself.
            if (naam.ends_with("(1e jrs)") || naam.ends_with("(2e jrs)")) {
                c.Gesplitst = 1;
                c.ZelfAangemaakt = 1;
                c.GelijkAanCategorie = naam.substr(0, naam.size() - 8);
            }
        }
    }
};

TEST_F(CategorieTest, OpzoekenOpNaam) {
    const std::string naam30 = "Jongens Junioren D met een lan"; // 30 characters
    MaakLijst({"Mannen", naam30, "Mannen"});
    // With duplicate names the last match wins, and case matters. An unknown or empty name gives
    // -1.
    EXPECT_EQ(p.IndexCategorie("Mannen"), 2);
    EXPECT_EQ(p.IndexCategorie(naam30 + "ge naam"), 1); // cut to 30 first
    EXPECT_EQ(p.IndexCategorie("mannen"), -1);
    EXPECT_EQ(p.IndexCategorie(""), -1);

    p.CategorieCatalogus.push_back(std::make_unique<TCategorie>("Vrouwen"));
    p.CategorieCatalogus.push_back(std::make_unique<TCategorie>("Vrouwen"));
    p.OnderdelenCatalogus.push_back(std::make_unique<TCategorie>("Meisjes"));
    // The catalogue search also returns the last of two equal names.
    EXPECT_EQ(p.IndexCatalogusCategorie("Vrouwen"), 1);
    EXPECT_EQ(p.IndexCatalogusCategorie("Mannen"), -1);
    EXPECT_EQ(p.IndexOnderdelenCatalogus("Meisjes"), 0);

    TCategorie& c = *w().Categorieen[0];
    MaakTestOnderdeel(c, "100m");
    MaakTestOnderdeel(c, "Kogelstoten", Type::Werpen);
    MaakTestOnderdeel(c, "100m");
    EXPECT_EQ(c.IndexOnderdeel("100m"), 2); // events: last match
    EXPECT_EQ(c.IndexOnderdeel("200m"), -1);
    c.Ploegen.push_back(std::make_unique<TPloeg>("AV Start", 0));
    c.Ploegen.push_back(std::make_unique<TPloeg>("AV Start", 0));
    EXPECT_EQ(c.IndexPloeg("AV Start"), 1); // teams: first match (team 0 is unnamed)
    EXPECT_EQ(c.IndexPloeg(""), 0);
    EXPECT_EQ(c.IndexPloeg("AV"), -1);

    test::MaakTestPrestatie(*c.Onderdelen[2], 1).Groep = 2;
    test::MaakTestPrestatie(*c.Onderdelen[2], 2);
    // Both entries are counted, whatever their group. The search goes to the last "100m", the only
    // one of the two that has entries.
    EXPECT_EQ(c.AantalInschrijvingen("100m"), 2);
    EXPECT_EQ(c.AantalInschrijvingen("200m"), 0);
    c.VerwijderOnderdeel("100m"); // the last of the two
    EXPECT_EQ(Namen(c.Onderdelen), (Lijst{"100m", "Kogelstoten"}));
    c.VerwijderOnderdeel("200m");
    EXPECT_EQ(c.AantalOnderdelen(), 2);
}

TEST_F(CategorieTest, SplitsGeeftEersteJaarsVoorTweedeJaars) {
    MaakLijst(
        {"Mannen", "Vrouwen", "Meisjes Junioren D", "Jongens Junioren D", "Jongens Pupillen"});
    // The list holds pointers, so jd stays valid when the new half is inserted before it and it
    // moves from index 3 to 4.
    TCategorie& jd = *w().Categorieen[3];
    jd.LeeftijdVan = "12";
    jd.LeeftijdTot = "13";
    jd.VanDitJaar = 0;
    jd.TotDitJaar = 1;
    jd.Geslacht = 1;
    jd.WavaCorrectie = 1;
    jd.MaxAantalOnderdelen = 3;
    jd.MaxAantalEstafettes = 2;
    MaakTestOnderdeel(jd, "60m");
    MaakTestDeelnemer(jd, 0, 11);

    // The new first-year half takes index 3 and the existing category shifts to 4 with its events,
    // athletes and ages. Only the settings are copied to the new half, not the contents.
    Splits(p, 3);

    EXPECT_EQ(Namen(w().Categorieen),
              (Lijst{"Mannen", "Vrouwen", "Meisjes Junioren D", "Jongens Junioren D(1e jrs)",
                     "Jongens Junioren D(2e jrs)", "Jongens Pupillen"}));
    const TCategorie& een = *w().Categorieen[3];
    const TCategorie& twee = *w().Categorieen[4];
    EXPECT_EQ(&twee, &jd); // the category itself becomes the second-year half
    EXPECT_EQ(een.LeeftijdVan, "12");
    // The upper age of the first-year half is lowered to its lower age, so 12-13 becomes 12-12,
    // while the second-year half keeps 12-13.
    EXPECT_EQ(een.LeeftijdTot, "12");
    EXPECT_EQ(een.VanDitJaar, 0);
    EXPECT_EQ(een.TotDitJaar, 1);
    EXPECT_EQ(een.Geslacht, 1);
    EXPECT_EQ(een.WavaCorrectie, 1);
    EXPECT_EQ(een.MaxAantalOnderdelen, 3);
    EXPECT_EQ(een.MaxAantalEstafettes, 2);
    EXPECT_EQ(een.Gesplitst, 1);
    EXPECT_EQ(een.ZelfAangemaakt, 1);
    EXPECT_EQ(een.GelijkAanCategorie, "Jongens Junioren D");
    EXPECT_TRUE(een.Onderdelen.empty());
    // The new half gets one unnamed team without athletes; its number, 3, equals the index at
    // which the half was inserted.
    ASSERT_EQ(een.AantalPloegen(), 1);
    EXPECT_EQ(een.Ploegen[0]->Naam, "");
    EXPECT_EQ(een.Ploegen[0]->Nummer, 3);
    EXPECT_TRUE(een.Ploegen[0]->Deelnemers.empty());

    EXPECT_EQ(twee.LeeftijdVan, "12");
    EXPECT_EQ(twee.LeeftijdTot, "13");
    EXPECT_EQ(twee.Gesplitst, 1);
    EXPECT_EQ(twee.ZelfAangemaakt, 1);
    EXPECT_EQ(twee.GelijkAanCategorie, "Jongens Junioren D");
    EXPECT_EQ(twee.AantalOnderdelen(), 1);
    EXPECT_EQ(twee.Ploegen[0]->AantalDeelnemers(), 1);
    EXPECT_EQ(p.Gewijzigd, 1);

    // Splitting either half again does nothing.
    p.Gewijzigd = 0;
    // The flag was reset so that a second split of either half can be seen to leave it at 0. A
    // repeat must not create halves of halves.
    Splits(p, 3);
    Splits(p, 4);
    EXPECT_EQ(w().AantalCategorieen(), 6);
    EXPECT_EQ(p.Gewijzigd, 0);
    // Nor does an index outside the list.
    Splits(p, 6);
    Splits(p, -1);
    EXPECT_EQ(w().AantalCategorieen(), 6);
}

TEST_F(CategorieTest, SplitsInEenCompetitieGeeftGeenPloeg) {
    // Type 1 with choice 6 is a competition, and there the new half gets no unnamed team; in other
    // meets Splits adds one.
    w().WedstrijdType = 1;
    w().CompetitieKeuze = 6;
    MaakLijst({"Jongens Junioren C"});
    Splits(p, 0);
    EXPECT_EQ(Namen(w().Categorieen),
              (Lijst{"Jongens Junioren C(1e jrs)", "Jongens Junioren C(2e jrs)"}));
    EXPECT_TRUE(w().Categorieen[0]->Ploegen.empty());
}

// The base name is cut, not the suffix, so that the halves of a long name
// stay two names.
TEST_F(CategorieTest, SplitsEenLangeNaamKnipt) {
    // A base of 25 characters plus a suffix of 8 would be 33, above the limit of 30, so the base
    // is cut to 22.
    const std::string naam30(30, 'k');
    MaakLijst({naam30.substr(0, 25)});
    Splits(p, 0);
    EXPECT_EQ(w().Categorieen[0]->Naam, naam30.substr(0, 22) + "(1e jrs)");
    EXPECT_EQ(w().Categorieen[1]->Naam, naam30.substr(0, 22) + "(2e jrs)");
    // The link to the original keeps all 25 characters, so a merge can bring back the full name
    // that the halves no longer show.
    EXPECT_EQ(w().Categorieen[1]->GelijkAanCategorie, naam30.substr(0, 25));
}

// The second-year half survives and gets its old name and flags back. The first-year half is
// deleted along with its events and athletes, so athlete 5 can no longer be found.
TEST_F(CategorieTest, VoegSamenHerstelt) {
    MaakLijst({"Mannen", "Jongens Junioren D", "Vrouwen"});
    Splits(p, 1);
    TCategorie& een = *w().Categorieen[1];
    MaakTestOnderdeel(een, "60m");
    MaakTestDeelnemer(een, 0, 5);
    EXPECT_EQ(GesplitsteCategorieen(p), (Lijst{"Jongens Junioren D"}));

    p.Gewijzigd = 0;
    VoegSamen(p, "Jongens Junioren D");
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", "Jongens Junioren D", "Vrouwen"}));
    const TCategorie& c = *w().Categorieen[1];
    EXPECT_EQ(c.Gesplitst, 0);
    EXPECT_EQ(c.ZelfAangemaakt, 0);
    EXPECT_EQ(c.GelijkAanCategorie, "");
    EXPECT_EQ(w().VindDeelnemer(5), nullptr); // went with the first-year half
    EXPECT_EQ(p.Gewijzigd, 1);
    // When nothing is split the function returns one explanatory line instead of an empty list, so
    // a caller cannot take an empty result as the sign.
    EXPECT_EQ(GesplitsteCategorieen(p), (Lijst{"Er zijn geen categorieën gesplitst"}));

    // An unknown name and a category that is no longer split are both ignored without removing
    // anything.
    VoegSamen(p, "Onbekend");
    VoegSamen(p, "Jongens Junioren D");
    EXPECT_EQ(w().AantalCategorieen(), 3);
}

// A merge needs both halves. With only the second-year half present, neither the name nor the
// flags may change, or the category would lose its link for nothing.
TEST_F(CategorieTest, VoegSamenZonderEersteJaarsHelftVerandertNiets) {
    MaakLijst({"Jongens Junioren D(2e jrs)"});
    w().Categorieen[0]->Gesplitst = 1;
    w().Categorieen[0]->GelijkAanCategorie = "Jongens Junioren D";
    p.Gewijzigd = 0;
    VoegSamen(p, "Jongens Junioren D");
    EXPECT_EQ(w().Categorieen[0]->Naam, "Jongens Junioren D(2e jrs)");
    EXPECT_EQ(w().Categorieen[0]->Gesplitst, 1);
    EXPECT_EQ(p.Gewijzigd, 0);
}

// A meet saved while the joined name was cut to 30 holds, for a base name
// of 29 characters (the competition's "... 2e divisie"), two halves of one
// name; the pair is then told apart by its order, first-year half first.
TEST_F(CategorieTest, GesplitstPaarMetLangeNaamBlijftEenPaar) {
    const std::string basis = "Jongens Junioren D 2e divisie";
    // The base is 29 characters, so only "(" of the suffix fits within 30. MaakLijst does not
    // recognise such a name as a half, so the flags and the link are set by hand below.
    MaakLijst({"Mannen", basis + "(", basis + "(", "Vrouwen"});
    for (int i : {1, 2}) {
        w().Categorieen[static_cast<std::size_t>(i)]->Gesplitst = 1;
        w().Categorieen[static_cast<std::size_t>(i)]->ZelfAangemaakt = 1;
        w().Categorieen[static_cast<std::size_t>(i)]->GelijkAanCategorie = basis;
    }
    // As the two names are equal, athletes 5 and 7 mark which half is which after the moves and
    // the merge.
    MaakTestDeelnemer(*w().Categorieen[2], 0, 7); // second-year athlete
    MaakTestDeelnemer(*w().Categorieen[1], 0, 5); // first-year athlete

    // The pair jumps over "Mannen" as a block and keeps its inner order. If the halves changed
    // places, the merge further on would delete the wrong athletes.
    VerplaatsOmhoog(p, basis);
    EXPECT_EQ(w().Categorieen[2]->Naam, "Mannen");
    EXPECT_NE(w().Categorieen[0]->Ploegen[0]->IndexDeelnemer(5), -1);
    EXPECT_NE(w().Categorieen[1]->Ploegen[0]->IndexDeelnemer(7), -1);
    VerplaatsOmlaag(p, basis);
    EXPECT_EQ(w().Categorieen[0]->Naam, "Mannen");

    VoegSamen(p, basis);
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", basis, "Vrouwen"}));
    EXPECT_NE(w().VindDeelnemer(7), nullptr); // the second-year half stays
    EXPECT_EQ(w().VindDeelnemer(5), nullptr);
}

// Base names of 29 and 30 characters: the halves keep distinct names that
// every path finds, by the half's name and by the base name the lists show.
TEST_F(CategorieTest, GesplitstPaarMetLangeNaamIsOveralBereikbaar) {
    // Both bases are longer than the 22 characters that fit before a suffix, so the halves show
    // only a part of them. HelftNaam gives the names to expect, which keeps the test in step with
    // the cutting rule.
    for (const std::string& basis :
         {std::string("Jongens Junioren D 2e divisie"), std::string(30, 'M')}) {
        SCOPED_TRACE(basis);
        w().Categorieen.clear();
        MaakLijst({"Mannen", basis, "Vrouwen"});
        Splits(p, 1);
        const std::string een = HelftNaam(basis, true);
        const std::string twee = HelftNaam(basis, false);
        ASSERT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", een, twee, "Vrouwen"}));
        EXPECT_EQ(een, basis.substr(0, 22) + "(1e jrs)");
        EXPECT_EQ(w().IndexCategorie(een), 1);
        EXPECT_EQ(w().IndexCategorie(twee), 2);
        EXPECT_EQ(w().IndexCategorie(basis), -1); // the list's unticking asks no question
        EXPECT_TRUE(IsGesplitstPaar(w(), basis));

        VerplaatsOmhoog(p, basis);
        EXPECT_EQ(Namen(w().Categorieen), (Lijst{een, twee, "Mannen", "Vrouwen"}));
        VerplaatsOmlaag(p, basis);
        EXPECT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", een, twee, "Vrouwen"}));

        // Unticking the base name removes both halves.
        VerwijderCategorie(p, basis);
        EXPECT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", "Vrouwen"}));

        // The list is rebuilt because the pair was just removed. The merge must return the full
        // base of 29 or 30 characters, although the halves carry only 22 of them.
        w().Categorieen.clear();
        MaakLijst({"Mannen", basis, "Vrouwen"});
        Splits(p, 1);
        VoegSamen(p, basis);
        EXPECT_EQ(Namen(w().Categorieen), (Lijst{"Mannen", basis, "Vrouwen"}));
        EXPECT_EQ(w().Categorieen[1]->Gesplitst, 0);
    }
}

// Two long names that begin alike would give halves of one name: the
// second split is refused and the meet keeps a name per category.
TEST_F(CategorieTest, SplitsenWeigertDeNaamVanEenBestaandeHelft) {
    // The names differ only at character 24. Cut to 22 both become "Jongens Pupillen Mini " with
    // the space included, so their halves would have equal names.
    const std::string a1 = "Jongens Pupillen Mini A1";
    const std::string a2 = "Jongens Pupillen Mini A2";
    MaakLijst({a1, a2});
    Splits(p, 0);
    ASSERT_EQ(w().AantalCategorieen(), 3);
    // After the first split the second name stands at index 2. Clearing the messages here makes
    // sure that the comparison below sees only those of the refused split.
    gebruiker.wis();
    Splits(p, 2);
    EXPECT_EQ(gebruiker.teksten(),
              std::vector<std::string>{HelftBestaatAlMelding(a2, HelftNaam(a2, true))});
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{HelftNaam(a1, true), HelftNaam(a1, false), a2}));
    EXPECT_EQ(w().Categorieen[2]->Gesplitst, 0);
}

// A pair is listed once, by its base name and in the order of the meet; "B" is skipped because it
// is not split.
TEST_F(CategorieTest, GesplitsteCategorieenToontElkeBasisnaamEenmaal) {
    EXPECT_EQ(GesplitsteCategorieen(p), (Lijst{"Er zijn geen categorieën gesplitst"}));
    MaakLijst({"A(1e jrs)", "A(2e jrs)", "B", "C(1e jrs)", "C(2e jrs)"});
    EXPECT_EQ(GesplitsteCategorieen(p), (Lijst{"A", "C"}));
}

struct VerplaatsGeval {
    Lijst voor;
    const char* naam;
    bool omhoog;
    Lijst na;
};

// Takes the parameter through WithParamInterface because CategorieTest already derives from Test;
// TestWithParam would bring in that base a second time.
class VerplaatsTest : public CategorieTest, public ::testing::WithParamInterface<VerplaatsGeval> {};

TEST_P(VerplaatsTest, Verplaats) {
    const VerplaatsGeval& g = GetParam();
    MaakLijst(g.voor);
    if (g.omhoog) {
        VerplaatsOmhoog(p, g.naam);
    } else {
        VerplaatsOmlaag(p, g.naam);
    }
    EXPECT_EQ(Namen(w().Categorieen), g.na);
    // Whether the flag must be set follows from the table itself: only when the list after the
    // move differs from the one before.
    EXPECT_EQ(p.Gewijzigd, g.voor != g.na ? 1 : 0);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

const Lijst kP = {"P(1e jrs)", "P(2e jrs)"};
const Lijst kQ = {"Q(1e jrs)", "Q(2e jrs)"};

// Joins the parts into one flat list, so a table row can place pairs and single names side by
// side: {"A"} and kP give A, P(1e jrs), P(2e jrs).
Lijst Maak(std::initializer_list<Lijst> delen) {
    Lijst r;
    for (const auto& d : delen) {
        r.insert(r.end(), d.begin(), d.end());
    }
    return r;
}

// A single category jumps over a whole pair and never lands between its halves: moving S up in A,
// P1, P2, S gives A, S, P1, P2. A pair moves over its neighbour, single or pair, as one block,
// also when one of its halves is named. At the edge of the list, or with an unknown name, nothing
// happens.
INSTANTIATE_TEST_SUITE_P(
    Categorieen, VerplaatsTest,
    ::testing::Values(
        // up
        VerplaatsGeval{{"A", "B", "C"}, "C", true, {"A", "C", "B"}},
        VerplaatsGeval{Maak({{"A"}, kP, {"S"}}), "S", true, Maak({{"A"}, {"S"}, kP})},
        VerplaatsGeval{Maak({{"S"}, kP, {"B"}}), "P", true, Maak({kP, {"S"}, {"B"}})},
        VerplaatsGeval{Maak({{"A"}, kQ, kP}), "P", true, Maak({{"A"}, kP, kQ})},
        VerplaatsGeval{Maak({kQ, kP}), "P(2e jrs)", true, Maak({kP, kQ})}, // half names the pair
        VerplaatsGeval{{"A", "B"}, "A", true, {"A", "B"}},
        VerplaatsGeval{Maak({kP, {"B"}}), "P", true, Maak({kP, {"B"}})},
        VerplaatsGeval{{"A", "B"}, "Onbekend", true, {"A", "B"}},
        // down
        VerplaatsGeval{{"A", "B", "C"}, "A", false, {"B", "A", "C"}},
        VerplaatsGeval{Maak({{"S"}, kP, {"B"}}), "S", false, Maak({kP, {"S"}, {"B"}})},
        VerplaatsGeval{Maak({{"A"}, kP, {"S"}}), "P", false, Maak({{"A"}, {"S"}, kP})},
        VerplaatsGeval{Maak({kP, kQ, {"B"}}), "P", false, Maak({kQ, kP, {"B"}})},
        VerplaatsGeval{Maak({kP, kQ}), "P(1e jrs)", false, Maak({kQ, kP})},
        VerplaatsGeval{{"A", "B"}, "B", false, {"A", "B"}},
        VerplaatsGeval{Maak({{"A"}, kP}), "P", false, Maak({{"A"}, kP})},
        VerplaatsGeval{{"A", "B"}, "Onbekend", false, {"A", "B"}}));

// An empty name means that nothing is selected and gives one warning per call. An unknown name is
// ignored silently, as the table above shows.
TEST_F(CategorieTest, VerplaatsZonderSelectieWaarschuwt) {
    MaakLijst({"A", "B"});
    VerplaatsOmhoog(p, "");
    VerplaatsOmlaag(p, "");
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{
                  {Soort::Waarschuwing, "Selecteer eerst een categorie in bovenstaande lijst."},
                  {Soort::Waarschuwing, "Selecteer eerst een categorie in bovenstaande lijst."}}));
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{"A", "B"}));
    EXPECT_EQ(p.Gewijzigd, 0);
}

// With no categories at all, both directions must return before they use an index.
TEST_F(CategorieTest, VerplaatsInEenLegeWedstrijdDoetNiets) {
    VerplaatsOmhoog(p, "A");
    VerplaatsOmlaag(p, "A");
    EXPECT_TRUE(w().Categorieen.empty());
    EXPECT_TRUE(gebruiker.berichten().empty());
}

// The age is the year of the meet minus the year of birth, plus one from November on. As soon as
// that result reaches 35, the exact age on the day of the meet replaces it, which can again be
// lower: born 02-06-1960 gives 45 by year but 44 on 01-06-2005.
TEST(BepaalLeeftijd, LeeftijdVoorDeCategoriekeuze) {
    struct Geval {
        const char* geboren;
        const char* wedstrijd;
        int verwacht;
    } gevallen[] = {
        {"20-03-1994", "15-11-2005", 12}, // 11 reached in 2005, +1 for November
        {"20-03-1994", "15-10-2005", 11}, // October: no +1
        {"20-03-1994", "01-12-2005", 12},
        {"01-01-1960", "01-06-2005", 45}, // masters: the age on the meet day
        {"02-06-1960", "01-06-2005", 44}, // 45 this year, 44 on the day
        {"01-06-1971", "15-11-2005", 34}, // 34 + 1 reaches 35: age on the day, no +1
        {"01-06-1972", "15-11-2005", 34}, // 33 + 1
        {"12", "15-11-2005", 13},         // an age as typed, +1 for November
        {"1994", "01-06-2005", 11},       // a year of birth
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(BepaalLeeftijd(g.geboren, g.wedstrijd), g.verwacht)
            << g.geboren << " @ " << g.wedstrijd;
    }
}

class BepaalCategorieTest : public CategorieTest {
  protected:
    void SetUp() override {
        // Returns a pointer to the new category so that a row can still set a field that has no
        // parameter, as the row for "Vrouwen 35+" does.
        auto cat = [&](const char* naam, const char* van, const char* tot, std::uint8_t geslacht,
                       std::uint8_t zelf) {
            TCategorie& c = MaakTestCategorie(w(), naam);
            c.LeeftijdVan = van;
            c.LeeftijdTot = tot;
            c.Geslacht = geslacht;
            c.ZelfAangemaakt = zelf;
            return &c;
        };
        // The order of the rows is part of the test, since the expected values are indices. This
        // first row would fit any boy or man up to 99, so it shows up at once if user-made
        // categories are not skipped.
        cat("Eigen jongens", "0", "99", 1, 1);       // 0 user-made: never chosen
        cat("Meisjes Junioren D", "12", "13", 0, 0); // 1
        cat("Jongens Junioren D", "12", "13", 1, 0); // 2
        cat("Jongens D bis", "12", "13", 1, 0);      // 3 same class, later
        cat("Kapot", "x", "99", 0, 0);               // 4 unreadable ages
        cat("Mannen Masters", "35", "99", 1, 0);     // 5
        cat("Vrouwen 35+", "35", "99", 0, 0)->GelijkAanCategorie = "Vrouwen Masters"; // 6
        cat("Vrouwen Senioren", "20", "34", 0, 0);                                    // 7
    }
};

// The first match wins here, unlike in the search by name: age 12 with sex 1 gives 2 and not the
// equal category at 3. Men of 14 to 34 have no category and get -1. Age 11 with sex 0 also gives
// -1, so the row with the unreadable lower age is passed over.
TEST_F(BepaalCategorieTest, EersteCatalogusCategorieVanLeeftijdEnGeslacht) {
    struct Geval {
        int leeftijd;
        std::uint8_t geslacht;
        int verwacht;
    } gevallen[] = {
        {12, 1, 2}, {13, 1, 2}, {12, 0, 1},  {14, 1, -1}, {40, 1, 5},
        {40, 0, 6}, {34, 0, 7}, {34, 1, -1}, {11, 0, -1},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(BepaalCategorie(p, g.leeftijd, g.geslacht), g.verwacht)
            << g.leeftijd << " " << int(g.geslacht);
    }
}

// The advice appears only when the proposal is a masters category and the date of birth is
// incomplete. "1943" gives 62 and index 5 with advice, the full date gives the same index without
// it, and "12" gives no advice because a junior category is found.
TEST_F(BepaalCategorieTest, VoorstelMetMastersAdvies) {
    const std::string advies =
        "Bij masters wordt het zeer aangeraden om het geboortedatum volledig in te vullen als "
        "dd-mm-jjjj (bv. 16-05-1943). De categorie maar ook de eventuele puntentellingen zijn "
        "hiervan afhankelijk.";
    w().Datum = "01-06-2005";
    struct Geval {
        const char* geboren;
        std::uint8_t geslacht;
        int verwacht;
        bool advies;
    } gevallen[] = {
        {"16-05-1943", 1, 5, false},  {"1943", 1, 5, true},
        {"16-05-43", 1, -1, false}, // a two-digit year is widened by the page first
        {"62", 0, 6, true},         // via GelijkAanCategorie
        {"20-03-1993", 1, 2, false},  {"12", 1, 2, false},
        {"31-02-1990", 1, -1, false}, // no such day
        {"1a-03-1990", 1, -1, false}, // no date
        {"", 1, -1, false},
    };
    for (const auto& g : gevallen) {
        // Messages pile up in the same user, so they are cleared before each row.
        gebruiker.wis();
        EXPECT_EQ(StelCategorieVoor(p, g.geboren, g.geslacht), g.verwacht) << g.geboren;
        const std::vector<test::Bericht> verwacht =
            g.advies ? std::vector<test::Bericht>{{Soort::Informatie, advies}}
                     : std::vector<test::Bericht>{};
        EXPECT_EQ(gebruiker.berichten(), verwacht) << g.geboren;
    }

    // Without a valid meet date there is no proposal.
    for (const char* datum : {"", "1-6-2005", "31-06-2005"}) {
        // The meet date must be complete, with leading zeros, and exist in the calendar:
        // "1-6-2005" and 31 June are both refused.
        w().Datum = datum;
        EXPECT_EQ(StelCategorieVoor(p, "20-03-1993", 1), -1) << datum;
    }
}

// The word is replaced wherever it occurs and whatever its case, with a fixed capital M in the
// result; the rest of the name keeps its case. The singular "Veteraan" does not match.
TEST(Veteranen, WordtMasters) {
    struct Geval {
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"Mannen Veteranen", "Mannen Masters"},
        {"vrouwen veteranen 40+", "vrouwen Masters 40+"},
        {"VETERANEN", "Masters"},
        {"Veteranen/veteranen", "Masters/Masters"},
        {"Veteraan", "Veteraan"},
        {"Mannen Senioren", "Mannen Senioren"},
        {"", ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VervangVeteranen(g.in), g.uit) << g.in;
    }
}

// 26.4 is still renamed and 26.6 is not, so the border lies between them, as it would with the
// version rounded to a whole number before it is compared with 27. Both the name and the link to
// the original category are changed, or the two would no longer agree.
TEST(Veteranen, AlleenInBestandenVoorVersie27) {
    struct Geval {
        double versie;
        bool hernoemd;
    } gevallen[] = {{26.0, true},  {26.4, true},  {1.0, true},
                    {26.6, false}, {27.0, false}, {30.0, false}};
    for (const auto& g : gevallen) {
        TCategorie c("Mannen veteranen");
        c.GelijkAanCategorie = "Veteranen";
        HernoemOudeCategorie(c, g.versie);
        EXPECT_EQ(c.Naam, g.hernoemd ? "Mannen Masters" : "Mannen veteranen") << g.versie;
        EXPECT_EQ(c.GelijkAanCategorie, g.hernoemd ? "Masters" : "Veteranen") << g.versie;
    }
}

// The values differ from those of a fresh category where possible, so a field that is not copied
// is noticed. The lower age has nine digits on purpose, one more than the field keeps.
CategorieGegevens Gegevens(const char* naam) {
    CategorieGegevens g;
    g.Naam = naam;
    g.LeeftijdVan = "123456789";
    g.LeeftijdTot = "40";
    g.VanDitJaar = 0;
    g.TotDitJaar = 0;
    g.Geslacht = 2;
    g.WavaCorrectie = 1;
    g.GelijkAanCategorie = "Mannen";
    g.MaxAantalOnderdelen = 4;
    g.MaxAantalEstafettes = 1;
    return g;
}

TEST_F(CategorieTest, MaakCategorie) {
    MaakLijst({"A", "B"});
    const int i = MaakCategorie(p, Gegevens("Eigen categorie"));
    ASSERT_EQ(i, 2);
    const TCategorie& c = *w().Categorieen[2];
    EXPECT_EQ(c.Naam, "Eigen categorie");
    EXPECT_EQ(c.LeeftijdVan, "12345678"); // cut to 8
    EXPECT_EQ(c.LeeftijdTot, "40");
    EXPECT_EQ(c.VanDitJaar, 0);
    EXPECT_EQ(c.TotDitJaar, 0);
    EXPECT_EQ(c.Geslacht, 2);
    EXPECT_EQ(c.WavaCorrectie, 1);
    EXPECT_EQ(c.GelijkAanCategorie, "Mannen");
    EXPECT_EQ(c.MaxAantalOnderdelen, 4);
    EXPECT_EQ(c.MaxAantalEstafettes, 1);
    EXPECT_EQ(c.ZelfAangemaakt, 1);
    EXPECT_EQ(c.Gesplitst, 0);
    ASSERT_EQ(c.AantalPloegen(), 1);
    EXPECT_EQ(c.Ploegen[0]->Naam, "");
    EXPECT_EQ(c.Ploegen[0]->Nummer, 2); // the number of categories before it
    EXPECT_EQ(p.Gewijzigd, 1);

    // In a competition a category of the user's own gets no unnamed team either, just as with a
    // split.
    w().WedstrijdType = 1;
    MaakCategorie(p, Gegevens("Competitie"));
    EXPECT_TRUE(w().Categorieen[3]->Ploegen.empty());
}

TEST_F(CategorieTest, AlleenZelfAangemaakteCategorieenZijnTeBewerken) {
    MaakLijst({"Catalogus"});
    MaakCategorie(p, Gegevens("Eigen"));
    p.Gewijzigd = 0;

    // Index 0 came from the fixture and is not user-made, so the edit is refused with a message
    // and no field changes, not even in part.
    EXPECT_FALSE(BewerkCategorie(p, 0, Gegevens("Nieuw")));
    EXPECT_EQ(w().Categorieen[0]->Naam, "Catalogus");
    EXPECT_EQ(w().Categorieen[0]->LeeftijdTot, "0");
    EXPECT_EQ(
        gebruiker.berichten(),
        (std::vector<test::Bericht>{
            {Soort::Informatie, "Alleen zelf aangemaakte categorieën kunnen bewerkt worden."}}));
    EXPECT_EQ(p.Gewijzigd, 0);

    CategorieGegevens g = Gegevens("Eigen bewerkt");
    g.LeeftijdTot = "50";
    EXPECT_TRUE(BewerkCategorie(p, 1, g));
    EXPECT_EQ(w().Categorieen[1]->Naam, "Eigen bewerkt");
    EXPECT_EQ(w().Categorieen[1]->LeeftijdTot, "50");
    EXPECT_EQ(w().Categorieen[1]->AantalPloegen(), 1); // its team stays
    EXPECT_EQ(p.Gewijzigd, 1);

    gebruiker.wis();
    // An index outside the list also returns false, but without a message, so the result alone
    // does not tell a caller whether the user was informed.
    EXPECT_FALSE(BewerkCategorie(p, 2, g));
    EXPECT_FALSE(BewerkCategorie(p, -1, g));
    EXPECT_TRUE(gebruiker.berichten().empty());
}

class CatalogusTest : public CategorieTest {
  protected:
    // The catalogue entry has two club teams and a wind flag on the shot, which an open meet and a
    // standard competition must treat differently. It is filled completely before the move, after
    // which c is empty.
    void SetUp() override {
        auto c = std::make_unique<TCategorie>("Jongens Junioren C");
        TOnderdeel& o = MaakTestOnderdeel(*c, "80m", Type::Sprint, 1);
        o.Tijdwaarneming = 1;
        MaakTestOnderdeel(*c, "Kogelstoten", Type::Werpen, 11).Windmeting = 1;
        c->Ploegen.push_back(std::make_unique<TPloeg>("AV Start", 0));
        c->Ploegen.push_back(std::make_unique<TPloeg>("AV Finish", 1));
        p.CategorieCatalogus.push_back(std::move(c));
        p.CategorieCatalogus.push_back(std::make_unique<TCategorie>("Meisjes Junioren C"));
    }
};

TEST_F(CatalogusTest, InEenOpenWedstrijdMetEenPloeg) {
    MaakLijst({"Mannen"});
    ASSERT_EQ(VoegCatalogusCategorieToe(p, "Jongens Junioren C"), 1);
    const TCategorie& c = *w().Categorieen[1];
    EXPECT_EQ(c.Naam, "Jongens Junioren C");
    EXPECT_EQ(Namen(c.Onderdelen), (Lijst{"80m", "Kogelstoten"}));
    // In an open meet the two club teams of the catalogue are not taken along; one unnamed team
    // replaces them, numbered 1 after the one category before it.
    ASSERT_EQ(c.AantalPloegen(), 1);
    EXPECT_EQ(c.Ploegen[0]->Naam, "");
    EXPECT_EQ(c.Ploegen[0]->Nummer, 1);
    // Timing is only applied in a standard competition.
    EXPECT_EQ(c.Onderdelen[0]->Prestatiegrootheid, 1);
    EXPECT_EQ(p.Gewijzigd, 1);
    // The catalogue can offer the category again after it was unticked.
    EXPECT_EQ(p.IndexCatalogusCategorie("Jongens Junioren C"), 0);
    // The catalogue keeps its own category with both teams, so what the meet received is a copy
    // and changes there do not reach the catalogue.
    EXPECT_EQ(p.CategorieCatalogus[0]->AantalPloegen(), 2);

    // A name already in the meet and a name not in the catalogue both give -1 and add nothing.
    EXPECT_EQ(VoegCatalogusCategorieToe(p, "Jongens Junioren C"), -1); // already there
    EXPECT_EQ(VoegCatalogusCategorieToe(p, "Onbekend"), -1);
    EXPECT_EQ(w().AantalCategorieen(), 2);
}

TEST_F(CatalogusTest, InEenStandaardcompetitieMetTijdwaarnemingEnWind) {
    w().WedstrijdType = 1;
    w().CompetitieKeuze = 6;
    w().Tijdwaarneming = 2;
    w().Windmeting = 1;
    ASSERT_EQ(VoegCatalogusCategorieToe(p, "Jongens Junioren C"), 0);
    const TCategorie& c = *w().Categorieen[0];
    EXPECT_EQ(c.AantalPloegen(), 2); // the competition's club teams
    // The timing of the meet, 2, replaces the event's own 1, and the measure of the performance
    // follows from 1 to 2.
    EXPECT_EQ(c.Onderdelen[0]->Tijdwaarneming, 2);
    EXPECT_EQ(c.Onderdelen[0]->Prestatiegrootheid, 2);
    // The flag was 1 in the catalogue and the meet has wind measurement switched on, yet for the
    // shot it must be cleared.
    EXPECT_EQ(c.Onderdelen[1]->Windmeting, 0);
}

TEST_F(CategorieTest, VerwijderCategorieOfHetHelePaar) {
    MaakLijst(Maak({{"A"}, kP, {"B"}}));
    p.Gewijzigd = 0;
    VerwijderCategorie(p, "Onbekend");
    EXPECT_EQ(w().AantalCategorieen(), 4);
    EXPECT_EQ(p.Gewijzigd, 0);
    // The base name stands for the pair, so one call removes both halves, while an unknown name
    // removes nothing and leaves the flag at 0.
    VerwijderCategorie(p, "P");
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{"A", "B"}));
    EXPECT_EQ(p.Gewijzigd, 1);
    VerwijderCategorie(p, "A");
    EXPECT_EQ(Namen(w().Categorieen), (Lijst{"B"}));
}

// Entries that the athletes of a removed category (or of a merged pair's
// first-year half) had in other categories' events go with them, parts
// included; a number that another athlete still holds keeps its entries.
TEST_F(CategorieTest, VerwijderenEnSamenvoegenNemenInschrijvingenEldersMee) {
    struct Geval {
        const char* naam;
        // Both operations have the same signature, so the table can hold them as function pointers
        // and run one scenario for removing and for merging.
        void (*doe)(Programma&, std::string_view);
        std::vector<std::int32_t> weg;    // no entry anywhere any more
        std::vector<std::int32_t> inB;    // left in B's 60m, in order
        std::vector<std::int32_t> inKamp; // left in B's combined event
    } gevallen[] = {
        {"A", VerwijderCategorie, {5}, {6, 7, 8}, {6, 8}},
        {"P", VoegSamen, {6}, {5, 7, 8}, {5, 8}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The fixture is shared by both rows, so each starts from an empty list.
        w().Categorieen.clear();
        MaakLijst({"A", "P(1e jrs)", "P(2e jrs)", "B"});
        TCategorie& a = *w().Categorieen[0];
        TCategorie& een = *w().Categorieen[1];
        TCategorie& twee = *w().Categorieen[2];
        TCategorie& b = *w().Categorieen[3];
        // Removing A takes away 5 but not the entries of 8, because B has an athlete 8 too.
        // Merging P deletes the first-year half, so there it is 6 that loses its entries.
        MaakTestDeelnemer(a, 0, 5);
        MaakTestDeelnemer(a, 0, 8);
        MaakTestDeelnemer(een, 0, 6);
        MaakTestDeelnemer(b, 0, 7);
        MaakTestDeelnemer(b, 0, 8); // the same number in B (a damaged file)
        TOnderdeel& zestig = MaakTestOnderdeel(b, "60m");
        TOnderdeel& kamp = MaakTestOnderdeel(b, "Driekamp", Type::Meerkamp, 15);
        kamp.IsMeerkamp = 1;
        test::MaakTestSub(kamp, "60m");
        TOnderdeel& tweeZestig = MaakTestOnderdeel(twee, "60m");
        for (const std::int32_t s : {5, 6, 7, 8}) {
            test::MaakTestPrestatie(zestig, s);
        }
        for (const std::int32_t s : {5, 6, 8}) {
            kamp.SchrijfIn(s, 0);
        }
        test::MaakTestPrestatie(tweeZestig, 6);

        // From here on a or een may refer to a category that no longer exists; only b, its events
        // and the list itself can still be used.
        g.doe(p, g.naam);
        EXPECT_EQ(test::Startnummers(zestig), g.inB);
        EXPECT_EQ(test::Startnummers(kamp), g.inKamp);
        // The parts of a combined event must lose the same athletes as the event itself, or a part
        // would still hold a number that has no entry above it.
        EXPECT_EQ(test::Startnummers(*kamp.Onderdelen[0]), g.inKamp);
        // Looks through every remaining category, which also covers the 60m of the second-year
        // half: 6 was entered there and must be gone after the merge.
        for (const auto& c : w().Categorieen) {
            for (const auto& o : c->Onderdelen) {
                for (const std::int32_t s : g.weg) {
                    EXPECT_FALSE(o->HeeftInschrijving(s, true)) << c->Naam << " " << o->Naam;
                }
            }
        }
    }
}

// A category takes at most 255 events, so that a participant's count of
// its events (a byte) cannot wrap round; the 256th is refused.
TEST_F(CategorieTest, Hoogstens255OnderdelenPerCategorie) {
    MaakLijst({"A"});
    for (int i = 0; i < 255; ++i) {
        // The return value is the index of the new event, so the 255 events end at index 254.
        ASSERT_EQ(VoegOnderdeelToe(p, 0, std::make_unique<TOnderdeel>(std::to_string(i))), i);
    }
    EXPECT_TRUE(gebruiker.berichten().empty());
    p.Gewijzigd = 0;

    // The function for the meet refuses with a warning, while the method of the category on the
    // next line returns the same -1 silently. That is why exactly one message is expected for two
    // attempts.
    EXPECT_EQ(VoegOnderdeelToe(p, 0, std::make_unique<TOnderdeel>("Nog een")), -1);
    EXPECT_EQ(w().Categorieen[0]->VoegOnderdeelToe(std::make_unique<TOnderdeel>("Nog een")), -1);
    EXPECT_EQ(w().AantalOnderdelen("A"), 255);
    EXPECT_EQ(w().Categorieen[0]->IndexOnderdeel("Nog een"), -1);
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Waarschuwing,
                                           "Een categorie kan niet meer dan 255 onderdelen hebben. "
                                           "Dit onderdeel is niet toegevoegd."}}));
    EXPECT_EQ(p.Gewijzigd, 0);
}

} // namespace
} // namespace zul
