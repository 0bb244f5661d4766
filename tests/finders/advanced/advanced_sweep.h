#pragma once
// Soundness sweep of the colour, X-colour, unique-rectangle and BUG finders over puzzles with one
// solution: at each stage of a puzzle every finder runs; whatever one reports is applied to a copy
// the way its silent applier applies it, and must change the grid and keep the solution. The walk
// then goes on from the first report (and the singles after it), so deeper states are seen too.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "advanced_fixture.h"
#include "finders/advanced/bug.h"
#include "finders/advanced/colours.h"
#include "finders/advanced/unique_rectangle.h"
#include "finders/advanced/x_colours.h"

namespace advancedtest {

struct SweepTally {
  std::array<int, 3> colours{};     // by colourResult
  std::array<int, 4> xColours{};    // by colourResult
  std::array<int, 3> rectangles{};  // by urType 1, 2
  int bug = 0;
  int states = 0;
};

inline std::ostream& operator<<(std::ostream& out, const SweepTally& t) {
  return out << t.states << " states; colours " << t.colours[1] << " eliminations, " << t.colours[2]
             << " contradictions; X-colours " << t.xColours[3] << " eliminations, " << t.xColours[1] + t.xColours[2]
             << " contradictions; rectangles " << t.rectangles[1] << " type 1, " << t.rectangles[2] << " type 2; BUG "
             << t.bug;
}

// Applies a report to a copy: it must change something and keep the solution.
inline ::testing::AssertionResult soundStep(const nivora::GridState& g, const nivora::FinderChanges& changes,
                                            const std::string& solution) {
  if (changes.empty()) return ::testing::AssertionFailure() << "a report that changes nothing";
  nivora::GridState copy = g;
  applyChanges(copy, changes);
  if (testsupport::gridFingerprint(copy) == testsupport::gridFingerprint(g))
    return ::testing::AssertionFailure() << "the step left the grid as it was";
  return testsupport::agreesWithSolution(copy, solution);
}

inline void sweepPuzzle(const std::string& puzzle, std::uint32_t seed, SweepTally& tally) {
  using namespace nivora;
  for (const testsupport::SweepCase& stage : testsupport::sweepStates(puzzle, seed)) {
    GridState g = stage.g;
    for (int step = 0; step < 81; ++step) {
      ++tally.states;
      ChainTables tables;
      FinderChanges first;
      auto check = [&](const FinderChanges& changes, const char* finder) {
        EXPECT_TRUE(soundStep(g, changes, stage.solution))
            << finder << " on " << puzzle << " (" << stage.stage << ", step " << step << "): " << gridText(g);
        if (first.empty()) first = changes;
      };

      const ColourSearch colours = searchColours(g, tables);
      if (colours.colourResult == 1 || colours.colourResult == 2) {
        ++tally.colours[colours.colourResult];
        check(colourChanges(g, colours, tables), "simple colours");
      }
      const XColourSearch xColours = searchXColours(g, tables);
      if (xColours.colourResult >= 1 && xColours.colourResult <= 3) {
        ++tally.xColours[xColours.colourResult];
        check(xColourChanges(g, xColours), "X-colours");
      }
      const UniqueRectangleSearch rectangle = searchUniqueRectangle(g);
      if (rectangle.urType == 1 || rectangle.urType == 2) {
        ++tally.rectangles[rectangle.urType];
        check(uniqueRectangleChanges(g, rectangle), "unique rectangle");
      }
      CellIndex graveCell = noCell;
      int graveDigit = 0;
      searchBug(g, graveCell, graveDigit);
      if (graveCell != noCell) {
        ++tally.bug;
        check(bugChanges(graveCell, graveDigit), "BUG");
      }

      if (first.empty() || ::testing::Test::HasFailure()) break;
      applyChanges(g, first);
      testsupport::applyAllSingles(g);
    }
  }
}

}  // namespace advancedtest
