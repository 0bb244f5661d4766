#include "grid/refresh_chain.h"

#include <array>
#include <bit>
#include <cassert>

#include "platform/candidate_display.h"

namespace nivora {

void computeExclusionMasks(GridState& g, int /*changedCell*/) {
  for (int r = 0; r < 9; ++r) {
    int m = 0;
    for (int j = 0; j < 9; ++j) {
      assert(g.cellValue[9 * r + j] >= 0 && g.cellValue[9 * r + j] <= 9);
      m |= digitBit[g.cellValue[9 * r + j]];
    }
    g.exclusionMask[rowSlot(r)] = m;
  }
  for (int c = 0; c < 9; ++c) {
    int m = 0;
    for (int i = 0; i < 9; ++i) m |= digitBit[g.cellValue[9 * i + c]];
    g.exclusionMask[columnSlot(c)] = m;
  }
  for (int b = 0; b < 9; ++b) {
    int m = 0;
    for (int k = 0; k < 9; ++k) m |= digitBit[g.cellValue[blockCells[b][k]]];
    g.exclusionMask[blockSlot(b)] = m;
  }
  for (int c = 0; c < 81; ++c)
    g.exclusionMask[c] = g.exclusionMask[rowSlot(cellRow[c] - 1)] | g.exclusionMask[columnSlot(cellColumn[c] - 1)] |
                         g.exclusionMask[blockSlot(cellBlock[c] - 1)];
}

void refreshcandidates(GridState& g) {
  for (int c = 0; c < 81; ++c) g.candidateMask[c] = g.cellValue[c] != 0 ? 0 : allDigits - g.exclusionMask[c];
}

void pruneCandidates(GridState& g) {
  for (int c = 0; c < 81; ++c) {
    g.candidateMask[c] &= allDigits - g.exclusionMask[c];
    const int m = g.candidateMask[c];
    if (m > 0) {
      char text[10];
      int n = 0;
      for (int d = 1; d <= 9; ++d)
        if (m & digitBit[d]) text[n++] = static_cast<char>('0' + d);
      if (g.candidateText[c].compare(0, std::string::npos, text, n) != 0) g.candidateText[c].assign(text, n);
    } else {
      g.candidateText[c].clear();
    }
  }
}

namespace {

// The position text of every set of positions: the ascending positions as digit characters.
struct PositionTexts {
  std::array<std::array<char, 9>, 512> text{};
  std::array<std::uint8_t, 512> length{};
};

constexpr PositionTexts makePositionTexts() {
  PositionTexts t{};
  for (unsigned mask = 0; mask < 512; ++mask)
    for (int p = 0; p < 9; ++p)
      if (mask >> p & 1) t.text[mask][t.length[mask]++] = static_cast<char>('0' + p);
  return t;
}

constexpr PositionTexts positionTexts = makePositionTexts();

// Most tables are unchanged since the last build, and a text is only ever written here together
// with its mask: an unchanged mask keeps its text.
void setPositions(std::string& text, std::uint16_t& mask, std::uint16_t positions) {
  if (mask == positions && text.size() == positionTexts.length[positions]) return;
  mask = positions;
  text.assign(positionTexts.text[positions].data(), positionTexts.length[positions]);
}

}  // namespace

void buildPositionTables(GridState& g) {
  // Positions per digit, gathered cell by cell over each cell's candidates.
  std::array<std::array<std::uint16_t, 9>, 10> rows{}, columns{}, blocks{};
  for (CellIndex c = 0; c < 81; ++c) {
    const int row = cellRow[c] - 1, column = cellColumn[c] - 1, block = cellBlock[c] - 1;
    const auto rowBit = static_cast<std::uint16_t>(1u << column);
    const auto columnBit = static_cast<std::uint16_t>(1u << row);
    const auto blockBit = static_cast<std::uint16_t>(1u << (3 * (row % 3) + column % 3));
    for (unsigned m = static_cast<unsigned>(g.candidateMask[c]) & static_cast<unsigned>(allDigits); m; m &= m - 1) {
      const int d = std::countr_zero(m);
      rows[d][row] |= rowBit;
      columns[d][column] |= columnBit;
      blocks[d][block] |= blockBit;
    }
  }
  for (int d = 1; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) {
      setPositions(g.rowPositions[d][h], g.rowPositionMask[d][h], rows[d][h]);
      setPositions(g.columnPositions[d][h], g.columnPositionMask[d][h], columns[d][h]);
      setPositions(g.blockPositions[d][h], g.blockPositionMask[d][h], blocks[d][h]);
    }
}

void refreshRebuild(GridState& g, CandidateDisplay* display) {
  computeExclusionMasks(g);
  refreshcandidates(g);
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

void refreshAfterPlacement(GridState& g, CandidateDisplay* display) {
  computeExclusionMasks(g);
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

void refreshAfterElimination(GridState& g, CandidateDisplay* display) {
  pruneCandidates(g);
  if (display) display->updatetext2();
  buildPositionTables(g);
}

}  // namespace nivora
