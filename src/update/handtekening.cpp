// The maker's signature on a downloaded program file: Ed25519 over the
// whole file, through OpenSSL.

#include <openssl/evp.h>

#include <memory>
#include <string_view>

#include "update/updatekern.h"

#ifndef ZUL_UPDATE_SLEUTEL
#error "the build passes the maker's public key as ZUL_UPDATE_SLEUTEL"
#endif

namespace zul {

namespace {

constexpr std::size_t kHandtekeningGrootte = 64;

constexpr int HexWaarde(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

constexpr PubliekeSleutel UitHex(std::string_view hex) {
    PubliekeSleutel sleutel{};
    for (std::size_t i = 0; i < sleutel.size(); ++i) {
        sleutel[i] =
            static_cast<unsigned char>(HexWaarde(hex[2 * i]) * 16 + HexWaarde(hex[2 * i + 1]));
    }
    return sleutel;
}

constexpr std::string_view kMakerHex = ZUL_UPDATE_SLEUTEL;
static_assert(kMakerHex.size() == 64, "the maker's key is 64 hexadecimal characters");

struct SleutelWeg {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextWeg {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

} // namespace

PubliekeSleutel MakerSleutel() { return UitHex(kMakerHex); }

bool HandtekeningKlopt(std::string_view inhoud, std::string_view handtekening,
                       const PubliekeSleutel& sleutel) {
    if (handtekening.size() != kHandtekeningGrootte) {
        return false;
    }
    const std::unique_ptr<EVP_PKEY, SleutelWeg> publiek(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, sleutel.data(), sleutel.size()));
    if (!publiek) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, ContextWeg> context(EVP_MD_CTX_new());
    if (!context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, publiek.get()) != 1) {
        return false;
    }
    // Ed25519 signs the message in one pass, never a digest of it.
    return EVP_DigestVerify(
               context.get(), reinterpret_cast<const unsigned char*>(handtekening.data()),
               handtekening.size(), reinterpret_cast<const unsigned char*>(inhoud.data()),
               inhoud.size()) == 1;
}

} // namespace zul
