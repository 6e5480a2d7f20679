/*
 * Exercises the management of club teams in a competition meet: adding, renaming and removing
 * teams, showing and saving the events of members, and the check that reports entries outside the
 * limits. A fixture joins a Programma to a scripted user, so a test queues its answers first and
 * reads back the shown texts afterwards. Categories, members and entries are built straight into
 * the meet of that Programma, and the functions under test mostly find them by category and team
 * index. The table-driven tests that need a meet start a new one for each row and set its
 * competition type again before filling it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/competitiebeheer.h"
#include "model/deelnemerbeheer.h"
#include "support/scripted_gebruiker.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestCategorie;
using test::MaakTestDeelnemer;
using test::MaakTestOnderdeel;
using test::MaakTestPrestatie;
using test::MaakTestSub;
using test::Startnummers;

using Teksten = std::vector<std::string>;

class CompetitieTest : public ::testing::Test {
  protected:
    // Must stand before p: members are initialised in order of declaration, and p is constructed
    // from this object.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    // Reads p.Wedstrijd on each call, so tests can go on using it after NieuweWedstrijd without
    // holding a reference to the earlier meet.
    TWedstrijd& w() { return *p.Wedstrijd; }

    // Also called by hand after NieuweWedstrijd, since both settings sit on the meet. Choice 3
    // lies outside the first division; tests that need another value set it themselves.
    void SetUp() override {
        w().WedstrijdType = 1;
        w().CompetitieKeuze = 3;
    }

    // A category with club teams of these names (numbered with the
    // category's position).
    TCategorie& Categorie(const std::string& naam, const Teksten& ploegen) {
        // The 0 asks for a category without teams, so that the indices in Ploegen follow the given
        // names from 0 on.
        TCategorie& c = MaakTestCategorie(w(), naam, 0);
        for (const auto& t : ploegen) {
            // The category was appended just above, so the count minus one is its own index: 0 for
            // the first category of a meet.
            c.Ploegen.push_back(std::make_unique<TPloeg>(t, w().AantalCategorieen() - 1));
        }
        return c;
    }

    // Keeps the stored order, so a comparison with this list checks positions as well as names.
    static Teksten PloegNamen(const TCategorie& c) {
        Teksten r;
        for (const auto& t : c.Ploegen) {
            r.push_back(t->Naam);
        }
        return r;
    }
};

TEST_F(CompetitieTest, PloegToevoegenBiedtIIAanEnWeigertDaarna) {
    // A row holds the teams already present, the name to add, the answer to queue, and the
    // expected teams and shown texts. An empty antwoord means that no question is expected.
    struct Geval {
        const char* wat;
        Teksten bestaand;
        std::string naam;
        std::optional<Antwoord> antwoord;
        Teksten verwacht;
        Teksten getoond;
    };
    // The name is compared with regard to case. A first duplicate brings the question about the
    // suffix II; once the II team exists too, the error comes at once, which is why the last row
    // queues no answer.
    const std::vector<Geval> gevallen = {
        {"nieuw", {"AV Hera"}, "Atletiek Leiden", {}, {"AV Hera", "Atletiek Leiden"}, {}},
        {"alleen blanco's", {}, "   ", {}, {}, {}},
        {"hoofdletters maken een andere naam",
         {"AV Hera"},
         "av hera",
         {},
         {"AV Hera", "av hera"},
         {}},
        {"tweede keer, ja",
         {"AV Hera"},
         "AV Hera",
         Antwoord::Ja,
         {"AV Hera", "AV Hera II"},
         {kPloegBestaatVraag}},
        {"tweede keer, nee",
         {"AV Hera"},
         "AV Hera",
         Antwoord::Nee,
         {"AV Hera"},
         {kPloegBestaatVraag}},
        {"derde keer",
         {"AV Hera", "AV Hera II"},
         "AV Hera",
         {},
         {"AV Hera", "AV Hera II"},
         {kPloegBestaatFout}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        // Drops the category of the previous row, so the one built below is at index 0 again, the
        // index passed to VoegPloegToe.
        p.NieuweWedstrijd();
        SetUp();
        gebruiker.wis();
        TCategorie& c = Categorie("Jongens Junioren D", g.bestaand);
        if (g.antwoord) {
            gebruiker.antwoord(*g.antwoord);
        }
        // Every row passes draw order 3 and 12 starting points. With choice 3 neither may be
        // stored, hence the zeros checked further down.
        const int index = VoegPloegToe(p, 0, g.naam, 3, 12);
        EXPECT_EQ(PloegNamen(c), g.verwacht);
        EXPECT_EQ(gebruiker.teksten(), g.getoond);
        // A valid index must go together with a longer list. In the row answered with Nee one team
        // stays one team, so the result has to be negative.
        EXPECT_EQ(index >= 0, g.verwacht.size() > g.bestaand.size());
        // Fails when a queued answer was not used, that is, when an expected question did not
        // come.
        EXPECT_TRUE(gebruiker.alleAntwoordenGebruikt());
        if (index >= 0) {
            EXPECT_EQ(c.Ploeg(index)->Nummer, 0);
            // Outside the first division there is no draw schedule.
            EXPECT_EQ(c.Ploeg(index)->Lootvolgorde, 0);
            EXPECT_EQ(c.Ploeg(index)->BeginPunten, 0);
        }
    }
}

TEST_F(CompetitieTest, EersteDivisieBewaartLootvolgordeEnPuntenEnToontZe) {
    // Choice 2 is the first division, where the draw order and starting points that the previous
    // test sees dropped are kept.
    w().CompetitieKeuze = 2;
    TCategorie& c = Categorie("Mannen Senioren ere divisie", {});
    ASSERT_EQ(VoegPloegToe(p, 0, "AV Hera", 3, 12), 0);
    ASSERT_EQ(VoegPloegToe(p, 0, "Atletiek Leiden", 0, 0), 1);
    // The points part appears only when there are points: 3 and 12 give both parts, 0 and 0 give
    // just volgorde(0). With false as second argument the bare name comes back.
    EXPECT_EQ(PloegItem(*c.Ploeg(0), true), "AV Hera :-: volgorde(3) + 12ptn");
    EXPECT_EQ(PloegItem(*c.Ploeg(1), true), "Atletiek Leiden :-: volgorde(0)");
    EXPECT_EQ(PloegItem(*c.Ploeg(0), false), "AV Hera");
    // Two teams were added and the value is still 1, so Gewijzigd works as a mark and not as a
    // counter.
    EXPECT_EQ(p.Gewijzigd, 1);
}

// Takes the name back out of the text that PloegItem makes. Only the full separator cuts: the
// smiley in the last row also begins with a colon and a dash, but the name stays whole.
TEST(PloegItemTest, NaamKomtTerugUitDeRegel) {
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"AV Hera :-: volgorde(3) + 12ptn", "AV Hera"},
        {"AV Hera :-: volgorde(0)", "AV Hera"},
        {"AV Hera", "AV Hera"},
        {"Lopers :-) club", "Lopers :-) club"},
    };
    for (const auto& [item, naam] : gevallen) {
        EXPECT_EQ(PloegNaamUitItem(item), naam) << item;
    }
}

// An unusable text gives nullopt and not 0, so a caller can tell it from a real zero. The whole
// text has to be a number, so 12,5 is not read as 12, and the last value is refused because it
// does not fit in 32 bits.
TEST(PloegItemTest, PuntenMoetenEenGeheelGetalZijn) {
    EXPECT_EQ(LeesPunten("12"), 12);
    EXPECT_EQ(LeesPunten("-3"), -3);
    EXPECT_EQ(LeesPunten(""), std::nullopt);
    EXPECT_EQ(LeesPunten("12,5"), std::nullopt);
    EXPECT_EQ(LeesPunten("twaalf"), std::nullopt);
    EXPECT_EQ(LeesPunten("99999999999"), std::nullopt);
}

TEST_F(CompetitieTest, HernoemenGeeftOokDeLedenDeNieuweVereniging) {
    TCategorie& c =
        Categorie("Jongens Junioren D", {"AV Hera", "Atletiek Leiden", "Lycurgus", "Lycurgus II"});
    MaakTestDeelnemer(c, 0, 1).Vereniging = "AV Hera";
    MaakTestDeelnemer(c, 0, 2).Vereniging = "AV Hera";
    MaakTestDeelnemer(c, 1, 3).Vereniging = "Atletiek Leiden";

    // The same name and a blank name both count as no change, and neither shows a message.
    EXPECT_EQ(HernoemPloeg(p, 0, 0, "AV Hera"), Hernoeming::Niets);
    EXPECT_EQ(HernoemPloeg(p, 0, 0, "  "), Hernoeming::Niets);
    EXPECT_TRUE(gebruiker.teksten().empty());

    // This name has 35 characters, longer than both fields it ends up in: the team name keeps 30
    // and the club name of each member keeps 25.
    const std::string lang = "Atletiekvereniging De Snelle Voeten";
    EXPECT_EQ(HernoemPloeg(p, 0, 0, lang), Hernoeming::Gedaan);
    EXPECT_EQ(c.Ploeg(0)->Naam, lang.substr(0, 30));
    for (const auto& d : c.Ploeg(0)->Deelnemers) {
        EXPECT_EQ(d->Vereniging, lang.substr(0, 25));
    }
    EXPECT_EQ(c.Ploeg(1)->Deelnemer(0)->Vereniging, "Atletiek Leiden");

    // Team 0 now bears this name, so giving it to team 1 brings the question about the suffix. The
    // suffix with its space takes three characters, so the name is first cut to 27 to stay within
    // 30.
    gebruiker.antwoord(Antwoord::Ja);
    EXPECT_EQ(HernoemPloeg(p, 0, 1, lang.substr(0, 30)), Hernoeming::Gedaan);
    EXPECT_EQ(c.Ploeg(1)->Naam, lang.substr(0, 30 - 3) + " II");

    // Clears the earlier question, so that the list below holds only the error. Both Lycurgus and
    // Lycurgus II exist, which leaves no suffix to offer.
    gebruiker.wis();
    EXPECT_EQ(HernoemPloeg(p, 0, 1, "Lycurgus"), Hernoeming::NaamBezet);
    EXPECT_EQ(gebruiker.teksten(), Teksten{kPloegBestaatFout});
    EXPECT_EQ(c.Ploeg(1)->Naam, lang.substr(0, 30 - 3) + " II");
}

TEST_F(CompetitieTest, VerwijderenNummertDeVolgendePloegenEnHunInschrijvingenOpnieuw) {
    TCategorie& c = Categorie("Jongens Junioren D", {"A", "B", "C"});
    TCategorie& ander = Categorie("Meisjes Junioren D", {"A"});
    TOnderdeel& sprint = MaakTestOnderdeel(c, "60m");
    TOnderdeel& kamp = MaakTestOnderdeel(c, "Driekamp", Type::Meerkamp, 15);
    kamp.IsMeerkamp = 1;
    MaakTestSub(kamp, "Kogelstoten", Type::Werpen, 9);
    TOnderdeel& elders = MaakTestOnderdeel(ander, "60m");
    MaakTestDeelnemer(c, 0, 1);
    MaakTestDeelnemer(c, 1, 2);
    MaakTestDeelnemer(c, 1, 3);
    MaakTestDeelnemer(c, 2, 4);
    for (std::int32_t s : {1, 2, 3, 4}) {
        // Start number 1 is entered for A (0), 2 and 3 for B (1) and 4 for C (2), in line with the
        // teams they were put in above.
        SchrijfIn(sprint, s, s == 1 ? 0 : s == 4 ? 2 : 1);
    }
    SchrijfIn(kamp, 4, 2);
    SchrijfIn(elders, 2, 0); // a member of B also runs in another category

    // Refusing first shows that nothing is touched before the answer; the same call is then
    // repeated with Ja.
    gebruiker.antwoord(Antwoord::Nee);
    EXPECT_FALSE(VerwijderPloeg(p, 0, "B"));
    EXPECT_EQ(PloegNamen(c), (Teksten{"A", "B", "C"}));

    gebruiker.antwoord(Antwoord::Ja);
    EXPECT_TRUE(VerwijderPloeg(p, 0, "B"));
    EXPECT_EQ(gebruiker.teksten(), (Teksten{kPloegMetDeelnemersVraag, kPloegMetDeelnemersVraag}));
    EXPECT_EQ(PloegNamen(c), (Teksten{"A", "C"}));
    EXPECT_EQ(Startnummers(sprint), (std::vector<std::int32_t>{1, 4}));
    EXPECT_TRUE(elders.Prestaties.empty());
    // C moves from index 2 to 1, so every stored copy of that index has to follow: the text in the
    // member, the number in the sprint entry, and those in the combined event and its part. A
    // stale 2 would point past the last team.
    EXPECT_EQ(c.Ploeg(1)->Deelnemer(0)->PloegNummer, "1");
    EXPECT_EQ(sprint.Prestatie(sprint.ZoekPrestatie(4))->PloegNummer, 1);
    EXPECT_EQ(kamp.Prestatie(0)->PloegNummer, 1);
    EXPECT_EQ(kamp.SubOnderdeel(0)->Prestatie(0)->PloegNummer, 1);
    // A stands before the removed team and keeps its index.
    EXPECT_EQ(sprint.Prestatie(sprint.ZoekPrestatie(1))->PloegNummer, 0);

    // A team without members goes without a question; an unknown name
    // goes nowhere.
    gebruiker.wis();
    c.Ploegen.push_back(std::make_unique<TPloeg>("Leeg", 0));
    EXPECT_TRUE(VerwijderPloeg(p, 0, "Leeg"));
    EXPECT_FALSE(VerwijderPloeg(p, 0, "Onbekend"));
    EXPECT_EQ(gebruiker.teksten(), Teksten{kPloegNietGevonden});
    EXPECT_EQ(PloegNamen(c), (Teksten{"A", "C"}));
}

TEST_F(CompetitieTest, LedenRijToontDeEersteDrieOnderdelenEnOpslaanHaaltDeVierdeWeg) {
    TCategorie& c = Categorie("Jongens Junioren D", {"A", "B"});
    for (const char* naam : {"60m", "Verspringen", "Kogelstoten", "1000m", "Hoogspringen"}) {
        MaakTestOnderdeel(c, naam);
    }
    TOnderdeel& kamp = MaakTestOnderdeel(c, "Driekamp", Type::Meerkamp, 15);
    kamp.IsMeerkamp = 1;
    MaakTestSub(kamp, "60m");
    MaakTestSub(kamp, "Kogel", Type::Werpen, 9);
    TDeelnemer& d = MaakTestDeelnemer(c, 1, 7, "Dijk");
    // The trailing blank must not show up as a double space in either form of the name.
    d.Voornaam = "Jan ";
    d.Tussenvoegsels = "van";
    // Enters 7 in four ordinary events and skips Kogelstoten. The row has room for three names, so
    // Hoogspringen, the fourth, is not shown.
    for (int i : {0, 1, 3, 4}) {
        SchrijfIn(*c.Onderdeel(i), 7, 1);
    }
    const auto rijen = LedenRijen(c, 1);
    ASSERT_EQ(rijen.size(), 1U);
    EXPECT_EQ(rijen[0].Startnummer, 7);
    EXPECT_EQ(rijen[0].Naam, "Dijk Jan van");
    EXPECT_EQ(rijen[0].Hint, "Jan van Dijk");
    EXPECT_EQ(rijen[0].Onderdelen, (std::array<std::string, 3>{"60m", "Verspringen", "1000m"}));

    // The list given here replaces all entries of the member. 60m stays without being entered
    // twice, Driekamp is added, the unknown name is passed over, and the other three disappear,
    // including the fourth event that the row could not show.
    SlaLidOnderdelenOp(p, 0, 1, 7, {"60m", "Driekamp", "Bestaat niet"});
    EXPECT_EQ(Startnummers(*c.Onderdeel(0)), std::vector<std::int32_t>{7});
    for (int i : {1, 3, 4}) {
        EXPECT_TRUE(c.Onderdeel(i)->Prestaties.empty()) << c.Onderdeel(i)->Naam.str();
    }
    ASSERT_EQ(kamp.Prestaties.size(), 1U);
    EXPECT_EQ(kamp.Prestatie(0)->PloegNummer, 1);
    // Entering the combined event also fills its parts, but they are not counted: 60m and Driekamp
    // make 2.
    EXPECT_EQ(kamp.SubOnderdeel(1)->Prestaties.size(), 1U);
    EXPECT_EQ(d.AantalOnderdelen, 2);
}

// The competition check over a table of meets, each with its findings.
TEST_F(CompetitieTest, ControleMeldtElkeFout) {
    // This line is expected in every report, whatever the findings.
    const std::string vast = "Geen controle op minimaal benodigd aantal deelnemers per ploeg.";
    struct Geval {
        const char* wat;
        int competitie;
        std::function<void(TWedstrijd&)> bouw;
        Teksten regels;
    };
    // A category with one team "Hera" of members 1..n, each entered in
    // `per` of the events, and limits of 2 events and 1 relay.
    auto basis = [this](TWedstrijd&, int leden) -> TCategorie& {
        TCategorie& c = Categorie("Jongens Junioren D", {"Hera"});
        c.MaxAantalOnderdelen = 2;
        c.MaxAantalEstafettes = 1;
        for (int s = 1; s <= leden; ++s) {
            MaakTestDeelnemer(c, 0, s);
        }
        return c;
    };
    // The argument ploegen is the number of relay teams a club may enter. The most runners allowed
    // is that number times four: 4 for one team, 8 for two.
    auto estafette = [](TCategorie& c, int lopers, int ploegen) -> TOnderdeel& {
        TOnderdeel& o = MaakTestOnderdeel(c, "4x60m", Type::Estafette);
        o.EstafetteAantalPerPloeg = 4;
        o.MaxAantalDeelnemers = static_cast<std::uint8_t>(ploegen);
        for (int s = 1; s <= lopers; ++s) {
            MaakTestPrestatie(o, s).PloegNummer = 0;
        }
        return o;
    };
    const std::vector<Geval> gevallen = {
        {"geen fouten",
         3,
         [&](TWedstrijd& m) {
             TCategorie& c = basis(m, 4);
             estafette(c, 4, 1);
         },
         {vast, "", "Er zijn geen fouten aangetroffen"}},
        {"estafette met vijf lopers bij een ploeg per club",
         3,
         [&](TWedstrijd& m) { estafette(basis(m, 5), 5, 1); },
         {vast, "",
          "FOUT: Aan de estafette 4x60m nemen teveel atleten deel van ploeg: Hera (Jongens "
          "Junioren D)",
          "", "Er zijn 1 fouten aangetroffen"}},
        {"estafette met drie lopers",
         3,
         [&](TWedstrijd& m) { estafette(basis(m, 3), 3, 1); },
         {vast, "",
          "FOUT: Aan de estafette 4x60m nemen te weinig atleten deel van ploeg: Hera (Jongens "
          "Junioren D)",
          "", "Er zijn 1 fouten aangetroffen"}},
        {"twee estafetteploegen mogen acht lopers",
         3,
         [&](TWedstrijd& m) { estafette(basis(m, 8), 8, 2); },
         {vast, "", "Er zijn geen fouten aangetroffen"}},
        {"te veel atleten op een onderdeel",
         3,
         [&](TWedstrijd& m) {
             // Three members of one team in an event with a limit of 2 give one finding for the
             // event, not one per athlete.
             TCategorie& c = basis(m, 3);
             TOnderdeel& o = MaakTestOnderdeel(c, "60m");
             o.MaxAantalDeelnemers = 2;
             for (int s = 1; s <= 3; ++s) {
                 MaakTestPrestatie(o, s);
             }
         },
         {vast, "",
          "FOUT: Aan het onderdeel 60m nemen teveel atleten deel van ploeg: Hera (Jongens Junioren "
          "D)",
          "", "Er zijn 1 fouten aangetroffen"}},
        {"te veel onderdelen en estafettes",
         3,
         [&](TWedstrijd& m) {
             // One athlete has three events against a limit of 2 and two relays against a limit of
             // 1. The two kinds are counted apart, so there are two findings.
             TCategorie& c = basis(m, 1);
             for (const char* naam : {"60m", "Verspringen", "Kogelstoten"}) {
                 TOnderdeel& o = MaakTestOnderdeel(c, naam);
                 o.MaxAantalDeelnemers = 1;
                 MaakTestPrestatie(o, 1);
             }
             for (const char* naam : {"4x60m", "4x80m"}) {
                 TOnderdeel& o = MaakTestOnderdeel(c, naam, Type::Estafette);
                 // With one runner per relay team this single entry is a complete team, so the
                 // relay check stays quiet.
                 o.EstafetteAantalPerPloeg = 1;
                 o.MaxAantalDeelnemers = 1;
                 MaakTestPrestatie(o, 1);
             }
         },
         {vast, "", "FOUT: Atleet met startnummer: 1 neemt deel aan teveel onderdelen",
          "FOUT: Atleet met startnummer: 1 neemt deel aan teveel estafettes", "",
          "Er zijn 2 fouten aangetroffen"}},
        {"eigen competitie telt geen onderdelen per atleet",
         7,
         [&](TWedstrijd& m) {
             // The same three events against a limit of 2 pass under choice 7, and the report
             // opens with a line saying so.
             TCategorie& c = basis(m, 1);
             for (const char* naam : {"60m", "Verspringen", "Kogelstoten"}) {
                 TOnderdeel& o = MaakTestOnderdeel(c, naam);
                 o.MaxAantalDeelnemers = 1;
                 MaakTestPrestatie(o, 1);
             }
         },
         {"Bij een eigencompetitie is er geen controle op max. aantal onderdelen per atleet", vast,
          "", "Er zijn geen fouten aangetroffen"}},
        {"eerste divisie: drie tellende sprinters van een ploeg",
         2,
         [&](TWedstrijd& m) {
             TCategorie& c = Categorie("Mannen Senioren ere divisie", {"Hera", "Sprint"});
             c.MaxAantalOnderdelen = 5;
             TOnderdeel& o = MaakTestOnderdeel(c, "100m");
             o.MaxAantalDeelnemers = 9;
             TOnderdeel& ook = MaakTestOnderdeel(c, "110m horden");
             ook.MaxAantalDeelnemers = 9;
             for (int s = 1; s <= 5; ++s) {
                 MaakTestDeelnemer(c, s <= 4 ? 0 : 1, s);
                 MaakTestPrestatie(o, s).PloegNummer = s <= 4 ? 0 : 1;
                 // All five entries here stand under Hera, yet no finding is expected for the
                 // hurdles: the findings concern the 100m only.
                 MaakTestPrestatie(ook, s).PloegNummer = 0;
             }
             // Leaves 1, 2 and 3 as scoring sprinters of Hera; 5 runs for the other team. The same
             // finding is expected three times.
             o.Prestatie(3)->TeltVoorPunten = 0; // the fourth does not score
             (void)m;
         },
         {vast, "",
          "FOUT: Mannen Senioren ere divisie - Hera heeft teveel atleten aangemeld voor de punten "
          "op onderdeel 100m",
          "FOUT: Mannen Senioren ere divisie - Hera heeft teveel atleten aangemeld voor de punten "
          "op onderdeel 100m",
          "FOUT: Mannen Senioren ere divisie - Hera heeft teveel atleten aangemeld voor de punten "
          "op onderdeel 100m",
          "", "Er zijn 3 fouten aangetroffen"}},
        {"buiten de eerste divisie geen sprintcontrole",
         3,
         [&](TWedstrijd& m) {
             // Two sprinters of one team under choice 3 bring no finding, since the sprint check
             // belongs to the first division.
             TCategorie& c = Categorie("Mannen Senioren ere divisie", {"Hera"});
             c.MaxAantalOnderdelen = 5;
             TOnderdeel& o = MaakTestOnderdeel(c, "100m");
             o.MaxAantalDeelnemers = 9;
             for (int s = 1; s <= 2; ++s) {
                 MaakTestDeelnemer(c, 0, s);
                 MaakTestPrestatie(o, s).PloegNummer = 0;
             }
             (void)m;
         },
         {vast, "", "Er zijn geen fouten aangetroffen"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        p.NieuweWedstrijd();
        w().WedstrijdType = 1;
        w().CompetitieKeuze = static_cast<std::uint8_t>(g.competitie);
        // Builds into the current meet, so it has to follow NieuweWedstrijd and the settings
        // above.
        g.bouw(w());
        // Compares the whole report, so the order of the findings, the blank lines and the closing
        // count all matter.
        EXPECT_EQ(ControleerCompetitie(w()), g.regels);
    }
}

} // namespace
} // namespace zul
