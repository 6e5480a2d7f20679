/*
 * Runs the judges' sheets for running, throwing, jumping and combined events on small meets, and
 * reads back the texts, lines and page orientation. Most tests build events and entries with the
 * fixture and call DrukJuryLijsten, with all events or with chosen positions; a few call the sheet
 * or its head block directly. Texts are examined in drawing order: first the head block, then for
 * each grid a heading, the column names and the filled cells. Empty cells draw no text, so the
 * index arithmetic counts only the cells that have something in them. The helpers find a grid by
 * its heading and cut out the texts that belong to it.
 */
#include "output/jurylijst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "output/deelnemerslijst.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

using Teksten = std::vector<std::string>;

class JurylijstTest : public ::testing::Test {
  protected:
    // Both pairs must stay in this order, as p is constructed from gebruiker and a from d.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    void SetUp() override {
        p.Wedstrijd->Naam = "Clubkampioenschap";
        p.Wedstrijd->Vereniging = "AV Snel";
        p.Wedstrijd->Plaats = "Ede";
        p.Wedstrijd->Datum = "05-06-2026";
        // With type 2 the field events get final attempts; tests that want a meet without finals
        // set it to 1.
        p.Wedstrijd->WedstrijdType = 2;
    }
    // The one team is there for Deelnemer, which puts everyone in Ploegen[0].
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    static void Deelnemer(TCategorie& c, std::int32_t startnummer, const char* achternaam,
                          const char* voornaam) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = voornaam;
        d->Achternaam = achternaam;
        d->Vereniging = "Phanos";
        c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    // Copies the combined-event flag from hoofd, so that flag must be set on the main event before
    // its parts are added. For a round such as a final it simply stays 0.
    static TOnderdeel& Deel(TOnderdeel& hoofd, const char* naam, std::uint8_t type) {
        hoofd.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        hoofd.Onderdelen.back()->TypeOnderdeel = type;
        hoofd.Onderdelen.back()->IsMeerkamp = hoofd.IsMeerkamp;
        return *hoofd.Onderdelen.back();
    }
    // The defaults describe someone who is entered but not yet placed: heat 0 and lane 0, in group
    // 1.
    static void Inschrijving(TOnderdeel& o, std::int32_t startnummer, int serie = 0, int baan = 0,
                             int groep = 1) {
        TPrestatie& pr = o.SchrijfIn(startnummer, 0);
        pr.Serie = static_cast<std::uint8_t>(serie);
        pr.Baan = baan;
        pr.Groep = static_cast<std::uint8_t>(groep);
    }
    // Every judges' sheet of the meet, as the print dialog's "all" makes them.
    int DrukAlles() { return DrukJuryLijsten(a, p, KiesOnderdelen(*p.Wedstrijd, -1, -1)); }

    // Keeps the drawing order, on which the fixed indices in the tests depend. A page that does
    // not exist makes at() throw.
    Teksten TekstenVan(std::size_t pagina) const {
        Teksten r;
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            r.push_back(t.Tekst);
        }
        return r;
    }
    // The table headers over the grids of a page: the lines naming the
    // category and event.
    Teksten Koppen(std::size_t pagina, const std::string& begin) const {
        Teksten r;
        for (const auto& t : TekstenVan(pagina)) {
            // rfind with position 0 can match only at the start of the text, so this is a prefix
            // test.
            if (t.rfind(begin, 0) == 0) {
                r.push_back(t);
            }
        }
        return r;
    }
    // The texts after a table header up to the next one (or the page's end).
    Teksten OnderKop(std::size_t pagina, const std::string& kop) const {
        const Teksten t = TekstenVan(pagina);
        auto it = std::find(t.begin(), t.end(), kop);
        // An EXPECT is used because ASSERT needs a function that returns void; the check below it
        // then handles the missing heading.
        EXPECT_NE(it, t.end()) << kop;
        if (it == t.end()) {
            return {};
        }
        ++it;
        // The next heading is recognised by " - " together with the first five characters of this
        // one. After "Senioren - 100m - serie: 1 van 3" that is the next text starting with
        // "Senio", while a cell such as "Loper, 4" is passed over.
        auto eind = std::find_if(it, t.end(), [&](const std::string& s) {
            return s.find(" - ") != std::string::npos && s.rfind(kop.substr(0, 5), 0) == 0;
        });
        return Teksten(it, eind);
    }
    // Points into the Document, so the result is valid only until the pages change.
    const TekstItem* Zoek(std::size_t pagina, const std::string& tekst) const {
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            if (t.Tekst == tekst) {
                return &t;
            }
        }
        return nullptr;
    }
};

// Eight column names but only five filled cells per row: heat, lane, start number, name and club.
// The cells for wind, time and place stay empty and draw no text. The first start number is
// therefore at index 8 + 2 = 10 and the following ones 5 further each time.
const Teksten kSprintKoppen = {"serie",      "baan", "startnr", "naam",
                               "vereniging", "wind", "tijd",    "plaats"};

TEST_F(JurylijstTest, SprintZonderSeriesGeeftEenRasterMetMarkering) {
    TCategorie& c = Categorie("Meisjes D");
    Deelnemer(c, 7, "Aalders", "Eva");
    Deelnemer(c, 3, "Bakker", "Iris");
    TOnderdeel& o = Onderdeel(c, "60m", Type::Sprint);
    // Without a heat or lane both runners land in one grid, which is counted as heat 1 of 1 and
    // marked as not divided.
    Inschrijving(o, 7);
    Inschrijving(o, 3);
    EXPECT_EQ(DrukAlles(), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    EXPECT_EQ(Koppen(0, "Meisjes D - "),
              (Teksten{"Meisjes D - 60m - serie: 1 van 1 NIET INGEDEELD"}));
    Teksten verwacht = kSprintKoppen;
    // The two zeros are the heat and the lane. Number 7 comes before 3, so the rows are not sorted
    // by start number.
    for (const char* cel :
         {"0", "0", "7", "Aalders, Eva", "Phanos", "0", "0", "3", "Bakker, Iris", "Phanos"}) {
        verwacht.push_back(cel);
    }
    EXPECT_EQ(OnderKop(0, "Meisjes D - 60m - serie: 1 van 1 NIET INGEDEELD"), verwacht);
}

TEST_F(JurylijstTest, SeriesInVolgordeEnNietIngedeeldAlsLaatste) {
    TCategorie& c = Categorie("Senioren");
    for (int i = 1; i <= 5; ++i) {
        // The number doubles as the first name, which makes "Loper, 4" unique.
        Deelnemer(c, i, "Loper", std::to_string(i).c_str());
    }
    TOnderdeel& o = Onderdeel(c, "100m", Type::Sprint);
    // Heat 1 gets number 4 in lane 3 and number 2 in lane 5, heat 2 gets number 5 in lane 1 and
    // number 1 in lane 4. Number 3 has no heat, and its group is counted as the third.
    Inschrijving(o, 1, 2, 4);
    Inschrijving(o, 2, 1, 5);
    Inschrijving(o, 3, 0, 0);
    Inschrijving(o, 4, 1, 3);
    Inschrijving(o, 5, 2, 1);
    DrukAlles();
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(Koppen(0, "Senioren - "),
              (Teksten{"Senioren - 100m - serie: 1 van 3", "Senioren - 100m - serie: 2 van 3",
                       "Senioren - 100m - serie: 3 van 3 NIET INGEDEELD"}));
    // Within a heat the rows follow the lanes.
    auto startnummers = [&](const std::string& kop) {
        Teksten r;
        const Teksten cellen = OnderKop(0, kop);
        // Skips the column names and the first row's heat and lane, then jumps from row to row.
        for (std::size_t i = kSprintKoppen.size() + 2; i < cellen.size(); i += 5) {
            r.push_back(cellen[i]);
        }
        return r;
    };
    EXPECT_EQ(startnummers("Senioren - 100m - serie: 1 van 3"), (Teksten{"4", "2"}));
    EXPECT_EQ(startnummers("Senioren - 100m - serie: 2 van 3"), (Teksten{"5", "1"}));
    EXPECT_EQ(startnummers("Senioren - 100m - serie: 3 van 3 NIET INGEDEELD"), (Teksten{"3"}));
}

TEST_F(JurylijstTest, EenOntbrekendeSerieLaatDeVolgendeNietWeg) {
    struct Geval {
        const char* naam;
        // A 0 stands for a runner without a heat.
        std::vector<int> series; // the heat of runner 1, 2, ...
        Teksten koppen;
        std::vector<Teksten> startnummers; // under each header
    };
    // A heading keeps the heat's own number, even when a lower one is empty. The total is the
    // highest heat number, plus one when there are runners without a heat: {1, 3} gives "van 3"
    // and {3, 0, 1, 3} gives "van 4".
    const std::vector<Geval> gevallen = {
        {"serie 2 leeggemaakt",
         {1, 3},
         {"Senioren - 100m - serie: 1 van 3", "Senioren - 100m - serie: 3 van 3"},
         {{"1"}, {"2"}}},
        {"en nog niet ingedeeld",
         {3, 0, 1, 3},
         {"Senioren - 100m - serie: 1 van 4", "Senioren - 100m - serie: 3 van 4",
          "Senioren - 100m - serie: 4 van 4 NIET INGEDEELD"},
         {{"3"}, {"1", "4"}, {"2"}}},
        {"alleen serie 2", {2, 2}, {"Senioren - 100m - serie: 2 van 2"}, {{"1", "2"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        p.Wedstrijd->Categorieen.clear();
        TCategorie& c = Categorie("Senioren");
        TOnderdeel& o = Onderdeel(c, "100m", Type::Sprint);
        for (std::size_t i = 0; i < g.series.size(); ++i) {
            const auto nummer = static_cast<std::int32_t>(i + 1);
            Deelnemer(c, nummer, "Loper", std::to_string(nummer).c_str());
            // The start number also serves as the lane, so within a heat the rows come in order of
            // start number.
            Inschrijving(o, nummer, g.series[i], nummer);
        }
        DrukAlles();
        ASSERT_EQ(d.Paginas.size(), 1u);
        ASSERT_EQ(Koppen(0, "Senioren - "), g.koppen);
        for (std::size_t k = 0; k < g.koppen.size(); ++k) {
            const Teksten cellen = OnderKop(0, g.koppen[k]);
            Teksten nummers;
            for (std::size_t i = kSprintKoppen.size() + 2; i < cellen.size(); i += 5) {
                nummers.push_back(cellen[i]);
            }
            EXPECT_EQ(nummers, g.startnummers[k]) << g.koppen[k];
        }
    }
}

TEST_F(JurylijstTest, RichtingNaarDeBreedteVanHetRaster) {
    // The page is turned only when the grid becomes too wide for portrait, so each case varies
    // something that changes the number of columns.
    struct Geval {
        const char* naam;
        std::uint8_t type;
        int wedstrijdType;
        int pogingen;
        int finalePogingen;
        Orientatie richting;
    };
    // Three plus three attempts still fit upright, six plus three do not. In a meet of type 1 the
    // final attempts are dropped, and then six fit upright as well.
    const std::vector<Geval> gevallen = {
        {"3 en 3 pogingen", Type::Werpen, 2, 3, 3, Orientatie::Staand},
        {"6 en 3 pogingen", Type::Werpen, 2, 6, 3, Orientatie::Liggend},
        {"6 pogingen verspringen", Type::Springen, 2, 6, 3, Orientatie::Liggend},
        {"6 pogingen zonder finale", Type::Werpen, 1, 6, 3, Orientatie::Staand},
        {"hoogspringen", Type::HoogPolshoog, 2, 3, 3, Orientatie::Liggend},
        {"sprint", Type::Sprint, 2, 0, 0, Orientatie::Staand},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        p.Wedstrijd->Categorieen.clear();
        p.Wedstrijd->WedstrijdType = static_cast<std::uint8_t>(g.wedstrijdType);
        TCategorie& c = Categorie("Heren");
        Deelnemer(c, 1, "Werper", "Wim");
        TOnderdeel& o = Onderdeel(c, "Onderdeel", g.type);
        o.AantalPogingen = static_cast<std::uint8_t>(g.pogingen);
        o.AantalPogingenFinale = static_cast<std::uint8_t>(g.finalePogingen);
        Inschrijving(o, 1, 1, 1);
        ASSERT_EQ(DrukAlles(), 1);
        ASSERT_EQ(d.Paginas.size(), 1u);
        EXPECT_EQ(d.Paginas[0].Richting, g.richting);
        // Nothing reaches into the page's right margin.
        double rechts = 0;
        for (const auto& l : d.Paginas[0].Lijnen) {
            // Both ends are compared because a line may have been drawn in either direction.
            rechts = std::max({rechts, l.X1, l.X2});
        }
        for (const auto& t : d.Paginas[0].Teksten) {
            // Uses the width of the text's box, not that of the letters, so a short text in a box
            // that is too wide fails as well.
            rechts = std::max(rechts, t.X + t.Breedte);
        }
        EXPECT_LE(rechts, d.Paginas[0].Breedte() - 10);
    }
}

TEST_F(JurylijstTest, TweeGroepenElkOpEenEigenPagina) {
    TCategorie& c = Categorie("Jongens C");
    for (int i = 1; i <= 4; ++i) {
        Deelnemer(c, i, "Werper", std::to_string(i).c_str());
    }
    TOnderdeel& o = Onderdeel(c, "Kogelstoten", Type::Werpen);
    o.AantalGroepen = 2;
    o.AantalPogingen = 4;
    // The last argument is the group: numbers 2 and 3 go to group 1, numbers 1 and 4 to group 2.
    Inschrijving(o, 1, 1, 1, 2);
    Inschrijving(o, 2, 1, 2, 1);
    Inschrijving(o, 3, 1, 1, 1);
    Inschrijving(o, 4, 1, 2, 2);
    EXPECT_EQ(DrukAlles(), 1);
    // The return value counts sheets per event and not pages: one event, but a page for each
    // group.
    ASSERT_EQ(d.Paginas.size(), 2u);
    for (std::size_t g = 0; g < 2; ++g) {
        const std::string nummer = std::to_string(g + 1);
        const TekstItem* categorie = Zoek(g, "Jongens C - Groep " + nummer);
        ASSERT_NE(categorie, nullptr) << g;
        EXPECT_EQ(categorie->X, 20 + 115);
        // The longer prefix leaves out the "Jongens C - Groep" text in the head block, which
        // starts the same way.
        EXPECT_EQ(Koppen(g, "Jongens C - Kogel"),
                  (Teksten{"Jongens C - Kogelstoten GROEP " + nummer}));
    }
    // Field rows: name, club, start number.
    const Teksten groep2 = OnderKop(1, "Jongens C - Kogelstoten GROEP 2");
    // Three columns for name, club and start number, four attempts, the result, and two more at
    // the end make 10. The 6 texts after them are two rows of three filled cells.
    const std::size_t kolommen = 3 + 4 + 1 + 2; // no final attempts
    ASSERT_EQ(groep2.size(), kolommen + 6);
    EXPECT_EQ(Teksten(groep2.begin() + kolommen, groep2.end()),
              (Teksten{"Werper, 1", "Phanos", "1", "Werper, 4", "Phanos", "4"}));
}

TEST_F(JurylijstTest, PogingenEnFinaleKolommen) {
    // Each case gives the attempts set on the event and the columns and finalists text that must
    // follow from them.
    struct Geval {
        const char* naam;
        int wedstrijdType;
        std::uint8_t meerkamp;
        int pogingen;
        int finalePogingen;
        Teksten pogingKoppen; // the columns between "startnr" and "Uitslag"
        const char* finalisten;
    };
    // Zero attempts means not filled in: the sheet then uses 3 and 3, and the 5 final attempts
    // given are ignored. Final attempts are numbered on from the first ones with the column "BP"
    // in between, so 4 and 2 give Pog1 to Pog4, BP, Pog5 and Pog6. Both a meet of type 1 and a
    // combined event leave out the final.
    const std::vector<Geval> gevallen = {
        {"zonder pogingen: 3 en 3",
         2,
         0,
         0,
         5,
         {"Pog1", "Pog2", "Pog3", "BP", "Pog4", "Pog5", "Pog6"},
         "8 (3) pogingen"},
        {"eigen aantallen",
         2,
         0,
         4,
         2,
         {"Pog1", "Pog2", "Pog3", "Pog4", "BP", "Pog5", "Pog6"},
         "8 (2) pogingen"},
        {"competitie zonder finale", 1, 0, 3, 3, {"Pog1", "Pog2", "Pog3"}, "geen finale"},
        {"meerkamp zonder finale", 2, 1, 0, 0, {"Pog1", "Pog2", "Pog3"}, "geen finale"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        p.Wedstrijd->Categorieen.clear();
        p.Wedstrijd->WedstrijdType = static_cast<std::uint8_t>(g.wedstrijdType);
        TCategorie& c = Categorie("Heren");
        Deelnemer(c, 1, "Werper", "Wim");
        TOnderdeel& o = Onderdeel(c, "Discuswerpen", Type::Werpen);
        o.IsMeerkamp = g.meerkamp;
        o.AantalPogingen = static_cast<std::uint8_t>(g.pogingen);
        o.AantalPogingenFinale = static_cast<std::uint8_t>(g.finalePogingen);
        Inschrijving(o, 1, 1, 1);
        // This test calls the sheet directly, so it must do the preparation itself: empty the list
        // of results and fill it from the event before PrintJuryLijst is called.
        p.Uitslagen.clear();
        VulUitslagenLijst(p, o, true, false);
        PrintJuryLijst(a, p, o, "Heren", "", false, true);
        const Teksten cellen = OnderKop(0, "Heren - Discuswerpen");
        const auto aantal = static_cast<std::ptrdiff_t>(g.pogingKoppen.size());
        // The first three column names are name, club and start number; the attempts follow
        // directly.
        Teksten koppen(cellen.begin() + 3, cellen.begin() + 3 + aantal);
        EXPECT_EQ(koppen, g.pogingKoppen);
        EXPECT_EQ(cellen.at(3 + g.pogingKoppen.size()), "Uitslag");
        ASSERT_NE(Zoek(0, g.finalisten), nullptr);
        if (g.pogingen == 0) {
            // The event keeps what its sheet showed.
            EXPECT_EQ(o.AantalPogingen, 3);
            // Also 3, although the case had put 5 here: both numbers are written back together.
            EXPECT_EQ(o.AantalPogingenFinale, 3);
            EXPECT_NE(Zoek(0, "3"), nullptr);
        }
    }
}

TEST_F(JurylijstTest, KopblokVanEenWorp) {
    TCategorie& c = Categorie("Meisjes B");
    Deelnemer(c, 11, "Smit", "Anna");
    TOnderdeel& o = Onderdeel(c, "Speerwerpen", Type::Werpen);
    // The date of the meet is day 1, so day 2 of a meet that starts on 05-06-2026 is printed as
    // 06-06-2026.
    o.Dag = 2;
    // Of the two start times only the first, 14.30, appears in the head block.
    o.Tijdstippen = {Tekst<10>("14.30"), Tekst<10>("16.00")};
    o.Locatie = "Veld 2";
    o.AantalPogingen = 3;
    o.AantalPogingenFinale = 3;
    o.AantalAtletenInFinale = 6;
    o.GewichtMateriaal = "500 gr";
    o.NederlandsRecord = "58.12";
    Inschrijving(o, 11, 1, 1);
    DrukAlles();
    ASSERT_EQ(d.Paginas.size(), 1u);
    const Teksten t = TekstenVan(0);
    // Labels and their values alternate, so 19 texts end at the label "Gewicht:", whose value is
    // then at index 19.
    const Teksten kop(t.begin(), t.begin() + 19);
    EXPECT_EQ(kop,
              (Teksten{"Datum:", "06-06-2026", "Onderdeel:", "Speerwerpen", "Aanvang:", "14.30",
                       "Wedstrijd:", "Clubkampioenschap / AV Snel", "Locatie:", "Veld 2",
                       "Categorie:", "Meisjes B", "Pogingen:", "3", "Kwalificatie:", "n.v.t.",
                       "Finalisten:", "6 (3) pogingen", "Gewicht:"}));
    EXPECT_EQ(t.at(19), "500 gr");
    EXPECT_EQ(t.at(20), "Nederlandsrecord:");
    EXPECT_EQ(t.at(21), "58.12");
    EXPECT_EQ(t.at(22), kLegendaVeld);
    EXPECT_EQ(t.at(23), "Meisjes B - Speerwerpen");
    const auto& items = d.Paginas[0].Teksten;
    // Taken from the Afdruk itself, so the expected heights follow the line height in use.
    const double regel = a.RegelHoogte();
    // Four columns at PrintX, + 26, + 80 and + 115 mm, one line apart.
    const std::vector<double> kolommen = {0, 26, 80, 115};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(items[i].X, 20 + kolommen[i]);
        EXPECT_DOUBLE_EQ(items[i].Y, 15);
        EXPECT_TRUE(items[i].Vet);
    }
    // Four texts fill a line, which makes index 4 the first text of the second line.
    EXPECT_NEAR(items[4].Y, 15 + regel, 1e-9);
    // Five full lines take up indices 0 to 19. The record therefore starts the sixth line, and it
    // stands in the third column: 20 + 80 = 100.
    EXPECT_DOUBLE_EQ(items[20].X, 100);
    EXPECT_NEAR(items[20].Y, 15 + 5 * regel, 1e-9);
    // An empty line, the legend, its rule, another empty line.
    EXPECT_NEAR(items[22].Y, 15 + 7 * regel, 1e-9);
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(d.Paginas[0].Lijnen.empty());
    const LijnItem& streep = d.Paginas[0].Lijnen.front();
    EXPECT_NEAR(streep.Y1, 15 + 8.5 * regel, 1e-9);
    EXPECT_EQ(streep.X1, 20);
    EXPECT_EQ(streep.X2, 200);
    EXPECT_NEAR(items[23].Y, 15 + 10 * regel, 1e-9);
}

TEST_F(JurylijstTest, KopblokEnRasterVanHoogspringen) {
    TCategorie& c = Categorie("Jongens A");
    Deelnemer(c, 4, "Hoog", "Hans");
    TOnderdeel& o = Onderdeel(c, "Hoogspringen", Type::HoogPolshoog);
    o.AantalPogingen = 3;
    // High jump has its own field for attempts per height; the sheet shows this 2 after
    // "Pogingen/hoogte:".
    o.AantalPogingenPerHoogte = 2;
    o.KwalificatieEis = "1.60";
    o.Aanvangshoogte = "120";
    // Two fixed heights and then a step. After the starting height of 120 the columns read 130,
    // 135 and then 135 + 3 = 138.
    o.Vervolghoogten = "130,135,+3";
    // A new event has a start time that prints as "0.00"; only an emptied list leaves the value
    // out, which moves "Wedstrijd:" up to index 5.
    o.Tijdstippen.clear();
    Inschrijving(o, 4, 1, 1);
    DrukAlles();
    ASSERT_EQ(d.Paginas.size(), 1u);
    // The sixteen height columns need a landscape page.
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
    const Teksten t = TekstenVan(0);
    // No start time: "Aanvang:" without a value.
    EXPECT_EQ(t.at(4), "Aanvang:");
    EXPECT_EQ(t.at(5), "Wedstrijd:");
    for (const char* tekst : {"1.60", "Pogingen/hoogte:", "2", kLegendaHoog}) {
        EXPECT_NE(std::find(t.begin(), t.end(), tekst), t.end()) << tekst;
    }
    // The weight belongs to throwing events and must not appear for a jump.
    EXPECT_EQ(std::find(t.begin(), t.end(), "Gewicht:"), t.end());
    const Teksten cellen = OnderKop(0, "Jongens A - Hoogspringen");
    EXPECT_EQ(Teksten(cellen.begin(), cellen.begin() + 7),
              (Teksten{"naam", "vereniging", "startnr", "120", "130", "135", "138"}));
    // Counted from the end: the last two column names and then the one athlete's three filled
    // cells. The cells under the heights are empty and add no texts.
    EXPECT_EQ(Teksten(cellen.end() - 5, cellen.end()),
              (Teksten{"hoogte", "plaats", "Hoog, Hans", "Phanos", "4"}));
    // The widest grid ends inside the page's right margin.
    double rechts = 0;
    for (const auto& l : d.Paginas[0].Lijnen) {
        rechts = std::max({rechts, l.X1, l.X2});
    }
    EXPECT_LE(rechts, d.Paginas[0].Breedte() - 10);
}

TEST_F(JurylijstTest, KopblokVanLopen) {
    // Whether the hurdle height is expected depends on the type alone, because the event below has
    // that height filled in each time.
    struct Geval {
        std::uint8_t type;
        bool hordenHoogte;
    };
    for (const Geval& g : {Geval{Type::Sprint, false}, Geval{Type::HordenSprint, true},
                           Geval{Type::HordenLang, true}, Geval{Type::LoopTijd, false}}) {
        SCOPED_TRACE(static_cast<int>(g.type));
        TOnderdeel o("Horden");
        o.TypeOnderdeel = g.type;
        o.HordenHoogte = "76,2";
        // Removes the previous type's page, so that page 0 is the one opened by NieuwePreview on
        // the next line.
        d.Paginas.clear();
        a.NieuwePreview(Orientatie::Staand);
        // Called on an event that belongs to no category, which shows that the head block needs
        // only the meet, the event and the texts passed in.
        PrintJuryKop(a, *p.Wedstrijd, o, "Dames", "12.95", 1, 255);
        const Teksten t = TekstenVan(0);
        // "Locatie:" has no value behind it because the event has no location, so the label of the
        // next field follows at once.
        Teksten verwacht = {"Datum:",   "05-06-2026", "Onderdeel:", "Horden",
                            "Aanvang:", "0.00",       "Wedstrijd:", "Clubkampioenschap / AV Snel",
                            "Locatie:", "Categorie:", "Dames"};
        if (g.hordenHoogte) {
            verwacht.insert(verwacht.end(), {"Hoogte:", "76,2"});
        }
        verwacht.insert(verwacht.end(), {"Nederlandsrecord:", "12.95"});
        EXPECT_EQ(t, verwacht);
        // The rule under the legend belongs to the field events; a running event has neither.
        EXPECT_TRUE(d.Paginas[0].Lijnen.empty());
        // The hurdle height takes a line of its own. PrintY must end on the first free line, since
        // the grid is drawn from there.
        const double regels = g.hordenHoogte ? 6 : 5;
        EXPECT_NEAR(a.PrintY, 15 + regels * a.RegelHoogte(), 1e-9);
    }
}

TEST_F(JurylijstTest, MeerkampDrukktZijnOnderdelenInVolgorde) {
    TCategorie& c = Categorie("Jongens B");
    Deelnemer(c, 1, "Kamp", "Kees");
    Deelnemer(c, 2, "Kamp", "Koen");
    TOnderdeel& mk = Onderdeel(c, "Vijfkamp", Type::Meerkamp);
    // Set before the parts are added, because Deel copies the flag to each of them.
    mk.IsMeerkamp = 1;
    mk.NederlandsRecord = "4321";
    Deel(mk, "80m", Type::Sprint);
    Deel(mk, "Verspringen", Type::Springen);
    Deel(mk, "Kogelstoten", Type::Werpen);
    // Entered only in the combined event, yet the runners must appear on the sheets of its parts.
    Inschrijving(mk, 1);
    Inschrijving(mk, 2);
    // One sheet for each part and none for the combined event itself.
    EXPECT_EQ(DrukAlles(), 3);
    ASSERT_EQ(d.Paginas.size(), 3u);
    const Teksten namen = {"80m", "Verspringen", "Kogelstoten"};
    for (std::size_t i = 0; i < 3; ++i) {
        const Teksten t = TekstenVan(i);
        // The head block opens with the date label, the date, the event label and then the event's
        // name, so index 3 tells which sheet this is.
        EXPECT_EQ(t.at(3), namen[i]);
        // Each part shows the record of the combined event.
        EXPECT_NE(std::find(t.begin(), t.end(), "4321"), t.end()) << i;
        EXPECT_EQ(Koppen(i, "Jongens B - ").size(), 1u);
    }
    EXPECT_NE(Zoek(1, "geen finale"), nullptr);
    EXPECT_NE(Zoek(0, "Kamp, Koen"), nullptr);
}

TEST_F(JurylijstTest, SamengevoegdeOnderdelenEnGekozenRonde) {
    TCategorie& meisjes = Categorie("Meisjes C");
    TCategorie& jongens = Categorie("Jongens C");
    Deelnemer(meisjes, 1, "Meis", "Mia");
    Deelnemer(jongens, 2, "Jong", "Jan");
    Deelnemer(jongens, 3, "Jong", "Joep");
    // Both 60m's merged, each with a final merged with the other's.
    for (TCategorie* c : {&meisjes, &jongens}) {
        TOnderdeel& o = Onderdeel(*c, "60m", Type::Sprint);
        // Both events point to category 0, event 0, so the girls' 60m is the one that leads and
        // also points to itself.
        o.SamenvoegenCategorie = 0;
        o.SamenvoegenOnderdeel = 0;
        // Different records show whose event the sheet is made from: the girls' 7.40 must be
        // printed.
        o.NederlandsRecord = c == &meisjes ? "7.40" : "7.10";
        o.Finale = 1;
        TOnderdeel& finale = Deel(o, "Finale", Type::Sprint);
        finale.SamenvoegenCategorie = 0;
        finale.SamenvoegenOnderdeel = 0;
        finale.SamenvoegenSubOnderdeel = 0;
    }
    TOnderdeel& m60 = *meisjes.Onderdelen[0];
    TOnderdeel& j60 = *jongens.Onderdelen[0];
    // One heat shared by the two categories: lane 3 for number 1 and lanes 4 and 5 for numbers 2
    // and 3. The rows must therefore read 1, 2, 3.
    Inschrijving(m60, 1, 1, 3);
    Inschrijving(j60, 2, 1, 4);
    Inschrijving(j60, 3, 1, 5);
    Inschrijving(*j60.Onderdelen[0], 3, 1, 4);

    // The three numbers are category, event and round, where -1 means the event itself. The
    // heading names only the leading category, although boys are in the grid too.
    EXPECT_EQ(DrukJuryLijsten(a, p, {{0, 0, -1}}), 1);
    const Teksten cellen = OnderKop(0, "Meisjes C - 60m - serie: 1 van 1");
    ASSERT_EQ(cellen.size(), kSprintKoppen.size() + 3 * 5);
    for (std::size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(cellen[kSprintKoppen.size() + r * 5 + 2], std::to_string(r + 1));
    }

    // The final of the girls has no entries of its own, the boys' one.
    p.HuidigeCategorie = 1;
    p.HuidigOnderdeel = 0;
    // The final is chosen through the girls' event, and the runner from the boys' final must still
    // be found.
    EXPECT_EQ(DrukJuryLijsten(a, p, {{0, 0, 0}}), 1);
    EXPECT_NE(Zoek(0, "Finale"), nullptr);
    EXPECT_NE(Zoek(0, "Jong, Joep"), nullptr);
    EXPECT_NE(Zoek(0, "7.40"), nullptr);
    // The selection is left as it was.
    EXPECT_EQ(p.HuidigeCategorie, 1);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
    // This one was not set by the test, so -1 is its starting value, which the printing of a round
    // must bring back.
    EXPECT_EQ(p.HuidigSubOnderdeel, -1);
}

TEST_F(JurylijstTest, LegeOnderdelenOvergeslagenBehalveMetRondes) {
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 1, "Loper", "Leo");
    Onderdeel(c, "Verspringen", Type::Springen); // no entries: no sheet
    // Has a round but no entries in either. When everything is printed it still gets a sheet,
    // unlike the Verspringen above.
    TOnderdeel& rondes = Onderdeel(c, "200m", Type::Sprint);
    rondes.Finale = 1;
    Deel(rondes, "Finale", Type::Sprint).AantalGroepen = 1;
    TOnderdeel& loop = Onderdeel(c, "800m", Type::LoopTijd);
    Inschrijving(loop, 1, 1, 1);
    // A chosen round without entries prints nothing either.
    EXPECT_EQ(DrukJuryLijsten(a, p, {{0, 1, 0}}), 0);
    EXPECT_TRUE(d.Paginas.empty());
    // The 200m and the 800m, in the order of the category.
    EXPECT_EQ(DrukAlles(), 2);
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(TekstenVan(0).at(3), "200m");
    EXPECT_EQ(TekstenVan(1).at(3), "800m");
    EXPECT_EQ(Koppen(1, "Senioren - "), (Teksten{"Senioren - 800m - serie: 1 van 1"}));
}

TEST_F(JurylijstTest, LangeSerieBegintOnderHetKopblok) {
    TCategorie& c = Categorie("Senioren");
    TOnderdeel& o = Onderdeel(c, "5000m", Type::LoopTijd);
    // Seventy runners in one heat do not fit on a page. The grid must still begin under the head
    // block and run on, not move as a whole to the next page.
    for (int i = 1; i <= 70; ++i) {
        Deelnemer(c, i, "Loper", std::to_string(i).c_str());
        Inschrijving(o, i, 1, i);
    }
    TOnderdeel& kort = Onderdeel(c, "1500m", Type::LoopTijd);
    for (int i = 1; i <= 50; ++i) {
        // Two heats of 25, each of which fits on a page by itself but not both under one head
        // block.
        Inschrijving(kort, i, i <= 25 ? 1 : 2, i);
    }
    DrukAlles();
    ASSERT_GE(d.Paginas.size(), 3u);
    EXPECT_EQ(Koppen(0, "Senioren - "), (Teksten{"Senioren - 5000m - serie: 1 van 1"}));
    EXPECT_EQ(TekstenVan(1).at(0), "serie"); // the grid goes on under its head
    // The 1500m starts a page; its second heat does not fit under the first.
    std::size_t begin = 0;
    // The fourth text of a sheet's first page is the event's name. Pages on which a grid goes on
    // start with the column names instead, so they do not match.
    while (begin < d.Paginas.size() && TekstenVan(begin).at(3) != "1500m") {
        ++begin;
    }
    // Makes sure that the event was found and that a page follows it, before both are read.
    ASSERT_LT(begin + 1, d.Paginas.size());
    EXPECT_EQ(Koppen(begin, "Senioren - "), (Teksten{"Senioren - 1500m - serie: 1 van 2"}));
    EXPECT_EQ(Koppen(begin + 1, "Senioren - "), (Teksten{"Senioren - 1500m - serie: 2 van 2"}));
    // The heat that moved to a new page starts at the very top, without a repeated head block.
    EXPECT_EQ(d.Paginas[begin + 1].Teksten.front().Y, 15);
}

} // namespace
} // namespace zul::afdruk
