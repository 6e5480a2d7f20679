#pragma once
// Texts of the model: UTF-8 inside the program, each field with a fixed
// capacity counted in characters (every character fits one Windows-1252 byte).

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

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
// Whether the bytes are well-formed UTF-8 (no overlong forms, nothing
// above U+10FFFF).
bool IsGeldigUtf8(std::string_view bytes);
// A text file of unknown origin as UTF-8: as it is when it is valid UTF-8,
// otherwise read as Windows-1252, as older programs write their files.
std::string Utf8OfWindows1252(std::string_view bytes);

// Integer parsing as the program has always done it: optional blanks around,
// optional sign, decimal digits only; anything else is no number.
std::optional<long long> LeesGeheelGetal(std::string_view tekst);
int GetalOf(std::string_view tekst, int standaard);

// Equal when letter case is ignored; only a-z and A-Z have a case here,
// whatever the locale.
bool GelijkOngeachtHoofdletters(std::string_view a, std::string_view b);

// The text with `&`, `<`, `>`, `"` and `'` as HTML entities, for any value
// from the meet written into a page.
std::string HtmlTekst(std::string_view tekst);

// Blanks here are every byte up to and including the space, so control
// characters are trimmed too. TrimView returns the part of the text itself.
std::string_view TrimView(std::string_view tekst);
std::string Trim(std::string_view tekst);
std::string TrimLinks(std::string_view tekst);

// A text field of capacity N: every assignment cuts to N characters.
//
// A large meet holds millions of these, so the characters are kept inside
// the object: room for N bytes and a terminating NUL. A text of N
// characters can take up to three UTF-8 bytes per character (the euro
// sign, the curly quotes); only such a text, when it does not fit, goes to
// a block of its own, whose address is then kept in the inline room.
template <std::size_t N> class Tekst {
    static_assert(N <= 255, "the file stores a text's length in one byte");

  public:
    static constexpr std::size_t Capaciteit = N;

    Tekst() { buf_[0] = '\0'; }
    Tekst(std::string_view s) : Tekst() { Zet(Knip(s, N)); }   // NOLINT: implicit on purpose
    Tekst(const char* s) : Tekst() { Zet(Knip(s, N)); }        // NOLINT
    Tekst(const std::string& s) : Tekst() { Zet(Knip(s, N)); } // NOLINT

    Tekst(const Tekst& ander) : Tekst() { Zet(ander.view()); }
    Tekst(Tekst&& ander) noexcept { NeemOver(ander); }
    Tekst& operator=(const Tekst& ander) {
        if (this != &ander) {
            Zet(ander.view());
        }
        return *this;
    }
    Tekst& operator=(Tekst&& ander) noexcept {
        if (this != &ander) {
            GeefVrij();
            NeemOver(ander);
        }
        return *this;
    }
    ~Tekst() { GeefVrij(); }

    Tekst& operator=(std::string_view s) {
        Zet(Knip(s, N));
        return *this;
    }
    Tekst& operator=(const char* s) { return *this = std::string_view(s); }
    Tekst& operator=(const std::string& s) { return *this = std::string_view(s); }

    // A copy: a view or pointer taken from it lives only as long as the copy.
    std::string str() const { return std::string(view()); }
    std::string_view view() const { return {Tekens(), lengte_}; }
    const char* c_str() const { return Tekens(); }
    operator std::string() const { return str(); }       // NOLINT
    operator std::string_view() const { return view(); } // NOLINT
    bool empty() const { return lengte_ == 0; }
    std::size_t size() const { return lengte_; }

    friend bool operator==(const Tekst& a, const Tekst& b) { return a.view() == b.view(); }
    friend bool operator==(const Tekst& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const Tekst& a, const char* b) { return a.view() == b; }
    friend bool operator==(const Tekst& a, const std::string& b) { return a.view() == b; }
    friend std::string operator+(const Tekst& a, std::string_view b) {
        std::string r;
        r.reserve(a.size() + b.size());
        r += a.view();
        r += b;
        return r;
    }
    friend std::string operator+(std::string_view a, const Tekst& b) {
        std::string r;
        r.reserve(a.size() + b.size());
        r += a;
        r += b.view();
        return r;
    }
    friend std::ostream& operator<<(std::ostream& os, const Tekst& t) { return os << t.view(); }

  private:
    // The binary reader's texts are within N characters of the
    // Windows-1252 repertoire already; it stores them without cutting again.
    friend class BinaireLezer;

    // Room inside the object; at least a pointer, for a text that is kept
    // in a block of its own.
    static constexpr std::size_t kBinnen = N < sizeof(char*) ? sizeof(char*) : N;
    // A text of N characters takes at most 3 * N bytes.
    using Lengte = std::conditional_t<3 * N <= 0xFF, std::uint8_t, std::uint16_t>;

    bool OpBlok() const { return lengte_ > kBinnen; }
    char* Blok() const {
        char* p = nullptr;
        std::memcpy(&p, buf_, sizeof p);
        return p;
    }
    const char* Tekens() const { return OpBlok() ? Blok() : buf_; }

    // Stores a text that is already cut and mapped. The text may lie in
    // this field's own room, so the old block goes only after the copy.
    void Zet(std::string_view s) {
        if (s.size() > kBinnen) {
            char* blok = new char[s.size() + 1];
            std::memcpy(blok, s.data(), s.size());
            blok[s.size()] = '\0';
            GeefVrij();
            std::memcpy(buf_, &blok, sizeof blok);
        } else {
            char* oud = OpBlok() ? Blok() : nullptr;
            if (!s.empty()) {
                std::memmove(buf_, s.data(), s.size());
            }
            buf_[s.size()] = '\0';
            delete[] oud;
        }
        lengte_ = static_cast<Lengte>(s.size());
    }
    void GeefVrij() {
        if (OpBlok()) {
            delete[] Blok();
        }
        lengte_ = 0;
        buf_[0] = '\0';
    }
    // Takes the other's text, block and all; the other is left empty.
    void NeemOver(Tekst& ander) {
        std::memcpy(buf_, ander.buf_, ander.OpBlok() ? sizeof(char*) : ander.lengte_ + 1u);
        lengte_ = ander.lengte_;
        ander.lengte_ = 0;
        ander.buf_[0] = '\0';
    }

    // Only the used part of the room is ever written or read.
    char buf_[kBinnen + 1];
    Lengte lengte_ = 0;
};

} // namespace zul
