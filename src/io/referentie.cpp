/*
 * Reads and writes the reference files kept beside the meets: binary catalogues of categories and
 * events, the clubs text and the member list, and loads them into a Programma. A path goes through
 * LeesUitBestand to a parser that works on bytes alone, appends to the caller's list and reports
 * by ReferentieUitkomst instead of letting LeesFout escape. What was parsed before damage stays in
 * that list. The Laad functions choose the file, turn the status into a message and store the
 * result in the Programma. Writers build the whole content in memory first and then hand it to
 * SchrijfBestandVeilig.
 */
#include "io/referentie.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "basis/binair.h"
#include "basis/tekst.h"
#include "io/bestand.h"
#include "io/meetbestand.h"
#include "io/records.h"

namespace zul {

namespace {

namespace fs = std::filesystem;

// A catalogue starts with its tag (length byte and 10 characters) and
// its version real.
constexpr std::size_t kTagGrootte = 11;
// 11 + 8 = 19 bytes, which is also all that ReferentieVersie reads of a catalogue.
constexpr std::size_t kKopGrootte = kTagGrootte + 8;

// Builds every failing outcome that has a cause text, so Leeg and NietTeLezen pass through here
// too. A version other than 0.0 tells the loaders that the header was read before the damage.
ReferentieUitkomst Beschadigd(std::string fout, double versie = 0.0,
                              ReferentieStatus status = ReferentieStatus::Beschadigd) {
    ReferentieUitkomst u;
    u.Status = status;
    u.Versie = versie;
    u.Fout = std::move(fout);
    return u;
}

ReferentieUitkomst LeegBestand() {
    return Beschadigd("het bestand is leeg", 0.0, ReferentieStatus::Leeg);
}

// Has no cause text and leaves the version alone, since the loaders handle a missing file apart
// from a damaged one.
ReferentieUitkomst Ontbreekt() {
    ReferentieUitkomst u;
    u.Status = ReferentieStatus::Ontbreekt;
    return u;
}

// Reads the file at `pad` with `lees`; a missing file is Ontbreekt, one
// that exists but cannot be read (a folder, no rights, an input/output
// error, too large) Beschadigd, with the cause.
template <typename F> ReferentieUitkomst LeesUitBestand(const std::string& pad, F&& lees) {
    const GelezenBestand bestand = LeesBestand(pad);
    if (bestand.Status == BestandStatus::Ontbreekt) {
        return Ontbreekt();
    }
    if (!bestand.Gelezen()) {
        return Beschadigd("het bestand kan niet worden gelezen: " +
                              LeesOorzaak(bestand.Status, bestand.Fout),
                          0.0, ReferentieStatus::NietTeLezen);
    }
    // The parser gets a view of a buffer that dies when this function returns, so it must copy
    // whatever it keeps in the caller's list.
    return lees(bestand.Inhoud);
}

std::string InMap(const std::string& map, std::string_view naam) {
    return (fs::path(map) / std::string(naam)).string();
}

// ---- Catalogues

void LeesCatalogusCategorie(BinaireLezer& lezer, double versie, bool metOnderdelen,
                            CategorieLijst& doel) {
    // The category goes into the list before its events are read. If an event turns out damaged,
    // the category stays with the events that came before it.
    doel.push_back(LeesCategorie(lezer, versie));
    if (!metOnderdelen) {
        return;
    }
    TCategorie& categorie = *doel.back();
    // From rounded version 18 an event counts as at least 383 + 4 = 387 bytes, before that as 383.
    // Version 17.5 already rounds to 18. The figure only steers the reserve below, not the reading
    // itself.
    const std::size_t vlag = AfgerondeVersie(versie) >= 18 ? 4 : 0;
    const std::size_t n = lezer.LeesAantal();
    categorie.Onderdelen.reserve(lezer.Reserveerbaar(n, kMinOnderdeelRecord + vlag));
    for (std::size_t i = 0; i < n; ++i) {
        // Reads the event record and its sub-event section only. The main event's own performance
        // and points-scheme sections are not part of a catalogue, which matches SchrijfOnderdeel
        // in CatalogusBytes.
        categorie.Onderdelen.push_back(LeesOnderdeel(lezer, versie));
    }
}

// ---- Clubs

std::vector<std::string_view> Regels(std::string_view inhoud) {
    // The lines are views into `inhoud` and live no longer than it does. Blank lines are kept, so
    // index + 1 is the line number, but a closing line end adds no extra line: "12\r\n\r\nx\r\n"
    // gives "12", "" and "x".
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    while (begin < inhoud.size()) {
        std::size_t eind = inhoud.find('\n', begin);
        const std::size_t volgende = eind == std::string_view::npos ? inhoud.size() : eind + 1;
        if (eind == std::string_view::npos) {
            eind = inhoud.size();
        }
        std::string_view regel = inhoud.substr(begin, eind - begin);
        // Takes off one carriage return, so that files with either kind of line end give the same
        // lines.
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        regels.push_back(regel);
        begin = volgende;
    }
    return regels;
}

// The integer a line starts with.
std::optional<int> BeginGetal(std::string_view regel) {
    std::size_t n = 0;
    while (n < regel.size() && regel[n] >= '0' && regel[n] <= '9') {
        ++n;
    }
    // Nine digits give at most 999999999, which fits an int; a longer run is refused as a whole
    // rather than cut. This check also makes the dereference below valid.
    if (n == 0 || n > 9) {
        return std::nullopt;
    }
    return static_cast<int>(*LeesGeheelGetal(regel.substr(0, n)));
}

// The version of a clubs file: the integer its first line starts with.
// The digits end before any line end, so the text need not be split.
std::optional<int> RegelEenVersie(std::string_view inhoud) { return BeginGetal(inhoud); }

// ---- Members

struct LedenRecord {
    // Digits as text for a member. LedenlijstBytes leaves it empty in the opening record, which
    // only carries the date of the list.
    std::string Nummer;
    std::string Voornaam;
    std::string Tussenvoegsels;
    std::string Achternaam;
    std::string Geboortedatum;
    std::string Geslacht;
    std::string Vereniging;
};

// Order and widths must stay equal to those in SchrijfLedenRecord, because nothing separates the
// fields. With a length byte for each text a record takes 86 + 7 = 93 bytes.
LedenRecord LeesLedenRecord(BinaireLezer& lezer) {
    LedenRecord r;
    r.Nummer = lezer.LeesTekst(8);
    r.Voornaam = lezer.LeesTekst(20);
    r.Tussenvoegsels = lezer.LeesTekst(10);
    r.Achternaam = lezer.LeesTekst(30);
    r.Geboortedatum = lezer.LeesTekst(10);
    r.Geslacht = lezer.LeesTekst(1);
    r.Vereniging = lezer.LeesTekst(7);
    return r;
}

void SchrijfLedenRecord(BinaireSchrijver& s, const LedenRecord& r) {
    s.SchrijfTekst(r.Nummer, 8);
    s.SchrijfTekst(r.Voornaam, 20);
    s.SchrijfTekst(r.Tussenvoegsels, 10);
    s.SchrijfTekst(r.Achternaam, 30);
    s.SchrijfTekst(r.Geboortedatum, 10);
    s.SchrijfTekst(r.Geslacht, 1);
    s.SchrijfTekst(r.Vereniging, 7);
}

// Empty text counts as not numeric, so a member record with a blank number is refused before
// AlsLid converts it.
bool AlleenCijfers(std::string_view tekst) {
    if (tekst.empty()) {
        return false;
    }
    for (const char c : tekst) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The caller must have checked Nummer with AlleenCijfers, since the conversion is dereferenced
// without a test. The field holds 8 characters, so the largest value, 99999999, fits 32 bits.
THDeelnemers AlsLid(const LedenRecord& r) {
    THDeelnemers lid;
    lid.Licentienummer = static_cast<std::int32_t>(*LeesGeheelGetal(r.Nummer));
    lid.Voornaam = r.Voornaam;
    lid.Tussenvoegsels = r.Tussenvoegsels;
    lid.Achternaam = r.Achternaam;
    lid.Geboortedatum = r.Geboortedatum;
    // Anything other than V or v becomes 1, an empty field included. LedenlijstBytes writes 0 as V
    // and every other value as M.
    lid.Geslacht = (r.Geslacht == "V" || r.Geslacht == "v") ? 0 : 1;
    lid.Vereniging = r.Vereniging;
    return lid;
}

std::string Bestandsnaam(const std::string& pad) { return fs::path(pad).filename().string(); }

} // namespace

std::string OudOnderdelenBestandMelding(const ReferentieInstellingen& instellingen) {
    return "Dit is een oud onderdeel bestand dat niet meer wordt ondersteunt in deze versie, haal "
           "van de ORVA-website (" +
           instellingen.WebSite + ") een nieuwere versie op van het bestand onderdelen.zdl";
}

std::string VerenigingenCorruptMelding(const ReferentieInstellingen& instellingen) {
    return "Het verenigingen bestand is corrupt, download een nieuw bestand van " +
           instellingen.WebSite;
}

std::string LedenlijstCorruptMelding(const ReferentieInstellingen& instellingen) {
    return "Het licentiebestand is corrupt, download een nieuw bestand van " + instellingen.WebSite;
}

// Gives nullptr for a choice outside 1 to 6. CategorieCatalogusMetOnderdelen uses that as its test
// for a chosen kind.
const char* CompetitieCatalogusBestand(int competitieKeuze) {
    switch (competitieKeuze) {
    case 1: return "vetcomp.zdl";
    case 2: return "sencompe1.zdl";
    case 3: return "sencomp2.zdl";
    case 4: return "juncompa.zdl";
    case 5: return "juncompb.zdl";
    case 6: return "juncompc.zdl";
    default: return nullptr;
    }
}

// Decides both which file is opened and whether events follow each category in it.
// LaadCategorieCatalogus needs the two answers to agree, or the bytes would be read in the wrong
// layout.
bool CategorieCatalogusMetOnderdelen(const TWedstrijd& wedstrijd) {
    return wedstrijd.IsCompetitie() && CompetitieCatalogusBestand(wedstrijd.CompetitieKeuze);
}

std::string CategorieCatalogusBestand(const TWedstrijd& wedstrijd) {
    // A competition without a chosen kind has no catalogue of its own.
    if (CategorieCatalogusMetOnderdelen(wedstrijd)) {
        // The condition above has ruled out nullptr, from which a std::string may not be built.
        return CompetitieCatalogusBestand(wedstrijd.CompetitieKeuze);
    }
    return kCategorieenBestand;
}

std::string OnderdelenCatalogusBestand(const TWedstrijd& wedstrijd) {
    return wedstrijd.Locatie == 1 ? kOnderdelenBestand : kIndoorOnderdelenBestand;
}

// Appends to `doel` without clearing it. A file below minimaleVersie is turned away before any
// category is read; a damaged one leaves the categories read so far.
ReferentieUitkomst LeesCatalogusBytes(std::string_view bytes, bool metOnderdelen,
                                      CategorieLijst& doel, int minimaleVersie) {
    if (bytes.empty()) {
        return LeegBestand();
    }
    BinaireLezer lezer(bytes);
    // Declared outside the try so that the version survives a LeesFout thrown further on.
    ReferentieUitkomst uitkomst;
    try {
        lezer.SlaOver(kTagGrootte);
        uitkomst.Versie = lezer.LeesReal();
        if (AfgerondeVersie(uitkomst.Versie) < minimaleVersie) {
            uitkomst.Status = ReferentieStatus::OudeVersie;
            return uitkomst;
        }
        // The smallest size of one category: 88 bytes, or 92 when a count of events follows it.
        const std::size_t perCategorie = kCategorieRecordGrootte + (metOnderdelen ? 4 : 0);
        const std::size_t n = lezer.LeesAantal();
        doel.reserve(doel.size() + lezer.Reserveerbaar(n, perCategorie));
        for (std::size_t i = 0; i < n; ++i) {
            LeesCatalogusCategorie(lezer, uitkomst.Versie, metOnderdelen, doel);
        }
    } catch (const LeesFout& fout) {
        // Damage in the header itself gives version 0.0; damage after it gives the version that
        // was read.
        return Beschadigd(fout.what(), uitkomst.Versie);
    }
    return uitkomst;
}

ReferentieUitkomst LeesCatalogus(const std::string& pad, bool metOnderdelen, CategorieLijst& doel,
                                 int minimaleVersie) {
    return LeesUitBestand(pad, [&](std::string_view bytes) {
        return LeesCatalogusBytes(bytes, metOnderdelen, doel, minimaleVersie);
    });
}

std::string CatalogusBytes(const CategorieLijst& categorieen, bool metOnderdelen, double versie,
                           std::string_view tag) {
    // The comparison is negated so that NaN is refused as well. The record writers always use the
    // current layout, and a lower version in the header would make the readers expect an older
    // one.
    if (!(versie >= kHuidigeVersie)) {
        throw std::invalid_argument("catalogue version below the current record layout");
    }
    BinaireSchrijver s;
    // A length byte plus 10 characters makes the 11 bytes that the readers skip as kTagGrootte.
    s.SchrijfTekst(tag, 10);
    s.SchrijfReal(versie);
    s.SchrijfAantal(categorieen.size());
    for (const auto& categorie : categorieen) {
        SchrijfCategorie(s, *categorie);
        if (metOnderdelen) {
            // Nothing the reader looks at says whether these counts are there, so the file must be
            // read with the same metOnderdelen as it was written with.
            s.SchrijfAantal(categorie->Onderdelen.size());
            for (const auto& onderdeel : categorie->Onderdelen) {
                SchrijfOnderdeel(s, *onderdeel);
            }
        }
    }
    return s.Data();
}

bool SchrijfCatalogus(const std::string& pad, const CategorieLijst& categorieen, bool metOnderdelen,
                      double versie, std::string_view tag) {
    // The bytes are complete before the writing starts, so a refused version throws while the
    // existing file is still untouched.
    return SchrijfBestandVeilig(pad, CatalogusBytes(categorieen, metOnderdelen, versie, tag));
}

// Stops at the first line that does not fit; the clubs from the lines before it stay in `doel`.
ReferentieUitkomst LeesVerenigingenTekst(std::string_view inhoud,
                                         std::vector<THVerenigingen>& doel) {
    if (inhoud.empty()) {
        return LeegBestand();
    }
    const std::optional<int> versie = RegelEenVersie(inhoud);
    if (!versie) {
        return Beschadigd("regel 1 begint niet met het versienummer");
    }
    ReferentieUitkomst uitkomst;
    uitkomst.Versie = *versie;
    const std::vector<std::string_view> regels = Regels(inhoud);
    // Starts at 1 because the first line holds the version.
    for (std::size_t i = 1; i < regels.size(); ++i) {
        const std::string_view regel = regels[i];
        if (regel.empty()) {
            continue;
        }
        // A double quote, the code in characters 2-6, the name from
        // character 10 up to the closing character.
        if (regel.size() < 10 || regel[0] != '"') {
            return Beschadigd("regel " + std::to_string(i + 1) + " is geen vereniging",
                              uitkomst.Versie);
        }
        THVerenigingen vereniging;
        vereniging.Code = VanWindows1252(regel.substr(1, 5));
        // Cuts by position: "AB123";"Naam" with its quotes is 14 characters, so the name is the 14
        // - 10 = 4 from index 9. The minimum length of 10 gives an empty name.
        vereniging.Naam = VanWindows1252(regel.substr(9, regel.size() - 10));
        doel.push_back(vereniging);
    }
    return uitkomst;
}

ReferentieUitkomst LeesVerenigingenBestand(const std::string& pad,
                                           std::vector<THVerenigingen>& doel) {
    return LeesUitBestand(
        pad, [&](std::string_view inhoud) { return LeesVerenigingenTekst(inhoud, doel); });
}

// LeesVerenigingenTekst cuts by position, so a club reads back unchanged only when its code takes
// exactly five bytes in Windows-1252.
std::string VerenigingenTekst(int versie, const std::vector<THVerenigingen>& verenigingen) {
    std::string tekst = std::to_string(versie) + "\r\n";
    for (const auto& v : verenigingen) {
        tekst += "\"" + NaarWindows1252(v.Code.str()) + "\";\"" + NaarWindows1252(v.Naam.str()) +
                 "\"\r\n";
    }
    return tekst;
}

bool SchrijfVerenigingen(const std::string& pad, int versie,
                         const std::vector<THVerenigingen>& verenigingen) {
    return SchrijfBestandVeilig(pad, VerenigingenTekst(versie, verenigingen));
}

// Swaps the two halves of each byte: 0x41 becomes 0x14. Doing it twice restores the input, so the
// same function serves reading and writing.
std::string WisselHalfBytes(std::string_view bytes) {
    std::string uit(bytes);
    for (char& c : uit) {
        // Unsigned, because shifting a negative char right would fill the upper half with sign
        // bits.
        const auto b = static_cast<unsigned char>(c);
        c = static_cast<char>(static_cast<unsigned char>((b << 4) | (b >> 4)));
    }
    return uit;
}

ReferentieUitkomst LeesLedenlijstBytes(std::string_view bytes, std::vector<THDeelnemers>& doel,
                                       std::string& datum) {
    const std::string gewisseld = WisselHalfBytes(bytes);
    BinaireLezer lezer(gewisseld);
    // An empty member file counts as read, unlike an empty catalogue or clubs file: no members, no
    // date and no error.
    if (lezer.AanHetEinde()) {
        datum.clear();
        return {};
    }
    try {
        // The opening record is no member; only its date is used and its number is not checked. If
        // it is cut short, `datum` keeps the value it had.
        datum = LeesLedenRecord(lezer).Geboortedatum;
        while (!lezer.AanHetEinde()) {
            // Kept so that the error names the start of the refused record, not the position after
            // it.
            const std::size_t begin = lezer.Positie();
            const LedenRecord record = LeesLedenRecord(lezer);
            if (!AlleenCijfers(record.Nummer)) {
                // Thrown inside the try, so a bad number ends the same way as a record cut short:
                // Beschadigd, with the earlier members kept.
                throw LeesFout(LeesFoutSoort::Ongeldig, begin);
            }
            doel.push_back(AlsLid(record));
        }
    } catch (const LeesFout& fout) {
        return Beschadigd(fout.what());
    }
    return {};
}

ReferentieUitkomst LeesLedenlijstBestand(const std::string& pad, std::vector<THDeelnemers>& doel,
                                         std::string& datum) {
    return LeesUitBestand(
        pad, [&](std::string_view bytes) { return LeesLedenlijstBytes(bytes, doel, datum); });
}

std::string LedenlijstBytes(std::string_view datum, const std::vector<THDeelnemers>& leden) {
    BinaireSchrijver s;
    // Written even without members, so a list that is empty still carries its date.
    LedenRecord kop;
    kop.Geboortedatum = std::string(datum);
    SchrijfLedenRecord(s, kop);
    for (const auto& lid : leden) {
        // The number field is 8 characters wide, and a minus sign would fail the digit check on
        // reading.
        if (lid.Licentienummer < 0 || lid.Licentienummer > 99999999) {
            throw std::invalid_argument("member number without an 8-digit form");
        }
        LedenRecord r;
        r.Nummer = std::to_string(lid.Licentienummer);
        r.Voornaam = lid.Voornaam.str();
        r.Tussenvoegsels = lid.Tussenvoegsels.str();
        r.Achternaam = lid.Achternaam.str();
        r.Geboortedatum = lid.Geboortedatum.str();
        r.Geslacht = lid.Geslacht == 0 ? "V" : "M";
        r.Vereniging = lid.Vereniging.str();
        SchrijfLedenRecord(s, r);
    }
    // Swapped last, over the whole buffer, so the length bytes of the texts are swapped as well.
    return WisselHalfBytes(s.Data());
}

bool SchrijfLedenlijst(const std::string& pad, std::string_view datum,
                       const std::vector<THDeelnemers>& leden) {
    return SchrijfBestandVeilig(pad, LedenlijstBytes(datum, leden));
}

void LaadCategorieCatalogus(Programma& p, const std::string& sysfilesMap,
                            const ReferentieInstellingen& /*instellingen*/) {
    // Cleared before reading, so a missing file leaves an empty catalogue and not that of the
    // previous meet.
    p.CategorieCatalogus.clear();
    // Without a meet, a default TWedstrijd decides which file is used.
    const TWedstrijd geenWedstrijd;
    const TWedstrijd& w = p.Wedstrijd ? *p.Wedstrijd : geenWedstrijd;
    const std::string pad = InMap(sysfilesMap, CategorieCatalogusBestand(w));
    const ReferentieUitkomst u =
        LeesCatalogus(pad, CategorieCatalogusMetOnderdelen(w), p.CategorieCatalogus);
    switch (u.Status) {
    case ReferentieStatus::Ontbreekt:
        p.gebruiker().meld(Soort::Gewoon, kCategorieCatalogusOntbreekt);
        return;
    case ReferentieStatus::Leeg:
    case ReferentieStatus::NietTeLezen:
    // Does not return: the categories read before the damage stay in use and the version below is
    // still stored.
    case ReferentieStatus::Beschadigd: p.gebruiker().meld(Soort::Fout, kBestandsFout); break;
    case ReferentieStatus::Gelezen:
    case ReferentieStatus::OudeVersie: break;
    }
    // 0.0 means that no version was read. LaadOnderdelenCatalogus stores its version in the same
    // field, so the catalogue loaded last determines it.
    if (u.Versie != 0.0) {
        p.BestandVersie = u.Versie;
    }
}

void VergeetCategorieCatalogus(Programma& p) { p.CategorieCatalogus.clear(); }

void LaadOnderdelenCatalogus(Programma& p, const std::string& sysfilesMap,
                             const ReferentieInstellingen& instellingen) {
    p.OnderdelenCatalogus.clear();
    const TWedstrijd geenWedstrijd;
    const TWedstrijd& w = p.Wedstrijd ? *p.Wedstrijd : geenWedstrijd;
    const std::string pad = InMap(sysfilesMap, OnderdelenCatalogusBestand(w));
    // This catalogue has events under its categories whatever the kind of meet, hence the fixed
    // true.
    const ReferentieUitkomst u =
        LeesCatalogus(pad, true, p.OnderdelenCatalogus, kOudsteOnderdelenVersie);
    switch (u.Status) {
    // A missing event catalogue is reported as an error, whereas a missing category catalogue gets
    // an ordinary message.
    case ReferentieStatus::Ontbreekt: p.gebruiker().meld(Soort::Fout, kBestandsFout); return;
    case ReferentieStatus::OudeVersie:
        p.gebruiker().meld(Soort::Fout, OudOnderdelenBestandMelding(instellingen));
        // Leaves before the version is stored, so BestandVersie keeps its value and the catalogue
        // stays empty.
        return;
    case ReferentieStatus::Leeg:
    case ReferentieStatus::NietTeLezen:
    case ReferentieStatus::Beschadigd: p.gebruiker().meld(Soort::Fout, kBestandsFout); break;
    case ReferentieStatus::Gelezen: break;
    }
    if (u.Versie != 0.0) {
        p.BestandVersie = u.Versie;
    }
}

void LaadVerenigingen(Programma& p, const std::string& sysfilesMap,
                      const ReferentieInstellingen& instellingen) {
    // Read into a separate list, so that a missing file leaves the clubs already loaded as they
    // are.
    std::vector<THVerenigingen> nieuw;
    const ReferentieUitkomst u =
        LeesVerenigingenBestand(InMap(sysfilesMap, kVerenigingenBestand), nieuw);
    if (u.Status == ReferentieStatus::Ontbreekt) {
        return;
    }
    // Any other outcome replaces the clubs, even a failing one: a damaged file leaves the clubs
    // read before the damage, an unreadable one leaves none.
    p.Verenigingen = std::move(nieuw);
    if (u.Status != ReferentieStatus::Gelezen) {
        p.gebruiker().meld(Soort::Fout, VerenigingenCorruptMelding(instellingen));
    }
}

void LaadLedenlijst(Programma& p, const std::string& sysfilesMap,
                    const ReferentieInstellingen& instellingen) {
    std::vector<THDeelnemers> nieuw;
    std::string datum;
    const ReferentieUitkomst u =
        LeesLedenlijstBestand(InMap(sysfilesMap, kLedenBestand), nieuw, datum);
    if (u.Status == ReferentieStatus::Ontbreekt) {
        return;
    }
    // List and date are replaced together. If the opening record could not be read, both end up
    // empty.
    p.Ledenlijst = std::move(nieuw);
    p.LedenlijstDatum = datum;
    if (u.Status != ReferentieStatus::Gelezen) {
        p.gebruiker().meld(Soort::Fout, LedenlijstCorruptMelding(instellingen));
    }
}

// Falls back to `huidig` whenever no version can be found: an unreadable file, another extension,
// a header that is too short or a first line without a usable number.
double ReferentieVersie(Programma& p, const std::string& pad, double huidig) {
    const std::string naam = Bestandsnaam(pad);
    const std::string extensie = KleineExtensie(pad);
    // Only the header or the first line's number is needed.
    constexpr std::size_t kRegelBegin = 16;
    // Sixteen bytes are enough for the text file: BeginGetal refuses more than 9 digits, so
    // cutting the line there cannot turn a number that is too long into an accepted one.
    const GelezenBestand begin =
        LeesBestandsBegin(pad, extensie == ".csv" ? kRegelBegin : kKopGrootte);
    if (!begin.Gelezen()) {
        return huidig;
    }
    const std::string& inhoud = begin.Inhoud;
    if (extensie == ".csv") {
        const std::optional<int> versie = RegelEenVersie(inhoud);
        return versie ? *versie : huidig;
    }
    // The size check guarantees the 19 bytes read below, which matters because no LeesFout is
    // caught here.
    if (extensie != ".zdl" || inhoud.size() < kKopGrootte) {
        return huidig;
    }
    BinaireLezer lezer(inhoud);
    lezer.SlaOver(kTagGrootte);
    const double versie = lezer.LeesReal();
    if (naam == "sencompe1.zdl") {
        p.gebruiker().meld(Soort::Gewoon, KortsteGetal(versie));
    }
    return versie;
}

namespace {

// Changes A to Z only and leaves other bytes alone, so the result does not depend on the locale.
std::string KleineLetters(std::string tekst) {
    for (char& c : tekst) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return tekst;
}

} // namespace

std::string KleineBestandsnaam(const std::string& pad) {
    return KleineLetters(fs::path(pad).filename().string());
}

// The dot is part of the result, as in ".csv"; a name without an extension gives empty text.
std::string KleineExtensie(const std::string& pad) {
    return KleineLetters(fs::path(pad).extension().string());
}

// Without a format argument std::to_chars gives the shortest text that reads back as the same
// value: 32.0 becomes "32" and 32.5 becomes "32.5".
std::string KortsteGetal(double waarde) {
    char buffer[64];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, waarde);
    if (fout != std::errc()) {
        return "0";
    }
    // std::to_chars writes no closing zero, so the end pointer sets the length.
    return std::string(buffer, eind);
}

} // namespace zul
