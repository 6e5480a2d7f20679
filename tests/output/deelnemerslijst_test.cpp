/*
 * Checks the participant lists printed per event: the name format, the choice of events, the order
 * of the entries, the columns and the page breaks. The fixture builds categories with a single
 * team. KiesOnderdelen turns a category and event choice into positions, DrukDeelnemerslijsten
 * prints a list for those that have entries, and the tests read the texts back in drawing order.
 * An entry finds its participant by start number, so both must be added with the same number.
 */
#include "output/deelnemerslijst.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

class DeelnemerslijstTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    void SetUp() override {
        p.Wedstrijd->Naam = "Clubkampioenschap";
        p.Wedstrijd->Vereniging = "AV Snel";
        p.Wedstrijd->Plaats = "Ede";
        p.Wedstrijd->Datum = "05-06-2026";
    }
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        // One unnamed team is enough: Deelnemer adds to Ploegen[0] and Inschrijving refers to it
        // with PloegNummer 0. Without this team Deelnemer would index an empty vector.
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    static void Deelnemer(TCategorie& c, std::int32_t startnummer, const char* achternaam,
                          const char* voornaam, const char* tussen = "") {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = voornaam;
        d->Tussenvoegsels = tussen;
        d->Achternaam = achternaam;
        d->Vereniging = "Phanos";
        c.Ploegen[0]->Deelnemers.push_back(std::move(d));
    }
    // The type passed here matters for the order of the list: in the tests below the highest mark
    // comes first for Werpen, the lowest time for Sprint.
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        return *c.Onderdelen.back();
    }
    static void Inschrijving(TOnderdeel& o, std::int32_t startnummer, const char* seed,
                             int groep = 1) {
        o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
        o.Prestaties.back()->PloegNummer = 0;
        o.Prestaties.back()->BestePrestatie = seed;
        o.Prestaties.back()->Groep = static_cast<std::uint8_t>(groep);
    }
    // Texts of a page in drawing order, the grid's cells row by row.
    std::vector<std::string> Teksten(std::size_t pagina) const {
        std::vector<std::string> r;
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            r.push_back(t.Tekst);
        }
        return r;
    }
};

// The comma follows the surname as soon as there is a first name or a prefix, and a missing part
// leaves no extra space. With a surname alone, the text comes out unchanged, even if it consists
// of numbers.
TEST_F(DeelnemerslijstTest, NaamTekst) {
    struct Geval {
        const char* voornaam;
        const char* tussen;
        const char* achternaam;
        const char* verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"Jan", "van", "Dijk", "Dijk, Jan van"},
        {"Jan", "", "Dijk", "Dijk, Jan"},
        {"", "de", "Boer", "Boer, de"},
        {"", "", "12 14 17 20", "12 14 17 20"},
    };
    for (const auto& g : gevallen) {
        THUitslagen rij;
        rij.Voornaam = g.voornaam;
        rij.Tussenvoegsels = g.tussen;
        rij.Achternaam = g.achternaam;
        EXPECT_EQ(NaamTekst(rij), g.verwacht);
    }
}

TEST_F(DeelnemerslijstTest, LijstOpBestePrestatieMetKopEnZonderGroepKolom) {
    TCategorie& c = Categorie("Meisjes D");
    Deelnemer(c, 1, "Aalders", "Eva");
    Deelnemer(c, 2, "Bakker", "Iris", "de");
    Deelnemer(c, 3, "Claes", "Noor");
    TOnderdeel& kogel = Onderdeel(c, "Kogelstoten", Type::Werpen);
    // Day 2 of the event moves the date in the header one day past the date of the competition.
    kogel.Dag = 2;
    Inschrijving(kogel, 1, "7.10");
    Inschrijving(kogel, 2, "8.45");
    // An entry without a best mark goes to the end of the list, after 8.45 and 7.10. Its empty
    // cell draws no text, which is why the expected texts stop at the club.
    Inschrijving(kogel, 3, "");
    // A category with no event chosen differs from the position being printed, so a selection left
    // behind by the printing would show up in the checks at the end.
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = -1;
    EXPECT_EQ(DrukDeelnemerslijsten(a, p, KiesOnderdelen(*p.Wedstrijd, -1, -1)), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    const std::vector<std::string> verwacht = {"Clubkampioenschap - AV Snel - Ede",
                                               "06-06-2026",
                                               "Deelnemerslijst: Meisjes D - Kogelstoten",
                                               "startnr",
                                               "naam",
                                               "vereniging",
                                               "beste prest.",
                                               "2",
                                               "Bakker, Iris de",
                                               "Phanos",
                                               "8.45",
                                               "1",
                                               "Aalders, Eva",
                                               "Phanos",
                                               "7.10",
                                               "3",
                                               "Claes, Noor",
                                               "Phanos"};
    EXPECT_EQ(Teksten(0), verwacht);
    const auto& t = d.Paginas[0].Teksten;
    EXPECT_EQ(t[0].X, 20);
    EXPECT_EQ(t[0].Y, 15);
    EXPECT_EQ(t[3].Y, 27); // the grid under three header lines
    // The window's selection is left as it was.
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigOnderdeel, -1);
}

TEST_F(DeelnemerslijstTest, GroepKolomBijTweeGroepenEnLegeOnderdelenOvergeslagen) {
    TCategorie& c = Categorie("Jongens C");
    Deelnemer(c, 5, "Smit", "Tom");
    Deelnemer(c, 6, "Vos", "Bas");
    // This event comes first in the category, so skipping it must cost neither a page nor a title,
    // and it is not included in the returned count of 1.
    Onderdeel(c, "Hoogspringen", Type::HoogPolshoog); // no entries: no list
    TOnderdeel& sprint = Onderdeel(c, "80m", Type::Sprint);
    sprint.AantalGroepen = 2;
    Inschrijving(sprint, 5, "10.9", 2);
    Inschrijving(sprint, 6, "10.5", 1);
    EXPECT_EQ(DrukDeelnemerslijsten(a, p, KiesOnderdelen(*p.Wedstrijd, 0, -1)), 1);
    const auto teksten = Teksten(0);
    // Three header lines, five column heads and two rows of five cells. Index 7 is thus the last
    // head, and the cells start at index 8.
    ASSERT_EQ(teksten.size(), 3u + 5 + 2 * 5);
    EXPECT_EQ(teksten[2], "Deelnemerslijst: Jongens C - 80m");
    EXPECT_EQ(teksten[7], "groep");
    EXPECT_EQ(std::vector<std::string>(teksten.begin() + 8, teksten.end()),
              (std::vector<std::string>{"6", "Vos, Bas", "Phanos", "10.5", "1", "5", "Smit, Tom",
                                        "Phanos", "10.9", "2"}));
}

TEST_F(DeelnemerslijstTest, VolgendeLijstOpNieuwePaginaAlsHijNietMeerPast) {
    TCategorie& c = Categorie("Senioren");
    for (int i = 1; i <= 60; ++i) {
        Deelnemer(c, i, "Loper", std::to_string(i).c_str());
    }
    // 30 entries take 31 rows; the second list does not fit below the first.
    for (const char* naam : {"100m", "200m", "400m"}) {
        TOnderdeel& o = Onderdeel(c, naam, Type::Sprint);
        const int aantal = std::string(naam) == "400m" ? 3 : 30;
        for (int i = 1; i <= aantal; ++i) {
            Inschrijving(o, i, "");
        }
    }
    // The return value counts lists, not pages. The first grid starts at 27 and takes 31 rows, for
    // which the cursor moves 164 + 4 mm to 195. The 82 mm left cannot hold another 31 rows of 4.76
    // mm, but on page 2 they are ample for the head and three rows of the 400m.
    EXPECT_EQ(DrukDeelnemerslijsten(a, p, KiesOnderdelen(*p.Wedstrijd, -1, -1)), 3);
    ASSERT_EQ(d.Paginas.size(), 2u);
    auto kopVan = [&](std::size_t pagina) {
        std::vector<std::string> koppen;
        for (const auto& t : d.Paginas[pagina].Teksten) {
            if (t.Tekst.rfind("Deelnemerslijst: ", 0) == 0) {
                koppen.push_back(t.Tekst);
            }
        }
        return koppen;
    };
    EXPECT_EQ(kopVan(0), (std::vector<std::string>{"Deelnemerslijst: Senioren - 100m"}));
    // 200m starts page 2 at the top; 400m, small, follows below it.
    EXPECT_EQ(kopVan(1), (std::vector<std::string>{"Deelnemerslijst: Senioren - 200m",
                                                   "Deelnemerslijst: Senioren - 400m"}));
    EXPECT_EQ(d.Paginas[1].Teksten[0].Y, 15);
}

// With its head this list has 71 rows, about 338 mm, so no page could hold it whole. Moving it to
// a fresh page would only leave the first one blank; it starts where it is and is split by the
// grid.
TEST_F(DeelnemerslijstTest, LangeEersteLijstBegintOpDeEerstePagina) {
    TCategorie& c = Categorie("Senioren");
    TOnderdeel& o = Onderdeel(c, "5000m", Type::LoopTijd);
    for (int i = 1; i <= 70; ++i) {
        Deelnemer(c, i, "Loper", std::to_string(i).c_str());
        Inschrijving(o, i, "");
    }
    DrukDeelnemerslijsten(a, p, KiesOnderdelen(*p.Wedstrijd, -1, -1));
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(Teksten(0).at(2), "Deelnemerslijst: Senioren - 5000m");
    // The continued page opens with the repeated column heads; the three header lines are not
    // printed again.
    EXPECT_EQ(Teksten(1).at(0), "startnr");
}

// -1 stands for all, both for the category and for the event. The positions follow the order of
// the competition, category by category, and carry -1 as sub-event because none was chosen.
TEST_F(DeelnemerslijstTest, KiesOnderdelenVolgtDeWedstrijd) {
    TCategorie& a1 = Categorie("A");
    Onderdeel(a1, "60m", Type::Sprint);
    Onderdeel(a1, "Ver", Type::Springen);
    TCategorie& b1 = Categorie("B");
    Onderdeel(b1, "Kogel", Type::Werpen);
    using P = OnderdeelPositie;
    EXPECT_EQ(KiesOnderdelen(*p.Wedstrijd, -1, -1),
              (std::vector<P>{{0, 0, -1}, {0, 1, -1}, {1, 0, -1}}));
    EXPECT_EQ(KiesOnderdelen(*p.Wedstrijd, 0, 1), (std::vector<P>{{0, 1, -1}}));
    EXPECT_EQ(KiesOnderdelen(*p.Wedstrijd, 1, -1), (std::vector<P>{{1, 0, -1}}));
}

} // namespace
} // namespace zul::afdruk
