// Putting a downloaded file in place: a reference file only when its own
// reader accepts it, the program file only with the maker's signature, and
// never by writing into the file that is in use.

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "io/bestand.h"
#include "io/referentie.h"
#include "update/updatekern.h"

namespace zul {

namespace fs = std::filesystem;

namespace {

enum class BestandSoort { Geen, Catalogus, OnderdelenCatalogus, CompetitieCatalogus, Verenigingen, Leden };

BestandSoort SoortVan(const std::string& naam) {
    if (naam == kCategorieenBestand) {
        return BestandSoort::Catalogus;
    }
    if (naam == kOnderdelenBestand || naam == kIndoorOnderdelenBestand) {
        return BestandSoort::OnderdelenCatalogus;
    }
    if (naam == kVerenigingenBestand) {
        return BestandSoort::Verenigingen;
    }
    if (naam == kLedenBestand) {
        return BestandSoort::Leden;
    }
    for (int keuze = 1; keuze <= 6; ++keuze) {
        const char* bestand = CompetitieCatalogusBestand(keuze);
        if (bestand != nullptr && naam == bestand) {
            return BestandSoort::CompetitieCatalogus; // categories each with their events
        }
    }
    return BestandSoort::Geen;
}

// Whether `bytes` read as the reference file named `naam` and hold at least
// one record: an empty list would wipe the reference data it replaces.
bool LeestAls(BestandSoort soort, std::string_view bytes) {
    switch (soort) {
    case BestandSoort::Catalogus:
    case BestandSoort::OnderdelenCatalogus:
    case BestandSoort::CompetitieCatalogus: {
        CategorieLijst lijst;
        const bool metOnderdelen = soort != BestandSoort::Catalogus;
        // Only the events catalogues have an oldest version; a competition
        // file loads at any version, so it installs at any version too.
        const ReferentieUitkomst u = LeesCatalogusBytes(
            bytes, metOnderdelen, lijst,
            soort == BestandSoort::OnderdelenCatalogus ? kOudsteOnderdelenVersie : 0);
        return u.Status == ReferentieStatus::Gelezen && !lijst.empty();
    }
    case BestandSoort::Verenigingen: {
        std::vector<THVerenigingen> lijst;
        const ReferentieUitkomst u = LeesVerenigingenTekst(bytes, lijst);
        return u.Status == ReferentieStatus::Gelezen && !lijst.empty();
    }
    case BestandSoort::Leden: {
        std::vector<THDeelnemers> lijst;
        std::string datum;
        const ReferentieUitkomst u = LeesLedenlijstBytes(bytes, lijst, datum);
        return u.Status == ReferentieStatus::Gelezen && !lijst.empty();
    }
    case BestandSoort::Geen: break;
    }
    return false;
}

void Verwijder(const std::string& pad) {
    std::error_code fout;
    fs::remove(pad, fout);
}

bool HetzelfdeBestand(const std::string& a, const std::string& b) {
    std::error_code fout;
    return fs::equivalent(a, b, fout);
}

Installatie Mislukt(std::string melding) {
    Installatie uitkomst;
    uitkomst.Melding = std::move(melding);
    return uitkomst;
}

// The downloaded bytes, within the download bound; the file is deleted
// when it cannot be read.
bool LeesDownload(const std::string& tijdelijk, const std::string& naam, std::string& inhoud,
                  Installatie& fout) {
    GelezenBestand bestand = LeesBestand(tijdelijk, kGrootsteDownload);
    if (!bestand.Gelezen()) {
        Verwijder(tijdelijk);
        fout = Mislukt("Het gedownloade bestand " + naam + " kan niet worden gelezen (" +
                       LeesOorzaak(bestand.Status, bestand.Fout) + ").");
        return false;
    }
    inhoud = std::move(bestand.Inhoud);
    return true;
}

// The program's mode with execution for its owner at least; a new one
// gets the usual mode of a program.
mode_t ProgrammaModus(const std::string& pad) {
    struct stat info {};
    if (::stat(pad.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        return (info.st_mode & 0777) | S_IXUSR;
    }
    return 0755;
}

// Writes the verified bytes (not the download again, which could have
// changed since) beside `doel` and renames them over it.
bool SchrijfProgramma(const std::string& doel, std::string_view inhoud, int& fout) {
    const mode_t modus = ProgrammaModus(doel);
    return SchrijfBestandVeiligDoor(
        doel, [&](int fd) { return SchrijfAlles(fd, inhoud) && ::fchmod(fd, modus) == 0; }, &fout);
}

} // namespace

Installatie InstalleerReferentiebestand(const std::string& tijdelijk, const std::string& doel) {
    const std::string naam = fs::path(doel).filename().string();
    const BestandSoort soort = SoortVan(naam);
    if (soort == BestandSoort::Geen) {
        Verwijder(tijdelijk);
        return Mislukt("Het bestand " + naam + " is geen referentiebestand van ZUL.");
    }
    if (HetzelfdeBestand(tijdelijk, doel)) {
        // Deleting it would delete the file in use.
        return Mislukt("Het bestand " + naam +
                       " is niet apart gedownload en wordt daarom niet geïnstalleerd.");
    }
    Installatie uitkomst;
    std::string inhoud;
    if (!LeesDownload(tijdelijk, naam, inhoud, uitkomst)) {
        return uitkomst;
    }
    if (!LeestAls(soort, inhoud)) {
        Verwijder(tijdelijk);
        return Mislukt("Het gedownloade bestand " + naam +
                       " is beschadigd en is niet geïnstalleerd; het oude bestand blijft in "
                       "gebruik.");
    }
    std::error_code mapFout;
    fs::create_directories(fs::path(doel).parent_path(), mapFout);
    int fout = 0;
    if (!SchrijfBestandVeilig(doel, inhoud, &fout)) {
        Verwijder(tijdelijk);
        return Mislukt("Het bestand " + naam + " kan niet worden vervangen: " + FoutOorzaak(fout) +
                       ". Het oude bestand blijft in gebruik.");
    }
    Verwijder(tijdelijk);
    uitkomst.Gelukt = true;
    uitkomst.HerstartNodig = true;
    uitkomst.Pad = doel;
    uitkomst.Melding = "Het bestand " + naam + " is bijgewerkt.";
    return uitkomst;
}

Installatie InstalleerProgramma(const std::string& tijdelijk, std::string_view handtekening,
                                const PubliekeSleutel& sleutel, const std::string& programmaPad,
                                bool programmaMapBeschrijfbaar, const std::string& gebruikersMap) {
    const std::string naam = kProgrammaBestand;
    if (HetzelfdeBestand(tijdelijk, programmaPad)) {
        return Mislukt("Het nieuwe programma is niet apart gedownload en wordt daarom niet "
                       "geïnstalleerd.");
    }
    Installatie uitkomst;
    std::string inhoud;
    if (!LeesDownload(tijdelijk, naam, inhoud, uitkomst)) {
        return uitkomst;
    }
    if (!HandtekeningKlopt(inhoud, handtekening, sleutel)) {
        Verwijder(tijdelijk);
        return Mislukt("De handtekening van het gedownloade programma klopt niet. Het bestand is "
                       "verwijderd en het programma is niet vervangen.");
    }
    int fout = 0;
    if (programmaMapBeschrijfbaar) {
        if (!SchrijfProgramma(programmaPad, inhoud, fout)) {
            Verwijder(tijdelijk);
            return Mislukt("Het programma kan niet worden vervangen: " + FoutOorzaak(fout) +
                           ". Het oude programma blijft in gebruik.");
        }
        Verwijder(tijdelijk);
        uitkomst.Gelukt = true;
        uitkomst.HerstartNodig = true;
        uitkomst.Pad = programmaPad;
        uitkomst.Melding = "Het programma is bijgewerkt.";
        return uitkomst;
    }
    std::error_code mapFout;
    fs::create_directories(gebruikersMap, mapFout);
    const std::string bewaard = (fs::path(gebruikersMap) / naam).string();
    if (mapFout || !SchrijfProgramma(bewaard, inhoud, fout)) {
        Verwijder(tijdelijk);
        return Mislukt("Het nieuwe programma kan niet worden bewaard in " + gebruikersMap + ": " +
                       FoutOorzaak(mapFout ? mapFout.value() : fout) + ".");
    }
    Verwijder(tijdelijk);
    uitkomst.Gelukt = true;
    uitkomst.Pad = bewaard;
    uitkomst.Melding = "Het nieuwe programma is gecontroleerd en bewaard als " + bewaard +
                       ". Dit programma is met het pakketbeheer van het systeem geïnstalleerd "
                       "en wordt ook daarmee bijgewerkt.";
    return uitkomst;
}

} // namespace zul
