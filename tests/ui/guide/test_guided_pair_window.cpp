// A naked pair through the real window: repeated hints up to the pair, its yellow cells and its
// lesson beside the window while it waits, and a screenshot of that moment for a person to look at.
#include <QDir>
#include <QPlainTextEdit>

#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

class GuidedPairWindowTest : public uitest::WindowTest {};

TEST_F(GuidedPairWindowTest, HintsReachANakedPairWhoseLessonShowsBesideTheWaitingWindow) {
  // A level-6 puzzle of the golden logs: its fifth hint is a naked pair.
  uitest::putPuzzleInto(model, "....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..");
  model.mnupencil_Click();
  QImage combined;
  bool pairShown = false;
  for (int hint = 0; hint < 20 && !pairShown; ++hint) {
    LightScript light(window, {});
    light.append([&] {
      if (model.step.techniqueKey != "nakedpair") {
        LightScript::click(window, "Pictgo");
        return;
      }
      pairShown = true;
      const int c1 = model.step.workCell, c2 = model.step.patternCell1;
      EXPECT_EQ(backgroundBox(c1)->palette().color(QPalette::Base), QColor(Qt::yellow));
      EXPECT_EQ(backgroundBox(c2)->palette().color(QPalette::Base), QColor(Qt::yellow));
      EXPECT_EQ(find<QLineEdit>("txthint")->text().left(11), QStringLiteral("NAKED PAIR "));
      light.append([&] {
        QWidget* lesson = explanationWindow();
        ASSERT_NE(lesson, nullptr);
        EXPECT_TRUE(lesson->isVisible());
        const QString text = lesson->findChild<QPlainTextEdit*>(QStringLiteral("Text3"))->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("NAKED PAIR - LEVEL 4"))) << text.toStdString();
        combined = mainWithLesson();
        LightScript::click(window, "Pictgo");
      });
      LightScript::click(window, "Picthelp");
    });
    find<QAction>(QStringLiteral("suggerisci"))->trigger();
  }
  ASSERT_TRUE(pairShown);
  EXPECT_FALSE(explanationWindow()->isVisible());
  ASSERT_FALSE(combined.isNull());
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(combined.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/guided_naked_pair_explained.png")));
}

}  // namespace
}  // namespace guidetest
