#include <gtest/gtest.h>

#include "basis/tekst.h"

#include <string>
#include <utility>
#include <vector>

namespace zul {
namespace {

TEST(Tekst, KnipTeltTekensNietBytes) {
    struct Geval {
        const char* invoer;
        std::size_t capaciteit;
        const char* verwacht;
    } gevallen[] = {
        {"Hoogspringen", 4, "Hoog"},
        {"", 5, ""},
        {"categorieën", 10, "categorieë"}, // ë is one character
        {"€uro", 2, "€u"},                 // the euro sign exists in Windows-1252
        {"日本", 5, "??"},                 // no Windows-1252 character: "?"
        {"abc", 0, ""},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Knip(g.invoer, g.capaciteit), g.verwacht) << g.invoer;
    }
}

TEST(Tekst, VeldKnipBijElkeToekenning) {
    Tekst<3> t = "abcdef";
    EXPECT_EQ(t, "abc");
    t = std::string("xy");
    EXPECT_EQ(t.str(), "xy");
    EXPECT_EQ(t + "z", "xyz");
}

// A large meet holds millions of fields: a short one must not take the
// room of a std::string, and a 30-character one no block of its own.
TEST(Tekst, VeldHoudtZijnTekensInZichZelf) {
    EXPECT_LE(sizeof(Tekst<10>), 16u);
    EXPECT_LE(sizeof(Tekst<30>), 32u);
    EXPECT_LE(sizeof(Tekst<4>), 10u);
}

// Cutting counts characters; a full field of characters of two or three
// UTF-8 bytes is longer in bytes than its capacity and must stay whole.
TEST(Tekst, VeldKnipTekensVanMeerdereBytes) {
    struct Geval {
        std::string invoer;
        std::string verwacht;
    };
    const std::string euro = "\u20AC";
    std::string tienEuro;
    for (int i = 0; i < 10; ++i) {
        tienEuro += euro;
    }
    const Geval tien[] = {
        {tienEuro + euro + euro, tienEuro},
        {"\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9",
         "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"},
        {"Zo\u00EB \u00D6zt\u00FCrk-\u00C7elik", "Zo\u00EB \u00D6zt\u00FCrk"},
        {"abc\u2014\u201Cd\u201D\u2026xyz", "abc\u2014\u201Cd\u201D\u2026xy"},
        {"\u65E5\u672C\u8A9E", "???"},
    };
    for (const auto& g : tien) {
        const Tekst<10> t = g.invoer;
        EXPECT_EQ(t.view(), g.verwacht) << g.invoer;
        EXPECT_EQ(t.size(), g.verwacht.size()) << g.invoer;
        EXPECT_EQ(std::string(t.c_str()), g.verwacht) << g.invoer;
        EXPECT_EQ(t.view().data(), t.c_str()) << g.invoer;
    }
    // The smallest fields too: four euro signs are twelve bytes.
    Tekst<4> kort = tienEuro;
    EXPECT_EQ(kort.view(), euro + euro + euro + euro);
    kort = "x";
    EXPECT_EQ(kort, "x");
}

// Copies and moves between fields in every state: empty, a short text kept
// inside, a long one (in bytes) in a block of its own.
TEST(Tekst, KopieEnVerplaatsingHoudenDeTekst) {
    const std::string lang = "\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC\u20AC";
    const std::string waarden[] = {"", "14.30", "abcdefghij", lang};
    for (const auto& a : waarden) {
        for (const auto& b : waarden) {
            const Tekst<10> bron = a;
            Tekst<10> kopie(bron);
            EXPECT_EQ(kopie, a);
            EXPECT_EQ(bron, a);

            Tekst<10> doel = b;
            doel = bron;
            EXPECT_EQ(doel, a) << b;

            Tekst<10> weg = a;
            Tekst<10> verplaatst(std::move(weg));
            EXPECT_EQ(verplaatst, a);

            Tekst<10> doel2 = b;
            doel2 = std::move(verplaatst);
            EXPECT_EQ(doel2, a) << b;

            doel2 = b;
            EXPECT_EQ(doel2, b) << a;
        }
    }
    Tekst<10> zelf = lang;
    const Tekst<10>& alias = zelf;
    zelf = alias;
    EXPECT_EQ(zelf, lang);
    zelf = zelf.view(); // from its own block
    EXPECT_EQ(zelf, lang);
    zelf = "kort";
    zelf = zelf.view().substr(1); // from its own room
    EXPECT_EQ(zelf, "ort");

    // A list of fields keeps every value when it grows and moves them.
    std::vector<Tekst<10>> lijst;
    for (int i = 0; i < 50; ++i) {
        lijst.emplace_back(i % 2 == 0 ? lang : std::to_string(i));
    }
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(lijst[static_cast<std::size_t>(i)], i % 2 == 0 ? lang : std::to_string(i));
    }
}

TEST(Tekst, Windows1252HeenEnTerug) {
    const std::string utf8 = "Café € ‰ Ÿ";
    const std::string bytes = NaarWindows1252(utf8);
    EXPECT_EQ(bytes, "Caf\xE9 \x80 \x89 \x9F");
    EXPECT_EQ(VanWindows1252(bytes), utf8);
    EXPECT_EQ(VanWindows1252("\x81"), "?");  // unassigned byte
    EXPECT_EQ(NaarWindows1252("\xC3"), "?"); // broken UTF-8
}

TEST(Tekst, KapotteUtf8WordtVraagteken) {
    struct Geval {
        const char* invoer;
        const char* verwacht;
    } gevallen[] = {
        {"a\xC3", "a?"},           // cut off at the end
        {"\xE2\x82", "??"},        // a cut-off euro sign
        {"\x80x", "?x"},           // a lone continuation byte
        {"\xC3x", "?x"},           // continuation missing
        {"\xC0\x80", "?"},         // overlong NUL
        {"\xC1\xBF", "?"},         // overlong DEL
        {"\xE0\x80\xAF", "?"},     // overlong "/"
        {"\xED\xA0\x80", "?"},     // a surrogate
        {"\xF0\x9F\x98\x80", "?"}, // outside Windows-1252
        {"\xF4\x90\x80\x80", "?"}, // beyond Unicode
        {"\xFF", "?"},
        {"\xC3\xA9", "\xC3\xA9"}, // a valid "é" stays
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(AlsWindows1252Tekens(g.invoer), g.verwacht) << g.invoer;
    }
    // A broken sequence counts as one character when a field is cut.
    EXPECT_EQ(AantalTekens("\xC0\x80"), 1u);
    EXPECT_EQ(Knip("\xE0\x80\xAF"
                   "abc",
                   2),
              "?a");
    EXPECT_EQ(NaarWindows1252("\xC0\x80"), "?");
}

// A file of unknown origin: valid UTF-8 stays, anything else (an accented
// Windows-1252 byte, an overlong form, a surrogate, a cut-off sequence) is
// read as Windows-1252.
TEST(Tekst, Utf8OfWindows1252) {
    struct Geval {
        std::string_view bytes;
        bool utf8;
    } gevallen[] = {
        {"Cafe", true},
        {"Caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x8F\x83", true},
        {"Caf\xE9", false},
        {"\xC0\xAF", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xC3", false},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(IsGeldigUtf8(g.bytes), g.utf8) << g.bytes;
    }
    EXPECT_EQ(Utf8OfWindows1252("Caf\xC3\xA9"), "Caf\xC3\xA9");
    EXPECT_EQ(Utf8OfWindows1252("Caf\xE9"), "Caf\xC3\xA9");
}

TEST(Tekst, LeesGeheelGetal) {
    EXPECT_EQ(LeesGeheelGetal("12"), 12);
    EXPECT_EQ(LeesGeheelGetal(" -7 "), -7);
    EXPECT_EQ(LeesGeheelGetal("+3"), 3);
    EXPECT_FALSE(LeesGeheelGetal(""));
    EXPECT_FALSE(LeesGeheelGetal("-"));
    EXPECT_FALSE(LeesGeheelGetal("1a"));
    EXPECT_FALSE(LeesGeheelGetal("99999999999"));
    EXPECT_EQ(GetalOf("x", -1), -1);
}

TEST(Tekst, TrimNeemtBlankoEnStuurtekensAanDeRandWeg) {
    EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(TrimLinks("\t a b "), "a b ");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimLinks(""), "");
    // Bytes of characters beyond ASCII are no blanks.
    EXPECT_EQ(Trim("\xC3\xA9 "), "\xC3\xA9");

    const std::string tekst = "  12.5 ";
    const std::string_view kern = TrimView(tekst);
    EXPECT_EQ(kern, "12.5");
    EXPECT_EQ(kern.data(), tekst.data() + 2); // a part of the text itself
    EXPECT_TRUE(TrimView("   ").empty());
}

TEST(Tekst, GelijkOngeachtHoofdletters) {
    EXPECT_TRUE(GelijkOngeachtHoofdletters("dnf", "DNF"));
    EXPECT_TRUE(GelijkOngeachtHoofdletters("Dq", "dQ"));
    EXPECT_TRUE(GelijkOngeachtHoofdletters("", ""));
    EXPECT_FALSE(GelijkOngeachtHoofdletters("DNF", "DNS"));
    EXPECT_FALSE(GelijkOngeachtHoofdletters("DN", "DNF"));
    // Only a-z and A-Z have a case: other bytes must match exactly.
    EXPECT_FALSE(GelijkOngeachtHoofdletters("\xC3\xA9", "\xC3\x89"));
    EXPECT_FALSE(GelijkOngeachtHoofdletters("@", "`"));
    EXPECT_FALSE(GelijkOngeachtHoofdletters("[", "{"));
}

} // namespace
} // namespace zul
