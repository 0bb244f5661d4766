// An X-wing and an XY-wing through the real window on the offscreen platform: the hint key shows
// the step, the explain picture opens its lesson, the marks on screen take the step's colours, and
// go takes the digit off the screen. Screenshots of each step with its lesson open are saved for a
// person to look at.
#include <QDir>

#include "guide/deleting_step_case.h"
#include "ui/guide/light_script.h"
#include "ui/window_fixture.h"

namespace guidetest {
namespace {

using GuidedPatternWindowTest = uitest::WindowTest;

TEST_F(GuidedPatternWindowTest, HintKeyShowsTheStepItsLessonColoursTheMarksAndGoTakesTheDigitOff) {
  for (const auto& [family, shot] :
       {std::pair{fishStepCases(), "guided_xwing_explained"}, std::pair{wingStepCases(), "guided_xywing_explained"}}) {
    const DeletingStepCase& k = family.front();
    SCOPED_TRACE(k.name);
    CandidateGrid g(model);
    k.put(g);
    if (!model.pencilMarksShown()) model.mnupencil_Click();
    QImage combined;
    LightScript light(window,
                      {[&] { LightScript::click(window, "Picthelp"); }, [&] { LightScript::click(window, "Pictgo"); },
                       [&] {
                         for (const auto& [box, colour] : k.explained2.marks) {
                           EXPECT_EQ(background(mark(box)).rgb() & 0xFFFFFF,
                                     QColor(colour & 0xFF, (colour >> 8) & 0xFF, colour >> 16).rgb() & 0xFFFFFF)
                               << box;
                         }
                         EXPECT_TRUE(explanationWindow()->isVisible());
                         combined = mainWithLesson();
                         LightScript::click(window, "Pictgo");
                       }});
    find<QAction>(QStringLiteral("suggerisci"))->trigger();
    ASSERT_FALSE(combined.isNull());
    EXPECT_FALSE(explanationWindow()->isVisible());
    EXPECT_EQ(find<QLineEdit>("txthint")->text().toStdString(), deletionHint(false, k.digit, k.deletions));
    for (int c : cellsAt(k.deletions)) EXPECT_FALSE(shown(mark(10 * c + k.digit))) << c;
    QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
    EXPECT_TRUE(combined.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(shot))));
  }
}

}  // namespace
}  // namespace guidetest
