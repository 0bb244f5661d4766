// The counter over the shared collections: exact counts of many-solution puzzles and the
// solutions of the hardest known puzzles.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "batch/solution_counter.h"
#include "grid/puzzle_text.h"
#include "support/puzzle_data.h"

namespace nivora {
namespace {

// Lines "puzzle:count[:solution]" of a derived file.
std::vector<std::vector<std::string>> colonFields(const std::string& path) {
  // Skips blank lines and lines starting with '#', then splits on every colon: "p:3:s" gives {"p",
  // "3", "s"}, and a line with no colon gives one field.
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t colon; (colon = line.find(':', start)) != std::string::npos; start = colon + 1)
      fields.push_back(line.substr(start, colon - start));
    fields.push_back(line.substr(start));
    rows.push_back(fields);
  }
  return rows;
}

// Loads the givens into the caller's grid, which the caller reuses, and counts under the given
// tag; it returns -1 after recording a failure when the text does not parse.
int countOf(SolutionCounter& counter, const std::string& puzzle, const std::string& tag, GridState& g) {
  const auto digits = parsePuzzleText(puzzle);
  EXPECT_TRUE(digits) << puzzle;
  if (!digits) return -1;
  loadGivens(g, *digits);
  BatchContext ctx;
  ctx.CallingRoutine = tag;
  return counter.conta(g, ctx);
}

TEST(SlowSolutionCounter, SergBenchmarkCountsUnderEachTag) {
  REQUIRE_SHARED_DATA(path, "derived_serg_benchmark_counts.txt");
  const auto rows = colonFields(path);
  // The derived file must hold exactly 10000 rows.
  ASSERT_EQ(rows.size(), 10000u);
  SolutionCounter counter;
  GridState g;
  for (const auto& row : rows) {
    const int exact = std::stoi(row.at(1));
    // The expected counts cap at 501 under "conta" and at 2 under "genera"; an exact count of 7
    // expects 7 and 2.
    ASSERT_EQ(countOf(counter, row[0], "conta", g), std::min(exact, 501)) << row[0];
    ASSERT_EQ(countOf(counter, row[0], "genera", g), std::min(exact, 2)) << row[0];
  }
}

TEST(SlowSolutionCounter, HardestPuzzlesHaveTheirKnownSolution) {
  for (const std::string name : {"derived_top1465_solutions.txt", "derived_forum_hardest_1106_solutions.txt"}) {
    REQUIRE_SHARED_DATA(path, name);
    const auto rows = colonFields(path);
    ASSERT_GT(rows.size(), 300u);
    SolutionCounter counter;
    GridState g;
    for (const auto& row : rows) {
      ASSERT_EQ(row.size(), 3u);
      // Under the empty tag the count must be 1, and the grid's solution digits must then equal
      // the third field.
      ASSERT_EQ(countOf(counter, row[0], "", g), 1) << row[0];
      ASSERT_EQ(std::string(g.solutionDigit.begin(), g.solutionDigit.begin() + 81), row[2]) << row[0];
    }
  }
}

}  // namespace
}  // namespace nivora
