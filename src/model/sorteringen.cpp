/*
 * Orders the results list in two ways that have to agree: comparison objects that judge two rows
 * at a time, handed out by Volgorde, and whole-number keys made once per row for SorteerUitslagen.
 * The sort runs from MaakRijSleutel through SorteerOpVakken, which cuts the key to the width the
 * order needs, to StabieleVolgorde and ZetInVolgorde. Club names get no key from the row alone;
 * they take a rank that VerenigingRangen works out over the whole list. A change to an order
 * belongs in its comparison, in its key and, when the key grows, in its width.
 */
#include "model/sorteringen.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basis/tekst.h"
#include "model/onderdeel.h"
#include "model/sleutelvolgorde.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

// Best first: a before b when a is the better result.
bool Beter(std::string_view a, std::string_view b, int typeOnderdeel) {
    return VergelijkPrestaties(a, b, typeOnderdeel) > 0;
}

// Worst first among real results; rows without a result still come last.
bool Slechter(std::string_view a, std::string_view b, int typeOnderdeel) {
    const bool echtA = IsEchtePrestatie(a);
    const bool echtB = IsEchtePrestatie(b);
    // Tested before comparing, because merely turning the comparison round would bring the rows
    // without a result to the front. Two such rows give false both ways and so count as equal.
    if (!echtA || !echtB) {
        return echtA && !echtB;
    }
    return VergelijkPrestaties(a, b, typeOnderdeel) < 0;
}

bool HeeftHogeTekens(std::string_view s) {
    // The cast matters where char is signed: a byte such as 0xC3 would then be negative and never
    // reach 0x80.
    return std::any_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

} // namespace

bool VolgordeOpUitslag::operator()(const THUitslagen& a, const THUitslagen& b) const {
    const int r = VergelijkPrestatiesMetPlaats(a.Prestatie, b.Prestatie, a.Plaatsing, TypeOnderdeel,
                                               b.Plaatsing);
    // Distance runs get no tie-break from the comparison itself, but this
    // order breaks ties of real results by place for every kind of event.
    if (r == 0 && TypeOnderdeel == Type::LoopAfstand && IsEchtePrestatie(a.Prestatie) &&
        IsEchtePrestatie(b.Prestatie)) {
        // Positive means that a's place goes before b's, the same sense as r.
        return VergelijkPlaatsen(a.Plaatsing, b.Plaatsing) > 0;
    }
    // Strictly greater, so that equal rows give false in both directions, as a sort requires of
    // its comparison.
    return r > 0;
}

bool VolgordeOpUitslagAlleen::operator()(const THUitslagen& a, const THUitslagen& b) const {
    return Beter(a.Prestatie, b.Prestatie, TypeOnderdeel);
}

bool VolgordeOpBestePrestatie::operator()(const THUitslagen& a, const THUitslagen& b) const {
    return Beter(a.BestePrestatie, b.BestePrestatie, TypeOnderdeel);
}

bool VolgordeOpUitslagSlechtsteEerst::operator()(const THUitslagen& a, const THUitslagen& b) const {
    return Slechter(a.Prestatie, b.Prestatie, TypeOnderdeel);
}

bool VolgordeOpBestePrestatieSlechtsteEerst::operator()(const THUitslagen& a,
                                                        const THUitslagen& b) const {
    return Slechter(a.BestePrestatie, b.BestePrestatie, TypeOnderdeel);
}

bool VolgordeOpSerieEnUitslag::operator()(const THUitslagen& a, const THUitslagen& b) const {
    if (a.Serie != b.Serie) {
        return a.Serie < b.Serie;
    }
    return Beter(a.Prestatie, b.Prestatie, TypeOnderdeel);
}

bool VolgordeOpPloegEnUitslag::operator()(const THUitslagen& a, const THUitslagen& b) const {
    if (a.PloegNummer != b.PloegNummer) {
        return a.PloegNummer < b.PloegNummer;
    }
    return Beter(a.Prestatie, b.Prestatie, TypeOnderdeel);
}

bool VolgordeOpGroepEnSerie::operator()(const THUitslagen& a, const THUitslagen& b) const {
    if (a.Groep != b.Groep) {
        return a.Groep < b.Groep;
    }
    return a.Serie < b.Serie;
}

bool VolgordeOpGroepSerieEnBaan::operator()(const THUitslagen& a, const THUitslagen& b) const {
    if (a.Groep != b.Groep) {
        return a.Groep < b.Groep;
    }
    if (a.Serie != b.Serie) {
        return a.Serie < b.Serie;
    }
    return a.Baan < b.Baan;
}

bool VolgordeOpPloegEnPunten::operator()(const THUitslagen& a, const THUitslagen& b) const {
    if (a.PloegNummer != b.PloegNummer) {
        return a.PloegNummer < b.PloegNummer;
    }
    // Higher points go first, so the test is turned round compared with the team index above.
    return a.Punten > b.Punten;
}

bool VolgordeOpPunten::operator()(const THUitslagen& a, const THUitslagen& b) const {
    return a.Punten > b.Punten;
}

bool VolgordeOpStartnummer::operator()(const THUitslagen& a, const THUitslagen& b) const {
    return a.Startnummer < b.Startnummer;
}

bool VolgordeOpVereniging::operator()(const THUitslagen& a, const THUitslagen& b) const {
    const std::string_view va = a.Vereniging;
    const std::string_view vb = b.Vereniging;
    // UTF-8 and Windows-1252 byte orders agree on plain ASCII.
    if (!HeeftHogeTekens(va) && !HeeftHogeTekens(vb)) {
        return va < vb;
    }
    // Both names are converted even if only one has high bytes, so that like is compared with
    // like. The encodings do differ in order: é is C3 A9 and the euro sign E2 82 AC in UTF-8, but
    // E9 and 80 in Windows-1252, which puts the euro sign first.
    return NaarWindows1252(va) < NaarWindows1252(vb);
}

RijVolgorde Volgorde(Sortering sortering, int typeOnderdeel) {
    switch (sortering) {
    case Sortering::OpUitslag: return VolgordeOpUitslag{typeOnderdeel};
    case Sortering::OpUitslagAlleen: return VolgordeOpUitslagAlleen{typeOnderdeel};
    case Sortering::OpBestePrestatie: return VolgordeOpBestePrestatie{typeOnderdeel};
    case Sortering::OpUitslagSlechtsteEerst: return VolgordeOpUitslagSlechtsteEerst{typeOnderdeel};
    case Sortering::OpBestePrestatieSlechtsteEerst:
        return VolgordeOpBestePrestatieSlechtsteEerst{typeOnderdeel};
    case Sortering::OpGroepEnSerie: return VolgordeOpGroepEnSerie{};
    case Sortering::OpGroepSerieEnBaan: return VolgordeOpGroepSerieEnBaan{};
    case Sortering::OpSerieEnUitslag: return VolgordeOpSerieEnUitslag{typeOnderdeel};
    case Sortering::OpPloegEnUitslag: return VolgordeOpPloegEnUitslag{typeOnderdeel};
    case Sortering::OpPloegEnPunten: return VolgordeOpPloegEnPunten{};
    case Sortering::OpPunten: return VolgordeOpPunten{};
    case Sortering::OpStartnummer: return VolgordeOpStartnummer{};
    case Sortering::OpVereniging: return VolgordeOpVereniging{};
    }
    // Reached only for a value outside the enumeration. SorteerUitslagen leaves the list as it is
    // for such a value.
    return VolgordeOpStartnummer{};
}

namespace {

// A place as a key: lower is better, no place (0 or less) after every place.
std::int64_t PlaatsRang(std::int32_t plaats) {
    // Places 2, 0 and -1 become 2, 2147483647 and 2147483647, so rows without a place stay equal
    // to each other.
    return plaats > 0 ? plaats : std::numeric_limits<std::int32_t>::max();
}

// Worst first among the real results, the rows without one still last.
PrestatieSleutel SlechtsteEerst(PrestatieSleutel s) {
    // Negating each number reverses an order that compares them in turn: (2, 5) before (2, 7)
    // becomes (-2, -7) before (-2, -5). GeenUitslag is left alone, which keeps the rows without a
    // result at the end.
    for (auto& e : s.Rang) {
        e = -e;
    }
    return s;
}

// Makes the full-width key of one row, smallest first, so whatever must sort high to low is
// negated. Positions an order doesn't use stay 0 and decide nothing, which lets SorteerOpVakken
// cut them off.
RijSleutel MaakRijSleutel(const THUitslagen& rij, Sortering sortering, int type) {
    RijSleutel k{};
    switch (sortering) {
    case Sortering::OpUitslag: {
        const PrestatieSleutel p = SleutelVanPrestatie(rij.Prestatie, type);
        ZetPrestatieInSleutel(k, 0, p);
        // Equal real results go by place, in every event that orders results.
        if (p.GeenUitslag == 0 && HeeftPrestatieVolgorde(type)) {
            // The result fills positions 0 to 4, so the place takes the next one and decides only
            // between equal results. For other rows it stays 0, and they keep their list order.
            k[5] = PlaatsRang(rij.Plaatsing);
        }
        break;
    }
    case Sortering::OpUitslagAlleen:
        ZetPrestatieInSleutel(k, 0, SleutelVanPrestatie(rij.Prestatie, type));
        break;
    case Sortering::OpBestePrestatie:
        ZetPrestatieInSleutel(k, 0, SleutelVanPrestatie(rij.BestePrestatie, type));
        break;
    case Sortering::OpUitslagSlechtsteEerst:
        ZetPrestatieInSleutel(k, 0, SlechtsteEerst(SleutelVanPrestatie(rij.Prestatie, type)));
        break;
    case Sortering::OpBestePrestatieSlechtsteEerst:
        ZetPrestatieInSleutel(k, 0, SlechtsteEerst(SleutelVanPrestatie(rij.BestePrestatie, type)));
        break;
    case Sortering::OpGroepEnSerie: k = {rij.Groep, rij.Serie}; break;
    case Sortering::OpGroepSerieEnBaan: k = {rij.Groep, rij.Serie, rij.Baan}; break;
    case Sortering::OpSerieEnUitslag:
        k[0] = rij.Serie;
        // The heat comes first and the five result numbers move up to positions 1 to 5, so this
        // key needs six numbers.
        ZetPrestatieInSleutel(k, 1, SleutelVanPrestatie(rij.Prestatie, type));
        break;
    case Sortering::OpPloegEnUitslag:
        k[0] = rij.PloegNummer;
        ZetPrestatieInSleutel(k, 1, SleutelVanPrestatie(rij.Prestatie, type));
        break;
    // Points are widened to 64 bits before the minus sign, so that negating the lowest 32-bit
    // value can't overflow. With 30 and 20 points the keys hold -30 and -20, and 30 comes first.
    case Sortering::OpPloegEnPunten: k = {rij.PloegNummer, -std::int64_t{rij.Punten}}; break;
    case Sortering::OpPunten: k[0] = -std::int64_t{rij.Punten}; break;
    case Sortering::OpStartnummer: k[0] = rij.Startnummer; break;
    // The key stays all zeros, because a name's rank depends on the other names in the list.
    // Sorting by this key would change nothing.
    case Sortering::OpVereniging: break; // see VerenigingRangen
    }
    return k;
}

} // namespace

namespace {

// The first N numbers of every row's key: the keys of a large list stay
// as small as the order allows.
template <std::size_t N>
void SorteerOpVakken(UitslagenLijst& lijst, Sortering sortering, int typeOnderdeel) {
    std::vector<Sleutel<N>> sleutels(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const RijSleutel k = MaakRijSleutel(lijst[i], sortering, typeOnderdeel);
        // N must cover every position that MaakRijSleutel fills for this order, since a number
        // beyond it is dropped without notice and its tie-break is lost. N can't exceed the eight
        // positions of a RijSleutel.
        std::copy(k.begin(), k.begin() + N, sleutels[i].begin());
    }
    // Key i belongs to row i, so all the keys are made before any row moves.
    ZetInVolgorde(lijst, StabieleVolgorde(sleutels));
}

} // namespace

// Chooses the key width for each order. Six is the five result numbers plus a place, heat or team
// index; five is a result alone; the smaller widths count the plain fields compared.
void SorteerUitslagen(UitslagenLijst& lijst, Sortering sortering, int typeOnderdeel) {
    switch (sortering) {
    case Sortering::OpUitslag:
    case Sortering::OpSerieEnUitslag:
    case Sortering::OpPloegEnUitslag: SorteerOpVakken<6>(lijst, sortering, typeOnderdeel); return;
    case Sortering::OpUitslagAlleen:
    case Sortering::OpBestePrestatie:
    case Sortering::OpUitslagSlechtsteEerst:
    case Sortering::OpBestePrestatieSlechtsteEerst:
        SorteerOpVakken<5>(lijst, sortering, typeOnderdeel);
        return;
    case Sortering::OpGroepSerieEnBaan: SorteerOpVakken<3>(lijst, sortering, typeOnderdeel); return;
    case Sortering::OpGroepEnSerie:
    case Sortering::OpPloegEnPunten: SorteerOpVakken<2>(lijst, sortering, typeOnderdeel); return;
    case Sortering::OpPunten:
    case Sortering::OpStartnummer: SorteerOpVakken<1>(lijst, sortering, typeOnderdeel); return;
    case Sortering::OpVereniging: {
        // The ranks follow the rows' present positions, so they are made before the list is
        // reordered.
        const std::vector<std::int64_t> rangen = VerenigingRangen(lijst);
        std::vector<Sleutel<1>> sleutels(lijst.size());
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            sleutels[i] = {rangen[i]};
        }
        ZetInVolgorde(lijst, StabieleVolgorde(sleutels));
        return;
    }
    }
}

Sleutel<5> PrestatieVeldSleutel(const THUitslagen& rij, int typeOnderdeel, bool bestePrestatie,
                                bool besteEerst) {
    PrestatieSleutel k =
        SleutelVanPrestatie(bestePrestatie ? rij.BestePrestatie : rij.Prestatie, typeOnderdeel);
    if (!besteEerst) {
        // The plain order of the comparison: no result first, then worst
        // to best, which is the best-first key turned round entirely.
        k = SlechtsteEerst(k);
        // The flag is 0 or 1 and is compared before the value, so swapping the two brings the rows
        // without a result to the front. The subtraction is done in int, hence the cast back.
        k.GeenUitslag = static_cast<std::uint8_t>(1 - k.GeenUitslag);
    }
    return PrestatieVakken(k);
}

void SorteerOpPrestatieVeld(UitslagenLijst& lijst, int typeOnderdeel, bool bestePrestatie,
                            bool besteEerst) {
    std::vector<Sleutel<5>> sleutels;
    sleutels.reserve(lijst.size());
    for (const auto& rij : lijst) {
        // Keys are added in list order, which makes the position in `sleutels` the row's own
        // position.
        sleutels.push_back(PrestatieVeldSleutel(rij, typeOnderdeel, bestePrestatie, besteEerst));
    }
    ZetInVolgorde(lijst, StabieleVolgorde(sleutels));
}

// The rows' club names in the byte order of the meet file, as ranks: the
// few distinct names are sorted, the rows then carry a number each.
std::vector<std::int64_t> VerenigingRangen(const UitslagenLijst& lijst) {
    // The keys are views of the rows' own texts, so the list must stay unchanged while this map is
    // in use.
    std::unordered_map<std::string_view, std::size_t> nummer;
    std::vector<std::string_view> namen;
    std::vector<std::size_t> vanRij(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const std::string_view naam = lijst[i].Vereniging;
        // A new name gets the next number and a known name keeps its own: clubs B, A, B give the
        // rows 0, 1, 0.
        const auto [it, nieuw] = nummer.try_emplace(naam, namen.size());
        if (nieuw) {
            namen.push_back(naam);
        }
        vanRij[i] = it->second;
    }
    std::vector<std::pair<std::string, std::size_t>> bytes;
    bytes.reserve(namen.size());
    for (std::size_t n = 0; n < namen.size(); ++n) {
        // Each distinct name is converted at most once, however many rows carry it. Its number
        // goes along, to find the name again after sorting.
        bytes.emplace_back(
            HeeftHogeTekens(namen[n]) ? NaarWindows1252(namen[n]) : std::string(namen[n]), n);
    }
    std::sort(bytes.begin(), bytes.end());
    std::vector<std::int64_t> rangVanNaam(namen.size());
    for (std::size_t r = 0; r < bytes.size(); ++r) {
        // Names that differ in UTF-8 can be the same bytes in the file.
        const bool gelijk = r > 0 && bytes[r].first == bytes[r - 1].first;
        // The previous entry already has its rank, so a run of equal names shares the rank of its
        // first, and the next name skips ahead: 0, 0, 2. In the example of B, A, B, A gets 0 and B
        // gets 1, so the rows end up with 1, 0, 1.
        rangVanNaam[bytes[r].second] =
            gelijk ? rangVanNaam[bytes[r - 1].second] : static_cast<std::int64_t>(r);
    }
    std::vector<std::int64_t> rangen(lijst.size());
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        rangen[i] = rangVanNaam[vanRij[i]];
    }
    return rangen;
}

std::optional<std::string> EersteOnleesbarePrestatie(const UitslagenLijst& lijst,
                                                     bool bestePrestatie) {
    for (const auto& rij : lijst) {
        const std::string& tekst = bestePrestatie ? rij.BestePrestatie.str() : rij.Prestatie.str();
        if (!IsLeesbarePrestatie(tekst)) {
            // The search stops here, so the text returned is the first in list order; later ones
            // show up only once this one is put right.
            return tekst;
        }
    }
    return std::nullopt;
}

int AantalBinnenEis(const UitslagenLijst& lijst, std::string_view eis, int typeOnderdeel) {
    // Without this test, rows that have no result themselves could count as equal to a standard
    // that is no result.
    if (!IsEchtePrestatie(eis)) {
        return 0;
    }
    return static_cast<int>(std::count_if(lijst.begin(), lijst.end(), [&](const THUitslagen& rij) {
        // Zero counts too: a result equal to the standard meets it.
        return VergelijkPrestaties(rij.Prestatie, eis, typeOnderdeel) >= 0;
    }));
}

} // namespace zul
