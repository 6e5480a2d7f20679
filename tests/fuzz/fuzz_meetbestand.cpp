// Reads arbitrary bytes as a meet file. Besides never crashing, hanging or
// leaking: whatever was read completely is written, read and written again,
// and the two writes must be the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "io/meetbestand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zul::StilleGebruiker g;
    zul::Programma p(g);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!zul::LeesWedstrijdUitBytes(p, bytes).Gelezen()) {
        return 0;
    }
    const std::string eerste = zul::WedstrijdBytes(p);
    zul::Programma terug(g);
    if (!zul::LeesWedstrijdUitBytes(terug, eerste).Gelezen() ||
        zul::WedstrijdBytes(terug) != eerste) {
        __builtin_trap();
    }
    return 0;
}
