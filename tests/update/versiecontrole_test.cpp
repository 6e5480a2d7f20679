/*
 * Tests the update check from published text to displayable rows. Check text made of key:value
 * lines goes, together with the current versions, into ControleerVersienummers, which fills a list
 * of rows with a caption, a detail text and a target file. Other tests cover the steps around it:
 * which file names are accepted, how the check file and the versions on disk are read, and how row
 * markup becomes HTML. Messages to the user are caught by a ScriptedGebruiker behind the Programma
 * object, so a test can compare them as a list. Tests that need real files write them in a
 * TestMap.
 */
#include <cmath>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "io/referentie.h"
#include "support/scripted_gebruiker.h"
#include "testmap.h"
#include "update/updatekern.h"

namespace zul {
namespace {

using test::ScriptedGebruiker;
using test::TestMap;

// ---- The table of published files

TEST(UpdateTabel, AlleenDeNamenUitDeTabelZijnUpdatebestanden) {
    EXPECT_EQ(ZoekUpdateSleutel("ZUL")->Bestand, "zul");
    EXPECT_EQ(ZoekUpdateSleutel("competitievet")->Bestand, "vetcomp.zdl");
    EXPECT_EQ(ZoekUpdateSleutel("zul"), nullptr); // keys are compared case and all
    EXPECT_EQ(ZoekUpdateSleutel("info"), nullptr);
    for (const UpdateSleutel& s : UpdateTabel()) {
        EXPECT_TRUE(IsUpdateBestand(s.Bestand)) << s.Bestand;
    }
    // The reverse of the loop above: near misses of valid names, such as another case, an added
    // extension, a folder in front or a slash behind, are refused, and their target path is the
    // empty string.
    for (const char* naam : {"", "zul.exe", "../zul", "sysfiles/onderdelen.zdl", "/etc/passwd",
                             "..", "onderdelen.zdl/", "ONDERDELEN.ZDL", "zulcheck.txt"}) {
        EXPECT_FALSE(IsUpdateBestand(naam)) << naam;
        EXPECT_EQ(UpdateDoel(naam, "/prog", "/prog/sysfiles"), "") << naam;
    }
    // The program itself lands in the program folder, a data file in the sysfiles folder.
    EXPECT_EQ(UpdateDoel("zul", "/prog", "/prog/sysfiles"), "/prog/zul");
    EXPECT_EQ(UpdateDoel("ORVA-leden.dat", "/prog", "/prog/sysfiles"),
              "/prog/sysfiles/ORVA-leden.dat");
}

// ---- Reading the check file

// Current versions as a check would find them.
HuidigeVersies Versies() {
    // Programma is not set here, yet the cases below count on 1150 as the current program version.
    HuidigeVersies v;
    v.Ledenlijst = "01-03-2024";
    v.Bestanden = {{"categorieen.zdl", 4.0},   {"onderdelen.zdl", 31.0}, {"indoorond.zdl", 30.0},
                   {"verenigingen.csv", 12.0}, {"sencompe1.zdl", 2.25},  {"sencomp2.zdl", 1.0},
                   {"juncompa.zdl", 1.0},      {"juncompb.zdl", 1.0},    {"juncompc.zdl", 1.0},
                   {"vetcomp.zdl", 1.0}};
    return v;
}

// Holds the visible parts of an UpdateRegel, so that a whole list of rows can be compared in order
// with one EXPECT_EQ.
struct Rij {
    std::string Bijschrift;
    std::string Detail;
    std::string Bestand;
    bool operator==(const Rij&) const = default;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as Rij.
void PrintTo(const Rij& r, std::ostream* os) {
    *os << "{" << r.Bijschrift << " | " << r.Detail << " | " << r.Bestand << "}";
}

struct ControleGeval {
    // Becomes the test name through the lambda at the instantiation, so it must be unique and hold
    // just letters, digits and underscores.
    const char* Omschrijving;
    std::string Inhoud;
    double Onderdelen; // version of onderdelen.zdl
    bool Gelukt;
    // Expected rows in the order of the check file. They count on failure too: rows made before
    // the bad line remain in the list.
    std::vector<Rij> Rijen;
};

void PrintTo(const ControleGeval& g, std::ostream* os) { *os << g.Omschrijving; }

class Controle : public ::testing::TestWithParam<ControleGeval> {};

// The notice that a verplicht line puts in front of the info text, whatever value that line
// carries. The colour name clred is turned into red later, by MarkupAlsHtml.
constexpr const char* kRood = "<font color=\"clred\">Dit is een noodzakelijke update</font><br>";

TEST_P(Controle, GeeftDeRijenVanHetControlebestand) {
    const ControleGeval& geval = GetParam();
    ScriptedGebruiker g;
    Programma p(g);
    HuidigeVersies versies = Versies();
    // Replaces the default 31, so a case can set a fractional current version such as 30.5.
    versies.Bestanden["onderdelen.zdl"] = geval.Onderdelen;
    int grootteGevraagd = 0;
    std::vector<UpdateRegel> regels(1); // a row left from before goes
    const bool gelukt = ControleerVersienummers(
        p, geval.Inhoud, versies,
        [&] {
            ++grootteGevraagd;
            return 1024LL;
        },
        regels);
    EXPECT_EQ(gelukt, geval.Gelukt);
    std::vector<Rij> rijen;
    for (const UpdateRegel& r : regels) {
        rijen.push_back({r.Bijschrift, r.Detail(), r.Bestand});
        // New rows start out ticked.
        EXPECT_TRUE(r.Aangevinkt);
    }
    EXPECT_EQ(rijen, geval.Rijen);
    // Failure gives exactly one message, success none.
    const std::vector<std::string> melding =
        geval.Gelukt ? std::vector<std::string>{} : std::vector<std::string>{kControleMislukt};
    EXPECT_EQ(g.teksten(), melding);
    // The size may be requested once per program row and not otherwise, so a check without a newer
    // program must leave the counter at 0.
    int zulRijen = 0;
    for (const Rij& r : geval.Rijen) {
        zulRijen += r.Bestand == "zul" ? 1 : 0;
    }
    EXPECT_EQ(grootteGevraagd, zulRijen);
}

const std::string kZul1151 =
    "ZUL -- Huidige versie: <b>1150</b> -- Nieuwe versie: <b>1151</b> size: 1024";
// Versions are shown in their shortest form: the stored 4.0 appears as 4, while 2.25 keeps its
// decimals.
const std::string kCat5 = "Categorieenlijst -- Huidige versie: <b>4</b> -- Nieuwe versie: <b>5</b>";
const std::string kOnd32 =
    "Onderdelenlijst -- Huidige versie: <b>31</b> -- Nieuwe versie: <b>32</b>";

// The member list is compared for being different, not newer: 01-01-2023 against 01-03-2024 still
// gives a row. Other versions must be higher: 31 beats 30.5 but not 31. Info text accumulates, so
// after Eerste and Tweede the second row reads EersteTweede. A verplicht line clears it: "a" goes
// to the program row, and the later categorieen row gets just "b". Info before there is a row
// fails, but after a line without a colon it is ignored. On "onderdelen:31.5" the check stops: the
// 1151 row stays and 1152 is not handled.
INSTANTIATE_TEST_SUITE_P(
    Versies, Controle,
    ::testing::Values(
        ControleGeval{"ZelfdeProgrammaversie", "ZUL:1150", 31, true, {}},
        ControleGeval{"OudereProgrammaversie", "ZUL:1149\n", 31, true, {}},
        ControleGeval{"NieuwereProgrammaversie", "ZUL:1151", 31, true, {{kZul1151, "", "zul"}}},
        ControleGeval{"LicentielijstMetOudereDatum",
                      "licentielijst:01-01-2023",
                      31,
                      true,
                      {{"Licentielijst -- Huidige versie: <b>01-03-2024</b> -- Nieuwe versie: "
                        "<b>01-01-2023</b>",
                        "", "ORVA-leden.dat"}}},
        ControleGeval{"LicentielijstZelfdeDatum", "licentielijst:01-03-2024", 31, true, {}},
        ControleGeval{"OnderdelenGelijk", "onderdelen:31", 31, true, {}},
        ControleGeval{"OnderdelenTegen30Komma5",
                      "onderdelen:31",
                      30.5,
                      true,
                      {{"Onderdelenlijst -- Huidige versie: <b>30.5</b> -- Nieuwe versie: "
                        "<b>31</b>",
                        "", "onderdelen.zdl"}}},
        ControleGeval{"VerenigingenAlsGeheelGetalCompetitieKortst",
                      "verenigingenlijst:13\ncompetitiee1:3",
                      31,
                      true,
                      {{"Verenigingenlijst -- Huidige versie: <b>12</b> -- Nieuwe versie: "
                        "<b>13</b>",
                        "", "verenigingen.csv"},
                       {"Competitiegegevens Ere+1e divisie -- Huidige versie: <b>2.25</b> -- "
                        "Nieuwe versie: <b>3</b>",
                        "", "sencompe1.zdl"}}},
        ControleGeval{"VerplichtMetWillekeurigeWaardeEnInfo",
                      "categorieen:5\nverplicht:wat dan ook\ninfo:Nieuwe indeling",
                      31,
                      true,
                      {{kCat5, std::string(kRood) + "Nieuwe indeling", "categorieen.zdl"}}},
        ControleGeval{
            "DetailWordtNietGeleegdTussenTweeRijen",
            "categorieen:5\ninfo:Eerste\nonderdelen:32\ninfo:Tweede\n",
            31,
            true,
            {{kCat5, "Eerste", "categorieen.zdl"}, {kOnd32, "EersteTweede", "onderdelen.zdl"}}},
        ControleGeval{"AlleenDeEersteTekstWordtGetoond",
                      "ZUL:1151\r\ninfo:a\r\ninfo:b\r\n",
                      31,
                      true,
                      {{kZul1151, "a", "zul"}}},
        ControleGeval{"VerplichtNaEenNietVermeldeRegelLeegtHetDetail",
                      "ZUL:1151\ninfo:a\nonderdelen:31\nverplicht:\ncategorieen:5\ninfo:b",
                      31,
                      true,
                      {{kZul1151, "a", "zul"}, {kCat5, "b", "categorieen.zdl"}}},
        ControleGeval{"RegelZonderDubbelePuntWistDeVermelding",
                      "ZUL:1151\ngeen dubbele punt\ninfo:niet toegevoegd",
                      31,
                      true,
                      {{kZul1151, "", "zul"}}},
        ControleGeval{"OnbekendeEnGenegeerdeSleutels",
                      "help:9\naanvullendeetiketten:9\naanvullendeexportformaten:9\nBETA:9999\n"
                      "Zul:9999\nonbekend:7\n:9999\n\n",
                      31,
                      true,
                      {}},
        ControleGeval{"InfoAlsEersteRegel", "info:Welkom\nZUL:1151", 31, false, {}},
        ControleGeval{"InfoNaAlleenNietNieuwereRegels", "ZUL:1150\ninfo:x", 31, false, {}},
        ControleGeval{"GeenGetalAlsVersie", "categorieen:vijf", 31, false, {}},
        ControleGeval{"GeenGetalNaEenRijLaatDieRijStaan",
                      "ZUL:1151\nonderdelen:31.5\nZUL:1152",
                      31,
                      false,
                      {{kZul1151, "", "zul"}}}),
    [](const auto& geval) { return std::string(geval.param.Omschrijving); });

// Each info line adds the text gathered so far as a new entry: first "a", then "ab". Detail()
// gives the first entry, which is why the table above expects "a".
TEST(Controle, LatereTekstenBlijvenBijDeRijMaarAlleenDeEersteIsHetDetail) {
    ScriptedGebruiker g;
    Programma p(g);
    std::vector<UpdateRegel> regels;
    ASSERT_TRUE(ControleerVersienummers(
        p, "ZUL:1151\ninfo:a\ninfo:b", Versies(), [] { return 1024LL; }, regels));
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Details, (std::vector<std::string>{"a", "ab"}));
}

// Byte E9 becomes the two bytes C3 A9, and byte 80, the euro sign in Windows-1252, becomes E2 82
// AC. Without a ZUL line no size is needed, so the size callback can be left empty.
TEST(Controle, TekstInWindows1252WordtUtf8) {
    ScriptedGebruiker g;
    Programma p(g);
    std::vector<UpdateRegel> regels;
    ASSERT_TRUE(
        ControleerVersienummers(p, "categorieen:5\ninfo:Caf\xe9 \x80", Versies(), {}, regels));
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Detail(), "Caf\xc3\xa9 \xe2\x82\xac");
}

TEST(Controle, LangeWaardeWordtAfgekapt) {
    ScriptedGebruiker g;
    Programma p(g);
    std::vector<UpdateRegel> regels;
    ASSERT_TRUE(ControleerVersienummers(p, "categorieen:5\ninfo:" + std::string(20000, 'x'),
                                        Versies(), {}, regels));
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Detail().size(), 10000u);
    // Counted in characters, never cutting one in half.
    ASSERT_TRUE(ControleerVersienummers(
        p, "categorieen:5\ninfo:" + std::string(9999, 'x') + "\xc3\xa9\xc3\xa9", Versies(), {},
        regels));
    // Of 10001 characters 10000 remain: 9999 times x and one é. That é takes two bytes, so the
    // result is 10001 bytes long. It also shows that text already in UTF-8 is not converted again.
    EXPECT_EQ(regels[0].Detail(), std::string(9999, 'x') + "\xc3\xa9");
}

TEST(Controle, ControlebestandBovenDeGrensWordtGeweigerd) {
    TestMap map;
    // One byte over the limit, the smallest size that has to be refused.
    map.Schrijf(kControleBestand, std::string(kGrootsteControleBestand + 1, 'x'));
    map.Schrijf("klein.txt", "ZUL:1151\n");
    ScriptedGebruiker g;
    Programma p(g);
    std::string inhoud = "vooraf";
    EXPECT_FALSE(LeesControleBestand(p, map.Pad(kControleBestand), inhoud));
    EXPECT_FALSE(LeesControleBestand(p, map.Pad("ontbreekt.txt"), inhoud));
    // Too large and missing are reported alike, with one message for each attempt.
    EXPECT_EQ(g.teksten(), (std::vector<std::string>{kControleMislukt, kControleMislukt}));
    EXPECT_TRUE(LeesControleBestand(p, map.Pad("klein.txt"), inhoud));
    // A successful read replaces what the string held before.
    EXPECT_EQ(inhoud, "ZUL:1151\n");
}

// ---- The current versions

// The header of a catalogue with this version and no categories.
std::string CatalogusKop(double versie) {
    // The first byte, 10, equals the length of the text that follows. After the text come the
    // eight raw bytes of the double, in the byte order of the machine running the test, and four
    // zero bytes: 23 bytes in all.
    std::string kop(1, '\x0a');
    kop += "ZUL-catego";
    kop.append(reinterpret_cast<const char*>(&versie), sizeof versie);
    kop.append(4, '\0');
    return kop;
}

TEST(HuidigeVersies, OntbrekendBestandHoudtDeWaardeVanDeVorigeControle) {
    TestMap map;
    map.Schrijf(kOnderdelenBestand, CatalogusKop(31.5));
    // The version of the csv file is the number on its first line, here 12.
    map.Schrijf(kVerenigingenBestand, "12\r\n\"12345\";\"AV Voorbeeld\"\r\n");
    map.Schrijf("sencompe1.zdl", CatalogusKop(40));
    ScriptedGebruiker g;
    Programma p(g);
    // The member list date comes from the Programma object, not from a file in the folder.
    p.LedenlijstDatum = "01-03-2024";
    HuidigeVersies versies;
    LeesHuidigeVersies(p, map.Pad(), versies);
    EXPECT_EQ(versies.Programma, 1150);
    EXPECT_EQ(versies.Ledenlijst, "01-03-2024");
    EXPECT_EQ(versies.Bestanden.at("onderdelen.zdl"), 31.5);
    EXPECT_EQ(versies.Bestanden.at("verenigingen.csv"), 12.0);
    EXPECT_EQ(versies.Bestanden.at("categorieen.zdl"), 0.0); // never there
    EXPECT_EQ(versies.Bestanden.at("sencompe1.zdl"), 40.0);
    // Ten entries although three files were written: a file that is absent on the first reading
    // still gets an entry, with 0.
    EXPECT_EQ(versies.Bestanden.size(), 10u);
    // Reading the Ere+1e division's version also shows it.
    EXPECT_EQ(g.teksten(), std::vector<std::string>{"40"});

    // The second reading reuses the same versies. The removed file keeps 31.5 from the first
    // reading, while files that are present overwrite their value: 12 becomes 13 and 0 becomes 7.
    std::filesystem::remove(map.Pad(kOnderdelenBestand));
    map.Schrijf(kVerenigingenBestand, "13\r\n");
    map.Schrijf(kCategorieenBestand, CatalogusKop(7));
    p.LedenlijstDatum.clear();
    LeesHuidigeVersies(p, map.Pad(), versies);
    EXPECT_EQ(versies.Bestanden.at("onderdelen.zdl"), 31.5);
    EXPECT_EQ(versies.Bestanden.at("verenigingen.csv"), 13.0);
    EXPECT_EQ(versies.Bestanden.at("categorieen.zdl"), 7.0);
    // The date does not keep its earlier value: once cleared in Programma, it is empty here too.
    EXPECT_EQ(versies.Ledenlijst, "");
}

// A catalogue whose header holds no number can still be repaired by an
// update: its version counts as 0, so every published one is newer.
TEST(HuidigeVersies, BeschadigdeVersieTeltAlsNul) {
    TestMap map;
    // NaN compares false with every number, so kept as it is, a published 40 would not count as
    // newer and no row would appear.
    map.Schrijf(kOnderdelenBestand, CatalogusKop(std::nan("")));
    ScriptedGebruiker g;
    Programma p(g);
    HuidigeVersies versies;
    LeesHuidigeVersies(p, map.Pad(), versies);
    EXPECT_EQ(versies.Bestanden.at("onderdelen.zdl"), 0.0);
    std::vector<UpdateRegel> regels;
    ASSERT_TRUE(ControleerVersienummers(p, "onderdelen:40\n", versies, [] { return 1024LL; }, regels));
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Bijschrift,
              "Onderdelenlijst -- Huidige versie: <b>0</b> -- Nieuwe versie: <b>40</b>");
}

// ---- Markup

struct MarkupGeval {
    const char* Markup;
    const char* Html;
};

class Markup : public ::testing::TestWithParam<MarkupGeval> {};

// Feeds one markup text through MarkupAlsHtml and compares the complete result, so escaping,
// rewriting and closing of tags are checked together.
TEST_P(Markup, AlleenDeEigenOpmaakBlijftOver) {
    EXPECT_EQ(MarkupAlsHtml(GetParam().Markup), GetParam().Html);
}

// Bold, line break and the clred font tag survive, the last rewritten to red. Other tags,
// including an uppercase B or a blue font, are escaped and shown as text. An ampersand is escaped
// even when it already begins an entity. Tags left open are closed at the end, innermost first,
// and closing tags without an opening one disappear. A tab or control character becomes a space,
// and UTF-8 text passes unchanged.
INSTANTIATE_TEST_SUITE_P(
    Html, Markup,
    ::testing::Values(
        MarkupGeval{"ZUL -- Huidige versie: <b>1150</b> -- Nieuwe versie: <b>1151</b> size: 1024",
                    "ZUL -- Huidige versie: <b>1150</b> -- Nieuwe versie: <b>1151</b> size: 1024"},
        MarkupGeval{"<font color=\"clred\">Dit is een noodzakelijke update</font><br>Meer",
                    "<font color=\"red\">Dit is een noodzakelijke update</font><br>Meer"},
        MarkupGeval{"<a href=\"http://x.test/\">klik</a>",
                    "&lt;a href=&quot;http://x.test/&quot;&gt;klik&lt;/a&gt;"},
        MarkupGeval{"<img src=x onerror=y>", "&lt;img src=x onerror=y&gt;"},
        MarkupGeval{"<B>hoofd</B> <font color=\"blue\">", "&lt;B&gt;hoofd&lt;/B&gt; &lt;font "
                                                          "color=&quot;blue&quot;&gt;"},
        MarkupGeval{"a & b 'c' &lt;", "a &amp; b &#39;c&#39; &amp;lt;"},
        MarkupGeval{"<b><font color=\"clred\">open", "<b><font color=\"red\">open</font></b>"},
        MarkupGeval{"</b></font>los</b>", "los"}, MarkupGeval{"tab\there\x01", "tab here "},
        MarkupGeval{"caf\xc3\xa9", "caf\xc3\xa9"}));

} // namespace
} // namespace zul
