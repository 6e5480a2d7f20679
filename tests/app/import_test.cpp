// zul-cli import: an entry file read into a meet written with the
// program's own writers; IN stays as it was.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "io/import.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Reads the file in binary mode, so that comparing two results compares the exact bytes on disk. A
// file that can't be opened gives an empty string, not an error.
std::string Inhoud(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Gives each test its own folder holding a small meet, in.zul, runs the real program on it through
// the shell and reads the result back with the library. The folder name carries the test name and
// the process id, so tests running side by side don't touch each other's files.
class CliImport : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() /
               ("zul-cli-import-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // Clears what an earlier run with the same test name and process id may have left behind;
        // an old uit.zul would upset the checks that nothing was written.
        fs::remove_all(map_);
        fs::create_directories(map_);
        test::ScriptedGebruiker g;
        Programma p(g);
        auto c = std::make_unique<TCategorie>("Meisjes Junioren D");
        c->Onderdelen.push_back(std::make_unique<TOnderdeel>("60m"));
        // The one participant gets start number 1 and no name or entries. That is why Namen later
        // shows it as "1  0", and why the first imported athlete is expected as number 2.
        c->VoegStandaardPloegToe(0).Deelnemers.push_back(std::make_unique<TDeelnemer>(1));
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        // A fatal failure in SetUp makes the test body be skipped, so no test runs on a meet that
        // wasn't written.
        ASSERT_TRUE(SchrijfWedstrijd(p, Pad("in.zul")));
        origineel_ = Inhoud(Pad("in.zul"));
    }
    void TearDown() override { fs::remove_all(map_); }

    std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }

    struct Uitkomst {
        int code = -1;
        std::string uit;
        std::string fout;
    };
    // Builds one shell command with each argument in single quotes, so paths with blanks stay
    // whole; an argument must not contain a single quote itself. Standard output comes through the
    // pipe and standard error goes to a file, which lets a test check the two apart.
    Uitkomst Voer(const std::vector<std::string>& args) const {
        std::string opdracht = std::string("'") + ZUL_CLI + "' import";
        for (const auto& a : args) {
            opdracht += " '" + a + "'";
        }
        opdracht += " 2>'" + Pad("stderr.txt") + "'";
        Uitkomst u;
        FILE* pijp = ::popen(opdracht.c_str(), "r");
        if (pijp == nullptr) {
            ADD_FAILURE() << opdracht;
            return u;
        }
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) {
            u.uit.append(buffer, n);
        }
        // pclose waits for the program to end. Only after that is stderr.txt complete, so it is
        // read below this line and not before.
        const int status = ::pclose(pijp);
        // A program ended by a signal has no exit code; it gives -1, which differs from the codes
        // 0, 1 and 2 the tests expect.
        u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        u.fout = Inhoud(Pad("stderr.txt"));
        return u;
    }

    // The meet OUT as read back.
    std::vector<std::string> Namen(const std::string& pad) const {
        test::ScriptedGebruiker g;
        Programma p(g);
        EXPECT_TRUE(LeesWedstrijd(p, pad).Gelezen());
        std::vector<std::string> namen;
        for (const auto& d : p.Wedstrijd->Categorieen[0]->Ploegen[0]->Deelnemers) {
            // One line per participant, "number surname entries", followed further down by one
            // line per performance, "number:best". Only the first category, its first team and its
            // first event are looked at.
            namen.push_back(std::to_string(d->Startnummer) + " " +
                            std::string(d->Achternaam.view()) + " " +
                            std::to_string(d->AantalOnderdelen));
        }
        const auto& o = *p.Wedstrijd->Categorieen[0]->Onderdelen[0];
        for (const auto& pr : o.Prestaties) {
            namen.push_back(std::to_string(pr->Startnummer) + ":" +
                            std::string(pr->BestePrestatie.view()));
        }
        return namen;
    }

    fs::path map_;
    std::string origineel_;
};

// Two heading lines come before the entries. The first entry fits the meet; the second names an
// event the meet lacks, so it is logged and skipped while the exit code stays 0. The two blanks in
// "Bo  Kok" surround the empty field between first name and surname.
TEST_F(CliImport, ZiiIntoOutWithTheLogOnStandardOutput) {
    std::ofstream(Pad("inschrijving.zii"), std::ios::binary)
        << "kop\nkop\n;Meisjes Junioren D;60m;;An;;Smit;2014-01-02;AV;9.5\n"
           ";Meisjes Junioren D;Hoog;;Bo;;Kok;2014-01-02;AV;1.10\n";
    const Uitkomst u = Voer({Pad("inschrijving.zii"), Pad("in.zul"), Pad("uit.zul")});
    EXPECT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.uit, "Onderdeel Hoog komt niet voor in het ZUL-setup bestand, deelnemer wordt "
                     "genegeerd. Dit is deelnemer: Bo  Kok Meisjes Junioren D Hoog\n"
                     "Importeren is voltooid.\n");
    EXPECT_EQ(Namen(Pad("uit.zul")), (std::vector<std::string>{"1  0", "2 Smit 1", "2:9.5"}));
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
}

TEST_F(CliImport, DamagedZimWritesNothing) {
    ZimBestand f;
    f.Atleten.resize(2);
    const std::string bytes = ZimBytes(f);
    // Dropping just the last byte of a file with two athletes leaves nearly all of it readable, so
    // the test shows that a partial read is refused as a whole.
    std::ofstream(Pad("kapot.zim"), std::ios::binary) << bytes.substr(0, bytes.size() - 1);
    const Uitkomst u = Voer({Pad("kapot.zim"), Pad("in.zul"), Pad("uit.zul")});
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.fout.find("Het bestand is beschadigd"), std::string::npos) << u.fout;
    EXPECT_FALSE(fs::exists(Pad("uit.zul")));
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
}

// The four cases are a missing OUT, an unknown extension, OUT equal to IN, and an unknown option.
// Each must give code 2 and the usage text.
TEST_F(CliImport, WrongUse) {
    std::ofstream(Pad("a.zii")) << "\n\n";
    std::ofstream(Pad("a.txt")) << "\n\n";
    const std::vector<std::vector<std::string>> gevallen = {
        {Pad("a.zii"), Pad("in.zul")},
        {Pad("a.txt"), Pad("in.zul"), Pad("uit.zul")},
        {Pad("a.zii"), Pad("in.zul"), Pad("in.zul")},
        {"--onbekend", Pad("a.zii"), Pad("in.zul"), Pad("uit.zul")},
    };
    for (const auto& args : gevallen) {
        const Uitkomst u = Voer(args);
        EXPECT_EQ(u.code, 2) << args[1];
        EXPECT_NE(u.fout.find("zul-cli import"), std::string::npos) << u.fout;
    }
    EXPECT_EQ(Inhoud(Pad("in.zul")), origineel_);
    // Here the command line itself is right but an input file doesn't exist, which gives code 1
    // instead of 2.
    EXPECT_EQ(Voer({Pad("a.zii"), Pad("ontbreekt.zul"), Pad("uit.zul")}).code, 1);
    EXPECT_EQ(Voer({Pad("ontbreekt.zim"), Pad("in.zul"), Pad("uit.zul")}).code, 1);
}

} // namespace
} // namespace zul
