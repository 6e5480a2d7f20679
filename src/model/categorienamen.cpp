#include "model/categorienamen.h"

#include <algorithm>

#include "model/categorie.h"

namespace zul {

bool IsNaamVanGesplitstPaar(const TWedstrijd& w, std::string_view naam) {
    // Both halves carry the base name the merge gives back.
    return std::any_of(w.Categorieen.begin(), w.Categorieen.end(), [naam](const auto& c) {
        return c->Gesplitst == 1 && c->GelijkAanCategorie.str() == naam;
    });
}

} // namespace zul
