// The step digit (menu item "Show number", key "numero") and the hidden tools (a double-click on
// the frame shows the "nice loops" button and the continuous-generation key).
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "model/grid_geometry.h"
#include "model/model_fixture.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

using StepDigitTest = ModelTest;

TEST_F(StepDigitTest, ShowNumberTogglesTheStepDigitAndItsCheckMarkAndRunsWhileGoShows) {
  EXPECT_FALSE(model.control("Text5").visible);
  EXPECT_FALSE(model.control("Label3").visible);
  model.mnunumber_Click();
  EXPECT_TRUE(model.control("Text5").visible);
  EXPECT_TRUE(model.control("Label3").visible);
  EXPECT_TRUE(model.control("mnunumber").checked);

  // The key is not refused while a step waits at the green light.
  model.setControlVisible("Pictgo", true);
  model.Toolbar1_ButtonClick("numero");
  EXPECT_FALSE(model.control("Text5").visible);
  EXPECT_FALSE(model.control("Label3").visible);
  EXPECT_FALSE(model.control("mnunumber").checked);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(StepDigitTest, AFrameDoubleClickShowsAndHidesTheHiddenTools) {
  ASSERT_FALSE(model.control("cmdnice").visible);
  ASSERT_FALSE(model.control("continuo").visible);
  model.Frame1_DblClick();
  EXPECT_TRUE(model.control("cmdnice").visible);
  EXPECT_TRUE(model.control("continuo").visible);
  model.Frame1_DblClick();
  EXPECT_FALSE(model.control("cmdnice").visible);
  EXPECT_FALSE(model.control("continuo").visible);
}

TEST_F(WindowTest, DoubleClickingTheFrameRevealsTheContinuousGenerationKey) {
  auto* continuo = window.findChild<QAction*>(QStringLiteral("continuo"));
  ASSERT_NE(continuo, nullptr);
  EXPECT_FALSE(continuo->isVisible());
  QTest::mouseDClick(find(QStringLiteral("Frame1")), Qt::LeftButton, {}, QPoint(200, 360));
  EXPECT_TRUE(continuo->isVisible());
  EXPECT_TRUE(shown(find(QStringLiteral("cmdnice"))));
}

// The "nice loops" button restyles every pencil mark: its digit on yellow (odd) or green (even), 13
// pixels apart instead of 12, in front of the digit boxes; the next redraw of the marks hides the
// non-candidates again but keeps the style.
TEST_F(WindowTest, TheNiceLoopsButtonRestylesEveryPencilMarkAndARedrawKeepsTheStyle) {
  putPuzzleInto(model, samplePuzzle);
  QTest::mouseDClick(find(QStringLiteral("Frame1")), Qt::LeftButton, {}, QPoint(200, 360));
  auto* nice = find<QPushButton>(QStringLiteral("cmdnice"));
  ASSERT_TRUE(shown(nice));
  const QPoint designed = mark(405)->pos();
  QTest::mouseClick(nice, Qt::LeftButton);

  struct Case {
    int cell;
    int digit;
    QColor back;
    int column;  // of the mark in its cell's 3 x 3 square
    int row;
  };
  const Case cases[] = {{0, 1, QColor(255, 255, 0), 0, 0},  {0, 2, QColor(0, 255, 0), 1, 0},
                        {40, 5, QColor(255, 255, 0), 1, 1}, {40, 6, QColor(0, 255, 0), 2, 1},
                        {80, 9, QColor(255, 255, 0), 2, 2}, {1, 8, QColor(0, 255, 0), 1, 2}};  // a given's cell
  for (const Case& k : cases) {
    SCOPED_TRACE(10 * k.cell + k.digit);
    QLabel* m = mark(10 * k.cell + k.digit);
    EXPECT_TRUE(shown(m));
    EXPECT_EQ(m->text(), QString::number(k.digit));
    EXPECT_EQ(m->palette().color(QPalette::Window), k.back);
    EXPECT_TRUE(m->autoFillBackground());
    const QPoint origin = mark(10 * k.cell + 1)->pos();
    const double scale = static_cast<double>(digitBox(0)->width()) / nivora::cellSize;
    EXPECT_NEAR(m->x() - origin.x(), 13 * k.column * scale, 1.0);
    EXPECT_NEAR(m->y() - origin.y(), 13 * k.row * scale, 1.0);
    // In front of the cell's digit box.
    const QObjectList& order = m->parentWidget()->children();
    EXPECT_GT(order.indexOf(m), order.indexOf(digitBox(k.cell)));
  }
  EXPECT_NE(mark(405)->pos(), designed);

  model.updatetext2();
  for (int c : {0, 1, 40}) {
    SCOPED_TRACE(c);
    EXPECT_EQ(marksOnScreen(c), grid.candidateText[c]);
    for (int d = 1; d <= 9; ++d)
      EXPECT_EQ(mark(10 * c + d)->palette().color(QPalette::Window), d % 2 ? QColor(255, 255, 0) : QColor(0, 255, 0));
  }
}

}  // namespace
}  // namespace uitest
