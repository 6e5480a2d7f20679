// zul-cli pdf on the shipped sample meet, read back with pdftotext.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "opdracht_uitvoeren.h"

namespace {

namespace fs = std::filesystem;

using zul::test::Aanhalen;
using zul::test::Uitkomst;
using zul::test::Voer;

// Runs zul-cli pdf into a temporary folder and checks the PDF through pdftotext and pdfinfo, so
// both tools must be installed. The folder name holds only the process id; tests in one process
// use the same path one after another, and TearDown empties it in between.
class PdfOpdracht : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() / ("zul-pdf-" + std::to_string(getpid()));
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    // zul-cli pdf without a platform set by the caller.
    Uitkomst Pdf(const std::vector<std::string>& args) const {
        // env -u clears both variables even when the environment of the test run sets them, so the
        // command has to produce its PDF without help from a display.
        std::string opdracht = "env -u QT_QPA_PLATFORM -u DISPLAY " + Aanhalen(ZUL_CLI) + " pdf";
        for (const auto& a : args) {
            opdracht += " " + Aanhalen(a);
        }
        // Voer joins standard error to standard output, so error messages are found in uit as
        // well.
        return Voer(opdracht);
    }
    std::string Uit() const { return (map_ / "uit.pdf").string(); }
    std::string TekstVan(const std::string& pdf) const {
        // The final "-" sends the text to standard output. With -layout the columns keep their
        // distance as runs of blanks, which some expected strings below contain literally.
        const Uitkomst u = Voer("pdftotext -layout " + Aanhalen(pdf) + " -");
        // A fatal ASSERT can't be used in a function that returns a value, so a failed pdftotext
        // is recorded here and the caller goes on with whatever was printed.
        EXPECT_EQ(u.code, 0) << u.uit;
        return u.uit;
    }
    std::string PdfInfo(const std::string& pdf) const {
        return Voer("pdfinfo " + Aanhalen(pdf)).uit;
    }
    int Paginas(const std::string& pdf) const {
        const std::string info = PdfInfo(pdf);
        const auto plek = info.find("Pages:");
        // Skips the six characters of "Pages:"; stoi then passes over the blanks and stops at the
        // end of the number. Without such a line the result is -1, which equals no expected page
        // count.
        return plek == std::string::npos ? -1 : std::stoi(info.substr(plek + 6));
    }

    fs::path map_;
};

#ifdef ZUL_VOORBEELD
TEST_F(PdfOpdracht, DeelnemerslijstenVanDeHeleWedstrijd) {
    const Uitkomst u = Pdf({"--lijst", "deelnemerslijst", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    for (const char* regel :
         {"Zomerwedstrijd Zandvoorde", "12-09-2026", "Deelnemerslijst: Jongens pupillen A - 60m",
          "Deelnemerslijst: Meisjes pupillen A - Balwerpen", "beste prest.", "startnr"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
    }
    // The lists follow the meet: the first category before the second.
    EXPECT_LT(tekst.find("Jongens pupillen A - 60m"), tekst.find("Meisjes pupillen A - 60m"));
    const std::string info = PdfInfo(Uit());
    const auto titel = info.find("Title:");
    ASSERT_NE(titel, std::string::npos) << info;
    // Cuts out the one line that starts at "Title:", so the meet's name has to be in the
    // document's own title and not merely somewhere in the pdfinfo output.
    const std::string titelRegel = info.substr(titel, info.find('\n', titel) - titel);
    EXPECT_NE(titelRegel.find(" Zomerwedstrijd Zandvoorde"), std::string::npos) << titelRegel;
    EXPECT_NE(info.find("A4"), std::string::npos) << info;
}

TEST_F(PdfOpdracht, KeuzeVanCategorieEnOnderdeel) {
    // The category is typed in lower case while the meet has "Meisjes pupillen A": the choice must
    // match without regard to case, and the heading must show the meet's spelling.
    const Uitkomst u = Pdf({"--lijst", "deelnemerslijst", "--categorie", "meisjes pupillen a",
                            "--onderdeel", "600m", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    EXPECT_NE(tekst.find("Deelnemerslijst: Meisjes pupillen A - 600m"), std::string::npos);
    // The choice has to leave things out as well: no list for another event of the same category,
    // and no other category at all.
    EXPECT_EQ(tekst.find("Deelnemerslijst: Meisjes pupillen A - 60m\n"), std::string::npos);
    EXPECT_EQ(tekst.find("Jongens"), std::string::npos);
}

TEST_F(PdfOpdracht, AantalDeelnemersPerOnderdeel) {
    const Uitkomst u =
        Pdf({"--lijst", "aantal", "--categorie", "meisjes pupillen a", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    // The total covers the whole meet, whatever the choice.
    EXPECT_EQ(tekst.rfind("Totaal aantal deelnemers alle categorieën: ", 0), 0u) << tekst;
    for (const char* regel :
         {"Meisjes pupillen A\n", "Aantal deelnemers 60m: ", "Aantal deelnemers Balwerpen: ",
          "Aantal deelnemers 4x60m: 2 ploegen"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel << '\n' << tekst;
    }
    // Events within the category keep their order, here 60m before Balwerpen.
    EXPECT_LT(tekst.find("Aantal deelnemers 60m: "), tekst.find("Aantal deelnemers Balwerpen: "));
    EXPECT_EQ(tekst.find("Jongens"), std::string::npos);
}

TEST_F(PdfOpdracht, TijdschemaInStartvolgorde) {
    const Uitkomst u = Pdf({"--lijst", "tijdschema", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    // rfind with start position 0 can only match at the very beginning, so this checks that the
    // text starts with the two heading lines.
    EXPECT_EQ(
        tekst.rfind("Zomerwedstrijd Zandvoorde - AV De Zandloper - Zandvoorde\nTijdschema", 0), 0u)
        << tekst;
    const auto eerste = tekst.find("09.30    Jongens pupillen A");
    const auto deel = tekst.find("Jongens junioren D         Vierkamp - 60m");
    // Both positions are checked before they are compared: a missing second text would be npos,
    // the largest value, and the order check would then pass by itself.
    EXPECT_NE(eerste, std::string::npos) << tekst;
    EXPECT_NE(deel, std::string::npos) << tekst;
    EXPECT_LT(eerste, deel);
}

// A label format shipped in the repository's etiket folder.
std::string MeegeleverdEtiket(const char* naam) {
    // From tests/app/pdf_test.cpp the first parent_path gives tests/app, the second tests and the
    // third the root of the repository, where the etiket folder lies.
    return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "etiket" / naam)
        .string();
}

TEST_F(PdfOpdracht, EtikettenMetDeMeegeleverdeFormaten) {
    // perVel is the number of labels on one sheet, following from the grid in the file name: 3 x 8
    // gives 24 and 2 x 8 gives 16.
    struct Geval {
        const char* formaat;
        int perVel;
    };
    const Geval gevallen[] = {{"3 x 8 etiketten 70 x 37 mm.zet", 24},
                              {"2 x 8 etiketten 105 x 37 mm.zet", 16}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.formaat);
        const std::string zet = MeegeleverdEtiket(g.formaat);
        // Checked first, so that a moved or renamed format file shows up as such and not as a
        // failure of the command.
        ASSERT_TRUE(fs::exists(zet)) << zet;
        Uitkomst u = Pdf({"--lijst", "etiketten", "--etiket", zet, "--categorie",
                          "Meisjes pupillen A", ZUL_VOORBEELD, Uit()});
        ASSERT_EQ(u.code, 0) << u.uit;
        std::string tekst = TekstVan(Uit());
        for (const char* regel : {"201 - Lotte Smit", "AV Olympia Dalwijk", "218 - Elin Wolters",
                                  "Meisjes pupillen A:"}) {
            EXPECT_NE(tekst.find(regel), std::string::npos) << regel << '\n' << tekst;
        }
        EXPECT_EQ(tekst.find("Jongens"), std::string::npos) << tekst;
        // Division rounded up, for 18 labels: with 24 per sheet (18 + 23) / 24 = 1 page, with 16
        // per sheet (18 + 15) / 16 = 2 pages.
        EXPECT_EQ(Paginas(Uit()), (18 + g.perVel - 1) / g.perVel);

        // The whole meet, category by category: one label per participant.
        fs::remove(Uit());
        u = Pdf({"--lijst", "etiketten", "--etiket", zet, ZUL_VOORBEELD, Uit()});
        ASSERT_EQ(u.code, 0) << u.uit;
        tekst = TekstVan(Uit());
        EXPECT_LT(tekst.find("101 - Jasper Smits"), tekst.find("201 - Lotte Smit"));
        EXPECT_NE(tekst.find("Jongens junioren D: - Vierkamp"), std::string::npos) << tekst;
        // The same rounding for the 150 labels of the whole meet: 173 / 24 = 7 pages and 165 / 16
        // = 10 pages.
        EXPECT_EQ(Paginas(Uit()), (150 + g.perVel - 1) / g.perVel);
        // The next format writes to the same path; without this its checks could be met by the PDF
        // of the previous one.
        fs::remove(Uit());
    }
}

TEST_F(PdfOpdracht, DiplomasInHetTweedeFormaat) {
    const Uitkomst u = Pdf({"--lijst", "diplomas", "--diploma", "2", "--categorie",
                            "jongens junioren d", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    // One landscape page per athlete with entries: the header, the parts of
    // the combined event with their units, and its total.
    for (const char* regel :
         {"Jongens junioren D", "12-09-2026", "Zandvoorde", " sec", " min", " m ", "1905"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel << '\n' << tekst;
    }
    EXPECT_EQ(tekst.find("Meisjes"), std::string::npos);
    const std::string info = PdfInfo(Uit());
    // A4 is 595 by 842 points, so width before height in this order means a landscape page.
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;
    // Every page holds one athlete: its category line appears once per page.
    std::size_t paginas = 0;
    // pdftotext ends each page with a form feed, so counting these counts the pages. The step past
    // each hit is needed, as find would otherwise return the same position forever.
    for (std::size_t van = 0; (van = tekst.find('\f', van)) != std::string::npos; ++van) {
        ++paginas;
    }
    std::size_t categorieRegels = 0;
    for (std::size_t van = 0; (van = tekst.find("Jongens junioren D", van)) != std::string::npos;
         ++van) {
        ++categorieRegels;
    }
    // With a single page the equality below would say little about one athlete per page, so more
    // than one is required.
    EXPECT_GT(paginas, 1u);
    EXPECT_EQ(categorieRegels, paginas);
}

// The request is well formed but doesn't suit this meet, hence code 1 and not the usage code 2,
// and no PDF is left behind.
TEST_F(PdfOpdracht, CompetitiestandVanEenWedstrijdDieGeenCompetitieIs) {
    const Uitkomst u = Pdf({"--lijst", "competitiestand", ZUL_VOORBEELD, Uit()});
    EXPECT_EQ(u.code, 1) << u.uit;
    EXPECT_NE(u.uit.find("de wedstrijd is geen competitie"), std::string::npos) << u.uit;
    EXPECT_FALSE(fs::exists(Uit()));
}

TEST_F(PdfOpdracht, ZonderLijstDeUitslagenVanDeHeleWedstrijd) {
    // No options at all: leaving out --lijst selects the results, and leaving out the choices
    // selects the whole meet.
    const Uitkomst u = Pdf({ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    for (const char* regel : {"UITSLAGEN: Jongens pupillen A - 60m - serie: 1 van 2",
                              "UITSLAGEN: Jongens junioren D - Vierkamp - dag 1",
                              "UITSLAGEN: Mannen Senioren - 100m - finale - serie: 1 van 1",
                              "UITSLAGEN: Vrouwen Senioren - Kogelstoten", "Resultaat", "Punten"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
    }
    // A one-day combined event has no second table; the rounds of an
    // event follow the event itself.
    EXPECT_EQ(tekst.find("Vierkamp - dag 2"), std::string::npos);
    EXPECT_LT(tekst.find("Mannen Senioren - 100m - serie: 1 van 2"),
              tekst.find("Mannen Senioren - 100m - finale"));
    EXPECT_LT(tekst.find("Jongens pupillen A - 60m"), tekst.find("Vrouwen Senioren - 100m"));
    // The combined event's table is on a landscape page.
    const std::string paginas = Voer("pdfinfo -f 1 -l 100 " + Aanhalen(Uit())).uit;
    // The sizes are listed per page because -f and -l give pdfinfo a page range. Landscape must
    // occur somewhere, while page 1, a plain event, stays portrait: one PDF mixes both directions.
    EXPECT_NE(paginas.find("842 x 595"), std::string::npos) << paginas;
    EXPECT_NE(paginas.find("Page    1 size:  595 x 842"), std::string::npos) << paginas;
}

TEST_F(PdfOpdracht, UitslagVanEenRondeEnVanEenDeel) {
    // --ronde narrows the choice made by --onderdeel. It takes the name of a round, as here, or of
    // a part of a combined event, as in the second half of the test.
    Uitkomst u = Pdf({"--categorie", "Mannen Senioren", "--onderdeel", "100m", "--ronde",
                      "100m - finale", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    std::string tekst = TekstVan(Uit());
    EXPECT_NE(tekst.find("UITSLAGEN: Mannen Senioren - 100m - finale - serie: 1 van 1"),
              std::string::npos)
        << tekst;
    // The heading of the final reads "100m - finale - serie:", which doesn't contain "100m -
    // serie:". The searched text therefore occurs only if the earlier round was printed too.
    EXPECT_EQ(tekst.find("100m - serie:"), std::string::npos) << tekst;

    // A part of a combined event, in each category that has it, with points.
    u = Pdf({"--onderdeel", "Vierkamp", "--ronde", "kogelstoten", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    tekst = TekstVan(Uit());
    for (const char* regel : {"UITSLAGEN: Jongens junioren D - Kogelstoten",
                              "UITSLAGEN: Meisjes junioren D - Kogelstoten", "ptn"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
    }
    // The heading of a part names the category and the part, not the combined event it belongs to.
    EXPECT_EQ(tekst.find("Vierkamp"), std::string::npos) << tekst;
}

TEST_F(PdfOpdracht, JurylijstenVanDeHeleWedstrijd) {
    const Uitkomst u = Pdf({"--lijst", "jurylijst", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    for (const char* regel :
         {"Datum:", "12-09-2026", "Wedstrijd:", "Zomerwedstrijd Zandvoorde / AV De Zandloper",
          "Nederlandsrecord:", "Jongens pupillen A - 60m - serie: 1 van 2",
          "Jongens pupillen A - Verspringen", "Pog1", "BP", "Gewicht:", "O = geslaagde poging",
          "X = ongeldige poging", "- = poging overgeslagen", "hoogte", "Smits, Jasper"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
    }
    // Each sheet starts a page, in meet order; a combined event prints its
    // parts, so the D categories' shot put comes twice.
    const auto eerste = tekst.find("Jongens junioren D - Kogelstoten");
    // Fatal, because the next search starts at eerste + 1: npos + 1 wraps round to 0 and would
    // search from the start again.
    ASSERT_NE(eerste, std::string::npos);
    EXPECT_NE(tekst.find("Jongens junioren D - Kogelstoten", eerste + 1), std::string::npos);
    EXPECT_LT(tekst.find("Jongens pupillen A - 60m"), tekst.find("Meisjes pupillen A - 60m"));
}

TEST_F(PdfOpdracht, JurylijstVanEenDeelVanDeMeerkamp) {
    const Uitkomst u =
        Pdf({"--lijst", "jurylijst", "--categorie", "jongens junioren d", "--onderdeel", "vierkamp",
             "--ronde", "kogelstoten", ZUL_VOORBEELD, Uit()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string tekst = TekstVan(Uit());
    // The chosen part takes the place of the combined event in the heading, and the category is
    // printed in the meet's spelling although all three choices were typed in lower case.
    for (const char* regel : {"Onderdeel:", "Kogelstoten", "Categorie:", "Jongens junioren D",
                              "geen finale", "Jongens junioren D - Kogelstoten"}) {
        EXPECT_NE(tekst.find(regel), std::string::npos) << regel;
    }
    // Only that part: no other part, no other category.
    EXPECT_EQ(tekst.find("Hoogspringen"), std::string::npos);
    EXPECT_EQ(tekst.find("Meisjes"), std::string::npos);
    // The newline after the 1 rules out counts such as 10; the blanks are the column layout of
    // pdfinfo.
    EXPECT_NE(PdfInfo(Uit()).find("Pages:           1\n"), std::string::npos);
}

// Two kinds of failure are told apart. Code 1 means the command was understood but the meet lacks
// the choice or a file can't be read; code 2 means the command line itself is wrong. So a named
// but absent geen.zet gives 1, and leaving out --etiket gives 2.
TEST_F(PdfOpdracht, FouteKeuzesEnFoutGebruik) {
    struct Geval {
        std::vector<std::string> args;
        int code;
        const char* melding;
    };
    const std::string in = ZUL_VOORBEELD;
    const std::vector<Geval> gevallen = {
        {{"--lijst", "deelnemerslijst", "--categorie", "Masters", in, Uit()},
         1,
         "geen categorie \"Masters\""},
        {{"--lijst", "deelnemerslijst", "--onderdeel", "Kogelslingeren", in, Uit()},
         1,
         "geen onderdeel \"Kogelslingeren\""},
        {{"--onderdeel", "600m", "--ronde", "Zevende", in, Uit()},
         1,
         "geen ronde of deel \"Zevende\""},
        {{"--lijst", "etiketten", "--etiket", "geen.zet", in, Uit()}, 1, "geen.zet"},
        {{"--lijst", "etiketten", in, Uit()}, 2, "--etiket BESTAND.zet"},
        {{"--ronde", "Finale", in, Uit()}, 2, "--ronde vraagt ook --onderdeel"},
        {{"--diploma", "4", in, Uit()}, 2, "--diploma verwacht 1, 2 of 3"},
        {{"--lijst", "prijzen", in, Uit()}, 2, "onbekende lijst prijzen"},
        {{"--lijst", "deelnemerslijst", in}, 2, "gebruik:"},
        {{"--lijst"}, 2, "--lijst verwacht een waarde"},
        {{"--kleur", "rood", in, Uit()}, 2, "onbekende optie --kleur"},
    };
    for (const auto& g : gevallen) {
        const Uitkomst u = Pdf(g.args);
        EXPECT_EQ(u.code, g.code) << u.uit;
        EXPECT_NE(u.uit.find(g.melding), std::string::npos) << u.uit;
        // Holds for both codes: whatever the mistake, no output file may appear.
        EXPECT_FALSE(fs::exists(Uit())) << g.melding;
    }
}
#endif

// Needs no sample meet, so it stands outside the condition above and runs in each build of these
// tests.
TEST_F(PdfOpdracht, OnleesbaarBestandSchrijftNiets) {
    const std::string in = (map_ / "kapot.zul").string();
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command reads it.
    std::ofstream(in) << "geen wedstrijd";
    const Uitkomst u = Pdf({"--lijst", "deelnemerslijst", in, Uit()});
    EXPECT_EQ(u.code, 1) << u.uit;
    EXPECT_FALSE(fs::exists(Uit()));
}

} // namespace
