/*
 * Turns a typed scoring formula in x into points, and combines it with points by place and a
 * minimum and maximum. The PuntenFormule constructor splits the text into tokens, FormuleLezer
 * writes them as postfix steps into `stappen_`, and AltijdNulDeler then tries the divisions at
 * sample values of x. The first error found ends up in `fout_` and the steps are dropped, so
 * evaluation starts only from a complete list. Reken and Punten run the steps through Voer; they
 * differ in how they report failure and round. PuntenVolgensTelling sits on top: place first, then
 * formula, then the minimum.
 */
#include "events/puntenformule.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "basis/tekst.h"
#include "events/puntentabellen.h"
#include "model/onderdeel.h"
#include "model/puntentelling.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

// Einde has two roles: it closes the token list, and TekenSoort returns it for a character that is
// no operator, x or parenthesis.
enum class Tok { Getal, X, Plus, Min, Maal, Deel, Open, Sluit, Einde };

// `getal` has a meaning for Tok::Getal only; the other kinds are stored with 0.0.
struct Token {
    Tok soort;
    double getal;
    int positie;       // character position, from 1
    std::string tekst; // as typed, for messages
};

// Deep enough for any formula a person types; stops runaway recursion on
// machine-made input.
constexpr int kMaxDiepte = 100;

std::string FoutTekst(int positie, std::string_view wat) {
    return "Fout in de formule op positie " + std::to_string(positie) + ": " + std::string(wat) +
           ".";
}

// A typed text as a message may show it: every control character (C0,
// DEL and the C1 range U+0080..U+009F) becomes "?", so a stray line break
// or escape never reaches the message box.
std::string ZonderStuurtekens(std::string_view tekst) {
    // Works on UTF-8 bytes: a C1 character is the pair C2 80..C2 9F, so both bytes together give a
    // single "?". Other multi-byte characters pass through byte by byte, unchanged.
    std::string r;
    r.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto c = static_cast<unsigned char>(tekst[i]);
        const bool c1 = c == 0xC2 && i + 1 < tekst.size() &&
                        static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(tekst[i + 1]) <= 0x9F;
        if (c1) {
            // Skips the second byte of the pair; without it a stray continuation byte would follow
            // the "?".
            ++i;
        }
        r += c < 0x20 || c == 0x7F || c1 ? '?' : tekst[i];
    }
    return r;
}

// Built by appending: "literal" + std::string trips a false -Wrestrict
// of GCC 12 at -O3.
std::string Aanhaling(std::string_view tekst) {
    std::string r;
    r.reserve(tekst.size() + 2);
    r += '"';
    r += ZonderStuurtekens(tekst);
    r += '"';
    return r;
}

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
bool IsScheiding(char c) { return c == '.' || c == ','; }
// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
bool IsVervolgByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Reads the number that starts at tekst[i] (digits with at most one "."
// or "," and digits after it) and moves i past it; the error text when it
// is malformed.
std::string LeesGetal(std::string_view tekst, std::size_t& i, int positie,
                      std::vector<Token>& tokens) {
    const std::size_t begin = i;
    std::string getal;
    // `getal` collects the text for from_chars, with a comma rewritten as a point, while `getypt`
    // below keeps what was typed for the messages.
    while (i < tekst.size() && IsCijfer(tekst[i])) {
        getal += tekst[i++];
    }
    bool geldig = true;
    if (i < tekst.size() && IsScheiding(tekst[i])) {
        getal += '.';
        const std::size_t decimalen = ++i;
        while (i < tekst.size() && IsCijfer(tekst[i])) {
            getal += tekst[i++];
        }
        // At least one digit must follow the separator: "2." is refused, while ".5" is accepted,
        // with no digits before the point.
        geldig = i > decimalen;
    }
    // Swallows the rest of a malformed number, so that "1.2.3" is quoted whole in one message
    // instead of being read as "1.2" followed by ".3".
    while (i < tekst.size() && (IsCijfer(tekst[i]) || IsScheiding(tekst[i]))) {
        geldig = false;
        ++i;
    }
    const std::string_view getypt = tekst.substr(begin, i - begin);
    if (!geldig) {
        return FoutTekst(positie, "ongeldig getal " + Aanhaling(getypt));
    }
    // from_chars reads the decimal text correctly rounded, whatever the locale.
    double waarde = 0.0;
    const auto [eind, ec] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde,
                                            std::chars_format::fixed);
    // Accepts the number only when from_chars consumed the full text and the result is finite; a
    // row of digits beyond the range of double stops here.
    if (ec != std::errc() || eind != getal.data() + getal.size() || !std::isfinite(waarde)) {
        return FoutTekst(positie, "getal " + Aanhaling(getypt) + " is te groot");
    }
    tokens.push_back({Tok::Getal, waarde, positie, std::string(getypt)});
    return {};
}

// The token of a one-character operator, x or parenthesis; Einde for any
// other character.
Tok TekenSoort(char c) {
    switch (c) {
    case 'x':
    case 'X': return Tok::X;
    case '+': return Tok::Plus;
    case '-': return Tok::Min;
    case '*': return Tok::Maal;
    case '/': return Tok::Deel;
    case '(': return Tok::Open;
    case ')': return Tok::Sluit;
    default: return Tok::Einde;
    }
}

// Splits a formula into tokens; the error text on failure. Positions
// count characters, not bytes.
std::string LeesTokens(std::string_view tekst, std::vector<Token>& tokens) {
    int positie = 0;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const char c = tekst[i];
        ++positie;
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        // A separator starts a number only when a digit follows; a loose "." or "," falls through
        // and is reported as an unknown character.
        if (IsCijfer(c) || (IsScheiding(c) && i + 1 < tekst.size() && IsCijfer(tekst[i + 1]))) {
            const std::size_t begin = i;
            if (std::string fout = LeesGetal(tekst, i, positie, tokens); !fout.empty()) {
                return fout;
            }
            // The loop already counted the first character, hence the -1. For "12.5" at position
            // 1, i moved 4 bytes, so positie becomes 4 and the next character gets 5. Bytes equal
            // characters here, because a number is plain ASCII.
            positie += static_cast<int>(i - begin) - 1;
            continue;
        }
        const Tok soort = TekenSoort(c);
        if (soort == Tok::Einde) {
            // Takes the continuation bytes along, so the message quotes a whole character such as
            // "é" and not half of one.
            std::size_t eind = i + 1;
            while (eind < tekst.size() && IsVervolgByte(tekst[eind])) {
                ++eind;
            }
            return FoutTekst(positie, "onbekend teken " + Aanhaling(tekst.substr(i, eind - i)));
        }
        tokens.push_back({soort, 0.0, positie, std::string(1, c)});
        ++i;
    }
    // The closing Einde lets the parser look at the current token without a bounds check. It is
    // added only on success, so a token list from a failed call must not be parsed.
    tokens.push_back({Tok::Einde, 0.0, positie + 1, {}});
    return {};
}

} // namespace

// Recursive descent over the tokens, writing the steps in postfix order.
class FormuleLezer {
  public:
    // Keeps references only: the token list and the formula must outlive the reader, and the list
    // may not change while it runs.
    FormuleLezer(const std::vector<Token>& tokens, PuntenFormule& formule)
        : tokens_(tokens), formule_(formule) {}

    // Empty input gives no error and no steps. After a complete expression Einde must follow;
    // anything else is left-over text.
    std::string Lees() {
        if (tokens_.front().soort == Tok::Einde) {
            return {};
        }
        if (!Uitdrukking()) {
            return fout_;
        }
        if (Huidig().soort != Tok::Einde) {
            return FoutNaUitdrukking();
        }
        return {};
    }

  private:
    using Op = PuntenFormule::Op;

    const Token& Huidig() const { return tokens_[index_]; }
    const Token* Vorig() const { return index_ > 0 ? &tokens_[index_ - 1] : nullptr; }
    // Never steps past Einde, which keeps `index_` within the list.
    void Volgende() {
        if (Huidig().soort != Tok::Einde) {
            ++index_;
        }
    }
    // The position goes along with the step, so a division by zero found during evaluation can
    // still point at the typed "/".
    void Schrijf(Op op, int positie, double getal = 0.0) {
        formule_.stappen_.push_back({op, getal, positie});
    }
    // Returns false so a parse method can record the error and give up in one statement. Callers
    // pass that false on without touching `fout_`, which keeps the first error.
    bool Fout(int positie, std::string_view wat) {
        fout_ = FoutTekst(positie, wat);
        return false;
    }

    // Writes each operator as soon as its right term is done, which makes it left-associative:
    // "8-3-2" becomes 8 3 - 2 - and gives 3.
    bool Uitdrukking() {
        if (!Term()) {
            return false;
        }
        while (Huidig().soort == Tok::Plus || Huidig().soort == Tok::Min) {
            // Refers to the element in the token list, so it still means the operator after
            // Volgende has moved on.
            const Token& op = Huidig();
            Volgende();
            if (!Term()) {
                return false;
            }
            Schrijf(op.soort == Tok::Plus ? Op::Plus : Op::Min, op.positie);
        }
        return true;
    }

    // A number directly after a number ("2 3") is no product: it is
    // almost certainly a typing error.
    bool BeginImpliciet() const {
        // An omitted multiplication sign is recognised before x, before "(" and before a number
        // that follows something other than a number: "2x", "3(x+1)" and "x2" are products. A sign
        // is left out on purpose of the grammar, so "2 -x" stays a subtraction.
        const Tok t = Huidig().soort;
        if (t == Tok::X || t == Tok::Open) {
            return true;
        }
        return t == Tok::Getal && Vorig() != nullptr && Vorig()->soort != Tok::Getal;
    }

    // An implied product has the same rank as a written "*" or "/", and works from left to right:
    // "1/2x" is (1/2)*x, so x = 4 gives 2 and not 0.125.
    bool Term() {
        if (!Factor()) {
            return false;
        }
        for (;;) {
            const Token& op = Huidig();
            if (op.soort == Tok::Maal || op.soort == Tok::Deel) {
                Volgende();
                if (!Factor()) {
                    return false;
                }
                Schrijf(op.soort == Tok::Maal ? Op::Maal : Op::Deel, op.positie);
            } else if (BeginImpliciet()) {
                if (!Factor()) {
                    return false;
                }
                // No operator was typed, so the step gets the position of the first token of the
                // second factor.
                Schrijf(Op::Maal, op.positie);
            } else {
                return true;
            }
        }
    }

    // Signs and parentheses both recurse through here, so this one counter limits both: x inside
    // 99 pairs of parentheses still passes, 100 pairs do not. A sign binds tighter than "*" and
    // may follow an operator, as in "2*-x".
    bool Factor() {
        if (++diepte_ > kMaxDiepte) {
            return Fout(Huidig().positie, "de formule is te diep genest");
        }
        bool goed = false;
        const Token& t = Huidig();
        if (t.soort == Tok::Min || t.soort == Tok::Plus) {
            Volgende();
            goed = Factor();
            // A leading plus changes nothing and writes no step.
            if (goed && t.soort == Tok::Min) {
                Schrijf(Op::Neg, t.positie);
            }
        } else {
            goed = Primair();
        }
        --diepte_;
        return goed;
    }

    bool Primair() {
        const Token& t = Huidig();
        switch (t.soort) {
        case Tok::Getal:
            Schrijf(Op::Getal, t.positie, t.getal);
            Volgende();
            return true;
        case Tok::X:
            Schrijf(Op::X, t.positie);
            Volgende();
            return true;
        case Tok::Open: {
            Volgende();
            if (!Uitdrukking()) {
                return false;
            }
            // At the end of the text the message points at the "(" that stayed open, which is more
            // use than the end position. Any other token here is a number directly after a number,
            // as in "(2 3)".
            if (Huidig().soort != Tok::Sluit) {
                if (Huidig().soort == Tok::Einde) {
                    return Fout(t.positie,
                                Aanhaling("(") + " wordt niet gesloten met " + Aanhaling(")"));
                }
                fout_ = FoutNaUitdrukking();
                return false;
            }
            Volgende();
            return true;
        }
        case Tok::Einde: {
            const Token* vorig = Vorig();
            // Points at the last typed token rather than past the end: "2+" reports position 2 and
            // names the "+".
            const int positie = vorig != nullptr ? vorig->positie : t.positie;
            const std::string na = vorig != nullptr ? "na " + Aanhaling(vorig->tekst) + " " : "";
            return Fout(positie, na + "ontbreekt een getal, x of " + Aanhaling("("));
        }
        default:
            return Fout(t.positie, Aanhaling(t.tekst) + " staat waar een getal, x of " +
                                       Aanhaling("(") + " hoort");
        }
    }

    // Uitdrukking and Term consume every operator, x and "(" they can reach, so what remains after
    // a complete expression is a ")" or a number directly after a number.
    std::string FoutNaUitdrukking() const {
        const Token& t = Huidig();
        if (t.soort == Tok::Sluit) {
            return FoutTekst(t.positie,
                             Aanhaling(")") + " heeft geen bijbehorend " + Aanhaling("("));
        }
        return FoutTekst(t.positie, "tussen twee getallen ontbreekt een bewerking");
    }

    const std::vector<Token>& tokens_;
    PuntenFormule& formule_;
    std::size_t index_ = 0;
    int diepte_ = 0;
    std::string fout_;
};

namespace {

// Values of x at which every denominator is tried when a formula is
// checked: spread over the range of seconds and centimetres, and none a
// round number, so a denominator that is not zero for every x is not zero
// at all of them. Dyadic fractions, so that x itself is exact.
constexpr double kProefWaarden[] = {0.4375, 1.8125, 9.6875, 47.5625, 213.3125, 1687.0625};

// A trial value lying within this fraction of the size of the terms it was
// computed from is zero but for rounding ("0.1x + 0.2x - 0.3x").
constexpr double kRuis = 1e-13;

// A trial value with the size of the terms it came from (never below its
// own size). NaN stands for "not known at this x".
struct Proef {
    // `schaal` shows how large the terms were before they cancelled out: for x-x the value is 0
    // and the size is 2x.
    double waarde;
    double schaal;
};

// NaN carries through later sums, products and quotients, so whatever is computed from an unknown
// value stays unknown.
constexpr Proef kOnbekend{std::numeric_limits<double>::quiet_NaN(), 0.0};

// The margin grows with the terms: "0.1x + 0.2x - 0.3x" at x = 1.8125 has size 1.0875, so a
// remainder up to about 1.1e-13 counts as zero. An infinite size is excluded, because every finite
// value would lie within its margin. For an unknown value the answer is false, so callers must
// test for NaN first.
bool IsNul(const Proef& p) {
    return p.waarde == 0.0 || (std::isfinite(p.schaal) && std::fabs(p.waarde) <= kRuis * p.schaal);
}

// A product or quotient that underflows to 0 is not a true zero.
Proef Product(const Proef& l, const Proef& r) {
    const double w = l.waarde * r.waarde;
    // For example 1e-200 times 1e-200 gives 0 in a double; taken as a real zero, it would wrongly
    // condemn a denominator.
    if (w == 0.0 && l.waarde != 0.0 && r.waarde != 0.0) {
        return kOnbekend;
    }
    return {w, l.schaal * r.schaal};
}

Proef Quotient(const Proef& l, const Proef& r) {
    const double w = l.waarde / r.waarde;
    if (w == 0.0 && l.waarde != 0.0) {
        return kOnbekend;
    }
    const double noemer = std::fabs(r.waarde);
    // Adds the influence of both operands: value 6 with size 6 divided by value 2 with size 4
    // gives value 3 with size 6/2 + 6*4/4 = 9.
    return {w, l.schaal / noemer + std::fabs(l.waarde) * r.schaal / (noemer * noemer)};
}

} // namespace

// Runs the postfix steps on a stack; "6-x/2" with x = 4 goes 6 4 2 / - and gives 4. Needs at least
// one step, since the result is read from the top of the stack. `nulDeler` is written only on a
// division by zero, so the caller sets it to 0 first; real positions start at 1.
double PuntenFormule::Voer(double x, int* nulDeler) const {
    std::vector<double> stapel;
    stapel.reserve(stappen_.size());
    for (const Stap& s : stappen_) {
        switch (s.op) {
        // Here `continue` goes to the next step of the loop; only the operators with two operands
        // reach the code below the switch.
        case Op::Getal: stapel.push_back(s.getal); continue;
        case Op::X: stapel.push_back(x); continue;
        case Op::Neg: stapel.back() = -stapel.back(); continue;
        default: break;
        }
        // The right operand was pushed last, so it comes off first; the left one is then
        // overwritten in place with the result.
        const double rechts = stapel.back();
        stapel.pop_back();
        double& links = stapel.back();
        switch (s.op) {
        case Op::Plus: links += rechts; break;
        case Op::Min: links -= rechts; break;
        case Op::Maal: links *= rechts; break;
        default:
            if (rechts == 0.0) {
                *nulDeler = s.positie;
                return std::numeric_limits<double>::quiet_NaN();
            }
            links /= rechts;
            break;
        }
    }
    return stapel.back();
}

// Returns the lowest position of a division whose denominator was zero at some sample and non-zero
// at none, or 0 when there is none. "1/(x-1.8125)" hits zero at one sample only and is therefore
// accepted; Voer catches that x when it is really used.
int PuntenFormule::AltijdNulDeler() const {
    // Per division step: zero at some trial x, non-zero at some trial x.
    std::vector<bool> ooitNul(stappen_.size(), false);
    std::vector<bool> ooitNietNul(stappen_.size(), false);
    std::vector<Proef> stapel;
    stapel.reserve(stappen_.size());
    for (const double x : kProefWaarden) {
        stapel.clear();
        for (std::size_t i = 0; i < stappen_.size(); ++i) {
            const Stap& s = stappen_[i];
            switch (s.op) {
            case Op::Getal: stapel.push_back({s.getal, std::fabs(s.getal)}); continue;
            case Op::X: stapel.push_back({x, x}); continue;
            // The size stays as it is: it is an absolute magnitude, without a sign.
            case Op::Neg: stapel.back().waarde = -stapel.back().waarde; continue;
            default: break;
            }
            const Proef rechts = stapel.back();
            stapel.pop_back();
            Proef& links = stapel.back();
            switch (s.op) {
            // Sizes are added for a sum and a difference alike, so they survive when the values
            // cancel out.
            case Op::Plus:
                links = {links.waarde + rechts.waarde, links.schaal + rechts.schaal};
                break;
            case Op::Min:
                links = {links.waarde - rechts.waarde, links.schaal + rechts.schaal};
                break;
            case Op::Maal: links = Product(links, rechts); break;
            default:
                // An unknown denominator counts for neither side. In "1/(1/(x-x))" only the inner
                // division is marked, so the message points at the real cause.
                if (std::isnan(rechts.waarde)) {
                    links = kOnbekend;
                } else if (IsNul(rechts)) {
                    ooitNul[i] = true;
                    links = kOnbekend;
                } else {
                    ooitNietNul[i] = true;
                    links = Quotient(links, rechts);
                }
                break;
            }
        }
    }
    int eerste = 0;
    for (std::size_t i = 0; i < stappen_.size(); ++i) {
        // The steps stand in postfix order, where an inner division comes before the outer one to
        // its left, so the leftmost position has to be searched for.
        if (ooitNul[i] && !ooitNietNul[i] && (eerste == 0 || stappen_[i].positie < eerste)) {
            eerste = stappen_[i].positie;
        }
    }
    return eerste;
}

PuntenFormule::PuntenFormule(std::string_view tekst) {
    std::vector<Token> tokens;
    fout_ = LeesTokens(tekst, tokens);
    if (fout_.empty()) {
        fout_ = FormuleLezer(tokens, *this).Lees();
    }
    // A denominator that is zero for every x ("x/0", "x/(x-x)") is refused
    // before any x is known.
    if (fout_.empty() && !stappen_.empty()) {
        if (const int positie = AltijdNulDeler(); positie > 0) {
            fout_ = FoutTekst(positie, "deling door nul");
        }
    }
    // Parsing writes steps as it goes, so after an error a partial list may remain, which Voer
    // could not run properly.
    if (!fout_.empty()) {
        stappen_.clear();
    }
}

// An empty formula gives no value and an empty message, so a caller cannot tell failure from the
// message alone. On success `fout` is left untouched.
std::optional<double> PuntenFormule::Reken(double x, std::string* fout) const {
    if (!IsGeldig() || stappen_.empty()) {
        if (fout != nullptr) {
            *fout = fout_;
        }
        return std::nullopt;
    }
    int nulDeler = 0;
    const double waarde = Voer(x, &nulDeler);
    // The zero division is tested first for its own message; an overflow, or a NaN that comes from
    // infinite intermediate values, is reported as too large.
    if (nulDeler > 0 || !std::isfinite(waarde)) {
        if (fout != nullptr) {
            *fout = nulDeler > 0 ? FoutTekst(nulDeler, "deling door nul")
                                 : FoutTekst(1, "de uitkomst is te groot");
        }
        return std::nullopt;
    }
    return waarde;
}

std::optional<int> PuntenFormule::Punten(double x) const {
    if (!IsGeldig() || stappen_.empty()) {
        return std::nullopt;
    }
    int nulDeler = 0;
    const double waarde = Voer(x, &nulDeler);
    // Unlike Reken, this lets an infinite outcome through to AfkappenNaarNul; only NaN and a
    // division by zero give no points.
    if (nulDeler > 0 || std::isnan(waarde)) {
        return std::nullopt;
    }
    return AfkappenNaarNul(waarde);
}

std::string ControleerFormule(std::string_view tekst) { return PuntenFormule(tekst).Fout(); }

namespace {

int Getal(std::string_view tekst) { return GetalOf(tekst, 0); }

} // namespace

// The formula error goes first. A maximum of 0 or less means no upper limit, so minimum 5 with
// maximum 0 is accepted and with maximum 3 is refused.
std::string ControleerPuntentelling(const TPuntentelling& telling) {
    if (std::string fout = ControleerFormule(telling.Formule.str()); !fout.empty()) {
        return fout;
    }
    const int maximum = Getal(telling.PuntenMax.str());
    if (maximum > 0 && Getal(telling.PuntenMin.str()) > maximum) {
        return kMinimumBovenMaximum;
    }
    return {};
}

// A formula of only blanks and fields with the value 0 count as not filled in.
// PuntenVolgensTelling then returns -1 instead of giving points.
bool IsStandaardTelling(const TPuntentelling& t) {
    if (!Trim(t.Formule.str()).empty()) {
        return false;
    }
    for (const auto* veld :
         {&t.PuntenMax, &t.PuntenMin, &t.AtleetVan, &t.PuntenVan, &t.AtleetTot, &t.PuntenTot,
          &t.Atleet1, &t.Punten1, &t.Atleet2, &t.Punten2, &t.Atleet3, &t.Punten3}) {
        if (Getal(veld->str()) != 0) {
            return false;
        }
    }
    return true;
}

// Gives the x of the formula. The result 0 also stands for "no usable performance", and
// PuntenVolgensTelling relies on that by testing x > 0.
double FormuleWaarde(std::string_view prestatie, int prestatiegrootheid) {
    const std::string tekst = Trim(prestatie);
    if (tekst.empty() || IsSpecialePrestatie(tekst)) {
        return 0.0;
    }
    if (prestatiegrootheid >= 1 && prestatiegrootheid <= 8) {
        return OpDecimaalRaster(WaardeVanPrestatie(tekst, prestatiegrootheid));
    }
    if (prestatiegrootheid >= 9 && prestatiegrootheid <= 14) {
        // Scaled by 100 before it goes to OpDecimaalRaster: a value of 6.25 enters the formula as
        // 625.
        return OpDecimaalRaster(WaardeVanPrestatie(tekst, prestatiegrootheid) * 100.0);
    }
    if (prestatiegrootheid == 15) {
        return static_cast<double>(LeesGeheelGetal(tekst).value_or(0));
    }
    return 0.0;
}

namespace {

// The separately listed places go before the range, and the first match wins. No value means the
// place earns nothing by itself, after which the caller tries the formula.
std::optional<long long> PlaatsPunten(const TPuntentelling& t, int plaats) {
    if (plaats < 1) {
        return std::nullopt;
    }
    const std::pair<const Tekst<6>*, const Tekst<6>*> enkel[] = {
        {&t.Atleet1, &t.Punten1}, {&t.Atleet2, &t.Punten2}, {&t.Atleet3, &t.Punten3}};
    for (const auto& [atleet, punten] : enkel) {
        const int a = Getal(atleet->str());
        if (a >= 1 && a == plaats) {
            return Getal(punten->str());
        }
    }
    const int van = Getal(t.AtleetVan.str());
    const int tot = Getal(t.AtleetTot.str());
    // A range without a start or with its end before its start is ignored, just like a place
    // outside it.
    if (van < 1 || tot < van || plaats < van || plaats > tot) {
        return std::nullopt;
    }
    const double puntenVan = Getal(t.PuntenVan.str());
    const double puntenTot = Getal(t.PuntenTot.str());
    // A range of one place has no step; the division below would be by zero.
    if (van == tot) {
        return static_cast<long long>(puntenVan);
    }
    // Points run in a straight line between both ends and are cut off, not rounded: places 1 to 4
    // with 10 down to 5 points give a step of -1.67, so place 2 gets 8.33 and thus 8.
    const double stap = (puntenTot - puntenVan) / static_cast<double>(tot - van);
    return AfkappenNaarNul(puntenVan + stap * static_cast<double>(plaats - van));
}

} // namespace

// Returns -1 when nothing can be scored: an empty scheme, or neither a place nor a performance.
// Points by place take precedence, even when there is a performance too.
int PuntenVolgensTelling(const TPuntentelling& telling, double x, int plaats) {
    if (IsStandaardTelling(telling)) {
        return -1;
    }
    const long long minimum = Getal(telling.PuntenMin.str());
    const long long maximum = Getal(telling.PuntenMax.str());
    std::optional<long long> punten = PlaatsPunten(telling, plaats);
    const bool heeftPrestatie = x > 0.0;
    if (!punten && heeftPrestatie) {
        // The formula text is parsed again on each call that gets here. An empty or invalid
        // formula gives no value and ends at the minimum.
        punten = PuntenFormule(telling.Formule.str()).Punten(x);
    }
    if (!punten) {
        if (!heeftPrestatie && plaats < 1) {
            return -1;
        }
        // There is a place or a performance, but neither produced points, so the minimum applies.
        punten = minimum;
    }
    // The limits also hold for points by place. The maximum is applied last and so wins if the
    // minimum lies above it: 1050 points with a maximum of 1000 become 1000.
    long long r = std::max(*punten, minimum);
    if (maximum > 0) {
        r = std::min(r, maximum);
    }
    return static_cast<int>(r);
}

int PuntenVolgensTelling(const TOnderdeel& onderdeel, std::string_view prestatie, int plaats) {
    // A special result gives -1 even when a place is known. Of the event's schemes only the first
    // one is used.
    if (onderdeel.HeeftPuntentelling == 0 || onderdeel.Puntentellingen.empty() ||
        IsSpecialePrestatie(Trim(prestatie))) {
        return -1;
    }
    return PuntenVolgensTelling(*onderdeel.Puntentellingen.front(),
                                FormuleWaarde(prestatie, onderdeel.Prestatiegrootheid), plaats);
}

} // namespace zul
