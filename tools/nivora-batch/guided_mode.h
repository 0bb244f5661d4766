#pragma once
// --guided: the real guided engine run headless over each puzzle. The puzzle enters the Qt-free
// main-window model as an opened puzzle does; the hint command is given again and again with a
// traffic light that always answers go (after opening the step's explanation, with --explain),
// until a hint finds nothing, the grid is full, or 400 steps were taken.
#include <cstdio>
#include <string>
#include <vector>

#include "options.h"
#include "puzzle_reader.h"

namespace nivora::batchtool {

struct GuidedStep {
  std::string key;          // the technique key of the step
  std::string hint;         // the hint line after the step
  std::string grid;         // 81 digits after the step, "0" for an empty cell
  std::vector<int> masks;   // the 81 candidate masks after the step
  std::string explanation;  // the explanation shown (with --explain)
};

struct GuidedRun {
  int solutions = 0;      // as the grading counts them: 0, 1, or 2 for more than one
  bool complete = false;  // the grid is full and breaks no rule
  std::vector<GuidedStep> steps;
};

inline constexpr int guidedStepLimit = 400;

GuidedRun runGuided(const std::string& puzzle, const Options& options);

// The puzzle's JSON line: puzzle, solutions, complete, steps (key, hint, grid, masks[, explanation]).
std::string guidedJsonLine(const std::string& puzzle, const GuidedRun& run, const Options& options);

int runGuidedMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName, const Options& options);

}  // namespace nivora::batchtool
