// Loop and XY-chain searches on fixed hard grids (the state after singles), beside the plain
// reference version of the tests for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../tests/finders/advanced/literal_chains.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"
#include "finders/basic/singles.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

using namespace nivora;

namespace {

// Lines of the collection (puzzle:count:solution) the benchmarks use: two with little to search
// after singles, two of the busiest for the loop search.
constexpr int gridLines[] = {0, 2, 33, 126};

GridState gridAfterSingles(int line) {
  std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/derived_forum_hardest_1106_solutions.txt");
  std::string text;
  for (int n = 0; std::getline(in, text); ++n)
    if (n == line) break;
  if (text.size() < 81 + 3 + 81) throw std::runtime_error("shared puzzle data absent");
  GridState g;
  loadGivens(g, *parsePuzzleText(text.substr(0, 81)));
  const std::string solution = text.substr(text.rfind(':') + 1, 81);
  for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solution[c];
  placeAllSingles(g);
  return g;
}

// A grid where the XY-chain search has work and finds a chain of two links.
GridState xyGrid() {
  GridState g;
  loadGivens(g, *parsePuzzleText("47.9.3..89....2....5....3....7.21.3.3...7..25.1...86...2..64...6.....5...9.....1."));
  const std::string solution = "476913258931582764852746391567421839384679125219358647125864973643197582798235416";
  for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solution[c];
  placeAllSingles(g);
  return g;
}

// A random candidate state (no puzzle, no solution) whose loop search grows 262 nodes at a start.
GridState busyState() {
  const std::string texts =
      "459,89,478,234,15,589,46,123456789,123456789,38,125,69,189,35,123456789,568,69,237,146,269,15,12345789,"
      "123456789,34,17,578,123456789,169,268,12345679,36,15,123456789,89,13456789,12456789,12345678,13456789,"
      "12345689,123456789,48,46,12345678,234,23456789,67,27,123456789,39,123456789,34,29,12,38,123456789,35,23,19,"
      "268,158,17,279,49,34,12345789,18,379,26,123456789,379,23,248,135,13456789,12345689,379,19,23,47,69,123456789";
  GridState g;
  std::size_t from = 0;
  for (int c = 0; c < 81; ++c) {
    const std::size_t comma = std::min(texts.find(',', from), texts.size());
    for (std::size_t i = from; i < comma; ++i) g.candidateMask[c] |= digitBit[texts[i] - '0'];
    from = comma + 1;
  }
  refreshAfterPlacement(g);
  return g;
}

// Range 0..3: the collection's lines; 4: the XY grid; 5: the busy state.
GridState benchGrid(int which) {
  if (which < 4) return gridAfterSingles(gridLines[which]);
  return which == 4 ? xyGrid() : busyState();
}

std::string gridName(int which) {
  if (which < 4) return "hardest line " + std::to_string(gridLines[which]);
  return which == 4 ? "xy grid" : "busy state";
}

template <typename Search>
void runSearch(benchmark::State& state, bool mixed, Search search) {
  GridState g = benchGrid(static_cast<int>(state.range(0)));
  g.mixedStarts = mixed;
  ChainTables t;
  for (auto _ : state) {
    search(g, t);
    benchmark::DoNotOptimize(t.bestChainLength);
  }
  state.SetLabel(gridName(static_cast<int>(state.range(0))) + ", length " + std::to_string(t.bestChainLength));
}

void BM_SearchLoops(benchmark::State& s) { runSearch(s, false, searchLoops); }
void BM_SearchLoopsMixed(benchmark::State& s) { runSearch(s, true, searchLoops); }
void BM_SearchXYChain(benchmark::State& s) { runSearch(s, false, searchXYChain); }
void BM_ReferenceLoops(benchmark::State& s) {
  runSearch(s, false, [](const GridState& g, ChainTables& t) { literalchains::searchLoops(g, t); });
}
void BM_ReferenceLoopsMixed(benchmark::State& s) {
  runSearch(s, true, [](const GridState& g, ChainTables& t) { literalchains::searchLoops(g, t); });
}
void BM_ReferenceXYChain(benchmark::State& s) {
  runSearch(s, false, [](const GridState& g, ChainTables& t) { literalchains::searchXYChain(g, t); });
}

}  // namespace

BENCHMARK(BM_SearchLoops)->DenseRange(0, 5);
BENCHMARK(BM_SearchLoopsMixed)->DenseRange(0, 5);
BENCHMARK(BM_SearchXYChain)->DenseRange(0, 5);
BENCHMARK(BM_ReferenceLoops)->DenseRange(0, 5);
BENCHMARK(BM_ReferenceLoopsMixed)->DenseRange(0, 5);
BENCHMARK(BM_ReferenceXYChain)->DenseRange(0, 5);
