// zul-cli export: the shipped templates on the sample meet give exactly
// what the engine gives in the program, and every failure leaves no target.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "basis/tekst.h"
#include "io/export.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

#include "opdracht_uitvoeren.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

using zul::test::Aanhalen;
using zul::test::Uitkomst;
using zul::test::Voer;

// Runs zul-cli export as a child process and compares the file it writes with what ExportTekst
// gives in this process for the same meet and template. The fixture supplies a scratch folder, a
// small meet and the template paths; Export quotes the arguments and returns exit code and output,
// and Inhoud reads the target as raw bytes, giving an empty string when there is none. The failure
// test checks code and message for each kind of error and that no target is left, then repeats the
// run with valid arguments.
std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Keeps one scratch folder per test and process. ZUL_EXPORTMAP names the folder with the
// templates, which are read in place and not copied.
class ExportOpdracht : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("zul-export-cli-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    // Each argument goes through Aanhalen, since template names such as "Uitslagen tekst.zex"
    // contain spaces and would otherwise fall apart into two arguments.
    static Uitkomst Export(const std::vector<std::string>& args) {
        std::string opdracht = Aanhalen(ZUL_CLI) + " export";
        for (const auto& a : args) {
            opdracht += " " + Aanhalen(a);
        }
        return Voer(opdracht);
    }
    // A small meet file of its own, for the cases that fail after reading.
    std::string KleineWedstrijd() const {
        test::ScriptedGebruiker g;
        Programma p(g);
        p.Wedstrijd->Naam = "Klein";
        const std::string pad = (map_ / "klein.zul").string();
        EXPECT_TRUE(SchrijfWedstrijd(p, pad));
        return pad;
    }
    std::string Sjabloon(const char* naam) const {
        return (fs::path(ZUL_EXPORTMAP) / naam).string();
    }

    fs::path map_;
};

#ifdef ZUL_VOORBEELD
// Checks three templates in two ways: the whole file against the engine, and its first bytes
// against a fixed text. The second check matters because the command and the engine share code and
// could both be wrong in the same way.
TEST_F(ExportOpdracht, VoorbeeldSjablonenOpDeVoorbeeldwedstrijd) {
    struct Geval {
        const char* sjabloon;
        const char* begin;
    };
    const Geval gevallen[] = {
        {"Uitslagen tekst.zex", "Zomerwedstrijd Zandvoorde      12-09-2026\r\n"},
        {"Uitslagen spreadsheet.zex", "Wedstrijd;Zomerwedstrijd Zandvoorde;12-09-2026\r\n"},
        {"Uitslagen web.zex", "<!DOCTYPE html><html lang=\"nl\"><head>"},
    };
    for (const Geval& g : gevallen) {
        // The same target for all three templates, so from the second round on the export has to
        // replace an existing file completely.
        const fs::path uit = map_ / "uit";
        const Uitkomst u = Export({Sjabloon(g.sjabloon), ZUL_VOORBEELD, uit.string()});
        ASSERT_EQ(u.code, 0) << g.sjabloon << ": " << u.uit;
        EXPECT_TRUE(u.uit.empty()) << u.uit;
        // The engine of the window on the same meet and template.
        test::ScriptedGebruiker gebruiker;
        Programma p(gebruiker);
        ASSERT_TRUE(LeesWedstrijd(p, ZUL_VOORBEELD).Gelezen());
        const GelezenSjabloon sjabloon = LeesSjabloonBestand(Sjabloon(g.sjabloon));
        ASSERT_TRUE(sjabloon.Gelezen) << sjabloon.Melding;
        const std::string inhoud = Inhoud(uit);
        // ExportTekst returns text that still needs converting, while the file holds Windows-1252
        // bytes. Comparing without NaarWindows1252 would fail on accented letters.
        EXPECT_EQ(inhoud, NaarWindows1252(ExportTekst(p, sjabloon.Sjabloon))) << g.sjabloon;
        // rfind from position 0 can only match at the very start, so a result of 0 means that the
        // file begins with this text.
        EXPECT_EQ(inhoud.rfind(g.begin, 0), 0u) << g.sjabloon << ": " << inhoud.substr(0, 80);
        // Every result of the meet is there: a sprint winner, by name.
        EXPECT_NE(inhoud.find("Quinten"), std::string::npos) << g.sjabloon;
    }
}
#endif

// Covers a missing template, one with too few lines, a target in a folder that does not exist, and
// a missing third argument. The first three give code 1, the last gives 2.
TEST_F(ExportOpdracht, FoutenLatenGeenDoelAchter) {
    const fs::path uit = map_ / "uit.txt";
    const std::string meet = KleineWedstrijd();
    {
        // The inner block closes the stream, so the two lines are on disk before zul-cli reads
        // them. Two is below the minimum of 20 that the message names.
        std::ofstream kort(map_ / "kort.zex", std::ios::binary);
        kort << "11\r\ntxt\r\n";
    }
    struct Geval {
        std::vector<std::string> args;
        int code;
        std::string melding;
    };
    const Geval gevallen[] = {
        {{(map_ / "weg.zex").string(), meet, uit.string()},
         1,
         "Het export bestand 'weg.zex' kan niet gelezen worden: het bestand bestaat niet."},
        {{(map_ / "kort.zex").string(), meet, uit.string()},
         1,
         "Het export bestand 'kort.zex' is onvolledig: het heeft minder dan 20 regels."},
        {{Sjabloon("Uitslagen tekst.zex"), meet, (map_ / "geen-map" / "uit.txt").string()},
         1,
         "Het exporteren naar 'uit.txt' is mislukt: "},
        {{Sjabloon("Uitslagen tekst.zex"), meet}, 2, "gebruik:"},
    };
    for (const Geval& g : gevallen) {
        const Uitkomst u = Export(g.args);
        EXPECT_EQ(u.code, g.code) << u.uit;
        // A search and not an equality, because the third message is followed by a reason that the
        // table leaves out.
        EXPECT_NE(u.uit.find(g.melding), std::string::npos) << u.uit;
        EXPECT_FALSE(fs::exists(uit));
        // The export may not create the missing folder of its target either.
        EXPECT_FALSE(fs::exists(map_ / "geen-map"));
    }
    // The same meet and template write the target: a meet without
    // categories gets only the file footer.
    const Uitkomst u = Export({Sjabloon("Uitslagen tekst.zex"), meet, uit.string()});
    EXPECT_EQ(u.code, 0) << u.uit;
    EXPECT_EQ(Inhoud(uit), "Einde van de uitslagen\r\n");
}

} // namespace
} // namespace zul
