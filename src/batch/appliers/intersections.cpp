#include "batch/appliers/intersections.h"

#include <string>

#include "grid/house_geometry.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

enum class Kind { blockrow, blockcolumn, rowblock, columnblock };

// The house that confines the digit, and the one it is cleared from.
constexpr HouseKind baseKind(Kind kind) {
  return kind == Kind::rowblock ? HouseKind::row : kind == Kind::columnblock ? HouseKind::column : HouseKind::block;
}
constexpr HouseKind targetKind(Kind kind) {
  return kind == Kind::blockrow ? HouseKind::row : kind == Kind::blockcolumn ? HouseKind::column : HouseKind::block;
}

class IntersectionStep {
 public:
  explicit IntersectionStep(SilentStep& s) : s_(s) {}

  // Deletes digit d from the cells of the second house outside the first; true when it deleted.
  bool clear(Kind kind, int house, int d, int target) {
    for (int i = 0; i < 9; ++i) {
      const CellIndex cell = houseCell(targetKind(kind), target, i);
      const bool outside = houseOf(baseKind(kind), cell) != house;
      if (!outside || !(s_.g.candidateMask[cell] & digitBit[d])) continue;
      if (headers_ == 0) writeHeader(kind, house, d, target);
      s_.appendEntry(" ");
      s_.appendEntry(cellLabel(cell) + " , ");
      s_.g.candidateMask[cell] &= ~digitBit[d];
      s_.g.stepFound = true;
    }
    if (!s_.g.stepFound) return false;
    pruneCandidates(s_.g);
    buildPositionTables(s_.g);
    return true;
  }

 private:
  void writeHeader(Kind kind, int house, int d, int target) {
    const std::string h = std::to_string(house + 1), n = std::to_string(d), t = std::to_string(target + 1);
    switch (kind) {
      case Kind::blockrow:
        s_.writeStepLine(
            s_.text("INTERSECTION - in block " + h + " the number " + n + " is present only on row " + t,
                    "INTERSEZIONE - nel settore " + h + " il numero " + n + " è presente solo nella riga " + t));
        break;
      case Kind::blockcolumn:
        s_.writeStepLine(
            s_.text("INTERSECTION - in block " + h + " the number " + n + " is present only on column " + t,
                    "INTERSEZIONE - nel settore " + h + " il numero " + n + " è presente solo nella colonna " + t));
        break;
      case Kind::rowblock:
        s_.writeStepLine(
            s_.text("INTERSECTION - in row " + h + " the number " + n + " is present only on block " + t,
                    "INTERSEZIONE - nella riga " + h + " il numero " + n + "  è presente solo nel settore " + t));
        break;
      case Kind::columnblock:
        s_.writeStepLine(
            s_.text("INTERSECTION - in column " + h + " the number " + n + " is present only in block " + t,
                    "INTERSEZIONE - nella colonna " + h + " il numero " + n + " è presente solo nel settore " + t));
        break;
    }
    ++headers_;
    s_.writeDetailLine(s_.text(" * deleted " + n + " from ", " * eliminato il numero " + n + " da "));
    s_.applyLevelRule(3);
  }

  SilentStep& s_;
  int headers_ = 0;
};

// The first, second and last position of a text of 2 or 3 positions; false for other lengths
// (one place is a single, four or more cannot lie in one line of a block).
bool qualifies(const std::string& p, int& first, int& second, int& last) {
  if (p.size() != 2 && p.size() != 3) return false;
  first = p.front() - '0';
  second = p[1] - '0';
  last = p.back() - '0';
  return true;
}

}  // namespace

void intersections(SilentStep& s) {
  GridState& g = s.g;
  IntersectionStep step(s);
  g.stepFound = false;
  int first = 0, second = 0, last = 0;
  for (int b = 0; b < 9; ++b)
    for (int d = 1; d <= 9; ++d) {
      if (!qualifies(g.blockPositions[d][b], first, second, last)) continue;
      for (int k = 0; k < 3; ++k)
        if (first >= 3 * k && last <= 3 * k + 2 && step.clear(Kind::blockrow, b, d, 3 * (b / 3) + k)) return;
      for (int k = 0; k < 3; ++k)
        if (first % 3 == k && second % 3 == k && last % 3 == k && step.clear(Kind::blockcolumn, b, d, 3 * (b % 3) + k))
          return;
    }
  for (int r = 0; r < 9; ++r)
    for (int d = 1; d <= 9; ++d) {
      if (!qualifies(g.rowPositions[d][r], first, second, last)) continue;
      for (int k = 0; k < 3; ++k)
        if (first >= 3 * k && last <= 3 * k + 2 && step.clear(Kind::rowblock, r, d, 3 * (r / 3) + k)) return;
    }
  for (int c = 0; c < 9; ++c)
    for (int d = 1; d <= 9; ++d) {
      if (!qualifies(g.columnPositions[d][c], first, second, last)) continue;
      for (int k = 0; k < 3; ++k)
        if (first >= 3 * k && last <= 3 * k + 2 && step.clear(Kind::columnblock, c, d, c / 3 + 3 * k)) return;
    }
}

}  // namespace nivora
