#include "basis/binair.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace zul {

namespace {

bool IsAscii(std::string_view tekst) {
    for (const char c : tekst) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string FoutTekst(LeesFoutSoort soort, std::size_t positie) {
    return std::string(LeesFoutOmschrijving(soort)) + " (bij byte " + std::to_string(positie) + ")";
}

} // namespace

LeesFout::LeesFout(LeesFoutSoort soort, std::size_t positie)
    : std::runtime_error(FoutTekst(soort, positie)), soort_(soort), positie_(positie) {}

const char* LeesFoutOmschrijving(LeesFoutSoort soort) {
    switch (soort) {
    case LeesFoutSoort::TeKort: return "het bestand houdt midden in een gegeven op";
    case LeesFoutSoort::AantalNegatief: return "een aantal is negatief";
    case LeesFoutSoort::TekstTeLang: return "een tekst is langer dan zijn veld";
    case LeesFoutSoort::Ongeldig: return "een gegeven heeft een onmogelijke waarde";
    }
    return "onbekende fout";
}

const char* BinaireLezer::Neem(std::size_t n) {
    if (n > Rest()) {
        throw LeesFout(LeesFoutSoort::TeKort, positie_);
    }
    const char* p = data_.data() + positie_;
    positie_ += n;
    return p;
}

std::uint8_t BinaireLezer::LeesByte() { return static_cast<std::uint8_t>(*Neem(1)); }

std::int32_t BinaireLezer::LeesInt32() {
    const auto* p = reinterpret_cast<const unsigned char*>(Neem(4));
    const std::uint32_t u =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

double BinaireLezer::LeesReal() {
    const auto* p = reinterpret_cast<const unsigned char*>(Neem(8));
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) {
        u = (u << 8) | p[i];
    }
    return std::bit_cast<double>(u);
}

std::string BinaireLezer::LeesTekst(std::size_t capaciteit) {
    const std::size_t begin = positie_;
    if (capaciteit + 1 > Rest()) {
        throw LeesFout(LeesFoutSoort::TeKort, begin);
    }
    const std::size_t lengte = LeesByte();
    if (lengte > capaciteit) {
        throw LeesFout(LeesFoutSoort::TekstTeLang, begin);
    }
    const std::string_view tekens(Neem(capaciteit), lengte);
    // Most texts are plain ASCII, which is the same in both encodings.
    return IsAscii(tekens) ? std::string(tekens) : VanWindows1252(tekens);
}

std::size_t BinaireLezer::LeesAantal() {
    const std::size_t begin = positie_;
    const std::int32_t aantal = LeesInt32();
    if (aantal < 0) {
        throw LeesFout(LeesFoutSoort::AantalNegatief, begin);
    }
    return static_cast<std::size_t>(aantal);
}

std::size_t BinaireLezer::Reserveerbaar(std::size_t aantal, std::size_t minimumGrootte) const {
    const std::size_t past = Rest() / (minimumGrootte == 0 ? 1 : minimumGrootte);
    return aantal < past ? aantal : past;
}

void BinaireLezer::SlaOver(std::size_t n) { Neem(n); }

void BinaireSchrijver::SchrijfByte(std::uint8_t waarde) { data_ += static_cast<char>(waarde); }

void BinaireSchrijver::SchrijfInt32(std::int32_t waarde) {
    const auto u = static_cast<std::uint32_t>(waarde);
    char bytes[4];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    }
    data_.append(bytes, sizeof bytes);
}

void BinaireSchrijver::SchrijfReal(double waarde) {
    const auto u = std::bit_cast<std::uint64_t>(waarde);
    char bytes[8];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    }
    data_.append(bytes, sizeof bytes);
}

void BinaireSchrijver::SchrijfTekst(std::string_view utf8, std::size_t capaciteit) {
    SchrijfWindows1252(Knip(utf8, capaciteit), capaciteit);
}

void BinaireSchrijver::SchrijfWindows1252(std::string_view utf8, std::size_t capaciteit) {
    std::string omgezet;
    std::string_view bytes = utf8;
    if (!IsAscii(utf8)) {
        omgezet = NaarWindows1252(utf8);
        bytes = omgezet;
    }
    const std::size_t lengte = std::min({bytes.size(), capaciteit, std::size_t{255}});
    SchrijfByte(static_cast<std::uint8_t>(lengte));
    data_.append(bytes.substr(0, lengte));
    data_.append(capaciteit - lengte, '\0');
}

void BinaireSchrijver::SchrijfAantal(std::size_t aantal) {
    if (aantal > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("lijst te lang voor het bestand");
    }
    SchrijfInt32(static_cast<std::int32_t>(aantal));
}

} // namespace zul
