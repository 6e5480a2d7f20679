/*
 * Checks the arguments, reads the template, then the meet, then writes the output, returning at
 * the first step that fails. The template goes first, so a bad one is reported without loading the
 * meet.
 */
#include "export_opdracht.h"

#include <ostream>

#include "io/export.h"
#include "io/meetbestand.h"
#include "opdrachten.h"

namespace zul::cli {

int Export(const std::vector<std::string>& args, std::ostream& fout) {
    if (args.size() != 3) {
        fout << "zul-cli: export verwacht SJABLOON.zex IN.zul UIT\n";
        return kGebruik;
    }
    const std::string& sjabloonPad = args[0];
    const std::string& in = args[1];
    const std::string& uit = args[2];
    const GelezenSjabloon sjabloon = LeesSjabloonBestand(sjabloonPad);
    if (!sjabloon.Gelezen) {
        MeldFout(fout, sjabloonPad, sjabloon.Melding);
        return kFout;
    }
    AlleenLezenGebruiker g(fout, in);
    Programma p(g);
    // Errors raised during the load reach the error stream through g, so no message is added here.
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    const ExportUitkomst uitkomst = Exporteer(p, sjabloon.Sjabloon, uit);
    if (!uitkomst.Geschreven) {
        MeldFout(fout, uit, uitkomst.Melding);
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
