/*
 * Pins down how date texts are classified, taken apart, checked and moved by the functions of
 * datum.h. A text is a full date with two or four year digits, or bare digits that stand for an
 * age or a year, and the answers depend on which of these it is. Text that fits no form yields
 * marker values instead of an error. The cases sit in tables and share no state; warnings go to a
 * scripted user that records them.
 */
#include <gtest/gtest.h>

#include "notation/datum.h"
#include "support/scripted_gebruiker.h"

namespace zul {
namespace {

// The shape alone decides: "00-00-0000" is datum4 and "99-99-99" is datum2. Bare digits go by
// length, so one, two and four are accepted while three and five are not.
TEST(Datum, Klasse) {
    struct Geval {
        const char* tekst;
        const char* klasse;
    } gevallen[] = {
        {"5", "jaar1"},
        {"12", "jaar2"},
        {"1986", "jaar4"},
        {"18-10-86", "datum2"},
        {"18-10-1986", "datum4"},
        {"00-00-0000", "datum4"},
        {"99-99-99", "datum2"},
        {"", "ongeldig"},
        {"123", "ongeldig"},
        {"12345", "ongeldig"},
        {"a", "ongeldig"},
        {"1a", "ongeldig"},
        {"19a6", "ongeldig"},
        {"1a-10-86", "ongeldig"},
        {"18-10-8x", "ongeldig"},
        {"18/10/86", "ongeldig"},
        {"18-1-1986", "ongeldig"},
        {"18-10-198a", "ongeldig"},
        {"18.10.1986", "ongeldig"},
        {"-18-10-1986", "ongeldig"},
        {"18-10-19860", "ongeldig"},
        {"18-10--986", "ongeldig"},
    };
    for (const auto& g : gevallen) {
        EXPECT_STREQ(DatumKlasseNaam(DatumKlasse(g.tekst)), g.klasse) << g.tekst;
    }
}

// The second argument names the one form that is wanted; another form, valid in itself, then
// becomes Ongeldig and gets 0 from ControleerDatum.
TEST(Datum, VerwachteKlasse) {
    EXPECT_EQ(DatumKlasse("18-10-1986", DatumVorm::Datum4), DatumVorm::Datum4);
    EXPECT_EQ(DatumKlasse("18-10-86", DatumVorm::Datum4), DatumVorm::Ongeldig);
    EXPECT_EQ(DatumKlasse("1986", DatumVorm::Datum4), DatumVorm::Ongeldig);
    EXPECT_EQ(DatumKlasse("12", DatumVorm::Jaar2), DatumVorm::Jaar2);
    EXPECT_EQ(ControleerDatum("18-10-86", DatumVorm::Datum4), 0);
    EXPECT_EQ(ControleerDatum("18-10-1986", DatumVorm::Datum4), 1);
    // An empty text passes this check, although DatumKlasse calls it ongeldig.
    EXPECT_EQ(ControleerDatum("", DatumVorm::Datum4), 1);
}

// A month or day that the text lacks comes back as 255, an unreadable year as 10000.
// JaarTweeCijfers gives the last two digits as a number, so 2004 becomes 4, but it leaves 10000
// whole.
TEST(Datum, DelenVanEenDatum) {
    struct Geval {
        const char* tekst;
        int jaar, jaar2, maand, dag;
    } gevallen[] = {
        {"18-10-1986", 1986, 86, 10, 18},
        {"05-03-2004", 2004, 4, 3, 5},
        {"18-10-86", 86, 86, 10, 18},
        {"1986", 1986, 86, 255, 255},
        {"2005", 2005, 5, 255, 255},
        {"12", 12, 12, 255, 255},
        {"7", 7, 7, 255, 255},
        {"onzin", 10000, 10000, 255, 255},
        {"", 10000, 10000, 255, 255},
        {"12  ", 10000, 10000, 255, 255}, // blanks are no digits
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Jaar(g.tekst), g.jaar) << g.tekst;
        EXPECT_EQ(JaarTweeCijfers(g.tekst), g.jaar2) << g.tekst;
        EXPECT_EQ(Maand(g.tekst), g.maand) << g.tekst;
        EXPECT_EQ(Dag(g.tekst), g.dag) << g.tekst;
    }
}

// An age or a year must be digits only: "12  " used to pass as a year of
// birth and gave an age of -7997 in the calendar year of the meet.
TEST(Datum, LeeftijdOfJaarMetSpatiesOfTekenIsGeenDatum) {
    for (const char* tekst :
         {"12  ", "  12", " 5", "5 ", "-5", "+5", "-12", "+986", " 198", "198 ", "\t5", "1 86"}) {
        EXPECT_STREQ(DatumKlasseNaam(DatumKlasse(tekst)), "ongeldig") << '"' << tekst << '"';
        EXPECT_EQ(ControleerDatum(tekst), 0) << '"' << tekst << '"';
        EXPECT_EQ(Jaar(tekst), 10000) << '"' << tekst << '"';
    }
}

// The number is year * 10000 + month * 100 + day. The missing parts of "1986" count as 255 and
// give 19885755, which lies even past 31-12-1988 (19881231).
TEST(Datum, DatumGetal) {
    EXPECT_EQ(DatumGetal("18-10-1986"), 19861018);
    EXPECT_EQ(DatumGetal("18-10-86"), 861018);
    EXPECT_EQ(DatumGetal("1986"), 1986 * 10000 + 255 * 100 + 255);
}

// The answer is 0 for a text of no known form, 1 for an accepted one and 2 for a known form whose
// day or month does not fit. A zero day or month passes: "15-00-2005" gives 1. Leap years go by
// divisibility by four alone, so 1900 and 2100 have a February 29 here.
TEST(Datum, ControleerDatum) {
    struct Geval {
        const char* tekst;
        int verwacht;
    } gevallen[] = {
        {"", 1},           {"29-02-2004", 1}, {"29-02-2005", 2}, {"29-02-1900", 1},
        {"29-02-2100", 1}, {"28-02-2005", 1}, {"30-02-2004", 2}, {"31-04-2005", 2},
        {"31-06-2005", 2}, {"31-09-2005", 2}, {"31-11-2005", 2}, {"31-02-2004", 2},
        {"31-05-2005", 1}, {"30-04-2005", 1}, {"32-01-2005", 2}, {"00-13-2005", 2},
        {"00-01-2005", 1}, {"15-00-2005", 1}, {"29-02-04", 1},   {"29-02-05", 2},
        {"12", 1},         {"1986", 1},       {"1a-10-86", 0},   {"30-10-02", 1},
        {"2-2-2002", 0},   {"abc", 0},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(ControleerDatum(g.tekst), g.verwacht) << g.tekst;
    }
}

// Years from 1850 up to 2850 pass silently, and so do values below 100 such as "0099". The warning
// stands apart from the verdict: 31-04-1700 brings the message and does not exist either.
TEST(Datum, JaartalWaarschuwingWeigertNiet) {
    const std::string waarschuwing =
        "Waarschijnlijk is het jaartal verkeerd ingevuld. Toch zal deze datum als correct worden "
        "behandeld.";
    struct Geval {
        const char* tekst;
        bool bestaat;
        bool waarschuwt;
    } gevallen[] = {
        {"18-10-1786", true, true},  {"18-10-1850", true, false}, {"18-10-1849", true, true},
        {"18-10-2850", true, false}, {"18-10-2851", true, true},  {"31-04-1700", false, true},
        {"1786", true, true},        {"0100", true, true},        {"0099", true, false},
        {"18-10-86", true, false},   {"12", true, false},         {"18-10-0100", true, true},
    };
    for (const auto& g : gevallen) {
        test::ScriptedGebruiker gebruiker;
        EXPECT_EQ(DatumBestaat(g.tekst, &gebruiker), g.bestaat) << g.tekst;
        if (g.waarschuwt) {
            EXPECT_EQ(gebruiker.berichten(),
                      (std::vector<test::Bericht>{{Soort::Informatie, waarschuwing}}))
                << g.tekst;
        } else {
            EXPECT_TRUE(gebruiker.berichten().empty()) << g.tekst;
        }
    }

    // One recorder serves both calls: the warning comes with answer 1 as well as with answer 2,
    // hence two messages.
    test::ScriptedGebruiker gebruiker;
    EXPECT_EQ(ControleerDatum("18-10-1786", std::nullopt, &gebruiker), 1);
    EXPECT_EQ(ControleerDatum("31-04-1786", std::nullopt, &gebruiker), 2);
    EXPECT_EQ(gebruiker.aantal(waarschuwing), 2);
    EXPECT_EQ(DatumBestaat("18-10-1786", nullptr), true); // no port: no message, same answer
}

// The ages on the day match the difference of the two DatumGetal values divided by 10000: 20050101
// - 19901231 = 148870 gives 14. The bare year 1990 counts as 19925755, so 20050601 leaves 124846
// and gives 12. One or two digits are already the age.
TEST(Datum, Leeftijden) {
    struct Geval {
        const char* geboren;
        const char* wedstrijd;
        int opDeDag, ditJaar;
    } gevallen[] = {
        {"31-12-1990", "01-01-2005", 14, 15},
        {"01-01-1990", "01-01-2005", 15, 15},
        {"02-01-1990", "01-01-2005", 14, 15},
        {"12", "01-06-2005", 12, 12},
        {"7", "01-06-2005", 7, 7},
        {"1990", "01-06-2005", 12, 15}, // a year: on the day, day and month count as 255
        {"20-03-1994", "15-11-2005", 11, 11},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(LeeftijdOpWedstrijddag(g.geboren, g.wedstrijd), g.opDeDag) << g.geboren;
        EXPECT_EQ(LeeftijdDitJaar(g.geboren, g.wedstrijd), g.ditJaar) << g.geboren;
    }
}

// The last two digits of the meet's year decide the century: a smaller year becomes 20xx, an equal
// or larger one 19xx. In 2000 nothing is smaller than 00, so "01-01-00" becomes 1900.
TEST(Datum, VierCijferJaar) {
    struct Geval {
        const char* tekst;
        const char* wedstrijd;
        const char* verwacht;
    } gevallen[] = {
        {"18-10-86", "01-06-2005", "18-10-1986"},   {"18-10-03", "01-06-2005", "18-10-2003"},
        {"18-10-05", "01-06-2005", "18-10-1905"}, // not below 5
        {"18-10-04", "01-06-2005", "18-10-2004"},   {"01-01-00", "01-06-2005", "01-01-2000"},
        {"01-01-99", "01-06-2000", "01-01-1999"},   {"01-01-00", "01-06-2000", "01-01-1900"},
        {"18-10-1986", "01-06-2005", "18-10-1986"}, // already four digits
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(VierCijferJaar(g.tekst, g.wedstrijd), g.verwacht)
            << g.tekst << " @ " << g.wedstrijd;
    }
}

// Steps cross month and year ends in both directions. Here 1900 and 2100 have no February 29,
// unlike in ControleerDatum, while 2000 does.
TEST(Datum, DatumPlusDagen) {
    struct Geval {
        const char* tekst;
        int dagen;
        const char* verwacht;
    } gevallen[] = {
        {"15-06-2005", 0, "15-06-2005"},   {"15-06-2005", 1, "16-06-2005"},
        {"30-06-2005", 1, "01-07-2005"},   {"31-01-2005", 1, "01-02-2005"},
        {"31-12-2005", 1, "01-01-2006"},   {"30-12-2005", 3, "02-01-2006"},
        {"28-02-2004", 1, "29-02-2004"},   {"29-02-2004", 1, "01-03-2004"},
        {"28-02-2005", 1, "01-03-2005"},   {"28-02-2000", 1, "29-02-2000"},
        {"28-02-2100", 1, "01-03-2100"},   {"28-02-1900", 1, "01-03-1900"},
        {"01-03-2004", -1, "29-02-2004"},  {"01-01-2006", -1, "31-12-2005"},
        {"01-01-2005", 365, "01-01-2006"}, {"01-01-2004", 366, "01-01-2005"},
        {"15-06-2005", 10, "25-06-2005"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(DatumPlusDagen(g.tekst, g.dagen), g.verwacht) << g.tekst << " + " << g.dagen;
    }
    // What is not a full date of a real month comes back unchanged.
    for (const char* tekst : {"", "1986", "18-10-86", "00-10-2005", "10-00-2005", "10-13-2005"}) {
        EXPECT_EQ(DatumPlusDagen(tekst, 1), tekst);
    }
}

} // namespace
} // namespace zul
