/*
 * Searches, checks and small edits on the results list, each done in one pass in list order
 * without sorting or keeping anything between calls. Rows are recognised by start number, or for
 * relay teams by PloegNummer and Licentienummer together.
 */
#include "model/uitslagenlijst.h"

#include <algorithm>

#include "basis/tekst.h"

namespace zul {

int RijVanStartnummer(const UitslagenLijst& lijst, std::int32_t startnummer) {
    const auto it = std::find_if(lijst.begin(), lijst.end(), [startnummer](const THUitslagen& r) {
        return r.Startnummer == startnummer;
    });
    // When nothing is found, `it` is the end, and the difference is the number of rows.
    return static_cast<int>(it - lijst.begin());
}

int RijVanPloeg(const UitslagenLijst& lijst, std::int32_t ploegNummer, std::int32_t nummer) {
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        if (lijst[i].PloegNummer == ploegNummer && lijst[i].Licentienummer == nummer) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AantalPloegen(const UitslagenLijst& lijst) {
    int aantal = 0;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        // Only neighbouring rows are compared, so the rows of a team must stand together: teams X,
        // X, Y, X count as 3.
        if (i == 0 || lijst[i].PloegNummer != lijst[i - 1].PloegNummer ||
            lijst[i].Licentienummer != lijst[i - 1].Licentienummer) {
            ++aantal;
        }
    }
    return aantal;
}

namespace {

// Result entry accepts "dnf" as well as "DNF" and ranking gives neither a
// place, so the test here ignores letter case too.
bool IsSpeciaal(const Programma& p, std::string_view prestatie) {
    return std::any_of(
        p.SpecialePrestaties.begin(), p.SpecialePrestaties.end(),
        [prestatie](const std::string& s) { return GelijkOngeachtHoofdletters(s, prestatie); });
}

} // namespace

bool AllesGeplaatst(const UitslagenLijst& lijst, const Programma& p) {
    return std::all_of(lijst.begin(), lijst.end(), [&p](const THUitslagen& r) {
        // The place is tested first, so the special results are searched only for rows without
        // one.
        return r.Plaatsing > 0 || IsSpeciaal(p, r.Prestatie);
    });
}

bool AllesGeplaatst(const Programma& p) { return AllesGeplaatst(p.Uitslagen, p); }

bool AlleBanenIngevuld(const UitslagenLijst& lijst) {
    return std::all_of(lijst.begin(), lijst.end(), [](const THUitslagen& r) { return r.Baan > 0; });
}

void ZetWindSerie(UitslagenLijst& lijst, std::string_view wind, int serie, int groep) {
    // Cut once before the loop, so that every row of the heat gets the same text.
    const Tekst<4> gekort(wind);
    for (auto& r : lijst) {
        if (r.Serie == serie && r.Groep == groep) {
            r.Wind = gekort;
        }
    }
}

std::string RijNaam(const THUitslagen& rij) {
    if (rij.Voornaam.view().empty() && rij.Tussenvoegsels.view().empty()) {
        return rij.Achternaam.str();
    }
    // Trim removes the blank left over when only one of the two is filled in: with just the prefix
    // "de", the last name is followed by ", de".
    return rij.Achternaam.str() + ", " + Trim(rij.Voornaam.str() + " " + rij.Tussenvoegsels.str());
}

std::string RijNaamHint(const THUitslagen& rij) {
    // The outer Trim removes the blank before the last name when there is no prefix.
    std::string hint = rij.Voornaam.str() + " " +
                       Trim(Trim(rij.Tussenvoegsels.view()) + " " + rij.Achternaam.str());
    // 0 points are shown as well; a negative number stands for no points yet.
    if (rij.Punten >= 0) {
        hint += " - " + std::to_string(rij.Punten) + " ptn";
    }
    return hint;
}

} // namespace zul
