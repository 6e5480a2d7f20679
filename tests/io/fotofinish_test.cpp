/*
 * Follows race data out to a photo-finish system and back: events of a meet get numbers, the start
 * files are written with them, and result texts are read in again. A race is named on both sides
 * by event number, round and heat, so the fixture fills the meet first and then hands out the
 * numbers. The way back has three steps: LeesLif parses the text, WijsLifToe matches it to entries
 * without storing, and SlaLifOp writes the matched rows into the meet. Times are rounded up on the
 * way in, and separate table tests pin down that conversion.
 */
#include "io/fotofinish.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/meetbestand.h"
#include "model/categoriebeheer.h"
#include "support/fotofinishwedstrijd.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

class FotofinishTest : public ::testing::Test {
  protected:
    // Declared before p because members are constructed in order and p is constructed from it.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    void SetUp() override {
        test::VulFotofinishWedstrijd(p);
        // Comes after the filling, since it can number only events that are already there. Events
        // 0, 2 and 3 get 1, 2 and 3.
        KenFotofinishNummersToe(*p.Wedstrijd);
    }
    TCategorie& C() { return *p.Wedstrijd->Categorieen[0]; }
    TOnderdeel& O(int i) { return *C().Onderdelen[static_cast<std::size_t>(i)]; }
    // The final is held as a sub-event of the 100m, so it has no index of its own among the events
    // of the category.
    TOnderdeel& Finale() { return *O(0).Onderdelen[0]; }

    // Parses and matches only. A test that wants the results in the meet has to pass the outcome
    // on to SlaLifOp.
    LifToewijzing Wijs(const std::string& lif) { return WijsLifToe(p, LeesLif(lif)); }
};

TEST_F(FotofinishTest, NumbersGoToRunningEventsOnlyAndStay) {
    EXPECT_EQ(FotofinishNummer(O(0)), 1);
    EXPECT_EQ(FotofinishNummer(O(1)), 0); // long jump: not timed
    EXPECT_EQ(FotofinishNummer(O(2)), 2);
    EXPECT_EQ(FotofinishNummer(O(3)), 3);
    EXPECT_EQ(FotofinishNummer(Finale()), 0); // rounds go by round number
    // The last number given is kept in the meet itself, apart from the events, so it outlives the
    // removal of the event that carried it.
    EXPECT_EQ(p.Wedstrijd->ReserveTekst.str(), "3");
    // Running it a second time changes nothing, which is why callers can repeat it after each
    // change to the meet.
    EXPECT_EQ(KenFotofinishNummersToe(*p.Wedstrijd), 0);

    // A removed event's number is not given again; a copied event that
    // carries a number already taken gets a new one; a new event goes on.
    C().Onderdelen.erase(C().Onderdelen.begin() + 3);
    auto kopie = std::make_unique<TOnderdeel>("200m");
    kopie->TypeOnderdeel = Type::Sprint;
    // The event's number travels in Reserve1, so copying that field makes two events claim number
    // 1.
    kopie->Reserve1 = O(0).Reserve1;
    C().Onderdelen.push_back(std::move(kopie));
    EXPECT_EQ(KenFotofinishNummersToe(*p.Wedstrijd), 1);
    EXPECT_EQ(FotofinishNummer(O(0)), 1); // the earlier record keeps it
    EXPECT_EQ(FotofinishNummer(O(2)), 2);
    // The removed event had number 3 and the meet still remembers 3 as the last one given, so the
    // copy gets 4 and not the free 3.
    EXPECT_EQ(FotofinishNummer(O(3)), 4);
}

TEST_F(FotofinishTest, NumbersAreKeptInTheMeetFile) {
    const std::string bytes = WedstrijdBytes(p);
    // A second program with its own user reads the bytes, so what it shows can come only from the
    // file and not from the state of p.
    test::ScriptedGebruiker g2;
    Programma terug(g2);
    ASSERT_TRUE(LeesWedstrijdUitBytes(terug, bytes).Gelezen());
    const TCategorie& c = *terug.Wedstrijd->Categorieen[0];
    EXPECT_EQ(FotofinishNummer(*c.Onderdelen[0]), 1);
    EXPECT_EQ(FotofinishNummer(*c.Onderdelen[2]), 2);
    EXPECT_EQ(terug.Wedstrijd->ReserveTekst.str(), "3");
    // Read back, nothing is new.
    EXPECT_EQ(KenFotofinishNummersToe(*terug.Wedstrijd), 0);
}

TEST_F(FotofinishTest, RunningPartsOfACombinedEventHaveTheirOwnNumbers) {
    auto meerkamp = std::make_unique<TOnderdeel>("Vijfkamp");
    meerkamp->TypeOnderdeel = Type::Meerkamp;
    meerkamp->IsMeerkamp = 1;
    for (auto [naam, type] :
         {std::pair{"60m horden", Type::HordenSprint}, std::pair{"Kogelstoten", Type::Werpen}}) {
        meerkamp->Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        meerkamp->Onderdelen.back()->TypeOnderdeel = type;
        // The parts carry IsMeerkamp as well. What sets them apart from the combined event is
        // their own TypeOnderdeel.
        meerkamp->Onderdelen.back()->IsMeerkamp = 1;
    }
    C().Onderdelen.push_back(std::move(meerkamp));
    // Only the hurdles part is new to the numbering: the combined event itself and the shot put
    // stay at 0.
    EXPECT_EQ(KenFotofinishNummersToe(*p.Wedstrijd), 1);
    const TOnderdeel& m = *C().Onderdelen.back();
    EXPECT_EQ(FotofinishNummer(m), 0);
    EXPECT_EQ(FotofinishNummer(*m.Onderdelen[0]), 4);
    EXPECT_EQ(FotofinishNummer(*m.Onderdelen[1]), 0);

    // Its race is named with the combined event, apart from a plain 60m
    // horden of the same category.
    test::FfInschrijving(*C().Onderdelen.back(), 3, 0, 0);
    // The figures are start number, heat and lane. Heat 1 and lane 2 come back in the file as the
    // header's third field and as ",3,2,". The entry in the combined event has heat 0, so it gives
    // no race of its own.
    test::FfInschrijving(*C().Onderdelen.back()->Onderdelen[0], 3, 1, 2);
    // Category 0, event 4, sub-event 0. The fixture has events 0 to 3, so the combined event just
    // added is number 4 in the list.
    const FotofinishSelectie deel{0, 4, 0};
    EXPECT_EQ(MaakLynxBestanden(p, &deel).Evt,
              "4,1,1,Jongens C Vijfkamp 60m horden\r\n,3,2,Mol,Kees,AV Snel\r\n");
}

TEST_F(FotofinishTest, WritesTheThreeFilesOfTheMeet) {
    p.HuidigeCategorie = 0;
    // Points the page at the relay, so that a writer which moved the selection while going through
    // the events would be caught at the end of the test.
    p.HuidigOnderdeel = 2;
    const LynxBestanden b = MaakLynxBestanden(p);
    // People come out in order of start number. A field with a comma or a quote is put in quotes
    // and its own quotes are doubled: AV "De Haas", Ede becomes "AV ""De Haas"", Ede".
    EXPECT_EQ(b.Ppl, "3,Mol,Kees,AV Snel\r\n"
                     "7,Bakkal,Ali,AV Vlug\r\n"
                     "12,de Vries,Jan,AV Snel\r\n"
                     "15,Smit,Piet,\"AV \"\"De Haas\"\", Ede\"\r\n");
    // A header line holds event, round, heat and name; the lines below it start with an empty
    // place, then number and lane. The final shares number 1 with the heats and differs by round
    // 2. Relay teams go by team number, with the team name in the place of the surname.
    EXPECT_EQ(b.Evt, "1,1,1,Jongens C 100m\r\n"
                     ",12,3,de Vries,Jan,AV Snel\r\n"
                     ",15,4,Smit,Piet,\"AV \"\"De Haas\"\", Ede\"\r\n"
                     "1,1,2,Jongens C 100m\r\n"
                     ",3,2,Mol,Kees,AV Snel\r\n"
                     ",7,5,Bakkal,Ali,AV Vlug\r\n"
                     "1,2,1,Jongens C 100m - finale\r\n"
                     ",12,4,de Vries,Jan,AV Snel\r\n"
                     ",3,5,Mol,Kees,AV Snel\r\n"
                     "2,1,1,Jongens C 4x100m\r\n"
                     ",1,3,Snel 1,,Snel 1\r\n"
                     ",2,4,\"Vlug, Hard\",,\"Vlug, Hard\"\r\n");
    // In schedule order: the heats at 11.00, the relay at 12.00, the final
    // at 15.30; the 800m has no heats yet.
    EXPECT_EQ(b.Sch, "1,1,1\r\n1,1,2\r\n2,1,1\r\n1,2,1\r\n");
    // The page's selection is untouched.
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigOnderdeel, 2);
}

TEST_F(FotofinishTest, FilesHoldWindows1252) {
    C().Ploegen[0]->Deelnemers[2]->Voornaam = "Zoë";
    // The letter is a single byte in the file. A hex escape swallows all hex digits after it, so
    // \xEB works here because a comma follows.
    EXPECT_NE(MaakLynxBestanden(p).Ppl.find("3,Mol,Zo\xEB,AV Snel\r\n"), std::string::npos);
    const LifUitslag u = LeesLif("1,1,2,100m\r\n1,3,2,Mol,Zo\xEB,AV Snel,10.83\r\n");
    ASSERT_EQ(u.Atleten.size(), 1u);
    EXPECT_EQ(u.Atleten[0].Voornaam, "Zoë");
}

TEST_F(FotofinishTest, WritesASelection) {
    const std::string finalisten = "3,Mol,Kees,AV Snel\r\n12,de Vries,Jan,AV Snel\r\n";
    const std::string iedereen = MaakLynxBestanden(p).Ppl;
    struct Geval {
        // The third value picks the round: -1 is the event's own first round, 0 its first
        // sub-event, here the final, and no value takes all rounds.
        FotofinishSelectie selectie;
        std::string sch;
        // The people file follows the selection too: the final alone gives just its two finalists,
        // not everyone entered in the 100m.
        std::string ppl;
    } gevallen[] = {
        {{0, 0, 0}, "1,2,1\r\n", finalisten},
        {{0, 0, -1}, "1,1,1\r\n1,1,2\r\n", iedereen},
        {{0, 0, std::nullopt}, "1,1,1\r\n1,1,2\r\n1,2,1\r\n", iedereen},
        {{0, 2, std::nullopt}, "2,1,1\r\n", ""}, // relay teams are no people
        {{0, 1, std::nullopt}, "", ""},
        {{1, -1, std::nullopt}, "", ""},
    };
    // A selection without races, such as the long jump, gives empty texts and not an error.
    for (const auto& g : gevallen) {
        const LynxBestanden b = MaakLynxBestanden(p, &g.selectie);
        EXPECT_EQ(b.Sch, g.sch) << g.selectie.Onderdeel;
        EXPECT_EQ(b.Ppl, g.ppl) << g.selectie.Onderdeel;
    }
}

TEST_F(FotofinishTest, MergedFirstRoundsRunAsOneRace) {
    p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>("Meisjes C"));
    TCategorie& m = *p.Wedstrijd->Categorieen.back();
    m.VoegStandaardPloegToe(0);
    test::FfDeelnemer(m, 40, "Eva", "", "Bos", "AV Vlug");
    TOnderdeel& sprint = test::FfOnderdeel(m, "100m", Type::Sprint, 2, "11.00");
    test::FfInschrijving(sprint, 40, 2, 6);
    // Both records point to the same target, and the 100m of the boys is that target itself. The
    // -1 means the first round, so the final stays outside the merge.
    for (TOnderdeel* o : {&O(0), &sprint}) {
        o->SamenvoegenCategorie = 0;
        o->SamenvoegenOnderdeel = 0;
        o->SamenvoegenSubOnderdeel = -1;
    }
    // Needed again because the girls' sprint was added after SetUp had handed out the numbers.
    KenFotofinishNummersToe(*p.Wedstrijd);
    // A selection left at its defaults covers the whole meet.
    const FotofinishSelectie alles;
    const LynxBestanden b = MaakLynxBestanden(p, &alles);
    // Number 40 in lane 6 follows lane 5 inside heat 2, and the header of the final comes straight
    // after her. That shows she was added to the boys' heat and did not get a race apart.
    EXPECT_NE(b.Evt.find(",7,5,Bakkal,Ali,AV Vlug\r\n,40,6,Bos,Eva,AV Vlug\r\n1,2,1,"),
              std::string::npos)
        << b.Evt;
    EXPECT_EQ(b.Evt.find("Meisjes C"), std::string::npos);

    const auto t = Wijs("1,1,2,100m\n1,40,6,Bos,Eva,AV Vlug,12.51\n");
    ASSERT_TRUE(t.Gevonden);
    // Leden holds the records that share the race, whether or not they have a result in the file:
    // two members here, though only one athlete is listed.
    EXPECT_EQ(t.Leden.size(), 2u);
    EXPECT_EQ(SlaLifOp(p, t), 1);
    // The result lands in the girls' own record although the file names only the race of the boys.
    EXPECT_EQ(sprint.Prestaties[0]->Prestatie.str(), "12.51");
}

// How a record of a merge group is made: a plain event, a part of a
// combined event or the final of an event, each with one athlete in heat 1.
enum class Lid { Gewoon, Deel, Finale };

// Returns the record that really runs: the event itself for Gewoon, otherwise its sub-event. The
// merge fields and the results belong on that record, not on the parent.
TOnderdeel& MaakLid(TCategorie& c, Lid soort, std::int32_t nummer, int baan) {
    TOnderdeel& e =
        test::FfOnderdeel(c, soort == Lid::Deel ? "Vierkamp" : "60m",
                          soort == Lid::Deel ? Type::Meerkamp : Type::Sprint, 2, "10.00");
    if (soort == Lid::Gewoon) {
        test::FfInschrijving(e, nummer, 1, baan);
        return e;
    }
    if (soort == Lid::Deel) {
        e.IsMeerkamp = 1;
        e.Onderdelen.push_back(std::make_unique<TOnderdeel>("60m"));
        e.Onderdelen.back()->TypeOnderdeel = Type::Sprint;
        e.Onderdelen.back()->IsMeerkamp = 1;
        // This part is made by hand, so its notation has to be set here. Notation 2 is seconds
        // with hundredths, which the stored 12.01 and 12.50 need.
        e.Onderdelen.back()->Prestatiegrootheid = 2;
    } else {
        e.Finale = 1;
        e.TypeSeries = 1;
        VoegRondeToe(e, Ronde::Finale);
    }
    // Both branches have left the new record in Onderdelen[0], so the rest can be shared.
    e.Onderdelen[0]->Tijdstippen[0] = "10.00";
    // The parent gets the same athlete in heat 0, which means no heat. With a real heat here the
    // event could bring in a second race, and the test expects exactly one.
    test::FfInschrijving(e, nummer, 0, 0);
    test::FfInschrijving(*e.Onderdelen[0], nummer, 1, baan);
    return *e.Onderdelen[0];
}

// Counts matches by moving on one character each time, so overlapping ones count too: "aa" is
// found twice in "aaa".
std::size_t Aantal(const std::string& tekst, const std::string& deel) {
    std::size_t n = 0;
    for (auto i = tekst.find(deel); i != std::string::npos; i = tekst.find(deel, i + 1)) {
        ++n;
    }
    return n;
}

// Merged records run as one race whatever they are: every entry goes out
// once, the race keeps its number when the categories move, and a result
// read before or after the move reaches the entries of both.
TEST(FotofinishSamenvoegen, AMergeGroupIsOneRaceWithAStableNumber) {
    // Mixed pairs stand in both orders, since the record that comes first in the meet need not be
    // of the same kind as the one merged with it.
    const std::pair<Lid, Lid> gevallen[] = {
        {Lid::Gewoon, Lid::Gewoon}, {Lid::Deel, Lid::Gewoon},   {Lid::Gewoon, Lid::Deel},
        {Lid::Deel, Lid::Deel},     {Lid::Finale, Lid::Gewoon}, {Lid::Gewoon, Lid::Finale},
    };
    for (const auto& [eerste, tweede] : gevallen) {
        // Tens for the first record and units for the second: a Deel with a Gewoon shows as 10.
        SCOPED_TRACE(static_cast<int>(eerste) * 10 + static_cast<int>(tweede));
        test::ScriptedGebruiker gebruiker;
        Programma p{gebruiker};
        // Plain pointers to records owned by the meet. They are used again after the categories
        // have moved, so this relies on a move shifting the owners and not copying the records.
        TOnderdeel* leden[2];
        const std::pair<const char*, Lid> cats[] = {{"Jongens C", eerste}, {"Meisjes C", tweede}};
        for (int i = 0; i < 2; ++i) {
            p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(cats[i].first));
            TCategorie& c = *p.Wedstrijd->Categorieen.back();
            c.VoegStandaardPloegToe(0);
            test::FfDeelnemer(c, i + 1, "A", "", i == 0 ? "Aa" : "Bb", "X");
            // Numbers 1 and 2 go into lanes 3 and 4, hence ",1,3,Aa" and ",2,4,Bb" in the files
            // below.
            leden[i] = &MaakLid(c, cats[i].second, i + 1, i + 3);
            leden[i]->SamenvoegenCategorie = 0;
            leden[i]->SamenvoegenOnderdeel = 0;
            leden[i]->SamenvoegenSubOnderdeel = 0;
        }
        KenFotofinishNummersToe(*p.Wedstrijd);
        const LynxBestanden voor = MaakLynxBestanden(p);
        EXPECT_EQ(Aantal(voor.Evt, ",1,3,Aa,A,X\r\n"), 1u) << voor.Evt;
        EXPECT_EQ(Aantal(voor.Evt, ",2,4,Bb,A,X\r\n"), 1u) << voor.Evt;
        // One line end in the schedule means one race for the whole group.
        EXPECT_EQ(Aantal(voor.Sch, "\r\n"), 1u) << voor.Sch;
        // The event and round number of the race.
        auto nummers = [](const std::string& evt) {
            // Cuts at the second comma: in "1,2,1,Jongens C" the commas are at 1 and 3, so "1,2"
            // remains. The name is left out because it may change when the other category comes
            // first.
            return evt.substr(0, evt.find(',', evt.find(',') + 1));
        };
        const std::string kop = nummers(voor.Evt);

        VerplaatsOmhoog(p, "Meisjes C");
        ASSERT_EQ(p.Wedstrijd->Categorieen[0]->Naam.str(), "Meisjes C");
        // The move must not look like new events, or files already handed to the timing system
        // would carry outdated numbers.
        EXPECT_EQ(KenFotofinishNummersToe(*p.Wedstrijd), 0);
        const LynxBestanden na = MaakLynxBestanden(p);
        EXPECT_EQ(nummers(na.Evt), kop);
        EXPECT_EQ(na.Sch, voor.Sch);
        EXPECT_EQ(Aantal(na.Evt, ",1,3,Aa,A,X\r\n"), 1u) << na.Evt;

        // The result text uses the numbers from before the move, as a file would that was made
        // earlier and read in later.
        const auto t = WijsLifToe(p, LeesLif(kop + ",1,x\r\n1,2,4,Bb,A,X,12.01\r\n"
                                                   "2,1,3,Aa,A,X,12.50\r\n"));
        ASSERT_TRUE(t.Gevonden) << (t.Meldingen.empty() ? "" : t.Meldingen[0]);
        EXPECT_EQ(t.Leden.size(), 2u);
        EXPECT_EQ(SlaLifOp(p, t), 2);
        // Checked through the pointers taken before the move, so each time must be in the record
        // of its own category: 12.50 for number 1 and 12.01 for number 2.
        EXPECT_EQ(leden[0]->Prestaties[0]->Prestatie.str(), "12.50");
        EXPECT_EQ(leden[1]->Prestaties[0]->Prestatie.str(), "12.01");
    }
}

TEST_F(FotofinishTest, WritesTheFilesIntoAFolder) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const fs::path map = fs::temp_directory_path() / ("zul-ff-" + std::to_string(::getpid()));
    fs::create_directories(map);
    for (auto& c : p.Wedstrijd->Categorieen) {
        for (auto& o : c->Onderdelen) {
            // Takes the numbers away again, so that writing the files has to hand them out itself.
            o->Reserve1 = "";
        }
    }
    // Cleared so that the 1 found afterwards can come only from the writing.
    p.Gewijzigd = 0;
    std::string fout;
    ASSERT_TRUE(SchrijfLynxBestanden(p, map.string(), fout)) << fout;
    EXPECT_EQ(p.Gewijzigd, 1); // numbers were handed out
    // Binary mode keeps the \r\n line ends as they are on disk, which the comparison with the text
    // in memory needs.
    std::ifstream evt(map / "lynx.evt", std::ios::binary);
    std::stringstream inhoud;
    inhoud << evt.rdbuf();
    // Compared with text made afresh and not with fixed numbers, because the meet still remembers
    // the last number given and the new ones need not start at 1.
    EXPECT_EQ(inhoud.str(), MaakLynxBestanden(p).Evt);
    EXPECT_TRUE(fs::exists(map / "lynx.ppl"));
    EXPECT_TRUE(fs::exists(map / "lynx.sch"));
    fs::remove_all(map);

    // The folder was removed just above, so a path two levels below it cannot be opened.
    EXPECT_FALSE(SchrijfLynxBestanden(p, (map / "bestaat" / "niet").string(), fout));
    EXPECT_NE(fout.find("lynx.ppl"), std::string::npos) << fout;
    // The cause in words, not an error number.
    EXPECT_EQ(fout.find("(fout"), std::string::npos) << fout;
    // The expected cause comes from the same function as the message, so the test does not depend
    // on how the system words it.
    EXPECT_NE(fout.find(": " + FoutOorzaak(ENOENT)), std::string::npos) << fout;
}

TEST(LifTijd, ConvertsEveryShapeRoundingUp) {
    struct Geval {
        // The text as it stands in the result file, with colons between hours, minutes and
        // seconds. The notation of the meet uses points there: 1:52.34 becomes 1.52.34.
        const char* tijd;
        // Notations 1 and 2 are seconds in tenths and hundredths, 3 to 5 add minutes and 6 to 8
        // hours. A minutes time still fits notation 2 by counting on: 1:52.34 is 60 + 52.34 =
        // 112.34.
        int grootheid;
        // With 1 the time is by hand and rounded up to tenths even where the notation has room for
        // hundredths, so 10.81 becomes 10.90.
        int tijdwaarneming;
        // Any rest beyond the last digit kept pushes the time up, so 10.8300000001 gives 10.84
        // while 10.830 stays 10.83. The carry runs through: 1:59.991 becomes 2.00.00. An empty
        // text means the time was refused.
        const char* verwacht;
    } gevallen[] = {
        {"10.83", 2, 2, "10.83"},
        {"10.831", 2, 2, "10.84"},
        {"10.8300000001", 2, 2, "10.84"},
        {"10.830", 2, 2, "10.83"},
        {"10.8", 2, 2, "10.80"},
        {"9", 2, 2, "9.00"},
        {"10.81", 1, 1, "10.9"},
        {"10.80", 1, 1, "10.8"},
        {"10.81", 2, 1, "10.90"}, // hand time in a hundredths notation
        {"10.81", 1, 2, "10.9"},
        {"59.999", 2, 2, "60.00"},
        {"1:52.34", 2, 2, "112.34"},
        {"1:52.34", 5, 2, "1.52.34"},
        {"1:52.341", 5, 2, "1.52.35"},
        {"1:59.991", 5, 2, "2.00.00"},
        {"1:52.34", 4, 1, "1.52.4"},
        {"1:52.34", 3, 2, "1.53"},
        {"62.5", 5, 2, "1.02.50"},
        {"1:02:03.4", 8, 2, "1.02.03.40"},
        {"1:02:03.4", 7, 1, "1.02.03.4"},
        {"2:05:46", 6, 2, "2.05.46"},
        {"2:05:46.1", 6, 2, "2.05.47"},
        {"65:00.0", 6, 2, "1.05.00"},
        {" 10.83 ", 2, 2, "10.83"},
        // Not a time, or not in this notation.
        {"", 2, 2, ""},
        {"abc", 2, 2, ""},
        {"10.", 2, 2, ""},
        {"10,83", 2, 2, ""},
        {"-10.83", 2, 2, ""},
        {"1:60.00", 5, 2, ""},
        {"1:2:3:4", 8, 2, ""},
        {"0.00", 2, 2, ""},
        {"1000.00", 2, 2, ""},
        {"10.83", 9, 2, ""},
        {"10.83", 0, 2, ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(LifTijdInNotatie(g.tijd, g.grootheid, g.tijdwaarneming), g.verwacht)
            << g.tijd << " in " << g.grootheid;
    }
}

TEST(LifWindTest, RoundsUpToTenths) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"+1.2", "+1.2"},  {"1.2", "+1.2"}, {"+1.21", "+1.3"}, {"-1.29", "-1.2"},
        {"-0.04", "+0.0"}, {"0", "+0.0"},   {"-2", "-2.0"},    {"+9.9", "+9.9"},
        {"9.91", ""},      {"+12.0", ""},   {"NWI", ""},       {"", ""},
    };
    // One digit before the point is the limit after rounding: 9.91 would become 10.0 and is
    // refused with an empty text.
    for (const auto& [in, uit] : gevallen) {
        EXPECT_EQ(LifWind(in), uit) << in;
    }
}

TEST(LeesLifTest, ReadsHeaderAthletesQuotesAndComments) {
    const LifUitslag u = LeesLif("; geschreven door de tijdwaarneming\r\n"
                                 "1,2,1,\"100m, finale\",+0.8,,,\r\n"
                                 "\r\n"
                                 "1,12,4,\"Vries, de\",Jan,\"AV \"\"Snel\"\"\",10.83,0.145\r\n"
                                 "; tussendoor\n"
                                 "DNS,3,5,Mol,Kees,AV Snel,\n");
    ASSERT_TRUE(u.Leesbaar);
    EXPECT_EQ(u.Onderdeel, 1);
    EXPECT_EQ(u.Ronde, 2);
    EXPECT_EQ(u.Serie, 1);
    EXPECT_EQ(u.Naam, "100m, finale");
    EXPECT_EQ(u.Wind, "+0.8");
    ASSERT_EQ(u.Atleten.size(), 2u);
    EXPECT_EQ(u.Atleten[0].Achternaam, "Vries, de");
    EXPECT_EQ(u.Atleten[0].Vereniging, "AV \"Snel\"");
    EXPECT_EQ(u.Atleten[0].Tijd, "10.83");
    // Counts lines of the file, with comments and the empty line included, so that messages point
    // to the line a user sees in an editor.
    EXPECT_EQ(u.Atleten[0].Regel, 4);
    EXPECT_EQ(u.Atleten[1].Plaats, "DNS");
    EXPECT_EQ(u.Atleten[1].Regel, 6);
    EXPECT_TRUE(u.Meldingen.empty());
}

TEST(LeesLifTest, DamagedAndTruncatedFilesAreReported) {
    // A line cut inside a quoted name, and a line of one field.
    LifUitslag u = LeesLif("1,1,1,100m\n1,12,4,de Vries,Jan,AV Snel,10.83\n2,15\n3\n4,3,5,\"Mo");
    ASSERT_TRUE(u.Leesbaar);
    ASSERT_EQ(u.Atleten.size(), 2u);
    // Place and number are enough for an athlete; fields that are missing stay empty. The line "3"
    // has no number and is dropped.
    EXPECT_EQ(u.Atleten[1].Id, "15");
    EXPECT_EQ(u.Atleten[1].Tijd, "");
    ASSERT_EQ(u.Meldingen.size(), 2u);
    EXPECT_EQ(u.Meldingen[0], "Regel 4: de regel is onvolledig en is overgeslagen.");
    EXPECT_EQ(u.Meldingen[1], "Regel 5: de regel is onvolledig en is overgeslagen.");

    u = LeesLif("x,1,1,100m\n1,12,4\n");
    EXPECT_FALSE(u.Leesbaar);
    // Without a header the race is unknown, so the athlete line below it is of no use and the
    // whole text counts as unreadable.
    EXPECT_EQ(u.Meldingen.at(0),
              "Regel 1: de kopregel (onderdeel, ronde, serie) is niet leesbaar.");
    EXPECT_FALSE(LeesLif("").Leesbaar);
    EXPECT_FALSE(LeesLif("; alleen commentaar\n").Leesbaar);
}

TEST_F(FotofinishTest, MapsPlacesTiesAndResultWords) {
    // The final has its own wind setting, apart from that of the 100m it belongs to.
    Finale().Windmeting = 1;
    const auto t = Wijs("1,2,1,100m - finale,1.03\n"
                        "1,12,4,de Vries,Jan,AV Snel,10.831\n"
                        "1,3,5,Mol,Kees,AV Snel,10.84\n");
    // The text after << is evaluated only when the check fails, so at(0) does not throw here
    // although there are no messages.
    ASSERT_TRUE(t.Gevonden) << t.Meldingen.at(0);
    EXPECT_EQ(t.Categorie, 0);
    EXPECT_EQ(t.Onderdeel, 0);
    EXPECT_EQ(t.SubOnderdeel, 0);
    ASSERT_EQ(t.Regels.size(), 2u);
    EXPECT_EQ(t.Regels[0].Startnummer, 12);
    // 10.831 is rounded up to 10.84, the same as the second athlete. Places are worked out again
    // from the rounded times, so the file's 1 and 2 become a shared first place.
    EXPECT_EQ(t.Regels[0].Prestatie, "10.84");
    EXPECT_EQ(t.Regels[0].Plaatsing, 1);
    EXPECT_EQ(t.Regels[1].Plaatsing, 1); // a tie
    // The wind follows the same rule: 1.03 becomes +1.1.
    EXPECT_EQ(t.Regels[0].Wind, "+1.1");
    EXPECT_TRUE(t.Meldingen.empty());

    struct Geval {
        const char* plaats;
        const char* prestatie;
    } woorden[] = {{"DNS", "DNS"}, {"dnf", "DNF"}, {"DQ", "DQ"}, {"Dsq", "DQ"}};
    for (const auto& w : woorden) {
        // The word stands in the place column and the time stays empty. Capitals do not matter,
        // and both DQ and Dsq end up as DQ without a place.
        const auto u = Wijs(std::string("1,1,2,100m\n") + w.plaats + ",7,5,Bakkal,Ali,AV Vlug,\n");
        ASSERT_EQ(u.Regels.size(), 1u) << w.plaats;
        EXPECT_EQ(u.Regels[0].Prestatie, w.prestatie);
        EXPECT_EQ(u.Regels[0].Plaatsing, -1);
    }
}

TEST_F(FotofinishTest, HandTimedRoundGetsTenths) {
    O(0).ZetTijdwaarneming(1);
    const auto t = Wijs("1,1,1,100m\n1,12,3,de Vries,Jan,AV Snel,10.81\n");
    ASSERT_EQ(t.Regels.size(), 1u);
    // One decimal shows that a tenths notation is in force after the change of timing; in a
    // hundredths notation the same hand time would read 10.90.
    EXPECT_EQ(t.Regels[0].Prestatie, "10.9");
}

TEST_F(FotofinishTest, ReportsWhatCannotBePlaced) {
    struct Geval {
        std::string lif;
        // False when the event, round or heat cannot be found, and then no line is placed. Once
        // the race is found, a bad line costs only itself.
        bool gevonden;
        std::size_t regels;
        std::string melding;
    } gevallen[] = {
        {"9,1,1,200m\n1,12,3,x,y,z,10.83\n", false, 0,
         "Onderdeel 9, ronde 1, serie 1: dit onderdeel bestaat niet in deze wedstrijd; niets "
         "ingelezen."},
        {"1,3,1,100m\n1,12,3,x,y,z,10.83\n", false, 0,
         "Onderdeel 1, ronde 3, serie 1: deze ronde bestaat niet; niets ingelezen."},
        {"1,1,3,100m\n1,12,3,x,y,z,10.83\n", false, 0,
         "Onderdeel 1, ronde 1, serie 3 (Jongens C 100m): deze serie bestaat niet; niets "
         "ingelezen."},
        // 3 runs in heat 2, not in heat 1; 99 nowhere.
        {"1,1,1,100m\n1,12,3,de Vries,Jan,AV Snel,10.83\n2,3,2,Mol,Kees,AV Snel,10.90\n", true, 1,
         "Regel 3: nummer 3 (Kees Mol) is niet ingeschreven in deze serie."},
        {"1,1,1,100m\n1,99,3,,,,10.83\n2,12,3,de Vries,Jan,AV Snel,10.90\n", true, 1,
         "Regel 2: nummer 99 is niet ingeschreven in deze serie."},
        {"1,1,1,100m\n1,12,3,de Vries,Jan,AV Snel,10:83\n2,15,4,Smit,Piet,,11.0\n", true, 1,
         "Regel 2: de tijd \"10:83\" van nummer 12 (Jan de Vries) is niet leesbaar in de notatie "
         "van dit onderdeel."},
        {"1,1,1,100m\nX,12,3,de Vries,Jan,AV Snel,10.83\n", true, 0,
         "Regel 2: de plaats \"X\" van nummer 12 (Jan de Vries) is niet leesbaar."},
        {"1,1,1,100m\n1,abc,3,,,,10.83\n", true, 0,
         "Regel 2: het nummer \"abc\" is niet leesbaar."},
        {"1,1,1,100m\n1,12,3,,,,10.83\n2,12,3,,,,10.90\n", true, 1,
         "Regel 3: nummer 12 staat al op regel 2; deze regel is overgeslagen."},
        {"1,1,1,100m,NWI\n1,12,3,,,,10.83\n", true, 1,
         "Onderdeel 1, ronde 1, serie 1: de wind \"NWI\" is niet leesbaar en is niet overgenomen."},
        {"1,1,1,100m\n1,12,3,de Vries,Jan,AV Snel,10.83\n2,15,4,\"Sm", true, 1,
         "Regel 3: de regel is onvolledig en is overgeslagen."},
    };
    for (const auto& g : gevallen) {
        const auto t = Wijs(g.lif);
        EXPECT_EQ(t.Gevonden, g.gevonden) << g.lif;
        EXPECT_EQ(t.Regels.size(), g.regels) << g.lif;
        // Has to stop the test when it fails, as the next line reads the first message.
        ASSERT_EQ(t.Meldingen.size(), 1u) << g.lif;
        EXPECT_EQ(t.Meldingen[0], g.melding);
    }
    // Athletes without a place or time yet are left alone without a word.
    const auto t = Wijs("1,1,1,100m\n,12,3,de Vries,Jan,AV Snel,\n");
    EXPECT_TRUE(t.Regels.empty());
    EXPECT_TRUE(t.Meldingen.empty());
}

// A file that places nothing still names its event when the meet has it,
// so that the page of that event can say so; nothing is stored from it.
TEST_F(FotofinishTest, NamesTheEventOfAFileThatPlacesNothing) {
    // A last value of -1 stands for the event itself and 0 for its first sub-event.
    const OnderdeelPositie eerste{0, 0, -1};
    const OnderdeelPositie finale{0, 0, 0};
    struct Geval {
        std::string lif;
        // Left at its defaults when the event number is unknown, since there is no page to report
        // on then.
        OnderdeelPositie record;
        std::vector<OnderdeelPositie> leden;
    } gevallen[] = {
        {"9,1,1,200m\n1,12,3,,,,10.83\n", {}, {}},
        // An unknown round: the event, with every round it has.
        {"1,3,1,100m\n1,12,3,,,,10.83\n", eerste, {eerste, finale}},
        {"1,1,3,100m\n1,12,3,,,,10.83\n", eerste, {eerste}},
        {"1,2,7,100m\n1,12,3,,,,10.83\n", finale, {finale}},
    };
    for (const auto& g : gevallen) {
        const auto t = Wijs(g.lif);
        EXPECT_FALSE(t.Gevonden) << g.lif;
        EXPECT_EQ((OnderdeelPositie{t.Categorie, t.Onderdeel, t.SubOnderdeel}), g.record) << g.lif;
        EXPECT_EQ(t.Leden, g.leden) << g.lif;
        EXPECT_TRUE(t.Regels.empty()) << g.lif;
        // Leden can be filled while nothing was found, so storing may not take it as a sign that
        // there are results.
        EXPECT_EQ(SlaLifOp(p, t), 0) << g.lif;
    }
    EXPECT_TRUE(O(0).Prestaties[O(0).ZoekPrestatie(12)]->Prestatie.str().empty());
}

TEST_F(FotofinishTest, RelayTeamsAreFoundByTheirNumber) {
    // The second field is the team number from the event file, counted from 1, so 2 becomes
    // EstafettePloeg 1.
    const auto t = Wijs("2,1,1,4x100m\n1,2,4,\"Vlug, Hard\",,,45.103\n2,1,3,Snel 1,,,45.2\n");
    ASSERT_EQ(t.Regels.size(), 2u);
    EXPECT_TRUE(t.Regels[0].Estafette);
    EXPECT_EQ(t.Regels[0].Startnummer, 15); // the team's first runner
    EXPECT_EQ(t.Regels[0].EstafettePloeg, 1);
    EXPECT_EQ(SlaLifOp(p, t), 2);
    const TOnderdeel& e = O(2);
    // The team's time is stored on its runner's entry, rounded up from 45.103.
    EXPECT_EQ(e.Prestaties[e.ZoekPrestatie(15)]->Prestatie.str(), "45.11");
    EXPECT_EQ(e.Prestaties[e.ZoekPrestatie(12)]->Prestatie.str(), "45.20");
    EXPECT_EQ(e.Prestaties[e.ZoekPrestatie(12)]->Plaatsing, 2);
}

// In a competition two relay teams of one club go out under their own team
// names, the club staying the affiliation, and come back onto their runners.
TEST(FotofinishCompetitie, RelayTeamsOfOneClubKeepTheirOwnNames) {
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>("Jongens C"));
    TCategorie& c = *p.Wedstrijd->Categorieen.back();
    c.Ploegen.push_back(std::make_unique<TPloeg>("AV Snel", 0));
    c.Ploegen.push_back(std::make_unique<TPloeg>("AV Snel II", 0));
    TOnderdeel& e = test::FfOnderdeel(c, "4x100m", Type::Estafette, 2, "12.00");
    for (std::int32_t n = 1; n <= 8; ++n) {
        const int team = n <= 4 ? 0 : 1;
        auto d = std::make_unique<TDeelnemer>(n);
        d->Achternaam = "L" + std::to_string(n);
        d->Vereniging = "AV Snel";
        d->Categorie = c.Naam;
        d->PloegNummer = std::to_string(team);
        c.Ploegen[static_cast<std::size_t>(team)]->Deelnemers.push_back(std::move(d));
        // Runners 1 to 4 form team 0 in lane 2 and runners 5 to 8 team 1 in lane 3.
        test::FfInschrijving(e, n, 1, team + 2, team);
    }
    ASSERT_TRUE(p.Wedstrijd->IsCompetitie());
    KenFotofinishNummersToe(*p.Wedstrijd);
    // The teams go out as 11 and 22 here, not as 1 and 2 as in the other meet, and the result file
    // has to use those same numbers.
    EXPECT_EQ(MaakLynxBestanden(p).Evt, "1,1,1,Jongens C 4x100m\r\n"
                                        ",11,2,AV Snel,,AV Snel\r\n"
                                        ",22,3,AV Snel II,,AV Snel\r\n");
    const auto t = WijsLifToe(p, LeesLif("1,1,1,x\r\n1,22,3,,,,44.10\r\n2,11,2,,,,45.30\r\n"));
    EXPECT_EQ(SlaLifOp(p, t), 2);
    // Runner 5 is the first of the second team, so the winning time belongs on that entry.
    EXPECT_EQ(e.Prestaties[e.ZoekPrestatie(5)]->Prestatie.str(), "44.10");
    EXPECT_EQ(e.Prestaties[e.ZoekPrestatie(1)]->Prestatie.str(), "45.30");
}

TEST_F(FotofinishTest, StoresTheResultsOfOneHeat) {
    O(0).Windmeting = 1;
    O(0).Prestaties[2]->Prestatie = "11.50"; // heat 2 stays as it is
    O(0).Prestaties[0]->Wind = "+1.0";       // a DNF keeps no wind
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 2;
    p.HuidigSubOnderdeel = -1;
    // A row that belongs to no one in this race. If storing went through the page's working list,
    // it would be gone afterwards.
    p.Uitslagen.assign(1, THUitslagen(77));
    const auto t = Wijs("1,1,1,100m,-0.3\n"
                        "1,15,4,Smit,Piet,,11.021\n"
                        "DNF,12,3,de Vries,Jan,AV Snel,\n");
    // The DNF counts as a stored result too.
    EXPECT_EQ(SlaLifOp(p, t), 2);
    const TOnderdeel& o = O(0);
    EXPECT_EQ(o.Prestaties[1]->Prestatie.str(), "11.03");
    EXPECT_EQ(o.Prestaties[1]->Plaatsing, 1);
    EXPECT_EQ(o.Prestaties[1]->Wind.str(), "-0.3");
    EXPECT_EQ(o.Prestaties[0]->Prestatie.str(), "DNF");
    EXPECT_EQ(o.Prestaties[0]->Plaatsing, -1);
    EXPECT_EQ(o.Prestaties[0]->Wind.str(), "");
    EXPECT_EQ(o.Prestaties[2]->Prestatie.str(), "11.50");
    EXPECT_EQ(p.Gewijzigd, 1);
    // The user's selection and working list are as they were.
    EXPECT_EQ(p.HuidigOnderdeel, 2);
    ASSERT_EQ(p.Uitslagen.size(), 1u);
    EXPECT_EQ(p.Uitslagen[0].Startnummer, 77);

    // The page's own rows: only those of the result are filled.
    UitslagenLijst rijen{THUitslagen(15), THUitslagen(3)};
    // Number 3 runs in heat 2 and is not in this result, so its row stays empty and only one row
    // is counted.
    EXPECT_EQ(VulRijenMetLif(rijen, t), 1);
    EXPECT_EQ(rijen[0].Prestatie.str(), "11.03");
    EXPECT_EQ(rijen[1].Prestatie.str(), "");
}

} // namespace
} // namespace zul
