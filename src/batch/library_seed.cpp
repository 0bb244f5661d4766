#include "batch/library_seed.h"

#include <utility>
#include <vector>

#include "batch/continuous_generation.h"
#include "platform/event_pump.h"
#include "platform/random_source.h"
#include "platform/stop_request.h"
#include "platform/supersymmetry_option.h"
#include "platform/time_of_day.h"

namespace nivora {

namespace {

// A clock that never moves: the run ends by its count of accepted puzzles, never by its time.
class StillTimeOfDay final : public TimeOfDay {
 public:
  double secondsSinceMidnight() const override { return 0.0; }
};

// Lets the caller answer between two puzzles; a false answer ends the run. The answer is a copy of
// its own: the caller's may be replaced while it runs.
class AnsweringPump final : public EventPump {
 public:
  AnsweringPump(std::function<bool()> answer, StopRequest& end) : answer_(std::move(answer)), end_(end) {}
  void processPendingEvents() override {
    if (answer_ && !answer_()) end_.request();
  }

 private:
  const std::function<bool()> answer_;
  StopRequest& end_;
};

// The records a run accepts, kept aside in their order to be stored together.
class KeptRecords final : public LibraryRecordSink {
 public:
  LibraryRowId append(const LibraryRecord& record) override {
    records.push_back(record);
    return static_cast<LibraryRowId>(records.size());
  }

  std::vector<LibraryRecord> records;
};

void generateInto(KeptRecords& kept, RandomSource& random, bool supersymmetric, int count,
                  const std::function<bool()>& betweenPuzzles, StopRequest& end) {
  if (count <= 0 || end.requested()) return;
  GridState grid;
  BatchContext context;
  GradingState state;
  SolutionCounter counter;
  const FixedSupersymmetry option(supersymmetric);
  GeneratorServices generator{random};
  generator.option = &option;
  const StillTimeOfDay clock;
  AnsweringPump answering(betweenPuzzles, end);
  ContinuousServices services{generator, clock, kept, nullptr, {}};
  services.betweenPuzzles = &answering;
  services.endRun = &end;
  genera_e_conta(grid, context, state, counter, services, count);
}

}  // namespace

int seedLibraryWithGeneratedPuzzles(LibraryStore& store, const LibrarySeedPlan& plan,
                                    const std::function<bool()>& betweenPuzzles) {
  SeededRandomSource random(plan.seed);
  StopRequest end;
  KeptRecords kept;
  generateInto(kept, random, false, plan.halfTurn, betweenPuzzles, end);
  generateInto(kept, random, true, plan.supersymmetric, betweenPuzzles, end);
  if (end.requested()) return 0;
  return store.appendToEmptyLibrary(kept.records);
}

}  // namespace nivora
