/*
 * Moves text between UTF-8 and Windows-1252 and adds small helpers for numbers, blanks, letter
 * case and HTML. Most of the UTF-8 functions share one loop: Decodeer takes a code point and moves
 * the index, Byte1252 tells whether Windows-1252 has it, and Codeer writes it back. Broken input
 * leaves Decodeer as U+FFFD, which has no Windows-1252 byte, so it ends as "?" by the same path as
 * an unsupported character.
 */
#include "basis/tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zul {
namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F; 0 = unassigned.
constexpr std::array<char32_t, 32> kHoog = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Decodes one UTF-8 sequence at s[i]; returns the code point, or
// U+FFFD for a broken sequence, and advances i.
char32_t Decodeer(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1Fu;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0Fu;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07u;
    } else {
        ++i;
        return 0xFFFD;
    }
    // On a cut-off sequence only the lead byte is consumed, so a trailing E2 82 yields two U+FFFD:
    // one for E2, one for the stray 82.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // The byte that broke the sequence is decoded afresh: C3 41 gives U+FFFD and then "A".
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // Overlong forms and surrogates are broken sequences too: an overlong
    // "C0 80" would otherwise smuggle a NUL into a field.
    constexpr char32_t kKleinste[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kKleinste[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        return 0xFFFD;
    }
    return cp;
}

// Has no four-byte form, so cp must stay below 0x10000. The callers keep to that: they pass a
// single byte, a value from kHoog or a code point that Byte1252 accepts.
void Codeer(char32_t cp, std::string& uit) {
    if (cp < 0x80) {
        uit += static_cast<char>(cp);
    } else if (cp < 0x800) {
        uit += static_cast<char>(0xC0 | (cp >> 6));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | (cp >> 12));
        uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The Windows-1252 byte of a code point, or -1 when it has none.
int Byte1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // Code points U+0080..U+009F get here too and give -1, as the table holds no such value. A hit
    // at index k is byte 0x80 + k: 0x20AC sits at 0, so its byte is 0x80.
    for (std::size_t k = 0; k < kHoog.size(); ++k) {
        if (kHoog[k] != 0 && kHoog[k] == cp) {
            return static_cast<int>(0x80 + k);
        }
    }
    return -1;
}

} // namespace

std::string AlsWindows1252Tekens(std::string_view utf8) {
    std::string uit;
    // Enough for the whole result: a kept character takes as many bytes as it was read from, and a
    // "?" replaces at least one byte.
    uit.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = Decodeer(utf8, i);
        if (Byte1252(cp) < 0) {
            uit += '?';
        } else {
            Codeer(cp, uit);
        }
    }
    return uit;
}

std::size_t AantalTekens(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        Decodeer(utf8, i);
        ++n;
    }
    return n;
}

std::string Knip(std::string_view utf8, std::size_t capaciteit) {
    std::string uit;
    uit.reserve(utf8.size() < capaciteit * 2 ? utf8.size() : capaciteit * 2);
    std::size_t n = 0;
    // Counts code points, not bytes, so the cut never falls inside a sequence: with capaciteit 2,
    // "a€b" becomes "a€", which is four bytes.
    for (std::size_t i = 0; i < utf8.size() && n < capaciteit; ++n) {
        const char32_t cp = Decodeer(utf8, i);
        if (Byte1252(cp) < 0) {
            uit += '?';
        } else {
            Codeer(cp, uit);
        }
    }
    return uit;
}

std::string NaarWindows1252(std::string_view utf8) {
    std::string uit;
    uit.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int b = Byte1252(Decodeer(utf8, i));
        uit += static_cast<char>(b < 0 ? '?' : b);
    }
    return uit;
}

std::string VanWindows1252(std::string_view bytes) {
    std::string uit;
    uit.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F) {
            const char32_t cp = kHoog[b - 0x80u];
            if (cp == 0) {
                uit += '?';
            } else {
                Codeer(cp, uit);
            }
        } else {
            // Outside 0x80..0x9F the byte equals the code point: E9 is U+00E9 and is written as C3
            // A9.
            Codeer(b, uit);
        }
    }
    return uit;
}

std::optional<long long> LeesGeheelGetal(std::string_view tekst) {
    std::size_t i = 0;
    std::size_t eind = tekst.size();
    while (i < eind && (tekst[i] == ' ' || tekst[i] == '\t')) {
        ++i;
    }
    while (eind > i && (tekst[eind - 1] == ' ' || tekst[eind - 1] == '\t')) {
        --eind;
    }
    bool negatief = false;
    if (i < eind && (tekst[i] == '+' || tekst[i] == '-')) {
        negatief = tekst[i] == '-';
        ++i;
    }
    // Nothing is left after blanks and sign: an empty text or a lone "-" is no number, rather than
    // 0.
    if (i >= eind) {
        return std::nullopt;
    }
    long long waarde = 0;
    for (; i < eind; ++i) {
        const char c = tekst[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        waarde = waarde * 10 + (c - '0');
        // Checked at every digit, so waarde cannot overflow however long the text is. The extra 1
        // lets 2147483648 through, because with a minus sign it is the lowest value allowed;
        // without one, the check after the loop refuses it.
        if (waarde > 0x7FFFFFFFLL + 1) {
            return std::nullopt;
        }
    }
    waarde = negatief ? -waarde : waarde;
    if (waarde > 0x7FFFFFFFLL || waarde < -0x80000000LL) {
        return std::nullopt;
    }
    return waarde;
}

int GetalOf(std::string_view tekst, int standaard) {
    const auto g = LeesGeheelGetal(tekst);
    // The cast loses nothing, since LeesGeheelGetal refuses values outside the 32-bit range; those
    // give standaard, not a clipped number.
    return g ? static_cast<int>(*g) : standaard;
}

namespace {

// Without the cast, a signed char would make bytes from 0x80 negative, and letters of UTF-8 text
// would be trimmed as blanks.
bool IsWit(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimViewLinks(std::string_view tekst) {
    while (!tekst.empty() && IsWit(tekst.front())) {
        tekst.remove_prefix(1);
    }
    return tekst;
}

} // namespace

std::string_view TrimView(std::string_view tekst) {
    tekst = TrimViewLinks(tekst);
    while (!tekst.empty() && IsWit(tekst.back())) {
        tekst.remove_suffix(1);
    }
    return tekst;
}

bool GelijkOngeachtHoofdletters(std::string_view a, std::string_view b) {
    const auto hoofdletter = [](char c) {
        return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
               return hoofdletter(x) == hoofdletter(y);
           });
}

std::string TrimLinks(std::string_view tekst) { return std::string(TrimViewLinks(tekst)); }

std::string Trim(std::string_view tekst) { return std::string(TrimView(tekst)); }

std::string HtmlTekst(std::string_view tekst) {
    std::string uit;
    uit.reserve(tekst.size());
    // Going byte by byte suits UTF-8, because the bytes of a longer sequence are all 0x80 or
    // higher. Text that is already escaped is escaped again.
    for (const char c : tekst) {
        switch (c) {
        case '&': uit += "&amp;"; break;
        case '<': uit += "&lt;"; break;
        case '>': uit += "&gt;"; break;
        case '"': uit += "&quot;"; break;
        case '\'': uit += "&#39;"; break;
        default: uit += c;
        }
    }
    return uit;
}

bool IsGeldigUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t n = 0;
        if (b < 0x80) {
            n = 0;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3;
        } else {
            return false;
        }
        if (i + n >= bytes.size() && n > 0) {
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                return false;
            }
        }
        // The second byte bounds what a lead byte may start: no overlong
        // three- and four-byte forms, no surrogates, nothing past U+10FFFF.
        if (n >= 2) {
            const auto b2 = static_cast<unsigned char>(bytes[i + 1]);
            if ((b == 0xE0 && b2 < 0xA0) || (b == 0xED && b2 > 0x9F) || (b == 0xF0 && b2 < 0x90) ||
                (b == 0xF4 && b2 > 0x8F)) {
                return false;
            }
        }
        i += n + 1;
    }
    return true;
}

std::string Utf8OfWindows1252(std::string_view bytes) {
    // The choice holds for the whole text: one malformed sequence and every byte is read as
    // Windows-1252. Pure ASCII comes back unchanged.
    return IsGeldigUtf8(bytes) ? std::string(bytes) : VanWindows1252(bytes);
}

} // namespace zul
