#include "batch/appliers/naked_pair.h"

#include <string>

#include "grid/house_geometry.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

class NakedPairStep {
 public:
  explicit NakedPairStep(SilentStep& s) : s_(s) {}

  // Clears the pair's digits from the other cells of one house of the pair cell; a row or column
  // whose pair also shares a block clears the block as well. True when the step was applied.
  bool clear(HouseKind house, CellIndex pair, CellIndex partner) {
    clearHouse(house, pair, partner);
    if (house != HouseKind::block && blockOf(pair) == blockOf(partner)) clearHouse(HouseKind::block, pair, partner);
    if (!s_.g.stepFound) return false;
    pruneCandidates(s_.g);
    buildPositionTables(s_.g);
    return true;
  }

 private:
  void clearHouse(HouseKind house, CellIndex pair, CellIndex partner) {
    GridState& g = s_.g;
    const std::string& digits = g.candidateText[pair];
    const int first = digits.front() - '0', second = digits.back() - '0';
    const int h = houseOf(house, pair);
    for (int k = 0; k < 9; ++k) {
      const CellIndex cell = houseCell(house, h, k);
      if (g.candidateMask[cell] == 0 || cell == pair || cell == partner) continue;
      for (const int d : {first, second}) {
        if (!(g.candidateMask[cell] & digitBit[d])) continue;
        if (headers_ == 0) writeHeader(pair, partner);
        g.candidateMask[cell] &= ~digitBit[d];
        s_.appendEntry(std::to_string(d) + " from r" + std::to_string(cellRow[cell]) + "c" +
                       std::to_string(cellColumn[cell]) + " , ");
        g.stepFound = true;
      }
    }
  }

  void writeHeader(CellIndex pair, CellIndex partner) {
    const std::string cells = cellLabel(pair) + " , " + cellLabel(partner);
    const std::string& digits = s_.g.candidateText[pair];
    s_.writeStepLine(
        s_.text("NAKED PAIR " + digits + " ,  cells " + cells, "COPPIA NUDA " + digits + " , celle " + cells));
    ++headers_;
    s_.writeDetailLine(s_.text(" * deleted ", " * eliminato "));
    s_.applyLevelRule(4);
  }

  SilentStep& s_;
  int headers_ = 0;
};

}  // namespace

void nakedpair(SilentStep& s) {
  GridState& g = s.g;
  NakedPairStep step(s);
  g.stepFound = false;
  for (CellIndex i = 0; i < 81; ++i) {
    const int mask = g.candidateMask[i];
    if (mask <= 0 || g.candidateText[i].size() != 2) continue;
    // Partners after the cell in each of its houses, rows first.
    for (HouseKind kind : houseKinds) {
      const int h = houseOf(kind, i);
      for (int k = 0; k < 9; ++k) {
        const CellIndex p = houseCell(kind, h, k);
        if (p > i && g.candidateMask[p] == mask && step.clear(kind, i, p)) return;
      }
    }
  }
}

}  // namespace nivora
