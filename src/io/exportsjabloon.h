#pragma once
// The export template (.zex): twenty text lines that say what an export
// writes at the start of the file, per category, per event, per
// participant and at the ends, with three choices as decimal numbers.

#include <string>
#include <string_view>

namespace zul {

inline constexpr const char* kExportExtensie = "zex";
inline constexpr int kExportRegels = 20;

struct ExportSjabloon {
    std::string Extensie;      // of the exported file; "csv" gives semicolon standings
    std::string BestandsBegin; // file header
    std::string CategorieBegin;
    std::string OnderdeelBegin;
    std::string Deelnemer;
    std::string OnderdeelEind; // after the last event of each category
    std::string CategorieEind; // once, after the last category
    std::string BestandsEind;  // at the very end
    int Meerkampen = 1;        // 0 separate events, 1 block, 2 both
    int Velden = 1;            // 0 fixed widths, 1 the text only
    int Sortering = 0;         // 0 result, 1 start number, 2 lanes, 3 heat and result, 4 seed
    // The combined-event block: its header line and its participant line.
    std::string MeerkampKopBegin;
    std::string MeerkampKopVoorOnderdeel;
    std::string MeerkampKopNaOnderdeel;
    std::string MeerkampKopEind;
    std::string MeerkampRegelBegin;
    std::string MeerkampRegelVoorPrestatie;
    std::string MeerkampRegelNaPrestatie;
    std::string MeerkampRegelEind;
};

struct GelezenSjabloon {
    bool Gelezen = false;
    ExportSjabloon Sjabloon; // only when Gelezen
    std::string Melding;     // what the user is told when not
};

// The file's content as the program writes it: Windows-1252, Windows line
// ends, the format number "11" first.
std::string SjabloonTekst(const ExportSjabloon& sjabloon);
// Reads the twenty lines (Windows or Unix line ends; a text that is valid
// UTF-8 is taken as such, any other as Windows-1252). `naam` names the
// file in the messages.
GelezenSjabloon LeesSjabloonTekst(std::string_view tekst, std::string_view naam);
GelezenSjabloon LeesSjabloonBestand(const std::string& pad);
// False when writing fails; `fout`, when given, receives the errno.
bool SchrijfSjabloonBestand(const ExportSjabloon& sjabloon, const std::string& pad,
                            int* fout = nullptr);

} // namespace zul
