#include "notation/prestatie.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "basis/tekst.h"

namespace zul {

namespace {

constexpr std::array<std::string_view, 4> SpecialeWoorden = {"DNF", "DNS", "A", "DQ"};

bool AlleenCijfers(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// A digit string of at most 18 digits fits an int64 without overflow.
constexpr std::size_t MaxCijfers = 18;

std::int64_t CijfersAlsGetal(std::string_view s) {
    std::int64_t waarde = 0;
    for (const char c : s) {
        waarde = waarde * 10 + (c - '0');
    }
    return waarde;
}

std::int64_t TienMacht(std::size_t n) {
    std::int64_t r = 1;
    for (std::size_t i = 0; i < n; ++i) {
        r *= 10;
    }
    return r;
}

// The digit groups of a result text: blanks around are ignored, a single
// "." at the very end leaves no group behind it. Empty when any group is
// not made of digits only (signs and inner blanks are refused too, so
// that every accepted text stays comparable by its digits).
std::optional<std::vector<std::string_view>> Cijfergroepen(std::string_view tekst) {
    std::string_view t = TrimView(tekst);
    if (t.empty() || t.size() > MaxCijfers) {
        return std::nullopt;
    }
    if (t.back() == '.') {
        t.remove_suffix(1);
    }
    std::vector<std::string_view> groepen;
    while (true) {
        const std::size_t punt = t.find('.');
        const std::string_view groep = t.substr(0, punt);
        if (!AlleenCijfers(groep)) {
            return std::nullopt;
        }
        groepen.push_back(groep);
        if (punt == std::string_view::npos) {
            break;
        }
        t.remove_prefix(punt + 1);
    }
    return groepen;
}

// Widths and maxima of the groups after the first; width 0 = group absent.
struct Vorm {
    std::size_t maxLengteEerste;
    std::array<std::size_t, 3> lengte;
    std::array<std::int64_t, 3> maximum;
};

std::optional<Vorm> VormVan(int grootheid) {
    switch (grootheid) {
    case 1: return Vorm{3, {1, 0, 0}, {9, 0, 0}};
    case 2: return Vorm{3, {2, 0, 0}, {99, 0, 0}};
    case 3: return Vorm{3, {2, 0, 0}, {59, 0, 0}};
    case 4: return Vorm{3, {2, 1, 0}, {59, 9, 0}};
    case 5: return Vorm{3, {2, 2, 0}, {59, 99, 0}};
    case 6: return Vorm{3, {2, 2, 0}, {59, 59, 0}};
    case 7: return Vorm{3, {2, 2, 1}, {59, 59, 9}};
    case 8: return Vorm{3, {2, 2, 2}, {59, 59, 99}};
    case 11: return Vorm{3, {2, 0, 0}, {99, 0, 0}};
    case 13: return Vorm{3, {3, 0, 0}, {999, 0, 0}};
    case 14: return Vorm{3, {3, 2, 0}, {999, 99, 0}};
    case 9:
    case 10:
    case 12:
    case 15: return Vorm{6, {0, 0, 0}, {0, 0, 0}};
    default: return std::nullopt;
    }
}

bool PastInVorm(const std::vector<std::string_view>& groepen, const Vorm& vorm) {
    if (groepen[0].size() > vorm.maxLengteEerste) {
        return false;
    }
    for (std::size_t i = 0; i < vorm.lengte.size(); ++i) {
        const std::size_t lengte = vorm.lengte[i];
        const bool aanwezig = i + 1 < groepen.size();
        if (lengte == 0) {
            // No group here, and so none after it either.
            return !aanwezig;
        }
        if (!aanwezig || groepen[i + 1].size() != lengte ||
            CijfersAlsGetal(groepen[i + 1]) > vorm.maximum[i]) {
            return false;
        }
    }
    return groepen.size() <= vorm.lengte.size() + 1;
}

// A number as units of 10^-decimalen, so that the base value is made by
// one exact division.
struct Vast {
    std::int64_t eenheden = 0;
    std::size_t decimalen = 0;
};

// "integer" or "integer.fraction" from one or two groups.
Vast Decimaal(std::string_view geheel, std::string_view fractie) {
    Vast v;
    v.decimalen = fractie.size();
    v.eenheden = CijfersAlsGetal(geheel) * TienMacht(v.decimalen) + CijfersAlsGetal(fractie);
    return v;
}

double AlsGetal(const Vast& v) {
    return static_cast<double>(v.eenheden) / static_cast<double>(TienMacht(v.decimalen));
}

std::string_view GroepOfLeeg(const std::vector<std::string_view>& g, std::size_t i) {
    return i < g.size() ? g[i] : std::string_view{};
}

// Base value of a text whose groups were read; 0 when the number of groups
// does not fit the notation's form.
double Basiswaarde(const std::vector<std::string_view>& g, int grootheid) {
    const std::size_t n = g.size();
    switch (grootheid) {
    case 1:
    case 2:
    case 10:
    case 11: return n <= 2 ? AlsGetal(Decimaal(g[0], GroepOfLeeg(g, 1))) : 0.0;
    case 9: return n <= 2 ? AlsGetal(Decimaal(g[0], GroepOfLeeg(g, 1))) / 100.0 : 0.0;
    case 12: return n <= 2 ? AlsGetal(Decimaal(g[0], GroepOfLeeg(g, 1))) * 1000.0 : 0.0;
    case 3:
    case 4:
    case 5: {
        if (n < 2 || n > 3) {
            return 0.0;
        }
        Vast v = Decimaal(g[1], GroepOfLeeg(g, 2));
        v.eenheden += CijfersAlsGetal(g[0]) * 60 * TienMacht(v.decimalen);
        return AlsGetal(v);
    }
    case 6:
    case 7:
    case 8: {
        if (n < 3 || n > 4) {
            return 0.0;
        }
        Vast v = Decimaal(g[2], GroepOfLeeg(g, 3));
        v.eenheden +=
            (CijfersAlsGetal(g[0]) * 3600 + CijfersAlsGetal(g[1]) * 60) * TienMacht(v.decimalen);
        return AlsGetal(v);
    }
    case 13:
    case 14: {
        // The first "." only separates kilometres from metres.
        if (n > 3) {
            return 0.0;
        }
        const std::string_view metres = GroepOfLeeg(g, 1);
        Vast v = Decimaal(metres, GroepOfLeeg(g, 2));
        v.eenheden += CijfersAlsGetal(g[0]) * TienMacht(metres.size()) * TienMacht(v.decimalen);
        return AlsGetal(v);
    }
    default: return 0.0;
    }
}

enum class Soort { GeenUitslag, Onleesbaar, Uitslag };

// More groups than any result field can hold make a text damaged.
constexpr std::size_t MaxGroepen = 20;

// A result as the comparisons see it: empty and special words are no
// result, digit groups separated by full stops are a result, anything else
// is a damaged text. A result keeps its digits without the full stops and
// each group's value and width.
struct Gelezen {
    Soort soort = Soort::GeenUitslag;
    std::int64_t getal = 0;
    std::size_t groepen = 0;
    // Only the first `groepen` items are set: this is read inside sorts.
    std::array<std::int64_t, MaxGroepen> waarde;
    std::array<std::size_t, MaxGroepen> breedte;
};

Gelezen LeesVoorVergelijking(std::string_view tekst) {
    tekst = TrimView(tekst);
    Gelezen g;
    if (tekst.empty()) {
        return g;
    }
    std::array<char, 3> woord{}; // the longest special word
    std::size_t tekens = 0;
    bool alleenCijfers = true;
    g.groepen = 1;
    g.waarde[0] = 0;
    g.breedte[0] = 0;
    for (const char c : tekst) {
        if (c == '.') {
            if (g.groepen == MaxGroepen) {
                g.soort = Soort::Onleesbaar;
                return g;
            }
            g.waarde[g.groepen] = 0;
            g.breedte[g.groepen] = 0;
            ++g.groepen;
            continue;
        }
        if (tekens < woord.size()) {
            woord[tekens] = c;
        }
        ++tekens;
        if (c >= '0' && c <= '9' && tekens <= MaxCijfers) {
            const int cijfer = c - '0';
            g.getal = g.getal * 10 + cijfer;
            std::int64_t& groep = g.waarde[g.groepen - 1];
            groep = groep * 10 + cijfer;
            ++g.breedte[g.groepen - 1];
        } else if (c < '0' || c > '9') {
            alleenCijfers = false;
        }
    }
    if (tekens == 0 || tekens > MaxCijfers) {
        // "." alone, or more digits than any result field holds.
        g.soort = Soort::Onleesbaar;
    } else if (alleenCijfers) {
        g.soort = Soort::Uitslag;
    } else if (tekens <= woord.size() &&
               IsSpecialePrestatie(std::string_view(woord.data(), tekens))) {
        g.soort = Soort::GeenUitslag;
    } else {
        g.soort = Soort::Onleesbaar;
    }
    return g;
}

// Same number of groups, and every group after the first of the same
// width: then the digits alone compare the two correctly.
bool ZelfdeVorm(const Gelezen& a, const Gelezen& b) {
    if (a.groepen != b.groepen) {
        return false;
    }
    for (std::size_t i = 1; i < a.groepen; ++i) {
        if (a.breedte[i] != b.breedte[i]) {
            return false;
        }
    }
    return true;
}

template <typename T> int Teken(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

// Damaged texts rank as no result. Returns nullopt when both are real
// results, so the caller compares their numbers.
std::optional<int> VergelijkZonderUitslag(const Gelezen& a, const Gelezen& b) {
    const bool echtA = a.soort == Soort::Uitslag;
    const bool echtB = b.soort == Soort::Uitslag;
    if (!echtA && !echtB) {
        return 0;
    }
    if (!echtA) {
        return -1;
    }
    if (!echtB) {
        return 1;
    }
    return std::nullopt;
}

bool HogerIsBeter(int typeOnderdeel) {
    return (typeOnderdeel >= 0 && typeOnderdeel <= 2) || typeOnderdeel == 8 || typeOnderdeel == 9;
}

bool LagerIsBeter(int typeOnderdeel) { return typeOnderdeel >= 3 && typeOnderdeel <= 7; }

// The digits of groups [van, tot) as one number.
std::int64_t Aaneen(const Gelezen& g, std::size_t van, std::size_t tot, std::size_t& breedte) {
    std::int64_t r = 0;
    breedte = 0;
    for (std::size_t i = van; i < tot; ++i) {
        r = r * TienMacht(g.breedte[i]) + g.waarde[i];
        breedte += g.breedte[i];
    }
    return r;
}

// A fraction's digits as a number of 10^-MaxCijfers units, so that 5
// tenths and 50 hundredths are the same.
std::int64_t Fractie(std::int64_t cijfers, std::size_t breedte) {
    return cijfers * TienMacht(MaxCijfers - breedte);
}

// A result in the units of its event, most significant first: a time as
// hours, minutes, seconds and a fraction of a second (the last group after
// the seconds); a distance or points as the first group and the rest as a
// decimal fraction. The leading group carries over into larger units
// (75.3 seconds is 1 minute 15.3), the others are taken as they stand, so
// that two texts of one form order as their digits do. Texts of different
// precision (12.5 and 12.34) then order by their value.
using Eenheden = std::array<std::int64_t, 4>;

Eenheden InEenheden(const Gelezen& g, int typeOnderdeel) {
    const std::size_t n = g.groepen;
    std::size_t breedte = 0;
    if (HogerIsBeter(typeOnderdeel)) {
        const std::int64_t rest = Aaneen(g, 1, n, breedte);
        return {g.waarde[0], Fractie(rest, breedte), 0, 0};
    }
    if (!LagerIsBeter(typeOnderdeel)) {
        return {};
    }
    const std::int64_t fractie = n >= 2 ? Fractie(g.waarde[n - 1], g.breedte[n - 1]) : 0;
    std::int64_t uren = 0;
    std::int64_t minuten = 0;
    std::int64_t seconden = 0;
    if (n <= 2) {
        seconden = g.waarde[0] % 60;
        minuten = g.waarde[0] / 60;
    } else {
        seconden = g.waarde[n - 2];
        minuten = g.waarde[n - 3];
        if (n >= 4) {
            uren = Aaneen(g, 0, n - 3, breedte);
        }
    }
    if (n <= 3) {
        uren = minuten / 60;
        minuten %= 60;
    }
    return {uren, minuten, seconden, fractie};
}

// 1 when a is the better of two real results.
int VergelijkUitslagen(const Gelezen& a, const Gelezen& b, int typeOnderdeel) {
    if (!HogerIsBeter(typeOnderdeel) && !LagerIsBeter(typeOnderdeel)) {
        return 0;
    }
    // Results of one form compare by their digits; of different precision,
    // as after a switch from hundredths to tenths, by their value.
    const int r = ZelfdeVorm(a, b)
                      ? Teken(a.getal, b.getal)
                      : Teken(InEenheden(a, typeOnderdeel), InEenheden(b, typeOnderdeel));
    return HogerIsBeter(typeOnderdeel) ? r : -r;
}

int VergelijkGelezen(const Gelezen& a, const Gelezen& b, int typeOnderdeel) {
    if (const auto r = VergelijkZonderUitslag(a, b)) {
        return *r;
    }
    return VergelijkUitslagen(a, b, typeOnderdeel);
}

} // namespace

int VergelijkPlaatsen(int plaatsA, int plaatsB) {
    const bool geenA = plaatsA <= 0;
    const bool geenB = plaatsB <= 0;
    if (geenA || geenB) {
        return geenA == geenB ? 0 : (geenA ? -1 : 1);
    }
    return plaatsA < plaatsB ? 1 : (plaatsA > plaatsB ? -1 : 0);
}

bool IsSpecialePrestatie(std::string_view tekst) {
    for (const std::string_view woord : SpecialeWoorden) {
        if (GelijkOngeachtHoofdletters(tekst, woord)) {
            return true;
        }
    }
    return false;
}

std::string PrestatieHint(int grootheid) {
    static constexpr std::array<const char*, 15> Hints = {
        "Voer de prestatie als volgt in: seconden + tienden / bv 15.4 of 74.8)",
        "Voer de prestatie als volgt in: seconden + hondertsten / bv 15.44 of 74.85)",
        "Voer de prestatie als volgt in: minuten + seconden / bv 2.12 of 14.59",
        "Voer de prestatie als volgt in: minuten + seconden + tienden / bv 2.12.2 of 14.59.8",
        "Voer de prestatie als volgt in: minuten + seconden + honderdsten / bv 2.12.28 of "
        "14.59.81",
        "Voer de prestatie als volgt in: uren + minuten + seconden / bv 2.05.46 of 11.05.10",
        "Voer de prestatie als volgt in: uren + minuten + seconden + tienden / bv 2.05.46.8 of "
        "11.05.10.3",
        "Voer de prestatie als volgt in: uren + minuten + seconden + honderdsten / bv "
        "2.05.46.82 of 11.05.10.36",
        "Voer de prestatie als volgt in: centimeters / bv 13 of 212",
        "Voer de prestatie als volgt in: meters / bv 2 of 3024",
        "Voer de prestatie als volgt in: meters + centimeters / bv 2.10 of 30.24",
        "Voer de prestatie als volgt in: kilometers / bv 6 of 42",
        "Voer de prestatie als volgt in: kilometers + meters / bv 6.132 of 42.195",
        "Voer de prestatie als volgt in: kilometers + meters + centimeters / 6.132.12 bv of "
        "42.195.00",
        "Voer de prestatie als volgt in: punten / bv 37 of 842",
    };
    if (grootheid < 1 || grootheid > 15) {
        return {};
    }
    return Hints[static_cast<std::size_t>(grootheid - 1)];
}

bool ControleerWaarde(std::string_view tekst, int grootheid) {
    if (tekst.empty() || IsSpecialePrestatie(tekst)) {
        return true;
    }
    if (grootheid == 0) {
        return true;
    }
    // The result fields hold this many characters; a longer text would be
    // cut when stored and so change its value.
    if (tekst.size() > MaxLengtePrestatie) {
        return false;
    }
    const auto vorm = VormVan(grootheid);
    if (!vorm) {
        return false;
    }
    const auto groepen = Cijfergroepen(tekst);
    return groepen && PastInVorm(*groepen, *vorm);
}

double WaardeVanPrestatie(std::string_view tekst, int grootheid) {
    const auto groepen = Cijfergroepen(tekst);
    return groepen ? Basiswaarde(*groepen, grootheid) : 0.0;
}

int VergelijkPrestaties(std::string_view a, std::string_view b, int typeOnderdeel) {
    return VergelijkGelezen(LeesVoorVergelijking(a), LeesVoorVergelijking(b), typeOnderdeel);
}

PrestatieSleutel SleutelVanPrestatie(std::string_view tekst, int typeOnderdeel) {
    const Gelezen g = LeesVoorVergelijking(tekst);
    PrestatieSleutel sleutel;
    if (g.soort != Soort::Uitslag) {
        return sleutel;
    }
    sleutel.GeenUitslag = 0;
    sleutel.Rang = InEenheden(g, typeOnderdeel);
    if (HogerIsBeter(typeOnderdeel)) {
        // Smaller keys are the better results.
        for (auto& e : sleutel.Rang) {
            e = -e;
        }
    }
    return sleutel;
}

bool HeeftPrestatieVolgorde(int typeOnderdeel) {
    return HogerIsBeter(typeOnderdeel) || LagerIsBeter(typeOnderdeel);
}

int VergelijkPrestatiesMetPlaats(std::string_view a, std::string_view b, int plaatsA,
                                 int typeOnderdeel, int plaatsB) {
    const Gelezen ga = LeesVoorVergelijking(a);
    const Gelezen gb = LeesVoorVergelijking(b);
    const int r = VergelijkGelezen(ga, gb, typeOnderdeel);
    // Only equal real results of an event with an order go by place, and
    // distance runs have no tie-break by place.
    const bool beideEcht = ga.soort == Soort::Uitslag && gb.soort == Soort::Uitslag;
    if (r != 0 || !beideEcht || !HeeftPrestatieVolgorde(typeOnderdeel) || typeOnderdeel == 8) {
        return r;
    }
    return VergelijkPlaatsen(plaatsA, plaatsB);
}

bool IsLeesbarePrestatie(std::string_view tekst) {
    return LeesVoorVergelijking(tekst).soort != Soort::Onleesbaar;
}

bool IsEchtePrestatie(std::string_view tekst) {
    return LeesVoorVergelijking(tekst).soort == Soort::Uitslag;
}

bool ControleerWind(std::string_view tekst) {
    if (tekst.empty()) {
        return true;
    }
    const auto cijfer = [](char c) { return c >= '0' && c <= '9'; };
    return tekst.size() == 4 && (tekst[0] == '+' || tekst[0] == '-') && cijfer(tekst[1]) &&
           tekst[2] == '.' && cijfer(tekst[3]);
}

bool ControleerTijdstip(std::string_view tekst) {
    // Hours of one or two digits, a ".", then the minutes; nothing may
    // follow them, since the schedule orders these texts as they stand.
    const std::size_t punt = tekst.find('.');
    if (punt != 1 && punt != 2) {
        return false;
    }
    const std::string_view minuten = tekst.substr(punt + 1);
    return AlleenCijfers(tekst.substr(0, punt)) && minuten.size() <= 2 && AlleenCijfers(minuten);
}

bool ControleerHoogten(std::string_view tekst) {
    if (tekst.empty()) {
        return true;
    }
    while (true) {
        const std::size_t komma = tekst.find(',');
        if (komma == std::string_view::npos) {
            break;
        }
        if (!LeesGeheelGetal(tekst.substr(0, komma))) {
            return false;
        }
        tekst.remove_prefix(komma + 1);
    }
    // The last item is an increment such as "+5": read from its second
    // character on.
    return tekst.size() >= 2 && LeesGeheelGetal(tekst.substr(1)).has_value();
}

std::string TweeDecimalen(double waarde) {
    if (waarde == 0.0 || waarde == -1.0 || !std::isfinite(waarde)) {
        return "0.00";
    }
    std::array<char, 64> buffer{};
    const auto [einde, fout] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), waarde,
                                             std::chars_format::fixed, 2);
    if (fout != std::errc{}) {
        return "0.00";
    }
    std::string tekst(buffer.data(), einde);
    if (tekst == "-0.00") {
        return "0.00";
    }
    return tekst;
}

std::string AfgekorteNaam(std::string_view naam) {
    struct Afkorting {
        std::string_view naam;
        std::string_view kort;
    };
    static constexpr std::array<Afkorting, 23> Afkortingen = {{
        {"1 uursloop", "1 uur"},
        {"24 uursloop", "24 uur"},
        {"Zweedse estafette", "zweedse"},
        {"1000m snelwandelen", "1000m snelw"},
        {"3000m snelwandelen", "3000m snelw"},
        {"5000m snelwandelen", "5000m snelw"},
        {"10000m snelwandelen", "10000m snelw"},
        {"1/2 uur snelwandelen", "1/2uur snelw"},
        {"1 uur snelwandelen", "1uur snelw"},
        {"Kogelstoten", "kogel"},
        {"Discuswerpen", "discus"},
        {"Speerwerpen", "speer"},
        {"Kogelslingeren", "kogelsl"},
        {"Gewichtwerpen", "gewichtw"},
        {"Hoogspringen", "hoog"},
        {"Verspringen", "ver"},
        {"Hinkstapspringen", "hss"},
        {"Polsstokhoogspringen", "polshoog"},
        {"Balwerpen", "bal"},
        {"Blokmeerkamp lopen (1000m)", "Blokmk lopen(1000)"},
        {"Blokmeerkamp springen", "Blokmk spring"},
        {"Blokmeerkamp werpen", "Blokmk werp"},
        {"Blokmeerkamp lopen (600m)", "Blokmk lopen(600)"},
    }};
    for (const auto& a : Afkortingen) {
        if (a.naam == naam) {
            return std::string(a.kort);
        }
    }
    return Knip(naam, 30);
}

} // namespace zul
