/*
 * Reads an entry file into a meet and writes the result to a separate output file. Arguments,
 * extension and output path are checked before anything is loaded; then come the meet, the
 * optional club and member lists, the import, and the save. The order matters, because the import
 * works on the meet and the lists already held by the same Programma.
 */
#include "import_opdracht.h"

#include <filesystem>
#include <ostream>

#include "io/import.h"
#include "io/meetbestand.h"
#include "io/referentie.h"
#include "opdrachten.h"

namespace zul::cli {

namespace {

// Errors go to the error stream, every other message to the log; no
// question is answered with yes, so loading IN repairs nothing.
class ImportGebruiker : public Gebruiker {
  public:
    ImportGebruiker(std::ostream& uit, std::ostream& fout) : uit_(uit), fout_(fout) {}
    void meld(Soort soort, std::string_view tekst) override {
        if (soort == Soort::Fout) {
            MeldFout(fout_, pad, std::string(tekst));
        } else {
            uit_ << SoortNaam(soort) << ": " << tekst << '\n';
        }
    }
    Antwoord vraag(Soort, std::string_view, Knoppen knoppen) override {
        return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
    }
    // Names the file that error lines refer to. The caller sets it before each reading step: first
    // the meet, then the entry file.
    std::string pad;

  private:
    std::ostream& uit_;
    std::ostream& fout_;
};

} // namespace

int Importeer(const std::vector<std::string>& args, std::ostream& uit, std::ostream& fout) {
    std::string sysfiles;
    std::vector<std::string> bestanden;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Takes the next argument as the folder, whatever it looks like. As the last argument it
        // has no value, fails this test and is reported below as an unknown option.
        if (args[i] == "--sysfiles" && i + 1 < args.size()) {
            sysfiles = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            fout << "zul-cli: onbekende optie " << args[i] << '\n';
            return kGebruik;
        } else {
            bestanden.push_back(args[i]);
        }
    }
    if (bestanden.size() != 3) {
        fout << "zul-cli: import verwacht een importbestand, IN.zul en UIT.zul\n";
        return kGebruik;
    }
    const std::string& bron = bestanden[0];
    const std::string& in = bestanden[1];
    const std::string& uitPad = bestanden[2];
    const std::string ext = KleineExtensie(bron);
    if (ext != ".zim" && ext != ".zii") {
        fout << "zul-cli: " << bron << ": een importbestand eindigt op .zim of .zii\n";
        return kGebruik;
    }
    if (OverschrijftInvoer(in, uitPad, fout)) {
        return kGebruik;
    }

    ImportGebruiker g(uit, fout);
    g.pad = in;
    Programma p(g);
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    if (!sysfiles.empty()) {
        LaadVerenigingen(p, sysfiles);
        LaadLedenlijst(p, sysfiles);
    }
    g.pad = bron;
    std::vector<std::string> log;
    ImporteerBestand(p, bron, log);
    // Success is read from the log: its last line must be kImportVoltooid. With an empty log or
    // another last line, the log is not printed and OUT is not written.
    const bool gelezen = !log.empty() && log.back() == kImportVoltooid;
    if (gelezen) {
        for (const std::string& regel : log) {
            uit << regel << '\n';
        }
    }
    if (!gelezen) {
        return kFout;
    }
    if (!SchrijfWedstrijd(p, uitPad)) {
        MeldFout(fout, uitPad, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
