/*
 * Counts solutions by plain backtracking: a Board holds each cell's digit and, per row, column and
 * box, a mask with bit d set for each digit d in use. referenceSolve places the givens, returning
 * zero solutions on a clash or a length other than 81, then search fills the empty cell with
 * fewest free digits, trying digits upward until the count reaches `limit`; only the first full
 * grid found is copied out.
 */
#include "support/reference_solver.h"

#include <bit>
#include <cstdint>

namespace testsupport {
namespace {

struct Board {
  std::array<int, 81> v{};
  std::array<std::uint16_t, 9> row{}, col{}, box{};
  // Cell 40 (row 4, column 4): (40/27)*3 + (40%9)/3 = 3 + 1 = box 4.
  static int boxOf(int c) { return (c / 27) * 3 + (c % 9) / 3; }
  bool canPlace(int c, int d) const {
    const std::uint16_t b = std::uint16_t(1u << d);
    return !(row[c / 9] & b) && !(col[c % 9] & b) && !(box[boxOf(c)] & b);
  }
  void toggle(int c, int d) {
    const std::uint16_t b = std::uint16_t(1u << d);
    row[c / 9] ^= b;
    col[c % 9] ^= b;
    box[boxOf(c)] ^= b;
  }
};

void search(Board& b, int limit, ReferenceResult& out) {
  // Most constrained empty cell first.
  int best = -1, bestCount = 10;
  std::uint16_t bestFree = 0;
  for (int c = 0; c < 81; ++c) {
    if (b.v[c]) continue;
    const std::uint16_t used = b.row[c / 9] | b.col[c % 9] | b.box[Board::boxOf(c)];
    // 0x3FE keeps bits 1..9, the digits still free for the cell.
    const std::uint16_t free = std::uint16_t(~used & 0x3FE);
    const int n = std::popcount(free);
    if (n < bestCount) {
      best = c;
      bestCount = n;
      bestFree = free;
      // No cell can beat one free digit; with zero the loop below tries nothing and the branch
      // dies.
      if (n <= 1) break;
    }
  }
  if (best < 0) {
    if (out.solutions++ == 0) {
      out.solution.resize(81);
      for (int c = 0; c < 81; ++c) out.solution[c] = char('0' + b.v[c]);
    }
    return;
  }
  for (int d = 1; d <= 9 && out.solutions < limit; ++d) {
    if (!(bestFree & (1u << d))) continue;
    b.v[best] = d;
    b.toggle(best, d);
    search(b, limit, out);
    // A second XOR clears the bits the first set, restoring the masks before the next digit.
    b.toggle(best, d);
    b.v[best] = 0;
  }
}

}  // namespace

ReferenceResult referenceSolve(std::string_view puzzle, int limit) {
  ReferenceResult out;
  if (puzzle.size() != 81) return out;
  Board b;
  for (int c = 0; c < 81; ++c) {
    const char ch = puzzle[c];
    const int d = (ch >= '1' && ch <= '9') ? ch - '0' : 0;
    if (!d) continue;
    if (!b.canPlace(c, d)) return out;
    b.v[c] = d;
    b.toggle(c, d);
  }
  search(b, limit, out);
  return out;
}

}  // namespace testsupport
