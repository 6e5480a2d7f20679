/*
 * Checks the handling of complete series of attempts, for horizontal jumps and throws as well as
 * for heights. Attempts are stored per entry as one flat list of short texts, and much of the
 * testing concerns writing that list, reading it back and refusing one of another kind. For
 * heights, the marks typed under a row of heights become pairs of height and mark; from those
 * follow the highest height cleared, the count-back and whether somebody jumped on after
 * elimination. The last tests put such lists in the entries of an event and let Plaatsbepaling
 * settle equal heights with them.
 */
#include "events/volledigeuitslagen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/plaatsbepaling.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// Builds a stored attempt list from plain texts; Lijst({}) stands for an entry without attempts.
std::vector<Tekst<10>> Lijst(std::initializer_list<const char*> teksten) {
    std::vector<Tekst<10>> lijst;
    for (const char* t : teksten) {
        lijst.emplace_back(t);
    }
    return lijst;
}

// The final attempts are added, 3 + 3 = 6, only in an ordinary meet and outside a combined event.
// If either flag is set the first 3 remain, and both together do not subtract anything more.
TEST(VolledigeUitslagen, AantalKolommen) {
    struct Geval {
        bool competitie;
        bool meerkamp;
        int verwacht;
    };
    for (const Geval g : {Geval{false, false, 6}, Geval{true, false, 3}, Geval{false, true, 3},
                          Geval{true, true, 3}}) {
        TWedstrijd w;
        w.WedstrijdType = g.competitie ? 1 : 0;
        TOnderdeel o("Verspringen");
        o.AantalPogingen = 3;
        o.AantalPogingenFinale = 3;
        o.IsMeerkamp = g.meerkamp ? 1 : 0;
        EXPECT_EQ(AantalPogingKolommen(w, o), g.verwacht) << g.competitie << g.meerkamp;
    }
}

// The type alone does not decide: Hoogspringen and Polsstokhoogspringen share a type but differ,
// and so do 200m and 400m, so the name counts as well. With Windmeting at 0 there is no wind
// column, even for a jump that could have one.
TEST(VolledigeUitslagen, WindPerPoging) {
    struct Geval {
        const char* naam;
        std::uint8_t type;
        std::uint8_t windmeting;
        bool wind;
    };
    const Geval gevallen[] = {
        {"Verspringen", Type::Springen, 1, true},
        {"Verspringen", Type::Springen, 0, false},
        {"Kogelstoten", Type::Werpen, 1, false},
        {"Hoogspringen", Type::HoogPolshoog, 1, false},
        {"Polsstokhoogspringen", Type::HoogPolshoog, 1, true},
        {"200m", Type::LoopTijd, 1, true},
        {"400m", Type::LoopTijd, 1, false},
    };
    for (const Geval& g : gevallen) {
        TOnderdeel o(g.naam);
        o.TypeOnderdeel = g.type;
        o.Windmeting = g.windmeting;
        EXPECT_EQ(HeeftWindPerPoging(o), g.wind) << g.naam;
    }
}

// The surname comes first so that the grid can be read and sorted by it. Empty parts leave no
// stray comma or double space: a surname alone stays "Vries", and without a first name the result
// is "Dijk, van".
TEST(VolledigeUitslagen, RasterNaam) {
    struct Geval {
        const char* voor;
        const char* tussen;
        const char* achter;
        const char* naam;
    };
    const Geval gevallen[] = {
        {"Jan", "de", "Vries", "Vries, Jan de"},
        {"", "", "Vries", "Vries"},
        {"", "van", "Dijk", "Dijk, van"},
    };
    for (const Geval& g : gevallen) {
        TDeelnemer d(1);
        d.Voornaam = g.voor;
        d.Tussenvoegsels = g.tussen;
        d.Achternaam = g.achter;
        EXPECT_EQ(RasterNaam(d), g.naam);
    }
}

TEST(VolledigeUitslagen, KopVanRondeNoemtHoofdonderdeel) {
    TWedstrijd w;
    auto c = std::make_unique<TCategorie>("Meisjes junioren A");
    auto o = std::make_unique<TOnderdeel>("Verspringen");
    o->Onderdelen.push_back(std::make_unique<TOnderdeel>("finale"));
    c->Onderdelen.push_back(std::move(o));
    w.Categorieen.push_back(std::move(c));
    // Taken after the moves into the meet. The round has to be the very object inside w, because
    // its category and main event are found by searching there.
    const TOnderdeel& hoofd = *w.Categorieen[0]->Onderdelen[0];
    EXPECT_EQ(VolledigeUitslagenKop(w, hoofd), "Meisjes junioren A: Verspringen");
    EXPECT_EQ(VolledigeUitslagenKop(w, *hoofd.Onderdelen[0]),
              "Meisjes junioren A: Verspringen - finale");
}

// With wind an attempt takes two places, so three attempts make six texts. A foul without a wind
// reading still stores an empty text; leaving it out would shift the later pairs. Without wind an
// attempt takes one place.
TEST(VolledigeUitslagen, PogingenHeenEnTerug) {
    const std::vector<Poging> met{{"6.12", "+1.2"}, {"X", ""}, {"6.40", "-0.3"}};
    const auto lijst = MaakPogingenLijst(met, true);
    EXPECT_EQ(lijst, Lijst({"6.12", "+1.2", "X", "", "6.40", "-0.3"}));
    EXPECT_EQ(LeesPogingen(lijst, 3, true), met);

    const std::vector<Poging> zonder{{"45.10", ""}, {"44.00", ""}};
    EXPECT_EQ(MaakPogingenLijst(zonder, false), Lijst({"45.10", "44.00"}));
    // A shorter stored list (fewer attempts before) leaves the rest empty.
    const auto gelezen = LeesPogingen(Lijst({"45.10"}), 3, false);
    EXPECT_EQ(gelezen, (std::vector<Poging>{{"45.10", ""}, {"", ""}, {"", ""}}));
}

// The type makes farther better. Of two equal distances the first one stays, so 6.40 keeps its
// wind of +0.2 and not +0.3. Text such as DNS does not replace a distance, and an empty series
// gives an empty attempt.
TEST(VolledigeUitslagen, BestePoging) {
    struct Geval {
        std::vector<Poging> pogingen;
        Poging beste;
    };
    const Geval gevallen[] = {
        {{{"6.12", "+0.1"}, {"6.40", "+0.2"}, {"6.40", "+0.3"}}, {"6.40", "+0.2"}},
        {{{"", ""}, {"5.90", "-1.0"}, {"", ""}}, {"5.90", "-1.0"}},
        {{{"6.00", "+1.0"}, {"DNS", ""}, {"", ""}}, {"6.00", "+1.0"}},
        {{{"", ""}, {"", ""}}, {"", ""}},
        {{}, {"", ""}},
        // Fouls and passes are no result: any distance beats them, and
        // with only marks the best is empty.
        {{{"X", "+0.5"}, {"5.10", "-0.2"}, {"-", ""}}, {"5.10", "-0.2"}},
        {{{"X", "+0.5"}, {"-", ""}, {"X", "+1.0"}}, {"", ""}},
        {{{"5.80", "+0.4"}, {"X", "+2.5"}}, {"5.80", "+0.4"}},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(BestePoging(g.pogingen, Type::Springen), g.beste);
    }
}

// Marks may be in small letters or have spaces around them, and an empty cell is valid because an
// attempt need not have been made. The O of a height is refused here, as are doubled marks and a
// decimal comma.
TEST(VolledigeUitslagen, PogingAanvaardtMarkeringen) {
    for (const char* goed : {"X", "x", " X ", "-", "", "6.12", "DNS"}) {
        EXPECT_TRUE(IsGeldigePoging(goed, 11)) << goed;
    }
    for (const char* fout : {"XX", "O", "--", "6.1x", "6,12"}) {
        EXPECT_FALSE(IsGeldigePoging(fout, 11)) << fout;
    }
}

// A height is a whole number from 1 to 999, so 1.8 is refused rather than rounded. In a mark the O
// can only come last and after at most two failures: XXO is valid, XXXO is not, since three
// failures leave no attempt. A pass stands alone, so X- is refused.
TEST(VolledigeUitslagen, HoogteEnMarkering) {
    for (const char* goed : {"80", "180", " 95 ", "999"}) {
        EXPECT_TRUE(IsHoogte(goed)) << goed;
    }
    for (const char* fout : {"", "0", "1.8", "1000", "abc", "-5"}) {
        EXPECT_FALSE(IsHoogte(fout)) << fout;
    }
    for (const char* goed : {"O", "XO", "XXO", "X", "XX", "XXX", "-", "xo", " xxx "}) {
        EXPECT_TRUE(IsHoogteMarkering(goed)) << goed;
    }
    for (const char* fout : {"", "0", "OX", "XXXX", "XXXO", "P", "X-"}) {
        EXPECT_FALSE(IsHoogteMarkering(fout)) << fout;
    }
}

// Reading turns small letters into capitals, so "xo" comes back and is stored again as "XO". The
// result is empty for an empty list, an odd number of texts or a pair that does not start with a
// height; that is how 6.12 with its wind is told apart from a height.
TEST(VolledigeUitslagen, HoogtePogingenLezen) {
    const auto goed = LeesHoogtePogingen(Lijst({"150", "O", "155", "xo", "160", "XXX"}));
    ASSERT_TRUE(goed);
    EXPECT_EQ(*goed, (std::vector<HoogtePoging>{{"150", "O"}, {"155", "XO"}, {"160", "XXX"}}));
    EXPECT_EQ(MaakHoogtePogingenLijst(*goed), Lijst({"150", "O", "155", "XO", "160", "XXX"}));
    // Attempts of a horizontal jump, or a broken list, are no heights.
    for (const auto& fout :
         {Lijst({}), Lijst({"150"}), Lijst({"6.12", "+1.2"}), Lijst({"150", "O", "155"})}) {
        EXPECT_FALSE(LeesHoogtePogingen(fout));
    }
}

// 170 was tried but not cleared and 160 was passed, so 165 counts, wherever it stands in the list.
// The second argument sets the notation: 9 leaves 165, 11 gives 1.65 and 10 whole metres, "1". For
// 105 the zero after the point must stay, giving 1.05. Nothing cleared gives an empty text.
TEST(VolledigeUitslagen, HoogsteGehaaldeHoogteInNotatie) {
    const std::vector<HoogtePoging> p{{"150", "O"}, {"165", "XXO"}, {"170", "XXX"}, {"160", "-"}};
    EXPECT_EQ(HoogsteGehaaldeHoogte(p, 9), "165");
    EXPECT_EQ(HoogsteGehaaldeHoogte(p, 11), "1.65");
    EXPECT_EQ(HoogsteGehaaldeHoogte(p, 10), "1");
    EXPECT_EQ(HoogsteGehaaldeHoogte({{"105", "O"}}, 11), "1.05");
    EXPECT_EQ(HoogsteGehaaldeHoogte({{"150", "XXX"}}, 11), "");
}

// The opening height serves as long as there is nothing else; once attempts exist, 140 is gone
// because nobody jumped there. The heights of the entries and of o.Hoogtes are then joined, sorted
// and stripped of doubles, and "x" is dropped as it is not a height.
TEST(VolledigeUitslagen, HoogtesVanOnderdeel) {
    TOnderdeel o("Hoogspringen");
    o.Aanvangshoogte = "140";
    o.SchrijfIn(1, 0);
    o.SchrijfIn(2, 0);
    EXPECT_EQ(HoogtesVanOnderdeel(o), std::vector<std::string>{"140"});
    o.Prestaties[0]->Pogingen = Lijst({"150", "O", "160", "XO"});
    o.Prestaties[1]->Pogingen = Lijst({"145", "O", "150", "XXX"});
    EXPECT_EQ(HoogtesVanOnderdeel(o), (std::vector<std::string>{"145", "150", "160"}));
    o.Hoogtes = {"155", "150", "x"};
    EXPECT_EQ(HoogtesVanOnderdeel(o), (std::vector<std::string>{"145", "150", "155", "160"}));
}

// A mark belongs to the height in the same column, so the two rows must line up. Empty cells are
// skipped: 155 has no mark and yields no pair. On reopening, marks are placed by height and not by
// column, which moves the O of 150 from the first column to the second.
TEST(VolledigeUitslagen, HoogteRasterHeenEnTerug) {
    const std::vector<std::string> hoogtes{"150", "155", "160", ""};
    const HoogteRij rij{"o", "", "XXX", ""};
    const auto pogingen = HoogtePogingenVanRij(hoogtes, rij);
    EXPECT_EQ(pogingen, (std::vector<HoogtePoging>{{"150", "O"}, {"160", "XXX"}}));
    // Reopened under a heights row that gained a height in between.
    EXPECT_EQ(MarkeringenOnderHoogtes(MaakHoogtePogingenLijst(pogingen), {"145", "150", "160", ""}),
              (HoogteRij{"", "O", "XXX", ""}));
}

// An empty text means the grid is in order. A column without a height is fine as long as nobody
// has a mark in it, as in the first case. The second has an X under an empty height, the third has
// 150 twice, which would make it unclear where a stored mark belongs.
TEST(VolledigeUitslagen, FoutInHoogteRaster) {
    struct Geval {
        std::vector<std::string> hoogtes;
        std::vector<HoogteRij> rijen;
        std::string fout;
    };
    const Geval gevallen[] = {
        {{"150", "155", ""}, {{"O", "XO", ""}, {"", "", ""}}, ""},
        {{"150", "", ""},
         {{"O", "X", ""}},
         "Er zijn pogingen ingevoerd onder een kolom zonder hoogte. Vul de hoogte in of maak de "
         "pogingen leeg."},
        {{"150", "150", ""},
         {{"O", "", ""}},
         "De hoogte 150 staat meer dan eens in de rij hoogtes. Voer iedere hoogte maar een keer "
         "in."},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(FoutInHoogteRaster(g.hoogtes, g.rijen), g.fout);
    }
}

// The three numbers are the highest height cleared, the failures at that height and the failures
// up to and including it. In the first case 155 was cleared after 2 failures, plus 1 at 150 makes
// 3; the XXX at 160 comes later and is left out. A pass adds nothing. Without a clearance, or with
// attempts of another kind, there is no count-back.
TEST(VolledigeUitslagen, Terugtelling) {
    struct Geval {
        std::vector<Tekst<10>> pogingen;
        std::optional<Terugtelling> verwacht;
    };
    const Geval gevallen[] = {
        {Lijst({"150", "XO", "155", "XXO", "160", "XXX"}), Terugtelling{155, 2, 3}},
        {Lijst({"150", "O", "155", "-", "160", "O", "165", "XXX"}), Terugtelling{160, 0, 0}},
        {Lijst({"150", "XXX"}), std::nullopt},
        {Lijst({"6.12", "+1.2"}), std::nullopt},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(TerugtellingVan(g.pogingen), g.verwacht);
    }
}

// True when the attempts have no say over the result: no height pairs stored and no marks typed,
// where a cell with a space counts as empty. Stored pairs make it false even after all marks are
// wiped, whereas a stored distance with wind does not count as a pair.
TEST(VolledigeUitslagen, HoudtEigenPrestatie) {
    struct Geval {
        const char* naam;
        std::vector<Tekst<10>> opgeslagen;
        HoogteRij markeringen;
        bool houdt;
    };
    const Geval gevallen[] = {
        {"nothing stored, nothing typed", Lijst({}), {"", " ", ""}, true},
        {"attempts of another kind stored", Lijst({"6.12", "+1.2"}), {"", ""}, true},
        {"marks typed", Lijst({}), {"", "XO"}, false},
        {"pairs stored, all marks wiped", Lijst({"150", "O"}), {"", ""}, false},
        {"pairs stored and shown", Lijst({"150", "O"}), {"O", ""}, false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(HoudtEigenPrestatie(g.opgeslagen, g.markeringen), g.houdt) << g.naam;
    }
}

// Failures are counted across heights until a clearance sets the count back to 0. XX at 150, a
// pass and X at 160 make three, so the attempt at 165 is one too many. XX followed by XO also
// passes three, within 155 itself. The heights are taken from low to high whatever the order of
// typing, and even a pass after the third failure is reported.
TEST(VolledigeUitslagen, HoogteNaUitschakeling) {
    struct Geval {
        const char* naam;
        std::vector<HoogtePoging> pogingen;
        std::optional<std::string> hoogte;
    };
    const Geval gevallen[] = {
        {"out at the last height", {{"150", "O"}, {"155", "XXX"}}, std::nullopt},
        {"a clearance after XXX", {{"150", "XXX"}, {"155", "O"}}, "155"},
        {"a pass after XXX", {{"150", "XXX"}, {"155", "-"}}, "155"},
        {"failures carried over", {{"150", "XX"}, {"155", "-"}, {"160", "X"}, {"165", "O"}}, "165"},
        {"the last attempt left clears",
         {{"150", "XX"}, {"155", "O"}, {"160", "XXO"}},
         std::nullopt},
        {"more attempts than were left", {{"150", "XX"}, {"155", "XO"}}, "155"},
        {"a clearance breaks the run", {{"150", "XXO"}, {"155", "XX"}, {"160", "O"}}, std::nullopt},
        {"heights typed out of order", {{"160", "O"}, {"150", "XXX"}}, "160"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(HoogteNaUitschakeling(g.pogingen), g.hoogte) << g.naam;
    }
    EXPECT_EQ(MeldingNaUitschakeling(104, "155"),
              "Startnummer 104 heeft na drie mislukte pogingen op rij geen pogingen meer, maar er "
              "staat nog een poging op 155. Maak die pogingen leeg of verbeter de pogingen op de "
              "lagere hoogtes.");
}

// Ranking a high jump whose entries hold their heights and marks.
class TerugtelTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TOnderdeel hoog{"Hoogspringen"};

    // What a test gives per athlete: the result as text, the stored attempts and the heat, which
    // is 1 unless stated.
    struct Atleet {
        const char* prestatie;
        std::vector<Tekst<10>> pogingen;
        int serie = 1;
    };

    // Athlete i gets start number i + 1. The result goes into the row to be ranked, the attempts
    // into the entry of the event, where the ranking has to find them by start number. Places are
    // returned in the order of the input, even if the ranking has moved the rows.
    std::vector<int> Rangschik(const std::vector<Atleet>& atleten) {
        hoog.TypeOnderdeel = Type::HoogPolshoog;
        hoog.Prestatiegrootheid = 11;
        p.Uitslagen.clear();
        for (std::size_t i = 0; i < atleten.size(); ++i) {
            const auto nr = static_cast<std::int32_t>(i + 1);
            hoog.SchrijfIn(nr, 0).Pogingen = atleten[i].pogingen;
            THUitslagen rij(nr);
            rij.Prestatie = atleten[i].prestatie;
            rij.Serie = static_cast<std::uint8_t>(atleten[i].serie);
            rij.Baan = nr;
            p.Uitslagen.push_back(rij);
        }
        Plaatsbepaling(p, hoog);
        std::vector<int> plaatsen(atleten.size());
        for (const auto& rij : p.Uitslagen) {
            plaatsen[static_cast<std::size_t>(rij.Startnummer - 1)] = rij.Plaatsing;
        }
        return plaatsen;
    }
};

// Equal heights are split first by failures at the height cleared, then by the total up to it,
// after which the place is shared. In the first case number 2 wins with 0 failures at 160 against
// 2, despite a failure at 150. In the third, numbers 1 and 2 both have 0 at 160 and 1 in total, so
// they share place 2. Two athletes sharing place 1 are followed by place 3.
TEST_F(TerugtelTest, GelijkeHoogteOpFouten) {
    struct Geval {
        const char* naam;
        std::vector<Atleet> atleten;
        std::vector<int> plaatsen;
    };
    const Geval gevallen[] = {
        {"fewer failures at the height cleared",
         {{"1.60", Lijst({"150", "O", "160", "XXO", "165", "XXX"})},
          {"1.60", Lijst({"150", "XO", "160", "O", "165", "XXX"})},
          {"1.65", Lijst({"150", "O", "160", "O", "165", "XO"})}},
         {3, 2, 1}},
        {"then fewer failures up to it",
         {{"1.60", Lijst({"150", "XXO", "160", "XO"})},
          {"1.60", Lijst({"150", "O", "160", "XO"})},
          {"1.50", Lijst({"150", "O", "160", "XXX"})}},
         {2, 1, 3}},
        {"the same count-back shares the place",
         {{"1.60", Lijst({"150", "XO", "160", "O"})},
          {"1.60", Lijst({"150", "O", "155", "XO", "160", "O"})},
          {"1.60", Lijst({"150", "O", "160", "O"})}},
         {2, 2, 1}},
        {"failures above the height cleared do not count",
         {{"1.60", Lijst({"160", "O", "165", "XXX"})}, {"1.60", Lijst({"160", "O", "165", "X"})}},
         {1, 1}},
        {"without marks the tie stands",
         {{"1.60", Lijst({})}, {"1.60", Lijst({})}, {"1.55", Lijst({})}},
         {1, 1, 3}},
        // Whole metres: 1.85 and 1.50 are both written "1".
        {"equal texts, the higher height first",
         {{"1", Lijst({"150", "O", "185", "XXO"})},
          {"1", Lijst({"150", "O", "185", "XXX"})},
          {"1", Lijst({"150", "XO", "185", "XXX"})}},
         {1, 2, 3}},
        {"a tie with a row without marks stands",
         {{"1.60", Lijst({"160", "XXO"})}, {"1.60", Lijst({})}, {"1.70", Lijst({"170", "O"})}},
         {2, 2, 1}},
    };
    for (const Geval& g : gevallen) {
        // Rangschik renews the rows but leaves the entries alone, so those of the previous case
        // have to go first.
        hoog.Prestaties.clear();
        EXPECT_EQ(Rangschik(g.atleten), g.plaatsen) << g.naam;
    }
}

// With more than one heat, places are given per heat and an unbroken tie is not shared but marked
// -1. Numbers 3 and 4 both have one failure at 160 and stay open, while number 5 still gets place
// 3 behind them. In heat 1 the count-back does decide, 0 failures against 1.
TEST_F(TerugtelTest, PerSerieBlijftGelijkeTerugtellingOpen) {
    const std::vector<Atleet> atleten{{"1.60", Lijst({"160", "XO"}), 1},
                                      {"1.60", Lijst({"160", "O"}), 1},
                                      {"1.60", Lijst({"160", "XO"}), 2},
                                      {"1.60", Lijst({"160", "XO"}), 2},
                                      {"1.40", Lijst({"140", "O"}), 2}};
    EXPECT_EQ(Rangschik(atleten), (std::vector<int>{2, 1, -1, -1, 3}));
}

} // namespace
} // namespace zul
