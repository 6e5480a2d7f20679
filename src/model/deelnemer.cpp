#include "model/deelnemer.h"

namespace zul {

std::string VolledigeNaam(const TDeelnemer& d) {
    std::string naam = TrimLinks(d.Voornaam.str() + " " + d.Tussenvoegsels.str());
    return TrimLinks(naam + " " + d.Achternaam.str());
}

} // namespace zul
