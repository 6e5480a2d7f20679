/*
 * Parses two kinds of entry file and places their athletes in the open meet. A .zim is first read
 * whole into a ZimBestand, so the meet is touched only once the file has proved readable;
 * PlaatsZimAtleet then handles its athletes one by one. A .zii is worked off line by line: a bad
 * line is logged and skipped while earlier lines stay in. Both take free numbers from one
 * Startnummers table per import, which has to be told of each number handed out, and both put new
 * participants in team 0 of their category.
 */
#include "io/import.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "basis/binair.h"
#include "io/bestand.h"
#include "io/meetbestand.h"
#include "io/records.h"
#include "io/referentie.h"
#include "model/deelnemerinvoer.h"

namespace zul {

namespace {

// A text field of width n takes n + 1 bytes in this layout, so the name of width 10 that ZimBytes
// writes first fills bytes 0 to 10 and the version starts at 11.
constexpr std::size_t kZimVersiePositie = 11;

// The numbers the meet holds, kept up to date while importing, so that
// each free number is found without walking the whole meet again.
class Startnummers {
  public:
    explicit Startnummers(const TWedstrijd& w) : bezet_(kHoogsteStartnummer + 1, false) {
        for (const auto& c : w.Categorieen) {
            for (const auto& t : c->Ploegen) {
                for (const auto& d : t->Deelnemers) {
                    Neem(d->Startnummer);
                }
            }
        }
    }
    // Nothing is reserved here: until Neem is called, each call returns the same number. Gaps are
    // filled first, so with 1, 2 and 4 taken the answer is 3.
    std::int32_t Vrij() const {
        for (std::int32_t s = 1; s <= kHoogsteStartnummer; ++s) {
            if (!bezet_[static_cast<std::size_t>(s)]) {
                return s;
            }
        }
        return -1;
    }
    // Numbers outside 0 to 9999 are passed over, since they have no slot and indexing with them
    // would go outside the vector.
    void Neem(std::int32_t s) {
        if (s >= 0 && s <= kHoogsteStartnummer) {
            bezet_[static_cast<std::size_t>(s)] = true;
        }
    }

  private:
    std::vector<bool> bezet_;
};

// The team number an entry carries: relays of an open meet belong to no
// team, as when the participants page enters them.
std::int32_t InschrijfPloegNummer(const TWedstrijd& w, const TOnderdeel& o) {
    return o.IsEstafette() && !w.IsCompetitie() ? -1 : 0;
}

std::string GeenPloegTekst(std::string_view categorie) {
    return "Categorie " + std::string(categorie) +
           " heeft geen ploeg om deelnemers in op te nemen, deelnemer wordt genegeerd.";
}

std::string GeenStartnummerTekst() {
    return "Er is geen vrij startnummer meer (tot en met " + std::to_string(kHoogsteStartnummer) +
           "), deelnemer wordt genegeerd.";
}

std::string DubbelTekst(std::int32_t s, std::string_view onderdeel) {
    return "Deelnemer " + std::to_string(s) + " staat al ingeschreven voor " +
           std::string(onderdeel) + ", de dubbele inschrijving wordt genegeerd.";
}

// Reads one record of 31 + 4 + 11 + 1 + 31 + 3 * 31 + 3 * 11 = 204 bytes, which is
// kZimAtleetGrootte. The order and widths have to stay equal to those in ZimBytes, because the
// fields carry no names and one wrong width shifts all that follows.
ZimAtleet LeesZimAtleet(BinaireLezer& lezer) {
    ZimAtleet a;
    a.Achternaam = lezer.LeesTekst(30);
    a.Licentienummer = lezer.LeesInt32();
    a.Geboortedatum = lezer.LeesTekst(10);
    a.Geslacht = lezer.LeesByte() == 0 ? 0 : 1;
    a.Categorie = lezer.LeesTekst(30);
    for (auto& o : a.Onderdelen) {
        o = lezer.LeesTekst(30);
    }
    for (auto& b : a.BestePrestaties) {
        b = lezer.LeesTekst(10);
    }
    return a;
}

// Puts the filled event slots in one log line, each with the performance of the same index: 60m
// and 100m with 8.10 and 12.90 give "60m(8.10) 100m(12.90) " after the opening words.
std::string ZimInschrijvingen(const ZimAtleet& a) {
    std::string tekst = "Atleet had ingeschreven voor: ";
    for (std::size_t k = 0; k < a.Onderdelen.size(); ++k) {
        if (!a.Onderdelen[k].empty()) {
            tekst += a.Onderdelen[k] + "(" + a.BestePrestaties[k] + ") ";
        }
    }
    return tekst;
}

std::string ZimFout(const ZimAtleet& a, std::string_view soort, std::string_view naam) {
    return "ERROR: Atleet met licnr: " + std::to_string(a.Licentienummer) +
           " Foutcode: " + std::string(soort) + ": " + std::string(naam) +
           " bestaat niet in huidige ZUL setup";
}

// Does the checks that can refuse the athlete before creating anything, so a refusal leaves the
// meet as it was and only adds the reason and the entries to the log. After that, an unknown or
// double event costs only that event, not the athlete.
void PlaatsZimAtleet(Programma& p, const ZimAtleet& a, const std::string& club,
                     Startnummers& nummers, std::vector<std::string>& log, bool& toegevoegd) {
    TWedstrijd& w = *p.Wedstrijd;
    // Only looked up here; the number counts as taken at Neem further down, so a refused athlete
    // uses none.
    const std::int32_t s = nummers.Vrij();
    TCategorie* c = w.Categorie(w.IndexCategorie(a.Categorie));
    if (c == nullptr) {
        log.push_back(ZimFout(a, "Categorie", a.Categorie));
        log.push_back(ZimInschrijvingen(a));
        return;
    }
    if (s < 0) {
        log.push_back(GeenStartnummerTekst());
        log.push_back(ZimInschrijvingen(a));
        return;
    }
    TPloeg* ploeg = c->Ploeg(0);
    if (ploeg == nullptr) {
        log.push_back(GeenPloegTekst(c->Naam.view()));
        log.push_back(ZimInschrijvingen(a));
        return;
    }
    auto d = std::make_unique<TDeelnemer>(s);
    d->Categorie = a.Categorie;
    d->Vereniging = club;
    d->PloegNummer = "0";
    d->AantalOnderdelen = 0;
    // Licence number 0 is not looked up. When a member is found, name, sex and birth date come
    // from the member list and those in the file are ignored.
    const THDeelnemers* lid =
        a.Licentienummer != 0 ? ZoekLid(p.Ledenlijst, std::to_string(a.Licentienummer)) : nullptr;
    if (lid != nullptr) {
        d->Voornaam = lid->Voornaam;
        d->Tussenvoegsels = lid->Tussenvoegsels;
        d->Achternaam = lid->Achternaam;
        d->Geslacht = lid->Geslacht;
        d->Geboortedatum = lid->Geboortedatum;
    } else {
        d->Achternaam = a.Achternaam;
        d->Geslacht = a.Geslacht;
        d->Geboortedatum = a.Geboortedatum;
    }
    // The pointer is moved into the team on the next line and d is empty after it, so the event
    // loop needs this reference to raise the count.
    TDeelnemer& deelnemer = *d;
    ploeg->VoegDeelnemerToe(std::move(d));
    nummers.Neem(s);
    toegevoegd = true;

    for (std::size_t k = 0; k < a.Onderdelen.size(); ++k) {
        const std::string& naam = a.Onderdelen[k];
        if (naam.empty()) {
            continue;
        }
        TOnderdeel* o = c->Onderdeel(c->IndexOnderdeel(naam));
        if (o == nullptr) {
            log.push_back(ZimFout(a, "Onderdeel", naam));
            log.push_back("Atleet had ingeschreven voor: " + naam + "(" + a.BestePrestaties[k] +
                          ") ");
            continue;
        }
        // The same event twice would give the number two entries in it.
        if (o->ZoekPrestatie(s) >= 0) {
            log.push_back(DubbelTekst(s, naam));
            continue;
        }
        deelnemer.AantalOnderdelen = AantalAlsByte(deelnemer.AantalOnderdelen + 1);
        o->SchrijfIn(s, InschrijfPloegNummer(w, *o)).BestePrestatie = a.BestePrestaties[k];
    }
}

// ---- .zii

std::vector<std::string_view> Splits(std::string_view regel, char teken) {
    // The parts are views into the given text, which must outlive them. Empty parts are kept, so
    // that field positions hold: "a;;b" gives three parts, "a;" gives two and an empty text gives
    // one.
    std::vector<std::string_view> delen;
    std::size_t begin = 0;
    while (true) {
        const std::size_t eind = regel.find(teken, begin);
        if (eind == std::string_view::npos) {
            delen.push_back(regel.substr(begin));
            return delen;
        }
        delen.push_back(regel.substr(begin, eind - begin));
        begin = eind + 1;
    }
}

bool IsCijfers(std::string_view t) {
    return !t.empty() &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "2012-03-04" becomes "04-03-2012"; any other text is kept as it is (a
// birth date may also hold an age or a year).
std::string ZiiDatum(std::string_view t) {
    if (t.size() == 10 && t[4] == '-' && t[7] == '-' && IsCijfers(t.substr(0, 4)) &&
        IsCijfers(t.substr(5, 2)) && IsCijfers(t.substr(8, 2))) {
        return std::string(t.substr(8, 2)) + "-" + std::string(t.substr(5, 2)) + "-" +
               std::string(t.substr(0, 4));
    }
    return std::string(t);
}

// An empty field is 0; nullopt when the field is no number of the range.
std::optional<std::int32_t> ZiiGetal(std::string_view t) {
    if (TrimView(t).empty()) {
        return 0;
    }
    const auto n = LeesGeheelGetal(t);
    // The range is tested before the cast, so the value fits 32 bits: 99999999 passes, 100000000
    // gives nullopt.
    if (!n || *n < 0 || *n > 99999999) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*n);
}

std::string OnleesbaarTekst(std::size_t regel, std::string_view waarom) {
    return "Regel " + std::to_string(regel) + " kan niet worden gelezen (" + std::string(waarom) +
           "), de regel wordt overgeslagen.";
}

} // namespace

ZimGelezen LeesZimBytes(std::string_view bytes) {
    ZimGelezen g;
    BinaireLezer lezer(bytes);
    try {
        lezer.SlaOver(kZimVersiePositie);
        const double versie = lezer.LeesReal();
        // A NaN has no whole number to round to, so it is thrown as a fault of its own and ends in
        // the same handler as a short file.
        if (std::isnan(versie)) {
            throw LeesFout(LeesFoutSoort::Ongeldig, kZimVersiePositie);
        }
        g.Bestand.Versie = versie;
        const int v = AfgerondeVersie(versie);
        g.NieuwereVersie = v > static_cast<int>(kHuidigeVersie);
        if (v < kOudsteVersie) {
            g.Status = ZimStatus::NietOndersteund;
            g.Melding = kOudeBetaversie;
            return g;
        }
        g.Bestand.Afzender = lezer.LeesTekst(30);
        // These two texts are not used, but reading them moves the position on to the club code;
        // ZimBytes leaves them empty.
        lezer.LeesTekst(10);
        lezer.LeesTekst(25);
        g.Bestand.Vereniging = lezer.LeesTekst(5);
        const std::size_t aantal = lezer.LeesAantal();
        g.Bestand.Atleten.reserve(lezer.Reserveerbaar(aantal, kZimAtleetGrootte));
        for (std::size_t i = 0; i < aantal; ++i) {
            g.Bestand.Atleten.push_back(LeesZimAtleet(lezer));
        }
    } catch (const LeesFout& fout) {
        g.Status = ZimStatus::Beschadigd;
        // Athletes read before the fault are dropped too, so that no caller can import half a
        // list.
        g.Bestand.Atleten.clear();
        g.Melding = std::string(kBestandBeschadigd) + ": " + LeesFoutOmschrijving(fout.soort()) +
                    " (bij byte " + std::to_string(fout.positie()) + "). Er is niets geïmporteerd.";
    }
    return g;
}

// Counterpart of LeesZimBytes: a change of order or width has to be made in both. The head takes
// 97 bytes and each athlete 204, so two athletes make 505.
std::string ZimBytes(const ZimBestand& bestand) {
    BinaireSchrijver s;
    s.SchrijfTekst("ORVA-ZUL", 10);
    s.SchrijfReal(bestand.Versie);
    s.SchrijfTekst(bestand.Afzender, 30);
    s.SchrijfTekst("", 10);
    s.SchrijfTekst("", 25);
    s.SchrijfTekst(bestand.Vereniging, 5);
    s.SchrijfAantal(bestand.Atleten.size());
    for (const ZimAtleet& a : bestand.Atleten) {
        s.SchrijfTekst(a.Achternaam, 30);
        s.SchrijfInt32(a.Licentienummer);
        s.SchrijfTekst(a.Geboortedatum, 10);
        s.SchrijfByte(a.Geslacht);
        s.SchrijfTekst(a.Categorie, 30);
        for (const auto& o : a.Onderdelen) {
            s.SchrijfTekst(o, 30);
        }
        for (const auto& b : a.BestePrestaties) {
            s.SchrijfTekst(b, 10);
        }
    }
    return s.Neem();
}

std::int32_t VrijStartnummer(const TWedstrijd& w) { return Startnummers(w).Vrij(); }

bool ImporteerZim(Programma& p, std::string_view bytes, std::vector<std::string>& log) {
    const ZimGelezen gelezen = LeesZimBytes(bytes);
    // The version is judged before the athletes are read, so a newer file that also turns out
    // damaged shows both this notice and the error.
    if (gelezen.NieuwereVersie) {
        p.gebruiker().meld(Soort::Informatie, kNieuwereVersie);
    }
    if (gelezen.Status == ZimStatus::NietOndersteund) {
        p.gebruiker().meld(Soort::Informatie, gelezen.Melding);
        log.push_back(gelezen.Melding);
        return false;
    }
    if (gelezen.Status == ZimStatus::Beschadigd) {
        p.gebruiker().meld(Soort::Fout, gelezen.Melding);
        log.push_back(gelezen.Melding);
        return false;
    }
    const ZimBestand& f = gelezen.Bestand;
    std::string club = VerenigingVanCode(p.Verenigingen, f.Vereniging);
    if (club.empty()) {
        club = f.Vereniging;
    }
    Startnummers nummers(*p.Wedstrijd);
    bool toegevoegd = false;
    for (const ZimAtleet& a : f.Atleten) {
        PlaatsZimAtleet(p, a, club, nummers, log, toegevoegd);
    }
    log.push_back(kImportVoltooid);
    if (toegevoegd) {
        p.Gewijzigd = 1;
    }
    return toegevoegd;
}

// The fields of a line are, from 0: start number, category, event, licence number, first name,
// name prefix, surname, birth date, club and best performance. A person with two events has two
// lines, and the second can find the participant that the first one added.
bool ImporteerZii(Programma& p, std::string_view tekst, std::vector<std::string>& log) {
    // Files from other programs come as UTF-8 or, as older ones, in
    // Windows-1252.
    if (tekst.substr(0, 3) == "\xEF\xBB\xBF") {
        tekst.remove_prefix(3);
    }
    // Lines and fields below are views into this string, so it has to live until the loop is done.
    const std::string inhoud = Utf8OfWindows1252(tekst);
    TWedstrijd& w = *p.Wedstrijd;
    Startnummers nummers(w);
    bool toegevoegd = false;
    const auto regels = Splits(inhoud, '\n');
    for (std::size_t i = 2; i < regels.size(); ++i) {
        const std::size_t regelNummer = i + 1;
        std::string_view regel = regels[i];
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        if (TrimView(regel).empty()) {
            continue;
        }
        const auto v = Splits(regel, ';');
        if (v.size() < 10) {
            log.push_back(OnleesbaarTekst(regelNummer, "te weinig velden"));
            continue;
        }
        const auto startnummer = ZiiGetal(v[0]);
        if (!startnummer) {
            log.push_back(OnleesbaarTekst(regelNummer, "het startnummer is geen getal"));
            continue;
        }
        const auto licentie = ZiiGetal(v[3]);
        if (!licentie) {
            log.push_back(OnleesbaarTekst(regelNummer, "het licentienummer is geen getal"));
            continue;
        }
        const std::string categorie(v[1]);
        const std::string onderdeel(v[2]);
        const std::string datum = ZiiDatum(v[7]);
        // A result of 0 or higher is the start number of a participant already in the meet, who
        // then gets only a new entry; otherwise a free number is looked up, and its -1 is dealt
        // with below.
        const std::int32_t gevonden =
            w.ZoekDeelnemer(*licentie, *startnummer, datum, v[6], v[5], v[4]);
        const std::int32_t s = gevonden >= 0 ? gevonden : nummers.Vrij();
        const std::string deelnemer = " komt niet voor in het ZUL-setup bestand, deelnemer wordt "
                                      "genegeerd. Dit is deelnemer: " +
                                      std::string(v[4]) + " " + std::string(v[5]) + " " +
                                      std::string(v[6]) + " " + categorie + " " + onderdeel;
        TCategorie* c = w.Categorie(w.IndexCategorie(categorie));
        if (c == nullptr) {
            log.push_back("Categorie " + categorie + deelnemer);
            continue;
        }
        TOnderdeel* o = c->Onderdeel(c->IndexOnderdeel(onderdeel));
        if (o == nullptr) {
            log.push_back("Onderdeel " + onderdeel + deelnemer);
            continue;
        }
        if (s < 0) {
            log.push_back(GeenStartnummerTekst());
            continue;
        }
        TPloeg* ploeg = c->Ploeg(0);
        // A missing team stops only a new participant, who has to be put somewhere; a known one
        // already has a place.
        if (gevonden < 0 && ploeg == nullptr) {
            log.push_back(GeenPloegTekst(categorie));
            continue;
        }
        if (o->ZoekPrestatie(s) >= 0) {
            log.push_back(DubbelTekst(s, onderdeel));
            continue;
        }
        // The entry is written before a new participant exists in the team. That works because
        // each reason to refuse the line has been tested by now.
        o->SchrijfIn(s, InschrijfPloegNummer(w, *o)).BestePrestatie = std::string(v[9]);
        toegevoegd = true;
        if (gevonden >= 0) {
            TDeelnemer* d = ploeg != nullptr ? ploeg->Deelnemer(ploeg->IndexDeelnemer(s)) : nullptr;
            if (d != nullptr) {
                d->AantalOnderdelen = AantalAlsByte(d->AantalOnderdelen + 1);
            } else {
                p.gebruiker().meld(Soort::Gewoon, std::to_string(s));
            }
            continue;
        }
        auto d = std::make_unique<TDeelnemer>(s);
        d->Categorie = categorie;
        d->Vereniging = std::string(v[8]);
        d->Voornaam = std::string(v[4]);
        d->Tussenvoegsels = std::string(v[5]);
        d->Achternaam = std::string(v[6]);
        d->Licentienummer = *licentie;
        d->Geboortedatum = datum;
        // No field holds the sex, so it follows from the second letter of the category: Jongens
        // and Mannen give 1, Meisjes and Vrouwen give 0. The size test keeps the index inside a
        // shorter name.
        d->Geslacht = categorie.size() > 1 && (categorie[1] == 'o' || categorie[1] == 'a') ? 1 : 0;
        d->AantalOnderdelen = 1;
        d->PloegNummer = "0";
        ploeg->VoegDeelnemerToe(std::move(d));
        nummers.Neem(s);
    }
    log.push_back(kImportVoltooid);
    if (toegevoegd) {
        p.Gewijzigd = 1;
    }
    return toegevoegd;
}

// The content is read whole into b first; both importers get a view of it, so b has to stay alive
// until they return.
bool ImporteerBestand(Programma& p, const std::string& pad, std::vector<std::string>& log) {
    const GelezenBestand b = LeesBestand(pad);
    if (!b.Gelezen()) {
        const std::string melding = "Het importbestand " + pad +
                                    " kan niet worden gelezen: " + LeesOorzaak(b.Status, b.Fout) +
                                    ". Er is niets geïmporteerd.";
        p.gebruiker().meld(Soort::Fout, melding);
        log.push_back(melding);
        return false;
    }
    if (KleineExtensie(pad) == ".zim") {
        return ImporteerZim(p, b.Inhoud, log);
    }
    return ImporteerZii(p, b.Inhoud, log);
}

} // namespace zul
