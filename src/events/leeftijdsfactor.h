#pragma once
// Masters age factors: a master's performance is corrected by a factor of
// his or her five-year age band before it is scored.

#include <optional>
#include <string_view>

namespace zul {

class TCategorie;
class TOnderdeel;

enum class Sekse { Man, Vrouw };

// The sex whose tables apply to a category. Categories carry `Geslacht`
// in two encodings: catalogue categories use 1 for men and 0 for women,
// the new-category dialog stores "Man" 0, "Vrouw" 1, "Gecombineerd" 2.
// The one rule used everywhere in the points calculation:
// 1. a catalogue category (`ZelfAangemaakt` 0): `Geslacht` 1 is men,
//    anything else women;
// 2. a user-made or split category whose `GelijkAanCategorie` starts with
//    "Mannen"/"Jongens" or "Vrouwen"/"Meisjes" (the way every table and
//    catalogue name starts): the sex of that name, since that is the table
//    the category is scored on (a split half keeps the catalogue encoding,
//    so its own `Geslacht` cannot be trusted);
// 3. any other user-made category: the dialog's encoding, "Man" (0) is
//    men, "Vrouw" and "Gecombineerd" the women's tables.
Sekse SekseVanCategorie(const TCategorie& categorie);

// By the first word of a category name ("Mannen", "Jongens" / "Vrouwen",
// "Meisjes", letter case ignored); nothing for any other name.
std::optional<Sekse> SekseVanNaam(std::string_view categorieNaam);

// The masters band (35, 40, ... 100) of a birth date at a meet: the
// largest band B for which yyyymmdd(meet) - yyyymmdd(birth) is at least
// B x 10000 + 1, so a band starts the day after the birthday. 0 when there
// is no band or either text is not a full existing date "dd-mm-jjjj".
int LeeftijdsBand(std::string_view geboortedatum, std::string_view wedstrijdDatum);

// The age factor of the event for the birth date at the meet, from the
// men's or the women's table by `sekse`. 0 (the performance then scores
// 0) without a band, for an event missing from that table, or an empty
// cell.
double LeeftijdsFactor(const TOnderdeel& onderdeel, std::string_view geboortedatum,
                       std::string_view wedstrijdDatum, Sekse sekse);
double LeeftijdsFactor(std::string_view onderdeelNaam, int band, Sekse sekse);

// x x factor, rounded by the event's notation: tenths notations (1, 4, 7)
// up to the next tenth, other time notations (2, 3, 5, 6, 8) up to the next
// hundredth, distances cut to hundredths. A factor of exactly 1 leaves x
// as it is.
double CorrigeerMetLeeftijdsFactor(double x, double factor, int prestatiegrootheid);

} // namespace zul
