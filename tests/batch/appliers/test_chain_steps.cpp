// The silent XY-chain, loop, Nishio and forcing-chain steps on known grids: every line they write
// in both languages, the one candidate they delete, the loop-search mode they leave, and the
// frame (snapshot and counter by caller tag, level rule, derived tables refreshed).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "batch/appliers/forcing_chain.h"
#include "batch/appliers/loops.h"
#include "batch/appliers/nishio.h"
#include "batch/appliers/xy_chain.h"
#include "batch/batch_fixtures.h"
#include "batch/silent_applier_table.h"
#include "finders/advanced/advanced_fixture.h"
#include "grid/language.h"
#include "platform/event_pump.h"

using namespace batchtest;
using advancedtest::cellOf;
using advancedtest::puzzleGrid;

namespace {

class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override { ++calls; }
  int calls = 0;
};

struct ChainCase {
  const char* name;
  const char* puzzle;  // loaded with its solution known
  bool afterSingles;
  bool mixedBefore;
  SilentApplier applier;
  int level;
  Lines english;  // the StepLine, then the DetailLines
  Lines italian;
  const char* deletedCell;
  int deletedDigit;
  bool mixedAfter;
};

// The links of the forcing net of the second case, the same in both languages.
const Lines forcingLinks = {" * r9c7 <> 3", " * r9c9 <> 3", " * r8c9 = 3",  " * r2c9 <> 3", " * r6c5 <> 3",
                            " * r6c4 = 3",  " * r2c4 <> 3", " * r2c5 <> 3", " * r2c6 = 3",  " * r2c6 <> 9",
                            " * r8c9 <> 9", " * r8c1 = 9",  " * r2c1 <> 9", " * r2c6 = 9"};

Lines join(Lines a, const Lines& b, const Lines& c = {}) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

std::vector<ChainCase> cases() {
  return {
      // Chain r5c6 6+ r5c4 4+ r4c4 6+: the start r5c6 is never named.
      {"XY-chain of two links", "47.9.3..89....2....5....3....7.21.3.3...7..25.1...86...2..64...6.....5...9.....1.",
       true, true, xychain, 19, Lines{"XY CHAIN, 6 , or in r5c4 , or in r4c4", " * If r5c4 = 6 then", " * r4c4 = 6"},
       Lines{"CATENA XY 6 , o in r5c4 , o in r4c4", " * Se r5c4 = 6 allora", " * r4c4 = 6"}, "r5c6", 6, true},
      // Chain r6c9 3+ r6c8 4+ r4c8 1+ r5c8 4+ r6c8 3+: both ends are r6c8, and the If line
      // carries the start digit with the sign of node 1.
      {"XY-chain of four links whose ends are one cell",
       ".....649.4....58.1.1.........3.5.6.8..58932..7.8.1.5.........7.9.63....4.715.....", false, false, xychain, 19,
       Lines{"XY CHAIN, 3 , or in r6c8 , or in r6c8", " * If r6c8 = 3 then", " * r4c8 = 1", " * r5c8 = 4",
             " * r6c8 = 3"},
       Lines{"CATENA XY 3 , o in r6c8 , o in r6c8", " * Se r6c8 = 3 allora", " * r4c8 = 1", " * r5c8 = 4",
             " * r6c8 = 3"},
       "r6c9", 3, false},
      // Loop r3c8 8+ r3c3 8- r2c3 8+ r1c1 8- r1c7 8+, found in either mode; the step ends mixed mode.
      {"loop of four links, mixed mode before",
       "..97...32.5.2...4......9........8....4.59..1..8...1..5..3....6.6..98......7.2....", false, true, links, 20,
       Lines{"LOOP, contradiction found, r3c8", " * If r3c8=8 then", " * r3c3 <> 8", " * r2c3 = 8", " * r1c1 <> 8",
             " * r1c7 = 8", " * r3c8<>8", " * CONTRADICTING THE HYPOTESHIS", " * deleting 8 from r3c8"},
       Lines{"LOOP, trovata contradizione, r3c8", " * Se r3c8=8 allora", " * r3c3 <> 8", " * r2c3 = 8", " * r1c1 <> 8",
             " * r1c7 = 8", " * r3c8<>8", " * CONTRADDICE L'IPOTESI", " * elimino 8 da r3c8"},
       "r3c8", 8, false},
      {"loop of four links, plain mode before",
       "..97...32.5.2...4......9........8....4.59..1..8...1..5..3....6.6..98......7.2....", false, false, links, 20,
       Lines{"LOOP, contradiction found, r3c8", " * If r3c8=8 then", " * r3c3 <> 8", " * r2c3 = 8", " * r1c1 <> 8",
             " * r1c7 = 8", " * r3c8<>8", " * CONTRADICTING THE HYPOTESHIS", " * deleting 8 from r3c8"},
       Lines{"LOOP, trovata contradizione, r3c8", " * Se r3c8=8 allora", " * r3c3 <> 8", " * r2c3 = 8", " * r1c1 <> 8",
             " * r1c7 = 8", " * r3c8<>8", " * CONTRADDICE L'IPOTESI", " * elimino 8 da r3c8"},
       "r3c8", 8, false},
      // 9 in r7c6 places 9 in r2c4, r6c5 and r5c1, after which row 8 has no place for 9.
      {"Nishio, a house without a place",
       "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..", true, false, impossible, 21,
       Lines{"NISHIO CHAIN - If r7c6=9", " * r2c4=9", " * r6c5=9", " * r5c1=9", " * 9 no more possible in row 8",
             " * IMPOSSIBLE"},
       Lines{"CATENA NISHIO - Se r7c6=9", " * r2c4=9", " * r6c5=9", " * r5c1=9", " * 9 no more possible in row 8",
             " * IMPOSSIBLE"},
       "r7c6", 9, true},
      // 2 in r6c5 places 1 in r4c5, which leaves r5c4 without candidates: the line names the
      // digit of the last placement.
      {"Nishio, a cell without candidates",
       "............591...9.5...4.8...9.6...6.......13.48.76.5..73.91..4.......253.4.2.69", false, true, impossible, 21,
       Lines{"NISHIO CHAIN - If r6c5=2", " * r4c5=1", " * also r5c4=1", " * IMPOSSIBLE"},
       Lines{"CATENA NISHIO - Se r6c5=2", " * r4c5=1", " * also r5c4=1", " * IMPOSSIBLE"}, "r6c5", 2, true},
      // A net of 12 cells from 3 in r9c5 that finds r2c6 both ON and OFF for 9.
      {"forcing chain of twelve cells",
       "........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5.....", true, true, xlinks, 21,
       join(Lines{"FORCING CHAIN, number 3 , r9c5", " * If r9c5=3 then"}, forcingLinks,
            Lines{" * CONTRADICTION", " * cell r2c6 is at the same time = and <> 9", " * deleting 3 from r9c5"}),
       join(Lines{"CATENA FORZATA, numero 3 , r9c5", " * Se r9c5=3 allora"}, forcingLinks,
            Lines{" * CONTRADDIZIONE", " * cell r2c6 allo stesso tempo = e <> 9", " * elimino 3 da r9c5"}),
       "r9c5", 3, false},
  };
}

}  // namespace

TEST(SilentChainSteps, TextsDeletionModeAndProtocolUnderEveryTagAndLanguage) {
  for (const ChainCase& k : cases()) {
    const GridState loaded = puzzleGrid(k.puzzle, k.afterSingles);
    for (const Language language : {english, italian})
      for (const char* tag : {"", "genera"}) {
        SCOPED_TRACE(std::string(k.name) + ", language " + std::to_string(language) + ", tag \"" + tag + "\"");
        GridState grid = loaded;
        grid.mixedStarts = k.mixedBefore;  // the mode the step is found in, kept in its snapshot
        const ProtocolRun run = runAfterEarlierLines(grid, language, tag, k.applier);
        const Harness& h = run.h;
        const GridState& before = run.before;
        expectStepProtocol(run, language == english ? k.english : k.italian, k.level);
        EXPECT_EQ(h.g.mixedStarts, k.mixedAfter);

        using Removed = std::vector<std::pair<CellIndex, int>>;
        EXPECT_EQ(removedCandidates(before, h.g), (Removed{{cellOf(k.deletedCell), k.deletedDigit}}));
        for (CellIndex c = 0; c < 81; ++c)
          EXPECT_EQ(h.g.candidateMask[c] & ~before.candidateMask[c], 0) << "candidate added in " << cellLabel(c);
        EXPECT_EQ(h.g.cellValue, before.cellValue);
        EXPECT_TRUE(derivedTablesCurrent(h.g));
      }
  }
}

// Nothing to apply: no line, no snapshot, no level, no change, and the mode stays. The Nishio and
// forcing searches clear stepFound; the XY-chain and loop appliers leave it as they find it.
TEST(SilentChainSteps, NothingToApplyWritesAndChangesNothing) {
  // Every empty cell holds only its solution digit: no chain can start.
  const auto onlySolutions = [] {
    GridState g = solvedWithHoles({0, 10, 40, 80});
    for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solvedGrid[c];
    return g;
  };
  const struct {
    SilentApplier applier;
    bool clearsStepFound;
  } appliers[] = {{xychain, false}, {links, false}, {impossible, true}};
  for (const auto& a : appliers)
    for (const bool mixed : {false, true})
      for (const bool flag : {false, true}) {
        SCOPED_TRACE(std::to_string(mixed) + std::to_string(flag));
        Harness h;
        h.g = onlySolutions();
        h.g.mixedStarts = mixed;
        h.g.stepFound = flag;
        const GridState before = h.g;
        SilentStep s = h.step();
        a.applier(s);
        EXPECT_EQ(h.g.stepFound, a.clearsStepFound ? false : flag);
        EXPECT_EQ(h.g.mixedStarts, mixed);
        EXPECT_EQ(h.state.log.text(), "");
        EXPECT_EQ(h.state.stepCounter, 0);
        EXPECT_TRUE(h.state.log.snapshots().empty());
        EXPECT_EQ(h.state.stats.puzzleLevel, 0);
        EXPECT_EQ(h.state.stats.levelUseCount, LevelCounts{});
        EXPECT_EQ(h.g.candidateMask, before.candidateMask);
        EXPECT_EQ(h.g.cellValue, before.cellValue);
      }
}

// A forcing search without a net of fewer than 15 cells writes nothing and changes no candidate,
// but the puzzle's level becomes 21 at once, without a counted use, under every tag.
TEST(SilentChainSteps, ForcingChainWithoutASmallNetMarksLevelTwentyOne) {
  const struct {
    const char* name;
    std::function<GridState()> grid;
  } grids[] = {
      // The smallest net has 18 cells.
      {"a net of 18 cells",
       [] {
         return puzzleGrid("2..5..6...9.....3...1..9..44..9..7...5..4..8...7..1..6...1..3...2..7..9...8..3..5", true);
       }},
      {"no net at all",
       [] {
         GridState g = solvedWithHoles({0, 10, 40, 80});
         for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solvedGrid[c];
         return g;
       }},
  };
  for (const auto& k : grids)
    for (const char* tag : {"", "genera", "conta"}) {
      SCOPED_TRACE(std::string(k.name) + ", tag \"" + tag + "\"");
      Harness h;
      h.g = k.grid();
      h.g.mixedStarts = true;
      h.g.stepFound = true;
      h.ctx.CallingRoutine = tag;
      h.state.stats.puzzleLevel = 4;
      h.state.stats.levelUseCount[4] = 1;
      const GridState before = h.g;
      SilentStep s = h.step();
      xlinks(s);
      EXPECT_FALSE(h.g.stepFound);
      EXPECT_TRUE(h.g.mixedStarts);
      EXPECT_EQ(h.state.stats.puzzleLevel, 21);
      LevelCounts counts{};
      counts[4] = 1;
      EXPECT_EQ(h.state.stats.levelUseCount, counts);
      EXPECT_EQ(h.state.log.text(), "");
      EXPECT_EQ(h.state.stepCounter, 0);
      EXPECT_TRUE(h.state.log.snapshots().empty());
      EXPECT_EQ(h.g.candidateMask, before.candidateMask);
    }
}

// The Nishio and forcing searches process pending events through the grading's pump: once after
// each pass of candidate count when no early net or try ends them.
TEST(SilentChainSteps, SearchesProcessEventsThroughTheGradingsPump) {
  // The best Nishio try has 41 placements and the best net 12 cells: every pass runs.
  const struct {
    const char* puzzle;
    bool afterSingles;
    SilentApplier applier;
    const char* stepLine;
  } cases[] = {
      {"..3..67...5..8.....9.1.........9..1...7..32..8..5...4.37....4.......4..6..4....72", false, impossible,
       "NISHIO CHAIN - If r5c1=4"},
      {"........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5.....", true, xlinks,
       "FORCING CHAIN, number 3 , r9c5"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stepLine);
    Harness h;
    h.g = puzzleGrid(k.puzzle, k.afterSingles);
    CountingPump pump;
    h.ctx.pump = &pump;
    int largest = 0;
    for (int c = 0; c < 81; ++c) largest = std::max(largest, static_cast<int>(h.g.candidateText[c].size()));
    SilentStep s = h.step();
    k.applier(s);
    ASSERT_GE(h.state.log.lineCount(), 2);
    EXPECT_EQ(h.state.log.line(1), k.stepLine);
    EXPECT_EQ(pump.calls, largest);
  }
}

// The four appliers are in the solver's table, each in its own place.
TEST(SilentChainSteps, RegisteredInTheirPlaces) {
  const SilentApplierTable t = silentAppliers();
  const struct {
    SilentTechnique technique;
    const char* puzzle;
    bool afterSingles;
    const char* stepLine;
  } cases[] = {
      {SilentTechnique::xychain, "47.9.3..89....2....5....3....7.21.3.3...7..25.1...86...2..64...6.....5...9.....1.",
       true, "XY CHAIN, 6 , or in r5c4 , or in r4c4"},
      {SilentTechnique::links, "..97...32.5.2...4......9........8....4.59..1..8...1..5..3....6.6..98......7.2....",
       false, "LOOP, contradiction found, r3c8"},
      {SilentTechnique::xlinks, "........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5.....",
       true, "FORCING CHAIN, number 3 , r9c5"},
      {SilentTechnique::impossible, "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
       true, "NISHIO CHAIN - If r7c6=9"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stepLine);
    ASSERT_TRUE(t.has(k.technique));
    Harness h;
    h.g = puzzleGrid(k.puzzle, k.afterSingles);
    SilentStep s = h.step();
    t.at(k.technique)(s);
    ASSERT_GE(h.state.log.lineCount(), 2);
    EXPECT_EQ(h.state.log.line(1), k.stepLine);
  }
}
