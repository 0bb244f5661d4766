/*
 * Runs the generator in a loop, turns each puzzle it makes into a library record, and stores every
 * record not rejected as too easy, announcing each one on the progress lines. generatedRecord
 * builds the record from the givens in puzzleCells and the grading's level counts, and secondsText
 * formats the elapsed times for those lines. Before each puzzle genera_e_conta resets the caller
 * tag and the library flag. After each puzzle it lets pending events through, then checks the time
 * limit, the accepted limit and the two stop requests, in that order.
 */
#include "batch/continuous_generation.h"

#include <charconv>
#include <cmath>

#include "platform/event_pump.h"
#include "platform/progress_text.h"
#include "platform/stop_request.h"
#include "platform/supersymmetry_option.h"
#include "platform/time_of_day.h"

namespace nivora {

LibraryRecord generatedRecord(const GridState& g, const LevelStatistics& stats, std::int32_t progressivo,
                              bool supersymmetric) {
  LibraryRecord r;
  r.progressivo = progressivo;
  // std::string(count, char) gives "s" for a count of 1 and "" for 0.
  r.supersimmetrico = std::string(supersymmetric ? 1 : 0, 's');  // "s" or ""
  r.stringa.assign(81, '.');
  // Cells without a given keep '.', and numeri counts the cells that have one.
  for (CellIndex c = 0; c < 81; ++c) {
    if (g.puzzleCells[c].empty()) continue;
    r.stringa[c] = g.puzzleCells[c][0];
    ++r.numeri;
  }
  r.livello = stats.puzzleLevel;
  r.difficolta = difficultyScoreOf(stats.levelUseCount);
  r.dettaglio = levelDetailText(stats.levelUseCount);
  // Only levels 1..highestLevel are copied, so entry 0 of f keeps its default.
  for (int level = 1; level <= highestLevel; ++level) r.f[level] = stats.levelUseCount[level];
  return r;
}

std::string secondsText(double seconds) {
  // 123.456 has log10 2.09, giving 3 integer digits and 4 decimals, so to_chars writes "123.4560"
  // and trimming leaves "123.456". Values below 1 count as 1 integer digit, so 0.5 becomes
  // "0.500000" and then "0.5".
  const int integerDigits = seconds >= 1.0 ? static_cast<int>(std::floor(std::log10(seconds))) + 1 : 1;
  const int decimals = integerDigits < 7 ? 7 - integerDigits : 0;
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, decimals);
  std::string s(text, result.ptr);
  // Zeros are trimmed only after a point, so "12345678" (no decimals at 8 integer digits) keeps
  // its digits.
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

ContinuousOutcome genera_e_conta(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                                 const ContinuousServices& services, std::optional<int> acceptedLimit) {
  const GeneratorServices& generator = services.generator;
  EventPump* const betweenPuzzles = services.betweenPuzzles ? services.betweenPuzzles : ctx.pump;
  ContinuousOutcome outcome;
  const double startTime = services.clock.secondsSinceMidnight();
  // The record takes the counter before it is incremented, so the first stored record has
  // progressivo 8371 and its progress line reads "schema 8372". A rejected puzzle does not advance
  // the counter, so the next puzzle reuses the same number.
  std::int32_t puzzleCounter = firstProgressivo;

  for (;;) {
    ctx.CallingRoutine = "genera";
    ctx.filelibreria = false;
    const double puzzleStart = services.clock.secondsSinceMidnight();
    const GeneraOutcome made = genera(g, ctx, state, counter, generator);
    if (!made.made) break;  // a stop request ended it
    const bool supersymmetric = generator.option && generator.option->supersymmetric();
    const LibraryRecord record = generatedRecord(g, state.stats, puzzleCounter, supersymmetric);
    g.filledCount = static_cast<std::uint8_t>(record.numeri);
    if (services.generated) services.generated(GeneratedPuzzle{record, made.grading});

    bool pastLimit = false;
    if (rejectedForLibrary(record.numeri, record.livello)) {
      ++outcome.rejected;
    } else {
      ++puzzleCounter;
      const double acceptance = services.clock.secondsSinceMidnight();
      LibraryRecord storedRecord = record;
      // The appended record has no id; only the copy passed to `stored` carries the id append
      // returned.
      storedRecord.id = services.library.append(record);
      ++outcome.accepted;
      if (services.progress) {
        // Each line is prepended, so the five appear in reverse, with the total time on top.
        services.progress->prependLine(" schema " + std::to_string(puzzleCounter));
        services.progress->prependLine(" LIVELLO " + std::to_string(record.livello));
        services.progress->prependLine(" numeri " + std::to_string(record.numeri));
        services.progress->prependLine(" tempo, secondi " + secondsText(secondsBetween(puzzleStart, acceptance)));
        services.progress->prependLine(" tempo totale, secondi " + secondsText(secondsBetween(startTime, acceptance)));
      }
      if (services.stored) services.stored(storedRecord);
      // Only accepted puzzles can end the run by time, measured at the moment of acceptance.
      pastLimit = secondsBetween(startTime, acceptance) > continuousTimeLimit;
    }
    outcome.counter = puzzleCounter;

    // Events run before the checks below, so a close request they raise through endRun ends the
    // run on this same pass.
    if (betweenPuzzles) betweenPuzzles->processPendingEvents();
    if (pastLimit) {
      outcome.ending = ContinuousOutcome::Ending::timeLimit;
      return outcome;
    }
    // When the time limit and the accepted limit are both reached, the outcome reports timeLimit.
    if (acceptedLimit && outcome.accepted >= *acceptedLimit) {
      outcome.ending = ContinuousOutcome::Ending::acceptedLimit;
      return outcome;
    }
    if (generator.stop && generator.stop->requested()) break;
    if (services.endRun && services.endRun->requested()) break;
  }
  outcome.ending = ContinuousOutcome::Ending::stopRequested;
  return outcome;
}

}  // namespace nivora
