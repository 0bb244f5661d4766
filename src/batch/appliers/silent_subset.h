#pragma once
// The step of a naked or hidden triple (level 6) or quad (level 7) that the subset finders
// report: the silent triples and quads appliers fill a SubsetFinding from searchTriple or
// searchQuad and hand it to applySilentSubset.
#include <array>
#include <string>

#include "batch/silent_step.h"

namespace nivora {

struct SubsetFinding {
  int size = 3;                      // 3 for a triple, 4 for a quad
  std::string houseKind;             // "row", "column" or "block": the house of the pattern
  std::string subsetKind;            // "NAKED", "HIDDEN"; anything else: nothing found
  std::array<int, 4> digits{};       // digit1.. ascending; the first `size` are used
  std::array<CellIndex, 4> cells{};  // cell1.. in the finder's order
};

// Applies the finding: a hidden subset keeps only its digits in its cells; a naked subset deletes
// its digits from the other cells of its house, and writes nothing when there is none to delete.
// Sets stepFound when it changed the grid.
void applySilentSubset(SilentStep& s, const SubsetFinding& f);

}  // namespace nivora
