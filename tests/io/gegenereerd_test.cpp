// The files the build generates: the shipped reference files and the
// sample meet must load as the program loads them, without a message.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "events/series.h"
#include "io/meetbestand.h"
#include "io/referentie.h"
#include "model/chronoloog.h"
#include "notation/prestatie.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;
using test::ScriptedGebruiker;

// Gives an empty path when the variable is not set, which the fixture takes as the sign to skip.
// The check on null is needed because a path cannot be made from a null pointer.
fs::path ProgrammaMap() {
    const char* map = std::getenv("ZUL_BINARY_DIR");
    return map ? fs::path(map) / "bin" : fs::path();
}

// Without the variable this would be a bare "sysfiles" relative to the working folder, so it
// counts on the fixture having skipped the test.
std::string SysfilesMap() { return (ProgrammaMap() / "sysfiles").string(); }

// The names of the points tables, as the shipped catalogues must use them.
const std::set<std::string>& TabelNamen() {
    // Built once, on first use, by a lambda called on the spot, and shared by reference
    // afterwards. It comes to 34 names: two times 7 classes and 8 groups, plus 4 for adults.
    static const std::set<std::string> namen = [] {
        std::set<std::string> n;
        for (const char* sekse : {"Jongens", "Meisjes"}) {
            for (const char* klasse : {"pupillen A", "pupillen B", "pupillen C", "junioren A",
                                       "junioren B", "junioren C", "junioren D"}) {
                n.insert(std::string(sekse) + " " + klasse);
            }
            for (int groep = 1; groep <= 8; ++groep) {
                n.insert(std::string(sekse) + " Groep " + std::to_string(groep));
            }
        }
        for (const char* naam :
             {"Mannen Senioren", "Vrouwen Senioren", "Mannen Masters", "Vrouwen Masters"}) {
            n.insert(naam);
        }
        return n;
    }();
    return namen;
}

class Gegenereerd : public ::testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running, so the tests need no check of
        // their own.
        if (ProgrammaMap().empty()) {
            GTEST_SKIP() << "ZUL_BINARY_DIR is not set (run through ctest)";
        }
    }
};

struct CatalogusGeval {
    const char* Bestand;
    // Serves twice: it tells the reader whether events follow each category, and it is what the
    // test expects to find.
    bool MetOnderdelen;
};

// The competition test picks its files from this table by the letters "comp" in the name, so a new
// competition catalogue is covered there by its name alone.
constexpr CatalogusGeval kCatalogi[] = {
    {"categorieen.zdl", false}, {"vetcomp.zdl", true},    {"sencompe1.zdl", true},
    {"sencomp2.zdl", true},     {"juncompa.zdl", true},   {"juncompb.zdl", true},
    {"juncompc.zdl", true},     {"onderdelen.zdl", true}, {"indoorond.zdl", true},
};

TEST_F(Gegenereerd, ElkeCatalogusLaadtHeel) {
    for (const CatalogusGeval& c : kCatalogi) {
        // A new list for each file, or categories left from the previous one could hide a file
        // that gives none.
        CategorieLijst lijst;
        const ReferentieUitkomst u =
            LeesCatalogus(SysfilesMap() + "/" + c.Bestand, c.MetOnderdelen, lijst);
        ASSERT_EQ(u.Status, ReferentieStatus::Gelezen) << c.Bestand << ": " << u.Fout;
        EXPECT_GE(u.Versie, 32.0) << c.Bestand;
        EXPECT_FALSE(lijst.empty()) << c.Bestand;
        for (const auto& categorie : lijst) {
            // Works both ways: with events, no category may be without them; without events, none
            // may have one.
            EXPECT_EQ(categorie->Onderdelen.empty(), !c.MetOnderdelen)
                << c.Bestand << ": " << categorie->Naam;
        }
    }
}

TEST_F(Gegenereerd, CategorieNamenPassenBijDePuntentabellen) {
    CategorieLijst lijst;
    ASSERT_EQ(LeesCatalogus(SysfilesMap() + "/categorieen.zdl", false, lijst).Status,
              ReferentieStatus::Gelezen);
    std::set<std::string> gevonden;
    for (const auto& c : lijst) {
        EXPECT_TRUE(TabelNamen().contains(c->Naam.str())) << c->Naam;
        gevonden.insert(c->Naam.str());
        // The automatic category choice matches men against 1, women against 0.
        const bool man =
            c->Naam.str().starts_with("Jongens") || c->Naam.str().starts_with("Mannen");
        EXPECT_EQ(c->Geslacht, man ? 1 : 0) << c->Naam;
        // The two calls get different second values, -1 and -2, so that the check fails if both
        // simply hand these back: -1 is not at most -2.
        EXPECT_LE(GetalOf(c->LeeftijdVan.str(), -1), GetalOf(c->LeeftijdTot.str(), -2)) << c->Naam;
    }
    // The loop shows that no name is unknown; this shows that no points table is left without a
    // category.
    EXPECT_EQ(gevonden, TabelNamen());
}

TEST_F(Gegenereerd, CompetitieCategorieenVindenHunPuntentabel) {
    for (const CatalogusGeval& c : kCatalogi) {
        if (!c.MetOnderdelen ||
            std::string_view(c.Bestand).find("comp") == std::string_view::npos) {
            continue;
        }
        CategorieLijst lijst;
        LeesCatalogus(SysfilesMap() + "/" + c.Bestand, true, lijst);
        for (const auto& categorie : lijst) {
            // A category marked as self-made has a name of its own and finds its points table
            // through the category it is set equal to.
            const std::string& naam = categorie->ZelfAangemaakt == 1
                                          ? categorie->GelijkAanCategorie.str()
                                          : categorie->Naam.str();
            EXPECT_TRUE(TabelNamen().contains(naam)) << c.Bestand << ": " << categorie->Naam;
            for (const auto& o : categorie->Onderdelen) {
                // Together with the next check this keeps 1 <= counting <= allowed: no team can be
                // asked for more counting athletes than it may enter.
                EXPECT_GE(o->MaxAantalDeelnemers, o->TellendAantalDeelnemers) << o->Naam;
                EXPECT_GE(o->TellendAantalDeelnemers, 1) << o->Naam;
            }
        }
    }
}

TEST_F(Gegenereerd, OnderdelenCatalogiHebbenVersie30EnMeerkampenMetDelen) {
    for (const char* bestand : {"onderdelen.zdl", "indoorond.zdl"}) {
        CategorieLijst lijst;
        const ReferentieUitkomst u =
            LeesCatalogus(SysfilesMap() + "/" + bestand, true, lijst, kOudsteOnderdelenVersie);
        ASSERT_EQ(u.Status, ReferentieStatus::Gelezen) << bestand;
        EXPECT_GE(u.Versie, 30.0);
        int meerkampen = 0;
        int metRondes = 0;
        for (const auto& c : lijst) {
            // The category "*" has no points table but is looked up by that name in the program,
            // so it is allowed here beside the table names.
            EXPECT_TRUE(c->Naam == "*" || TabelNamen().contains(c->Naam.str())) << c->Naam;
            for (const auto& o : c->Onderdelen) {
                // Tries the notation with an empty result; notation 0 is ruled out separately by
                // the next check.
                EXPECT_TRUE(ControleerWaarde("", o->Prestatiegrootheid)) << o->Naam;
                EXPECT_NE(o->Prestatiegrootheid, 0) << c->Naam << ": " << o->Naam;
                // Sub-events mean different things: parts in a combined event, rounds in an event
                // with heats. A plain event may have none, which the last branch checks.
                if (o->IsMeerkamp == 1) {
                    ++meerkampen;
                    EXPECT_EQ(o->TypeOnderdeel, Type::Meerkamp);
                    EXPECT_FALSE(o->Onderdelen.empty()) << c->Naam << ": " << o->Naam;
                    for (const auto& deel : o->Onderdelen) {
                        EXPECT_EQ(deel->IsMeerkamp, 1) << o->Naam << ": " << deel->Naam;
                        EXPECT_NE(deel->TypeOnderdeel, Type::Meerkamp);
                    }
                } else if (o->TypeSeries > 0) {
                    ++metRondes;
                    EXPECT_EQ(o->Finale, 1);
                    // The final is the last of the rounds and is named after its event, for
                    // instance "100m - finale".
                    EXPECT_EQ(o->Onderdelen.back()->Naam, o->Naam + " - finale");
                } else {
                    EXPECT_TRUE(o->Onderdelen.empty()) << o->Naam;
                }
            }
        }
        // Without these two counts the checks above would also pass on a catalogue that has no
        // such events at all.
        EXPECT_GT(meerkampen, 0) << bestand;
        EXPECT_GT(metRondes, 0) << bestand;
    }
}

// The program's own loading rules on the shipped folder: no message for
// any kind of meet.
TEST_F(Gegenereerd, HetProgrammaLaadtZeZonderMelding) {
    ScriptedGebruiker g;
    Programma p(g);
    for (std::uint8_t keuze = 1; keuze <= 7; ++keuze) {
        p.Wedstrijd->WedstrijdType = 1;
        p.Wedstrijd->CompetitieKeuze = keuze;
        LaadCategorieCatalogus(p, SysfilesMap());
        EXPECT_FALSE(p.CategorieCatalogus.empty()) << int(keuze);
        // Choice 7 loads categories without events, the choices 1 to 6 bring their events along.
        // The cast to int makes a failure show a number, since a uint8_t prints as a character.
        EXPECT_EQ(p.CategorieCatalogus[0]->Onderdelen.empty(), keuze == 7) << int(keuze);
    }
    for (const int locatie : {0, 1}) {
        p.Wedstrijd->Locatie = static_cast<std::uint8_t>(locatie);
        LaadOnderdelenCatalogus(p, SysfilesMap());
        EXPECT_GE(p.IndexOnderdelenCatalogus("Mannen Senioren"), 0);
        EXPECT_GE(p.IndexOnderdelenCatalogus("*"), 0);
    }
    LaadVerenigingen(p, SysfilesMap());
    LaadLedenlijst(p, SysfilesMap());
    // The same user object has been there for all loads above, so a single check covers both the
    // catalogues and the two lists.
    EXPECT_TRUE(g.berichten().empty()) << g.teksten().front();

    EXPECT_GE(p.Verenigingen.size(), 30u);
    EXPECT_GE(p.Ledenlijst.size(), 150u);
    EXPECT_FALSE(p.LedenlijstDatum.empty());
    std::set<std::string> codes;
    for (const auto& v : p.Verenigingen) {
        EXPECT_EQ(v.Code.size(), 5u);
        // The insertion fails on a code that is already in the set, which finds doubles. The set
        // is needed complete further on, to check that each member belongs to a known club.
        EXPECT_TRUE(codes.insert(v.Code.str()).second) << "twice: " << v.Code;
    }
    std::set<std::int32_t> nummers;
    std::set<int> geslachten;
    for (const auto& lid : p.Ledenlijst) {
        EXPECT_TRUE(codes.contains(lid.Vereniging.str())) << lid.Achternaam;
        EXPECT_TRUE(nummers.insert(lid.Licentienummer).second) << lid.Licentienummer;
        geslachten.insert(lid.Geslacht);
    }
    // Both values must occur and no others, as the category choice matches on exactly 1 and 0.
    EXPECT_EQ(geslachten, (std::set<int>{0, 1}));
}

// ---- The sample meet

struct Telling {
    int Onderdelen = 0;
    int Deelnemers = 0;
    int Meerkampen = 0;
    int MetRondes = 0;
    int Estafettes = 0;
    // Entries with a result filled in, those in parts of combined events included.
    int Uitslagen = 0;
    // Counts entries that have been put in a heat, not the heats themselves.
    int Series = 0;
};

// Every result is valid in its notation, every wind reading valid, and the
// places follow the results within each heat.
void ControleerUitslagen(const TOnderdeel& o, Telling& t) {
    std::map<int, std::vector<const TPrestatie*>> perSerie;
    for (const auto& p : o.Prestaties) {
        EXPECT_TRUE(ControleerWaarde(p->Prestatie.str(), o.Prestatiegrootheid))
            << o.Naam << ": " << p->Prestatie;
        EXPECT_TRUE(ControleerWind(p->Wind.str())) << o.Naam << ": " << p->Wind;
        t.Uitslagen += p->Prestatie.empty() ? 0 : 1;
        t.Series += p->Serie > 0 ? 1 : 0;
        // Entries without a heat land together under 0 and are compared with each other as well.
        perSerie[p->Serie].push_back(p.get());
    }
    for (const auto& [serie, rijen] : perSerie) {
        for (const TPrestatie* a : rijen) {
            for (const TPrestatie* b : rijen) {
                // Compares every pair with real places. Equal places are passed over, and so are
                // entries without a place, such as a DNF with -1.
                if (a->Plaatsing > 0 && b->Plaatsing > 0 && a->Plaatsing < b->Plaatsing) {
                    // The type of event is needed because a lower time is better on the track
                    // while a higher mark is better in a throw; above 0 means the first of the two
                    // is better.
                    EXPECT_GT(VergelijkPrestaties(a->Prestatie.str(), b->Prestatie.str(),
                                                  o.TypeOnderdeel),
                              0)
                        << o.Naam << " heat " << serie << ": " << a->Prestatie << " before "
                        << b->Prestatie;
                }
            }
        }
    }
}

TEST_F(Gegenereerd, VoorbeeldWedstrijdLaadtZonderMelding) {
    ScriptedGebruiker g;
    Programma p(g);
    const std::string pad = (ProgrammaMap() / "bestanden" / "voorbeeld.zul").string();
    const LeesResultaat r = LeesWedstrijd(p, pad);
    ASSERT_TRUE(r.Gelezen()) << r.Melding;
    EXPECT_TRUE(g.berichten().empty()) << g.teksten().front();
    EXPECT_EQ(p.BestandVersie, 32.0);

    const TWedstrijd& w = *p.Wedstrijd;
    EXPECT_FALSE(w.Naam.empty());
    EXPECT_EQ(w.WedstrijdType, 2);
    EXPECT_EQ(w.AantalCategorieen(), 8);
    Telling t;
    std::set<std::int32_t> startnummers;
    for (const auto& c : w.Categorieen) {
        // Stops the test when it fails, as the next line takes the first team without looking.
        ASSERT_EQ(c->AantalPloegen(), 1) << c->Naam;
        for (const auto& d : c->Ploegen[0]->Deelnemers) {
            // The set is made outside the loop over categories, so a start number may occur only
            // once in the whole meet.
            EXPECT_TRUE(startnummers.insert(d->Startnummer).second) << d->Startnummer;
            EXPECT_EQ(d->Categorie, c->Naam);
            EXPECT_GE(d->AantalOnderdelen, 1) << d->Startnummer;
            ++t.Deelnemers;
        }
        for (const auto& o : c->Onderdelen) {
            ++t.Onderdelen;
            ControleerUitslagen(*o, t);
            if (o->IsMeerkamp == 1) {
                ++t.Meerkampen;
                for (const auto& deel : o->Onderdelen) {
                    // Parts keep their entries in the same order as the combined event: row i is
                    // the same athlete in both. The sizes are compared first so that the index
                    // stays within bounds.
                    ASSERT_EQ(deel->Prestaties.size(), o->Prestaties.size());
                    for (std::size_t i = 0; i < o->Prestaties.size(); ++i) {
                        EXPECT_EQ(deel->Prestaties[i]->Startnummer, o->Prestaties[i]->Startnummer);
                    }
                    ControleerUitslagen(*deel, t);
                }
            }
            // Counts only events whose last round has entries, so a final that was set up but
            // never filled does not help to reach the minimum.
            if (o->TypeSeries > 0 && !o->Onderdelen.back()->Prestaties.empty()) {
                ++t.MetRondes;
            }
            if (o->IsEstafette() && !o->EstafettePloegen.empty()) {
                ++t.Estafettes;
                for (const auto& e : o->Prestaties) {
                    // The team number is an index into the relay teams of the event, so it has to
                    // stay below their number.
                    EXPECT_LT(e->PloegNummer,
                              static_cast<std::int32_t>(o->EstafettePloegen.size()));
                    EXPECT_GE(e->EstafettePositie, 1);
                }
            }
        }
    }
    // Lower limits and not exact counts, so the sample can grow. They make sure it still shows
    // each kind of event.
    EXPECT_GE(t.Onderdelen, 40);
    EXPECT_GE(t.Deelnemers, 140);
    EXPECT_GE(t.Meerkampen, 1);
    EXPECT_GE(t.MetRondes, 1);
    EXPECT_GE(t.Estafettes, 1);
    EXPECT_GT(t.Uitslagen, 100);
    EXPECT_GT(t.Series, 200);
}

// The step menu follows the schedule, which orders start times as texts:
// the sample's times must come out in the order of the clock. And no heat
// holds more athletes than the heat assignment would put in it.
TEST_F(Gegenereerd, VoorbeeldWedstrijdSchemaEnSeriesKloppen) {
    ScriptedGebruiker g;
    Programma p(g);
    ASSERT_TRUE(
        LeesWedstrijd(p, (ProgrammaMap() / "bestanden" / "voorbeeld.zul").string()).Gelezen());
    BouwChronoloog(p);
    ASSERT_FALSE(p.Chronoloog.empty());
    // Starts below zero so that a first time of 0.00 passes too.
    int vorige = -1;
    for (const THChronoloog& r : p.Chronoloog) {
        if (IsGeenTijdstip(r.Tijdstip)) {
            continue;
        }
        const std::string t = r.Tijdstip;
        const std::size_t punt = t.find('.');
        ASSERT_NE(punt, std::string::npos) << t;
        // Turns 11.05 into 11 * 60 + 5 = 665 minutes, to compare by the clock and not by text.
        const int minuten = std::stoi(t.substr(0, punt)) * 60 + std::stoi(t.substr(punt + 1));
        // As text "9.30" sorts after "10.00", while its 570 minutes come before 600. Such a time
        // in the sample would fail here.
        EXPECT_GE(minuten, vorige) << r.Categorie << " " << r.Onderdeel << " at " << t;
        vorige = minuten;
    }

    auto controleer = [&](const TOnderdeel& o) {
        // Relays have one entry per runner, so counting entries would not give the number of teams
        // in a heat. Combined events are checked through their parts.
        if (!o.IsLoopOnderdeel() || o.IsEstafette() || o.TypeOnderdeel == Type::Meerkamp) {
            return;
        }
        const int max = MaxAantalPerSerie(*p.Wedstrijd, static_cast<int>(o.Prestaties.size()), o);
        std::map<int, int> perSerie;
        for (const auto& e : o.Prestaties) {
            // Adding 0 still creates the key, so heat 0 appears in the map with a count of 0 and
            // meets the limit.
            perSerie[e->Serie] += e->Serie > 0 ? 1 : 0; // heat 0: not yet assigned
        }
        for (const auto& [serie, aantal] : perSerie) {
            EXPECT_LE(aantal, max) << o.Naam << " heat " << serie;
        }
    };
    for (const auto& c : p.Wedstrijd->Categorieen) {
        for (const auto& o : c->Onderdelen) {
            controleer(*o);
            for (const auto& sub : o->Onderdelen) {
                // Rounds and parts of combined events have heats of their own, which the event
                // above them does not show.
                controleer(*sub);
            }
        }
    }
}

} // namespace
} // namespace zul
