#pragma once
// Small candidate fixtures for the guided elimination steps: an empty grid whose candidates the
// test strips, and what a step painted and deleted.
#include <map>
#include <string>
#include <vector>

#include "grid/candidate.h"
#include "grid/refresh_chain.h"
#include "guide/guide_fixture.h"

namespace guidetest {

class EliminationTest : public GuideTest {
 public:
  // An empty grid with every candidate, the pencil marks shown.
  void emptyGrid() {
    uitest::putPuzzleInto(model, std::string(81, '0'));
    if (!model.pencilMarksShown()) model.mnupencil_Click();
    model.resetCellColours();
    model.setControlText("txthint", "");
    frmactivity.shownText.clear();
  }
  // Takes the digit from the cells' candidates, then refreshes as a step does.
  void strip(std::initializer_list<int> cells, int digit) {
    removeCandidate(grid, cells, digit);
    refreshAfterElimination(grid, &model);
  }
  // Leaves the cell only the given digits.
  void keepOnly(int cell, const std::string& digits) {
    int mask = 0;
    for (char d : digits) mask |= nivora::digitBit[d - '0'];
    grid.candidateMask[static_cast<std::size_t>(cell)] = mask;
    refreshAfterElimination(grid, &model);
  }

  // The pencil-mark boxes that are not white, with their colour.
  std::map<int, nivora::ColourValue> paintedCandidates() const {
    std::map<int, nivora::ColourValue> painted;
    for (int k = 0; k < 810; ++k)
      if (model.candidate(k).backColour != nivora::colourNormal) painted[k] = model.candidate(k).backColour;
    return painted;
  }
  // Every box of the grid white.
  bool allWhite() const {
    for (int c = 0; c < 81; ++c)
      if (model.Text1(c).backColour != nivora::colourNormal || model.Text2(c).backColour != nivora::colourNormal)
        return false;
    return paintedCandidates().empty();
  }

  // The candidates that left the grid since `before`, in cell then digit order.
  nivora::CandidateList removedSince(const decltype(nivora::GridState::candidateMask)& before) const {
    nivora::CandidateList removed;
    for (int c = 0; c < 81; ++c)
      for (int d = 1; d <= 9; ++d)
        if ((before[static_cast<std::size_t>(c)] & nivora::digitBit[d]) &&
            !(grid.candidateMask[static_cast<std::size_t>(c)] & nivora::digitBit[d]))
          removed.push_back({c, d});
    return removed;
  }
};

// The boxes 10 c + d of the given candidates, all in one colour.
inline std::map<int, nivora::ColourValue> boxesOf(const nivora::CandidateList& candidates, nivora::ColourValue colour) {
  std::map<int, nivora::ColourValue> boxes;
  for (const auto& e : candidates) boxes[10 * e.cell + e.digit] = colour;
  return boxes;
}

}  // namespace guidetest
