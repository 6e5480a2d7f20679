/*
 * Turns an export template into its twenty-line text and back, and does the same to and from a
 * file. Reading passes the bytes through the text parser, which splits off the lines, checks the
 * three choices and only then fills the struct, so a refused template does not come back half
 * filled. A failure at either stage returns a message with Gelezen still false. Writer and reader
 * each spell out the field order themselves, so a change in one must be made in the other too.
 */
#include "io/exportsjabloon.h"

#include <array>
#include <filesystem>

#include "basis/tekst.h"
#include "io/bestand.h"

namespace zul {

namespace {

// Twenty lines of typed text; anything far larger is no template.
constexpr std::size_t kGrootsteSjabloon = 1024 * 1024;

std::string Bestandsnaam(std::string_view pad) {
    return std::filesystem::path(std::string(pad)).filename().string();
}

GelezenSjabloon Fout(std::string melding) {
    GelezenSjabloon r;
    r.Melding = std::move(melding);
    return r;
}

} // namespace

std::string SjabloonTekst(const ExportSjabloon& s) {
    std::string r;
    const auto regel = [&r](std::string_view tekst) {
        r += NaarWindows1252(tekst);
        r += "\r\n";
    };
    regel("11");
    for (const std::string* t :
         {&s.Extensie, &s.BestandsBegin, &s.CategorieBegin, &s.OnderdeelBegin, &s.Deelnemer,
          &s.OnderdeelEind, &s.CategorieEind, &s.BestandsEind}) {
        regel(*t);
    }
    for (int getal : {s.Meerkampen, s.Velden, s.Sortering}) {
        regel(std::to_string(getal));
    }
    for (const std::string* t :
         {&s.MeerkampKopBegin, &s.MeerkampKopVoorOnderdeel, &s.MeerkampKopNaOnderdeel,
          &s.MeerkampKopEind, &s.MeerkampRegelBegin, &s.MeerkampRegelVoorPrestatie,
          &s.MeerkampRegelNaPrestatie, &s.MeerkampRegelEind}) {
        regel(*t);
    }
    return r;
}

GelezenSjabloon LeesSjabloonTekst(std::string_view tekst, std::string_view naam) {
    // Judged over the whole text, so one invalid byte anywhere makes every line be read as
    // Windows-1252.
    const bool utf8 = IsGeldigUtf8(tekst);
    std::array<std::string, kExportRegels> regels;
    int n = 0;
    // Text after the twentieth line is ignored. An empty last line counts only when it has its own
    // line end, since the loop stops once nothing is left.
    while (n < kExportRegels && !tekst.empty()) {
        const auto eind = tekst.find('\n');
        std::string_view regel = tekst.substr(0, eind);
        tekst = eind == std::string_view::npos ? std::string_view{} : tekst.substr(eind + 1);
        if (!regel.empty() && regel.back() == '\r') {
            regel.remove_suffix(1);
        }
        regels[static_cast<std::size_t>(n++)] = utf8 ? std::string(regel) : VanWindows1252(regel);
    }
    const std::string bestand = Bestandsnaam(naam);
    if (n < kExportRegels) {
        return Fout("Het export bestand '" + bestand +
                    "' is onvolledig: het heeft minder dan 20 regels.");
    }
    // The three choices, each a small decimal number of its own range.
    std::array<int, 3> keuzes{};
    constexpr std::array<int, 3> kHoogste{2, 1, 4};
    for (std::size_t i = 0; i < keuzes.size(); ++i) {
        const std::string& regel = regels[9 + i];
        const auto getal = LeesGeheelGetal(regel);
        if (!getal || *getal < 0 || *getal > kHoogste[i]) {
            return Fout("Het export bestand '" + bestand + "' is beschadigd: regel " +
                        std::to_string(10 + i) + " ('" + regel + "') is geen geldige keuze.");
        }
        keuzes[i] = static_cast<int>(*getal);
    }
    GelezenSjabloon r;
    r.Gelezen = true;
    ExportSjabloon& s = r.Sjabloon;
    std::string* teksten[] = {&s.Extensie,  &s.BestandsBegin, &s.CategorieBegin, &s.OnderdeelBegin,
                              &s.Deelnemer, &s.OnderdeelEind, &s.CategorieEind,  &s.BestandsEind};
    for (std::size_t i = 0; i < std::size(teksten); ++i) {
        *teksten[i] = regels[1 + i];
    }
    s.Meerkampen = keuzes[0];
    s.Velden = keuzes[1];
    s.Sortering = keuzes[2];
    std::string* blok[] = {&s.MeerkampKopBegin,         &s.MeerkampKopVoorOnderdeel,
                           &s.MeerkampKopNaOnderdeel,   &s.MeerkampKopEind,
                           &s.MeerkampRegelBegin,       &s.MeerkampRegelVoorPrestatie,
                           &s.MeerkampRegelNaPrestatie, &s.MeerkampRegelEind};
    for (std::size_t i = 0; i < std::size(blok); ++i) {
        *blok[i] = regels[12 + i];
    }
    return r;
}

GelezenSjabloon LeesSjabloonBestand(const std::string& pad) {
    const GelezenBestand bestand = LeesBestand(pad, kGrootsteSjabloon);
    if (!bestand.Gelezen()) {
        return Fout("Het export bestand '" + Bestandsnaam(pad) + "' kan niet gelezen worden: " +
                    LeesOorzaak(bestand.Status, bestand.Fout) + ".");
    }
    return LeesSjabloonTekst(bestand.Inhoud, pad);
}

bool SchrijfSjabloonBestand(const ExportSjabloon& sjabloon, const std::string& pad, int* fout) {
    return SchrijfBestandVeilig(pad, SjabloonTekst(sjabloon), fout);
}

} // namespace zul
