/*
 * Checks the typed measures of a label sheet, turns them into a stored label and computes where a
 * numbered label lands when printing. MaakEtiket and PlaatsVanEtiket do no checking, so
 * ControleerEtiket or ControleerMaten has to accept the measures first.
 */
#include "model/etiket.h"

namespace zul {

std::string ControleerEtiket(const EtiketInvoer& e) {
    if (Trim(e.Naam).empty()) {
        return kEtiketGeenNaam;
    }
    return ControleerMaten(e);
}

// The first problem found is returned; an empty text means that the measures are usable. There is
// one gap fewer than there are columns or rows: 3 columns of 70 with margin 5 and gaps of 2 take
// 210 + 5 + 4 = 219.
std::string ControleerMaten(const EtiketInvoer& e) {
    // In long long: the spin edits have no limits, and int products of
    // typed values would overflow into a "fitting" sheet.
    if (e.AantalKolommen * e.Breedte + e.LinkerMarge + (e.AantalKolommen - 1) * e.HorizontaleMarge >
        kVelBreedte) {
        return kEtiketTeBreed;
    }
    if (e.AantalRijen * e.Hoogte + e.BovenMarge + (e.AantalRijen - 1) * e.VerticaleMarge >
        kVelHoogte) {
        return kEtiketTeHoog;
    }
    // The limit of 255 rows is what the byte field in TEtiket can hold; at least 1 row and column
    // keeps PlaatsVanEtiket from dividing by zero.
    if (e.AantalRijen < 1 || e.AantalRijen > 255 || e.AantalKolommen < 1 || e.Breedte < 1 ||
        e.Hoogte < 1 || e.LinkerMarge < 0 || e.BovenMarge < 0 || e.HorizontaleMarge < 0 ||
        e.VerticaleMarge < 0) {
        return kEtiketGeenVakken;
    }
    return {};
}

TEtiket MaakEtiket(const EtiketInvoer& e) {
    TEtiket r;
    r.Naam = e.Naam;
    r.AantalRijen = static_cast<std::uint8_t>(e.AantalRijen);
    r.AantalKolommen = static_cast<std::int32_t>(e.AantalKolommen);
    r.Breedte = static_cast<std::int32_t>(e.Breedte);
    r.Hoogte = static_cast<std::int32_t>(e.Hoogte);
    r.LinkerMarge = static_cast<std::int32_t>(e.LinkerMarge);
    r.BovenMarge = static_cast<std::int32_t>(e.BovenMarge);
    r.HorizontaleMarge = static_cast<std::int32_t>(e.HorizontaleMarge);
    r.VerticaleMarge = static_cast<std::int32_t>(e.VerticaleMarge);
    return r;
}

// Labels count from 1 and fill a row from left to right before the next row starts.
EtiketPlaats PlaatsVanEtiket(const TEtiket& e, long long nummer) {
    const long long k = e.AantalKolommen;
    const long long perVel = static_cast<long long>(e.AantalRijen) * k;
    EtiketPlaats r;
    long long d = nummer % perVel;
    // The last label of a sheet leaves remainder 0. With 8 rows of 3, label 24 gets d = 24, so row
    // (24 + 2) / 3 = 8, column 24 - 21 = 3, page 1. Label 25 gets d = 1 and opens page 2.
    if (d == 0) {
        d = perVel;
    }
    const long long rij = (d + k - 1) / k;
    r.Rij = static_cast<int>(rij);
    r.Kolom = static_cast<int>(d - (rij - 1) * k);
    r.Pagina = (nummer - 1) / perVel + 1;
    r.NieuwePagina = d == 1 && nummer > 1;
    r.X = (r.Kolom - 1) * (static_cast<long long>(e.Breedte) + e.HorizontaleMarge) + e.LinkerMarge +
          6;
    r.Y = (r.Rij - 1) * (static_cast<long long>(e.Hoogte) + e.VerticaleMarge) + e.BovenMarge + 6;
    return r;
}

} // namespace zul
