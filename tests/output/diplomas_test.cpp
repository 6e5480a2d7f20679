/*
 * Runs the diploma print on small meets built in memory and reads the result back from the page
 * model instead of from paper. The fixture's helpers fill a Programma with a category, its pupils,
 * their events and results; Druk packs the layout, margins and category into an AfdrukKeuze, and
 * BouwAfdruk draws it through the Afdruk into the shared Document. Texts are then looked up by
 * content, so the expectations concern place, size and wording but not drawing order. Within a
 * test the order is fixed: category, pupil, event, entry with SchrijfIn, and only then a result.
 */
#include "output/diplomas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/afdrukkeuze.h"
#include "output/schilder.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

// Each test gets a fresh, empty meet with just a date and a place, the two header texts that
// belong to the meet and not to a pupil.
class DiplomasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.Wedstrijd->Datum = "12-09-2026";
        p.Wedstrijd->Plaats = "Zandvoorde";
    }

    // The single team is added at once because Deelnemer puts its pupils in Ploegen[0]. The
    // category is owned by a unique_ptr, so the returned reference stays valid when more
    // categories are added.
    TCategorie& Categorie(const char* naam) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        c.Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        return c;
    }
    // The returned reference lets a test change a field afterwards, as the tests do for a category
    // "x" and for a long club name. It is taken from the list, because the local pointer is empty
    // after the move.
    TDeelnemer& Deelnemer(TCategorie& c, std::int32_t nummer, const char* voornaam,
                          const char* tussen, const char* achternaam) {
        auto deelnemer = std::make_unique<TDeelnemer>(nummer);
        deelnemer->Voornaam = voornaam;
        deelnemer->Tussenvoegsels = tussen;
        deelnemer->Achternaam = achternaam;
        deelnemer->Vereniging = "AV Duin";
        deelnemer->Categorie = c.Naam.view();
        c.Ploegen[0]->Deelnemers.push_back(std::move(deelnemer));
        return *c.Ploegen[0]->Deelnemers.back();
    }
    // The grootheid is the notation number that decides the unit behind a result: 2 gives "sec", 5
    // gives "min" and 11 gives "m".
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, int grootheid) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
        return *c.Onderdelen.back();
    }
    // A combined event of 60m, Verspringen and Balwerpen.
    static TOnderdeel& Driekamp(TCategorie& c) {
        TOnderdeel& o = Onderdeel(c, "Driekamp", 15);
        o.IsMeerkamp = 1;
        o.TypeOnderdeel = Type::Meerkamp;
        for (const auto& [naam, grootheid] :
             {std::pair{"60m", 2}, std::pair{"Verspringen", 11}, std::pair{"Balwerpen", 11}}) {
            o.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
            o.Onderdelen.back()->Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
        }
        return o;
    }
    // Looks the entry up by start number, so the pupil must already be entered in o. For the parts
    // of a combined event, SchrijfIn on the combined event itself is enough.
    static void Uitslag(TOnderdeel& o, std::int32_t nummer, const char* prestatie, int punten) {
        TPrestatie& pr = *o.Prestatie(o.ZoekPrestatie(nummer));
        pr.Prestatie = prestatie;
        pr.Punten = punten;
    }
    // Returns the number of diplomas. A categorie of -1 takes all categories, otherwise it is an
    // index into Categorieen. Tests call this several times on the same Document and count pages
    // from zero each time.
    int Druk(int layout, int x0 = 0, int y0 = 0, int categorie = -1) {
        AfdrukKeuze keuze;
        keuze.lijst = Lijst::Diplomas;
        keuze.categorie = categorie;
        keuze.diplomaFormaat = layout;
        keuze.margeHorizontaal = x0;
        keuze.margeVerticaal = y0;
        return BouwAfdruk(a, p, keuze);
    }
    // The text item with this text on the page, nullptr when there is none.
    const TekstItem* Vind(std::size_t pagina, const std::string& tekst) const {
        // The first match wins, and at() throws when the page does not exist. The pointer refers
        // into d, so it must not be kept across another Druk.
        for (const auto& t : d.Paginas.at(pagina).Teksten) {
            if (t.Tekst == tekst) {
                return &t;
            }
        }
        return nullptr;
    }
    void VerwachtOp(std::size_t pagina, const std::string& tekst, double x, double y, double punten,
                    const std::string& wat) const {
        const TekstItem* t = Vind(pagina, tekst);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // expectation.
        ASSERT_NE(t, nullptr) << wat << ": " << tekst;
        // Exact comparison of doubles works here because the places and margins in these tests are
        // whole numbers.
        EXPECT_EQ(t->X, x) << wat << ": " << tekst;
        EXPECT_EQ(t->Y, y) << wat << ": " << tekst;
        EXPECT_EQ(t->Punten, punten) << wat << ": " << tekst;
        EXPECT_TRUE(t->Vet) << wat << ": " << tekst;
        EXPECT_EQ(t->Lettertype, "Arial");
    }

    // The order of these members matters: p is built on gebruiker and a draws into d, so each must
    // be declared after the one it uses.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};
};

// A pupil's combined event in every layout, shifted by the print margins.
TEST_F(DiplomasTest, MeerkampOpDePlaatsenVanElkFormaat) {
    TCategorie& c = Categorie("Jongens pupillen A");
    Deelnemer(c, 7, "Piet", "van der", "Berg");
    TOnderdeel& kamp = Driekamp(c);
    kamp.SchrijfIn(7, 0);
    Uitslag(*kamp.Onderdelen[0], 7, "9,12", 412);
    Uitslag(*kamp.Onderdelen[1], 7, "3,45", 380);
    Uitslag(*kamp.Onderdelen[2], 7, "24,50", 301);
    // The total stands on the combined event's own entry and is set by hand here: 412 + 380 + 301
    // = 1093.
    kamp.Prestaties[0]->Punten = 1093;

    // Places without the print margins. The category has only a Y, since it is expected at the X
    // of the name, and the three results share X 95 in each layout.
    struct Geval {
        int layout;
        double naamX, naamY, clubX, clubY, datumX, datumY, plaatsX, plaatsY, categorieY;
        double sprintY, verY, balY, puntenX, totaalX, totaalY;
    };
    const std::vector<Geval> gevallen = {
        {0, 205, 67, 205, 130, 205, 141, 205, 152, 120, 88, 110, 142, 125, 125, 152},
        {1, 45, 81, 160, 91, 160, 100, 45, 100, 91, 135, 152, 176, 140, 140, 185},
        {2, 45, 81, 160, 91, 160, 100, 45, 100, 91, 127, 135, 160, 140, 140, 168},
    };
    const double x0 = 4;
    const double y0 = -3;
    for (const Geval& g : gevallen) {
        // The margins must equal x0 and y0 above. Layout 0 then has the name at 205 + 4 = 209 and
        // 67 - 3 = 64.
        EXPECT_EQ(Druk(g.layout, 4, -3), 1);
        ASSERT_EQ(d.Paginas.size(), 1u);
        EXPECT_EQ(d.Paginas[0].Richting, Orientatie::Liggend);
        const std::string wat = "formaat " + std::to_string(g.layout);
        VerwachtOp(0, "Piet van der Berg", x0 + g.naamX, y0 + g.naamY, 16, wat);
        VerwachtOp(0, "Jongens pupillen A", x0 + g.naamX, y0 + g.categorieY, 16, wat);
        VerwachtOp(0, "AV Duin", x0 + g.clubX, y0 + g.clubY, 16, wat);
        VerwachtOp(0, "12-09-2026", x0 + g.datumX, y0 + g.datumY, 16, wat);
        VerwachtOp(0, "Zandvoorde", x0 + g.plaatsX, y0 + g.plaatsY, 16, wat);
        VerwachtOp(0, "9,12 sec", x0 + 95, y0 + g.sprintY, 12, wat);
        VerwachtOp(0, "412", x0 + g.puntenX, y0 + g.sprintY, 12, wat);
        VerwachtOp(0, "3,45 m", x0 + 95, y0 + g.verY, 12, wat);
        VerwachtOp(0, "380", x0 + g.puntenX, y0 + g.verY, 12, wat);
        VerwachtOp(0, "24,50 m", x0 + 95, y0 + g.balY, 12, wat);
        VerwachtOp(0, "301", x0 + g.puntenX, y0 + g.balY, 12, wat);
        VerwachtOp(0, "1093", x0 + g.totaalX, y0 + g.totaalY, 12, wat);
        // Five header texts, three results, three part scores and one total make 12, so an extra
        // or doubled text fails even when all the expected ones are in place.
        EXPECT_EQ(d.Paginas[0].Teksten.size(), 12u) << wat;
    }
}

TEST_F(DiplomasTest, LosseOnderdelenAlleenWaarHetFormaatZeKent) {
    struct Geval {
        int layout;
        const char* onderdeel;
        // Empty when the layout has no place for the event; puntenX is then not used.
        std::optional<double> y;
        double puntenX;
    };
    const std::vector<Geval> gevallen = {
        {0, "600m", 99, 125},
        {1, "600m", 143, 140},
        {2, "600m", 182, 140},
        {0, "1000m", 99, 125},
        {2, "1000m", 182, 140},
        {2, "4x40m", 190, 140},
        {2, "4x60m", 190, 140},
        {0, "4x60m", std::nullopt, 0},
        {1, "4x40m", std::nullopt, 0},
        {1, "60m", std::nullopt, 0},
        {0, "Verspringen", std::nullopt, 0},
        {2, "400m", std::nullopt, 0},
    };
    for (const Geval& g : gevallen) {
        // Druk prints all categories here, so one left over from the previous case would add a
        // second diploma.
        p.Wedstrijd->Categorieen.clear();
        TCategorie& c = Categorie("Meisjes pupillen B");
        Deelnemer(c, 3, "Anna", "", "Smit");
        // Notation 5 is used for each event, even Verspringen, so the result always reads "2.05,31
        // min" and only the event's name and the layout decide whether it is printed.
        TOnderdeel& o = Onderdeel(c, g.onderdeel, 5);
        o.SchrijfIn(3, 0);
        Uitslag(o, 3, "2.05,31", 57);
        const std::string wat =
            std::string(g.onderdeel) + " in formaat " + std::to_string(g.layout);
        EXPECT_EQ(Druk(g.layout), 1) << wat;
        ASSERT_EQ(d.Paginas.size(), 1u) << wat;
        if (g.y) {
            VerwachtOp(0, "2.05,31 min", 95, *g.y, 12, wat);
            VerwachtOp(0, "57", g.puntenX, *g.y, 12, wat);
        } else {
            // No place: neither the result nor its points, but the header.
            EXPECT_EQ(Vind(0, "2.05,31 min"), nullptr) << wat;
            EXPECT_EQ(Vind(0, "57"), nullptr) << wat;
            EXPECT_NE(Vind(0, "Anna Smit"), nullptr) << wat;
        }
    }
}

TEST_F(DiplomasTest, EenhedenVanDeNotaties) {
    // The values 0 and 16 lie just outside the range 1 to 15 that has units, and give an empty
    // text.
    const std::vector<std::pair<int, const char*>> gevallen = {
        {0, ""},    {1, "sec"}, {2, "sec"}, {3, "min"},  {4, "min"}, {5, "min"},
        {6, "uur"}, {7, "uur"}, {8, "uur"}, {9, "cm"},   {10, "m"},  {11, "m"},
        {12, "km"}, {13, "km"}, {14, "km"}, {15, "ptn"}, {16, ""},
    };
    for (const auto& [grootheid, eenheid] : gevallen) {
        EXPECT_EQ(EenheidVanGrootheid(grootheid), eenheid) << grootheid;
    }
}

TEST_F(DiplomasTest, LegeUitslagGeenPuntenEnUitslagwoorden) {
    TCategorie& c = Categorie("Jongens pupillen A");
    Deelnemer(c, 1, "Kees", "", "Bos");
    TOnderdeel& kamp = Driekamp(c);
    kamp.SchrijfIn(1, 0);
    // Points of -1 mean there are none, while 0 is a real score that must be printed. A word such
    // as "DNS" is shown without the unit "sec".
    Uitslag(*kamp.Onderdelen[0], 1, "DNS", -1);
    Uitslag(*kamp.Onderdelen[1], 1, "", -1);
    Uitslag(*kamp.Onderdelen[2], 1, "18,00", 0);
    Druk(1);
    VerwachtOp(0, "DNS", 95, 135, 12, "uitslagwoord");
    VerwachtOp(0, "18,00 m", 95, 176, 12, "balwerpen");
    VerwachtOp(0, "0", 140, 176, 12, "0 punten tellen");
    // Verspringen without a result and the total without points stay empty.
    for (const auto& t : d.Paginas[0].Teksten) {
        // In layout 1, 152 is the line of Verspringen and 185 that of the total, so no text at all
        // may stand there.
        EXPECT_NE(t.Y, 152) << t.Tekst;
        EXPECT_NE(t.Y, 185) << t.Tekst;
    }
}

TEST_F(DiplomasTest, ZonderInschrijvingGeenDiploma) {
    TCategorie& c = Categorie("Meisjes pupillen A");
    Deelnemer(c, 1, "Zonder", "", "Onderdeel");
    Deelnemer(c, 2, "Met", "", "Onderdeel");
    Deelnemer(c, 3, "Ook", "", "Zonder");
    TOnderdeel& o = Onderdeel(c, "600m", 5);
    o.SchrijfIn(2, 0);
    EXPECT_EQ(Druk(0), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    // Nobody else's header shares the page.
    EXPECT_NE(Vind(0, "Met Onderdeel"), nullptr);
    EXPECT_EQ(Vind(0, "Zonder Onderdeel"), nullptr);
    EXPECT_EQ(Vind(0, "Ook Zonder"), nullptr);
    // Name, category, club, date and place. The entry has no result yet, so the event adds
    // nothing.
    EXPECT_EQ(d.Paginas[0].Teksten.size(), 5u);
}

TEST_F(DiplomasTest, AlleCategorieenInEenDocument) {
    TCategorie& a1 = Categorie("Jongens pupillen A");
    Deelnemer(a1, 1, "Jan", "", "Een");
    Deelnemer(a1, 2, "Joost", "", "Twee");
    TOnderdeel& kamp = Driekamp(a1);
    kamp.SchrijfIn(1, 0);
    kamp.SchrijfIn(2, 0);
    TCategorie& b = Categorie("Meisjes pupillen A");
    // Entered in events of several categories: the diploma names this one.
    Deelnemer(b, 3, "Mies", "", "Drie").Categorie = "x";
    Onderdeel(b, "600m", 5).SchrijfIn(3, 0);
    // A category without pupils adds no page, so the count stays at three.
    Categorie("Senioren");

    EXPECT_EQ(Druk(2, 0, 0), 3);
    ASSERT_EQ(d.Paginas.size(), 3u);
    const std::vector<std::pair<const char*, const char*>> verwacht = {
        {"Jan Een", "Jongens pupillen A"},
        {"Joost Twee", "Jongens pupillen A"},
        {"Mies Drie", "Meisjes pupillen A"},
    };
    // Pages follow the categories of the meet and, within one, the order in which the pupils were
    // added.
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(d.Paginas[i].Richting, Orientatie::Liggend);
        EXPECT_NE(Vind(i, verwacht[i].first), nullptr) << i;
        VerwachtOp(i, verwacht[i].second, 45, 91, 16, verwacht[i].first);
    }
    // One category chosen: only its diplomas.
    EXPECT_EQ(Druk(2, 0, 0, 1), 1);
    ASSERT_EQ(d.Paginas.size(), 1u);
    EXPECT_NE(Vind(0, "Mies Drie"), nullptr);
}

TEST_F(DiplomasTest, NaamZonderTussenvoegsel) {
    TCategorie& c = Categorie("C");
    // The empty middle part must not leave a second space: the name reads "Sara de Wit".
    Deelnemer(c, 1, "Sara", "", "de Wit");
    Deelnemer(c, 2, "Tom", "ter", "Horst");
    Onderdeel(c, "600m", 5).SchrijfIn(1, 0);
    c.Onderdelen[0]->SchrijfIn(2, 0);
    Druk(0);
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_NE(Vind(0, "Sara de Wit"), nullptr);
    EXPECT_NE(Vind(1, "Tom ter Horst"), nullptr);
}

// Layout 0 starts the name 205 mm across a 297 mm page: a long name is
// drawn smaller and then shortened instead of running off the paper.
TEST_F(DiplomasTest, LangeNaamBlijftOpHetPapier) {
    TCategorie& c = Categorie("C");
    Deelnemer(c, 1, "Jan Maximiliaan", "van den", "Alexander-Berghuis Hoogev").Vereniging =
        "Atletiekvereniging Olympia Dalwijk";
    Onderdeel(c, "600m", 5).SchrijfIn(1, 0);
    // The extra margin moves the name to 205 + 20 = 225, which leaves 297 - 225 = 72 mm of paper.
    // With the 5 mm kept free at the edge, the box can be at most 67 mm wide.
    Druk(0, 20);
    ASSERT_EQ(d.Paginas.size(), 1u);
    const std::string naam = "Jan Maximiliaan van den Alexander-Berghuis Hoogev";
    const TekstItem* t = Vind(0, naam);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->X, 225);
    EXPECT_LE(t->X + t->Breedte, d.Paginas[0].Breedte() - 5);
    EXPECT_TRUE(t->Verkleinen);
    // The item keeps the full name in Tekst, which is why Vind still finds it; the shortening,
    // ending in an ellipsis, shows only in the visible text.
    const QString getoond = ZichtbareTekst(*t, 300);
    EXPECT_TRUE(getoond.endsWith(QChar(0x2026))) << getoond.toStdString();
}

} // namespace
} // namespace zul::afdruk
