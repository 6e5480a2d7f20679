// zul-cli lynx and lif on a meet written with the program's own writer;
// IN stays as it was.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "io/fotofinish.h"
#include "io/meetbestand.h"
#include "opdracht_uitvoeren.h"
#include "support/fotofinishwedstrijd.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Tests the exchange with photo finish software: zul-cli lynx writes the start files and zul-cli
// lif reads a result back into a meet. SetUp writes in.zul and keeps its bytes in origineel_, so
// tests can show that the input stays untouched. Voer runs the command with the two output streams
// kept apart; results stored in uit.zul are checked by loading that file again with LeesWedstrijd.
std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every test starts from the same meet, filled by VulFotofinishWedstrijd and saved as in.zul. The
// event numbers, start numbers and names in the expected texts come from that helper.
class CliFotofinish : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("zul-cli-ff-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
        test::ScriptedGebruiker g;
        Programma p(g);
        test::VulFotofinishWedstrijd(p);
        // When this ASSERT fails in SetUp, gtest skips the test body, so no test runs on a missing
        // input.
        ASSERT_TRUE(SchrijfWedstrijd(p, Pad("in.zul")));
        origineel_ = Inhoud(Pad("in.zul"));
    }
    void TearDown() override { fs::remove_all(map_); }

    std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }

    // Standard output in `uit`, standard error in `fout`.
    struct Uitkomst {
        int code = -1;
        std::string uit;
        std::string fout;
    };
    // args is pasted into the shell command as it is, so callers quote their paths with Aanhalen.
    // The parentheses give zul-cli a subshell with its own redirection, so a redirection placed
    // after them cannot take standard error back.
    Uitkomst Voer(const std::string& args) const {
        const auto u = test::Voer("('" + std::string(ZUL_CLI) + "' " + args + " 2>'" +
                                  Pad("stderr.txt") + "')");
        return {u.code, u.uit, Inhoud(Pad("stderr.txt"))};
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before a following lif command reads it.
    void SchrijfLif(const std::string& inhoud) const {
        std::ofstream(Pad("uitslag.lif"), std::ios::binary) << inhoud;
    }

    fs::path map_;
    std::string origineel_;
};

TEST_F(CliFotofinish, LynxWritesTheThreeFiles) {
    const auto u =
        Voer("lynx " + test::Aanhalen(Pad("in.zul")) + " " + test::Aanhalen(Pad("lynx")));
    ASSERT_EQ(u.code, 0) << u.fout;
    // Each line is event, round, heat: two heats in round 1 of event 1, then event 2, then round 2
    // of event 1, the final. The order is therefore not numerical, and the whole file is compared
    // to keep it fixed.
    EXPECT_EQ(Inhoud(map_ / "lynx" / "lynx.sch"), "1,1,1\r\n1,1,2\r\n2,1,1\r\n1,2,1\r\n");
    EXPECT_NE(Inhoud(map_ / "lynx" / "lynx.evt").find("1,2,1,Jongens C 100m - finale\r\n"),
              std::string::npos);
    EXPECT_NE(Inhoud(map_ / "lynx" / "lynx.ppl").find("12,de Vries,Jan,AV Snel\r\n"),
              std::string::npos);
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
    // The numbers handed out were not kept: the user is told.
    EXPECT_NE(u.fout.find("Let op: de onderdeelnummers zijn niet bewaard"), std::string::npos)
        << u.fout;
}

// With OUT the numbers of the export are kept: a later change in the meet's
// order cannot move a result onto another event.
TEST_F(CliFotofinish, LynxKeepsItsNumbersInOut) {
    // The third argument is OUT, a copy of the meet that holds the numbers just handed out. With
    // it the warning of the previous test must stay away, hence the empty standard error.
    const auto u = Voer("lynx " + test::Aanhalen(Pad("in.zul")) + " " +
                        test::Aanhalen(Pad("lynx")) + " " + test::Aanhalen(Pad("uit.zul")));
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
    // A meet that has its numbers needs no OUT.
    const auto weer =
        Voer("lynx " + test::Aanhalen(Pad("uit.zul")) + " " + test::Aanhalen(Pad("lynx")));
    EXPECT_EQ(weer.code, 0);
    EXPECT_EQ(weer.fout, "");
    test::ScriptedGebruiker g;
    Programma p(g);
    ASSERT_TRUE(LeesWedstrijd(p, Pad("uit.zul")).Gelezen());
    // Read back from the file and not from memory, so it proves that the number was saved.
    EXPECT_EQ(FotofinishNummer(*p.Wedstrijd->Categorieen[0]->Onderdelen[0]), 1);
    // OUT equal to IN is refused as wrong usage, and the check below shows that nothing was
    // written before the refusal.
    EXPECT_EQ(Voer("lynx " + test::Aanhalen(Pad("in.zul")) + " " + test::Aanhalen(Pad("lynx")) +
                   " " + test::Aanhalen(Pad("in.zul")))
                  .code,
              2);
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
}

TEST_F(CliFotofinish, LifStoresTheResultAndReportsTheRest) {
    // The first line names event 1, round 2, heat 1 and the wind. Each following line starts with
    // the place and the start number and ends with the time.
    SchrijfLif("1,2,1,100m - finale,+0.4\r\n"
               "1,3,5,Mol,Kees,AV Snel,10.951\r\n"
               "2,12,4,de Vries,Jan,AV Snel,11.02\r\n"
               "3,99,6,Onbekend,Iemand,,11.50\r\n");
    const auto u = Voer("lif " + test::Aanhalen(Pad("in.zul")) + " " +
                        test::Aanhalen(Pad("uitslag.lif")) + " " + test::Aanhalen(Pad("uit.zul")));
    // One line could not be placed, yet the code is 0: the other two results are stored and number
    // 99 is only reported, with its line in the file.
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "Regel 4: nummer 99 (Iemand Onbekend) is niet ingeschreven in deze serie.\n"
                     "2 uitslagen opgeslagen.\n");
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);

    test::ScriptedGebruiker g;
    Programma p(g);
    ASSERT_TRUE(LeesWedstrijd(p, Pad("uit.zul")).Gelezen());
    // The final is a sub-event inside the event, which is why Onderdelen is followed twice.
    const TOnderdeel& finale = *p.Wedstrijd->Categorieen[0]->Onderdelen[0]->Onderdelen[0];
    const TPrestatie& mol = *finale.Prestaties[finale.ZoekPrestatie(3)];
    // 10.951 becomes 10.96 and not 10.95: thousandths are rounded up to the next hundredth. 11.02
    // below has no thousandths and stays the same.
    EXPECT_EQ(mol.Prestatie.str(), "10.96");
    EXPECT_EQ(mol.Plaatsing, 1);
    EXPECT_EQ(mol.Wind.str(), "+0.4");
    EXPECT_EQ(finale.Prestaties[finale.ZoekPrestatie(12)]->Prestatie.str(), "11.02");
    // The numbers the result was placed with are kept in OUT.
    EXPECT_EQ(FotofinishNummer(*p.Wedstrijd->Categorieen[0]->Onderdelen[0]), 1);
}

// Code 1 is for files or contents that fail, code 2 for a command line that is refused, such as
// OUT equal to IN, a missing argument or an unknown option. In the last case in.zul is a file, so
// no folder can be made under it.
TEST_F(CliFotofinish, ExitCodes) {
    const std::string in = test::Aanhalen(Pad("in.zul"));
    const std::string lif = test::Aanhalen(Pad("uitslag.lif"));
    const std::string uit = test::Aanhalen(Pad("uit.zul"));
    SchrijfLif("1,1,7,100m\r\n1,3,5,Mol,Kees,AV Snel,10.95\r\n");
    struct Geval {
        std::string args;
        int code;
    } gevallen[] = {
        {"lif " + in + " " + lif + " " + uit, 1}, // heat 7 does not exist
        {"lif " + in + " " + test::Aanhalen(Pad("geen.lif")) + " " + uit, 1},
        {"lif " + test::Aanhalen(Pad("geen.zul")) + " " + lif + " " + uit, 1},
        {"lif " + in + " " + lif + " " + in, 2},
        {"lif " + in + " " + lif, 2},
        {"lif --snel " + in + " " + lif + " " + uit, 2},
        {"lynx " + in, 2},
        {"lynx " + test::Aanhalen(Pad("geen.zul")) + " " + test::Aanhalen(Pad("map")), 1},
        {"lynx " + in + " " + test::Aanhalen(Pad("in.zul/map")), 1},
    };
    for (const auto& g : gevallen) {
        const auto u = Voer(g.args);
        EXPECT_EQ(u.code, g.code) << g.args << "\n" << u.fout;
    }
    // Holds for all cases together: no failed or refused run may leave an output, not even the one
    // that read a valid meet first.
    EXPECT_FALSE(fs::exists(Pad("uit.zul")));
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
    // Repeats the first case to check its text. The header 1,1,7 returns in the message as event
    // 1, round 1, heat 7.
    const auto u = Voer("lif " + in + " " + lif + " " + uit);
    EXPECT_EQ(u.uit, "Onderdeel 1, ronde 1, serie 7 (Jongens C 100m): deze serie bestaat niet; "
                     "niets ingelezen.\n");
}

} // namespace
} // namespace zul
