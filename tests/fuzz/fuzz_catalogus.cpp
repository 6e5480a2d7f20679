// Reads arbitrary bytes as a catalogue file, with and without events.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/referentie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (bool metOnderdelen : {false, true}) {
        zul::CategorieLijst lijst;
        zul::LeesCatalogusBytes(bytes, metOnderdelen, lijst);
    }
    return 0;
}
