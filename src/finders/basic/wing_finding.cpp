/*
 * Converts the XY-wing and XYZ-wing finders' results into WingFinding values. Each function runs
 * its finder, reads the shape from the kind text and the digits from digit-character texts, and
 * takes the eliminations from the finder's own elimination function on the same grid.
 */
#include "finders/basic/wing_finding.h"

#include <string>

#include "finders/basic/wings.h"

namespace nivora {

namespace {

// The shape the finders name "br", "bc" or "rc"; nothing for "" (no wing).
std::optional<WingShape> shapeNamed(const std::string& kind) {
  if (kind == "br") return WingShape::blockRow;
  if (kind == "bc") return WingShape::blockColumn;
  if (kind == "rc") return WingShape::rowColumn;
  return std::nullopt;
}

}  // namespace

std::optional<WingFinding> xyWingFinding(const GridState& g) {
  XYWingResult r;
  searchXYWing(g, r);
  const std::optional<WingShape> shape = shapeNamed(r.kind);
  // Without a shape name there is no wing; the pair text must hold exactly two characters before
  // it is read.
  if (!shape || r.pairDigits.size() != 2) return std::nullopt;
  // The pivot's two digits come from the pair text as characters and the third digit from the wing
  // digit field; for example, pair text "37" with wing digit 5 gives 3, 7, 5.
  return WingFinding{*shape,      {r.pairDigits[0] - '0', r.pairDigits[1] - '0', r.wingDigit},
                     r.pivotCell, r.wingCell1,
                     r.wingCell2, xyWingEliminations(g, r)};
}

std::optional<WingFinding> xyzWingFinding(const GridState& g) {
  XYZWingResult r;
  searchXYZWing(g, r);
  const std::optional<WingShape> shape = shapeNamed(r.kind);
  // All three digits come from a three-character text, one digit per character.
  if (!shape || r.wingDigits.size() != 3) return std::nullopt;
  return WingFinding{*shape,      {r.wingDigits[0] - '0', r.wingDigits[1] - '0', r.wingDigits[2] - '0'},
                     r.pivotCell, r.wingCell1,
                     r.wingCell2, xyzWingEliminations(g, r)};
}

}  // namespace nivora
