#pragma once
// zul-cli dump of the reference files: the catalogues (".zdl"), the club
// list ("verenigingen.csv") and the member list ("ORVA-leden.dat").

#include <iosfwd>
#include <string>

namespace zul::cli {

// Chosen by name: any ".zdl", ".csv" and ".dat" file except "settings.dat".
bool IsReferentieBestand(const std::string& pad);

// The file as JSON on `uit`. A damaged file prints what was read and the
// damage on `fout`, with exit code kFout; a missing file only the error.
int DumpReferentie(const std::string& pad, std::ostream& uit, std::ostream& fout);

} // namespace zul::cli
