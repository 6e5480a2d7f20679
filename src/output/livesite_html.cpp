/*
 * Builds the HTML of the live pages as strings and writes no files itself. A page is Begin, then
 * tables from StartLijst, Uitslagen or MeerkampStand, then Einde, which closes the elements that
 * Begin left open. StartLijst and Uitslagen first work out which optional columns have a value in
 * some row, then use the same flags for the head and for the cells, so that the two stay in step.
 * Both split their rows with PerSerie and take each table's heading from SerieKop.
 */
#include "output/livesite_html.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <utility>
#include <vector>

#include "basis/tekst.h"
#include "model/sorteringen.h"
#include "output/deelnemerslijst.h"

namespace zul::livesite {

std::string E(std::string_view tekst) { return HtmlTekst(tekst); }

// Local time of the machine that writes the page, not UTC. The text is 16 characters, such as
// "05-06-2024 14:30", so the buffer has room to spare.
std::string Nu() {
    const std::time_t t = std::time(nullptr);
    std::tm tijd{};
    localtime_r(&t, &tijd);
    char tekst[32];
    std::strftime(tekst, sizeof tekst, "%d-%m-%Y %H:%M", &tijd);
    return tekst;
}

std::string Datums(const TWedstrijd& w) {
    std::string d = w.Datum.str();
    if (w.IsMeerdaags()) {
        d += " t/m " + w.DatumTot.str();
    }
    return d;
}

// The head of every page and the meet's banner; `terug` links to the index.
std::string Begin(const TWedstrijd& w, std::string_view titel, bool terug) {
    std::string h = "<!DOCTYPE html>\n<html lang=\"nl\">\n<head>\n<meta charset=\"utf-8\">\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                    "<title>" +
                    E(titel) +
                    "</title>\n<link rel=\"stylesheet\" href=\"style.css\">\n</head>\n<body>\n"
                    "<header><div class=\"kop\"><h1>" +
                    E(w.Naam.view()) + "</h1>\n<p>";
    // Empty parts are skipped and the separator goes only before a later part, so a meet without a
    // place gives club and date with one dot between them. The separator is markup and stays
    // outside E, which would otherwise show it as literal text.
    std::string regel;
    for (const std::string& deel : {w.Vereniging.str(), w.Plaats.str(), Datums(w)}) {
        if (!deel.empty()) {
            regel += (regel.empty() ? "" : " &middot; ") + E(deel);
        }
    }
    h += regel + "</p></div></header>\n";
    if (terug) {
        h +=
            "<nav class=\"pad\"><a href=\"index.html\">&larr; Tijdschema en onderdelen</a></nav>\n";
    }
    return h + "<main>\n";
}

std::string Einde(const std::string& tijd) {
    return "</main>\n<footer>Bijgewerkt op " + E(tijd) + "</footer>\n</body>\n</html>\n";
}

// Both an empty value and "-99" count as no wind. Callers test the result for empty, so the rule
// stands here alone.
std::string Wind(std::string_view wind) {
    return wind.empty() || wind == "-99" ? std::string() : std::string(wind);
}

// Any other value, 0 included, gives an empty cell. The marks are fixed letters and need no
// escaping.
std::string KwalificatieTeken(std::uint8_t k) {
    switch (k) {
    case 1: return "Q";
    case 2: return "q";
    case 3: return "D";
    default: return {};
    }
}

bool HeeftUitslag(const THUitslagen& rij) { return !rij.Prestatie.empty(); }

// A relay row names its team; its members' numbers stand below it.
std::string NaamCel(const TOnderdeel& o, const THUitslagen& rij) {
    if (o.IsEstafette()) {
        return E(rij.Vereniging.view()) + "<span class=\"klein\">" + E(rij.Achternaam.view()) +
               "</span>";
    }
    // NaamTekst's result is escaped here because the cell goes into the table as it is; the club
    // below it is left out when empty, so no empty span remains.
    std::string cel = E(afdruk::NaamTekst(rij));
    if (!rij.Vereniging.empty()) {
        cel += "<span class=\"klein\">" + E(rij.Vereniging.view()) + "</span>";
    }
    return cel;
}

std::string Nummer(const TOnderdeel& o, const THUitslagen& rij) {
    return o.IsEstafette() ? std::string() : std::to_string(rij.Startnummer);
}

// Both arguments are pasted in as finished HTML, so cell texts must already have been escaped by
// the caller.
std::string Tabel(const std::string& kop, const std::string& rijen) {
    return "<div class=\"tabel\"><table>\n<thead><tr>" + kop + "</tr></thead>\n<tbody>\n" + rijen +
           "</tbody></table></div>\n";
}

// The rows by group and heat, in that order. The results of a field event
// are one table, as it is ranked over all its groups; a start list keeps
// the groups apart, each has its own place on the field.
std::map<std::pair<int, int>, std::vector<const THUitslagen*>>
PerSerie(const TOnderdeel& o, const UitslagenLijst& lijst, bool uitslag) {
    // A field event's results all get key (0, 0): one table, and so no heading from SerieKop. With
    // fewer than two groups the group part of the key is 0, which keeps "Groep" out of the
    // heading.
    const bool eenTabel = uitslag && o.IsVeldOnderdeel();
    const bool groepen = !eenTabel && o.AantalGroepen >= 2;
    std::map<std::pair<int, int>, std::vector<const THUitslagen*>> series;
    for (const THUitslagen& rij : lijst) {
        // Rows are appended in list order, so a caller that sorts beforehand keeps its order
        // within each table. The pointers refer into `lijst`, which must outlive the map and not
        // be sorted or resized while it is in use.
        series[{groepen ? rij.Groep : 0, eenTabel ? 0 : rij.Serie}].push_back(&rij);
    }
    return series;
}

// The heading above a table of one group and heat; none for a lone table.
std::string SerieKop(std::pair<int, int> sleutel, std::size_t aantal) {
    // A lone table without a group needs no heading, even when its rows are in no heat. A lone
    // table with a group keeps it: key (2, 1) gives "Groep 2 &middot; Serie 1".
    if (aantal <= 1 && sleutel.first == 0) {
        return {};
    }
    std::string kop;
    if (sleutel.first > 0) {
        kop = "Groep " + std::to_string(sleutel.first) + " &middot; ";
    }
    // Heat 0 holds the rows not yet placed in a heat. The map sorts its keys, so within a group
    // this table comes before heat 1.
    kop += sleutel.second > 0 ? "Serie " + std::to_string(sleutel.second)
                              : std::string("Niet ingedeeld");
    return "<h3>" + kop + "</h3>\n";
}

// The list is taken by value, so sorting it here leaves the caller's order alone.
std::string StartLijst(const TOnderdeel& o, UitslagenLijst lijst) {
    SorteerUitslagen(lijst, Sortering::OpGroepSerieEnBaan, o.TypeOnderdeel);
    const bool ingedeeld =
        std::any_of(lijst.begin(), lijst.end(), [](const THUitslagen& r) { return r.Serie > 0; });
    // Without a single row in a heat the heat order says nothing, so the list is sorted again:
    // relay teams by club, others by start number. This must happen before PerSerie takes pointers
    // into the list.
    if (!ingedeeld) {
        SorteerUitslagen(lijst,
                         o.IsEstafette() ? Sortering::OpVereniging : Sortering::OpStartnummer,
                         o.TypeOnderdeel);
    }
    const bool banen =
        std::any_of(lijst.begin(), lijst.end(), [](const THUitslagen& r) { return r.Baan > 0; });
    const bool seeds = std::any_of(lijst.begin(), lijst.end(),
                                   [](const THUitslagen& r) { return !r.BestePrestatie.empty(); });
    std::string kop;
    if (banen) {
        kop += std::string("<th class=\"getal\">") + (o.IsVeldOnderdeel() ? "Volgorde" : "Baan") +
               "</th>";
    }
    // A relay team has no start number of its own.
    const bool nummers = !o.IsEstafette();
    if (nummers) {
        kop += "<th class=\"getal\">Nr</th>";
    }
    kop += "<th>Naam</th>";
    if (seeds) {
        kop += "<th class=\"getal\">Best</th>";
    }
    const auto series = PerSerie(o, lijst, false);
    std::string html;
    for (const auto& [sleutel, rijen] : series) {
        html += SerieKop(sleutel, series.size());
        std::string body;
        for (const THUitslagen* rij : rijen) {
            body += "<tr>";
            if (banen) {
                // Once one row has a lane the column is there for all, so a row without one still
                // needs its empty cell to keep the later cells under their heads.
                body += "<td class=\"getal\">" + (rij->Baan > 0 ? std::to_string(rij->Baan) : "") +
                        "</td>";
            }
            if (nummers) {
                body += "<td class=\"getal\">" + Nummer(o, *rij) + "</td>";
            }
            body += "<td>" + NaamCel(o, *rij) + "</td>";
            if (seeds) {
                body += "<td class=\"getal\">" + E(rij->BestePrestatie.view()) + "</td>";
            }
            body += "</tr>\n";
        }
        html += Tabel(kop, body);
    }
    return html;
}

std::string Uitslagen(const TOnderdeel& o, const UitslagenLijst& lijst, bool punten) {
    const bool wind = std::any_of(lijst.begin(), lijst.end(), [](const THUitslagen& r) {
        return !Wind(r.Wind.view()).empty();
    });
    const bool kwal = std::any_of(lijst.begin(), lijst.end(),
                                  [](const THUitslagen& r) { return r.Kwalificatie != 0; });
    // The argument only asks for points; the column appears when at least one row has 0 or more. A
    // negative value means no points, while 0 is a real score and is shown.
    punten = punten && std::any_of(lijst.begin(), lijst.end(),
                                   [](const THUitslagen& r) { return r.Punten >= 0; });
    const bool nummers = !o.IsEstafette();
    std::string kop = std::string("<th class=\"getal\">Pl</th>") +
                      (nummers ? "<th class=\"getal\">Nr</th>" : "") +
                      "<th>Naam</th><th class=\"getal\">Prestatie</th>";
    if (wind) {
        kop += "<th class=\"getal\">Wind</th>";
    }
    if (punten) {
        kop += "<th class=\"getal\">Punten</th>";
    }
    if (kwal) {
        kop += "<th class=\"kort\">Kwal</th>";
    }
    const auto series = PerSerie(o, lijst, true);
    std::string html;
    for (const auto& [sleutel, rijen] : series) {
        // Only a copy of the pointers is sorted, as the caller's list is const. The stable sort
        // leaves rows that rank equal in the order of that list.
        std::vector<const THUitslagen*> volgorde = rijen;
        const RijVolgorde beter = Volgorde(Sortering::OpUitslag, o.TypeOnderdeel);
        std::stable_sort(volgorde.begin(), volgorde.end(),
                         [&](const THUitslagen* a, const THUitslagen* b) { return beter(*a, *b); });
        html += SerieKop(sleutel, series.size());
        std::string body;
        for (const THUitslagen* rij : volgorde) {
            // The place is the one stored in the row, not counted from the order here; a row
            // without a place gets an empty cell.
            body += "<tr><td class=\"getal\">" +
                    (rij->Plaatsing > 0 ? std::to_string(rij->Plaatsing) : "") + "</td>";
            if (nummers) {
                body += "<td class=\"getal\">" + Nummer(o, *rij) + "</td>";
            }
            body += "<td>" + NaamCel(o, *rij) + "</td><td class=\"getal prestatie\">" +
                    E(rij->Prestatie.view()) + "</td>";
            if (wind) {
                body += "<td class=\"getal\">" + E(Wind(rij->Wind.view())) + "</td>";
            }
            if (punten) {
                body += "<td class=\"getal\">" +
                        (rij->Punten >= 0 ? std::to_string(rij->Punten) : "") + "</td>";
            }
            if (kwal) {
                body += "<td class=\"kwal kort\">" + KwalificatieTeken(rij->Kwalificatie) + "</td>";
            }
            body += "</tr>\n";
        }
        html += Tabel(kop, body);
    }
    return html;
}

// Combined event as a whole: by total points, each part's performance
// with its points below it.
std::string MeerkampStand(const TOnderdeel& meerkamp, UitslagenLijst lijst) {
    // The place count below relies on this order, highest total first; the list is the function's
    // own copy.
    SorteerUitslagen(lijst, Sortering::OpPunten, meerkamp.TypeOnderdeel);
    // The total comes before the parts: on a phone it is in sight without
    // scrolling the table sideways.
    std::string kop = "<th class=\"getal\">Pl</th><th class=\"getal\">Nr</th><th>Naam</th>"
                      "<th class=\"getal\">Totaal</th>";
    for (const auto& deel : meerkamp.Onderdelen) {
        kop += "<th class=\"getal\">" + E(deel->Naam.view()) + "</th>";
    }
    std::string body;
    int plaats = 0;
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        const THUitslagen& rij = lijst[i];
        const int punten = std::max(rij.Punten, 0);
        // Equal totals share a place and the next lower one skips ahead: 5000, 4800, 4800, 4500
        // gives 1, 2, 2, 4. Negative totals count as 0 on both sides of the comparison, so they
        // tie with 0.
        if (i == 0 || punten < std::max(lijst[i - 1].Punten, 0)) {
            plaats = static_cast<int>(i) + 1;
        }
        // A total of 0 gets no place, though the row and its 0 are still shown.
        body += "<tr><td class=\"getal\">" + (punten > 0 ? std::to_string(plaats) : "") +
                "</td><td class=\"getal\">" + std::to_string(rij.Startnummer) + "</td><td>" +
                NaamCel(meerkamp, rij) + "</td><td class=\"getal prestatie\">" +
                std::to_string(punten) + "</td>";
        // Runs over the parts in the same order as the head, so each cell falls under its own
        // part. A participant without a performance in a part still gets an empty cell.
        for (const auto& deel : meerkamp.Onderdelen) {
            const int index = deel->ZoekPrestatie(rij.Startnummer);
            const TPrestatie* pr = index < 0 ? nullptr : deel->Prestatie(index);
            body += "<td class=\"getal\">";
            if (pr != nullptr && !pr->Prestatie.empty()) {
                std::string w = Wind(pr->Wind.view());
                body += E(pr->Prestatie.view()) + (w.empty() ? "" : " (" + E(w) + ")");
                // A performance can stand without points yet; then only the performance is shown.
                if (pr->Punten >= 0) {
                    body += "<span class=\"klein\">" + std::to_string(pr->Punten) + "</span>";
                }
            }
            body += "</td>";
        }
        body += "</tr>\n";
    }
    return Tabel(kop, body);
}

} // namespace zul::livesite
