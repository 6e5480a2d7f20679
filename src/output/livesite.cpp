/*
 * Writes the meet as a set of static HTML pages into one directory: a stylesheet, a page per event
 * and per round or part, the standings of a competition, and an index. SchrijfLiveSite checks its
 * input, saves the program state that page building overwrites, and runs a SiteSchrijver once. The
 * event pages come before the index, because the index takes its links and status labels from what
 * they recorded. Stale files are removed last, and only after all writes succeeded, so a run that
 * fails halfway deletes no older page. File names are both made and recognised here, and those two
 * sides must stay in step.
 */
#include "output/livesite.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "events/vuluitslagen.h"
#include "model/chronoloog.h"
#include "model/competitievolgorde.h"
#include "output/koppen.h"
#include "output/livesite_html.h"
#include "output/uitslagendruk.h"

namespace zul {

namespace fs = std::filesystem;

namespace {

constexpr const char* kIndex = "index.html";
// Index() spells this name out in its link, so a change here has to be made there too.
constexpr const char* kStand = "standings.html";
constexpr const char* kStijl = "style.css";
// Used both to make page names and to recognise them. After a change, RuimOp no longer knows pages
// written under the old prefix and leaves them in the directory.
constexpr const char* kOnderdeelVoorvoegsel = "onderdeel-";
constexpr const char* kTijdelijk = ".tmp";

// Readable on a phone held upright (large text, tables that scroll on
// their own instead of the page) and calm on a desktop.
constexpr const char* kCss = R"(*{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,Arial,sans-serif;font-size:17px;line-height:1.45;color:#1c2733;background:#f3f5f8}
header{background:#0b4f8a;color:#fff;padding:14px 0 12px}
header .kop{max-width:980px;margin:0 auto;padding:0 12px}
header h1{margin:0;font-size:1.35em;line-height:1.2}
header p{margin:4px 0 0;font-size:.95em;opacity:.92}
header a{color:#fff}
nav.pad{max-width:980px;margin:0 auto;padding:10px 12px 0;font-size:.95em}
nav.pad a{color:#0b4f8a}
main{max-width:980px;margin:0 auto;padding:6px 12px 24px}
h2{font-size:1.2em;margin:22px 0 8px}
h3{font-size:1.02em;margin:16px 0 6px;color:#0b4f8a}
p.info{margin:6px 0;color:#47535f}
.tabel{overflow-x:auto;-webkit-overflow-scrolling:touch;background:#fff;border:1px solid #d5dde6;border-radius:8px;margin-bottom:10px}
table{border-collapse:collapse;width:100%}
th,td{padding:8px 10px;text-align:left;vertical-align:top;border-bottom:1px solid #e3e8ee}
th{background:#eaf0f6;font-size:.8em;font-weight:600;color:#3b4957;white-space:nowrap}
tbody tr:last-child td{border-bottom:0}
tbody tr:nth-child(even) td{background:#fafbfd}
.getal{text-align:right;white-space:nowrap;font-variant-numeric:tabular-nums;width:1%}
.prestatie{font-weight:600}
.klein{display:block;font-size:.84em;color:#5d6a77}
.tijd{white-space:nowrap;font-variant-numeric:tabular-nums;font-weight:600;width:1%}
.kort{width:1%;white-space:nowrap}
.rechts{text-align:right}
.ploeg{min-width:10em}
.ptn{text-align:right;white-space:nowrap;font-variant-numeric:tabular-nums}
a{color:#0b4f8a}
td a{font-weight:600;text-decoration:none}
td a:hover{text-decoration:underline}
.status{display:inline-block;font-size:.78em;padding:1px 8px;border-radius:10px;white-space:nowrap}
.uitslag{background:#dff2e4;color:#1d6b34}
.startlijst{background:#e7edf5;color:#34506d}
.kwal{font-weight:700;color:#1d6b34}
ul.rondes{list-style:none;padding:0;margin:8px 0;display:flex;flex-wrap:wrap;gap:6px}
ul.rondes li a,ul.rondes li span{display:inline-block;padding:5px 12px;border:1px solid #b9c7d6;border-radius:16px;background:#fff;text-decoration:none}
ul.rondes li span{background:#0b4f8a;border-color:#0b4f8a;color:#fff}
ul.categorieen{padding-left:1.1em}
ul.categorieen li{margin:4px 0}
details{margin:14px 0}
summary{cursor:pointer;font-weight:600;color:#0b4f8a;padding:6px 0}
footer{max-width:980px;margin:0 auto;padding:0 12px 24px;font-size:.85em;color:#6a7682}
@media (max-width:600px){body{font-size:16px}main{padding:4px 8px 20px}th,td{padding:7px 6px}header .kop{padding:0 8px}.ploeg{min-width:7em}}
)";

// Keeps what the site borrows of the program beyond the selection and the
// working list: the participant selection, the schedule and the change
// flags.
class Bewaard {
  public:
    // Chronoloog is copied, not moved, so the program still has its schedule while the pages are
    // being built.
    explicit Bewaard(Programma& p)
        : selectie_(p), p_(p), ploeg_(p.HuidigePloeg), deelnemer_(p.HuidigeDeelnemer),
          startnummer_(p.HuidigStartnummer), gewijzigd_(p.Gewijzigd),
          paginaWijziging_(p.PaginaWijziging), chronoloog_(p.Chronoloog) {}
    // Runs on a normal return and when an exception unwinds. The members are destroyed after this
    // body, so selectie_ ends last of all, once the fields below are back.
    ~Bewaard() {
        p_.HuidigePloeg = ploeg_;
        p_.HuidigeDeelnemer = deelnemer_;
        p_.HuidigStartnummer = startnummer_;
        p_.Gewijzigd = gewijzigd_;
        p_.PaginaWijziging = paginaWijziging_;
        p_.Chronoloog = std::move(chronoloog_);
    }
    // A copy would put the saved values back a second time, over changes made since.
    Bewaard(const Bewaard&) = delete;
    Bewaard& operator=(const Bewaard&) = delete;

  private:
    SelectieBewaarder selectie_;
    Programma& p_;
    std::int32_t ploeg_, deelnemer_, startnummer_;
    std::uint8_t gewijzigd_, paginaWijziging_;
    std::vector<THChronoloog> chronoloog_;
};

using livesite::Begin;
using livesite::E;
using livesite::Einde;
using livesite::HeeftUitslag;
using livesite::MeerkampStand;
using livesite::Nu;
using livesite::StartLijst;
using livesite::Tabel;
using livesite::Uitslagen;

// What a schedule line or event list says of an event's state.
enum class Stand { Leeg, Startlijst, Uitslag };

// What the index needs to know of a page already written: the file to link to and the label to
// show.
struct OnderdeelPagina {
    std::string Bestand;
    Stand Status = Stand::Leeg;
};

std::string StatusLabel(Stand s) {
    switch (s) {
    case Stand::Uitslag: return "<span class=\"status uitslag\">Uitslag</span>";
    case Stand::Startlijst: return "<span class=\"status startlijst\">Startlijst</span>";
    // Leeg gets no label, which leaves the status cell of the index empty.
    default: return {};
    }
}

std::string Tijden(const TOnderdeel& o) {
    std::string t;
    for (const auto& tijd : o.Tijdstippen) {
        // Unset times are skipped before the separator is chosen, so times 10:00, unset and 11:30
        // give "10:00, 11:30" without a stray comma.
        if (!IsGeenTijdstip(tijd.view())) {
            t += (t.empty() ? "" : ", ") + tijd.str();
        }
    }
    return t;
}

// Writes the site once: the outcome, the names written and the page table build up during Schrijf
// and are not reset. It holds references to the program and its meet, so both must outlive it, and
// p.Wedstrijd must be set before construction.
class SiteSchrijver {
  public:
    SiteSchrijver(Programma& p, fs::path map) : p_(p), w_(*p.Wedstrijd), map_(std::move(map)) {}

    LiveSiteUitkomst Schrijf() {
        // Taken once, so all pages of one run carry the same time.
        tijd_ = Nu();
        std::error_code fout;
        fs::create_directories(map_, fout);
        // create_directories reports no error for a directory that already exists. The second test
        // stops the run when the path turns out to be something other than a directory.
        if (fout || !fs::is_directory(map_)) {
            return Mislukt("de map kan niet worden gemaakt.");
        }
        // On failure Bewaar has already filled uitkomst_ through Mislukt, so returning it is
        // enough here and at the calls below.
        if (!Bewaar(kStijl, kCss)) {
            return uitkomst_;
        }
        for (int c = 0; c < w_.AantalCategorieen(); ++c) {
            const TCategorie& categorie = *w_.Categorieen[static_cast<std::size_t>(c)];
            for (int o = 0; o < categorie.AantalOnderdelen(); ++o) {
                // Also fills paginas_, which Index() reads; writing the index earlier would give
                // lines without links.
                if (!SchrijfOnderdeel(c, o)) {
                    return uitkomst_;
                }
            }
        }
        if (w_.IsCompetitie() && !Bewaar(kStand, Standen())) {
            return uitkomst_;
        }
        if (!Bewaar(kIndex, Index())) {
            return uitkomst_;
        }
        // Must stay after the last Bewaar: a page not yet in geschreven_ counts as stale and would
        // be deleted.
        RuimOp();
        uitkomst_.Gelukt = true;
        return uitkomst_;
    }

  private:
    // Paginas is left alone, so a failed run still reports how many pages it had written.
    LiveSiteUitkomst Mislukt(const std::string& waarom) {
        uitkomst_.Gelukt = false;
        uitkomst_.Fout =
            "De live uitslagen konden niet worden geschreven in " + map_.string() + ": " + waarom;
        return uitkomst_;
    }

    // Written beside its place and renamed over it once complete.
    bool Bewaar(const std::string& naam, const std::string& inhoud) {
        const fs::path doel = map_ / naam;
        // In the same directory, so the rename stays within one file system. For index.html this
        // is ".index.html.tmp", a form IsLiveSiteBestand recognises, so a later run can clear a
        // leftover.
        const fs::path tijdelijk = map_ / ("." + naam + kTijdelijk);
        {
            // Binary mode keeps the bytes as they are, without line-end translation.
            std::ofstream uit(tijdelijk, std::ios::binary | std::ios::trunc);
            uit.write(inhoud.data(), static_cast<std::streamsize>(inhoud.size()));
            // Closing flushes the buffer, so a full disk may only show up here. The state is
            // therefore tested after the close, and that one test also covers a failed open or
            // write.
            uit.close();
            if (!uit) {
                std::error_code weg;
                fs::remove(tijdelijk, weg);
                Mislukt("het bestand " + naam + " kan niet worden geschreven.");
                return false;
            }
        }
        std::error_code fout;
        // Replaces an existing page in one step, so a visitor does not get a half-written one.
        fs::rename(tijdelijk, doel, fout);
        if (fout) {
            std::error_code weg;
            fs::remove(tijdelijk, weg);
            Mislukt("het bestand " + naam + " kan niet worden vervangen.");
            return false;
        }
        // Recorded only once the file is in place; this is what protects it from RuimOp.
        geschreven_.insert(naam);
        // The stylesheet is written the same way but does not count as a page.
        if (naam != kStijl) {
            ++uitkomst_.Paginas;
        }
        return true;
    }

    // An s of -1 means the event itself and gives "category - event"; from 0 up, the name of the
    // round or part is added.
    std::string Titel(int c, int o, int s) const {
        std::string titel = w_.Categorieen[static_cast<std::size_t>(c)]->Naam.str() + " - " +
                            w_.OnderdeelNaam(c, o);
        if (s >= 0) {
            titel += " - " + w_.SubOnderdeelNaam(c, o, s);
        }
        return titel;
    }

    // The list of one record, built the way the program builds it.
    const UitslagenLijst& Lijst(int c, int o, int s, const TOnderdeel& doel) {
        // The selection is pointed at the record before its list is filled. The returned reference
        // is the program's single working list, so the next call overwrites it: finish with one
        // page before asking for another. Bewaard puts the selection back at the end of the run.
        p_.HuidigeCategorie = c;
        p_.HuidigOnderdeel = o;
        p_.HuidigSubOnderdeel = s;
        VulUitslagenLijst(p_, doel, true, false);
        return p_.Uitslagen;
    }

    // Links between an event and its rounds or parts; the page shown is
    // not a link.
    std::string Rondes(int c, int o, int huidige, const TOnderdeel& hoofd) const {
        if (!hoofd.HeeftSubOnderdelen() || hoofd.Onderdelen.empty()) {
            return {};
        }
        std::string html = "<ul class=\"rondes\">";
        // Builds one entry; s equal to huidige is the page being shown and becomes plain text.
        auto item = [&](int s, std::string_view naam) {
            html += s == huidige ? "<li><span>" + E(naam) + "</span></li>"
                                 : "<li><a href=\"" + LiveOnderdeelBestand(c, o, s) + "\">" +
                                       E(naam) + "</a></li>";
        };
        // Index -1 is the page of the event itself. For a combined event that page holds the
        // overall ranking, hence "Totaal" instead of its name.
        item(-1, hoofd.IsMeerkamp == 1 ? std::string_view("Totaal") : hoofd.Naam.view());
        for (int s = 0; s < hoofd.AantalSubOnderdelen(); ++s) {
            item(s, hoofd.SubOnderdeel(s)->Naam.view());
        }
        return html + "</ul>\n";
    }

    // Joins day, start times and location, leaving out what is not set. Day 2 with start 10:30 and
    // location Veld reads "Dag 2 (date), aanvang 10:30 · Veld"; in a one-day meet it starts at
    // "Aanvang". A day below 1 counts as day 1. Returns nothing at all when no fact is known.
    std::string Gegevens(const TOnderdeel& doel) const {
        std::string info;
        if (w_.IsMeerdaags()) {
            info = "Dag " + std::to_string(std::max<int>(doel.Dag, 1)) + " (" +
                   E(afdruk::DatumVanDag(w_, std::max<int>(doel.Dag, 1))) + ")";
        }
        const std::string tijden = Tijden(doel);
        if (!tijden.empty()) {
            info += (info.empty() ? "Aanvang " : ", aanvang ") + E(tijden);
        }
        if (!doel.Locatie.empty()) {
            info += (info.empty() ? "" : " &middot; ") + E(doel.Locatie.view());
        }
        return info.empty() ? std::string() : "<p class=\"info\">" + info + "</p>\n";
    }

    // Builds and stores one page. `hoofd` is the event and `doel` the record shown: the same
    // object when s is -1, otherwise one of its rounds or parts. The list decides the form: none,
    // overall ranking, results or start list.
    bool SchrijfPagina(int c, int o, int s, TOnderdeel& hoofd, TOnderdeel& doel) {
        const std::string titel = Titel(c, o, s);
        const UitslagenLijst& lijst = Lijst(c, o, s, doel);
        const bool meerkampGeheel = s < 0 && hoofd.IsMeerkamp == 1 && !hoofd.Onderdelen.empty();
        bool uitslag = std::any_of(lijst.begin(), lijst.end(), HeeftUitslag);
        // The page of a whole combined event is judged by points instead: one entry with more than
        // 0 turns it from a list of participants into a ranking.
        if (meerkampGeheel) {
            uitslag = std::any_of(lijst.begin(), lijst.end(),
                                  [](const THUitslagen& r) { return r.Punten > 0; });
        }
        std::string html = Begin(w_, titel, true);
        html += "<h2>" + E(titel) + "</h2>\n" + Gegevens(doel) + Rondes(c, o, s, hoofd);
        if (lijst.empty()) {
            html += "<p class=\"info\">Nog geen deelnemers.</p>\n";
        } else if (meerkampGeheel) {
            html += uitslag ? "<h2>Stand</h2>\n" + MeerkampStand(hoofd, lijst)
                            : "<h2>Deelnemers</h2>\n" + StartLijst(doel, lijst);
        } else if (uitslag) {
            // The start list stays available below the results, folded shut.
            html += "<h2>Uitslag</h2>\n" +
                    Uitslagen(doel, lijst, afdruk::UitslagMetPunten(w_, hoofd)) +
                    "<details><summary>Startlijst</summary>\n" + StartLijst(doel, lijst) +
                    "</details>\n";
        } else {
            html += "<h2>Startlijst</h2>\n" + StartLijst(doel, lijst);
        }
        html += Einde(tijd_);
        const std::string bestand = LiveOnderdeelBestand(c, o, s);
        // Recorded before the file is written. That does no harm, since a failed write ends the
        // run before the index is built.
        paginas_[{c, o, s}] = {
            bestand, lijst.empty() ? Stand::Leeg : (uitslag ? Stand::Uitslag : Stand::Startlijst)};
        return Bewaar(bestand, html);
    }

    // Writes the event's own page first, then its rounds or parts, and stops at the first one that
    // fails.
    bool SchrijfOnderdeel(int c, int o) {
        TOnderdeel& hoofd = *w_.Categorieen[static_cast<std::size_t>(c)]->Onderdeel(o);
        if (!SchrijfPagina(c, o, -1, hoofd, hoofd)) {
            return false;
        }
        if (hoofd.HeeftSubOnderdelen()) {
            for (int s = 0; s < hoofd.AantalSubOnderdelen(); ++s) {
                if (!SchrijfPagina(c, o, s, hoofd, *hoofd.SubOnderdeel(s))) {
                    return false;
                }
            }
        }
        return true;
    }

    // Lists the schedule by day and then the events by category. Needs paginas_ filled, so it runs
    // after the event pages.
    std::string Index() {
        std::string html = Begin(w_, w_.Naam.str(), false);
        if (w_.IsCompetitie()) {
            html += "<p><a href=\"standings.html\">Stand van de competitie &rarr;</a></p>\n";
        }
        // Rebuilds the program's own schedule in place; Bewaard puts the earlier one back. The
        // reference below is taken after this, on the new contents.
        BouwChronoloog(p_);
        html += "<h2>Tijdschema</h2>\n";
        std::size_t i = 0;
        const auto& schema = p_.Chronoloog;
        if (schema.empty()) {
            html += "<p class=\"info\">Er zijn nog geen onderdelen.</p>\n";
        }
        // One table per run of lines with the same day. The inner loop moves the shared index on
        // and takes at least the line that set `dag`, so the outer loop always ends. Lines of one
        // day must be adjacent, or that day would get a second heading.
        while (i < schema.size()) {
            const int dag = schema[i].Dag;
            const std::string datum = afdruk::DatumVanDag(w_, dag);
            html += "<h3>" +
                    (w_.IsMeerdaags() ? "Dag " + std::to_string(dag) + ": " + E(datum) : E(datum)) +
                    "</h3>\n";
            std::string body;
            for (; i < schema.size() && schema[i].Dag == dag; ++i) {
                const THChronoloog& regel = schema[i];
                // Found by position, with -1 as the last index for the event itself. A line
                // without a page is still shown, as plain text and without a label.
                const auto pagina = paginas_.find(
                    {regel.CategorieIndex, regel.OnderdeelIndex, regel.SubOnderdeelIndex});
                // A round or part has only its own short name in the schedule, so the event's name
                // is put before it.
                std::string naam =
                    regel.SubOnderdeelIndex < 0
                        ? regel.Onderdeel.str()
                        : w_.OnderdeelNaam(regel.CategorieIndex, regel.OnderdeelIndex) + " - " +
                              regel.Onderdeel.str();
                // Looked up only for the location; a null result just leaves that out.
                const TOnderdeel* o = OnderdeelOp(
                    w_, {regel.CategorieIndex, regel.OnderdeelIndex, regel.SubOnderdeelIndex});
                std::string onder = E(regel.Categorie.view());
                if (o != nullptr && !o->Locatie.empty()) {
                    onder += " &middot; " + E(o->Locatie.view());
                }
                body += "<tr><td class=\"tijd\">" +
                        (IsGeenTijdstip(regel.Tijdstip.view()) ? std::string()
                                                               : E(regel.Tijdstip.view())) +
                        "</td><td>";
                if (pagina != paginas_.end()) {
                    body += "<a href=\"" + pagina->second.Bestand + "\">" + E(naam) + "</a>";
                } else {
                    body += E(naam);
                }
                body += "<span class=\"klein\">" + onder +
                        "</span></td><td class=\"kort rechts\">" +
                        (pagina != paginas_.end() ? StatusLabel(pagina->second.Status) : "") +
                        "</td></tr>\n";
            }
            html += Tabel("<th>Tijd</th><th>Onderdeel</th><th class=\"kort\"></th>", body);
        }
        html += "<h2>Per categorie</h2>\n<ul class=\"categorieen\">\n";
        for (int c = 0; c < w_.AantalCategorieen(); ++c) {
            const TCategorie& categorie = *w_.Categorieen[static_cast<std::size_t>(c)];
            html += "<li><strong>" + E(categorie.Naam.view()) + "</strong>: ";
            if (categorie.Onderdelen.empty()) {
                html += "geen onderdelen";
            }
            for (int o = 0; o < categorie.AantalOnderdelen(); ++o) {
                // These links need no lookup, because Schrijf has written a page for each event
                // before it gets here.
                html += std::string(o > 0 ? ", " : "") + "<a href=\"" +
                        LiveOnderdeelBestand(c, o, -1) + "\">" +
                        E(categorie.Onderdeel(o)->Naam.view()) + "</a>";
            }
            html += "</li>\n";
        }
        html += "</ul>\n" + Einde(tijd_);
        return html;
    }

    // One table for each category that has teams; a category without them is skipped, and if none
    // has any a notice takes the place of the tables.
    std::string Standen() const {
        std::string html = Begin(w_, "Stand competitie - " + w_.Naam.str(), true);
        html += "<h2>(Tussen)stand competitie</h2>\n";
        bool iets = false;
        for (const auto& categorie : w_.Categorieen) {
            if (categorie->Ploegen.empty()) {
                continue;
            }
            iets = true;
            // One team with start points is enough to give the whole table the extra column. With
            // 12 and 0 points the first team shows 12 and the second an empty cell.
            const bool beginPunten =
                std::any_of(categorie->Ploegen.begin(), categorie->Ploegen.end(),
                            [](const auto& ploeg) { return ploeg->BeginPunten > 0; });
            // The total next to the team, before the events: on a phone it is
            // in sight without scrolling the table sideways.
            std::string kop = "<th class=\"getal\">Pl</th><th class=\"ploeg\">Vereniging</th>"
                              "<th class=\"getal\">Punten</th>";
            if (beginPunten) {
                kop += "<th class=\"getal\">Ptn 1e wedstr</th>";
            }
            for (const auto& onderdeel : categorie->Onderdelen) {
                kop += "<th class=\"ptn\">" + E(onderdeel->Naam.view()) + "</th>";
            }
            std::string body;
            for (const StandRegel& regel : CompetitieVolgorde(*categorie)) {
                // The lines come in order of standing, so Index leads back to the team's place in
                // Ploegen; the loop position would pick the wrong team.
                const TPloeg& ploeg = *categorie->Ploegen[static_cast<std::size_t>(regel.Index)];
                body += "<tr><td class=\"getal\">" + std::to_string(regel.Plaats) +
                        "</td><td class=\"ploeg\">" + E(regel.Naam) +
                        "</td><td class=\"getal prestatie\">" + std::to_string(regel.Punten) +
                        "</td>";
                // The same test as for the heading, so rows and heading keep the same number of
                // columns.
                if (beginPunten) {
                    body += "<td class=\"getal\">" +
                            (ploeg.BeginPunten > 0 ? std::to_string(ploeg.BeginPunten) : "") +
                            "</td>";
                }
                // Runs over the events in the same order as the heading, which keeps the points
                // under the right event.
                for (const auto& onderdeel : categorie->Onderdelen) {
                    body += "<td class=\"ptn\">" + E(PuntenInOnderdeel(*onderdeel, regel.Index)) +
                            "</td>";
                }
                body += "</tr>\n";
            }
            html += "<h3>" + E(categorie->Naam.view()) + "</h3>\n" + Tabel(kop, body);
        }
        if (!iets) {
            html += "<p class=\"info\">Er zijn nog geen ploegen.</p>\n";
        }
        return html + Einde(tijd_);
    }

    // Pages of events the meet no longer has, the standings of a meet that
    // is no competition any more, and temporary files a crash left behind.
    void RuimOp() {
        // Trouble reading the directory ends the scan quietly: the new pages are already in place,
        // so the run still counts as successful.
        std::error_code fout;
        for (fs::directory_iterator it(map_, fout), eind; !fout && it != eind; it.increment(fout)) {
            const std::string naam = it->path().filename().string();
            // Only names this site could have made are considered, so other files in a shared
            // directory stay. Directories with such a name stay too.
            if (IsLiveSiteBestand(naam) && geschreven_.count(naam) == 0 &&
                it->is_regular_file(fout)) {
                // A separate error code, so one file that cannot be removed does not end the scan.
                std::error_code weg;
                fs::remove(it->path(), weg);
            }
        }
    }

    Programma& p_;
    TWedstrijd& w_;
    fs::path map_;
    std::string tijd_;
    LiveSiteUitkomst uitkomst_;
    // File names put in place during this run, the stylesheet included; RuimOp keeps these.
    std::set<std::string> geschreven_;
    // Keyed by category, event and round or part, counted from 0, with -1 for the event itself.
    std::map<std::tuple<int, int, int>, OnderdeelPagina> paginas_;
};

// Empty text is refused, which is what rejects names with a missing number such as
// "onderdeel--1.html".
bool AlleenCijfers(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Accepts the two shapes LiveOnderdeelBestand makes. "onderdeel-2-5-1.html" leaves "2-5-1", three
// numbers, and passes; "onderdeel-2.html" leaves one number and does not.
bool IsOnderdeelBestand(std::string_view naam) {
    const std::string_view voor = kOnderdeelVoorvoegsel;
    const std::string_view na = ".html";
    // The length test comes first: it guarantees at least one character between prefix and
    // extension, and keeps the subtractions after it from wrapping below zero.
    if (naam.size() <= voor.size() + na.size() || naam.substr(0, voor.size()) != voor ||
        naam.substr(naam.size() - na.size()) != na) {
        return false;
    }
    std::string_view midden = naam.substr(voor.size(), naam.size() - voor.size() - na.size());
    int delen = 0;
    while (true) {
        const std::size_t streep = midden.find('-');
        // Without a further dash `streep` is npos, and substr then takes all that is left.
        if (!AlleenCijfers(midden.substr(0, streep))) {
            return false;
        }
        ++delen;
        if (streep == std::string_view::npos) {
            break;
        }
        // A trailing dash, as in "2-5-", leaves an empty rest that the next round refuses.
        midden.remove_prefix(streep + 1);
    }
    return delen == 2 || delen == 3;
}

bool IsPagina(std::string_view naam) {
    return naam == kIndex || naam == kStand || naam == kStijl || IsOnderdeelBestand(naam);
}

} // namespace

// Numbers count from 1 in the name: (1, 4, -1) gives "onderdeel-2-5.html" and (1, 4, 0) gives
// "onderdeel-2-5-1.html". The name follows the position, not the event, so after events are moved
// the same address shows another one.
std::string LiveOnderdeelBestand(int categorie, int onderdeel, int sub) {
    std::string naam = std::string(kOnderdeelVoorvoegsel) + std::to_string(categorie + 1) + "-" +
                       std::to_string(onderdeel + 1);
    if (sub >= 0) {
        naam += "-" + std::to_string(sub + 1);
    }
    return naam + ".html";
}

// Also recognises the temporary form by taking off the leading dot and the ending:
// ".index.html.tmp" has 15 characters, and the 10 from the second on are "index.html".
bool IsLiveSiteBestand(std::string_view naam) {
    const std::string_view tijdelijk = kTijdelijk;
    if (naam.size() > tijdelijk.size() + 1 && naam.front() == '.' &&
        naam.substr(naam.size() - tijdelijk.size()) == tijdelijk) {
        return IsPagina(naam.substr(1, naam.size() - 1 - tijdelijk.size()));
    }
    return IsPagina(naam);
}

// Reports failure through the result: without an open meet or a directory name it returns before
// touching the program or the disk.
LiveSiteUitkomst SchrijfLiveSite(Programma& p, const std::string& map) {
    if (!p.Wedstrijd) {
        return {false, "Er is geen wedstrijd geopend.", 0};
    }
    if (map.empty()) {
        return {false, "Er is geen map voor de live uitslagen gekozen.", 0};
    }
    // Declared outside the try block, so the program's state is put back after a success, a
    // reported failure and a caught exception alike.
    const Bewaard bewaard(p);
    try {
        return SiteSchrijver(p, fs::path(map)).Schrijf();
    } catch (const std::exception&) {
        // Reached by what the writer does not report itself, such as a file system call without an
        // error code. The count is 0 here even if pages had been written.
        return {false, "De live uitslagen konden niet worden geschreven in " + map + ".", 0};
    }
}

} // namespace zul
