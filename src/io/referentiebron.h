#pragma once
// The readable text sources of the shipped reference files (the folder
// sysfiles/ of the source tree): catalogues of categories and events made
// of "[kind name]" sections with "Field = value" lines, the clubs and the
// members. The generator turns them into the binary reference files.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "io/referentie.h"
#include "model/hulplijsten.h"
#include "model/onderdeel.h"

namespace zul {

// A mistake in a source, with its line number (1-based; 0 = the whole
// source).
class BronFout : public std::runtime_error {
  public:
    BronFout(int regel, const std::string& tekst);
    int Regel() const { return regel_; }

  private:
    int regel_;
};

// Event templates, shared by all catalogue sources of one run.
class Sjablonen {
  public:
    const TOnderdeel* Zoek(std::string_view naam) const;
    // False when the name is taken.
    bool VoegToe(std::unique_ptr<TOnderdeel> sjabloon);
    std::size_t Aantal() const { return lijst_.size(); }
    // A deep copy, so that one source's own templates stay with it.
    Sjablonen Kopie() const;

  private:
    std::map<std::string, std::unique_ptr<TOnderdeel>, std::less<>> lijst_;
};

enum class BronSoort {
    Geen,        // templates only
    Categorieen, // categories without events
    Competitie,  // categories with their events, category tag
    Onderdelen,  // categories with their events, event tag
};

struct CatalogusBron {
    double Versie = 0.0;
    BronSoort Soort = BronSoort::Geen;
    CategorieLijst Categorieen;

    bool MetOnderdelen() const {
        return Soort == BronSoort::Competitie || Soort == BronSoort::Onderdelen;
    }
    const char* Tag() const {
        return Soort == BronSoort::Onderdelen ? kOnderdelenTag : kCategorieTag;
    }
};

// Reads a catalogue source. Templates it defines are added to `sjablonen`
// and are known to the sources read after it. Throws BronFout.
CatalogusBron LeesCatalogusBron(std::string_view tekst, Sjablonen& sjablonen);

struct VerenigingenBron {
    int Versie = 0;
    std::vector<THVerenigingen> Verenigingen;
};
VerenigingenBron LeesVerenigingenBron(std::string_view tekst);

struct LedenBron {
    std::string Datum;
    std::vector<THDeelnemers> Leden;
};
// Club codes are checked against `verenigingen` when it is given.
LedenBron LeesLedenBron(std::string_view tekst,
                        const std::vector<THVerenigingen>* verenigingen = nullptr);

} // namespace zul
