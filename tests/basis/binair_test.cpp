/*
 * Pins down the byte layout that BinaireSchrijver produces and BinaireLezer takes back:
 * little-endian numbers, and text as a length byte followed by a fixed number of Windows-1252
 * bytes. Most tests write values, compare the raw bytes or read them back in the same order, since
 * the data holds no field names or types. Damaged input must end in a LeesFout that carries the
 * kind of damage and the offset of the field. The last test covers a writer that passes its bytes
 * on in blocks instead of keeping them.
 */
#include "basis/binair.h"

#include <gtest/gtest.h>

#include <string>

namespace zul {
namespace {

TEST(Binair, SchrijftLittleEndianEnLeestTerug) {
    BinaireSchrijver s;
    s.SchrijfInt32(-2);
    s.SchrijfByte(0xAB);
    s.SchrijfReal(32.0);
    s.SchrijfInt32(0x01020304);
    const std::string& d = s.Data();
    // 4 bytes for the first integer, 1 for the byte, 8 for the real and 4 for the last integer
    // make 17; the offsets 5 and 13 below follow from the same sum.
    ASSERT_EQ(d.size(), 17u);
    EXPECT_EQ(d.substr(0, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    // The length is given explicitly because the string contains zero bytes, which would otherwise
    // end it. 32.0 is 0x4040000000000000 as a double, so the two 0x40 bytes come last.
    EXPECT_EQ(d.substr(5, 8), std::string("\x00\x00\x00\x00\x00\x00\x40\x40", 8));
    EXPECT_EQ(d.substr(13, 4), std::string("\x04\x03\x02\x01", 4));

    BinaireLezer l(d);
    EXPECT_EQ(l.LeesInt32(), -2);
    EXPECT_EQ(l.LeesByte(), 0xAB);
    EXPECT_EQ(l.LeesReal(), 32.0);
    EXPECT_EQ(l.LeesInt32(), 0x01020304);
    EXPECT_TRUE(l.AanHetEinde());
}

TEST(Binair, TekstIsLengteBytePlusCapaciteitInWindows1252) {
    BinaireSchrijver s;
    s.SchrijfTekst("Zoë €", 6);    // ë and € are single bytes on disk
    s.SchrijfTekst("abcdefgh", 4); // cut to the capacity
    const std::string& d = s.Data();
    // Each field takes its capacity plus one byte, however short the text. "Zoë €" is 8 bytes in
    // UTF-8 but 5 on disk, leaving one zero byte to fill its 6 places.
    ASSERT_EQ(d.size(), 7u + 5u);
    EXPECT_EQ(d.substr(0, 7), std::string("\x05Zo\xEB \x80\x00", 7));
    // The literal is split because a and the letters after it are hex digits and would be read as
    // part of the \x04 escape.
    EXPECT_EQ(d.substr(7), std::string("\x04"
                                       "abcd",
                                       5));

    BinaireLezer l(d);
    EXPECT_EQ(l.LeesTekst(6), "Zoë €");
    EXPECT_EQ(l.LeesTekst(4), "abcd");
}

TEST(Binair, TekensBuitenWindows1252WordenVraagteken) {
    BinaireSchrijver s;
    s.SchrijfTekst("a\xE2\x9C\x93"
                   "b",
                   5); // U+2713 has no Windows-1252 byte
    BinaireLezer l(s.Data());
    // The three UTF-8 bytes of the unknown character become one question mark, so it takes one
    // place of the capacity and not three.
    EXPECT_EQ(l.LeesTekst(5), "a?b");
}

TEST(Binair, TekstLijstRondreis) {
    BinaireSchrijver s;
    // The empty text in the middle must come back as an item of its own; it may neither vanish nor
    // end the list.
    s.SchrijfTekstLijst(std::vector<Tekst<10>>{"14.30", "", "9.00"});
    BinaireLezer l(s.Data());
    const auto lijst = l.LeesTekstLijst<10>();
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0], "14.30");
    EXPECT_EQ(lijst[1], "");
    EXPECT_EQ(lijst[2], "9.00");
}

// A field read whole from the file: ten Windows-1252 bytes that are each
// three UTF-8 bytes in the program.
TEST(Binair, VolleTekstMetLangeTekensBlijftHeel) {
    const std::string bytes = std::string("\x0A", 1) + std::string(10, '\x80');
    BinaireLezer l(bytes);
    // Starts with another value, so the test also shows that reading replaces what the field held.
    Tekst<10> veld = "oud";
    l.Lees(veld);
    std::string verwacht;
    for (int i = 0; i < 10; ++i) {
        verwacht += "\u20AC";
    }
    // Ten characters of three bytes are 30 bytes in memory; a cut at 10 bytes would leave three
    // euro signs and a broken fourth.
    EXPECT_EQ(veld, verwacht);
    EXPECT_TRUE(l.AanHetEinde());

    BinaireSchrijver s;
    s.Schrijf(veld);
    EXPECT_EQ(s.Data(), bytes);
}

// Chooses which read a damage case performs; the 4 is the text capacity used.
enum class Veld { Int32, Tekst4, Lijst4 };

// One damaged input with the error it must raise: soort is the kind, positie the offset where the
// unreadable field starts.
struct Schade {
    const char* naam;
    Veld veld;
    std::string bytes;
    LeesFoutSoort soort;
    std::size_t positie;
};

// Every damaged read stops at the start of the field it could not read.
TEST(Binair, SchadeStoptMetSoortEnPositie) {
    // In the list case with count 3, the count fills bytes 0 to 3 and the first item bytes 4 to 8.
    // The second starts at 9 but has only one of its five bytes, hence position 9. The huge count
    // is 2147483647 and must fail at 4, where the first item is missing.
    const Schade gevallen[] = {
        {"int32 te kort", Veld::Int32, std::string("\x01\x02\x03", 3), LeesFoutSoort::TeKort, 0},
        {"tekstlengte boven capaciteit", Veld::Tekst4,
         std::string("\x09"
                     "abc\0\0",
                     6),
         LeesFoutSoort::TekstTeLang, 0},
        {"tekst houdt op", Veld::Tekst4,
         std::string("\x02"
                     "ab",
                     3),
         LeesFoutSoort::TeKort, 0},
        {"negatief aantal", Veld::Lijst4, std::string("\xFF\xFF\xFF\xFF", 4),
         LeesFoutSoort::AantalNegatief, 0},
        // A count the rest cannot hold reads the items that are there and
        // stops at the first one that is missing.
        {"aantal groter dan de rest", Veld::Lijst4,
         std::string("\x03\x00\x00\x00"
                     "\x01"
                     "a\0\0\0\0",
                     10),
         LeesFoutSoort::TeKort, 9},
        {"enorm aantal", Veld::Lijst4, std::string("\xFF\xFF\xFF\x7F", 4), LeesFoutSoort::TeKort,
         4},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        BinaireLezer l(g.bytes);
        try {
            switch (g.veld) {
            case Veld::Int32: (void)l.LeesInt32(); break;
            case Veld::Tekst4: (void)l.LeesTekst(4); break;
            case Veld::Lijst4: (void)l.LeesTekstLijst<4>(); break;
            }
            // Reached only when the read didn't throw, which would otherwise let a damage case
            // pass unnoticed.
            ADD_FAILURE() << "geen fout";
        } catch (const LeesFout& f) {
            EXPECT_EQ(f.soort(), g.soort);
            EXPECT_EQ(f.positie(), g.positie);
        }
    }
}

TEST(Binair, FoutPositieIsDeOffsetVanHetVeld) {
    BinaireSchrijver s;
    s.SchrijfInt32(7);
    s.SchrijfByte(1);
    BinaireLezer l(s.Data());
    l.LeesInt32();
    l.LeesByte();
    try {
        // The integer and the byte use up all 5 bytes, so this read fails at offset 5. The
        // position must be in the exception's value and in its message.
        l.LeesByte();
        ADD_FAILURE() << "geen fout";
    } catch (const LeesFout& f) {
        EXPECT_EQ(f.positie(), 5u);
        EXPECT_NE(std::string(f.what()).find("bij byte 5"), std::string::npos);
    }
}

// With an outlet the writer hands its output over in blocks; together they
// are exactly what it writes without one, and a refused block ends the
// hand-overs.
TEST(Binair, SchrijverMetAfvoerGeeftDezelfdeBytesInBlokken) {
    // One round writes 4 + 11 + 1 + 8 = 24 bytes, so 50 rounds make 1200. As 64 is no multiple of
    // 24, the block limit doesn't fall neatly between rounds.
    auto schrijf = [](BinaireSchrijver& s) {
        for (int i = 0; i < 50; ++i) {
            s.SchrijfInt32(i * 1000003);
            s.SchrijfTekst("Zoë " + std::to_string(i), 10);
            s.SchrijfByte(static_cast<std::uint8_t>(i));
            s.SchrijfReal(i / 3.0);
        }
    };
    BinaireSchrijver geheel;
    schrijf(geheel);

    std::vector<std::string> blokken;
    BinaireSchrijver inBlokken(
        [&](std::string_view blok) {
            // The view doesn't own its bytes, so the block is copied before the writer continues.
            blokken.emplace_back(blok);
            return true;
        },
        64);
    schrijf(inBlokken);
    // Must come before the blocks are joined, so that the last, partly filled one is included.
    EXPECT_TRUE(inBlokken.Leeg());
    std::string samen;
    for (const auto& blok : blokken) {
        EXPECT_LE(blok.size(), 64u);
        samen += blok;
    }
    // 1200 bytes in blocks of at most 64 need at least 19, so this fails if the output is held
    // back and not handed over along the way.
    EXPECT_GT(blokken.size(), 10u);
    EXPECT_EQ(samen, geheel.Data());

    int aangeboden = 0;
    BinaireSchrijver geweigerd(
        [&](std::string_view) {
            ++aangeboden;
            return false;
        },
        64);
    schrijf(geweigerd);
    EXPECT_FALSE(geweigerd.Leeg());
    // Though many more blocks' worth of bytes follow, the refusing function is called just once,
    // and Leeg reports the failure at the end.
    EXPECT_EQ(aangeboden, 1);
}

} // namespace
} // namespace zul
