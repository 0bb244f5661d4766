#pragma once
// Small grids for the silent side's tests: candidates edited by hand on an empty grid, and the
// objects a silent step works with.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/silent_step.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

namespace batchtest {

using namespace nivora;

inline const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline int maskOf(const std::string& digits) {
  int m = 0;
  for (char ch : digits) m |= digitBit[ch - '0'];
  return m;
}

// A grid without digits whose every cell holds every candidate.
inline GridState emptyGrid() {
  GridState g;
  loadGivens(g, Digits81{});
  return g;
}

// A solved grid with some cells emptied, candidates rebuilt from scratch.
inline GridState solvedWithHoles(std::initializer_list<int> holes) {
  std::string p = solvedGrid;
  for (int c : holes) p[c] = '.';
  GridState g;
  loadGivens(g, *parsePuzzleText(p));
  return g;
}

inline void keepOnly(GridState& g, CellIndex c, const std::string& digits) { g.candidateMask[c] = maskOf(digits); }

// Removes the digits from every cell of the list.
inline void removeFrom(GridState& g, std::initializer_list<CellIndex> cells, const std::string& digits) {
  for (CellIndex c : cells) g.candidateMask[c] &= ~maskOf(digits);
}

// The cells of row r (kind 0), column (1) or block (2), except the listed ones.
inline std::vector<CellIndex> houseExcept(int kind, int h, std::initializer_list<CellIndex> except) {
  std::vector<CellIndex> out;
  for (int p = 0; p < 9; ++p) {
    const CellIndex c = kind == 0 ? 9 * h + p : kind == 1 ? 9 * p + h : blockCells[h][p];
    bool skip = false;
    for (CellIndex e : except) skip = skip || e == c;
    if (!skip) out.push_back(c);
  }
  return out;
}

inline void removeFrom(GridState& g, const std::vector<CellIndex>& cells, const std::string& digits) {
  for (CellIndex c : cells) g.candidateMask[c] &= ~maskOf(digits);
}

// The (cell, digit) candidates that `before` holds and `after` does not.
inline std::vector<std::pair<CellIndex, int>> removedCandidates(const GridState& before, const GridState& after) {
  std::vector<std::pair<CellIndex, int>> out;
  for (CellIndex c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d)
      if ((before.candidateMask[c] & digitBit[d]) && !(after.candidateMask[c] & digitBit[d])) out.emplace_back(c, d);
  return out;
}

// The candidate texts and position tables spell the candidate masks.
inline bool derivedTablesCurrent(const GridState& g) {
  GridState fresh = g;
  pruneCandidates(fresh);
  buildPositionTables(fresh);
  return fresh.candidateText == g.candidateText && fresh.rowPositions == g.rowPositions &&
         fresh.columnPositions == g.columnPositions && fresh.blockPositions == g.blockPositions;
}

// The objects of one silent step.
struct Harness {
  GridState g;
  BatchContext ctx;
  GradingState state;
  SilentStep step() { return SilentStep{g, ctx, state}; }
};

using Lines = std::vector<std::string>;

// The log's lines from `first` on.
inline Lines linesFrom(const ActivityLog& log, int first) {
  Lines lines;
  for (int i = first; i < log.lineCount(); ++i) lines.push_back(log.line(i));
  return lines;
}

// One applier step taken after an earlier grading's two lines (a StepLine with its snapshot at
// line 1 and a DetailLine), in the given language and under the given caller tag.
struct ProtocolRun {
  Harness h;
  GridState before;
  bool interactive = false;
};

inline ProtocolRun runAfterEarlierLines(const GridState& grid, Language language, const std::string& tag,
                                        const std::function<void(SilentStep&)>& applier) {
  ProtocolRun run;
  Harness& h = run.h;
  h.g = grid;
  h.g.language = language;
  h.ctx.CallingRoutine = tag;
  h.state.log.appendLine("earlier step");
  h.state.log.snapshots().save(1, SnapshotRecord{});
  h.state.log.appendLine(" * earlier detail");
  h.state.stepCounter = 2;
  run.interactive = tag.empty();
  h.state.stats.puzzleLevel = run.interactive ? 0 : 20;
  run.before = h.g;
  SilentStep s = h.step();
  applier(s);
  return run;
}

// The step protocol: the step's lines follow the earlier ones; the counter advances once per
// DetailLine and, under the tag "", once for the StepLine, whose snapshot is the grid before the
// step; the level rule counts the step once.
inline void expectStepProtocol(const ProtocolRun& run, const Lines& expectedLines, int level) {
  const Harness& h = run.h;
  EXPECT_TRUE(h.g.stepFound);
  EXPECT_EQ(linesFrom(h.state.log, 3), expectedLines);
  const int details = static_cast<int>(expectedLines.size()) - 1;
  EXPECT_EQ(h.state.stepCounter, 2 + details + (run.interactive ? 1 : 0));
  EXPECT_EQ(h.state.log.snapshots().size(), run.interactive ? 2u : 1u);
  if (run.interactive) {
    const std::optional<SnapshotRecord> snap = h.state.log.snapshots().find(3);
    ASSERT_TRUE(snap);
    const SnapshotRecord was = takeSnapshot(run.before);
    EXPECT_EQ(snap->snapshotGrid, was.snapshotGrid);
    EXPECT_EQ(snap->snapshotMasks, was.snapshotMasks);
    EXPECT_EQ(snap->snapshotFlag, run.before.mixedStarts);
  }
  EXPECT_EQ(h.state.stats.puzzleLevel, run.interactive ? level : std::max(20, level));
  for (int l = 1; l <= highestLevel; ++l)
    EXPECT_EQ(h.state.stats.levelUseCount[l], l == level ? 1 : 0) << "level " << l;
}

}  // namespace batchtest
