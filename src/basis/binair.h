#pragma once
// Little-endian binary streams of the program's files: int32, byte, 8-byte
// real, texts of a fixed capacity (a length byte and the full capacity of
// Windows-1252 characters on disk, UTF-8 in the program) and counted lists.
//
// The reader works on bytes held in memory and checks every length against
// what is left, so a damaged file can never make it read past the end.
// A count is not checked against the rest up front: a list whose count no
// longer fits (a file cut short) is read item by item up to the item that
// breaks, so every complete item before it is kept; space is reserved for
// at most what the rest can hold. The reader stops with a LeesFout that
// carries the offset of the field it could not read.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "basis/tekst.h"

namespace zul {

enum class LeesFoutSoort {
    TeKort,         // the data ends inside a field
    AantalNegatief, // a count below zero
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

    // The fixed-size fields are read inline: a large meet has millions.
    std::uint8_t LeesByte() { return static_cast<std::uint8_t>(*Neem(1)); }
    std::int32_t LeesInt32() {
        const auto* p = reinterpret_cast<const unsigned char*>(Neem(4));
        return static_cast<std::int32_t>(
            static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
    }
    double LeesReal();
    // A text of the given capacity: length byte plus `capaciteit` bytes,
    // returned as UTF-8.
    std::string LeesTekst(std::size_t capaciteit);
    // The text read is already within N characters of the Windows-1252
    // repertoire, so it is stored without being cut a second time.
    template <std::size_t N> void Lees(Tekst<N>& veld) { veld.Zet(LeesTekstVeld(N)); }
    // An int32 count; a negative one is damage.
    std::size_t LeesAantal();
    // How many of `aantal` items of at least `minimumGrootte` bytes the
    // rest can hold: the most a reader reserves room for.
    std::size_t Reserveerbaar(std::size_t aantal, std::size_t minimumGrootte) const;
    // A counted list of texts of capacity N.
    template <std::size_t N> std::vector<Tekst<N>> LeesTekstLijst() {
        const std::size_t n = LeesAantal();
        std::vector<Tekst<N>> lijst;
        lijst.reserve(Reserveerbaar(n, N + 1));
        for (std::size_t i = 0; i < n; ++i) {
            Lees(lijst.emplace_back());
        }
        return lijst;
    }
    void SlaOver(std::size_t n);

  private:
    const char* Neem(std::size_t n) {
        if (n > Rest()) {
            TeKort();
        }
        const char* p = data_.data() + positie_;
        positie_ += n;
        return p;
    }
    [[noreturn]] void TeKort() const;
    // The next text as UTF-8: a view into the data when it is plain ASCII,
    // else into `omgezet_`; valid up to the next text read.
    std::string_view LeesTekstVeld(std::size_t capaciteit);

    std::string_view data_;
    std::size_t positie_ = 0;
    std::string omgezet_;
};

// The writer fills a buffer it grows itself and writes through a pointer,
// inline: a large meet has millions of small fields. With an outlet it
// keeps only one block and hands each full block over, so that a large
// file is written without being held whole in memory.
class BinaireSchrijver {
  public:
    // Takes a block of output; false when it could not be taken.
    using Afvoer = std::function<bool(std::string_view blok)>;

    BinaireSchrijver() = default;
    BinaireSchrijver(Afvoer afvoer, std::size_t blokGrootte);

    void SchrijfByte(std::uint8_t waarde) { *Ruimte(1) = static_cast<char>(waarde); }
    void SchrijfInt32(std::int32_t waarde) {
        const auto u = static_cast<std::uint32_t>(waarde);
        char* p = Ruimte(4);
        for (int i = 0; i < 4; ++i) {
            p[i] = static_cast<char>((u >> (8 * i)) & 0xFFu);
        }
    }
    void SchrijfReal(double waarde);
    // Length byte, the Windows-1252 characters, zeros up to the capacity.
    // The text is cut to the capacity first.
    void SchrijfTekst(std::string_view utf8, std::size_t capaciteit);
    // A model text is already cut and mapped; it is only converted.
    template <std::size_t N> void Schrijf(const Tekst<N>& veld) {
        SchrijfWindows1252(veld.view(), N);
    }
    void SchrijfAantal(std::size_t aantal);
    template <std::size_t N> void SchrijfTekstLijst(const std::vector<Tekst<N>>& lijst) {
        SchrijfAantal(lijst.size());
        for (const auto& t : lijst) {
            Schrijf(t);
        }
    }

    // Room for `grootte` bytes in all, made at once.
    void Reserveer(std::size_t grootte);
    // With an outlet: hands over what is left. True when every block was
    // taken; after the first refusal nothing more is handed over.
    bool Leeg();

    // Without an outlet: everything written.
    const std::string& Data() const {
        data_.resize(lengte_);
        return data_;
    }
    std::string Neem() {
        data_.resize(lengte_);
        lengte_ = 0;
        return std::move(data_);
    }
    std::size_t Grootte() const { return lengte_; }

  private:
    // The next `n` bytes of the output, to be written by the caller.
    char* Ruimte(std::size_t n) {
        if (n > data_.size() - lengte_) {
            Groei(n);
        }
        char* p = data_.data() + lengte_;
        lengte_ += n;
        return p;
    }
    void Groei(std::size_t n);
    // Length byte, characters and zeros of a text that fits its capacity.
    void SchrijfWindows1252(std::string_view utf8, std::size_t capaciteit);

    // The bytes written are the first lengte_; the rest is room.
    mutable std::string data_;
    std::size_t lengte_ = 0;
    Afvoer afvoer_;
    bool afgevoerd_ = true;
};

} // namespace zul
