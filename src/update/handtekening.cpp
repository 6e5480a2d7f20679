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

// Counts raw bytes; a signature written out as hexadecimal text would be twice as long and is
// refused.
constexpr std::size_t kHandtekeningGrootte = 64;

// Gives 0 to 15 for a hexadecimal digit in either case, so b and B are both 11, and -1 for another
// character.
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

// Joins two characters into one byte, the high half first: 1f becomes 1 * 16 + 15 = 31. The text
// must hold two characters for each byte of the key, since the length is not tested here.
constexpr PubliekeSleutel UitHex(std::string_view hex) {
    PubliekeSleutel sleutel{};
    for (std::size_t i = 0; i < sleutel.size(); ++i) {
        sleutel[i] =
            static_cast<unsigned char>(HexWaarde(hex[2 * i]) * 16 + HexWaarde(hex[2 * i + 1]));
    }
    return sleutel;
}

constexpr std::string_view kMakerHex = ZUL_UPDATE_SLEUTEL;
// Stops the build on a key of the wrong length, which UitHex would otherwise read past or cut
// short.
static_assert(kMakerHex.size() == 64, "the maker's key is 64 hexadecimal characters");

// These deleters let unique_ptr free the OpenSSL objects on each way out of HandtekeningKlopt.
struct SleutelWeg {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct ContextWeg {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// The encodings of the points of small order (y with the sign bit cleared,
// also the non-canonical ones): a "public key" among them lets a made-up
// signature verify for any file, so such a key is never trusted.
constexpr unsigned char kKleineOrde[][32] = {
    {0x00},
    {0x01},
    {0x26, 0xe8, 0x95, 0x8f, 0xc2, 0xb2, 0x27, 0xb0, 0x45, 0xc3, 0xf4, 0x89, 0xf2, 0xef, 0x98, 0xf0,
     0xd5, 0xdf, 0xac, 0x05, 0xd3, 0xc6, 0x33, 0x39, 0xb1, 0x38, 0x02, 0x88, 0x6d, 0x53, 0xfc, 0x05},
    {0xc7, 0x17, 0x6a, 0x70, 0x3d, 0x4d, 0xd8, 0x4f, 0xba, 0x3c, 0x0b, 0x76, 0x0d, 0x10, 0x67, 0x0f,
     0x2a, 0x20, 0x53, 0xfa, 0x2c, 0x39, 0xcc, 0xc6, 0x4e, 0xc7, 0xfd, 0x77, 0x92, 0xac, 0x03, 0x7a},
    {0xec, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xed, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
    {0xee, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
     0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f},
};

bool IsZwakkeSleutel(const PubliekeSleutel& sleutel) {
    for (const auto& punt : kKleineOrde) {
        // The top bit of the last byte holds the sign and is masked out, so one row covers both
        // signs: 0xff is compared as 0x7f. Rows written shorter than 32 bytes are filled up with
        // zeros by the language.
        bool gelijk = (sleutel[31] & 0x7f) == punt[31];
        for (std::size_t i = 0; gelijk && i < 31; ++i) {
            gelijk = sleutel[i] == punt[i];
        }
        if (gelijk) {
            return true;
        }
    }
    return false;
}

} // namespace

PubliekeSleutel MakerSleutel() { return UitHex(kMakerHex); }

// Returns true only when OpenSSL confirms the signature over the complete contents. A wrong
// length, a refused key and a failure inside OpenSSL all give the same false, so the caller cannot
// tell them apart.
bool HandtekeningKlopt(std::string_view inhoud, std::string_view handtekening,
                       const PubliekeSleutel& sleutel) {
    if (handtekening.size() != kHandtekeningGrootte || IsZwakkeSleutel(sleutel)) {
        return false;
    }
    // Declared before the context, so it is freed after the context that uses it.
    const std::unique_ptr<EVP_PKEY, SleutelWeg> publiek(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, sleutel.data(), sleutel.size()));
    if (!publiek) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, ContextWeg> context(EVP_MD_CTX_new());
    // The digest argument has to be null for Ed25519, which does its own hashing; naming one here
    // makes the call fail.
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
