#include "batch/library_seed.h"

#include "batch/continuous_generation.h"
#include "batch/level_scale.h"
#include "platform/random_source.h"
#include "platform/supersymmetry_option.h"
#include "platform/time_of_day.h"

namespace nivora {

namespace {

// A clock that never moves: the run ends by its count of accepted puzzles, never by its time.
class StillTimeOfDay final : public TimeOfDay {
 public:
  double secondsSinceMidnight() const override { return 0.0; }
};

int generateInto(LibraryStore& store, RandomSource& random, bool supersymmetric, int count) {
  if (count <= 0) return 0;
  GridState grid;
  BatchContext context;
  GradingState state;
  SolutionCounter counter;
  const FixedSupersymmetry option(supersymmetric);
  GeneratorServices generator{random};
  generator.option = &option;
  const StillTimeOfDay clock;
  const ContinuousServices services{generator, clock, store, nullptr, {}};
  return genera_e_conta(grid, context, state, counter, services, count).accepted;
}

}  // namespace

bool libraryIsEmpty(const LibraryStore& store) {
  for (int level = 0; level <= highestLevel; ++level)
    if (store.countLevel(level) > 0) return false;
  return true;
}

int seedLibraryWithGeneratedPuzzles(LibraryStore& store, const LibrarySeedPlan& plan) {
  SeededRandomSource random(plan.seed);
  return generateInto(store, random, false, plan.halfTurn) + generateInto(store, random, true, plan.supersymmetric);
}

}  // namespace nivora
