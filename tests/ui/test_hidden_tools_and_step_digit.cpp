// The step digit (menu item "Show number", key "numero") and the hidden tools (a double-click on
// the frame shows the "nice loops" button and the continuous-generation key).
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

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

}  // namespace
}  // namespace uitest
