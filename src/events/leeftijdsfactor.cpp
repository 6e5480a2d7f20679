/*
 * Corrects a masters athlete's performance for age. Two dates give a five-year band, the band and
 * the event name pick a factor from the men's or the women's table, and the performance is
 * multiplied by it and rounded by the event's notation. The sex is derived separately from the
 * category and passed in by the caller. Nothing here keeps state: a missing band, event or cell
 * travels on as 0, which makes the corrected performance 0 as well.
 */
#include "events/leeftijdsfactor.h"

#include <array>

#include "basis/tekst.h"
#include "events/puntentabellen.h"
#include "model/categorie.h"
#include "model/onderdeel.h"
#include "notation/datum.h"

namespace zul {

namespace {

// Bounds and step of 5 fix the row length: (100 - 35) / 5 + 1 = 14. Changing a bound means
// changing kAantalBanden and each table row too, because a row with too few numbers still compiles
// and is filled up with 0.0.
constexpr int kEersteBand = 35;
constexpr int kLaatsteBand = 100;
constexpr std::size_t kAantalBanden = 14;

// Factors for the bands 35, 40, ... 100; 0.0 stands for an empty cell.
struct FactorRij {
    // Compared character for character, so letter case and spaces must match the event's name
    // exactly.
    std::string_view Onderdeel;
    // Indexed by (band - 35) / 5: band 35 is cell 0, band 100 is cell 13.
    std::array<double, kAantalBanden> Factor;
};

// A factor below 1 shortens a time and one above 1 lengthens a distance. The order of rows is
// free, as the lookup goes by name, but a second row with the same name would never be reached.
constexpr FactorRij kMannen[] = {
    {"60m",
     {1.0, 0.9643, 0.9117, 0.8645, 0.8219, 0.7833, 0.7482, 0.7161, 0.6718, 0.6291, 0.5864, 0.5088,
      0.4071, 0.2417}},
    {"100m",
     {1.0, 0.9545, 0.902, 0.8551, 0.8127, 0.7744, 0.7395, 0.7076, 0.6612, 0.6244, 0.5379, 0.4561,
      0.3497, 0.2417}},
    {"200m",
     {1.0, 0.9434, 0.8877, 0.8382, 0.7939, 0.754, 0.718, 0.6852, 0.6553, 0.5928, 0.5081, 0.4104,
      0.3138, 0.2417}},
    {"400m",
     {0.958, 0.9065, 0.8602, 0.8184, 0.7805, 0.746, 0.7143, 0.6611, 0.5877, 0.5289, 0.4621, 0.3967,
      0.3173, 0.2417}},
    {"1000m",
     {1.0, 0.9851, 0.9302, 0.8694, 0.8058, 0.7465, 0.6839, 0.6279, 0.5698, 0.5047, 0.4438, 0.3752,
      0.303, 0.2417}},
    {"1500m",
     {1.0, 1.0, 0.9303, 0.8455, 0.7749, 0.7152, 0.664, 0.6197, 0.5809, 0.5179, 0.4609, 0.3841,
      0.3021, 0.2417}},
    {"100mh",
     {0.9791, 1.0941, 1.0383, 1.0517, 0.9919, 1.0175, 0.8568, 0.74, 0.6512, 0.5309, 0.4522, 0.37,
      0.2978, 0.2417}},
    {"60mh",
     {0.9565, 0.9541, 0.8779, 0.8377, 0.7554, 0.7275, 0.7036, 0.6805, 0.6595, 0.6152, 0.5303,
      0.4272, 0.3204, 0.2417}},
    {"Verspringen",
     {1.0387, 1.1023, 1.1742, 1.2561, 1.3502, 1.4596, 1.5883, 1.742, 1.9285, 2.2118, 2.5931, 3.2696,
      4.4235, 7.52}},
    {"Hoogspringen",
     {1.0408, 1.1008, 1.1681, 1.2442, 1.331, 1.4307, 1.5466, 1.6829, 1.8456, 2.0431, 2.2879, 2.6795,
      3.2656, 4.18}},
    {"Polsstokhoogspringen",
     {1.0459, 1.1225, 1.2111, 1.315, 1.4384, 1.5873, 1.7707, 2.0019, 2.3025, 2.7095, 3.2911, 3.8772,
      5.3357, 8.5536}},
    {"Kogelstoten",
     {1.056, 1.1722, 1.3173, 1.3876, 1.5191, 1.6782, 1.8744, 2.1227, 2.4468, 2.8876, 3.5222, 4.5143,
      6.2845, 10.3385}},
    {"Discuswerpen",
     {1.0288, 1.1071, 1.1983, 1.3059, 1.4348, 1.5918, 1.7874, 2.0379, 2.37, 2.8315, 3.516, 4.6372,
      6.808, 12.8}},
    {"Speerwerpen",
     {1.0, 1.0946, 1.2435, 1.3645, 1.545, 1.746, 1.9559, 2.2231, 2.5749, 3.059, 3.7672, 4.9021,
      7.0157, 12.3333}},
    {"Kogelslingeren",
     {1.1387, 1.3007, 1.5166, 1.2506, 1.3745, 1.5256, 1.7141, 1.9557, 2.2766, 2.7235, 3.3886,
      4.4837, 6.6247, 12.6783}},
    {"Gewichtwerpen",
     {1.2752, 1.4014, 1.5554, 1.2414, 1.3601, 1.2741, 1.4307, 1.6312, 1.8972, 2.2667, 2.8149,
      3.7131, 5.4529, 10.2609}},
    {"800m",
     {1.0, 0.9722, 0.9303, 0.8918, 0.8356, 0.7769, 0.7028, 0.6355, 0.5603, 0.4936, 0.4296, 0.3677,
      0.3037, 0.2417}},
    {"80mh",
     {0.9791, 1.0941, 1.0383, 1.0517, 0.9919, 1.0175, 0.8568, 0.74, 0.6512, 0.5309, 0.4522, 0.37,
      0.2978, 0.2417}},
};

// The 0.0 cells all stand in the first column, so for those events band 35 gives the same answer
// as an event that is not in the table.
constexpr FactorRij kVrouwen[] = {
    {"60m",
     {0.0, 0.9517, 0.9169, 0.8846, 0.8544, 0.8262, 0.7998, 0.7751, 0.7474, 0.71, 0.6656, 0.5705,
      0.4204, 0.2417}},
    {"100m",
     {0.9893, 0.9545, 0.922, 0.8917, 0.8633, 0.8367, 0.8117, 0.7881, 0.7417, 0.6894, 0.6316, 0.5759,
      0.4925, 0.2417}},
    {"200m",
     {0.0, 0.9274, 0.8935, 0.8619, 0.8325, 0.805, 0.7793, 0.7488, 0.6925, 0.6355, 0.5682, 0.4712,
      0.3788, 0.2417}},
    {"400m",
     {0.9702, 0.935, 0.9023, 0.8718, 0.8433, 0.8166, 0.7916, 0.7319, 0.6643, 0.6082, 0.5266, 0.4362,
      0.3185, 0.2417}},
    {"1000m",
     {0.0, 0.945, 0.9019, 0.8625, 0.8264, 0.7932, 0.7626, 0.7268, 0.6723, 0.6218, 0.5426, 0.4344,
      0.3182, 0.2417}},
    {"1500m",
     {0.9872, 0.9387, 0.8947, 0.8547, 0.8181, 0.7845, 0.7536, 0.723, 0.6686, 0.6236, 0.5483, 0.4416,
      0.3179, 0.2417}},
    {"100mh",
     {0.0, 0.9562, 0.9168, 0.9745, 0.9085, 0.9017, 0.8326, 0.9938, 0.9437, 0.8607, 0.7377, 0.6148,
      0.4781, 0.3228}},
    {"110mh",
     {0.9999, 0.9562, 0.9168, 0.9745, 0.9085, 0.9017, 0.8326, 0.9938, 0.9437, 0.8607, 0.7377,
      0.6148, 0.4781, 0.3228}},
    {"horden",
     {0.9999, 0.9562, 0.9168, 0.9745, 0.9085, 0.9017, 0.8326, 0.9938, 0.9437, 0.8607, 0.7377,
      0.6148, 0.4781, 0.3228}},
    {"60mh",
     {0.0, 0.9563, 0.9019, 0.9086, 0.8455, 0.8584, 0.7804, 0.784, 0.764, 0.6457, 0.5745, 0.4422,
      0.3394, 0.2417}},
    {"Verspringen",
     {1.051, 1.1112, 1.1787, 1.2549, 1.3417, 1.4414, 1.557, 1.6929, 1.8546, 2.0506, 2.3553, 3.0442,
      4.6134, 11.9333}},
    {"Hoogspringen",
     {1.0546, 1.1059, 1.1624, 1.225, 1.2947, 1.3728, 1.461, 1.5613, 1.6763, 1.8097, 1.966, 2.2072,
      2.663, 3.5}},
    {"Polsstokhoogspringen",
     {1.039, 1.1046, 1.1791, 1.2643, 1.3628, 1.478, 1.6144, 1.7786, 1.98, 2.2327, 2.5595, 3.07,
      4.0933, 6.14}},
    {"Kogelstoten",
     {1.0, 1.0271, 1.1131, 1.1468, 1.2736, 1.2703, 1.4719, 1.3017, 1.5043, 1.7816, 2.1843, 2.8222,
      3.9864, 6.7847}},
    {"Discuswerpen",
     {1.0, 1.0, 1.0499, 1.0, 1.0984, 1.1232, 1.2514, 1.4127, 1.6217, 1.9033, 2.3034, 2.9162, 3.9735,
      6.2333}},
    {"Speerwerpen",
     {1.0434, 1.1283, 1.2283, 1.279, 1.4059, 1.4804, 1.6496, 1.7461, 2.0098, 2.0612, 2.6164, 3.5811,
      5.6724, 13.6357}},
    {"Kogelslingeren",
     {0.0, 1.0798, 1.1846, 1.1656, 1.2992, 1.4058, 1.5853, 1.6112, 1.8749, 2.2417, 2.787, 3.6828,
      5.4272, 10.3117}},
    {"Gewichtwerpen",
     {0.0, 1.0943, 1.1734, 1.1123, 1.2105, 1.1392, 1.2615, 1.2943, 1.4735, 1.576, 1.8648, 2.2895,
      2.9647, 4.2049}},
};

// Guards the subtraction in LeeftijdsBand: the text must have the full date form and also name a
// day that exists.
bool IsVolledigeDatum(std::string_view tekst) {
    return DatumKlasse(tekst) == DatumVorm::Datum4 && DatumBestaat(tekst, nullptr);
}

} // namespace

std::optional<Sekse> SekseVanNaam(std::string_view categorieNaam) {
    const std::size_t begin = categorieNaam.find_first_not_of(' ');
    // An empty or blank name stops here; substr with npos as its start would throw.
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view woord = categorieNaam.substr(begin);
    // A name of one word has no space, so find gives npos and substr keeps the whole word. The
    // entire word must match: "Mannen 40" is recognised, "Mannen40" is not.
    woord = woord.substr(0, woord.find(' '));
    for (std::string_view man : {"Mannen", "Jongens"}) {
        if (GelijkOngeachtHoofdletters(woord, man)) {
            return Sekse::Man;
        }
    }
    for (std::string_view vrouw : {"Vrouwen", "Meisjes"}) {
        if (GelijkOngeachtHoofdletters(woord, vrouw)) {
            return Sekse::Vrouw;
        }
    }
    return std::nullopt;
}

Sekse SekseVanCategorie(const TCategorie& categorie) {
    // This test has to come first, because the same Geslacht means opposite things in the two
    // encodings: 1 gives Man here but Vrouw in the last line.
    if (categorie.ZelfAangemaakt == 0) {
        return categorie.Geslacht == 1 ? Sekse::Man : Sekse::Vrouw;
    }
    if (const auto volgensNaam = SekseVanNaam(categorie.GelijkAanCategorie)) {
        return *volgensNaam;
    }
    return categorie.Geslacht == 0 ? Sekse::Man : Sekse::Vrouw;
}

int LeeftijdsBand(std::string_view geboortedatum, std::string_view wedstrijdDatum) {
    if (!IsVolledigeDatum(geboortedatum) || !IsVolledigeDatum(wedstrijdDatum)) {
        return 0;
    }
    // Subtracting the yyyymmdd numbers puts the difference in years in the ten-thousands, with no
    // calendar arithmetic. A meet before the birth date gives a negative number and so no band.
    const int verschil = DatumGetal(wedstrijdDatum) - DatumGetal(geboortedatum);
    int band = 0;
    // Bands are tried in rising order and each match overwrites the one before, so the highest one
    // reached remains. Ages beyond the last band stay in band 100.
    for (int b = kEersteBand; b <= kLaatsteBand; b += 5) {
        // Born 15-06-1980, meet 15-06-2020: 20200615 - 19800615 = 400000, below 400001, so still
        // band 35. A day later the difference is 400001 and the band is 40.
        if (verschil >= b * 10000 + 1) {
            band = b;
        }
    }
    return band;
}

double LeeftijdsFactor(std::string_view onderdeelNaam, int band, Sekse sekse) {
    // Also catches the 0 that LeeftijdsBand returns for no band, and keeps the column index below
    // inside the row.
    if (band < kEersteBand || band > kLaatsteBand || band % 5 != 0) {
        return 0.0;
    }
    // Band 45 gives (45 - 35) / 5 = 2, the third cell: 0.9117 for "60m" in the men's table.
    const auto kolom = static_cast<std::size_t>((band - kEersteBand) / 5);
    const auto zoek = [&](const auto& tabel) {
        for (const auto& rij : tabel) {
            if (rij.Onderdeel == onderdeelNaam) {
                return rij.Factor[kolom];
            }
        }
        return 0.0;
    };
    return sekse == Sekse::Man ? zoek(kMannen) : zoek(kVrouwen);
}

double LeeftijdsFactor(const TOnderdeel& onderdeel, std::string_view geboortedatum,
                       std::string_view wedstrijdDatum, Sekse sekse) {
    // Callers need not check the band first, since a 0 is turned into factor 0.0 by the other
    // overload.
    return LeeftijdsFactor(onderdeel.Naam.str(), LeeftijdsBand(geboortedatum, wedstrijdDatum),
                           sekse);
}

double CorrigeerMetLeeftijdsFactor(double x, double factor, int prestatiegrootheid) {
    // An exact comparison works because the tables hold the literal 1.0. Without this exit an
    // uncorrected performance would still be rounded to the notation's grid.
    if (factor == 1.0) {
        return x;
    }
    const double y = x * factor;
    switch (prestatiegrootheid) {
    case 1:
    case 4:
    // 12.3 x 0.9545 = 11.74035 becomes 11.8.
    case 7: return OpDecimaalRaster(NaarBovenAfronden(y * 10.0) / 10.0);
    case 2:
    case 3:
    case 5:
    case 6:
    // 12.34 x 0.9545 = 11.77853 becomes 11.78. Rounding a time up never makes it better than the
    // exact product.
    case 8: return OpDecimaalRaster(NaarBovenAfronden(y * 100.0) / 100.0);
    // Takes each notation number not listed above. 5.00 x 1.1023 = 5.5115 becomes 5.51, so a
    // distance does not gain from rounding either.
    default: return OpDecimaalRaster(AfkappenNaarNul(y * 100.0) / 100.0);
    }
}

} // namespace zul
