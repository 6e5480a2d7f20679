// zul-cli html: the live results site written from a meet file.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "opdracht_uitvoeren.h"

namespace {

namespace fs = std::filesystem;

using zul::test::Aanhalen;
using zul::test::Uitkomst;
using zul::test::Voer;

// Runs zul-cli html and checks the folder of web pages it makes from a meet. The fixture supplies
// a scratch folder, Html builds and runs the command, and Lees reads a page as raw bytes. Two
// tests cover a wrong command line and unreadable input; the tests on the sample meet, built only
// with ZUL_VOORBEELD, follow the links of a finished site and try a target that cannot be made.
std::string Lees(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The folder name holds only the process id, so the tests of one process share it one after
// another. SetUp therefore empties it first.
class HtmlOpdracht : public ::testing::Test {
  protected:
    void SetUp() override {
        map_ = fs::temp_directory_path() / ("zul-html-" + std::to_string(getpid()));
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    // DISPLAY is removed from the environment, so the command has to do its work without a display
    // to connect to.
    static Uitkomst Html(const std::vector<std::string>& args) {
        std::string opdracht = "env -u DISPLAY " + Aanhalen(ZUL_CLI) + " html";
        for (const auto& a : args) {
            opdracht += " " + Aanhalen(a);
        }
        return Voer(opdracht);
    }

    fs::path map_;
};

// No arguments, one, three, and an unknown option with two paths. Each must give code 2 and the
// usage line.
TEST_F(HtmlOpdracht, VerkeerdGebruik) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"a.zul"}, {"a.zul", "b", "c"}, {"--x", "a", "b"}}) {
        const Uitkomst u = Html(args);
        EXPECT_EQ(u.code, 2) << u.uit;
        EXPECT_NE(u.uit.find("zul-cli html IN.zul UITMAP"), std::string::npos) << u.uit;
    }
}

// A missing file and a file with ordinary text must both end with code 1, before an index page is
// written.
TEST_F(HtmlOpdracht, OnleesbareWedstrijd) {
    const fs::path kapot = map_ / "kapot.zul";
    std::ofstream(kapot) << "geen wedstrijd";
    for (const fs::path& in : {map_ / "bestaat-niet.zul", kapot}) {
        const Uitkomst u = Html({in.string(), (map_ / "site").string()});
        EXPECT_EQ(u.code, 1) << u.uit;
        EXPECT_NE(u.uit.find("zul-cli: "), std::string::npos) << u.uit;
        EXPECT_FALSE(fs::exists(map_ / "site" / "index.html"));
    }
}

#ifdef ZUL_VOORBEELD
TEST_F(HtmlOpdracht, SiteVanDeVoorbeeldwedstrijd) {
    const fs::path site = map_ / "site";
    const Uitkomst u = Html({ZUL_VOORBEELD, site.string()});
    ASSERT_EQ(u.code, 0) << u.uit;
    const std::string index = Lees(site / "index.html");
    EXPECT_NE(index.find("Zomerwedstrijd Zandvoorde"), std::string::npos);
    EXPECT_NE(index.find("Tijdschema"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(site / "style.css"));
    // Every page the index names is there, and so is every page they name.
    const std::regex link("href=\"([^\"]*)\"");
    int paginas = 0;
    for (const auto& e : fs::directory_iterator(site)) {
        const std::string naam = e.path().filename().string();
        // A name that starts with a dot would be a hidden or temporary file left behind in the
        // published folder.
        EXPECT_NE(naam.front(), '.') << naam;
        if (e.path().extension() != ".html") {
            continue;
        }
        ++paginas;
        // Has to be a named variable: the regex iterator points into this string while the loop
        // runs.
        const std::string html = Lees(e.path());
        EXPECT_EQ(html.find("<script"), std::string::npos) << naam;
        for (std::sregex_iterator it(html.begin(), html.end(), link), eind; it != eind; ++it) {
            // Each href is taken as a file name inside the site, so href="x.html" needs
            // site/x.html. An outside address or a bare #anchor would fail here.
            EXPECT_TRUE(fs::is_regular_file(site / (*it)[1].str())) << naam << ": " << (*it)[1];
        }
    }
    // Guards the loop above, which would also pass on a site with hardly any pages.
    EXPECT_GT(paginas, 5);
}

TEST_F(HtmlOpdracht, MapDieNietKanWordenGeschreven) {
    // A regular file in the place of a parent folder, so the site folder under it cannot be
    // created.
    const fs::path bestand = map_ / "bestand";
    std::ofstream(bestand) << "x";
    const Uitkomst u = Html({ZUL_VOORBEELD, (bestand / "site").string()});
    EXPECT_EQ(u.code, 1) << u.uit;
    EXPECT_NE(u.uit.find("De live uitslagen konden niet worden geschreven"), std::string::npos)
        << u.uit;
}
#endif

} // namespace
