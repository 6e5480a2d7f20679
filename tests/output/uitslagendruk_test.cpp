/*
 * Prints result lists for competitions built in memory and reads the tables back from the
 * positions of the texts on the pages. The fixture's helpers fill a category with participants,
 * events and results, DrukAlles or BouwAfdruk prints them, and Tabellen turns the pages into
 * header lines, column heads and rows that can be compared as plain texts. Results must be entered
 * before printing, and the pages belong to the last print run only. The tests go from plain lists
 * by heat through full results with attempts to combined events, and also watch page width,
 * orientation and page breaks.
 */
#include "output/uitslagendruk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "output/afdrukkeuze.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

using Regel = std::vector<std::string>;

// A printed table read back from the pages: the header lines above it,
// its column heads, and its data rows with an empty text for an empty
// cell. A table that runs over pages is one table.
struct Tabel {
    // Empty for a grid that is stacked under another, since the two share the header lines above
    // the first.
    std::vector<std::string> kop;
    // Holds the heads once, also when the head row is repeated on a following page.
    Regel kolommen;
    std::vector<Regel> rijen;
    std::size_t pagina = 0; // where it starts
};

// The user and the document are declared before the programme and the Afdruk that are built on
// them, because members are constructed in this order. MeerkampTest adds a combined event to the
// same base.
class UitslagendrukTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    void SetUp() override {
        p.Wedstrijd->Naam = "Clubkampioenschap";
        p.Wedstrijd->Vereniging = "AV Snel";
        p.Wedstrijd->Plaats = "Ede";
        // This is the date of day 1; a list of an event on day 2 must show 06-06-2026.
        p.Wedstrijd->Datum = "05-06-2026";
    }
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        // The one nameless team is where Deelnemer puts its participants, so a category has to be
        // made here before that helper can be used on it.
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    // Everyone is called Sam and belongs to the same club, so the tests tell participants apart by
    // surname and start number. The date of birth may also be just a year, which the lists treat
    // differently.
    static void Deelnemer(TCategorie& c, std::int32_t startnummer, const char* achternaam,
                          const char* geboortedatum = "14-03-2012") {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = "Sam";
        d->Achternaam = achternaam;
        d->Geboortedatum = geboortedatum;
        d->Vereniging = "Phanos";
        c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    // Enters the participant and fills in the result. A place of -1 means no place, and heat 0
    // means not yet put in a heat. The returned reference lets a test add wind, points or attempts
    // to the entry.
    static TPrestatie& Uitslag(TOnderdeel& o, std::int32_t startnummer, const char* prestatie,
                               int plaats = -1, int serie = 1, int groep = 1) {
        TPrestatie& pr = o.SchrijfIn(startnummer, 0);
        pr.Prestatie = prestatie;
        pr.Plaatsing = plaats;
        pr.Serie = static_cast<std::uint8_t>(serie);
        pr.Groep = static_cast<std::uint8_t>(groep);
        return pr;
    }
    // The empty choice stands for all events of the competition. The result counts events with
    // something printed, not tables: an event in two heats gives two tables but counts as 1. Each
    // call starts the document anew, so a test can print several times.
    int DrukAlles() { return DrukUitslagen(a, p, GekozenOnderdelen(*p.Wedstrijd, {})); }

    // The right edge of what the pages draw, against the widest page.
    // The right edge of the grids; the header lines above them are fitted
    // to the right margin and left out.
    double RechterRand() const {
        double rechts = 0;
        for (const Pagina& pagina : d.Paginas) {
            for (const TekstItem& t : pagina.Teksten) {
                // A header line is known by its right edge, which lies exactly at the header's
                // right margin. The tiny tolerance takes up rounding in adding X and width.
                if (std::abs(t.X + t.Breedte - (pagina.Breedte() - kKopRechterMarge)) > 1e-9) {
                    rechts = std::max(rechts, t.X + t.Breedte);
                }
            }
            // The lines count too, in both directions, since a grid's border can reach further
            // than its texts.
            for (const LijnItem& l : pagina.Lijnen) {
                rechts = std::max({rechts, l.X1, l.X2});
            }
        }
        return rechts;
    }

    // Walks through the texts in drawing order and sorts them into header lines, head cells and
    // data cells. A text without a width or ending at the header margin is a header line, a bold
    // one is a head cell, and the rest is data. This relies on a grid being drawn head row first,
    // then row by row.
    std::vector<Tabel> Tabellen() const {
        std::vector<Tabel> tabellen;
        std::vector<std::string> kop;
        // The left edges of the current grid's columns. Like the collected header lines it lives
        // outside the page loop, so rows on a next page still find their columns.
        std::vector<double> kolomX;
        for (std::size_t n = 0; n < d.Paginas.size(); ++n) {
            // No text lies at -1, so the first data cell on a page opens a new row, even if it
            // stands at the same height as the last row of the page before.
            double rijY = -1;
            bool inKopRij = false;
            // Header lines run to the right margin; grid cells end at
            // their column.
            const double kopEinde = d.Paginas[n].Breedte() - kKopRechterMarge;
            // A head row straight after data rows starts a grid stacked
            // under the one before, under the same header lines.
            bool naRijen = false;
            for (const TekstItem& t : d.Paginas[n].Teksten) {
                if (t.Breedte <= 0 || std::abs(t.X + t.Breedte - kopEinde) < 1e-9) {
                    kop.push_back(t.Tekst);
                    inKopRij = false;
                    naRijen = false;
                    continue;
                }
                if (t.Vet) {
                    // A head row opens a new table only after header lines or after data rows on
                    // the same page. The repeated heads at the top of a following page meet
                    // neither condition, so the rows below them join the table that was already
                    // there.
                    if (!kop.empty() || naRijen) {
                        tabellen.push_back({kop, {}, {}, n});
                        kop.clear();
                        kolomX.clear();
                        inKopRij = true;
                        naRijen = false;
                    }
                    // Heads that are merely repeated are passed over here; adding them would
                    // double the column list.
                    if (inKopRij) {
                        tabellen.back().kolommen.push_back(t.Tekst);
                        kolomX.push_back(t.X);
                    }
                    rijY = -1;
                    continue;
                }
                inKopRij = false;
                naRijen = true;
                Tabel& tabel = tabellen.back();
                // Cells of one row share their Y, so another Y means another row. The row starts
                // with an empty text for each column, and cells that were not drawn simply stay
                // empty. A row without a single text therefore leaves no trace in the result.
                if (t.Y != rijY) {
                    tabel.rijen.emplace_back(kolomX.size());
                    rijY = t.Y;
                }
                // The comparison is exact: a data cell has to start at precisely the same X as its
                // head.
                const auto k = std::find(kolomX.begin(), kolomX.end(), t.X);
                EXPECT_NE(k, kolomX.end()) << t.Tekst;
                if (k != kolomX.end()) {
                    tabel.rijen.back()[static_cast<std::size_t>(k - kolomX.begin())] = t.Tekst;
                }
            }
        }
        return tabellen;
    }
};

TEST_F(UitslagendrukTest, StandaardUitslagPerSerieBesteEerst) {
    TCategorie& c = Categorie("Meisjes D");
    Deelnemer(c, 1, "Aalders");
    Deelnemer(c, 2, "Bakker");
    Deelnemer(c, 3, "Claes", "2012");
    Deelnemer(c, 4, "Dekker");
    TOnderdeel& sprint = Onderdeel(c, "60m", Type::Sprint);
    // Day 2 moves the date in the header one day on from the start of the competition.
    sprint.Dag = 2;
    Uitslag(sprint, 1, "9.12", 2, 1).Wind = "+1.2";
    Uitslag(sprint, 2, "8.95", 1, 1).Wind = "+1.2";
    Uitslag(sprint, 3, "DNS", -1, 2);
    Uitslag(sprint, 4, "9.40", 1, 2).Wind = "-0.4";
    EXPECT_EQ(DrukAlles(), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    const auto tabellen = Tabellen();
    // One event, but a table for each heat with its own header lines.
    ASSERT_EQ(tabellen.size(), 2u);
    EXPECT_EQ(tabellen[0].kop,
              (std::vector<std::string>{"Clubkampioenschap - AV Snel - Ede", "06-06-2026",
                                        "UITSLAGEN: Meisjes D - 60m - serie: 1 van 2"}));
    EXPECT_EQ(tabellen[0].kolommen,
              (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging", "Resultaat", "wind"}));
    // Bakker was entered second and comes first, being faster with 8.95 against 9.12. The plain
    // list prints the date of birth as it was entered, be it a full date or a year.
    EXPECT_EQ(
        tabellen[0].rijen,
        (std::vector<Regel>{{"1", "2", "14-03-2012", "Bakker, Sam", "Phanos", "8.95", "+1.2"},
                            {"2", "1", "14-03-2012", "Aalders, Sam", "Phanos", "9.12", "+1.2"}}));
    EXPECT_EQ(tabellen[1].kop.back(), "UITSLAGEN: Meisjes D - 60m - serie: 2 van 2");
    // A result word like DNS has no place and comes last.
    EXPECT_EQ(tabellen[1].rijen,
              (std::vector<Regel>{{"1", "4", "14-03-2012", "Dekker, Sam", "Phanos", "9.40", "-0.4"},
                                  {"", "3", "2012", "Claes, Sam", "Phanos", "DNS", ""}}));
    // The header starts at the top of the page, the grid under its three lines.
    EXPECT_EQ(d.Paginas[0].Teksten[0].Y, 15);
    // The header lines take positions 0 to 2, so text 3 is the first head cell of the grid.
    EXPECT_EQ(d.Paginas[0].Teksten[3].Y, 27);
}

TEST_F(UitslagendrukTest, KolommenNaarWindGroepenEnPunten) {
    struct Geval {
        const char* naam;
        std::uint8_t windmeting;
        int groepen;
        bool competitie;
        std::uint8_t type;
        Regel extra; // the heads after "Resultaat"
    };
    const std::vector<Geval> gevallen = {
        {"zonder wind", 0, 1, false, Type::Sprint, {}},
        {"wind", 1, 1, false, Type::Sprint, {"wind"}},
        {"groepen", 0, 2, false, Type::Sprint, {"groep"}},
        {"competitie", 1, 1, true, Type::Sprint, {"wind", "ptn"}},
        {"alles", 1, 3, true, Type::Sprint, {"groep", "wind", "ptn"}},
        {"werpen in groepen", 0, 2, true, Type::Werpen, {"groep", "ptn"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case starts without categories, so that only its own event is printed.
        p.Wedstrijd->Categorieen.clear();
        // Type 1 is a competition with points; type 2 here is one without.
        p.Wedstrijd->WedstrijdType = g.competitie ? 1 : 2;
        TCategorie& c = Categorie("Junioren");
        Deelnemer(c, 1, "Aalders");
        TOnderdeel& o = Onderdeel(c, "Onderdeel", g.type);
        o.Windmeting = g.windmeting;
        o.AantalGroepen = g.groepen;
        // The points are there in every case, so whether they are printed depends on the kind of
        // competition and not on the data.
        Uitslag(o, 1, "9.12", 1).Punten = 512;
        ASSERT_EQ(DrukAlles(), 1);
        const auto tabellen = Tabellen();
        // Also with two or three groups there is one table: only group 1 has a participant, and
        // the others print nothing.
        ASSERT_EQ(tabellen.size(), 1u);
        Regel koppen{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging", "Resultaat"};
        koppen.insert(koppen.end(), g.extra.begin(), g.extra.end());
        EXPECT_EQ(tabellen[0].kolommen, koppen);
        ASSERT_EQ(tabellen[0].rijen.size(), 1u);
        const Regel& rij = tabellen[0].rijen[0];
        // Finds a cell by its head. The "-" means that the column is missing, which differs from a
        // column whose cell is empty.
        auto cel = [&](const char* kop) {
            const auto k = std::find(koppen.begin(), koppen.end(), kop);
            return k == koppen.end() ? std::string("-") : rij[std::size_t(k - koppen.begin())];
        };
        EXPECT_EQ(cel("groep"), g.groepen >= 2 ? "1" : "-");
        EXPECT_EQ(cel("ptn"), g.competitie ? "512" : "-");
    }
}

TEST_F(UitslagendrukTest, LoopOnderdeelInGroepenEnNietIngedeeld) {
    TCategorie& c = Categorie("Jongens C");
    for (int i = 1; i <= 4; ++i) {
        Deelnemer(c, i, ("Loper" + std::to_string(i)).c_str());
    }
    TOnderdeel& o = Onderdeel(c, "80m", Type::Sprint);
    o.AantalGroepen = 2;
    o.Windmeting = 0;
    Uitslag(o, 1, "11.0", 1, 1, 1);
    Uitslag(o, 2, "", -1, 0, 1); // no heat yet
    Uitslag(o, 3, "10.8", 1, 1, 2);
    Uitslag(o, 4, "10.9", 1, 2, 2);
    ASSERT_EQ(DrukAlles(), 1);
    std::vector<std::string> koppen;
    std::vector<std::vector<std::string>> startnummers;
    for (const Tabel& t : Tabellen()) {
        // The last header line names the event, heat and group, and column 1 holds the start
        // number. Together they show who was printed under which heading.
        koppen.push_back(t.kop.back());
        startnummers.emplace_back();
        for (const Regel& rij : t.rijen) {
            startnummers.back().push_back(rij[1]);
        }
    }
    // Group 1 has heats 0 and 1: heat 1, then for the missing second heat
    // the participant without a heat; group 2 its two heats.
    EXPECT_EQ(koppen, (std::vector<std::string>{
                          "UITSLAGEN: Jongens C - 80m - serie: 1 van 2 - GROEP 1",
                          "UITSLAGEN: Jongens C - 80m - serie: 2 van 2 - GROEP 1 NIET INGEDEELD",
                          "UITSLAGEN: Jongens C - 80m - serie: 1 van 2 - GROEP 2",
                          "UITSLAGEN: Jongens C - 80m - serie: 2 van 2 - GROEP 2"}));
    EXPECT_EQ(startnummers, (std::vector<std::vector<std::string>>{{"1"}, {"2"}, {"3"}, {"4"}}));
}

TEST_F(UitslagendrukTest, SeriesMetEenGatLatenNiemandWeg) {
    struct Geval {
        const char* naam;
        std::vector<int> series; // the heat of runner 1, 2, ...
        std::vector<std::string> koppen;
        std::vector<std::vector<std::string>> startnummers;
    };
    // The total is the highest heat, plus one if someone has no heat. With heats 1, 3 and 3 it is
    // 3, and the empty heat 2 is passed over while heat 3 keeps its number. With 0, 3 and 1 it
    // becomes 4, and the runner without a heat comes last as heat 4 of 4.
    const std::vector<Geval> gevallen = {
        {"serie 2 leeggemaakt",
         {1, 3, 3},
         {"UITSLAGEN: Heren - 100m - serie: 1 van 3", "UITSLAGEN: Heren - 100m - serie: 3 van 3"},
         {{"1"}, {"2", "3"}}},
        {"en nog niet ingedeeld",
         {0, 3, 1},
         {"UITSLAGEN: Heren - 100m - serie: 1 van 4", "UITSLAGEN: Heren - 100m - serie: 3 van 4",
          "UITSLAGEN: Heren - 100m - serie: 4 van 4 NIET INGEDEELD"},
         {{"3"}, {"2"}, {"1"}}},
        {"alleen serie 2", {2, 2}, {"UITSLAGEN: Heren - 100m - serie: 2 van 2"}, {{"1", "2"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        p.Wedstrijd->Categorieen.clear();
        TCategorie& c = Categorie("Heren");
        TOnderdeel& o = Onderdeel(c, "100m", Type::Sprint);
        o.Windmeting = 0;
        for (std::size_t i = 0; i < g.series.size(); ++i) {
            const auto nummer = static_cast<std::int32_t>(i + 1);
            Deelnemer(c, nummer, ("Loper" + std::to_string(nummer)).c_str());
            const std::string tijd = "11." + std::to_string(nummer);
            // All get place 1, but the times rise with the start number (11.1, 11.2, 11.3), which
            // fixes the order within a heat.
            Uitslag(o, nummer, tijd.c_str(), 1, g.series[i]);
        }
        ASSERT_EQ(DrukAlles(), 1);
        std::vector<std::string> koppen;
        std::vector<std::vector<std::string>> startnummers;
        for (const Tabel& t : Tabellen()) {
            koppen.push_back(t.kop.back());
            startnummers.emplace_back();
            for (const Regel& rij : t.rijen) {
                startnummers.back().push_back(rij[1]);
            }
        }
        EXPECT_EQ(koppen, g.koppen);
        EXPECT_EQ(startnummers, g.startnummers);
    }
}

TEST_F(UitslagendrukTest, VolledigeUitslagVerspringenMetWindregel) {
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 7, "Jansen", "03-05-1999");
    Deelnemer(c, 8, "Pieters", "2005");
    TOnderdeel& ver = Onderdeel(c, "Verspringen", Type::Springen);
    ver.UitslagenType = 2;
    ver.AantalPogingen = 3;
    ver.AantalPogingenFinale = 3;
    TPrestatie& j = Uitslag(ver, 7, "6.40", 1);
    j.Wind = "+0.3";
    // For a long jump the attempts are kept in pairs, a distance and then its wind. These six
    // texts are three attempts, which the list splits over two lines.
    j.Pogingen = {Tekst<10>("6.12"), Tekst<10>("+1.1"), Tekst<10>("6.40"),
                  Tekst<10>("+0.3"), Tekst<10>("X"),    Tekst<10>("+0.9")};
    Uitslag(ver, 8, "6.55", 2).Wind = "-0.2"; // no attempts kept
    ASSERT_EQ(DrukAlles(), 1);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0].kop.back(), "UITSLAGEN: Senioren - Verspringen");
    // Three attempts and three in the final give six attempt columns, although nobody has used the
    // last three.
    EXPECT_EQ(tabellen[0].kolommen,
              (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging", "pog 1", "pog 2", "pog 3",
                     "pog 4", "pog 5", "pog 6", "Resultaat"}));
    // The order follows the result and not the stored place: Pieters has place 2 but jumped 6.55
    // against 6.40 and stands first. Each participant takes two lines, the lower one with the
    // winds. The year of birth is cut to two digits, from a full date as well as from a single
    // year.
    EXPECT_EQ(
        tabellen[0].rijen,
        (std::vector<Regel>{
            {"2", "8", "05", "Pieters, Sam", "Phanos", "", "", "", "", "", "", "6.55"},
            {"", "", "", "", "", "", "", "", "", "", "", "-0.2"},
            {"1", "7", "99", "Jansen, Sam", "Phanos", "6.12", "6.40", "X", "", "", "", "6.40"},
            {"", "", "", "", "", "+1.1", "+0.3", "+0.9", "", "", "", "+0.3"}}));
}

TEST_F(UitslagendrukTest, VolledigeUitslagWerpenZonderWindregelMetPunten) {
    p.Wedstrijd->WedstrijdType = 1; // a competition: no final attempts, points
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 7, "Jansen");
    TOnderdeel& kogel = Onderdeel(c, "Kogelstoten", Type::Werpen);
    kogel.UitslagenType = 2;
    kogel.AantalPogingen = 3;
    kogel.AantalPogingenFinale = 3;
    TPrestatie& j = Uitslag(kogel, 7, "12.40", 1);
    j.Punten = 700;
    // A throw has no wind, so here each text is an attempt of its own, unlike the pairs of a long
    // jump.
    j.Pogingen = {Tekst<10>("12.10"), Tekst<10>("X"), Tekst<10>("12.40")};
    ASSERT_EQ(DrukAlles(), 1);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 1u);
    // The points come before the result here, whereas a plain list has them in its last column.
    EXPECT_EQ(tabellen[0].kolommen, (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging",
                                           "pog 1", "pog 2", "pog 3", "ptn", "Resultaat"}));
    EXPECT_EQ(tabellen[0].rijen, (std::vector<Regel>{{"1", "7", "12", "Jansen, Sam", "Phanos",
                                                      "12.10", "X", "12.40", "700", "12.40"}}));
}

TEST_F(UitslagendrukTest, VolledigeUitslagHoogspringenOnderDeHoogtes) {
    TCategorie& c = Categorie("Meisjes C");
    Deelnemer(c, 3, "Claes");
    Deelnemer(c, 4, "Dekker");
    TOnderdeel& hoog = Onderdeel(c, "Hoogspringen", Type::HoogPolshoog);
    hoog.UitslagenType = 2;
    // The heights take the place of numbered attempts as column heads.
    hoog.Hoogtes = {Tekst<4>("120"), Tekst<4>("125"), Tekst<4>("130")};
    // The attempts are pairs here as well, now a height followed by the marks made at it. Marks
    // are put under the column of their height. Dekker has no pair for 130, so that cell stays
    // empty.
    Uitslag(hoog, 3, "1.25", 1).Pogingen = {Tekst<10>("120"), Tekst<10>("O"),   Tekst<10>("125"),
                                            Tekst<10>("XO"),  Tekst<10>("130"), Tekst<10>("XXX")};
    Uitslag(hoog, 4, "1.20", 2).Pogingen = {Tekst<10>("120"), Tekst<10>("XXO"), Tekst<10>("125"),
                                            Tekst<10>("XXX")};
    ASSERT_EQ(DrukAlles(), 1);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0].kolommen, (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging",
                                           "120", "125", "130", "Resultaat"}));
    EXPECT_EQ(
        tabellen[0].rijen,
        (std::vector<Regel>{{"1", "3", "12", "Claes, Sam", "Phanos", "O", "XO", "XXX", "1.25"},
                            {"2", "4", "12", "Dekker, Sam", "Phanos", "XXO", "XXX", "", "1.20"}}));
}

TEST_F(UitslagendrukTest, VeleHoogtesPassenOpDeBladzijde) {
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 1, "Aalders");
    TOnderdeel& hoog = Onderdeel(c, "Polsstokhoog", Type::HoogPolshoog);
    hoog.UitslagenType = 2;
    for (int h = 0; h < 16; ++h) {
        // Sixteen heights from 300 to 450 in steps of 10.
        hoog.Hoogtes.emplace_back(std::to_string(300 + 10 * h));
    }
    Uitslag(hoog, 1, "4.50", 1);
    ASSERT_EQ(DrukAlles(), 1);
    const Pagina& pagina = d.Paginas.at(0);
    double rechts = 0;
    for (const TekstItem& t : pagina.Teksten) {
        // The header lines above the grid are fitted to the right margin.
        if (std::abs(t.X + t.Breedte - (pagina.Breedte() - kKopRechterMarge)) > 1e-9) {
            rechts = std::max(rechts, t.X + t.Breedte);
        }
    }
    // The grid may not run into the right margin of 20 mm.
    EXPECT_LE(rechts, pagina.Breedte() - 20);
    // Five columns describe the participant, so the sixteenth height has index 5 + 15, and its
    // head is 300 + 15 * 10 = 450.
    EXPECT_EQ(Tabellen().at(0).kolommen.at(5 + 15), "450");
}

TEST_F(UitslagendrukTest, TeVeelHoogtesOnderElkaarInTweeRasters) {
    TCategorie& c = Categorie("Mannen");
    Deelnemer(c, 1, "Aalders");
    Deelnemer(c, 2, "Bakker");
    TOnderdeel& hoog = Onderdeel(c, "Hoogspringen", Type::HoogPolshoog);
    hoog.UitslagenType = 2;
    std::vector<std::string> hoogtes;
    // From 100 to 220 in steps of 5 makes 25 heights, too many to stand side by side on one page.
    for (int h = 100; h <= 220; h += 5) {
        hoogtes.push_back(std::to_string(h));
        hoog.Hoogtes.emplace_back(hoogtes.back());
    }
    // Aalders clears every height at the first try, Bakker fails at 150.
    std::vector<Tekst<10>> pogingenA;
    std::vector<Tekst<10>> pogingenB;
    for (const std::string& h : hoogtes) {
        pogingenA.insert(pogingenA.end(), {Tekst<10>(h), Tekst<10>("O")});
        // Bakker gets no pairs above 150, so the cells there have to be empty in both grids.
        if (std::stoi(h) <= 150) {
            pogingenB.insert(pogingenB.end(), {Tekst<10>(h), Tekst<10>(h == "150" ? "XXX" : "XO")});
        }
    }
    Uitslag(hoog, 1, "2.20", 1).Pogingen = pogingenA;
    Uitslag(hoog, 2, "1.45", 2).Pogingen = pogingenB;
    ASSERT_EQ(DrukAlles(), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_LE(RechterRand(), d.Paginas[0].Breedte() - 20);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 2u);
    EXPECT_EQ(tabellen[0].kop.back(), "UITSLAGEN: Mannen - Hoogspringen");
    EXPECT_TRUE(tabellen[1].kop.empty()); // stacked under the first
    const Regel namen{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging"};
    std::vector<std::string> gedrukt;
    for (std::size_t t = 0; t < 2; ++t) {
        const Regel& koppen = tabellen[t].kolommen;
        // Besides the five name columns there must be at least two more, so that the last grid has
        // a height next to its result column.
        ASSERT_GT(koppen.size(), namen.size() + 1);
        EXPECT_EQ(Regel(koppen.begin(), koppen.begin() + 5), namen);
        // The result belongs only in the last grid, after all the heights.
        EXPECT_EQ(koppen.back() == "Resultaat", t == 1);
        ASSERT_EQ(tabellen[t].rijen.size(), 2u);
        EXPECT_EQ(tabellen[t].rijen[0][3], "Aalders, Sam");
        EXPECT_EQ(tabellen[t].rijen[1][3], "Bakker, Sam");
        // Leaves the result column out of the loop, as its head is not a number and std::stoi
        // would throw on it.
        const std::size_t eind = koppen.size() - (t == 1 ? 1 : 0);
        for (std::size_t k = 5; k < eind; ++k) {
            SCOPED_TRACE(koppen[k]);
            gedrukt.push_back(koppen[k]);
            const int hoogte = std::stoi(koppen[k]);
            EXPECT_EQ(tabellen[t].rijen[0][k], "O");
            EXPECT_EQ(tabellen[t].rijen[1][k], hoogte < 150 ? "XO" : (hoogte == 150 ? "XXX" : ""));
        }
    }
    // Every height once, in order, over the two grids.
    EXPECT_EQ(gedrukt, hoogtes);
    EXPECT_EQ(tabellen[1].rijen[0].back(), "2.20");
}

class MeerkampTest : public UitslagendrukTest {
  protected:
    // A combined event of three parts: 60m and Ver on day 1, Kogel on
    // `dagKogel`; three participants, two of them with equal totals.
    TOnderdeel& Meerkamp(int dagKogel) {
        TCategorie& c = Categorie("Meisjes B");
        Deelnemer(c, 1, "Aalders", "14-03-2010");
        Deelnemer(c, 2, "Bakker", "02-01-2010");
        Deelnemer(c, 3, "Claes", "20-11-2009");
        TOnderdeel& mk = Onderdeel(c, "Driekamp", Type::Meerkamp);
        mk.IsMeerkamp = 1;
        const char* namen[] = {"60m", "Ver", "Kogel"};
        const std::uint8_t typen[] = {Type::Sprint, Type::Springen, Type::Werpen};
        // The first two parts are always on day 1; the argument moves only the third, which
        // decides whether the event takes one day or two.
        for (int i = 0; i < 3; ++i) {
            mk.Onderdelen.push_back(std::make_unique<TOnderdeel>(namen[i]));
            mk.Onderdelen.back()->TypeOnderdeel = typen[i];
            mk.Onderdelen.back()->IsMeerkamp = 1;
            mk.Onderdelen.back()->Dag = static_cast<std::uint8_t>(i == 2 ? dagKogel : 1);
        }
        struct Deel {
            const char* prestatie;
            const char* wind;
            int punten;
        };
        // One row per participant with the three parts in order. The -1 says that there are no
        // points, as with a DNS.
        const std::vector<std::vector<Deel>> deelnemers = {
            {{"8.50", "+1.0", 800}, {"4.80", "-99", 600}, {"9.00", "", 500}},
            {{"8.20", "-0.5", 900}, {"5.10", "+2.1", 700}, {"DNS", "", -1}},
            {{"8.90", "+1.0", 700}, {"4.50", "", 550}, {"10.20", "", 650}},
        };
        for (int n = 0; n < 3; ++n) {
            // Entering someone in the combined event also makes an entry in each of its parts. The
            // parts must therefore exist already, and the last entry of a part belongs to the
            // participant just entered.
            TPrestatie& hoofd = mk.SchrijfIn(n + 1, 0);
            int totaal = 0;
            for (int i = 0; i < 3; ++i) {
                const Deel& deel = deelnemers[std::size_t(n)][std::size_t(i)];
                TPrestatie& pr = *mk.Onderdelen[std::size_t(i)]->Prestaties.back();
                pr.Prestatie = deel.prestatie;
                pr.Wind = deel.wind;
                pr.Punten = deel.punten;
                // Missing points count as 0 and not as -1. The totals become 800 + 600 + 500 =
                // 1900, 900 + 700 = 1600 and 700 + 550 + 650 = 1900.
                totaal += std::max(deel.punten, 0);
            }
            hoofd.Punten = totaal;
        }
        return mk;
    }
};

TEST_F(MeerkampTest, TweeDagenEenTabelPerDagMetPuntenEnPlaatsen) {
    TOnderdeel& mk = Meerkamp(2);
    ASSERT_EQ(DrukAlles(), 1);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 2u);
    // The header of a combined event gives the name of the competition without club and town, and
    // the date of the day in question.
    EXPECT_EQ(tabellen[0].kop,
              (std::vector<std::string>{"Clubkampioenschap", "05-06-2026",
                                        "UITSLAGEN: Meisjes B - Driekamp - dag 1"}));
    EXPECT_EQ(tabellen[1].kop,
              (std::vector<std::string>{"Clubkampioenschap", "06-06-2026",
                                        "UITSLAGEN: Meisjes B - Driekamp - dag 2"}));
    EXPECT_EQ(tabellen[0].kolommen,
              (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging", "60m", "Ver", "Punten"}));
    EXPECT_EQ(tabellen[1].kolommen,
              (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging", "Kogel", "Punten"}));
    // Totals 1900, 1900 and 1600: the equal totals share place 1, in list
    // order; winds follow a performance, "-99" and empty winds do not.
    EXPECT_EQ(
        tabellen[0].rijen,
        (std::vector<Regel>{
            {"1", "1", "14-03-2010", "Aalders, Sam", "Phanos", "8.50(+1.0)", "4.80", "1900"},
            {"", "", "", "", "", "800", "600", ""},
            {"1", "3", "20-11-2009", "Claes, Sam", "Phanos", "8.90(+1.0)", "4.50", "1900"},
            {"", "", "", "", "", "700", "550", ""},
            {"3", "2", "02-01-2010", "Bakker, Sam", "Phanos", "8.20(-0.5)", "5.10(+2.1)", "1600"},
            {"", "", "", "", "", "900", "700", ""}}));
    // The second day shows the same places and totals as the first, as they hold for the whole
    // event. There are five rows rather than six, because a line without any text cannot be read
    // back from the page.
    EXPECT_EQ(
        tabellen[1].rijen,
        (std::vector<Regel>{{"1", "1", "14-03-2010", "Aalders, Sam", "Phanos", "9.00", "1900"},
                            {"", "", "", "", "", "500", ""},
                            {"1", "3", "20-11-2009", "Claes, Sam", "Phanos", "10.20", "1900"},
                            {"", "", "", "", "", "650", ""},
                            {"3", "2", "02-01-2010", "Bakker, Sam", "Phanos", "DNS", "1600"}}));
    // Bakker's points line is there but empty, as a DNS has no points.
    ASSERT_EQ(a.PrintGrid.AantalRijen(), 6);
    // The grid itself still holds that line: seven empty cells, for five name columns, the one
    // part of this day and the total. PrintGrid keeps the grid that was printed last, here that of
    // day 2.
    EXPECT_EQ(a.PrintGrid.Rijen.back(), Regel(7));
    // The places are kept in the combined event's entries.
    std::vector<int> plaatsen;
    for (const auto& pr : mk.Prestaties) {
        plaatsen.push_back(pr->Plaatsing);
    }
    // In order of entry, not of printing. After the shared first place the next one is 3, and no
    // second place is given.
    EXPECT_EQ(plaatsen, (std::vector<int>{1, 3, 1}));
}

TEST_F(MeerkampTest, EenDagAlleenDag1EnGroepKolom) {
    TOnderdeel& mk = Meerkamp(1);
    mk.AantalGroepen = 2;
    // The first entry is that of Aalders, who would otherwise share the first place.
    mk.Prestaties[0]->Punten = -1; // no total yet: printed as 0
    ASSERT_EQ(DrukAlles(), 1);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0].kop.back(), "UITSLAGEN: Meisjes B - Driekamp - dag 1");
    EXPECT_EQ(tabellen[0].kolommen, (Regel{"Plaats", "Startnr", "gebjr", "Naam", "Vereniging",
                                           "Grp", "60m", "Ver", "Kogel", "Punten"}));
    ASSERT_EQ(tabellen[0].rijen.size(), 6u);
    // Two lines per participant put the third one at rows 4 and 5. With 1900 for Claes, 1600 for
    // Bakker and 0 for Aalders, start number 1 ends up there with place 3.
    EXPECT_EQ(tabellen[0].rijen[4][1], "1");
    EXPECT_EQ(tabellen[0].rijen[4][5], "1");
    EXPECT_EQ(tabellen[0].rijen[4].back(), "0");
    EXPECT_EQ(tabellen[0].rijen[4][0], "3");
}

TEST_F(UitslagendrukTest, MeerkampMetVeelDelenOpEenDagPastOpDeBladzijde) {
    struct Geval {
        int delen;
        bool groep;
        std::size_t rasters;
    };
    // The cases lie around the point where one grid no longer suffices: six parts still fit, even
    // with a group column, while seven are split over two grids.
    for (const Geval& g : {Geval{5, false, 1}, Geval{6, true, 1}, Geval{7, false, 2},
                           Geval{10, false, 2}, Geval{10, true, 2}}) {
        SCOPED_TRACE(std::to_string(g.delen) + (g.groep ? " met groep" : ""));
        p.Wedstrijd->Categorieen.clear();
        TCategorie& c = Categorie("Heren");
        TOnderdeel& mk = Onderdeel(c, "Tienkamp", Type::Meerkamp);
        mk.IsMeerkamp = 1;
        mk.AantalGroepen = g.groep ? 2 : 1;
        std::vector<std::string> namen;
        for (int i = 1; i <= g.delen; ++i) {
            namen.push_back("Deel" + std::to_string(i));
            mk.Onderdelen.push_back(std::make_unique<TOnderdeel>(namen.back()));
            mk.Onderdelen.back()->TypeOnderdeel = Type::Sprint;
            mk.Onderdelen.back()->IsMeerkamp = 1;
            mk.Onderdelen.back()->Dag = 1;
        }
        for (int n = 1; n <= 3; ++n) {
            Deelnemer(c, n, ("Kamper" + std::to_string(n)).c_str());
            // The totals fall as the start number rises (4999, 4998, 4997), so participants are
            // printed in the order of their numbers.
            mk.SchrijfIn(n, 0).Punten = 5000 - n;
            for (int i = 0; i < g.delen; ++i) {
                TPrestatie& pr = *mk.Onderdelen[std::size_t(i)]->Prestaties.back();
                pr.Prestatie = "12.34";
                pr.Wind = "+1.2";
                // Every cell gets its own value, so that points under the wrong part or
                // participant are noticed: number 2 has 100 * 2 + 6 = 206 in the seventh part.
                pr.Punten = 100 * n + i;
            }
        }
        ASSERT_EQ(DrukAlles(), 1);
        ASSERT_EQ(d.Paginas.size(), 1u);
        EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
        EXPECT_LE(RechterRand(), d.Paginas[0].Breedte() - 20);
        const auto tabellen = Tabellen();
        ASSERT_EQ(tabellen.size(), g.rasters);
        EXPECT_EQ(tabellen[0].kop.back(), "UITSLAGEN: Heren - Tienkamp - dag 1");
        // The number of columns before the first part; the group adds one.
        const std::size_t vast = g.groep ? 6 : 5;
        std::vector<std::string> gedrukt;
        for (std::size_t t = 0; t < tabellen.size(); ++t) {
            const bool laatste = t + 1 == tabellen.size();
            const Regel& koppen = tabellen[t].kolommen;
            EXPECT_EQ(koppen.at(3), "Naam");
            EXPECT_EQ(koppen.back() == "Punten", laatste);
            const std::size_t eind = koppen.size() - (laatste ? 1 : 0);
            // A participant's performances over their points, in each grid.
            ASSERT_EQ(tabellen[t].rijen.size(), 6u);
            // Rows come in pairs, performances above and points below, so rows 2 and 3 belong to
            // start number 2.
            for (std::size_t r = 0; r < 6; r += 2) {
                const std::string nummer = std::to_string(r / 2 + 1);
                EXPECT_EQ(tabellen[t].rijen[r][1], nummer);
                for (std::size_t k = vast; k < eind; ++k) {
                    // The digits after "Deel" give the part, wherever the grid was split: "Deel7"
                    // becomes index 6.
                    const int deel = std::stoi(koppen[k].substr(4)) - 1;
                    EXPECT_EQ(tabellen[t].rijen[r][k], "12.34(+1.2)");
                    EXPECT_EQ(tabellen[t].rijen[r + 1][k],
                              std::to_string(100 * (r / 2 + 1) + deel));
                }
            }
            gedrukt.insert(gedrukt.end(), koppen.begin() + static_cast<std::ptrdiff_t>(vast),
                           koppen.begin() + static_cast<std::ptrdiff_t>(eind));
        }
        // All parts, once each and in order, over the one or two grids.
        EXPECT_EQ(gedrukt, namen);
        EXPECT_EQ(tabellen.back().rijen[0].back(), "4999");
    }
}

TEST_F(MeerkampTest, GekozenDeelIsEenGewoneLijstMetPunten) {
    Meerkamp(2);
    AfdrukKeuze keuze;
    // The numbers select the first category, its first event and within that the second part.
    keuze.posities = {{0, 0, 1}};
    ASSERT_EQ(BouwAfdruk(a, p, keuze), 1);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 1u);
    EXPECT_EQ(tabellen[0].kop.back(), "UITSLAGEN: Meisjes B - Ver");
    // On its own the part is printed like any other event, yet it keeps its points column,
    // although the competition was not set to be one with points.
    EXPECT_EQ(tabellen[0].kolommen.back(), "ptn");
    EXPECT_EQ(tabellen[0].rijen.at(0).back(), "700"); // 5.10, the best jump
}

TEST_F(MeerkampTest, PuntenKolomPerOnderdeel) {
    Meerkamp(1);
    TCategorie& c = *p.Wedstrijd->Categorieen[0];
    TOnderdeel& sprint = Onderdeel(c, "100m", Type::Sprint);
    Uitslag(sprint, 1, "13.1", 1).Punten = 12;
    TCategorie& c2 = Categorie("Jongens B");
    Deelnemer(c2, 9, "Vos");
    Uitslag(Onderdeel(c2, "Kogel", Type::Werpen), 9, "9.10", 1).Punten = 10;
    for (const bool competitie : {false, true}) {
        SCOPED_TRACE(competitie);
        p.Wedstrijd->WedstrijdType = competitie ? 1 : 2;
        // Three events: the combined one, the 100m and the Kogel of the second category. On one
        // day each of them gives a single table.
        ASSERT_EQ(DrukAlles(), 3);
        const auto tabellen = Tabellen();
        ASSERT_EQ(tabellen.size(), 3u);
        // The combined event before them gives the other events no points.
        for (std::size_t t = 1; t < 3; ++t) {
            const bool ptn = tabellen[t].kolommen.back() == "ptn";
            // Both events have points stored in both rounds of the loop, so only the type of
            // competition may decide about the column. The loop leaves out table 0, the combined
            // event, whose last column is its total.
            EXPECT_EQ(ptn, competitie) << tabellen[t].kop.back();
        }
    }
}

TEST_F(UitslagendrukTest, RichtingVanDeEersteLijstEnBredeLijstLiggend) {
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 1, "Aalders");
    Uitslag(Onderdeel(c, "100m", Type::Sprint), 1, "12.0", 1);
    TOnderdeel& ver = Onderdeel(c, "Verspringen", Type::Springen);
    ver.UitslagenType = 2;
    ver.AantalPogingen = 3;
    ver.AantalPogingenFinale = 3;
    Uitslag(ver, 1, "5.00", 1);
    Uitslag(Onderdeel(c, "200m", Type::Sprint), 1, "25.0", 1);
    TOnderdeel& hoog = Onderdeel(c, "Hoogspringen", Type::HoogPolshoog);
    Uitslag(hoog, 1, "1.50", 1);
    ASSERT_EQ(DrukAlles(), 4);
    // Portrait from the first list; the wide full results need a landscape
    // page, the lists after them go on it.
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    EXPECT_EQ(d.Paginas[1].Richting, Orientatie::Liggend);
    const auto tabellen = Tabellen();
    ASSERT_EQ(tabellen.size(), 4u);
    // Page numbers count from 0, so both the wide list and the last one stand on the second page.
    // The orientation does not go back to portrait after the wide list.
    EXPECT_EQ(tabellen[1].pagina, 1u);
    EXPECT_EQ(tabellen[3].pagina, 1u);

    // A vertical jump first turns the whole run to landscape.
    std::swap(c.Onderdelen.front(), c.Onderdelen.back());
    ASSERT_EQ(DrukAlles(), 4);
    // Now that the first page is landscape, the wide list fits on it as well and no change of page
    // is needed.
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
}

TEST_F(UitslagendrukTest, OnderdeelMetRondesPerRondeOnderEigenNaam) {
    TCategorie& c = Categorie("Senioren");
    for (int i = 1; i <= 3; ++i) {
        Deelnemer(c, i, ("Loper" + std::to_string(i)).c_str());
    }
    TOnderdeel& o = Onderdeel(c, "100m", Type::Sprint);
    o.Finale = 1;
    o.Windmeting = 0;
    // The rounds carry their full name. It replaces the name of the event in the heading, which
    // would otherwise read 100m twice.
    for (const char* ronde : {"100m - 1/2 finale", "100m - finale"}) {
        o.Onderdelen.push_back(std::make_unique<TOnderdeel>(ronde));
        o.Onderdelen.back()->TypeOnderdeel = Type::Sprint;
        o.Onderdelen.back()->Windmeting = 0;
    }
    // The results on the event itself belong to its first round and are printed under the plain
    // name.
    Uitslag(o, 1, "11.5", 2);
    Uitslag(o, 2, "11.2", 1);
    Uitslag(o, 3, "11.9", 3);
    TOnderdeel& finale = *o.Onderdelen[1];
    finale.Prestaties.push_back(std::make_unique<TPrestatie>(2));
    finale.Prestaties.back()->Prestatie = "11.0";
    finale.Prestaties.back()->Plaatsing = 1;
    finale.Prestaties.back()->Serie = 1;
    // The half finale has no entries: nothing of it is printed.
    ASSERT_EQ(DrukAlles(), 1);
    // Reduces the printed tables to heading and number of rows, which is enough to see which
    // rounds were printed. It reads the document at each call, so it can be used again after the
    // next print.
    auto koppenEnRijen = [&] {
        std::vector<std::pair<std::string, std::size_t>> r;
        for (const Tabel& t : Tabellen()) {
            r.emplace_back(t.kop.back(), t.rijen.size());
        }
        return r;
    };
    using Paren = std::vector<std::pair<std::string, std::size_t>>;
    EXPECT_EQ(koppenEnRijen(),
              (Paren{{"UITSLAGEN: Senioren - 100m - serie: 1 van 1", 3},
                     {"UITSLAGEN: Senioren - 100m - finale - serie: 1 van 1", 1}}));

    // A chosen round prints that round alone.
    AfdrukKeuze keuze;
    // The third number picks the round: 1 is the final, 0 the half final.
    keuze.posities = {{0, 0, 1}};
    ASSERT_EQ(BouwAfdruk(a, p, keuze), 1);
    EXPECT_EQ(koppenEnRijen(),
              (Paren{{"UITSLAGEN: Senioren - 100m - finale - serie: 1 van 1", 1}}));
    keuze.posities = {{0, 0, 0}};
    EXPECT_EQ(BouwAfdruk(a, p, keuze), 0);
    // A choice without entries also clears the pages of the print before it.
    EXPECT_TRUE(d.Paginas.empty());
}

TEST_F(UitslagendrukTest, RegelsVanEenDeelnemerBlijvenBijElkaar) {
    TCategorie& c = Categorie("Senioren");
    TOnderdeel& ver = Onderdeel(c, "Verspringen", Type::Springen);
    ver.UitslagenType = 2;
    ver.AantalPogingen = 3;
    for (int i = 1; i <= 60; ++i) {
        Deelnemer(c, i, ("Springer" + std::to_string(i)).c_str());
        // One attempt with a wind gives each participant a results line and a wind line.
        Uitslag(ver, i, "5.00", i).Pogingen = {Tekst<10>("5.00"), Tekst<10>("+1.0")};
    }
    // A current event is set beforehand, because printing must leave it as it was; the last check
    // of this test looks at that.
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    p.HuidigSubOnderdeel = -1;
    ASSERT_EQ(DrukAlles(), 1);
    ASSERT_GT(d.Paginas.size(), 2u);
    // Every page continues with a participant's first line, never with the
    // wind line of one whose results stood on the page before.
    for (std::size_t n = 1; n < d.Paginas.size(); ++n) {
        const auto& teksten = d.Paginas[n].Teksten;
        // The repeated column heads are bold, so the first text that is not bold belongs to the
        // first data row on the page.
        const auto eerste =
            std::find_if(teksten.begin(), teksten.end(), [](const TekstItem& t) { return !t.Vet; });
        ASSERT_NE(eerste, teksten.end());
        // A results line begins with its place. A wind line has nothing in that column, so its
        // first text would lie further to the right and carry a "+".
        EXPECT_NEAR(eerste->X, 20.8, 1e-9) << "pagina " << n; // the place column
        EXPECT_EQ(eerste->Tekst.find('+'), std::string::npos) << "pagina " << n;
    }
    // Sixty participants with two lines each: no line was lost or doubled at the page breaks.
    EXPECT_EQ(Tabellen().at(0).rijen.size(), 120u);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
}

} // namespace
} // namespace zul::afdruk
