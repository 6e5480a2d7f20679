/*
 * Checks what an update may put in place of installed files: first the signature, then the
 * reference files, then the program file itself. The tests follow one pattern: a temporary folder
 * gets an old file and a download, the installer runs, and then its result and what is left on
 * disk are compared. Besides the outcome, the tests look for leftovers, since a refused download
 * must disappear and leave the old file byte for byte as it was. Sleutelpaar makes the signatures
 * for the program tests, so the real signing key is not needed.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "io/records.h"
#include "io/referentie.h"
#include "testmap.h"
#include "update/updatekern.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using test::TestMap;

// ---- Signatures

// An Ed25519 key pair of the test's own, and signing with it.
class Sleutelpaar {
  public:
    // Each object generates its own random key, so two of them stand for two different signers.
    // The checks are EXPECT and not ASSERT because ASSERT returns, which a constructor does not
    // allow.
    Sleutelpaar() {
        EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
        EXPECT_NE(ctx, nullptr);
        EXPECT_EQ(EVP_PKEY_keygen_init(ctx), 1);
        EVP_PKEY* k = nullptr;
        EXPECT_EQ(EVP_PKEY_keygen(ctx, &k), 1);
        EVP_PKEY_CTX_free(ctx);
        // From here the unique_ptr owns the key and frees it.
        sleutel_.reset(k);
    }

    PubliekeSleutel Publiek() const {
        PubliekeSleutel publiek{};
        // OpenSSL reads the buffer size from `lengte` and writes back the number of bytes used, so
        // the second check proves that the key fills the array exactly.
        std::size_t lengte = publiek.size();
        EXPECT_EQ(EVP_PKEY_get_raw_public_key(sleutel_.get(), publiek.data(), &lengte), 1);
        EXPECT_EQ(lengte, publiek.size());
        return publiek;
    }

    std::string Onderteken(std::string_view inhoud) const {
        std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
        // No digest is named because Ed25519 does its own hashing. For the same reason the
        // contents are signed in one call instead of being fed in pieces.
        EXPECT_EQ(EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, sleutel_.get()), 1);
        // An Ed25519 signature is always 64 bytes.
        std::string handtekening(64, '\0');
        std::size_t lengte = handtekening.size();
        EXPECT_EQ(EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(handtekening.data()),
                                 &lengte, reinterpret_cast<const unsigned char*>(inhoud.data()),
                                 inhoud.size()),
                  1);
        EXPECT_EQ(lengte, 64u);
        return handtekening;
    }

  private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> sleutel_{nullptr, EVP_PKEY_free};
};

TEST(Handtekening, AlleenDeEchteInhoudMetDeJuisteSleutelKlopt) {
    const Sleutelpaar maker;
    const Sleutelpaar ander;
    // The literal is split because a hex escape runs on over hex digits: in one piece the E of
    // "ELF" would become part of the \x escape.
    const std::string inhoud = "\x7f"
                               "ELF een programma";
    const std::string handtekening = maker.Onderteken(inhoud);
    EXPECT_TRUE(HandtekeningKlopt(inhoud, handtekening, maker.Publiek()));

    std::string veranderd = inhoud;
    // One flipped bit is enough: the last "a" goes from 0x61 to 0x60 and the length stays the
    // same.
    veranderd.back() ^= 1;
    EXPECT_FALSE(HandtekeningKlopt(veranderd, handtekening, maker.Publiek()));
    EXPECT_FALSE(HandtekeningKlopt(inhoud + "x", handtekening, maker.Publiek()));
    EXPECT_FALSE(HandtekeningKlopt(inhoud, handtekening, ander.Publiek()));
    // A sound signature over the right contents still fails when another key made it.
    EXPECT_FALSE(HandtekeningKlopt(inhoud, ander.Onderteken(inhoud), maker.Publiek()));
    std::string kapot = handtekening;
    kapot[10] ^= 0x40;
    EXPECT_FALSE(HandtekeningKlopt(inhoud, kapot, maker.Publiek()));
    // The length must be exactly 64: one byte short and one byte over are both refused, even
    // though the first 63 or 64 bytes are right.
    EXPECT_FALSE(HandtekeningKlopt(inhoud, handtekening.substr(0, 63), maker.Publiek()));
    EXPECT_FALSE(HandtekeningKlopt(inhoud, handtekening + '\0', maker.Publiek()));
    EXPECT_FALSE(HandtekeningKlopt(inhoud, "", maker.Publiek()));
}

// A key of small order makes a made-up signature verify for any file: with
// the identity point as key, R = identity and S = 0 "sign" everything.
TEST(Handtekening, EenSleutelVanKleineOrdeWordtNooitVertrouwd) {
    std::string nepHandtekening(64, '\0');
    // A point is stored as its y value, low byte first. The identity has y = 1, so R is a 1
    // followed by zeros, and the second half, S, stays 0.
    nepHandtekening[0] = 1;
    // The top bit of byte 31 is the sign of x. With x = 0 both settings spell the same point, so
    // both forms of the key have to be refused.
    for (const unsigned char laatste : {std::uint8_t{0x00}, std::uint8_t{0x80}}) {
        PubliekeSleutel identiteit{};
        identiteit[0] = 1;
        identiteit[31] = laatste;
        EXPECT_FALSE(HandtekeningKlopt("een vervalst programma", nepHandtekening, identiteit));
    }
    PubliekeSleutel nul{};
    EXPECT_FALSE(HandtekeningKlopt("een vervalst programma", std::string(64, '\0'), nul));
}

TEST(Handtekening, MakerSleutelKomtUitDeBouw) {
    // The key the build was configured with, as 64 hex characters.
    const std::string hex = ZUL_VERWACHTE_SLEUTEL;
    // This stops the test before the loop, which would otherwise read past the end of a shorter
    // text.
    ASSERT_EQ(hex.size(), 64u);
    PubliekeSleutel verwacht{};
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        // Byte i comes from characters 2i and 2i+1, so byte 3 is made from characters 6 and 7.
        verwacht[i] = static_cast<unsigned char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    EXPECT_EQ(MakerSleutel(), verwacht);
}

// ---- Reference files

CategorieLijst Categorieen(const char* eerste) {
    // The event is put in whatever file is to be made; the caller decides through CatalogusBytes
    // whether events are written.
    CategorieLijst lijst;
    lijst.push_back(std::make_unique<TCategorie>(eerste));
    lijst.back()->Onderdelen.push_back(std::make_unique<TOnderdeel>("100m"));
    lijst.push_back(std::make_unique<TCategorie>("Vrouwen Masters"));
    return lijst;
}

std::vector<THVerenigingen> Clubs(const char* naam) {
    THVerenigingen v;
    v.Code = "12345";
    v.Naam = naam;
    return {v};
}

std::vector<THDeelnemers> Leden(const char* achternaam) {
    THDeelnemers lid;
    lid.Licentienummer = 1234567;
    lid.Voornaam = "Anna";
    lid.Achternaam = achternaam;
    lid.Geboortedatum = "01-02-2003";
    return {lid};
}

// The bytes of a reference file as the program's own writers make them,
// `nieuw` telling the published one from the installed one.
std::string Referentiebestand(const std::string& naam, bool nieuw) {
    // Old and new differ in both version and contents: the club list goes from 12 to 13, the
    // member list from January to June. The same arguments give the same bytes, which lets the
    // tests call this again to compare an installed file.
    if (naam == kVerenigingenBestand) {
        return VerenigingenTekst(nieuw ? 13 : 12, Clubs(nieuw ? "AV Nieuw" : "AV Oud"));
    }
    if (naam == kLedenBestand) {
        return LedenlijstBytes(nieuw ? "01-06-2024" : "01-01-2024", Leden(nieuw ? "Nieuw" : "Oud"));
    }
    // Any name not caught above is taken for a catalogue, and all but the category file carry
    // events, the competition files included.
    const bool metOnderdelen = naam != kCategorieenBestand;
    return CatalogusBytes(Categorieen(nieuw ? "Mannen Nieuw" : "Mannen Oud"), metOnderdelen,
                          nieuw ? 33.0 : kHuidigeVersie,
                          metOnderdelen ? kOnderdelenTag : kCategorieTag);
}

class Referentie : public ::testing::TestWithParam<const char*> {};

TEST_P(Referentie, EenGoedNieuwBestandVervangtHetOude) {
    const std::string naam = GetParam();
    TestMap map;
    map.Schrijf("sysfiles/" + naam, Referentiebestand(naam, false));
    map.Schrijf("download/" + naam, Referentiebestand(naam, true));
    const Installatie u =
        InstalleerReferentiebestand(map.Pad("download/" + naam), map.Pad("sysfiles/" + naam));
    EXPECT_TRUE(u.Gelukt) << u.Melding;
    EXPECT_TRUE(u.HerstartNodig);
    // The result names the place where the file now is, not the download.
    EXPECT_EQ(u.Pad, map.Pad("sysfiles/" + naam));
    EXPECT_EQ(map.Lees("sysfiles/" + naam), Referentiebestand(naam, true));
    EXPECT_FALSE(map.Bestaat("download/" + naam));
    // Nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(map.Pad("sysfiles")), fs::directory_iterator()),
              1);
}

TEST_P(Referentie, EenBeschadigdBestandWordtGeweigerdEnHetOudeBlijft) {
    const std::string naam = GetParam();
    const std::string nieuw = Referentiebestand(naam, true);
    const std::string oud = Referentiebestand(naam, false);
    // Catalogues are binary and the other two kinds are not named .zdl, so each group gets its own
    // way of being cut short.
    const bool catalogus = naam.ends_with(".zdl");
    // Cut off in the middle as a broken download ends, empty, only a
    // start, and a server's error page in place of the file.
    for (const std::string& kapot :
         {nieuw.substr(0, nieuw.size() - (catalogus ? 7 : 12)), std::string(),
          std::string(catalogus ? "\x0aZUL-catego" : "geen versie\r\n\"1"),
          std::string("<html><head><title>404 Not Found</title></head><body>Not Found</body>"
                      "</html>\r\n")}) {
        // A new folder for each broken file keeps one round from hiding what another left behind.
        TestMap map;
        map.Schrijf("sysfiles/" + naam, oud);
        // Here the download lies next to the file it should replace, so removing it must not touch
        // its neighbour.
        map.Schrijf("sysfiles/" + naam + ".download", kapot);
        const Installatie u = InstalleerReferentiebestand(map.Pad("sysfiles/" + naam + ".download"),
                                                          map.Pad("sysfiles/" + naam));
        EXPECT_FALSE(u.Gelukt) << kapot.size();
        EXPECT_FALSE(u.HerstartNodig);
        // The message has to tell the user which file was refused.
        EXPECT_NE(u.Melding.find(naam), std::string::npos) << u.Melding;
        EXPECT_EQ(map.Lees("sysfiles/" + naam), oud);
        EXPECT_FALSE(map.Bestaat("sysfiles/" + naam + ".download"));
    }
}

INSTANTIATE_TEST_SUITE_P(Bestanden, Referentie,
                         ::testing::Values("categorieen.zdl", "onderdelen.zdl", "indoorond.zdl",
                                           "sencompe1.zdl", "vetcomp.zdl", "verenigingen.csv",
                                           "ORVA-leden.dat"),
                         [](const auto& geval) {
                             std::string naam;
                             for (const char c : std::string(geval.param)) {
                                 // Test names allow only letters, digits and underscores, so
                                 // "ORVA-leden.dat" becomes "ORVA_leden_dat". The cast is needed
                                 // because isalnum is undefined for negative char values.
                                 naam += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return naam;
                         });

// The parameterised tests above run under the name Bestanden/Referentie, so these plain tests can
// use Referentie as their suite.
TEST(Referentie, BestandZonderInhoudOfVanDeVerkeerdeSoortWordtGeweigerd) {
    struct Geval {
        const char* Naam;
        std::string Inhoud;
    };
    // The last three are well formed but hold no records: a catalogue without categories, a club
    // list with only its version line, and a member list with a date and no members. Installing
    // one would leave the program with an empty list.
    const Geval gevallen[] = {
        // An events catalogue that reads as a category catalogue only.
        {"onderdelen.zdl", CatalogusBytes(Categorieen("Mannen"), false, 33.0, kOnderdelenTag)},
        {"categorieen.zdl", CatalogusBytes({}, false, 33.0, kCategorieTag)},
        {"verenigingen.csv", "13\r\n"},
        {"ORVA-leden.dat", LedenlijstBytes("01-06-2024", {})},
    };
    for (const Geval& g : gevallen) {
        TestMap map;
        map.Schrijf(std::string("sysfiles/") + g.Naam, "oud");
        map.Schrijf("nieuw", g.Inhoud);
        const Installatie u = InstalleerReferentiebestand(
            map.Pad("nieuw"), map.Pad(std::string("sysfiles/") + g.Naam));
        EXPECT_FALSE(u.Gelukt) << g.Naam;
        EXPECT_EQ(map.Lees(std::string("sysfiles/") + g.Naam), "oud") << g.Naam;
        EXPECT_FALSE(map.Bestaat("nieuw"));
    }
}

// The file starts out valid at version 33.0 and only the version is overwritten, so nothing but
// the 29.0 can be the reason for refusing it.
TEST(Referentie, OudOnderdelenBestandWordtGeweigerd) {
    TestMap map;
    std::string oud = Referentiebestand(kOnderdelenBestand, true);
    const double versie = 29.0;
    // The version is a double that starts at byte 11 of the file. memcpy is used because that
    // position is not aligned for a double.
    std::memcpy(oud.data() + 11, &versie, sizeof versie);
    map.Schrijf("nieuw", oud);
    map.Schrijf("sysfiles/onderdelen.zdl", "in gebruik");
    EXPECT_FALSE(
        InstalleerReferentiebestand(map.Pad("nieuw"), map.Pad("sysfiles/onderdelen.zdl")).Gelukt);
    EXPECT_EQ(map.Lees("sysfiles/onderdelen.zdl"), "in gebruik");
}

// A competition file has no oldest version: the program loads it at any
// version, so the update installs it at any version too.
TEST(Referentie, CompetitiebestandVanElkeVersieWordtGeinstalleerd) {
    TestMap map;
    // One category without events: its record reads the same at version 29.
    CategorieLijst lijst;
    lijst.push_back(std::make_unique<TCategorie>("Mannen Nieuw"));
    std::string bestand = CatalogusBytes(lijst, true, kHuidigeVersie, kOnderdelenTag);
    const double versie = 29.0;
    std::memcpy(bestand.data() + 11, &versie, sizeof versie);
    map.Schrijf("nieuw", bestand);
    map.Schrijf("sysfiles/sencompe1.zdl", "in gebruik");
    const Installatie u =
        InstalleerReferentiebestand(map.Pad("nieuw"), map.Pad("sysfiles/sencompe1.zdl"));
    EXPECT_TRUE(u.Gelukt) << u.Melding;
    // The file must arrive with its 29.0 untouched; installing does not bring the version up to
    // date.
    EXPECT_EQ(map.Lees("sysfiles/sencompe1.zdl"), bestand);
}

TEST(Referentie, AlleenBestandenUitDeTabelEnNooitHetBestandZelf) {
    TestMap map;
    map.Schrijf("nieuw", Referentiebestand(kCategorieenBestand, true));
    // The contents are those of a good category file, so it is the target name that gets it
    // refused. The download is still cleaned up.
    EXPECT_FALSE(
        InstalleerReferentiebestand(map.Pad("nieuw"), map.Pad("sysfiles/andere.zdl")).Gelukt);
    EXPECT_FALSE(map.Bestaat("sysfiles/andere.zdl"));
    EXPECT_FALSE(map.Bestaat("nieuw"));
    // A download over the file itself is not deleted afterwards.
    map.Schrijf("sysfiles/categorieen.zdl", Referentiebestand(kCategorieenBestand, true));
    // Source and target are one path here. The usual removal of a refused download would delete
    // the file in use, so this case has to leave it alone.
    EXPECT_FALSE(InstalleerReferentiebestand(map.Pad("sysfiles/categorieen.zdl"),
                                             map.Pad("sysfiles/categorieen.zdl"))
                     .Gelukt);
    EXPECT_EQ(map.Lees("sysfiles/categorieen.zdl"), Referentiebestand(kCategorieenBestand, true));
}

// ---- The program file

bool Uitvoerbaar(const std::string& pad) {
    // The word struct is needed because a function called stat exists as well.
    struct stat info {};
    // A missing file counts as not executable, and only the owner's execute bit is looked at.
    return ::stat(pad.c_str(), &info) == 0 && (info.st_mode & S_IXUSR) != 0;
}

// Starting point for the program tests: an installed program, a download and the key that signs
// it. The members are set up in the order they are declared, so the folder and the contents exist
// when the constructor body writes the files.
struct ProgrammaMap {
    TestMap Map;
    Sleutelpaar Maker;
    // The length is given because of the zero byte: without it the string would stop after the
    // first 20 characters instead of holding all 28. That way the tests also cover contents that
    // can't be handled as a C string.
    std::string Nieuw = std::string("\x7f"
                                    "ELF nieuw programma\0met nul",
                                    28);
    ProgrammaMap() {
        Map.Schrijf("prog/zul", "oud programma");
        // Mode 0750: an unusual enough setting that the test below can tell whether the new file
        // took it over.
        fs::permissions(Map.Pad("prog/zul"),
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        Map.Schrijf("download/zul", Nieuw);
    }
    // `beschrijfbaar` chooses the route: true replaces prog/zul, false stores the new program in
    // home/data/zul. That folder does not exist yet, so the installer has to make it when it is
    // needed.
    Installatie Installeer(std::string_view handtekening, bool beschrijfbaar) {
        return InstalleerProgramma(Map.Pad("download/zul"), handtekening, Maker.Publiek(),
                                   Map.Pad("prog/zul"), beschrijfbaar, Map.Pad("home/data/zul"));
    }
};

TEST(Programma, DraagbaarWordtHetProgrammaErnaastGeschrevenEnHernoemd) {
    ProgrammaMap m;
    const Installatie u = m.Installeer(m.Maker.Onderteken(m.Nieuw), true);
    EXPECT_TRUE(u.Gelukt) << u.Melding;
    EXPECT_TRUE(u.HerstartNodig);
    EXPECT_EQ(u.Pad, m.Map.Pad("prog/zul"));
    EXPECT_EQ(m.Map.Lees("prog/zul"), m.Nieuw);
    EXPECT_TRUE(Uitvoerbaar(m.Map.Pad("prog/zul")));
    // Group rights stay as they were.
    EXPECT_EQ(fs::status(m.Map.Pad("prog/zul")).permissions() & fs::perms::group_all,
              fs::perms::group_read | fs::perms::group_exec);
    EXPECT_FALSE(m.Map.Bestaat("download/zul"));
    // On this route the user's folder must not even be created.
    EXPECT_FALSE(m.Map.Bestaat("home"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m.Map.Pad("prog")), fs::directory_iterator()),
              1);
}

TEST(Programma, DraagbaarVervangtHetBestandEnSchrijftNietInHetLopendeProgramma) {
    ProgrammaMap m;
    // A hard link stands for the running program's open file: writing in
    // place would change it too, a rename leaves it as it was.
    fs::create_hard_link(m.Map.Pad("prog/zul"), m.Map.Pad("lopend"));
    // Without a successful install the two comparisons below would say nothing, hence the ASSERT.
    ASSERT_TRUE(m.Installeer(m.Maker.Onderteken(m.Nieuw), true).Gelukt);
    EXPECT_EQ(m.Map.Lees("lopend"), "oud programma");
    EXPECT_EQ(m.Map.Lees("prog/zul"), m.Nieuw);
}

TEST(Programma, GeinstalleerdWordtHetBewaardInDeGebruikersmap) {
    ProgrammaMap m;
    const Installatie u = m.Installeer(m.Maker.Onderteken(m.Nieuw), false);
    EXPECT_TRUE(u.Gelukt) << u.Melding;
    // The running program was not replaced, so a restart would bring nothing new. Instead the
    // message must say where the file is and mention the package manager.
    EXPECT_FALSE(u.HerstartNodig);
    EXPECT_EQ(u.Pad, m.Map.Pad("home/data/zul/zul"));
    EXPECT_EQ(m.Map.Lees("home/data/zul/zul"), m.Nieuw);
    EXPECT_TRUE(Uitvoerbaar(m.Map.Pad("home/data/zul/zul")));
    EXPECT_EQ(m.Map.Lees("prog/zul"), "oud programma");
    EXPECT_NE(u.Melding.find(m.Map.Pad("home/data/zul/zul")), std::string::npos) << u.Melding;
    EXPECT_NE(u.Melding.find("pakketbeheer"), std::string::npos) << u.Melding;
    EXPECT_FALSE(m.Map.Bestaat("download/zul"));
}

TEST(Programma, FouteHandtekeningVerandertNietsEnVerwijdertDeDownload) {
    // Both routes must check the signature before they write anything.
    for (const bool beschrijfbaar : {true, false}) {
        ProgrammaMap m;
        const Sleutelpaar ander;
        // Four ways to be wrong: another key over the right contents, the right key over other
        // contents, no signature, and one that is too short.
        const std::string handtekeningen[] = {ander.Onderteken(m.Nieuw),
                                              m.Maker.Onderteken(m.Nieuw + "x"), "", "kort"};
        for (const std::string& handtekening : handtekeningen) {
            // The refused attempt before has removed the download, so each round puts it back.
            m.Map.Schrijf("download/zul", m.Nieuw);
            const Installatie u = m.Installeer(handtekening, beschrijfbaar);
            EXPECT_FALSE(u.Gelukt);
            EXPECT_FALSE(u.HerstartNodig);
            EXPECT_NE(u.Melding.find("handtekening"), std::string::npos) << u.Melding;
            EXPECT_EQ(m.Map.Lees("prog/zul"), "oud programma");
            EXPECT_FALSE(m.Map.Bestaat("download/zul"));
            EXPECT_FALSE(m.Map.Bestaat("home"));
            EXPECT_EQ(
                std::distance(fs::directory_iterator(m.Map.Pad("prog")), fs::directory_iterator()),
                1);
        }
    }
}

TEST(Programma, OntbrekendeDownloadMeldtEenFout) {
    ProgrammaMap m;
    fs::remove(m.Map.Pad("download/zul"));
    // The signature is good, so the missing download is the only thing that can go wrong.
    const Installatie u = m.Installeer(m.Maker.Onderteken(m.Nieuw), true);
    EXPECT_FALSE(u.Gelukt);
    EXPECT_FALSE(u.Melding.empty());
    EXPECT_EQ(m.Map.Lees("prog/zul"), "oud programma");
}

} // namespace
} // namespace zul
