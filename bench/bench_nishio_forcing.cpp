// The Nishio and forcing-chain searches on hard grids after singles, with the solution known as
// the grader has it; the step-by-step reference versions of the tests run beside them.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "../tests/finders/advanced/literal_forcing.h"
#include "../tests/finders/advanced/literal_nishio.h"
#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/nishio.h"
#include "finders/basic/singles.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

namespace {

using namespace nivora;

// Grids 0, 1, 2, 5 and 8 of the collection (puzzle:count:solution), after all singles.
std::vector<GridState> hardGrids() {
  std::vector<GridState> grids;
  std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/derived_forum_hardest_1106_solutions.txt");
  std::string line;
  // n counts only puzzle lines, so a leading "#" or empty line shifts nothing: the first puzzle
  // line is index 0.
  for (int n = 0; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const int index = n++;
    // The five kept grids land at positions 0 to 4 in file order, the range each benchmark's
    // DenseRange(0, 4) walks.
    if (index != 0 && index != 1 && index != 2 && index != 5 && index != 8) continue;
    GridState g;
    loadGivens(g, *parsePuzzleText(line.substr(0, 81)));
    // The solution is the text after the last colon; the count field between the colons is not
    // read.
    const std::string solution = line.substr(line.rfind(':') + 1, 81);
    for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solution[c];
    placeAllSingles(g);
    grids.push_back(g);
  }
  return grids;
}

GridState& grid(benchmark::State& state) {
  // Read once per process and shared by all four benchmarks.
  static std::vector<GridState> grids = hardGrids();
  if (grids.size() <= static_cast<std::size_t>(state.range(0))) state.SkipWithError("shared puzzle data absent");
  static GridState none;
  // When the data is short, the benchmark is skipped and its timed loop does not run, so the empty
  // grid only supplies a reference to return.
  return grids.size() > static_cast<std::size_t>(state.range(0)) ? grids[state.range(0)] : none;
}

void BM_SearchNishio(benchmark::State& state) {
  GridState& g = grid(state);
  ChainTables t;
  for (auto _ : state) {
    searchNishio(g, t);
    benchmark::DoNotOptimize(t.chainScore);
  }
  // The score of the last search, so the fast and reference versions can be compared on the same
  // grid.
  state.SetLabel("score " + std::to_string(t.chainScore));
}

void BM_LiteralNishio(benchmark::State& state) {
  GridState& g = grid(state);
  ChainTables t;
  for (auto _ : state) {
    literal::searchNishio(g, t);
    benchmark::DoNotOptimize(t.chainScore);
  }
  state.SetLabel("score " + std::to_string(t.chainScore));
}

void BM_SearchForcingChain(benchmark::State& state) {
  GridState& g = grid(state);
  ChainTables t;
  for (auto _ : state) {
    searchForcingChain(g, t);
    benchmark::DoNotOptimize(t.chainScore);
  }
  state.SetLabel("score " + std::to_string(t.chainScore));
}

void BM_LiteralForcingChain(benchmark::State& state) {
  GridState& g = grid(state);
  ChainTables t;
  // The net is made once and reused by every search of the loop.
  literal::ForcingNet net;
  for (auto _ : state) {
    net.search(g, t);
    benchmark::DoNotOptimize(t.chainScore);
  }
  state.SetLabel("score " + std::to_string(t.chainScore));
}

// Each benchmark runs once per grid, with times in microseconds.
BENCHMARK(BM_SearchNishio)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralNishio)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchForcingChain)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiteralForcingChain)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
