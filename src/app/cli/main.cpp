// zul-cli: looks into the program's files without the window.
//   zul-cli dump FILE              the meet (.zul/.bak) or settings.dat as JSON
//   zul-cli check [--herstel] FILE reads with the repairs, lists the messages
//   zul-cli save [--herstel] IN OUT  reads IN and writes OUT in the current version;
//                                    IN is never written (OUT or OUT.bak may not be IN)
//   zul-cli pdf [--lijst SOORT] [--categorie NAAM] [--onderdeel NAAM] [--ronde NAAM]
//               [--etiket FILE.zet] [--diploma 1|2|3] IN OUT.pdf
//                                  printed lists as a PDF (default: every result list)
//   zul-cli export TEMPLATE.zex IN OUT  the meet written by an export template
//   zul-cli import [--sysfiles MAP] FILE.zim|FILE.zii IN OUT
//                                  entry file read into IN, written to OUT; the log on stdout
//   zul-cli html IN OUTDIR         the live results site of the meet
//   zul-cli lynx IN OUTDIR [OUT]   the photo-finish files (lynx.ppl, .evt, .sch);
//                                  OUT keeps the event numbers they use
//   zul-cli lif IN FILE.lif OUT    one photo-finish result read into IN, written
//                                  to OUT; the lines not placed on stdout

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "dump_referentie.h"
#include "export_opdracht.h"
#include "fotofinish_opdracht.h"
#include "html_opdracht.h"
#include "import_opdracht.h"
#include "opdrachten.h"
#include "pdf_opdracht.h"

namespace {

constexpr const char* kGebruik =
    "gebruik:\n"
    "  zul-cli dump BESTAND\n"
    "  zul-cli check [--herstel] BESTAND.zul\n"
    "  zul-cli save [--herstel] IN.zul UIT.zul\n"
    "  zul-cli pdf [--lijst jurylijst|uitslagen|deelnemerslijst|etiketten|\n"
    "               diplomas|aantal|competitiestand|tijdschema]\n"
    "              [--categorie NAAM] [--onderdeel NAAM] [--ronde NAAM]\n"
    "              [--etiket BESTAND.zet] [--diploma 1|2|3] IN.zul UIT.pdf\n"
    "  zul-cli export SJABLOON.zex IN.zul UIT\n"
    "  zul-cli import [--sysfiles MAP] BESTAND.zim|BESTAND.zii IN.zul UIT.zul\n"
    "  zul-cli html IN.zul UITMAP\n"
    "  zul-cli lynx IN.zul UITMAP [UIT.zul]\n"
    "  zul-cli lif IN.zul BESTAND.lif UIT.zul\n";

int Gebruik(const std::string& waarom) {
    if (!waarom.empty()) {
        std::cerr << "zul-cli: " << waarom << '\n';
    }
    std::cerr << kGebruik;
    return zul::cli::kGebruik;
}

int Dump(const std::string& pad) {
    using namespace zul::cli;
    if (IsInstellingenBestand(pad)) {
        return DumpInstellingen(pad, std::cout, std::cerr);
    }
    if (IsMeetBestand(pad)) {
        return DumpWedstrijd(pad, std::cout, std::cerr);
    }
    if (IsReferentieBestand(pad)) {
        return DumpReferentie(pad, std::cout, std::cerr);
    }
    return Gebruik(pad + ": onbekend soort bestand");
}

int Voer(const std::vector<std::string>& args) {
    if (args.empty()) {
        return Gebruik("");
    }
    const std::string& opdracht = args[0];
    if (opdracht == "pdf") {
        const int code = zul::cli::Pdf({args.begin() + 1, args.end()}, std::cerr);
        if (code == zul::cli::kGebruik) {
            std::cerr << kGebruik;
        }
        return code;
    }
    if (opdracht == "export") {
        const int code = zul::cli::Export({args.begin() + 1, args.end()}, std::cerr);
        if (code == zul::cli::kGebruik) {
            std::cerr << kGebruik;
        }
        return code;
    }
    if (opdracht == "import") {
        const int code = zul::cli::Importeer({args.begin() + 1, args.end()}, std::cout, std::cerr);
        if (code == zul::cli::kGebruik) {
            std::cerr << kGebruik;
        }
        return code;
    }
    if (opdracht == "html") {
        const int code = zul::cli::Html({args.begin() + 1, args.end()}, std::cerr);
        if (code == zul::cli::kGebruik) {
            std::cerr << kGebruik;
        }
        return code;
    }
    if (opdracht == "lynx" || opdracht == "lif") {
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        const int code = opdracht == "lynx" ? zul::cli::Lynx(rest, std::cerr)
                                            : zul::cli::Lif(rest, std::cout, std::cerr);
        if (code == zul::cli::kGebruik) {
            std::cerr << kGebruik;
        }
        return code;
    }
    bool herstel = false;
    std::vector<std::string> bestanden;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--herstel") {
            herstel = true;
        } else if (args[i].rfind("--", 0) == 0) {
            return Gebruik("onbekende optie " + args[i]);
        } else {
            bestanden.push_back(args[i]);
        }
    }
    if (opdracht == "dump" && bestanden.size() == 1 && !herstel) {
        return Dump(bestanden[0]);
    }
    if (opdracht == "check" && bestanden.size() == 1) {
        return zul::cli::Controleer(bestanden[0], herstel, std::cout, std::cerr);
    }
    if (opdracht == "save" && bestanden.size() == 2) {
        return zul::cli::Bewaar(bestanden[0], bestanden[1], herstel, std::cerr);
    }
    return Gebruik("onjuiste opdracht");
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Voer(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "zul-cli: onverwachte fout: " << e.what() << '\n';
        return zul::cli::kFout;
    }
}
