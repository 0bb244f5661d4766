/*
 * Both searches read the per-digit position texts, where each entry is a string of the positions
 * '0' to '8' a digit still has in one house. subsets walks digit combinations in lexicographic
 * order and tries the naked test, then the hidden test, on each busy house; fish walks digits,
 * then rows and then columns as bases, through nested loops built by a recursive lambda. Each
 * returns at the first pattern that deletes something, otherwise clears the kind text while the
 * rest of out keeps the last values written.
 */
#pragma once
// Literal versions of the subset and fish searches, written over the position and candidate
// texts step by step as the searches are described, without bit masks. The finders must agree
// with them on every output, leftovers included.
#include <string>
#include <vector>

#include "grid/grid_state.h"

namespace finder_test::literal {

using namespace nivora;

struct SubsetOut {
  std::string houseKind, subsetKind;
  std::vector<int> digits, cells;
};

struct FishOut {
  std::string kind;
  int digit = 0;
  std::vector<int> bases, covers;
};

inline const PositionTable& positionTexts(const GridState& g, int kind) {
  return kind == 0 ? g.rowPositions : kind == 1 ? g.columnPositions : g.blockPositions;
}

// Cell at position p of house h: row 2 position 4 is cell 22, column 2 position 4 is cell 38.
inline CellIndex houseCell(int kind, int h, int p) {
  return kind == 0 ? 9 * h + p : kind == 1 ? 9 * p + h : blockCells[h][p];
}

// Steps a sorted combination of digits 1 to 9 to the next in lexicographic order; slot k may rise
// to 9-(n-1-k). For n = 3, {1,8,9} fails at slots 2 and 1 and becomes {2,3,4}; after {7,8,9} it
// returns false.
inline bool nextCombination(std::vector<int>& d) {
  const int n = static_cast<int>(d.size());
  for (int k = n - 1; k >= 0; --k)
    if (d[k] < 9 - (n - 1 - k)) {
      ++d[k];
      for (int j = k + 1; j < n; ++j) d[j] = d[j - 1] + 1;
      return true;
    }
  return false;
}

// Naked and hidden subsets of size n (3 or 4); `out` holds the caller's values on entry.
inline void subsets(const GridState& g, int n, SubsetOut& out) {
  static const char* kinds[3] = {"row", "column", "block"};
  // Offsets of the row, column and block slots in exclusionMask; a house whose slot holds any
  // digit of the combination is skipped.
  static const int firstSlot[3] = {81, 90, 99};
  std::vector<int> lists[3];
  for (int kind = 0; kind < 3; ++kind)
    for (int h = 0; h < 9; ++h) {
      int count = 0;
      for (int d = 1; d <= 9; ++d)
        if (!positionTexts(g, kind)[d][h].empty()) ++count;
      // Only houses where more than n + 2 digits still have positions are tried; for n = 3 that
      // means at least six.
      if (count > n + 2) lists[kind].push_back(h);
    }
  std::vector<int> digits(n);
  for (int k = 0; k < n; ++k) digits[k] = k + 1;
  do {
    int s = 0;
    for (int d : digits) s += digitBit[d];
    for (int kind = 0; kind < 3; ++kind)
      for (int h : lists[kind]) {
        bool placed = false;
        for (int d : digits) placed = placed || (g.exclusionMask[firstSlot[kind] + h] & digitBit[d]);
        if (placed) continue;
        // Naked test.
        std::vector<int> patternCells;
        for (int p = 0; p < 9; ++p) {
          const CellIndex c = houseCell(kind, h, p);
          bool pattern = g.candidateMask[c] == s;
          // A cell fits when it holds exactly the combination or the combination minus one digit;
          // for a quad, a cell with just two of its digits does not fit.
          for (int d : digits) pattern = pattern || g.candidateMask[c] == s - digitBit[d];
          if (!pattern) continue;
          patternCells.push_back(c);
          if (static_cast<int>(patternCells.size()) == n) {
            out = {kinds[kind], "NAKED", digits, patternCells};
            for (int q = 0; q < 9; ++q) {
              const CellIndex other = houseCell(kind, h, q);
              bool isPattern = false;
              for (int pc : patternCells) isPattern = isPattern || pc == other;
              bool holds = false;
              for (int d : digits) holds = holds || (g.candidateMask[other] & digitBit[d]);
              // Only a naked subset that leaves one of its digits in another cell of the house
              // ends the search; otherwise the house goes on to the hidden test.
              if (!isPattern && g.candidateMask[other] != 0 && holds) return;
            }
            break;
          }
        }
        // Hidden test.
        bool few = true;
        for (int d : digits) few = few && static_cast<int>(positionTexts(g, kind)[d][h].size()) <= n;
        if (!few) continue;
        std::string unionText = positionTexts(g, kind)[digits[0]][h];
        for (int k = 1; k < n; ++k) {
          // Once the first k digits already cover more than n positions, merging more cannot help,
          // and the size test below rejects the house.
          if (k >= 2 && static_cast<int>(unionText.size()) > n) break;
          for (char ch : positionTexts(g, kind)[digits[k]][h])
            if (unionText.find(ch) == std::string::npos) unionText += ch;
        }
        if (static_cast<int>(unionText.size()) != n) continue;
        std::vector<int> cells;
        // Cells follow the order of first appearance in the union text, not position order.
        for (char ch : unionText) cells.push_back(houseCell(kind, h, ch - '0'));
        out = {kinds[kind], "HIDDEN", digits, cells};
        for (int c : cells)
          if ((g.candidateMask[c] | s) != s) return;
      }
  } while (nextCombination(digits));
  out.subsetKind = "";
}

// Swordfish (n = 3) and jellyfish (n = 4); `out` holds the caller's values on entry.
inline void fish(const GridState& g, int n, FishOut& out) {
  out.bases.resize(n);
  out.covers.resize(n);
  // out.digit is the loop counter, so it is left at 10 when no fish is found.
  for (out.digit = 1; out.digit <= 9; ++out.digit)
    for (int pass = 0; pass < 2; ++pass) {
      const PositionTable& table = pass == 0 ? g.rowPositions : g.columnPositions;
      const PositionTable& coverTable = pass == 0 ? g.columnPositions : g.rowPositions;
      auto qualifies = [&](int line) {
        const auto len = table[out.digit][line].size();
        return len >= 1 && static_cast<int>(len) <= n;
      };
      std::string list;
      std::vector<std::size_t> lengths(n);
      auto merge = [&](int line) {
        for (char ch : table[out.digit][line])
          if (list.find(ch) == std::string::npos) list += ch;
      };
      // Loop over the base line `level`; true when the search ends.
      auto loop = [&](auto&& self, int level) -> bool {
        // Each level starts after the previous base and stops where enough lines remain for the
        // later levels; for n = 3, level 0 runs 0 to 6.
        for (out.bases[level] = level == 0 ? 0 : out.bases[level - 1] + 1; out.bases[level] <= 9 - n + level;
             ++out.bases[level]) {
          if (level == 0) list.clear();
          if (qualifies(out.bases[level])) {
            merge(out.bases[level]);
            // lengths keeps the union size after each level so that backing out of a level can cut
            // the union back.
            lengths[level] = list.size();
            if (level < n - 1) {
              if (static_cast<int>(list.size()) <= n && self(self, level + 1)) return true;
            } else if (static_cast<int>(list.size()) == n) {
              // Covers are taken in the union's order of first appearance, not sorted.
              for (int k = 0; k < n; ++k) out.covers[k] = list[k] - '0';
              out.kind = pass == 0 ? "row" : "column";
              for (int k = 0; k < n; ++k)
                for (char ch : coverTable[out.digit][out.covers[k]]) {
                  bool isBase = false;
                  for (int b : out.bases) isBase = isBase || b == ch - '0';
                  // The search ends as soon as one cover line holds the digit in a line that is
                  // not a base.
                  if (!isBase) return true;
                }
            }
          }
          if (level > 0) list.resize(lengths[level - 1]);
        }
        return false;
      };
      if (loop(loop, 0)) return;
    }
  out.kind = "";
}

}  // namespace finder_test::literal
