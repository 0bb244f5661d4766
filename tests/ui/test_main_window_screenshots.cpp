// Screenshots of the main window for a person to look at: as started, and holding a puzzle with
// digits entered, pencil marks and painted cells.
#include <QDir>

#include "ui/window_fixture.h"

namespace uitest {
namespace {

QString screenshotPath(const char* name) {
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  return QStringLiteral(NIVORA_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(name));
}

TEST_F(WindowTest, SavesScreenshotsOfTheStartedWindowAndOfAPuzzleWithPencilMarks) {
  const QPixmap started = window.grab();
  ASSERT_FALSE(started.isNull());
  ASSERT_TRUE(started.save(screenshotPath("main_window_started")));

  putPuzzleInto(model, samplePuzzle);
  for (const auto& [cell, digit] : std::vector<std::pair<int, const char*>>{{0, "1"}, {40, "5"}, {80, "6"}}) {
    model.setBoxForeColour(nivora::BoxKind::Text1, cell, nivora::colourWindowText);
    ASSERT_TRUE(model.writeDigitBox(cell, digit));
  }
  model.mnupencil_Click();
  model.colore_Click(0);
  model.Text2_Click(20);
  model.Text2_Click(22);
  model.colore_Click(2);
  model.Text2_Click(60);
  for (int d = 1; d <= 9; ++d) {  // marks coloured as a guided step colours them
    model.setBoxBackColour(nivora::BoxKind::candidate, 10 * 3 + d, nivora::colourGreen);
    model.setBoxBackColour(nivora::BoxKind::candidate, 10 * 5 + d, nivora::colourRed);
  }
  model.setBoxBackColour(nivora::BoxKind::Text2, 3, nivora::colourYellow);
  model.setControlText("txthint", "hint line");
  const QPixmap puzzle = window.grab();
  ASSERT_TRUE(puzzle.save(screenshotPath("main_window_pencil_marks")));
  EXPECT_NE(started.toImage(), puzzle.toImage());

  model.candidate_Click(10 * 4 + 1);  // the digit palette around a cell of the top row
  ASSERT_TRUE(window.grab().save(screenshotPath("main_window_palette")));

  model.Picture1_Click(0);
  model.cmdlan_Click();
  ASSERT_TRUE(window.grab().save(screenshotPath("main_window_italian")));
}

}  // namespace
}  // namespace uitest
