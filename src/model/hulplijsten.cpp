/*
 * Fills one row of the results list from separate values in a single call.
 */
#include "model/hulplijsten.h"

namespace zul {

// Assigns each of the row's fields, so a reused row keeps nothing of its earlier contents. The
// parameters follow an order of their own, not that of the struct, and neighbours often share a
// type: ploegNummer and groep, both 32-bit integers, would change places without a compile error.
void THUitslagen::VulRij(std::int32_t startnummer, std::string_view voornaam,
                         std::string_view tussenvoegsels, std::string_view achternaam,
                         std::int32_t licentienummer, std::string_view geboortedatum,
                         std::string_view vereniging, std::uint8_t serie, std::int32_t baan,
                         std::string_view wind, std::int32_t plaatsing, std::string_view prestatie,
                         std::uint8_t kwalificatie, std::int32_t punten,
                         std::string_view bestePrestatie, std::int32_t ploegNummer,
                         std::int32_t groep, std::uint8_t geslacht, std::int32_t ploegVolgorde) {
    Startnummer = startnummer;
    Voornaam = voornaam;
    Tussenvoegsels = tussenvoegsels;
    Achternaam = achternaam;
    Licentienummer = licentienummer;
    Geboortedatum = geboortedatum;
    Vereniging = vereniging;
    Serie = serie;
    Baan = baan;
    Wind = wind;
    Plaatsing = plaatsing;
    Prestatie = prestatie;
    Kwalificatie = kwalificatie;
    Punten = punten;
    BestePrestatie = bestePrestatie;
    PloegNummer = ploegNummer;
    Groep = groep;
    Geslacht = geslacht;
    PloegVolgorde = ploegVolgorde;
}

} // namespace zul
