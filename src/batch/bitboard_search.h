#pragma once
// The solution counter's search: a grid held as one bitboard per digit, cut into three bands of
// three rows (27 bits each, bit 9 * (row % 3) + column, so cell = 27 * band + bit). After every
// placement it propagates, band by band, the triads (the three cells of a row inside a block) a
// digit can still use, the singles of rows and blocks inside a band, naked singles counted across
// the nine digit boards, and the singles of columns. A grid is small, so a branch copies it.
//
// Propagation only removes what no solution can use, so the solutions it meets are the puzzle's
// solutions whatever cell it branches on. Branching on the first empty cell with ascending digits
// meets them in ascending order of their texts; branching on the cell with the fewest candidates
// is faster and meets them in another order.
#include <array>
#include <cstdint>

namespace nivora {

class BitboardSearch {
 public:
  enum class Branching { fewestCandidates, firstEmptyCell };

  // A solution: the digit of each cell as a character '1'..'9'.
  using Solution = std::array<char, 81>;
  // Receives each solution found; the search ends when it returns false.
  class SolutionSink {
   public:
    virtual bool take(const Solution& solution) = 0;

   protected:
    ~SolutionSink() = default;
  };

  // Searches the solutions of the givens (0 for an empty cell, 1..9 a given). Givens that repeat a
  // digit in a house have none.
  void search(const std::array<std::uint8_t, 81>& givens, Branching branching, SolutionSink& sink);

  struct Grid {
    // [9 * band + digit - 1]: the cells where the digit may go or stands. A cell that holds a
    // digit is in that digit's board only.
    std::array<std::uint32_t, 27> candidates;
    std::array<std::uint32_t, 3> unsolved;  // the empty cells of each band
    // Bit 9 * band + digit - 1: that board lost cells since it was refined, and since the naked
    // singles of its band were counted.
    std::uint32_t changed;
    std::uint32_t unseenByCells;
  };

 private:
  // Searches every way of completing the grid at the given depth of the stack, until the sink
  // asks to stop. The grid itself may be used up by the last branch.
  void branch(int depth);

  Branching branching_ = Branching::fewestCandidates;
  SolutionSink* sink_ = nullptr;
  bool stopped_ = false;
  std::array<Grid, 82> stack_{};
};

}  // namespace nivora
