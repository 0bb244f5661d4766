/*
 * Builds the grids that finder soundness tests start from and checks the grids a finder leaves
 * behind. A puzzle goes through the reference solver, which is asked for at most two solutions so
 * that a unique solution can be told apart from several. sweepStates derives each stage by copying
 * the previous one, so the singles and eliminations stages both start from the loaded givens with
 * the solution digits filled in. agreesWithSolution checks a grid against the solution string, and
 * gridFingerprint flattens a grid so two grids can be compared as strings.
 */
#include "support/finder_sweep.h"

#include <random>

#include "finders/basic/singles.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "support/reference_solver.h"

namespace testsupport {

using namespace nivora;

void applyAllSingles(GridState& g) { placeAllSingles(g); }

GridState puzzleWithSolution(const std::string& puzzle, bool afterSingles) {
  GridState g;
  loadGivens(g, *parsePuzzleText(puzzle));
  // A limit of two is enough to decide whether the solution is unique.
  const ReferenceResult ref = referenceSolve(puzzle, 2);
  if (ref.solutions == 1)
    for (int c = 0; c < 81; ++c) g.solutionDigit[c] = ref.solution[c];
  if (afterSingles) applyAllSingles(g);
  return g;
}

std::vector<SweepCase> sweepStates(const std::string& puzzle, std::uint32_t seed) {
  std::vector<SweepCase> out;
  const ReferenceResult ref = referenceSolve(puzzle, 2);
  // An unsolvable puzzle or one with several solutions yields an empty vector, so callers simply
  // have no cases to loop over.
  if (ref.solutions != 1) return out;
  SweepCase raw{"raw", ref.solution, {}};
  loadGivens(raw.g, *parsePuzzleText(puzzle));
  for (int c = 0; c < 81; ++c) raw.g.solutionDigit[c] = ref.solution[c];
  out.push_back(raw);

  SweepCase singles = raw;
  singles.stage = "singles";
  applyAllSingles(singles.g);
  out.push_back(singles);

  // Remove up to a third of the wrong candidates at random, then place what became single.
  SweepCase elim = singles;
  elim.stage = "eliminations";
  std::mt19937 rng(seed);
  for (int c = 0; c < 81; ++c) {
    if (elim.g.cellValue[c]) continue;
    for (int d = 1; d <= 9; ++d) {
      // The solution digit is never removed, so every elimination is sound and the grid still
      // agrees with the solution.
      if (d == ref.solution[c] - '0' || !(elim.g.candidateMask[c] & digitBit[d])) continue;
      // About one wrong candidate in three is dropped. A fixed seed gives the same grid on every
      // run.
      if (rng() % 3 == 0) elim.g.candidateMask[c] &= ~digitBit[d];
    }
  }
  // The masks were edited directly, so the refresh chain runs before the singles are placed.
  refreshAfterElimination(elim.g);
  applyAllSingles(elim.g);
  out.push_back(elim);
  return out;
}

::testing::AssertionResult agreesWithSolution(const GridState& g, const std::string& solution) {
  for (int c = 0; c < 81; ++c) {
    const int want = solution[c] - '0';
    if (g.cellValue[c] != 0 && g.cellValue[c] != want)
      return ::testing::AssertionFailure() << cellLabel(c) << " holds " << g.cellValue[c] << ", solution " << want;
    if (g.cellValue[c] == 0 && !(g.candidateMask[c] & digitBit[want]))
      return ::testing::AssertionFailure() << cellLabel(c) << " lost its solution digit " << want;
  }
  return ::testing::AssertionSuccess();
}

std::string gridFingerprint(const GridState& g) {
  std::string s;
  // The ":" and "," separators keep cells apart, so value 1 with mask 23 ("1:23,") cannot read the
  // same as value 12 with mask 3 ("12:3,").
  for (int c = 0; c < 81; ++c) s += std::to_string(g.cellValue[c]) + ":" + std::to_string(g.candidateMask[c]) + ",";
  return s;
}

}  // namespace testsupport
