#include "basis/binair.h"

#include <bit>
#include <cstring>
#include <limits>

namespace zul {

namespace {

std::string FoutTekst(LeesFoutSoort soort, std::size_t positie) {
    return std::string(LeesFoutOmschrijving(soort)) + " (bij byte " + std::to_string(positie) + ")";
}

} // namespace

LeesFout::LeesFout(LeesFoutSoort soort, std::size_t positie)
    : std::runtime_error(FoutTekst(soort, positie)), soort_(soort), positie_(positie) {}

const char* LeesFoutOmschrijving(LeesFoutSoort soort) {
    switch (soort) {
    case LeesFoutSoort::TeKort: return "het bestand houdt midden in een gegeven op";
    case LeesFoutSoort::AantalOngeldig: return "een aantal is groter dan het bestand kan bevatten";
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
    const char* tekens = Neem(capaciteit);
    return VanWindows1252(std::string_view(tekens, lengte));
}

std::size_t BinaireLezer::LeesAantal(std::size_t minimumGrootte) {
    const std::size_t begin = positie_;
    const std::int32_t aantal = LeesInt32();
    if (aantal < 0) {
        throw LeesFout(LeesFoutSoort::AantalOngeldig, begin);
    }
    const auto n = static_cast<std::size_t>(aantal);
    const std::size_t grootte = minimumGrootte == 0 ? 1 : minimumGrootte;
    if (n > Rest() / grootte) {
        throw LeesFout(LeesFoutSoort::AantalOngeldig, begin);
    }
    return n;
}

void BinaireLezer::SlaOver(std::size_t n) { Neem(n); }

void BinaireSchrijver::SchrijfByte(std::uint8_t waarde) { data_ += static_cast<char>(waarde); }

void BinaireSchrijver::SchrijfInt32(std::int32_t waarde) {
    const auto u = static_cast<std::uint32_t>(waarde);
    for (int i = 0; i < 4; ++i) {
        data_ += static_cast<char>((u >> (8 * i)) & 0xFFu);
    }
}

void BinaireSchrijver::SchrijfReal(double waarde) {
    const auto u = std::bit_cast<std::uint64_t>(waarde);
    for (int i = 0; i < 8; ++i) {
        data_ += static_cast<char>((u >> (8 * i)) & 0xFFu);
    }
}

void BinaireSchrijver::SchrijfTekst(std::string_view utf8, std::size_t capaciteit) {
    const std::string bytes = NaarWindows1252(Knip(utf8, capaciteit));
    const std::size_t lengte = bytes.size() < capaciteit ? bytes.size() : capaciteit;
    SchrijfByte(static_cast<std::uint8_t>(lengte > 255 ? 255 : lengte));
    data_.append(bytes, 0, lengte);
    data_.append(capaciteit - lengte, '\0');
}

void BinaireSchrijver::SchrijfAantal(std::size_t aantal) {
    if (aantal > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("lijst te lang voor het bestand");
    }
    SchrijfInt32(static_cast<std::int32_t>(aantal));
}

} // namespace zul
