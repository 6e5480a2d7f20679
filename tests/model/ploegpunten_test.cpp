/*
 * Checks how BerekenPloegPunten adds a team's starting points to the points of its athletes. Each
 * case builds a fresh meet with one category and one team, spreads the scores over separate
 * events, one entry each, and compares the total left in the team with the expected one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/deelnemerbeheer.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;

// A team total near the 32-bit end must stop there, not wrap to a
// negative number.
TEST(PloegPunten, TotaalBlijftBinnenHetBereik) {
    struct Geval {
        std::int32_t beginPunten;
        std::vector<std::int32_t> punten;
        std::int32_t totaal;
    } const gevallen[] = {
        {INT32_MAX - 5, {10}, INT32_MAX},
        {0, {2'000'000'000, 2'000'000'000}, INT32_MAX},
        {INT32_MAX, {INT32_MAX, INT32_MAX, INT32_MAX}, INT32_MAX},
        {INT32_MAX - 10, {4, 6}, INT32_MAX}, // exactly at the end
        {INT32_MIN, {INT32_MAX}, -1},        // a large debt still adds up exactly
        {-20, {5, -1, 7}, -8},
    };
    // Points of -1 add nothing: in the last case -20 + 5 + 7 gives -8, where counting the -1 would
    // give -9.
    for (const auto& g : gevallen) {
        test::ScriptedGebruiker gebruiker;
        Programma p(gebruiker);
        TCategorie& c = MaakTestCategorie(*p.Wedstrijd, "Junioren");
        TPloeg& ploeg = *c.Ploegen[0];
        ploeg.BeginPunten = g.beginPunten;
        std::int32_t startnummer = 1;
        for (const std::int32_t punten : g.punten) {
            TPrestatie& pr = MaakTestPrestatie(
                MaakTestOnderdeel(c, "Onderdeel " + std::to_string(startnummer)), startnummer);
            // Ties the entry to team index 0, the only team MaakTestCategorie makes by default.
            pr.PloegNummer = 0;
            pr.Punten = punten;
            ++startnummer;
        }
        p.HuidigeCategorie = 0;
        BerekenPloegPunten(p, ploeg, 0);
        EXPECT_EQ(ploeg.Punten, g.totaal) << "begin " << g.beginPunten;
    }
}

} // namespace
} // namespace zul
