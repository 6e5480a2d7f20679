/*
 * Checks the entry of participants, from saving a form to renumbering and removal, by calling the
 * model functions directly on a small meet in memory. The fixture builds the meet inside a
 * Programma. A test sets the current category and participant there, calls a function, and then
 * reads back entries, counters and messages. The saving and ticking functions take their target
 * from those current fields, so the fields must be set before the call. Questions to the operator
 * go two ways: the callbacks in haken choose a group or relay team, while the scripted user
 * records messages and hands back answers queued beforehand. The last tests need no fixture and
 * cover lookups and list lines.
 */
#include <gtest/gtest.h>

#include "model/deelnemerinvoer.h"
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

using Nummers = std::vector<std::int32_t>;

// The shared meet has category 0 with events 0 to 3 (sprint, relay, long jump, combined event) and
// category 1 with events 0 and 1. Tests address them by these indexes, so a category or event
// inserted in between would shift what they check.
class Invoer : public ::testing::Test {
  protected:
    Invoer() {
        p.NieuweWedstrijd();
        p.Wedstrijd->Datum = "01-06-2025";
        TCategorie& c = MaakTestCategorie(*p.Wedstrijd, "Jongens D");
        MaakTestOnderdeel(c, "100m");
        MaakTestOnderdeel(c, "4x100m", Type::Estafette);
        TOnderdeel& ver = MaakTestOnderdeel(c, "Verspringen", Type::Springen, 11);
        // With two groups the group callback has a real choice; tests answer 2 and look for that
        // number on the entry.
        ver.AantalGroepen = 2;
        TOnderdeel& m = MaakTestOnderdeel(c, "Vijfkamp", Type::Meerkamp, 15);
        // The flag is set in addition to the type. The two parts keep entry lists of their own,
        // which the tests check separately from the parent's.
        m.IsMeerkamp = 1;
        MaakTestSub(m, "60m");
        MaakTestSub(m, "Hoog", Type::HoogPolshoog, 9);
        TCategorie& b = MaakTestCategorie(*p.Wedstrijd, "Jongens C");
        MaakTestOnderdeel(b, "100m");
        MaakTestOnderdeel(b, "Kogel", Type::Werpen, 11);
    }

    // A form that passes validation, returned by value so that a test can spoil one field of its
    // own copy. The licence number is text here and becomes a number in the saved participant.
    DeelnemerInvoer Formulier() const {
        DeelnemerInvoer f;
        f.Voornaam = "Jan";
        f.Tussenvoegsels = "van";
        f.Achternaam = "Dijk";
        f.Licentienummer = "12345";
        f.Geboortedatum = "15-03-2012";
        f.Vereniging = "AV Start";
        f.Categorie = "Jongens D";
        return f;
    }

    // A new participant with that number in the boys D, with the events.
    TDeelnemer& SlaNieuwOp(std::int32_t s, const std::vector<std::string>& onderdelen) {
        p.HuidigStartnummer = s;
        p.HuidigeCategorie = 0;
        // No current participant: the save then creates one under HuidigStartnummer instead of
        // updating an existing one.
        p.HuidigeDeelnemer = -1;
        // ASSERT cannot be used in a function that returns a value. The lookup after it counts on
        // the save having stored the participant.
        EXPECT_TRUE(OpslaanDeelnemer(p, Formulier(), onderdelen, haken));
        return *p.Wedstrijd->VindDeelnemer(s);
    }

    TCategorie& D() { return *p.Wedstrijd->Categorie(0); }
    TCategorie& C() { return *p.Wedstrijd->Categorie(1); }

    // Must stay above p: members are initialised in order of declaration, and p is built on this
    // object.
    test::ScriptedGebruiker g;
    Programma p{g};
    // Several tests enrol with these callbacks unset, so the model has to cope without them.
    InschrijfHaken haken;
};

// One save takes in four kinds of event, each with its own follow-up: a plain entry, a relay team
// question, a group question and entries in the parts of a combined event.
TEST_F(Invoer, EenNieuweDeelnemerKrijgtZijnVeldenEnInschrijvingen) {
    std::vector<std::string> estafettes;
    // Writes the arguments into one string, event index first, so a single comparison checks both
    // their values and that the callback ran once, for event 1.
    haken.KiesEstafettePloeg = [&](int o, std::int32_t s, const std::string& naam,
                                   const std::string& club) {
        estafettes.push_back(std::to_string(o) + "/" + std::to_string(s) + "/" + naam + "/" + club);
    };
    // Answers 2 for the long jump alone, so finding group 2 on that entry shows that the answer
    // was stored.
    haken.KiesGroep = [](const TOnderdeel& o, const std::string&) {
        return o.Naam == "Verspringen" ? 2 : 1;
    };
    TDeelnemer& d = SlaNieuwOp(7, {"100m", "4x100m", "Verspringen", "Vijfkamp"});
    EXPECT_EQ(d.Achternaam, "Dijk");
    EXPECT_EQ(d.Licentienummer, 12345);
    EXPECT_EQ(d.Categorie, "Jongens D");
    EXPECT_EQ(d.PloegNummer, "0");
    // The combined event counts once, not once per part, and the relay is included in the 4 as
    // well as in its own counter.
    EXPECT_EQ(d.AantalOnderdelen, 4);
    EXPECT_EQ(d.AantalEstafettes, 1);
    EXPECT_EQ(estafettes, std::vector<std::string>{"1/7/Jan van Dijk/AV Start"});
    EXPECT_EQ(D().Onderdeel(0)->Prestaties[0]->PloegNummer, 0);
    // A relay entry of an open meet scores for no team until its team is chosen.
    EXPECT_EQ(D().Onderdeel(1)->Prestaties[0]->PloegNummer, -1);
    EXPECT_EQ(D().Onderdeel(2)->Prestaties[0]->Groep, 2);
    for (const auto& deel : D().Onderdeel(3)->Onderdelen) {
        EXPECT_EQ(Startnummers(*deel), Nummers{7});
    }
    EXPECT_EQ(p.Gewijzigd, 1);
    EXPECT_TRUE(g.berichten().empty());
}

// A refused save must show one message and leave the meet untouched: no participant, no entry, no
// change mark. Each case starts from the valid form and spoils one field.
TEST_F(Invoer, OpslaanWeigertLegeVerplichteVeldenEnEenOngeldigLicentienummer) {
    struct Geval {
        const char* naam;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*pas)(DeelnemerInvoer&);
        const char* melding;
    };
    // Spaces count as empty for the required fields. The licence number must be a number in full,
    // so "12a" fails, and so does 99999999999, which does not fit in 32 bits.
    const Geval gevallen[] = {
        {"achternaam", [](DeelnemerInvoer& f) { f.Achternaam = "  "; }, kVerplichteVelden},
        {"geboortedatum", [](DeelnemerInvoer& f) { f.Geboortedatum = ""; }, kVerplichteVelden},
        {"categorie", [](DeelnemerInvoer& f) { f.Categorie = ""; }, kVerplichteVelden},
        {"vereniging", [](DeelnemerInvoer& f) { f.Vereniging = " "; }, kVerplichteVelden},
        {"licentie letters", [](DeelnemerInvoer& f) { f.Licentienummer = "12a"; },
         kLicentienummerGeenGetal},
        {"licentie leeg", [](DeelnemerInvoer& f) { f.Licentienummer = ""; },
         kLicentienummerGeenGetal},
        {"licentie te groot", [](DeelnemerInvoer& f) { f.Licentienummer = "99999999999"; },
         kLicentienummerGeenGetal},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new user per case starts with no messages, so the count of one belongs to this save.
        test::ScriptedGebruiker eigen;
        p.ZetGebruiker(eigen);
        p.HuidigStartnummer = 3;
        p.HuidigeCategorie = 0;
        p.HuidigeDeelnemer = -1;
        // Cleared here so that the last check shows that the refused save did not set it.
        p.Gewijzigd = 0;
        DeelnemerInvoer f = Formulier();
        geval.pas(f);
        EXPECT_FALSE(OpslaanDeelnemer(p, f, {"100m"}, haken));
        ASSERT_EQ(eigen.berichten().size(), 1u);
        EXPECT_EQ(eigen.berichten()[0].tekst, geval.melding);
        EXPECT_EQ(p.Wedstrijd->VindDeelnemer(3), nullptr);
        EXPECT_TRUE(D().Onderdeel(0)->Prestaties.empty());
        EXPECT_EQ(p.Gewijzigd, 0);
    }
}

// Saving over an existing participant updates the record in place. The 100m is passed again on
// purpose: it must not lead to a second entry.
TEST_F(Invoer, EenBestaandeDeelnemerKrijgtAlleenZijnPersoonlijkeVelden) {
    SlaNieuwOp(5, {"100m"});
    // Makes participant 5 the current one, which turns the next save into an update. SlaNieuwOp
    // had set the position to -1.
    p.ZoekDeelnemerPositie(5);
    p.HuidigStartnummer = 5;
    DeelnemerInvoer f = Formulier();
    f.Achternaam = "Berg";
    f.Geslacht = 0;
    EXPECT_TRUE(OpslaanDeelnemer(p, f, {"100m"}, haken));
    const TDeelnemer& d = *p.Wedstrijd->VindDeelnemer(5);
    EXPECT_EQ(d.Achternaam, "Berg");
    EXPECT_EQ(d.Geslacht, 0);
    // Still one member in the team: the changed surname did not create a second record.
    EXPECT_EQ(D().Ploegen[0]->AantalDeelnemers(), 1);
    EXPECT_EQ(Startnummers(*D().Onderdeel(0)), Nummers{5});
}

// Ticking and unticking must keep the entry lists and the participant's two counters in step. The
// participant starts without events, so the expected counts come from these calls alone.
TEST_F(Invoer, AanvinkenEnUitvinkenHoudenDeInschrijvingenEnTellingenBij) {
    SlaNieuwOp(5, {});
    p.ZoekDeelnemerPositie(5);
    int groepVragen = 0;
    haken.KiesGroep = [&](const TOnderdeel&, const std::string& naam) {
        EXPECT_EQ(naam, "Jan van Dijk");
        ++groepVragen;
        return 2;
    };
    EXPECT_TRUE(SchrijfInOnderdeel(p, 2, haken));
    EXPECT_EQ(groepVragen, 1);
    EXPECT_EQ(D().Onderdeel(2)->Prestaties[0]->Groep, 2);
    // A relay raises both counters, giving 2 events of which 1 is a relay; unticking it below
    // lowers both again.
    EXPECT_TRUE(SchrijfInOnderdeel(p, 1, haken));
    TDeelnemer& d = *p.Deelnemer();
    EXPECT_EQ(d.AantalOnderdelen, 2);
    EXPECT_EQ(d.AantalEstafettes, 1);
    // An entry already there: the list and the entries differ.
    EXPECT_FALSE(SchrijfInOnderdeel(p, 2, haken));
    EXPECT_EQ(D().Onderdeel(2)->Prestaties.size(), 1u);

    EXPECT_TRUE(SchrijfUitOnderdeel(p, 1));
    EXPECT_EQ(d.AantalEstafettes, 0);
    EXPECT_EQ(d.AantalOnderdelen, 1);
    EXPECT_TRUE(D().Onderdeel(1)->Prestaties.empty());
    // No entry held a result, so unticking asked nothing.
    EXPECT_TRUE(g.berichten().empty());
}

// Unticking an event that holds a result needs a yes first. After a no, the entry and the counter
// stay as they were.
TEST_F(Invoer, UitvinkenVanEenPrestatieVraagtEerst) {
    struct Geval {
        const char* naam;
        int onderdeel;
        bool inDeel; // the result lies in a part of the combined event
        Antwoord antwoord;
        bool weg;
    };
    const Geval gevallen[] = {
        {"nee houdt", 0, false, Antwoord::Nee, false},
        {"ja wist", 0, false, Antwoord::Ja, true},
        {"deel van meerkamp, nee", 3, true, Antwoord::Nee, false},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        test::ScriptedGebruiker eigen;
        p.ZetGebruiker(eigen);
        p.ZoekDeelnemerPositie(-1);
        // The cases share one participant, created in the first pass and reused afterwards.
        if (p.Wedstrijd->VindDeelnemer(5) == nullptr) {
            SlaNieuwOp(5, {});
        }
        p.ZoekDeelnemerPositie(5);
        ASSERT_TRUE(SchrijfInOnderdeel(p, geval.onderdeel, haken));
        TOnderdeel& o = *D().Onderdeel(geval.onderdeel);
        // For the combined event the result goes into its second part while the parent's own entry
        // stays without one, so the question appears only if the parts are searched too.
        TOnderdeel& met = geval.inDeel ? *o.Onderdelen[1] : o;
        met.Prestaties.back()->Prestatie = "1.20";
        const int voor = p.Deelnemer()->AantalOnderdelen;
        // The answer has to be queued before the call that asks the question.
        eigen.antwoord(geval.antwoord);
        EXPECT_EQ(SchrijfUitOnderdeel(p, geval.onderdeel), geval.weg);
        ASSERT_EQ(eigen.berichten().size(), 1u);
        EXPECT_EQ(eigen.berichten()[0].tekst, kPrestatiesVerwijderenVraag);
        EXPECT_EQ(o.ZoekPrestatie(5) < 0, geval.weg);
        // The counter is 1 after enrolling, so a yes brings it to 0 and a no leaves it at 1.
        EXPECT_EQ(p.Deelnemer()->AantalOnderdelen, geval.weg ? voor - 1 : voor);
        // After a no the entry is still there, and the next case could not enrol in the same
        // event. Removing it from the event directly does not touch the participant, so the
        // counter is put back by hand.
        if (!geval.weg) {
            o.SchrijfUit(5);
            p.Deelnemer()->AantalOnderdelen = 0;
        }
    }
}

// Follows a participant with entries in two categories: marked "x" while both have one, moved when
// the own category has none left, and without a category after the last entry goes.
TEST_F(Invoer, ExtraCategorieMarkeertEnVerhuistBijHetLaatsteOnderdeel) {
    SlaNieuwOp(5, {"100m"});
    // The arguments are category, event and start number: the shot put of the boys C.
    SchrijfInExtra(p, 1, 1, 5);
    TDeelnemer* d = p.Wedstrijd->VindDeelnemer(5);
    EXPECT_EQ(d->Categorie, "x");
    EXPECT_EQ(d->AantalOnderdelen, 2);
    EXPECT_EQ(Startnummers(*C().Onderdeel(1)), Nummers{5});

    // Out of its own category's last event: it moves to the boys C.
    ASSERT_TRUE(SchrijfUitExtra(p, 0, 0, 5));
    EXPECT_EQ(D().Ploegen[0]->AantalDeelnemers(), 0);
    ASSERT_EQ(C().Ploegen[0]->AantalDeelnemers(), 1);
    // Looked up again, because the move puts the participant in a team of another category and the
    // earlier pointer need not hold.
    d = p.Wedstrijd->VindDeelnemer(5);
    EXPECT_EQ(d->Categorie, "Jongens C");
    EXPECT_EQ(d->PloegNummer, "0");
    EXPECT_EQ(d->AantalOnderdelen, 1);
    EXPECT_EQ(p.HuidigeCategorie, 1);

    ASSERT_TRUE(SchrijfUitExtra(p, 1, 1, 5));
    // The participant is still found: losing the last entry clears the category but does not
    // delete the person.
    EXPECT_EQ(p.Wedstrijd->VindDeelnemer(5)->Categorie, "");
}

// A new number must reach the participant and the entries in the own events, in parts and rounds,
// and in other categories. Number 7 is therefore entered in all of these places first.
TEST_F(Invoer, NieuwStartnummerGaatDoorElkeInschrijving) {
    SlaNieuwOp(7, {"100m", "Vijfkamp"});
    SchrijfInExtra(p, 1, 0, 7);
    // A round kept of an event whose rounds are switched off now.
    MaakTestPrestatie(MaakTestSub(*D().Onderdeel(0), "finale"), 7);
    SlaNieuwOp(8, {"100m"});
    EXPECT_FALSE(WijzigStartnummer(p, 7, 8)); // taken
    EXPECT_FALSE(WijzigStartnummer(p, 7, 7)); // itself counts as taken
    EXPECT_FALSE(WijzigStartnummer(p, 7, -1));
    EXPECT_FALSE(WijzigStartnummer(p, 99, 100)); // nobody
    // The four refusals changed nothing.
    EXPECT_EQ(Startnummers(*D().Onderdeel(0)), (Nummers{7, 8}));
    ASSERT_TRUE(WijzigStartnummer(p, 7, 9));
    EXPECT_EQ(p.Wedstrijd->VindDeelnemer(7), nullptr);
    EXPECT_NE(p.Wedstrijd->VindDeelnemer(9), nullptr);
    // The number is replaced in place: 9 stands where 7 stood, ahead of 8, so the order of entries
    // survives.
    EXPECT_EQ(Startnummers(*D().Onderdeel(0)), (Nummers{9, 8}));
    EXPECT_EQ(Startnummers(*D().Onderdeel(0)->Onderdelen[0]), Nummers{9});
    for (const auto& deel : D().Onderdeel(3)->Onderdelen) {
        EXPECT_EQ(Startnummers(*deel), Nummers{9});
    }
    EXPECT_EQ(Startnummers(*C().Onderdeel(0)), Nummers{9});
}

// Removal must clear entries in several categories and in a kept round, yet leave the team mate
// alone.
TEST_F(Invoer, VerwijderenLaatNergensHetStartnummerAchter) {
    p.Wedstrijd->WedstrijdType = 1;
    TCategorie& comp = MaakTestCategorie(*p.Wedstrijd, "Comp", 2);
    TOnderdeel& estafette = MaakTestOnderdeel(comp, "4x100m", Type::Estafette);
    MaakTestDeelnemer(comp, 1, 21);
    MaakTestDeelnemer(comp, 1, 22);
    for (std::int32_t s : {21, 22}) {
        TPrestatie& pr = MaakTestPrestatie(estafette, s);
        pr.PloegNummer = 1;
        // Start numbers 21 and 22 get legs 1 and 2.
        pr.EstafettePositie = static_cast<std::uint8_t>(s - 20);
    }
    // These entries are added straight to the events, so nothing on the participant points to
    // them; removal has to search the other categories to find them.
    MaakTestPrestatie(*D().Onderdeel(0), 21);
    MaakTestPrestatie(MaakTestSub(*C().Onderdeel(0), "finale"), 21);
    p.Wedstrijd->VindDeelnemer(21)->Categorie = "Comp"; // the mark says one category only

    EXPECT_TRUE(VerwijderDeelnemerGeheel(p, 21));
    EXPECT_EQ(p.Wedstrijd->VindDeelnemer(21), nullptr);
    EXPECT_EQ(comp.Ploegen[1]->AantalDeelnemers(), 1);
    EXPECT_EQ(Startnummers(estafette), Nummers{22});
    EXPECT_TRUE(D().Onderdeel(0)->Prestaties.empty());
    EXPECT_TRUE(C().Onderdeel(0)->Onderdelen[0]->Prestaties.empty());
    EXPECT_EQ(p.HuidigeDeelnemer, -1);
    // A second removal finds nobody and reports false.
    EXPECT_FALSE(VerwijderDeelnemerGeheel(p, 21));
}

// The number is compared as text: "012345" and " 12345" would match after conversion, but must
// not. The result points into the list itself, so the list must outlive it.
TEST(Ledenlijst, LidWordtGevondenOpZijnNummerAlsTekst) {
    std::vector<THDeelnemers> leden(2);
    leden[0].Licentienummer = 111;
    leden[1].Licentienummer = 12345;
    leden[1].Achternaam = "Berg";
    struct Geval {
        const char* tekst;
        const THDeelnemers* lid;
    };
    const Geval gevallen[] = {{"12345", &leden[1]}, {"012345", nullptr}, {" 12345", nullptr},
                              {"111", &leden[0]},   {"9", nullptr},      {"", nullptr}};
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.tekst);
        EXPECT_EQ(ZoekLid(leden, geval.tekst), geval.lid);
    }
}

// The code must be exactly five characters and match in case. "ABCD" is in the list and still
// gives an empty name, so the length rule applies apart from the lookup.
TEST(Verenigingen, AlleenEenCodeVanVijfTekensWordtVervangen) {
    std::vector<THVerenigingen> clubs(2);
    clubs[0].Code = "ABCDE";
    clubs[0].Naam = "AV Abcde";
    clubs[1].Code = "ABCD";
    clubs[1].Naam = "Vier";
    EXPECT_EQ(VerenigingVanCode(clubs, "ABCDE"), "AV Abcde");
    EXPECT_EQ(VerenigingVanCode(clubs, "abcde"), "");
    EXPECT_EQ(VerenigingVanCode(clubs, "ABCD"), "");
    EXPECT_EQ(VerenigingVanCode(clubs, "ABCDEF"), "");
}

// A match anywhere in the surname yields a line of number, full name and club. The number at its
// start leads back to the participant; a line without one gives -1.
TEST(Zoeken, AchternaamBevatDeTekstOngeachtHoofdletters) {
    test::ScriptedGebruiker g;
    Programma p(g);
    p.NieuweWedstrijd();
    TCategorie& c = MaakTestCategorie(*p.Wedstrijd, "A");
    TDeelnemer& a = MaakTestDeelnemer(c, 0, 3, "Berg");
    a.Voornaam = "Piet";
    a.Tussenvoegsels = "van den";
    a.Vereniging = "AV";
    TDeelnemer& b = MaakTestDeelnemer(MaakTestCategorie(*p.Wedstrijd, "B"), 0, 14, "Bergman");
    b.Voornaam = "Els";
    b.Vereniging = "Club";
    MaakTestDeelnemer(c, 0, 5, "Jansen");
    EXPECT_EQ(ZoekOpAchternaam(*p.Wedstrijd, "berg"),
              (std::vector<std::string>{"3-Piet van den Berg-AV", "14-Els Bergman-Club"}));
    EXPECT_TRUE(ZoekOpAchternaam(*p.Wedstrijd, "xyz").empty());
    // Letters outside A to Z fold too.
    MaakTestDeelnemer(c, 0, 7, "Öztürk");
    MaakTestDeelnemer(c, 0, 8, "Šešelj");
    // Case is folded but accents are kept, so "oz" must not find "Öztürk".
    for (const char* gezocht : {"öz", "ÖZTÜRK", "oz"}) {
        const auto r = ZoekOpAchternaam(*p.Wedstrijd, gezocht);
        EXPECT_EQ(r.size(), std::string_view(gezocht) == "oz" ? 0U : 1U) << gezocht;
    }
    EXPECT_EQ(ZoekOpAchternaam(*p.Wedstrijd, "šeš").size(), 1U);
    EXPECT_EQ(StartnummerVanRegel("14-Els Bergman-Club"), 14);
    EXPECT_EQ(StartnummerVanRegel("gereed."), -1);
    EXPECT_EQ(StartnummerVanRegel("zoeken...."), -1);
}

// The count comes from the entries themselves, so the line follows each one added.
TEST(Onderdeelregel, ToontHetAantalAtleten) {
    TOnderdeel o("100m");
    EXPECT_EQ(OnderdeelRegel(o), "100m (0)");
    MaakTestPrestatie(o, 1);
    MaakTestPrestatie(o, 2);
    EXPECT_EQ(OnderdeelRegel(o), "100m (2)");
}

} // namespace
} // namespace zul
