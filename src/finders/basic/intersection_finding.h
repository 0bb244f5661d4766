#pragma once
// Intersections as every applier takes them, silent or guided: the candidates of a digit within
// one house (the base) all lie where it meets a second house (the cover), so the digit goes from
// the rest of the cover. The first pattern of the scan that deletes something.
#include <cstdint>
#include <optional>
#include <vector>

#include "grid/candidate.h"
#include "grid/grid_state.h"
#include "grid/house_geometry.h"

namespace nivora {

// Base house, then cover house: a block confining the digit to a row, to a column; a row
// confining it to a block; a column confining it to a block.
enum class IntersectionKind : std::uint8_t { blockRow, blockColumn, rowBlock, columnBlock };

constexpr HouseKind baseKind(IntersectionKind kind) {
  return kind == IntersectionKind::rowBlock      ? HouseKind::row
         : kind == IntersectionKind::columnBlock ? HouseKind::column
                                                 : HouseKind::block;
}
constexpr HouseKind coverKind(IntersectionKind kind) {
  return kind == IntersectionKind::blockRow      ? HouseKind::row
         : kind == IntersectionKind::blockColumn ? HouseKind::column
                                                 : HouseKind::block;
}

struct IntersectionFinding {
  IntersectionKind kind = IntersectionKind::blockRow;
  int digit = 0;
  int baseHouse = 0;             // 0-based, of baseKind(kind)
  int coverHouse = 0;            // 0-based, of coverKind(kind)
  std::vector<CellIndex> cells;  // the digit's two or three places in the base house, in house order
  CandidateList eliminations;    // the digit in the cover house outside the base house, in house order
};

// The scan: blocks (each digit: against its row, then its column), then rows, then columns, each
// against its block.
std::optional<IntersectionFinding> intersectionFinding(const GridState& g);

// What the pattern deletes on the grid as it stands.
CandidateList intersectionEliminations(const GridState& g, const IntersectionFinding& f);

}  // namespace nivora
