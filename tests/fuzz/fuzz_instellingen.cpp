// Reads arbitrary bytes as "settings.dat"; the values that were read must
// be written and read back unchanged.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io/instellingenbestand.h"

namespace {

bool Gelijk(const zul::TInstellingen& a, const zul::TInstellingen& b) {
    return a.AutosaveInterval == b.AutosaveInterval && a.BackupBijOpslaan == b.BackupBijOpslaan &&
           a.BackupBijAfsluiten == b.BackupBijAfsluiten && a.NamenAfkorten == b.NamenAfkorten &&
           a.PrintSortering == b.PrintSortering &&
           a.PrintMargeHorizontaal == b.PrintMargeHorizontaal &&
           a.PrintMargeVerticaal == b.PrintMargeVerticaal;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zul::TInstellingen gelezen;
    zul::LeesInstellingenUitBytes(gelezen, bytes);
    // Switches are written as 0/1, so compare after that normalisation.
    for (auto* b :
         {&gelezen.BackupBijOpslaan, &gelezen.BackupBijAfsluiten, &gelezen.NamenAfkorten}) {
        *b = *b == 1 ? 1 : 0;
    }
    zul::TInstellingen terug;
    if (zul::LeesInstellingenUitBytes(terug, zul::InstellingenBytes(gelezen)) !=
            zul::InstellingenGelezen::Geheel ||
        !Gelijk(gelezen, terug)) {
        __builtin_trap();
    }
    return 0;
}
