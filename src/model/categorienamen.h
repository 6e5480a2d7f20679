#pragma once
// Names a new or renamed category may not take because of the meet's other
// categories.

#include <string_view>

#include "model/wedstrijd.h"

namespace zul {

// Whether merging one of the meet's split pairs would give a category this
// name (the pair's base name): a category of that name beside the pair would
// leave two categories of one name after the merge.
bool IsNaamVanGesplitstPaar(const TWedstrijd& w, std::string_view naam);

} // namespace zul
