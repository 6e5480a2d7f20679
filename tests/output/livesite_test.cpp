/*
 * Checks the static results site that is written from a meet in memory to a folder. The fixture
 * builds a small meet with one category and two events; a test changes that meet, writes the site
 * and reads the files back as text. Most page checks look for a series of texts in a fixed order,
 * so they pin the order of heats, places and columns without fixing all the markup. Several tests
 * write twice into the same folder, because a later write must replace pages, remove its own
 * outdated ones and leave other files alone.
 */
#include "output/livesite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Gives each test its own meet and its own folder. Category 0 holds the 100m as event 0 and
// Verspringen as event 1, which become onderdeel-1-1.html and onderdeel-1-2.html because file
// names count from 1. SetUp only clears the folder and does not create it, so the first write has
// to do that. TearDown also runs after a failed ASSERT, so nothing stays behind.
class LiveSiteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Of this process alone: the same test may run in another build.
        map = fs::temp_directory_path() /
              ("zul_livesite_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can be used again, so a folder left by an earlier run that broke off could
        // otherwise add its files to this test.
        fs::remove_all(map);
        TWedstrijd& w = *p.Wedstrijd;
        w.Naam = "Clubkampioenschap";
        w.Vereniging = "AV Snel";
        w.Plaats = "Ede";
        w.Datum = "05-06-2026";
        TCategorie& c = Categorie("Meisjes B");
        Deelnemer(c, 11, "Jansen", "Smit & Zn");
        // Markup in a surname and in a club name, together with the ampersand in the club above,
        // is what the escaping test looks for in the pages.
        Deelnemer(c, 12, "<b>Bakker", "<b>");
        Deelnemer(c, 13, "de Vries", "Phanos");
        Deelnemer(c, 14, "Visser", "Phanos");
        TOnderdeel& sprint = Onderdeel(c, "100m", Type::Sprint);
        sprint.Tijdstippen = {Tekst<10>("10.30")};
        sprint.Locatie = "Rechte baan";
        Inschrijving(sprint, 11, 1, 3);
        Inschrijving(sprint, 12, 1, 4);
        Inschrijving(sprint, 13, 2, 3);
        Inschrijving(sprint, 14, 2, 5);
        TOnderdeel& ver = Onderdeel(c, "Verspringen", Type::Springen);
        ver.Tijdstippen = {Tekst<10>("11.00")};
        // Number 14 is left out, so the two events have different entries. Heat 1 with lane 0
        // stands for an event without lanes.
        for (std::int32_t nr : {11, 12, 13}) {
            Inschrijving(ver, nr, 1, 0);
        }
    }
    void TearDown() override { fs::remove_all(map); }

    // The category starts with one nameless team at index 0. Deelnemer adds to Ploegen[0] and
    // Inschrijving enrols for team 0, so both rely on that team being there.
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    static void Deelnemer(TCategorie& c, std::int32_t startnummer, const char* achternaam,
                          const char* vereniging) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = "Sam";
        d->Achternaam = achternaam;
        d->Geboortedatum = "14-03-2011";
        d->Vereniging = vereniging;
        c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    // The returned reference stays good when more events are added: the vector may move its
    // pointers, but the event itself stays where it is on the heap. SetUp relies on this for the
    // sprint and the long jump.
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    static TPrestatie& Inschrijving(TOnderdeel& o, std::int32_t nr, int serie, int baan) {
        TPrestatie& pr = o.SchrijfIn(nr, 0);
        pr.Serie = static_cast<std::uint8_t>(serie);
        pr.Baan = baan;
        return pr;
    }
    TOnderdeel& Event(int c, int o) const { return *p.Wedstrijd->Categorie(c)->Onderdeel(o); }
    // Fills in a result on an existing entry. The number must already be enrolled in the event,
    // because the entry found is used without a check. Qualification 1 shows as Q and 2 as q, 0 is
    // none; a place of -1 goes with a result that has no ranking, such as DNS.
    static void Uitslag(TOnderdeel& o, std::int32_t nr, const char* prestatie, int plaats,
                        const char* wind = "", int kwalificatie = 0, int punten = -1) {
        TPrestatie& pr = *o.Prestatie(o.ZoekPrestatie(nr));
        pr.Prestatie = prestatie;
        pr.Plaatsing = plaats;
        pr.Wind = wind;
        pr.Kwalificatie = static_cast<std::uint8_t>(kwalificatie);
        pr.Punten = punten;
    }

    LiveSiteUitkomst Schrijf() { return SchrijfLiveSite(p, map.string()); }
    // Reads the bytes unchanged. A file that cannot be opened gives an empty text, so a check that
    // something is absent needs a successful write or a positive check beside it.
    std::string Lees(const std::string& naam) const {
        std::ifstream in(map / naam, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Bestanden() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(map)) {
            namen.push_back(e.path().filename().string());
        }
        // A directory is listed in no particular order; sorting lets the tests compare with a
        // fixed list.
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    // The part of a page from a heading on.
    static std::string Vanaf(const std::string& html, const std::string& kop) {
        const std::size_t begin = html.find(kop);
        return begin == std::string::npos ? std::string() : html.substr(begin);
    }
    // Whether the texts come in this order.
    static bool InVolgorde(const std::string& html, const std::vector<std::string>& teksten) {
        std::size_t vanaf = 0;
        for (const std::string& t : teksten) {
            const std::size_t gevonden = html.find(t, vanaf);
            if (gevonden == std::string::npos) {
                return false;
            }
            // The search goes on after the text just found, so a text that is listed twice must
            // also occur twice. With \">3<\" under both Serie 1 and Serie 2, the second one cannot
            // be met by the lane of the first heat.
            vanaf = gevonden + t.size();
        }
        return true;
    }

    // Members are built in the order they are declared, and p is built with gebruiker, so
    // gebruiker must come first. It is also destroyed last.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    fs::path map;
};

TEST_F(LiveSiteTest, PaginasMetGeldigeLinksZonderScript) {
    const LiveSiteUitkomst u = Schrijf();
    ASSERT_TRUE(u.Gelukt) << u.Fout;
    // The index and the two event pages count; the style sheet does not.
    EXPECT_EQ(u.Paginas, 3);
    EXPECT_EQ(Bestanden(), (std::vector<std::string>{"index.html", "onderdeel-1-1.html",
                                                     "onderdeel-1-2.html", "style.css"}));
    const std::regex link("href=\"([^\"]*)\"");
    for (const std::string& naam : Bestanden()) {
        if (naam == "style.css") {
            continue;
        }
        const std::string html = Lees(naam);
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos) << naam;
        EXPECT_NE(html.find("name=\"viewport\""), std::string::npos) << naam;
        EXPECT_EQ(html.find("<script"), std::string::npos) << naam;
        int links = 0;
        for (std::sregex_iterator it(html.begin(), html.end(), link), eind; it != eind; ++it) {
            ++links;
            // The link target is joined to the folder as it stands, so links have to be plain
            // relative file names. A web address or a link with an anchor would fail here.
            EXPECT_TRUE(fs::is_regular_file(map / (*it)[1].str()))
                << naam << " links to " << (*it)[1].str();
        }
        EXPECT_GE(links, 2) << naam; // the style sheet and at least one page
    }
    const std::string index = Lees("index.html");
    EXPECT_TRUE(
        InVolgorde(index, {"Clubkampioenschap", "AV Snel", "Ede", "05-06-2026", "Tijdschema",
                           "10.30", "href=\"onderdeel-1-1.html\">100m", "Meisjes B", "Rechte baan",
                           "11.00", "href=\"onderdeel-1-2.html\">Verspringen"}));
    EXPECT_EQ(index.find("standings.html"), std::string::npos);
}

TEST_F(LiveSiteTest, StartlijstVoorDeUitslagEnDeUitslagNaHetOpslaan) {
    ASSERT_TRUE(Schrijf().Gelukt);
    const std::string voor = Lees("onderdeel-1-1.html");
    EXPECT_EQ(voor.find("<h2>Uitslag"), std::string::npos);
    // Heat 1 lanes 3 and 4, heat 2 lanes 3 and 5, by lane.
    EXPECT_TRUE(
        InVolgorde(voor, {"<h2>Startlijst", "Serie 1", ">3<", ">11<", "Jansen", ">4<", ">12<",
                          "Serie 2", ">3<", ">13<", "de Vries", ">5<", ">14<", "Visser"}));
    EXPECT_NE(Lees("index.html").find("status startlijst"), std::string::npos);

    // Within a heat the result goes by place and not by lane: number 12 in lane 4 has place 1 and
    // must come before number 11 in lane 3. Heats stay apart, so place 1 occurs again in Serie 2.
    TOnderdeel& sprint = Event(0, 0);
    Uitslag(sprint, 11, "13.20", 2, "+1.2");
    Uitslag(sprint, 12, "12.95", 1, "+1.2", 1);
    Uitslag(sprint, 13, "13.40", 1, "-0.4", 2);
    Uitslag(sprint, 14, "DNS", -1, "-0.4");
    ASSERT_TRUE(Schrijf().Gelukt);
    const std::string na = Lees("onderdeel-1-1.html");
    const std::string uitslag = Vanaf(na, "<h2>Uitslag");
    // Stops here when the heading is missing, since the check on Punten further down would pass on
    // an empty text.
    ASSERT_FALSE(uitslag.empty());
    EXPECT_TRUE(InVolgorde(uitslag, {"Serie 1",
                                     "<th class=\"getal\">Wind</th>",
                                     "<th class=\"kort\">Kwal</th>",
                                     ">1<",
                                     "Bakker",
                                     "12.95",
                                     "+1.2",
                                     ">Q<",
                                     ">2<",
                                     "Jansen",
                                     "13.20",
                                     "Serie 2",
                                     ">1<",
                                     "de Vries",
                                     "13.40",
                                     "-0.4",
                                     ">q<",
                                     "Visser",
                                     "DNS",
                                     "<summary>Startlijst"}));
    // No points outside a competition or a combined event.
    EXPECT_EQ(uitslag.find("Punten"), std::string::npos);
    EXPECT_NE(Lees("index.html").find("status uitslag"), std::string::npos);
}

TEST_F(LiveSiteTest, WaardenUitDeWedstrijdWordenOntsnapt) {
    p.Wedstrijd->Naam = "Meeting \"<i>\" & co";
    Event(0, 1).Naam = "Ver<springen>";
    ASSERT_TRUE(Schrijf().Gelukt);
    const std::string index = Lees("index.html");
    EXPECT_NE(index.find("Meeting &quot;&lt;i&gt;&quot; &amp; co"), std::string::npos);
    EXPECT_NE(index.find("Ver&lt;springen&gt;"), std::string::npos);
    const std::string sprint = Lees("onderdeel-1-1.html");
    EXPECT_NE(sprint.find("Smit &amp; Zn"), std::string::npos);
    EXPECT_NE(sprint.find("&lt;b&gt;Bakker"), std::string::npos);
    // The club consists of nothing but a tag. It must still show up as text inside the span.
    EXPECT_NE(sprint.find("<span class=\"klein\">&lt;b&gt;</span>"), std::string::npos);
    for (const std::string& naam : Bestanden()) {
        const std::string html = Lees(naam);
        // This holds for the markup of the pages too: a bare b or i tag used for layout would fail
        // the test just as an unescaped name does.
        EXPECT_EQ(html.find("<b>"), std::string::npos) << naam;
        EXPECT_EQ(html.find("<i>"), std::string::npos) << naam;
        EXPECT_EQ(html.find("Smit & Zn"), std::string::npos) << naam;
    }
}

TEST_F(LiveSiteTest, HtmlTekstOntsnaptElkTeken) {
    struct Geval {
        const char* in;
        const char* uit;
    };
    // An ampersand is escaped even when it already starts an entity, so escaping twice changes the
    // text and must happen once per value. Characters outside ASCII pass through unchanged, which
    // fits the utf-8 charset the pages declare.
    for (const Geval& g : std::vector<Geval>{{"Smit & Zn", "Smit &amp; Zn"},
                                             {"<b>", "&lt;b&gt;"},
                                             {"\"x\"", "&quot;x&quot;"},
                                             {"l'Ami", "l&#39;Ami"},
                                             {"&amp;", "&amp;amp;"},
                                             {"Zoë", "Zoë"},
                                             {"", ""}}) {
        EXPECT_EQ(HtmlTekst(g.in), g.uit) << g.in;
    }
}

TEST_F(LiveSiteTest, PuntenInEenCompetitieEnDeStandMetGedeeldePlaatsen) {
    TWedstrijd& w = *p.Wedstrijd;
    w.WedstrijdType = 1;
    w.CompetitieKeuze = 4;
    TCategorie& c = *w.Categorie(0);
    // Removes the nameless team with its members, so the three named teams get indexes 0, 1 and 2.
    c.Ploegen.clear();
    for (const auto& [naam, punten] : std::vector<std::pair<const char*, int>>{
             {"AV Snel", 40}, {"Phanos", 52}, {"<Sprint>", 40}}) {
        c.Ploegen.push_back(std::make_unique<TPloeg>(naam, c.AantalPloegen()));
        // The totals are set by hand and do not follow from the results below: the first team
        // scores 8 + 5 = 13 in the long jump, yet the standings must show its stored 40.
        c.Ploegen.back()->Punten = punten;
    }
    // Deelnemer puts all four in the first team; the loop below deals them out.
    for (int i = 0; i < 4; ++i) {
        Deelnemer(c, 21 + i, "Lid", "x");
    }
    // The members go to the teams in turn: 0, 1, 2, 0.
    std::vector<std::unique_ptr<TDeelnemer>> leden = std::move(c.Ploegen[0]->Deelnemers);
    c.Ploegen[0]->Deelnemers.clear();
    for (std::size_t i = 0; i < leden.size(); ++i) {
        c.Ploegen[i % 3]->Deelnemers.push_back(std::move(leden[i]));
    }
    TOnderdeel& ver = Event(0, 1);
    ver.Prestaties.clear();
    // The team index i % 3 matches the way the members were dealt out. For i = 0 to 3 this gives
    // numbers 21 to 24 the marks 5.00 to 2.00, places 1 to 4 and 8 to 5 points, so numbers 21 and
    // 24 both score for team 0.
    for (int i = 0; i < 4; ++i) {
        TPrestatie& pr = ver.SchrijfIn(21 + i, i % 3);
        pr.Prestatie = std::to_string(5 - i) + ".00";
        pr.Plaatsing = i + 1;
        pr.Punten = 8 - i;
    }
    ASSERT_TRUE(Schrijf().Gelukt);
    EXPECT_NE(Lees("index.html").find("href=\"standings.html\""), std::string::npos);
    const std::string uitslag = Vanaf(Lees("onderdeel-1-2.html"), "<h2>Uitslag");
    EXPECT_TRUE(InVolgorde(uitslag, {"<th class=\"getal\">Punten</th>", "5.00", ">8<", "4.00",
                                     ">7<", "3.00", ">6<", "2.00", ">5<"}));
    const std::string stand = Vanaf(Lees("standings.html"), "<h3>Meisjes B");
    // 52, then the two teams of 40 in category order, sharing place 2;
    // the first team has 8 + 5 in the long jump.
    EXPECT_TRUE(InVolgorde(
        stand, {"Punten", "Verspringen", "<td class=\"getal\">1</td><td class=\"ploeg\">Phanos",
                ">52<", "<td class=\"getal\">2</td><td class=\"ploeg\">AV Snel", ">40<", ">8 + 5<",
                "<td class=\"getal\">2</td><td class=\"ploeg\">&lt;Sprint&gt;", ">40<", "</tr>",
                "</tbody></table>"}));

    // No longer a competition: the standings page is the site's own and goes.
    w.WedstrijdType = 2;
    ASSERT_TRUE(Schrijf().Gelukt);
    EXPECT_FALSE(fs::exists(map / "standings.html"));
    EXPECT_EQ(Lees("index.html").find("standings.html"), std::string::npos);
}

TEST_F(LiveSiteTest, RondesEnMeerkampKrijgenEigenPaginas) {
    TCategorie& c = *p.Wedstrijd->Categorie(0);
    TOnderdeel& sprint = Event(0, 0);
    sprint.Finale = 1;
    // A round hangs under its own event, so its page name gets a third number:
    // onderdeel-1-1-1.html.
    sprint.Onderdelen.push_back(std::make_unique<TOnderdeel>("Finale"));
    TOnderdeel& finale = *sprint.Onderdelen.back();
    finale.TypeOnderdeel = Type::Sprint;
    finale.TypeSeries = Ronde::Finale;
    finale.Tijdstippen = {Tekst<10>("15.00")};
    Inschrijving(finale, 12, 1, 4);
    Uitslag(finale, 12, "12.80", 1);

    TOnderdeel& mk = Onderdeel(c, "Driekamp", Type::Meerkamp);
    mk.IsMeerkamp = 1;
    for (const auto& [naam, type] : std::vector<std::pair<const char*, std::uint8_t>>{
             {"60m", Type::Sprint}, {"Hoog", Type::HoogPolshoog}}) {
        // The parts are added before anyone is enrolled. Uitslag below looks for an entry in the
        // 60m that is not made here separately, so it depends on the enrolment in the Driekamp
        // reaching its parts.
        mk.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        mk.Onderdelen.back()->TypeOnderdeel = type;
    }
    for (const auto& [nr, totaal] : std::vector<std::pair<int, int>>{{13, 900}, {14, 1100}}) {
        TPrestatie& pr = mk.SchrijfIn(nr, 0);
        // Only the total is set and no place, so the order of the standings has to come from the
        // points. Number 13 is enrolled first with 900 but must end second, behind number 14 with
        // 1100. Half of each total, 450 and 550, goes to the 60m.
        pr.Punten = totaal;
        Uitslag(*mk.Onderdelen[0], nr, nr == 13 ? "9.10" : "8.70", -1, "", 0, totaal / 2);
    }
    const LiveSiteUitkomst u = Schrijf();
    ASSERT_TRUE(u.Gelukt) << u.Fout;
    for (const char* naam : {"onderdeel-1-1-1.html", "onderdeel-1-3.html", "onderdeel-1-3-1.html",
                             "onderdeel-1-3-2.html"}) {
        EXPECT_TRUE(fs::is_regular_file(map / naam)) << naam;
    }
    const std::string ronde = Lees("onderdeel-1-1-1.html");
    EXPECT_TRUE(InVolgorde(ronde, {"href=\"onderdeel-1-1.html\">100m", "<span>Finale</span>",
                                   "<h2>Uitslag", "Bakker", "12.80"}));
    EXPECT_NE(Lees("index.html").find("href=\"onderdeel-1-1-1.html\">100m - Finale"),
              std::string::npos);
    const std::string totaal = Lees("onderdeel-1-3.html");
    EXPECT_TRUE(InVolgorde(totaal, {"<span>Totaal</span>", "href=\"onderdeel-1-3-1.html\">60m",
                                    "<h2>Stand", "Totaal", "60m", "Hoog", ">1<", "Visser", ">1100<",
                                    "8.70", ">550<", ">2<", "de Vries", ">900<", "9.10", ">450<"}));
    const std::string deel = Lees("onderdeel-1-3-1.html");
    EXPECT_TRUE(InVolgorde(deel, {"<h2>Uitslag", "Punten", "Visser", "8.70", ">550<"}));
}

TEST_F(LiveSiteTest, VerdwenenOnderdelenGaanWegVreemdeBestandenBlijven) {
    ASSERT_TRUE(Schrijf().Gelukt);
    // These names come close to those of the site but do not fit its pattern: no numbers, another
    // name, or htm instead of html. The temporary stream closes at the end of the statement, so
    // each file is complete before the next write.
    for (const char* vreemd : {"onderdeel-notities.html", "mijn.html", "onderdeel-1-2.htm"}) {
        std::ofstream(map / vreemd) << "eigen";
    }
    // A temporary file under one of the site's own names counts as a leftover and must go, even
    // though the meet has no event 9.
    std::ofstream(map / ".onderdeel-1-9.html.tmp") << "half";
    // Takes away Verspringen, so onderdeel-1-2.html no longer belongs to an event and must
    // disappear, while onderdeel-1-2.htm stays.
    p.Wedstrijd->Categorie(0)->Onderdelen.pop_back();
    ASSERT_TRUE(Schrijf().Gelukt);
    EXPECT_EQ(Bestanden(), (std::vector<std::string>{"index.html", "mijn.html",
                                                     "onderdeel-1-1.html", "onderdeel-1-2.htm",
                                                     "onderdeel-notities.html", "style.css"}));
}

TEST_F(LiveSiteTest, HerkentAlleenDeEigenBestanden) {
    struct Geval {
        const char* naam;
        bool eigen;
    };
    // An event page has exactly two or three numbers, none of them empty. A temporary name is one
    // of the site's own names with a dot in front and .tmp behind, so .foto.jpg.tmp is not
    // recognised. Cleaning up depends on this distinction: a name wrongly taken as the site's own
    // could cost a user a file.
    for (const Geval& g : std::vector<Geval>{{"index.html", true},
                                             {"style.css", true},
                                             {"standings.html", true},
                                             {"onderdeel-1-2.html", true},
                                             {"onderdeel-10-22-3.html", true},
                                             {".onderdeel-1-2.html.tmp", true},
                                             {".index.html.tmp", true},
                                             {"onderdeel-1.html", false},
                                             {"onderdeel-1-2-3-4.html", false},
                                             {"onderdeel-1--2.html", false},
                                             {"onderdeel-a-2.html", false},
                                             {"onderdeel-1-2.html.bak", false},
                                             {"foto.jpg", false},
                                             {".foto.jpg.tmp", false},
                                             {"index.htm", false}}) {
        EXPECT_EQ(IsLiveSiteBestand(g.naam), g.eigen) << g.naam;
    }
    // Indexes count from 0 and file names from 1; -1 as the last index means there is no third
    // number. So 2, 0, 4 becomes 3-1-5.
    EXPECT_EQ(LiveOnderdeelBestand(0, 1, -1), "onderdeel-1-2.html");
    EXPECT_EQ(LiveOnderdeelBestand(2, 0, 4), "onderdeel-3-1-5.html");
}

TEST_F(LiveSiteTest, SelectieWerklijstEnSchemaBlijvenZoals) {
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 1;
    p.HuidigSubOnderdeel = -1;
    p.HuidigStartnummer = 13;
    // The selection, the work lists and the change counters belong to the running program. They
    // get recognisable values here, and writing the site, which goes through the same events, must
    // leave them as they were.
    p.Uitslagen.assign(1, THUitslagen(777));
    p.Chronoloog.assign(2, THChronoloog{});
    p.Gewijzigd = 1;
    p.PaginaWijziging = 4;
    ASSERT_TRUE(Schrijf().Gelukt);
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigOnderdeel, 1);
    EXPECT_EQ(p.HuidigSubOnderdeel, -1);
    EXPECT_EQ(p.HuidigStartnummer, 13);
    ASSERT_EQ(p.Uitslagen.size(), 1U);
    EXPECT_EQ(p.Uitslagen[0].Startnummer, 777);
    EXPECT_EQ(p.Chronoloog.size(), 2U);
    EXPECT_EQ(p.Gewijzigd, 1);
    EXPECT_EQ(p.PaginaWijziging, 4);
}

TEST_F(LiveSiteTest, EenOnbruikbareMapGeeftEenMelding) {
    fs::create_directories(map);
    // A regular file where a folder is needed fails for every user, whereas a folder without write
    // permission would not stop root.
    std::ofstream(map / "bestand") << "x";
    const LiveSiteUitkomst u = SchrijfLiveSite(p, (map / "bestand").string());
    EXPECT_FALSE(u.Gelukt);
    EXPECT_NE(u.Fout.find("De live uitslagen konden niet worden geschreven"), std::string::npos);
    EXPECT_FALSE(SchrijfLiveSite(p, "").Gelukt);
}

TEST_F(LiveSiteTest, GeenTijdelijkeBestandenNaAfloop) {
    ASSERT_TRUE(Schrijf().Gelukt);
    // The second write meets files that already exist, so replacing them is covered as well as
    // creating them.
    ASSERT_TRUE(Schrijf().Gelukt);
    for (const std::string& naam : Bestanden()) {
        EXPECT_EQ(naam.find(".tmp"), std::string::npos) << naam;
        EXPECT_NE(naam.front(), '.') << naam;
    }
}

} // namespace
} // namespace zul
