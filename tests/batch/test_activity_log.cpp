#include <gtest/gtest.h>

#include "batch/activity_log.h"
#include "batch/batch_fixtures.h"

using namespace batchtest;

TEST(ActivityLog, LinesJoinedByCrLfAfterAnEmptyLineZero) {
  ActivityLog log;
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(log.appendLine("NAKED PAIR 37 ,  cells r1c1 , r1c5"), 1);
  EXPECT_EQ(log.appendLine(" * deleted "), 2);
  log.appendToLast("7 from r1c3 , ");
  log.appendToLast("3 from r1c9 , ");
  EXPECT_EQ(log.text(), "\r\nNAKED PAIR 37 ,  cells r1c1 , r1c5\r\n * deleted 7 from r1c3 , 3 from r1c9 , ");
  // A text holding a line break adds two lines; the index is that of the last.
  EXPECT_EQ(log.appendLine("first\r\n second"), 4);
  EXPECT_EQ(log.line(3), "first");
  EXPECT_EQ(log.line(4), " second");
  EXPECT_EQ(log.lineCount(), 5);
}

TEST(ActivityLog, ClearingEmptiesTheLogAndItsSnapshots) {
  ActivityLog log;
  const int line = log.appendLine("step");
  log.snapshots().save(line, SnapshotRecord{});
  log.clear();
  EXPECT_EQ(log.text(), "");
  EXPECT_EQ(log.lineCount(), 1);
  EXPECT_TRUE(log.snapshots().empty());
  EXPECT_FALSE(log.snapshots().find(line));
  EXPECT_EQ(log.appendLine("again"), 1);
}

TEST(Snapshot, GridAndMasksInDecimalWithTheLoopModeFlag) {
  GridState g = solvedWithHoles({0, 80});  // r1c1 holds 5, r9c9 holds 9
  g.candidateMask[80] = 512 + 2;           // a stale candidate beside the solution digit
  g.mixedStarts = true;
  const SnapshotRecord r = takeSnapshot(g);
  std::string grid = solvedGrid;
  grid[0] = '0';
  grid[80] = '0';
  EXPECT_EQ(r.snapshotGrid, grid);
  std::string masks = "32,";
  for (int c = 1; c < 80; ++c) masks += "0,";
  masks += "514,";
  EXPECT_EQ(r.snapshotMasks, masks);
  EXPECT_TRUE(r.snapshotFlag);
}

// A window shows the log anew only when its revision moved: every change of the text moves it, and
// logs that replace one another never share a revision unless they share the text.
TEST(ActivityLog, EveryChangeOfTheTextMovesTheRevision) {
  struct Case {
    const char* what;
    void (*change)(ActivityLog&);
  };
  const Case cases[] = {
      {"a line", [](ActivityLog& log) { log.appendLine("Row 3 last digit 7"); }},
      {"an empty line", [](ActivityLog& log) { log.appendLine(""); }},
      {"two lines at once", [](ActivityLog& log) { log.appendLine("first\r\n second"); }},
      {"an entry to the last line", [](ActivityLog& log) { log.appendToLast("7 from r1c3 , "); }},
      {"emptied", [](ActivityLog& log) { log.clear(); }},
  };
  for (const Case& c : cases) {
    ActivityLog log;
    log.appendLine("NAKED PAIR 37 ,  cells r1c1 , r1c5");
    const std::uint64_t before = log.revision();
    c.change(log);
    EXPECT_NE(log.revision(), before) << c.what;
  }
}

TEST(ActivityLog, ALogThatReplacesTheShownOneSharesItsRevisionOnlyWithTheSameText) {
  ActivityLog shown;
  shown.appendLine("Block 2 last digit 4");
  // Reading and saving snapshots do not change the text.
  const std::uint64_t shownRevision = shown.revision();
  shown.snapshots().save(shown.lastLine(), SnapshotRecord{});
  EXPECT_EQ(shown.text(), "\r\nBlock 2 last digit 4");
  EXPECT_EQ(shown.revision(), shownRevision);

  ActivityLog copy = shown;
  EXPECT_EQ(copy.revision(), shownRevision);

  // Another log written the same number of times, as a fresh grading would.
  ActivityLog replacement;
  replacement.appendLine("Row 5 last digit 1");
  EXPECT_NE(replacement.revision(), shownRevision);
  EXPECT_EQ(ActivityLog{}.revision(), ActivityLog{}.revision());  // both empty
  ActivityLog emptied = shown;
  emptied.clear();
  EXPECT_NE(emptied.revision(), shownRevision);
}
