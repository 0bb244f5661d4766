// The generator: its puzzles over many seeds, and what the digit boxes, the pump and the random
// numbers see while it works.
#include <gtest/gtest.h>

#include "batch/generator_checks.h"
#include "grid/puzzle_text.h"
#include "platform/candidate_display.h"
#include "platform/cell_box_display.h"
#include "platform/event_pump.h"
#include "platform/stop_request.h"

namespace {

using namespace generatortest;

class GeneratedPuzzles : public ::testing::TestWithParam<bool> {};

TEST_P(GeneratedPuzzles, HaveOneSolutionTheSymmetryNoRemovableGroupAndTheFreshGrade) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    checkSeed(seed, GetParam());
    if (HasFatalFailure() || HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Symmetry, GeneratedPuzzles, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mirrors" : "HalfTurn"; });

TEST(Generator, SameSeedSamePuzzleLogAndProgress) {
  for (bool mirrors : {false, true}) {
    Generated a, b, c;
    generate(a, 77, mirrors);
    generate(b, 77, mirrors);
    generate(c, 78, mirrors);
    EXPECT_EQ(puzzleText(a.g), puzzleText(b.g));
    EXPECT_EQ(a.state.log.text(), b.state.log.text());
    EXPECT_EQ(a.progress.text(), b.progress.text());
    EXPECT_NE(puzzleText(a.g), puzzleText(c.g));
  }
}

// What the window would see: digit-box writes, pencil toggles and event pumps, in order.
struct Event {
  enum Kind { reset, text, show, pencil, pump, marks } kind;
  int cell = 0;
  std::string value;
};

struct Recorder final : CellBoxDisplay, EventPump, CandidateDisplay {
  void resetCellBox(int cell) override { events.push_back({Event::reset, cell, ""}); }
  void setDigitText(int cell, const std::string& t) override { events.push_back({Event::text, cell, t}); }
  void showDigitBox(int cell) override { events.push_back({Event::show, cell, ""}); }
  void togglePencilMarks() override { events.push_back({Event::pencil, 0, ""}); }
  void processPendingEvents() override {
    events.push_back({Event::pump, 0, ""});
    if (stopAtPump && ++pumps == stopAtPump) stop.request();
  }
  void updatetext2() override { events.push_back({Event::marks, 0, ""}); }
  std::vector<Event> events;
  StopRequest stop;
  int stopAtPump = 0, pumps = 0;
};

struct ClueEntry {
  int cell;
  int digit;
  bool operator==(const ClueEntry&) const = default;
};

// A generation watched by a recorder; `events` keeps only the last attempt (after its reset).
struct Watched {
  Recorder recorder;
  Generated r;
  std::vector<Event> attempt;
  std::vector<ClueEntry> clues;  // the clue list as the finish writes it, in order of entry
};

void watch(Watched& w, RandomSource& random, bool mirrors) {
  const FixedSupersymmetry option(mirrors);
  GeneratorServices services{random};
  services.option = &option;
  services.progress = &w.r.progress;
  services.cells = &w.recorder;
  services.candidates = &w.recorder;
  services.stop = &w.recorder.stop;
  w.r.ctx.CallingRoutine = "genera";
  w.r.ctx.pump = &w.recorder;
  w.r.outcome = genera(w.r.g, w.r.ctx, w.r.state, w.r.counter, services);

  const auto& ev = w.recorder.events;
  std::size_t lastReset = 0;
  for (std::size_t i = 0; i < ev.size(); ++i)
    if (ev[i].kind == Event::reset) lastReset = i;
  w.attempt.assign(ev.begin() + static_cast<long>(lastReset) + 1, ev.end());
  // The finish empties the 81 boxes in cell order, then writes the entries from the last to the
  // first; the reduction's first write empties a box.
  std::size_t i = 0;
  for (int run = 0; i < w.attempt.size() && run < 81; ++i) {
    const Event& e = w.attempt[i];
    run = e.kind == Event::text && e.value.empty() && e.cell == run ? run + 1 : 0;
  }
  for (; i < w.attempt.size() && w.attempt[i].kind == Event::text && !w.attempt[i].value.empty(); ++i)
    w.clues.insert(w.clues.begin(), {w.attempt[i].cell, w.attempt[i].value[0] - '0'});
}

// The reduction redone with the tests' solver from the clue list: groups tried by their lowest
// cell 0..40 while it is still a given, each removal kept only when one solution remains.
struct Reduction {
  std::string givens;
  int attempts = 0, reductions = 0;
};

Reduction reduceWithReferenceSolver(const std::vector<ClueEntry>& clues, bool mirrors) {
  Reduction r{std::string(81, '.')};
  for (const ClueEntry& e : clues) r.givens[e.cell] = static_cast<char>('0' + e.digit);
  std::string board = r.givens;
  for (int i = 0; i <= 40; ++i) {
    if (board[i] == '.') continue;
    ++r.attempts;
    for (CellIndex m : groupOf(i, mirrors)) board[m] = '.';
    if (testsupport::referenceSolve(board).solutions == 1) {
      r.givens = board;
      ++r.reductions;
    } else {
      board = r.givens;
    }
  }
  return r;
}

void expectReductionOf(const Watched& w, bool mirrors) {
  const Reduction expected = reduceWithReferenceSolver(w.clues, mirrors);
  EXPECT_EQ(puzzleText(w.r.g), expected.givens);
  EXPECT_EQ(w.r.outcome.reductions, expected.reductions);
  EXPECT_EQ(w.r.progress.text().find("coppia analizzata " + std::to_string(expected.attempts) + "\r\n"),
            w.r.progress.text().find("coppia analizzata "))
      << "the last group tried is the newest line of its kind";
}

TEST(Generator, ClueListOfTheHalfTurn) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    SeededRandomSource random(seed);
    Watched w;
    watch(w, random, false);
    ASSERT_TRUE(w.r.outcome.made);
    ASSERT_FALSE(w.clues.empty());

    // The random fills of the last attempt, in order, and the digits they showed.
    std::vector<ClueEntry> fills;
    int entriesAtFirstPump = -1;
    for (std::size_t i = 0; i < w.attempt.size(); ++i) {
      const Event& e = w.attempt[i];
      if (e.kind == Event::show) fills.push_back({e.cell, w.attempt[i - 1].value[0] - '0'});
      if (e.kind == Event::pump && entriesAtFirstPump < 0) {
        entriesAtFirstPump = static_cast<int>(fills.size());
        for (const ClueEntry& f : fills) entriesAtFirstPump += f.cell == 40;  // the centre goes in twice
      }
    }
    // Every random fill is an entry, in the same order; the other entries are cells entered with
    // the digit the quick solve derived, which is the solution's.
    std::size_t next = 0;
    for (const ClueEntry& e : w.clues) {
      EXPECT_EQ(w.r.g.solutionDigit[e.cell], '0' + e.digit);
      if (next < fills.size() && e == fills[next]) ++next;
    }
    EXPECT_EQ(next, fills.size());
    // The centre, when filled, is entered a second time right after.
    for (std::size_t k = 0; k + 1 < w.clues.size(); ++k)
      if (w.clues[k].cell == 40 && (k == 0 || w.clues[k - 1].cell != 40)) {
        EXPECT_EQ(w.clues[k + 1].cell, 40);
      }
    // No quick solve before the 22nd entry: it comes at the first check point past 21 entries,
    // the 23rd when the centre's second entry (which has none) was the 22nd.
    ASSERT_GE(entriesAtFirstPump, 22);
    if (entriesAtFirstPump == 23) {
      EXPECT_EQ(w.clues[21].cell, 40);
      EXPECT_EQ(w.clues[20].cell, 40);
    } else {
      EXPECT_EQ(entriesAtFirstPump, 22);
    }
    // The givens are exactly the cells entered.
    std::set<int> entered;
    for (const ClueEntry& e : w.clues) entered.insert(e.cell);
    // (the reduction removed some; every given left was entered)
    for (int c = 0; c < 81; ++c)
      if (!w.r.g.puzzleCells[c].empty()) {
        EXPECT_TRUE(entered.count(c)) << c;
      }
    expectReductionOf(w, false);
    // The pencil display is switched at the start and back at the end.
    EXPECT_EQ(w.recorder.events.front().kind, Event::pencil);
    EXPECT_EQ(w.recorder.events.back().kind, Event::pencil);
  }
}

TEST(Generator, ClueGroupsWithMirrors) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    SeededRandomSource random(seed);
    Watched w;
    watch(w, random, true);
    ASSERT_TRUE(w.r.outcome.made);
    // Each entered cell comes with its whole group among the entries.
    std::set<int> entered;
    for (const ClueEntry& e : w.clues) entered.insert(e.cell);
    for (int c : entered)
      for (CellIndex m : groupOf(c, true)) EXPECT_TRUE(entered.count(m)) << c << " without " << m;
    expectReductionOf(w, true);
  }
}

// A source that always gives the same number: the draws of one clock tick, had it been reseeded
// before every draw.
// After `stopAfter` draws it asks the generation to end.
class ConstantRandom final : public RandomSource {
 public:
  ConstantRandom(float r, StopRequest& stop, int stopAfter) : r_(r), stop_(stop), stopAfter_(stopAfter) {}
  float next() override {
    if (++draws == stopAfter_) stop_.request();
    return r_;
  }
  int draws = 0;

 private:
  float r_;
  StopRequest& stop_;
  int stopAfter_;
};

TEST(Generator, ExtremeDrawsStayInRange) {
  for (float r : {0.0f, 0.99999994f}) {
    Watched w;
    // A contradiction replays for ever with the same draws; the stop request ends that.
    ConstantRandom random(r, w.recorder.stop, 20000);
    watch(w, random, true);
    if (!w.r.outcome.made) {
      EXPECT_GT(w.r.outcome.attempts, 1);
      continue;
    }
    const std::string puzzle = puzzleText(w.r.g);
    EXPECT_EQ(testsupport::referenceSolve(puzzle).solutions, 1);
    expectSymmetric(puzzle, true);
  }
}

TEST(Generator, StopRequestEndsTheGenerationWithoutAPuzzle) {
  SeededRandomSource random(5);
  Watched w;
  w.recorder.stopAtPump = 1;  // during the first quick solve
  watch(w, random, false);
  EXPECT_FALSE(w.r.outcome.made);
  EXPECT_EQ(w.r.outcome.attempts, 1);
  EXPECT_EQ(w.recorder.events.back().kind, Event::pencil) << "the pencil display is switched back";
}

TEST(Generator, NewPuzzleCommandLeavesTheGivensReadyForSolving) {
  SeededRandomSource random(11);
  Recorder recorder;
  GeneratorServices services{random};
  services.candidates = &recorder;
  GridState g = [] {
    GridState dirty;
    loadGivens(dirty, *parsePuzzleText(std::string(80, '.') + "5"));
    return dirty;
  }();
  BatchContext ctx;
  ctx.filelibreria = true;  // a library puzzle was in the grid
  GradingState state;
  SolutionCounter counter;
  const GeneraOutcome outcome = generateNewPuzzle(g, ctx, state, counter, services);
  ASSERT_TRUE(outcome.made);
  EXPECT_EQ(ctx.CallingRoutine, "genera");
  EXPECT_FALSE(ctx.filelibreria);

  GridState expected;
  loadGivens(expected, *parsePuzzleText(puzzleText(g)));
  EXPECT_EQ(g.cellValue, expected.cellValue);
  EXPECT_EQ(g.filledCount, expected.filledCount);
  EXPECT_EQ(g.candidateMask, expected.candidateMask);
  EXPECT_EQ(g.candidateText, expected.candidateText);
  EXPECT_EQ(g.rowPositions, expected.rowPositions);
  EXPECT_EQ(std::string(g.solutionDigit.data(), 81), testsupport::referenceSolve(puzzleText(g)).solution);
  EXPECT_GT(state.log.lineCount(), 1) << "the grading's log stays";
  EXPECT_EQ(recorder.events.back().kind, Event::marks) << "the pencil marks are shown for the new givens";
}

}  // namespace
