#pragma once
// Positions written as candidates on an empty grid, for the guided steps above the singles: every
// cell starts with 1..9, then cells get their own candidates and digits lose places in lines.
// Also a probe of every box colour of the grid.
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "grid/refresh_chain.h"
#include "guide/guide_fixture.h"
#include "support/finder_sweep.h"

namespace guidetest {

// The cell at 1-based row r and column c.
constexpr int rc(int r, int c) { return 9 * (r - 1) + c - 1; }

inline int maskOf(const std::vector<int>& digits) {
  int mask = 0;
  for (int d : digits) mask |= nivora::digitBit[d];
  return mask;
}

class CandidateGrid {
 public:
  explicit CandidateGrid(nivora::MainWindowModel& model) : model_(model) {
    uitest::putPuzzleInto(model_, std::string(81, '0'));
  }
  CandidateGrid& set(int cell, const std::vector<int>& digits) {
    model_.grid().candidateMask[static_cast<std::size_t>(cell)] = maskOf(digits);
    return refresh();
  }
  // The digit keeps only the given columns of the row (1-based).
  CandidateGrid& onlyInRow(int digit, int row, std::initializer_list<int> columns) {
    for (int c = 1; c <= 9; ++c)
      if (!contains(columns, c))
        model_.grid().candidateMask[static_cast<std::size_t>(rc(row, c))] &= ~nivora::digitBit[digit];
    return refresh();
  }

 private:
  static bool contains(std::initializer_list<int> list, int v) {
    for (int x : list)
      if (x == v) return true;
    return false;
  }
  CandidateGrid& refresh() {
    nivora::refreshAfterElimination(model_.grid(), &model_);
    return *this;
  }
  nivora::MainWindowModel& model_;
};

// Every box that is not white, named "Text1 r1c1", "Text2 r1c1" or "5 r1c1" (the pencil-mark box
// of 5), with its colour.
inline std::map<std::string, nivora::ColourValue> paintedBoxes(const nivora::MainWindowModel& m) {
  std::map<std::string, nivora::ColourValue> painted;
  for (int c = 0; c < 81; ++c) {
    const std::string at = nivora::cellLabel(c);
    if (m.Text1(c).backColour != nivora::colourNormal) painted["Text1 " + at] = m.Text1(c).backColour;
    if (m.Text2(c).backColour != nivora::colourNormal) painted["Text2 " + at] = m.Text2(c).backColour;
    for (int d = 1; d <= 9; ++d)
      if (m.candidate(10 * c + d).backColour != nivora::colourNormal)
        painted[std::to_string(d) + " " + at] = m.candidate(10 * c + d).backColour;
  }
  return painted;
}

// A puzzle put into the grid with its solution known, as the chain searches see it after a count.
inline void putPuzzleWithSolution(nivora::MainWindowModel& model, const std::string& puzzle) {
  std::string digits = puzzle;
  for (char& ch : digits)
    if (ch == '.') ch = '0';
  uitest::putPuzzleInto(model, digits);
  model.grid().solutionDigit = testsupport::puzzleWithSolution(puzzle, false).solutionDigit;
}

using Painted = std::map<std::string, nivora::ColourValue>;

// Lines joined as the explanation window shows them.
inline std::string joinLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& l : lines) text += (text.empty() ? "" : "\r\n") + l;
  return text;
}

}  // namespace guidetest
