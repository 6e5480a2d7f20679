#include "io/meetbestand.h"

#include <cerrno>
#include <cmath>

#include "io/referentie.h"
#include "model/chronoloog.h"

namespace zul {

namespace {

constexpr std::size_t kKopGrootte = 11;
constexpr std::size_t kKopMetVersie = kKopGrootte + 8;
constexpr std::size_t kMinCategorieBlok = kCategorieRecordGrootte + 4 + 4;
constexpr std::size_t kMinOnderdeelBlok = kMinOnderdeelRecord + 4 + 4 + 4;
constexpr std::size_t kMinPloegBlok = 41 + 4;
constexpr std::size_t kDeelnemerGrootte = 193;

const char* const kJuniorenCDTweedeDivisie[] = {
    "Jongens Junioren D 2e divisie",
    "Jongens Junioren C 2e divisie",
    "Meisjes Junioren C 2e divisie",
};

bool IsJuniorenCDTweedeDivisie(const TWedstrijd& w, const TCategorie& c) {
    if (!w.IsStandaardCompetitie() || w.CompetitieKeuze != 6) {
        return false;
    }
    for (const char* naam : kJuniorenCDTweedeDivisie) {
        if (c.Naam == naam) {
            return true;
        }
    }
    return false;
}

// A save hands the file to the system in blocks of this size, so that a
// large meet is never held a second time, as bytes, in memory.
constexpr std::size_t kSchrijfBlok = std::size_t{1} << 20;

void SchrijfKop(BinaireSchrijver& s) {
    s.SchrijfByte(8);
    for (char c : std::string_view("ORVA-ZUL")) {
        s.SchrijfByte(static_cast<std::uint8_t>(c));
    }
    s.SchrijfByte(0);
    s.SchrijfByte(0);
    s.SchrijfReal(kHuidigeVersie);
}

void SchrijfCategorieBlok(Programma& p, BinaireSchrijver& s, TCategorie& c, int index) {
    const TWedstrijd& w = *p.Wedstrijd;
    if (!w.IsCompetitie() && c.Ploegen.empty()) {
        c.VoegStandaardPloegToe(index);
        p.gebruiker().meld(Soort::Informatie, kFout234);
    }
    SchrijfCategorie(s, c);
    s.SchrijfAantal(c.Onderdelen.size());
    for (auto& o : c.Onderdelen) {
        if (o->IsMeerkamp == 1) {
            for (auto& sub : o->Onderdelen) {
                sub->IsMeerkamp = 1;
            }
        }
        SchrijfOnderdeelBlok(s, *o);
    }
    // The file keeps the old value until the next save.
    if (IsJuniorenCDTweedeDivisie(w, c)) {
        for (auto& o : c.Onderdelen) {
            VoorElkOnderdeelEnSub(*o, [](TOnderdeel& e) { e.TellendAantalDeelnemers = 1; });
        }
    }
    s.SchrijfAantal(c.Ploegen.size());
    for (const auto& ploeg : c.Ploegen) {
        SchrijfPloeg(s, *ploeg);
        s.SchrijfAantal(ploeg->Deelnemers.size());
        for (const auto& d : ploeg->Deelnemers) {
            SchrijfDeelnemer(s, *d);
        }
    }
}

// Header, meet and categories, with the writer's corrections to the model.
void SchrijfWedstrijdNaar(Programma& p, BinaireSchrijver& s, const Voortgang& voortgang) {
    TWedstrijd& w = *p.Wedstrijd;
    SchrijfKop(s);
    SchrijfWedstrijdRecord(s, w);
    s.SchrijfAantal(w.Categorieen.size());
    const int maximum = 2 * w.AantalCategorieen();
    for (std::size_t i = 0; i < w.Categorieen.size(); ++i) {
        SchrijfCategorieBlok(p, s, *w.Categorieen[i], static_cast<int>(i));
        if (voortgang) {
            voortgang(static_cast<int>(i) + 1, maximum);
        }
    }
}

// The meet into an open file, a block at a time; false, with errno set,
// when a write failed.
bool SchrijfWedstrijdIn(Programma& p, int fd, const Voortgang& voortgang) {
    int schrijfFout = 0;
    BinaireSchrijver s(
        [&](std::string_view blok) {
            if (SchrijfAlles(fd, blok)) {
                return true;
            }
            schrijfFout = errno;
            return false;
        },
        kSchrijfBlok);
    SchrijfWedstrijdNaar(p, s, voortgang);
    if (!s.Leeg()) {
        errno = schrijfFout;
        return false;
    }
    return true;
}

// Reads the teams of a category into a new, empty team list.
void LeesPloegen(Programma& p, BinaireLezer& lezer, double versie, TCategorie& c,
                 LeesResultaat& resultaat) {
    c.Ploegen.clear();
    const std::size_t aantal = lezer.LeesAantal();
    c.Ploegen.reserve(lezer.Reserveerbaar(aantal, kMinPloegBlok));
    for (std::size_t i = 0; i < aantal; ++i) {
        c.Ploegen.push_back(LeesPloeg(lezer, versie));
        TPloeg& ploeg = *c.Ploegen.back();
        const std::string ploegNummer = std::to_string(i);
        const std::size_t n = lezer.LeesAantal();
        ploeg.Deelnemers.reserve(lezer.Reserveerbaar(n, kDeelnemerGrootte));
        // Duplicates are dropped, each with its message, also from a team
        // that damage cuts short.
        auto laatDubbeleWeg = [&] {
            const int weg = VerwijderDubbeleStartnummers(ploeg.Deelnemers);
            resultaat.DubbeleDeelnemers += weg;
            for (int k = 0; k < weg; ++k) {
                p.gebruiker().meld(Soort::Informatie, kDeelnemerVerwijderd);
            }
        };
        try {
            for (std::size_t k = 0; k < n; ++k) {
                ploeg.Deelnemers.push_back(LeesDeelnemer(lezer, versie));
                ploeg.Deelnemers.back()->PloegNummer = ploegNummer;
            }
        } catch (const LeesFout&) {
            laatDubbeleWeg();
            throw;
        }
        laatDubbeleWeg();
    }
}

void LeesOnderdelen(BinaireLezer& lezer, double versie, bool wisSerieGegevens, TCategorie& c,
                    LeesTelling& telling) {
    const std::size_t aantal = lezer.LeesAantal();
    c.Onderdelen.reserve(lezer.Reserveerbaar(aantal, kMinOnderdeelBlok));
    for (std::size_t i = 0; i < aantal; ++i) {
        c.Onderdelen.push_back(LeesOnderdeelRecord(lezer, versie, nullptr));
        TOnderdeel& o = *c.Onderdelen.back();
        if (wisSerieGegevens) {
            o.SamenvoegenCategorie = -1;
            o.SamenvoegenOnderdeel = -1;
            o.SamenvoegenSubOnderdeel = -1;
            o.AantalGroepen = -1;
        }
        LeesOnderdeelSecties(lezer, versie, o, false, &telling);
    }
}

// Reads everything after the header into p.Wedstrijd; throws LeesFout.
void LeesInhoud(Programma& p, BinaireLezer& lezer, double versie, const Voortgang& voortgang,
                LeesResultaat& resultaat) {
    TWedstrijd& w = *p.Wedstrijd;
    LeesWedstrijdRecord(lezer, versie, w);
    const bool wisSerieGegevens = AfgerondeVersie(versie) == 31 && w.WedstrijdType == 1;
    const std::size_t aantal = lezer.LeesAantal();
    // A count the rest cannot hold shows progress against what can be there.
    const std::size_t past = lezer.Reserveerbaar(aantal, kMinCategorieBlok);
    w.Categorieen.reserve(past);
    const int maximum = static_cast<int>(past);
    for (std::size_t i = 0; i < aantal; ++i) {
        w.Categorieen.push_back(LeesCategorie(lezer, versie));
        TCategorie& c = *w.Categorieen.back();
        LeesOnderdelen(lezer, versie, wisSerieGegevens, c, resultaat.Telling);
        LeesPloegen(p, lezer, versie, c, resultaat);
        if (voortgang) {
            voortgang(static_cast<int>(i) + 1, maximum);
        }
    }
}

std::string BeschadigdTekst(const LeesFout& fout) {
    return std::string(kBestandBeschadigd) + ": " + LeesFoutOmschrijving(fout.soort()) +
           " (bij byte " + std::to_string(fout.positie()) +
           "). Het inlezen is gestopt; wat tot daar gelezen is, staat in het programma. Sla de "
           "wedstrijd onder een andere naam op, zodat het bestand zelf bewaard blijft.";
}

// Parses the meet into p.Wedstrijd, which NieuweWedstrijd has just made.
// True when the whole meet was read; otherwise the status says why and
// Melding holds the message, which the caller shows.
bool LeesMeet(Programma& p, std::string_view bytes, const LeesOpties& opties,
              LeesResultaat& resultaat) {
    if (bytes.empty()) {
        resultaat.Status = LeesStatus::Leeg;
        resultaat.Melding = kBestandLeeg;
        return false;
    }
    BinaireLezer lezer(bytes);
    try {
        lezer.SlaOver(kKopGrootte);
        const std::size_t versiePositie = lezer.Positie();
        const double versie = lezer.LeesReal();
        if (std::isnan(versie)) {
            throw LeesFout(LeesFoutSoort::Ongeldig, versiePositie);
        }
        p.BestandVersie = versie;
        const int v = AfgerondeVersie(versie);
        if (v > static_cast<int>(kHuidigeVersie)) {
            p.gebruiker().meld(Soort::Informatie, kNieuwereVersie);
        }
        if (v < kOudsteVersie) {
            p.gebruiker().meld(Soort::Informatie, kOudeBetaversie);
            resultaat.Status = LeesStatus::NietOndersteund;
            resultaat.Melding = kOudeBetaversie;
            return false;
        }
        LeesInhoud(p, lezer, versie, opties.voortgang, resultaat);
        resultaat.BytesNaHetEinde = lezer.Rest();
        return true;
    } catch (const LeesFout& fout) {
        resultaat.Status = LeesStatus::Beschadigd;
        resultaat.Positie = fout.positie();
        resultaat.Melding = BeschadigdTekst(fout);
        return false;
    }
}

// Only a meet read whole gets its file name, just before the repairs
// (some of which save); a failed load shows its message while the meet
// still has no file a save could overwrite.
void RondLezenAf(Programma& p, LeesResultaat& resultaat, bool heel, const std::string& pad,
                 const LeesOpties& opties) {
    if (heel) {
        p.BestandsNaam = pad;
        // A newer program's file is not rewritten in this version behind the
        // user's back: the repairs that save leave it alone.
        HerstelOpties herstel = opties.herstel;
        herstel.Opslaan =
            herstel.Opslaan && AfgerondeVersie(p.BestandVersie) <= static_cast<int>(kHuidigeVersie);
        resultaat.Herstel = HerstelNaLezen(p, herstel, opties.herstelVoortgang);
    } else {
        p.BestandsNaam.clear();
        // The old-version message was shown when the version was read.
        if (resultaat.Status != LeesStatus::NietOndersteund) {
            p.gebruiker().meld(Soort::Fout, resultaat.Melding);
        }
    }
    p.BestandGeladen = 1;
    BouwChronoloog(p);
}

// Whether the header alone settles the load: too short to hold it, or a
// version that is damage or no longer supported. The rest of such a file
// is never read.
bool KopBeslist(std::string_view kop) {
    if (kop.size() < kKopMetVersie) {
        return true;
    }
    BinaireLezer lezer(kop);
    lezer.SlaOver(kKopGrootte);
    const double versie = lezer.LeesReal();
    return std::isnan(versie) || AfgerondeVersie(versie) < kOudsteVersie;
}

LeesResultaat NietTeLezen(Programma& p, const InvoerBestand& bestand, const std::string& pad,
                          std::string_view bytes, const LeesOpties& opties) {
    LeesResultaat resultaat;
    const std::string oorzaak = LeesOorzaak(bestand.Status(), bestand.Fout());
    if (bestand.Status() != BestandStatus::Leesfout) {
        resultaat.Status = LeesStatus::NietTeOpenen;
        resultaat.Melding = "Het bestand " + pad + " kan niet worden geopend: " + oorzaak + ".";
        RondLezenAf(p, resultaat, false, pad, opties);
        return resultaat;
    }
    // What came before the error stays, as after damage.
    LeesMeet(p, bytes, opties, resultaat);
    resultaat.Status = LeesStatus::Leesfout;
    resultaat.Positie = bytes.size();
    resultaat.Melding = "Invoer-/uitvoerfout bij het lezen van " + pad + " (bij byte " +
                        std::to_string(bytes.size()) + "): " + oorzaak +
                        ". Het inlezen is gestopt; wat tot daar gelezen is, staat in het "
                        "programma.";
    RondLezenAf(p, resultaat, false, pad, opties);
    return resultaat;
}

} // namespace

std::string OpslaanMisluktTekst(std::string_view bestandsNaam) {
    std::string t = "Het opslaan is misluk. maak een kopie van de bakup-file <";
    t += bestandsNaam;
    t += ".bak> en open deze vervolgens";
    return t;
}

std::string OpslaanMisluktTekst(std::string_view bestandsNaam, std::string_view oorzaak) {
    std::string t = OpslaanMisluktTekst(bestandsNaam);
    t += " (oorzaak: ";
    t += oorzaak;
    t += ")";
    return t;
}

std::string BackupMisluktTekst(std::string_view bestandsNaam, std::string_view oorzaak) {
    std::string t = "De wedstrijd is opgeslagen in ";
    t += bestandsNaam;
    t += ", maar de bakup-file <";
    t += bestandsNaam;
    t += ".bak> kon niet worden gemaakt (oorzaak: ";
    t += oorzaak;
    t += ").";
    return t;
}

std::string WedstrijdBytes(Programma& p, const Voortgang& voortgang) {
    BinaireSchrijver s;
    SchrijfWedstrijdNaar(p, s, voortgang);
    return s.Neem();
}

bool SchrijfWedstrijd(Programma& p, const std::string& pad, const Voortgang& voortgang) {
    if (!p.Wedstrijd) {
        return false;
    }
    int fout = 0;
    bool geschreven = false;
    try {
        geschreven = SchrijfBestandVeiligDoor(
            pad, [&](int fd) { return SchrijfWedstrijdIn(p, fd, voortgang); }, &fout);
    } catch (const std::bad_alloc&) {
        p.gebruiker().meld(Soort::Gewoon, OpslaanMisluktTekst(pad, "onvoldoende geheugen"));
        return false;
    } catch (const std::exception& e) {
        p.gebruiker().meld(Soort::Gewoon, OpslaanMisluktTekst(pad, e.what()));
        return false;
    }
    // The backup is only attempted when the file itself was written.
    if (!geschreven) {
        p.gebruiker().meld(Soort::Gewoon, OpslaanMisluktTekst(pad, FoutOorzaak(fout)));
        return false;
    }
    // The backup is the file just written, copied; the meet itself is safe
    // on disk, so a failed backup leaves the save standing, and the user
    // must know that the backup is missing or older.
    if (!SchrijfBestandVeiligDoor(
            pad + ".bak", [&](int fd) { return KopieerNaar(pad, fd); }, &fout)) {
        p.gebruiker().meld(Soort::Waarschuwing, BackupMisluktTekst(pad, FoutOorzaak(fout)));
    }
    if (voortgang) {
        const int maximum = 2 * p.Wedstrijd->AantalCategorieen();
        voortgang(maximum, maximum);
    }
    p.PaginaWijziging = 0;
    p.Gewijzigd = 0;
    return true;
}

LeesResultaat LeesWedstrijdUitBytes(Programma& p, std::string_view bytes,
                                    const LeesOpties& opties) {
    p.NieuweWedstrijd();
    LeesResultaat resultaat;
    const bool heel = LeesMeet(p, bytes, opties, resultaat);
    RondLezenAf(p, resultaat, heel, std::string(), opties);
    return resultaat;
}

LeesResultaat LeesWedstrijd(Programma& p, const std::string& pad, const LeesOpties& opties) {
    // A fresh meet has no file name: nothing of the old meet's file is
    // saved over while this one is read.
    p.NieuweWedstrijd();
    InvoerBestand bestand(pad);
    std::string bytes;
    if (bestand.Lees(kKopMetVersie, bytes) && !KopBeslist(bytes)) {
        bestand.LeesRest(kGrootsteBestand, bytes);
    }
    if (!bestand.Goed()) {
        return NietTeLezen(p, bestand, pad, bytes, opties);
    }
    LeesResultaat resultaat;
    const bool heel = LeesMeet(p, bytes, opties, resultaat);
    RondLezenAf(p, resultaat, heel, pad, opties);
    return resultaat;
}

bool Opslaan(Programma& p, const KiesBestandsNaam& kies, const Voortgang& voortgang) {
    if (!p.BestandsNaam.empty()) {
        return SchrijfWedstrijd(p, p.BestandsNaam, voortgang);
    }
    if (!kies) {
        return false;
    }
    const auto naam = kies();
    return naam.has_value() && OpslaanAls(p, *naam, voortgang);
}

bool OpslaanAls(Programma& p, const std::string& pad, const Voortgang& voortgang) {
    if (!SchrijfWedstrijd(p, pad, voortgang)) {
        return false;
    }
    p.BestandsNaam = pad;
    return true;
}

LeesResultaat Openen(Programma& p, const std::string& pad, const LeesOpties& opties) {
    p.SluitWedstrijd();
    LeesResultaat resultaat = LeesWedstrijd(p, pad, opties);
    p.Gewijzigd = 0;
    p.PaginaWijziging = 0;
    if (!opties.SysfilesMap.empty()) {
        LaadVerenigingen(p, opties.SysfilesMap);
        LaadLedenlijst(p, opties.SysfilesMap);
    }
    return resultaat;
}

} // namespace zul
