#pragma once
// Naked and hidden pairs, triples and quads as every applier takes them, silent or guided: the
// first pattern of a finder's scan that deletes something, with what it deletes. A finding is
// only made when there is something to delete.
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/candidate.h"
#include "grid/grid_state.h"
#include "grid/house_geometry.h"

namespace nivora {

enum class SubsetKind : std::uint8_t { naked, hidden };

struct SubsetFinding {
  SubsetKind kind = SubsetKind::naked;
  HouseKind houseKind = HouseKind::row;  // the house the scan found the pattern in
  int house = 0;
  std::vector<int> digits;       // ascending
  std::vector<CellIndex> cells;  // naked: house order; hidden: the order the finder reports
  CandidateList eliminations;    // in the order the appliers delete them
};

// Naked pair: two cells of a house, scanned cell by cell (rows, columns, blocks of the first cell,
// partners after it), that hold the same two candidates; the digits go from the other cells of the
// house and, when the two share a block too, of the block.
std::optional<SubsetFinding> nakedPairFinding(const GridState& g);
// Hidden pair: two digits, scanned pair by pair (rows, columns, blocks), confined to the same two
// cells of a house while one of the cells holds something else; the cells lose their other digits.
std::optional<SubsetFinding> hiddenPairFinding(const GridState& g);
// Triples and quads: searchTriple and searchQuad taken apart.
std::optional<SubsetFinding> tripleFinding(const GridState& g);
std::optional<SubsetFinding> quadFinding(const GridState& g);

// What the pattern deletes on the grid as it stands: a naked pattern's digits from the other cells
// of its house (house order, each cell's digits in order), a hidden pattern's cells' other digits.
CandidateList subsetEliminations(const GridState& g, const SubsetFinding& f);

}  // namespace nivora
