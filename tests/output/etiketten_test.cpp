/*
 * Runs the label print on small meets and checks the texts, their order and their places on the
 * sheet. The fixture builds categories, teams, participants and entries, Keuze supplies a print
 * choice with a sheet of three rows by two columns, and BouwAfdruk lays the labels out in the
 * Document. Each label consists of three text items in a fixed order: number and name, club, and
 * the events per category. Many expectations index the page's texts in steps of three, so they
 * hold only while a label keeps exactly those three items. The last test also renders a page to
 * pixels to see that long texts stay on their own label.
 */
#include "output/etiketten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "output/schilder.h"
#include "support/scripted_gebruiker.h"

namespace zul::afdruk {
namespace {

// Three rows of two labels of 70 x 37 mm, 10 mm from the top.
TEtiket DrieBijTwee() {
    // Six labels fit on a sheet, so a seventh opens a second one. Row r and column k, counted from
    // 0, start at x = 70 * k and y = 10 + 37 * r.
    TEtiket e;
    e.Naam = "3 x 2";
    e.AantalRijen = 3;
    e.AantalKolommen = 2;
    e.Breedte = 70;
    e.Hoogte = 37;
    e.LinkerMarge = 0;
    e.BovenMarge = 10;
    return e;
}

class EtikettenTest : public ::testing::Test {
  protected:
    // The declaration order is needed: p takes gebruiker and a takes d when they are constructed.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    Document d;
    Afdruk a{d};

    // The teams are numbered from 0, and ploegen must be larger than the highest team index later
    // given to Deelnemer.
    TCategorie& Categorie(const char* naam, int ploegen = 1) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        for (int i = 0; i < ploegen; ++i) {
            c.Ploegen.push_back(std::make_unique<TPloeg>("", i));
        }
        return c;
    }
    static TDeelnemer& Deelnemer(TCategorie& c, std::int32_t startnummer, const char* voornaam,
                                 const char* achternaam, const char* vereniging = "Phanos",
                                 int ploeg = 0) {
        // Inside this static helper d is the new participant, not the fixture's Document. The
        // fields are filled before the move, since the local pointer is empty after it.
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Voornaam = voornaam;
        d->Achternaam = achternaam;
        d->Vereniging = vereniging;
        d->Categorie = c.Naam.view();
        auto& deelnemers = c.Ploegen[static_cast<std::size_t>(ploeg)]->Deelnemers;
        deelnemers.push_back(std::move(d));
        return *deelnemers.back();
    }
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        return *c.Onderdelen.back();
    }
    static void Inschrijving(TOnderdeel& o, std::int32_t startnummer) {
        // Adds the entry directly and leaves everything but the start number at its default; the
        // labels need only know who is entered where.
        o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
    }
    // Leaves the category and the number range at their defaults, which take in everyone, so a
    // test sets only what it wants to limit.
    AfdrukKeuze Keuze(EtiketSortering sortering = EtiketSortering::Startnummer) const {
        AfdrukKeuze k;
        k.lijst = Lijst::Etiketten;
        k.etiket = DrieBijTwee();
        k.sortering = sortering;
        return k;
    }
    // The first line of every label, in drawing order over all pages.
    std::vector<std::string> NaamRegels() const {
        std::vector<std::string> r;
        for (const Pagina& pagina : d.Paginas) {
            // Steps over the club and the events line, so this relies on three items per label
            // even when the events line names no event.
            for (std::size_t i = 0; i < pagina.Teksten.size(); i += 3) {
                r.push_back(pagina.Teksten[i].Tekst);
            }
        }
        return r;
    }
};

TEST_F(EtikettenTest, TekstenEnPlaatsenOpHetVel) {
    TCategorie& c = Categorie("Meisjes D");
    // The start numbers run from 1 to 7 in the order of this list, so Iris, at index 1, has number
    // 2.
    const char* namen[] = {"Eva", "Iris", "Noor", "Sara", "Lot", "Mila", "Fenna"};
    for (int i = 0; i < 7; ++i) {
        Deelnemer(c, i + 1, namen[i], "Aalders");
    }
    TDeelnemer& iris = *c.Ploegen[0]->Deelnemers[1];
    iris.Tussenvoegsels = "van";
    iris.Vereniging = "AV Hanzesport";
    TOnderdeel& sprint = Onderdeel(c, "60m");
    Onderdeel(c, "Kogelstoten"); // nobody: on no label
    TOnderdeel& ver = Onderdeel(c, "Verspringen");
    Inschrijving(sprint, 2);
    Inschrijving(ver, 2);
    // Number 2 was entered in Verspringen before number 1; the order of entries has no influence
    // on the order of the labels.
    Inschrijving(ver, 1);

    EXPECT_EQ(BouwAfdruk(a, p, Keuze()), 7);
    ASSERT_EQ(d.Paginas.size(), 2u);
    EXPECT_EQ(d.Paginas[0].Teksten.size(), 6u * 3);
    EXPECT_EQ(d.Paginas[1].Teksten.size(), 3u);
    for (const Pagina& pagina : d.Paginas) {
        EXPECT_EQ(pagina.Richting, Orientatie::Staand);
    }

    // Label 4 is row 2, column 2; label 7 the first of the second sheet.
    struct Plek {
        std::size_t pagina, eerste;
        double x, y;
    };
    // Texts start 6 mm in from the label's corner, so x = 6 + 70 * column and y = 10 + 6 + 37 *
    // row. For label 4 that gives 76 and 16 + 37 = 53.
    const Plek plekken[] = {{0, 0, 6, 16},  {0, 3, 76, 16},  {0, 6, 6, 53}, {0, 9, 76, 53},
                            {0, 12, 6, 90}, {0, 15, 76, 90}, {1, 0, 6, 16}};
    for (std::size_t n = 0; n < std::size(plekken); ++n) {
        const Plek& plek = plekken[n];
        const auto& t = d.Paginas[plek.pagina].Teksten;
        SCOPED_TRACE("label " + std::to_string(n + 1));
        // Four characters suffice because the seven numbers have a single digit, as in "4 - ".
        EXPECT_EQ(t[plek.eerste].Tekst.substr(0, 4), std::to_string(n + 1) + " - ");
        for (std::size_t regel = 0; regel < 3; ++regel) {
            const TekstItem& item = t[plek.eerste + regel];
            EXPECT_EQ(item.X, plek.x);
            EXPECT_EQ(item.Y, plek.y + 4.0 * static_cast<double>(regel));
            EXPECT_EQ(item.Lettertype, "Arial");
            EXPECT_EQ(item.Punten, 9);
            EXPECT_FALSE(item.Vet);
            EXPECT_EQ(item.Breedte, 60); // the box ends 10 mm short of x + width
        }
        const TekstItem& onderdelen = t[plek.eerste + 2];
        EXPECT_TRUE(onderdelen.Afbreken);
        // The events take what is left of the label. On label 1 they start at 16 + 8 = 24 and end
        // at 43, so the box is 19 mm high and stops 4 mm above the label's lower edge at 47.
        EXPECT_EQ(onderdelen.Y + onderdelen.Hoogte, plek.y + 37 - 10);
        EXPECT_FALSE(t[plek.eerste].Afbreken);
    }

    const auto& t = d.Paginas[0].Teksten;
    EXPECT_EQ(t[0].Tekst, "1 - Eva Aalders");
    EXPECT_EQ(t[1].Tekst, "Phanos");
    EXPECT_EQ(t[2].Tekst, "Meisjes D:  - Verspringen");
    EXPECT_EQ(t[3].Tekst, "2 - Iris van Aalders");
    EXPECT_EQ(t[4].Tekst, "AV Hanzesport");
    // Events follow the order of the category, not the order of entry, and each is preceded by " -
    // ". The double space after the colon comes from the heading "Meisjes D: " meeting that
    // separator.
    EXPECT_EQ(t[5].Tekst, "Meisjes D:  - 60m - Verspringen");
    EXPECT_EQ(t[8].Tekst, "Meisjes D: "); // entered in nothing
}

TEST_F(EtikettenTest, StartnummerBereikMetBeideGrenzen) {
    TCategorie& c = Categorie("Jongens C");
    for (int n = 1; n <= 9; ++n) {
        Deelnemer(c, n * 10, "Tom", "Smit");
    }
    // Both limits are included: 30 to 50 gives three labels, while 31 to 49 leaves only number 40.
    // A reversed range such as 50 to 30 gives none.
    struct Geval {
        int van, tot;
        std::vector<std::string> verwacht;
    };
    const std::vector<Geval> gevallen = {
        {30, 50, {"30 - Tom Smit", "40 - Tom Smit", "50 - Tom Smit"}},
        {31, 49, {"40 - Tom Smit"}},
        {90, 90, {"90 - Tom Smit"}},
        {91, 999, {}},
        {50, 30, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.van) + " tot " + std::to_string(g.tot));
        AfdrukKeuze k = Keuze();
        k.etiketVan = g.van;
        k.etiketTot = g.tot;
        EXPECT_EQ(BouwAfdruk(a, p, k), static_cast<int>(g.verwacht.size()));
        EXPECT_EQ(NaamRegels(), g.verwacht);
        // The counter starts at the first label printed, not at the first row.
        if (!g.verwacht.empty()) {
            EXPECT_EQ(d.Paginas[0].Teksten[0].X, 6);
            EXPECT_EQ(d.Paginas[0].Teksten[0].Y, 16);
        } else {
            // Without a label no page is started either, so there is no blank sheet.
            EXPECT_TRUE(d.Paginas.empty());
        }
    }
}

TEST_F(EtikettenTest, DrieVolgordesEnDeKeuzeVanCategorie) {
    TCategorie& a1 = Categorie("Meisjes A", 2);
    TCategorie& b1 = Categorie("Meisjes B");
    // Numbers are added out of order, and the clubs are spread over both categories, so that each
    // sorting gives a different row.
    Deelnemer(a1, 30, "Anna", "Zwart", "Zwaluwen");
    Deelnemer(a1, 10, "Bo", "Zwart", "Atlas");
    Deelnemer(a1, 40, "Cato", "Zwart", "Phanos", 1); // the second team comes after the first
    Deelnemer(b1, 20, "Dana", "Zwart", "Phanos");
    Deelnemer(b1, 5, "Emma", "Zwart", "Atlas");
    Onderdeel(b1, "Hoogspringen");
    struct Geval {
        EtiketSortering sortering;
        int categorie;
        std::vector<int> verwacht;
    };
    // By category the order is that of the meet: team one (30, 10), team two (40), then Meisjes B
    // (20, 5). By club it is Atlas (10, 5), Phanos (40, 20) and Zwaluwen (30).
    const std::vector<Geval> gevallen = {
        {EtiketSortering::Startnummer, -1, {5, 10, 20, 30, 40}},
        {EtiketSortering::Categorie, -1, {30, 10, 40, 20, 5}},
        // Equal clubs keep the order of the meet.
        {EtiketSortering::Vereniging, -1, {10, 5, 40, 20, 30}},
        {EtiketSortering::Startnummer, 1, {5, 20}},
        {EtiketSortering::Vereniging, 0, {10, 40, 30}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(static_cast<int>(g.sortering)) + " categorie " +
                     std::to_string(g.categorie));
        AfdrukKeuze k = Keuze(g.sortering);
        k.categorie = g.categorie;
        BouwAfdruk(a, p, k);
        std::vector<int> startnummers;
        for (const std::string& regel : NaamRegels()) {
            // stoi reads the leading digits and stops at the space, so "30 - Anna Zwart" gives 30.
            startnummers.push_back(std::stoi(regel));
        }
        EXPECT_EQ(startnummers, g.verwacht);
    }

    // zul-cli names events: their categories are the choice.
    AfdrukKeuze k = Keuze();
    // Category 1, event 0 and no part of it. Nobody is entered in that Hoogspringen, yet both
    // girls of the category get a label, because only the category counts.
    k.posities = {{1, 0, -1}};
    EXPECT_EQ(BouwAfdruk(a, p, k), 2);
    EXPECT_EQ(NaamRegels(), (std::vector<std::string>{"5 - Emma Zwart", "20 - Dana Zwart"}));
}

TEST_F(EtikettenTest, DeelnemerInTweeCategorieen) {
    TCategorie& a1 = Categorie("Meisjes A");
    TCategorie& b1 = Categorie("Meisjes B");
    TOnderdeel& sprint = Onderdeel(a1, "60m");
    TOnderdeel& kogel = Onderdeel(b1, "Kogelstoten");
    TOnderdeel& ver = Onderdeel(b1, "Verspringen");
    // Held once, in the team of its own category, entered in both.
    TDeelnemer& x = Deelnemer(a1, 7, "Lisa", "Dekker");
    // The mark "x" makes the label look for entries in the other categories too.
    x.Categorie = "x";
    Inschrijving(sprint, 7);
    Inschrijving(kogel, 7);
    Inschrijving(ver, 7);
    // An entry in another category without the "x" mark stays off the label.
    Deelnemer(a1, 8, "Roos", "Kok");
    Inschrijving(sprint, 8);
    Inschrijving(ver, 8);

    EXPECT_EQ(BouwAfdruk(a, p, Keuze()), 2); // one row each, not one per category
    const auto& t = d.Paginas.at(0).Teksten;
    EXPECT_EQ(t[0].Tekst, "7 - Lisa Dekker");
    // With the mark each category name gets a space in front, which explains the leading one here;
    // the plain label at index 5 has none.
    EXPECT_EQ(t[2].Tekst, " Meisjes A:  - 60m Meisjes B:  - Kogelstoten - Verspringen");
    EXPECT_EQ(t[5].Tekst, "Meisjes A:  - 60m");

    // Its label comes with the category that holds it.
    AfdrukKeuze k = Keuze();
    k.categorie = 1;
    // Numbers 7 and 8 are both entered in events of Meisjes B, but neither is in a team of it, so
    // choosing that category gives no labels.
    EXPECT_EQ(BouwAfdruk(a, p, k), 0);
    k.categorie = 0;
    EXPECT_EQ(BouwAfdruk(a, p, k), 2);
}

TEST_F(EtikettenTest, ZonderFormaatGeenEtikettenEnDeSelectieBlijft) {
    TCategorie& c = Categorie("Senioren");
    Deelnemer(c, 1, "Jan", "Vos");
    Deelnemer(c, 2, "Piet", "Vos");
    // A selection that differs from the first participant, so that a print which walked through
    // the meet and did not restore it would show up at the end.
    p.HuidigeCategorie = 0;
    p.HuidigePloeg = 0;
    p.HuidigeDeelnemer = 1;

    AfdrukKeuze k = Keuze();
    k.etiket.reset();
    EXPECT_EQ(BouwAfdruk(a, p, k), 0);
    EXPECT_TRUE(d.Paginas.empty());
    k.etiket = DrieBijTwee();
    k.etiket->AantalKolommen = 0; // no place for a label
    EXPECT_EQ(BouwAfdruk(a, p, k), 0);
    EXPECT_TRUE(d.Paginas.empty());

    // The progress callback receives the number done and the total, once per label, and ends with
    // done equal to total.
    std::vector<std::pair<int, int>> gemeld;
    EXPECT_EQ(BouwAfdruk(a, p, Keuze(),
                         [&](int gedaan, int totaal) { gemeld.emplace_back(gedaan, totaal); }),
              2);
    EXPECT_EQ(gemeld, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigePloeg, 0);
    EXPECT_EQ(p.HuidigeDeelnemer, 1);
}

// Dark pixels inside a rectangle given in millimetres.
int Inkt(const QImage& beeld, double dpi, double x, double y, double breedte, double hoogte) {
    // There are 25.4 mm to an inch, so 150 dpi gives about 5.9 pixels per millimetre.
    const double perMm = dpi / 25.4;
    int inkt = 0;
    // The bounds are cut down to whole pixels and the end is left out. The rectangle must lie
    // within the image.
    for (int py = static_cast<int>(y * perMm); py < static_cast<int>((y + hoogte) * perMm); ++py) {
        for (int px = static_cast<int>(x * perMm); px < static_cast<int>((x + breedte) * perMm);
             ++px) {
            // Grey runs from 0 for black to 255 for white, so faint edges of smoothed letters are
            // not counted.
            if (qGray(beeld.pixel(px, py)) < 128) {
                ++inkt;
            }
        }
    }
    return inkt;
}

TEST_F(EtikettenTest, LangeTekstenBlijvenOpHunEtiket) {
    TCategorie& c = Categorie("Jongens pupillen A");
    Deelnemer(c, 1, "Maximiliaan-Alexander", "Wolfeschlegelsteinhausen",
              "Atletiekvereniging Hellas Utrecht");
    Deelnemer(c, 2, "Jan", "Vos");
    // Fourteen events for both participants, more than the 19 mm box holds, so the list must wrap
    // and then be cut.
    for (const char* naam : {"60m", "Verspringen", "Hoogspringen", "Kogelstoten", "Balwerpen",
                             "600m", "1000m", "4x60m", "Vijfkamp", "Speerwerpen", "Discuswerpen",
                             "Polsstokhoogspringen", "Hordenlopen", "Kogelslingeren"}) {
        Inschrijving(Onderdeel(c, naam), 1);
        Inschrijving(*c.Onderdelen.back(), 2);
    }
    EXPECT_EQ(BouwAfdruk(a, p, Keuze()), 2);
    const TekstItem& onderdelen = d.Paginas[0].Teksten[2];
    const QStringList regels = ZichtbareTekst(onderdelen, 300).split('\n');
    EXPECT_GE(regels.size(), 3);
    EXPECT_FALSE(regels.join(' ').contains("Kogelslingeren")); // the box is full before it

    constexpr double kDpi = 150;
    const QImage beeld = PaginaAlsBeeld(d.Paginas[0], kDpi);
    // Label 1 covers x 0..70, y 10..47; its texts stay 4 mm inside it.
    EXPECT_GT(Inkt(beeld, kDpi, 6, 16, 60, 27), 100);
    // A strip from 66.5 to 75.5 across the border between the two columns. It ends just before 76,
    // where the texts of label 2 begin, so ink here can only be text that ran out of its box.
    EXPECT_EQ(Inkt(beeld, kDpi, 66.5, 10, 9, 37), 0);
    // The same for the lower edge: from 43.5, just under the events box, to 52.5, before the next
    // row's texts would start at 53.
    EXPECT_EQ(Inkt(beeld, kDpi, 0, 43.5, 70, 9), 0);
    // The second label's name starts at its own place.
    EXPECT_GT(Inkt(beeld, kDpi, 76, 16, 30, 4), 10);
}

} // namespace
} // namespace zul::afdruk
