#pragma once
// Dates as the meet keeps them: texts "dd-mm-jjjj", or for a birth date
// also an age ("12") or a year of birth ("1986").

#include <optional>
#include <string>
#include <string_view>

namespace zul {

class Gebruiker;

enum class DatumVorm { Jaar1, Jaar2, Jaar4, Datum2, Datum4, Ongeldig };

// "jaar1", "jaar2", "jaar4", "datum2", "datum4" or "ongeldig".
const char* DatumKlasseNaam(DatumVorm vorm);

// The form of a text; Ongeldig when an expected form is given and differs.
// Every place where a form expects a digit must hold one: an age or year
// with blanks or a sign is Ongeldig.
DatumVorm DatumKlasse(std::string_view tekst, std::optional<DatumVorm> verwacht = std::nullopt);

int Jaar(std::string_view tekst);            // 10000 when the text has no year
int JaarTweeCijfers(std::string_view tekst); // 10000 when the text has no year
int Maand(std::string_view tekst);           // 255 when the text has no month
int Dag(std::string_view tekst);             // 255 when the text has no day

// Whether the day exists (every year divisible by 4 is a leap year). A
// year outside 1850..2850 gets a warning through the user port when one is
// given; the warning never refuses the text.
bool DatumBestaat(std::string_view tekst, Gebruiker* gebruiker);

// 1 acceptable (also empty), 0 no date form, 2 a day that does not exist.
int ControleerDatum(std::string_view tekst, std::optional<DatumVorm> verwacht = std::nullopt,
                    Gebruiker* gebruiker = nullptr);

// year x 10000 + month x 100 + day, 255 for a missing day or month.
int DatumGetal(std::string_view tekst);

int LeeftijdOpWedstrijddag(std::string_view geboortedatum, std::string_view wedstrijdDatum);
int LeeftijdDitJaar(std::string_view geboortedatum, std::string_view wedstrijdDatum);

// dd-mm-yy to dd-mm-yyyy, the century taken from the meet's year.
std::string VierCijferJaar(std::string_view tekst, std::string_view wedstrijdDatum);

// The calendar date n days later, "dd-mm-yyyy"; the text itself when it
// is not a full date.
std::string DatumPlusDagen(std::string_view tekst, int dagen);

// Messages of the pages that use these checks.
inline constexpr const char* kGeenBestaandeDatum = "Dit is geen bestaande datum";
inline constexpr const char* kGeenGeldigeDatum =
    "Dit is geen geldige datum invoer. Voer de datum in als dd-mm-jjjj, bv 30-10-2002";
inline constexpr const char* kJaartalWaarschuwing =
    "Waarschijnlijk is het jaartal verkeerd ingevuld. Toch zal deze datum als correct worden "
    "behandeld.";

} // namespace zul
