// Continuous generation with a scripted clock and seeded random numbers, storing into a real
// SQLite file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "batch/generator_checks.h"
#include "platform/event_pump.h"
#include "platform/stop_request.h"
#include "platform/time_of_day.h"

namespace {

using namespace generatortest;
namespace fs = std::filesystem;

TEST(ContinuousGeneration, RejectionRule) {
  struct Case {
    int givens, level;
    bool rejected;
  };
  for (const Case& c : {Case{26, 2, false}, Case{27, 3, true}, Case{30, 4, false}, Case{27, 4, false},
                        Case{35, 0, true}, Case{26, 0, false}, Case{81, 3, true}, Case{27, 21, false}})
    EXPECT_EQ(rejectedForLibrary(c.givens, c.level), c.rejected) << c.givens << " givens, level " << c.level;
}

TEST(ContinuousGeneration, StuckGradingStoresItsOwnGrade) {
  GridState g;
  for (int c = 0; c < 81; ++c) g.puzzleCells[c] = c % 3 == 0 ? "7" : "";
  LevelStatistics stats;
  stats.puzzleLevel = 21;  // stuck: no report, so score and detail are those of an earlier puzzle
  stats.levelUseCount[1] = 22;
  stats.levelUseCount[3] = 4;
  stats.difficultyScore = 98;
  stats.levelDetail = "7x1 - 3x4 - 2x10 - 1x22 ";
  const LibraryRecord r = generatedRecord(g, stats, 9000, true);
  EXPECT_EQ(r.livello, 21);
  EXPECT_EQ(r.difficolta, 22 * 1 + 4 * 4);
  EXPECT_EQ(r.dettaglio, "3x4 - 1x22 ");
  EXPECT_EQ(r.f[1], 22);
  EXPECT_EQ(r.f[3], 4);
  EXPECT_EQ(r.f[7], 0);
  EXPECT_EQ(r.numeri, 27);
  EXPECT_EQ(std::count(r.stringa.begin(), r.stringa.end(), '.'), 81 - 27);
  EXPECT_EQ(r.progressivo, 9000);
  EXPECT_EQ(r.supersimmetrico, "s");
}

TEST(ContinuousGeneration, SecondsText) {
  const std::vector<std::pair<double, std::string>> cases{{0.0, "0"},
                                                          {3.0, "3"},
                                                          {0.25, "0.25"},
                                                          {12.5, "12.5"},
                                                          {0.0000125, "0.000013"},
                                                          {25000.126, "25000.13"},
                                                          {86399.5, "86399.5"},
                                                          {1234567.8, "1234568"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(secondsText(seconds), text) << seconds;
}

// Each reading of the time of day moves on by a fixed step, across midnight.
class SteppingClock final : public TimeOfDay {
 public:
  SteppingClock(double start, double step) : now_(start - step), step_(step) {}
  double secondsSinceMidnight() const override {
    now_ += step_;
    if (now_ >= secondsPerDay) now_ -= secondsPerDay;
    return now_;
  }
  double last() const { return now_; }

 private:
  mutable double now_;
  double step_;
};

struct PumpThatStops final : EventPump {
  void processPendingEvents() override {
    if (++calls == stopAt) stop.request();
  }
  StopRequest stop;
  long calls = 0, stopAt = 0;
};

class ContinuousRun : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = fs::temp_directory_path() / ("nivora-continuous-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
    fs::remove(path_);
  }
  void TearDown() override { fs::remove(path_); }

  // Runs with the given clock; returns the records in the order stored, as read back.
  ContinuousOutcome run(const TimeOfDay& clock, std::uint64_t seed, bool mirrors, std::optional<int> limit,
                        const std::function<void(const LibraryRecord&)>& onStored = {}) {
    SeededRandomSource random(seed);
    const FixedSupersymmetry option(mirrors);
    GeneratorServices services{random};
    services.option = &option;
    services.stop = &pump_.stop;
    ctx_.pump = &pump_;
    LibraryStore store(path_.string());
    ContinuousServices continuous{services, clock, store, &progress_, onStored};
    continuous.generated = generated_;
    continuous.betweenPuzzles = betweenPuzzles_;
    return genera_e_conta(g_, ctx_, state_, counter_, continuous, limit);
  }

  std::vector<LibraryRecord> readBack() {
    LibraryStore store(path_.string());
    std::vector<LibraryRecord> all;
    for (int level = 0; level <= highestLevel; ++level)
      for (const LibraryRecord& r : store.selectLevel(level)) all.push_back(r);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return all;
  }

  fs::path path_;
  GridState g_;
  BatchContext ctx_;
  GradingState state_;
  SolutionCounter counter_;
  PumpThatStops pump_;
  ProgressTextBuffer progress_;
  std::function<void(const GeneratedPuzzle&)> generated_;
  EventPump* betweenPuzzles_ = nullptr;
};

TEST_F(ContinuousRun, StoresCompleteRecordsThatAFreshGradingConfirms) {
  const SteppingClock clock(36000.0, 1.5);
  ctx_.filelibreria = true;
  const ContinuousOutcome outcome = run(clock, 3, true, 6);
  EXPECT_EQ(outcome.ending, ContinuousOutcome::Ending::acceptedLimit);
  EXPECT_EQ(outcome.accepted, 6);
  EXPECT_EQ(outcome.counter, firstProgressivo + 6);
  EXPECT_EQ(ctx_.CallingRoutine, "genera");
  EXPECT_FALSE(ctx_.filelibreria) << "a generated puzzle is no library record";

  const std::vector<LibraryRecord> records = readBack();
  ASSERT_EQ(records.size(), 6u);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const LibraryRecord& r = records[i];
    SCOPED_TRACE(r.stringa);
    EXPECT_EQ(r.progressivo, firstProgressivo + static_cast<int>(i));
    EXPECT_EQ(r.supersimmetrico, "s");
    ASSERT_EQ(r.stringa.size(), 81u);
    EXPECT_EQ(std::count(r.stringa.begin(), r.stringa.end(), '.'), 81 - r.numeri);
    EXPECT_FALSE(rejectedForLibrary(r.numeri, r.livello));
    expectSymmetric(r.stringa, true);
    EXPECT_EQ(testsupport::referenceSolve(r.stringa).solutions, 1);

    // The stored grade is the one a fresh grading of the text gives.
    GridState fresh;
    for (int c = 0; c < 81; ++c) fresh.puzzleCells[c] = r.stringa[c] == '.' ? "" : std::string(1, r.stringa[c]);
    BatchContext ctx;
    SolutionCounter counter;
    GradingState state;
    countAndGrade(fresh, ctx, counter, state);
    EXPECT_EQ(r.livello, state.stats.puzzleLevel);
    EXPECT_EQ(r.difficolta, difficultyScoreOf(state.stats.levelUseCount));
    EXPECT_EQ(r.dettaglio, levelDetailText(state.stats.levelUseCount));
    for (int level = 1; level <= highestLevel; ++level) EXPECT_EQ(r.f[level], state.stats.levelUseCount[level]);
  }
  // The last puzzle of the run is the one in the grid, with its count of givens.
  EXPECT_EQ(puzzleText(g_), records.back().stringa);
  EXPECT_EQ(g_.filledCount, records.back().numeri);
}

TEST_F(ContinuousRun, ProgressLinesNewestOnTop) {
  // Readings: the start, then before each puzzle, and after each acceptance, 0.25 s apart.
  const SteppingClock clock(100.0, 0.25);
  std::vector<double> acceptances;
  const ContinuousOutcome outcome =
      run(clock, 8, false, 2, [&](const LibraryRecord&) { acceptances.push_back(clock.last()); });
  ASSERT_EQ(outcome.accepted, 2);
  const std::vector<LibraryRecord> records = readBack();
  ASSERT_EQ(records.size(), 2u);
  std::string expected;
  for (std::size_t i = 0; i < 2; ++i) {
    const LibraryRecord& r = records[i];
    const std::string block = " tempo totale, secondi " + secondsText(acceptances[i] - 100.0) + "\r\n" +
                              " tempo, secondi 0.25\r\n" + " numeri " + std::to_string(r.numeri) + "\r\n" +
                              " LIVELLO " + std::to_string(r.livello) + "\r\n" + " schema " +
                              std::to_string(r.progressivo + 1) + "\r\n";
    expected = block + expected;
  }
  EXPECT_EQ(progress_.text(), expected);
  EXPECT_EQ(records[0].progressivo, 8371);
  EXPECT_EQ(progress_.text().substr(progress_.text().rfind(" schema ")), " schema 8372\r\n");
}

TEST_F(ContinuousRun, TimeLimitAcrossMidnight) {
  // From 23:00, ten minutes per reading: the run ends with the first acceptance more than
  // 25000 s after the start, on the next morning.
  const SteppingClock clock(23 * 3600.0, 600.0);
  std::vector<double> acceptances;
  const ContinuousOutcome outcome =
      run(clock, 21, false, std::nullopt, [&](const LibraryRecord&) { acceptances.push_back(clock.last()); });
  EXPECT_EQ(outcome.ending, ContinuousOutcome::Ending::timeLimit);
  ASSERT_FALSE(acceptances.empty());
  for (std::size_t i = 0; i + 1 < acceptances.size(); ++i)
    EXPECT_LE(secondsBetween(23 * 3600.0, acceptances[i]), continuousTimeLimit);
  EXPECT_GT(secondsBetween(23 * 3600.0, acceptances.back()), continuousTimeLimit);
  EXPECT_LT(acceptances.back(), 7 * 3600.0) << "ended the next morning";
  EXPECT_EQ(readBack().size(), acceptances.size());
}

TEST_F(ContinuousRun, RejectedPuzzlesDoNotEndTheRun) {
  // Seed 1 without mirrors makes first a puzzle of 28 givens solved by singles alone: rejected.
  // Every reading is past the limit, yet only an acceptance may end the run.
  const SteppingClock clock(10 * 3600.0, 30000.0);
  const ContinuousOutcome outcome = run(clock, 1, false, std::nullopt);
  EXPECT_GE(outcome.rejected, 1);
  EXPECT_EQ(outcome.accepted, 1);
  EXPECT_EQ(outcome.ending, ContinuousOutcome::Ending::timeLimit);
  EXPECT_EQ(readBack().size(), 1u);
}

// Between two puzzles the run lets the window's events through its own pump, where the user's
// commands may reset the caller tag or load a library record; the next puzzle is still made as a
// generated one: no snapshots, no library record. Every puzzle made is reported before it is stored.
TEST_F(ContinuousRun, CommandsRunBetweenPuzzlesDoNotReachTheNextPuzzle) {
  struct CommandBetweenPuzzles final : EventPump {
    void processPendingEvents() override {
      ++calls;
      ctx->CallingRoutine.clear();
      ctx->filelibreria = true;
    }
    BatchContext* ctx = nullptr;
    int calls = 0;
  } between;
  between.ctx = &ctx_;
  betweenPuzzles_ = &between;
  std::vector<std::pair<std::int32_t, std::string>> made;
  generated_ = [&](const GeneratedPuzzle& p) { made.emplace_back(p.record.progressivo, p.record.stringa); };
  const SteppingClock clock(36000.0, 1.0);
  const ContinuousOutcome outcome = run(clock, 1, false, 3);

  ASSERT_EQ(outcome.accepted, 3);
  EXPECT_EQ(between.calls, outcome.accepted + outcome.rejected);
  EXPECT_GT(pump_.calls, 0) << "inside the generator the context's pump runs";
  EXPECT_EQ(state_.log.snapshots().size(), 0u);
  ASSERT_EQ(made.size(), static_cast<std::size_t>(outcome.accepted + outcome.rejected));
  const std::vector<LibraryRecord> records = readBack();
  ASSERT_EQ(records.size(), 3u);
  std::size_t next = 0;
  for (const auto& [progressivo, stringa] : made) {
    if (next < records.size() && records[next].stringa == stringa) {
      EXPECT_EQ(records[next].progressivo, progressivo);
      ++next;
    }
  }
  EXPECT_EQ(next, records.size()) << "every stored puzzle was reported first, in order";
}

TEST_F(ContinuousRun, StopRequestKeepsEverythingStored) {
  const SteppingClock clock(0.0, 1.0);
  int stored = 0;
  // The pump runs in every quick-solve pass and grading pass; stop somewhere in the middle.
  pump_.stopAt = 3000;
  const ContinuousOutcome outcome = run(clock, 4, true, std::nullopt, [&](const LibraryRecord&) { ++stored; });
  EXPECT_EQ(outcome.ending, ContinuousOutcome::Ending::stopRequested);
  EXPECT_GT(stored, 0);
  EXPECT_EQ(outcome.accepted, stored);
  EXPECT_EQ(static_cast<int>(readBack().size()), stored);
}

}  // namespace
