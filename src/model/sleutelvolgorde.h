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

// The key of one row: compared number by number, the first deciding. An
// order that needs fewer numbers uses a shorter key, which keeps the keys
// of a large list small.
template <std::size_t N> using Sleutel = std::array<std::int64_t, N>;
constexpr std::size_t AantalSleutelVakken = 8;
using RijSleutel = Sleutel<AantalSleutelVakken>;

// A result key (no result after every real one, then its value with the
// best smallest) as five numbers.
Sleutel<5> PrestatieVakken(const PrestatieSleutel& prestatie);
// The same put into a row key from position `van` on.
void ZetPrestatieInSleutel(RijSleutel& sleutel, std::size_t van, const PrestatieSleutel& prestatie);

// The positions 0..n-1 in the order of their keys; equal keys keep their
// order. Keys of a modest range (heats, lanes, results of one event) are
// packed into one number and sorted by their digits, in time linear in
// the number of rows; others are compared in turn. Made for keys of one
// to eight numbers.
template <std::size_t N>
std::vector<std::uint32_t> StabieleVolgorde(const std::vector<Sleutel<N>>& sleutels);

// Puts the rows in the order of their positions in `volgorde` (a
// permutation of the list's positions), moving each row once; nothing is
// moved when the order is the one the list has.
void ZetInVolgorde(UitslagenLijst& lijst, const std::vector<std::uint32_t>& volgorde);

} // namespace zul
