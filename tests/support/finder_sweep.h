#pragma once
// Grids for soundness sweeps of the finders: a puzzle at the state the refresh chain leaves after
// loading, after every single has been placed, and after random sound eliminations. Each carries
// its solution (also in solutionDigit, which the chain searches read).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/grid_state.h"

namespace testsupport {

struct SweepCase {
  std::string stage;  // "raw", "singles", "eliminations"
  std::string solution;
  nivora::GridState g;
};

// The three stages of one puzzle with a unique solution (none when it has not exactly one).
std::vector<SweepCase> sweepStates(const std::string& puzzle, std::uint32_t seed);

// A puzzle loaded as the program loads it, with its solution in solutionDigit when it has exactly
// one, optionally with every single placed.
nivora::GridState puzzleWithSolution(const std::string& puzzle, bool afterSingles);

// Places singles (the five searches, in the solver's order) until none is left.
void applyAllSingles(nivora::GridState& g);

// Every filled cell holds its solution digit and every empty cell keeps its solution digit
// among its candidates.
::testing::AssertionResult agreesWithSolution(const nivora::GridState& g, const std::string& solution);

// A fingerprint of cells and candidates, to tell whether a step changed anything.
std::string gridFingerprint(const nivora::GridState& g);

}  // namespace testsupport
