#include "events/prestatieopslag.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "basis/tekst.h"
#include "events/leeftijdsfactor.h"
#include "events/punten.h"
#include "events/puntenformule.h"
#include "model/categorie.h"
#include "model/chronoloog.h"
#include "model/deelnemerbeheer.h"
#include "model/onderdeel.h"
#include "model/prestatie.h"
#include "model/sorteringen.h"
#include "model/uitslagenlijst.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

constexpr std::uint8_t kKwalificatieD = 3;
constexpr int kStrafD = 50;

// Where one row is stored.
struct Doel {
    int Categorie = -1;
    TOnderdeel* Hoofd = nullptr; // the participant's own main event
    TOnderdeel* Werk = nullptr;  // that event, or its round or part
    TPrestatie* Prestatie = nullptr;
};

// A team is one of a category's club teams.
struct PloegSleutel {
    int Categorie = -2;
    std::int32_t Ploeg = -2;
    bool operator==(const PloegSleutel&) const = default;
};

// What the points of a category's rows depend on, worked out once.
struct CategorieGegevens {
    std::string PuntenNaam;
    PuntenOmgeving Omgeving;
    int AantalPloegen = 0;
    bool EreDivisie = false;
};

// The participant's own event of a name, as ZoekOnderdeelVanDeelnemer finds
// it: the first event in meet order that holds an entry of the number,
// either under that name or in a round or part of that name. Built once
// for all wanted numbers, so that a large store stays linear.
std::unordered_map<std::int32_t, std::pair<int, int>>
EigenOnderdelen(const TWedstrijd& w, std::string_view naam,
                const std::unordered_set<std::int32_t>& gezocht) {
    std::unordered_map<std::int32_t, std::pair<int, int>> r;
    r.reserve(gezocht.size());
    const std::string gezochteNaam = Knip(naam, 30);
    auto neem = [&](const TOnderdeel& o, int c, int e) {
        for (const auto& pr : o.Prestaties) {
            if (gezocht.count(pr->Startnummer) != 0) {
                r.try_emplace(pr->Startnummer, c, e);
            }
        }
    };
    for (std::size_t c = 0; c < w.Categorieen.size(); ++c) {
        const auto& onderdelen = w.Categorieen[c]->Onderdelen;
        for (std::size_t e = 0; e < onderdelen.size(); ++e) {
            const TOnderdeel& o = *onderdelen[e];
            const int ci = static_cast<int>(c);
            const int ei = static_cast<int>(e);
            if (o.Naam == gezochteNaam) {
                neem(o, ci, ei);
            }
            if (o.IsMeerkamp == 1 || o.TypeSeries > 0) {
                for (const auto& sub : o.Onderdelen) {
                    if (sub->Naam == gezochteNaam) {
                        neem(*sub, ci, ei);
                    }
                }
            }
        }
    }
    return r;
}

// Positions of entries by start number per event, the last of a number as
// ZoekPrestatie gives it; each event's index is made when first asked.
class EntryIndex {
  public:
    TPrestatie* Zoek(const TOnderdeel& o, std::int32_t startnummer) {
        auto [it, nieuw] = index_.try_emplace(&o);
        if (nieuw) {
            it->second.reserve(o.Prestaties.size());
            for (const auto& pr : o.Prestaties) {
                it->second[pr->Startnummer] = pr.get();
            }
        }
        const auto gevonden = it->second.find(startnummer);
        return gevonden == it->second.end() ? nullptr : gevonden->second;
    }

  private:
    std::unordered_map<const TOnderdeel*, std::unordered_map<std::int32_t, TPrestatie*>> index_;
};

// An event's own points scheme, when one is filled in; events without one
// (or with a scheme still at its defaults) score by the built-in rules.
bool HeeftIngevuldeTelling(const TOnderdeel& o) {
    return o.HeeftPuntentelling == 1 && !o.Puntentellingen.empty() &&
           !IsStandaardTelling(*o.Puntentellingen.front());
}

bool IsMeerkampMetDelen(const TOnderdeel& o) { return o.IsMeerkamp == 1 && !o.Onderdelen.empty(); }

bool IsLeeg(const THUitslagen& rij) { return Trim(rij.Prestatie.view()).empty(); }
bool IsEchteUitslag(const THUitslagen& rij) {
    const std::string t = Trim(rij.Prestatie.view());
    return !t.empty() && !IsSpecialePrestatie(t);
}

class Opslag {
  public:
    Opslag(Programma& p, TOnderdeel& e, int sub)
        : p_(p), w_(*p.Wedstrijd), e_(e), sub_(sub), competitie_(w_.IsCompetitie()),
          keuze_(w_.CompetitieKeuze) {
        const TOnderdeel* werk = sub >= 0 ? e.SubOnderdeel(sub) : &e;
        type_ = werk != nullptr ? werk->TypeOnderdeel : e.TypeOnderdeel;
        estafette_ = type_ == Type::Estafette;
    }

    PrestatieOpslag Voer() {
        PrestatieOpslag uitkomst;
        UitslagenLijst& rijen = p_.Uitslagen;
        if (competitie_ && keuze_ == 2 && !AllesGeplaatst(rijen, p_)) {
            p_.gebruiker().meld(Soort::Informatie, kPuntenNaarPlaatsOnvolledig);
            puntenToekennen_ = false;
        }
        uitkomst.PuntenToegekend = puntenToekennen_;

        ZoekDoelen();
        const std::vector<std::uint32_t> volgorde = Volgorde();
        std::vector<std::uint32_t> opgeslagen;
        opgeslagen.reserve(volgorde.size());
        for (const std::uint32_t i : volgorde) {
            THUitslagen& rij = rijen[i];
            const Doel& d = doelen_[i];
            if (d.Prestatie == nullptr) {
                p_.gebruiker().meld(Soort::Informatie, sub_ >= 0 ? kFout3674 : kFout3675);
                ++uitkomst.Overgeslagen;
                continue;
            }
            TPrestatie& pr = *d.Prestatie;
            pr.Prestatie = rij.Prestatie.view();
            pr.Wind = rij.Wind.view();
            pr.Kwalificatie = rij.Kwalificatie;
            pr.Serie = rij.Serie;
            pr.Baan = rij.Baan;
            pr.Plaatsing = rij.Plaatsing;
            if (sub_ < 0) {
                PuntenHoofdonderdeel(rij, d);
            } else {
                PuntenSubonderdeel(rij, d);
            }
            opgeslagen.push_back(i);
            ++uitkomst.Opgeslagen;
        }
        TelTotalenOp();
        if (competitie_ && keuze_ == 6 && estafette_) {
            AlleenBesteEstafettePloeg(opgeslagen);
        }
        if (competitie_ && (sub_ >= 0 || IsMeerkampMetDelen(e_))) {
            AlleenTellendeTotalen();
        }
        // The rows show what their entries now hold.
        for (const std::uint32_t i : opgeslagen) {
            rijen[i].Punten = doelen_[i].Prestatie->Punten;
        }
        if (competitie_) {
            BerekenPloegen();
            SorteerUitslagen(rijen, Sortering::OpGroepSerieEnBaan, type_);
        }
        return uitkomst;
    }

  private:
    void ZoekDoelen() {
        const UitslagenLijst& rijen = p_.Uitslagen;
        std::unordered_set<std::int32_t> gezocht;
        gezocht.reserve(rijen.size());
        for (const auto& rij : rijen) {
            gezocht.insert(rij.Startnummer);
        }
        const auto eigen = EigenOnderdelen(w_, e_.Naam.view(), gezocht);
        doelen_.assign(rijen.size(), Doel{});
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            const auto it = eigen.find(rijen[i].Startnummer);
            if (it == eigen.end()) {
                continue;
            }
            Doel& d = doelen_[i];
            d.Categorie = it->second.first;
            d.Hoofd =
                w_.Categorieen[static_cast<std::size_t>(d.Categorie)]->Onderdeel(it->second.second);
            d.Werk = sub_ >= 0 ? d.Hoofd->SubOnderdeel(sub_) : d.Hoofd;
            if (d.Werk != nullptr) {
                d.Prestatie = entries_.Zoek(*d.Werk, rijen[i].Startnummer);
            }
            if (d.Prestatie == nullptr) {
                d = Doel{};
            }
        }
    }

    PloegSleutel Ploeg(std::uint32_t i) const {
        return {doelen_[i].Categorie, p_.Uitslagen[i].PloegNummer};
    }

    // The order in which the rows are stored: in the first division by
    // result with the place as tie-break, in other competitions by team and
    // then best result first, otherwise as shown.
    std::vector<std::uint32_t> Volgorde() const {
        const UitslagenLijst& rijen = p_.Uitslagen;
        std::vector<std::uint32_t> v(rijen.size());
        for (std::uint32_t i = 0; i < v.size(); ++i) {
            v[i] = i;
        }
        if (!competitie_) {
            return v;
        }
        if (keuze_ == 2) {
            const VolgordeOpUitslag beter{type_};
            std::stable_sort(v.begin(), v.end(), [&](std::uint32_t a, std::uint32_t b) {
                return beter(rijen[a], rijen[b]);
            });
        } else {
            // Teams of merged categories share their numbers; the category
            // keeps them apart.
            const VolgordeOpPloegEnUitslag beter{type_};
            std::stable_sort(v.begin(), v.end(), [&](std::uint32_t a, std::uint32_t b) {
                if (doelen_[a].Categorie != doelen_[b].Categorie) {
                    return doelen_[a].Categorie < doelen_[b].Categorie;
                }
                return beter(rijen[a], rijen[b]);
            });
        }
        return v;
    }

    const CategorieGegevens& Gegevens(int c) {
        auto [it, nieuw] = categorieen_.try_emplace(c);
        if (nieuw) {
            const TCategorie& cat = *w_.Categorieen[static_cast<std::size_t>(c)];
            CategorieGegevens& g = it->second;
            if (e_.IsMeerkamp == 1 || competitie_) {
                g.PuntenNaam = PuntenCategorieNaam(cat);
            }
            g.Omgeving.WedstrijdDatum = w_.Datum.view();
            g.Omgeving.sekse = SekseVanCategorie(cat);
            g.AantalPloegen = cat.AantalPloegen();
            g.EreDivisie = cat.Naam == "Mannen Senioren ere divisie" ||
                           cat.Naam == "Vrouwen Senioren ere divisie";
            betrokken_.push_back(c);
        }
        return it->second;
    }

    void PuntenHoofdonderdeel(THUitslagen& rij, const Doel& d) {
        TPrestatie& pr = *d.Prestatie;
        const CategorieGegevens& g = Gegevens(d.Categorie);
        // A combined event's own entries hold the totals of its parts: they
        // are added up again, never scored as an event of their own (which
        // would throw every total away).
        if (IsMeerkampMetDelen(*d.Hoofd)) {
            optellen_[d.Hoofd].push_back(pr.Startnummer);
            return;
        }
        const bool telling = HeeftIngevuldeTelling(*d.Hoofd);
        if (!puntenToekennen_ || !competitie_) {
            pr.Punten = puntenToekennen_ && telling
                            ? PuntenVolgensTelling(*d.Hoofd, rij.Prestatie.view(), rij.Plaatsing)
                            : -1;
        } else if (keuze_ != 2) {
            const PloegSleutel ploeg = Ploeg(RijIndex(rij));
            // A relay team of the junior competition counts on its own: the
            // best team of each club is chosen afterwards.
            if (keuze_ == 6 && estafette_) {
                tellend_ = 0;
            } else if (!(ploeg == vorigePloeg_)) {
                tellend_ = 0;
                vorigePloeg_ = ploeg;
            }
            if (tellend_ >= d.Hoofd->TellendAantalDeelnemers) {
                rij.Punten = 0;
            } else {
                ++tellend_;
                if (IsLeeg(rij)) {
                    rij.Punten = 0;
                } else if (telling) {
                    rij.Punten = std::max(
                        PuntenVolgensTelling(*d.Hoofd, rij.Prestatie.view(), rij.Plaatsing), 0);
                } else {
                    rij.Punten = BerekenMeerkampPunten(*d.Hoofd, "orva", g.PuntenNaam,
                                                       rij.Geboortedatum.view(),
                                                       rij.Prestatie.view(), g.Omgeving);
                }
                if (rij.Kwalificatie == kKwalificatieD) {
                    rij.Punten = std::max(rij.Punten - kStrafD, 0);
                }
            }
            pr.Punten = rij.Punten;
        } else {
            pr.Punten = PuntenNaarPlaats(rij, d, g, telling);
        }
        rij.Punten = pr.Punten;
    }

    // First division: the best athlete of each team (in the two ere
    // divisions every entry marked to count) scores by the team's rank:
    // T + 1 for the first, T - k after k scorers, equal result and place
    // sharing the points of the scorer before.
    int PuntenNaarPlaats(const THUitslagen& rij, const Doel& d, const CategorieGegevens& g,
                         bool telling) {
        const PloegSleutel ploeg = Ploeg(RijIndex(rij));
        bool scoort = IsEchteUitslag(rij);
        if (g.EreDivisie) {
            scoort = scoort && d.Prestatie->TeltVoorPunten == 1;
        } else {
            const bool eerder =
                std::find(geziePloegen_.begin(), geziePloegen_.end(), ploeg) != geziePloegen_.end();
            if (!eerder) {
                geziePloegen_.push_back(ploeg);
            }
            scoort = scoort && !eerder;
        }
        if (!scoort) {
            return -1;
        }
        const bool gelijk = vorigeScorer_ != nullptr && vorigeScorer_->Prestatie == rij.Prestatie &&
                            vorigeScorer_->Plaatsing == rij.Plaatsing;
        int punten = 0;
        int rang = 0;
        if (gelijk) {
            punten = vorigePunten_;
            rang = vorigeRang_;
        } else {
            rang = aantalScorers_ + 1;
            punten = aantalScorers_ == 0 ? g.AantalPloegen + 1
                                         : std::max(g.AantalPloegen - aantalScorers_, 0);
            if (telling) {
                punten = std::max(PuntenVolgensTelling(*d.Hoofd, rij.Prestatie.view(), rang), 0);
            }
        }
        ++aantalScorers_;
        vorigeScorer_ = &rij;
        vorigePunten_ = punten;
        vorigeRang_ = rang;
        return punten;
    }

    void PuntenSubonderdeel(THUitslagen& rij, const Doel& d) {
        TPrestatie& pr = *d.Prestatie;
        TOnderdeel& werk = *d.Werk;
        const bool telling = HeeftIngevuldeTelling(werk);
        if (puntenToekennen_ && werk.IsMeerkamp == 1) {
            const CategorieGegevens& g = Gegevens(d.Categorie);
            if (telling) {
                pr.Punten = PuntenVolgensTelling(werk, rij.Prestatie.view(), rij.Plaatsing);
            } else {
                pr.Punten = BerekenMeerkampPunten(werk, KiesTabelSleutel(werk, g.PuntenNaam),
                                                  g.PuntenNaam, rij.Geboortedatum.view(),
                                                  rij.Prestatie.view(), g.Omgeving);
            }
            optellen_[d.Hoofd].push_back(pr.Startnummer);
        } else {
            Gegevens(d.Categorie);
            pr.Punten = puntenToekennen_ && telling
                            ? PuntenVolgensTelling(werk, rij.Prestatie.view(), rij.Plaatsing)
                            : -1;
        }
        rij.Punten = pr.Punten;
    }

    // The combined totals of the participants stored, each in his own
    // combined event.
    void TelTotalenOp() {
        for (auto& [meerkamp, startnummers] : optellen_) {
            TelMeerkampPuntenOp(p_, *meerkamp, startnummers);
        }
    }

    // Junior competition relays: only each club's best relay team scores.
    void AlleenBesteEstafettePloeg(std::vector<std::uint32_t> rijen) {
        UitslagenLijst& lijst = p_.Uitslagen;
        std::stable_sort(rijen.begin(), rijen.end(), [&](std::uint32_t a, std::uint32_t b) {
            const PloegSleutel pa = Ploeg(a);
            const PloegSleutel pb = Ploeg(b);
            if (!(pa == pb)) {
                return pa.Categorie != pb.Categorie ? pa.Categorie < pb.Categorie
                                                    : pa.Ploeg < pb.Ploeg;
            }
            return lijst[a].Punten > lijst[b].Punten;
        });
        for (std::size_t k = 1; k < rijen.size(); ++k) {
            if (Ploeg(rijen[k]) == Ploeg(rijen[k - 1])) {
                lijst[rijen[k]].Punten = -1;
                doelen_[rijen[k]].Prestatie->Punten = -1;
            }
        }
    }

    // With a round or part stored, each team keeps the totals of its
    // TellendAantalDeelnemers best members in the main event. Members are
    // told apart by their entries, so two equal totals at the boundary do
    // not both lose their points.
    void AlleenTellendeTotalen() {
        std::vector<std::pair<int, TOnderdeel*>> hoofden;
        for (const Doel& d : doelen_) {
            if (d.Hoofd != nullptr && std::find(hoofden.begin(), hoofden.end(),
                                                std::pair(d.Categorie, d.Hoofd)) == hoofden.end()) {
                hoofden.emplace_back(d.Categorie, d.Hoofd);
            }
        }
        for (const auto& [c, hoofd] : hoofden) {
            const TCategorie& cat = *w_.Categorieen[static_cast<std::size_t>(c)];
            const std::size_t tellend = hoofd->TellendAantalDeelnemers;
            for (const auto& ploeg : cat.Ploegen) {
                std::vector<TPrestatie*> leden;
                for (const auto& lid : ploeg->Deelnemers) {
                    if (TPrestatie* pr = entries_.Zoek(*hoofd, lid->Startnummer)) {
                        leden.push_back(pr);
                    }
                }
                std::stable_sort(
                    leden.begin(), leden.end(),
                    [](const TPrestatie* a, const TPrestatie* b) { return a->Punten > b->Punten; });
                for (std::size_t k = tellend; k < leden.size(); ++k) {
                    if (leden[k]->Punten > 0) {
                        leden[k]->Punten = 0;
                    }
                }
            }
        }
    }

    // The team totals of the shown category and of every category that
    // received a result.
    void BerekenPloegen() {
        std::vector<int> categorieen{p_.HuidigeCategorie};
        for (const int c : betrokken_) {
            if (c != p_.HuidigeCategorie) {
                categorieen.push_back(c);
            }
        }
        const std::int32_t eigen = p_.HuidigeCategorie;
        for (const int c : categorieen) {
            p_.HuidigeCategorie = c;
            if (TCategorie* cat = p_.Categorie()) {
                for (int i = 0; i < cat->AantalPloegen(); ++i) {
                    BerekenPloegPunten(p_, *cat->Ploeg(i), i);
                }
            }
        }
        p_.HuidigeCategorie = eigen;
    }

    std::uint32_t RijIndex(const THUitslagen& rij) const {
        return static_cast<std::uint32_t>(&rij - p_.Uitslagen.data());
    }

    Programma& p_;
    TWedstrijd& w_;
    TOnderdeel& e_;
    int sub_;
    bool competitie_;
    int keuze_;
    int type_ = 0;
    bool estafette_ = false;
    bool puntenToekennen_ = true;

    std::vector<Doel> doelen_;
    EntryIndex entries_;
    std::unordered_map<int, CategorieGegevens> categorieen_;
    std::vector<int> betrokken_;
    std::unordered_map<TOnderdeel*, std::vector<std::int32_t>> optellen_;

    // Counting per team in the federation-table competitions.
    PloegSleutel vorigePloeg_;
    int tellend_ = 0;
    // Points by place.
    std::vector<PloegSleutel> geziePloegen_;
    const THUitslagen* vorigeScorer_ = nullptr;
    int vorigePunten_ = 0;
    int vorigeRang_ = 0;
    int aantalScorers_ = 0;
};

} // namespace

PrestatieOpslag SlaPrestatiesOp(Programma& p) {
    TOnderdeel* e = p.Onderdeel();
    if (e == nullptr || !p.Wedstrijd) {
        return {};
    }
    const std::int32_t categorie = p.HuidigeCategorie;
    const std::int32_t onderdeel = p.HuidigOnderdeel;
    const std::int32_t sub = p.HuidigSubOnderdeel;
    const std::int32_t ploeg = p.HuidigePloeg;
    const std::int32_t deelnemer = p.HuidigeDeelnemer;

    const PrestatieOpslag uitkomst = Opslag(p, *e, sub).Voer();
    p.PaginaWijziging = 0;
    p.Gewijzigd = 1;
    BouwChronoloog(p);

    p.HuidigeCategorie = categorie;
    p.HuidigOnderdeel = onderdeel;
    p.HuidigSubOnderdeel = sub;
    p.HuidigePloeg = ploeg;
    p.HuidigeDeelnemer = deelnemer;
    return uitkomst;
}

} // namespace zul
