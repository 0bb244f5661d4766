// The counter's search on its own: the two ways of branching meet the same solutions, the cell
// order meets them in ascending text order, and a sink that says stop is obeyed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "batch/bitboard_search.h"
#include "grid/puzzle_text.h"

namespace nivora {
namespace {

using Solutions = std::vector<std::string>;

// Keeps every solution it receives and asks the search to go on while fewer than stopAt have
// arrived; with stopAt 1, the first solution is kept and stops the search.
class Collect final : public BitboardSearch::SolutionSink {
 public:
  explicit Collect(std::size_t stopAt) : stopAt_(stopAt) {}
  bool take(const BitboardSearch::Solution& solution) override {
    found.emplace_back(solution.begin(), solution.end());
    return found.size() < stopAt_;
  }
  Solutions found;

 private:
  std::size_t stopAt_;
};

// Turns the parsed text into the search's givens and returns the solutions in the order the search
// reached them.
Solutions solutionsOf(BitboardSearch& search, const std::string& puzzle, BitboardSearch::Branching branching,
                      std::size_t stopAt) {
  const auto cells = parsePuzzleText(puzzle);
  EXPECT_TRUE(cells) << puzzle;
  std::array<std::uint8_t, 81> givens{};
  for (int c = 0; c < 81; ++c) givens[c] = static_cast<std::uint8_t>((*cells)[c]);
  Collect sink(stopAt);
  search.search(givens, branching, sink);
  return sink.found;
}

// Reads lines "puzzle count" from counter_cases.txt in the test data directory, skipping blank
// lines and lines starting with '#'.
std::vector<std::pair<std::string, std::size_t>> countCases() {
  std::ifstream in(std::string(NIVORA_TEST_DATA_DIR) + "/counter_cases.txt");
  std::vector<std::pair<std::string, std::size_t>> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::pair<std::string, std::size_t> c;
    fields >> c.first >> c.second;
    cases.push_back(c);
  }
  return cases;
}

TEST(BitboardSearch, BothBranchingsMeetTheSameSolutionsAndCellOrderMeetsThemAscending) {
  const auto cases = countCases();
  ASSERT_FALSE(cases.empty());
  BitboardSearch search;
  for (const auto& [puzzle, count] : cases) {
    SCOPED_TRACE(puzzle);
    // The sink stops only when a solution arrives after count of them, so a search that finds
    // exactly count runs to its end.
    const std::size_t all = count + 1;  // a stop the search never reaches
    Solutions fewest = solutionsOf(search, puzzle, BitboardSearch::Branching::fewestCandidates, all);
    const Solutions inOrder = solutionsOf(search, puzzle, BitboardSearch::Branching::firstEmptyCell, all);
    EXPECT_EQ(inOrder.size(), count);
    // No adjacent pair with a >= b means the order is strictly ascending, which also rules out
    // duplicates.
    EXPECT_TRUE(std::adjacent_find(inOrder.begin(), inOrder.end(), std::greater_equal<>()) == inOrder.end());
    // Sorting the other branching's results lets the comparison check the same solutions with the
    // same multiplicity, whatever order they came in.
    std::sort(fewest.begin(), fewest.end());
    EXPECT_EQ(fewest, inOrder);
    for (const std::string& solution : inOrder) {
      for (int c = 0; c < 81; ++c) {
        // Every given ('.' marks an empty cell) must keep its digit in each solution.
        if (puzzle[c] != '.') {
          ASSERT_EQ(solution[c], puzzle[c]) << "a given lost in " << solution;
        }
      }
    }
  }
}

TEST(BitboardSearch, StopsAtTheSolutionWhoseSinkSaysStop) {
  BitboardSearch search;
  // The empty grid has far more than 501 solutions, so every stop is reached and the count must
  // equal stopAt exactly.
  const std::string empty(81, '.');
  for (const auto branching : {BitboardSearch::Branching::fewestCandidates, BitboardSearch::Branching::firstEmptyCell})
    for (const std::size_t stopAt : {1u, 2u, 501u}) {
      const Solutions found = solutionsOf(search, empty, branching, stopAt);
      EXPECT_EQ(found.size(), stopAt);
      EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size()) << "a solution met twice";
    }
}

}  // namespace
}  // namespace nivora
