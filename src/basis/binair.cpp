/*
 * Turns raw bytes into values and back, one field at a time, with the reader and writer as mirror
 * images that must agree on every field's width. Reads pass a bounds check before the position
 * moves, so a LeesFout reports the start of the failing field. Writes claim room through Ruimte,
 * which calls Groei when the buffer is full; Groei either enlarges the buffer or, with an outlet,
 * empties it through Leeg. With an outlet, the caller must call Leeg once more at the end, or the
 * last partial block stays behind.
 */
#include "basis/binair.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace zul {

namespace {

// Without an early exit the loop runs over whole words at a time.
bool IsAscii(std::string_view tekst) {
    // Any byte of 0x80 or higher leaves its top bit set in the OR: "é" in UTF-8 is C3 A9, which
    // gives EB. Empty text gives 0 and counts as ASCII.
    unsigned char samen = 0;
    for (const char c : tekst) {
        samen = static_cast<unsigned char>(samen | static_cast<unsigned char>(c));
    }
    return samen < 0x80;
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
    // Reached only by a value outside the enumerators.
    return "onbekende fout";
}

void BinaireLezer::TeKort() const { throw LeesFout(LeesFoutSoort::TeKort, positie_); }

double BinaireLezer::LeesReal() {
    const auto* p = reinterpret_cast<const unsigned char*>(Neem(8));
    std::uint64_t u = 0;
    // Starts at the most significant byte, p[7], so the result does not depend on the machine's
    // byte order.
    for (int i = 7; i >= 0; --i) {
        u = (u << 8) | p[i];
    }
    return std::bit_cast<double>(u);
}

std::string BinaireLezer::LeesTekst(std::size_t capaciteit) {
    return std::string(LeesTekstVeld(capaciteit));
}

std::string_view BinaireLezer::LeesTekstVeld(std::size_t capaciteit) {
    if (capaciteit + 1 > Rest()) {
        TeKort();
    }
    const char* veld = data_.data() + positie_;
    const std::size_t lengte = static_cast<unsigned char>(veld[0]);
    if (lengte > capaciteit) {
        throw LeesFout(LeesFoutSoort::TekstTeLang, positie_);
    }
    // Moves past the full capacity, not just the used length: a 5-character text of capacity 20
    // takes 21 bytes. Moving only after both checks keeps the error offset on the length byte.
    positie_ += capaciteit + 1;
    const std::string_view tekens(veld + 1, lengte);
    // Most texts are plain ASCII, which is the same in both encodings.
    if (IsAscii(tekens)) {
        return tekens;
    }
    omgezet_ = VanWindows1252(tekens);
    return omgezet_;
}

std::size_t BinaireLezer::LeesAantal() {
    // LeesInt32 moves the position, so the start is kept for the error.
    const std::size_t begin = positie_;
    const std::int32_t aantal = LeesInt32();
    if (aantal < 0) {
        throw LeesFout(LeesFoutSoort::AantalNegatief, begin);
    }
    return static_cast<std::size_t>(aantal);
}

std::size_t BinaireLezer::Reserveerbaar(std::size_t aantal, std::size_t minimumGrootte) const {
    // With 100 bytes left and items of at least 21, a count of 1000000 yields 4. A minimum of 0
    // counts as 1 to avoid dividing by zero.
    const std::size_t past = Rest() / (minimumGrootte == 0 ? 1 : minimumGrootte);
    return aantal < past ? aantal : past;
}

void BinaireLezer::SlaOver(std::size_t n) { Neem(n); }

BinaireSchrijver::BinaireSchrijver(Afvoer afvoer, std::size_t blokGrootte)
    : afvoer_(std::move(afvoer)) {
    data_.resize(blokGrootte);
}

void BinaireSchrijver::Reserveer(std::size_t grootte) {
    if (grootte > data_.size()) {
        data_.resize(grootte);
    }
}

bool BinaireSchrijver::Leeg() {
    if (afvoer_ && lengte_ > 0) {
        // The && skips the outlet after a refusal; the buffer is still emptied, so later writes
        // keep working but their bytes are dropped.
        afgevoerd_ = afgevoerd_ && afvoer_(std::string_view(data_.data(), lengte_));
        lengte_ = 0;
    }
    return afgevoerd_;
}

void BinaireSchrijver::Groei(std::size_t n) {
    if (afvoer_) {
        Leeg();
        if (n > data_.size()) {
            data_.resize(n);
        }
        return;
    }
    // Doubling keeps repeated small writes cheap, while lengte_ + n covers a field larger than
    // that.
    data_.resize(std::max({2 * data_.size(), lengte_ + n, std::size_t{4096}}));
}

void BinaireSchrijver::SchrijfReal(double waarde) {
    const auto u = std::bit_cast<std::uint64_t>(waarde);
    char* p = Ruimte(8);
    for (int i = 0; i < 8; ++i) {
        p[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
    }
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
    // The length must fit in one byte, hence the 255.
    const std::size_t lengte = std::min({bytes.size(), capaciteit, std::size_t{255}});
    // One step for the whole field: length byte, characters, zeros.
    char* p = Ruimte(1 + capaciteit);
    p[0] = static_cast<char>(lengte);
    std::memcpy(p + 1, bytes.data(), lengte);
    std::memset(p + 1 + lengte, 0, capaciteit - lengte);
}

void BinaireSchrijver::SchrijfAantal(std::size_t aantal) {
    // A larger count would turn negative as an int32, which LeesAantal rejects.
    if (aantal > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw std::length_error("lijst te lang voor het bestand");
    }
    SchrijfInt32(static_cast<std::int32_t>(aantal));
}

} // namespace zul
