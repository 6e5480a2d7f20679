/*
 * Expands the bracketed tokens of an export template while walking the categories and events of a
 * meet, and collects everything in one string. Exporteur::Schrijf drives the walk; for each event
 * it chooses the plain lists, the combined-event block or both, and these fill and sort the
 * program's shared Uitslagen list before writing a line per row. SchrijfTekst does all token
 * replacement and asks Waarde for each value, which depends on the level and on the event set in
 * werk_ beforehand. ExportTekst guards the program's selection around the walk, and Exporteer
 * converts the text and replaces the target file.
 */
#include "io/export.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "basis/tekst.h"
#include "events/vuluitslagen.h"
#include "io/bestand.h"
#include "model/competitievolgorde.h"
#include "model/sorteringen.h"
#include "notation/datum.h"
#include "notation/prestatie.h"

namespace zul {

namespace {

constexpr std::string_view kRegelEinde = "\r\n";

// printf's "%-30s" and "%10s", counted in characters: every character is
// one byte in the file.
std::string Vul(std::string_view waarde, int breedte, bool links) {
    // Counts characters and not UTF-8 bytes, so an accented letter takes one position. "123" at
    // width 5 gets two blanks, after it when `links` is set and otherwise before it.
    const auto lengte = static_cast<int>(AantalTekens(waarde));
    // A value that is too long is passed on whole, never cut. The early return also keeps breedte
    // - lengte from going negative before the cast to size_t.
    if (lengte >= breedte) {
        return std::string(waarde);
    }
    const std::string blanco(static_cast<std::size_t>(breedte - lengte), ' ');
    return links ? std::string(waarde) + blanco : blanco + std::string(waarde);
}

// Maps the code to a unit by ranges, for example 7 to "uur" and 9 to "cm"; a code outside 1 to 15
// gives an empty text.
std::string Grootheid(int prestatiegrootheid) {
    if (prestatiegrootheid >= 1 && prestatiegrootheid <= 2)
        return "sec";
    if (prestatiegrootheid >= 3 && prestatiegrootheid <= 5)
        return "min";
    if (prestatiegrootheid >= 6 && prestatiegrootheid <= 8)
        return "uur";
    if (prestatiegrootheid == 9)
        return "cm";
    if (prestatiegrootheid >= 10 && prestatiegrootheid <= 11)
        return "m";
    if (prestatiegrootheid >= 12 && prestatiegrootheid <= 14)
        return "km";
    if (prestatiegrootheid == 15)
        return "ptn";
    return "";
}

// Trims after each join, so an empty part leaves no double blank: "Jan", "" and "Jansen" first
// give "Jan" and then "Jan Jansen".
std::string NaamDeelnemer(const THUitslagen& r) {
    const std::string voor = Trim(Trim(r.Voornaam.view()) + " " + r.Tussenvoegsels.str());
    return Trim(voor + " " + r.Achternaam.str());
}

// Choices 1 to 4 hold for both kinds of list. Any other value, 0 included, sorts a combined-event
// block by points and a plain list by result alone.
Sortering VolgordeVan(int keuze, bool meerkampBlok) {
    switch (keuze) {
    case 1: return Sortering::OpStartnummer;
    case 2: return Sortering::OpGroepSerieEnBaan;
    case 3: return Sortering::OpSerieEnUitslag;
    case 4: return Sortering::OpBestePrestatie;
    default: return meerkampBlok ? Sortering::OpPunten : Sortering::OpUitslagAlleen;
    }
}

using PrestatieIndex = std::unordered_map<std::int32_t, const TPrestatie*>;

// The last entry of each start number, as ZoekPrestatie finds it.
PrestatieIndex BouwPrestatieIndex(const TOnderdeel* onderdeel) {
    // A null event gives an empty index. The pointers stay owned by the event, so an index is
    // valid only as long as its Prestaties are not changed.
    PrestatieIndex index;
    if (onderdeel != nullptr) {
        for (const auto& prestatie : onderdeel->Prestaties) {
            index[prestatie->Startnummer] = prestatie.get();
        }
    }
    return index;
}

class Exporteur {
  public:
    // Keeps references to the program and the template, so both must outlive this object, and
    // p.Wedstrijd must not be null. Velden equal to 1 means free fields: values are written
    // without padding.
    Exporteur(Programma& p, const ExportSjabloon& s)
        : p_(p), s_(s), vrij_(s.Velden == 1), html_(IsHtmlExtensie(s.Extensie)),
          index_(BouwStartnummerIndex(*p.Wedstrijd)) {}

    std::string Schrijf();

  private:
    // The writer of one template text: literal text as it is, each token
    // by its placeholder at this level.
    void SchrijfTekst(std::string_view tekst, int rij, bool allePogingen, bool regelEinde, int deel,
                      ExportNiveau niveau);
    // No value means that the token is unknown at this level; an empty text means that it is known
    // but has nothing to show. SchrijfTekst treats the two differently.
    std::optional<std::string> Waarde(std::string_view token, int rij, bool allePogingen, int deel,
                                      ExportNiveau niveau) const;
    std::optional<std::string> DeelnemerWaarde(std::string_view token, int rij,
                                               bool allePogingen) const;
    std::optional<std::string> MeerkampWaarde(std::string_view token, int rij, int deel) const;

    void LosseExport(TOnderdeel& onderdeel);
    void LosseLijst(TOnderdeel& werk, int sub);
    void MeerkampBlok(TOnderdeel& meerkamp);

    // A meet value with the field choice applied, escaped for HTML output.
    std::string Tekst(std::string_view waarde, int breedte, bool links) const {
        // Pads first and escapes afterwards, so the width counts the characters of the value
        // itself and not the longer escape sequences.
        std::string r = vrij_ ? std::string(waarde) : Vul(waarde, breedte, links);
        return html_ ? HtmlTekst(r) : r;
    }
    std::string Getal(long long waarde, int breedte, bool links) const {
        return Tekst(std::to_string(waarde), breedte, links);
    }
    // Gives null for a row outside the list, such as the -1 that the header and footer texts pass.
    const THUitslagen* Rij(int rij) const {
        return rij >= 0 && rij < static_cast<int>(p_.Uitslagen.size())
                   ? &p_.Uitslagen[static_cast<std::size_t>(rij)]
                   : nullptr;
    }

    Programma& p_;
    const ExportSjabloon& s_;
    bool vrij_;
    bool html_;
    // Built once: the export does not change who is in the meet.
    StartnummerIndex index_;
    std::string uit_;
    // The event or round being written, and its entries by start number.
    const TOnderdeel* werk_ = nullptr;
    // Filled only for an event whose attempts are all written; otherwise it is empty.
    PrestatieIndex werkIndex_;
    // The combined event of a block, and each part's entries.
    const TOnderdeel* meerkamp_ = nullptr;
    // Indexed by part number, in the order of the combined event's SubOnderdeel.
    std::vector<PrestatieIndex> delen_;
};

std::optional<std::string> Exporteur::Waarde(std::string_view token, int rij, bool allePogingen,
                                             int deel, ExportNiveau niveau) const {
    const TWedstrijd& w = *p_.Wedstrijd;
    switch (niveau) {
    case ExportNiveau::Bestand:
        if (token == "[wedstrijdnaam]")
            return Tekst(w.Naam.view(), 30, true);
        if (token == "[wedstrijddatum]")
            return Tekst(w.Datum.view(), 10, true);
        return std::nullopt;
    case ExportNiveau::Categorie:
        if (token == "[naamcategorie]") {
            // No selected category gives an empty name, padded like any other, instead of an
            // unknown token.
            const TCategorie* c = p_.Categorie();
            return Tekst(c != nullptr ? c->Naam.view() : std::string_view{}, 30, true);
        }
        return std::nullopt;
    case ExportNiveau::Onderdeel:
    case ExportNiveau::MeerkampKop:
        if (werk_ == nullptr)
            return std::nullopt;
        if (token == "[naamonderdeel]")
            return Tekst(AfgekorteNaam(werk_->Naam.view()), 30, true);
        if (token == "[aantaldeelnemersonderdeel]") {
            return Getal(werk_->AantalPrestaties(255), 10, true);
        }
        return std::nullopt;
    case ExportNiveau::Deelnemer: return DeelnemerWaarde(token, rij, allePogingen);
    case ExportNiveau::MeerkampRegel:
        // The combined-event tokens go first; the rest are those of an ordinary participant line.
        // Passing false makes "[prestatie]" give the one result here, not the attempts.
        if (auto mk = MeerkampWaarde(token, rij, deel))
            return mk;
        return DeelnemerWaarde(token, rij, false);
    case ExportNiveau::Voet: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> Exporteur::DeelnemerWaarde(std::string_view token, int rij,
                                                      bool allePogingen) const {
    const THUitslagen* r = Rij(rij);
    if (r == nullptr)
        return std::nullopt;
    if (token == "[voornaam]")
        return Tekst(r->Voornaam.view(), 10, false);
    if (token == "[tussenvoegsel]")
        return Tekst(r->Tussenvoegsels.view(), 10, false);
    if (token == "[achternaam]")
        return Tekst(r->Achternaam.view(), 30, true);
    if (token == "[naamdeelnemer]")
        return Tekst(NaamDeelnemer(*r), 30, true);
    if (token == "[geslacht]")
        return Tekst(r->Geslacht == 1 ? "m" : "v", 2, false);
    if (token == "[licentienummer]")
        return Getal(r->Licentienummer, 7, false);
    if (token == "[startnummer]")
        return Getal(r->Startnummer, 5, false);
    if (token == "[serienummer]")
        return Getal(r->Serie, 3, false);
    if (token == "[baannummer]")
        return Getal(r->Baan, 4, false);
    if (token == "[wind]")
        return Tekst(r->Wind.view(), 5, false);
    if (token == "[plaats]") {
        // The number is the row in the sorted list plus one, so row 0 gives 1; Plaatsing only
        // decides whether a number is written at all.
        return r->Plaatsing >= 1 ? Getal(rij + 1, 5, true) : Tekst("", 5, true);
    }
    if (token == "[punten]") {
        // Zero points are written as 0; only a negative value leaves the field blank, at the same
        // width of 6 so that later columns stay aligned.
        return r->Punten >= 0 ? Getal(r->Punten, 6, false) : Tekst("", 6, false);
    }
    if (token == "[kwalificatie]") {
        switch (r->Kwalificatie) {
        case 1: return Tekst("Q", 1, false);
        case 2: return Tekst("q", 1, false);
        case 3: return Tekst("DQ", 2, false);
        default: return Tekst("", 1, false);
        }
    }
    if (token == "[geboortedatum]")
        return Tekst(r->Geboortedatum.view(), 11, false);
    if (token == "[geboortejaar]") {
        // A birth date without a year (empty, an age) gives no year.
        const int jaar = Jaar(r->Geboortedatum.view());
        return jaar == 10000 ? Tekst("", 5, false) : Getal(jaar, 5, false);
    }
    if (token == "[vereniging]" || token == "[verenigingsnaam]") {
        return Tekst(r->Vereniging.view(), 30, true);
    }
    if (token == "[prestatie]") {
        if (!allePogingen)
            return Tekst(r->Prestatie.view(), 11, false);
        std::string pogingen;
        // A participant without an entry yields an empty text, not an unknown token, so
        // "[prestatie]" itself does not end up in the line.
        const auto gevonden = werkIndex_.find(r->Startnummer);
        if (gevonden != werkIndex_.end()) {
            const auto& lijst = gevonden->second->Pogingen;
            // Writes at most six attempts, each in a cell of its own and without padding.
            for (std::size_t i = 0; i < lijst.size() && i < 6; ++i) {
                pogingen += "<td>";
                pogingen += html_ ? HtmlTekst(lijst[i].view()) : lijst[i].str();
                pogingen += "</td>";
            }
        }
        return pogingen;
    }
    if (token == "[bestePrestatie]")
        return Tekst(r->BestePrestatie.view(), 11, false);
    if (token == "[naamonderdeel]") {
        return Tekst(werk_ != nullptr ? AfgekorteNaam(werk_->Naam.view()) : std::string{}, 30,
                     true);
    }
    if (token == "[prestatiegrootheid]") {
        return Tekst(werk_ != nullptr ? Grootheid(werk_->Prestatiegrootheid) : std::string{}, 3,
                     false);
    }
    return std::nullopt;
}

std::optional<std::string> Exporteur::MeerkampWaarde(std::string_view token, int rij,
                                                     int deel) const {
    // Any other token returns no value, which lets Waarde try the participant tokens next.
    const bool isPrestatie = token == "[prestatiemk]";
    if (!isPrestatie && token != "[prestatiemkptn]")
        return std::nullopt;
    const THUitslagen* r = Rij(rij);
    const TPrestatie* prestatie = nullptr;
    // The totals column passes part -1, which finds no entry here and so gives an empty field for
    // both tokens.
    if (r != nullptr && deel >= 0 && deel < static_cast<int>(delen_.size())) {
        const auto& index = delen_[static_cast<std::size_t>(deel)];
        if (const auto gevonden = index.find(r->Startnummer); gevonden != index.end()) {
            prestatie = gevonden->second;
        }
    }
    if (isPrestatie) {
        return Tekst(prestatie != nullptr ? prestatie->Prestatie.view() : std::string_view{}, 11,
                     false);
    }
    // Points not yet given (-1), or no part at all, are left empty.
    if (prestatie == nullptr || prestatie->Punten < 0)
        return Tekst("", 6, false);
    return Getal(prestatie->Punten, 6, false);
}

void Exporteur::SchrijfTekst(std::string_view tekst, int rij, bool allePogingen, bool regelEinde,
                             int deel, ExportNiveau niveau) {
    // On participant lines an unknown token stays in the output as literal text; in headers and
    // footers it is dropped.
    const bool behoudOnbekend =
        niveau == ExportNiveau::Deelnemer || niveau == ExportNiveau::MeerkampRegel;
    std::size_t i = 0;
    while (i < tekst.size()) {
        const std::size_t open = tekst.find('[', i);
        // When no "[" is found, npos is carried over into sluit, so the one test below covers both
        // a missing and an unclosed bracket.
        const std::size_t sluit = open == std::string_view::npos ? open : tekst.find(']', open);
        if (sluit == std::string_view::npos) {
            // No token left, or a "[" that is never closed: the rest is text.
            uit_ += tekst.substr(i);
            break;
        }
        uit_ += tekst.substr(i, open - i);
        // The token includes both brackets: in "a [b] c" open is 2 and sluit is 4, which gives the
        // three characters "[b]".
        const std::string_view token = tekst.substr(open, sluit - open + 1);
        // The value goes straight to the output and is not scanned again, so brackets inside a
        // name are not taken for tokens.
        if (auto waarde = Waarde(token, rij, allePogingen, deel, niveau)) {
            uit_ += *waarde;
        } else if (behoudOnbekend) {
            uit_ += token;
        }
        i = sluit + 1;
    }
    if (regelEinde) {
        uit_ += kRegelEinde;
    }
}

void Exporteur::LosseLijst(TOnderdeel& werk, int sub) {
    p_.HuidigSubOnderdeel = sub;
    // Must be set before the header is written: with a null werk_ the event tokens would be
    // unknown and dropped.
    werk_ = &werk;
    SchrijfTekst(s_.OnderdeelBegin, -1, false, true, -1, ExportNiveau::Onderdeel);
    VulUitslagenLijst(p_, werk, index_, true, false);
    // Sorting has to come after filling and before the rows are written, because "[plaats]" is
    // derived from the row number.
    SorteerUitslagen(p_.Uitslagen, VolgordeVan(s_.Sortering, false), werk.TypeOnderdeel);
    const bool allePogingen = werk.UitslagenType == 2;
    // Assigned for every list, also when no attempts are wanted, so that no entries of the
    // previous event remain in it.
    werkIndex_ = allePogingen ? BouwPrestatieIndex(&werk) : PrestatieIndex{};
    for (int rij = 0; rij < static_cast<int>(p_.Uitslagen.size()); ++rij) {
        SchrijfTekst(s_.Deelnemer, rij, allePogingen, true, -1, ExportNiveau::Deelnemer);
    }
}

void Exporteur::LosseExport(TOnderdeel& onderdeel) {
    // The value -1 selects the event itself; the rounds or parts below use their own index.
    LosseLijst(onderdeel, -1);
    // Later rounds, or the parts of a combined event, each as an event of
    // its own.
    if (onderdeel.HeeftSubOnderdelen()) {
        for (int sub = 0; sub < onderdeel.AantalSubOnderdelen(); ++sub) {
            LosseLijst(*onderdeel.SubOnderdeel(sub), sub);
        }
    }
}

// Writes one header line with a name per part, then one line per participant with a result per
// part and the total points. The texts of a line are written without a line end until the closing
// one.
void Exporteur::MeerkampBlok(TOnderdeel& meerkamp) {
    p_.HuidigSubOnderdeel = -1;
    werk_ = &meerkamp;
    meerkamp_ = &meerkamp;
    const int aantalDelen = meerkamp.AantalSubOnderdelen();
    SchrijfTekst(s_.MeerkampKopBegin, -1, false, false, -1, ExportNiveau::MeerkampKop);
    for (int deel = 0; deel < aantalDelen; ++deel) {
        SchrijfTekst(s_.MeerkampKopVoorOnderdeel, -1, false, false, deel,
                     ExportNiveau::MeerkampKop);
        // Written directly and not through "[naamonderdeel]", because werk_ is the combined event
        // here and that token would repeat its name for every part.
        uit_ += Tekst(AfgekorteNaam(meerkamp.SubOnderdeel(deel)->Naam.view()), 30, true);
        SchrijfTekst(s_.MeerkampKopNaOnderdeel, -1, false, false, deel, ExportNiveau::MeerkampKop);
    }
    SchrijfTekst(s_.MeerkampKopEind, -1, false, true, -1, ExportNiveau::MeerkampKop);

    VulUitslagenLijst(p_, meerkamp, index_, true, false);
    SorteerUitslagen(p_.Uitslagen, VolgordeVan(s_.Sortering, true), meerkamp.TypeOnderdeel);
    // Rebuilt for each block in part order, because MeerkampWaarde uses `deel` as the position in
    // this list.
    delen_.clear();
    for (int deel = 0; deel < aantalDelen; ++deel) {
        delen_.push_back(BouwPrestatieIndex(meerkamp.SubOnderdeel(deel)));
    }
    for (int rij = 0; rij < static_cast<int>(p_.Uitslagen.size()); ++rij) {
        SchrijfTekst(s_.MeerkampRegelBegin, rij, false, false, -1, ExportNiveau::MeerkampRegel);
        for (int deel = 0; deel < aantalDelen; ++deel) {
            p_.HuidigSubOnderdeel = deel;
            SchrijfTekst(s_.MeerkampRegelVoorPrestatie, rij, false, false, deel,
                         ExportNiveau::MeerkampRegel);
            // The fixed token takes the same route as template text, so the result gets the same
            // padding and escaping.
            SchrijfTekst("[prestatiemk]", rij, false, false, deel, ExportNiveau::MeerkampRegel);
            SchrijfTekst(s_.MeerkampRegelNaPrestatie, rij, false, false, deel,
                         ExportNiveau::MeerkampRegel);
        }
        p_.HuidigSubOnderdeel = -1;
        // The total reuses the texts around a part's result, with part -1: a "[prestatiemkptn]" in
        // them becomes an empty field here.
        SchrijfTekst(s_.MeerkampRegelVoorPrestatie, rij, false, false, -1,
                     ExportNiveau::MeerkampRegel);
        // With padded fields, 42 points become four blanks followed by "42 ptn"; with free fields
        // just "42 ptn".
        SchrijfTekst("[punten] ptn", rij, false, false, -1, ExportNiveau::MeerkampRegel);
        SchrijfTekst(s_.MeerkampRegelNaPrestatie, rij, false, false, -1,
                     ExportNiveau::MeerkampRegel);
        SchrijfTekst(s_.MeerkampRegelEind, rij, false, true, -1, ExportNiveau::MeerkampRegel);
    }
    // The block's pointers into the combined event are dropped once its last line is written.
    meerkamp_ = nullptr;
    delen_.clear();
}

std::string Exporteur::Schrijf() {
    TWedstrijd& w = *p_.Wedstrijd;
    // A meet without categories skips the file header and every list; only the closing
    // BestandsEind text is written.
    if (w.AantalCategorieen() > 0) {
        SchrijfTekst(s_.BestandsBegin, -1, false, true, -1, ExportNiveau::Bestand);
        for (int c = 0; c < w.AantalCategorieen(); ++c) {
            // The program's selection moves along with the walk and the lower levels are reset, so
            // that "[naamcategorie]" finds the category at hand. SelectieBewaarder in ExportTekst
            // covers these changes.
            p_.HuidigeCategorie = c;
            p_.HuidigOnderdeel = -1;
            p_.HuidigSubOnderdeel = -1;
            SchrijfTekst(s_.CategorieBegin, -1, false, true, -1, ExportNiveau::Categorie);
            TCategorie& categorie = *w.Categorie(c);
            for (int o = 0; o < categorie.AantalOnderdelen(); ++o) {
                p_.HuidigOnderdeel = o;
                TOnderdeel& onderdeel = *categorie.Onderdeel(o);
                const bool meerkamp = onderdeel.IsMeerkamp == 1;
                // The two tests together decide on a combined event: Meerkampen 0 gives only the
                // plain lists, 1 only the block, and any other value the block followed by the
                // lists. Other events always get the plain lists.
                if (meerkamp && s_.Meerkampen != 0) {
                    MeerkampBlok(onderdeel);
                }
                if (!meerkamp || s_.Meerkampen != 1) {
                    LosseExport(onderdeel);
                }
            }
            // Written once per category, after its last event, and not after each event.
            SchrijfTekst(s_.OnderdeelEind, -1, false, true, -1, ExportNiveau::Voet);
        }
        // Written once, after the last category.
        SchrijfTekst(s_.CategorieEind, -1, false, true, -1, ExportNiveau::Voet);
    }
    SchrijfTekst(s_.BestandsEind, -1, false, true, -1, ExportNiveau::Voet);
    // The standings follow only for a competition, and only when the chosen order is 0 or 3.
    if (w.IsCompetitie() && (s_.Sortering == 0 || s_.Sortering == 3)) {
        const bool csv = GelijkOngeachtHoofdletters(Trim(s_.Extensie), "csv");
        // Every extension except csv gets the table form; html_ then decides whether the names are
        // escaped.
        uit_ += csv ? ExporteerStandenCsv(w) : ExporteerStandenHtml(w, html_);
    }
    // Moves the collected text out, so an Exporteur is good for one call only; ExportTekst makes a
    // new one each time.
    return std::move(uit_);
}

} // namespace

bool IsHtmlExtensie(std::string_view extensie) {
    // Blanks around the extension are ignored, but a leading dot is not: "html" matches and
    // ".html" does not.
    const std::string e = Trim(extensie);
    return GelijkOngeachtHoofdletters(e, "htm") || GelijkOngeachtHoofdletters(e, "html");
}

std::string ExportTekst(Programma& p, const ExportSjabloon& sjabloon) {
    // Has to be created before the export starts and stay alive until it has finished, since
    // Schrijf changes the selection and the lists overwrite Uitslagen.
    SelectieBewaarder bewaard(p);
    return Exporteur(p, sjabloon).Schrijf();
}

std::string ExporteerStandenHtml(const TWedstrijd& w, bool html) {
    const auto veilig = [html](std::string_view t) { return html ? HtmlTekst(t) : std::string(t); };
    std::string r;
    for (const auto& categorie : w.Categorieen) {
        const bool ploegen = categorie->AantalPloegen() > 0;
        // The title spans one column per event plus place, club and total: four events give a
        // colspan of 7.
        r += "<table><tr><th colspan=" + std::to_string(categorie->AantalOnderdelen() + 3) +
             " align=left>" + veilig(categorie->Naam.view()) + "</th></tr>";
        r += "<tr><th>Plaats</th><th>Vereniging</th>";
        if (ploegen) {
            for (const auto& onderdeel : categorie->Onderdelen) {
                r += "<th>" + veilig(AfgekorteNaam(onderdeel->Naam.view())) + "</th>";
            }
        }
        r += html ? "<th>Punten</th></tr>" : "<th>Punten</th><tr>";
        for (const StandRegel& regel : CompetitieVolgorde(*categorie)) {
            r += "<tr><td>" + std::to_string(regel.Plaats) + "</td><td>" + veilig(regel.Naam) +
                 "</td>";
            for (const auto& onderdeel : categorie->Onderdelen) {
                // Looks the team up by regel.Index and not by its place, since the rows come in
                // the order of the standings.
                const std::string punten = PuntenInOnderdeel(*onderdeel, regel.Index);
                // Empty points become a non-breaking space. It is added outside `veilig`, which
                // would escape the entity itself.
                r += "<td>" + (punten.empty() ? std::string("&nbsp;") : punten) + "</td>";
            }
            r += "<td>" + std::to_string(regel.Punten) + "</td></tr>";
        }
        if (html) {
            r += "</table>";
        }
    }
    return r;
}

std::string ExporteerStandenCsv(const TWedstrijd& w) {
    std::string r;
    for (const auto& categorie : w.Categorieen) {
        r += "Plaats;Vereniging";
        // Event names appear in the heading only when the category has teams, as in the HTML form.
        if (categorie->AantalPloegen() > 0) {
            for (const auto& onderdeel : categorie->Onderdelen) {
                r += ";" + AfgekorteNaam(onderdeel->Naam.view());
            }
        }
        r += ";Punten";
        r += kRegelEinde;
        for (const StandRegel& regel : CompetitieVolgorde(*categorie)) {
            r += std::to_string(regel.Plaats) + ";" + regel.Naam;
            for (const auto& onderdeel : categorie->Onderdelen) {
                r += ";" + PuntenInOnderdeel(*onderdeel, regel.Index);
            }
            r += ";" + std::to_string(regel.Punten);
            r += kRegelEinde;
        }
    }
    return r;
}

ExportUitkomst Exporteer(Programma& p, const ExportSjabloon& sjabloon, const std::string& doel) {
    // Conversion comes last, on the complete text: the padding was counted in characters, and each
    // is one byte from here on.
    const std::string inhoud = NaarWindows1252(ExportTekst(p, sjabloon));
    int fout = 0;
    if (!SchrijfBestandVeilig(doel, inhoud, &fout)) {
        // The message names only the file, without its folder, followed by the cause taken from
        // the error number.
        return {false, "Het exporteren naar '" + std::filesystem::path(doel).filename().string() +
                           "' is mislukt: " + FoutOorzaak(fout) + "."};
    }
    return {true, {}};
}

ExportUitkomst ExporteerMetSjabloon(Programma& p, const std::string& sjabloonPad,
                                    const std::string& doel) {
    const GelezenSjabloon gelezen = LeesSjabloonBestand(sjabloonPad);
    // A template that cannot be used ends the export here, before the walk begins and before the
    // target is touched.
    if (!gelezen.Gelezen) {
        return {false, gelezen.Melding};
    }
    return Exporteer(p, gelezen.Sjabloon, doel);
}

} // namespace zul
