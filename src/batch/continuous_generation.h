#pragma once
// Continuous generation: puzzles made one after another and every acceptable one stored as a new
// record of the library, until the time limit, a stop request, or (batch tool) a number of
// accepted puzzles. Each record is stored complete by one insertion, its own transaction, so a run
// ended at any moment keeps every record it stored.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "batch/generator.h"
#include "batch/library_store.h"

namespace nivora {

class EventPump;
class TimeOfDay;

// The running number of the first puzzle of every run.
inline constexpr std::int32_t firstProgressivo = 8371;
// A run ends with the first puzzle accepted more than this many seconds after it started.
inline constexpr double continuousTimeLimit = 25000.0;

// Too easy for the library: this many givens or more with a level of 3 or less.
inline bool rejectedForLibrary(int givens, int level) { return givens >= 27 && level <= 3; }

// A puzzle the run just made, before it is stored or rejected.
struct GeneratedPuzzle {
  const LibraryRecord& record;  // progressivo: the puzzle counter it was made under
  const SolveOutcome& grading;  // the generator's grading of its givens
};

struct ContinuousServices {
  const GeneratorServices& generator;
  const TimeOfDay& clock;
  LibraryRecordSink& library;  // the library file, or the records kept aside to be stored together
  ProgressText* progress = nullptr;  // the progress window's lines, never emptied by a run
  // Called with every record right after it was stored (id set).
  std::function<void(const LibraryRecord&)> stored;
  // Called with every puzzle made, stored or rejected, right after its grading.
  std::function<void(const GeneratedPuzzle&)> generated{};
  // Lets pending events through between two puzzles (the window's input and close request among
  // them); none: the context's pump, as inside the generator.
  EventPump* betweenPuzzles = nullptr;
  // Raised between two puzzles (the user closed the run's window): the run ends there, while the
  // generator's own stop request also ends a puzzle being made.
  const StopRequest* endRun = nullptr;
};

struct ContinuousOutcome {
  enum class Ending { timeLimit, stopRequested, acceptedLimit };
  Ending ending = Ending::stopRequested;
  int accepted = 0;
  int rejected = 0;
  std::int32_t counter = firstProgressivo;  // the puzzle counter at the end
};

// The record of the puzzle the generator just made, its grade taken from this grading's own
// counts (so a grading that got stuck stores its own level, score and detail).
LibraryRecord generatedRecord(const GridState& g, const LevelStatistics& stats, std::int32_t progressivo,
                              bool supersymmetric);

// A time in seconds as the progress lines show it: "." before the fraction, up to seven
// significant digits, no trailing zeros.
std::string secondsText(double seconds);

// genera_e_conta: before every puzzle the caller tag becomes "genera" and the library flag False
// (commands run between two puzzles may have changed them); puzzles are
// made and stored until an accepted puzzle comes more than continuousTimeLimit seconds after the
// start (counted across midnight), a stop request or the end of the run is seen after a puzzle (a
// stop request also ends one being made), or `acceptedLimit` puzzles were accepted.
ContinuousOutcome genera_e_conta(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                                 const ContinuousServices& services, std::optional<int> acceptedLimit = std::nullopt);

}  // namespace nivora
