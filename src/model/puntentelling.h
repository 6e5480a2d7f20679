#pragma once
// A per-event points scheme, kept as the texts the user typed.

#include <array>
#include <cstdint>

#include "basis/tekst.h"

namespace zul {

class TPuntentelling {
public:
    TPuntentelling() = default;

    Tekst<50> Formule;
    Tekst<6> PuntenMax{"0"};
    Tekst<6> PuntenMin{"0"};
    Tekst<6> AtleetVan{"0"};
    Tekst<6> PuntenVan{"0"};
    Tekst<6> AtleetTot{"0"};
    Tekst<6> PuntenTot{"0"};
    Tekst<6> Atleet1{"0"};
    Tekst<6> Punten1{"0"};
    Tekst<6> Atleet2{"0"};
    Tekst<6> Punten2{"0"};
    Tekst<6> Atleet3{"0"};
    Tekst<6> Punten3{"0"};
    std::array<Tekst<6>, 4> Reserve{"0", "0", "0", "0"};
    std::uint8_t ReserveByte = 0;
};

} // namespace zul
