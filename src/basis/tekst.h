#pragma once
// Texts of the model: UTF-8 inside the program, each field with a fixed
// capacity counted in characters (every character fits one Windows-1252 byte).

#include <compare>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zul {

class BinaireLezer;

// Replaces every character that Windows-1252 cannot hold (and every broken
// UTF-8 sequence) by "?".
std::string AlsWindows1252Tekens(std::string_view utf8);

// Number of characters of a UTF-8 text.
std::size_t AantalTekens(std::string_view utf8);

// Cuts a text to at most `capaciteit` characters, after mapping it onto the
// Windows-1252 repertoire. Every setter of a model text uses this.
std::string Knip(std::string_view utf8, std::size_t capaciteit);

// Conversions at the file boundary (used by the binary streams only).
std::string NaarWindows1252(std::string_view utf8);
std::string VanWindows1252(std::string_view bytes);

// Integer parsing as the program has always done it: optional blanks around,
// optional sign, decimal digits only; anything else is no number.
std::optional<long long> LeesGeheelGetal(std::string_view tekst);
int GetalOf(std::string_view tekst, int standaard);

// Equal when letter case is ignored; only a-z and A-Z have a case here,
// whatever the locale.
bool GelijkOngeachtHoofdletters(std::string_view a, std::string_view b);

// Blanks here are every byte up to and including the space, so control
// characters are trimmed too. TrimView returns the part of the text itself.
std::string_view TrimView(std::string_view tekst);
std::string Trim(std::string_view tekst);
std::string TrimLinks(std::string_view tekst);

// A text field of capacity N: every assignment cuts to N characters.
template <std::size_t N>
class Tekst {
public:
    static constexpr std::size_t Capaciteit = N;

    Tekst() = default;
    Tekst(std::string_view s) : waarde_(Knip(s, N)) {}  // NOLINT: implicit on purpose
    Tekst(const char* s) : waarde_(Knip(s, N)) {}       // NOLINT
    Tekst(const std::string& s) : waarde_(Knip(s, N)) {} // NOLINT

    Tekst& operator=(std::string_view s) {
        waarde_ = Knip(s, N);
        return *this;
    }
    Tekst& operator=(const char* s) { return *this = std::string_view(s); }
    Tekst& operator=(const std::string& s) { return *this = std::string_view(s); }

    const std::string& str() const { return waarde_; }
    const char* c_str() const { return waarde_.c_str(); }
    operator const std::string&() const { return waarde_; } // NOLINT
    operator std::string_view() const { return waarde_; }   // NOLINT
    bool empty() const { return waarde_.empty(); }
    std::size_t size() const { return waarde_.size(); }

    friend bool operator==(const Tekst& a, const Tekst& b) { return a.waarde_ == b.waarde_; }
    friend bool operator==(const Tekst& a, std::string_view b) { return a.waarde_ == b; }
    friend bool operator==(const Tekst& a, const char* b) { return a.waarde_ == b; }
    friend bool operator==(const Tekst& a, const std::string& b) { return a.waarde_ == b; }
    friend std::string operator+(const Tekst& a, std::string_view b) {
        std::string r = a.waarde_;
        r += b;
        return r;
    }
    friend std::string operator+(std::string_view a, const Tekst& b) {
        std::string r(a);
        r += b.waarde_;
        return r;
    }
    friend std::ostream& operator<<(std::ostream& os, const Tekst& t) { return os << t.waarde_; }

private:
    // The binary reader's texts are within N characters of the
    // Windows-1252 repertoire already; it stores them without cutting again.
    friend class BinaireLezer;

    std::string waarde_;
};

} // namespace zul
