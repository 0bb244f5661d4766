// Speed of the solution counter: the uniqueness test (caller tag "") that every puzzle entering
// the system and every clue removal of the generator runs, and the full count of "conta".
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/solution_counter.h"
#include "bench_data.h"

namespace {

using namespace nivora;

// Reads every puzzle of the file, with no limit; an absent file gives an empty vector.
std::vector<std::string> puzzlesOf(const std::string& name) { return benchdata::sharedPuzzles(name); }

void loadPuzzle(GridState& g, const std::string& puzzle) {
  // Cell c holds one copy of its character when it is '1' to '9' and nothing for any other
  // character, so a puzzle line needs at least 81 characters, which sharedPuzzles guarantees.
  for (int c = 0; c < 81; ++c) g.puzzleCells[c].assign(puzzle[c] >= '1' && puzzle[c] <= '9' ? 1 : 0, puzzle[c]);
}

// One count per iteration, going through the collection in order.
void countCollection(benchmark::State& state, const std::string& name, const std::string& tag) {
  const auto puzzles = puzzlesOf(name);
  if (puzzles.empty()) {
    state.SkipWithError(("shared puzzle data absent: " + name).c_str());
    return;
  }
  // Every grid is built before the timed loop, so parsing is not measured.
  std::vector<GridState> grids(puzzles.size());
  for (std::size_t i = 0; i < puzzles.size(); ++i) loadPuzzle(grids[i], puzzles[i]);
  SolutionCounter counter;
  std::size_t next = 0;
  for (auto _ : state) {
    // A fresh context for each count carries nothing over from the previous one.
    BatchContext ctx;
    ctx.CallingRoutine = tag;
    benchmark::DoNotOptimize(counter.conta(grids[next], ctx));
    // Wraps back to the first grid, so with 3 puzzles the counts visit grids 0, 1, 2, 0, 1 and so
    // on.
    if (++next == grids.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

// One fixed puzzle, counted again and again.
void countOne(benchmark::State& state, const std::string& name, std::size_t index) {
  const auto puzzles = puzzlesOf(name);
  // An index past the data also skips, e.g. index 76 of a file holding 50 puzzles.
  if (puzzles.size() <= index) {
    state.SkipWithError(("shared puzzle data absent: " + name).c_str());
    return;
  }
  GridState g;
  loadPuzzle(g, puzzles[index]);
  SolutionCounter counter;
  for (auto _ : state) {
    // The tag stays as a fresh context has it.
    BatchContext ctx;
    benchmark::DoNotOptimize(counter.conta(g, ctx));
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(countCollection, sudoku17_unique, std::string("sudoku17_49158.txt"), std::string(""));
BENCHMARK_CAPTURE(countCollection, forum_hardest_1905_11plus_unique, std::string("forum_hardest_1905_11plus.txt"),
                  std::string(""));
BENCHMARK_CAPTURE(countCollection, top1465_unique, std::string("magictour_top1465.txt"), std::string(""));
BENCHMARK_CAPTURE(countCollection, forum_hardest_1106_unique, std::string("forum_hardest_1106.txt"), std::string(""));
BENCHMARK_CAPTURE(countCollection, serg_benchmark_conta, std::string("serg_benchmark.txt"), std::string("conta"));
BENCHMARK_CAPTURE(countOne, top1465_first, std::string("magictour_top1465.txt"), 0);
// Index 76 is the 77th puzzle, counting from 0.
BENCHMARK_CAPTURE(countOne, top1465_77th, std::string("magictour_top1465.txt"), 76);
BENCHMARK_CAPTURE(countOne, forum_hardest_1106_first, std::string("forum_hardest_1106.txt"), 0);

}  // namespace
