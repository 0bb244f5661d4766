/*
 * Drives the silent grading solver through the `grade` and `SolveNivora` fixtures and checks what
 * each run leaves behind. Each run leaves the log lines and snapshots in `GradingState`, the level
 * statistics, the step counter, any message-box text and the `SolveOutcome` with its optional
 * report. `BatchContext` carries the caller tag, message box and event pump, and each test sets
 * these before grading. The cases cover each single in both languages, the caller tag's effect,
 * the complete, stuck-with-one-solution and stuck-otherwise endings, and the order of applier
 * calls per pass. A last test checks that the level report matches the steps the log shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/grading_support.h"
#include "grid/language.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

// Counts calls to `processPendingEvents`, so a test can tell how many solving passes ran when the
// pump is called once per pass.
class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override { ++calls; }
  int calls = 0;
};

// The solved grid less a rectangle of two digits across two blocks: two solutions, no single.
std::string twoSolutionPuzzle() {
  // Looks for a swap rectangle: two rows in the same band and two columns in different stacks
  // whose corner digits cross, `s[r1c1]==s[r2c2]` and `s[r1c2]==s[r2c1]`. Blanking the four
  // corners lets the two digits swap, which gives two solutions.
  const std::string s = solvedGrid;
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = r1 + 1; r2 < 9 && r2 / 3 == r1 / 3; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          // Columns in the same stack would put all four corners in one block, so they are skipped
          // to spread the rectangle over two blocks.
          if (c1 / 3 == c2 / 3) continue;
          if (s[9 * r1 + c1] == s[9 * r2 + c2] && s[9 * r1 + c2] == s[9 * r2 + c1]) {
            std::string p = s;
            for (int c : {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2}) p[c] = '.';
            return p;
          }
        }
  // An empty string means `solvedGrid` has no such rectangle; `StuckWithTwoSolutionsEndsSilently`
  // asserts against this before grading.
  return "";
}

// A puzzle with one solution on which every technique gives out after a few chain steps: the
// sample has none left.
const char* stuckPuzzle = "7.....4...2..7..8...3..8..9...5..3...6..2..9...1..7..6...3..9...3..4..6...9..1..5";

// An empty table gives the solver no technique beyond the singles that `SolveNivora` tries on its
// own.
SilentApplierTable noAppliers() { return SilentApplierTable{}; }

}  // namespace

TEST(SilentSolverSingles, StepLinesLevelsAndSnapshotInBothLanguages) {
  struct Case {
    const char* name;
    std::function<GridState()> grid;
    int level;
    const char* englishLine;
    const char* italianLine;
    CellIndex cell;
  };
  const Case cases[] = {
      {"last empty cell of a block", [] { return solvedWithHoles({20}); }, 0, "8 last digit in  block , r3c3",
       "8 unico rimanante nel settore , in r3c3", 20},
      {"last empty cell of a row",
       [] {
         // Cells 0 (r1c1) and 10 (r2c2) are the only holes, so row 1 has one empty cell, while
         // block 1 has two and cannot be the first single.
         return solvedWithHoles({0, 10});
       },
       0, "5 last digit in  row , r1c1", "5 unico rimanante nella riga , in r1c1", 0},
      {"last empty cell of a column",
       [] {
         // Cells 0 and 1 share row 1 and block 1, so column 1 is the only house with a single
         // empty cell.
         return solvedWithHoles({0, 1});
       },
       0, "5 last digit in  column , r1c1", "5 unico rimanante nella colonna , in r1c1", 0},
      {"hidden single in a block",
       [] {
         GridState g = emptyGrid();
         // Strikes candidate 4 from every cell of the house but cell 6; the expected line names
         // block 3 and r1c7, which is cell 6.
         removeFrom(g, houseExcept(2, 2, {6}), "4");
         return g;
       },
       0, "4 hidden single in block 3, in r1c7", "4 hidden single  nel settore 3, in r1c7", 6},
      {"hidden single in a row",
       [] {
         GridState g = emptyGrid();
         // The same for row 4, leaving 3 only in cell 32 (r4c6), which the expected line reports
         // as a level-1 step.
         removeFrom(g, houseExcept(0, 3, {32}), "3");
         return g;
       },
       1, "3 hidden single in row 4, in r4c6", "3 hidden single  nella riga 4, in r4c6", 32},
      {"hidden single in a column",
       [] {
         GridState g = emptyGrid();
         removeFrom(g, houseExcept(1, 8, {80}), "7");
         return g;
       },
       1, "7 hidden single in column 9, in r9c9", "7 hidden single  nella colonna 9, in r9c9", 80},
      {"naked single",
       [] {
         GridState g = emptyGrid();
         // Cell 80 keeps 7 as its only candidate, so the step is a naked single at level 2.
         keepOnly(g, 80, "7");
         return g;
       },
       2, "7 naked single in cell r9c9", "7 naked single  nella cella r9c9", 80},
  };
  for (const Case& k : cases)
    for (const Language language : {english, italian}) {
      SCOPED_TRACE(std::string(k.name) + ", language " + std::to_string(language));
      GridState g = k.grid();
      refreshAfterElimination(g);
      g.language = language;
      // The copy is taken after the refresh and the language change, so it matches the grid the
      // solver starts from.
      const GridState before = g;
      BatchContext ctx;
      GradingState state;
      // Two solutions and no applier: the grading ends silently once the singles run out.
      SolveNivora(g, ctx, state, SolveInputs{2, {}}, noAppliers());
      ASSERT_GE(state.log.lineCount(), 2);
      EXPECT_EQ(state.log.line(1), language == english ? k.englishLine : k.italianLine);
      const std::optional<SnapshotRecord> first = state.log.snapshots().find(1);
      ASSERT_TRUE(first);
      EXPECT_EQ(first->snapshotGrid, takeSnapshot(before).snapshotGrid);
      EXPECT_EQ(first->snapshotMasks, takeSnapshot(before).snapshotMasks);
      // The snapshot is taken before the step is applied, so the solved cell still reads `'0'`,
      // while the grid after grading holds its digit.
      EXPECT_EQ(first->snapshotGrid[k.cell], '0');
      EXPECT_NE(g.cellValue[k.cell], 0);
      if (state.log.lineCount() == 2) {  // the one step decides the statistics
        EXPECT_EQ(state.stats.puzzleLevel, k.level);
        LevelCounts expected{};
        // Level-0 singles add nothing to `levelUseCount`; for example, the row hidden single
        // expects only `expected[1] == 1`.
        if (k.level > 0) expected[k.level] = 1;
        EXPECT_EQ(state.stats.levelUseCount, expected);
      }
    }
}

TEST(SilentSolver, TwoLastCellsGradeZeroWithTheWholeLog) {
  Grading r;
  // Row 1's single empty cell is solved first, and then cell 10 is the last cell of block 1. Both
  // are level 0, so the total is 0 and the step counter is 2.
  grade(r, gridText(solvedWithHoles({0, 10})));
  EXPECT_EQ(r.state.log.text(), "\r\n5 last digit in  row , r1c1\r\n7 last digit in  block , r2c2");
  ASSERT_EQ(r.outcome.ending, SolveOutcome::Ending::complete);
  ASSERT_TRUE(r.outcome.report);
  EXPECT_EQ(r.outcome.report->txtlivello, "VERY EASY- numbers forced by position of similar");
  EXPECT_EQ(r.outcome.report->txtlivello1, "");
  EXPECT_EQ(r.outcome.report->testototale, " tot. 0");
  EXPECT_EQ(r.state.stepCounter, 2);
  EXPECT_EQ(gridText(r.g), solvedGrid);
}

TEST(SilentSolver, CallerTagDecidesCounterSnapshotsAndMessageBox) {
  const struct {
    const char* tag;
    bool interactive;
  } tags[] = {{"", true}, {"conta", false}, {"genera", false}};
  for (const auto& t : tags) {
    SCOPED_TRACE(std::string("tag \"") + t.tag + "\"");
    // Two singles: the counter and the snapshots follow them only under "".
    Grading singles;
    singles.ctx.CallingRoutine = t.tag;
    grade(singles, gridText(solvedWithHoles({0, 10})));
    // Under `"conta"` and `"genera"` the single steps neither advance the counter nor store
    // snapshots.
    EXPECT_EQ(singles.state.stepCounter, t.interactive ? 2 : 0);
    EXPECT_EQ(singles.state.log.snapshots().size(), t.interactive ? 2u : 0u);

    // Stuck with one solution: the message box only under "".
    Grading r;
    RecordingMessageBox box;
    r.ctx.CallingRoutine = t.tag;
    r.ctx.messageBox = &box;
    grade(r, stuckPuzzle);
    ASSERT_EQ(r.outcome.ending, SolveOutcome::Ending::stuckOneSolution);
    const std::string message = stuckMessage(english);
    EXPECT_EQ(box.shown, t.interactive ? std::vector<std::string>{message} : std::vector<std::string>{});
    const std::set<int> steps = stepLines(r.state.log);
    const int details = r.state.log.lineCount() - 3 - static_cast<int>(steps.size());
    // The detail and closing lines advance the counter under every tag, while step lines do so
    // only under `""`. With 5 steps and 4 details, for example, that is 11 interactive and 6
    // otherwise.
    EXPECT_EQ(r.state.stepCounter, (t.interactive ? static_cast<int>(steps.size()) : 0) + details + 2);
    EXPECT_EQ(r.state.log.snapshots().size(), t.interactive ? steps.size() : 0u);
  }
}

TEST(SilentSolver, StuckWithOneSolutionGradesTwentyOneAndSaysSo) {
  for (const Language language : {english, italian}) {
    SCOPED_TRACE(language);
    Grading r;
    RecordingMessageBox box;
    r.ctx.messageBox = &box;
    r.g.language = language;
    grade(r, stuckPuzzle);
    // The stuck ending sets level 21 even though no technique of that level was applied.
    EXPECT_EQ(r.state.stats.puzzleLevel, 21);
    // The stuck rule counts no use of level 21: only the logged chain steps count.
    if (language == english) {
      EXPECT_EQ(r.state.stats.levelUseCount, countsFromLog(r.state.log));
    }
    const int last = r.state.log.lastLine();
    const std::string lines = r.state.log.line(last - 1) + "\r\n" + r.state.log.line(last);
    // The two closing lines are compared exactly, spaces and spelling included, in each language.
    EXPECT_EQ(lines, language == english ? "                 Puzzle with 1 solution\r\n I can't solve the nivora with "
                                           "available algorithms"
                                         : "                 Schema con 1 soluzione\r\n Non riesco a risolvere il "
                                           "nivora con gli algoritmi dosponibili");
    // The message box shows the same two lines joined by `"\r\n"`.
    EXPECT_EQ(box.shown, std::vector<std::string>{lines});
    EXPECT_EQ(r.state.stepCounter, last);  // from a reset log under "": the counter is the last line
    EXPECT_FALSE(r.outcome.report);
    EXPECT_EQ(r.state.stats.levelDetail, "");  // the report did not run
  }
}

TEST(SilentSolver, StuckWithTwoSolutionsEndsSilently) {
  const std::string puzzle = twoSolutionPuzzle();
  ASSERT_FALSE(puzzle.empty());
  ASSERT_EQ(testsupport::referenceSolve(puzzle, 3).solutions, 2);
  Grading r;
  RecordingMessageBox box;
  r.ctx.messageBox = &box;
  // The stale level shows that the stuck ending overwrites it with 21 rather than keeping it.
  r.state.stats.puzzleLevel = 9;  // left from an earlier grading
  grade(r, puzzle);
  EXPECT_EQ(r.outcome.ending, SolveOutcome::Ending::stuckOther);
  EXPECT_FALSE(r.outcome.report);
  EXPECT_EQ(r.state.log.text(), "");
  EXPECT_EQ(r.state.stepCounter, 0);
  EXPECT_TRUE(box.shown.empty());
  // The forcing-chain search found no net: level 21, uncounted.
  EXPECT_EQ(r.state.stats.puzzleLevel, 21);
  EXPECT_EQ(r.state.stats.levelUseCount, LevelCounts{});
}

TEST(SilentSolver, CompleteGridAtStart) {
  // One solution: the level report of a puzzle that needed nothing.
  Grading r;
  RecordingMessageBox box;
  r.ctx.messageBox = &box;
  // Both fields are preset to show that grading a complete grid clears `mixedStarts` and reports
  // level 0 instead of the leftover 7.
  r.g.mixedStarts = true;
  r.state.stats.puzzleLevel = 7;
  grade(r, solvedGrid);
  EXPECT_EQ(r.outcome.ending, SolveOutcome::Ending::complete);
  ASSERT_TRUE(r.outcome.report);
  EXPECT_EQ(r.outcome.report->puzzleLevel, 0);
  EXPECT_EQ(r.outcome.report->txtlivello, "VERY EASY- numbers forced by position of similar");
  EXPECT_EQ(r.outcome.report->testototale, " tot. 0");
  EXPECT_EQ(r.outcome.report->txtlivello1, "");
  EXPECT_FALSE(r.g.mixedStarts);
  EXPECT_EQ(r.state.log.text(), "");
  EXPECT_TRUE(box.shown.empty());

  // A full grid that repeats a digit has no solution: a silent end, no report.
  std::string broken = solvedGrid;
  // Swapping the first two digits of row 1 puts each of them twice in its column.
  std::swap(broken[0], broken[1]);
  Grading bad;
  bad.ctx.messageBox = &box;
  grade(bad, broken);
  EXPECT_EQ(bad.outcome.ending, SolveOutcome::Ending::stuckOther);
  EXPECT_FALSE(bad.outcome.report);
  EXPECT_EQ(bad.state.log.text(), "");
  EXPECT_TRUE(box.shown.empty());
}

TEST(SilentSolver, AppliersTriedInOrderAndStartedAgainAfterAStep) {
  std::vector<SilentTechnique> calls;
  SilentApplierTable table;
  for (std::size_t i = 0; i < silentTechniqueCount; ++i) {
    const auto t = static_cast<SilentTechnique>(i);
    // Each applier records its call; only `ur`, on its first call, reports a step.
    table.set(t, [t, &calls](SilentStep& s) {
      calls.push_back(t);
      // The unique rectangle acts once; nothing else ever does.
      if (t == SilentTechnique::ur && std::count(calls.begin(), calls.end(), t) == 1) s.g.stepFound = true;
    });
  }
  Grading r;
  CountingPump pump;
  r.ctx.pump = &pump;
  grade(r, twoSolutionPuzzle(), table);
  std::vector<SilentTechnique> expected;
  // Pass one tries techniques up to `ur` and stops when it finds a step. Pass two restarts from
  // the first technique and runs all of them, finding nothing, and the grading then ends stuck.
  for (std::size_t i = 0; i <= static_cast<std::size_t>(SilentTechnique::ur); ++i)
    expected.push_back(static_cast<SilentTechnique>(i));
  for (std::size_t i = 0; i < silentTechniqueCount; ++i) expected.push_back(static_cast<SilentTechnique>(i));
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(pump.calls, 2);  // one per pass
}

TEST(SilentSolver, EventsProcessedOncePerPass) {
  Grading r;
  CountingPump pump;
  r.ctx.pump = &pump;
  grade(r, easedPuzzle(testsupport::samplePuzzles(1)[0], 1));
  ASSERT_EQ(r.outcome.ending, SolveOutcome::Ending::complete);
  // Every pass but the last applies one step; the last fills the last cell and ends the grading.
  EXPECT_EQ(pump.calls, static_cast<int>(stepLines(r.state.log).size()));
}

TEST(SilentSolver, GradingsCompletedBySinglesIntersectionsAndPairs) {
  // Sample puzzles with givens added until these techniques complete them.
  // Samples 21 and 22 then need a naked pair.
  const SilentApplierTable appliers = appliersUpTo(SilentTechnique::hiddenpair);
  const std::vector<std::string> samples = testsupport::samplePuzzles(22);
  std::vector<std::string> puzzles;
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 20, 21}) puzzles.push_back(easedPuzzle(samples.at(i), 7, appliers));
  // Per-level weights, indexed by level 0 to 5, used to rebuild the report's total.
  static constexpr int weight[] = {0, 1, 2, 4, 6, 9};
  int highestSeen = 0;
  for (const std::string& p : puzzles) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p, appliers);
    ASSERT_EQ(r.outcome.ending, SolveOutcome::Ending::complete);
    EXPECT_EQ(gridText(r.g), r.solution);
    EXPECT_EQ(r.g.filledCount, 81);
    // The statistics are those of the steps the log shows.
    const LevelCounts fromLog = countsFromLog(r.state.log);
    EXPECT_EQ(r.state.stats.levelUseCount, fromLog);
    int highest = 0, score = 0;
    std::string detail;
    // Walks down from level 5 to build the detail text and score. Four uses of level 4 and three
    // of level 1, for example, give `"4x4 - 1x3 "` and a score of 6·4 + 1·3 = 27.
    for (int level = 5; level >= 1; --level) {
      if (fromLog[level] == 0) continue;
      highest = std::max(highest, level);
      score += weight[level] * fromLog[level];
      detail += (detail.empty() ? "" : "- ") + std::to_string(level) + "x" + std::to_string(fromLog[level]) + " ";
    }
    highestSeen = std::max(highestSeen, highest);
    ASSERT_TRUE(r.outcome.report);
    EXPECT_EQ(r.outcome.report->puzzleLevel, highest);
    EXPECT_EQ(r.outcome.report->txtlivello, levelName(highest, english));
    EXPECT_EQ(r.outcome.report->txtlivello1, detail);
    EXPECT_EQ(r.outcome.report->testototale, " tot. " + std::to_string(score));
    // The report's `liv` entries hold each level's use count as text, from level 1 up to
    // `highestLevel`.
    for (int level = 1; level <= highestLevel; ++level)
      EXPECT_EQ(r.outcome.report->liv[level], std::to_string(fromLog[level]));
  }
  // At least one grading must reach level 4 for the two samples that need a naked pair to have
  // been exercised.
  EXPECT_GE(highestSeen, 4) << "no grading needed a pair";
}
