/*
 * Builds a small competition in memory, prints its time schedule and checks the order of the texts
 * on the pages. The fixture's helpers add categories and events to the programme, PrintTijdschema
 * writes through the Afdruk into the document, and Teksten reads that document back as one flat
 * list. Order on paper is thus tested as order in the list. A second test fills more than one page
 * and checks that the rows stay above the bottom margin.
 */
#include "output/tijdschema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

// The order of the members matters: the programme is built on the user and the Afdruk on the
// document, so those two must be declared before them.
class TijdschemaTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    // The events are held by pointer, so the returned reference stays valid when more events are
    // added to the category.
    TOnderdeel& Onderdeel(TCategorie& c, const char* naam, const char* tijd, int dag = 1) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        TOnderdeel& o = *c.Onderdelen.back();
        o.Tijdstippen = {tijd};
        o.Dag = static_cast<std::uint8_t>(dag);
        return o;
    }
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        return *p.Wedstrijd->Categorieen.back();
    }
    // The texts of the data cells of every page, one line per row: the
    // grid's cells are the texts after its header row.
    std::vector<std::string> Teksten() const {
        std::vector<std::string> r;
        for (const Pagina& pagina : d.Paginas) {
            for (const auto& t : pagina.Teksten) {
                r.push_back(t.Tekst);
            }
        }
        return r;
    }
};

TEST_F(TijdschemaTest, DagenInVolgordeTijdlozeAchterEnRondesMetHunOnderdeel) {
    p.Wedstrijd->Naam = "Clubkampioenschappen";
    p.Wedstrijd->Vereniging = "AV Zuid";
    p.Wedstrijd->Plaats = "Breda";
    p.Wedstrijd->Datum = "12-06-2027";
    p.Wedstrijd->DatumTot = "13-06-2027";
    TCategorie& jongens = Categorie("Jongens C");
    // "0.00" stands for an event without a time. It is added first here but must come last on its
    // day.
    Onderdeel(jongens, "Kogelstoten", "0.00");
    Onderdeel(jongens, "Hoogspringen", "9.30", 2).Locatie = "Hoogmat";
    TCategorie& meisjes = Categorie("Meisjes D");
    TOnderdeel& sprint = Onderdeel(meisjes, "60m", "14.00");
    sprint.Finale = 1;
    sprint.Onderdelen.push_back(std::make_unique<TOnderdeel>("finale"));
    sprint.Onderdelen.back()->Tijdstippen = {"15.30"};
    sprint.Onderdelen.back()->Dag = 1;

    // The count is of printed rows: three events and the one round.
    EXPECT_EQ(PrintTijdschema(a, p), 4);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Staand);
    const std::vector<std::string> t = Teksten();
    // Gives the position of the first text equal to the one asked for. A missing text fails the
    // test here and then counts as standing after everything else.
    auto waar = [&t](const std::string& tekst) {
        const auto it = std::find(t.begin(), t.end(), tekst);
        EXPECT_NE(it, t.end()) << tekst;
        return it - t.begin();
    };
    EXPECT_EQ(t.at(0), "Clubkampioenschappen - AV Zuid - Breda");
    EXPECT_EQ(t.at(1), "Tijdschema");
    // Day 1: 14.00, 15.30, then the event without a time; day 2 after it.
    EXPECT_LT(waar("Dag 1: 12-06-2027"), waar("14.00"));
    // A round is printed with the name of its event before its own: "60m" and "finale" become "60m
    // - finale".
    EXPECT_LT(waar("14.00"), waar("60m - finale"));
    EXPECT_LT(waar("60m - finale"), waar("Kogelstoten"));
    EXPECT_LT(waar("Kogelstoten"), waar("Dag 2: 13-06-2027"));
    EXPECT_LT(waar("Dag 2: 13-06-2027"), waar("Hoogmat"));
    EXPECT_EQ(std::count(t.begin(), t.end(), "0.00"), 0) << "no time shows as an empty cell";
}

TEST_F(TijdschemaTest, EenDagsWedstrijdToontDeDatumEnBreektOverPaginas) {
    p.Wedstrijd->Datum = "12-06-2027";
    TCategorie& c = Categorie("Senioren");
    for (int i = 0; i < 80; ++i) {
        Onderdeel(c, ("O" + std::to_string(i)).c_str(), "10.00");
    }
    EXPECT_EQ(PrintTijdschema(a, p), 80);
    ASSERT_GE(d.Paginas.size(), 2u);
    const std::vector<std::string> t = Teksten();
    // With a single day the date stands alone, without the "Dag 1:" that a competition of more
    // days puts before it.
    EXPECT_NE(std::find(t.begin(), t.end(), "12-06-2027"), t.end());
    for (const Pagina& pagina : d.Paginas) {
        for (const auto& tekst : pagina.Teksten) {
            // The hundredth of a millimetre allows for rounding in the sums of row heights.
            EXPECT_LT(tekst.Y + tekst.Hoogte, pagina.Hoogte() - a.OnderMarge() + 0.01);
        }
    }
}

} // namespace
} // namespace zul::afdruk
