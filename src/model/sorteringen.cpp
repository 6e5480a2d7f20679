#include "model/sorteringen.h"

#include <algorithm>

#include "basis/tekst.h"
#include "model/onderdeel.h"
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
    if (!echtA || !echtB) {
        return echtA && !echtB;
    }
    return VergelijkPrestaties(a, b, typeOnderdeel) < 0;
}

bool HeeftHogeTekens(std::string_view s) {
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
        return VergelijkPlaatsen(a.Plaatsing, b.Plaatsing) > 0;
    }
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
    return VolgordeOpStartnummer{};
}

void SorteerUitslagen(UitslagenLijst& lijst, Sortering sortering, int typeOnderdeel) {
    std::stable_sort(lijst.begin(), lijst.end(), Volgorde(sortering, typeOnderdeel));
}

std::optional<std::string> EersteOnleesbarePrestatie(const UitslagenLijst& lijst,
                                                     bool bestePrestatie) {
    for (const auto& rij : lijst) {
        const std::string& tekst = bestePrestatie ? rij.BestePrestatie.str() : rij.Prestatie.str();
        if (!IsLeesbarePrestatie(tekst)) {
            return tekst;
        }
    }
    return std::nullopt;
}

int AantalBinnenEis(const UitslagenLijst& lijst, std::string_view eis, int typeOnderdeel) {
    if (!IsEchtePrestatie(eis)) {
        return 0;
    }
    return static_cast<int>(std::count_if(lijst.begin(), lijst.end(), [&](const THUitslagen& rij) {
        return VergelijkPrestaties(rij.Prestatie, eis, typeOnderdeel) >= 0;
    }));
}

} // namespace zul
