/*
 * Recognises the date texts of a meet and derives numbers, ages and new dates from them. A text is
 * first matched against fixed patterns, and the form found tells at which positions its digits can
 * be read. A missing part comes back as a number outside its normal range, not as an error, so
 * callers must test the form or that number before calculating. No state is kept between calls;
 * the one outside effect is an optional warning through the user port.
 */
#include "notation/datum.h"

#include <cstdio>
#include <utility>

#include "basis/gebruiker.h"

namespace zul {
namespace {

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }

// Checks nothing itself: the range must lie inside the text and hold only digits, which the
// callers establish through DatumKlasse.
int Cijfers(std::string_view t, std::size_t vanaf, std::size_t aantal) {
    int w = 0;
    for (std::size_t i = vanaf; i < vanaf + aantal; ++i) {
        w = w * 10 + (t[i] - '0');
    }
    return w;
}

// Reads t at every position of the pattern, so the caller must compare the lengths first.
bool PastInPatroon(std::string_view t, std::string_view patroon) {
    for (std::size_t i = 0; i < patroon.size(); ++i) {
        const bool goed = patroon[i] == '9' ? IsCijfer(t[i]) : t[i] == '-';
        if (!goed) {
            return false;
        }
    }
    return true;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long DagenVanDatum(long y, unsigned m, unsigned d) {
    // Years run from March here, which puts a leap day at the very end of a year; January and
    // February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Division truncates towards zero, so negative years are shifted to round down: year -1 gives
    // era -1 and yoe 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day within the March year: 1 March gives 0, 1 April (153 + 2) / 5 = 31. Adding -3 wraps in
    // unsigned arithmetic to the wanted m - 3.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Shifts the count so that 1970-01-01 is 0: era 4 gives 584388 and doe is 135080, together
    // 719468.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void DatumVanDagen(long z, long& y, unsigned& m, unsigned& d) {
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing. For doe 1460, a 29 February, 1459 / 365 gives year
    // 3, where 1460 / 365 would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += m <= 2 ? 1 : 0;
}

} // namespace

const char* DatumKlasseNaam(DatumVorm vorm) {
    switch (vorm) {
    case DatumVorm::Jaar1: return "jaar1";
    case DatumVorm::Jaar2: return "jaar2";
    case DatumVorm::Jaar4: return "jaar4";
    case DatumVorm::Datum2: return "datum2";
    case DatumVorm::Datum4: return "datum4";
    case DatumVorm::Ongeldig: return "ongeldig";
    }
    return "ongeldig";
}

DatumVorm DatumKlasse(std::string_view t, std::optional<DatumVorm> verwacht) {
    // "9" is a digit: an age or a year with blanks or a sign is no form.
    static constexpr std::pair<std::string_view, DatumVorm> kVormen[] = {
        {"9", DatumVorm::Jaar1},           {"99", DatumVorm::Jaar2},
        {"9999", DatumVorm::Jaar4},        {"99-99-99", DatumVorm::Datum2},
        {"99-99-9999", DatumVorm::Datum4},
    };
    DatumVorm vorm = DatumVorm::Ongeldig;
    for (const auto& [patroon, v] : kVormen) {
        if (t.size() == patroon.size() && PastInPatroon(t, patroon)) {
            vorm = v;
            break;
        }
    }
    if (verwacht && *verwacht != vorm) {
        return DatumVorm::Ongeldig;
    }
    return vorm;
}

// A two-digit year is not widened: "12-05-86" gives 86, and an age such as "12" comes back as 12.
int Jaar(std::string_view t) {
    switch (DatumKlasse(t)) {
    case DatumVorm::Datum2: return Cijfers(t, 6, 2);
    case DatumVorm::Datum4: return Cijfers(t, 6, 4);
    case DatumVorm::Jaar1:
    case DatumVorm::Jaar2:
    case DatumVorm::Jaar4: return Cijfers(t, 0, t.size());
    case DatumVorm::Ongeldig: break;
    }
    return 10000;
}

int JaarTweeCijfers(std::string_view t) {
    switch (DatumKlasse(t)) {
    case DatumVorm::Datum2: return Cijfers(t, 6, 2);
    case DatumVorm::Datum4: return Cijfers(t, 8, 2);
    case DatumVorm::Jaar4: return Cijfers(t, 2, 2);
    case DatumVorm::Jaar1:
    case DatumVorm::Jaar2: return Cijfers(t, 0, t.size());
    case DatumVorm::Ongeldig: break;
    }
    return 10000;
}

int Maand(std::string_view t) {
    const DatumVorm v = DatumKlasse(t);
    return v == DatumVorm::Datum2 || v == DatumVorm::Datum4 ? Cijfers(t, 3, 2) : 255;
}

int Dag(std::string_view t) {
    const DatumVorm v = DatumKlasse(t);
    return v == DatumVorm::Datum2 || v == DatumVorm::Datum4 ? Cijfers(t, 0, 2) : 255;
}

bool DatumBestaat(std::string_view t, Gebruiker* gebruiker) {
    const int d = Dag(t);
    const int m = Maand(t);
    const int y = Jaar(t);
    bool bestaat = true;
    // An age or a bare year has no day, so it counts as existing.
    if (d != 255) {
        if (d > 31 || m > 12) {
            bestaat = false;
        } else if (d == 31 && (m == 2 || m == 4 || m == 6 || m == 9 || m == 11)) {
            bestaat = false;
        } else if (d == 30 && m == 2) {
            bestaat = false;
        } else if (d == 29 && m == 2 && y % 4 != 0) {
            // A two-digit year works here too: 100 is divisible by 4, so 88 and 1988 leave the
            // same remainder.
            bestaat = false;
        }
    }
    // Values up to 99, such as ages and two-digit years, get no warning.
    if (gebruiker != nullptr && y > 99 && (y < 1850 || y > 2850)) {
        gebruiker->meld(Soort::Informatie, kJaartalWaarschuwing);
    }
    return bestaat;
}

int ControleerDatum(std::string_view t, std::optional<DatumVorm> verwacht, Gebruiker* gebruiker) {
    // Must come before the form check, which would refuse an empty text.
    if (t.empty()) {
        return 1;
    }
    if (DatumKlasse(t, verwacht) == DatumVorm::Ongeldig) {
        return 0;
    }
    return DatumBestaat(t, gebruiker) ? 1 : 2;
}

int DatumGetal(std::string_view t) { return Jaar(t) * 10000 + Maand(t) * 100 + Dag(t); }

int LeeftijdOpWedstrijddag(std::string_view b, std::string_view wedstrijdDatum) {
    const DatumVorm v = DatumKlasse(b);
    if (v == DatumVorm::Jaar1 || v == DatumVorm::Jaar2) {
        return Jaar(b);
    }
    // Dropping the last four digits leaves completed years. Born 20-06-1990, a meet on 15-06-2002
    // gives 119995 and so 11; on 20-06-2002 it gives 120000 and so 12.
    return (DatumGetal(wedstrijdDatum) - DatumGetal(b)) / 10000;
}

int LeeftijdDitJaar(std::string_view b, std::string_view wedstrijdDatum) {
    const DatumVorm v = DatumKlasse(b);
    if (v == DatumVorm::Jaar1 || v == DatumVorm::Jaar2) {
        return Jaar(b);
    }
    std::string geboorte(b);
    if (v == DatumVorm::Jaar4) {
        // Without a day and month the 255s would enter DatumGetal and lower the age. Born 1986
        // with a meet in 2002: 20021231 - 19860101 = 161130, so 16.
        geboorte = "01-01-" + geboorte;
    }
    const std::string eindeJaar = "31-12-" + std::to_string(Jaar(wedstrijdDatum));
    return (DatumGetal(eindeJaar) - DatumGetal(geboorte)) / 10000;
}

std::string VierCijferJaar(std::string_view t, std::string_view wedstrijdDatum) {
    if (DatumKlasse(t) != DatumVorm::Datum2) {
        return std::string(t);
    }
    const int y = Jaar(wedstrijdDatum);
    const int eeuw = y / 100;
    const int yy = Cijfers(t, 6, 2);
    // Years below the meet's own two digits stay in its century, the others go to the one before.
    // For a meet in 2002, 01 becomes 2001 and 86 becomes 1986.
    const int jaar = yy < y % 100 ? eeuw * 100 + yy : (eeuw - 1) * 100 + yy;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", Dag(t), Maand(t), jaar);
    return buf;
}

std::string DatumPlusDagen(std::string_view t, int dagen) {
    if (DatumKlasse(t) != DatumVorm::Datum4) {
        return std::string(t);
    }
    const int d = Dag(t);
    const int m = Maand(t);
    // DagenVanDatum checks no ranges. A day past the end of its month still passes and counts on:
    // 31-04-2002 plus 0 days gives 01-05-2002.
    if (d < 1 || m < 1 || m > 12) {
        return std::string(t);
    }
    long y = Jaar(t);
    unsigned mm = 0;
    unsigned dd = 0;
    // y is both read and overwritten; the inner call is finished before DatumVanDagen starts
    // writing to it. A negative number of days counts back.
    DatumVanDagen(DagenVanDatum(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) + dagen, y,
                  mm, dd);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u-%02u-%04ld", dd, mm, y);
    return buf;
}

} // namespace zul
