/*
 * Tests a single event and the copying of a whole category. The event tests cover the values a new
 * event starts with, lookups that give -1 or nullptr when nothing matches, the tie between timing
 * method and unit, and the removal of entries, which reaches the rounds only when Finale is set.
 * The copy test fills a category down to parts, entries, teams and participants, copies it, and
 * then empties fields in the source to show that the two share nothing.
 */
#include <gtest/gtest.h>

#include "model/kloon.h"
#include "testwedstrijd.h"

namespace zul {
namespace {

using test::MaakTestPrestatie;
using test::MaakTestSub;

TEST(Onderdeel, NieuwOnderdeelHeeftDeStandaardwaarden) {
    const TOnderdeel o(std::string("Polsstokhoogspringen voor junioren"));
    EXPECT_EQ(o.Naam, "Polsstokhoogspringen voor juni"); // cut to 30
    EXPECT_EQ(o.Tijdwaarneming, 2);
    EXPECT_EQ(o.UitslagenType, 1);
    EXPECT_EQ(o.Windmeting, 1);
    EXPECT_EQ(o.Finale, 0);
    // In the three merge fields -1 means merged with nothing; 0 would be a real position.
    EXPECT_EQ(o.SamenvoegenCategorie, -1);
    EXPECT_EQ(o.SamenvoegenOnderdeel, -1);
    EXPECT_EQ(o.SamenvoegenSubOnderdeel, -1);
    EXPECT_EQ(o.Baan1Gebruiken, 1);
    EXPECT_EQ(o.Baan2Gebruiken, 1);
    EXPECT_EQ(o.TypeSeries, 0);
    EXPECT_EQ(o.AantalGroepen, 1);
    ASSERT_EQ(o.Tijdstippen.size(), 1u);
    EXPECT_EQ(o.Tijdstippen[0], "0.00");
    EXPECT_EQ(o.EersteTijdstip(), "0.00");
    EXPECT_EQ(o.Dag, 1);
    EXPECT_EQ(o.Prestatiegrootheid, 0);
    EXPECT_EQ(o.IsMeerkamp, 0);
    EXPECT_EQ(o.Reserve4, 1);
    EXPECT_EQ(o.Standaard, 1);
    EXPECT_TRUE(o.Prestaties.empty());
    EXPECT_TRUE(o.Hoogtes.empty());
    EXPECT_TRUE(o.Onderdelen.empty());
    EXPECT_TRUE(o.Puntentellingen.empty());
    EXPECT_TRUE(o.EstafettePloegen.empty());
    EXPECT_EQ(o.AtletenInFinale(), 8);
    EXPECT_EQ(o.PogingenPerHoogte(), 3);
}

TEST(Onderdeel, AtletenInFinaleEnPogingenPerHoogte) {
    TOnderdeel o("Hoogspringen");
    o.AantalAtletenInFinale = 6;
    o.AantalPogingenPerHoogte = 2;
    EXPECT_EQ(o.AtletenInFinale(), 6);
    EXPECT_EQ(o.PogingenPerHoogte(), 2);
    // Zero in these fields stands for not filled in: the getters then answer 8 finalists and 3
    // attempts.
    o.AantalAtletenInFinale = 0;
    o.AantalPogingenPerHoogte = 0;
    EXPECT_EQ(o.AtletenInFinale(), 8);
    EXPECT_EQ(o.PogingenPerHoogte(), 3);
}

TEST(Onderdeel, AantalPrestatiesPerGroepOfAlle) {
    TOnderdeel o("Kogelstoten");
    // 255 asks for the entries of all groups together and gives the same count as the call without
    // an argument.
    EXPECT_EQ(o.AantalPrestaties(255), 0);
    EXPECT_EQ(o.AantalPrestaties(1), 0);
    const std::uint8_t groepen[] = {1, 2, 2, 3, 2};
    for (std::size_t i = 0; i < std::size(groepen); ++i) {
        MaakTestPrestatie(o, static_cast<std::int32_t>(i + 1)).Groep = groepen[i];
    }
    EXPECT_EQ(o.AantalPrestaties(255), 5);
    EXPECT_EQ(o.AantalPrestaties(), 5);
    EXPECT_EQ(o.AantalPrestaties(1), 1);
    EXPECT_EQ(o.AantalPrestaties(2), 3);
    EXPECT_EQ(o.AantalPrestaties(4), 0);
}

TEST(Onderdeel, ZoekPrestatieGeeftDeLaatste) {
    TOnderdeel o("100m");
    EXPECT_EQ(o.ZoekPrestatie(1), -1);
    for (std::int32_t s : {4, 7, 4, 9}) {
        MaakTestPrestatie(o, s);
    }
    // Start number 4 stands at positions 0 and 2, and the last one wins.
    EXPECT_EQ(o.ZoekPrestatie(4), 2);
    EXPECT_EQ(o.ZoekPrestatie(9), 3);
    EXPECT_EQ(o.ZoekPrestatie(5), -1);
    // The four entries fill positions 0 to 3, so 4 is just past the end; an index out of range
    // gives nullptr.
    EXPECT_EQ(o.Prestatie(4), nullptr);
    EXPECT_EQ(o.Prestatie(-1), nullptr);
    EXPECT_EQ(o.SubOnderdeel(0), nullptr);
}

TEST(Onderdeel, TijdwaarnemingBepaaltDeNauwkeurigheid) {
    // Units 1 and 2, 4 and 5, 7 and 8 form pairs from which the timing picks one: by hand (1) unit
    // 5 becomes 4, electronically (2) unit 4 becomes 5. The other units stay as they are.
    struct Geval {
        std::uint8_t grootheid, hand, elektronisch;
    } gevallen[] = {
        {1, 1, 2}, {2, 1, 2}, {3, 3, 3}, {4, 4, 5}, {5, 4, 5},    {6, 6, 6},
        {7, 7, 8}, {8, 7, 8}, {9, 9, 9}, {0, 0, 0}, {15, 15, 15},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(GrootheidVoorTijdwaarneming(g.grootheid, 1), g.hand) << int(g.grootheid);
        EXPECT_EQ(GrootheidVoorTijdwaarneming(g.grootheid, 2), g.elektronisch) << int(g.grootheid);
        // A new event starts with timing 2, so setting 1 is a real change, and it must carry the
        // unit along.
        TOnderdeel o("x");
        o.Prestatiegrootheid = g.grootheid;
        o.ZetTijdwaarneming(1);
        EXPECT_EQ(o.Tijdwaarneming, 1);
        EXPECT_EQ(o.Prestatiegrootheid, g.hand);
    }
}

TEST(Onderdeel, SchrijfUitOokUitRondesAlsFinaleAanStaat) {
    TOnderdeel o("100m");
    o.TypeSeries = 1;
    TOnderdeel& finale = MaakTestSub(o, "100m - finale");
    // Start number 1 is entered twice, because SchrijfUit must drop each entry with that number
    // and not just the first.
    for (std::int32_t s : {1, 2, 1}) {
        MaakTestPrestatie(o, s);
        MaakTestPrestatie(finale, s);
    }
    o.SchrijfUit(1); // Finale not set: the rounds keep their entries
    EXPECT_EQ(test::Startnummers(o), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(test::Startnummers(finale), (std::vector<std::int32_t>{1, 2, 1}));
    o.Finale = 1;
    o.SchrijfUit(2);
    EXPECT_TRUE(o.Prestaties.empty());
    EXPECT_EQ(test::Startnummers(finale), (std::vector<std::int32_t>{1, 1}));
}

TEST(Kloon, CategorieWordtVolledigEnOnafhankelijkGekopieerd) {
    TCategorie bron("Jongens Junioren C");
    bron.LeeftijdVan = "14";
    bron.Geslacht = 1;
    bron.MaxAantalOnderdelen = 3;
    // o refers to the event inside bron, so the edits made through it after the copy really change
    // the source.
    TOnderdeel& o = test::MaakTestOnderdeel(bron, "Vijfkamp", Type::Meerkamp, 15);
    o.IsMeerkamp = 1;
    o.Standaard = 0;
    o.Vervolghoogten = "120,130,+5";
    o.Tijdstippen = {"10.30"};
    o.SamenvoegenCategorie = 2;
    o.Hoogtes = {"120", "125"};
    o.EstafettePloegen = {"A"};
    // Schemes are held by unique_ptr, so the copy needs new objects of its own rather than the
    // same pointers.
    o.Puntentellingen.push_back(std::make_unique<TPuntentelling>());
    o.Puntentellingen[0]->Formule = "3(x + 100)";
    MaakTestSub(o, "Hoogspringen", Type::HoogPolshoog, 9).Locatie = "hoog 2";
    MaakTestPrestatie(o, 5, "3012").Pogingen = {"x"};
    bron.Ploegen.push_back(std::make_unique<TPloeg>("AV Start", 1));
    bron.Ploegen[0]->BeginPunten = 7;
    test::MaakTestDeelnemer(bron, 0, 5, "Dijk");

    auto kopie = Kloon(bron);
    // Changing the source must not reach the copy.
    o.Onderdelen[0]->Locatie = "";
    o.Prestaties[0]->Prestatie = "";
    bron.Ploegen[0]->Deelnemers[0]->Achternaam = "";
    o.Puntentellingen[0]->Formule = "";

    EXPECT_EQ(kopie->Naam, "Jongens Junioren C");
    EXPECT_EQ(kopie->LeeftijdVan, "14");
    EXPECT_EQ(kopie->Geslacht, 1);
    EXPECT_EQ(kopie->MaxAantalOnderdelen, 3);
    ASSERT_EQ(kopie->AantalOnderdelen(), 1);
    const TOnderdeel& ko = *kopie->Onderdelen[0];
    EXPECT_EQ(ko.TypeOnderdeel, Type::Meerkamp);
    EXPECT_EQ(ko.Prestatiegrootheid, 15);
    EXPECT_EQ(ko.IsMeerkamp, 1);
    EXPECT_EQ(ko.Standaard, 0);
    EXPECT_EQ(ko.Vervolghoogten, "120,130,+5");
    EXPECT_EQ(ko.EersteTijdstip(), "10.30");
    EXPECT_EQ(ko.SamenvoegenCategorie, 2);
    EXPECT_EQ(ko.Hoogtes.size(), 2u);
    EXPECT_EQ(ko.EstafettePloegen.size(), 1u);
    ASSERT_EQ(ko.Puntentellingen.size(), 1u);
    EXPECT_EQ(ko.Puntentellingen[0]->Formule, "3(x + 100)");
    ASSERT_EQ(ko.Onderdelen.size(), 1u);
    EXPECT_EQ(ko.Onderdelen[0]->Locatie, "hoog 2");
    EXPECT_EQ(ko.Onderdelen[0]->Prestatiegrootheid, 9);
    ASSERT_EQ(ko.Prestaties.size(), 1u);
    EXPECT_EQ(ko.Prestaties[0]->Prestatie, "3012");
    EXPECT_EQ(ko.Prestaties[0]->Pogingen.size(), 1u);
    ASSERT_EQ(kopie->AantalPloegen(), 1);
    EXPECT_EQ(kopie->Ploegen[0]->Naam, "AV Start");
    EXPECT_EQ(kopie->Ploegen[0]->Nummer, 1);
    EXPECT_EQ(kopie->Ploegen[0]->BeginPunten, 7);
    // This name was emptied in the source after copying, so finding it here shows that the
    // participants inside the team were copied too.
    EXPECT_EQ(kopie->Ploegen[0]->DeelnemerNaam(5), "Dijk");
}

} // namespace
} // namespace zul
