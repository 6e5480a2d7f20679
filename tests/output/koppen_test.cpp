/*
 * Checks the headings that the print routines put on a page, both their exact wording and their
 * place. A table of calls, each with its expected lines, goes through a helper that draws on a
 * fresh portrait page and checks position and weight line by line. A second test takes a meet line
 * too long for the page and checks the box it is given in both orientations.
 */
#include "output/koppen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zul::afdruk {
namespace {

// Only type 1, a competition, gets the pool in its meet line. Poulenummer is filled in for both
// kinds, so the expected lines also show that type 2 leaves it out.
TWedstrijd Wedstrijd(bool competitie) {
    TWedstrijd w;
    w.Naam = "Zomerspelen";
    w.Vereniging = "AV Haarlem";
    w.Plaats = "Haarlem";
    w.Datum = "30-12-2026";
    w.Poulenummer = "B2";
    w.WedstrijdType = competitie ? 1 : 2;
    return w;
}

std::vector<std::string> Regels(const std::function<void(Afdruk&)>& schrijf) {
    Document d;
    Afdruk a(d);
    a.NieuwePreview(Orientatie::Staand);
    a.PrintY = 50;
    schrijf(a);
    std::vector<std::string> regels;
    double y = 50;
    for (const auto& t : d.Paginas[0].Teksten) {
        EXPECT_EQ(t.Y, y) << t.Tekst;
        EXPECT_TRUE(t.Vet) << t.Tekst;
        y += 4;
        regels.push_back(t.Tekst);
    }
    EXPECT_EQ(a.PrintY, y);
    return regels;
}

using Regelset = std::vector<std::string>;

TEST(Koppen, ElkeKopSchrijftZijnRegels) {
    const TWedstrijd gewoon = Wedstrijd(false);
    const TWedstrijd competitie = Wedstrijd(true);
    struct Geval {
        const char* naam;
        std::function<void(Afdruk&)> schrijf;
        Regelset verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"jury veld",
         [](Afdruk& a) { printtabelheader(a, "Pupillen A", "Kogel", false, 1, 1, 3, 2, 2); },
         {"Pupillen A - Kogel"}},
        {"jury sprint serie",
         [](Afdruk& a) { printtabelheader(a, "Pupillen A", "60m", false, 2, 2, 3, 2, 3); },
         {"Pupillen A - 60m GROEP 2 - serie: 2 van 3"}},
        {"jury niet ingedeeld",
         [](Afdruk& a) { printtabelheader(a, "Pupillen A", "60m", true, 1, 1, 1, 0, 3); },
         {"Pupillen A - 60m NIET INGEDEELD"}},
        {"uitslagen",
         [&](Afdruk& a) {
             // The 2 after false is the day. Day 1 is the meet date itself, so day 2 of 30-12-2026
             // prints as 31-12-2026.
             printtabelheaderUitslagen(a, gewoon, "Pupillen A", "60m", false, 2, 1, 2, 4, 3, 3);
         },
         {"Zomerspelen - AV Haarlem - Haarlem", "31-12-2026",
          "UITSLAGEN: Pupillen A - 60m - serie: 3 van 4 - GROEP 1"}},
        {"uitslagen competitie veld",
         [&](Afdruk& a) {
             printtabelheaderUitslagen(a, competitie, "Pupillen A", "Ver", true, 1, 1, 2, 1, 1, 1);
         },
         {"Zomerspelen - AV Haarlem - Haarlem (poule: B2)", "30-12-2026",
          "UITSLAGEN: Pupillen A - Ver NIET INGEDEELD"}},
        {"meerkamp",
         [&](Afdruk& a) {
             printtabelheaderUitslagenMK(a, gewoon, "Pupillen A", "Vierkamp", false, 2, 2, 2,
                                         "dag 2");
         },
         {"Zomerspelen", "31-12-2026", "UITSLAGEN: Pupillen A - Vierkamp - dag 2 - GROEP 2"}},
        {"deelnemers",
         [&](Afdruk& a) {
             // Day 3 is two days after 30-12-2026, which also takes the date over the year end.
             printtabelheaderDeelnemerslijst(a, competitie, "Pupillen A", "Kogel", 3);
         },
         {"Zomerspelen - AV Haarlem - Haarlem (poule: B2)", "01-01-2027",
          "Deelnemerslijst: Pupillen A - Kogel"}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Regels(g.schrijf), g.verwacht) << g.naam;
    }
}

// A long meet line is fitted between PrintX and the right margin, drawn
// smaller and then shortened by the painter, on portrait and landscape pages alike.
TEST(Koppen, LangeRegelBlijftBinnenDeRechterMarge) {
    TWedstrijd w = Wedstrijd(true);
    w.Naam = "Nederlandse kampioenschappen pupillen";
    w.Vereniging = "Atletiekvereniging Olympia Dalwijk";
    w.Plaats = "Hoogezand-Sappemeer";
    w.Poulenummer = "Eerste divisie B";
    for (const Orientatie richting : {Orientatie::Staand, Orientatie::Liggend}) {
        Document d;
        Afdruk a(d);
        a.NieuwePreview(richting);
        printtabelheaderDeelnemerslijst(a, w, "Pupillen A", "Kogel", 1);
        const TekstItem& t = d.Paginas[0].Teksten.at(0);
        EXPECT_EQ(t.X, kLinks);
        EXPECT_DOUBLE_EQ(t.X + t.Breedte, d.Paginas[0].Breedte() - kKopRechterMarge);
        EXPECT_TRUE(t.Verkleinen);
    }
}

} // namespace
} // namespace zul::afdruk
