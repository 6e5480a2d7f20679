/*
 * Tables of cases pin down the free functions behind the result entry pages: page arithmetic,
 * column visibility and the reading of typed text. The three qualification functions hang
 * together: the meet and event select a column, the column decides how a stored mark is shown, and
 * typed text is read back into a mark. The tests share no state, so a row can be added to one
 * table without affecting another.
 */
#include "model/uitslageninvoer.h"

#include <gtest/gtest.h>

namespace zul {
namespace {

// The page count rounds up: 1000 rows fill 62 pages (992 rows) and the last 8 need a 63rd.
// LijstIndex counts pages from 1 and rows from 0, so page 3, row 15 is 2 * 16 + 15 = 47.
TEST(Paginas, SixteenRowsAPage) {
    const struct {
        std::size_t rijen;
        int paginas;
    } gevallen[] = {{0, 0}, {1, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}, {1000, 63}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(AantalPaginas(g.rijen), g.paginas) << g.rijen;
    }
    EXPECT_EQ(LijstIndex(1, 0), 0u);
    EXPECT_EQ(LijstIndex(2, 4), 20u);
    EXPECT_EQ(LijstIndex(3, 15), 47u);
}

// The measurement flag is needed but not enough. Within one type the name decides: "Eigen sprong"
// shows wind where "Hoogspringen" does not, and "200m - b-loop" is refused although "200m - 1/2
// finale" passes.
TEST(WindZichtbaar, ByKindNameAndMeasurement) {
    const struct {
        const char* naam;
        std::uint8_t type;
        std::uint8_t windmeting;
        bool zichtbaar;
    } gevallen[] = {
        {"100m", Type::Sprint, 1, true},
        {"100m", Type::Sprint, 0, false},
        {"110mh", Type::HordenSprint, 1, true},
        {"Verspringen", Type::Springen, 1, true},
        {"Kogelstoten", Type::Werpen, 1, false},
        {"Hoogspringen", Type::HoogPolshoog, 1, false},
        {"Polsstokhoogspringen", Type::HoogPolshoog, 1, false},
        {"Eigen sprong", Type::HoogPolshoog, 1, true},
        {"200m", Type::LoopTijd, 1, true},
        {"200m - 1/2 finale", Type::LoopTijd, 1, true},
        {"150m - finale", Type::LoopTijd, 1, true},
        {"200m - b-loop", Type::LoopTijd, 1, false},
        {"400m", Type::HordenLang, 1, false},
        {"800m", Type::LoopTijd, 1, false},
        {"4x100m", Type::Estafette, 1, false},
    };
    for (const auto& g : gevallen) {
        TOnderdeel o(g.naam);
        o.TypeOnderdeel = g.type;
        o.Windmeting = g.windmeting;
        // The braces turn the byte into an int; streamed as it is, a uint8_t would print as a
        // character.
        EXPECT_EQ(WindZichtbaar(o), g.zichtbaar) << g.naam << " " << int{g.windmeting};
    }
}

// AlleenD needs type 1, choice 6 and a relay together; the three Verborgen rows each break one of
// these. The mogelijk flag does not change the relay result.
TEST(KwalificatieVeld, RelayPenaltyColumnOnlyInItsCompetition) {
    const struct {
        std::uint8_t wedstrijdType;
        std::uint8_t keuze;
        std::uint8_t type;
        bool mogelijk;
        KwalificatieVeld veld;
    } gevallen[] = {
        {1, 6, Type::Estafette, false, KwalificatieVeld::AlleenD},
        {1, 6, Type::Estafette, true, KwalificatieVeld::AlleenD},
        {1, 5, Type::Estafette, false, KwalificatieVeld::Verborgen},
        {2, 6, Type::Estafette, false, KwalificatieVeld::Verborgen},
        {1, 6, Type::Sprint, false, KwalificatieVeld::Verborgen},
        {2, 0, Type::Sprint, true, KwalificatieVeld::Merken},
    };
    for (const auto& g : gevallen) {
        TWedstrijd w;
        w.WedstrijdType = g.wedstrijdType;
        w.CompetitieKeuze = g.keuze;
        TOnderdeel o("x");
        o.TypeOnderdeel = g.type;
        EXPECT_EQ(KwalificatieVeldVan(w, o, g.mogelijk), g.veld)
            << int{g.wedstrijdType} << "/" << int{g.keuze} << "/" << int{g.type};
    }
}

// A mark the column does not carry shows as empty text: mark 1 is "Q" under Merken but "" under
// AlleenD.
TEST(KwalificatieTekst, MarksPerColumn) {
    const struct {
        KwalificatieVeld veld;
        std::uint8_t merk;
        const char* tekst;
    } gevallen[] = {
        {KwalificatieVeld::Merken, 0, ""},    {KwalificatieVeld::Merken, 1, "Q"},
        {KwalificatieVeld::Merken, 2, "q"},   {KwalificatieVeld::Merken, 3, "D"},
        {KwalificatieVeld::AlleenD, 1, ""},   {KwalificatieVeld::AlleenD, 3, "D"},
        {KwalificatieVeld::Verborgen, 3, ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(KwalificatieTekst(g.veld, g.merk), g.tekst) << int{g.merk};
    }
}

// Case matters, since "Q" is 1 and "q" is 2. Blank text is the valid mark 0, while nullopt means
// the text is refused.
TEST(KwalificatieMerk, ReadsTheFourTextsOnly) {
    const struct {
        const char* tekst;
        std::optional<std::uint8_t> merk;
    } gevallen[] = {{"", 0},
                    {" ", 0},
                    {"Q", 1},
                    {" Q ", 1},
                    {"q", 2},
                    {"D", 3},
                    {"d", std::nullopt},
                    {"X", std::nullopt},
                    {"QQ", std::nullopt}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(KwalificatieMerk(g.tekst), g.merk) << "'" << g.tekst << "'";
    }
}

// A change counts when old and new differ and neither is 3, the mark shown as "D": 1 to 0 counts,
// 3 to 1 does not.
TEST(IsHandmatigeKwalificatie, RealChangesOutsideThePenalty) {
    const struct {
        std::uint8_t oud, nieuw;
        bool handmatig;
    } gevallen[] = {{2, 1, true},  {0, 1, true},  {1, 0, true},  {0, 0, false},
                    {1, 1, false}, {0, 3, false}, {3, 0, false}, {3, 1, false}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(IsHandmatigeKwalificatie(g.oud, g.nieuw), g.handmatig)
            << int{g.oud} << "->" << int{g.nieuw};
    }
}

// Empty text gives -1, the Plaatsing of a new result row, so clearing a place differs from typing
// something unreadable. The whole text must be a number: "3a" is not read as 3.
TEST(GetyptePlaats, WholeNumbersOrNone) {
    const struct {
        const char* tekst;
        std::optional<std::int32_t> plaats;
    } gevallen[] = {
        {"", -1},           {"3", 3}, {" 12 ", 12}, {"3a", std::nullopt}, {"1.5", std::nullopt},
        {"x", std::nullopt}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(GetyptePlaats(g.tekst), g.plaats) << "'" << g.tekst << "'";
    }
}

} // namespace
} // namespace zul
