#include "html_opdracht.h"

#include <ostream>

#include "io/meetbestand.h"
#include "opdrachten.h"
#include "output/livesite.h"

namespace zul::cli {

namespace {

// Reports a load's errors on the error stream and refuses every repair:
// writing the site never changes the meet.
class HtmlGebruiker : public Gebruiker {
  public:
    HtmlGebruiker(std::ostream& fout, const std::string& pad) : fout_(fout), pad_(pad) {}
    void meld(Soort soort, std::string_view tekst) override {
        if (soort == Soort::Fout) {
            MeldFout(fout_, pad_, std::string(tekst));
        }
    }
    Antwoord vraag(Soort, std::string_view, Knoppen knoppen) override {
        return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
    }

  private:
    std::ostream& fout_;
    const std::string& pad_;
};

} // namespace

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
    HtmlGebruiker g(fout, in);
    Programma p(g);
    LeesOpties opties;
    opties.herstel.Opslaan = false;
    if (!LeesWedstrijd(p, in, opties).Gelezen()) {
        return kFout;
    }
    const LiveSiteUitkomst uitkomst = SchrijfLiveSite(p, args[1]);
    if (!uitkomst.Gelukt) {
        fout << "zul-cli: " << uitkomst.Fout << '\n';
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
