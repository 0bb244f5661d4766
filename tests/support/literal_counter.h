#pragma once
// The first solution counter, kept as the reference of the fast one: a search in cell order over
// one candidate mask a cell, filling forced cells eagerly. Counts, stored solutions, messages and
// the caller tag it leaves must equal the fast counter's.
//
// The search works on a grid of its own: the shared grid state is left as it was, except for
// solutionDigit after a count of one.
#include <array>
#include <cstdint>
#include <string>

#include "batch/batch_context.h"
#include "grid/grid_state.h"

namespace nivora {

class LiteralSolutionCounter {
 public:
  // Under the caller tag "conta" the count goes on up to this many solutions; the next one ends it.
  static constexpr int solutionLimit = 500;

  // Counts the solutions of g.puzzleCells ("" or "1".."9" per cell; anything else throws
  // std::invalid_argument). Under "conta" it counts up to 500 and stops at the 501st, which sets
  // ctx.CallingRoutine to ""; under any other tag it stops at the second solution. Givens that repeat
  // a digit in a house have no solution. Writes g.solutionDigit only on a count of exactly one and
  // shows "Invalid Puzzle", "<n> Solutions" and "More than 500 solutions" through ctx.messageBox when
  // there is one. Returns solutionCount.
  int conta(GridState& g, BatchContext& ctx);

  // Results of the last count.
  std::int32_t solutionCount = 0;
  // Entry n (1..500): the n-th solution found, 81 digits in cell order. Solutions are found in
  // ascending order of their texts. Entries past solutionCount hold what earlier counts left.
  std::array<std::string, solutionLimit + 1> solutionText{};

  // One grid of the search: the candidates of each empty cell (bits 2^1..2^9, 0 once filled) and
  // each cell's digit (0 empty).
  struct SearchGrid {
    std::array<std::uint16_t, 81> candidates;
    std::array<std::uint8_t, 81> digits;
  };

 private:
  // Depth-first search from the first empty cell at or after `from` of the grid saved at `depth`;
  // returns early once the count must end.
  void searchSolutions(int depth, int from);
  void recordSolution(const SearchGrid& grid);

  BatchContext* context_ = nullptr;
  bool countAll_ = false;  // the caller tag is "conta"
  // One saved grid per open branch; every level places at least one digit, so 82 always suffice.
  std::array<SearchGrid, 82> gridStack_{};
};

}  // namespace nivora
