// The one road of a puzzle that enters (file, library, batch tool): the window's step between the
// count and the grading sees the reloaded givens and decides whether the puzzle is graded.
#include <gtest/gtest.h>

#include <string>

#include "batch/batch_fixtures.h"
#include "batch/puzzle_entry.h"

using namespace batchtest;

namespace {

GridState enteringPuzzle(const std::string& puzzle) {
  GridState g;
  for (int c = 0; c < 81; ++c) g.puzzleCells[c] = puzzle[c] == '.' ? "" : std::string(1, puzzle[c]);
  return g;
}

std::string withHoles(std::initializer_list<int> holes) {
  std::string puzzle = solvedGrid;
  for (int c : holes) puzzle[static_cast<std::size_t>(c)] = '.';
  return puzzle;
}

}  // namespace

TEST(PuzzleEntry, TheStepAfterTheCountSeesTheGivensAndDecidesTheGrading) {
  struct Case {
    const char* what;
    std::string puzzle;
    bool grade;
    int solutions;
  };
  const std::string oneSolution = withHoles({0, 10, 20, 40, 44, 60, 80});
  const std::string twoSolutions = withHoles({3, 4, 30, 31});  // a rectangle of two digits
  const Case cases[] = {
      {"one solution, graded", oneSolution, true, 1},
      {"one solution, not graded", oneSolution, false, 1},
      {"two solutions, graded", twoSolutions, true, 2},
      {"two solutions, not graded", twoSolutions, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridState g = enteringPuzzle(c.puzzle);
    BatchContext ctx;
    SolutionCounter counter;
    GradingState state;
    int seenCount = -1;
    const PuzzleEntry entry = countAndGrade(g, ctx, counter, state, {}, [&](int solutionCount) {
      seenCount = solutionCount;
      int givens = 0;
      for (int cell = 0; cell < 81; ++cell) {
        const int given = c.puzzle[cell] == '.' ? 0 : c.puzzle[cell] - '0';
        EXPECT_EQ(g.cellValue[cell], given) << "cell " << cell;
        givens += given != 0;
      }
      EXPECT_EQ(g.filledCount, givens);
      EXPECT_TRUE(derivedTablesCurrent(g));
      return c.grade;
    });
    EXPECT_EQ(seenCount, c.solutions);
    EXPECT_EQ(entry.solutionCount, c.solutions);
    EXPECT_EQ(entry.graded, c.grade);

    // Graded, the road writes what the road without a window step writes.
    GridState plain = enteringPuzzle(c.puzzle);
    BatchContext plainCtx;
    SolutionCounter plainCounter;
    GradingState plainState;
    const PuzzleEntry plainEntry = countAndGrade(plain, plainCtx, plainCounter, plainState);
    if (c.grade) {
      EXPECT_EQ(state.log.text(), plainState.log.text());
      EXPECT_EQ(entry.outcome.report.has_value(), plainEntry.outcome.report.has_value());
      // A puzzle of one solution is graded to the end.
      if (c.solutions == 1) {
        EXPECT_TRUE(entry.outcome.report);
      }
    } else {
      EXPECT_EQ(state.log.text(), "");
      EXPECT_FALSE(entry.outcome.report);
    }
  }
}
