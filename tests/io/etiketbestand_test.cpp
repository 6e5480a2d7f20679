/*
 * Checks how a label format is turned into nine lines of text and back, first on strings and then
 * on files. The text tests fix the order of the lines, what the reader accepts and which status
 * and message a refusal gives. The file tests work in a temporary folder and add what only a file
 * can do: be missing, unreadable, far too large or impossible to write. The last test reads the
 * formats in the etiket folder of the source tree.
 */
#include "io/etiketbestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "io/referentie.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// The values are rows, columns, width, height and then four margins. Three columns of 70 mm are
// 210 mm, the full width of A4, so this sheet only fits because its margins are zero.
TEtiket Vel() { return MaakEtiket({"3 x 8 etiketten 70 x 37 mm", 8, 3, 70, 37, 0, 0, 0, 0}); }

TEST(EtiketTekst, NegenRegelsInVolgorde) {
    const TEtiket e = MaakEtiket({"Vel", 7, 2, 70, 37, 1, 2, 3, 4});
    EXPECT_EQ(EtiketTekst(e), "Vel\r\n7\r\n2\r\n70\r\n37\r\n1\r\n2\r\n3\r\n4\r\n");
}

// Comparing the texts covers the whole format, since all nine values are in them.
TEST(EtiketTekst, LeestWatHetSchrijft) {
    const TEtiket e = MaakEtiket({"Vel", 7, 2, 70, 37, 1, 2, 3, 4});
    const GelezenEtiket g = LeesEtiketTekst(EtiketTekst(e));
    ASSERT_TRUE(g.Gelezen()) << g.Melding;
    EXPECT_EQ(EtiketTekst(g.Etiket), EtiketTekst(e));
}

// wat names the case when a check fails; melding stays empty for text that is read.
struct LeesGeval {
    const char* wat;
    std::string tekst;
    EtiketStatus status;
    std::string melding;
};

TEST(EtiketTekst, LeesGevallen) {
    // Nine lines are needed, and a line end after the eighth does not count as an empty ninth.
    // Blanks around a number are dropped, and a bad number is quoted in the message. Three columns
    // of 60 with margins 5 and 4 fit, while three of 70 with the same margins are too wide.
    const LeesGeval gevallen[] = {
        {"unix line ends", "A\n2\n3\n60\n90\n5\n7\n4\n3\n", EtiketStatus::Gelezen, ""},
        {"no line end after the last", "A\r\n2\r\n3\r\n60\r\n90\r\n5\r\n7\r\n4\r\n3",
         EtiketStatus::Gelezen, ""},
        {"blanks around a number", "A\n 2 \n3\n60\n90\n5\n7\n4\n3\n", EtiketStatus::Gelezen, ""},
        {"extra lines ignored", "A\n2\n3\n60\n90\n5\n7\n4\n3\nmeer\n", EtiketStatus::Gelezen, ""},
        {"empty name is read", "\n2\n3\n60\n90\n5\n7\n4\n3\n", EtiketStatus::Gelezen, ""},
        {"empty file", "", EtiketStatus::Onvolledig, kEtiketOnvolledig},
        {"eight lines", "A\n2\n3\n60\n90\n5\n7\n4\n", EtiketStatus::Onvolledig, kEtiketOnvolledig},
        {"text for a number", "A\n2\ndrie\n60\n90\n5\n7\n4\n3\n", EtiketStatus::GeenGetal,
         "'drie' is geen geldig geheel getal."},
        {"decimal number", "A\n2\n3\n60.5\n90\n5\n7\n4\n3\n", EtiketStatus::GeenGetal,
         "'60.5' is geen geldig geheel getal."},
        {"empty numeric line", "A\n2\n3\n60\n\n5\n7\n4\n3\n", EtiketStatus::GeenGetal,
         "'' is geen geldig geheel getal."},
        {"beyond 32 bits", "A\n2\n3\n99999999999\n90\n5\n7\n4\n3\n", EtiketStatus::GeenGetal,
         "'99999999999' is geen geldig geheel getal."},
        {"no rows", "A\n0\n3\n60\n90\n5\n7\n4\n3\n", EtiketStatus::Onbruikbaar, kEtiketGeenVakken},
        {"too wide", "A\n2\n3\n70\n90\n5\n7\n4\n3\n", EtiketStatus::Onbruikbaar, kEtiketTeBreed},
    };
    for (const auto& g : gevallen) {
        const GelezenEtiket r = LeesEtiketTekst(g.tekst);
        EXPECT_EQ(r.Status, g.status) << g.wat;
        EXPECT_EQ(r.Melding, g.melding) << g.wat;
    }
}

TEST(EtiketTekst, WaardenNaUnixRegels) {
    const GelezenEtiket g = LeesEtiketTekst("Vel A\n2\n3\n60\n90\n5\n7\n4\n3\n");
    ASSERT_TRUE(g.Gelezen());
    EXPECT_EQ(g.Etiket.Naam.str(), "Vel A");
    EXPECT_EQ(g.Etiket.AantalRijen, 2);
    EXPECT_EQ(g.Etiket.AantalKolommen, 3);
    EXPECT_EQ(g.Etiket.Breedte, 60);
    EXPECT_EQ(g.Etiket.Hoogte, 90);
    EXPECT_EQ(g.Etiket.LinkerMarge, 5);
    EXPECT_EQ(g.Etiket.BovenMarge, 7);
    EXPECT_EQ(g.Etiket.HorizontaleMarge, 4);
    EXPECT_EQ(g.Etiket.VerticaleMarge, 3);
}

// A name of 70 characters is cut to 50 and does not make the read fail.
TEST(EtiketTekst, LangeNaamWordtGeknipt) {
    const GelezenEtiket g = LeesEtiketTekst(std::string(70, 'n') + "\n2\n3\n60\n90\n5\n7\n4\n3\n");
    ASSERT_TRUE(g.Gelezen());
    EXPECT_EQ(g.Etiket.Naam.str(), std::string(50, 'n'));
}

// The folder carries the process number, so test processes running side by side do not share it.
// SetUp makes the folder but not the file, and the test for a missing file depends on that.
class EtiketBestand : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() / ("zul-etiket-" + std::to_string(getpid()));
        fs::create_directories(map_);
        pad = (map_ / "vel.zet").string();
    }
    void TearDown() override { fs::remove_all(map_); }

    std::string pad;
    fs::path map_;
};

TEST_F(EtiketBestand, SchrijvenEnTerugLezen) {
    ASSERT_TRUE(SchrijfEtiketBestand(Vel(), pad));
    const GelezenEtiket g = LeesEtiketBestand(pad);
    ASSERT_TRUE(g.Gelezen()) << g.Melding;
    EXPECT_EQ(EtiketTekst(g.Etiket), EtiketTekst(Vel()));
}

TEST_F(EtiketBestand, OntbrekendEnOnleesbaar) {
    EXPECT_EQ(LeesEtiketBestand(pad).Status, EtiketStatus::Ontbreekt);
    // A missing file has a status of its own and no message, unlike a file that exists but cannot
    // be read.
    EXPECT_EQ(LeesEtiketBestand(pad).Melding, "");
    // A folder by the name of a format cannot be read.
    fs::create_directory(pad);
    const GelezenEtiket g = LeesEtiketBestand(pad);
    EXPECT_EQ(g.Status, EtiketStatus::NietTeLezen);
    EXPECT_EQ(g.Melding, kBestandsFout);
}

TEST_F(EtiketBestand, EenReuzenbestandIsGeenEtiket) {
    // The text starts with nine good lines, and the text reader ignores extra ones, so the refusal
    // has to come from the file reader and the size of the file.
    std::ofstream(pad, std::ios::binary) << EtiketTekst(Vel()) << std::string(100000, 'x');
    EXPECT_EQ(LeesEtiketBestand(pad).Status, EtiketStatus::NietTeLezen);
}

TEST_F(EtiketBestand, SchrijvenInEenOntbrekendeMapMislukt) {
    int fout = 0;
    // The writer does not make the missing folder; it returns false and puts a nonzero code in
    // fout.
    EXPECT_FALSE(SchrijfEtiketBestand(Vel(), (map_ / "weg" / "vel.zet").string(), &fout));
    EXPECT_NE(fout, 0);
}

// The formats a fresh program folder starts with must be usable ones.
TEST(MeegeleverdeEtiketten, ZijnLeesbaarEnPassenOpA4) {
    // The etiket folder lies two levels above the test data.
    const fs::path map = fs::path(ZUL_TESTDATA).parent_path().parent_path() / "etiket";
    int aantal = 0;
    for (const auto& bestand : fs::directory_iterator(map)) {
        if (bestand.path().extension() != ".zet") {
            continue;
        }
        ++aantal;
        const GelezenEtiket g = LeesEtiketBestand(bestand.path().string());
        ASSERT_TRUE(g.Gelezen()) << bestand.path() << ": " << g.Melding;
        // The name inside the file has to match the file name. As names are cut at 50 characters,
        // a longer file name would fail here.
        EXPECT_EQ(g.Etiket.Naam.str() + ".zet", bestand.path().filename().string());
    }
    // Without this count a folder with no formats in it would pass.
    EXPECT_GE(aantal, 1);
}

} // namespace
} // namespace zul
