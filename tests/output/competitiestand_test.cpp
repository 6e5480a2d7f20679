/*
 * Checks the standings of a team competition, from ranking the teams to the tables on landscape
 * pages. The fixture builds categories in memory, DrukAlles prints them through BouwAfdruk, and
 * the tests then read the drawn texts and lines from the Document or the last table from
 * PrintGrid. CompetitieVolgorde and PuntenInOnderdeel are also tested directly, since they supply
 * the order of the rows and the contents of the event cells. Much of the rest concerns layout:
 * which columns appear, when a table is split and when a page breaks.
 */
#include "output/competitiestand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "output/afdrukkeuze.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

class CompetitieStandTest : public ::testing::Test {
  protected:
    // WedstrijdType 1 makes this a competition; with type 2 no standings are printed at all.
    // CompetitieKeuze 4 gives event columns of 60 pixels, where 2 gives 42.
    void SetUp() override {
        p.Wedstrijd->Naam = "Competitie 2";
        p.Wedstrijd->Vereniging = "AV Zandvoorde";
        p.Wedstrijd->Plaats = "Zandvoorde";
        p.Wedstrijd->Datum = "13-06-2026";
        p.Wedstrijd->WedstrijdType = 1;
        p.Wedstrijd->CompetitieKeuze = 4;
    }

    // A category with one team per entry of `punten` ("Team 1", ...) and
    // the events named in `onderdelen`.
    TCategorie& Categorie(const char* naam, const std::vector<int>& punten,
                          const std::vector<std::string>& onderdelen = {"100m", "Verspringen"}) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        // The category is owned through a unique_ptr, so this reference stays valid when later
        // categories make the vector grow, but not after Categorieen.clear().
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        for (std::size_t i = 0; i < punten.size(); ++i) {
            c.Ploegen.push_back(
                std::make_unique<TPloeg>("Team " + std::to_string(i + 1), static_cast<int>(i)));
            // The team total is set by hand and is independent of the entries. Tests can therefore
            // expect a total of 40 next to event points of 5 + 3.
            c.Ploegen.back()->Punten = punten[i];
        }
        for (const std::string& o : onderdelen) {
            c.Onderdelen.push_back(std::make_unique<TOnderdeel>(o));
        }
        return c;
    }
    // `ploeg` is the index of the team within its category, counted from 0, so "Team 1" is 0. The
    // start number is the same for all entries because only team and points matter here.
    static void Inschrijving(TOnderdeel& o, int ploeg, int punten) {
        o.Prestaties.push_back(std::make_unique<TPrestatie>(100));
        o.Prestaties.back()->PloegNummer = ploeg;
        o.Prestaties.back()->Punten = punten;
    }
    // Prints all categories and returns the number of standings, not of pages. Each call starts
    // the document afresh, which lets tests call it in a loop.
    int DrukAlles() {
        AfdrukKeuze keuze;
        keuze.lijst = Lijst::Competitiestanden;
        return BouwAfdruk(a, p, keuze);
    }
    std::vector<std::string> Teksten(std::size_t pagina) const {
        std::vector<std::string> r;
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            r.push_back(t.Tekst);
        }
        return r;
    }
    // PrintGrid still holds the last table after printing, so the column heads can be read from it
    // without searching the page.
    std::vector<std::string> Koppen() const {
        std::vector<std::string> r;
        for (const auto& k : a.PrintGrid.Kolommen) {
            r.push_back(k.Kop);
        }
        return r;
    }

    // Members are initialised in declaration order: gebruiker must come before p and d before a,
    // because each is passed to the constructor of the other.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};
};

// A place is one more than the number of teams with more points, so places are skipped after a
// tie: 40, 40, 30 gives 1, 1, 3. Teams with equal points stay in category order, and a category
// without teams gives an empty result.
TEST_F(CompetitieStandTest, VolgordeOpPuntenGelijkenHoudenHunPlaats) {
    struct Geval {
        std::vector<int> punten;        // per team, in category order
        std::vector<std::string> namen; // in standings order
        std::vector<int> plaatsen;
    };
    const std::vector<Geval> gevallen = {
        {{40, 52, 40}, {"Team 2", "Team 1", "Team 3"}, {1, 2, 2}},
        {{10, 20, 30}, {"Team 3", "Team 2", "Team 1"}, {1, 2, 3}},
        {{40, 40, 30}, {"Team 1", "Team 2", "Team 3"}, {1, 1, 3}},
        {{7, 7, 7, 7}, {"Team 1", "Team 2", "Team 3", "Team 4"}, {1, 1, 1, 1}},
        {{0, 5, 0, 5}, {"Team 2", "Team 4", "Team 1", "Team 3"}, {1, 1, 3, 3}},
        {{}, {}, {}},
    };
    for (const Geval& g : gevallen) {
        // Without this the check on Categorieen[0] below would look at the teams of the first
        // case.
        p.Wedstrijd->Categorieen.clear();
        const std::vector<StandRegel> stand = CompetitieVolgorde(Categorie("C", g.punten));
        std::vector<std::string> namen;
        std::vector<int> plaatsen;
        for (const StandRegel& r : stand) {
            namen.push_back(r.Naam);
            plaatsen.push_back(r.Plaats);
            // The index leads back to the team that scored the entries.
            EXPECT_EQ(p.Wedstrijd->Categorieen[0]
                          ->Ploegen.at(static_cast<std::size_t>(r.Index))
                          ->Naam.str(),
                      r.Naam);
        }
        EXPECT_EQ(namen, g.namen) << g.punten.size() << " teams";
        EXPECT_EQ(plaatsen, g.plaatsen) << g.punten.size() << " teams";
    }
}

// The points are joined in order of entry, not added up. Zero and negative points are left out
// without leaving a stray plus sign, and a team with no points in the event gets an empty text.
TEST_F(CompetitieStandTest, PuntenVanEenOnderdeelAlleenBovenNul) {
    TOnderdeel o("100m");
    Inschrijving(o, 1, 5);
    Inschrijving(o, 0, 9);
    Inschrijving(o, 1, 0);
    Inschrijving(o, 1, -1);
    Inschrijving(o, 1, 3);
    EXPECT_EQ(PuntenInOnderdeel(o, 1), "5 + 3");
    EXPECT_EQ(PuntenInOnderdeel(o, 0), "9");
    EXPECT_EQ(PuntenInOnderdeel(o, 2), "");
}

TEST_F(CompetitieStandTest, TitelEnTabelOpEenLiggendeBladzijde) {
    p.Wedstrijd->Poulenummer = "B3";
    TCategorie& c = Categorie("Jongens C", {40, 52, 40});
    Inschrijving(*c.Onderdelen[0], 0, 5);
    Inschrijving(*c.Onderdelen[0], 1, 12);
    Inschrijving(*c.Onderdelen[0], 0, 3);
    Inschrijving(*c.Onderdelen[1], 2, 8);
    EXPECT_EQ(DrukAlles(), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
    const std::vector<std::string> verwacht = {
        "Competitie 2 - AV Zandvoorde - Zandvoorde (poule: B3)",
        "13-06-2026",
        "(Tussen)stand competitie: Jongens C",
        "Plaats",
        "Vereniging",
        "100m",
        "ver", // the short name of "Verspringen"
        "Punten",
        "1",
        "Team 2",
        "12",
        "52",
        "2",
        "Team 1",
        "5 + 3",
        "40",
        "2",
        "Team 3",
        "8",
        "40",
    };
    // Empty cells draw no text, so Team 2 goes straight from 12 to its total 52. The sequence
    // alone therefore does not show in which column the 8 of Team 3 stands; the comparison of X at
    // the end does.
    EXPECT_EQ(Teksten(0), verwacht);
    const auto& t = d.Paginas[0].Teksten;
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i].X, 20) << t[i].Tekst;
        EXPECT_EQ(t[i].Y, 15 + 4 * static_cast<double>(i)) << t[i].Tekst;
        EXPECT_TRUE(t[i].Vet) << t[i].Tekst;
        EXPECT_EQ(t[i].Lettertype, "Arial");
        EXPECT_EQ(t[i].Punten, 9);
    }
    // The grid starts under the three title lines.
    EXPECT_NEAR(t[3].Y, 27, 1e-9);
    // Team 3 scored nothing in 100m: its cell is empty, Verspringen holds 8.
    EXPECT_GT(t[18].X, t[14].X);
}

// The column for starting points appears as soon as one team has them, and a team with 0 gets an
// empty cell in it. Team 2 leads with 20 points against 10, so beginCellen is the reverse of
// beginPunten: 31, 17 is expected as 17, 31.
TEST_F(CompetitieStandTest, KolommenNaarCompetitieEnBeginpunten) {
    struct Geval {
        int competitieKeuze;
        std::vector<int> beginPunten; // per team in category order
        std::vector<std::string> koppen;
        int onderdeelBreedte;
        std::vector<std::string> beginCellen; // per row in standings order
    };
    const std::vector<std::string> zonder = {"Plaats", "Vereniging", "100m", "ver", "Punten"};
    const std::vector<std::string> met = {"Plaats", "Vereniging", "Ptn 1e wedstr",
                                          "100m",   "ver",        "Punten"};
    const std::vector<Geval> gevallen = {
        {4, {0, 0}, zonder, 60, {}},
        {2, {0, 0}, zonder, 42, {}},
        {2, {31, 17}, met, 42, {"17", "31"}},
        {5, {25, 0}, met, 60, {"", "25"}},
        // A later team's starting points get the column too, so its
        // event points stay under their own heads.
        {5, {0, 14}, met, 60, {"14", ""}},
    };
    for (const Geval& g : gevallen) {
        p.Wedstrijd->Categorieen.clear();
        p.Wedstrijd->CompetitieKeuze = static_cast<std::uint8_t>(g.competitieKeuze);
        TCategorie& c = Categorie("Meisjes B", {10, 20});
        for (std::size_t i = 0; i < g.beginPunten.size(); ++i) {
            c.Ploegen[i]->BeginPunten = g.beginPunten[i];
        }
        Inschrijving(*c.Onderdelen[1], 1, 6);
        DrukAlles();
        const std::string wat = "keuze " + std::to_string(g.competitieKeuze) + ", " +
                                std::to_string(g.beginPunten[0]) + "/" +
                                std::to_string(g.beginPunten[1]);
        EXPECT_EQ(Koppen(), g.koppen) << wat;
        const PrintRaster& r = a.PrintGrid;
        ASSERT_EQ(r.AantalKolommen(), static_cast<int>(g.koppen.size())) << wat;
        EXPECT_EQ(r.Kolommen[0].Breedte, 40);
        EXPECT_EQ(r.Kolommen[1].Breedte, 110);
        const int eersteOnderdeel = r.KolomIndex("100m");
        EXPECT_EQ(r.Kolommen[static_cast<std::size_t>(eersteOnderdeel)].Breedte, g.onderdeelBreedte)
            << wat;
        EXPECT_EQ(r.Kolommen[static_cast<std::size_t>(eersteOnderdeel) + 1].Breedte,
                  g.onderdeelBreedte)
            << wat;
        EXPECT_EQ(r.Kolommen.back().Breedte, 60);
        const int begin = r.KolomIndex("Ptn 1e wedstr");
        // KolomIndex gives a negative number for a head that is not there, which must not be cast
        // to an index.
        if (begin >= 0) {
            EXPECT_EQ(r.Kolommen[static_cast<std::size_t>(begin)].Breedte, 52);
        }
        ASSERT_EQ(r.AantalRijen(), 2) << wat;
        // The starting points are the third column, hence index 2. In the layouts without that
        // column beginCellen is empty and nothing is compared.
        for (std::size_t rij = 0; rij < g.beginCellen.size(); ++rij) {
            EXPECT_EQ(r.Rijen[rij][2], g.beginCellen[rij]) << wat << " rij " << rij;
        }
        // Team 2 leads; its 6 points stand under "ver" in every layout.
        EXPECT_EQ(r.Rijen[0][static_cast<std::size_t>(r.KolomIndex("ver"))], "6") << wat;
        EXPECT_EQ(r.Rijen[0].back(), "20") << wat;
    }
}

TEST_F(CompetitieStandTest, StandenVolgenElkaarEnBrekenAlsZeNietPassen) {
    Categorie("A", {3, 2, 1});
    Categorie("B", {3, 2, 1});
    // A head and 25 rows of 4.76 mm take about 124 mm. That is more than two earlier standings
    // leave of the 190 mm, yet it fits on a page of its own.
    Categorie("C", std::vector<int>(25, 0));
    EXPECT_EQ(DrukAlles(), 3);
    struct Titel {
        std::size_t pagina;
        double y;
    };
    std::vector<Titel> titels;
    for (std::size_t i = 0; i < d.Paginas.size(); ++i) {
        EXPECT_EQ(d.Paginas[i].Richting, Orientatie::Liggend) << "pagina " << i;
        for (const auto& t : d.Paginas[i].Teksten) {
            if (t.Tekst.rfind("(Tussen)stand competitie: ", 0) == 0) {
                titels.push_back({i, t.Y});
            }
        }
    }
    ASSERT_EQ(titels.size(), 3u);
    // B follows A on the first page, below A's last row.
    EXPECT_EQ(titels[0].pagina, 0u);
    EXPECT_EQ(titels[1].pagina, 0u);
    double onderA = 0;
    for (const auto& lijn : d.Paginas[0].Lijnen) {
        // Only lines that start above B's title count, otherwise B's own grid would set the lower
        // edge. The title found is the third line of its block, so the block begins 8 mm higher.
        if (lijn.Y1 < titels[1].y) {
            onderA = std::max(onderA, lijn.Y2);
        }
    }
    EXPECT_GT(titels[1].y - 8, onderA);
    // C's 25 rows do not fit under B: a new page, at its top.
    EXPECT_EQ(titels[2].pagina, 1u);
    EXPECT_EQ(titels[2].y, 15 + 8);
    ASSERT_EQ(d.Paginas.size(), 2u);
}

// A4 landscape leaves 257 mm (971 pixels) between the margins.
TEST_F(CompetitieStandTest, TeBredeTabelGaatVerderInEenTweede) {
    struct Geval {
        int competitieKeuze;
        int onderdelen;
        bool beginPunten;
        std::vector<int> delen; // event columns per table
    };
    const std::vector<Geval> gevallen = {
        {4, 12, false, {12}},   {4, 13, false, {12, 1}}, {2, 16, true, {16}},
        {2, 17, true, {16, 1}}, {2, 19, true, {18, 1}},  {4, 30, false, {13, 13, 4}},
    };
    for (const Geval& g : gevallen) {
        p.Wedstrijd->Categorieen.clear();
        p.Wedstrijd->CompetitieKeuze = static_cast<std::uint8_t>(g.competitieKeuze);
        std::vector<std::string> namen;
        for (int i = 1; i <= g.onderdelen; ++i) {
            namen.push_back("O" + std::to_string(i));
        }
        TCategorie& c = Categorie("Mannen Senioren", {10, 20}, namen);
        c.Ploegen[0]->BeginPunten = g.beginPunten ? 5 : 0;
        Inschrijving(*c.Onderdelen.back(), 1, 7);
        DrukAlles();
        const std::string wat = std::to_string(g.onderdelen) + " onderdelen, keuze " +
                                std::to_string(g.competitieKeuze);
        ASSERT_EQ(d.Paginas.size(), 1u) << wat;
        const Pagina& pagina = d.Paginas[0];
        std::vector<int> delen;
        std::vector<std::string> koppen;
        std::string laatsteKop;
        for (const auto& t : pagina.Teksten) {
            if (!t.Vet) {
                continue;
            }
            // "Plaats" is the first head of each table, so it opens a new count, and delen is not
            // empty by the time an event head is counted.
            if (t.Tekst == "Plaats") {
                delen.push_back(0);
            } else if (t.Tekst.size() > 1 && t.Tekst[0] == 'O' && t.Tekst[1] != ' ') {
                ++delen.back();
                koppen.push_back(t.Tekst);
            }
            laatsteKop = t.Tekst;
        }
        EXPECT_EQ(delen, g.delen) << wat;
        // Every event once, in order; the total closes the last table.
        EXPECT_EQ(koppen, namen) << wat;
        EXPECT_EQ(laatsteKop, "Punten") << wat;
        for (const auto& lijn : pagina.Lijnen) {
            EXPECT_LE(lijn.X2, 277 + 1e-6) << wat;
        }
        // The last event's points stand in the last table with the total.
        const auto zeven = std::find_if(pagina.Teksten.begin(), pagina.Teksten.end(),
                                        [](const TekstItem& t) { return t.Tekst == "7"; });
        ASSERT_NE(zeven, pagina.Teksten.end()) << wat;
        EXPECT_EQ(std::next(zeven)->Tekst, "20") << wat;
    }
}

TEST_F(CompetitieStandTest, VervolgBovenaanEenNieuweBladzijdeNoemtDeCategorie) {
    Categorie("A", std::vector<int>(14, 0));
    std::vector<std::string> namen;
    for (int i = 1; i <= 14; ++i) {
        namen.push_back("O" + std::to_string(i));
    }
    // Fourteen events need two tables. The first still fits below A, the second does not and opens
    // page 2. There it gets one line naming the category instead of the three title lines, with
    // the table directly under it.
    Categorie("B", std::vector<int>(8, 0), namen);
    DrukAlles();
    ASSERT_EQ(d.Paginas.size(), 2u);
    const auto& boven = d.Paginas[1].Teksten.at(0);
    EXPECT_EQ(boven.Tekst, "(Tussen)stand competitie: B (vervolg)");
    EXPECT_EQ(boven.Y, 15);
    EXPECT_EQ(d.Paginas[1].Teksten.at(1).Tekst, "Plaats");
}

TEST_F(CompetitieStandTest, GeenCompetitieGeenStand) {
    Categorie("A", {3, 2, 1});
    p.Wedstrijd->WedstrijdType = 2;
    EXPECT_EQ(DrukAlles(), 0);
    // Not even an empty page is made when there is nothing to print.
    EXPECT_TRUE(d.Paginas.empty());
}

TEST_F(CompetitieStandTest, EenGekozenCategorie) {
    Categorie("A", {1});
    Categorie("B", {2});
    AfdrukKeuze keuze;
    keuze.lijst = Lijst::Competitiestanden;
    keuze.categorie = 1;
    EXPECT_EQ(BouwAfdruk(a, p, keuze), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(Teksten(0).at(2), "(Tussen)stand competitie: B");
}

} // namespace
} // namespace zul::afdruk
