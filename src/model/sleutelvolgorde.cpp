#include "model/sleutelvolgorde.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace zul {

namespace {

// Every number of a key slot is minimum + k * stap, k from 0 to aantal - 1.
struct Vak {
    std::int64_t minimum = 0;
    std::uint64_t stap = 1;
    std::uint64_t aantal = 1;
};

std::uint64_t Afstand(std::int64_t van, std::int64_t tot) {
    return static_cast<std::uint64_t>(tot) - static_cast<std::uint64_t>(van);
}

std::uint64_t Verschil(std::int64_t a, std::int64_t b) {
    return a < b ? Afstand(a, b) : Afstand(b, a);
}

// One walk over the keys: each slot's lowest and highest number and the
// common step of its numbers (results in hundredths are whole multiples
// of the finest unit a key can hold). The step of the distances to the
// first key is the step of the distances to the lowest.
template <std::size_t N> std::array<Vak, N> MeetVakken(const std::vector<Sleutel<N>>& sleutels) {
    const Sleutel<N>& eerste = sleutels.front();
    Sleutel<N> laagste = eerste;
    Sleutel<N> hoogste = eerste;
    std::array<std::uint64_t, N> stap{};
    for (const auto& s : sleutels) {
        for (std::size_t v = 0; v < N; ++v) {
            laagste[v] = std::min(laagste[v], s[v]);
            hoogste[v] = std::max(hoogste[v], s[v]);
            const std::uint64_t afstand = Verschil(eerste[v], s[v]);
            if (stap[v] != 1 && (stap[v] == 0 || afstand % stap[v] != 0)) {
                stap[v] = std::gcd(stap[v], afstand);
            }
        }
    }
    std::array<Vak, N> vakken{};
    for (std::size_t v = 0; v < N; ++v) {
        vakken[v].minimum = laagste[v];
        vakken[v].stap = stap[v] == 0 ? 1 : stap[v];
        vakken[v].aantal = Afstand(laagste[v], hoogste[v]) / vakken[v].stap + 1;
    }
    return vakken;
}

// The number of distinct packed keys, or nullopt when they do not fit in
// 64 bits.
template <std::size_t N> std::optional<std::uint64_t> Bereik(const std::array<Vak, N>& vakken) {
    std::uint64_t bereik = 1;
    for (const Vak& v : vakken) {
        if (v.aantal != 0 && bereik > std::numeric_limits<std::uint64_t>::max() / v.aantal) {
            return std::nullopt;
        }
        bereik *= v.aantal;
    }
    return bereik;
}

using Gepakt = std::pair<std::uint64_t, std::uint32_t>;

// Least significant digit first, 11 bits at a time; each pass is stable,
// so equal keys keep the order of their positions.
void SorteerOpCijfers(std::vector<Gepakt>& a, std::uint64_t bereik) {
    constexpr unsigned Bits = 11;
    constexpr std::size_t Emmers = std::size_t{1} << Bits;
    std::vector<Gepakt> b(a.size());
    for (unsigned schuif = 0; schuif < 64 && (bereik - 1) >> schuif != 0; schuif += Bits) {
        std::vector<std::size_t> telling(Emmers + 1, 0);
        for (const auto& g : a) {
            ++telling[((g.first >> schuif) & (Emmers - 1)) + 1];
        }
        std::partial_sum(telling.begin(), telling.end(), telling.begin());
        for (const auto& g : a) {
            b[telling[(g.first >> schuif) & (Emmers - 1)]++] = g;
        }
        a.swap(b);
    }
}

// Asks for a row that will be moved soon: the moves of a large list jump
// through memory, and need not wait for every row in turn.
void HaalVooruit(const THUitslagen& rij) {
    const char* begin = reinterpret_cast<const char*>(&rij);
    for (std::size_t b = 0; b < sizeof(THUitslagen); b += 64) {
        __builtin_prefetch(begin + b);
    }
}

} // namespace

Sleutel<5> PrestatieVakken(const PrestatieSleutel& prestatie) {
    return {prestatie.GeenUitslag, prestatie.Rang[0], prestatie.Rang[1], prestatie.Rang[2],
            prestatie.Rang[3]};
}

void ZetPrestatieInSleutel(RijSleutel& sleutel, std::size_t van,
                           const PrestatieSleutel& prestatie) {
    const Sleutel<5> vakken = PrestatieVakken(prestatie);
    std::copy(vakken.begin(), vakken.end(), sleutel.begin() + static_cast<std::ptrdiff_t>(van));
}

template <std::size_t N>
std::vector<std::uint32_t> StabieleVolgorde(const std::vector<Sleutel<N>>& sleutels) {
    std::vector<std::uint32_t> volgorde(sleutels.size());
    std::iota(volgorde.begin(), volgorde.end(), 0U);
    if (sleutels.size() < 2) {
        return volgorde;
    }
    const auto vakken = MeetVakken(sleutels);
    const auto bereik = Bereik(vakken);
    if (!bereik) {
        std::stable_sort(volgorde.begin(), volgorde.end(), [&](std::uint32_t a, std::uint32_t b) {
            return sleutels[a] < sleutels[b];
        });
        return volgorde;
    }
    // Only the slots whose numbers differ count; a division only where the
    // numbers have a common step.
    std::vector<std::size_t> actief;
    for (std::size_t v = 0; v < N; ++v) {
        if (vakken[v].aantal > 1) {
            actief.push_back(v);
        }
    }
    std::vector<Gepakt> gepakt;
    gepakt.reserve(sleutels.size());
    for (std::size_t i = 0; i < sleutels.size(); ++i) {
        std::uint64_t k = 0;
        for (const std::size_t v : actief) {
            const std::uint64_t afstand = Afstand(vakken[v].minimum, sleutels[i][v]);
            k = k * vakken[v].aantal + (vakken[v].stap == 1 ? afstand : afstand / vakken[v].stap);
        }
        gepakt.emplace_back(k, static_cast<std::uint32_t>(i));
    }
    // A short list is sorted by comparing: counting digits would cost more
    // in setting up than it saves.
    constexpr std::size_t KortVanaf = 2048;
    if (gepakt.size() < KortVanaf) {
        std::sort(gepakt.begin(), gepakt.end());
    } else {
        SorteerOpCijfers(gepakt, *bereik);
    }
    for (std::size_t i = 0; i < gepakt.size(); ++i) {
        volgorde[i] = gepakt[i].second;
    }
    return volgorde;
}

template std::vector<std::uint32_t> StabieleVolgorde<1>(const std::vector<Sleutel<1>>&);
template std::vector<std::uint32_t> StabieleVolgorde<2>(const std::vector<Sleutel<2>>&);
template std::vector<std::uint32_t> StabieleVolgorde<3>(const std::vector<Sleutel<3>>&);
template std::vector<std::uint32_t> StabieleVolgorde<4>(const std::vector<Sleutel<4>>&);
template std::vector<std::uint32_t> StabieleVolgorde<5>(const std::vector<Sleutel<5>>&);
template std::vector<std::uint32_t> StabieleVolgorde<6>(const std::vector<Sleutel<6>>&);
template std::vector<std::uint32_t> StabieleVolgorde<7>(const std::vector<Sleutel<7>>&);
template std::vector<std::uint32_t> StabieleVolgorde<8>(const std::vector<Sleutel<8>>&);

void ZetInVolgorde(UitslagenLijst& lijst, const std::vector<std::uint32_t>& volgorde) {
    bool zelfde = true;
    for (std::size_t i = 0; i < volgorde.size() && zelfde; ++i) {
        zelfde = volgorde[i] == i;
    }
    if (zelfde) {
        return;
    }
    constexpr std::size_t Vooruit = 8;
    UitslagenLijst gesorteerd;
    gesorteerd.reserve(lijst.size());
    for (std::size_t k = 0; k < volgorde.size(); ++k) {
        if (k + Vooruit < volgorde.size()) {
            HaalVooruit(lijst[volgorde[k + Vooruit]]);
        }
        gesorteerd.push_back(std::move(lijst[volgorde[k]]));
    }
    lijst = std::move(gesorteerd);
}

} // namespace zul
