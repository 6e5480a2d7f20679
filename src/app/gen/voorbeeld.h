#pragma once
// The sample meet shipped as bestanden/voorbeeld.zul: a club meet with its
// categories and events from the catalogues, participants from the member
// list, heats and lanes for part of it and results for some events.

#include "model/programma.h"
#include "referentiedata.h"

namespace zul::gen {

// Fills p.Wedstrijd (a fresh meet) with the sample meet. Throws
// GenereerFout when the reference data lacks something it needs.
void BouwVoorbeeld(Programma& p, const Referentiedata& data);

} // namespace zul::gen
