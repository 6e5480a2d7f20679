#pragma once
// Ordering rows by keys made once per row. A row's key is a few whole
// numbers compared in turn; the rows are ordered by their keys alone, and
// then moved once, so that no comparison reads a row or its texts again.

#include <array>
#include <cstdint>
#include <vector>

#include "model/hulplijsten.h"
#include "notation/prestatie.h"

namespace zul {

// The key of one row: compared number by number, the first deciding.
constexpr std::size_t AantalSleutelVakken = 8;
using RijSleutel = std::array<std::int64_t, AantalSleutelVakken>;

// Puts a result key (no result after every real one, then its value with
// the best smallest) into the key from position `van` on: five numbers.
void ZetPrestatieInSleutel(RijSleutel& sleutel, std::size_t van, const PrestatieSleutel& prestatie);

// The positions 0..n-1 in the order of their keys; equal keys keep their
// order. Keys of a modest range (heats, lanes, results of one event) are
// packed into one number and sorted by their digits, in time linear in
// the number of rows; others are compared in turn.
std::vector<std::uint32_t> StabieleVolgorde(const std::vector<RijSleutel>& sleutels);

// Puts the rows in the order of their positions in `volgorde` (a
// permutation of the list's positions), moving each row once; nothing is
// moved when the order is the one the list has.
void ZetInVolgorde(UitslagenLijst& lijst, const std::vector<std::uint32_t>& volgorde);

} // namespace zul
