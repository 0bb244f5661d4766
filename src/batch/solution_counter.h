#pragma once
// Counts the solutions of the puzzle held in puzzleCells, keeps the solution when there is exactly
// one, and tells the user about invalid and multiple-solution puzzles.
//
// The search works on a grid of its own: the shared grid state is left as it was, except for
// solutionDigit after a count of one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "batch/batch_context.h"
#include "batch/bitboard_search.h"
#include "grid/grid_state.h"

namespace nivora {

class SolutionCounter {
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

 private:
  BitboardSearch search_;
  std::vector<BitboardSearch::Solution> solutions_;
};

}  // namespace nivora
