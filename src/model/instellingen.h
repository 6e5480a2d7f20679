#pragma once
// Preferences of the installation, kept in "settings.dat".

#include <cstdint>
#include <string>

namespace zul {

// The maker's update folder, used while no other one is set.
inline constexpr const char* kStandaardUpdateMap = "https://www.orva.nl/zul/update/";

struct TInstellingen {
    std::int32_t AutosaveInterval = 10; // minutes
    std::uint8_t BackupBijOpslaan = 0;
    std::uint8_t BackupBijAfsluiten = 0;
    std::uint8_t NamenAfkorten = 0;
    std::uint8_t PrintSortering = 0;
    std::int32_t PrintMargeHorizontaal = 0;
    std::int32_t PrintMargeVerticaal = 0;
    // Where every save also writes the live results site; empty is off.
    // Kept in a file of its own beside settings.dat, whose layout is fixed.
    std::string LiveUitslagenMap;
    // The web folder of the online update; every file is fetched by
    // appending its name. Kept in a file of its own too.
    std::string UpdateMap = kStandaardUpdateMap;
    // Where the photo-finish files are exchanged; empty until it is chosen.
    std::string FotofinishMap;
};

} // namespace zul
