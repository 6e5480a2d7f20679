/*
 * Exercises the editing of a category's events against a scripted user who records the messages.
 * The tests follow the page from choice to result: a catalogue list is found for the category, a
 * name is ticked or a new event is made, and the event takes over the meet's timing and wind.
 * Removing an event must then repair what depends on it: participant counts and merge links that
 * hold positions. Merging uses those same links: the shown event points at itself, and the lines
 * merged with it carry the same link.
 */
#include <gtest/gtest.h>

#include "model/categoriebeheer.h"
#include "model/onderdeelbeheer.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;
using test::MaakTestSub;
using test::Namen;

using Lijst = std::vector<std::string>;

// A merge link as three positions: category, event and sub-event, where Sub -1 means the main
// event itself. The defaulted comparison checks the three together, so a test can compare a link
// in one step.
struct Link {
    std::int32_t Categorie;
    std::int32_t Onderdeel;
    std::int32_t Sub;
    bool operator==(const Link&) const = default;
};

Link LinkVan(const TOnderdeel& o) {
    return {o.SamenvoegenCategorie, o.SamenvoegenOnderdeel, o.SamenvoegenSubOnderdeel};
}

void ZetLink(TOnderdeel& o, Link l) {
    o.SamenvoegenCategorie = l.Categorie;
    o.SamenvoegenOnderdeel = l.Onderdeel;
    o.SamenvoegenSubOnderdeel = l.Sub;
}

// GoogleTest prints a Link through this when a comparison fails; without it the failure would show
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Link& l) {
    return os << "(" << l.Categorie << "," << l.Onderdeel << "," << l.Sub << ")";
}

// The state of an event that is merged with nothing; position 0 is a real one, so -1 marks none.
const Link kGeenLink{-1, -1, -1};

class OnderdeelbeheerTest : public ::testing::Test {
  protected:
    // Must stay above p: members are constructed in order of declaration, and p is given this
    // object when it is built.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    // Goes through p at each call, because a test may start another meet with NieuweWedstrijd
    // halfway.
    TWedstrijd& w() { return *p.Wedstrijd; }

    TCategorie& Catalogus(std::string_view naam) {
        // A list is appended, not replaced: two calls with one name leave two lists, so tests that
        // build lists in a loop clear the catalogue first.
        p.OnderdelenCatalogus.push_back(std::make_unique<TCategorie>(naam));
        return *p.OnderdelenCatalogus.back();
    }

    // The meet's timing and wind, as the meet data page sets them.
    void ZetWedstrijd(std::uint8_t tijdwaarneming, std::uint8_t windmeting) {
        w().Tijdwaarneming = tijdwaarneming;
        w().Windmeting = windmeting;
    }
};

// --- The choice list ---------------------------------------------------------

TEST_F(OnderdeelbeheerTest, KeuzeLijstKomtUitCatalogusVanNaamGelijkAanOfSter) {
    struct Geval {
        const char* Omschrijving;
        const char* Naam;
        const char* GelijkAan;
        bool MetSter;
        const char* Catalogus; // nullptr: none found
        Lijst Namen;
    };
    // Own events of the category (in this order): "100m" (catalogue name, no
    // scheme), "Eigen 1" (scheme), "Eigen 2" (no scheme), "Eigen 1" again,
    // "Hoogspringen" (scheme, but also a catalogue name of "Meisjes C").
    const Geval gevallen[] = {
        {"eigen naam gaat voor",
         "Meisjes C",
         "Junioren",
         true,
         "Meisjes C",
         {"100m", "Hoogspringen", "Eigen 1"}},
        {"via GelijkAanCategorie",
         "Meisjes C (1e jrs)",
         "Junioren",
         true,
         "Junioren",
         {"60m", "Eigen 1", "Hoogspringen"}},
        {"onbekende GelijkAan valt op *",
         "Eigen",
         "Bestaat niet",
         true,
         "*",
         {"Kogelstoten", "Eigen 1", "Hoogspringen"}},
        {"lege GelijkAan valt op *",
         "Eigen",
         "",
         true,
         "*",
         {"Kogelstoten", "Eigen 1", "Hoogspringen"}},
        {"geen van de drie", "Eigen", "Bestaat niet", false, nullptr, {"Eigen 1", "Hoogspringen"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Omschrijving);
        // The fixture lives through the whole loop, so the lists of the previous case must go
        // first.
        p.OnderdelenCatalogus.clear();
        MaakTestOnderdeel(Catalogus("Meisjes C"), "100m");
        MaakTestOnderdeel(*p.OnderdelenCatalogus.back(), "Hoogspringen", Type::HoogPolshoog, 9);
        MaakTestOnderdeel(Catalogus("Junioren"), "60m");
        if (g.MetSter) {
            MaakTestOnderdeel(Catalogus("*"), "Kogelstoten", Type::Werpen, 10);
        }
        TCategorie c(g.Naam);
        c.GelijkAanCategorie = g.GelijkAan;
        MaakTestOnderdeel(c, "100m");
        MaakTestOnderdeel(c, "Eigen 1").HeeftPuntentelling = 1;
        MaakTestOnderdeel(c, "Eigen 2");
        MaakTestOnderdeel(c, "Eigen 1").HeeftPuntentelling = 1;
        MaakTestOnderdeel(c, "Hoogspringen", Type::HoogPolshoog, 9).HeeftPuntentelling = 1;

        // The lookup tries the category's own name, then GelijkAanCategorie, then "*", and gives
        // nullptr if none of them exists.
        const TCategorie* lijst = CatalogusVan(p, c);
        if (g.Catalogus == nullptr) {
            EXPECT_EQ(lijst, nullptr);
        } else {
            ASSERT_NE(lijst, nullptr);
            EXPECT_EQ(lijst->Naam, g.Catalogus);
        }
        // Catalogue names come first, then the category's own events that have a scheme and are
        // not yet listed. With the list "Junioren" that is 60m, then Eigen 1 once and
        // Hoogspringen; 100m and Eigen 2 have no scheme and drop out.
        EXPECT_EQ(OnderdeelKeuzeNamen(p, c), g.Namen);
    }
}

TEST_F(OnderdeelbeheerTest, EigenOnderdeelVerdwijntUitLijstNaVerwijderenEnKomtNietTerug) {
    MaakTestOnderdeel(Catalogus("*"), "100m");
    MaakTestCategorie(w(), "Eigen");
    NieuwOnderdeelGegevens g;
    g.Naam = "Mijn loop";
    g.Type = Type::LoopTijd;
    g.Grootheid = 6;
    // An event made this way gets a scheme, and that is what puts it in the choice list, since the
    // catalogue does not know it. Once removed, nothing is left to list.
    ASSERT_EQ(MaakNieuwOnderdeel(p, 0, g), 0);
    EXPECT_EQ(OnderdeelKeuzeNamen(p, *w().Categorie(0)), (Lijst{"100m", "Mijn loop"}));

    EXPECT_TRUE(VerwijderOnderdeel(p, 0, "Mijn loop"));
    EXPECT_EQ(OnderdeelKeuzeNamen(p, *w().Categorie(0)), (Lijst{"100m"}));
    // Ticking it again finds no catalogue definition: nothing comes back.
    EXPECT_EQ(VoegCatalogusOnderdeelToe(p, 0, "Mijn loop"), -1);
    EXPECT_EQ(w().Categorie(0)->AantalOnderdelen(), 0);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(OnderdeelbeheerTest, MeerkampKeuzeLaatMeerkampenEnEstafettesWeg) {
    TCategorie& lijst = Catalogus("*");
    MaakTestOnderdeel(lijst, "60m");
    MaakTestOnderdeel(lijst, "4x60m", Type::Estafette);
    MaakTestOnderdeel(lijst, "Vijfkamp", Type::Meerkamp, 15).IsMeerkamp = 1;
    MaakTestOnderdeel(lijst, "Hoogspringen", Type::HoogPolshoog, 9);
    // The empty category has no list under its own name, so the lookup ends at "*"; the relay and
    // the combined event are then left out.
    const TCategorie c("Eigen");
    EXPECT_EQ(MeerkampOnderdeelKeuze(p, c), (Lijst{"60m", "Hoogspringen"}));
}

// --- Ticking a catalogue event -----------------------------------------------

TEST_F(OnderdeelbeheerTest, AangevinkOnderdeelKrijgtTijdwaarnemingWindEnNotatieVanWedstrijd) {
    struct Geval {
        std::uint8_t Tijdwaarneming;
        std::uint8_t Catalogus;
        std::uint8_t Verwacht;
    };
    // Units 1 and 2, 4 and 5, 7 and 8 are the same time in tenths or hundredths. Hand timing (1)
    // takes the tenths, so 5 becomes 4; electronic timing (2) takes the hundredths, so 4 becomes
    // 5. Units 3 and 9 have no counterpart and stay.
    const Geval gevallen[] = {
        {1, 2, 1}, {1, 5, 4}, {1, 8, 7}, {1, 1, 1}, {1, 3, 3}, {1, 9, 9},
        {2, 1, 2}, {2, 4, 5}, {2, 7, 8}, {2, 2, 2}, {2, 3, 3}, {2, 9, 9},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message()
                     << "timing " << int(g.Tijdwaarneming) << ", unit " << int(g.Catalogus));
        // A fresh meet per case puts "Eigen" at position 0 again and makes the added event its
        // first.
        p.NieuweWedstrijd();
        p.OnderdelenCatalogus.clear();
        TOnderdeel& def = MaakTestOnderdeel(Catalogus("*"), "100m", Type::Sprint, g.Catalogus);
        def.Tijdwaarneming = g.Tijdwaarneming == 1 ? 2 : 1; // the opposite of the meet's
        def.Windmeting = 1;
        ZetWedstrijd(g.Tijdwaarneming, 0);
        MaakTestCategorie(w(), "Eigen");

        ASSERT_EQ(VoegCatalogusOnderdeelToe(p, 0, "100m"), 0);
        const TOnderdeel& o = *w().Categorie(0)->Onderdeel(0);
        EXPECT_EQ(o.Tijdwaarneming, g.Tijdwaarneming);
        EXPECT_EQ(o.Windmeting, 0);
        EXPECT_EQ(o.Prestatiegrootheid, g.Verwacht);
        EXPECT_EQ(def.Prestatiegrootheid, g.Catalogus); // the catalogue keeps its own
    }
}

TEST_F(OnderdeelbeheerTest, AangevinkteEstafetteMeerkampEnPuntentellingWordenAangepast) {
    ZetWedstrijd(1, 0);
    TCategorie& lijst = Catalogus("*");
    TOnderdeel& estafette = MaakTestOnderdeel(lijst, "4x100m", Type::Estafette, 2);
    estafette.EstafettePloegen = {Tekst<30>("AV Start 1"), Tekst<30>("AV Start 2")};

    TOnderdeel& vijfkamp = MaakTestOnderdeel(lijst, "Vijfkamp", Type::Meerkamp, 15);
    vijfkamp.IsMeerkamp = 1;
    vijfkamp.HeeftPuntentelling = 1;
    // Two schemes, the first with a formula, so that keeping or merely emptying the old ones can
    // be told from replacing them with one blank scheme.
    for (int i = 0; i < 2; ++i) {
        vijfkamp.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    }
    vijfkamp.Puntentellingen[0]->Formule = "oude formule";
    TOnderdeel& horden = MaakTestSub(vijfkamp, "60m horden", Type::HordenSprint, 2);
    // The parts start with 0 here; adding the combined event must set them to 1 and fit each part
    // to the meet as if it were ticked itself.
    horden.IsMeerkamp = 0;
    horden.HeeftPuntentelling = 1;
    horden.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    horden.Puntentellingen[0]->Formule = "oude formule";
    TOnderdeel& hoog = MaakTestSub(vijfkamp, "Hoogspringen", Type::HoogPolshoog, 9);
    hoog.IsMeerkamp = 0;
    TOnderdeel& estafetteDeel = MaakTestSub(vijfkamp, "4x60m", Type::Estafette, 5);
    estafetteDeel.EstafettePloegen = {Tekst<30>("Ploeg")};
    MaakTestCategorie(w(), "Eigen");

    ASSERT_EQ(VoegCatalogusOnderdeelToe(p, 0, "4x100m"), 0);
    ASSERT_EQ(VoegCatalogusOnderdeelToe(p, 0, "Vijfkamp"), 1);
    const TCategorie& c = *w().Categorie(0);

    const TOnderdeel& e = *c.Onderdeel(0);
    EXPECT_TRUE(e.EstafettePloegen.empty());
    EXPECT_EQ(e.Prestatiegrootheid, 1);
    EXPECT_EQ(estafette.EstafettePloegen.size(), 2u); // a copy was fitted, not the definition

    const TOnderdeel& m = *c.Onderdeel(1);
    ASSERT_EQ(m.Puntentellingen.size(), 1u); // exactly one, and empty
    EXPECT_EQ(m.Puntentellingen[0]->Formule, "");
    ASSERT_EQ(m.AantalSubOnderdelen(), 3);
    for (const auto& deel : m.Onderdelen) {
        SCOPED_TRACE(deel->Naam.str());
        EXPECT_EQ(deel->IsMeerkamp, 1);
        EXPECT_EQ(deel->Tijdwaarneming, 1);
        EXPECT_EQ(deel->Windmeting, 0);
        EXPECT_TRUE(deel->EstafettePloegen.empty());
    }
    EXPECT_EQ(m.SubOnderdeel(0)->Prestatiegrootheid, 1);
    EXPECT_EQ(m.SubOnderdeel(1)->Prestatiegrootheid, 9);
    EXPECT_EQ(m.SubOnderdeel(2)->Prestatiegrootheid, 4);
    ASSERT_EQ(m.SubOnderdeel(0)->Puntentellingen.size(), 1u);
    EXPECT_EQ(m.SubOnderdeel(0)->Puntentellingen[0]->Formule, "");
    EXPECT_TRUE(m.SubOnderdeel(1)->Puntentellingen.empty()); // no scheme of its own
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(OnderdeelbeheerTest, OnbekendeNaamVoegtNietsToe) {
    MaakTestOnderdeel(Catalogus("*"), "100m");
    MaakTestCategorie(w(), "Eigen");
    // Both failures are silent: the result is -1, nothing is marked as changed and the user gets
    // no message.
    EXPECT_EQ(VoegCatalogusOnderdeelToe(p, 0, "200m"), -1);
    EXPECT_EQ(VoegCatalogusOnderdeelToe(p, 1, "100m"), -1); // no such category
    EXPECT_EQ(w().Categorie(0)->AantalOnderdelen(), 0);
    EXPECT_EQ(p.Gewijzigd, 0);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(OnderdeelbeheerTest, VolleCategorieWeigertNieuwOnderdeel) {
    MaakTestOnderdeel(Catalogus("*"), "100m");
    TCategorie& c = MaakTestCategorie(w(), "Eigen");
    for (int i = 0; i < TCategorie::kMaxAantalOnderdelen; ++i) {
        MaakTestOnderdeel(c, "Onderdeel " + std::to_string(i));
    }
    NieuwOnderdeelGegevens g;
    // Valid input that would otherwise be accepted, so the refusal can only come from the full
    // category.
    g.Naam = "Mijn sprint";
    g.Type = Type::Sprint;
    g.Grootheid = 2;

    EXPECT_EQ(VoegCatalogusOnderdeelToe(p, 0, "100m"), -1);
    EXPECT_EQ(MaakNieuwOnderdeel(p, 0, g), -1);
    EXPECT_EQ(c.AantalOnderdelen(), TCategorie::kMaxAantalOnderdelen);
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Waarschuwing, kTeveelOnderdelen},
                                          {Soort::Waarschuwing, kTeveelOnderdelen}}));
}

// --- Unticking ---------------------------------------------------------------

class VerwijderTest : public OnderdeelbeheerTest {
  protected:
    // Category A (0): "100m", "Ver", "100m" (with entries), "4x100m",
    // "Kogel". Category B (1): "60m", "Ver", "100m", "Vijfkamp" with the
    // part "Kogel". Participant 7 of A is in the second "100m" and the
    // relay; participant 8 of B is in B's "60m" and, as an extra category,
    // in A's second "100m".
    void SetUp() override {
        TCategorie& a = MaakTestCategorie(w(), "A");
        TCategorie& b = MaakTestCategorie(w(), "B");
        // The record texts serve as tags: two events have the same name, and this shows which of
        // them is left.
        MaakTestOnderdeel(a, "100m").NederlandsRecord = "eerste";
        MaakTestOnderdeel(a, "Ver", Type::Springen, 11);
        TOnderdeel& honderd = MaakTestOnderdeel(a, "100m");
        honderd.NederlandsRecord = "tweede";
        MaakTestOnderdeel(a, "4x100m", Type::Estafette);
        MaakTestOnderdeel(a, "Kogel", Type::Werpen, 11);
        MaakTestOnderdeel(b, "60m");
        MaakTestOnderdeel(b, "Ver", Type::Springen, 11);
        MaakTestOnderdeel(b, "100m");
        TOnderdeel& vijfkamp = MaakTestOnderdeel(b, "Vijfkamp", Type::Meerkamp, 15);
        vijfkamp.IsMeerkamp = 1;
        MaakTestSub(vijfkamp, "Kogel", Type::Werpen, 11);

        TDeelnemer& d7 = MaakTestDeelnemer(a, 0, 7);
        honderd.SchrijfIn(7, 0);
        a.Onderdeel(3)->SchrijfIn(7, 0);
        // The counts are set by hand to agree with the entries made above. A relay counts in both:
        // 2 events, of which 1 relay.
        d7.AantalOnderdelen = 2;
        d7.AantalEstafettes = 1;
        TDeelnemer& d8 = MaakTestDeelnemer(b, 0, 8);
        b.Onderdeel(0)->SchrijfIn(8, 0);
        honderd.SchrijfIn(8, 0);
        d8.AantalOnderdelen = 2;
        // A value that differs from the participant's own category "B", so that resetting it after
        // the removal is visible.
        d8.Categorie = "x";
    }
    TCategorie& A() { return *w().Categorie(0); }
    TCategorie& B() { return *w().Categorie(1); }
    TDeelnemer& Deelnemer(std::int32_t nr) { return *w().VindDeelnemer(nr); }
};

TEST_F(VerwijderTest, LaatsteVanDieNaamGaatWegMetInschrijvingenEnTellingen) {
    // Positions 0 and 2 are both named "100m"; the one at 2 goes. Its two participants each lose
    // one event: 7 drops from 2 to 1 and keeps the relay, 8 drops from 2 to 1 and keeps B's 60m.
    EXPECT_TRUE(VerwijderOnderdeel(p, 0, "100m"));
    EXPECT_EQ(Namen(A().Onderdelen), (Lijst{"100m", "Ver", "4x100m", "Kogel"}));
    EXPECT_EQ(A().Onderdeel(0)->NederlandsRecord, "eerste");
    EXPECT_EQ(Deelnemer(7).AantalOnderdelen, 1);
    EXPECT_EQ(Deelnemer(7).AantalEstafettes, 1);
    EXPECT_EQ(Deelnemer(8).AantalOnderdelen, 1);
    EXPECT_EQ(Deelnemer(8).Categorie, "B"); // no longer in another category
    EXPECT_EQ(p.Gewijzigd, 1);

    // Removing a relay lowers both counts of participant 7, while 8, who is not in it, stays at 1.
    EXPECT_TRUE(VerwijderOnderdeel(p, 0, "4x100m"));
    EXPECT_EQ(Deelnemer(7).AantalOnderdelen, 0);
    EXPECT_EQ(Deelnemer(7).AantalEstafettes, 0);
    EXPECT_EQ(Deelnemer(8).AantalOnderdelen, 1);

    EXPECT_FALSE(VerwijderOnderdeel(p, 0, "200m"));
    EXPECT_FALSE(VerwijderOnderdeel(p, 2, "100m"));
    EXPECT_EQ(Namen(A().Onderdelen), (Lijst{"100m", "Ver", "Kogel"}));
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(VerwijderTest, SamenvoegLinksSchuivenMeeOfVervallen) {
    struct Geval {
        const char* Omschrijving;
        // Pointers taken before the removal. Events keep their address when the list shifts, so
        // A's "Kogel" is still found after it moves from position 4 to 3.
        TOnderdeel* Houder;
        Link Voor;
        Link Na;
    };
    // The event at position 2 of category 0 is removed. Links to lower positions stay, links to it
    // or to one of its subs become -1, and links to higher positions go down by one: 4 becomes 3.
    // A link into category 1 keeps its 3, for positions there do not move.
    const Geval gevallen[] = {
        {"het onderdeel ervoor blijft", B().Onderdeel(1), {0, 1, -1}, {0, 1, -1}},
        {"het verwijderde vervalt", B().Onderdeel(2), {0, 2, -1}, kGeenLink},
        {"een ronde of deel van het verwijderde vervalt", B().Onderdeel(0), {0, 2, 0}, kGeenLink},
        {"een onderdeel erachter schuift", B().Onderdeel(3), {0, 4, -1}, {0, 3, -1}},
        {"zelfs een deel van een meerkamp",
         B().Onderdeel(3)->SubOnderdeel(0),
         {0, 4, -1},
         {0, 3, -1}},
        {"het eigen anker schuift mee", A().Onderdeel(4), {0, 4, -1}, {0, 3, -1}},
        {"een link naar een andere categorie blijft", A().Onderdeel(3), {1, 3, -1}, {1, 3, -1}},
    };
    // The links are planted together before the one removal, so a single call has to set them
    // right across both categories and down to the parts.
    for (const Geval& g : gevallen) {
        ZetLink(*g.Houder, g.Voor);
    }
    ASSERT_TRUE(VerwijderOnderdeel(p, 0, "100m"));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Omschrijving);
        EXPECT_EQ(LinkVan(*g.Houder), g.Na);
    }
}

// --- Merging -----------------------------------------------------------------

class SamenvoegTest : public OnderdeelbeheerTest {
  protected:
    // A (0): "60m", "Meerkamp" with part "60m". B (1): "Ver", "60m",
    // "Vijfkamp" with parts "60m", "Ver". C (2): "60m" with rounds (its
    // finale), "Zevenkamp" with parts "Hoog", "60m", "Los" whose stray part
    // "60m" is neither a combined event's nor a round.
    void SetUp() override {
        TCategorie& a = MaakTestCategorie(w(), "A");
        MaakTestOnderdeel(a, "60m");
        TOnderdeel& meerkampA = MaakTestOnderdeel(a, "Meerkamp", Type::Meerkamp, 15);
        meerkampA.IsMeerkamp = 1;
        MaakTestSub(meerkampA, "60m");

        TCategorie& b = MaakTestCategorie(w(), "B");
        MaakTestOnderdeel(b, "Ver", Type::Springen, 11);
        MaakTestOnderdeel(b, "60m");
        TOnderdeel& vijfkamp = MaakTestOnderdeel(b, "Vijfkamp", Type::Meerkamp, 15);
        vijfkamp.IsMeerkamp = 1;
        MaakTestSub(vijfkamp, "60m");
        MaakTestSub(vijfkamp, "Ver", Type::Springen, 11);

        TCategorie& c = MaakTestCategorie(w(), "C");
        TOnderdeel& zestig = MaakTestOnderdeel(c, "60m");
        zestig.Finale = 1;
        zestig.TypeSeries = 1;
        MaakTestSub(zestig, "60m - finale").TypeSeries = Ronde::Finale;
        TOnderdeel& zevenkamp = MaakTestOnderdeel(c, "Zevenkamp", Type::Meerkamp, 15);
        zevenkamp.IsMeerkamp = 1;
        MaakTestSub(zevenkamp, "Hoog", Type::HoogPolshoog, 9);
        MaakTestSub(zevenkamp, "60m");
        // "Los" has neither IsMeerkamp nor Finale set, so its part must not turn up in a merge
        // list.
        MaakTestSub(MaakTestOnderdeel(c, "Los"), "60m");
    }
    TOnderdeel& O(int c, int o, int s = -1) {
        TOnderdeel& hoofd = *w().Categorie(c)->Onderdeel(o);
        return s < 0 ? hoofd : *hoofd.SubOnderdeel(s);
    }
    static std::vector<std::string> Teksten(const std::vector<SamenvoegKeuze>& keuzes) {
        std::vector<std::string> r;
        for (const auto& k : keuzes) {
            r.push_back(k.Tekst);
        }
        return r;
    }
    // The line of the merge list of (c, o, s) with that text.
    SamenvoegKeuze Regel(int c, int o, int s, std::string_view tekst) {
        for (const auto& k : SamenvoegKeuzes(w(), c, O(c, o, s).Naam.str())) {
            if (k.Tekst == tekst) {
                return k;
            }
        }
        // A mistyped text would otherwise run on as an empty choice; this makes the test fail with
        // the text named.
        ADD_FAILURE() << "no line " << tekst;
        return {};
    }
    void Zet(int c, int o, int s, std::string_view tekst, bool aan) {
        // O(c, o, s) is the shown event and c, o, s its own position, which becomes the link;
        // Regel supplies the other side.
        ZetSamenvoegen(w(), O(c, o, s), c, o, s, Regel(c, o, s, tekst), aan);
    }
    bool Aangevinkt(int c, int o, int s, std::string_view tekst) {
        return IsSamengevoegd(w(), O(c, o, s), Regel(c, o, s, tekst));
    }
};

TEST_F(SamenvoegTest, KeuzesNoemenGelijknamigeOnderdelenDelenEnRondesVanAndereCategorieen) {
    // Category A itself is skipped, so the 60m in its own "Meerkamp" is missing, and so is the
    // part of "Los". The text is event and category, with the main event in between for a part.
    const auto keuzes = SamenvoegKeuzes(w(), 0, "60m");
    EXPECT_EQ(Teksten(keuzes), (Lijst{"60m-B", "60m-Vijfkamp-B", "60m-C", "60m-Zevenkamp-C"}));
    ASSERT_EQ(keuzes.size(), 4u);
    const int verwacht[][3] = {{1, 1, -1}, {1, 2, 0}, {2, 0, -1}, {2, 1, 1}};
    for (std::size_t i = 0; i < keuzes.size(); ++i) {
        SCOPED_TRACE(keuzes[i].Tekst);
        EXPECT_EQ(keuzes[i].Categorie, verwacht[i][0]);
        EXPECT_EQ(keuzes[i].Onderdeel, verwacht[i][1]);
        EXPECT_EQ(keuzes[i].SubOnderdeel, verwacht[i][2]);
        // Compares addresses: the three positions must lead to the very event in the meet, not to
        // one with the same name.
        EXPECT_EQ(OnderdeelVan(w(), keuzes[i]), &O(verwacht[i][0], verwacht[i][1], verwacht[i][2]));
    }
    // A round is listed under its own name, with the event's name between.
    EXPECT_EQ(Teksten(SamenvoegKeuzes(w(), 0, "60m - finale")), (Lijst{"60m - finale-60m-C"}));
    // Only B has "Ver", once as an event and once as a part, so B itself gets an empty list and C
    // gets both.
    EXPECT_EQ(Teksten(SamenvoegKeuzes(w(), 1, "Ver")), (Lijst{}));
    EXPECT_EQ(Teksten(SamenvoegKeuzes(w(), 2, "Ver")), (Lijst{"Ver-B", "Ver-Vijfkamp-B"}));

    // A line that names nothing any more.
    const SamenvoegKeuze weg{"60m-B", 1, 9, -1};
    EXPECT_EQ(OnderdeelVan(w(), weg), nullptr);
    // The shown event is made to look merged, so that the answer false can only come from the
    // line; ticking that line must leave the link as it was.
    ZetLink(O(0, 0), {0, 0, -1});
    EXPECT_FALSE(IsSamengevoegd(w(), O(0, 0), weg));
    ZetSamenvoegen(w(), O(0, 0), 0, 0, -1, weg, true);
    EXPECT_EQ(LinkVan(O(0, 0)), (Link{0, 0, -1}));
}

TEST_F(SamenvoegTest, AanvinkenLaatAllesNaarHetGetoondeOnderdeelWijzen) {
    // Shown: the main event A/60m.
    Zet(0, 0, -1, "60m-B", true);
    Zet(0, 0, -1, "60m-Zevenkamp-C", true);
    // Ticking writes two links: the shown event's own position on itself, and the same link on the
    // ticked line. Being merged is thus read from equal links, with the shown event as the anchor.
    EXPECT_EQ(LinkVan(O(0, 0)), (Link{0, 0, -1}));
    EXPECT_EQ(LinkVan(O(1, 1)), (Link{0, 0, -1}));
    // A part takes the shown event's sub index, not its own position.
    EXPECT_EQ(LinkVan(O(2, 1, 1)), (Link{0, 0, -1}));
    EXPECT_TRUE(Aangevinkt(0, 0, -1, "60m-B"));
    EXPECT_TRUE(Aangevinkt(0, 0, -1, "60m-Zevenkamp-C"));
    EXPECT_FALSE(Aangevinkt(0, 0, -1, "60m-C"));
    EXPECT_FALSE(Aangevinkt(0, 0, -1, "60m-Vijfkamp-B"));

    // Shown: the part B/Vijfkamp/60m; its lines are events and parts alike.
    Zet(1, 2, 0, "60m-C", true);
    // This part still carries {0, 0, -1} from the steps above; ticking it on this page moves it to
    // {1, 2, 0}.
    Zet(1, 2, 0, "60m-Zevenkamp-C", true);
    EXPECT_EQ(LinkVan(O(1, 2, 0)), (Link{1, 2, 0}));
    EXPECT_EQ(LinkVan(O(2, 0)), (Link{1, 2, 0}));
    EXPECT_EQ(LinkVan(O(2, 1, 1)), (Link{1, 2, 0}));
    EXPECT_TRUE(Aangevinkt(1, 2, 0, "60m-C"));
    EXPECT_TRUE(Aangevinkt(1, 2, 0, "60m-Zevenkamp-C"));
    // A's 60m still points at itself with {0, 0, -1}, which differs from {1, 2, 0}, so its line is
    // not ticked here.
    EXPECT_FALSE(Aangevinkt(1, 2, 0, "60m-A"));

    // C/60m, merged on the part's page, is shown and merged anew.
    Zet(2, 0, -1, "60m-A", true);
    // Both held another link before: C's was {1, 2, 0} and A's {0, 0, -1}. The new anchor
    // overwrites them.
    EXPECT_EQ(LinkVan(O(2, 0)), (Link{2, 0, -1}));
    EXPECT_EQ(LinkVan(O(0, 0)), (Link{2, 0, -1}));
    EXPECT_TRUE(Aangevinkt(2, 0, -1, "60m-A"));
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(SamenvoegTest, UitvinkenWistBeideLinksOokAlsAndereRegelsBlijven) {
    Zet(0, 0, -1, "60m-B", true);
    Zet(0, 0, -1, "60m-C", true);
    Zet(0, 0, -1, "60m-Vijfkamp-B", true);
    // Three lines are merged with the shown event and one is unticked; the other two keep a link
    // to an anchor that has lost its own.
    Zet(0, 0, -1, "60m-C", false);
    EXPECT_EQ(LinkVan(O(0, 0)), kGeenLink);
    EXPECT_EQ(LinkVan(O(2, 0)), kGeenLink);
    EXPECT_EQ(LinkVan(O(1, 1)), (Link{0, 0, -1}));
    EXPECT_EQ(LinkVan(O(1, 2, 0)), (Link{0, 0, -1}));
    // The shown event is no longer merged, so none of its lines is ticked.
    EXPECT_FALSE(Aangevinkt(0, 0, -1, "60m-B"));

    // Shown: a part; unticking clears its sub index and the line's.
    Zet(1, 2, 0, "60m-Zevenkamp-C", true);
    // A's 60m goes from no link to {1, 2, 0}, a second line next to Zevenkamp's that must survive
    // the unticking below.
    Zet(1, 2, 0, "60m-A", true);
    Zet(1, 2, 0, "60m-Zevenkamp-C", false);
    EXPECT_EQ(LinkVan(O(1, 2, 0)), kGeenLink);
    EXPECT_EQ(LinkVan(O(2, 1, 1)), kGeenLink);
    EXPECT_EQ(LinkVan(O(0, 0)), (Link{1, 2, 0}));
    // The shown part has no link any more, yet unticking must still clear the one left on A's 60m.
    Zet(1, 2, 0, "60m-A", false);
    EXPECT_EQ(LinkVan(O(0, 0)), kGeenLink);
}

// --- The new-event dialog ----------------------------------------------------

TEST(NieuwOnderdeelDialoog, SoortenEnEenheden) {
    struct Geval {
        int Type;
        const char* Naam;
        std::vector<std::pair<std::string, int>> Eenheden;
    };
    const std::vector<std::pair<std::string, int>> afstand{
        {"centimeters", 9}, {"meters", 10}, {"meters + centimeters", 11}};
    const std::vector<std::pair<std::string, int>> sprint{{"seconden + tienden", 1},
                                                          {"seconden + honderdsten", 2},
                                                          {"minuten + seconden", 3},
                                                          {"minuten + seconden + tienden", 4},
                                                          {"minuten + seconden + honderdsten", 5}};
    // Long races take the five sprint units and add those with hours, 6 to 8; below, weg extends
    // the three distances with kilometres in the same way. The order counts, since the lists are
    // compared in sequence.
    auto lang = sprint;
    lang.insert(lang.end(), {{"uren + minuten + seconden", 6},
                             {"uren + minuten + seconden + tienden", 7},
                             {"uren + minuten + seconden + honderdsten", 8}});
    auto weg = afstand;
    weg.insert(weg.end(), {{"kilometers", 12},
                           {"kilometers + meters", 13},
                           {"kilometers + meters + centimeters", 14}});
    // Types 0 to 9 exist. Both -1, which stands for no choice, and 10, just past the end, give an
    // empty name and no units.
    const Geval gevallen[] = {
        {-1, "", {}},
        {0, "Hoog/polshoog", afstand},
        {1, "Overige spring onderdelen", afstand},
        {2, "Werp onderdeel", afstand},
        {3, "Sprint onderdeel", sprint},
        {4, "Horden sprint", sprint},
        {5, "Horden/steeple (lang)", lang},
        {6, "Estafette", lang},
        {7, "Overige loop (tijd bepalend)", lang},
        {8, "Overige loop (afstand bepalend)", weg},
        {9, "Meerkamp", {{"punten", 15}}},
        {10, "", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Type);
        EXPECT_STREQ(TypeOnderdeelNaam(g.Type), g.Naam);
        std::vector<std::pair<std::string, int>> eenheden;
        for (const Eenheid& e : EenhedenVoorType(g.Type)) {
            eenheden.emplace_back(e.Naam, e.Grootheid);
        }
        EXPECT_EQ(eenheden, g.Eenheden);
    }
}

TEST_F(OnderdeelbeheerTest, NieuwOnderdeelWeigertOnvolledigeGegevens) {
    struct Geval {
        const char* Omschrijving;
        NieuwOnderdeelGegevens Gegevens;
        const char* Melding;
    };
    // Unit 9 is centimetres and does not go with a sprint; a combined event takes only 15, points,
    // and needs at least one part.
    const Geval gevallen[] = {
        {"lege naam", {"", Type::Sprint, 2, {}}, kVulAllesIn},
        {"naam van alleen spaties", {"  \t ", Type::Sprint, 2, {}}, kVulAllesIn},
        {"geen soort", {"Mijn sprint", -1, 2, {}}, kVulAllesIn},
        {"onbekende soort", {"Mijn sprint", 10, 15, {}}, kVulAllesIn},
        {"geen eenheid", {"Mijn sprint", Type::Sprint, -1, {}}, kVulAllesIn},
        {"eenheid niet van die soort", {"Mijn sprint", Type::Sprint, 9, {}}, kVulAllesIn},
        {"meerkamp zonder punten", {"Vijfkamp", Type::Meerkamp, 2, {"60m"}}, kVulAllesIn},
        {"meerkamp zonder onderdelen",
         {"Vijfkamp", Type::Meerkamp, 15, {}},
         kSelecteerMeerkampOnderdeel},
        // The page finds events by name: a second "60m" could not be chosen.
        {"naam die de lijst al noemt", {"60m", Type::Sprint, 2, {}}, kNaamBestaatAl},
        {"dezelfde naam met een spatie erachter", {"60m ", Type::Sprint, 2, {}}, kNaamBestaatAl},
    };
    // Known only from the catalogue, as "Eigen" stays empty; the name is refused all the same,
    // with or without a trailing space.
    MaakTestOnderdeel(Catalogus("*"), "60m");
    MaakTestCategorie(w(), "Eigen");
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Omschrijving);
        // The messages are compared as a whole list, so those of the previous case must be wiped
        // first.
        gebruiker.wis();
        EXPECT_EQ(MaakNieuwOnderdeel(p, 0, g.Gegevens), -1);
        EXPECT_EQ(w().Categorie(0)->AantalOnderdelen(), 0);
        EXPECT_EQ(gebruiker.berichten(),
                  (std::vector<test::Bericht>{{Soort::Informatie, g.Melding}}));
    }
}

TEST_F(OnderdeelbeheerTest, NieuwOnderdeelNeemtWedstrijdOverEnKrijgtPuntentelling) {
    struct Geval {
        const char* Naam;
        int Type;
        int Grootheid;
        std::uint8_t Tijdwaarneming;
        std::uint8_t Windmeting;
    };
    // The first case asks for hundredths (2) under hand timing (1): unlike a ticked catalogue
    // event, a new one keeps the unit as chosen instead of going to 1.
    const Geval gevallen[] = {
        {"Mijn sprint", Type::Sprint, 2, 1, 0},
        {"Uurloop", Type::LoopAfstand, 13, 2, 1},
        {"Speerwerpen oud model", Type::Werpen, 11, 1, 1},
    };
    MaakTestCategorie(w(), "Eigen");
    int positie = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        ZetWedstrijd(g.Tijdwaarneming, g.Windmeting);
        // Reset so that the check at the end of the loop shows that this call, not an earlier one,
        // marked the change.
        p.Gewijzigd = 0;
        ASSERT_EQ(MaakNieuwOnderdeel(p, 0, {g.Naam, g.Type, g.Grootheid, {}}), positie);
        // Events pile up in the same category, so each one lands one position further; the
        // increment comes here, after the check on the returned position.
        const TOnderdeel& o = *w().Categorie(0)->Onderdeel(positie++);
        EXPECT_EQ(o.Naam, g.Naam);
        EXPECT_EQ(o.TypeOnderdeel, g.Type);
        EXPECT_EQ(o.Prestatiegrootheid, g.Grootheid); // the unit as chosen
        EXPECT_EQ(o.Tijdwaarneming, g.Tijdwaarneming);
        EXPECT_EQ(o.Windmeting, g.Windmeting);
        EXPECT_EQ(o.HeeftPuntentelling, 1);
        EXPECT_EQ(o.PuntentellingOpgeslagen, 1);
        ASSERT_EQ(o.Puntentellingen.size(), 1u);
        EXPECT_EQ(o.Puntentellingen[0]->Formule, "");
        EXPECT_EQ(o.IsMeerkamp, 0);
        EXPECT_EQ(o.Standaard, 1);
        EXPECT_TRUE(o.Onderdelen.empty());
        EXPECT_EQ(p.Gewijzigd, 1);
    }
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(OnderdeelbeheerTest, NieuweMeerkampUitCatalogusOnderdelen) {
    ZetWedstrijd(1, 0);
    TCategorie& lijst = Catalogus("*");
    // The definitions get day 2, a stored-scheme mark and wind 1, each different from what the
    // parts must end with, so a value copied through would show.
    for (TOnderdeel* def : {&MaakTestOnderdeel(lijst, "60m", Type::Sprint, 2),
                            &MaakTestOnderdeel(lijst, "Verspringen", Type::Springen, 11),
                            &MaakTestOnderdeel(lijst, "Balwerpen", Type::Werpen, 10)}) {
        def->Dag = 2;
        def->PuntentellingOpgeslagen = 1;
        def->Windmeting = 1;
    }
    MaakTestCategorie(w(), "Eigen");
    MaakTestOnderdeel(*w().Categorie(0), "1000m", Type::LoopTijd, 4);

    // "Kogelstoten" is not in the catalogue. It costs one error message and is left out, while the
    // event is still made with the other three, in the order chosen.
    const NieuwOnderdeelGegevens g{
        "Driekamp", Type::Meerkamp, 15, {"60m", "Verspringen", "Kogelstoten", "Balwerpen"}};
    ASSERT_EQ(MaakNieuwOnderdeel(p, 0, g), 1);
    EXPECT_EQ(gebruiker.berichten(),
              (std::vector<test::Bericht>{{Soort::Fout, kOnbekendMeerkampOnderdeel}}));

    const TOnderdeel& m = *w().Categorie(0)->Onderdeel(1);
    EXPECT_EQ(m.Naam, "Driekamp");
    EXPECT_EQ(m.TypeOnderdeel, Type::Meerkamp);
    EXPECT_EQ(m.Prestatiegrootheid, 15);
    EXPECT_EQ(m.IsMeerkamp, 1);
    EXPECT_EQ(m.Standaard, 0);
    EXPECT_EQ(m.Finale, 0);
    EXPECT_EQ(m.HeeftPuntentelling, 1);
    EXPECT_EQ(m.PuntentellingOpgeslagen, 1);
    EXPECT_EQ(m.Puntentellingen.size(), 1u);
    EXPECT_EQ(Namen(m.Onderdelen), (Lijst{"60m", "Verspringen", "Balwerpen"}));
    for (const auto& deel : m.Onderdelen) {
        SCOPED_TRACE(deel->Naam.str());
        // The parts are fitted, not just copied: the day goes from 2 to 1, the stored-scheme mark
        // from 1 to 0 and wind from 1 to the meet's 0.
        EXPECT_EQ(deel->Standaard, 0);
        EXPECT_EQ(deel->Dag, 1);
        EXPECT_EQ(deel->IsMeerkamp, 1);
        EXPECT_EQ(deel->PuntentellingOpgeslagen, 0);
        EXPECT_EQ(deel->Tijdwaarneming, 1);
        EXPECT_EQ(deel->Windmeting, 0);
    }
    EXPECT_EQ(m.SubOnderdeel(0)->Prestatiegrootheid, 1); // hand timing: tenths
    EXPECT_EQ(m.SubOnderdeel(1)->Prestatiegrootheid, 11);
    EXPECT_EQ(lijst.Onderdeel(0)->Dag, 2); // the catalogue is left as it was
    EXPECT_EQ(lijst.Onderdeel(0)->Prestatiegrootheid, 2);
}

} // namespace
} // namespace zul
