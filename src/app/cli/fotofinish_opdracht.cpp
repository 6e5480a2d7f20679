/*
 * Exchanges a meet with a photo-finish system in two directions: one command writes the files for
 * it, the other stores a result that comes back. Both check their arguments first, load the meet
 * without writing to it, and then give out event numbers, because a result finds its event by
 * number. Those numbers and the stored results exist only in memory until SchrijfWedstrijd puts
 * them in the output file.
 */
#include "fotofinish_opdracht.h"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "io/fotofinish.h"
#include "io/meetbestand.h"
#include "opdrachten.h"

namespace zul::cli {

namespace {

// Neither command takes options, so the first argument that starts with two dashes is reported and
// the caller returns kGebruik. A file whose name starts that way is refused too.
bool HeeftOptie(const std::vector<std::string>& args, std::ostream& fout) {
    for (const std::string& a : args) {
        if (a.rfind("--", 0) == 0) {
            fout << "zul-cli: onbekende optie " << a << '\n';
            return true;
        }
    }
    return false;
}

// Storing may report entries it cannot find; that goes with the report.
class LifGebruiker : public Gebruiker {
  public:
    LifGebruiker(std::ostream& uit, std::ostream& fout, std::string pad)
        : uit_(uit), fout_(fout), pad_(std::move(pad)) {}
    void meld(Soort soort, std::string_view tekst) override {
        if (soort == Soort::Fout) {
            MeldFout(fout_, pad_, std::string(tekst));
        } else {
            uit_ << tekst << '\n';
        }
    }
    // A question with a real choice gets Nee, so no change is agreed to unseen; a mere notice gets
    // Ok.
    Antwoord vraag(Soort, std::string_view, Knoppen knoppen) override {
        return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
    }

  private:
    std::ostream& uit_;
    std::ostream& fout_;
    std::string pad_;
};

} // namespace

int Lynx(const std::vector<std::string>& args, std::ostream& fout) {
    if (HeeftOptie(args, fout)) {
        return kGebruik;
    }
    if (args.size() != 2 && args.size() != 3) {
        fout << "zul-cli: lynx verwacht een wedstrijdbestand, een map en eventueel UIT.zul\n";
        return kGebruik;
    }
    const std::string& in = args[0];
    // An empty path stands for "no OUT given", and the steps below test for that.
    const std::string uitPad = args.size() == 3 ? args[2] : std::string();
    if (!uitPad.empty() && OverschrijftInvoer(in, uitPad, fout)) {
        return kGebruik;
    }
    AlleenLezenGebruiker g(fout, in);
    Programma p(g);
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    // The error code keeps this call from throwing; a failure is not reported here, and the
    // writing of the files decides the outcome.
    std::error_code code;
    std::filesystem::create_directories(args[1], code);
    // Without OUT the numbers handed out here are not kept, as IN is not
    // written; they follow from the meet's order, so a result read into the
    // same, unchanged meet finds them. OUT keeps them, so that they stay the
    // same whatever is changed in the meet afterwards.
    const bool nieuweNummers = KenFotofinishNummersToe(*p.Wedstrijd) > 0;
    std::string melding;
    if (!SchrijfLynxBestanden(p, args[1], melding)) {
        fout << "zul-cli: " << melding << '\n';
        return kFout;
    }
    // The photo-finish files are already in the folder at this point and stay there when this
    // write fails.
    if (!uitPad.empty() && !SchrijfWedstrijd(p, uitPad)) {
        MeldFout(fout, uitPad, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    if (uitPad.empty() && nieuweNummers) {
        fout << "Let op: de onderdeelnummers zijn niet bewaard; geef UIT.zul op of exporteer "
                "vanuit het programma, zodat ze vast blijven.\n";
    }
    return kGoed;
}

int Lif(const std::vector<std::string>& args, std::ostream& uit, std::ostream& fout) {
    if (HeeftOptie(args, fout)) {
        return kGebruik;
    }
    if (args.size() != 3) {
        fout << "zul-cli: lif verwacht een wedstrijdbestand, een .lif-bestand en UIT.zul\n";
        return kGebruik;
    }
    const std::string& in = args[0];
    const std::string& lifPad = args[1];
    const std::string& uitPad = args[2];
    if (OverschrijftInvoer(in, uitPad, fout)) {
        return kGebruik;
    }
    std::ifstream bestand(lifPad, std::ios::binary);
    std::stringstream bytes;
    bytes << bestand.rdbuf();
    // A file that cannot be opened leaves the stream failed. An empty file sets the fail bit on
    // the string stream instead, so it passes this test and LeesLif gets an empty text.
    if (!bestand) {
        MeldFout(fout, lifPad, "het bestand kan niet worden gelezen.");
        return kFout;
    }

    LifGebruiker g(uit, fout, in);
    Programma p(g);
    if (!LeesWedstrijd(p, in, AlleenLezen()).Gelezen()) {
        return kFout;
    }
    // A meet never exported from the window gets the numbers `lynx` gave.
    KenFotofinishNummersToe(*p.Wedstrijd);
    const LifToewijzing t = WijsLifToe(p, LeesLif(bytes.str()));
    // Printed before the test on Gevonden, so the messages also appear when no heat matches.
    for (const std::string& m : t.Meldingen) {
        uit << m << '\n';
    }
    if (!t.Gevonden) {
        MeldFout(fout, lifPad, "de uitslag hoort bij geen serie van deze wedstrijd.");
        return kFout;
    }
    // Storing nothing is not an error: 0 prints "0 uitslagen opgeslagen.", 1 prints "1 uitslag
    // opgeslagen.", and OUT is written in both cases.
    const int opgeslagen = SlaLifOp(p, t);
    uit << opgeslagen << (opgeslagen == 1 ? " uitslag" : " uitslagen") << " opgeslagen.\n";
    if (!SchrijfWedstrijd(p, uitPad)) {
        MeldFout(fout, uitPad, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
