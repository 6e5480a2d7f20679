#pragma once
// Filling the lists of categories that the pages and dialogs show.

#include <string>
#include <vector>

#include "model/programma.h"

class QComboBox;
class QListWidget;

namespace zul {

inline constexpr const char* kAlleCategorieen = "Alle categorieën";

// Lines of the categories page's check list: every catalogue category, then
// every meet category not yet listed (a split pair once, by its base name).
std::vector<std::string> CheckLijstRegels(const Programma& p);
// Lines of a plain list of the meet's categories.
std::vector<std::string> LijstRegels(const Programma& p, bool metAlle, bool perPaar);
// Lines of a pick list: catalogue names or meet names.
std::vector<std::string> KeuzeRegels(const Programma& p, bool metAlle, bool catalogus);

// The name under which a category is listed (a split half by its base
// name).
std::string LijstNaam(const TCategorie& c);

// The shared filler: a check list (checkLijst true; the flags then do not
// apply), a list box or a pick list.
void Vul_BestaandeCategorieen(const Programma& p, QListWidget* lijst, bool metAlle, bool perPaar,
                              bool catalogus, bool checkLijst);
void Vul_BestaandeCategorieen(const Programma& p, QComboBox* keuze, bool metAlle, bool perPaar,
                              bool catalogus);

// Ticks the check list's line of every meet category.
void CheckCategorieen(const Programma& p, QListWidget* lijst);

// Fills a list with the base names of the split pairs; with geenRegel the
// single line that says there are none when there are none.
void Vul_BestaandeGesplitsteCategorieen(const Programma& p, QListWidget* lijst, bool geenRegel);

} // namespace zul
