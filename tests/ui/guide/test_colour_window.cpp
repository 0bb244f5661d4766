// A simple-colour step through the real window: the chain and the cells to clean on screen at the
// traffic light, and a screenshot of its explanation in the middle of the chain.
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include "guide/colour_fixtures.h"
#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

class ColourWindowTest : public uitest::WindowTest {
 protected:
  void click(const char* picture) { LightScript::click(window, picture); }
  QLabel* markOf(const char* label, int digit) { return mark(10 * cellNamed(label) + digit); }
};

TEST_F(ColourWindowTest, TheChainIsPaintedOnScreenAndItsExplanationIsCapturedMidChain) {
  putSimpleColoursChain(model);
  model.mnupencil_Click();
  QImage combined;
  QPixmap screen;
  bool checked = false;
  std::vector<std::function<void()>> stages;
  LightScript light(window, {[&] {
                               EXPECT_EQ(background(markOf("r1c1", 1)), QColor(Qt::yellow));
                               EXPECT_EQ(background(markOf("r1c5", 1)), QColor(Qt::green));
                               EXPECT_EQ(background(markOf("r4c1", 1)), QColor(Qt::red));
                               EXPECT_EQ(background(markOf("r4c2", 1)), QColor(Qt::white));
                               click("Picthelp");
                             },
                             [&] { click("Pictgo"); }, [&] { click("Pictgo"); },
                             [&] {
                               // Third chain cell played: r1c1 and r5c5 yellow, r1c5 green, r5c2 not yet.
                               EXPECT_TRUE(explanationWindow()->isVisible());
                               EXPECT_TRUE(explanationText().endsWith(QStringLiteral("r5c5= yellow")));
                               EXPECT_EQ(background(markOf("r5c5", 1)), QColor(Qt::yellow));
                               EXPECT_EQ(background(markOf("r5c2", 1)), QColor(Qt::white));
                               EXPECT_EQ(background(markOf("r4c1", 1)), QColor(Qt::white))
                                   << "the applier's red was reset";
                               combined = mainWithLesson();
                               // On a real display the whole screen, window frames included.
                               if (QGuiApplication::platformName() == QStringLiteral("xcb"))
                                 screen = QGuiApplication::primaryScreen()->grabWindow(0);
                               checked = true;
                               click("Pictgo");
                             },
                             [&] { click("Pictgo"); }, [&] { click("Pictgo"); }});
  find<QAction>("suggerisci")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_FALSE(model.candidate(10 * cellNamed("r4c1") + 1).visible) << "the step was applied";
  ASSERT_FALSE(combined.isNull());
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(combined.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/colour_explanation_mid_chain.png")));
  if (!screen.isNull()) {
    EXPECT_TRUE(screen.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/colour_explanation_screen.png")));
  }
}

}  // namespace
}  // namespace guidetest
