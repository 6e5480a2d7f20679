#pragma once
// Deep copies of meet records, for catalogue entries that enter the meet
// and for entries copied between events.

#include <memory>

#include "model/categorie.h"

namespace zul {

std::unique_ptr<TOnderdeel> Kloon(const TOnderdeel& bron);
std::unique_ptr<TCategorie> Kloon(const TCategorie& bron);
std::unique_ptr<TPloeg> Kloon(const TPloeg& bron);

} // namespace zul
