#include "events/puntenformule.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "basis/tekst.h"
#include "events/puntentabellen.h"
#include "model/onderdeel.h"
#include "model/puntentelling.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

enum class Tok { Getal, X, Plus, Min, Maal, Deel, Open, Sluit, Einde };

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

// Built by appending: "literal" + std::string trips a false -Wrestrict
// of GCC 12 at -O3.
std::string Aanhaling(std::string_view tekst) {
    std::string r;
    r.reserve(tekst.size() + 2);
    r += '"';
    r += tekst;
    r += '"';
    return r;
}

bool IsCijfer(char c) { return c >= '0' && c <= '9'; }
bool IsScheiding(char c) { return c == '.' || c == ','; }
bool IsVervolgByte(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Reads the number that starts at tekst[i] (digits with at most one "."
// or "," and digits after it) and moves i past it; the error text when it
// is malformed.
std::string LeesGetal(std::string_view tekst, std::size_t& i, int positie,
                      std::vector<Token>& tokens) {
    const std::size_t begin = i;
    std::string getal;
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
        geldig = i > decimalen;
    }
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
        if (IsCijfer(c) || (IsScheiding(c) && i + 1 < tekst.size() && IsCijfer(tekst[i + 1]))) {
            const std::size_t begin = i;
            if (std::string fout = LeesGetal(tekst, i, positie, tokens); !fout.empty()) {
                return fout;
            }
            positie += static_cast<int>(i - begin) - 1;
            continue;
        }
        const Tok soort = TekenSoort(c);
        if (soort == Tok::Einde) {
            std::size_t eind = i + 1;
            while (eind < tekst.size() && IsVervolgByte(tekst[eind])) {
                ++eind;
            }
            return FoutTekst(positie, "onbekend teken " + Aanhaling(tekst.substr(i, eind - i)));
        }
        tokens.push_back({soort, 0.0, positie, std::string(1, c)});
        ++i;
    }
    tokens.push_back({Tok::Einde, 0.0, positie + 1, {}});
    return {};
}

} // namespace

// Recursive descent over the tokens, writing the steps in postfix order.
class FormuleLezer {
  public:
    FormuleLezer(const std::vector<Token>& tokens, PuntenFormule& formule)
        : tokens_(tokens), formule_(formule) {}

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
    void Volgende() {
        if (Huidig().soort != Tok::Einde) {
            ++index_;
        }
    }
    void Schrijf(Op op, int positie, double getal = 0.0) {
        formule_.stappen_.push_back({op, getal, positie});
    }
    bool Fout(int positie, std::string_view wat) {
        fout_ = FoutTekst(positie, wat);
        return false;
    }

    bool Uitdrukking() {
        if (!Term()) {
            return false;
        }
        while (Huidig().soort == Tok::Plus || Huidig().soort == Tok::Min) {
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
        const Tok t = Huidig().soort;
        if (t == Tok::X || t == Tok::Open) {
            return true;
        }
        return t == Tok::Getal && Vorig() != nullptr && Vorig()->soort != Tok::Getal;
    }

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
                Schrijf(Op::Maal, op.positie);
            } else {
                return true;
            }
        }
    }

    bool Factor() {
        if (++diepte_ > kMaxDiepte) {
            return Fout(Huidig().positie, "de formule is te diep genest");
        }
        bool goed = false;
        const Token& t = Huidig();
        if (t.soort == Tok::Min || t.soort == Tok::Plus) {
            Volgende();
            goed = Factor();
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
            const int positie = vorig != nullptr ? vorig->positie : t.positie;
            const std::string na = vorig != nullptr ? "na " + Aanhaling(vorig->tekst) + " " : "";
            return Fout(positie, na + "ontbreekt een getal, x of " + Aanhaling("("));
        }
        default:
            return Fout(t.positie, Aanhaling(t.tekst) + " staat waar een getal, x of " +
                                       Aanhaling("(") + " hoort");
        }
    }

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

// Runs the steps; a value of nothing stands for "depends on x" when
// `x` is nothing (the constant check of ControleerFormule).
template <typename Stap>
std::optional<double> Voer(const std::vector<Stap>& stappen, std::optional<double> x,
                           std::string* fout, bool& afhankelijk) {
    std::vector<std::optional<double>> stapel;
    afhankelijk = false;
    for (const auto& s : stappen) {
        using Op = decltype(s.op);
        if (s.op == Op::Getal) {
            stapel.push_back(s.getal);
            continue;
        }
        if (s.op == Op::X) {
            stapel.push_back(x);
            continue;
        }
        if (s.op == Op::Neg) {
            if (stapel.back()) {
                stapel.back() = -*stapel.back();
            }
            continue;
        }
        const std::optional<double> rechts = stapel.back();
        stapel.pop_back();
        const std::optional<double> links = stapel.back();
        if (s.op == Op::Deel && rechts && *rechts == 0.0) {
            if (fout != nullptr) {
                *fout = FoutTekst(s.positie, "deling door nul");
            }
            return std::nullopt;
        }
        if (!links || !rechts) {
            stapel.back() = std::nullopt;
            continue;
        }
        double r = 0.0;
        switch (s.op) {
        case Op::Plus: r = *links + *rechts; break;
        case Op::Min: r = *links - *rechts; break;
        case Op::Maal: r = *links * *rechts; break;
        default: r = *links / *rechts; break;
        }
        stapel.back() = r;
    }
    afhankelijk = !stapel.back().has_value();
    return stapel.back();
}

} // namespace

PuntenFormule::PuntenFormule(std::string_view tekst) {
    std::vector<Token> tokens;
    fout_ = LeesTokens(tekst, tokens);
    if (fout_.empty()) {
        fout_ = FormuleLezer(tokens, *this).Lees();
    }
    if (fout_.empty() && !stappen_.empty()) {
        // Refuse a division by a constant zero before any x is known.
        bool afhankelijk = false;
        std::string fout;
        if (!Voer(stappen_, std::nullopt, &fout, afhankelijk) && !afhankelijk) {
            fout_ = fout;
        }
    }
    if (!fout_.empty()) {
        stappen_.clear();
    }
}

std::optional<double> PuntenFormule::Reken(double x, std::string* fout) const {
    if (!IsGeldig() || stappen_.empty()) {
        if (fout != nullptr) {
            *fout = fout_;
        }
        return std::nullopt;
    }
    bool afhankelijk = false;
    const std::optional<double> waarde = Voer(stappen_, x, fout, afhankelijk);
    if (waarde && !std::isfinite(*waarde)) {
        if (fout != nullptr) {
            *fout = FoutTekst(1, "de uitkomst is te groot");
        }
        return std::nullopt;
    }
    return waarde;
}

std::string ControleerFormule(std::string_view tekst) { return PuntenFormule(tekst).Fout(); }

namespace {

int Getal(std::string_view tekst) { return GetalOf(tekst, 0); }

} // namespace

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

double FormuleWaarde(std::string_view prestatie, int prestatiegrootheid) {
    const std::string tekst = Trim(prestatie);
    if (tekst.empty() || IsSpecialePrestatie(tekst)) {
        return 0.0;
    }
    if (prestatiegrootheid >= 1 && prestatiegrootheid <= 8) {
        return OpDecimaalRaster(WaardeVanPrestatie(tekst, prestatiegrootheid));
    }
    if (prestatiegrootheid >= 9 && prestatiegrootheid <= 14) {
        return OpDecimaalRaster(WaardeVanPrestatie(tekst, prestatiegrootheid) * 100.0);
    }
    if (prestatiegrootheid == 15) {
        return static_cast<double>(LeesGeheelGetal(tekst).value_or(0));
    }
    return 0.0;
}

namespace {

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
    if (van < 1 || tot < van || plaats < van || plaats > tot) {
        return std::nullopt;
    }
    const double puntenVan = Getal(t.PuntenVan.str());
    const double puntenTot = Getal(t.PuntenTot.str());
    if (van == tot) {
        return static_cast<long long>(puntenVan);
    }
    const double stap = (puntenTot - puntenVan) / static_cast<double>(tot - van);
    return AfkappenNaarNul(puntenVan + stap * static_cast<double>(plaats - van));
}

} // namespace

int PuntenVolgensTelling(const TPuntentelling& telling, double x, int plaats) {
    if (IsStandaardTelling(telling)) {
        return -1;
    }
    const long long minimum = Getal(telling.PuntenMin.str());
    const long long maximum = Getal(telling.PuntenMax.str());
    std::optional<long long> punten = PlaatsPunten(telling, plaats);
    const bool heeftPrestatie = x > 0.0;
    if (!punten && heeftPrestatie) {
        if (const auto waarde = PuntenFormule(telling.Formule.str()).Reken(x)) {
            punten = AfkappenNaarNul(*waarde);
        }
    }
    if (!punten) {
        if (!heeftPrestatie && plaats < 1) {
            return -1;
        }
        punten = minimum;
    }
    long long r = std::max(*punten, minimum);
    if (maximum > 0) {
        r = std::min(r, maximum);
    }
    return static_cast<int>(r);
}

int PuntenVolgensTelling(const TOnderdeel& onderdeel, std::string_view prestatie, int plaats) {
    if (onderdeel.HeeftPuntentelling == 0 || onderdeel.Puntentellingen.empty() ||
        IsSpecialePrestatie(Trim(prestatie))) {
        return -1;
    }
    return PuntenVolgensTelling(*onderdeel.Puntentellingen.front(),
                                FormuleWaarde(prestatie, onderdeel.Prestatiegrootheid), plaats);
}

} // namespace zul
