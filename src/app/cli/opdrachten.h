#pragma once
// The commands of zul-cli. Each returns the exit code: 0 sound, 1 the file
// is damaged, needed repairs or could not be written, 2 a usage error.

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "basis/gebruiker.h"
#include "io/meetbestand.h"

namespace zul::cli {

inline constexpr int kGoed = 0;
inline constexpr int kFout = 1;
inline constexpr int kGebruik = 2;

// "zul-cli: <pad>: <melding>" on its own line.
void MeldFout(std::ostream& fout, const std::string& pad, const std::string& melding);

// How a command reads a meet it must not change: no repair is saved.
LeesOpties AlleenLezen();

// Whether writing OUT (and its backup OUT.bak) would overwrite the input;
// when it would, that is reported and the command must stop.
bool OverschrijftInvoer(const std::string& in, const std::string& uitPad, std::ostream& fout);

// The user of a command that reads a meet to write something else from it:
// the load's errors are reported as MeldFout of the file, and every repair
// question is answered "nee", so the meet is never changed.
class AlleenLezenGebruiker : public Gebruiker {
  public:
    AlleenLezenGebruiker(std::ostream& fout, std::string pad) : fout_(fout), pad_(std::move(pad)) {}
    void meld(Soort soort, std::string_view tekst) override;
    Antwoord vraag(Soort soort, std::string_view tekst, Knoppen knoppen) override;

  private:
    std::ostream& fout_;
    std::string pad_;
};

bool IsInstellingenBestand(const std::string& pad);
bool IsMeetBestand(const std::string& pad);

// The whole meet as JSON on `uit`; the load's messages go to `fout`. A
// damaged meet prints what was read before the damage, with exit code kFout.
int DumpWedstrijd(const std::string& pad, std::ostream& uit, std::ostream& fout);
int DumpInstellingen(const std::string& pad, std::ostream& uit, std::ostream& fout);

// Reads with the repairs and prints every message with its kind (an error
// once, on `fout`); repair questions are answered with "ja" only when
// `herstel` is set. Bytes after the meet's end make the file not sound.
// Never writes.
int Controleer(const std::string& pad, bool herstel, std::ostream& uit, std::ostream& fout);

// Reads `in` (repairing when `herstel` is set) and writes it to `uit` in
// the current version; `in` itself is never written: an output that is
// the input, or whose backup copy would be, is a usage error.
int Bewaar(const std::string& in, const std::string& uitPad, bool herstel, std::ostream& fout);

} // namespace zul::cli
