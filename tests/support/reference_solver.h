#pragma once
// An independent backtracking solver for tests: it shares no code with the program's solver.
#include <array>
#include <string>
#include <string_view>

namespace testsupport {

struct ReferenceResult {
  int solutions = 0;       // counted up to the limit
  std::string solution;    // 81 digits of the first solution found, "" when none
};

// Counts the solutions of an 81-character puzzle ("." or "0" empty), stopping at `limit`.
// Givens that clash count as 0 solutions.
ReferenceResult referenceSolve(std::string_view puzzle, int limit = 2);

}  // namespace testsupport
