// Grading speed of the silent solver over hard puzzles of the shared collections.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "batch/silent_solver.h"
#include "grid/puzzle_text.h"

namespace {

std::vector<nivora::Digits81> hardPuzzles(std::size_t limit) {
  std::vector<nivora::Digits81> out;
  std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/magictour_top1465.txt");
  std::string line;
  while (out.size() < limit && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 81 || line[0] == '#') continue;
    if (auto p = nivora::parsePuzzleText(line.substr(0, 81))) out.push_back(*p);
  }
  return out;
}

void BM_GradeHardPuzzles(benchmark::State& state) {
  const std::vector<nivora::Digits81> puzzles = hardPuzzles(100);
  if (puzzles.empty()) {
    state.SkipWithError("shared puzzle data absent");
    return;
  }
  const nivora::SilentApplierTable appliers = nivora::silentAppliers();
  nivora::BatchContext ctx;
  for (auto _ : state) {
    for (const nivora::Digits81& p : puzzles) {
      nivora::GridState g;
      nivora::GradingState grading;
      nivora::loadGivens(g, p);
      nivora::SolveNivora(g, ctx, grading, nivora::SolveInputs{1, {}}, appliers);
      benchmark::DoNotOptimize(grading.stats.puzzleLevel);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(puzzles.size()));
}
BENCHMARK(BM_GradeHardPuzzles)->Unit(benchmark::kMillisecond);

}  // namespace
