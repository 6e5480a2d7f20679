// Entry files read into a small meet: free numbers, the member list, the
// log of what could not be placed, and damaged files that change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "io/import.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

using test::ScriptedGebruiker;

// Gives each test a fresh meet with start numbers 1 to 3 taken, so the first imported newcomer
// gets 4. Messages to the user end up in g and the import's own lines in log, and the tests check
// both because some problems are reported in one and some in both.
class Import : public ::testing::Test {
  protected:
    void SetUp() override {
        TWedstrijd& w = *p.Wedstrijd;
        auto jongens = std::make_unique<TCategorie>("Jongens Junioren C");
        for (const char* naam : {"100m", "Verspringen"}) {
            jongens->Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        }
        auto meerkamp = std::make_unique<TOnderdeel>("Vijfkamp");
        meerkamp->IsMeerkamp = 1;
        for (const char* deel : {"Kogel", "Hoog"}) {
            meerkamp->Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
            // The parts carry the combined-event flag as well as their parent. They sit in the
            // parent's own list, so an import line names "Vijfkamp" and the part entries have to
            // follow from that.
            meerkamp->Onderdelen.back()->IsMeerkamp = 1;
        }
        jongens->Onderdelen.push_back(std::move(meerkamp));
        auto& ploeg = jongens->VoegStandaardPloegToe(0);
        for (std::int32_t s = 1; s <= 3; ++s) {
            auto d = std::make_unique<TDeelnemer>(s);
            d->Achternaam = "Bestaand " + std::to_string(s);
            // Member numbers 101 to 103 differ from the start numbers, so a lookup that confuses
            // the two cannot pass by accident.
            d->Licentienummer = 100 + s;
            d->PloegNummer = "0";
            ploeg.Deelnemers.push_back(std::move(d));
        }
        auto meisjes = std::make_unique<TCategorie>("Meisjes Junioren D");
        meisjes->Onderdelen.push_back(std::make_unique<TOnderdeel>("60m"));
        meisjes->VoegStandaardPloegToe(0);
        w.Categorieen.push_back(std::move(jongens));
        w.Categorieen.push_back(std::move(meisjes));

        // This member is in the member list but not yet a participant. The birth date differs from
        // the fixed one that Atleet fills in, which shows later which source was used.
        THDeelnemers lid;
        lid.Licentienummer = 555;
        lid.Voornaam = "Pieter";
        lid.Tussenvoegsels = "van";
        lid.Achternaam = "Dijk";
        lid.Geboortedatum = "03-04-2011";
        lid.Geslacht = 1;
        p.Ledenlijst.push_back(lid);
        p.Verenigingen.push_back({"AV123", "AV Snelvoet"});
        // Building the meet is not a change made by the user. Starting from 0 lets a test see
        // whether the import itself set the flag.
        p.Gewijzigd = 0;
    }

    TCategorie& Jongens() const { return *p.Wedstrijd->Categorieen[0]; }
    TCategorie& Meisjes() const { return *p.Wedstrijd->Categorieen[1]; }
    // The name must exist in the category, because the index found is dereferenced without a
    // check. The tests pass names that SetUp created.
    TOnderdeel& Event(TCategorie& c, std::string_view naam) const {
        return *c.Onderdeel(c.IndexOnderdeel(naam));
    }

    // The two arrays belong together by position: the best result in slot 2 is for the event in
    // slot 2. An empty event name leaves its slot unused.
    static ZimAtleet Atleet(std::string achternaam, std::int32_t licentie, std::string categorie,
                            std::array<std::string, 3> onderdelen,
                            std::array<std::string, 3> beste = {}) {
        ZimAtleet a;
        a.Achternaam = std::move(achternaam);
        a.Licentienummer = licentie;
        a.Geboortedatum = "01-01-2012";
        a.Geslacht = 1;
        a.Categorie = std::move(categorie);
        a.Onderdelen = std::move(onderdelen);
        a.BestePrestaties = std::move(beste);
        return a;
    }

    ScriptedGebruiker g;
    Programma p{g};
    std::vector<std::string> log;
};

TEST_F(Import, ZimPlacesAthletesWithFreeNumbersAndLogsWhatDoesNotFit) {
    ZimBestand f;
    f.Vereniging = "AV123";
    f.Atleten = {
        // A member: the list's names win over the record's.
        Atleet("Dyk", 555, "Jongens Junioren C", {"100m", "Kogelstoten", "Vijfkamp"},
               {"12.50", "9.10", "2800"}),
        Atleet("Weg", 77, "Heren", {"100m", "", ""}, {"11.0", "", ""}),
        // Not a member; the same event twice.
        Atleet("Jansen", 88, "Jongens Junioren C", {"Verspringen", "", "Verspringen"},
               {"5.10", "", "5.20"}),
    };
    const std::string bytes = ZimBytes(f);
    // The format has a header and then records of one fixed size, with nothing between or after
    // them. The damage test relies on this to find its byte positions.
    ASSERT_EQ(bytes.size(), kZimKopGrootte + 3 * kZimAtleetGrootte);

    EXPECT_TRUE(ImporteerZim(p, bytes, log));

    // The lines come in the order of the records, and a refusal is followed by what the athlete
    // had entered for, including the best result, so the organiser can still add it by hand. The
    // second athlete is refused as a whole because of the category, the first one for a single
    // event.
    const std::vector<std::string> verwacht = {
        "ERROR: Atleet met licnr: 555 Foutcode: Onderdeel: Kogelstoten bestaat niet in huidige "
        "ZUL setup",
        "Atleet had ingeschreven voor: Kogelstoten(9.10) ",
        "ERROR: Atleet met licnr: 77 Foutcode: Categorie: Heren bestaat niet in huidige ZUL setup",
        "Atleet had ingeschreven voor: 100m(11.0) ",
        "Deelnemer 5 staat al ingeschreven voor Verspringen, de dubbele inschrijving wordt "
        "genegeerd.",
        kImportVoltooid,
    };
    EXPECT_EQ(log, verwacht);
    EXPECT_EQ(p.Gewijzigd, 1);

    TPloeg& ploeg = *Jongens().Ploeg(0);
    ASSERT_EQ(ploeg.AantalDeelnemers(), 5);
    // The three existing participants hold positions 0 to 2, so newcomers start at position 3. The
    // refused athlete between the two took no start number, which is why they get 4 and 5 without
    // a gap.
    const TDeelnemer& lid = *ploeg.Deelnemer(3);
    EXPECT_EQ(lid.Startnummer, 4);
    EXPECT_EQ(lid.Voornaam, "Pieter");
    EXPECT_EQ(lid.Tussenvoegsels, "van");
    EXPECT_EQ(lid.Achternaam, "Dijk");
    EXPECT_EQ(lid.Geboortedatum, "03-04-2011");
    // Number 555 served to find the member, yet the new participant is expected to hold 0 here.
    EXPECT_EQ(lid.Licentienummer, 0);
    EXPECT_EQ(lid.Vereniging, "AV Snelvoet");
    EXPECT_EQ(lid.Categorie, "Jongens Junioren C");
    EXPECT_EQ(lid.PloegNummer, "0");
    // Counted are 100m and Vijfkamp. The refused Kogelstoten does not count, and neither do the
    // two parts of the combined event that received entries.
    EXPECT_EQ(lid.AantalOnderdelen, 2);

    const TDeelnemer& ander = *ploeg.Deelnemer(4);
    EXPECT_EQ(ander.Startnummer, 5);
    EXPECT_EQ(ander.Voornaam, "");
    EXPECT_EQ(ander.Achternaam, "Jansen");
    EXPECT_EQ(ander.Geboortedatum, "01-01-2012");
    EXPECT_EQ(ander.AantalOnderdelen, 1);

    TOnderdeel& sprint = Event(Jongens(), "100m");
    ASSERT_EQ(sprint.Prestaties.size(), 1u);
    EXPECT_EQ(sprint.Prestaties[0]->Startnummer, 4);
    EXPECT_EQ(sprint.Prestaties[0]->BestePrestatie, "12.50");
    TOnderdeel& ver = Event(Jongens(), "Verspringen");
    ASSERT_EQ(ver.Prestaties.size(), 1u);
    // The first of the two entries wins: 5.10 stays and 5.20 is dropped with the duplicate.
    EXPECT_EQ(ver.Prestaties[0]->BestePrestatie, "5.10");
    // The combined event's parts get their entries alongside.
    TOnderdeel& vijf = Event(Jongens(), "Vijfkamp");
    ASSERT_EQ(vijf.Prestaties.size(), 1u);
    EXPECT_EQ(vijf.Prestaties[0]->BestePrestatie, "2800");
    for (const auto& deel : vijf.Onderdelen) {
        ASSERT_EQ(deel->Prestaties.size(), 1u);
        EXPECT_EQ(deel->Prestaties[0]->Startnummer, 4);
    }
    EXPECT_TRUE(g.berichten().empty());
}

TEST_F(Import, ZimClubIsACodeOfTheListOnlyWithFiveCharacters) {
    const struct {
        const char* veld;
        const char* club;
    } gevallen[] = {
        {"AV123", "AV Snelvoet"},
        {"AV999", "AV999"},
        {"AV12", "AV12"},
        {"", ""},
    };
    // Every case gets its own program, so the athlete is the first participant each time and no
    // earlier case can influence the lookup. A code that is not found, or has another length, is
    // kept as the club's name.
    for (const auto& geval : gevallen) {
        ScriptedGebruiker stil;
        Programma q(stil);
        q.Verenigingen = p.Verenigingen;
        q.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>("Meisjes"));
        q.Wedstrijd->Categorieen[0]->VoegStandaardPloegToe(0);
        ZimBestand f;
        f.Vereniging = geval.veld;
        // An athlete without any event still becomes a participant, which the check on position 0
        // below depends on.
        f.Atleten = {Atleet("Smit", 0, "Meisjes", {})};
        std::vector<std::string> l;
        ASSERT_TRUE(ImporteerZim(q, ZimBytes(f), l)) << geval.veld;
        EXPECT_EQ(q.Wedstrijd->Categorieen[0]->Ploeg(0)->Deelnemer(0)->Vereniging, geval.club)
            << geval.veld;
    }
}

TEST_F(Import, DamagedZimChangesNothingAndSaysWhy) {
    ZimBestand f;
    f.Atleten = {Atleet("Een", 0, "Jongens Junioren C", {"100m", "", ""}),
                 Atleet("Twee", 0, "Jongens Junioren C", {"100m", "", ""})};
    const std::string goed = ZimBytes(f);
    // The number of athletes fills the last four bytes of the header, lowest byte first. Setting
    // the fourth byte to FF makes it negative, and setting the first to 3 claims one athlete more
    // than the two that follow.
    const std::size_t aantalPositie = kZimKopGrootte - 4;

    std::string negatief = goed;
    negatief[aantalPositie + 3] = '\xFF';
    std::string teLang = goed;
    teLang[kZimKopGrootte] = 31; // the first last name's length byte
    std::string meer = goed;
    meer[aantalPositie] = 3;
    std::string nan = goed;
    for (std::size_t i = 11; i < 19; ++i) {
        // All bits set is a NaN in an IEEE double. Every ordered comparison with NaN is false, so
        // plain limits on the version would not stop it and it needs a check of its own.
        nan[i] = '\xFF';
    }
    const struct {
        const char* naam;
        std::string bytes;
    } gevallen[] = {
        {"leeg", ""},
        {"midden in de tweede atleet", goed.substr(0, goed.size() - 50)},
        {"kop afgekapt", goed.substr(0, 30)},
        {"negatief aantal", negatief},
        {"tekst te lang", teLang},
        {"aantal groter dan de inhoud", meer},
        {"versie geen getal", nan},
    };
    for (const auto& geval : gevallen) {
        // Comparing the serialised meet before and after covers every stored field at once, not
        // just the lists one would think of. Messages and log are emptied for each case because
        // the fixture is shared by the whole loop.
        const std::string voor = WedstrijdBytes(p);
        g.wis();
        log.clear();
        EXPECT_FALSE(ImporteerZim(p, geval.bytes, log)) << geval.naam;
        EXPECT_EQ(WedstrijdBytes(p), voor) << geval.naam;
        EXPECT_EQ(p.Gewijzigd, 0) << geval.naam;
        ASSERT_EQ(g.berichten().size(), 1u) << geval.naam;
        EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
        // rfind with position 0 looks at the start of the text only, so this tests for a prefix.
        // The rest of the message may vary with the kind of damage.
        EXPECT_EQ(g.berichten()[0].tekst.rfind(kBestandBeschadigd, 0), 0u) << geval.naam;
        EXPECT_NE(g.berichten()[0].tekst.find("Er is niets geïmporteerd."), std::string::npos);
        ASSERT_EQ(log.size(), 1u) << geval.naam;
        EXPECT_EQ(log[0], g.berichten()[0].tekst);
    }
}

TEST_F(Import, ZimVersionsAsForTheMeetFile) {
    ZimBestand f;
    f.Atleten = {Atleet("Een", 0, "Meisjes Junioren D", {"60m", "", ""})};
    f.Versie = 15.0;
    // The version lives in f and is written by ZimBytes, so the bytes must be made again after
    // each change. 15.0 is refused, while 33.0 gives a warning and is imported all the same.
    EXPECT_FALSE(ImporteerZim(p, ZimBytes(f), log));
    EXPECT_TRUE(g.heeftGemeld(kOudeBetaversie));
    EXPECT_EQ(Meisjes().Ploeg(0)->AantalDeelnemers(), 0);
    EXPECT_EQ(log, std::vector<std::string>{kOudeBetaversie});

    g.wis();
    log.clear();
    f.Versie = 33.0;
    EXPECT_TRUE(ImporteerZim(p, ZimBytes(f), log));
    EXPECT_TRUE(g.heeftGemeld(kNieuwereVersie));
    EXPECT_EQ(Meisjes().Ploeg(0)->AantalDeelnemers(), 1);
    EXPECT_EQ(log.back(), kImportVoltooid);
}

TEST_F(Import, ZiiLinesForKnownAndNewParticipants) {
    // Windows-1252 ("Zoë"), CRLF line ends, two header lines.
    const std::string tekst =
        "kop 1\r\nkop 2\r\n"
        ";Jongens Junioren C;100m;102;Bart;;Bestaand 2;2011-05-06;AV;12.9\r\n"
        ";Meisjes Junioren D;60m;;Zo\xEB;de;Boer;2013-02-01;AV Zee;8.9;extra\r\n"
        "0;Meisjes Junioren D;Verspringen;;Zo\xEB;de;Boer;2013-02-01;AV Zee;3.80\r\n"
        ";Vrouwen;60m;;Ans;;Kok;2000-01-01;AV;8.0\r\n"
        "te;weinig;velden\r\n"
        "abc;Jongens Junioren C;100m;;Kees;;Bos;2012-01-01;AV;13.0\r\n"
        ";Jongens Junioren C;100m;12x;Kees;;Bos;2012-01-01;AV;13.0\r\n"
        "\r\n"
        ";Jongens Junioren C;Verspringen;;Kees;;Bos;2012-01-01;AV;4.50\r\n"
        ";Jongens Junioren C;Verspringen;;Kees;;Bos;2012-01-01;AV;4.60\r\n";
    // The fields are start number, category, event, member number, first name, infix, last name,
    // birth date, club and best result. An extra field at the end is ignored, a start number of 0
    // counts as none, and the blank tenth line is passed over without a log line.
    EXPECT_TRUE(ImporteerZii(p, tekst, log));

    const std::string genegeerd =
        " komt niet voor in het ZUL-setup bestand, deelnemer wordt genegeerd. Dit is deelnemer: ";
    const std::vector<std::string> verwacht = {
        "Onderdeel Verspringen" + genegeerd + "Zoë de Boer Meisjes Junioren D Verspringen",
        "Categorie Vrouwen" + genegeerd + "Ans  Kok Vrouwen 60m",
        "Regel 7 kan niet worden gelezen (te weinig velden), de regel wordt overgeslagen.",
        "Regel 8 kan niet worden gelezen (het startnummer is geen getal), de regel wordt "
        "overgeslagen.",
        "Regel 9 kan niet worden gelezen (het licentienummer is geen getal), de regel wordt "
        "overgeslagen.",
        "Deelnemer 5 staat al ingeschreven voor Verspringen, de dubbele inschrijving wordt "
        "genegeerd.",
        kImportVoltooid,
    };
    EXPECT_EQ(log, verwacht);

    // The known participant (member 102 = start number 2): an entry and one
    // more event, no new participant.
    TPloeg& jongens = *Jongens().Ploeg(0);
    // Three participants were there and only Kees is added. The two unreadable lines that also
    // name him are skipped before any participant is made.
    ASSERT_EQ(jongens.AantalDeelnemers(), 4);
    EXPECT_EQ(jongens.Deelnemer(1)->AantalOnderdelen, 1);
    TOnderdeel& sprint = Event(Jongens(), "100m");
    ASSERT_EQ(sprint.Prestaties.size(), 1u);
    EXPECT_EQ(sprint.Prestaties[0]->Startnummer, 2);
    EXPECT_EQ(sprint.Prestaties[0]->BestePrestatie, "12.9");

    const TDeelnemer& zoe = *Meisjes().Ploeg(0)->Deelnemer(0);
    EXPECT_EQ(zoe.Startnummer, 4);
    // The single Windows-1252 byte has been converted to UTF-8, the encoding of the literal
    // compared with here.
    EXPECT_EQ(zoe.Voornaam, "Zoë");
    EXPECT_EQ(zoe.Tussenvoegsels, "de");
    EXPECT_EQ(zoe.Achternaam, "Boer");
    // The file gives the date as year-month-day and the meet keeps day-month-year, so 2013-02-01
    // becomes 01-02-2013.
    EXPECT_EQ(zoe.Geboortedatum, "01-02-2013");
    EXPECT_EQ(zoe.Vereniging, "AV Zee");
    // The line has no field for sex. The expected value goes with the category: 0 here among the
    // girls, 1 for Kees among the boys.
    EXPECT_EQ(zoe.Geslacht, 0);
    EXPECT_EQ(zoe.Licentienummer, 0);
    EXPECT_EQ(zoe.AantalOnderdelen, 1);

    // Member number 0 and the same names and birth date: one participant.
    const TDeelnemer& kees = *jongens.Deelnemer(3);
    EXPECT_EQ(kees.Startnummer, 5);
    EXPECT_EQ(kees.Geslacht, 1);
    EXPECT_EQ(kees.AantalOnderdelen, 1);
    TOnderdeel& ver = Event(Jongens(), "Verspringen");
    ASSERT_EQ(ver.Prestaties.size(), 1u);
    EXPECT_EQ(ver.Prestaties[0]->BestePrestatie, "4.50");
    EXPECT_TRUE(g.berichten().empty());
    EXPECT_EQ(p.Gewijzigd, 1);
}

TEST_F(Import, ZiiNewAthleteOnTwoLinesIsOneParticipantWithTwoEntries) {
    // Plain LF line ends are accepted just like the CRLF ones above. The first two lines are
    // headers whatever they contain.
    const std::string tekst = "a\nb\n"
                              ";Jongens Junioren C;100m;;Tom;;Vis;2012-03-03;AV;13.1\n"
                              ";Jongens Junioren C;Verspringen;;Tom;;Vis;2012-03-03;AV;4.2\n";
    EXPECT_TRUE(ImporteerZii(p, tekst, log));
    TPloeg& jongens = *Jongens().Ploeg(0);
    ASSERT_EQ(jongens.AantalDeelnemers(), 4);
    // The second line has to find the participant made by the first, by names and birth date,
    // since no member number is given. A different event then makes a second entry instead of a
    // duplicate.
    EXPECT_EQ(jongens.Deelnemer(3)->AantalOnderdelen, 2);
    EXPECT_EQ(Event(Jongens(), "100m").Prestaties[0]->Startnummer, 4);
    EXPECT_EQ(Event(Jongens(), "Verspringen").Prestaties[0]->Startnummer, 4);
    EXPECT_EQ(log, std::vector<std::string>{kImportVoltooid});
}

TEST_F(Import, ZiiKnownParticipantOfAnotherCategoryIsNamedInAMessage) {
    // A start number is enough to identify someone, so the name fields stay empty. Number 3
    // belongs to the boys: the entry is made in the girls' event, nobody is added to the girls'
    // team, and the message shows the number.
    const std::string tekst = "a\nb\n3;Meisjes Junioren D;60m;;;;;;;9.1\n";
    EXPECT_TRUE(ImporteerZii(p, tekst, log));
    ASSERT_EQ(g.berichten().size(), 1u);
    EXPECT_EQ(g.berichten()[0].soort, Soort::Gewoon);
    EXPECT_EQ(g.berichten()[0].tekst, "3");
    EXPECT_EQ(Event(Meisjes(), "60m").Prestaties[0]->Startnummer, 3);
    EXPECT_EQ(Meisjes().Ploeg(0)->AantalDeelnemers(), 0);
}

TEST_F(Import, FreeNumberIsTheLowestGap) {
    EXPECT_EQ(VrijStartnummer(*p.Wedstrijd), 4);
    // The numbers in use are now 1, 7 and 3, so 2 is expected. One more than the highest would
    // have given 8.
    Jongens().Ploeg(0)->Deelnemers[1]->Startnummer = 7;
    EXPECT_EQ(VrijStartnummer(*p.Wedstrijd), 2);
}

TEST_F(Import, FileThatCannotBeReadIsReported) {
    const auto pad =
        (std::filesystem::temp_directory_path() / "zul-import-bestaat-niet.zim").string();
    EXPECT_FALSE(ImporteerBestand(p, pad, log));
    ASSERT_EQ(g.berichten().size(), 1u);
    EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
    // The message must name the path, so the user can see which file was meant. The log gets one
    // line as well, and the meet is not marked as changed.
    EXPECT_NE(g.berichten()[0].tekst.find(pad), std::string::npos);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(p.Gewijzigd, 0);
}

TEST_F(Import, FileReaderIsChosenByExtension) {
    const auto map =
        std::filesystem::temp_directory_path() / ("zul-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    ZimBestand f;
    f.Atleten = {Atleet("Groot", 0, "Meisjes Junioren D", {"60m", "", ""})};
    // The upper-case extension checks that case is ignored when the reader is chosen. The stream
    // is a temporary that closes at the end of the statement, so the data is on disk before the
    // import opens the file.
    std::ofstream(map / "a.ZIM", std::ios::binary) << ZimBytes(f);
    std::ofstream(map / "b.zii", std::ios::binary)
        << "a\nb\n;Meisjes Junioren D;60m;;Lies;;Klein;2013-01-01;AV;9.0\n";
    EXPECT_TRUE(ImporteerBestand(p, (map / "a.ZIM").string(), log));
    EXPECT_TRUE(ImporteerBestand(p, (map / "b.zii").string(), log));
    // The directory goes before the ASSERT below, which would leave the test at once on failure
    // and skip the clean-up.
    std::filesystem::remove_all(map);
    TPloeg& meisjes = *Meisjes().Ploeg(0);
    ASSERT_EQ(meisjes.AantalDeelnemers(), 2);
    EXPECT_EQ(meisjes.Deelnemer(0)->Achternaam, "Groot");
    EXPECT_EQ(meisjes.Deelnemer(1)->Achternaam, "Klein");
    // The second import continues in the same meet: Groot took 4, so Klein gets 5 although the
    // entries come from different files and formats.
    EXPECT_EQ(meisjes.Deelnemer(1)->Startnummer, 5);
}

} // namespace
} // namespace zul
