#pragma once
// Gradings of whole puzzles for the solver's tests, and readings of the log they leave.
#include <algorithm>
#include <random>
#include <set>
#include <string>

#include "batch/batch_fixtures.h"
#include "batch/silent_solver.h"
#include "support/reference_solver.h"

namespace batchtest {

struct Grading {
  GridState g;
  BatchContext ctx;
  GradingState state;
  SolveOutcome outcome;
  std::string solution;  // "" unless the puzzle has one solution
};

// Loads the puzzle, counts it with the reference solver and grades it.
inline void grade(Grading& r, const std::string& puzzle, const SilentApplierTable& appliers = silentAppliers()) {
  loadGivens(r.g, *parsePuzzleText(puzzle));
  const testsupport::ReferenceResult ref = testsupport::referenceSolve(puzzle, 2);
  r.solution = ref.solutions == 1 ? ref.solution : "";
  for (int c = 0; c < 81 && !r.solution.empty(); ++c) r.g.solutionDigit[c] = r.solution[c];
  r.outcome = SolveNivora(r.g, r.ctx, r.state, SolveInputs{ref.solutions, {}}, appliers);
}

// The program's appliers from the first up to the given one in the solver's order.
inline SilentApplierTable appliersUpTo(SilentTechnique last) {
  const SilentApplierTable all = silentAppliers();
  SilentApplierTable t;
  for (std::size_t i = 0; i <= static_cast<std::size_t>(last); ++i) {
    const auto technique = static_cast<SilentTechnique>(i);
    if (all.has(technique)) t.set(technique, all.at(technique));
  }
  return t;
}

inline bool isDetailLine(const std::string& line) { return line.rfind(" *", 0) == 0; }

// The indexes of the StepLines, the stuck message left out.
inline std::set<int> stepLines(const ActivityLog& log) {
  std::set<int> out;
  for (int i = 1; i < log.lineCount(); ++i) {
    const std::string& l = log.line(i);
    if (isDetailLine(l) || l.rfind("                 Puzzle with", 0) == 0 || l.rfind(" I can't solve", 0) == 0)
      continue;
    out.insert(i);
  }
  return out;
}

// The level of an English StepLine, read from its words.
inline int levelOfStepLine(const std::string& line) {
  if (line.find(" hidden single in row ") != std::string::npos) return 1;
  if (line.find(" hidden single in column ") != std::string::npos) return 1;
  if (line.find(" naked single in cell ") != std::string::npos) return 2;
  if (line.rfind("INTERSECTION", 0) == 0) return 3;
  if (line.rfind("NAKED PAIR", 0) == 0) return 4;
  if (line.rfind("HIDDEN PAIR", 0) == 0) return 5;
  if (line.find(" TRIPLE ") != std::string::npos) return 6;
  if (line.find(" QUAD ") != std::string::npos) return 7;
  if (line.rfind("XY-WING", 0) == 0) return 8;
  if (line.rfind("XYZ-WING", 0) == 0) return 9;
  if (line.rfind("X-WING", 0) == 0) return 10;
  if (line.rfind("SWORDFISH", 0) == 0) return 11;
  if (line.rfind("JELLYFISH", 0) == 0) return 12;
  if (line.rfind("SIMPLE COLORS,", 0) == 0) return 13;
  if (line.rfind("COLORS - CONTRADICTION,", 0) == 0) return 14;
  if (line.rfind("X-COLORS,", 0) == 0) return 15;
  if (line.rfind("X-COLORS CONTRADICTION,", 0) == 0) return 16;
  if (line.rfind("UNIQUE RECTANGLE ", 0) == 0) return 17;
  if (line.rfind("BUG in ", 0) == 0) return 18;
  if (line.rfind("XY CHAIN, ", 0) == 0) return 19;
  if (line.rfind("LOOP, contradiction found, ", 0) == 0) return 20;
  if (line.rfind("FORCING CHAIN, number ", 0) == 0) return 21;
  if (line.rfind("NISHIO CHAIN - If ", 0) == 0) return 21;
  return 0;
}

// The uses of each level as the log tells them.
inline LevelCounts countsFromLog(const ActivityLog& log) {
  LevelCounts c{};
  for (int i : stepLines(log))
    if (const int level = levelOfStepLine(log.line(i))) ++c[level];
  return c;
}

// A hard puzzle made easier: givens of its solution are added in a random order until the
// appliers of the table complete the grading. What the last additions left to do is often
// beyond singles.
inline std::string easedPuzzle(const std::string& puzzle, std::uint32_t seed,
                               const SilentApplierTable& appliers = silentAppliers()) {
  const std::string solution = testsupport::referenceSolve(puzzle).solution;
  std::vector<int> empty;
  for (int c = 0; c < 81; ++c)
    if (puzzle[c] == '.') empty.push_back(c);
  std::shuffle(empty.begin(), empty.end(), std::mt19937(seed));
  std::string eased = puzzle;
  for (int c : empty) {
    Grading r;
    r.ctx.CallingRoutine = "genera";
    grade(r, eased, appliers);
    if (r.outcome.ending == SolveOutcome::Ending::complete) break;
    eased[c] = solution[c];
  }
  return eased;
}

}  // namespace batchtest
