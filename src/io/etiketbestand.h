#pragma once
// The label format file (.zet): nine text lines, the name and then the
// eight numbers in decimal, in the order of TEtiket's fields.

#include <string>
#include <string_view>

#include "model/etiket.h"

namespace zul {

inline constexpr const char* kEtiketExtensie = "zet";
inline constexpr const char* kEtiketOnvolledig =
    "Het etiket formaat is onvolledig: het bestand heeft minder dan negen regels.";
inline constexpr const char* kEtiketOpslaanMislukt =
    "Het opslaan van het etiket formaat is mislukt";

enum class EtiketStatus {
    Gelezen,
    Ontbreekt,   // no such file
    NietTeLezen, // it cannot be opened or read, or is no label file by its size
    Onvolledig,  // fewer than nine lines
    GeenGetal,   // a numeric line that is not a whole number of the format
    Onbruikbaar, // numbers that make no usable sheet
};

struct GelezenEtiket {
    EtiketStatus Status = EtiketStatus::Gelezen;
    TEtiket Etiket;      // only when Gelezen
    std::string Melding; // what the user is told; empty for Gelezen and Ontbreekt

    bool Gelezen() const { return Status == EtiketStatus::Gelezen; }
};

GelezenEtiket LeesEtiketBestand(const std::string& pad);
// Windows and Unix line ends both; the name is Windows-1252 as the program
// has always written it.
GelezenEtiket LeesEtiketTekst(std::string_view tekst);

// The file's content, with Windows line ends.
std::string EtiketTekst(const TEtiket& etiket);
// False when writing fails; `fout`, when given, receives the errno.
bool SchrijfEtiketBestand(const TEtiket& etiket, const std::string& pad, int* fout = nullptr);

} // namespace zul
