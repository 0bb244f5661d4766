#pragma once
// Hand-built candidate grids for the basic finder tests: start from an empty grid (every cell
// holds all nine candidates), narrow cells or digits down, then run the elimination form of the
// refresh chain so the position tables match.
#include <array>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>

#include "grid/candidate.h"
#include "grid/house_geometry.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

namespace nivora {
// Readable eliminations in test failures: r1c1-5.
inline void PrintTo(const Candidate& e, std::ostream* os) { *os << cellLabel(e.cell) << "-" << e.digit; }
}  // namespace nivora

namespace finder_test {

using namespace nivora;

inline GridState emptyGrid() {
  GridState g;
  loadGivens(g, *parsePuzzleText(std::string(81, '.')));
  return g;
}

inline GridState puzzleGrid(const std::string& puzzle) {
  GridState g;
  loadGivens(g, *parsePuzzleText(puzzle));
  return g;
}

inline int maskOf(std::initializer_list<int> digits) {
  int m = 0;
  for (int d : digits) m |= digitBit[d];
  return m;
}

// The cell keeps only the given candidates (before the refresh).
inline void keep(GridState& g, CellIndex c, std::initializer_list<int> digits) { g.candidateMask[c] &= maskOf(digits); }

inline void remove(GridState& g, CellIndex c, int digit) { g.candidateMask[c] &= ~digitBit[digit]; }

// The digit is a candidate in line i exactly at the positions of lineTexts[i] (rows, or columns
// when byColumn); a line text of "*" leaves the line as it is.
inline void digitPlaces(GridState& g, int digit, const std::array<std::string, 9>& lineTexts, bool byColumn = false) {
  for (int line = 0; line < 9; ++line) {
    if (lineTexts[line] == "*") continue;
    for (char ch : lineTexts[line])
      if (ch < '0' || ch > '8') throw std::invalid_argument("position out of range: " + lineTexts[line]);
    for (int p = 0; p < 9; ++p) {
      const CellIndex c = byColumn ? 9 * p + line : 9 * line + p;
      if (lineTexts[line].find(static_cast<char>('0' + p)) == std::string::npos) remove(g, c, digit);
    }
  }
}

inline void refresh(GridState& g) { refreshAfterElimination(g); }

}  // namespace finder_test
