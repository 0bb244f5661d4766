#pragma once
// Small positions on which the chain and uniqueness steps act, shared by the step tests and the
// command tests.
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "guide/candidate_grid.h"

namespace guidetest {

// Four two-candidate cells: r1c1 (5 or 9), r1c5 (5 or 7), r3c5 (2 or 7) and r3c2 (2 or 5); digit 5
// keeps only the given columns of row 1.
inline void putFourCells(nivora::MainWindowModel& model, std::initializer_list<int> fiveColumnsInRowOne) {
  CandidateGrid(model)
      .set(rc(1, 1), {5, 9})
      .set(rc(1, 5), {5, 7})
      .set(rc(3, 5), {2, 7})
      .set(rc(3, 2), {2, 5})
      .onlyInRow(5, 1, fiveColumnsInRowOne);
}

// Row 1 keeps 5 only in r1c1 and r1c5: 5 in r1c1 starts a chain through r1c5, r3c5 and r3c2 that
// ends with 5 in r3c2, which sees r1c1.
inline void putChain(nivora::MainWindowModel& model) { putFourCells(model, {1, 5}); }

// A third place for 5 in row 1: no strong link anywhere, only a net. 5 in r1c1 forces 7 in r1c5
// and 2 in r3c2, which leaves r3c5 (2 or 7) without a candidate.
inline void putNet(nivora::MainWindowModel& model) { putFourCells(model, {1, 5, 9}); }

// A real puzzle whose shortest loop assumes 8 in r3c8: r3c3 loses 8, so r2c3 takes it, r1c1 loses
// it and r1c7, in r3c8's block, takes it.
inline void putLoop(nivora::MainWindowModel& model) {
  putPuzzleWithSolution(model, "..97...32.5.2...4......9........8....4.59..1..8...1..5..3....6.6..98......7.2....");
}

// Every cell holds two digits, each twice in every house; r1c1 also holds 3, which then stands
// three times in row 1, column 1 and block 1.
inline void putGrave(nivora::MainWindowModel& model) {
  CandidateGrid g(model);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      const int s = (3 * r + r / 3 + c) % 9 + 1;
      const int t = s % 9 + 1;
      nivora::GridState& grid = model.grid();
      grid.candidateMask[static_cast<std::size_t>(9 * r + c)] = nivora::digitBit[s] | nivora::digitBit[t];
    }
  g.set(rc(1, 1), {1, 2, 3});
  model.resetCellColours();
}

// r1c1, r1c4 and r2c1 hold the pair 12; the fourth corner r2c4 holds what the caller gives it.
inline void putRectangle(nivora::MainWindowModel& model, const std::vector<int>& fourth) {
  CandidateGrid(model).set(rc(1, 1), {1, 2}).set(rc(1, 4), {1, 2}).set(rc(2, 1), {1, 2}).set(rc(2, 4), fourth);
  model.resetCellColours();
}

// A puzzle of the public-domain diabolical collection as hints leave it after a hidden single,
// three colour steps and three forcing chains (digits as givens, then each empty cell's
// candidates). Its next forcing chain, assuming 8 in r4c4, uses 19 cells: the most a shown net
// may use. Once 8 has left r4c4, every net uses 20 cells or more, and a Nishio step is next.
inline constexpr const char* netLimitDigits =
    "700010008030009047004070200060000000502000901000000070005090700010500080300020005";
inline constexpr const char* netLimitCandidates =
    "259 69 2346 23456 356 3569 1268 168 268 568 156 1689 58 368 368 13569 369 1489 13789 134789 348 1234578 3458 "
    "235 234 478 34678 3468 3468 36 1489 489 1389 124689 34568 1234568 34568 2346 2468 248 13468 13468 1236 2346 "
    "2469 679 346 3467 346 23469 4789 6789 14678 14678 146 169";

inline void putNetAtTheLimit(nivora::MainWindowModel& model) {
  putPuzzleWithSolution(model, netLimitDigits);
  nivora::GridState& grid = model.grid();
  std::istringstream candidates(netLimitCandidates);
  for (int c = 0; c < 81; ++c) {
    if (grid.cellValue[static_cast<std::size_t>(c)] != 0) continue;
    std::string digits;
    candidates >> digits;
    int mask = 0;
    for (const char d : digits) mask |= nivora::digitBit[d - '0'];
    grid.candidateMask[static_cast<std::size_t>(c)] = mask;
  }
  nivora::refreshAfterElimination(grid, &model);
  model.resetCellColours();
}

// The same after the net's go: 8 has left r4c4.
inline void putNetsBeyondTheLimit(nivora::MainWindowModel& model) {
  putNetAtTheLimit(model);
  model.grid().candidateMask[rc(4, 4)] &= ~nivora::digitBit[8];
  nivora::refreshAfterElimination(model.grid(), &model);
}

}  // namespace guidetest
