/*
 * Refuses options and a wrong number of arguments, loads the meet without writing to it, and hands
 * it to SchrijfLiveSite with the target folder. Wrong use is settled before a file is opened.
 */
#include "html_opdracht.h"

#include <ostream>

#include "io/meetbestand.h"
#include "opdrachten.h"
#include "output/livesite.h"

namespace zul::cli {

int Html(const std::vector<std::string>& args, std::ostream& fout) {
    for (const std::string& a : args) {
        if (a.rfind("--", 0) == 0) {
            fout << "zul-cli: onbekende optie " << a << '\n';
            return kGebruik;
        }
    }
    if (args.size() != 2) {
        fout << "zul-cli: html verwacht een wedstrijdbestand en een map\n";
        return kGebruik;
    }
    const std::string& in = args[0];
    AlleenLezenGebruiker g(fout, in);
    Programma p(g);
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    // The error text comes from the site writer and is printed without a path in front.
    const LiveSiteUitkomst uitkomst = SchrijfLiveSite(p, args[1]);
    if (!uitkomst.Gelukt) {
        fout << "zul-cli: " << uitkomst.Fout << '\n';
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
