// Runs zul-cli on files written with the program's own writers.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "io/instellingenbestand.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// Drives the zul-cli binary named by ZUL_CLI as a child process and checks the exit code, standard
// output and standard error of dump, check and save. The fixture gives each test a scratch folder;
// MaakWedstrijd writes a meet into it through the program's own classes, Voer runs one command and
// returns a Uitkomst, and LeesBestand reads files back for byte comparison. A test first writes
// its input, damages it where needed, runs the command, then parses the JSON or searches the text.
// Exit code 0 means success, 1 a file that fails or is not in order, 2 a refused command line.
struct Uitkomst {
    int code = -1;
    std::string uit;
    std::string fout;
};

// Reads in binary mode, so the bytes come back unchanged. A missing file gives an empty string and
// no error, so comparing two files proves something only where the test also shows that one of
// them exists.
std::string LeesBestand(const fs::path& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Owns the scratch folder map_, made before and removed after each test. Inputs, outputs and the
// captured standard error all go in there, under paths built from map_.
class Cli : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test name plus the process id keeps test processes that run side by side out of each
        // other's folder.
        map_ = fs::temp_directory_path() /
               ("zul-cli-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(getpid()));
        // A run that was killed may have left a folder behind under a process id that is now used
        // again. Its old files would upset the checks that a file must not exist.
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }

    std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }

    // Runs zul-cli once through the shell and waits for it. popen hands back one stream only, so
    // standard output comes through the pipe while standard error goes to a file in map_ that is
    // read afterwards. Arguments are put between single quotes as they are, so callers pass none
    // that contains a single quote.
    Uitkomst Voer(const std::vector<std::string>& args) const {
        std::string opdracht = std::string("'") + ZUL_CLI + "'";
        for (const auto& a : args) {
            opdracht += " '" + a + "'";
        }
        const fs::path foutPad = map_ / "stderr.txt";
        opdracht += " 2>'" + foutPad.string() + "'";
        Uitkomst u;
        FILE* pijp = ::popen(opdracht.c_str(), "r");
        // The returned Uitkomst still has code -1, which no test expects, so the caller's own
        // check on the code fails as well.
        if (pijp == nullptr) {
            ADD_FAILURE() << "kan " << opdracht << " niet starten";
            return u;
        }
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, pijp)) > 0) {
            u.uit.append(buffer, n);
        }
        // pclose waits for the child to end. Only after that is stderr.txt complete, so it must be
        // read below this line.
        const int status = ::pclose(pijp);
        // A process ended by a signal gives -1, so a crash cannot pass for the ordinary failure
        // code 1.
        u.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        u.fout = LeesBestand(foutPad);
        fs::remove(foutPad);
        return u;
    }

    // A small sound meet: a combined event with two parts and a relay.
    std::string MaakWedstrijd(const std::string& naam, bool metOnbekendeInschrijving = false) {
        // The meet is built in memory and holds one category, one team and one participant with
        // start number 7. Tests depend on these exact names and numbers, and one depends on a byte
        // offset in the written file.
        test::ScriptedGebruiker g;
        Programma p(g);
        TWedstrijd& w = *p.Wedstrijd;
        w.Naam = "Voorjaarswedstrijd Zoë";
        auto c = std::make_unique<TCategorie>("Meisjes Junioren C");
        auto m = std::make_unique<TOnderdeel>("Zevenkamp");
        m->IsMeerkamp = 1;
        m->PuntentellingOpgeslagen = 1;
        m->Puntentellingen.push_back(std::make_unique<TPuntentelling>());
        // The parts must be in place before SchrijfIn below: the entry on the combined event is
        // expected to reach each part, since the next step uses Prestaties[0] of the second part.
        for (const char* deel : {"100mH", "Hoogspringen"}) {
            m->Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
            m->Onderdelen.back()->IsMeerkamp = 1;
        }
        m->SchrijfIn(7, 0);
        m->Onderdelen[1]->Prestaties[0]->Pogingen = {"o", "xxo"};
        c->Onderdelen.push_back(std::move(m));
        // Start number 999 belongs to no participant. This one entry is the fault that check must
        // report and that --herstel must remove.
        if (metOnbekendeInschrijving) {
            c->Onderdelen.push_back(std::make_unique<TOnderdeel>("Kogel"));
            c->Onderdelen.back()->SchrijfIn(999, 0);
        }
        auto& ploeg = c->VoegStandaardPloegToe(0);
        // The same start number as the entry above, so without the extra event every entry has its
        // participant and check finds the meet in order.
        auto d = std::make_unique<TDeelnemer>(7);
        d->Achternaam = "Ångström";
        d->PloegNummer = "0";
        ploeg.Deelnemers.push_back(std::move(d));
        w.Categorieen.push_back(std::move(c));
        const std::string pad = Pad(naam);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(SchrijfBestandVeilig(pad, WedstrijdBytes(p)));
        return pad;
    }

  private:
    fs::path map_;
};

// Follows values from MaakWedstrijd through the writer, the reader and the JSON output, at each
// level of nesting: meet, category, event, part, result, team and participant. The accented
// letters show that text leaves the dump as UTF-8.
TEST_F(Cli, DumpGeeftDeHeleWedstrijdAlsJson) {
    const std::string pad = MaakWedstrijd("voorjaar.zul");
    const Uitkomst u = Voer({"dump", pad});
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(u.fout, "");
    const auto j = nlohmann::json::parse(u.uit);
    EXPECT_EQ(j["BestandVersie"], 32.0);
    EXPECT_EQ(j["Wedstrijd"]["Naam"], "Voorjaarswedstrijd Zoë");
    // MaakWedstrijd never sets this, so the 8 comes from a newly made meet. The same goes for
    // PuntenMax and Tijdstippen below.
    EXPECT_EQ(j["Wedstrijd"]["AantalSprintLanen"], 8);
    const auto& c = j["Categorieen"].at(0);
    EXPECT_EQ(c["Naam"], "Meisjes Junioren C");
    const auto& m = c["Onderdelen"].at(0);
    EXPECT_EQ(m["IsMeerkamp"], 1);
    // Index 1 is Hoogspringen, the part that got the attempts. The extra parentheses are needed:
    // the preprocessor would otherwise split the macro argument at the comma between the braces.
    EXPECT_EQ(m["Onderdelen"].at(1)["Prestaties"].at(0)["Pogingen"], (nlohmann::json{"o", "xxo"}));
    EXPECT_EQ(m["Puntentellingen"].at(0)["PuntenMax"], "0");
    // Braces around one string make a JSON array with one element, so a bare string in the dump
    // would not match.
    EXPECT_EQ(m["Tijdstippen"], (nlohmann::json{"0.00"}));
    const auto& d = c["Ploegen"].at(0)["Deelnemers"].at(0);
    EXPECT_EQ(d["Startnummer"], 7);
    EXPECT_EQ(d["Achternaam"], "Ångström");
}

// Every field the file format names appears in the dump under that name.
TEST_F(Cli, DumpNoemtElkVeldBijZijnNaam) {
    const std::string pad = MaakWedstrijd("velden.zul");
    const Uitkomst u = Voer({"dump", pad});
    ASSERT_EQ(u.code, 0) << u.fout;
    const auto j = nlohmann::json::parse(u.uit);
    const auto& c = j["Categorieen"].at(0);
    const auto& m = c["Onderdelen"].at(0);
    const auto& ploeg = c["Ploegen"].at(0);
    // One row per kind of record: a label for the failure message, the JSON object to look in and
    // the names it must hold.
    struct Record {
        const char* naam;
        // A reference into j, not a copy, so j has to outlive the table.
        const nlohmann::json& json;
        std::vector<const char*> velden;
    };
    const Record records[] = {
        {"wedstrijd",
         j["Wedstrijd"],
         {"Naam", "Datum", "DatumTot", "Plaats", "Vereniging", "Poulenummer", "Tijdwaarneming",
          "Finales", "Finales2", "Windmeting", "WedstrijdType", "CompetitieKeuze", "Locatie",
          "AantalRondLanen", "AantalSprintLanen"}},
        {"categorie",
         c,
         {"Naam", "LeeftijdVan", "LeeftijdTot", "VanDitJaar", "TotDitJaar", "ZelfAangemaakt",
          "Gesplitst", "Geslacht", "WavaCorrectie", "GelijkAanCategorie", "MaxAantalOnderdelen",
          "MaxAantalEstafettes"}},
        {"onderdeel",
         m,
         {"Naam",
          "Tijdwaarneming",
          "Reserve1",
          "UitslagenType",
          "Windmeting",
          "Finale",
          "AantalAtletenInFinale",
          "Reserve2",
          "SamenvoegenCategorie",
          "SamenvoegenOnderdeel",
          "SamenvoegenSubOnderdeel",
          "TypeOnderdeel",
          "Baan1Gebruiken",
          "Baan2Gebruiken",
          "TypeSeries",
          "OvergangsRegels",
          "MaxAantalDPS",
          "BaanKeuze",
          "Locatie",
          "AantalGroepen",
          "HeeftPuntentelling",
          "PuntentellingOpgeslagen",
          "AantalPogingen",
          "AantalPogingenFinale",
          "AantalPogingenPerHoogte",
          "Aanvangshoogte",
          "Vervolghoogten",
          "KwalificatieEis",
          "AantalFinales",
          "GewichtMateriaal",
          "HordenHoogte",
          "NederlandsRecord",
          "Tijdstippen",
          "Dag",
          "LeeftijdsFactorGebruikt",
          "Prestatiegrootheid",
          "EstafetteAantalPerPloeg",
          "TellendAantalDeelnemers",
          "MaxAantalDeelnemers",
          "Reserve3",
          "EstafettePloegen",
          "Hoogtes",
          "IsMeerkamp",
          "Reserve4",
          "Reserve5",
          "Standaard"}},
        {"prestatie",
         m["Prestaties"].at(0),
         {"Startnummer", "Prestatie", "Serie", "Baan", "BestePrestatie", "Wind", "Kwalificatie",
          "Plaatsing", "Punten", "PloegNummer", "EstafettePositie", "EstafettePloeg", "Groep",
          "TeltVoorPunten", "Pogingen"}},
        {"puntentelling",
         m["Puntentellingen"].at(0),
         {"Formule", "PuntenMax", "PuntenMin", "AtleetVan", "PuntenVan", "AtleetTot", "PuntenTot",
          "Atleet1", "Punten1", "Atleet2", "Punten2", "Atleet3", "Punten3"}},
        {"ploeg", ploeg, {"Naam", "Nummer", "Punten", "Lootvolgorde", "BeginPunten"}},
        {"deelnemer",
         ploeg["Deelnemers"].at(0),
         {"Startnummer", "Voornaam", "Tussenvoegsels", "Achternaam", "Licentienummer",
          "Geboortedatum", "Geslacht", "Vereniging", "Categorie", "PloegNummer", "AantalOnderdelen",
          "AantalEstafettes"}},
    };
    for (const auto& record : records) {
        for (const char* veld : record.velden) {
            // Only the presence of the name is checked, not its value, and names in the dump that
            // are missing from the table go unnoticed. EXPECT keeps the loop going, so one run
            // lists every absent field.
            EXPECT_TRUE(record.json.contains(veld)) << record.naam << "." << veld;
        }
    }
}

// The same dump command also takes a settings file. One positive and one negative number are set,
// so a loss of the sign would show; the fields left alone must come out as 0.
TEST_F(Cli, DumpVanDeInstellingen) {
    TInstellingen s;
    s.AutosaveInterval = 15;
    s.PrintMargeVerticaal = -7;
    const std::string pad = Pad("settings.dat");
    ASSERT_TRUE(SchrijfInstellingen(s, pad));
    const Uitkomst u = Voer({"dump", pad});
    ASSERT_EQ(u.code, 0) << u.fout;
    const auto j = nlohmann::json::parse(u.uit);
    EXPECT_EQ(j["AutosaveInterval"], 15);
    EXPECT_EQ(j["PrintMargeVerticaal"], -7);
    EXPECT_EQ(j["PrintSortering"], 0);
    for (const char* veld :
         {"BackupBijOpslaan", "BackupBijAfsluiten", "NamenAfkorten", "PrintMargeHorizontaal"}) {
        EXPECT_EQ(j[veld], 0) << veld;
    }
}

// Runs check on a sound meet, then on one with the unknown entry, first without and then with
// --herstel. The option changes only the answer given to the repair question, never the file.
TEST_F(Cli, CheckMeldtHerstellingenEnSchrijftNooit) {
    const std::string gaaf = MaakWedstrijd("gaaf.zul");
    const Uitkomst goed = Voer({"check", gaaf});
    EXPECT_EQ(goed.code, 0);
    EXPECT_EQ(goed.uit, gaaf + ": in orde\n");

    const std::string fout = MaakWedstrijd("fout.zul", true);
    // Taken before the first check, so the comparison at the end covers both runs.
    const std::string voor = LeesBestand(fout);
    const Uitkomst nee = Voer({"check", fout});
    EXPECT_EQ(nee.code, 1);
    EXPECT_NE(nee.uit.find("vraag (informatie): ZUL heeft fouten gevonden in het "
                           "deelnemersbestand"),
              std::string::npos);
    // Without --herstel the question is answered with no, so no entry may be listed as removed.
    EXPECT_NE(nee.uit.find("  antwoord: nee\n"), std::string::npos);
    EXPECT_EQ(nee.uit.find("(verwijderd)"), std::string::npos);

    const Uitkomst ja = Voer({"check", "--herstel", fout});
    // Still 1 after a yes: the repair exists in memory only, and the file on disk remains not in
    // order.
    EXPECT_EQ(ja.code, 1);
    EXPECT_NE(ja.uit.find("  antwoord: ja\n"), std::string::npos);
    EXPECT_NE(ja.uit.find(std::string("informatie: ") + kVerwijderdHersteld), std::string::npos);
    EXPECT_NE(ja.uit.find(fout + ": niet in orde"), std::string::npos);
    EXPECT_EQ(LeesBestand(fout), voor);
    // Saving makes a .bak next to its output, as the save test shows, so its absence is a second
    // sign that check did not save.
    EXPECT_FALSE(fs::exists(fout + ".bak"));
}

// Saves a faulty meet with --herstel to a new path, then lets check judge the result. The input
// keeps its fault, byte for byte.
TEST_F(Cli, SaveSchrijftDeHuidigeVersieEnLaatInMetRust) {
    const std::string in = MaakWedstrijd("in.zul", true);
    const std::string voor = LeesBestand(in);
    const std::string uit = Pad("uit.zul");
    const Uitkomst u = Voer({"save", "--herstel", in, uit});
    ASSERT_EQ(u.code, 0) << u.fout;
    EXPECT_EQ(LeesBestand(in), voor);
    // The repaired copy no longer holds the unknown entry.
    const Uitkomst check = Voer({"check", uit});
    EXPECT_EQ(check.code, 0) << check.uit;
    // The backup holds the same bytes as the new output, even though no uit.zul existed before.
    // The successful check above rules out that both reads are empty because both files are
    // missing.
    EXPECT_EQ(LeesBestand(uit + ".bak"), LeesBestand(uit));

    // The folder nergens does not exist, so the save fails on writing. That is exit code 1, not
    // the 2 of a wrong command line.
    const Uitkomst mislukt = Voer({"save", in, Pad("nergens/uit.zul")});
    EXPECT_EQ(mislukt.code, 1);
    EXPECT_NE(mislukt.fout.find("Het opslaan is misluk."), std::string::npos);
}

// A file cut in half and a file that is not there both end with code 1 and a message that names
// the path. For the damaged one the message also tells the byte position.
TEST_F(Cli, BeschadigdOfOntbrekendBestandGeeftEenNetteFout) {
    const std::string pad = MaakWedstrijd("kapot.zul");
    const std::string heel = LeesBestand(pad);
    // heel was read before this line truncates the file. The stream is a temporary, so it is
    // flushed and closed at the end of the statement, before zul-cli opens the file.
    std::ofstream(pad, std::ios::binary | std::ios::trunc) << heel.substr(0, heel.size() / 2);
    for (const char* opdracht : {"dump", "check"}) {
        SCOPED_TRACE(opdracht);
        const Uitkomst u = Voer({opdracht, pad});
        EXPECT_EQ(u.code, 1);
        EXPECT_NE(u.fout.find("zul-cli: " + pad + ": Het bestand is beschadigd"), std::string::npos)
            << u.fout;
        EXPECT_NE(u.fout.find("bij byte"), std::string::npos);
    }
    const Uitkomst weg = Voer({"dump", Pad("weg.zul")});
    EXPECT_EQ(weg.code, 1);
    EXPECT_NE(weg.fout.find(Pad("weg.zul")), std::string::npos);
    // With nothing read there is no partial meet to show, unlike the damaged files in the next
    // test.
    EXPECT_EQ(weg.uit, "");
}

// A damaged meet still shows what was read, so a user can see what
// survived; each message of the load appears once, under its own name.
TEST_F(Cli, BeschadigdeWedstrijdToontWatGelezenIsEnMeldtElkeFoutEenKeer) {
    const std::string pad = MaakWedstrijd("kort.zul");
    const std::string heel = LeesBestand(pad);
    // Writes a damaged copy under its own name and returns the path, so it can be called right
    // inside the table of cases.
    auto met = [&](const std::string& naam, const std::string& bytes) {
        const std::string p = Pad(naam);
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    };
    std::string negatief = heel;
    // Overwrites a count with FE FF FF FF, which is -2 as a little-endian 32-bit number. The
    // offset fits the bytes MaakWedstrijd writes now; a change that moves this count means
    // changing 210 here and in the expected message.
    negatief.replace(210, 4, std::string("\xFE\xFF\xFF\xFF", 4));
    // Counts the places where deel starts in tekst; the search goes on one character after each
    // hit, so overlapping hits count too.
    auto aantal = [](const std::string& tekst, const std::string& deel) {
        int n = 0;
        for (auto i = tekst.find(deel); i != std::string::npos; i = tekst.find(deel, i + 1)) {
            ++n;
        }
        return n;
    };
    const struct {
        const char* naam;
        std::string pad;
        std::string melding;
        // Text that must not appear on either stream, so that one kind of damage is not also
        // reported as another. For the empty file this is the byte position.
        const char* nooit;
    } gevallen[] = {
        {"afgekapt", met("afgekapt.zul", heel.substr(0, heel.size() - 10)),
         "Het bestand is beschadigd: het bestand houdt midden in een gegeven op", "groter dan"},
        {"negatief aantal", met("negatief.zul", negatief),
         "Het bestand is beschadigd: een aantal is negatief (bij byte 210)", "groter dan"},
        {"leeg", met("leeg.zul", ""), kBestandLeeg, "bij byte"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        for (const char* opdracht : {"dump", "check"}) {
            SCOPED_TRACE(opdracht);
            const Uitkomst u = Voer({opdracht, geval.pad});
            EXPECT_EQ(u.code, 1);
            // Both streams are joined before counting, so a message printed once on each would
            // give 2 and fail. The next check pins the single one to standard error, behind the
            // program name and path.
            EXPECT_EQ(aantal(u.fout + u.uit, geval.melding), 1) << u.fout << u.uit;
            EXPECT_NE(u.fout.find("zul-cli: " + geval.pad + ": " + geval.melding),
                      std::string::npos)
                << u.fout;
            EXPECT_EQ((u.fout + u.uit).find(geval.nooit), std::string::npos);
        }
    }

    // What was read before the damage is dumped.
    const Uitkomst dump = Voer({"dump", Pad("afgekapt.zul")});
    // The dump ended with code 1 in the loop above, yet its standard output must still be
    // complete, valid JSON.
    const auto j = nlohmann::json::parse(dump.uit);
    EXPECT_EQ(j["Wedstrijd"]["Naam"], "Voorjaarswedstrijd Zoë");
    ASSERT_EQ(j["Categorieen"].size(), 1u);
    EXPECT_EQ(j["Categorieen"][0]["Onderdelen"].at(0)["Naam"], "Zevenkamp");
    // The ten missing bytes are at the end of the file, where the participant was being read. The
    // team stays, but the half-read participant is left out.
    EXPECT_TRUE(j["Categorieen"][0]["Ploegen"].at(0)["Deelnemers"].empty());
}

// Three extra bytes after a sound meet are no reading error, but check still counts them and ends
// with code 1.
TEST_F(Cli, CheckMeldtBytesNaHetEinde) {
    const std::string pad = MaakWedstrijd("staart.zul");
    std::ofstream(pad, std::ios::binary | std::ios::app) << "xyz";
    const Uitkomst u = Voer({"check", pad});
    EXPECT_EQ(u.code, 1);
    EXPECT_NE(u.uit.find("na het einde van de wedstrijd staan nog 3 byte(s) die niet gelezen zijn"),
              std::string::npos)
        << u.uit;
    EXPECT_NE(u.uit.find(pad + ": niet in orde"), std::string::npos);
}

// The help says the input is never written: an output that is the input,
// or whose backup copy is, is refused before anything is read or written.
TEST_F(Cli, SaveWeigertEenUitvoerDieDeInvoerIs) {
    const std::string in = MaakWedstrijd("in.zul");
    // The link has a different name from the input, so comparing the two path strings would not be
    // enough to see that they are one file.
    fs::create_symlink(in, Pad("link.zul"));
    // Saving to kopie.zul would write its backup to kopie.zul.bak, which is the input of the third
    // case.
    const std::string bak = MaakWedstrijd("kopie.zul.bak");
    const struct {
        const char* naam;
        std::string in;
        std::string uit;
    } gevallen[] = {
        {"hetzelfde pad", in, in},
        {"een link naar de invoer", in, Pad("link.zul")},
        {"de invoer is de backup van de uitvoer", bak, Pad("kopie.zul")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string voor = LeesBestand(geval.in);
        const Uitkomst u = Voer({"save", geval.in, geval.uit});
        // Code 2, as for wrong usage: the request itself is refused, it is not a save that failed.
        EXPECT_EQ(u.code, 2);
        EXPECT_NE(u.fout.find("overschrijven"), std::string::npos) << u.fout;
        EXPECT_EQ(LeesBestand(geval.in), voor);
    }
    // The output of the third case is a new path, so its absence shows that the refusal came
    // before the first write.
    EXPECT_FALSE(fs::exists(Pad("kopie.zul")));
}

// In order: no command, no file, an unknown command, an unknown option, save without an output,
// and a file name dump does not recognise. Code 2 sets these apart from the 1 that a missing file
// gives.
TEST_F(Cli, VerkeerdGebruikGeeftCode2) {
    const std::vector<std::vector<std::string>> gevallen = {
        {},
        {"dump"},
        {"verwijder", "a.zul"},
        {"check", "--snel", "a.zul"},
        {"save", "a.zul"},
        {"dump", "iets.txt"},
    };
    for (const auto& args : gevallen) {
        const Uitkomst u = Voer(args);
        // The first case has no arguments, so args[0] may not be read there.
        EXPECT_EQ(u.code, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(u.fout.find("gebruik:"), std::string::npos);
    }
}

#ifdef ZUL_VOORBEELD
// Built only when ZUL_VOORBEELD is defined. It runs dump and check on that real file instead of
// one made by MaakWedstrijd.
TEST_F(Cli, DumpVanDeMeegeleverdeVoorbeeldwedstrijd) {
    const Uitkomst u = Voer({"dump", ZUL_VOORBEELD});
    ASSERT_EQ(u.code, 0) << u.fout;
    const auto j = nlohmann::json::parse(u.uit);
    EXPECT_FALSE(j["Categorieen"].empty());
    EXPECT_EQ(Voer({"check", ZUL_VOORBEELD}).code, 0);
}
#endif

// A catalogue cut in half keeps the categories it holds whole, and says it
// is damaged; its bytes are never read as the other kind of catalogue.
TEST_F(Cli, HalveCatalogusToontZijnHeleCategorieen) {
    const fs::path sysfiles = fs::path(ZUL_CLI).parent_path() / "sysfiles";
    for (const char* naam : {"juncompc.zdl", "sencompe1.zdl", "categorieen.zdl"}) {
        SCOPED_TRACE(naam);
        const std::string heel = LeesBestand(sysfiles / naam);
        // LeesBestand gives an empty string for a missing file, so this stops the test when a
        // catalogue is not beside the binary.
        ASSERT_FALSE(heel.empty());
        const std::string half = Pad(naam);
        // The copy keeps the name of the original, so name and extension are the same in both
        // dumps and only the length differs.
        std::ofstream(half, std::ios::binary) << heel.substr(0, heel.size() / 2);

        const Uitkomst alles = Voer({"dump", (sysfiles / naam).string()});
        const Uitkomst deel = Voer({"dump", half});
        ASSERT_EQ(alles.code, 0);
        EXPECT_EQ(deel.code, 1);
        EXPECT_NE(deel.fout.find("beschadigd"), std::string::npos) << deel.fout;
        // auto copies the array out of the temporary parse result; a reference would dangle after
        // this line.
        const auto a = nlohmann::json::parse(alles.uit)["Categorieen"];
        const auto d = nlohmann::json::parse(deel.uit)["Categorieen"];
        ASSERT_FALSE(d.empty());
        // Has to be an ASSERT: the loop below indexes a with positions from d, which is valid only
        // while d is not longer.
        ASSERT_LE(d.size(), a.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            // Names are compared position by position against the full catalogue. Bytes read in
            // the wrong layout would give other names, even if the number of categories looked
            // plausible.
            EXPECT_EQ(d[i]["Naam"], a[i]["Naam"]) << i;
        }
    }
}

} // namespace
} // namespace zul
