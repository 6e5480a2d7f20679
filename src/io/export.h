#pragma once
// The export engine: walks the meet by an export template and writes the
// result as one text file, optionally followed by the team standings of a
// competition.

#include <string>
#include <string_view>

#include "io/exportsjabloon.h"
#include "model/programma.h"

namespace zul {

// The level of a template text: which placeholders it knows and what
// happens to a token it does not know.
enum class ExportNiveau {
    Bestand,       // file header
    Categorie,     // category header
    Onderdeel,     // event (or round) header
    Deelnemer,     // participant line
    MeerkampKop,   // header line of a combined-event block
    MeerkampRegel, // participant line of a combined-event block
    Voet,          // the footers: no placeholders at all
};

// Output that is HTML by its extension ("htm", "html", any case): every
// value from the meet is escaped there, and the standings tables close.
bool IsHtmlExtensie(std::string_view extensie);

// The whole export as UTF-8 text, with Windows line ends. The selection of
// the program and its working list are the same afterwards.
std::string ExportTekst(Programma& p, const ExportSjabloon& sjabloon);

// The team standings of a competition after the export: one HTML table
// per category, or semicolon-separated lines. `html` escapes the names
// and closes every row and table.
std::string ExporteerStandenHtml(const TWedstrijd& wedstrijd, bool html);
std::string ExporteerStandenCsv(const TWedstrijd& wedstrijd);

struct ExportUitkomst {
    bool Geschreven = false;
    std::string Melding; // what the user is told when not written
};

// Writes the export to `doel` in Windows-1252, as the meet file holds its
// texts. The text goes to a temporary file beside the target and replaces
// it only when complete, so a failure leaves the target as it was.
ExportUitkomst Exporteer(Programma& p, const ExportSjabloon& sjabloon, const std::string& doel);
// The same with the template read from `sjabloonPad`.
ExportUitkomst ExporteerMetSjabloon(Programma& p, const std::string& sjabloonPad,
                                    const std::string& doel);

} // namespace zul
