#include "model/deelnemer.h"

namespace zul {

std::string VolledigeNaam(const TDeelnemer& d) {
    // Trimmed on both sides, so an empty prefix leaves one blank, not two.
    const std::string voor = Trim(d.Voornaam.str() + " " + d.Tussenvoegsels.str());
    return TrimLinks(voor + " " + d.Achternaam.str());
}

} // namespace zul
