// The replay of a logged step: the grid before the step comes back from its snapshot and the step
// engine shows its first step there; a line without a snapshot of the current log does nothing.
#include "batch/puzzle_entry.h"
#include "guide/guide_fixture.h"
#include "guide/log_replay.h"
#include "model/log/log_line_click.h"

namespace guidetest {
namespace {

class ReplayTest : public GuideTest {
 protected:
  // The sample puzzle opened as the file commands open one: graded into the session, then the
  // givens put back.
  void openAndGrade() {
    // Grading fills the session log and its snapshot store from the loaded puzzle; reloadGivens
    // then resets the grid to the givens, so a replay has a later grid to bring back, and
    // updatetext2 redraws the boxes to match.
    uitest::putPuzzleInto(model, uitest::samplePuzzle);
    nivora::countAndGrade(grid, context, model.session.counter, model.session.grading);
    nivora::reloadGivens(grid);
    model.updatetext2();
    // The first test takes the ninth record (index 8), so the store must hold well over that many
    // entries.
    ASSERT_GT(model.session.grading.log.snapshots().size(), 10u);
  }

  // The grid as a snapshot writes it.
  std::string digitsNow() const {
    std::string s;
    // Each cell becomes the single character '0' + value, so an empty cell writes '0' and the 81
    // characters compare directly with a record's snapshotGrid.
    for (int c = 0; c < 81; ++c) s.push_back(static_cast<char>('0' + grid.cellValue[c]));
    return s;
  }
  std::string masksNow() const {
    std::string s;
    // Each mask is written in decimal and followed by a comma, the last one included; two cells
    // with masks 6 and 0 would give "6,0,". This is the snapshotMasks layout that the last test
    // builds by hand.
    for (int c = 0; c < 81; ++c) s += std::to_string(grid.candidateMask[c]) + ",";
    return s;
  }

  // Everything the replay may change.
  struct Shown {
    // counts holds the two counter controls joined as "filled/empty", so one string covers both.
    std::string digits, masks, counts;
    std::vector<std::string> boxes;
    std::vector<bool> visible;
    bool marks;
    bool mixed;
    // The defaulted comparison lets a whole screen state be checked with one EXPECT_EQ, and any
    // difference in any field fails it.
    bool operator==(const Shown&) const = default;
  };
  Shown shown() const {
    Shown s{digitsNow(),
            masksNow(),
            model.control("txtesposti").text + "/" + model.control("txtvuoti").text,
            {},
            {},
            model.pencilMarksShown(),
            grid.mixedStarts};
    // One text and one visibility flag per digit box, in cell order 0 to 80.
    for (int c = 0; c < 81; ++c) {
      s.boxes.push_back(model.Text1(c).text);
      s.visible.push_back(model.Text1(c).visible);
    }
    return s;
  }
};

TEST_F(ReplayTest, AStepLineBringsBackTheGridBeforeItsStepAndTheEngineShowsAStepThere) {
  openAndGrade();
  const auto& all = model.session.grading.log.snapshots().all();
  // std::next from begin takes the ninth entry of the store's iteration order; the structured
  // binding copies out its line number and its record.
  const auto [line, record] = *std::next(all.begin(), 8);
  // rfind(" *", 0) == 0 means the log line starts with " *"; the chosen line must not be one of
  // those detail lines, which the third test shows carry no snapshot.
  ASSERT_NE(model.session.grading.log.line(line).rfind(" *", 0), 0u);
  // The log text, the givens and a red fore colour on box 0 are set aside so the checks at the end
  // can show the replay left them alone. Pencil marks start hidden so the test can show the replay
  // turns them on.
  const std::string logBefore = model.session.grading.log.text();
  const auto givens = grid.puzzleCells;
  model.setBoxForeColour(nivora::BoxKind::Text1, 0, nivora::colourRed);
  ASSERT_FALSE(model.pencilMarksShown());

  Shown atTheWait;
  // The scripted wait first records the screen while the step is on show, then answers stop, so
  // the step is not applied and atTheWait holds the replayed grid.
  script({then([&] { atTheWait = shown(); }, stop())});
  guide.ritrova(line);

  EXPECT_EQ(light.blocks, 1);
  EXPECT_EQ(atTheWait.digits, record.snapshotGrid);
  EXPECT_EQ(atTheWait.masks, record.snapshotMasks);
  EXPECT_EQ(atTheWait.mixed, record.snapshotFlag);
  EXPECT_TRUE(atTheWait.marks);
  // A '0' in the snapshot must give an empty, hidden box, and any other digit a visible box with
  // that digit. filled counts the non-zero cells, so 30 of them would require counts of "30/51".
  int filled = 0;
  for (int c = 0; c < 81; ++c) {
    const char digit = record.snapshotGrid[static_cast<std::size_t>(c)];
    EXPECT_EQ(atTheWait.boxes[c], digit == '0' ? "" : std::string(1, digit)) << c;
    EXPECT_EQ(atTheWait.visible[c], digit != '0') << c;
    filled += digit != '0';
  }
  EXPECT_EQ(grid.filledCount, filled);
  EXPECT_EQ(atTheWait.counts, std::to_string(filled) + "/" + std::to_string(81 - filled));
  EXPECT_EQ(model.session.grading.log.text(), logBefore);
  EXPECT_EQ(grid.puzzleCells, givens);
  EXPECT_EQ(model.Text1(0).foreColour, nivora::colourRed);
  EXPECT_FALSE(model.ins_data);
}

TEST_F(ReplayTest, TheLoopSearchModeOfTheSnapshotComesBackAndShownPencilMarksStayShown) {
  openAndGrade();
  // Marks are switched on first so the test can show that a replay leaves them shown.
  model.mnupencil_Click();
  const int line = model.session.grading.log.snapshots().all().begin()->first;
  // A copy of the first record is changed to set the loop-search flag and saved back under the
  // same line, so the replay has to restore mixedStarts as true.
  nivora::SnapshotRecord record = *model.session.grading.log.snapshots().find(line);
  record.snapshotFlag = true;
  model.session.grading.log.snapshots().save(line, record);
  script({stop()});
  guide.ritrova(line);
  EXPECT_TRUE(grid.mixedStarts);
  EXPECT_TRUE(model.pencilMarksShown());
  EXPECT_EQ(light.blocks, 1);
}

TEST_F(ReplayTest, ALineWithoutASnapshotOfTheCurrentLogChangesNothing) {
  openAndGrade();
  int detailLine = -1;
  // The loop stops at the first line that starts with " *", because the condition fails once
  // detailLine is set.
  for (int i = 1; i < model.session.grading.log.lineCount() && detailLine < 0; ++i)
    if (model.session.grading.log.line(i).rfind(" *", 0) == 0) detailLine = i;
  ASSERT_GT(detailLine, 0);
  // The line of the last record is kept for use after the grid reset below.
  const int stepLine = model.session.grading.log.snapshots().all().rbegin()->first;
  const Shown before = shown();
  for (int line : {0, detailLine, model.session.grading.log.lineCount(), 651, -1}) {
    guide.ritrova(line);
    EXPECT_EQ(shown(), before) << line;
  }

  // After a grid reset the old log's lines are gone with it.
  model.clearGrid();
  uitest::putPuzzleInto(model, uitest::samplePuzzle);
  const Shown fresh = shown();
  guide.ritrova(stepLine);
  EXPECT_EQ(shown(), fresh);
  EXPECT_EQ(light.blocks, 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReplayTest, ARecordThatIsNotAGridIsNotReplayed) {
  uitest::putPuzzleInto(model, uitest::samplePuzzle);
  // A record built from the sample puzzle and its current masks must read correctly. Each bad case
  // below therefore fails only because of its one change.
  nivora::SnapshotRecord good;
  good.snapshotGrid = std::string(uitest::samplePuzzle);
  for (int c = 0; c < 81; ++c) good.snapshotMasks += std::to_string(grid.candidateMask[c]) + ",";
  ASSERT_TRUE(nivora::readSnapshot(good));

  auto with = [&](auto change) {
    nivora::SnapshotRecord r = good;
    change(r);
    return r;
  };
  // Seven changes: a grid one character short, a '.' in the grid, the final comma removed, an 82nd
  // mask, a leading 'x', a first mask of 2047, and an empty first mask.
  const std::vector<nivora::SnapshotRecord> bad = {
      with([](auto& r) { r.snapshotGrid.pop_back(); }),
      with([](auto& r) { r.snapshotGrid[5] = '.'; }),
      with([](auto& r) { r.snapshotMasks.pop_back(); }),
      with([](auto& r) { r.snapshotMasks += "4,"; }),
      with([](auto& r) { r.snapshotMasks.insert(0, "x"); }),
      with([](auto& r) { r.snapshotMasks.replace(0, r.snapshotMasks.find(','), "2047"); }),
      with([](auto& r) { r.snapshotMasks.replace(0, r.snapshotMasks.find(','), ""); }),
  };
  const Shown before = shown();
  for (std::size_t i = 0; i < bad.size(); ++i) {
    EXPECT_FALSE(nivora::readSnapshot(bad[i])) << i;
    model.session.grading.log.snapshots().save(3, bad[i]);
    guide.ritrova(3);
    EXPECT_EQ(shown(), before) << i;
  }
  EXPECT_EQ(light.blocks, 0);
}

TEST_F(ReplayTest, TheLogsDoubleClickReplaysAStepLine) {
  openAndGrade();
  const int line = model.session.grading.log.snapshots().all().begin()->first;
  script({stop()});
  // The log's double-click handler takes the same replay path, so it must reach one wait with the
  // snapshot's digits on the grid.
  nivora::logLineDoubleClicked(model, line);
  EXPECT_EQ(light.blocks, 1);
  EXPECT_EQ(digitsNow(), model.session.grading.log.snapshots().find(line)->snapshotGrid);
}

}  // namespace
}  // namespace guidetest
