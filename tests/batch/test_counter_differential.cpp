// The solution counter against its first, literal version, on puzzles with none, one, a few and
// more than 500 solutions under every caller tag.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "counter_compare.h"
#include "support/puzzle_data.h"

namespace nivora {
namespace {

using countercompare::sameCount;

const char* const tags[] = {"", "conta", "genera"};

TEST(CounterDifferential, CounterCasesUnderEveryTag) {
  std::ifstream in(std::string(NIVORA_TEST_DATA_DIR) + "/counter_cases.txt");
  SolutionCounter fast;
  LiteralSolutionCounter literal;
  std::string line;
  int puzzles = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::string puzzle;
    std::istringstream(line) >> puzzle;
    ++puzzles;
    for (const char* tag : tags) sameCount(fast, literal, puzzle, tag);
  }
  EXPECT_GT(puzzles, 0);
}

// Each sample puzzle, and the same puzzle with its first k givens taken away, which gives counts
// from one to far beyond the cap of 500.
TEST(CounterDifferential, SamplePuzzlesAndTheirWeakenedForms) {
  SolutionCounter fast;
  LiteralSolutionCounter literal;
  const auto puzzles = testsupport::samplePuzzles(60);
  ASSERT_FALSE(puzzles.empty());
  bool few = false, overCap = false;
  for (const std::string& puzzle : puzzles) {
    std::string weakened = puzzle;
    for (int k = 0; k <= 14; ++k) {
      if (k > 0) {
        const auto given = weakened.find_first_not_of('.');
        if (given == std::string::npos) break;
        weakened[given] = '.';
      }
      if (k % 2 == 1) continue;  // every other step keeps the run short
      for (const char* tag : tags) {
        const int count = sameCount(fast, literal, weakened, tag);
        if (count < 0) return;
        few = few || (count > 1 && count <= SolutionCounter::solutionLimit && std::string(tag) == "conta");
        overCap = overCap || count > SolutionCounter::solutionLimit;
      }
    }
  }
  // The weakened forms must reach both regimes of the full count, or this test proves little.
  EXPECT_TRUE(few);
  EXPECT_TRUE(overCap);
}

// Givens that repeat a digit, and an empty grid (more than 500 solutions).
TEST(CounterDifferential, InvalidGivensAndTheEmptyGrid) {
  SolutionCounter fast;
  LiteralSolutionCounter literal;
  std::string repeated(81, '.');
  repeated[0] = repeated[8] = '5';
  std::string deadCell(81, '.');
  for (int c = 1; c <= 8; ++c) deadCell[c] = static_cast<char>('0' + c);
  deadCell[9 * 4] = '9';
  deadCell[9 * 4 + 1] = '.';
  std::string lastColumnBlocked = deadCell;
  lastColumnBlocked[9 * 4] = '.';
  lastColumnBlocked[9 * 5] = '9';
  for (const std::string& puzzle : {repeated, deadCell, lastColumnBlocked, std::string(81, '.')})
    for (const char* tag : tags) sameCount(fast, literal, puzzle, tag);
}

}  // namespace
}  // namespace nivora
