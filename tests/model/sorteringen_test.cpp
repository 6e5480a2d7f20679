/*
 * Checks the orders in which result rows can be sorted, and two helpers that read the same rows:
 * one finds the first damaged result text, the other counts who meets a standard. Small hand-made
 * lists pin down the exact order for each way of sorting. Random lists then test the rules behind
 * them: Volgorde must give a valid comparison for sorting, and SorteerUitslagen, which works with
 * keys, must agree with that comparison. Start numbers identify the rows after a sort, so the
 * expected values are lists of start numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/sorteringen.h"
#include "notation/prestatie.h"

namespace zul {
namespace {

// Builds one row; a plaats of -1 stands for a row without a place.
THUitslagen Rij(int startnummer, const char* prestatie, int plaats = -1,
                const char* bestePrestatie = "") {
    THUitslagen r(startnummer);
    r.Prestatie = prestatie;
    r.Plaatsing = plaats;
    r.BestePrestatie = bestePrestatie;
    return r;
}

std::vector<int> Startnummers(const UitslagenLijst& lijst) {
    std::vector<int> nummers;
    for (const auto& r : lijst) {
        nummers.push_back(r.Startnummer);
    }
    return nummers;
}

// A sprint (lower is better) with ties, no results and a damaged text.
UitslagenLijst SprintRijen() {
    // The two result fields are damaged in different rows: 6 has an unreadable Prestatie but a
    // good BestePrestatie, 7 the reverse. A sort that reads the wrong field therefore shows up in
    // the expected numbers.
    return {
        Rij(1, "12.40", 3, "12.9"), Rij(2, "DNF", -1, ""),      Rij(3, "12.34", 2, "12.1"),
        Rij(4, "", -1, "dns"),      Rij(5, "12.34", 1, "13.0"), Rij(6, "12,5", -1, "12.5"),
        Rij(7, "12.34", -1, "x"),
    };
}

// Rows without a result stay last in both directions, so worst first is not simply the reverse of
// best first. By BestePrestatie, best first gives 12.1, 12.5, 12.9, 13.0 (rows 3, 6, 1, 5) and
// worst first gives 5, 1, 6, 3, but both end with 2, 4, 7 in list order.
TEST(SorteerUitslagen, OrdenOpPrestatie) {
    struct Geval {
        Sortering sortering;
        int type;
        std::vector<int> verwacht;
    } gevallen[] = {
        // Ties by place, rows without a place after placed ones; no result last.
        {Sortering::OpUitslag, 3, {5, 3, 7, 1, 2, 4, 6}},
        // Stable: equal results keep their list order.
        {Sortering::OpUitslagAlleen, 3, {3, 5, 7, 1, 2, 4, 6}},
        {Sortering::OpUitslagSlechtsteEerst, 3, {1, 3, 5, 7, 2, 4, 6}},
        {Sortering::OpBestePrestatie, 3, {3, 6, 1, 5, 2, 4, 7}},
        {Sortering::OpBestePrestatieSlechtsteEerst, 3, {5, 1, 6, 3, 2, 4, 7}},
        // A jump: higher is better.
        {Sortering::OpUitslagAlleen, 1, {1, 3, 5, 7, 2, 4, 6}},
        {Sortering::OpUitslagSlechtsteEerst, 1, {3, 5, 7, 1, 2, 4, 6}},
        // A distance run: higher is better, ties still by place.
        {Sortering::OpUitslag, 8, {1, 5, 3, 7, 2, 4, 6}},
    };
    for (const auto& g : gevallen) {
        // A fresh list for each case: ties keep list order, so sorting the outcome of an earlier
        // case would change the expected numbers.
        UitslagenLijst lijst = SprintRijen();
        SorteerUitslagen(lijst, g.sortering, g.type);
        EXPECT_EQ(Startnummers(lijst), g.verwacht)
            << "order " << static_cast<int>(g.sortering) << " type " << g.type;
    }
}

TEST(SorteerUitslagen, OrdenOpSerieGroepPloegEnPunten) {
    struct Velden {
        int startnummer, groep, serie, baan, ploeg, punten;
        const char* prestatie;
    };
    // The rows share keys on purpose. Rows 12 and 13 have the same group and series, so
    // OpGroepEnSerie keeps them in list order, while OpGroepSerieEnBaan puts 13 first, with lane 2
    // against 4. Rows 11 and 12 both have 700 points and stay in list order under OpPunten.
    const Velden velden[] = {
        {10, 2, 1, 3, 1, 500, "11.0"},  {11, 1, 2, 1, 0, 700, "10.9"},
        {12, 1, 1, 4, 1, 700, "10.8"},  {13, 1, 1, 2, 0, -1, ""},
        {14, 2, 0, 0, -1, 650, "11.5"}, {15, 1, 2, 2, 0, 800, "DQ"},
    };
    UitslagenLijst basis;
    for (const auto& v : velden) {
        THUitslagen r(v.startnummer);
        r.Groep = v.groep;
        r.Serie = static_cast<std::uint8_t>(v.serie);
        r.Baan = v.baan;
        r.PloegNummer = v.ploeg;
        r.Punten = v.punten;
        r.Prestatie = v.prestatie;
        basis.push_back(r);
    }
    // Groups, series and teams go up, so series 0 and team -1 come first, while points go down,
    // with -1 last. Within a series or team the rows without a result close the block, as 13 and
    // 15 do in team 0.
    struct Geval {
        Sortering sortering;
        std::vector<int> verwacht;
    } gevallen[] = {
        {Sortering::OpGroepEnSerie, {12, 13, 11, 15, 14, 10}},
        {Sortering::OpGroepSerieEnBaan, {13, 12, 11, 15, 14, 10}},
        {Sortering::OpSerieEnUitslag, {14, 12, 10, 13, 11, 15}},
        {Sortering::OpPloegEnUitslag, {14, 11, 13, 15, 12, 10}},
        {Sortering::OpPloegEnPunten, {14, 15, 11, 13, 12, 10}},
        {Sortering::OpPunten, {15, 11, 12, 14, 10, 13}},
        {Sortering::OpStartnummer, {10, 11, 12, 13, 14, 15}},
    };
    for (const auto& g : gevallen) {
        UitslagenLijst lijst = basis;
        SorteerUitslagen(lijst, g.sortering, 3);
        EXPECT_EQ(Startnummers(lijst), g.verwacht) << "order " << static_cast<int>(g.sortering);
    }
}

TEST(SorteerUitslagen, OpVerenigingInDeBytesVanHetBestand) {
    // "€" is byte 0x80 in the meet file and sorts before "é" (0xE9) there,
    // while its UTF-8 form would sort after it.
    const char* namen[] = {"éclair", "Zwolle", "AV Achilles", "€uro", "AV Achilles", "Atletiek"};
    UitslagenLijst lijst;
    int nummer = 1;
    for (const char* naam : namen) {
        THUitslagen r(nummer++);
        r.Vereniging = naam;
        lijst.push_back(r);
    }
    SorteerUitslagen(lijst, Sortering::OpVereniging, 3);
    // Capitals sort before small letters, byte by byte: "AV Achilles" comes before "Atletiek"
    // because V is 0x56 and t is 0x74. The two equal names keep list order, 3 before 5. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Startnummers(lijst), (std::vector<int>{3, 5, 6, 2, 4, 1}));
}

// Every order must be a strict weak ordering whatever the texts hold, or
// std::sort may run off the end of the list.
TEST(SorteerUitslagen, ElkeVolgordeIsStriktZwak) {
    const char* teksten[] = {"",        "DNF",   "dns",  "A",          "dq",      "12.34",
                             "12.340",  "1.2",   "12.3", "0.01",       "1.05.3",  "59.99",
                             "1.00.00", "6.132", "842",  "012.34",     "12,34",   "abc",
                             ".",       "-1.2",  " 9.5", "9999999999", "1.2.3.4", "DNFX"};
    // A fixed seed, so a failure comes back with the same rows on the next run.
    std::mt19937 gen(4711);
    // Gives a number from 0 up to and including n - 1; the distribution counts both its ends in.
    const auto kies = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const auto maakRijen = [&](int aantal) {
        UitslagenLijst rijen;
        for (int i = 0; i < aantal; ++i) {
            // Only five start numbers, and few values for the other fields too, so that many rows
            // tie and the checks on equal rows have something to work on.
            THUitslagen r(kies(5));
            r.Prestatie = teksten[kies(static_cast<int>(std::size(teksten)))];
            r.BestePrestatie = teksten[kies(static_cast<int>(std::size(teksten)))];
            r.Plaatsing = kies(4) - 1;
            r.Serie = static_cast<std::uint8_t>(kies(3));
            r.Groep = kies(2) + 1;
            r.Baan = kies(3);
            r.PloegNummer = kies(3) - 1;
            r.Punten = kies(3) * 100 - 1;
            const char* clubs[] = {"", "AV Zwolle", "Atletiek", "€uro", "éclair"};
            r.Vereniging = clubs[kies(5)];
            rijen.push_back(r);
        }
        return rijen;
    };

    // Kept small because the loops below visit all triples: 18 rows give 5832 for each order and
    // type.
    const UitslagenLijst rijen = maakRijen(18);
    // Runs over the numeric values from 0 up to OpVereniging; an order numbered after that one
    // would not be tested here.
    for (int s = 0; s <= static_cast<int>(Sortering::OpVereniging); ++s) {
        const auto sortering = static_cast<Sortering>(s);
        for (int type = -1; type <= 10; ++type) {
            const RijVolgorde voor = Volgorde(sortering, type);
            // Two rows count as equal when neither comes before the other, which is how std::sort
            // sees them too.
            const auto gelijk = [&](const THUitslagen& a, const THUitslagen& b) {
                return !voor(a, b) && !voor(b, a);
            };
            for (const auto& a : rijen) {
                ASSERT_FALSE(voor(a, a)) << "order " << s << " type " << type;
                for (const auto& b : rijen) {
                    ASSERT_FALSE(voor(a, b) && voor(b, a)) << "order " << s << " type " << type;
                    for (const auto& c : rijen) {
                        if (voor(a, b) && voor(b, c)) {
                            ASSERT_TRUE(voor(a, c)) << "order " << s << " type " << type;
                        }
                        // Being equal must carry over as well. If a equals b and b equals c while
                        // a comes before c, the order is not strict weak, even if the comparison
                        // itself is transitive.
                        if (gelijk(a, b) && gelijk(b, c)) {
                            ASSERT_TRUE(gelijk(a, c)) << "order " << s << " type " << type;
                        }
                    }
                }
            }
            // The triples cover few rows, so a longer list goes through a real sort too, drawn
            // anew for each order and type.
            UitslagenLijst groot = maakRijen(400);
            std::sort(groot.begin(), groot.end(), voor);
            ASSERT_TRUE(std::is_sorted(groot.begin(), groot.end(), voor));
        }
    }
}

// The sorts order by keys made once per row; they must give exactly the
// order of the comparisons (Volgorde, VergelijkPrestaties), ties kept in
// list order, for lists short and long, with results of mixed precision
// and numbers of any size.
TEST(SorteerUitslagen, SleutelsGevenDeVolgordeVanDeVergelijking) {
    const char* teksten[] = {"",       "DNF",    "dns",     "DQ",       "12,5",    "abc",
                             "12.34",  "12.3",   "12.30",   "12.5",     "9.9",     "10.05",
                             "59.9",   "1.00.0", "1.00.00", "2.05.3",   "2.04.85", "6.5",
                             "6.45",   "7",      "6.132",   "6.132.12", "842",     "37",
                             "012.34", "1.75.3", "0",       "1.2.3.4"};
    std::mt19937 gen(4712);
    const auto kies = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
    const auto groot = [&](int gewoon) {
        // Now and then a number far outside what a meet holds.
        return kies(50) == 0 ? (kies(2) == 0 ? std::numeric_limits<std::int32_t>::min()
                                             : std::numeric_limits<std::int32_t>::max())
                             : gewoon;
    };
    const auto maakRijen = [&](int aantal, bool extreem) {
        UitslagenLijst rijen;
        for (int i = 0; i < aantal; ++i) {
            // The start number is the row's place in the source list. That makes it unique and
            // lets the checks below see whether equal rows kept their order.
            THUitslagen r(i);
            r.Prestatie = teksten[kies(static_cast<int>(std::size(teksten)))];
            r.BestePrestatie = teksten[kies(static_cast<int>(std::size(teksten)))];
            r.Plaatsing = kies(6) - 1;
            r.Serie = static_cast<std::uint8_t>(kies(4));
            // The extremes go only into the fields that are 32 bits wide or are filled as such;
            // the series is cast to 8 bits and always stays small.
            r.Groep = extreem ? groot(kies(3)) : kies(3);
            r.Baan = extreem ? groot(kies(9)) : kies(9);
            r.PloegNummer = kies(4) - 1;
            r.Punten = extreem ? groot(kies(5) * 100 - 1) : kies(5) * 100 - 1;
            const char* clubs[] = {"", "AV Zwolle", "Atletiek", "€uro", "éclair", "Zwolle"};
            r.Vereniging = clubs[kies(6)];
            rijen.push_back(r);
        }
        return rijen;
    };
    for (const int aantal : {60, 3000}) {
        for (const bool extreem : {false, true}) {
            const UitslagenLijst bron = maakRijen(aantal, extreem);
            for (int s = 0; s <= static_cast<int>(Sortering::OpVereniging); ++s) {
                const auto sortering = static_cast<Sortering>(s);
                for (int type = -1; type <= 10; ++type) {
                    SCOPED_TRACE(testing::Message() << "order " << s << " type " << type << " rows "
                                                    << aantal << (extreem ? " extreme" : ""));
                    UitslagenLijst lijst = bron;
                    SorteerUitslagen(lijst, sortering, type);
                    const RijVolgorde voor = Volgorde(sortering, type);
                    std::vector<int> nummers = Startnummers(lijst);
                    std::sort(nummers.begin(), nummers.end());
                    for (int i = 0; i < aantal; ++i) {
                        // Once sorted, the numbers must be exactly 0 to aantal - 1, which proves
                        // that no row was lost or doubled while moving.
                        ASSERT_EQ(nummers[static_cast<std::size_t>(i)], i);
                    }
                    for (std::size_t i = 1; i < lijst.size(); ++i) {
                        // Neighbours are enough: with a strict weak ordering, no later row can
                        // belong before an earlier one if no neighbour does.
                        ASSERT_FALSE(voor(lijst[i], lijst[i - 1])) << "row " << i;
                        // The reverse was ruled out just above, so this is a tie, and the lower
                        // source position must come first.
                        if (!voor(lijst[i - 1], lijst[i])) {
                            ASSERT_LT(lijst[i - 1].Startnummer, lijst[i].Startnummer)
                                << "row " << i;
                        }
                    }
                }
            }
            // The plain order of the comparison, and best first, on either field.
            for (int type = -1; type <= 10; ++type) {
                for (const bool beste : {false, true}) {
                    for (const bool besteEerst : {false, true}) {
                        UitslagenLijst lijst = bron;
                        SorteerOpPrestatieVeld(lijst, type, beste, besteEerst);
                        for (std::size_t i = 1; i < lijst.size(); ++i) {
                            const auto veld = [&](const THUitslagen& r) -> std::string_view {
                                return beste ? r.BestePrestatie.view() : r.Prestatie.view();
                            };
                            // A result above 0 means the first text is the better one, so best
                            // first must never step below 0 and the plain order never above it.
                            const int r =
                                VergelijkPrestaties(veld(lijst[i - 1]), veld(lijst[i]), type);
                            ASSERT_TRUE(besteEerst ? r >= 0 : r <= 0)
                                << "type " << type << " row " << i;
                            // Ties keep list order in both directions, so best first cannot be
                            // made by reversing the plain order.
                            if (r == 0) {
                                ASSERT_LT(lijst[i - 1].Startnummer, lijst[i].Startnummer);
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(EersteOnleesbarePrestatie, NoemtDeEersteBeschadigdeTekst) {
    const UitslagenLijst lijst = SprintRijen();
    // Empty texts and marks such as DNF or dns, in capitals or small letters, are not damage. In
    // Prestatie the search passes rows 2 and 4 and stops at row 6; in BestePrestatie it passes 2
    // and 4 and stops at row 7.
    EXPECT_EQ(EersteOnleesbarePrestatie(lijst, false), std::optional<std::string>("12,5"));
    EXPECT_EQ(EersteOnleesbarePrestatie(lijst, true), std::optional<std::string>("x"));
    const UitslagenLijst gaaf = {Rij(1, "12.40"), Rij(2, "dnf"), Rij(3, "")};
    EXPECT_EQ(EersteOnleesbarePrestatie(gaaf, false), std::nullopt);
    EXPECT_EQ(EersteOnleesbarePrestatie({}, true), std::nullopt);
}

TEST(AantalBinnenEis, TeltWieDeEisHaalt) {
    const UitslagenLijst sprint = {Rij(1, "12.30"), Rij(2, "12.34"), Rij(3, "12.50"),
                                   Rij(4, ""),      Rij(5, "DNF"),   Rij(6, "12,3")};
    const UitslagenLijst sprong = {Rij(1, "6.50"), Rij(2, "6.45"), Rij(3, "6.40"), Rij(4, "dns")};
    struct Geval {
        // Points to one of the two lists above, so that cases can share a list; these must outlive
        // the table.
        const UitslagenLijst* lijst;
        const char* eis;
        int type;
        int aantal;
    } gevallen[] = {
        {&sprint, "12.34", 3, 2},
        {&sprint, "12.00", 3, 0},
        {&sprint, "13.00", 3, 3},
        {&sprong, "6.45", 1, 2},
        {&sprong, "6.45", 3, 2}, // as a time, lower is better
        // A standard that is no result is met by nobody.
        {&sprint, "", 3, 0},
        {&sprint, "DNF", 3, 0},
        {&sprint, "12,34", 3, 0},
    };
    // The standard itself counts as met: 12.34 is reached by 12.30 and 12.34, giving 2. For 6.45
    // both types give 2, but with different rows: 6.50 and 6.45 as a jump, 6.45 and 6.40 as a
    // time. Rows without a readable result are not counted, so 13.00 gives 3 of the 6.
    for (const auto& g : gevallen) {
        EXPECT_EQ(AantalBinnenEis(*g.lijst, g.eis, g.type), g.aantal)
            << '"' << g.eis << "\" type " << g.type;
    }
}

} // namespace
} // namespace zul
