#pragma once
// Helpers of the advanced finder tests: grids from puzzles or from hand-written candidates, and the
// application of a finder's changes the way the silent appliers apply them.
#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "finders/advanced/finder_changes.h"
#include "grid/grid_state.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "support/finder_sweep.h"
#include "support/reference_solver.h"

namespace advancedtest {

using nivora::CellIndex;
using nivora::GridState;

// "r4c5" -> 39.
inline CellIndex cellOf(std::string_view label) {
  assert(label.size() == 4 && label[0] == 'r' && label[2] == 'c');
  return 9 * (label[1] - '1') + (label[3] - '1');
}

inline std::vector<CellIndex> cellsOf(std::initializer_list<const char*> labels) {
  std::vector<CellIndex> out;
  for (const char* l : labels) out.push_back(cellOf(l));
  return out;
}

inline int maskOf(std::string_view digits) {
  int m = 0;
  for (char ch : digits) m |= nivora::digitBit[ch - '0'];
  return m;
}

// A puzzle loaded as the program loads it, optionally with every single placed; solutionDigit is
// filled when the puzzle has one solution.
inline GridState puzzleGrid(const std::string& puzzle, bool afterSingles) {
  return testsupport::puzzleWithSolution(puzzle, afterSingles);
}

// Recomputes what the refresh chain derives, keeping the candidate masks as they stand.
inline void refreshTables(GridState& g) {
  nivora::computeExclusionMasks(g);
  nivora::refreshAfterElimination(g);
}

// An empty grid whose 81 cells hold the given candidates (a label:digits list, every other cell
// `background`), with the derived tables brought up to date.
inline GridState candidateGrid(int background, std::initializer_list<std::pair<const char*, const char*>> cells = {}) {
  GridState g;
  for (int c = 0; c < 81; ++c) g.candidateMask[c] = background;
  for (const auto& [label, digits] : cells) g.candidateMask[cellOf(label)] = maskOf(digits);
  refreshTables(g);
  return g;
}

// A grid of placed digits (81 characters, "0" or "." empty) whose empty cells hold the candidates
// of a "r1c1:89 r1c5:59 ..." list exactly as written (empty cells not listed have none).
inline GridState stateGrid(std::string_view values, std::string_view candidates) {
  GridState g;
  for (int c = 0; c < 81; ++c) g.cellValue[c] = values[c] == '.' ? 0 : values[c] - '0';
  g.filledCount = static_cast<std::uint8_t>(nivora::countFilled(g));
  for (std::size_t at = 0; at < candidates.size();) {
    const std::size_t end = std::min(candidates.find(' ', at), candidates.size());
    const std::string_view entry = candidates.substr(at, end - at);
    if (!entry.empty()) g.candidateMask[cellOf(entry.substr(0, 4))] = maskOf(entry.substr(5));
    at = end + 1;
  }
  nivora::computeExclusionMasks(g);
  for (int c = 0; c < 81; ++c) {
    g.candidateText[c].clear();
    for (int d = 1; d <= 9; ++d)
      if (g.candidateMask[c] & nivora::digitBit[d]) g.candidateText[c] += static_cast<char>('0' + d);
  }
  nivora::buildPositionTables(g);
  return g;
}

// Makes `digit` a candidate exactly in the given cells, then refreshes.
inline void setDigitPlaces(GridState& g, int digit, const std::vector<CellIndex>& cells) {
  for (int c = 0; c < 81; ++c) g.candidateMask[c] &= ~nivora::digitBit[digit];
  for (CellIndex c : cells) g.candidateMask[c] |= nivora::digitBit[digit];
  refreshTables(g);
}

// Applies deletions, then placements, with the refresh the silent appliers run afterwards.
inline void applyChanges(GridState& g, const nivora::FinderChanges& changes) {
  for (const auto& e : changes.eliminations) g.candidateMask[e.cell] &= ~nivora::digitBit[e.digit];
  for (const auto& p : changes.placements) nivora::placeDigit(g, p.cell, p.digit);
  if (changes.placements.empty())
    nivora::refreshAfterElimination(g);
  else
    nivora::refreshAfterPlacement(g);
}

inline std::string labels(const std::vector<CellIndex>& cells) {
  std::string s;
  for (CellIndex c : cells) {
    if (!s.empty()) s += ' ';
    s += nivora::cellLabel(c);
  }
  return s;
}

}  // namespace advancedtest
