#pragma once
// X-wings, swordfish and jellyfish as every applier takes them, silent or guided: the first fish
// of a finder's scan whose cover lines hold the digit outside the base lines, with the candidates
// it deletes.
#include <optional>
#include <vector>

#include "grid/candidate.h"
#include "grid/grid_state.h"
#include "grid/house_geometry.h"

namespace nivora {

struct FishFinding {
  HouseKind baseKind = HouseKind::row;  // rows or columns; the cover lines are of the other kind
  int digit = 0;
  std::vector<int> baseLines;   // 0-based, ascending
  std::vector<int> coverLines;  // 0-based, in the finder's order
  CandidateList eliminations;   // the digit on the cover lines outside the base lines, cover by cover
};

constexpr HouseKind coverKind(const FishFinding& f) {
  return f.baseKind == HouseKind::row ? HouseKind::column : HouseKind::row;
}

// Where base line i meets cover line j.
constexpr CellIndex fishCell(const FishFinding& f, std::size_t i, std::size_t j) {
  return houseCell(f.baseKind, f.baseLines[i], f.coverLines[j]);
}

// The n x n cells where the base lines meet the cover lines, base line by base line.
std::vector<CellIndex> fishIntersections(const FishFinding& f);

// What the fish deletes on the grid as it stands: the digit from the cover lines outside the base
// lines, cover line by cover line, along each line.
CandidateList fishEliminations(const GridState& g, const FishFinding& f);

std::optional<FishFinding> xWingFinding(const GridState& g);
std::optional<FishFinding> swordfishFinding(const GridState& g);
std::optional<FishFinding> jellyfishFinding(const GridState& g);

}  // namespace nivora
