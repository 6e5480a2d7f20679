#include "events/kwalificatie.h"

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "basis/tekst.h"
#include "events/plaatsbepaling.h"
#include "events/series.h"
#include "events/vuluitslagen.h"
#include "model/sorteringen.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

constexpr const char* MeldingTeWeinig =
    "Er zijn te weinig atleten voor een volgende ronde, pas de eigenschappen van finale aan bij "
    "de onderdeel gegevens.";
constexpr const char* MeldingNietConform =
    "Het aantal series in de volgende ronde is niet conform de reglementen";

// Start numbers of a relay row's runners, as the list holds them in the
// row's last name ("12,15,18"); the row's own number when none reads.
std::vector<std::int32_t> LopersVanPloeg(const THUitslagen& rij) {
    std::vector<std::int32_t> lopers;
    const std::string& tekst = rij.Achternaam.str();
    std::size_t van = 0;
    while (van <= tekst.size()) {
        const std::size_t komma = std::min(tekst.find(',', van), tekst.size());
        if (const auto getal = LeesGeheelGetal(std::string_view(tekst).substr(van, komma - van))) {
            lopers.push_back(static_cast<std::int32_t>(*getal));
        }
        van = komma + 1;
    }
    if (lopers.empty()) {
        lopers.push_back(rij.Startnummer);
    }
    return lopers;
}

// Adds a qualifier's entry (a relay team: one per runner) to the round.
class Doorzetter {
  public:
    Doorzetter(const Programma& p, const TOnderdeel& onderdeel, TOnderdeel& volgende)
        : estafette_(onderdeel.IsEstafette()), volgende_(volgende) {
        if (!estafette_) {
            return;
        }
        // The runners of each relay team by the team key the list rows
        // carry (club team index, relay number), in entry order.
        const StartnummerIndex index =
            p.Wedstrijd ? BouwStartnummerIndex(*p.Wedstrijd) : StartnummerIndex{};
        for (const auto& prestatie : onderdeel.Prestaties) {
            bron_.try_emplace(prestatie->Startnummer, prestatie.get());
            const auto gevonden = index.find(prestatie->Startnummer);
            if (gevonden != index.end()) {
                ploegen_[{gevonden->second.Ploeg, prestatie->PloegNummer}].push_back(
                    prestatie.get());
            }
        }
    }

    void ZetDoor(const THUitslagen& rij) {
        if (!estafette_) {
            Nieuw(rij.Startnummer, rij);
            return;
        }
        // A relay row stands for its whole team: every runner goes through,
        // keeping the relay team and the leg of this round.
        for (const std::int32_t loper : LopersVan(rij)) {
            TPrestatie& p = Nieuw(loper, rij);
            p.PloegNummer = rij.Licentienummer;
            const auto gevonden = bron_.find(loper);
            if (gevonden != bron_.end()) {
                p.EstafettePositie = gevonden->second->EstafettePositie;
                p.EstafettePloeg = gevonden->second->EstafettePloeg;
            }
        }
    }

  private:
    // The team's runners from this event's entries. The row's list of
    // numbers is cut to 30 characters and may end in a partial number, so
    // it is only read for a row of a merged event, whose team is not here.
    std::vector<std::int32_t> LopersVan(const THUitslagen& rij) const {
        const auto ploeg = ploegen_.find({rij.PloegNummer, rij.Licentienummer});
        if (ploeg != ploegen_.end()) {
            std::vector<std::int32_t> lopers;
            for (const TPrestatie* prestatie : ploeg->second) {
                lopers.push_back(prestatie->Startnummer);
            }
            if (std::find(lopers.begin(), lopers.end(), rij.Startnummer) != lopers.end()) {
                return lopers;
            }
        }
        return LopersVanPloeg(rij);
    }

    TPrestatie& Nieuw(std::int32_t startnummer, const THUitslagen& rij) {
        auto p = std::make_unique<TPrestatie>(startnummer);
        p->BestePrestatie = rij.Prestatie.str();
        volgende_.Prestaties.push_back(std::move(p));
        return *volgende_.Prestaties.back();
    }

    bool estafette_;
    TOnderdeel& volgende_;
    std::unordered_map<std::int32_t, const TPrestatie*> bron_;
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<const TPrestatie*>> ploegen_;
};

// What qualification reads of a row, from what the ranking order read of
// it, so that the walk in result order does not jump through the rows.
struct Kandidaat {
    std::int32_t plaats = -1;
    std::uint8_t merk = Kwalificatiemerk::Geen;
    bool echt = false;
};

std::vector<Kandidaat> Kandidaten(const Rangschikking& r) {
    std::vector<Kandidaat> kandidaten;
    kandidaten.reserve(r.Rijen.size());
    for (const RangRij& g : r.Rijen) {
        kandidaten.push_back({g.Plaatsing, g.Kwalificatie, g.Sleutel.GeenUitslag == 0});
    }
    return kandidaten;
}

// The ranking's order holds the row positions in result order, the best
// last. A second pass (the b-loop after the finale) sees the marks of the
// first in `kandidaten`.
void KwalificeerNaar(Programma& p, const TOnderdeel& onderdeel, int aantal, TOnderdeel& volgende,
                     const std::vector<std::uint32_t>& volgorde,
                     std::vector<Kandidaat>& kandidaten) {
    UitslagenLijst& lijst = p.Uitslagen;
    Doorzetter doorzetter(p, onderdeel, volgende);
    const auto markeer = [&](std::size_t k, std::uint8_t merk) {
        kandidaten[volgorde[k]].merk = merk;
        THUitslagen& rij = lijst[volgorde[k]];
        rij.Kwalificatie = merk;
        doorzetter.ZetDoor(rij);
    };
    const auto kandidaat = [&](std::size_t k) -> const Kandidaat& {
        return kandidaten[volgorde[k]];
    };
    int i = 0;
    const int perSerie = onderdeel.OvergangsRegels;
    // The first n of every heat go through whatever the number to take.
    if (perSerie >= 1) {
        for (std::size_t k = volgorde.size(); k-- > 0;) {
            if (kandidaat(k).plaats >= 1 && kandidaat(k).plaats <= perSerie) {
                markeer(k, Kwalificatiemerk::OpPlaats);
                ++i;
            }
        }
    }
    const bool veld = onderdeel.IsVeldOnderdeel();
    for (std::size_t k = volgorde.size(); k-- > 0 && i < aantal;) {
        // Only a row with a real result can go through on performance.
        if (kandidaat(k).merk != Kwalificatiemerk::Geen || !kandidaat(k).echt) {
            continue;
        }
        markeer(k, Kwalificatiemerk::OpPrestatie);
        ++i;
        if (veld && i == aantal && k > 0) {
            // A field event takes along one athlete who shares the last place.
            const Kandidaat& volgendeRij = kandidaat(k - 1);
            if (kandidaat(k).plaats >= 1 && volgendeRij.plaats == kandidaat(k).plaats &&
                volgendeRij.merk == Kwalificatiemerk::Geen) {
                markeer(k - 1, Kwalificatiemerk::OpPrestatie);
            }
        }
    }
}

// How many go through; 0 or less when the next round cannot be filled.
int AantalDoor(Programma& p, const TOnderdeel& onderdeel, int volgendeSeries) {
    const UitslagenLijst& lijst = p.Uitslagen;
    if (!onderdeel.IsVeldOnderdeel()) {
        const int perSerie = MaxAantalPerSerie(
            *p.Wedstrijd, static_cast<int>(onderdeel.Prestaties.size()), onderdeel);
        return std::min(perSerie * volgendeSeries, static_cast<int>(lijst.size()));
    }
    int aantal = onderdeel.AtletenInFinale();
    if (!onderdeel.KwalificatieEis.empty()) {
        const std::string& eis = onderdeel.KwalificatieEis.str();
        p.gebruiker().meld(Soort::Informatie, "Kwalificatie eis van " + eis + " wordt gebruikt.");
        const int voldaan = AantalMetKwalificatieEis(lijst, eis, onderdeel.TypeOnderdeel);
        p.gebruiker().meld(Soort::Informatie,
                           "Aantal atleten dat aan kwalificatieeis heeft voldaan is: " +
                               std::to_string(voldaan));
        aantal = std::max(aantal, voldaan);
    }
    return aantal;
}

bool MeldOnleesbaar(Programma& p, const TOnderdeel& onderdeel, const Rangschikking& r) {
    std::optional<std::string> tekst;
    if (r.EersteOnleesbare) {
        tekst = p.Uitslagen[*r.EersteOnleesbare].Prestatie.str();
    }
    if (!tekst && onderdeel.IsVeldOnderdeel() && !IsLeesbarePrestatie(onderdeel.KwalificatieEis)) {
        tekst = onderdeel.KwalificatieEis.str();
    }
    if (tekst) {
        p.gebruiker().meld(Soort::Fout, MeldingOnleesbarePrestatie(*tekst));
    }
    return tekst.has_value();
}

} // namespace

TOnderdeel* VolgendeRonde(const Programma& p) {
    const TOnderdeel* hoofd = p.Onderdeel();
    // The items of a combined event are its parts, each holding every
    // participant's result: none of them is a round to be refilled.
    if (hoofd == nullptr || hoofd->IsMeerkamp == 1 || p.HuidigSubOnderdeel < -1) {
        return nullptr;
    }
    return hoofd->SubOnderdeel(p.HuidigSubOnderdeel + 1);
}

bool KwalificatieMogelijk(const Programma& p) {
    const TOnderdeel* hoofd = p.Onderdeel();
    if (hoofd == nullptr || hoofd->IsMeerkamp == 1 || VolgendeRonde(p) == nullptr) {
        return false;
    }
    if (p.HuidigSubOnderdeel < 0) {
        return hoofd->Finale == 1;
    }
    const std::uint8_t soort = hoofd->SubOnderdeel(p.HuidigSubOnderdeel)->TypeSeries;
    return soort == Ronde::KwartFinale || soort == Ronde::HalveFinale;
}

int AantalSeriesVolgendeRonde(const Programma& p, const TOnderdeel& onderdeel, int aantalSeries) {
    if (onderdeel.TypeOnderdeel == Type::HoogPolshoog ||
        onderdeel.TypeOnderdeel == Type::Springen) {
        return 1;
    }
    if (p.HuidigSubOnderdeel < 0 && (onderdeel.TypeSeries == 1 || onderdeel.TypeSeries == 2)) {
        return 1; // the next round is the finale or the b-loop
    }
    if (p.HuidigSubOnderdeel >= 0 && onderdeel.TypeSeries == Ronde::HalveFinale) {
        return 1;
    }
    return aantalSeries < 4 ? 0 : (aantalSeries - 1) / 3 + 1;
}

int AantalMetKwalificatieEis(const UitslagenLijst& lijst, std::string_view eis, int typeOnderdeel) {
    return AantalBinnenEis(lijst, Knip(eis, 15), typeOnderdeel);
}

void WisKwalificaties(UitslagenLijst& lijst) {
    for (auto& rij : lijst) {
        rij.Kwalificatie = Kwalificatiemerk::Geen;
    }
}

void LeegVolgendeRonde(Programma& p) {
    if (TOnderdeel* volgende = VolgendeRonde(p)) {
        volgende->Prestaties.clear();
    }
}

void Kwalificeer(Programma& p, const TOnderdeel& onderdeel, int aantal) {
    if (TOnderdeel* volgende = VolgendeRonde(p)) {
        std::vector<std::uint32_t> volgorde(p.Uitslagen.size());
        std::iota(volgorde.begin(), volgorde.end(), 0U);
        std::vector<Kandidaat> kandidaten = Kandidaten(RangschikkingsVolgorde(p.Uitslagen, 0));
        KwalificeerNaar(p, onderdeel, aantal, *volgende, volgorde, kandidaten);
    }
}

bool KwalificatieVolgendeRonde(Programma& p, const TOnderdeel& onderdeel) {
    // From a finale or b-loop the next item is no round that qualifiers go
    // to, so it is never emptied.
    TOnderdeel* volgende = KwalificatieMogelijk(p) ? VolgendeRonde(p) : nullptr;
    if (volgende == nullptr || !p.Wedstrijd) {
        return false;
    }
    UitslagenLijst& lijst = p.Uitslagen;
    // The rows are walked in result order through their positions, and
    // moved once at the end, into group, heat and lane order.
    const Rangschikking r = RangschikkingsVolgorde(lijst, onderdeel.TypeOnderdeel);
    if (MeldOnleesbaar(p, onderdeel, r)) {
        return false;
    }
    const int series = r.Series;

    int volgendeSeries = AantalSeriesVolgendeRonde(p, onderdeel, series);
    if (volgende->AantalFinales != 0) {
        if (volgende->AantalFinales != volgendeSeries) {
            p.gebruiker().meld(Soort::Informatie, MeldingNietConform);
        }
        volgendeSeries = volgende->AantalFinales;
    }
    const int aantal = volgendeSeries > 0 ? AantalDoor(p, onderdeel, volgendeSeries) : 0;
    if (aantal <= 0) {
        p.gebruiker().meld(Soort::Fout, MeldingTeWeinig);
        ZetOpGroepSerieEnBaan(lijst, r);
        return false;
    }

    WisKwalificaties(lijst);
    std::vector<Kandidaat> kandidaten = Kandidaten(r);
    for (auto& k : kandidaten) {
        k.merk = Kwalificatiemerk::Geen;
    }
    volgende->Prestaties.clear();
    // When a b-loop comes next, the finale behind it is filled first and
    // the b-loop then takes the next best that have no mark. This is the
    // first round of "series + b-loop + finale", and equally the 1/2 finale
    // of the events with a 1/2 finale and a b-loop, whose finale nothing
    // else would fill.
    if (volgende->TypeSeries == Ronde::BLoop) {
        TOnderdeel* finale = p.Onderdeel()->SubOnderdeel(p.HuidigSubOnderdeel + 2);
        if (finale != nullptr && finale->TypeSeries == Ronde::Finale) {
            finale->Prestaties.clear();
            KwalificeerNaar(p, onderdeel, aantal, *finale, r.Volgorde, kandidaten);
        }
    }
    KwalificeerNaar(p, onderdeel, aantal, *volgende, r.Volgorde, kandidaten);
    ZetOpGroepSerieEnBaan(lijst, r);
    return true;
}

bool ZetGekwalificeerdenDoor(Programma& p) {
    TOnderdeel* volgende = KwalificatieMogelijk(p) ? VolgendeRonde(p) : nullptr;
    const TOnderdeel* onderdeel = p.WerkOnderdeel();
    if (volgende == nullptr || onderdeel == nullptr) {
        return false;
    }
    volgende->Prestaties.clear();
    Doorzetter doorzetter(p, *onderdeel, *volgende);
    for (const auto& rij : p.Uitslagen) {
        if (rij.Kwalificatie != Kwalificatiemerk::Geen) {
            doorzetter.ZetDoor(rij);
        }
    }
    return true;
}

} // namespace zul
