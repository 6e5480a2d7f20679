/*
 * Writes athletes' results at fixed millimetre places on landscape pages, so that they land on the
 * blanks of the pre-printed paper. The tables of places are indexed by layout, and a small drawing
 * class adds the print margins to them. A run goes from the chosen categories to their teams and
 * athletes, and each athlete with an entry gets a page with header, result lines and points. The
 * page has to be started before the drawing object writes, since it works on the current page.
 */
#include "output/diplomas.h"

#include <algorithm>
#include <array>

#include "basis/tekst.h"
#include "notation/prestatie.h"

namespace zul::afdruk {

namespace {

constexpr double kKopPunten = 16;
// What stays free at the right edge of the diploma paper, mm.
constexpr double kRechterRand = 5;
constexpr double kUitslagPunten = 12;
constexpr double kUitslagX = 95;

// Places of the five header texts in mm, before the print margins are added.
struct Kop {
    double naamX, naamY, categorieX, categorieY, verenigingX, verenigingY, datumX, datumY, plaatsX,
        plaatsY;
};

// Indexed by layout number. Layouts 1 and 2 have the same header places; they differ in the lines
// further down.
constexpr std::array<Kop, kAantalDiplomaFormaten> kKoppen{{
    {205, 67, 205, 120, 205, 130, 205, 141, 205, 152},
    {45, 81, 45, 91, 160, 91, 160, 100, 45, 100},
    {45, 81, 45, 91, 160, 91, 160, 100, 45, 100},
}};

// Lines of the parts of a combined event per layout; 0: no place.
struct DeelRegel {
    std::string_view naam;
    std::array<double, kAantalDiplomaFormaten> y;
};

// The 400m, 600m and 1000m share one line, as do the 40m and 60m in layout 2, so an athlete's
// combined event may hold only one of such a group or the texts are printed over each other. Names
// have to match exactly.
constexpr std::array<DeelRegel, 9> kDeelRegels{{
    {"40m", {78, 127, 127}},
    {"60m", {88, 135, 127}},
    {"400m", {99, 143, 0}},
    {"600m", {99, 143, 0}},
    {"1000m", {99, 143, 0}},
    {"Verspringen", {110, 152, 135}},
    {"Hoogspringen", {120, 160, 143}},
    {"Kogelstoten", {131, 168, 152}},
    {"Balwerpen", {142, 176, 160}},
}};

// The line of a 600m or 1000m that is an event of its own. Layout 2 has a place for it here,
// though not for the same distance as a part.
constexpr std::array<double, kAantalDiplomaFormaten> kLoopRegel{99, 143, 182};
constexpr double kEstafetteRegel = 190; // layout 2 only

constexpr std::array<double, kAantalDiplomaFormaten> kPuntenX{125, 140, 140};
struct Plek {
    double x, y;
};
constexpr std::array<Plek, kAantalDiplomaFormaten> kTotaal{{{125, 152}, {140, 185}, {140, 168}}};

// The inner Trim drops the blank left by an empty infix, so "Jan" and "Bakker" give "Jan Bakker"
// with a single space.
std::string NaamOpDiploma(const TDeelnemer& d) {
    return d.Voornaam.str() + " " + Trim(d.Tussenvoegsels.str() + " " + d.Achternaam.str());
}

std::string Uitslag(const TPrestatie& prestatie, int grootheid) {
    const std::string tekst = Trim(prestatie.Prestatie.view());
    if (tekst.empty() || IsSpecialePrestatie(tekst)) {
        // A result word like DNS has no unit.
        return tekst;
    }
    const std::string_view eenheid = EenheidVanGrootheid(grootheid);
    return eenheid.empty() ? tekst : tekst + " " + std::string(eenheid);
}

// Looks at the category's own events and not at the parts of a combined one, so a combined event
// counts through its own entry.
bool HeeftInschrijvingIn(const TCategorie& categorie, std::int32_t startnummer) {
    for (const auto& onderdeel : categorie.Onderdelen) {
        if (onderdeel->ZoekPrestatie(startnummer) >= 0) {
            return true;
        }
    }
    return false;
}

// Draws one athlete's page. The layout indexes the tables unchecked, so the caller must pass 0 to
// 2, and the Afdruk must outlive the object.
class Diploma {
  public:
    Diploma(Afdruk& a, int layout, double x0, double y0)
        : a_(a), layout_(layout), x0_(x0), y0_(y0) {}

    // Empty text adds no item, which lets callers pass missing values as they are. On a page 297
    // mm wide, a text placed at 205 gets a box of 297 - 5 - 205 = 87 mm; near the edge the box
    // stays at least 10 mm wide.
    void Schrijf(double x, double y, std::string_view tekst, double punten) {
        if (tekst.empty()) {
            return;
        }
        TekstItem& t = a_.SchrijfTekst(x0_ + x, y0_ + y, tekst, true);
        t.Punten = punten;
        // A long name or club is drawn smaller, then shortened, rather than
        // run off the paper's right edge.
        t.Breedte = std::max(10.0, a_.HuidigePagina().Breedte() - kRechterRand - t.X);
        t.Hoogte = PuntenNaarMm(punten) * 1.15;
        t.Verkleinen = true;
    }

    void Kop(const TWedstrijd& w, const TDeelnemer& d, std::string_view categorieNaam) {
        const auto& k = kKoppen[static_cast<std::size_t>(layout_)];
        // "x" marks an athlete of several categories; the diploma names
        // the category it is printed for.
        const std::string categorie = d.Categorie.empty() || d.Categorie.str() == "x"
                                          ? std::string(categorieNaam)
                                          : d.Categorie.str();
        Schrijf(k.naamX, k.naamY, NaamOpDiploma(d), kKopPunten);
        Schrijf(k.categorieX, k.categorieY, categorie, kKopPunten);
        Schrijf(k.verenigingX, k.verenigingY, d.Vereniging.view(), kKopPunten);
        Schrijf(k.datumX, k.datumY, w.Datum.view(), kKopPunten);
        Schrijf(k.plaatsX, k.plaatsY, w.Plaats.view(), kKopPunten);
    }

    void Regel(double y, const TPrestatie& prestatie, int grootheid) {
        Schrijf(kUitslagX, y, Uitslag(prestatie, grootheid), kUitslagPunten);
        Schrijf(kPuntenX[static_cast<std::size_t>(layout_)], y, Punten(prestatie), kUitslagPunten);
    }

    // A plain event gets its result and points on one line, or nothing when the layout has no line
    // for its name. A combined event gets a line per part that has both an entry and a place,
    // followed by the total.
    void Onderdeel(const TOnderdeel& onderdeel, const TPrestatie& prestatie,
                   std::int32_t startnummer) {
        if (onderdeel.IsMeerkamp != 1) {
            if (const auto y = DiplomaRegel(layout_, onderdeel.Naam.view(), false)) {
                Regel(*y, prestatie, onderdeel.Prestatiegrootheid);
            }
            return;
        }
        for (const auto& deel : onderdeel.Onderdelen) {
            const int i = deel->ZoekPrestatie(startnummer);
            const auto y = DiplomaRegel(layout_, deel->Naam.view(), true);
            if (i >= 0 && y) {
                Regel(*y, *deel->Prestatie(i), deel->Prestatiegrootheid);
            }
        }
        const Plek& totaal = kTotaal[static_cast<std::size_t>(layout_)];
        // The total is the points stored with the combined event's own result, not a sum of the
        // lines above, so parts without a place do not lower it.
        Schrijf(totaal.x, totaal.y, Punten(prestatie), kUitslagPunten);
    }

  private:
    // Negative points stand for none and leave the place blank; a score of 0 is printed.
    static std::string Punten(const TPrestatie& prestatie) {
        return prestatie.Punten < 0 ? std::string() : std::to_string(prestatie.Punten);
    }

    Afdruk& a_;
    int layout_;
    double x0_;
    double y0_;
};

} // namespace

// The views point at string literals, so they stay valid for the whole run.
std::string_view EenheidVanGrootheid(int grootheid) {
    if (grootheid >= 1 && grootheid <= 2) {
        return "sec";
    }
    if (grootheid >= 3 && grootheid <= 5) {
        return "min";
    }
    if (grootheid >= 6 && grootheid <= 8) {
        return "uur";
    }
    if (grootheid == 9) {
        return "cm";
    }
    if (grootheid >= 10 && grootheid <= 11) {
        return "m";
    }
    if (grootheid >= 12 && grootheid <= 14) {
        return "km";
    }
    if (grootheid == 15) {
        return "ptn";
    }
    return {};
}

// The layout is checked before any table is indexed, and a table value of 0 comes back as nullopt.
// So a 400m as a part gives 99 in layout 0 and nothing in layout 2.
std::optional<double> DiplomaRegel(int layout, std::string_view naam, bool meerkampDeel) {
    if (layout < 0 || layout >= kAantalDiplomaFormaten) {
        return std::nullopt;
    }
    const auto l = static_cast<std::size_t>(layout);
    if (meerkampDeel) {
        for (const DeelRegel& regel : kDeelRegels) {
            if (regel.naam == naam && regel.y[l] > 0) {
                return regel.y[l];
            }
        }
        return std::nullopt;
    }
    if (naam == "600m" || naam == "1000m") {
        return kLoopRegel[l];
    }
    if (layout == 2 && (naam == "4x40m" || naam == "4x60m")) {
        return kEstafetteRegel;
    }
    return std::nullopt;
}

int PrintDiplomas(Afdruk& a, Programma& p, const TCategorie& categorie,
                  std::string_view categorieNaam, int teller, int layout, double x0, double y0) {
    // The counter numbers the categories of the run, not the diplomas, so later categories add
    // their pages to the same document.
    if (teller == 1) {
        a.document().Paginas.clear();
    }
    // An unknown layout falls back to the first, which keeps the unchecked table lookups of the
    // drawing class in range.
    if (layout < 0 || layout >= kAantalDiplomaFormaten) {
        layout = 0;
    }
    a.Richting = Orientatie::Liggend;
    int gedrukt = 0;
    for (const auto& ploeg : categorie.Ploegen) {
        for (const auto& deelnemer : ploeg->Deelnemers) {
            const std::int32_t nummer = deelnemer->Startnummer;
            // Without an entry there is nothing to hand out, and a header
            // alone would be overprinted by the next athlete.
            if (!HeeftInschrijvingIn(categorie, nummer)) {
                continue;
            }
            a.NieuwePagina();
            Diploma diploma(a, layout, x0, y0);
            diploma.Kop(*p.Wedstrijd, *deelnemer, categorieNaam);
            for (const auto& onderdeel : categorie.Onderdelen) {
                const int i = onderdeel->ZoekPrestatie(nummer);
                if (i >= 0) {
                    diploma.Onderdeel(*onderdeel, *onderdeel->Prestatie(i), nummer);
                }
            }
            ++gedrukt;
        }
    }
    return gedrukt;
}

int DrukDiplomas(Afdruk& a, Programma& p, const AfdrukKeuze& keuze, const Voortgang& voortgang) {
    a.document().Paginas.clear();
    if (!p.Wedstrijd) {
        return 0;
    }
    const std::vector<int> categorieen = GekozenCategorieen(*p.Wedstrijd, keuze);
    int teller = 0;
    int gedrukt = 0;
    for (const int c : categorieen) {
        // Reports the categories finished so far, before the counter goes up: for three categories
        // 0, 1 and 2 of 3.
        if (voortgang) {
            voortgang(teller, static_cast<int>(categorieen.size()));
        }
        ++teller;
        const TCategorie& categorie = *p.Wedstrijd->Categorieen[static_cast<std::size_t>(c)];
        gedrukt +=
            PrintDiplomas(a, p, categorie, categorie.Naam.view(), teller, keuze.diplomaFormaat,
                          keuze.margeHorizontaal, keuze.margeVerticaal);
    }
    return gedrukt;
}

} // namespace zul::afdruk
