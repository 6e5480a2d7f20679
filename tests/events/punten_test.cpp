#include "events/punten.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "events/leeftijdsfactor.h"
#include "events/puntentabellen.h"
#include "model/programma.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// ---------------------------------------------------------------- tables

struct TabelGeval {
    const char* sleutel;
    const char* categorie;
    const char* onderdeel;
    int type;
    double x;
    int punten;
};

TEST(TabelPunten, FormulesPerTabelEnGrenzen) {
    const TabelGeval gevallen[] = {
        // iaaf: 25.4347 x (18 - 10.40)^1.81 = 999.3
        {"iaaf", "Mannen Senioren", "100m", 3, 10.40, 999},
        {"iaaf", "Jongens junioren A", "100m", 3, 10.40, 999},
        {"iaaf", "Mannen Senioren", "100m", 3, 18.00, 0}, // equal to B does not beat it
        {"iaaf", "Mannen Senioren", "100m", 3, 18.50, 0},
        {"iaaf", "Mannen Senioren", "Hoogspringen", 0, 2.00, 803},
        {"iaaf", "Mannen Senioren", "Hoogspringen", 0, 0.75, 0},
        {"iaaf", "Mannen Senioren", "Kogelstoten", 2, 7.26, 323},
        {"iaaf", "Vrouwen Senioren", "800m", 7, 130.0, 965},
        {"iaaf", "Vrouwen Senioren", "110mh", 5, 15.0, 0},      // no row for women
        {"iaaf", "Jongens pupillen A", "100m", 3, 12.0, 0},     // not in M or V
        {"onbekend", "Mannen Senioren", "100m", 3, 10.40, 999}, // other keys score as iaaf
        // orva, running A / x - B, field A x sqrt(x) - B
        {"orva", "Mannen Senioren", "60m", 3, 7.00, 865},
        {"orva", "Mannen Senioren", "Kogelstoten", 2, 7.26, 244},
        {"orva", "Jongens pupillen A", "60m", 3, 20.0, 0},    // negative becomes 0
        {"orva", "Jongens junioren C", "60mh", 4, 9.00, 821}, // own row of that category
        {"orva", "Meisjes junioren C", "60mh", 4, 9.00, 765},
        {"orva", "Jongens junioren D", "60mh", 4, 9.00, 765},
        {"orva", "Jongens Junioren D", "60m", 3, 9.00, 0}, // names compare exactly
        // orva special rows: at or below the threshold the other formula
        {"orva", "Jongens pupillen A", "Hoogspringen", 0, 1.35, 599},
        {"orva", "Meisjes pupillen C", "Hoogspringen", 0, 1.36, 607},
        {"orva", "Jongens junioren D", "Hoogspringen", 0, 1.35, 499},
        {"orva", "Meisjes pupillen B", "Verspringen", 1, 4.41, 600},
        {"orva", "Meisjes pupillen B", "Verspringen", 1, 4.42, 602},
        {"orva", "Vrouwen Senioren", "Hoogspringen", 0, 1.40, 615},
        {"orva", "Vrouwen Senioren", "Hoogspringen", 0, 1.41, 628},
        // GAC: 100 - (x - P) / Q, between 10 and 100, sexes alike
        {"GAC", "Jongens Groep 1", "40m", 3, 9.5, 100},
        {"GAC", "Jongens Groep 1", "40m", 3, 9.0, 100},
        {"GAC", "Jongens Groep 1", "40m", 3, 10.0, 95},
        {"GAC", "Jongens Groep 1", "40m", 3, 9.99, 95},
        {"GAC", "Meisjes Groep 1", "40m", 3, 10.0, 95},
        {"GAC", "Jongens Groep 1", "40m", 3, 20.0, 10},
        // exactly 62 on paper, a hair less in binary
        {"GAC", "Jongens Groep 1", "40m", 3, 13.30, 62},
        {"GAC", "Meisjes Groep 5", "Verspringen", 1, 3.1, 80}, // Q negative: longer is more
        {"GAC", "Meisjes Groep 5", "Verspringen", 1, 3.6, 100},
        {"GAC", "Jongens Groep 1", "60m", 3, 9.0, 10}, // no row
        {"GAC", "Jongens Groep 9", "40m", 3, 9.5, 10},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(TabelPunten(g.sleutel, g.categorie, g.onderdeel, g.type, g.x), g.punten)
            << g.sleutel << " " << g.categorie << " " << g.onderdeel << " " << g.x;
    }
}

TEST(TabelPunten, CategorieSetsEnGroepen) {
    EXPECT_EQ(CategorieSetVan("Meisjes pupillen C"), CategorieSet::P);
    EXPECT_EQ(CategorieSetVan("Jongens junioren D"), CategorieSet::CD);
    EXPECT_EQ(CategorieSetVan("Mannen Masters"), CategorieSet::M);
    EXPECT_EQ(CategorieSetVan("Meisjes junioren B"), CategorieSet::V);
    EXPECT_FALSE(CategorieSetVan("Mannen senioren"));
    EXPECT_EQ(GroepNummerVan("Meisjes Groep 8"), 8);
    EXPECT_EQ(GroepNummerVan("Jongens Groep 0"), 0);
    EXPECT_EQ(GroepNummerVan("Jongens Groep 10"), 0);
}

// --------------------------------------------------- one performance

TOnderdeel MaakOnderdeel(const char* naam, std::uint8_t type, std::uint8_t grootheid,
                         std::uint8_t tijdwaarneming = 2) {
    TOnderdeel o(naam);
    o.TypeOnderdeel = type;
    o.Prestatiegrootheid = grootheid;
    o.Tijdwaarneming = tijdwaarneming;
    o.IsMeerkamp = 1;
    return o;
}

struct PrestatieGeval {
    const char* onderdeel;
    std::uint8_t type;
    std::uint8_t grootheid;
    std::uint8_t tijdwaarneming;
    const char* prestatie;
    int punten;
};

TEST(BerekenMeerkampPunten, HandtijdEnGeenWaarde) {
    const int hand10_84 = TabelPunten("iaaf", "Mannen Senioren", "100m", 3, 10.84);
    const int hand50_14 = TabelPunten("iaaf", "Mannen Senioren", "400m", 3, 50.14);
    ASSERT_EQ(hand10_84, 897);
    const PrestatieGeval gevallen[] = {
        {"100m", 3, 2, 2, "10.40", 999},
        {"100m", 3, 1, 1, "10.6", hand10_84}, // hand time 10.6 scores as 10.84
        {"400m", 3, 1, 1, "50.0", hand50_14}, // 0.14 s for the 400m
        {"1000m", 7, 4, 1, "2.35.0", TabelPunten("iaaf", "Mannen Senioren", "1000m", 7, 155.0)},
        {"Hoogspringen", 0, 11, 1, "2.00", 803}, // field events are not timed
        {"100m", 3, 2, 2, "", 0},
        {"100m", 3, 2, 2, "DNF", 0},
        {"100m", 3, 2, 2, "dq", 0},
        {"100m", 3, 1, 1, "0.0", 0}, // no value: no hand-timing addition either
        {"100m", 3, 1, 1, "x1", 0},
        {"100m", 3, 2, 2, "19.00", 0}, // slower than B
    };
    for (const auto& g : gevallen) {
        TOnderdeel o = MaakOnderdeel(g.onderdeel, g.type, g.grootheid, g.tijdwaarneming);
        EXPECT_EQ(BerekenMeerkampPunten(o, "iaaf", "Mannen Senioren", "", g.prestatie, {}),
                  g.punten)
            << g.onderdeel << " " << g.prestatie;
        EXPECT_EQ(o.LeeftijdsFactorGebruikt, 0);
    }
}

TEST(BerekenMeerkampPunten, GacGeeftNulVoorGeenPrestatie) {
    TOnderdeel o = MaakOnderdeel("40m", 3, 1);
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "10.0", {}), 95);
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "DNS", {}), 0);
    EXPECT_EQ(BerekenMeerkampPunten(o, "GAC", "Jongens Groep 1", "", "", {}), 0);
}

// -------------------------------------------------------------- masters

TEST(LeeftijdsFactor, BandBegintDeDagNaDeVerjaardag) {
    struct {
        const char* geboren;
        const char* wedstrijd;
        int band;
    } const gevallen[] = {
        {"16-05-1943", "16-05-1983", 35}, // 40 that day, still band 35
        {"16-05-1943", "17-05-1983", 40},
        {"16-05-1948", "16-05-1983", 0}, // D = 350000: no band
        {"16-05-1948", "17-05-1983", 35},
        {"01-01-1880", "01-06-2005", 100},
        {"45", "16-05-1983", 0}, // an age is no date
        {"1943", "16-05-1983", 0},
        {"31-02-1943", "16-05-1983", 0},
        {"16-05-1943", "", 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(LeeftijdsBand(g.geboren, g.wedstrijd), g.band) << g.geboren << " " << g.wedstrijd;
    }
}

TEST(LeeftijdsFactor, TabellenPerSekse) {
    EXPECT_EQ(LeeftijdsFactor("100m", 35, Sekse::Man), 1.0);
    EXPECT_EQ(LeeftijdsFactor("100m", 50, Sekse::Man), 0.8551);
    EXPECT_EQ(LeeftijdsFactor("100m", 50, Sekse::Vrouw), 0.8917);
    EXPECT_EQ(LeeftijdsFactor("Hoogspringen", 100, Sekse::Vrouw), 3.5);
    EXPECT_EQ(LeeftijdsFactor("100m", 30, Sekse::Man), 0.0);
    for (const char* naam :
         {"60m", "200m", "1000m", "100mh", "60mh", "Kogelslingeren", "Gewichtwerpen"}) {
        EXPECT_EQ(LeeftijdsFactor(naam, 35, Sekse::Vrouw), 0.0) << naam;
        EXPECT_GT(LeeftijdsFactor(naam, 40, Sekse::Vrouw), 0.0) << naam;
    }
    for (int band = 35; band <= 100; band += 5) {
        EXPECT_EQ(LeeftijdsFactor("110mh", band, Sekse::Man), 0.0);
        EXPECT_EQ(LeeftijdsFactor("horden", band, Sekse::Man), 0.0);
    }
}

TEST(LeeftijdsFactor, AfrondingPerNotatie) {
    struct {
        double x;
        double f;
        int grootheid;
        double uit;
    } const gevallen[] = {
        {12.00, 1.0, 2, 12.00},    // a factor of exactly 1 is not rounded
        {12.00, 0.8551, 2, 10.27}, // 10.2612 up to the next hundredth
        {12.0, 0.8551, 1, 10.3},   // up to the next tenth
        {12.0, 0.8551, 4, 10.3},   {132.28, 0.8551, 5, 113.12}, // 113.1126...
        {10.0, 0.53, 1, 5.3},                                   // already a whole tenth: stays
        {45.00, 0.902, 2, 40.59},                               // already a whole hundredth: stays
        {5.00, 1.1023, 11, 5.51},                               // distances are cut: 5.5115
        {5.00, 1.004, 11, 5.02}, // exactly 5.02, cut must not make it 5.01
        {5.00, 0.0, 11, 0.0},
    };
    for (const auto& g : gevallen) {
        EXPECT_DOUBLE_EQ(CorrigeerMetLeeftijdsFactor(g.x, g.f, g.grootheid), g.uit)
            << g.x << " x " << g.f << " notation " << g.grootheid;
    }
}

TEST(BerekenMeerkampPunten, MastersMetFactor) {
    const PuntenOmgeving man{"16-05-1993", Sekse::Man};
    const PuntenOmgeving vrouw{"16-05-1993", Sekse::Vrouw};
    const char* band35 = "15-05-1958";
    const char* band50 = "15-05-1943";

    TOnderdeel honderd = MaakOnderdeel("100m", 3, 2);
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", band35, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 12.00));
    EXPECT_EQ(honderd.LeeftijdsFactorGebruikt, 1);
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 10.27));
    // without a full birth date the factor is 0, and so are the points
    EXPECT_EQ(BerekenMeerkampPunten(honderd, "iaaf", "Mannen Masters", "50", "12.00", man), 0);

    TOnderdeel zestig = MaakOnderdeel("60m", 3, 2);
    EXPECT_EQ(BerekenMeerkampPunten(zestig, "iaaf", "Vrouwen Masters", band35, "8.50", vrouw), 0);

    // factors only for standard combined-event parts and the two masters names
    TOnderdeel eigen = MaakOnderdeel("100m", 3, 2);
    eigen.Standaard = 0;
    EXPECT_EQ(BerekenMeerkampPunten(eigen, "iaaf", "Mannen Masters", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Masters", "100m", 3, 12.00));
    EXPECT_EQ(eigen.LeeftijdsFactorGebruikt, 0);
    TOnderdeel senior = MaakOnderdeel("100m", 3, 2);
    EXPECT_EQ(BerekenMeerkampPunten(senior, "iaaf", "Mannen Senioren", band50, "12.00", man),
              TabelPunten("iaaf", "Mannen Senioren", "100m", 3, 12.00));
    EXPECT_EQ(senior.LeeftijdsFactorGebruikt, 0);
}

// ------------------------------------------------- category decisions

TCategorie MaakCategorie(const char* naam, std::uint8_t zelf, std::uint8_t geslacht,
                         const char* gelijkAan = "") {
    TCategorie c(naam);
    c.ZelfAangemaakt = zelf;
    c.Geslacht = geslacht;
    c.GelijkAanCategorie = gelijkAan;
    return c;
}

TEST(SekseVanCategorie, EenRegelVoorBeideCoderingen) {
    struct {
        TCategorie categorie;
        Sekse sekse;
    } const gevallen[] = {
        {MaakCategorie("Mannen Masters", 0, 1), Sekse::Man}, // catalogue: 1 = men
        {MaakCategorie("Vrouwen Masters", 0, 0), Sekse::Vrouw},
        {MaakCategorie("Heren 35+", 1, 0), Sekse::Man}, // dialog: "Man" = 0
        {MaakCategorie("Dames 35+", 1, 1), Sekse::Vrouw},
        {MaakCategorie("Gemengd", 1, 2), Sekse::Vrouw},
        // a split half keeps the catalogue's 1, its base name tells the truth
        {MaakCategorie("Mannen Masters(2e jrs)", 1, 1, "Mannen Masters"), Sekse::Man},
        {MaakCategorie("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D"), Sekse::Man},
        {MaakCategorie("Masters dames", 1, 0, "Vrouwen Masters"), Sekse::Vrouw},
        {MaakCategorie("Meisjes D(1e jrs)", 1, 0, "meisjes junioren D"), Sekse::Vrouw},
        {MaakCategorie("Senioren(2e jrs)", 1, 0, "Senioren"), Sekse::Man},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(SekseVanCategorie(g.categorie), g.sekse) << g.categorie.Naam;
    }
}

TEST(PuntenCategorieNaam, GelijkAanAlleenBijZelfAangemaakt) {
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Mannen Senioren", 0, 1)), "Mannen Senioren");
    EXPECT_EQ(PuntenCategorieNaam(
                  MaakCategorie("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D")),
              "Jongens junioren D");
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Jongens junioren C", 0, 1, "Mannen Senioren")),
              "Jongens junioren C");
    EXPECT_EQ(PuntenCategorieNaam(MaakCategorie("Mannen Senioren", 1, 0)), "Mannen Senioren");
}

TEST(KiesTabelSleutel, SleutelPerDeelEnCategorie) {
    struct {
        std::uint8_t isMeerkamp;
        std::uint8_t standaard;
        std::uint8_t heeftTelling;
        const char* naam;
        const char* sleutel;
    } const gevallen[] = {
        {0, 1, 0, "Mannen Senioren", ""},        {1, 1, 0, "Mannen Senioren", "iaaf"},
        {1, 1, 0, "Meisjes junioren B", "iaaf"}, {1, 1, 1, "Mannen Senioren", "orva"},
        {1, 0, 0, "Mannen Senioren", "orva"},    {1, 1, 0, "Jongens Groep 3", "GAC"},
        {1, 0, 0, "Jongens Groep 3", "orva"},    {1, 1, 0, "Jongens pupillen A", "orva"},
        {1, 1, 0, "Jongens junioren C", "orva"},
    };
    for (const auto& g : gevallen) {
        TOnderdeel sub("60m");
        sub.IsMeerkamp = g.isMeerkamp;
        sub.Standaard = g.standaard;
        sub.HeeftPuntentelling = g.heeftTelling;
        EXPECT_EQ(KiesTabelSleutel(sub, g.naam), g.sleutel) << g.naam;
    }
}

// ------------------------------------------ saving a combined-event part

class MeerkampPuntenTest : public ::testing::Test {
  protected:
    test::ScriptedGebruiker gebruiker;
    Programma p{gebruiker};
    TCategorie* categorie = nullptr;
    TOnderdeel* meerkamp = nullptr;

    void Maak(const char* naam, std::uint8_t zelf, std::uint8_t geslacht,
              const char* gelijkAan = "") {
        p.Wedstrijd->Datum = "16-05-1993";
        auto c = std::make_unique<TCategorie>(MaakCategorie(naam, zelf, geslacht, gelijkAan));
        c->Ploegen.push_back(std::make_unique<TPloeg>("", 0));
        auto m = std::make_unique<TOnderdeel>("Tweekamp");
        m->TypeOnderdeel = Type::Meerkamp;
        m->IsMeerkamp = 1;
        m->Prestatiegrootheid = 15;
        for (const auto& [sub, type, grootheid] :
             {std::tuple{"100m", Type::Sprint, 2},
              std::tuple{"Hoogspringen", Type::HoogPolshoog, 11}}) {
            auto s = std::make_unique<TOnderdeel>(sub);
            s->TypeOnderdeel = type;
            s->Prestatiegrootheid = static_cast<std::uint8_t>(grootheid);
            s->IsMeerkamp = 1;
            m->Onderdelen.push_back(std::move(s));
        }
        meerkamp = m.get();
        c->Onderdelen.push_back(std::move(m));
        categorie = c.get();
        p.Wedstrijd->Categorieen.push_back(std::move(c));
        p.HuidigeCategorie = 0;
        p.HuidigOnderdeel = 0;
    }
    void Deelnemer(std::int32_t startnummer, const char* geboren) {
        auto d = std::make_unique<TDeelnemer>(startnummer);
        d->Geboortedatum = geboren;
        categorie->Ploegen[0]->Deelnemers.push_back(std::move(d));
        meerkamp->SchrijfIn(startnummer, 0);
    }
    TOnderdeel& Sub(int i) { return *meerkamp->Onderdelen[static_cast<std::size_t>(i)]; }
    TPrestatie& Entry(TOnderdeel& o, int i) { return *o.Prestaties[static_cast<std::size_t>(i)]; }
};

TEST_F(MeerkampPuntenTest, DelenTellenOpTotTotaal) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "01-01-1970");
    Deelnemer(12, "01-01-1971");
    Entry(Sub(0), 0).Prestatie = "10.40";
    Entry(Sub(0), 1).Prestatie = "DNS";
    Entry(Sub(1), 0).Prestatie = "2.00";
    Entry(Sub(1), 1).Prestatie = "2.00";

    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, 999);
    EXPECT_EQ(Entry(Sub(0), 1).Punten, 0);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999); // the other part has no points yet (-1)
    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(1)));
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999 + 803);
    EXPECT_EQ(Entry(*meerkamp, 1).Punten, 803);
    EXPECT_EQ(Entry(*meerkamp, 1).Serie, 1);
    EXPECT_EQ(Entry(*meerkamp, 1).Baan, 2);
    EXPECT_TRUE(gebruiker.berichten().empty());
}

TEST_F(MeerkampPuntenTest, MannelijkeMasterInCatalogusCategorieKrijgtMannenFactoren) {
    Maak("Mannen Masters", 0, 1); // catalogue encoding: 1 = men
    Deelnemer(11, "15-05-1943");  // band 50
    Entry(Sub(0), 0).Prestatie = "12.00";
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    // men's factor 0.8551 gives 10.27; the women's 0.8917 would give 10.71
    EXPECT_EQ(Entry(Sub(0), 0).Punten, TabelPunten("iaaf", "Mannen Masters", "100m", 3, 10.27));
    EXPECT_EQ(Sub(0).LeeftijdsFactorGebruikt, 1);
    // the overload that reads the current category decides the same way
    EXPECT_EQ(BerekenMeerkampPunten(p, Sub(0), "iaaf", "Mannen Masters", "15-05-1943", "12.00"),
              Entry(Sub(0), 0).Punten);
}

TEST_F(MeerkampPuntenTest, LijstenUitDePasMeldenEenmaalEnTellenEigenPunten) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Deelnemer(12, "");
    Deelnemer(13, "");
    std::swap(Sub(1).Prestaties[0], Sub(1).Prestaties[1]); // 12, 11, 13
    Entry(Sub(0), 0).Prestatie = "10.40";                  // 11
    Entry(Sub(1), 0).Prestatie = "2.00";                   // 12
    Entry(Sub(1), 1).Prestatie = "1.50";                   // 11
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    const int hoog150 = TabelPunten("iaaf", "Mannen Senioren", "Hoogspringen", 0, 1.50);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 999 + hoog150); // not 999 + 803
    EXPECT_EQ(Entry(*meerkamp, 1).Punten, 803);
    EXPECT_EQ(Entry(*meerkamp, 2).Punten, 0);
    // once per run over a part, not once per participant
    EXPECT_EQ(gebruiker.aantal(kFout5849), 2);
    EXPECT_EQ(gebruiker.berichten().front().soort, Soort::Fout);

    gebruiker.wis();
    Sub(0).Prestaties.pop_back(); // a part that lost an entry
    TelMeerkampPuntenOp(p, *meerkamp, 13);
    EXPECT_EQ(gebruiker.aantal(kFout5849), 1);
    TelMeerkampPuntenOp(p, *meerkamp, 99); // not entered: nothing happens
    EXPECT_EQ(gebruiker.aantal(kFout5849), 1);
}

TEST_F(MeerkampPuntenTest, CompetitieCategorieViaGelijkAanCategorie) {
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 3;
    Maak("Jongens Junioren D 2e divisie", 1, 1, "Jongens junioren D");
    Deelnemer(11, "");
    Entry(Sub(1), 0).Prestatie = "1.35";
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    EXPECT_EQ(Entry(Sub(1), 0).Punten, 499); // CD linear row

    // the same name on a catalogue category is not read
    categorie->ZelfAangemaakt = 0;
    KiesTabel(p, *categorie, *meerkamp, Sub(1));
    EXPECT_EQ(Entry(Sub(1), 0).Punten, 0);
}

TEST_F(MeerkampPuntenTest, PuntenNaarPlaatsWachtOpVolledigePlaatsbepaling) {
    p.Wedstrijd->WedstrijdType = 1;
    p.Wedstrijd->CompetitieKeuze = 2;
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Deelnemer(12, "");
    Entry(Sub(0), 0).Prestatie = "10.40";
    Entry(Sub(0), 0).Plaatsing = 1;
    Entry(Sub(0), 1).Prestatie = "DNF"; // special results need no place
    EXPECT_TRUE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, 999);

    Entry(Sub(0), 1).Prestatie = "11.00";
    EXPECT_FALSE(KiesTabel(p, *categorie, *meerkamp, Sub(0)));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, -1);
    EXPECT_EQ(Entry(Sub(0), 1).Punten, -1);
    EXPECT_EQ(Entry(*meerkamp, 0).Punten, 0);
}

TEST_F(MeerkampPuntenTest, RondeZonderMeerkampKrijgtGeenPunten) {
    Maak("Mannen Senioren", 0, 1);
    Deelnemer(11, "");
    Sub(0).IsMeerkamp = 0;
    Entry(Sub(0), 0).Prestatie = "10.40";
    Entry(Sub(0), 0).Punten = 5;
    KiesTabel(p, *categorie, *meerkamp, Sub(0));
    EXPECT_EQ(Entry(Sub(0), 0).Punten, -1);
}

} // namespace
} // namespace zul
