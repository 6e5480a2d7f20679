#pragma once
// What is done to the meet's categories: making, editing, taking from the
// catalogue, split and merge, moving, and the automatic choice by age.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/programma.h"

namespace zul {

// The values the new-category dialog gathers.
struct CategorieGegevens {
    std::string Naam;
    std::string LeeftijdVan{"0"};
    std::string LeeftijdTot{"0"};
    std::uint8_t VanDitJaar = 1;
    std::uint8_t TotDitJaar = 1;
    std::uint8_t Geslacht = 0; // dialog item: 0 "Man", 1 "Vrouw", 2 "Gecombineerd"
    std::uint8_t WavaCorrectie = 0;
    std::string GelijkAanCategorie;
    std::uint8_t MaxAantalOnderdelen = 0;
    std::uint8_t MaxAantalEstafettes = 0;
};

inline constexpr const char* kAlleenZelfAangemaakt =
    "Alleen zelf aangemaakte categorieën kunnen bewerkt worden.";
inline constexpr const char* kSelecteerEerstCategorie =
    "Selecteer eerst een categorie in bovenstaande lijst.";
inline constexpr const char* kGeenGesplitst = "Er zijn geen categorieën gesplitst";
inline constexpr const char* kMastersGeboortedatum =
    "Bij masters wordt het zeer aangeraden om het geboortedatum volledig in te vullen als "
    "dd-mm-jjjj (bv. 16-05-1943). De categorie maar ook de eventuele puntentellingen zijn hiervan "
    "afhankelijk.";
inline constexpr const char* kTeveelOnderdelen =
    "Een categorie kan niet meer dan 255 onderdelen hebben. Dit onderdeel is niet toegevoegd.";

// Appends a user-made category; returns its index.
int MaakCategorie(Programma& p, const CategorieGegevens& g);
// Changes a user-made category; other categories are refused with a
// message. Returns whether it was changed.
bool BewerkCategorie(Programma& p, int index, const CategorieGegevens& g);

// Takes the named category from the catalogue into the meet (when the meet
// has none of that name); returns its index or -1.
int VoegCatalogusCategorieToe(Programma& p, std::string_view naam);
// Removes the category, or both halves of a split pair named by its base
// name.
void VerwijderCategorie(Programma& p, std::string_view naam);

// Name of one half of a split pair: the base name, cut so that the suffix
// "(1e jrs)" or "(2e jrs)" always survives, so the halves never share a
// name whatever the length of the base name.
std::string HelftNaam(std::string_view basisNaam, bool eersteJaars);
// Both halves of a split pair with that base name stand in the meet.
bool IsGesplitstPaar(const TWedstrijd& w, std::string_view basisNaam);

// "De categorie X kan niet worden gesplitst: ..." when a half's name is
// already taken by another category (two long base names that begin alike).
std::string HelftBestaatAlMelding(std::string_view basisNaam, std::string_view helft);
// Splits the category into its first- and second-year halves; refused with
// a message when a half's name is already taken.
void Splits(Programma& p, int index);
void VoegSamen(Programma& p, std::string_view basisNaam);
// The distinct base names of the split categories, or the one line that
// says there are none.
std::vector<std::string> GesplitsteCategorieen(const Programma& p);

// Appends an event to the category; a category that already holds the
// most events a participant's count can hold refuses it with a message.
// Returns the event's index, or -1 when nothing was added.
int VoegOnderdeelToe(Programma& p, int categorie, std::unique_ptr<TOnderdeel> onderdeel);

// Move by the name the list shows (a pair by its base name); an empty name
// warns that nothing is selected.
void VerplaatsOmhoog(Programma& p, std::string_view naam);
void VerplaatsOmlaag(Programma& p, std::string_view naam);

// The age the automatic choice uses, for the meet's first day.
int BepaalLeeftijd(std::string_view geboortedatum, std::string_view wedstrijdDatum);
// First catalogue category (not user-made) of that age and sex (1 man,
// 0 woman); -1 when none fits.
int BepaalCategorie(const Programma& p, int leeftijd, std::uint8_t geslacht);
// The whole proposal of the participants page: only with valid dates;
// shows the masters advice for a short birth date. -1 = no proposal.
int StelCategorieVoor(Programma& p, std::string_view geboortedatum, std::uint8_t geslacht);

} // namespace zul
