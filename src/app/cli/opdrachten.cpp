#include "opdrachten.h"

#include <ostream>

#include "io/instellingenbestand.h"
#include "io/meetbestand.h"
#include "io/referentie.h"
#include "json_model.h"

namespace zul::cli {

namespace {

// Prints every message and question of a load; answers questions with
// "ja" or "nee" as asked.
class RegelGebruiker : public Gebruiker {
  public:
    RegelGebruiker(std::ostream& uit, bool ja) : uit_(uit), ja_(ja) {}

    void meld(Soort soort, std::string_view tekst) override {
        uit_ << SoortNaam(soort) << ": " << tekst << '\n';
    }
    Antwoord vraag(Soort soort, std::string_view tekst, Knoppen knoppen) override {
        uit_ << "vraag (" << SoortNaam(soort) << "): " << tekst << '\n';
        if (knoppen == Knoppen::Ok) {
            uit_ << "  antwoord: ok\n";
            return Antwoord::Ok;
        }
        uit_ << "  antwoord: " << (ja_ ? "ja" : "nee") << '\n';
        ++vragen_;
        return ja_ ? Antwoord::Ja : Antwoord::Nee;
    }
    int Vragen() const { return vragen_; }

  private:
    std::ostream& uit_;
    bool ja_;
    int vragen_ = 0;
};

LeesOpties AlleenLezen() {
    LeesOpties opties;
    opties.herstel.Opslaan = false;
    return opties;
}

bool IsBetrouwbaar(const Programma& p) {
    return AfgerondeVersie(p.BestandVersie) <= static_cast<int>(kHuidigeVersie);
}

} // namespace

void MeldFout(std::ostream& fout, const std::string& pad, const std::string& melding) {
    fout << "zul-cli: " << pad << ": " << melding << '\n';
}

bool IsInstellingenBestand(const std::string& pad) {
    return KleineBestandsnaam(pad) == kInstellingenBestand;
}

bool IsMeetBestand(const std::string& pad) {
    const std::string ext = KleineExtensie(pad);
    return ext == ".zul" || ext == ".bak";
}

int DumpWedstrijd(const std::string& pad, std::ostream& uit, std::ostream& fout) {
    RegelGebruiker g(fout, false);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, pad, AlleenLezen());
    if (!r.Gelezen()) {
        MeldFout(fout, pad, r.Melding);
        return kFout;
    }
    uit << JsonTekst(MeetNaarJson(p)) << '\n';
    return kGoed;
}

int DumpInstellingen(const std::string& pad, std::ostream& uit, std::ostream& fout) {
    TInstellingen s;
    const InstellingenGelezen gelezen = LeesInstellingen(s, pad);
    if (gelezen == InstellingenGelezen::Ontbreekt) {
        MeldFout(fout, pad, "het bestand kan niet worden geopend.");
        return kFout;
    }
    uit << JsonTekst(NaarJson(s)) << '\n';
    if (gelezen == InstellingenGelezen::Gedeeltelijk) {
        MeldFout(fout, pad,
                 "het bestand is te kort; de ontbrekende instellingen hebben hun beginwaarde.");
        return kFout;
    }
    return kGoed;
}

int Controleer(const std::string& pad, bool herstel, std::ostream& uit, std::ostream& fout) {
    RegelGebruiker g(uit, herstel);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, pad, AlleenLezen());
    if (!r.Gelezen()) {
        MeldFout(fout, pad, r.Melding);
        return kFout;
    }
    bool gaaf = IsBetrouwbaar(p);
    if (r.Telling.DubbelePrestaties > 0) {
        uit << "overgeslagen: " << r.Telling.DubbelePrestaties
            << " dubbele prestatie(s) van een startnummer in hetzelfde onderdeel\n";
        gaaf = false;
    }
    if (r.DubbeleDeelnemers > 0 || r.Herstel.IetsGevonden()) {
        gaaf = false;
    }
    uit << pad << ": " << (gaaf ? "in orde" : "niet in orde") << '\n';
    return gaaf ? kGoed : kFout;
}

int Bewaar(const std::string& in, const std::string& uitPad, bool herstel, std::ostream& fout) {
    RegelGebruiker g(fout, herstel);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, in, AlleenLezen());
    if (!r.Gelezen()) {
        MeldFout(fout, in, r.Melding);
        return kFout;
    }
    if (!SchrijfWedstrijd(p, uitPad)) {
        MeldFout(fout, uitPad, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
