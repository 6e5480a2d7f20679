/*
 * Builds small meets in code and compares the exported text with exact expected lines. A template
 * gives the text for each level, from file header to participant line, and the tests vary its
 * placeholders, field widths, sort order, combined event mode and extension. The base fixture
 * holds an open meet and the helpers that fill it; derived fixtures turn it into a combined event,
 * a team competition or an export to a real folder. Most tests go through Regels, which drops
 * empty lines and line ends, so the tests on exact layout look at the raw text or the bytes of the
 * file.
 */
#include "io/export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "io/bestand.h"
#include "io/exportsjabloon.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

namespace fs = std::filesystem;

// A small open meet: one category, a 100 metres with three entries (one
// without a result), built in code so each case sees what it tests.
class ExportTest : public ::testing::Test {
  protected:
    // Has to be declared before p, because members are built in order of declaration and p takes
    // it in its constructor.
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};

    // Start numbers 12, 15 and 3 are entered in that order, which is also the order by result.
    // Sorting by start number gives 3, 12, 15, so the two can be told apart.
    void SetUp() override {
        TWedstrijd& w = *p.Wedstrijd;
        w.Naam = "Zomerspelen";
        w.Datum = "21-06-2026";
        TCategorie& c = Categorie("Junioren B", 1);
        Deelnemer(c, 0, 12, "Jan", "de", "Vries", "AV Snel", "12-05-2009", 1, 1234567);
        Deelnemer(c, 0, 15, "Anna", "", "Smit", "AV Vlug", "2010", 0, 0);
        Deelnemer(c, 0, 3, "Kees", "", "Mol", "AV Snel", "", 1, 0);
        TOnderdeel& o = Onderdeel(c, "100 meter");
        TPrestatie& a = Inschrijving(o, 12, "11.34", 1, 650);
        a.Wind = "+1.2";
        a.Serie = 1;
        a.Baan = 4;
        a.Kwalificatie = 1;
        a.BestePrestatie = "11.50";
        // Code 3 is printed as DQ and code 1 above as Q.
        Inschrijving(o, 15, "11.80", 2, 600).Kwalificatie = 3;
        // An empty result with -1 for place and points stands for an entry without a result.
        Inschrijving(o, 3, "", -1, -1);
    }

    // Teams are numbered from 0, so a team's number is also its index. The returned reference
    // stays good when more categories are added, because the list holds pointers.
    TCategorie& Categorie(const char* naam, int ploegen) {
        p.Wedstrijd->Categorieen.push_back(std::make_unique<TCategorie>(naam));
        TCategorie& c = *p.Wedstrijd->Categorieen.back();
        for (int i = 0; i < ploegen; ++i) {
            c.Ploegen.push_back(std::make_unique<TPloeg>("Ploeg " + std::to_string(i), i));
        }
        return c;
    }
    // The team must already exist: ploeg is the index into the teams and is also stored as text in
    // PloegNummer.
    static TDeelnemer& Deelnemer(TCategorie& c, int ploeg, std::int32_t nummer, const char* voor,
                                 const char* tussen, const char* achter, const char* club,
                                 const char* geboren, std::uint8_t geslacht, std::int32_t lic) {
        auto d = std::make_unique<TDeelnemer>(nummer);
        d->Voornaam = voor;
        d->Tussenvoegsels = tussen;
        d->Achternaam = achter;
        d->Vereniging = club;
        d->Geboortedatum = geboren;
        d->Geslacht = geslacht;
        d->Licentienummer = lic;
        d->Categorie = c.Naam;
        d->PloegNummer = std::to_string(ploeg);
        // The reference is taken before the move. Only the pointer moves into the list, so the
        // participant stays where it is.
        TDeelnemer& r = *d;
        c.Ploegen[static_cast<std::size_t>(ploeg)]->Deelnemers.push_back(std::move(d));
        return r;
    }
    // The defaults describe a running event; quantity 2 is printed as sec.
    static TOnderdeel& Onderdeel(TCategorie& c, const char* naam, std::uint8_t type = Type::Sprint,
                                 std::uint8_t grootheid = 2) {
        c.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        c.Onderdelen.back()->TypeOnderdeel = type;
        c.Onderdelen.back()->Prestatiegrootheid = grootheid;
        return *c.Onderdelen.back();
    }
    static TOnderdeel& Sub(TOnderdeel& hoofd, const char* naam, std::uint8_t type,
                           std::uint8_t grootheid) {
        hoofd.Onderdelen.push_back(std::make_unique<TOnderdeel>(naam));
        hoofd.Onderdelen.back()->TypeOnderdeel = type;
        hoofd.Onderdelen.back()->Prestatiegrootheid = grootheid;
        // The flag is copied from the parent at this moment, so IsMeerkamp must be set on the main
        // event before its parts are added. A later round of an ordinary event stays an ordinary
        // event.
        hoofd.Onderdelen.back()->IsMeerkamp = hoofd.IsMeerkamp;
        return *hoofd.Onderdelen.back();
    }
    // Puts the entry straight into the event without looking for a participant with that number,
    // so the caller has to keep the two in step. ploeg is the team the entry scores for and may
    // differ from the participant's own team.
    static TPrestatie& Inschrijving(TOnderdeel& o, std::int32_t nummer, const char* prestatie,
                                    std::int32_t plaats, std::int32_t punten,
                                    std::int32_t ploeg = 0) {
        o.Prestaties.push_back(std::make_unique<TPrestatie>(nummer));
        TPrestatie& r = *o.Prestaties.back();
        r.Prestatie = prestatie;
        r.Plaatsing = plaats;
        r.Punten = punten;
        r.PloegNummer = ploeg;
        return r;
    }
    // Looks up the first event of the first category, which is the 100 metres only as long as the
    // fixture has not removed it.
    TOnderdeel& Honderd() const { return *p.Wedstrijd->Categorie(0)->Onderdeel(0); }

    // A template that writes only the participant lines.
    static ExportSjabloon Deelnemers(const char* regel, int velden, int sortering) {
        // velden is 1 for values at their own length and 0 for fixed widths. sortering runs from 0
        // to 4, in the order DeVijfSorteringen lists.
        ExportSjabloon s;
        s.Deelnemer = regel;
        s.Velden = velden;
        s.Sortering = sortering;
        return s;
    }
    // The lines of an export without the empty ones.
    std::vector<std::string> Regels(const ExportSjabloon& s) {
        std::vector<std::string> r;
        // Template lines that are left empty still come out as empty lines, and these would hide
        // the ones under test. The carriage return is dropped as well, so a test that uses this
        // function says nothing about line ends.
        std::istringstream in(ExportTekst(p, s));
        for (std::string regel; std::getline(in, regel);) {
            if (!regel.empty() && regel.back() == '\r') {
                regel.pop_back();
            }
            if (!regel.empty()) {
                r.push_back(regel);
            }
        }
        return r;
    }
};

using Regelsoort = std::string ExportSjabloon::*;

TEST_F(ExportTest, ElkePlaatshouderOpZijnNiveauInBeideVeldkeuzes) {
    struct Geval {
        // A pointer to a member lets one table place each token in a different line of the
        // template.
        Regelsoort regel;
        const char* token;
        const char* vrij; // "De lengte van de velden beperken tot tekst"
        const char* vast; // "De lengte van de velden maximaliseren"
    };
    const Geval gevallen[] = {
        {&ExportSjabloon::BestandsBegin, "[wedstrijdnaam]", "Zomerspelen",
         "Zomerspelen                   "},
        {&ExportSjabloon::BestandsBegin, "[wedstrijddatum]", "21-06-2026", "21-06-2026"},
        {&ExportSjabloon::CategorieBegin, "[naamcategorie]", "Junioren B",
         "Junioren B                    "},
        {&ExportSjabloon::OnderdeelBegin, "[naamonderdeel]", "100 meter",
         "100 meter                     "},
        {&ExportSjabloon::OnderdeelBegin, "[aantaldeelnemersonderdeel]", "3", "3         "},
        {&ExportSjabloon::Deelnemer, "[voornaam]", "Jan", "       Jan"},
        {&ExportSjabloon::Deelnemer, "[tussenvoegsel]", "de", "        de"},
        {&ExportSjabloon::Deelnemer, "[achternaam]", "Vries", "Vries                         "},
        {&ExportSjabloon::Deelnemer, "[naamdeelnemer]", "Jan de Vries",
         "Jan de Vries                  "},
        {&ExportSjabloon::Deelnemer, "[geslacht]", "m", " m"},
        {&ExportSjabloon::Deelnemer, "[licentienummer]", "1234567", "1234567"},
        {&ExportSjabloon::Deelnemer, "[startnummer]", "12", "   12"},
        {&ExportSjabloon::Deelnemer, "[serienummer]", "1", "  1"},
        {&ExportSjabloon::Deelnemer, "[baannummer]", "4", "   4"},
        {&ExportSjabloon::Deelnemer, "[wind]", "+1.2", " +1.2"},
        {&ExportSjabloon::Deelnemer, "[plaats]", "1", "1    "},
        {&ExportSjabloon::Deelnemer, "[punten]", "650", "   650"},
        {&ExportSjabloon::Deelnemer, "[kwalificatie]", "Q", "Q"},
        {&ExportSjabloon::Deelnemer, "[geboortedatum]", "12-05-2009", " 12-05-2009"},
        {&ExportSjabloon::Deelnemer, "[geboortejaar]", "2009", " 2009"},
        {&ExportSjabloon::Deelnemer, "[vereniging]", "AV Snel", "AV Snel                       "},
        {&ExportSjabloon::Deelnemer, "[verenigingsnaam]", "AV Snel",
         "AV Snel                       "},
        {&ExportSjabloon::Deelnemer, "[prestatie]", "11.34", "      11.34"},
        {&ExportSjabloon::Deelnemer, "[bestePrestatie]", "11.50", "      11.50"},
        {&ExportSjabloon::Deelnemer, "[naamonderdeel]", "100 meter",
         "100 meter                     "},
        {&ExportSjabloon::Deelnemer, "[prestatiegrootheid]", "sec", "sec"},
        // Outside its level a token is left out, or kept as it is in a
        // participant line.
        {&ExportSjabloon::BestandsBegin, "[naamcategorie]", "", ""},
        {&ExportSjabloon::CategorieBegin, "[wedstrijdnaam]", "", ""},
        {&ExportSjabloon::OnderdeelBegin, "[startnummer]", "", ""},
        {&ExportSjabloon::Deelnemer, "[wedstrijdnaam]", "[wedstrijdnaam]", "[wedstrijdnaam]"},
        {&ExportSjabloon::Deelnemer, "[onbekend]", "[onbekend]", "[onbekend]"},
        {&ExportSjabloon::BestandsBegin, "[onbekend]", "", ""},
        {&ExportSjabloon::OnderdeelEind, "[naamonderdeel]", "", ""},
        {&ExportSjabloon::CategorieEind, "[naamcategorie]", "", ""},
        {&ExportSjabloon::BestandsEind, "[wedstrijdnaam]", "", ""},
    };
    for (const Geval& g : gevallen) {
        // 1 is compared with vrij and 0 with vast. Names are filled with blanks on the right, up
        // to 30 characters, while numbers such as the start number are filled on the left.
        for (int velden : {1, 0}) {
            ExportSjabloon s;
            s.Velden = velden;
            // The bars make padding visible and keep the line from being empty. When a token is
            // left out the result is two bars, which Regels keeps, so the first line is still the
            // one under test.
            s.*g.regel = std::string("|") + g.token + "|";
            const std::vector<std::string> regels = Regels(s);
            ASSERT_FALSE(regels.empty()) << g.token;
            // The first line is the first written row: Jan de Vries, the winner.
            EXPECT_EQ(regels.front(), std::string("|") + (velden == 1 ? g.vrij : g.vast) + "|")
                << g.token << " velden " << velden;
        }
    }
}

TEST_F(ExportTest, PuntkommaRegelVrijEnMetVasteBreedte) {
    const char* regel = "[startnummer];[naamdeelnemer];[prestatie]";
    // With fixed widths the same line has fields of 5, 30 and 11 characters, and the semicolons
    // from the template stay between them.
    EXPECT_EQ(Regels(Deelnemers(regel, 1, 0)).front(), "12;Jan de Vries;11.34");
    EXPECT_EQ(Regels(Deelnemers(regel, 0, 0)).front(),
              "   12;Jan de Vries                  ;      11.34");
}

TEST_F(ExportTest, PlaatsIsDePositieInDeGeschrevenVolgorde) {
    // By result: the row without a place comes last and gets no place, in
    // neither field choice.
    EXPECT_EQ(Regels(Deelnemers("[startnummer]:[plaats]|", 1, 0)),
              (std::vector<std::string>{"12:1|", "15:2|", "3:|"}));
    // The missing place still takes up its five blanks when widths are fixed.
    EXPECT_EQ(Regels(Deelnemers("[startnummer]:[plaats]|", 0, 0)).back(), "    3:     |");
    // By start number the position in that order, not the place.
    EXPECT_EQ(Regels(Deelnemers("[startnummer]:[plaats]|", 1, 1)),
              (std::vector<std::string>{"3:|", "12:2|", "15:3|"}));
}

TEST_F(ExportTest, DeVijfSorteringen) {
    TOnderdeel& o = Honderd();
    o.Prestaties[0]->Serie = 2;
    o.Prestaties[0]->Baan = 1;
    o.Prestaties[1]->Serie = 1;
    o.Prestaties[1]->Baan = 5;
    o.Prestaties[1]->BestePrestatie = "11.20";
    o.Prestaties[2]->Serie = 1;
    o.Prestaties[2]->Baan = 3;
    o.Prestaties[2]->BestePrestatie = "12.00";
    const std::vector<std::string> verwacht[] = {
        {"12", "15", "3"}, // result
        {"3", "12", "15"}, // start number
        {"3", "15", "12"}, // heat and lane
        {"15", "3", "12"}, // heat, then result
        {"15", "12", "3"}, // seed
    };
    for (int sortering = 0; sortering < 5; ++sortering) {
        EXPECT_EQ(Regels(Deelnemers("[startnummer]", 1, sortering)),
                  verwacht[static_cast<std::size_t>(sortering)])
            << sortering;
    }
}

// The rows come by start number: 3, 12, 15. A birth date of only "2010" still gives a year, and an
// empty one gives five blanks. The qualification field is one wide, but DQ is written in full. Sex
// 1 is m and 0 is v.
TEST_F(ExportTest, KwalificatieEnOnvolledigeGeboortedatum) {
    EXPECT_EQ(Regels(Deelnemers("[kwalificatie]|[geboortejaar]|[geslacht]", 0, 1)),
              (std::vector<std::string>{" |     | m", "Q| 2009| m", "DQ| 2010| v"}));
}

// A bracket that is not closed does not disturb a closed token earlier on the line: [startnummer]
// is filled in and the rest is copied.
TEST_F(ExportTest, OnafgeslotenHaakIsTekst) {
    ExportSjabloon s = Deelnemers("a [startnummer] [b", 1, 0);
    s.BestandsBegin = "x[wedstrijdnaam";
    const std::vector<std::string> regels = Regels(s);
    EXPECT_EQ(regels[0], "x[wedstrijdnaam");
    EXPECT_EQ(regels[1], "a 12 [b");
}

TEST_F(ExportTest, VolgordeVanDeRegelsEnRegeleinden) {
    ExportSjabloon s = Deelnemers("[startnummer]", 1, 1);
    s.BestandsBegin = "B";
    s.CategorieBegin = "C";
    s.OnderdeelBegin = "O";
    s.OnderdeelEind = "E";
    s.CategorieEind = "F";
    s.BestandsEind = "Z";
    // Compares the raw text, so the CRLF after each line counts here, the last line included.
    EXPECT_EQ(ExportTekst(p, s), "B\r\nC\r\nO\r\n3\r\n12\r\n15\r\nE\r\nF\r\nZ\r\n");
    // A meet without categories gets only the file footer.
    p.Wedstrijd->Categorieen.clear();
    // Even the file header B is left out then.
    EXPECT_EQ(ExportTekst(p, s), "Z\r\n");
}

TEST_F(ExportTest, PogingenBijAllePogingen) {
    TOnderdeel& o = Honderd();
    // This result type makes [prestatie] write the attempts in place of the result 11.34.
    o.UitslagenType = 2;
    for (const char* poging : {"6.10", "x", "6.30", "6.20", "-", "6.40", "6.50"}) {
        o.Prestaties[0]->Pogingen.emplace_back(poging);
    }
    // Seven attempts are stored and six are written, so 6.50 is missing. The cells get no padding
    // although fixed widths are chosen.
    EXPECT_EQ(Regels(Deelnemers("[prestatie]", 0, 0)).front(),
              "<td>6.10</td><td>x</td><td>6.30</td><td>6.20</td><td>-</td><td>6.40</td>");
}

TEST_F(ExportTest, LatereRondesNaHetOnderdeel) {
    TOnderdeel& o = Honderd();
    // Marks the event as one with later rounds, which are held as its sub-events.
    o.Finale = 1;
    TOnderdeel& finale = Sub(o, "Finale 100 meter", Type::Sprint, 2);
    Inschrijving(finale, 15, "11.10", 1, -1);
    Inschrijving(finale, 12, "11.20", 2, -1);
    ExportSjabloon s = Deelnemers("[startnummer] [prestatie]", 1, 0);
    s.OnderdeelBegin = "# [naamonderdeel] ([aantaldeelnemersonderdeel])";
    // The final has its own header with its own count of 2 and is sorted on its own places, so 15
    // comes before 12 there.
    EXPECT_EQ(Regels(s),
              (std::vector<std::string>{"# 100 meter (3)", "12 11.34", "15 11.80", "3 ",
                                        "# Finale 100 meter (2)", "15 11.10", "12 11.20"}));
}

// Adds a combined event of two parts to the base meet and then removes the 100 metres. Number 15
// wins both parts, and the totals are typed in as the sums: 450 + 550 = 1000 and 400 + 500 = 900.
class MeerkampTest : public ExportTest {
  protected:
    void SetUp() override {
        ExportTest::SetUp();
        TCategorie& c = *p.Wedstrijd->Categorie(0);
        TOnderdeel& mk = Onderdeel(c, "Tweekamp", Type::Meerkamp, 15);
        // Must come before the calls to Sub, which copy this flag to the parts.
        mk.IsMeerkamp = 1;
        TOnderdeel& sprint = Sub(mk, "60 meter", Type::Sprint, 2);
        // The exports print this name in its short form, ver.
        TOnderdeel& ver = Sub(mk, "Verspringen", Type::Springen, 10);
        Inschrijving(mk, 12, "", 2, 900);
        Inschrijving(mk, 15, "", 1, 1000);
        Inschrijving(sprint, 12, "8.10", 2, 400);
        Inschrijving(sprint, 15, "7.90", 1, 450);
        Inschrijving(ver, 12, "5.00", 2, 500);
        Inschrijving(ver, 15, "5.20", 1, 550);
        // Only the combined event is wanted here.
        c.Onderdelen.erase(c.Onderdelen.begin());
    }
    // meerkampen is 0 for the separate events, 1 for the block with a row for each athlete, and 2
    // for both. The texts before and after a result are repeated for each part and again for the
    // total.
    static ExportSjabloon Blok(int meerkampen) {
        ExportSjabloon s;
        s.Meerkampen = meerkampen;
        s.OnderdeelBegin = "# [naamonderdeel]";
        s.Deelnemer = "[startnummer] [prestatie]";
        s.MeerkampKopBegin = "Naam";
        s.MeerkampKopVoorOnderdeel = ";";
        s.MeerkampKopEind = ";Totaal";
        s.MeerkampRegelBegin = "[naamdeelnemer]";
        s.MeerkampRegelVoorPrestatie = ";";
        s.MeerkampRegelNaPrestatie = "([prestatiemkptn])";
        return s;
    }
};

TEST_F(MeerkampTest, BlokMetAlleOnderdelenEnHetTotaal) {
    // The rows follow the place in the combined event, so Anna Smit with 1000 points comes first.
    // The total also passes through the text after a result, but has no part points to fill in,
    // which leaves the empty brackets.
    EXPECT_EQ(Regels(Blok(1)), (std::vector<std::string>{
                                   "Naam;60 meter;ver;Totaal",
                                   "Anna Smit;7.90(450);5.20(550);1000 ptn()",
                                   "Jan de Vries;8.10(400);5.00(500);900 ptn()",
                               }));
}

TEST_F(MeerkampTest, LosseOnderdelenEnBeide) {
    // The combined event itself has no result to print, so its lines end in a blank. There 12
    // comes before 15 although 15 has place 1, while the two parts follow their places.
    const std::vector<std::string> los{"# Tweekamp", "12 ",   "15 ",     "# 60 meter", "15 7.90",
                                       "12 8.10",    "# ver", "15 5.20", "12 5.00"};
    EXPECT_EQ(Regels(Blok(0)), los);
    std::vector<std::string> beide = Regels(Blok(2));
    // The block is three lines, a header and two athletes, and is written before the separate
    // events.
    ASSERT_EQ(beide.size(), 3 + los.size());
    EXPECT_EQ(beide[0], "Naam;60 meter;ver;Totaal");
    EXPECT_EQ(std::vector<std::string>(beide.begin() + 3, beide.end()), los);
}

// Sets up a team competition from scratch. The base SetUp is not called, so Meisjes A is the only
// category and its four teams are the only ones.
class CompetitieTest : public ExportTest {
  protected:
    void SetUp() override {
        TWedstrijd& w = *p.Wedstrijd;
        w.WedstrijdType = 1;
        TCategorie& c = Categorie("Meisjes A", 4);
        const char* namen[] = {"AV Vlug", "Smit & Zn", "AV Snel", "AV Rap"};
        // Team totals are set by hand and are not added up from the entries. Two teams have 40,
        // which gives a shared place in the standings.
        const int punten[] = {40, 50, 40, 30};
        for (int i = 0; i < 4; ++i) {
            c.Ploegen[static_cast<std::size_t>(i)]->Naam = namen[i];
            c.Ploegen[static_cast<std::size_t>(i)]->Punten = punten[i];
            Deelnemer(c, i, 100 + i, "A", "", "B", namen[i], "", 0, 0);
        }
        TOnderdeel& o = Onderdeel(c, "Kogelstoten", Type::Werpen, 10);
        Inschrijving(o, 100, "9.00", 2, 40, 0);
        Inschrijving(o, 101, "10.00", 1, 30, 1);
        // Number 102 belongs to team 2 but is entered for team 1. Its 20 points therefore appear
        // with Smit & Zn as 30 + 20, and AV Snel has an empty cell.
        Inschrijving(o, 102, "8.00", 3, 20, 1);
        // An entry with 0 points also leaves its team's cell empty.
        Inschrijving(o, 103, "7.00", 4, 0, 3);
    }
};

TEST_F(CompetitieTest, StandenNaDeVoetAlleenBijUitslagSortering) {
    // What follows the footer; the lines before it are empty here.
    const auto naVoet = [this](const ExportSjabloon& sjabloon) {
        const std::string tekst = ExportTekst(p, sjabloon);
        const auto eind = tekst.find("EIND\r\n");
        EXPECT_NE(eind, std::string::npos);
        // The first character that is not part of a line end must be the start of the footer,
        // which proves that everything before it is blank.
        EXPECT_EQ(tekst.find_first_not_of("\r\n"), eind);
        return tekst.substr(eind);
    };
    ExportSjabloon s;
    s.BestandsEind = "EIND";
    s.Extensie = "txt";
    s.Sortering = 1;
    // Sorted by start number, the export stops at the footer and writes no standings.
    EXPECT_EQ(naVoet(s), "EIND\r\n");
    // A table that is not closed, as the program always wrote it, in text.
    s.Sortering = 0;
    // The two teams with 40 points share place 2, and the next one gets 4. An empty cell is
    // written as a non-breaking space.
    EXPECT_EQ(naVoet(s), "EIND\r\n<table><tr><th colspan=4 align=left>Meisjes A</th></tr>"
                         "<tr><th>Plaats</th><th>Vereniging</th><th>kogel</th><th>Punten</th><tr>"
                         "<tr><td>1</td><td>Smit & Zn</td><td>30 + 20</td><td>50</td></tr>"
                         "<tr><td>2</td><td>AV Vlug</td><td>40</td><td>40</td></tr>"
                         "<tr><td>2</td><td>AV Snel</td><td>&nbsp;</td><td>40</td></tr>"
                         "<tr><td>4</td><td>AV Rap</td><td>&nbsp;</td><td>30</td></tr>");
    // In an HTML file the names are escaped and the tables closed.
    s.Extensie = "HTML";
    // Sorting by heat and then result also brings the standings. The extension in capitals shows
    // that its case does not matter.
    s.Sortering = 3;
    const std::string html = naVoet(s);
    EXPECT_NE(html.find("<th>Punten</th></tr><tr><td>1</td><td>Smit &amp; Zn</td>"),
              std::string::npos);
    // The closing tag is 8 characters long.
    EXPECT_EQ(html.substr(html.size() - 8), "</table>");
    s.Extensie = "csv";
    // In csv an empty cell is really empty, so two semicolons stand side by side, and the
    // ampersand in the name stays as it is.
    EXPECT_EQ(naVoet(s), "EIND\r\nPlaats;Vereniging;kogel;Punten\r\n"
                         "1;Smit & Zn;30 + 20;50\r\n2;AV Vlug;40;40\r\n2;AV Snel;;40\r\n"
                         "4;AV Rap;;30\r\n");
}

// Only the values that are filled in are escaped. The td tags come from the template and stay
// markup, and with extension txt the same values are written as they are.
TEST_F(ExportTest, HtmlUitvoerOntsnaptElkeWaarde) {
    TDeelnemer& jan = *p.Wedstrijd->Categorie(0)->Ploeg(0)->Deelnemer(0);
    jan.Achternaam = "<b>\"Vries\"";
    jan.Vereniging = "Smit & Zn";
    ExportSjabloon s = Deelnemers("<td>[achternaam]</td><td>[vereniging]</td>", 1, 0);
    s.Extensie = "htm";
    EXPECT_EQ(Regels(s).front(), "<td>&lt;b&gt;&quot;Vries&quot;</td><td>Smit &amp; Zn</td>");
    s.Extensie = "txt";
    EXPECT_EQ(Regels(s).front(), "<td><b>\"Vries\"</td><td>Smit & Zn</td>");
}

// The export must leave the user's selection and the result list as it found them.
TEST_F(ExportTest, SelectieEnWerklijstBlijvenZoAlsZeWaren) {
    p.HuidigeCategorie = 0;
    p.HuidigOnderdeel = 0;
    p.HuidigSubOnderdeel = -1;
    // No participant has number 77, so a list refilled by the export and not put back would be
    // noticed.
    p.Uitslagen.assign(1, THUitslagen(77));
    ExportTekst(p, Deelnemers("[startnummer]", 1, 0));
    EXPECT_EQ(p.HuidigeCategorie, 0);
    EXPECT_EQ(p.HuidigOnderdeel, 0);
    EXPECT_EQ(p.HuidigSubOnderdeel, -1);
    ASSERT_EQ(p.Uitslagen.size(), 1u);
    EXPECT_EQ(p.Uitslagen[0].Startnummer, 77);
}

class ExportBestandTest : public ExportTest {
  protected:
    fs::path map_;
    void SetUp() override {
        ExportTest::SetUp();
        // The test name is part of the path, so the tests of this class do not meet in one folder.
        // Whatever an earlier run left there is removed before the folder is made.
        map_ = fs::temp_directory_path() /
               ("zul-export-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(map_);
        fs::create_directories(map_);
    }
    void TearDown() override { fs::remove_all(map_); }
    static std::string Inhoud(const fs::path& pad) {
        std::ifstream in(pad, std::ios::binary);
        // Reads the file byte by byte without conversion, so the tests can compare line ends and
        // Windows-1252 characters; the empty braces are the end of the stream.
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ExportBestandTest, SchrijftWindows1252EnLaatGeenTijdelijkBestand) {
    TPloeg& ploeg = *p.Wedstrijd->Categorie(0)->Ploeg(0);
    ploeg.Deelnemer(0)->Achternaam = "Vriës";
    ploeg.Deelnemer(1)->Achternaam = "Jansen";
    const fs::path doel = map_ / "uitslag.txt";
    {
        std::ofstream oud(doel);
        // The old content must be gone after the export. The block around the stream closes the
        // file before the export writes to it.
        oud << "oud";
    }
    const ExportUitkomst u = Exporteer(p, Deelnemers("[achternaam]", 1, 0), doel.string());
    ASSERT_TRUE(u.Geschreven) << u.Melding;
    // Three empty lines come from the unused headers of file, category and event, and three more
    // from their footers. The ë is two bytes in this source and the single byte EB in the file.
    EXPECT_EQ(Inhoud(doel), "\r\n\r\n\r\nVri\xEBs\r\nJansen\r\nMol\r\n\r\n\r\n\r\n");
    // Only the target itself may be left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(map_), fs::directory_iterator{}), 1);
}

TEST_F(ExportBestandTest, MisluktDoelLaatNietsAchter) {
    const fs::path doel = map_ / "bestaat-niet" / "uitslag.txt";
    const ExportUitkomst u = Exporteer(p, Deelnemers("[achternaam]", 1, 0), doel.string());
    EXPECT_FALSE(u.Geschreven);
    // Position 0 means the message starts with this text. It names the file without its folder,
    // and the reason after the colon depends on the system, so that is not compared.
    EXPECT_EQ(u.Melding.rfind("Het exporteren naar 'uitslag.txt' is mislukt: ", 0), 0u)
        << u.Melding;
    // The export does not create the missing folder.
    EXPECT_FALSE(fs::exists(doel.parent_path()));
}

TEST_F(ExportBestandTest, SjabloonHeenEnWeer) {
    ExportSjabloon s = Deelnemers("[startnummer];[naamdeelnemer]", 0, 4);
    s.Extensie = "csv";
    s.BestandsBegin = "Uitslagen é";
    s.Meerkampen = 2;
    s.MeerkampRegelEind = "eind";
    const fs::path pad = map_ / "lijst.zex";
    ASSERT_TRUE(SchrijfSjabloonBestand(s, pad.string()));
    const std::string bytes = Inhoud(pad);
    EXPECT_EQ(bytes.substr(0, 6), "11\r\ncs");
    EXPECT_NE(bytes.find("Uitslagen \xE9\r\n"), std::string::npos);
    const GelezenSjabloon g = LeesSjabloonBestand(pad.string());
    ASSERT_TRUE(g.Gelezen) << g.Melding;
    // Writing the template that was read must give the same bytes again, which covers all its
    // lines at once.
    EXPECT_EQ(SjabloonTekst(g.Sjabloon), bytes);
    EXPECT_EQ(g.Sjabloon.BestandsBegin, "Uitslagen é");
    // A template typed in a UTF-8 editor with Unix line ends reads the same.
    std::string utf8;
    for (const char* r : {"11", "csv", "Uitslagen é",
                          "",   "",    "[startnummer];[naamdeelnemer]",
                          "",   "",    "",
                          " 2", "0 ",  "4",
                          "",   "",    "",
                          "",   "",    "",
                          "",   "eind"}) {
        utf8 += std::string(r) + "\n";
    }
    // The second argument is only a name for messages, as no file is opened here.
    const GelezenSjabloon u = LeesSjabloonTekst(utf8, "x.zex");
    ASSERT_TRUE(u.Gelezen) << u.Melding;
    EXPECT_EQ(SjabloonTekst(u.Sjabloon), bytes);
}

TEST_F(ExportBestandTest, OntbrekendKortOfBeschadigdSjabloon) {
    const fs::path doel = map_ / "uit.txt";
    ExportUitkomst u = ExporteerMetSjabloon(p, (map_ / "weg.zex").string(), doel.string());
    // Each of the three faults has a message of its own, with the name of the template but not its
    // folder.
    EXPECT_FALSE(u.Geschreven);
    EXPECT_EQ(u.Melding,
              "Het export bestand 'weg.zex' kan niet gelezen worden: het bestand bestaat niet.");
    {
        std::ofstream kort(map_ / "kort.zex", std::ios::binary);
        // Three lines are far below the 20 that a template needs.
        kort << "11\r\ntxt\r\n[wedstrijdnaam]\r\n";
    }
    u = ExporteerMetSjabloon(p, (map_ / "kort.zex").string(), doel.string());
    EXPECT_EQ(u.Melding,
              "Het export bestand 'kort.zex' is onvolledig: het heeft minder dan 20 regels.");
    std::string tekst;
    for (int i = 0; i < 20; ++i) {
        tekst += (i == 11 ? "x" : "0") + std::string("\r\n");
    }
    EXPECT_EQ(LeesSjabloonTekst(tekst, "b.zex").Melding,
              "Het export bestand 'b.zex' is beschadigd: regel 12 ('x') is geen geldige keuze.");
    // A template that cannot be used stops the export before the target file is made.
    EXPECT_FALSE(fs::exists(doel));
}

} // namespace
} // namespace zul
