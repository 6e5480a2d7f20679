/*
 * Exercises the settings file through real files in a temporary folder. A test either lets
 * SchrijfInstellingen make the file or builds its bytes with Bestand and puts them down with
 * Schrijf; LeesInstellingen then fills the settings, and its return value tells how much of the
 * file was there. The byte layout is known here as well as in the reader, so a change in field
 * order or size also has to be made in Bestand. Several tests give fields a value before the read,
 * so that a kept value can be told from a reset one.
 */
#include "io/instellingenbestand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basis/binair.h"
#include "io/meetbestand.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

class Instellingen : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        map_ = fs::temp_directory_path() / ("zul-instellingen-" + std::to_string(getpid()));
        fs::create_directories(map_);
        pad = (map_ / kInstellingenBestand).string();
    }
    void TearDown() override { fs::remove_all(map_); }
    // The stream lives for one statement, so the bytes are written and the file is closed before
    // the next read. An earlier file is truncated.
    void Schrijf(const std::string& inhoud) { std::ofstream(pad, std::ios::binary) << inhoud; }

    // Members are built in the order of declaration, so g has to stay above p, whose constructor
    // takes it.
    test::ScriptedGebruiker g;
    Programma p{g};
    std::string pad;

  private:
    fs::path map_;
};

// Lays out the first 12 bytes: version at 0, interval at 4, then four single bytes at 8 to 11. The
// margins of version 2 follow at 12 and 16 and are appended by the caller, so this alone is a
// whole version 1 file.
std::string Bestand(std::int32_t versie, std::int32_t interval, std::uint8_t a, std::uint8_t b,
                    std::uint8_t c, std::uint8_t sortering) {
    BinaireSchrijver s;
    s.SchrijfInt32(versie);
    s.SchrijfInt32(interval);
    for (auto byte : {a, b, c, sortering}) {
        s.SchrijfByte(byte);
    }
    return s.Data();
}

TEST_F(Instellingen, ZonderBestandBlijvenDeBeginwaarden) {
    EXPECT_EQ(LeesInstellingen(p, pad), InstellingenGelezen::Ontbreekt);
    const TInstellingen& s = p.Instellingen;
    EXPECT_EQ(s.AutosaveInterval, 10);
    EXPECT_EQ(s.BackupBijOpslaan + s.BackupBijAfsluiten + s.NamenAfkorten + s.PrintSortering, 0);
    EXPECT_EQ(s.PrintMargeHorizontaal, 0);
    EXPECT_EQ(s.PrintMargeVerticaal, 0);
    EXPECT_TRUE(g.berichten().empty());
}

TEST_F(Instellingen, Versie2RondreisVan20BytesMetNegatieveMarge) {
    TInstellingen s;
    s.AutosaveInterval = 25;
    s.BackupBijOpslaan = 1;
    s.NamenAfkorten = 1;
    s.PrintSortering = 2;
    s.PrintMargeHorizontaal = -99;
    s.PrintMargeVerticaal = 42;
    ASSERT_TRUE(SchrijfInstellingen(s, pad));
    // Two int32 (8), four single bytes (4) and two int32 margins (8) make 20.
    EXPECT_EQ(fs::file_size(pad), 20u);

    ASSERT_EQ(LeesInstellingen(p, pad), InstellingenGelezen::Geheel);
    const TInstellingen& t = p.Instellingen;
    EXPECT_EQ(t.AutosaveInterval, 25);
    EXPECT_EQ(t.BackupBijOpslaan, 1);
    EXPECT_EQ(t.BackupBijAfsluiten, 0);
    EXPECT_EQ(t.NamenAfkorten, 1);
    EXPECT_EQ(t.PrintSortering, 2);
    EXPECT_EQ(t.PrintMargeHorizontaal, -99);
    EXPECT_EQ(t.PrintMargeVerticaal, 42);
}

TEST_F(Instellingen, Versie1ZetDeMargesOpNul) {
    // The file has no margins, so zeros afterwards must come from the reader.
    p.Instellingen.PrintMargeHorizontaal = 5;
    p.Instellingen.PrintMargeVerticaal = 6;
    Schrijf(Bestand(1, 30, 1, 1, 0, 1));
    EXPECT_EQ(LeesInstellingen(p, pad), InstellingenGelezen::Geheel);
    EXPECT_EQ(p.Instellingen.AutosaveInterval, 30);
    EXPECT_EQ(p.Instellingen.BackupBijAfsluiten, 1);
    EXPECT_EQ(p.Instellingen.PrintSortering, 1);
    EXPECT_EQ(p.Instellingen.PrintMargeHorizontaal, 0);
    EXPECT_EQ(p.Instellingen.PrintMargeVerticaal, 0);

    // A short version-1 file has no margins either.
    p.Instellingen.PrintMargeHorizontaal = 5;
    p.Instellingen.PrintMargeVerticaal = 6;
    // Nine bytes end after the first flag. The version is known by then, which is enough to zero
    // the margins; in version 2 missing margins keep their value.
    Schrijf(Bestand(1, 30, 1, 1, 0, 1).substr(0, 9));
    EXPECT_EQ(LeesInstellingen(p, pad), InstellingenGelezen::Gedeeltelijk);
    EXPECT_EQ(p.Instellingen.PrintMargeHorizontaal, 0);
    EXPECT_EQ(p.Instellingen.PrintMargeVerticaal, 0);
}

// A short file sets what it holds; every later field keeps its value.
TEST_F(Instellingen, KortBestandHoudtDeRestVast) {
    // The explicit 8 keeps the zero bytes of the literal. They spell the margins 7 and 8 as
    // little-endian int32.
    const std::string volledig =
        Bestand(2, 30, 1, 1, 1, 2) + std::string("\x07\0\0\0\x08\0\0\0", 8);
    struct Geval {
        std::size_t lengte;
        std::int32_t interval;
        std::uint8_t sortering;
        std::int32_t margeH;
    };
    // A field counts once its last byte is there: 3 bytes do not complete the version, 8 end after
    // the interval, 12 after PrintSortering, and 17 hold the horizontal margin 7 plus one byte of
    // the vertical one, which stays 4.
    const Geval gevallen[] = {{3, 10, 0, 3}, {8, 30, 0, 3}, {12, 30, 2, 3}, {17, 30, 2, 7}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.lengte);
        p.Instellingen = TInstellingen{};
        p.Instellingen.PrintMargeHorizontaal = 3;
        p.Instellingen.PrintMargeVerticaal = 4;
        Schrijf(volledig.substr(0, geval.lengte));
        EXPECT_EQ(LeesInstellingen(p, pad), InstellingenGelezen::Gedeeltelijk);
        EXPECT_EQ(p.Instellingen.AutosaveInterval, geval.interval);
        EXPECT_EQ(p.Instellingen.PrintSortering, geval.sortering);
        EXPECT_EQ(p.Instellingen.PrintMargeHorizontaal, geval.margeH);
        EXPECT_EQ(p.Instellingen.PrintMargeVerticaal, 4);
    }
    EXPECT_TRUE(g.berichten().empty());
}

// A refused interval leaves the 12 in place but does not end the read: the flag behind it is still
// taken over.
TEST_F(Instellingen, OnmogelijkIntervalWordtNietOvergenomen) {
    for (std::int32_t interval : {0, -5, 60, 100000}) {
        SCOPED_TRACE(interval);
        p.Instellingen.AutosaveInterval = 12;
        Schrijf(Bestand(2, interval, 1, 0, 0, 0) + std::string(8, '\0'));
        LeesInstellingen(p, pad);
        EXPECT_EQ(p.Instellingen.AutosaveInterval, 12);
        EXPECT_EQ(p.Instellingen.BackupBijOpslaan, 1);
    }
}

TEST_F(Instellingen, SchrijvenInEenMapDieNietBestaatMislukt) {
    EXPECT_FALSE(SchrijfInstellingen(TInstellingen{}, pad + "/nergens/settings.dat"));
    // Now the target itself is a folder, which the failed write must leave standing.
    fs::create_directory(pad);
    EXPECT_FALSE(SchrijfInstellingen(TInstellingen{}, pad));
    EXPECT_TRUE(fs::is_directory(pad));
}

// The folders beside the settings file: the update folder falls back to the
// maker's, a folder set back to its default leaves no file behind.
TEST_F(Instellingen, MappenInHunEigenBestand) {
    TInstellingen s;
    s.LiveUitslagenMap = "/srv/live";
    s.UpdateMap = "http://127.0.0.1:8080/zul/";
    s.FotofinishMap = "/mnt/finish";
    ASSERT_TRUE(SchrijfInstellingen(s, pad));
    TInstellingen gelezen;
    LeesInstellingen(gelezen, pad);
    EXPECT_EQ(gelezen.LiveUitslagenMap, "/srv/live");
    EXPECT_EQ(gelezen.UpdateMap, "http://127.0.0.1:8080/zul/");
    EXPECT_EQ(gelezen.FotofinishMap, "/mnt/finish");

    s = TInstellingen{};
    // An empty UpdateMap counts as the default too, so it gets no file.
    s.UpdateMap.clear();
    ASSERT_TRUE(SchrijfInstellingen(s, pad));
    for (const char* naam : {kLiveMapBestand, kUpdateMapBestand, kFotofinishMapBestand}) {
        EXPECT_FALSE(fs::exists(ZijbestandPad(pad, naam))) << naam;
    }
    // gelezen still holds the folders of the first read, so missing files must actively reset
    // them.
    gelezen.UpdateMap = "iets anders";
    LeesInstellingen(gelezen, pad);
    EXPECT_EQ(gelezen.UpdateMap, kStandaardUpdateMap);
    EXPECT_TRUE(gelezen.FotofinishMap.empty());
}

} // namespace
} // namespace zul
