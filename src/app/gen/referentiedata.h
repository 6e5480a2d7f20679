#pragma once
// The shipped reference files, made from the readable sources.

#include <stdexcept>
#include <string>
#include <vector>

#include "io/referentie.h"
#include "io/referentiebron.h"

namespace zul::gen {

// A source that cannot be turned into its file; the text names the file.
class GenereerFout : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What the sample meet is built from.
struct Referentiedata {
    CategorieLijst Categorieen; // the open-meet category catalogue
    CategorieLijst Onderdelen;  // the outdoor event catalogue
    std::vector<THVerenigingen> Verenigingen;
    LedenBron Leden;
};

// Reads every source of `bronMap` and writes the reference files into
// `sysfilesMap` (which must exist).
Referentiedata GenereerReferentiebestanden(const std::string& bronMap,
                                           const std::string& sysfilesMap);

// A name the points tables know ("Jongens pupillen A", "Mannen Masters",
// "Meisjes Groep 3", ...).
bool IsTabelCategorie(std::string_view naam);

} // namespace zul::gen
