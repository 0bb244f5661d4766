#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/solution_counter.h"
#include "grid/puzzle_text.h"
#include "platform/message_box.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"

namespace nivora {
namespace {

struct CountCase {
  std::string puzzle;
  int solutions = 0;
  std::string solution;  // when there is exactly one
};

std::vector<CountCase> countCases() {
  std::ifstream in(std::string(NIVORA_TEST_DATA_DIR) + "/counter_cases.txt");
  std::vector<CountCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    CountCase c;
    fields >> c.puzzle >> c.solutions >> c.solution;
    cases.push_back(c);
  }
  return cases;
}

GridState gridOf(const std::string& puzzle) {
  GridState g;
  const auto digits = parsePuzzleText(puzzle);
  if (!digits) throw std::invalid_argument("bad test puzzle " + puzzle);
  loadGivens(g, *digits);
  return g;
}

// The first `limit` solutions in the order of a plain search that fills the cells in order, digits
// ascending: the order in which the counter must store them.
struct CellOrderSearch {
  std::string grid;
  std::array<unsigned, 27> used{};  // digit bits of rows, columns, blocks
  std::size_t limit = 0;
  std::vector<std::string> found;

  static int house(int kind, int c) { return kind == 0 ? c / 9 : kind == 1 ? 9 + c % 9 : 17 + cellBlock[c]; }
  void toggle(int c, int d) {
    for (int kind = 0; kind < 3; ++kind) used[house(kind, c)] ^= 1u << d;
  }
  void run(int cell) {
    while (cell < 81 && grid[cell] != '.') ++cell;
    if (cell == 81) {
      found.push_back(grid);
      return;
    }
    const unsigned taken = used[house(0, cell)] | used[house(1, cell)] | used[house(2, cell)];
    for (int d = 1; d <= 9 && found.size() < limit; ++d) {
      if (taken & (1u << d)) continue;
      grid[cell] = static_cast<char>('0' + d);
      toggle(cell, d);
      run(cell + 1);
      toggle(cell, d);
      grid[cell] = '.';
    }
  }
};

std::vector<std::string> firstSolutionsInCellOrder(const std::string& puzzle, std::size_t limit) {
  CellOrderSearch search{puzzle, {}, limit, {}};
  for (int c = 0; c < 81; ++c)
    if (puzzle[c] != '.') search.toggle(c, puzzle[c] - '0');
  search.run(0);
  return search.found;
}

struct CountRun {
  int count = 0;
  std::vector<std::string> messages;
  std::string tagAfter;
  std::string solutionDigit;
};

CountRun runCount(SolutionCounter& counter, GridState& g, const std::string& tag) {
  RecordingMessageBox box;
  BatchContext ctx;
  ctx.CallingRoutine = tag;
  ctx.messageBox = &box;
  CountRun run;
  run.count = counter.conta(g, ctx);
  EXPECT_EQ(run.count, counter.solutionCount);
  run.messages = box.shown;
  run.tagAfter = ctx.CallingRoutine;
  run.solutionDigit.assign(g.solutionDigit.begin(), g.solutionDigit.begin() + 81);
  return run;
}

// Every number of solutions under every caller tag: the count with its cap, the messages, the tag
// after the count and the solution kept.
TEST(SolutionCounter, CountsMessagesAndSolutionPerCallerTag) {
  const auto cases = countCases();
  ASSERT_GE(cases.size(), 10u);
  SolutionCounter counter;  // one counter for all: nothing of a count may leak into the next
  for (const auto& c : cases) {
    SCOPED_TRACE(c.puzzle + " with " + std::to_string(c.solutions) + " solutions");
    ASSERT_EQ(testsupport::referenceSolve(c.puzzle, 3000).solutions, c.solutions);
    for (const std::string tag : {"conta", "", "genera"}) {
      SCOPED_TRACE("tag \"" + tag + "\"");
      GridState g = gridOf(c.puzzle);
      g.solutionDigit.fill('x');
      const CountRun run = runCount(counter, g, tag);
      std::vector<std::string> expectedMessages;
      if (tag == "conta") {
        EXPECT_EQ(run.count, std::min(c.solutions, 501));
        if (c.solutions == 0) expectedMessages = {"Invalid Puzzle", "0 Solutions"};
        if (c.solutions >= 2 && c.solutions <= 500) expectedMessages = {std::to_string(c.solutions) + " Solutions"};
        if (c.solutions > 500) expectedMessages = {"More than 500 solutions"};
        EXPECT_EQ(run.tagAfter, c.solutions > 500 ? "" : "conta");
      } else {
        EXPECT_EQ(run.count, std::min(c.solutions, 2));
        if (c.solutions == 0) expectedMessages = {"Invalid Puzzle"};
        EXPECT_EQ(run.tagAfter, tag);
      }
      EXPECT_EQ(run.messages, expectedMessages);
      EXPECT_EQ(run.solutionDigit, c.solutions == 1 ? c.solution : std::string(81, 'x'));
    }
  }
}

// The stored solutions are those of a search in cell order with digits ascending, in that order.
TEST(SolutionCounter, StoresSolutionsInCellOrderSearchOrder) {
  SolutionCounter counter;
  for (const auto& c : countCases()) {
    if (c.solutions < 2) continue;
    SCOPED_TRACE(c.puzzle);
    for (const std::string tag : {"conta", ""}) {
      GridState g = gridOf(c.puzzle);
      const CountRun run = runCount(counter, g, tag);
      const std::size_t kept = std::min(run.count, SolutionCounter::solutionLimit);
      const std::vector<std::string> expected = firstSolutionsInCellOrder(c.puzzle, kept);
      ASSERT_EQ(expected.size(), kept);
      for (std::size_t n = 1; n <= kept; ++n) ASSERT_EQ(counter.solutionText[n], expected[n - 1]) << "solution " << n;
    }
  }
}

TEST(SolutionCounter, CompleteAndNearlyCompleteGridsHaveTheirOneSolution) {
  const std::string solution = countCases()[9].solution;
  ASSERT_EQ(solution.size(), 81u);
  std::string nearly = solution;
  for (int c : {0, 1, 13, 40, 79, 80}) nearly[c] = '.';
  for (const std::string& puzzle : {solution, nearly}) {
    for (const std::string tag : {"conta", ""}) {
      SolutionCounter counter;
      GridState g = gridOf(puzzle);
      const CountRun run = runCount(counter, g, tag);
      EXPECT_EQ(run.count, 1) << puzzle;
      EXPECT_TRUE(run.messages.empty());
      EXPECT_EQ(run.solutionDigit, solution);
      EXPECT_EQ(counter.solutionText[1], solution);
    }
  }
}

TEST(SolutionCounter, EmptyGridStopsAtTheCapOrAtTheSecondSolution) {
  SolutionCounter counter;
  GridState g = gridOf(std::string(81, '.'));
  const CountRun conta = runCount(counter, g, "conta");
  EXPECT_EQ(conta.count, 501);
  EXPECT_EQ(conta.messages, std::vector<std::string>{"More than 500 solutions"});
  EXPECT_EQ(conta.tagAfter, "");
  EXPECT_EQ(counter.solutionText[1],
            "123456789456789123789123456214365897365897214897214365531642978642978531978531642");

  const CountRun interactive = runCount(counter, g, "");
  EXPECT_EQ(interactive.count, 2);
  EXPECT_TRUE(interactive.messages.empty());
}

// Givens that repeat a digit in a house, or leave a cell nothing to hold: no solution, whatever the
// empty cells would allow.
TEST(SolutionCounter, ClashingGivensAndDeadCellsHaveNoSolution) {
  const std::string solution = countCases()[9].solution;
  auto with = [](std::string p, std::initializer_list<std::pair<int, char>> cells) {
    for (auto [c, d] : cells) p[c] = d;
    return p;
  };
  const std::string empty(81, '.');
  std::string fullWithRepeat = solution;
  std::swap(fullWithRepeat[0], fullWithRepeat[1]);  // each of the two digits now twice in its column
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"row", with(empty, {{0, '5'}, {8, '5'}})},
      {"column", with(empty, {{4, '7'}, {76, '7'}})},
      {"block", with(empty, {{30, '2'}, {50, '2'}})},
      {"complete grid with two digits swapped", fullWithRepeat},
      {"complete grid with one digit repeated", with(solution, {{0, solution[1]}})},
      {"dead cell",
       with(empty, {{1, '1'}, {2, '2'}, {3, '3'}, {4, '4'}, {5, '5'}, {6, '6'}, {9, '7'}, {18, '8'}, {27, '9'}})},
  };
  for (const auto& [name, puzzle] : cases) {
    SCOPED_TRACE(name);
    ASSERT_EQ(testsupport::referenceSolve(puzzle).solutions, 0);
    SolutionCounter counter;
    GridState g = gridOf(puzzle);
    g.solutionDigit.fill('x');
    const CountRun conta = runCount(counter, g, "conta");
    EXPECT_EQ(conta.count, 0);
    EXPECT_EQ(conta.messages, (std::vector<std::string>{"Invalid Puzzle", "0 Solutions"}));
    EXPECT_EQ(conta.solutionDigit, std::string(81, 'x'));
    EXPECT_EQ(runCount(counter, g, "genera").messages, std::vector<std::string>{"Invalid Puzzle"});
  }
}

// The count reads the givens and leaves the grid being solved exactly as it was.
TEST(SolutionCounter, LeavesTheSharedGridUntouched) {
  for (const auto& c : countCases()) {
    GridState g = gridOf(c.puzzle);
    // A user's own digit, and a candidate deleted by hand, beyond what the givens say.
    const int firstEmpty = static_cast<int>(c.puzzle.find('.'));
    g.candidateMask[firstEmpty + 1 < 81 ? firstEmpty + 1 : 0] &= ~4;
    setCellValue(g, firstEmpty, 9);
    g.filledCount++;
    const GridState before = g;
    SolutionCounter counter;
    BatchContext ctx;  // headless: no message box
    ctx.CallingRoutine = "conta";
    // The count is that of the givens, not of the grid with the user's digit.
    EXPECT_EQ(counter.conta(g, ctx), std::min(c.solutions, 501)) << c.puzzle;
    EXPECT_EQ(g.cellValue, before.cellValue);
    EXPECT_EQ(g.exclusionMask, before.exclusionMask);
    EXPECT_EQ(g.candidateMask, before.candidateMask);
    EXPECT_EQ(g.candidateText, before.candidateText);
    EXPECT_EQ(g.rowPositions, before.rowPositions);
    EXPECT_EQ(g.blockPositionMask, before.blockPositionMask);
    EXPECT_EQ(g.puzzleCells, before.puzzleCells);
    EXPECT_EQ(g.filledCount, before.filledCount);
  }
}

TEST(SolutionCounter, RejectsGivensThatAreNotOneDigit) {
  for (const std::string bad : {"0", "10", "a", " "}) {
    GridState g;
    g.puzzleCells[5] = bad;
    SolutionCounter counter;
    BatchContext ctx;
    EXPECT_THROW(counter.conta(g, ctx), std::invalid_argument) << bad;
  }
}

// Against an independent solver on puzzles of every size of solution set.
TEST(SolutionCounter, AgreesWithReferenceSolverOnThinnedSamplePuzzles) {
  std::mt19937 rng(2026);
  SolutionCounter counter;
  for (std::string puzzle : testsupport::samplePuzzles(120)) {
    const int removals = static_cast<int>(rng() % 8);
    for (int k = 0; k < removals; ++k) puzzle[rng() % 81] = '.';
    const auto reference = testsupport::referenceSolve(puzzle, 501);
    GridState g = gridOf(puzzle);
    EXPECT_EQ(runCount(counter, g, "conta").count, reference.solutions) << puzzle;
    EXPECT_EQ(runCount(counter, g, "").count, std::min(reference.solutions, 2)) << puzzle;
    if (reference.solutions == 1) {
      EXPECT_EQ(counter.solutionText[1], reference.solution);
    }
  }
}

}  // namespace
}  // namespace nivora
