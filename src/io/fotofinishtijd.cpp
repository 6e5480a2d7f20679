// Times and wind readings of the timing system in the program's own
// notation, rounded up as the rules of athletics want.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "basis/tekst.h"
#include "io/fotofinish.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

bool AlleenCijfers(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits after the decimal point that each notation writes.
int Decimalen(int grootheid) {
    switch (grootheid) {
    case 1:
    case 4:
    case 7: return 1;
    case 2:
    case 5:
    case 8: return 2;
    default: return 0;
    }
}

std::int64_t Macht(int n) {
    std::int64_t m = 1;
    while (n-- > 0) {
        m *= 10;
    }
    return m;
}

std::string TweeCijfers(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// A reading in units of 10^-decimals, rounded up to `naar` decimals.
// Digits past the ninth decimal only count for the rounding.
struct Lezing {
    std::int64_t Waarde = 0;
    int Decimalen = 0;
    bool Rest = false; // a non-zero digit past what Waarde holds
};

std::optional<Lezing> LeesDecimaal(std::string_view geheel, std::string_view breuk) {
    if (!AlleenCijfers(geheel) || geheel.size() > 9 || (!breuk.empty() && !AlleenCijfers(breuk))) {
        return std::nullopt;
    }
    Lezing l;
    l.Waarde = std::stoll(std::string(geheel));
    for (std::size_t i = 0; i < breuk.size(); ++i) {
        if (i < 9) {
            l.Waarde = l.Waarde * 10 + (breuk[i] - '0');
            ++l.Decimalen;
        } else if (breuk[i] != '0') {
            l.Rest = true;
        }
    }
    return l;
}

std::int64_t RondOmhoog(const Lezing& l, int naar) {
    if (l.Decimalen <= naar) {
        return l.Waarde * Macht(naar - l.Decimalen) + (l.Rest ? 1 : 0);
    }
    const std::int64_t deler = Macht(l.Decimalen - naar);
    return l.Waarde / deler + ((l.Waarde % deler != 0 || l.Rest) ? 1 : 0);
}

} // namespace

std::string LifTijdInNotatie(std::string_view tijd, int grootheid, int tijdwaarneming) {
    if (grootheid < 1 || grootheid > 8) {
        return {};
    }
    tijd = TrimView(tijd);
    // Hours and minutes before colons, seconds with any decimals last.
    std::vector<std::string_view> delen;
    while (true) {
        const std::size_t dp = tijd.find(':');
        delen.push_back(tijd.substr(0, dp));
        if (dp == std::string_view::npos) {
            break;
        }
        tijd.remove_prefix(dp + 1);
    }
    if (delen.size() > 3) {
        return {};
    }
    const std::string_view sec = delen.back();
    const std::size_t punt = sec.find('.');
    const auto seconden =
        LeesDecimaal(sec.substr(0, punt),
                     punt == std::string_view::npos ? std::string_view() : sec.substr(punt + 1));
    if (!seconden || (punt != std::string_view::npos && punt + 1 == sec.size())) {
        return {};
    }
    std::int64_t voor = 0; // whole minutes before the seconds
    for (std::size_t i = 0; i + 1 < delen.size(); ++i) {
        if (!AlleenCijfers(delen[i]) || delen[i].size() > 6) {
            return {};
        }
        const std::int64_t g = std::stoll(std::string(delen[i]));
        if (i > 0 && g > 59) {
            return {};
        }
        voor = voor * 60 + g;
    }
    if (delen.size() > 1 && seconden->Waarde >= 60 * Macht(seconden->Decimalen)) {
        return {};
    }
    const int decimalen = Decimalen(grootheid);
    // Hand times are given in tenths at the most, rounded up.
    const int afronding = tijdwaarneming == 1 ? std::min(decimalen, 1) : decimalen;
    const std::int64_t eenheden = RondOmhoog(*seconden, afronding) * Macht(decimalen - afronding);
    const std::int64_t perSeconde = Macht(decimalen);
    const std::int64_t totaal = voor * 60 * perSeconde + eenheden;
    if (totaal <= 0) {
        return {};
    }
    const std::int64_t s = totaal / perSeconde;
    const std::int64_t breuk = totaal % perSeconde;
    std::string uit;
    std::string staart;
    if (decimalen > 0) {
        staart = std::to_string(breuk);
        staart =
            "." + std::string(static_cast<std::size_t>(decimalen) - staart.size(), '0') + staart;
    }
    if (grootheid <= 2) {
        if (s > 999) {
            return {};
        }
        uit = std::to_string(s);
    } else if (grootheid <= 5) {
        if (s / 60 > 999) {
            return {};
        }
        uit = std::to_string(s / 60) + "." + TweeCijfers(s % 60);
    } else {
        if (s / 3600 > 999) {
            return {};
        }
        uit = std::to_string(s / 3600) + "." + TweeCijfers(s / 60 % 60) + "." + TweeCijfers(s % 60);
    }
    uit += staart;
    // Only what the results page itself would accept is stored.
    return uit.size() <= 10 && ControleerWaarde(uit, grootheid) ? uit : std::string();
}

std::string LifWind(std::string_view wind) {
    wind = TrimView(wind);
    bool negatief = false;
    if (!wind.empty() && (wind.front() == '+' || wind.front() == '-')) {
        negatief = wind.front() == '-';
        wind.remove_prefix(1);
    }
    const std::size_t punt = wind.find('.');
    const auto l =
        LeesDecimaal(wind.substr(0, punt),
                     punt == std::string_view::npos ? std::string_view() : wind.substr(punt + 1));
    if (!l) {
        return {};
    }
    // Rounded up to the next tenth towards the positive side: +1.21 is
    // +1.3, -1.29 is -1.2.
    std::int64_t tienden = RondOmhoog(*l, 1);
    if (negatief) {
        tienden = -(l->Decimalen >= 1 ? l->Waarde / Macht(l->Decimalen - 1) : l->Waarde * 10);
    }
    if (tienden >= 100 || tienden <= -100) {
        return {}; // the wind field holds one digit before the point
    }
    const std::int64_t a = tienden < 0 ? -tienden : tienden;
    return std::string(tienden < 0 ? "-" : "+") + std::to_string(a / 10) + "." +
           std::to_string(a % 10);
}

} // namespace zul
