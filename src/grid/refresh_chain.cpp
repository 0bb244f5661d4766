#include "grid/refresh_chain.h"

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

void buildPositionTables(GridState& g) {
  for (int d = 1; d <= 9; ++d) {
    const int bit = digitBit[d];
    for (int h = 0; h < 9; ++h) {
      std::uint16_t rowMask = 0, columnMask = 0, blockMask = 0;
      std::string& rowText = g.rowPositions[d][h];
      std::string& columnText = g.columnPositions[d][h];
      std::string& blockText = g.blockPositions[d][h];
      rowText.clear();
      columnText.clear();
      blockText.clear();
      for (int p = 0; p < 9; ++p) {
        const char pc = static_cast<char>('0' + p);
        if (g.candidateMask[9 * h + p] & bit) {
          rowText.push_back(pc);
          rowMask |= static_cast<std::uint16_t>(1u << p);
        }
        if (g.candidateMask[9 * p + h] & bit) {
          columnText.push_back(pc);
          columnMask |= static_cast<std::uint16_t>(1u << p);
        }
        if (g.candidateMask[blockCells[h][p]] & bit) {
          blockText.push_back(pc);
          blockMask |= static_cast<std::uint16_t>(1u << p);
        }
      }
      g.rowPositionMask[d][h] = rowMask;
      g.columnPositionMask[d][h] = columnMask;
      g.blockPositionMask[d][h] = blockMask;
    }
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
