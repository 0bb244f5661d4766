/*
 * Generates puzzles for the batch tool in one of two ways. With no library, genera makes them one
 * at a time and each graded line is written at once. With a library, genera_e_conta stores them
 * and a callback writes each stored record. Both ways share one seeded random source, the
 * supersymmetry option and the stop request, and endStatus turns a run cut short by a signal into
 * the exit status.
 */
#include "generate_mode.h"

#include <exception>
#include <memory>
#include <string>

#include "batch/continuous_generation.h"
#include "batch/generator.h"
#include "batch/library_error.h"
#include "grade_mode.h"
#include "platform/random_source.h"
#include "platform/supersymmetry_option.h"
#include "platform/time_of_day.h"
#include "puzzle_loop.h"

namespace nivora::batchtool {

namespace {

bool write(std::FILE* out, std::FILE* err, const std::string& line) {
  if (std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fflush(out) == 0) return true;
  reportWriteFailure(err);
  return false;
}

int givensOf(const std::string& puzzle) {
  int n = 0;
  // Givens are every character but '.'.
  for (char ch : puzzle) n += ch != '.';
  return n;
}

std::string puzzleText(const GridState& g) {
  std::string text(81, '.');
  for (int c = 0; c < 81; ++c)
    if (!g.puzzleCells[c].empty()) text[c] = g.puzzleCells[c][0];
  return text;
}

// Only a short run with a signal gets 128 + its number: 3 of 5 made after signal 2 gives 130; all
// 5 made gives 0 whatever the signal.
int endStatus(int made, const Options& options, const std::atomic<int>& stopSignal) {
  const int signal = stopSignal.load();
  return made < options.generateCount && signal != 0 ? 128 + signal : 0;
}

}  // namespace

int runGenerateMode(std::FILE* out, std::FILE* err, const Options& options, StopRequest& stop,
                    const std::atomic<int>& stopSignal) {
  const SystemTimeOfDay clock;
  // A given seed makes the run repeatable; otherwise it is drawn from the time of day.
  SeededRandomSource random(options.seed ? *options.seed : seedFromTimeOfDay(clock));
  const FixedSupersymmetry option(options.supersymmetric);
  GeneratorServices services{random};
  services.option = &option;
  services.stop = &stop;

  GridState grid;
  grid.language = options.language;
  BatchContext ctx;
  GradingState state;
  SolutionCounter counter;
  SolutionCounter checkCounter;  // the fresh grading of each puzzle's text

  if (options.libraryPath.empty()) {
    ctx.CallingRoutine = "genera";
    int made = 0;
    for (; made < options.generateCount && !stop.requested(); ++made) {
      // A generator that made nothing ends the loop early; made then counts only the written
      // puzzles.
      if (!genera(grid, ctx, state, counter, services).made) break;
      const std::string puzzle = puzzleText(grid);
      if (!write(out, err, gradedPuzzleJson(puzzle, options, checkCounter).field("givens", givensOf(puzzle)).line()))
        return 1;
    }
    return endStatus(made, options, stopSignal);
  }

  // A wait for another program's lock on the library ends on a stop request like the run.
  const LibraryWaits waits{libraryBusyTimeoutMs, libraryInsertRetryFactor * libraryBusyTimeoutMs,
                           [&stop] { return !stop.requested(); }};
  std::unique_ptr<LibraryStore> library;
  try {
    library = std::make_unique<LibraryStore>(options.libraryPath, waits);
  } catch (const std::exception& e) {
    const LibraryError error = libraryErrorOf(e);
    // A stop during the wait for the library's lock is a stopped run with nothing made, not an
    // error.
    if (error.kind == LibraryError::Kind::stopped) return endStatus(0, options, stopSignal);
    std::fprintf(err, "nivora-batch: cannot open the library %s: %s\n", options.libraryPath.c_str(),
                 error.text().c_str());
    return 1;
  }
  bool written = true;
  int stored = 0;
  ContinuousServices continuous{services, clock, *library, nullptr, {}};
  continuous.stored = [&](const LibraryRecord& record) {
    ++stored;
    written =
        write(out, err, gradedPuzzleJson(record.stringa, options, checkCounter).field("givens", record.numeri).line());
    // Requesting the stop makes the continuous run end after this puzzle, and written makes the
    // result 1.
    if (!written) stop.request();
  };
  ContinuousOutcome outcome;
  try {
    outcome = genera_e_conta(grid, ctx, state, counter, continuous, options.generateCount);
  } catch (const std::exception& e) {
    const LibraryError error = libraryErrorOf(e);
    // Stopped while it waited to store a puzzle: what was stored before stays.
    if (error.kind == LibraryError::Kind::stopped) return written ? endStatus(stored, options, stopSignal) : 1;
    std::fprintf(err, "nivora-batch: cannot store in the library %s: %s\n", options.libraryPath.c_str(),
                 error.text().c_str());
    return 1;
  }
  // The accepted count, not the stored one, decides whether the requested number was reached.
  return written ? endStatus(outcome.accepted, options, stopSignal) : 1;
}

}  // namespace nivora::batchtool
