// Reads arbitrary bytes as the federation's member list.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/referentie.h"

// Parses the bytes into a fresh list and date on each call, so no input depends on an earlier one;
// the results are discarded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<zul::THDeelnemers> leden;
    std::string datum;
    zul::LeesLedenlijstBytes(bytes, leden, datum);
    return 0;
}
