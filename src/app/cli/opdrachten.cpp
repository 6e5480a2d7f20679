/*
 * Holds the dump, check and save commands, plus the helpers that the other commands share for
 * error lines, file kinds and guarding the input. A command makes a user object that turns
 * messages and questions into lines, gives it to a Programma and loads the meet into that with
 * AlleenLezen. The load result then decides what is printed and which exit code is returned.
 * Repairs are agreed to through the user object's answers, not through the load options.
 */
#include "opdrachten.h"

#include <filesystem>
#include <ostream>

#include "io/instellingenbestand.h"
#include "io/meetbestand.h"
#include "io/referentie.h"
#include "json_model.h"

namespace zul::cli {

namespace {

// Prints every message and question of a load once; answers questions
// with "ja" or "nee" as asked. An error goes to the error stream as the
// tool's error line for the file, the rest to `uit`.
class RegelGebruiker : public Gebruiker {
  public:
    RegelGebruiker(std::ostream& uit, std::ostream& fout, const std::string& pad, bool ja)
        : uit_(uit), fout_(fout), pad_(pad), ja_(ja) {}

    void meld(Soort soort, std::string_view tekst) override {
        if (soort == Soort::Fout) {
            MeldFout(fout_, pad_, std::string(tekst));
            return;
        }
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
    std::ostream& fout_;
    // A reference, not a copy: the path passed in must outlive this object, as the parameters of
    // the commands below do.
    const std::string& pad_;
    bool ja_;
    int vragen_ = 0;
};

// False for a file whose version is above kHuidigeVersie. Controleer then calls it not in order,
// even when the load itself succeeded.
bool IsBetrouwbaar(const Programma& p) {
    return AfgerondeVersie(p.BestandVersie) <= static_cast<int>(kHuidigeVersie);
}

// A damaged file, or one whose reading failed part-way, still shows what
// was read before the damage.
bool HeeftIetsGelezen(const LeesResultaat& r) {
    return r.Status == LeesStatus::Beschadigd || r.Status == LeesStatus::Leesfout;
}

// The same file under two names: one path, a link or a hard link.
bool IsZelfdeBestand(const std::string& a, const std::string& b) {
    std::error_code fout;
    // With an error code, equivalent returns false instead of throwing when the files do not
    // exist, so a new output file passes. The plain comparison comes first and catches equal paths
    // without touching the disk.
    return a == b || std::filesystem::equivalent(a, b, fout);
}

} // namespace

LeesOpties AlleenLezen() {
    LeesOpties opties;
    // Repairs accepted during a load then stay in memory: Bewaar carries them to OUT, and
    // Controleer drops them.
    opties.herstel.Opslaan = false;
    return opties;
}

bool OverschrijftInvoer(const std::string& in, const std::string& uitPad, std::ostream& fout) {
    // The second test covers the backup: with input a.zul.bak and output a.zul, the save would
    // write its backup over the input.
    if (IsZelfdeBestand(in, uitPad) || IsZelfdeBestand(in, uitPad + ".bak")) {
        MeldFout(fout, uitPad, "dit zou " + in + " overschrijven; kies een ander uitvoerbestand.");
        return true;
    }
    return false;
}

void MeldFout(std::ostream& fout, const std::string& pad, const std::string& melding) {
    fout << "zul-cli: " << pad << ": " << melding << '\n';
}

// Warnings and other notices are dropped here, so commands using this class show just the errors
// of a load.
void AlleenLezenGebruiker::meld(Soort soort, std::string_view tekst) {
    if (soort == Soort::Fout) {
        MeldFout(fout_, pad_, std::string(tekst));
    }
}

Antwoord AlleenLezenGebruiker::vraag(Soort, std::string_view, Knoppen knoppen) {
    return knoppen == Knoppen::Ok ? Antwoord::Ok : Antwoord::Nee;
}

bool IsInstellingenBestand(const std::string& pad) {
    return KleineBestandsnaam(pad) == kInstellingenBestand;
}

// Goes by extension alone; whether the content really is a meet is left to LeesWedstrijd.
bool IsMeetBestand(const std::string& pad) {
    const std::string ext = KleineExtensie(pad);
    return ext == ".zul" || ext == ".bak";
}

int DumpWedstrijd(const std::string& pad, std::ostream& uit, std::ostream& fout) {
    // Both streams are the error stream, so messages cannot mix with the JSON on `uit`. Questions
    // get "nee", so the dump shows the meet without the repairs offered.
    RegelGebruiker g(fout, fout, pad, false);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, pad, AlleenLezen());
    if (r.Gelezen() || HeeftIetsGelezen(r)) {
        uit << JsonTekst(MeetNaarJson(p)) << '\n';
    }
    // Partly read data is printed but still gives kFout, so a script must check the exit code as
    // well as the output.
    return r.Gelezen() ? kGoed : kFout;
}

int DumpInstellingen(const std::string& pad, std::ostream& uit, std::ostream& fout) {
    TInstellingen s;
    const InstellingenGelezen gelezen = LeesInstellingen(s, pad);
    if (gelezen == InstellingenGelezen::Ontbreekt) {
        MeldFout(fout, pad, "het bestand kan niet worden geopend.");
        return kFout;
    }
    if (gelezen == InstellingenGelezen::Leesfout) {
        MeldFout(fout, pad, kInstellingenOpenenMislukt);
        return kFout;
    }
    uit << JsonTekst(NaarJson(s)) << '\n';
    // The JSON has already been printed here, unlike in the two cases above, which stop without
    // output.
    if (gelezen == InstellingenGelezen::Gedeeltelijk) {
        MeldFout(fout, pad,
                 "het bestand is te kort; de ontbrekende instellingen hebben hun beginwaarde.");
        return kFout;
    }
    return kGoed;
}

// The verdict is about the file as it stands on disk. Accepting repairs does not improve it:
// anything the repair step found still gives "niet in orde" and kFout. The checks do not stop at
// the first finding, so 12 bytes after the end and 2 double performances are both listed.
int Controleer(const std::string& pad, bool herstel, std::ostream& uit, std::ostream& fout) {
    RegelGebruiker g(uit, fout, pad, herstel);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, pad, AlleenLezen());
    if (!r.Gelezen()) {
        return kFout;
    }
    bool gaaf = IsBetrouwbaar(p);
    if (r.BytesNaHetEinde > 0) {
        uit << "na het einde van de wedstrijd staan nog " << r.BytesNaHetEinde
            << " byte(s) die niet gelezen zijn\n";
        gaaf = false;
    }
    if (r.Telling.DubbelePrestaties > 0) {
        uit << "overgeslagen: " << r.Telling.DubbelePrestaties
            << " dubbele prestatie(s) van een startnummer in hetzelfde onderdeel\n";
        gaaf = false;
    }
    // These findings lower the verdict without a line of their own at this point.
    if (r.DubbeleDeelnemers > 0 || r.Herstel.IetsGevonden()) {
        gaaf = false;
    }
    uit << pad << ": " << (gaaf ? "in orde" : "niet in orde") << '\n';
    return gaaf ? kGoed : kFout;
}

int Bewaar(const std::string& in, const std::string& uitPad, bool herstel, std::ostream& fout) {
    // The save writes OUT and OUT.bak; neither may be the input.
    if (OverschrijftInvoer(in, uitPad, fout)) {
        return kGebruik;
    }
    // Error lines name the input during the load. With `herstel` on, the questions get "ja", and
    // the repairs made in memory are what the save below writes.
    RegelGebruiker g(fout, fout, in, herstel);
    Programma p(g);
    const LeesResultaat r = LeesWedstrijd(p, in, AlleenLezen());
    if (!r.Gelezen()) {
        return kFout;
    }
    if (!SchrijfWedstrijd(p, uitPad)) {
        MeldFout(fout, uitPad, "het bestand kan niet worden geschreven.");
        return kFout;
    }
    return kGoed;
}

} // namespace zul::cli
