/*
 * Compares what the maker publishes with what is installed and words the differences as rows for
 * the user. One table ties each check file key to its caption and file name, and the lookups,
 * target paths and version reading all go through it. LeesHuidigeVersies must fill the versions
 * before ControleerVersienummers compares the check file's text with them. Captions and details
 * leave here in a small markup of their own, which MarkupAlsHtml turns into HTML for display.
 */
#include "update/updatekern.h"

#include <cmath>
#include <filesystem>

#include "basis/tekst.h"
#include "io/bestand.h"
#include "io/referentie.h"

namespace zul {

namespace fs = std::filesystem;

namespace {

// A value longer than this is cut, as the check file's reader always did.
constexpr std::size_t kLangsteWaarde = 10000;

// Closes the bold that BijschriftBegin leaves open and opens another for the new version, which
// ControleerVersienummers closes.
constexpr const char* kNieuweVersie = "</b> -- Nieuwe versie: <b>";
constexpr const char* kNoodzakelijk =
    "<font color=\"clred\">Dit is een noodzakelijke update</font><br>";

// The lines are views into `tekst`, which must outlive them. Both LF and CRLF end a line, empty
// lines are kept, and a last line without a line end counts too; a line end at the very end adds
// no empty line.
std::vector<std::string_view> RegelsVan(std::string_view tekst) {
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
        std::size_t eind = tekst.find('\n', begin);
        if (eind == std::string_view::npos) {
            eind = tekst.size();
        }
        std::string_view regel = tekst.substr(begin, eind - begin);
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        regels.push_back(regel);
        begin = eind + 1;
    }
    return regels;
}

// At most kLangsteWaarde characters of a UTF-8 value, never half a one.
std::string_view Afgekapt(std::string_view waarde) {
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < waarde.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so an ë of two
        // bytes counts once. The cut falls just before the first byte of character 10001.
        if ((static_cast<unsigned char>(waarde[i]) & 0xC0) != 0x80 && tekens++ == kLangsteWaarde) {
            return waarde.substr(0, i);
        }
    }
    return waarde;
}

// These two have no version read from a file in the reference folder: the program's is a constant
// and the member list's is the date held in Programma.
bool IsReferentieSleutel(const UpdateSleutel& s) {
    return s.Sleutel != "ZUL" && s.Sleutel != "licentielijst";
}

} // namespace

// Built on the first call and unchanged after that, so pointers from ZoekUpdateSleutel stay valid.
// Each caption start ends with an opened bold, for the current version that is appended to it.
const std::vector<UpdateSleutel>& UpdateTabel() {
    static const std::vector<UpdateSleutel> tabel = {
        {"ZUL", "ZUL -- Huidige versie: <b>", kProgrammaBestand},
        {"licentielijst", "Licentielijst -- Huidige versie: <b>", kLedenBestand},
        {"categorieen", "Categorieenlijst -- Huidige versie: <b>", kCategorieenBestand},
        {"onderdelen", "Onderdelenlijst -- Huidige versie: <b>", kOnderdelenBestand},
        {"indooronderdelen", "Indooronderdelenlijst -- Huidige versie: <b>",
         kIndoorOnderdelenBestand},
        {"verenigingenlijst", "Verenigingenlijst -- Huidige versie: <b>", kVerenigingenBestand},
        {"competitiee1", "Competitiegegevens Ere+1e divisie -- Huidige versie: <b>",
         "sencompe1.zdl"},
        {"competitie2", "Competitiegegevens 2e divisie -- Huidige versie: <b>", "sencomp2.zdl"},
        {"competitiea", "Competitiegegevens Junioren A -- Huidige versie: <b>", "juncompa.zdl"},
        {"competitieb", "Competitiegegevens Junioren B -- Huidige versie: <b>", "juncompb.zdl"},
        {"competitiec", "Competitiegegevens Junioren CD -- Huidige versie: <b>", "juncompc.zdl"},
        {"competitievet", "Competitiegegevens Nasters -- Huidige versie: <b>", "vetcomp.zdl"},
    };
    return tabel;
}

// Exact, case-sensitive match; nullptr for an unknown or empty key, which ControleerVersienummers
// uses to pass over lines it does not know.
const UpdateSleutel* ZoekUpdateSleutel(std::string_view sleutel) {
    for (const UpdateSleutel& s : UpdateTabel()) {
        if (s.Sleutel == sleutel) {
            return &s;
        }
    }
    return nullptr;
}

bool IsUpdateBestand(std::string_view naam) {
    for (const UpdateSleutel& s : UpdateTabel()) {
        if (s.Bestand == naam) {
            return true;
        }
    }
    return false;
}

std::string UpdateDoel(std::string_view naam, const std::string& programmaMap,
                       const std::string& sysfilesMap) {
    // Must come before the join: with fs::path an absolute name would replace the folder
    // altogether.
    if (!IsUpdateBestand(naam)) {
        return "";
    }
    const fs::path map = naam == kProgrammaBestand ? fs::path(programmaMap) : fs::path(sysfilesMap);
    return (map / std::string(naam)).string();
}

void LeesHuidigeVersies(Programma& p, const std::string& sysfilesMap, HuidigeVersies& versies) {
    versies.Programma = kVersieNummer;
    versies.Ledenlijst = p.LedenlijstDatum;
    for (const UpdateSleutel& s : UpdateTabel()) {
        if (!IsReferentieSleutel(s)) {
            continue;
        }
        // The reference serves twice: its old value goes in as the fallback and the result is
        // stored through it. A file name not seen before is added here with 0.
        double& versie = versies.Bestanden[s.Bestand]; // 0 before any check
        versie = ReferentieVersie(p, (fs::path(sysfilesMap) / s.Bestand).string(), versie);
        // A damaged header (not a number, infinite) counts as no version, so
        // that the update that repairs the file is offered.
        if (!std::isfinite(versie)) {
            // With NaN or positive infinity the later test "new > current" would be false for
            // every published version.
            versie = 0;
        }
    }
}

std::string UpdateRegel::Detail() const {
    return Details.empty() ? std::string() : Details.front();
}

// Walks the lines with three pieces of state: the index of the last listed row, whether the latest
// entry was listed, and the detail text being built. For example ZUL:1151, then verplicht:, then
// info:Tekst, against version 1150, gives one row whose detail is the red notice followed by
// Tekst. With ZUL:1150 no row is made.
bool ControleerVersienummers(Programma& p, std::string_view checkBestand,
                             const HuidigeVersies& versies,
                             const std::function<long long()>& bestandsGrootte,
                             std::vector<UpdateRegel>& regels) {
    regels.clear();
    // The lines, keys and values below are views into this string, so it has to live until the
    // loop ends.
    const std::string tekst = Utf8OfWindows1252(checkBestand);
    const auto mislukt = [&p] {
        p.gebruiker().meld(Soort::Gewoon, kControleMislukt);
        return false;
    };

    int positie = -1;
    bool vermeld = false;
    std::string detail;
    for (const std::string_view regel : RegelsVan(tekst)) {
        // Only the first colon separates, so a value may hold colons itself. A line without one
        // gets an empty key, which is not in the table.
        const std::size_t dubbelePunt = regel.find(':');
        const std::string_view sleutel = dubbelePunt == std::string_view::npos
                                             ? std::string_view()
                                             : regel.substr(0, dubbelePunt);
        const std::string_view waarde = dubbelePunt == std::string_view::npos
                                            ? std::string_view()
                                            : Afgekapt(regel.substr(dubbelePunt + 1));
        if (sleutel == "info") {
            if (vermeld) {
                detail += waarde;
            }
            if (positie < 0) {
                return mislukt();
            }
            regels[static_cast<std::size_t>(positie)].Details.push_back(detail);
            continue;
        }
        if (sleutel == "verplicht") {
            // Overwrites the text gathered so far, so within an entry this line has to come before
            // its info lines.
            detail = vermeld ? kNoodzakelijk : "";
            continue;
        }
        // Every line other than info and verplicht clears the flag, blank and unknown ones
        // included. Text is therefore added only while no such line stands between it and its
        // listed entry.
        vermeld = false;
        const UpdateSleutel* s = ZoekUpdateSleutel(sleutel);
        if (s == nullptr) {
            continue;
        }
        std::string huidig;
        bool nieuwer = false;
        if (s->Sleutel == "licentielijst") {
            huidig = versies.Ledenlijst;
            // The date is compared as text, not by order: any difference lists the file, an
            // earlier date too.
            nieuwer = waarde != huidig;
        } else {
            const std::optional<long long> nieuw = LeesGeheelGetal(waarde);
            if (!nieuw) {
                return mislukt();
            }
            if (s->Sleutel == "ZUL") {
                huidig = std::to_string(versies.Programma);
                nieuwer = *nieuw > versies.Programma;
            } else {
                const auto gevonden = versies.Bestanden.find(s->Bestand);
                // A file without a known version counts as 0, so any positive published version is
                // listed.
                const double versie = gevonden == versies.Bestanden.end() ? 0.0 : gevonden->second;
                huidig = s->Bestand == kVerenigingenBestand
                             ? std::to_string(static_cast<long long>(versie))
                             : KortsteGetal(versie);
                // Compared with the unrounded version, whatever the caption shows: a clubs file at
                // 12.5 is shown as 12, a published 12 is not newer and 13 is.
                nieuwer = static_cast<double>(*nieuw) > versie;
            }
        }
        if (!nieuwer) {
            continue;
        }
        UpdateRegel nieuweRegel;
        // For 1150 against 1151 the user reads "ZUL -- Huidige versie: 1150 -- Nieuwe versie:
        // 1151", both numbers in bold. The value is the check file's own text, so the caption has
        // to pass through MarkupAlsHtml before it is shown as HTML.
        nieuweRegel.Bijschrift = s->BijschriftBegin + huidig + kNieuweVersie + std::string(waarde);
        if (s->Sleutel == "ZUL") {
            // The size is asked for only when the program's row is really listed; without a
            // callback it shows 0.
            nieuweRegel.Bijschrift +=
                "</b> size: " + std::to_string(bestandsGrootte ? bestandsGrootte() : 0);
        } else {
            nieuweRegel.Bijschrift += "</b>";
        }
        nieuweRegel.Bestand = s->Bestand;
        nieuweRegel.Aangevinkt = true;
        regels.push_back(std::move(nieuweRegel));
        // Keeps positie equal to the index of the row just added, which the info lines rely on.
        ++positie;
        vermeld = true;
    }
    return true;
}

bool LeesControleBestand(Programma& p, const std::string& pad, std::string& inhoud) {
    GelezenBestand bestand = LeesBestand(pad, kGrootsteControleBestand);
    if (!bestand.Gelezen()) {
        p.gebruiker().meld(Soort::Gewoon, kControleMislukt);
        return false;
    }
    // `inhoud` is changed only on success; after a failure the caller still has what it held
    // before.
    inhoud = std::move(bestand.Inhoud);
    return true;
}

// Goes through the text once, at each position trying the known tags and otherwise escaping a
// single character. Tags must match exactly: one with other capitals, spaces or attributes comes
// out as visible text.
std::string MarkupAlsHtml(std::string_view markup) {
    struct Opmaak {
        std::string_view Van;
        std::string_view Naar;
        int Diepte; // +1 opens, -1 closes, 0 stands alone
        bool Vet;
    };
    static constexpr Opmaak kOpmaak[] = {
        {"<b>", "<b>", 1, true},
        {"</b>", "</b>", -1, true},
        {"<font color=\"clred\">", "<font color=\"red\">", 1, false},
        {"</font>", "</font>", -1, false},
        {"<br>", "<br>", 0, false},
    };
    std::string html;
    html.reserve(markup.size() + markup.size() / 4);
    // Bold and colour are counted apart, so a closing font tag is dropped when only bold is open.
    // The line break shares the colour counter but adds 0 to it.
    int vet = 0;
    int kleur = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        bool herkend = false;
        for (const Opmaak& o : kOpmaak) {
            if (markup.substr(i, o.Van.size()) != o.Van) {
                continue;
            }
            int& diepte = o.Vet ? vet : kleur;
            // A closing tag with nothing open is dropped, so that the
            // label's own markup stays whole.
            if (o.Diepte < 0 && diepte == 0) {
                herkend = true;
                i += o.Van.size();
                break;
            }
            diepte += o.Diepte;
            html += o.Naar;
            i += o.Van.size();
            herkend = true;
            break;
        }
        if (herkend) {
            continue;
        }
        const char c = markup[i++];
        switch (c) {
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '&': html += "&amp;"; break;
        case '"': html += "&quot;"; break;
        case '\'': html += "&#39;"; break;
        default:
            // The cast matters: where char is signed, the bytes of a UTF-8 character such as ë are
            // negative and would all become spaces. Real control characters, tabs and line ends
            // included, do become a space.
            if (static_cast<unsigned char>(c) < 0x20) {
                html += ' ';
            } else {
                html += c;
            }
        }
    }
    // Closes whatever the text left open, for instance when a long value was cut before its
    // closing tag, so that the formatting does not run on into what follows.
    for (; kleur > 0; --kleur) {
        html += "</font>";
    }
    for (; vet > 0; --vet) {
        html += "</b>";
    }
    return html;
}

} // namespace zul
