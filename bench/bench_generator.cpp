// One generation: placement, quick solves, reduction and the grading of the result.
#include <benchmark/benchmark.h>

#include "batch/generator.h"
#include "platform/random_source.h"
#include "platform/supersymmetry_option.h"

namespace {

using namespace nivora;

void generate(benchmark::State& st, bool mirrors) {
  // The seed is fixed, and the source, grid, context, grading state and counter are made once
  // outside the timed loop and shared by every iteration's genera call.
  SeededRandomSource random(2024);
  const FixedSupersymmetry option(mirrors);
  GeneratorServices services{random};
  services.option = &option;
  GridState g;
  BatchContext ctx;
  ctx.CallingRoutine = "genera";
  GradingState state;
  SolutionCounter counter;
  for (auto _ : st) {
    const GeneraOutcome outcome = genera(g, ctx, state, counter, services);
    benchmark::DoNotOptimize(outcome.made);
  }
  st.SetItemsProcessed(st.iterations());
}

// false runs without the mirror option, true with it.
void BM_GenerateHalfTurn(benchmark::State& st) { generate(st, false); }
void BM_GenerateWithMirrors(benchmark::State& st) { generate(st, true); }

BENCHMARK(BM_GenerateHalfTurn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenerateWithMirrors)->Unit(benchmark::kMillisecond);

}  // namespace
