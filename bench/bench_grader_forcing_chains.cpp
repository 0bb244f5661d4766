// The forcing-chain search over the grids the grader meets it on in top1465. The grader reaches
// the search only when every other technique failed, so these are the grids of its level-21
// puzzles; they are caught once by wrapping the grader's own forcing-chain step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "batch/appliers/forcing_chain.h"
#include "batch/puzzle_entry.h"
#include "batch/silent_applier_table.h"
#include "bench_data.h"
#include "finders/advanced/forcing_chain.h"
#include "grid/puzzle_text.h"

namespace {

using namespace nivora;

std::vector<GridState> graderGrids() {
  std::vector<GridState> grids;
  SilentApplierTable appliers = silentAppliers();
  appliers.set(SilentTechnique::xlinks, [&grids](SilentStep& s) {
    grids.push_back(s.g);
    xlinks(s);
  });
  SolutionCounter counter;
  for (const std::string& puzzle : benchdata::sharedPuzzles("magictour_top1465.txt")) {
    GridState g;
    BatchContext ctx;
    ctx.CallingRoutine = "bench";
    GradingState state;
    setPuzzleCells(g, *parsePuzzleText(puzzle));
    SolveInputs inputs;
    inputs.solutionCount = counter.conta(g, ctx);
    reloadGivens(g);
    SolveNivora(g, ctx, state, inputs, appliers);
  }
  return grids;
}

// One iteration searches every caught grid once.
void BM_GraderForcingChains(benchmark::State& st) {
  static std::vector<GridState> grids = graderGrids();
  if (grids.empty()) st.SkipWithError("shared puzzle data absent");
  ChainTables t;
  long long scores = 0;
  for (auto _ : st) {
    for (GridState& g : grids) {
      searchForcingChain(g, t);
      scores += t.chainScore;
    }
    benchmark::DoNotOptimize(scores);
  }
  st.SetItemsProcessed(st.iterations() * static_cast<long long>(grids.size()));
  st.SetLabel(std::to_string(grids.size()) + " searches");
}

BENCHMARK(BM_GraderForcingChains)->Unit(benchmark::kMillisecond);

}  // namespace
