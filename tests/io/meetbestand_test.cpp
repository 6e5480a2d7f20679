/*
 * Checks the meet file from bytes to disk: layout, older versions, repairs, damage, and saving
 * without losing the previous file. Most tests fill a Programma, turn its meet into bytes with
 * WedstrijdBytes, perhaps alter or cut them, and read them into a fresh Programma; the tests on
 * files use SchrijfWedstrijd, LeesWedstrijd, Openen and Opslaan in a TijdelijkeMap.
 * ScriptedGebruiker collects messages, which add up over calls, so g.wis() precedes a step that
 * counts them afresh. VulVolledigeWedstrijd supplies the shared sample meet, and SchrijfOudeVersie
 * writes a meet in the layout of an earlier version.
 */
#include "io/meetbestand.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "io/instellingenbestand.h"
#include "io/referentie.h"
#include "notation/prestatie.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using test::ScriptedGebruiker;

// A folder of its own per test, removed afterwards.
class TijdelijkeMap {
  public:
    // The name comes from the running test, so an object has to be made inside a test body, where
    // current_test_info is not null. Two objects in one test would share a path, and the second
    // would empty the folder of the first.
    TijdelijkeMap() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        pad_ = fs::temp_directory_path() /
               (std::string("zul-meet-") + info->name() + "-" + std::to_string(::getpid()));
        // Process ids are reused, and a run that was killed never reached the destructor, so
        // leftovers are removed first.
        fs::remove_all(pad_);
        fs::create_directories(pad_);
    }
    ~TijdelijkeMap() { fs::remove_all(pad_); }
    std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }
    // Lists files, folders and dot files alike, without descending into folders. The order of
    // directory_iterator is unspecified, hence the sort; an expected list must be sorted too.
    // Comparing the complete list is how the tests notice a temporary file left behind.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(pad_)) {
            namen.push_back(e.path().filename().string());
        }
        std::sort(namen.begin(), namen.end());
        return namen;
    }

  private:
    fs::path pad_;
};

// Gives an empty string for a file that cannot be opened, so a comparison with known contents
// fails for a missing file as well.
std::string LeesBestand(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stream lives for one statement, so the contents are on disk when this returns. An existing
// file is truncated first, which lets a loop reuse one path.
void SchrijfBestand(const std::string& pad, const std::string& inhoud) {
    std::ofstream(pad, std::ios::binary) << inhoud;
}

// Adds an entry without looking for the same start number, which the tests on duplicates rely on.
// The entry lives on the heap behind a unique_ptr, so the reference stays valid when the vector
// grows or the event is moved into its category.
TPrestatie& Inschrijving(TOnderdeel& o, std::int32_t startnummer, std::int32_t ploeg = 0) {
    o.Prestaties.push_back(std::make_unique<TPrestatie>(startnummer));
    TPrestatie& p = *o.Prestaties.back();
    p.PloegNummer = ploeg;
    return p;
}

// Works like Inschrijving: no check for duplicates, and the reference survives later additions.
// PloegNummer is a text and is set to what the reader gives the members of the first team in a
// category.
TDeelnemer& Deelnemer(TPloeg& ploeg, std::int32_t startnummer, std::string_view achternaam,
                      std::string_view categorie) {
    auto d = std::make_unique<TDeelnemer>(startnummer);
    d->Voornaam = "Jan";
    d->Achternaam = achternaam;
    d->Categorie = categorie;
    d->PloegNummer = "0";
    ploeg.Deelnemers.push_back(std::move(d));
    return *ploeg.Deelnemers.back();
}

// A meet that uses every part of the format: rounds, a combined event
// with parallel parts and a points scheme, a relay, attempts, several
// start times, merge links, reserved fields and non-ASCII texts.
void VulVolledigeWedstrijd(TWedstrijd& w) {
    w.Naam = "Clubkampioenschappen Zoë €";
    w.Datum = "14-06-2025";
    w.DatumTot = "15-06-2025";
    w.Plaats = "Utrecht";
    w.Vereniging = "AV Voorbeeld";
    w.Poulenummer = "Poule 3";
    w.Tijdwaarneming = 1;
    w.Finales = 1;
    w.ReserveTekst = "reserve";
    // These two do not survive a round trip: the current writer puts 0 in their place, while
    // SchrijfOudeVersie writes them as they are.
    w.ReserveGetal1 = 7;
    w.ReserveGetal2 = -3;
    w.ReserveBytes1 = {1, 2, 3, 4};
    w.ReserveBytes2 = {5, 6, 7};

    auto jongens = std::make_unique<TCategorie>("Jongens Junioren D");
    jongens->LeeftijdVan = "12";
    jongens->LeeftijdTot = "13";
    jongens->Geslacht = 1;
    jongens->MaxAantalOnderdelen = 4;

    auto sprint = std::make_unique<TOnderdeel>("100m");
    sprint->TypeOnderdeel = Type::Sprint;
    sprint->Prestatiegrootheid = 2;
    sprint->Finale = 1;
    sprint->TypeSeries = Ronde::Finale;
    sprint->MaxAantalDPS = 6;
    sprint->AantalGroepen = 3;
    sprint->Tijdstippen = {"14.5", "16.00"};
    // The first two links differ from the -1 that a file below version 30 yields, so a lost field
    // can be told from a stored one.
    sprint->SamenvoegenCategorie = 1;
    sprint->SamenvoegenOnderdeel = 0;
    sprint->SamenvoegenSubOnderdeel = -1;
    // Start numbers 1 to 3 get lanes 3 to 5 and the times 12.31 to 12.33. TeltVoorPunten is 0
    // because a version 16 file, which lacks the field, is read as 1.
    for (std::int32_t s : {1, 2, 3}) {
        TPrestatie& p = Inschrijving(*sprint, s);
        p.Serie = 1;
        p.Baan = s + 2;
        p.Prestatie = "12.3" + std::to_string(s);
        p.Wind = "+1.2";
        p.Plaatsing = s;
        p.TeltVoorPunten = 0;
    }
    // The final is stored as a sub-event of the sprint and has an entry of its own. Its Standaard
    // of 0 differs from the 1 of the main event, which is what a round takes over from files below
    // version 22.
    auto finale = std::make_unique<TOnderdeel>("100m");
    finale->TypeSeries = Ronde::Finale;
    finale->Tijdstippen = {"-1"};
    finale->Standaard = 0;
    finale->AantalFinales = 2;
    Inschrijving(*finale, 2).Kwalificatie = 1;
    sprint->Onderdelen.push_back(std::move(finale));
    jongens->Onderdelen.push_back(std::move(sprint));

    auto meerkamp = std::make_unique<TOnderdeel>("Vierkamp");
    meerkamp->TypeOnderdeel = Type::Meerkamp;
    meerkamp->IsMeerkamp = 1;
    meerkamp->HeeftPuntentelling = 1;
    // This flag and the list of schemes go together: SchrijfOudePuntentelling takes the front of
    // the list whenever the flag is 1, so setting it without adding a scheme would read from an
    // empty vector. The parts below keep the same rule.
    meerkamp->PuntentellingOpgeslagen = 1;
    auto schema = std::make_unique<TPuntentelling>();
    schema->Formule = "a*(b-x)^c";
    schema->PuntenMax = "1000";
    schema->Reserve[2] = "9";
    meerkamp->Puntentellingen.push_back(std::move(schema));
    for (const char* naam : {"60m", "Verspringen"}) {
        auto deel = std::make_unique<TOnderdeel>(naam);
        deel->IsMeerkamp = 1;
        deel->Standaard = 0;
        deel->PuntentellingOpgeslagen = 1;
        deel->Puntentellingen.push_back(std::make_unique<TPuntentelling>());
        meerkamp->Onderdelen.push_back(std::move(deel));
    }
    // Start number 3 goes before 1, so the entries are not in numeric order; their points become
    // 903 and 901. Each part gets an entry for the same two start numbers, with three attempts.
    for (std::int32_t s : {3, 1}) {
        Inschrijving(*meerkamp, s).Punten = 900 + s;
        for (auto& deel : meerkamp->Onderdelen) {
            TPrestatie& p = Inschrijving(*deel, s);
            p.Punten = 450;
            p.Pogingen = {"5.12", "x", "5.30"};
        }
    }
    jongens->Onderdelen.push_back(std::move(meerkamp));

    auto estafette = std::make_unique<TOnderdeel>("4x100m");
    estafette->TypeOnderdeel = Type::Estafette;
    estafette->EstafetteAantalPerPloeg = 4;
    estafette->EstafettePloegen = {"Ploeg A", "Ploeg B"};
    TPrestatie& loper = Inschrijving(*estafette, 2);
    loper.EstafettePloeg = 2;
    loper.EstafettePositie = 3;
    jongens->Onderdelen.push_back(std::move(estafette));

    // The reference is to the team on the heap, not to the pointer in the vector, so it does not
    // depend on where that vector keeps its elements.
    auto& ploeg = *jongens->Ploegen.emplace_back(std::make_unique<TPloeg>("", 0));
    ploeg.Punten = 12;
    ploeg.Lootvolgorde = 4;
    ploeg.BeginPunten = 2;
    Deelnemer(ploeg, 1, "Jansen", "Jongens Junioren D").Geboortedatum = "03-02-2012";
    Deelnemer(ploeg, 2, "Dijk", "x").Tussenvoegsels = "van";
    Deelnemer(ploeg, 3, "Müller", "Jongens Junioren D").Licentienummer = 123456;
    w.Categorieen.push_back(std::move(jongens));

    auto masters = std::make_unique<TCategorie>("Vrouwen veteranen");
    masters->GelijkAanCategorie = "Vrouwen veteranen";
    auto hoog = std::make_unique<TOnderdeel>("Hoogspringen");
    hoog->TypeOnderdeel = Type::HoogPolshoog;
    hoog->Aanvangshoogte = "120";
    hoog->Vervolghoogten = "125,130,+3";
    Inschrijving(*hoog, 10).Pogingen = {"o", "xo", "xxx"};
    Inschrijving(*hoog, 2); // participant 2 is marked "x"
    masters->Onderdelen.push_back(std::move(hoog));
    auto& ploeg2 = *masters->Ploegen.emplace_back(std::make_unique<TPloeg>("", 1));
    Deelnemer(ploeg2, 10, "Bakker", "Vrouwen veteranen").Geslacht = 0;
    w.Categorieen.push_back(std::move(masters));
}

// ---- a writer of older versions, for the tests only ----

void SchrijfOudRecord(BinaireSchrijver& s, const TOnderdeel& o, int v) {
    // Writes one event record as version v laid it out, for main events and sub-events alike. The
    // format has no field names, so a reader finds a field by what precedes it, and each condition
    // has to stand exactly where its field belongs: moving a line shifts the rest of the file. The
    // conditions here change at versions 17, 18, 25, 26, 29 and 30.
    s.Schrijf(o.Naam);
    s.SchrijfByte(o.Tijdwaarneming);
    s.Schrijf(o.Reserve1);
    s.SchrijfByte(o.UitslagenType);
    s.SchrijfByte(o.Windmeting);
    s.SchrijfByte(o.Finale);
    s.SchrijfByte(o.AantalAtletenInFinale);
    s.Schrijf(o.Reserve2);
    if (v >= 30) {
        s.SchrijfInt32(o.SamenvoegenCategorie);
        s.SchrijfInt32(o.SamenvoegenOnderdeel);
        s.SchrijfInt32(o.SamenvoegenSubOnderdeel);
    }
    s.SchrijfByte(o.TypeOnderdeel);
    s.SchrijfByte(o.Baan1Gebruiken);
    s.SchrijfByte(o.Baan2Gebruiken);
    s.SchrijfByte(o.TypeSeries);
    s.SchrijfByte(o.OvergangsRegels);
    // This byte is written for each version, yet below 19 the reader is expected to give 0
    // whatever it holds.
    s.SchrijfByte(o.MaxAantalDPS);
    s.SchrijfByte(o.BaanKeuze);
    s.Schrijf(o.Locatie);
    if (v >= 25) {
        s.SchrijfInt32(o.AantalGroepen);
    } else {
        // One byte that tells two or more groups from fewer. The 3 groups of the sample become 1
        // here and are read back as 2.
        s.SchrijfByte(o.AantalGroepen >= 2 ? 1 : 0);
    }
    s.SchrijfByte(o.HeeftPuntentelling);
    if (v >= 17) {
        s.SchrijfByte(o.PuntentellingOpgeslagen);
    }
    s.SchrijfByte(o.AantalPogingen);
    s.SchrijfByte(o.AantalPogingenFinale);
    s.SchrijfByte(o.AantalPogingenPerHoogte);
    s.Schrijf(o.Aanvangshoogte);
    s.Schrijf(o.Vervolghoogten);
    s.Schrijf(o.KwalificatieEis);
    if (v >= 26) {
        s.SchrijfByte(o.AantalFinales);
    }
    s.Schrijf(o.GewichtMateriaal);
    s.Schrijf(o.HordenHoogte);
    s.Schrijf(o.NederlandsRecord);
    if (v >= 29) {
        s.SchrijfTekstLijst(o.Tijdstippen);
    } else {
        // Older files hold a single start time as a number. The sprint's 14.5 comes back as the
        // text 14.50, and its second time, 16.00, is lost.
        s.SchrijfReal(std::strtod(o.EersteTijdstip().c_str(), nullptr));
    }
    s.SchrijfByte(o.Dag);
    s.SchrijfByte(o.LeeftijdsFactorGebruikt);
    s.SchrijfByte(o.Prestatiegrootheid);
    s.SchrijfByte(o.EstafetteAantalPerPloeg);
    s.SchrijfByte(o.TellendAantalDeelnemers);
    if (v >= 17) {
        s.SchrijfByte(o.MaxAantalDeelnemers);
    }
    s.SchrijfByte(o.Reserve3);
    const bool estafette = o.TypeOnderdeel == Type::Estafette;
    if (v >= 18) {
        // From version 18 a flag announces the list of relay teams. Before that, its presence has
        // to follow from TypeOnderdeel, so the list is written for the relay type and for no
        // other.
        s.SchrijfInt32(estafette ? 1 : 0);
    }
    if (estafette) {
        s.SchrijfTekstLijst(o.EstafettePloegen);
    }
    s.SchrijfAantal(0);
    s.SchrijfByte(o.IsMeerkamp);
    if (v >= 17) {
        s.SchrijfByte(o.Reserve4);
    }
    s.SchrijfByte(o.Reserve5);
    s.SchrijfByte(o.Standaard);
}

// Writes the entries of an event behind their count. TeltVoorPunten, from version 17, is the one
// field that depends on the version. It stands before the attempts, which have a variable length
// and end the entry.
void SchrijfOudePrestaties(BinaireSchrijver& s, const TOnderdeel& o, int v) {
    s.SchrijfAantal(o.Prestaties.size());
    for (const auto& p : o.Prestaties) {
        s.SchrijfInt32(p->Startnummer);
        s.Schrijf(p->Prestatie);
        s.Schrijf(p->ReserveTekst);
        s.SchrijfByte(p->ReserveByte);
        s.SchrijfByte(p->Serie);
        s.SchrijfInt32(p->Baan);
        s.Schrijf(p->BestePrestatie);
        s.Schrijf(p->Wind);
        s.SchrijfByte(p->Kwalificatie);
        s.SchrijfInt32(p->Plaatsing);
        s.SchrijfInt32(p->Punten);
        s.SchrijfInt32(p->PloegNummer);
        s.SchrijfByte(p->EstafettePositie);
        s.SchrijfByte(p->EstafettePloeg);
        s.SchrijfByte(p->Groep);
        if (v >= 17) {
            s.SchrijfByte(p->TeltVoorPunten);
        }
        s.SchrijfTekstLijst(p->Pogingen);
    }
}

// The section has three forms. From version 18 a flag comes first and the scheme follows when it
// is 1. In version 17 a main event has the scheme without a flag, and a sub-event has nothing. In
// version 16 there is no section. For the sample Vierkamp, version 17 therefore keeps the scheme
// of the event and loses those of its two parts.
void SchrijfOudePuntentelling(BinaireSchrijver& s, const TOnderdeel& o, int v, bool isSub) {
    const bool opgeslagen = o.PuntentellingOpgeslagen == 1;
    if (v >= 18) {
        s.SchrijfInt32(opgeslagen ? 1 : 0);
    } else if (isSub || v < 17) {
        return; // no section; version 16 has no PuntentellingOpgeslagen to go by
    }
    if (opgeslagen) {
        SchrijfPuntentelling(s, *o.Puntentellingen.front());
    }
}

// Writes a whole meet in the layout of version v. The last condition is at 31, so 32 differs from
// 31 in the version number alone. SchrijfCategorie, SchrijfPuntentelling and SchrijfDeelnemer are
// the same functions the record sizes are tested with, so a change to one of them also changes
// these old files. Unlike WedstrijdBytes, it takes a const meet and does not correct it.
std::string SchrijfOudeVersie(const TWedstrijd& w, int v) {
    BinaireSchrijver s;
    // A length byte and ten characters take 11 bytes, so the version number sits at 11 to 18 and
    // the meet record begins at 19. Other tests patch files at these offsets.
    s.SchrijfTekst("ORVA-ZUL", 10);
    s.SchrijfReal(v);
    s.Schrijf(w.Naam);
    s.Schrijf(w.Datum);
    s.Schrijf(w.DatumTot);
    s.Schrijf(w.Plaats);
    s.Schrijf(w.Vereniging);
    if (v >= 23) {
        s.Schrijf(w.Poulenummer);
    }
    for (auto b : {w.Tijdwaarneming, w.Finales, w.Finales2, w.Windmeting, w.WedstrijdType,
                   w.CompetitieKeuze, w.Locatie}) {
        s.SchrijfByte(b);
    }
    s.Schrijf(w.ReserveTekst);
    s.SchrijfInt32(w.ReserveGetal1);
    s.SchrijfInt32(w.ReserveGetal2);
    s.SchrijfByte(w.AantalRondLanen);
    s.SchrijfByte(w.AantalSprintLanen);
    for (auto b : w.ReserveBytes1) {
        s.SchrijfByte(b);
    }
    for (auto b : w.ReserveBytes2) {
        s.SchrijfByte(b);
    }
    s.SchrijfAantal(w.Categorieen.size());
    for (const auto& c : w.Categorieen) {
        SchrijfCategorie(s, *c);
        s.SchrijfAantal(c->Onderdelen.size());
        for (const auto& o : c->Onderdelen) {
            // The order is fixed: the event record, then the sub-events, then the event's own
            // entries and its scheme. Below version 18 no flag tells whether sub-events follow, so
            // that has to be concluded from the record written here.
            SchrijfOudRecord(s, *o, v);
            const bool subs = HeeftSubOnderdeelSectie(*o);
            if (v >= 18) {
                s.SchrijfInt32(subs ? 1 : 0);
            }
            if (subs) {
                s.SchrijfAantal(o->Onderdelen.size());
                for (const auto& sub : o->Onderdelen) {
                    SchrijfOudRecord(s, *sub, v);
                    SchrijfOudePrestaties(s, *sub, v);
                    SchrijfOudePuntentelling(s, *sub, v, true);
                }
            }
            SchrijfOudePrestaties(s, *o, v);
            SchrijfOudePuntentelling(s, *o, v, false);
        }
        s.SchrijfAantal(c->Ploegen.size());
        for (const auto& ploeg : c->Ploegen) {
            s.Schrijf(ploeg->Naam);
            s.SchrijfByte(ploeg->Reserve1);
            s.SchrijfByte(ploeg->Reserve2);
            s.SchrijfInt32(ploeg->Nummer);
            s.SchrijfInt32(ploeg->Punten);
            // Two fields joined the end of the team record, in versions 28 and 31. The number of
            // participants follows directly, so a wrong condition here would make a reader take a
            // team field for a count, or the reverse.
            if (v >= 28) {
                s.SchrijfInt32(ploeg->Lootvolgorde);
            }
            if (v >= 31) {
                s.SchrijfInt32(ploeg->BeginPunten);
            }
            s.SchrijfAantal(ploeg->Deelnemers.size());
            for (const auto& d : ploeg->Deelnemers) {
                SchrijfDeelnemer(s, *d);
            }
        }
    }
    return s.Data();
}

// ---- writing ----

TEST(Meetbestand, LegeWedstrijdIs214BytesMetGelijkeBak) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    // Both are set to something other than 0, so that the reset by a successful save can be seen.
    p.Gewijzigd = 1;
    p.PaginaWijziging = 4;
    const std::string pad = map.Pad("leeg.zul");
    ASSERT_TRUE(SchrijfWedstrijd(p, pad));
    const std::string inhoud = LeesBestand(pad);
    // The 214 bytes are 19 for the header, 191 for the meet record and 4 for the number of
    // categories.
    EXPECT_EQ(inhoud.size(), 214u);
    // The length byte 8, the eight letters and two bytes of padding make 11. The eight bytes
    // behind them are the double 32.0, which ends in 40 40 in little-endian order. The explicit 19
    // keeps the zero bytes in the string.
    EXPECT_EQ(inhoud.substr(0, 19), std::string("\x08ORVA-ZUL\0\0\0\0\0\0\0\0\x40\x40", 19));
    EXPECT_EQ(LeesBestand(pad + ".bak"), inhoud);
    EXPECT_EQ(p.Gewijzigd, 0);
    EXPECT_EQ(p.PaginaWijziging, 0);
    EXPECT_EQ(map.Namen(), (std::vector<std::string>{"leeg.zul", "leeg.zul.bak"}));
    EXPECT_TRUE(g.berichten().empty());

    // A second program starts from the file alone, so the values checked below, such as 8 sprint
    // lanes and reserve bytes of 9, survive both the write and the read.
    Programma terug(g);
    const auto r = LeesWedstrijd(terug, pad);
    ASSERT_TRUE(r.Gelezen()) << r.Melding;
    EXPECT_EQ(terug.Wedstrijd->AantalCategorieen(), 0);
    EXPECT_EQ(terug.Wedstrijd->AantalSprintLanen, 8);
    EXPECT_EQ(terug.Wedstrijd->ReserveBytes1, (std::array<std::uint8_t, 4>{9, 9, 9, 9}));
    EXPECT_EQ(terug.BestandVersie, 32.0);
    EXPECT_EQ(terug.BestandsNaam, pad);
}

TEST(Meetbestand, VolledigeWedstrijdRondreisIsByteGelijk) {
    ScriptedGebruiker g;
    Programma p(g);
    VulVolledigeWedstrijd(*p.Wedstrijd);
    std::vector<std::pair<int, int>> stappen;
    // The sample has two categories, and the callback reports steps 1 and 2 of 4. A progress bar
    // fed by it cannot count on a call in which the step reaches the maximum.
    const std::string eerste =
        WedstrijdBytes(p, [&](int stap, int max) { stappen.emplace_back(stap, max); });
    EXPECT_EQ(stappen, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}}));

    Programma terug(g);
    const auto r = LeesWedstrijdUitBytes(terug, eerste);
    ASSERT_TRUE(r.Gelezen()) << r.Melding;
    EXPECT_TRUE(g.berichten().empty()) << g.teksten().front();
    // Comparing bytes also covers the stored fields that no line below names. It would not notice
    // a field that reader and writer get wrong in the same way, hence the checks on single values
    // that follow.
    EXPECT_EQ(WedstrijdBytes(terug), eerste);

    // A few fields that a shifted layout would get wrong.
    const TWedstrijd& w = *terug.Wedstrijd;
    EXPECT_EQ(w.Naam, "Clubkampioenschappen Zoë €");
    EXPECT_EQ(w.ReserveGetal2, 0); // reserved numbers are written as 0
    ASSERT_EQ(w.AantalCategorieen(), 2);
    const TCategorie& jongens = *w.Categorieen[0];
    ASSERT_EQ(jongens.AantalOnderdelen(), 3);
    const TOnderdeel& sprint = *jongens.Onderdelen[0];
    EXPECT_EQ(sprint.Tijdstippen.size(), 2u);
    EXPECT_EQ(sprint.SamenvoegenCategorie, 1);
    EXPECT_EQ(sprint.AantalGroepen, 3);
    ASSERT_EQ(sprint.AantalSubOnderdelen(), 1);
    EXPECT_EQ(sprint.Onderdelen[0]->Prestaties[0]->Kwalificatie, 1);
    const TOnderdeel& meerkamp = *jongens.Onderdelen[1];
    ASSERT_EQ(meerkamp.Puntentellingen.size(), 1u);
    EXPECT_EQ(meerkamp.Puntentellingen[0]->Formule, "a*(b-x)^c");
    EXPECT_EQ(meerkamp.Puntentellingen[0]->Reserve[2], "9");
    EXPECT_EQ(meerkamp.Onderdelen[1]->Prestaties[0]->Pogingen[2], "5.30");
    EXPECT_EQ(jongens.Onderdelen[2]->EstafettePloegen[1], "Ploeg B");
    EXPECT_EQ(jongens.Ploegen[0]->Deelnemers[2]->Achternaam, "Müller");
    EXPECT_EQ(w.Categorieen[1]->Ploegen[0]->Deelnemers[0]->PloegNummer, "0");
    EXPECT_EQ(terug.Chronoloog.size(), 7u);
}

// Every record has its fixed size, and a field near its end sits at its
// own offset, so a field of the wrong size or in the wrong place shows.
TEST(Meetbestand, RecordsHebbenHunVasteGrootteEnVeldposities) {
    TWedstrijd w;
    w.ReserveGetal1 = 7; // as read from a file that held something there
    w.ReserveGetal2 = -3;
    w.AantalSprintLanen = 6;
    TCategorie c("Mannen");
    c.MaxAantalEstafettes = 3;
    TPrestatie pr(12);
    pr.Groep = 4;
    // This differs from Groep in the byte before it, so exchanging the two fields shows up as well
    // as shifting them.
    pr.TeltVoorPunten = 0;
    TPrestatie metPogingen(12);
    metPogingen.Pogingen = {"5.12", "x"};
    TPuntentelling t;
    t.Punten3 = "77";
    t.ReserveByte = 5;
    TPloeg ploeg("AV", 2);
    ploeg.BeginPunten = 41;
    TDeelnemer d(9);
    d.AantalEstafettes = 2;
    d.ReserveByte = 8;

    struct Geval {
        const char* naam;
        std::function<void(BinaireSchrijver&)> schrijf;
        std::size_t grootte;
        std::size_t positie; // of one byte with a known value
        std::uint8_t waarde;
    };
    // Offsets count from the start of the record. An entry has 65 fixed bytes and 4 for the number
    // of attempts; an attempt adds 11, a length byte and ten characters, so two attempts make 91
    // and the count at 65 is 2. Punten3 begins at 51 + 77 = 128, where the length 2 of its text
    // stands. In the meet record AantalSprintLanen is at 183, and the seven reserve bytes fill 184
    // to 190.
    const Geval gevallen[] = {
        {"wedstrijd", [&](BinaireSchrijver& s) { SchrijfWedstrijdRecord(s, w); }, 191, 183, 6},
        {"categorie", [&](BinaireSchrijver& s) { SchrijfCategorie(s, c); }, 88, 87, 3},
        {"prestatie", [&](BinaireSchrijver& s) { SchrijfPrestatie(s, pr); }, 65 + 4, 63, 4},
        {"prestatie met pogingen", [&](BinaireSchrijver& s) { SchrijfPrestatie(s, metPogingen); },
         65 + 4 + 2 * 11, 65, 2},
        {"puntentelling", [&](BinaireSchrijver& s) { SchrijfPuntentelling(s, t); }, 164, 163, 5},
        {"puntentelling Punten3", [&](BinaireSchrijver& s) { SchrijfPuntentelling(s, t); }, 164,
         51 + 11 * 7, 2},
        {"ploeg", [&](BinaireSchrijver& s) { SchrijfPloeg(s, ploeg); }, 49, 45, 41},
        {"deelnemer", [&](BinaireSchrijver& s) { SchrijfDeelnemer(s, d); }, 193, 191, 2},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A new writer for each row makes the offsets start at 0. The size is asserted before the
        // byte is fetched, because a shorter record would put the index past the end.
        BinaireSchrijver s;
        geval.schrijf(s);
        ASSERT_EQ(s.Grootte(), geval.grootte);
        EXPECT_EQ(static_cast<std::uint8_t>(s.Data()[geval.positie]), geval.waarde);
    }

    // The two reserved int32 of the meet record are written as 0.
    BinaireSchrijver s;
    SchrijfWedstrijdRecord(s, w);
    EXPECT_EQ(s.Data().substr(174, 8), std::string(8, '\0'));
}

// Writing also changes the model: WedstrijdBytes adds a team to a category of an open meet that
// has none, with a message for each, and marks the parts of a combined event with IsMeerkamp. Code
// that asks for the bytes must expect p.Wedstrijd to differ afterwards.
TEST(Meetbestand, SchrijverCorrigeertHetModel) {
    ScriptedGebruiker g;
    Programma p(g);
    TWedstrijd& w = *p.Wedstrijd;
    // Two categories without a team in an open meet.
    w.Categorieen.push_back(std::make_unique<TCategorie>("Pupillen A"));
    w.Categorieen.push_back(std::make_unique<TCategorie>("Pupillen B"));
    auto meerkamp = std::make_unique<TOnderdeel>("Driekamp");
    meerkamp->IsMeerkamp = 1;
    meerkamp->Onderdelen.push_back(std::make_unique<TOnderdeel>("Kogel"));
    w.Categorieen[1]->Onderdelen.push_back(std::move(meerkamp));

    const std::string bytes = WedstrijdBytes(p);
    EXPECT_EQ(g.aantal(kFout234), 2);
    EXPECT_EQ(g.berichten()[0].soort, Soort::Informatie);
    ASSERT_EQ(w.Categorieen[1]->AantalPloegen(), 1);
    EXPECT_EQ(w.Categorieen[1]->Ploegen[0]->Nummer, 1);
    EXPECT_EQ(w.Categorieen[1]->Onderdelen[0]->Onderdelen[0]->IsMeerkamp, 1);

    // The corrections must be in the bytes as well as in the model, so a second program reads them
    // back.
    ScriptedGebruiker g2;
    Programma terug(g2);
    ASSERT_TRUE(LeesWedstrijdUitBytes(terug, bytes).Gelezen());
    EXPECT_EQ(terug.Wedstrijd->Categorieen[0]->AantalPloegen(), 1);
    EXPECT_EQ(terug.Wedstrijd->Categorieen[1]->Onderdelen[0]->Onderdelen[0]->IsMeerkamp, 1);

    // A competition gets no team of its own.
    g.wis();
    w.WedstrijdType = 1;
    w.Categorieen.push_back(std::make_unique<TCategorie>("Mannen"));
    WedstrijdBytes(p);
    EXPECT_EQ(g.aantal(kFout234), 0);
    EXPECT_EQ(w.Categorieen[2]->AantalPloegen(), 0);
}

// The correction sets TellendAantalDeelnemers to 1 for the 2e divisie category and leaves the 1e
// divisie at 2. It reaches the model after the old value has gone into the bytes, so the first
// file still holds 2, and a second write of the same model holds 1. That order is part of what is
// tested: correcting before writing would change the first file.
TEST(Meetbestand, JuniorenCDTelLendAantalGaatPasBijDeVolgendeKeerInHetBestand) {
    ScriptedGebruiker g;
    Programma p(g);
    TWedstrijd& w = *p.Wedstrijd;
    w.WedstrijdType = 1;
    w.CompetitieKeuze = 6;
    for (const char* naam : {"Jongens Junioren C 2e divisie", "Jongens Junioren C 1e divisie"}) {
        auto c = std::make_unique<TCategorie>(naam);
        auto o = std::make_unique<TOnderdeel>("Kogelstoten");
        o->TellendAantalDeelnemers = 2;
        c->Onderdelen.push_back(std::move(o));
        c->Ploegen.push_back(std::make_unique<TPloeg>("AV", 0));
        w.Categorieen.push_back(std::move(c));
    }
    auto tellend = [](const Programma& q, int c) {
        return q.Wedstrijd->Categorieen[c]->Onderdelen[0]->TellendAantalDeelnemers;
    };
    const std::string eerste = WedstrijdBytes(p);
    EXPECT_EQ(tellend(p, 0), 1);
    EXPECT_EQ(tellend(p, 1), 2);

    Programma terug(g);
    ASSERT_TRUE(LeesWedstrijdUitBytes(terug, eerste).Gelezen());
    EXPECT_EQ(tellend(terug, 0), 2); // the file held the old value
    const std::string tweede = WedstrijdBytes(p);
    ASSERT_TRUE(LeesWedstrijdUitBytes(terug, tweede).Gelezen());
    EXPECT_EQ(tellend(terug, 0), 1);
    EXPECT_EQ(tellend(terug, 1), 2);
}

// ---- older versions ----

TEST(Meetbestand, ElkeOudereVersieLeestVeldVoorVeld) {
    // Each round reads the sample meet from the layout of one version. An expectation pairs a
    // version with a value: the stored one from the version that has the field, a default or
    // converted one before it. A new field in the format needs a condition in the old writer and a
    // line here.
    for (int v = kOudsteVersie; v <= 32; ++v) {
        SCOPED_TRACE("versie " + std::to_string(v));
        ScriptedGebruiker g;
        Programma bron(g);
        VulVolledigeWedstrijd(*bron.Wedstrijd);
        const std::string oud = SchrijfOudeVersie(*bron.Wedstrijd, v);

        Programma p(g);
        const auto r = LeesWedstrijdUitBytes(p, oud);
        ASSERT_TRUE(r.Gelezen()) << r.Melding;
        // The read is silent because the sample leaves WedstrijdType at its default. The same meet
        // as a competition in version 31 does give a message.
        EXPECT_TRUE(g.berichten().empty());
        EXPECT_EQ(p.BestandVersie, v);
        const TWedstrijd& w = *p.Wedstrijd;
        EXPECT_EQ(w.Poulenummer, v >= 23 ? "Poule 3" : "");
        const TCategorie& jongens = *w.Categorieen.at(0);
        const TOnderdeel& sprint = *jongens.Onderdelen.at(0);
        EXPECT_EQ(sprint.SamenvoegenCategorie, v >= 30 ? 1 : -1);
        EXPECT_EQ(sprint.SamenvoegenOnderdeel, v >= 30 ? 0 : -1);
        EXPECT_EQ(sprint.AantalGroepen, v >= 25 ? 3 : 2);
        EXPECT_EQ(sprint.MaxAantalDPS, v >= 19 ? 6 : 0);
        if (v >= 29) {
            EXPECT_EQ(sprint.Tijdstippen, (std::vector<Tekst<10>>{"14.5", "16.00"}));
        } else {
            EXPECT_EQ(sprint.Tijdstippen, (std::vector<Tekst<10>>{"14.50"}));
        }
        EXPECT_EQ(sprint.Prestaties.at(0)->TeltVoorPunten, v >= 17 ? 0 : 1);
        const TOnderdeel& finale = *sprint.Onderdelen.at(0);
        EXPECT_EQ(finale.AantalFinales, v >= 26 ? 2 : 0);
        EXPECT_EQ(finale.Standaard, v >= 22 ? 0 : 1); // old rounds take the main event's
        const TOnderdeel& meerkamp = *jongens.Onderdelen.at(1);
        EXPECT_EQ(meerkamp.Puntentellingen.size(), v >= 17 ? 1u : 0u);
        EXPECT_EQ(meerkamp.Onderdelen.at(0)->Puntentellingen.size(), v >= 18 ? 1u : 0u);
        EXPECT_EQ(meerkamp.Onderdelen.at(1)->Prestaties.at(1)->Pogingen.size(), 3u);
        EXPECT_EQ(jongens.Onderdelen.at(2)->EstafettePloegen.size(), 2u);
        EXPECT_EQ(jongens.Ploegen.at(0)->Lootvolgorde, v >= 28 ? 4 : 0);
        EXPECT_EQ(jongens.Ploegen.at(0)->BeginPunten, v >= 31 ? 2 : 0);
        const TCategorie& masters = *w.Categorieen.at(1);
        // Below version 27 the reader replaces the old category name by the Masters one. It does
        // so in Naam and GelijkAanCategorie together, so the two still match.
        EXPECT_EQ(masters.Naam, v >= 27 ? "Vrouwen veteranen" : "Vrouwen Masters");
        EXPECT_EQ(masters.GelijkAanCategorie, v >= 27 ? "Vrouwen veteranen" : "Vrouwen Masters");
        EXPECT_EQ(masters.Ploegen.at(0)->Deelnemers.at(0)->Achternaam, "Bakker");

        // Written again in the current version, the meet stays as it is.
        const std::string nieuw = WedstrijdBytes(p);
        // A conversion that was applied again at each load, or a value that drifted, would make
        // the second write differ from the first.
        Programma opnieuw(g);
        ASSERT_TRUE(LeesWedstrijdUitBytes(opnieuw, nieuw).Gelezen());
        EXPECT_EQ(WedstrijdBytes(opnieuw), nieuw);
    }
}

// The two sides of the range are treated differently: version 33 gives a message and is read all
// the same, while version 15 is refused and leaves an empty meet.
TEST(Meetbestand, VersiesBuitenHetBereik) {
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    std::string bytes = WedstrijdBytes(bron);

    BinaireSchrijver nieuwer;
    nieuwer.SchrijfReal(33.0);
    // Eight bytes replace eight bytes at the place of the version number, so nothing behind it
    // shifts.
    bytes.replace(11, 8, nieuwer.Data());
    Programma p(g);
    EXPECT_TRUE(LeesWedstrijdUitBytes(p, bytes).Gelezen());
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kNieuwereVersie});
    EXPECT_EQ(p.Wedstrijd->AantalCategorieen(), 2);

    TijdelijkeMap map;
    const std::string pad = map.Pad("beta.zul");
    SchrijfBestand(pad, SchrijfOudeVersie(*bron.Wedstrijd, 15));
    g.wis();
    // p still holds the two categories of the previous read. The refusal has to empty the meet
    // instead of leaving the old one in place, although BestandVersie does take the 15.
    const auto r = LeesWedstrijd(p, pad);
    EXPECT_EQ(r.Status, LeesStatus::NietOndersteund);
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kOudeBetaversie});
    EXPECT_EQ(p.Wedstrijd->AantalCategorieen(), 0);
    EXPECT_EQ(p.BestandVersie, 15.0);
    // A save cannot overwrite the old file with the empty meet.
    EXPECT_TRUE(p.BestandsNaam.empty());
}

TEST(Meetbestand, Versie31CompetitieWistSerieGegevens) {
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    // The type decides: as a competition, a version 31 file loses the merge links and the number
    // of groups of its main events, which become -1, and SerieindelingHersteld tells the caller.
    bron.Wedstrijd->WedstrijdType = 1;
    const std::string bytes = SchrijfOudeVersie(*bron.Wedstrijd, 31);
    Programma p(g);
    const auto r = LeesWedstrijdUitBytes(p, bytes);
    ASSERT_TRUE(r.Gelezen());
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kSerieindelingHersteld});
    EXPECT_TRUE(r.Herstel.SerieindelingHersteld);
    const TOnderdeel& sprint = *p.Wedstrijd->Categorieen[0]->Onderdelen[0];
    EXPECT_EQ(sprint.SamenvoegenCategorie, -1);
    EXPECT_EQ(sprint.SamenvoegenOnderdeel, -1);
    EXPECT_EQ(sprint.AantalGroepen, -1);
    // Rounds and parts keep theirs.
    EXPECT_EQ(sprint.Onderdelen[0]->AantalGroepen, 1);
}

// ---- duplicates ----

TEST(Meetbestand, DubbeleInschrijvingStilDubbeleDeelnemerMetMelding) {
    // The first record wins for both kinds of duplicate, but they are reported differently: a
    // second entry is counted in DubbelePrestaties without a message, a second participant gives a
    // message. Here three participants go in and two come out.
    ScriptedGebruiker g;
    Programma bron(g);
    TWedstrijd& w = *bron.Wedstrijd;
    auto c = std::make_unique<TCategorie>("Senioren");
    auto o = std::make_unique<TOnderdeel>("Kogel");
    Inschrijving(*o, 5).Prestatie = "10.00";
    Inschrijving(*o, 5).Prestatie = "11.00";
    c->Onderdelen.push_back(std::move(o));
    auto& ploeg = *c->Ploegen.emplace_back(std::make_unique<TPloeg>("", 0));
    Deelnemer(ploeg, 5, "Eerste", "Senioren");
    Deelnemer(ploeg, 5, "Tweede", "Senioren");
    Deelnemer(ploeg, 6, "Derde", "Senioren").PloegNummer = "7"; // replaced by the team index
    w.Categorieen.push_back(std::move(c));

    Programma p(g);
    const auto r = LeesWedstrijdUitBytes(p, WedstrijdBytes(bron));
    ASSERT_TRUE(r.Gelezen());
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kDeelnemerVerwijderd});
    EXPECT_EQ(r.Telling.DubbelePrestaties, 1);
    const TCategorie& gelezen = *p.Wedstrijd->Categorieen[0];
    ASSERT_EQ(gelezen.Onderdelen[0]->Prestaties.size(), 1u);
    EXPECT_EQ(gelezen.Onderdelen[0]->Prestaties[0]->Prestatie, "10.00");
    ASSERT_EQ(gelezen.Ploegen[0]->AantalDeelnemers(), 2);
    EXPECT_EQ(gelezen.Ploegen[0]->Deelnemers[0]->Achternaam, "Eerste");
    EXPECT_EQ(gelezen.Ploegen[0]->Deelnemers[1]->PloegNummer, "0");
}

// ---- damage ----

// Cut a full file at every length: the load always stops with the damage
// message and the byte offset, never crashes, asks nothing, and keeps the
// categories that were read.
TEST(Meetbestand, AfgekaptBestandStoptNetjes) {
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    const std::string bytes = WedstrijdBytes(bron);
    // The loop starts at 1 because an empty input has the status Leeg instead, and it stops one
    // byte short of the complete file, which would be read without damage.
    for (std::size_t lengte = 1; lengte < bytes.size(); ++lengte) {
        SCOPED_TRACE("lengte " + std::to_string(lengte));
        g.wis();
        Programma p(g);
        const auto r = LeesWedstrijdUitBytes(p, std::string_view(bytes).substr(0, lengte));
        ASSERT_EQ(r.Status, LeesStatus::Beschadigd);
        EXPECT_LE(r.Positie, lengte);
        ASSERT_EQ(g.berichten().size(), 1u);
        EXPECT_EQ(g.berichten()[0].soort, Soort::Fout);
        // rfind with position 0 tests for a prefix; the message continues after the fixed text
        // with the details of this cut.
        EXPECT_EQ(g.berichten()[0].tekst.rfind(kBestandBeschadigd, 0), 0u);
        EXPECT_NE(r.Melding.find("bij byte " + std::to_string(r.Positie)), std::string::npos);
        // BestandGeladen is 1 after damage too, so it does not tell whether the read was complete;
        // r.Status does.
        EXPECT_EQ(p.BestandGeladen, 1);
    }
}

TEST(Meetbestand, BeschadigdeVeldenStoppenOpHunPlaats) {
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    const std::string goed = WedstrijdBytes(bron);
    struct Geval {
        const char* naam;
        std::size_t positie;
        std::string bytes;
        std::size_t categorieenGelezen;
        std::size_t stopt; // where the read stops
    };
    // Offset 210 holds the number of categories, 19 the length byte of the meet's name and 11 the
    // version. The first value promises far more categories than exist, so two are read before the
    // end is reached. FE FF FF FF is -2 and is refused at 210 itself. Hex 1F is 31, one more than
    // the name can hold.
    const Geval gevallen[] = {
        // Every category that is there is read; the read stops at the end.
        {"aantal categorieen te groot", 210, std::string("\xFF\xFF\xFF\x7F", 4), 2, goed.size()},
        {"negatief aantal categorieen", 210, std::string("\xFE\xFF\xFF\xFF", 4), 0, 210},
        {"naam langer dan 30", 19, std::string("\x1F", 1), 0, 19},
        {"versie NaN", 11, std::string("\x00\x00\x00\x00\x00\x00\xF8\x7F", 8), 0, 11},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        std::string bytes = goed;
        bytes.replace(geval.positie, geval.bytes.size(), geval.bytes);
        g.wis();
        Programma p(g);
        const auto r = LeesWedstrijdUitBytes(p, bytes);
        EXPECT_EQ(r.Status, LeesStatus::Beschadigd);
        EXPECT_EQ(r.Positie, geval.stopt);
        EXPECT_EQ(p.Wedstrijd->Categorieen.size(), geval.categorieenGelezen);
    }

    // Damage in the second category keeps the whole first one.
    const std::size_t tweede = goed.find(std::string("\x11Vrouwen veteranen", 18));
    ASSERT_NE(tweede, std::string::npos);
    std::string bytes = goed;
    // A length of 64 in place of 17 is refused at the length byte itself, which is the position
    // reported. The category it belongs to does not enter the model.
    bytes[tweede] = '\x40';
    g.wis();
    Programma p(g);
    const auto r = LeesWedstrijdUitBytes(p, bytes);
    EXPECT_EQ(r.Status, LeesStatus::Beschadigd);
    EXPECT_EQ(r.Positie, tweede);
    ASSERT_EQ(p.Wedstrijd->AantalCategorieen(), 1);
    EXPECT_EQ(p.Wedstrijd->Categorieen[0]->Ploegen[0]->AantalDeelnemers(), 3);
}

TEST(Meetbestand, BeschadigdBestandOpSchijfBlijftOngemoeid) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    const std::string pad = map.Pad("kapot.zul");
    // The sample is longer than 900 bytes, so the cut falls inside the meet and the load ends as
    // damaged.
    const std::string kapot = WedstrijdBytes(bron).substr(0, 900);
    SchrijfBestand(pad, kapot);

    Programma p(g);
    const auto r = Openen(p, pad);
    EXPECT_EQ(r.Status, LeesStatus::Beschadigd);
    EXPECT_TRUE(p.BestandsNaam.empty());
    // A save now asks for a new name instead of replacing the file.
    EXPECT_FALSE(Opslaan(p));
    EXPECT_EQ(LeesBestand(pad), kapot);
    // The folder holds neither a backup nor a temporary file, so the load and the refused save
    // both left it alone.
    EXPECT_EQ(map.Namen(), std::vector<std::string>{"kapot.zul"});

    g.wis();
    const auto ontbreekt = LeesWedstrijd(p, map.Pad("bestaat-niet.zul"));
    EXPECT_EQ(ontbreekt.Status, LeesStatus::NietTeOpenen);
    EXPECT_EQ(g.berichten().size(), 1u);
}

// A meet cut short keeps every complete record before the cut: the entries
// of an event and the participants of a team whose counts no longer fit.
TEST(Meetbestand, AfgekaptBestandHoudtElkHeelRecordErVoor) {
    ScriptedGebruiker g;
    Programma bron(g);
    auto c = std::make_unique<TCategorie>("Senioren");
    auto o = std::make_unique<TOnderdeel>("Kogel");
    // Numbers from 7001 up give a byte pattern that the small counts and numbers elsewhere in the
    // file do not, which the search for an entry below depends on.
    for (std::int32_t s = 7001; s <= 7003; ++s) {
        Inschrijving(*o, s).Prestatie = "10.00";
    }
    c->Onderdelen.push_back(std::move(o));
    auto& ploeg = *c->Ploegen.emplace_back(std::make_unique<TPloeg>("", 0));
    for (std::int32_t s = 7001; s <= 7005; ++s) {
        Deelnemer(ploeg, s, "Deelnemer", "Senioren");
    }
    bron.Wedstrijd->Categorieen.push_back(std::move(c));
    const std::string bytes = WedstrijdBytes(bron);
    // Entries come before the teams, so the first copy of a start number
    // begins its entry; the participants are the file's last records.
    auto inschrijving = [&](std::int32_t s) {
        // The four bytes of s in memory are the stored form as long as the test runs on a
        // little-endian machine.
        const std::string nummer(reinterpret_cast<const char*>(&s), 4);
        return bytes.find(nummer);
    };
    constexpr std::size_t kDeelnemer = 193;
    // Start of participant k, counted from 0: the fifth begins 193 bytes before the end, the
    // second 4 * 193 = 772 before it.
    auto deelnemer = [&](std::size_t k) { return bytes.size() - (5 - k) * kDeelnemer; };
    // An extra 20 lands inside an entry and an extra 100 inside a participant, so that record is
    // lost and those before it stay. The last row cuts exactly between two records: four
    // participants are whole, but the count promised five, so the file still counts as damaged.
    const struct {
        const char* naam;
        std::size_t lengte;
        std::size_t inschrijvingen;
        std::size_t deelnemers;
    } gevallen[] = {
        {"in de eerste inschrijving", inschrijving(7001) + 20, 0, 0},
        {"in de derde inschrijving", inschrijving(7003) + 20, 2, 0},
        {"in de tweede deelnemer", deelnemer(1) + 100, 3, 1},
        {"in de vijfde deelnemer", deelnemer(4) + 100, 3, 4},
        {"na de vierde deelnemer", deelnemer(4), 3, 4},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        Programma p(g);
        const auto r = LeesWedstrijdUitBytes(p, std::string_view(bytes).substr(0, geval.lengte));
        EXPECT_EQ(r.Status, LeesStatus::Beschadigd);
        ASSERT_EQ(p.Wedstrijd->AantalCategorieen(), 1);
        const TCategorie& gelezen = *p.Wedstrijd->Categorieen[0];
        ASSERT_EQ(gelezen.Onderdelen.size(), 1u);
        EXPECT_EQ(gelezen.Onderdelen[0]->Prestaties.size(), geval.inschrijvingen);
        // A cut among the entries ends the read before a team exists, so the list of teams can be
        // empty here.
        const std::size_t deelnemers =
            gelezen.Ploegen.empty() ? 0 : gelezen.Ploegen[0]->Deelnemers.size();
        EXPECT_EQ(deelnemers, geval.deelnemers);
    }
}

// Duplicates are dropped also from a list that the damage cuts short:
// what stays in the model holds each start number once.
TEST(Meetbestand, DubbelenVerdwijnenOokUitEenAfgekapteLijst) {
    ScriptedGebruiker g;
    Programma bron(g);
    auto c = std::make_unique<TCategorie>("Senioren");
    auto o = std::make_unique<TOnderdeel>("Kogel");
    // The second 5 stands before the 7 that gets cut, so it is a complete record and would stay in
    // the model if duplicates were removed only after a complete list.
    for (std::int32_t s : {5, 6, 5, 7}) {
        Inschrijving(*o, s);
    }
    c->Onderdelen.push_back(std::move(o));
    auto& ploeg = *c->Ploegen.emplace_back(std::make_unique<TPloeg>("", 0));
    for (std::int32_t s : {5, 6, 5, 7}) {
        Deelnemer(ploeg, s, "Deelnemer", "Senioren");
    }
    bron.Wedstrijd->Categorieen.push_back(std::move(c));
    const std::string bytes = WedstrijdBytes(bron);
    // The first row ends eight bytes into the entry of 7: the whole entries 5, 6 and 5 leave 5 and
    // 6, and no team is reached. The second row ends 20 bytes before the end, inside participant
    // 7: the four entries leave 5, 6 and 7, and the three whole participants leave 5 and 6.
    const struct {
        const char* naam;
        std::size_t lengte;
        std::vector<std::int32_t> inschrijvingen;
        std::vector<std::int32_t> deelnemers;
    } gevallen[] = {
        {"in de laatste inschrijving", bytes.find(std::string("\x07\0\0\0", 4)) + 8, {5, 6}, {}},
        {"in de laatste deelnemer", bytes.size() - 20, {5, 6, 7}, {5, 6}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        g.wis();
        Programma p(g);
        const auto r = LeesWedstrijdUitBytes(p, std::string_view(bytes).substr(0, geval.lengte));
        EXPECT_EQ(r.Status, LeesStatus::Beschadigd);
        const TCategorie& gelezen = *p.Wedstrijd->Categorieen.at(0);
        std::vector<std::int32_t> inschrijvingen;
        for (const auto& e : gelezen.Onderdelen.at(0)->Prestaties) {
            inschrijvingen.push_back(e->Startnummer);
        }
        EXPECT_EQ(inschrijvingen, geval.inschrijvingen);
        std::vector<std::int32_t> deelnemers;
        for (const auto& ploegGelezen : gelezen.Ploegen) {
            for (const auto& d : ploegGelezen->Deelnemers) {
                deelnemers.push_back(d->Startnummer);
            }
        }
        EXPECT_EQ(deelnemers, geval.deelnemers);
        // The message belongs to a dropped participant and not to a dropped entry, so the first
        // row expects none.
        EXPECT_EQ(g.aantal(kDeelnemerVerwijderd), geval.deelnemers.empty() ? 0 : 1);
    }
}

// An empty input is told apart from a damaged one by its own status and text. Bytes behind the
// last record are no damage: the meet is read without a message, and BytesNaHetEinde holds the 4
// bytes of the added text.
TEST(Meetbestand, LeegBestandEnBytesNaHetEinde) {
    ScriptedGebruiker g;
    Programma p(g);
    const auto leeg = LeesWedstrijdUitBytes(p, "");
    EXPECT_EQ(leeg.Status, LeesStatus::Leeg);
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kBestandLeeg});

    g.wis();
    Programma bron(g);
    const auto r = LeesWedstrijdUitBytes(p, WedstrijdBytes(bron) + "rest");
    EXPECT_TRUE(r.Gelezen());
    EXPECT_EQ(r.BytesNaHetEinde, 4u);
    EXPECT_TRUE(g.teksten().empty());
}

// A file that cannot be read is reported; nothing throws out of a reader,
// whether the read fails on the meet, the settings or a reference file.
TEST(Meetbestand, LeesfoutenWordenGemeldEnGooienNooit) {
    TijdelijkeMap map;
    const std::string alsMap = map.Pad("map.zul");
    fs::create_directory(alsMap);
    // On Linux /proc/self/mem can be opened, but reading at offset 0 fails with EIO, which gives a
    // read error without a broken disk. The folder and the missing file are refused at opening and
    // so get a different status. The texts are written out in full, because they have to name the
    // path and the cause.
    const struct {
        const char* naam;
        std::string pad;
        LeesStatus status;
        std::string melding;
    } gevallen[] = {
        {"invoer-/uitvoerfout", "/proc/self/mem", LeesStatus::Leesfout,
         "Invoer-/uitvoerfout bij het lezen van /proc/self/mem (bij byte 0): " +
             std::string("een leesfout of schrijffout van de schijf") +
             ". Het inlezen is gestopt; wat tot daar gelezen is, staat in het programma."},
        {"een map", alsMap, LeesStatus::NietTeOpenen,
         "Het bestand " + alsMap + " kan niet worden geopend: het is een map."},
        {"ontbreekt", map.Pad("weg.zul"), LeesStatus::NietTeOpenen,
         "Het bestand " + map.Pad("weg.zul") +
             " kan niet worden geopend: het bestand bestaat niet."},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        ScriptedGebruiker g;
        Programma p(g);
        const auto r = Openen(p, geval.pad);
        EXPECT_EQ(r.Status, geval.status);
        EXPECT_TRUE(r.Mislukt());
        EXPECT_EQ(g.teksten(), std::vector<std::string>{geval.melding});
        EXPECT_TRUE(p.BestandsNaam.empty());
    }

    // The settings and the reference files, each a link to a file that
    // fails on reading.
    const std::string sysfiles = map.Pad("sysfiles");
    fs::create_directory(sysfiles);
    for (const char* naam : {kInstellingenBestand, kVerenigingenBestand, kLedenBestand,
                             kCategorieenBestand, kOnderdelenBestand, kIndoorOnderdelenBestand}) {
        // A link lets the fixed file names that the loaders look for lead to the failing source.
        fs::create_symlink("/proc/self/mem", sysfiles + "/" + naam);
    }
    ScriptedGebruiker g;
    Programma p(g);
    EXPECT_EQ(LeesInstellingen(p, sysfiles + "/" + kInstellingenBestand),
              InstellingenGelezen::Leesfout);
    LaadVerenigingen(p, sysfiles);
    LaadLedenlijst(p, sysfiles);
    LaadCategorieCatalogus(p, sysfiles);
    LaadOnderdelenCatalogus(p, sysfiles);
    const ReferentieInstellingen r;
    // Each of the five loads adds one message, in the order of the calls, so a failure in one does
    // not stop the next. The two catalogues share a text, which is therefore expected twice.
    EXPECT_EQ(g.teksten(), (std::vector<std::string>{
                               kInstellingenOpenenMislukt,
                               VerenigingenCorruptMelding(r),
                               LedenlijstCorruptMelding(r),
                               kBestandsFout,
                               kBestandsFout,
                           }));
    // For a file that cannot be read, the result is the fallback passed as the third argument.
    EXPECT_EQ(ReferentieVersie(p, sysfiles + "/" + kCategorieenBestand, 7.0), 7.0);
}

// The header is checked before the rest is read, and a file larger than
// any meet is refused without being read: neither takes memory.
TEST(Meetbestand, GrootOfVreemdBestandWordtNietIngelezen) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma bron(g);
    // These 19 bytes end with the version number, which is all that the check of the header needs.
    const std::string kop = WedstrijdBytes(bron).substr(0, 19);
    auto groot = [&](const std::string& naam, std::string begin) {
        const std::string pad = map.Pad(naam);
        SchrijfBestand(pad, begin);
        fs::resize_file(pad, kGrootsteBestand + 1); // sparse: no disk space
        return pad;
    };
    std::string oud = kop;
    const double versie15 = 15.0;
    // Overwrites the version in a copy of the header, at bytes 11 to 18; the double in memory has
    // the stored form on a little-endian machine.
    std::memcpy(oud.data() + 11, &versie15, 8);
    // Both files have the same size, one byte over the limit. That the second is refused for its
    // version and not for its size shows which check comes first.
    const std::string teGroot = groot("groot.zul", kop);
    const std::string vreemd = groot("oud.zul", oud);

    // ru_maxrss is the highest memory use of the process so far, in kB on Linux. Taking in a file
    // of more than 256 MB would raise it far beyond the 64 MB of growth allowed below.
    rusage voor{};
    getrusage(RUSAGE_SELF, &voor);
    Programma p(g);
    const auto r = LeesWedstrijd(p, teGroot);
    EXPECT_EQ(r.Status, LeesStatus::NietTeOpenen);
    EXPECT_EQ(g.teksten(), std::vector<std::string>{"Het bestand " + teGroot +
                                                    " kan niet worden geopend: het bestand is "
                                                    "groter dan 256 MB."});
    g.wis();
    EXPECT_EQ(LeesWedstrijd(p, vreemd).Status, LeesStatus::NietOndersteund);
    EXPECT_EQ(g.teksten(), std::vector<std::string>{kOudeBetaversie});
    rusage na{};
    getrusage(RUSAGE_SELF, &na);
    EXPECT_LT(na.ru_maxrss - voor.ru_maxrss, 64 * 1024) << "kB";
}

// Records, for every message, the file name a save would write to while
// the message is on screen.
class NaamBijMelding : public Gebruiker {
  public:
    // Programma takes its Gebruiker in the constructor, so this pointer can be set only after both
    // objects exist. It has to be set before the first message, because both overrides follow it.
    const Programma* programma = nullptr;
    std::vector<std::pair<std::string, std::string>> gezien;

    void meld(Soort, std::string_view tekst) override {
        gezien.emplace_back(std::string(tekst), programma->BestandsNaam);
    }
    Antwoord vraag(Soort, std::string_view tekst, Knoppen) override {
        gezien.emplace_back(std::string(tekst), programma->BestandsNaam);
        return Antwoord::Nee;
    }
};

// While a load shows a message there is no file a save (the autosave
// countdown) could write the partial meet to; only a meet read whole gets
// its file name.
TEST(Meetbestand, GeenBestandsnaamZolangHetLadenMeldt) {
    TijdelijkeMap map;
    ScriptedGebruiker stil;
    Programma bron(stil);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    // A second participant with start number 1 makes the reader give its message on duplicates
    // during the load.
    Deelnemer(*bron.Wedstrijd->Categorieen[0]->Ploegen[0], 1, "Dubbel", "x");
    const std::string heel = WedstrijdBytes(bron);
    auto metVersie = [&](double versie) {
        std::string bytes = heel;
        std::memcpy(bytes.data() + 11, &versie, 8);
        return bytes;
    };
    // The third row expects two messages, one for the version and one for the duplicate, and is
    // still read whole. The other two end in a refusal with one message.
    const struct {
        const char* naam;
        std::string bytes;
        bool gelezen;
        std::size_t meldingen;
    } gevallen[] = {
        {"beschadigd", heel.substr(0, 900), false, 1},
        {"oude versie", metVersie(15.0), false, 1},
        {"nieuwere versie en dubbele deelnemer", metVersie(33.0), true, 2},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const std::string pad = map.Pad("wedstrijd.zul");
        SchrijfBestand(pad, geval.bytes);
        NaamBijMelding g;
        Programma p(g);
        g.programma = &p;
        // The name of an earlier meet is in place before the load. Finding an empty name at the
        // first message shows that it is cleared before anything is reported.
        p.BestandsNaam = map.Pad("vorige.zul");
        const auto r = Openen(p, pad);
        EXPECT_EQ(r.Gelezen(), geval.gelezen);
        ASSERT_EQ(g.gezien.size(), geval.meldingen);
        for (const auto& [tekst, naam] : g.gezien) {
            EXPECT_EQ(naam, "") << tekst;
        }
        EXPECT_EQ(p.BestandsNaam, geval.gelezen ? pad : "");
        // Loading writes nothing, so the folder holds just the file that was put there.
        EXPECT_EQ(map.Namen(), std::vector<std::string>{"wedstrijd.zul"});
    }
}

// Unlike the progress of writing, the steps of the repair do run up to their maximum: 1 to 5 of 5.
// The callback is handed over in LeesOpties, so a load without options simply reports no progress.
TEST(Meetbestand, HerstelMeldtZijnVoortgang) {
    ScriptedGebruiker g;
    Programma bron(g);
    VulVolledigeWedstrijd(*bron.Wedstrijd);
    std::vector<std::pair<int, int>> stappen;
    LeesOpties opties;
    opties.herstelVoortgang = [&](int stap, int maximum) { stappen.emplace_back(stap, maximum); };
    Programma p(g);
    ASSERT_TRUE(LeesWedstrijdUitBytes(p, WedstrijdBytes(bron), opties).Gelezen());
    EXPECT_EQ(stappen, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

// ---- saving safely ----

// A save removes the temporaries of its targets (the meet and its backup)
// that a killed save left behind, and leaves those of a process that still
// runs and those of other files.
TEST(Meetbestand, OpslaanRuimtVerlatenTijdelijkeBestandenOp) {
    TijdelijkeMap map;
    // The child ends at once and so supplies the id of a process that no longer exists. It leaves
    // through _exit, which skips the exit handlers and the buffered output it inherited from the
    // test process.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        ::_exit(0);
    }
    // Until it is waited for, a finished child still holds its process id and would look alive.
    ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);
    const std::string dood = std::to_string(kind);
    // The parent of the test process is still running, so its id stands for a save that may be in
    // progress.
    const std::string levend = std::to_string(::getppid());
    // A temporary is named after its target, with a leading dot, followed by the process id and a
    // number. The last row has no process id in that place, so no owner can be found dead and the
    // file stays.
    const struct {
        std::string naam;
        bool blijft;
    } gevallen[] = {
        {".wedstrijd.zul.tmp-" + dood + "-0", false},
        {".wedstrijd.zul.tmp-" + dood + "-17", false},
        {".wedstrijd.zul.bak.tmp-" + dood + "-1", false},
        {".wedstrijd.zul.tmp-" + levend + "-0", true},
        {".ander.zul.tmp-" + dood + "-0", true},
        {".wedstrijd.zul.tmp-geen-getal", true},
    };
    for (const auto& geval : gevallen) {
        SchrijfBestand(map.Pad(geval.naam), "half geschreven");
    }
    ScriptedGebruiker g;
    Programma p(g);
    ASSERT_TRUE(SchrijfWedstrijd(p, map.Pad("wedstrijd.zul")));
    std::vector<std::string> verwacht = {"wedstrijd.zul", "wedstrijd.zul.bak"};
    for (const auto& geval : gevallen) {
        if (geval.blijft) {
            verwacht.push_back(geval.naam);
        }
    }
    // Namen returns a sorted list, and the added names have to take their place in it.
    std::sort(verwacht.begin(), verwacht.end());
    EXPECT_EQ(map.Namen(), verwacht);
}

// Each errno gives a Dutch cause, and several share one. A value without a text of its own, such
// as EFBIG, falls back to its number and the text of strerror. The complete message is compared
// letter for letter, so a change of wording has to be made here as well.
TEST(Meetbestand, OorzaakVanEenSchrijffoutInHetNederlands) {
    const struct {
        int fout;
        std::string oorzaak;
    } gevallen[] = {
        {ENOSPC, "de schijf is vol"},
        {EDQUOT, "de schijf is vol"},
        {EROFS, "alleen lezen"},
        {EACCES, "geen toestemming"},
        {EPERM, "geen toestemming"},
        {EIO, "een leesfout of schrijffout van de schijf"},
        {ENOENT, "de map bestaat niet"},
        {ENOTDIR, "de map bestaat niet"},
        {EISDIR, "het is een map"},
        {ENAMETOOLONG, "de naam is te lang"},
        {EFBIG, "systeemfout " + std::to_string(EFBIG) + " (" + std::strerror(EFBIG) + ")"},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(FoutOorzaak(geval.fout), geval.oorzaak) << geval.fout;
    }
    EXPECT_EQ(OpslaanMisluktTekst("a.zul", "de schijf is vol"),
              "Het opslaan is misluk. maak een kopie van de bakup-file <a.zul.bak> en open deze "
              "vervolgens (oorzaak: de schijf is vol)");
}

TEST(Meetbestand, MisluktOpslaanLaatVorigeBestandenStaan) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    VulVolledigeWedstrijd(*p.Wedstrijd);
    const std::string pad = map.Pad("wedstrijd.zul");
    ASSERT_TRUE(SchrijfWedstrijd(p, pad));
    const std::string vorige = LeesBestand(pad);

    // The disk refuses more than 100 bytes: the first copy fails, so the
    // file and its backup are still the previous save.
    p.Wedstrijd->Naam = "Gewijzigd";
    p.Gewijzigd = 1;
    // Writing past RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with EFBIG instead. Lowering only the soft limit keeps it possible
    // to raise it again without privileges.
    rlimit oud{};
    getrlimit(RLIMIT_FSIZE, &oud);
    auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = oud;
    klein.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &klein);
    const bool gelukt = SchrijfWedstrijd(p, pad);
    // Limit and signal are put back before the first check, because the limit holds for each file
    // the process writes, including a report of the test run.
    setrlimit(RLIMIT_FSIZE, &oud);
    std::signal(SIGXFSZ, vorigSignaal);

    EXPECT_FALSE(gelukt);
    // The program's message, followed by the cause of the failed write.
    EXPECT_EQ(g.teksten(), std::vector<std::string>{OpslaanMisluktTekst(pad, FoutOorzaak(EFBIG))});
    EXPECT_EQ(g.berichten()[0].soort, Soort::Gewoon);
    EXPECT_EQ(g.teksten()[0], "Het opslaan is misluk. maak een kopie van de bakup-file <" + pad +
                                  ".bak> en open deze vervolgens (oorzaak: " + FoutOorzaak(EFBIG) +
                                  ")");
    EXPECT_EQ(LeesBestand(pad), vorige);
    EXPECT_EQ(LeesBestand(pad + ".bak"), vorige);
    // Gewijzigd stays 1, so the program still knows that there are changes to save. The list of
    // names shows that the half-written temporary is gone too.
    EXPECT_EQ(p.Gewijzigd, 1);
    EXPECT_EQ(map.Namen(), (std::vector<std::string>{"wedstrijd.zul", "wedstrijd.zul.bak"}));
}

TEST(Meetbestand, OpslaanOpEenMapOfInEenOntbrekendeMapMislukt) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    const std::string alsMap = map.Pad("map.zul");
    // A folder stands where the file should go; the attempt must fail and leave the folder as it
    // was.
    fs::create_directory(alsMap);
    EXPECT_FALSE(SchrijfWedstrijd(p, alsMap));
    EXPECT_TRUE(fs::is_directory(alsMap));
    const std::string nergens = map.Pad("nergens/wedstrijd.zul");
    EXPECT_FALSE(SchrijfWedstrijd(p, nergens));
    // Both failures use the same message and differ in the path and the cause, a folder as target
    // against a parent folder that does not exist.
    EXPECT_EQ(g.teksten(), (std::vector<std::string>{
                               OpslaanMisluktTekst(alsMap, FoutOorzaak(EISDIR)),
                               OpslaanMisluktTekst(nergens, FoutOorzaak(ENOENT)),
                           }));
}

// The meet file is written but its backup cannot be: the meet is saved,
// and the message says so instead of sending the user to the old backup.
TEST(Meetbestand, MisluktBackupMeldtDatDeWedstrijdOpgeslagenIs) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    const std::string pad = map.Pad("half.zul");
    // A folder under the name of the backup makes that step fail, while the meet file itself can
    // still be written.
    fs::create_directory(pad + ".bak");
    p.Gewijzigd = 1;
    // The result is true and Gewijzigd goes to 0 because the meet file counts. The user gets a
    // Waarschuwing, where a failed save gives a message of the kind Gewoon.
    EXPECT_TRUE(SchrijfWedstrijd(p, pad));
    EXPECT_EQ(LeesBestand(pad).size(), 214u);
    EXPECT_EQ(p.Gewijzigd, 0);
    ASSERT_EQ(g.berichten().size(), 1u);
    EXPECT_EQ(g.berichten()[0].soort, Soort::Waarschuwing);
    EXPECT_EQ(g.teksten()[0],
              "De wedstrijd is opgeslagen in " + pad + ", maar de bakup-file <" + pad +
                  ".bak> kon niet worden gemaakt (oorzaak: " + "het is een map" + ").");
    EXPECT_EQ(map.Namen(), (std::vector<std::string>{"half.zul", "half.zul.bak"}));
}

// A meet of several blocks is written a block at a time and its backup
// copied from the file: both hold exactly the writer's bytes.
TEST(Meetbestand, GroteWedstrijdStaatGelijkInBestandEnBackup) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    auto c = std::make_unique<TCategorie>("Senioren");
    auto& ploeg = *c->Ploegen.emplace_back(std::make_unique<TPloeg>("", 0));
    auto o = std::make_unique<TOnderdeel>("Kogel");
    // 12000 participants of 193 bytes make 2316000, which alone is more than the 2097152 asserted
    // below. The entries come on top of that.
    for (std::int32_t s = 1; s <= 12000; ++s) {
        Deelnemer(ploeg, s, "Deelnemer " + std::to_string(s), "Senioren");
        Inschrijving(*o, s).Prestatie = std::to_string(s % 20) + ".00";
    }
    c->Onderdelen.push_back(std::move(o));
    p.Wedstrijd->Categorieen.push_back(std::move(c));
    const std::string pad = map.Pad("groot.zul");
    ASSERT_TRUE(SchrijfWedstrijd(p, pad));
    // The bytes are made again from the same model after the save, so they are an independent copy
    // to compare both files with.
    const std::string bytes = WedstrijdBytes(p);
    ASSERT_GT(bytes.size(), std::size_t{2} << 20);
    // EXPECT_TRUE on the comparison, since EXPECT_EQ would print megabytes of binary text when the
    // two differ.
    EXPECT_TRUE(LeesBestand(pad) == bytes);
    EXPECT_TRUE(LeesBestand(pad + ".bak") == bytes);
    EXPECT_TRUE(g.berichten().empty());
}

// The save follows the link: the file it points to gets the new contents, and the link stays a
// link. Replacing the given path itself would turn the link into a plain file and leave the old
// contents in the real one.
TEST(Meetbestand, OpslaanViaEenLinkVervangtHetEchteBestand) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    const std::string echt = map.Pad("echt.zul");
    SchrijfBestand(echt, "oud");
    fs::create_symlink(echt, map.Pad("link.zul"));
    ASSERT_TRUE(SchrijfWedstrijd(p, map.Pad("link.zul")));
    EXPECT_TRUE(fs::is_symlink(map.Pad("link.zul")));
    EXPECT_EQ(LeesBestand(echt).size(), 214u);
}

TEST(Meetbestand, OpslaanOpslaanAlsEnOpenen) {
    TijdelijkeMap map;
    ScriptedGebruiker g;
    Programma p(g);
    VulVolledigeWedstrijd(*p.Wedstrijd);

    // Never saved: without a name nothing is written; cancel writes nothing.
    EXPECT_FALSE(Opslaan(p));
    // The callback is asked for a name when the meet has none, and an empty optional means cancel.
    EXPECT_FALSE(Opslaan(p, [] { return std::optional<std::string>(); }));
    EXPECT_TRUE(map.Namen().empty());

    const std::string pad = map.Pad("club.zul");
    p.Gewijzigd = 1;
    EXPECT_TRUE(Opslaan(p, [&] { return std::optional<std::string>(pad); }));
    EXPECT_EQ(p.BestandsNaam, pad);
    EXPECT_EQ(p.Gewijzigd, 0);

    // Save as to a place that fails keeps the old name.
    EXPECT_FALSE(OpslaanAls(p, map.Pad("nergens/club.zul")));
    // The name changes only when the save succeeds, so a following Opslaan still goes to club.zul.
    EXPECT_EQ(p.BestandsNaam, pad);

    // The clubs and members are reloaded from the sysfiles folder.
    const std::string sysfiles = map.Pad("sysfiles");
    fs::create_directory(sysfiles);
    ASSERT_TRUE(SchrijfVerenigingen(sysfiles + "/" + kVerenigingenBestand, 3,
                                    {THVerenigingen{"12345", "AV Voorbeeld"}}));
    Programma q(g);
    // q starts out as changed, so the zeros below show that Openen resets both fields.
    q.Gewijzigd = 1;
    q.PaginaWijziging = 3;
    LeesOpties opties;
    opties.SysfilesMap = sysfiles;
    const auto r = Openen(q, pad, opties);
    ASSERT_TRUE(r.Gelezen());
    EXPECT_EQ(q.BestandsNaam, pad);
    EXPECT_EQ(q.Gewijzigd, 0);
    EXPECT_EQ(q.PaginaWijziging, 0);
    EXPECT_EQ(q.BestandGeladen, 1);
    EXPECT_EQ(q.Wedstrijd->Naam, "Clubkampioenschappen Zoë €");
    EXPECT_FALSE(q.Chronoloog.empty());
    // The meet file holds no list of clubs, so this one has come from the folder given in
    // SysfilesMap.
    ASSERT_EQ(q.Verenigingen.size(), 1u);
    EXPECT_EQ(q.Verenigingen[0].Naam, "AV Voorbeeld");
}

} // namespace
} // namespace zul
