/*
 * Checks how result texts are validated, turned into base values and ranked by the functions of
 * prestatie.h. One number, grootheid, says how a text is written; another, type, says how the
 * event is ranked. Tables give known answers, and a seeded generator makes further texts on which
 * the ranking must agree with the base values and with the sort keys. Smaller tests cover wind,
 * time of day, heights, two-decimal output, short names and hints. The two-decimal tests change
 * the locale of the whole process and put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <random>
#include <string>
#include <vector>

#include "notation/prestatie.h"

namespace zul {
namespace {

// The notation fixes the number of groups and the width of those after the first. Minutes and
// seconds after the first group stop at 59, so "2.60" fails in notation 3, while the first group
// of notation 1 may reach 999. Empty texts and special results pass in each notation from 1 to 15
// that is tried with them.
TEST(ControleerWaarde, VormenPerNotatie) {
    struct Geval {
        const char* tekst;
        int grootheid;
        bool geldig;
    } gevallen[] = {
        // 1: s.t
        {"15.4", 1, true},
        {"999.9", 1, true},
        {"15.44", 1, false},
        {"1000.0", 1, false},
        {"154", 1, false},
        // 2: s.hh
        {"15.44", 2, true},
        {"15.4", 2, false},
        {"1544", 2, false},
        {"1000.00", 2, false},
        // 3: m.ss
        {"0.59", 3, true},
        {"14.59", 3, true},
        {"2.60", 3, false},
        {"2.5", 3, false},
        // 4: m.ss.t
        {"2.12.2", 4, true},
        {"2.60.2", 4, false},
        {"2.12.22", 4, false},
        {"2.12", 4, false},
        // 5: m.ss.hh
        {"14.59.81", 5, true},
        {"14.59.8", 5, false},
        {"14.60.81", 5, false},
        // 6: u.mm.ss
        {"2.05.46", 6, true},
        {"11.05.10", 6, true},
        {"2.05.60", 6, false},
        {"2.60.46", 6, false},
        // 7: u.mm.ss.t
        {"2.05.46.8", 7, true},
        {"11.05.10.3", 7, true},
        {"2.05.46", 7, false},
        {"2.05.46.82", 7, false},
        {"2.60.46.8", 7, false},
        {"2.05.60.8", 7, false},
        // 8: u.mm.ss.hh
        {"2.05.46.82", 8, true},
        {"2.05.46.8", 8, false},
        {"2.05.60.82", 8, false},
        {"11.05.10.36", 8, false}, // 11 characters: the result field holds 10
        // 9, 10, 12, 15: whole numbers of up to 6 digits
        {"212", 9, true},
        {"999999", 9, true},
        {"2.12", 9, false},
        {"1234567", 9, false},
        {"3024", 10, true},
        {"42", 12, true},
        {"842", 15, true},
        {"8.42", 15, false},
        // 11: m.cc
        {"2.10", 11, true},
        {"30.24", 11, true},
        {"2.1", 11, false},
        // 13: k.mmm
        {"6.132", 13, true},
        {"42.195", 13, true},
        {"6.13", 13, false},
        {"6.132.12", 13, false},
        // 14: k.mmm.cc
        {"6.132.12", 14, true},
        {"42.195.00", 14, true},
        {"6.132.1", 14, false},
        {"6.132", 14, false},
        // Empty and special results are valid in every notation.
        {"", 5, true},
        {"dnf", 1, true},
        {"Dns", 7, true},
        {"DQ", 9, true},
        {"a", 14, true},
        {"dnff", 1, false},
        // Blanks around are allowed, a single final "." leaves no group.
        {" 15.44 ", 2, true},
        {"212.", 9, true},
        {"15..4", 1, false},
        {".44", 2, false},
        // Digits only: no comma, sign, letter or inner blank.
        {"15,44", 2, false},
        {"-1.23", 2, false},
        {"+1.23", 2, false},
        {"15.4x", 1, false},
        {"15. 4", 1, false},
        // Nothing may follow the notation's last group.
        {"1.23.45.6", 5, false},
        {"15.4.1", 1, false},
        // Notation 0 accepts anything; unknown notations nothing.
        {"wat dan ook", 0, true},
        {"15", 16, false},
        {"15", -1, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerWaarde(g.tekst, g.grootheid), g.geldig)
            << '"' << g.tekst << "\" in notation " << g.grootheid;
    }
}

TEST(WaardeVanPrestatie, BasiswaardenPerNotatie) {
    struct Geval {
        const char* tekst;
        int grootheid;
        double waarde;
    } gevallen[] = {
        {"15.4", 1, 15.4},
        {"15.44", 2, 15.44},
        {"2.12", 3, 132.0},
        {"2.12.2", 4, 132.2},
        {"14.59.81", 5, 899.81},
        {"2.05.46", 6, 7546.0},
        {"2.05.46.8", 7, 7546.8},
        {"2.05.46.82", 8, 7546.82},
        {"212", 9, 2.12},
        {"3024", 10, 3024.0},
        {"30.24", 11, 30.24},
        {"42", 12, 42000.0},
        {"6.132", 13, 6132.0},
        {"42.195", 13, 42195.0},
        {"6.132.12", 14, 6132.12},
        {"842", 15, 0.0},
        {" 15.44 ", 2, 15.44},
        // No value: points, notation 0 and unknown notations, no result,
        // damaged texts and texts without the notation's groups.
        {"842", 0, 0.0},
        {"15.44", 16, 0.0},
        {"DNF", 1, 0.0},
        {"", 2, 0.0},
        {"12.3x", 1, 0.0},
        {"-1.23", 2, 0.0},
        {"1.23.45", 1, 0.0},
        {"2", 3, 0.0},
    };
    for (const auto& g : gevallen) {
        EXPECT_DOUBLE_EQ(WaardeVanPrestatie(g.tekst, g.grootheid), g.waarde)
            << '"' << g.tekst << "\" in notation " << g.grootheid;
    }
}

// The answer is 1 when the first text is the better result, -1 when the second is and 0 for a tie.
// Types 3 to 7 prefer the lower number; 0, 1, 2, 8 and 9 the higher. Missing results lose in both
// directions, so an empty time does not rank as the fastest.
TEST(VergelijkPrestaties, PerTypeOnderdeel) {
    struct Geval {
        const char* a;
        const char* b;
        int type;
        int verwacht;
    } gevallen[] = {
        {"12.34", "12.40", 3, 1}, // lower time is better
        {"12.34", "12.34", 3, 0},
        {"012.34", "12.34", 4, 0},
        {"1.59.99", "2.00.00", 7, 1},
        {"59.99", "1.00.00", 5, 1}, // fewer groups: digits compared as numbers
        {"6.50", "6.45", 1, 1},     // longer jump is better
        {"1.80", "1.75", 0, 1},
        {"45.10", "52.03", 2, -1},
        {"6.132", "5.999", 8, 1},           // distance run: more is better
        {"842", "37", 9, 1},                // points
        {"9999999999", "9999999998", 1, 1}, // ten digits need 64 bits
        {"9999999999", "9999999998", 3, -1},
        // No result: equal to each other, after every real result.
        {"", "DNS", 3, 0},
        {"", "DNS", 1, 0},
        {"dnf", "0.01", 3, -1},
        {"dnf", "0.01", 1, -1},
        {"DQ", "a", 7, 0},
        // Damaged texts count as no result.
        {"12,34", "12.34", 3, -1},
        {"12,34", "", 3, 0},
        {"xx", "DNF", 1, 0},
        {".", "1.5", 1, -1},
        // Unknown type: real results are equal, still before non-results.
        {"1", "2", 10, 0},
        {"1", "2", -1, 0},
        {"", "2", 10, -1},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VergelijkPrestaties(g.a, g.b, g.type), g.verwacht)
            << '"' << g.a << "\" vs \"" << g.b << "\" type " << g.type;
        // Swapping the texts must flip the sign; a sort needs that for a consistent order.
        EXPECT_EQ(VergelijkPrestaties(g.b, g.a, g.type), -g.verwacht)
            << '"' << g.b << "\" vs \"" << g.a << "\" type " << g.type;
    }
}

// Equal results are decided by place, the lower one winning and a missing place (-1) losing. Mind
// the argument order: the type stands between the two places, and as all three are int, a swap
// still compiles. Distance runs (type 8), unknown types and missing results ignore the places.
TEST(VergelijkPrestaties, MetPlaatsAlsTiebreak) {
    struct Geval {
        const char* a;
        const char* b;
        int plaatsA;
        int type;
        int plaatsB;
        int verwacht;
    } gevallen[] = {
        {"12.34", "12.34", 1, 3, 2, 1},
        {"12.34", "12.34", 2, 3, 2, 0},
        {"12.40", "12.34", 1, 3, 2, -1}, // the result decides first
        {"6.50", "6.50", 3, 1, 2, -1},
        {"12.34", "12.34", -1, 3, 2, -1}, // no place after a real place
        {"12.34", "12.34", -1, 3, -1, 0},
        {"5000", "5000", 1, 8, 2, 0}, // distance runs: no tie-break
        {"5010", "5000", 2, 8, 1, 1},
        {"842", "842", 1, 9, 2, 1}, // combined events: points, then place
        {"842", "900", 1, 9, 2, -1},
        {"DNF", "", 1, 3, 2, 0}, // no result: places do not matter
        {"DNF", "20.00", 1, 3, 2, -1},
        {"1", "2", 1, 10, 2, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VergelijkPrestatiesMetPlaats(g.a, g.b, g.plaatsA, g.type, g.plaatsB), g.verwacht)
            << g.a << "/" << g.plaatsA << " vs " << g.b << "/" << g.plaatsB << " type " << g.type;
        EXPECT_EQ(VergelijkPrestatiesMetPlaats(g.b, g.a, g.plaatsB, g.type, g.plaatsA), -g.verwacht)
            << g.b << "/" << g.plaatsB << " vs " << g.a << "/" << g.plaatsA << " type " << g.type;
    }
}

// Zero and negative numbers both mean no place: they tie with each other and lose to a real place.
TEST(VergelijkPlaatsen, LagerIsBeterZonderPlaatsAchteraan) {
    struct Geval {
        int a;
        int b;
        int verwacht;
    } gevallen[] = {
        {1, 2, 1}, {3, 3, 0}, {7, 0, 1}, {2, -1, 1}, {0, -1, 0}, {-1, -1, 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VergelijkPlaatsen(g.a, g.b), g.verwacht) << g.a << " vs " << g.b;
        EXPECT_EQ(VergelijkPlaatsen(g.b, g.a), -g.verwacht) << g.b << " vs " << g.a;
    }
}

// The two answers together separate three kinds of text: no result (readable, not real), a real
// result (both) and damaged text (neither). VergelijkPrestaties ranks the first and the last
// alike, so its answer cannot tell them apart.
TEST(VergelijkPrestaties, LeesbaarEnEcht) {
    struct Geval {
        const char* tekst;
        bool leesbaar;
        bool echt;
    } gevallen[] = {
        {"", true, false},       {"DNF", true, false},   {"dq", true, false},
        {"12.34", true, true},   {" 12.34", true, true}, {"1.2.3.4", true, true},
        {"12,34", false, false}, {"1O.5", false, false}, {".", false, false},
        {"-1.23", false, false}, {"DNFX", false, false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(IsLeesbarePrestatie(g.tekst), g.leesbaar) << '"' << g.tekst << '"';
        EXPECT_EQ(IsEchtePrestatie(g.tekst), g.echt) << '"' << g.tekst << '"';
    }
}

// A random text that fits the notation's form, leading zeros included.
std::string WillekeurigeWaarde(int grootheid, std::mt19937& gen) {
    // Draws from 0 up to and including max and pads with zeros to n characters: 7 with n = 2 gives
    // "07". Without the padding "2.07" would become "2.7" and no longer fit its notation.
    const auto cijfers = [&](int n, int max) {
        std::uniform_int_distribution<int> d(0, max);
        std::string s = std::to_string(d(gen));
        while (static_cast<int>(s.size()) < n) {
            s.insert(s.begin(), '0');
        }
        return s;
    };
    const std::string eerste = std::to_string(std::uniform_int_distribution<int>(0, 999)(gen));
    switch (grootheid) {
    case 1: return eerste + "." + cijfers(1, 9);
    case 2: return eerste + "." + cijfers(2, 99);
    case 3: return eerste + "." + cijfers(2, 59);
    case 4: return eerste + "." + cijfers(2, 59) + "." + cijfers(1, 9);
    case 5: return eerste + "." + cijfers(2, 59) + "." + cijfers(2, 99);
    case 6: return eerste + "." + cijfers(2, 59) + "." + cijfers(2, 59);
    case 7:
        return cijfers(1, 99) + "." + cijfers(2, 59) + "." + cijfers(2, 59) + "." + cijfers(1, 9);
    case 8:
        return cijfers(1, 9) + "." + cijfers(2, 59) + "." + cijfers(2, 59) + "." + cijfers(2, 99);
    case 11: return eerste + "." + cijfers(2, 99);
    case 13: return eerste + "." + cijfers(3, 999);
    case 14: return eerste + "." + cijfers(3, 999) + "." + cijfers(2, 99);
    default: return cijfers(1, 999999);
    }
}

// Within one notation, ordering texts by their digits must agree with
// ordering them by their base values.
TEST(VergelijkPrestaties, VolgtDeBasiswaarde) {
    // The fixed seed brings a failing pair back on the next run with the same standard library;
    // another library may draw other numbers from it.
    std::mt19937 gen(20240611);
    // Notation 15 stays out: its base value is 0 whatever the points, which gives no order to
    // compare with.
    for (int grootheid = 1; grootheid <= 14; ++grootheid) {
        const int type = grootheid <= 8 ? 7 : 8; // lower is better for times
        for (int i = 0; i < 300; ++i) {
            const std::string a = WillekeurigeWaarde(grootheid, gen);
            const std::string b = WillekeurigeWaarde(grootheid, gen);
            ASSERT_TRUE(ControleerWaarde(a, grootheid)) << a << " in " << grootheid;
            const double wa = WaardeVanPrestatie(a, grootheid);
            const double wb = WaardeVanPrestatie(b, grootheid);
            // The sign of the difference: 1, 0 or -1. For times it is reversed below, because the
            // smaller value is the better result.
            const int opWaarde = (wa > wb) - (wa < wb);
            ASSERT_EQ(VergelijkPrestaties(a, b, type), grootheid <= 8 ? -opWaarde : opWaarde)
                << a << " vs " << b << " in notation " << grootheid;
        }
    }
}

// An event whose timing switched from hundredths to tenths holds results
// of both precisions: they order by their value, not by their digits.
TEST(VergelijkPrestaties, VerschillendePrecisieOpWaarde) {
    struct Geval {
        const char* a;
        const char* b;
        int type;
        int verwacht;
    } gevallen[] = {
        {"12.34", "12.5", 3, 1}, // 12.34 s is faster than 12.5 s
        {"12.5", "12.34", 4, -1},
        {"12.3", "12.30", 3, 0},
        {"9.9", "10.05", 3, 1},
        {"2.04.85", "2.05.3", 7, 1},
        {"2.05.30", "2.05.3", 5, 0},
        {"1.02.03.45", "1.02.03.5", 7, 1},
        {"59.9", "1.00.0", 7, 1}, // 59.9 s against a minute
        {"6.5", "6.45", 1, 1},    // 6.50 m against 6.45 m
        {"7", "6.50", 1, 1},
        {"6.132.12", "6.132", 8, 1}, // 6132.12 m against 6132 m
        {"6", "5.999", 8, 1},
        // The same form still compares by its digits.
        {"12.34", "12.40", 3, 1},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VergelijkPrestaties(g.a, g.b, g.type), g.verwacht)
            << '"' << g.a << "\" vs \"" << g.b << "\" type " << g.type;
        EXPECT_EQ(VergelijkPrestaties(g.b, g.a, g.type), -g.verwacht)
            << '"' << g.b << "\" vs \"" << g.a << "\" type " << g.type;
    }

    // Notations that one event can hold side by side: each text of one,
    // the other text of another, ordered as their base values.
    struct Familie {
        std::vector<int> grootheden;
        std::vector<int> types;
    };
    // VergelijkPrestaties is not told the notation, so within a family the first group has the
    // same unit: seconds, minutes, hours, metres or kilometres. Notation 9 belongs to none of
    // them: its "212" is 2.12 m, where notation 10 reads 212 m.
    const Familie families[] = {
        {{1, 2}, {3, 4, 5, 6, 7}}, {{4, 5}, {5, 7}},    {{7, 8}, {7}},
        {{10, 11}, {0, 1, 2, 8}},  {{12, 13, 14}, {8}},
    };
    std::mt19937 gen(61);
    for (const auto& f : families) {
        for (const int type : f.types) {
            for (int i = 0; i < 400; ++i) {
                const int ga = f.grootheden[gen() % f.grootheden.size()];
                const int gb = f.grootheden[gen() % f.grootheden.size()];
                const std::string a = WillekeurigeWaarde(ga, gen);
                const std::string b = WillekeurigeWaarde(gb, gen);
                const double wa = WaardeVanPrestatie(a, ga);
                const double wb = WaardeVanPrestatie(b, gb);
                const int opWaarde = (wa > wb) - (wa < wb);
                ASSERT_EQ(VergelijkPrestaties(a, b, type),
                          type >= 3 && type <= 7 ? -opWaarde : opWaarde)
                    << a << " (" << ga << ") vs " << b << " (" << gb << ") type " << type;
            }
        }
    }
}

// The key read once per row must order exactly as the comparison of the
// texts, for every kind of event and every kind of text.
TEST(SleutelVanPrestatie, OrdentAlsVergelijkPrestaties) {
    // The fixed texts cover awkward shapes: empty groups, too many groups, a leading blank and a
    // number of 19 digits. The loop below adds twelve generated texts for each notation.
    std::vector<std::string> teksten = {
        "",       "DNF",   "dns",  "A",        "dq",     "D.N.F",      "12,34",
        "abc",    ".",     "1..5", " 9.5",     "012.34", "9999999999", "1.2.3.4.5",
        "1.75.3", "12.",   ".5",   "99.99.99", "0",      "00.0",       "1234567890123456789",
        "12.3",   "12.30", "12.5", "12.34",    "59.9",   "1.00.0",     "1.00.00",
    };
    std::mt19937 gen(62);
    for (int grootheid = 1; grootheid <= 15; ++grootheid) {
        for (int i = 0; i < 12; ++i) {
            teksten.push_back(WillekeurigeWaarde(grootheid, gen));
        }
    }
    // The unknown types -1 and 10 must agree as well. Keys are made again for each type, because
    // the type sets the direction: the smaller key is the better result for times and distances
    // alike.
    for (int type = -1; type <= 10; ++type) {
        std::vector<PrestatieSleutel> sleutels;
        for (const auto& t : teksten) {
            sleutels.push_back(SleutelVanPrestatie(t, type));
        }
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            // Each text meets each other text in both orders, and itself: 28 fixed and 180
            // generated texts make 208 * 208 = 43264 pairs per type.
            for (std::size_t j = 0; j < teksten.size(); ++j) {
                // The smaller key is the better result.
                const int opSleutel = (sleutels[i] < sleutels[j]) - (sleutels[j] < sleutels[i]);
                ASSERT_EQ(opSleutel, VergelijkPrestaties(teksten[i], teksten[j], type))
                    << '"' << teksten[i] << "\" vs \"" << teksten[j] << "\" type " << type;
            }
        }
    }
}

// Apart from the empty text, the form is a sign, one digit, a point and one digit; "1.5" fails for
// want of the sign.
TEST(ControleerWind, Vormen) {
    struct Geval {
        const char* tekst;
        bool geldig;
    } gevallen[] = {
        {"", true},       {"-1.5", true},  {"+1.2", true},  {"+0.0", true}, {"1.5", false},
        {"+12.0", false}, {"+1,2", false}, {"+a.2", false}, {"+1.", false}, {"1.50", false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerWind(g.tekst), g.geldig) << '"' << g.tekst << '"';
    }
}

// Digits are needed on both sides of one point: "14." and ".30" each lack a side, while "930" and
// "14:30" have no point.
TEST(ControleerTijdstip, Vormen) {
    struct Geval {
        const char* tekst;
        bool geldig;
    } gevallen[] = {
        {"14.30", true},  {"9.30", true}, {"09.30", true},  {"25.99", true}, // no range check
        {"14.3", true},   {"930", false}, {"14:30", false}, {"14.", false},
        {"1430.", false}, {".30", false}, {"9.30x", false}, {"9.3a", false},
        {"a9.30", false}, {"-1", false},  {"", false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerTijdstip(g.tekst), g.geldig) << '"' << g.tekst << '"';
    }
}

// Heights are separated by commas and may end in a step written with a plus; the step may also
// stand alone. A comma or a plus with nothing after it is refused.
TEST(ControleerHoogten, Vormen) {
    struct Geval {
        const char* tekst;
        bool geldig;
    } gevallen[] = {
        {"120,130,+5", true}, {"120,125,130,+3", true}, {"+10", true},         {"135", true},
        {"", true},           {"120,130,5", false},     {"120,abc,+5", false}, {"120,", false},
        {"120,130,+", false},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerHoogten(g.tekst), g.geldig) << '"' << g.tekst << '"';
    }
}

// Streams take their decimal point from this facet. It is made with the default reference count,
// so the last std::locale that holds it deletes it and the new below needs no delete.
struct KommaDecimalen : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// Runs under several locales, which must all give the same texts. Exactly -1.0 prints as "0.00"
// while -2.5 keeps its sign, so -1 is a special value here. A value such as -0.001 rounds to zero
// and must lose its minus, and large numbers get no thousands separator.
void ControleerTweeDecimalen() {
    struct Geval {
        double waarde;
        const char* tekst;
    } gevallen[] = {
        {0.0, "0.00"},
        {-1.0, "0.00"},
        {14.3, "14.30"},
        {9.5, "9.50"},
        {1.234, "1.23"},
        {1.236, "1.24"},
        {1234567.891, "1234567.89"},
        {-2.5, "-2.50"},
        {-0.001, "0.00"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(TweeDecimalen(g.waarde), g.tekst) << g.waarde;
    }
}

TEST(TweeDecimalen, PuntOokBijEenKommaLocale) {
    ControleerTweeDecimalen();

    // A C++ locale whose decimal point is a comma (streams use it).
    const std::locale vorige =
        std::locale::global(std::locale(std::locale::classic(), new KommaDecimalen));
    ControleerTweeDecimalen();
    // The global locale would otherwise stay changed for later tests. A failed EXPECT does not
    // leave the function, so this line is still reached.
    std::locale::global(vorige);
}

TEST(TweeDecimalen, PuntOokBijEenKommaCLocale) {
    // The C locale of the system (printf uses it), when one with a comma exists.
    const std::string vorige = std::setlocale(LC_ALL, nullptr);
    const char* gevonden = nullptr;
    for (const char* naam : {"nl_NL.UTF-8", "nl_NL.utf8", "de_DE.UTF-8", "de_DE.utf8", "nl_NL"}) {
        // A locale that is not installed gives null and leaves the current one in place, so the
        // skip below has nothing to restore.
        if (std::setlocale(LC_ALL, naam) != nullptr) {
            gevonden = naam;
            break;
        }
    }
    if (gevonden == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    char proef[16];
    // Shows that printf now writes a comma; without that, the check after it would pass even if
    // TweeDecimalen followed the locale.
    std::snprintf(proef, sizeof proef, "%.1f", 1.5);
    EXPECT_STREQ(proef, "1,5") << gevonden;
    ControleerTweeDecimalen();
    std::setlocale(LC_ALL, vorige.c_str());
}

// A name outside the table is cut to its first 30 characters, spaces counted, so the long one ends
// at the "v" of "van"; shorter names stay whole.
TEST(AfgekorteNaam, TabelEnOngewijzigd) {
    struct Geval {
        const char* naam;
        const char* kort;
    } gevallen[] = {
        {"1 uursloop", "1 uur"},
        {"Zweedse estafette", "zweedse"},
        {"1/2 uur snelwandelen", "1/2uur snelw"},
        {"Hinkstapspringen", "hss"},
        {"Blokmeerkamp lopen (600m)", "Blokmk lopen(600)"},
        {"Blokmeerkamp lopen (1000m)", "Blokmk lopen(1000)"},
        {"hoogspringen", "hoogspringen"}, // exact names only
        {"100m", "100m"},
        {"Een heel lange onderdeelnaam van meer dan dertig tekens",
         "Een heel lange onderdeelnaam v"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(AfgekorteNaam(g.naam), g.kort) << g.naam;
    }
}

// Notations 0 and 16 have no hint and give an empty text. The others are compared character for
// character, so a change in wording must be made here too.
TEST(PrestatieHint, TekstenEnGrenzen) {
    EXPECT_EQ(PrestatieHint(0), "");
    EXPECT_EQ(PrestatieHint(16), "");
    EXPECT_EQ(PrestatieHint(2),
              "Voer de prestatie als volgt in: seconden + hondertsten / bv 15.44 of 74.85)");
    EXPECT_EQ(PrestatieHint(14), "Voer de prestatie als volgt in: kilometers + meters + "
                                 "centimeters / 6.132.12 bv of 42.195.00");
    EXPECT_EQ(PrestatieHint(15), "Voer de prestatie als volgt in: punten / bv 37 of 842");
}

} // namespace
} // namespace zul
