#include "io/meetbestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_set>

#include "io/referentie.h"
#include "model/chronoloog.h"

namespace zul {

namespace {

constexpr std::size_t kKopGrootte = 11;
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

// Reads the teams of a category into a new, empty team list.
void LeesPloegen(Programma& p, BinaireLezer& lezer, double versie, TCategorie& c,
                 LeesResultaat& resultaat) {
    c.Ploegen.clear();
    const std::size_t aantal = lezer.LeesAantal(kMinPloegBlok);
    for (std::size_t i = 0; i < aantal; ++i) {
        c.Ploegen.push_back(LeesPloeg(lezer, versie));
        TPloeg& ploeg = *c.Ploegen.back();
        const std::string ploegNummer = std::to_string(i);
        const std::size_t n = lezer.LeesAantal(kDeelnemerGrootte);
        std::unordered_set<std::int32_t> gezien;
        gezien.reserve(n);
        for (std::size_t k = 0; k < n; ++k) {
            auto d = LeesDeelnemer(lezer, versie);
            d->PloegNummer = ploegNummer;
            if (gezien.insert(d->Startnummer).second) {
                ploeg.Deelnemers.push_back(std::move(d));
            } else {
                ++resultaat.DubbeleDeelnemers;
                p.gebruiker().meld(Soort::Informatie, kDeelnemerVerwijderd);
            }
        }
    }
}

void LeesOnderdelen(BinaireLezer& lezer, double versie, bool wisSerieGegevens, TCategorie& c,
                    LeesTelling& telling) {
    const std::size_t aantal = lezer.LeesAantal(kMinOnderdeelBlok);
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
    const std::size_t aantal = lezer.LeesAantal(kMinCategorieBlok);
    const int maximum = static_cast<int>(aantal);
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

// The read proper, on a meet that NieuweWedstrijd has just created.
LeesResultaat LeesUitBytes(Programma& p, std::string_view bytes, const LeesOpties& opties) {
    LeesResultaat resultaat;
    BinaireLezer lezer(bytes);
    bool gelezen = false;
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
        } else {
            LeesInhoud(p, lezer, versie, opties.voortgang, resultaat);
            gelezen = true;
        }
    } catch (const LeesFout& fout) {
        resultaat.Status = LeesStatus::Beschadigd;
        resultaat.Positie = fout.positie();
        resultaat.Melding = BeschadigdTekst(fout);
        p.gebruiker().meld(Soort::Fout, resultaat.Melding);
    }
    if (gelezen) {
        resultaat.Herstel = HerstelNaLezen(p, opties.herstel);
    } else {
        p.BestandsNaam.clear();
    }
    p.BestandGeladen = 1;
    BouwChronoloog(p);
    return resultaat;
}

// The folder a file goes into; "." for a bare name.
std::filesystem::path MapVan(const std::filesystem::path& doel) {
    return doel.has_parent_path() ? doel.parent_path() : std::filesystem::path(".");
}

std::string TijdelijkeNaam(const std::filesystem::path& doel) {
    static std::atomic<unsigned> teller{0};
    const auto map = MapVan(doel);
    std::string naam = ".";
    naam += doel.filename().string();
    naam += ".tmp-";
    naam += std::to_string(::getpid());
    naam += '-';
    naam += std::to_string(teller.fetch_add(1));
    return (map / naam).string();
}

bool SchrijfAlles(int fd, std::string_view inhoud) {
    while (!inhoud.empty()) {
        const ssize_t n = ::write(fd, inhoud.data(), inhoud.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        inhoud.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void SynchroniseerMap(const std::filesystem::path& doel) {
    const auto map = MapVan(doel);
    const int fd = ::open(map.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string OpslaanMisluktTekst(std::string_view bestandsNaam) {
    std::string t = "Het opslaan is misluk. maak een kopie van de bakup-file <";
    t += bestandsNaam;
    t += ".bak> en open deze vervolgens";
    return t;
}

std::string WedstrijdBytes(Programma& p, const Voortgang& voortgang) {
    BinaireSchrijver s;
    SchrijfKop(s);
    TWedstrijd& w = *p.Wedstrijd;
    SchrijfWedstrijdRecord(s, w);
    s.SchrijfAantal(w.Categorieen.size());
    const int maximum = 2 * w.AantalCategorieen();
    for (std::size_t i = 0; i < w.Categorieen.size(); ++i) {
        SchrijfCategorieBlok(p, s, *w.Categorieen[i], static_cast<int>(i));
        if (voortgang) {
            voortgang(static_cast<int>(i) + 1, maximum);
        }
    }
    return s.Data();
}

bool SchrijfWedstrijd(Programma& p, const std::string& pad, const Voortgang& voortgang) {
    if (!p.Wedstrijd) {
        return false;
    }
    std::string inhoud;
    try {
        inhoud = WedstrijdBytes(p, voortgang);
    } catch (const std::exception&) {
        p.gebruiker().meld(Soort::Gewoon, OpslaanMisluktTekst(pad));
        return false;
    }
    // The backup is only attempted when the file itself was written.
    if (!SchrijfBestandVeilig(pad, inhoud) || !SchrijfBestandVeilig(pad + ".bak", inhoud)) {
        p.gebruiker().meld(Soort::Gewoon, OpslaanMisluktTekst(pad));
        return false;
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
    return LeesUitBytes(p, bytes, opties);
}

LeesResultaat LeesWedstrijd(Programma& p, const std::string& pad, const LeesOpties& opties) {
    p.NieuweWedstrijd();
    const auto bytes = LeesHeelBestand(pad);
    if (!bytes) {
        LeesResultaat resultaat;
        resultaat.Status = LeesStatus::NietTeOpenen;
        resultaat.Melding = "Het bestand " + pad + " kan niet worden geopend.";
        p.gebruiker().meld(Soort::Fout, resultaat.Melding);
        BouwChronoloog(p);
        return resultaat;
    }
    p.BestandsNaam = pad;
    return LeesUitBytes(p, *bytes, opties);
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

bool SchrijfBestandVeilig(const std::string& pad, std::string_view inhoud) {
    namespace fs = std::filesystem;
    if (pad.empty() || fs::path(pad).filename().empty()) {
        return false;
    }
    // A linked meet file is replaced where the link points, not the link.
    std::error_code fout;
    const fs::path doel = fs::is_symlink(pad, fout) ? fs::canonical(pad, fout) : fs::path(pad);
    if (doel.empty()) {
        return false;
    }
    const std::string doelNaam = doel.string();
    // A read-only meet file is not replaced behind the user's back.
    mode_t modus = 0666;
    struct stat info {};
    if (::stat(doelNaam.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || ::access(doelNaam.c_str(), W_OK) != 0) {
            return false;
        }
        modus = info.st_mode & 07777;
    }
    const std::string tijdelijk = TijdelijkeNaam(doel);
    const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
    if (fd < 0) {
        return false;
    }
    bool goed = SchrijfAlles(fd, inhoud) && ::fsync(fd) == 0;
    goed = (::close(fd) == 0) && goed;
    if (!goed || ::rename(tijdelijk.c_str(), doelNaam.c_str()) != 0) {
        ::unlink(tijdelijk.c_str());
        return false;
    }
    SynchroniseerMap(doel);
    return true;
}

std::optional<std::string> LeesHeelBestand(const std::string& pad) {
    std::error_code fout;
    if (!std::filesystem::is_regular_file(pad, fout)) {
        return std::nullopt;
    }
    std::ifstream in(pad, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string inhoud((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return inhoud;
}

} // namespace zul
