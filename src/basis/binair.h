#pragma once
// Little-endian binary streams of the program's files: int32, byte, 8-byte
// real, texts of a fixed capacity (a length byte and the full capacity of
// Windows-1252 characters on disk, UTF-8 in the program) and counted lists.
//
// The reader works on bytes held in memory and checks every length against
// what is left, so a damaged file can never make it read past the end or
// allocate by a count the data cannot hold. It stops with a LeesFout that
// carries the offset of the field it could not read.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "basis/tekst.h"

namespace zul {

enum class LeesFoutSoort {
    TeKort,         // the data ends inside a field
    AantalOngeldig, // a count is negative or larger than the rest can hold
    TekstTeLang,    // a length byte above the field's capacity
    Ongeldig,       // any other value no writer can have produced
};

class LeesFout : public std::runtime_error {
  public:
    LeesFout(LeesFoutSoort soort, std::size_t positie);

    LeesFoutSoort soort() const { return soort_; }
    // Byte offset of the field where reading stopped.
    std::size_t positie() const { return positie_; }

  private:
    LeesFoutSoort soort_;
    std::size_t positie_;
};

// What went wrong, in Dutch, without the offset.
const char* LeesFoutOmschrijving(LeesFoutSoort soort);

class BinaireLezer {
  public:
    // The bytes must outlive the reader.
    explicit BinaireLezer(std::string_view bytes) : data_(bytes) {}

    std::size_t Positie() const { return positie_; }
    std::size_t Rest() const { return data_.size() - positie_; }
    bool AanHetEinde() const { return positie_ == data_.size(); }

    std::uint8_t LeesByte();
    std::int32_t LeesInt32();
    double LeesReal();
    // A text of the given capacity: length byte plus `capaciteit` bytes,
    // returned as UTF-8.
    std::string LeesTekst(std::size_t capaciteit);
    template <std::size_t N> void Lees(Tekst<N>& veld) { veld = LeesTekst(N); }
    // An int32 count of items that take at least `minimumGrootte` bytes
    // each; a negative count, or one the rest cannot hold, is damage.
    std::size_t LeesAantal(std::size_t minimumGrootte);
    // A counted list of texts of capacity N.
    template <std::size_t N> std::vector<Tekst<N>> LeesTekstLijst() {
        const std::size_t n = LeesAantal(N + 1);
        std::vector<Tekst<N>> lijst;
        lijst.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            lijst.emplace_back(LeesTekst(N));
        }
        return lijst;
    }
    void SlaOver(std::size_t n);

  private:
    const char* Neem(std::size_t n);

    std::string_view data_;
    std::size_t positie_ = 0;
};

class BinaireSchrijver {
  public:
    void SchrijfByte(std::uint8_t waarde);
    void SchrijfInt32(std::int32_t waarde);
    void SchrijfReal(double waarde);
    // Length byte, the Windows-1252 characters, zeros up to the capacity.
    // The text is cut to the capacity first.
    void SchrijfTekst(std::string_view utf8, std::size_t capaciteit);
    template <std::size_t N> void Schrijf(const Tekst<N>& veld) { SchrijfTekst(veld.str(), N); }
    void SchrijfAantal(std::size_t aantal);
    template <std::size_t N> void SchrijfTekstLijst(const std::vector<Tekst<N>>& lijst) {
        SchrijfAantal(lijst.size());
        for (const auto& t : lijst) {
            Schrijf(t);
        }
    }

    const std::string& Data() const { return data_; }
    std::size_t Grootte() const { return data_.size(); }

  private:
    std::string data_;
};

} // namespace zul
