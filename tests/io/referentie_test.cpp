/*
 * Tests reading and writing of the reference data: the club list as text, the member list as fixed
 * records with swapped nibbles, the category and event catalogues as binary files, and the
 * readable text sources. Round trips through writer and reader stand beside damaged input, where
 * both the status or message and the amount of data kept are checked. Loader tests write a file
 * into a Map folder, build a Programma on a ScriptedGebruiker, call the loader and compare the
 * messages that user recorded. A missing or damaged file has different consequences per kind of
 * file, so the expectations cannot be carried over from one loader to another.
 */
#include "io/referentie.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "basis/binair.h"
#include "events/rondes.h"
#include "io/records.h"
#include "io/referentiebron.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using test::ScriptedGebruiker;

// A sysfiles folder of its own per test, removed afterwards.
class Map {
  public:
    // The folder name joins suite, test and process id, so test processes running side by side do
    // not share files. current_test_info() is null when no test is running, so a Map has to be
    // made while one runs.
    Map() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pad_ = fs::temp_directory_path() / (std::string("zul-ref-") + info->test_suite_name() +
                                            "-" + info->name() + "-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left; a path that does not
        // exist is no error here. Names of parameterised tests contain slashes, so the next call
        // has to create the levels in between too.
        fs::remove_all(pad_);
        fs::create_directories(pad_);
    }
    ~Map() { fs::remove_all(pad_); }
    std::string Pad() const { return pad_.string(); }
    std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }
    // Binary mode keeps CR, LF and zero bytes exactly as given, which the byte-level tests depend
    // on. The temporary stream is closed at the end of the statement, so the contents are on file
    // before a loader opens it.
    void Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(Pad(naam), std::ios::binary) << inhoud;
    }

  private:
    fs::path pad_;
};

// ---- Clubs

struct ClubGeval {
    const char* Omschrijving;
    std::string Inhoud;
    const char* Code;
    const char* Naam;
};

// GoogleTest finds this through the namespace of ClubGeval and prints the description when a case
// fails. It has to stay in the same namespace as the type, or the lookup misses it.
void PrintTo(const ClubGeval& geval, std::ostream* os) { *os << geval.Omschrijving; }

class ClubRegel : public ::testing::TestWithParam<ClubGeval> {};

// Each case holds a version line and one club. The ASSERT lines stop the test before clubs[0] is
// touched if reading failed or gave another number of clubs.
TEST_P(ClubRegel, GeeftCodeEnNaam) {
    std::vector<THVerenigingen> clubs;
    const ReferentieUitkomst u = LeesVerenigingenTekst(GetParam().Inhoud, clubs);
    ASSERT_EQ(u.Status, ReferentieStatus::Gelezen) << u.Fout;
    // The CRLF case opens with "7;lijst" and still gives 7, so only the number before the
    // semicolon counts as the version.
    EXPECT_EQ(u.Versie, 7);
    ASSERT_EQ(clubs.size(), 1u);
    EXPECT_EQ(clubs[0].Code, GetParam().Code);
    EXPECT_EQ(clubs[0].Naam, GetParam().Naam);
}

// The cases vary line ends, a missing final line end, the code page and the length. Bytes C9 and
// E9 in the file come back as the UTF-8 pairs C3 89 and C3 A9. The long name is cut after 25
// characters: "Atletiekvereniging" is 18, the space makes 19 and "Noorde" fills it up.
INSTANTIATE_TEST_SUITE_P(
    Verenigingen, ClubRegel,
    ::testing::Values(
        ClubGeval{"LF", "7\n\"12345\";\"AV Voorbeeld\"\n", "12345", "AV Voorbeeld"},
        ClubGeval{"CRLF", "7;lijst\r\n\"12345\";\"AV Voorbeeld\"\r\n", "12345", "AV Voorbeeld"},
        ClubGeval{"laatste regel zonder einde", "7\n\"12345\";\"AV Voorbeeld\"", "12345",
                  "AV Voorbeeld"},
        ClubGeval{"Windows-1252", "7\r\n\"54321\";\"AV \xC9\xE9n\"\r\n", "54321",
                  "AV \xC3\x89\xC3\xA9n"},
        ClubGeval{"lange naam afgekapt", "7\n\"11111\";\"Atletiekvereniging Noorderkwartier\"\n",
                  "11111", "Atletiekvereniging Noorde"}),
    [](const auto& geval) {
        // Test names may hold only letters, digits and underscores and must be unique within the
        // suite, so "Windows-1252" becomes "Windows_1252". The cast to unsigned char is needed
        // because isalnum is undefined for negative values.
        std::string naam = geval.param.Omschrijving;
        for (char& c : naam) {
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return naam;
    });

TEST(Verenigingen, SchrijverEnLezerGevenDezelfdeLijst) {
    std::vector<THVerenigingen> origineel(2);
    origineel[0].Code = "12345";
    origineel[0].Naam = "AV Voorbeeld";
    origineel[1].Code = "67890";
    origineel[1].Naam = "AC \xC3\x89\xC3\xA9nhoorn"; // É and é survive the code page
    const std::string tekst = VerenigingenTekst(12, origineel);
    // The version stands alone on the first line, without decimals and with a CRLF end.
    EXPECT_EQ(tekst.substr(0, 4), "12\r\n");
    std::vector<THVerenigingen> terug;
    const ReferentieUitkomst u = LeesVerenigingenTekst(tekst, terug);
    ASSERT_EQ(u.Status, ReferentieStatus::Gelezen);
    EXPECT_EQ(u.Versie, 12);
    ASSERT_EQ(terug.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(terug[i].Code, origineel[i].Code);
        EXPECT_EQ(terug[i].Naam, origineel[i].Naam);
    }
}

// Reading stops at the first bad line. "AV Een" before it is kept, while "AV Twee" after it is
// dropped although that line is well formed.
TEST(Verenigingen, EenKapotteRegelMeldtEnHoudtWatErVoorStond) {
    Map map;
    map.Schrijf(kVerenigingenBestand,
                "3\r\n\"11111\";\"AV Een\"\r\nkapot\r\n\"22222\";\"AV Twee\"\r\n");
    ScriptedGebruiker g;
    Programma p(g);
    // The site name in the settings is repeated in the message, so a name of the test's own proves
    // that the setting is used and not a built-in one.
    LaadVerenigingen(p, map.Pad(), ReferentieInstellingen{"www.bond.test"});
    ASSERT_EQ(g.teksten(),
              std::vector<std::string>{
                  "Het verenigingen bestand is corrupt, download een nieuw bestand van "
                  "www.bond.test"});
    EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
    ASSERT_EQ(p.Verenigingen.size(), 1u);
    EXPECT_EQ(p.Verenigingen[0].Naam, "AV Een");
}

// A club line where the version belongs counts as damage, while a text without content has a
// status of its own. Neither adds a club to the list.
TEST(Verenigingen, EersteRegelZonderVersieIsCorrupt) {
    std::vector<THVerenigingen> clubs;
    EXPECT_EQ(LeesVerenigingenTekst("\"12345\";\"AV Voorbeeld\"\n", clubs).Status,
              ReferentieStatus::Beschadigd);
    EXPECT_EQ(LeesVerenigingenTekst("", clubs).Status, ReferentieStatus::Leeg);
    EXPECT_TRUE(clubs.empty());
}

TEST(Verenigingen, OntbrekendBestandZegtNietsEnLaatDeLijstStaan) {
    Map map;
    ScriptedGebruiker g;
    Programma p(g);
    // One blank club stands in for a list loaded earlier; its survival shows that the loader did
    // not clear the list when it found no file.
    p.Verenigingen.resize(1);
    LaadVerenigingen(p, map.Pad());
    LaadLedenlijst(p, map.Pad());
    EXPECT_TRUE(g.berichten().empty());
    EXPECT_EQ(p.Verenigingen.size(), 1u);
}

// ---- Members

THDeelnemers Lid(std::int32_t nummer, const char* achternaam, std::uint8_t geslacht) {
    // Only number, surname and sex vary per call; the other fields are fixed, non-empty values, so
    // that a field lost in a round trip shows up as a difference.
    THDeelnemers lid;
    lid.Licentienummer = nummer;
    lid.Voornaam = "Anna";
    lid.Tussenvoegsels = "van der";
    lid.Achternaam = achternaam;
    lid.Geboortedatum = "14-03-1990";
    lid.Geslacht = geslacht;
    lid.Vereniging = "12345";
    return lid;
}

// A member file built byte by byte, as the federation's files are laid
// out: 93-byte records with length-prefixed texts, nibbles exchanged.
std::string LedenRecord(const std::string& nummer, const std::string& datum,
                        const std::string& geslacht) {
    // Each text takes one length byte plus its capacity: 9 + 21 + 11 + 31 + 11 + 2 + 8 = 93 bytes.
    // That puts the length of the first name at offset 9 and that of the date at 72. The nibbles
    // are still in plain order here; callers pass the joined records through WisselHalfBytes.
    BinaireSchrijver s;
    s.SchrijfTekst(nummer, 8);
    s.SchrijfTekst("Piet", 20);
    s.SchrijfTekst("", 10);
    s.SchrijfTekst("Jansen", 30);
    s.SchrijfTekst(datum, 10);
    s.SchrijfTekst(geslacht, 1);
    s.SchrijfTekst("12345", 7);
    return s.Data();
}

TEST(Ledenlijst, HalveBytesWordenVerwisseld) {
    // Each byte swaps its two halves, so 4A becomes A4. Doing it twice restores the input, which
    // is why the tests use this one function both to encode and to decode.
    EXPECT_EQ(WisselHalfBytes("\x4A\x01\xF0"), "\xA4\x10\x0F");
    const std::string bestand = LedenlijstBytes("01-12-2026", {Lid(1234, "Jansen", 1)});
    // One header record plus one member makes 2 x 93 = 186 bytes; the header has the same layout
    // and size as a member.
    ASSERT_EQ(bestand.size(), 2 * kLedenRecordGrootte);
    // The header's birth-date field starts at offset 72 with its length 10.
    EXPECT_EQ(static_cast<unsigned char>(bestand[72]), 0xA0);
    // The ten characters of the date follow its length byte at 72, so they start at 73.
    EXPECT_EQ(WisselHalfBytes(bestand).substr(73, 10), "01-12-2026");
}

TEST(Ledenlijst, SchrijverEnLezerGevenDezelfdeLeden) {
    // Number 12000001 fills all eight positions of its field and 7 only one of them. The second
    // surname starts with a non-ASCII letter, to test the conversion of text in both directions.
    const std::vector<THDeelnemers> leden = {Lid(12000001, "Dijk", 1), Lid(7, "\xC3\x89nin", 0)};
    std::vector<THDeelnemers> terug;
    std::string datum;
    const ReferentieUitkomst u =
        LeesLedenlijstBytes(LedenlijstBytes("01-12-2026", leden), terug, datum);
    ASSERT_EQ(u.Status, ReferentieStatus::Gelezen) << u.Fout;
    EXPECT_EQ(datum, "01-12-2026");
    ASSERT_EQ(terug.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(terug[i].Licentienummer, leden[i].Licentienummer);
        EXPECT_EQ(terug[i].Voornaam, leden[i].Voornaam);
        EXPECT_EQ(terug[i].Tussenvoegsels, leden[i].Tussenvoegsels);
        EXPECT_EQ(terug[i].Achternaam, leden[i].Achternaam);
        EXPECT_EQ(terug[i].Geboortedatum, leden[i].Geboortedatum);
        EXPECT_EQ(terug[i].Geslacht, leden[i].Geslacht);
        EXPECT_EQ(terug[i].Vereniging, leden[i].Vereniging);
    }
    // 100000000 has nine digits where the field holds eight; the writer throws instead of cutting
    // the number, which would turn it into another member's.
    EXPECT_THROW(LedenlijstBytes("x", {Lid(100000000, "Te lang", 1)}), std::invalid_argument);
}

// A file with only the header record is a valid, empty list. The date comes from that header and
// the loader gives no message.
TEST(Ledenlijst, AlleenDeKopGeeftEenLegeLijst) {
    Map map;
    map.Schrijf(kLedenBestand, LedenlijstBytes("01-12-2026", {}));
    ScriptedGebruiker g;
    Programma p(g);
    p.Ledenlijst.resize(3); // a list loaded before is replaced
    LaadLedenlijst(p, map.Pad());
    EXPECT_TRUE(g.berichten().empty());
    EXPECT_TRUE(p.Ledenlijst.empty());
    EXPECT_EQ(p.LedenlijstDatum, "01-12-2026");
}

// Only "V" and "v" give 0. Everything else, an empty field and an unknown letter included, gives 1
// and is not treated as damage.
TEST(Ledenlijst, AlleenVIsEenVrouw) {
    const struct {
        const char* Geslacht;
        std::uint8_t Verwacht;
    } gevallen[] = {{"V", 0}, {"v", 0}, {"M", 1}, {"m", 1}, {"", 1}, {" ", 1}, {"X", 1}};
    // The reader takes the first record as the header, so the members must come after it. Its
    // number field is empty and its date field carries the date of the list.
    std::string bestand = LedenRecord("", "01-12-2026", "");
    for (const auto& geval : gevallen) {
        bestand += LedenRecord("100", "01-01-2000", geval.Geslacht);
    }
    std::vector<THDeelnemers> leden;
    std::string datum;
    ASSERT_EQ(LeesLedenlijstBytes(WisselHalfBytes(bestand), leden, datum).Status,
              ReferentieStatus::Gelezen);
    // The sizes must agree before the loop, because the index of a member is also used to find its
    // case in the table.
    ASSERT_EQ(leden.size(), std::size(gevallen));
    for (std::size_t i = 0; i < leden.size(); ++i) {
        EXPECT_EQ(leden[i].Geslacht, gevallen[i].Verwacht) << "\"" << gevallen[i].Geslacht << "\"";
    }
}

struct LedenSchade {
    const char* Omschrijving;
    std::string Bestand; // before the nibble exchange
};

void PrintTo(const LedenSchade& geval, std::ostream* os) { *os << geval.Omschrijving; }

class BeschadigdeLedenlijst : public ::testing::TestWithParam<LedenSchade> {};

// Every case starts with a good header and member 11, followed by one damaged record. The loader
// must report the damage, keep member 11 and the list date, and leave the bad record out. No
// settings are passed, so the message names the default site.
TEST_P(BeschadigdeLedenlijst, MeldtEnHoudtDeLedenErVoor) {
    Map map;
    map.Schrijf(kLedenBestand, WisselHalfBytes(GetParam().Bestand));
    ScriptedGebruiker g;
    Programma p(g);
    LaadLedenlijst(p, map.Pad());
    EXPECT_EQ(g.teksten(),
              std::vector<std::string>{
                  "Het licentiebestand is corrupt, download een nieuw bestand van www.orva.nl"});
    ASSERT_EQ(p.Ledenlijst.size(), 1u);
    EXPECT_EQ(p.Ledenlijst[0].Licentienummer, 11);
    EXPECT_EQ(p.LedenlijstDatum, "01-12-2026");
}

std::string KopEnEenLid() {
    return LedenRecord("", "01-12-2026", "") + LedenRecord("11", "01-01-2000", "M");
}

// Only the length byte is wrong; the record still has its 93 bytes, so the reader has to refuse it
// on the claimed length and not on the size of the file.
std::string MetTeLangeTekst() {
    std::string r = LedenRecord("12", "01-01-2000", "M");
    r[9] = 21; // first name: length byte above its capacity of 20
    return r;
}

// The damage is, in order: a record of 50 of its 93 bytes, a length of 21 where 20 fit, a letter
// in the number, and no number at all. An empty number is normal in the header but not in a member
// record.
INSTANTIATE_TEST_SUITE_P(
    Ledenlijst, BeschadigdeLedenlijst,
    ::testing::Values(
        LedenSchade{"afgebroken", KopEnEenLid() + LedenRecord("12", "x", "M").substr(0, 50)},
        LedenSchade{"tekst_te_lang", KopEnEenLid() + MetTeLangeTekst()},
        LedenSchade{"nummer_geen_cijfers", KopEnEenLid() + LedenRecord("12a", "01-01-2000", "M")},
        LedenSchade{"nummer_leeg", KopEnEenLid() + LedenRecord("", "01-01-2000", "M")}),
    [](const auto& geval) { return std::string(geval.param.Omschrijving); });

// ---- Catalogues

// Two categories with an event with rounds, a combined event with parts
// and a relay.
CategorieLijst Catalogus() {
    CategorieLijst lijst;
    auto c = std::make_unique<TCategorie>("Mannen Senioren");
    c->LeeftijdVan = "20";
    c->LeeftijdTot = "34";
    c->Geslacht = 1;
    auto honderd = std::make_unique<TOnderdeel>("100m");
    honderd->TypeOnderdeel = Type::Sprint;
    honderd->Prestatiegrootheid = 2;
    honderd->TypeSeries = 3;
    honderd->Finale = 1;
    // The rounds are made from the event as it stands at this call, so its fields must be set
    // first. The tests below expect two rounds here, the second named "100m - finale".
    MaakRondes(*honderd);
    c->Onderdelen.push_back(std::move(honderd));
    auto kamp = std::make_unique<TOnderdeel>("Vijfkamp");
    kamp->TypeOnderdeel = Type::Meerkamp;
    kamp->IsMeerkamp = 1;
    kamp->Prestatiegrootheid = 15;
    for (const char* deel : {"Verspringen", "Speerwerpen", "200m"}) {
        kamp->Onderdelen.push_back(std::make_unique<TOnderdeel>(deel));
        kamp->Onderdelen.back()->IsMeerkamp = 1;
    }
    // Gives one nested part a text of its own, so the round trip can show that the fields of parts
    // are stored too and not just their names.
    kamp->Onderdelen[1]->GewichtMateriaal = "800 g";
    c->Onderdelen.push_back(std::move(kamp));
    auto estafette = std::make_unique<TOnderdeel>("4x100m");
    estafette->TypeOnderdeel = Type::Estafette;
    c->Onderdelen.push_back(std::move(estafette));
    lijst.push_back(std::move(c));
    lijst.push_back(std::make_unique<TCategorie>("Vrouwen Masters"));
    lijst.back()->LeeftijdVan = "35";
    return lijst;
}

TEST(Catalogus, SchrijvenEnLezenGeeftDezelfdeBytes) {
    // Without events the same catalogue must come back with its categories only, so both forms of
    // the file are tested. Reader and writer have to be given the same flag.
    for (const bool metOnderdelen : {false, true}) {
        const std::string bytes = CatalogusBytes(Catalogus(), metOnderdelen, 32.0, kCategorieTag);
        CategorieLijst terug;
        const ReferentieUitkomst u = LeesCatalogusBytes(bytes, metOnderdelen, terug);
        ASSERT_EQ(u.Status, ReferentieStatus::Gelezen) << u.Fout;
        EXPECT_EQ(u.Versie, 32.0);
        ASSERT_EQ(terug.size(), 2u);
        EXPECT_EQ(terug[0]->Onderdelen.size(), metOnderdelen ? 3u : 0u);
        // Writing the result again and comparing the bytes covers every stored field at once,
        // without naming them one by one.
        EXPECT_EQ(CatalogusBytes(terug, metOnderdelen, 32.0, kCategorieTag), bytes);
    }
    CategorieLijst terug;
    LeesCatalogusBytes(CatalogusBytes(Catalogus(), true, 32.0, kOnderdelenTag), true, terug);
    const TOnderdeel& honderd = *terug[0]->Onderdelen[0];
    ASSERT_EQ(honderd.Onderdelen.size(), 2u);
    EXPECT_EQ(honderd.Onderdelen[1]->Naam, "100m - finale");
    const TOnderdeel& kamp = *terug[0]->Onderdelen[1];
    ASSERT_EQ(kamp.Onderdelen.size(), 3u);
    EXPECT_EQ(kamp.Onderdelen[1]->GewichtMateriaal, "800 g");
    // The writer refuses version 29.0 for a file with events, so the next test makes its old file
    // by patching the header of a current one.
    EXPECT_THROW(CatalogusBytes(Catalogus(), true, 29.0, kOnderdelenTag), std::invalid_argument);
}

// The header version as an older file would hold it.
std::string MetVersie(std::string bytes, double versie) {
    // The version is an eight-byte double at offset 11, which ends the header at 19 bytes. memcpy
    // is used because offset 11 is not aligned for a double.
    std::memcpy(bytes.data() + 11, &versie, 8);
    return bytes;
}

// The file is intact apart from its version, so the refusal can only come from that number.
// Nothing is loaded and the message repeats the site from the settings.
TEST(Catalogus, OnderdelenBestandOnderVersie30WordtGeweigerd) {
    Map map;
    map.Schrijf(kOnderdelenBestand,
                MetVersie(CatalogusBytes(Catalogus(), true, 32.0, kOnderdelenTag), 29.0));
    ScriptedGebruiker g;
    Programma p(g);
    LaadOnderdelenCatalogus(p, map.Pad(), ReferentieInstellingen{"www.bond.test"});
    EXPECT_EQ(g.teksten(),
              std::vector<std::string>{
                  "Dit is een oud onderdeel bestand dat niet meer wordt ondersteunt in "
                  "deze versie, haal van de ORVA-website (www.bond.test) een nieuwere "
                  "versie op van het bestand onderdelen.zdl"});
    EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
    EXPECT_TRUE(p.OnderdelenCatalogus.empty());
}

TEST(Catalogus, BinnenOfBuitenKiestHetOnderdelenBestand) {
    Map map;
    CategorieLijst buiten = Catalogus();
    CategorieLijst binnen;
    binnen.push_back(std::make_unique<TCategorie>("Alleen indoor"));
    ASSERT_TRUE(SchrijfCatalogus(map.Pad(kOnderdelenBestand), buiten, true, 32.0, kOnderdelenTag));
    ASSERT_TRUE(
        SchrijfCatalogus(map.Pad(kIndoorOnderdelenBestand), binnen, true, 33.0, kOnderdelenTag));
    ScriptedGebruiker g;
    Programma p(g);
    // Locatie 0 selects the indoor file and 1 the outdoor file. The two differ in number of
    // categories (1 and 2) and in version (33 and 32), so either value tells which one was loaded.
    p.Wedstrijd->Locatie = 0;
    LaadOnderdelenCatalogus(p, map.Pad());
    ASSERT_EQ(p.OnderdelenCatalogus.size(), 1u);
    EXPECT_EQ(p.OnderdelenCatalogus[0]->Naam, "Alleen indoor");
    EXPECT_EQ(p.BestandVersie, 33.0);
    // Switching to outdoor takes effect at the next load.
    p.Wedstrijd->Locatie = 1;
    EXPECT_EQ(p.OnderdelenCatalogus.size(), 1u);
    LaadOnderdelenCatalogus(p, map.Pad());
    EXPECT_EQ(p.OnderdelenCatalogus.size(), 2u);
    EXPECT_EQ(p.BestandVersie, 32.0);
    EXPECT_TRUE(g.berichten().empty());
}

// For type 1 the choices 1 to 6 each have a file of their own that includes events. Choices 0 and
// 7, and type 2 whatever its choice, fall back on the general file without events.
TEST(Catalogus, CategorieBestandPerSoortWedstrijd) {
    const struct {
        std::uint8_t Type;
        std::uint8_t Keuze;
        const char* Bestand;
        bool MetOnderdelen;
    } gevallen[] = {
        {2, 0, "categorieen.zdl", false}, {2, 3, "categorieen.zdl", false},
        {1, 1, "vetcomp.zdl", true},      {1, 2, "sencompe1.zdl", true},
        {1, 3, "sencomp2.zdl", true},     {1, 4, "juncompa.zdl", true},
        {1, 5, "juncompb.zdl", true},     {1, 6, "juncompc.zdl", true},
        {1, 7, "categorieen.zdl", false}, {1, 0, "categorieen.zdl", false},
    };
    for (const auto& geval : gevallen) {
        TWedstrijd w;
        w.WedstrijdType = geval.Type;
        w.CompetitieKeuze = geval.Keuze;
        // The casts to int matter in the message: a std::uint8_t would be printed as a character.
        EXPECT_EQ(CategorieCatalogusBestand(w), geval.Bestand)
            << int(geval.Type) << "/" << int(geval.Keuze);
        EXPECT_EQ(CategorieCatalogusMetOnderdelen(w), geval.MetOnderdelen);
    }
}

TEST(Catalogus, CompetitieCategorieenKomenMetHunOnderdelen) {
    Map map;
    ASSERT_TRUE(SchrijfCatalogus(map.Pad("juncompc.zdl"), Catalogus(), true, 32.0, kCategorieTag));
    ScriptedGebruiker g;
    Programma p(g);
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 6;
    LaadCategorieCatalogus(p, map.Pad());
    EXPECT_TRUE(g.berichten().empty());
    ASSERT_EQ(p.CategorieCatalogus.size(), 2u);
    EXPECT_EQ(p.CategorieCatalogus[0]->Onderdelen.size(), 3u);
    VergeetCategorieCatalogus(p);
    EXPECT_TRUE(p.CategorieCatalogus.empty());
}

// A missing category file is reported as an ordinary message, not an error, yet the old catalogue
// is emptied. A missing club list, by contrast, gives no message and leaves its list alone.
TEST(Catalogus, OntbrekendCategorieBestandGeeftEenGewoneMelding) {
    Map map;
    ScriptedGebruiker g;
    Programma p(g);
    p.CategorieCatalogus.push_back(std::make_unique<TCategorie>("oud"));
    LaadCategorieCatalogus(p, map.Pad());
    ASSERT_EQ(g.berichten().size(), 1u);
    EXPECT_EQ(g.berichten()[0].tekst, "Het databestand met de categoriegegevens is niet gevonden!");
    EXPECT_EQ(g.berichten()[0].soort, Soort::Gewoon);
    EXPECT_TRUE(p.CategorieCatalogus.empty());
}

// Overwrites a four-byte count in place. The size of the file stays the same, so only the count is
// wrong.
std::string MetAantal(std::string bytes, std::size_t positie, std::int32_t aantal) {
    std::memcpy(bytes.data() + positie, &aantal, 4);
    return bytes;
}

// Damage anywhere: a file cut short, a count far beyond the file. Every
// complete record before the damage is kept.
TEST(Catalogus, BeschadigdOnderdelenBestandMeldtEnHoudtWatGelezenIs) {
    const std::string heel = CatalogusBytes(Catalogus(), true, 32.0, kOnderdelenTag);
    BinaireSchrijver eersteOnderdeel;
    // Writing the first event by itself yields its size, from which the offset of the second event
    // follows. Cutting ten bytes further on leaves one complete event and a broken one.
    SchrijfOnderdeel(eersteOnderdeel, *Catalogus()[0]->Onderdelen[0]);
    // Header 19, count 4, category record 88, event count 4.
    const std::size_t inTweede = 19 + 4 + 88 + 4 + eersteOnderdeel.Grootte() + 10;
    // A count that is too high still keeps the real records: both categories, or the three events
    // of the first, after which the bytes of the second category are not accepted as a fourth
    // event. A count of -1 is damage, not an empty list. Dropping the last three bytes only hits
    // the event count of the second category, so that category itself is kept.
    const struct {
        const char* Omschrijving;
        std::string Bytes;
        std::size_t Categorieen;
        std::size_t Onderdelen; // of the first category
    } gevallen[] = {
        {"kop afgebroken", heel.substr(0, 15), 0, 0},
        {"enorm aantal categorieen", MetAantal(heel, 19, 0x7fffffff), 2, 3},
        {"enorm aantal onderdelen", MetAantal(heel, 19 + 4 + 88, 0x7fffffff), 1, 3},
        {"negatief aantal", MetAantal(heel, 19, -1), 0, 0},
        {"in het tweede onderdeel", heel.substr(0, inTweede), 1, 1},
        {"in de laatste categorie", heel.substr(0, heel.size() - 3), 2, 3},
    };
    for (const auto& geval : gevallen) {
        Map map;
        map.Schrijf(kOnderdelenBestand, geval.Bytes);
        ScriptedGebruiker g;
        Programma p(g);
        LaadOnderdelenCatalogus(p, map.Pad());
        EXPECT_EQ(g.teksten(), std::vector<std::string>{"File I/O error."}) << geval.Omschrijving;
        EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
        ASSERT_EQ(p.OnderdelenCatalogus.size(), geval.Categorieen) << geval.Omschrijving;
        if (geval.Categorieen > 0) {
            EXPECT_EQ(p.OnderdelenCatalogus[0]->Onderdelen.size(), geval.Onderdelen)
                << geval.Omschrijving;
        }
    }
}

// Without events the last byte belongs to the last category record, so losing it drops that
// category and one remains. A file that exists but is empty gives a file error, unlike a missing
// one.
TEST(Catalogus, BeschadigdCategorieBestandMeldtEenBestandsfout) {
    const std::string heel = CatalogusBytes(Catalogus(), false, 32.0, kCategorieTag);
    const struct {
        std::string Bytes;
        std::size_t Categorieen;
    } gevallen[] = {
        {heel.substr(0, heel.size() - 1), 1},
        {MetAantal(heel, 19, 1 << 30), 2},
        {"", 0},
    };
    for (const auto& geval : gevallen) {
        Map map;
        map.Schrijf(kCategorieenBestand, geval.Bytes);
        ScriptedGebruiker g;
        Programma p(g);
        LaadCategorieCatalogus(p, map.Pad());
        EXPECT_EQ(g.teksten(), std::vector<std::string>{"File I/O error."});
        EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
        EXPECT_EQ(p.CategorieCatalogus.size(), geval.Categorieen);
    }
}

TEST(Catalogus, OntbrekendOnderdelenBestandIsEenBestandsfout) {
    Map map;
    ScriptedGebruiker g;
    Programma p(g);
    LaadOnderdelenCatalogus(p, map.Pad());
    EXPECT_EQ(g.teksten(), std::vector<std::string>{"File I/O error."});
}

// ---- Versions for the update check

TEST(ReferentieVersie, LeestKopOfEersteRegel) {
    // The catalogues give the version from their binary header, the club file from its first line.
    // The last argument is returned when no version can be read.
    Map map;
    ASSERT_TRUE(SchrijfCatalogus(map.Pad("sencompe1.zdl"), Catalogus(), true, 32.0, kCategorieTag));
    ASSERT_TRUE(SchrijfCatalogus(map.Pad("vetcomp.zdl"), Catalogus(), true, 33.5, kCategorieTag));
    map.Schrijf(kVerenigingenBestand, "14;verenigingen\r\n\"12345\";\"AV Voorbeeld\"\r\n");
    // Twelve bytes end inside the version field, which runs from offset 11 to 18, so the fallback
    // 7.0 must come back.
    map.Schrijf("kort.zdl", std::string(12, '\0'));
    ScriptedGebruiker g;
    Programma p(g);
    EXPECT_EQ(ReferentieVersie(p, map.Pad("vetcomp.zdl"), 0.0), 33.5);
    EXPECT_EQ(ReferentieVersie(p, map.Pad(kVerenigingenBestand), 0.0), 14.0);
    EXPECT_EQ(ReferentieVersie(p, map.Pad("ontbreekt.zdl"), 7.0), 7.0);
    EXPECT_EQ(ReferentieVersie(p, map.Pad("kort.zdl"), 7.0), 7.0);
    EXPECT_TRUE(g.berichten().empty());
    // Only this competition file also shows its version.
    EXPECT_EQ(ReferentieVersie(p, map.Pad("sencompe1.zdl"), 0.0), 32.0);
    // A whole version is shown without decimals: 32.0 becomes "32", while 30.5 keeps its fraction.
    EXPECT_EQ(g.teksten(), std::vector<std::string>{"32"});
    EXPECT_EQ(g.berichten()[0].soort, Soort::Gewoon);
    EXPECT_EQ(KortsteGetal(30.5), "30.5");
}

// ---- The readable sources

TEST(Bron, SjablonenDelenEnMeerkampDelenAanpassen) {
    // The first source fills the templates and the second uses them, so the order of the two calls
    // matters. An event or part takes over the template of the same name without asking for it; a
    // "sjabloon" line is needed only to build on another name.
    Sjablonen sjablonen;
    LeesCatalogusBron(R"(
[sjabloon werpen]
TypeOnderdeel = 2
Prestatiegrootheid = 11
AantalPogingen = 3
[sjabloon Kogelstoten]
sjabloon = werpen
GewichtMateriaal = 7,26 kg
[sjabloon Tweekamp]
TypeOnderdeel = 9
Prestatiegrootheid = 15
IsMeerkamp = 1
[deel Kogelstoten]
[deel 100m]
TypeOnderdeel = 3
Prestatiegrootheid = 2
Dag = 2
)",
                      sjablonen);
    const CatalogusBron bron = LeesCatalogusBron(R"(
versie = 32
soort = onderdelen   # comment
[categorie Jongens junioren B]
LeeftijdVan = 16
Geslacht = 1
[onderdeel Kogelstoten]
GewichtMateriaal = 5 kg
[onderdeel 100m]
TypeOnderdeel = 3
Prestatiegrootheid = 2
TypeSeries = 1
[onderdeel Tweekamp]
[deel Kogelstoten]
GewichtMateriaal = 5 kg
)",
                                                 sjablonen);
    EXPECT_EQ(bron.Versie, 32.0);
    EXPECT_TRUE(bron.MetOnderdelen());
    ASSERT_EQ(bron.Categorieen.size(), 1u);
    const TCategorie& c = *bron.Categorieen[0];
    EXPECT_EQ(c.LeeftijdVan, "16");
    ASSERT_EQ(c.Onderdelen.size(), 3u);
    // The 3 comes through two levels, from "werpen" to the template Kogelstoten and then to the
    // category's event, while the weight given in the category replaces the inherited 7,26 kg.
    EXPECT_EQ(c.Onderdelen[0]->AantalPogingen, 3);
    EXPECT_EQ(c.Onderdelen[0]->GewichtMateriaal, "5 kg");
    const TOnderdeel& honderd = *c.Onderdelen[1];
    // The source sets only TypeSeries = 1; the reader adds the final and makes its single round.
    EXPECT_EQ(honderd.Finale, 1);
    ASSERT_EQ(honderd.Onderdelen.size(), 1u);
    EXPECT_EQ(honderd.Onderdelen[0]->Naam, "100m - finale");
    const TOnderdeel& kamp = *c.Onderdelen[2];
    // Naming a part that the template already has changes that part instead of adding a third. The
    // 100m part keeps the Dag = 2 of the template.
    ASSERT_EQ(kamp.Onderdelen.size(), 2u);
    EXPECT_EQ(kamp.Onderdelen[0]->GewichtMateriaal, "5 kg");
    EXPECT_EQ(kamp.Onderdelen[1]->Dag, 2);
    for (const auto& deel : kamp.Onderdelen) {
        EXPECT_EQ(deel->IsMeerkamp, 1);
    }
    // The template itself is untouched by the category's change.
    EXPECT_EQ(sjablonen.Zoek("Tweekamp")->Onderdelen[0]->GewichtMateriaal, "7,26 kg");
}

struct BronFoutGeval {
    const char* Omschrijving;
    const char* Tekst;
    int Regel;
};

void PrintTo(const BronFoutGeval& geval, std::ostream* os) { *os << geval.Omschrijving; }

class FouteBron : public ::testing::TestWithParam<BronFoutGeval> {};

TEST_P(FouteBron, NoemtDeRegel) {
    Sjablonen sjablonen;
    const std::string kop = "versie = 32\nsoort = onderdelen\n[categorie X]\n";
    try {
        LeesCatalogusBron(kop + GetParam().Tekst, sjablonen);
        FAIL() << "geen fout";
    } catch (const BronFout& fout) {
        EXPECT_EQ(fout.Regel(), GetParam().Regel) << fout.what();
    }
}

// An error in a field is reported on its own line, so Kleur gives 6. What can only be judged for
// the event as a whole, such as a notation that does not fit or a combined event without parts, is
// reported on its section line, 4. A duplicate points to the second header, so the repeated 60m
// gives 7.
INSTANTIATE_TEST_SUITE_P(
    Bron, FouteBron,
    ::testing::Values(
        BronFoutGeval{"onbekend_veld", "[onderdeel 60m]\nTypeOnderdeel = 3\nKleur = rood\n", 6},
        BronFoutGeval{"tekst_te_lang", "[onderdeel 60m]\nGewichtMateriaal = 1234567890123456\n", 5},
        BronFoutGeval{"geen_byte", "[onderdeel 60m]\nDag = 256\n", 5},
        BronFoutGeval{"notatie_past_niet",
                      "[onderdeel 60m]\nTypeOnderdeel = 3\nPrestatiegrootheid = 11\n", 4},
        BronFoutGeval{
            "meerkamp_zonder_delen",
            "[onderdeel Kamp]\nTypeOnderdeel = 9\nPrestatiegrootheid = 15\nIsMeerkamp = 1\n", 4},
        BronFoutGeval{"deel_zonder_meerkamp", "[onderdeel 60m]\n[deel 100m]\n", 5},
        BronFoutGeval{"sjabloon_niet_eerst", "[onderdeel 60m]\nDag = 2\nsjabloon = 60m\n", 6},
        BronFoutGeval{"onbekend_sjabloon", "[onderdeel 60m]\nsjabloon = bestaat niet\n", 5},
        BronFoutGeval{"naam_te_lang", "[onderdeel Een naam van meer dan dertig tekens]\n", 4},
        BronFoutGeval{"geen_sectie", "[groep A]\n", 4},
        BronFoutGeval{"onderdeel_dubbel",
                      "[onderdeel 60m]\nTypeOnderdeel = 3\nPrestatiegrootheid = 2\n"
                      "[onderdeel 60m]\nTypeOnderdeel = 3\nPrestatiegrootheid = 2\n",
                      7},
        BronFoutGeval{"categorie_dubbel", "[categorie X]\n", 4}),
    [](const auto& geval) { return std::string(geval.param.Omschrijving); });

TEST(Bron, LedenEnVerenigingen) {
    const VerenigingenBron clubs = LeesVerenigingenBron("versie = 12\n12345;AV Voorbeeld\n");
    ASSERT_EQ(clubs.Verenigingen.size(), 1u);
    EXPECT_EQ(clubs.Versie, 12);
    // The club list is an optional second argument; here it lets the reader look up club 12345
    // from the source above.
    const LedenBron leden = LeesLedenBron(
        "datum = 01-12-2026\n12000001;Jan;van;Dijk;14-03-1990;M;12345\n", &clubs.Verenigingen);
    ASSERT_EQ(leden.Leden.size(), 1u);
    EXPECT_EQ(leden.Datum, "01-12-2026");
    EXPECT_EQ(leden.Leden[0].Tussenvoegsels, "van");
    EXPECT_THROW(LeesLedenBron("datum = x\n1;Jan;;Dijk;14-03-1990;M;99999\n", &clubs.Verenigingen),
                 BronFout);
    EXPECT_THROW(LeesLedenBron("datum = x\n1;Jan;;Dijk;31-02-1990;M;12345\n"), BronFout);
    EXPECT_THROW(LeesVerenigingenBron("versie = 1\n1234;Te korte code\n"), BronFout);
}

} // namespace
} // namespace zul
