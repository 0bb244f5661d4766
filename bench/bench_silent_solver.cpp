// Speed of a whole grading as a puzzle entering the program gets it: the uniqueness count, then
// the silent solver, over fixed hard puzzles of the shared collections.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/puzzle_entry.h"
#include "bench_data.h"
#include "grid/puzzle_text.h"

namespace {

void gradeCollection(benchmark::State& state, const std::string& name) {
  const std::vector<std::string> puzzles = benchdata::sharedPuzzles(name, 100);
  if (puzzles.empty()) {
    state.SkipWithError(("shared puzzle data absent: " + name).c_str());
    return;
  }
  nivora::SolutionCounter counter;
  for (auto _ : state) {
    for (const std::string& p : puzzles) {
      nivora::GridState g;
      nivora::GradingState grading;
      nivora::BatchContext ctx;
      nivora::loadGivens(g, *nivora::parsePuzzleText(p));
      nivora::countAndGrade(g, ctx, counter, grading);
      benchmark::DoNotOptimize(grading.stats.puzzleLevel);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK_CAPTURE(gradeCollection, top1465_first100, std::string("magictour_top1465.txt"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(gradeCollection, forum_hardest_1106_first100, std::string("forum_hardest_1106.txt"))
    ->Unit(benchmark::kMillisecond);

}  // namespace
