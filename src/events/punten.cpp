/*
 * Turns a performance into points by one of three tables and adds the points of the parts up into
 * the total of a combined event. The text is read as a number, corrected for hand timing and age,
 * and passed with a table key to TabelPunten, which picks the formula. KiesTabel does this for all
 * entries of a part, and the summing functions share TelOp. TelOp reads the points stored in the
 * entries, so the parts have to be scored before their totals are made. Negative points mean that
 * an entry has not scored.
 */
#include "events/punten.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "basis/gebruiker.h"
#include "basis/tekst.h"
#include "events/puntentabellen.h"
#include "events/vuluitslagen.h"
#include "model/programma.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

constexpr std::string_view kHandtijd24[] = {
    "30m",  "35m",  "40m",  "50m",   "60m",   "80m",   "100m",  "150m",  "200m",  "300m",
    "50mh", "60mh", "80mh", "100mh", "110mh", "300mh", "4x40m", "4x60m", "4x80m",
};
constexpr std::string_view kHandtijd14[] = {"4x100m", "400m", "400mh"};

// Linear score: 100 at the row's P, one point less for every Q further, held between 10 and 100.
// With P 10 and Q 0.5, a value of 20 gives 100 - 20 = 80. A missing table row also gives 10, where
// the other two tables give 0.
int GacPunten(std::string_view categorieNaam, std::string_view onderdeelNaam, double x) {
    constexpr int kLaagste = 10;
    constexpr int kHoogste = 100;
    const GacRij* rij = ZoekGacRij(categorieNaam, onderdeelNaam);
    if (rij == nullptr) {
        return kLaagste;
    }
    const int punten = AfkappenNaarNul(100.0 - (x - rij->P) / rij->Q);
    return std::min(std::max(punten, kLaagste), kHoogste);
}

int OrvaPunten(std::string_view categorieNaam, std::string_view onderdeelNaam, int typeOnderdeel,
               double x) {
    const OrvaRij* rij = ZoekOrvaRij(categorieNaam, onderdeelNaam);
    if (rij == nullptr) {
        return 0;
    }
    // The threshold itself belongs to the lower range. There a row either follows a straight line
    // through a, b and c, or keeps the normal curve with a and b in place of A and B.
    const bool onder = rij->Onder != OrvaOnder::Geen && x <= rij->Drempel;
    double waarde = 0.0;
    if (onder && rij->Onder == OrvaOnder::Lineair) {
        waarde = (x - rij->a) * rij->b + rij->c;
    } else {
        const double a = onder ? rij->a : rij->A;
        const double b = onder ? rij->b : rij->B;
        // From type 3 on a smaller value is better, so x divides: with a 1000 and b 50, a value of
        // 10 gives 50 points. The division needs x above zero, which BerekenMeerkampPunten checks
        // before it calls.
        waarde = typeOnderdeel >= 3 ? a / x - b : a * std::sqrt(x) - b;
    }
    return std::max(AfkappenNaarNul(waarde), 0);
}

int IaafPunten(std::string_view categorieNaam, std::string_view onderdeelNaam, int typeOnderdeel,
               double x) {
    const IaafRij* rij = ZoekIaafRij(categorieNaam, onderdeelNaam);
    if (rij == nullptr) {
        return 0;
    }
    double basis = 0.0;
    if (typeOnderdeel >= 3) {
        basis = rij->B - x;
    } else if (typeOnderdeel == 2) {
        basis = x - rij->B;
    } else {
        // Types below 2 are counted in hundredths: 6.00 against a B of 2.00 gives a basis of 400,
        // where type 2 would give 4.
        basis = 100.0 * (x - rij->B);
    }
    // A value no better than B scores nothing. The test must come before pow, which gives NaN for
    // a negative basis with a fractional exponent; written with a negation, it stops a NaN basis
    // too.
    if (!(basis > 0.0)) {
        return 0;
    }
    return std::max(AfkappenNaarNul(rij->A * std::pow(basis, rij->C)), 0);
}

bool IsMastersCategorie(std::string_view categorieNaam) {
    return categorieNaam == "Mannen Masters" || categorieNaam == "Vrouwen Masters";
}

// Positions of start numbers in an entry list, built once so that a run
// over all entries of a part stays linear. Like ZoekPrestatie, a number
// entered twice gives its last position.
class PrestatiePosities {
  public:
    // The positions hold only while the entry list keeps its order and length; after a change the
    // index has to be built again.
    explicit PrestatiePosities(const TOnderdeel& onderdeel) {
        posities_.reserve(onderdeel.Prestaties.size());
        for (std::size_t i = 0; i < onderdeel.Prestaties.size(); ++i) {
            posities_[onderdeel.Prestaties[i]->Startnummer] = static_cast<int>(i);
        }
    }
    int Zoek(std::int32_t startnummer) const {
        const auto it = posities_.find(startnummer);
        return it == posities_.end() ? -1 : it->second;
    }

  private:
    std::unordered_map<std::int32_t, int> posities_;
};

// What one run of TelOp over many participants shares: the position index
// of the main event, the index of each part (made only when that part
// turns out to be out of step) and the parts already reported, so that a
// run over all entries of a part reports each part once.
struct OptelRun {
    explicit OptelRun(const TOnderdeel& meerkamp)
        : hoofd(meerkamp), delen(meerkamp.Onderdelen.size()),
          gemeld(meerkamp.Onderdelen.size(), false) {}
    PrestatiePosities hoofd;
    std::vector<std::optional<PrestatiePosities>> delen;
    std::vector<bool> gemeld;
};

// TelMeerkampPuntenOp within a run.
void TelOp(Programma& p, TOnderdeel& meerkamp, std::int32_t startnummer, OptelRun& run) {
    // A number without an entry in the main event has no total to write, so nothing changes.
    const int i = run.hoofd.Zoek(startnummer);
    if (i < 0) {
        return;
    }
    TPrestatie& hoofd = *meerkamp.Prestaties[static_cast<std::size_t>(i)];
    hoofd.Serie = 1;
    hoofd.Baan = i + 1;
    std::int64_t som = 0;
    for (std::size_t j = 0; j < meerkamp.Onderdelen.size(); ++j) {
        const TOnderdeel& sub = *meerkamp.Onderdelen[j];
        // The part is first tried at the position the participant has in the main event, which
        // needs no index when both lists run in step. Only when another number, or nothing, stands
        // there is the part's index built and searched.
        const TPrestatie* entry = sub.Prestatie(i);
        if (entry == nullptr || entry->Startnummer != startnummer) {
            if (!run.gemeld[j]) {
                p.gebruiker().meld(Soort::Fout, kFout5849);
                run.gemeld[j] = true;
            }
            if (!run.delen[j]) {
                run.delen[j].emplace(sub);
            }
            entry = sub.Prestatie(run.delen[j]->Zoek(startnummer));
        }
        // Points of -1 are skipped, so parts of 700, -1 and 650 add up to 1350. With no scored
        // part the total becomes 0, not -1.
        if (entry != nullptr && entry->Punten >= 0) {
            som += entry->Punten;
        }
    }
    // The sum is kept in 64 bits and capped here, so a very large total cannot wrap to a negative
    // one.
    hoofd.Punten = static_cast<std::int32_t>(std::min<std::int64_t>(som, INT32_MAX));
}

// Any row without a place blocks points by place (CompetitieKeuze 2),
// an empty result too; only the special words need no place.
bool PlaatsbepalingOnvolledig(const TOnderdeel& sub) {
    for (const auto& entry : sub.Prestaties) {
        if (!IsSpecialePrestatie(entry->Prestatie.str()) && entry->Plaatsing <= 0) {
            return true;
        }
    }
    // A part without entries counts as complete.
    return false;
}

} // namespace

// Any key other than these two ends at the IAAF table, an empty one as well. A caller must
// therefore stop the empty key of KiesTabelSleutel itself, as KiesTabel does.
int TabelPunten(std::string_view sleutel, std::string_view categorieNaam,
                std::string_view onderdeelNaam, int typeOnderdeel, double waarde) {
    if (sleutel == "GAC") {
        return GacPunten(categorieNaam, onderdeelNaam, waarde);
    }
    if (sleutel == "orva") {
        return OrvaPunten(categorieNaam, onderdeelNaam, typeOnderdeel, waarde);
    }
    return IaafPunten(categorieNaam, onderdeelNaam, typeOnderdeel, waarde);
}

// Names must match exactly: a hand time of 11.0 on "100m" counts as 11.24, and a name in neither
// list gets no addition.
double HandtijdToeslag(std::string_view onderdeelNaam) {
    for (std::string_view naam : kHandtijd24) {
        if (naam == onderdeelNaam) {
            return 0.24;
        }
    }
    for (std::string_view naam : kHandtijd14) {
        if (naam == onderdeelNaam) {
            return 0.14;
        }
    }
    return 0.0;
}

int BerekenMeerkampPunten(TOnderdeel& onderdeel, std::string_view sleutel,
                          std::string_view categorieNaam, std::string_view geboortedatum,
                          std::string_view prestatie, const PuntenOmgeving& omgeving) {
    const std::string tekst = Trim(prestatie);
    if (tekst.empty() || IsSpecialePrestatie(tekst)) {
        return 0;
    }
    const int grootheid = onderdeel.Prestatiegrootheid;
    double x = OpDecimaalRaster(WaardeVanPrestatie(tekst, grootheid));
    // Checked before the hand-timing addition: an unreadable text must not
    // turn into a 0.24 s sprint.
    if (!(x > 0.0)) {
        return 0;
    }
    if (onderdeel.Tijdwaarneming == 1 && onderdeel.IsLoopOnderdeel()) {
        x = OpDecimaalRaster(x + HandtijdToeslag(onderdeel.Naam.str()));
    }
    // The age factor comes after the hand-timing addition and so works on the corrected time. It
    // applies only to standard parts of a combined event in the two masters categories.
    if (IsMastersCategorie(categorieNaam) && onderdeel.IsMeerkamp == 1 &&
        onderdeel.Standaard == 1) {
        // This mark is left on the event itself, which is why the event is not passed as const.
        onderdeel.LeeftijdsFactorGebruikt = 1;
        const double f =
            LeeftijdsFactor(onderdeel, geboortedatum, omgeving.WedstrijdDatum, omgeving.sekse);
        x = CorrigeerMetLeeftijdsFactor(x, f, grootheid);
    }
    // Checked again because the age correction may have changed the value, and the tables need it
    // above zero.
    if (!(x > 0.0)) {
        return 0;
    }
    return TabelPunten(sleutel, categorieNaam, onderdeel.Naam.str(), onderdeel.TypeOnderdeel, x);
}

int BerekenMeerkampPunten(const Programma& p, TOnderdeel& onderdeel, std::string_view sleutel,
                          std::string_view categorieNaam, std::string_view geboortedatum,
                          std::string_view prestatie) {
    PuntenOmgeving omgeving;
    if (p.Wedstrijd) {
        omgeving.WedstrijdDatum = p.Wedstrijd->Datum.view();
    }
    // The sex comes from the currently selected category, even if categorieNaam names another one.
    // For rows of other categories, use the overload that takes the surroundings directly.
    if (const TCategorie* c = p.Categorie()) {
        omgeving.sekse = SekseVanCategorie(*c);
    } else {
        omgeving.sekse = SekseVanNaam(categorieNaam).value_or(Sekse::Man);
    }
    return BerekenMeerkampPunten(onderdeel, sleutel, categorieNaam, geboortedatum, prestatie,
                                 omgeving);
}

std::string PuntenCategorieNaam(const TCategorie& categorie) {
    if (categorie.ZelfAangemaakt == 1 && !categorie.GelijkAanCategorie.empty()) {
        return categorie.GelijkAanCategorie.str();
    }
    return categorie.Naam.str();
}

// The order of the tests decides. A non-standard part gets "orva" before its category is looked
// at, and a category in set M or V whose part has its own points scheme skips "iaaf" and goes on
// to the group test.
std::string KiesTabelSleutel(const TOnderdeel& sub, std::string_view puntenNaam) {
    if (sub.IsMeerkamp == 0) {
        return {};
    }
    if (sub.Standaard == 0) {
        return "orva";
    }
    const auto set = CategorieSetVan(puntenNaam);
    if ((set == CategorieSet::M || set == CategorieSet::V) && sub.HeeftPuntentelling == 0) {
        return "iaaf";
    }
    if (GroepNummerVan(puntenNaam) > 0) {
        return "GAC";
    }
    return "orva";
}

void TelMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp, std::int32_t startnummer) {
    OptelRun run(meerkamp);
    TelOp(p, meerkamp, startnummer, run);
}

// One run serves all numbers, so the indexes are built once and an out-of-step part is reported
// once. Each total is summed afresh, so a number listed twice does no harm.
void TelMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp,
                         const std::vector<std::int32_t>& startnummers) {
    OptelRun run(meerkamp);
    for (const std::int32_t startnummer : startnummers) {
        TelOp(p, meerkamp, startnummer, run);
    }
}

void TelAlleMeerkampPuntenOp(Programma& p, TOnderdeel& meerkamp) {
    OptelRun run(meerkamp);
    for (std::size_t i = 0; i < meerkamp.Prestaties.size(); ++i) {
        TelOp(p, meerkamp, meerkamp.Prestaties[i]->Startnummer, run);
    }
}

// Scores a whole part again and returns false only when missing places block it. A part without a
// table key also gets -1 everywhere, yet the answer is then true.
bool KiesTabel(Programma& p, const TCategorie& categorie, TOnderdeel& meerkamp, TOnderdeel& sub) {
    const bool isCompetitie = p.Wedstrijd && p.Wedstrijd->IsCompetitie();
    const std::string puntenNaam =
        (meerkamp.IsMeerkamp == 1 || isCompetitie) ? PuntenCategorieNaam(categorie) : "";
    const std::string sleutel = KiesTabelSleutel(sub, puntenNaam);
    const bool geblokkeerd =
        isCompetitie && p.Wedstrijd->CompetitieKeuze == 2 && PlaatsbepalingOnvolledig(sub);

    PuntenOmgeving omgeving;
    omgeving.WedstrijdDatum = p.Wedstrijd ? p.Wedstrijd->Datum.view() : std::string_view{};
    omgeving.sekse = SekseVanCategorie(categorie);
    const bool scoort = !sleutel.empty() && !geblokkeerd;
    // The birth date of the first participant of a number, as
    // VindDeelnemer finds it.
    const StartnummerIndex deelnemers =
        scoort && p.Wedstrijd ? BouwStartnummerIndex(*p.Wedstrijd) : StartnummerIndex{};
    for (auto& entry : sub.Prestaties) {
        if (!scoort) {
            entry->Punten = -1;
            continue;
        }
        // A number without a participant is still scored, with an empty birth date.
        const auto d = deelnemers.find(entry->Startnummer);
        const std::string_view geboortedatum =
            d != deelnemers.end() ? DeelnemerOp(*p.Wedstrijd, d->second)->Geboortedatum.view()
                                  : std::string_view{};
        entry->Punten = BerekenMeerkampPunten(sub, sleutel, puntenNaam, geboortedatum,
                                              entry->Prestatie.str(), omgeving);
    }
    // Runs only after all entries have their new points. It also runs when the part is blocked, so
    // that its earlier points disappear from the totals.
    if (meerkamp.IsMeerkamp == 1 && sub.IsMeerkamp == 1) {
        OptelRun run(meerkamp);
        for (const auto& entry : sub.Prestaties) {
            TelOp(p, meerkamp, entry->Startnummer, run);
        }
    }
    return !geblokkeerd;
}

} // namespace zul
