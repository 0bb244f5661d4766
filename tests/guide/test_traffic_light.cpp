// The show-wait-apply cycle at the traffic light: the answers, waits that nest and end together,
// commands run inside a wait, and a step that ends without an answer because its puzzle was
// replaced or the window closed.
#include "guide/guide_fixture.h"

namespace guidetest {
namespace {

TEST_F(GuideTest, TheAnswerDecidesTheStepAndTheLightsShowOnlyWhileItWaits) {
  struct Case {
    const char* name;
    std::vector<std::function<void()>> answers;
    bool placed;
    int waits;
    std::uint8_t lightState;
  };
  const std::vector<Case> cases = {
      {"go", {go()}, true, 1, 1},
      {"stop", {stop()}, false, 1, 2},
      {"explain, then go", {explain(), go()}, true, 2, 1},
      {"explain, then stop", {explain(), stop()}, false, 2, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    putFixture(Fixture::cell);
    light.blocks = 0;
    for (const auto& a : k.answers) light.script.push_back(a);
    guide.mnuposition_Click();
    EXPECT_EQ(light.blocks, k.waits);
    EXPECT_EQ(grid.cellValue[40], k.placed ? 5 : 0);
    EXPECT_EQ(guide.step().lightState, k.lightState);
    EXPECT_EQ(guide.pendingWaits(), 0);
    for (const char* picture : {"Pictgo", "Pictalt", "Picthelp"}) EXPECT_FALSE(model.control(picture).visible);
    EXPECT_FALSE(frmactivity.shown);
  }
}

TEST_F(GuideTest, AGoOrStopClickOutsideAWaitOnlySetsTheAnswer) {
  guide.Pictgo_Click();
  EXPECT_EQ(guide.step().lightState, 1);
  guide.Pictalt_Click();
  EXPECT_EQ(guide.step().lightState, 2);
  EXPECT_EQ(light.wakes, 0);
  EXPECT_FALSE(model.goLightVisible());
}

TEST_F(GuideTest, OneClickEndsEveryNestedWait) {
  // The explainer's wait in the step's; then a hint command chosen from the menu inside the
  // explainer's wait adds a third: one go answers all three.
  putFixture(Fixture::block);
  script({explain(),
          [&] {
            EXPECT_EQ(guide.pendingWaits(), 2);
            model.guided().mnuposition_Click();
          },
          then([&] { EXPECT_EQ(guide.pendingWaits(), 3); }, go())});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 3);
  EXPECT_EQ(guide.pendingWaits(), 0);
  EXPECT_EQ(grid.cellValue[10], 5);
  EXPECT_EQ(model.Text1(10).text, "5");
  EXPECT_FALSE(frmactivity.shown);
  EXPECT_FALSE(model.goLightVisible());
}

TEST_F(GuideTest, CommandsRunInsideTheWaitExceptTheRefusedToolbarKeys) {
  putFixture(Fixture::block);
  script({[&] {
            model.Toolbar1_ButtonClick("suggerisci");  // refused: no nested wait
            model.Toolbar2_ButtonClick("undo");
            EXPECT_EQ(messages.shown, std::vector<std::string>(2, "to proceed, click on green traffic light"));
            model.cmdlan_Click();  // the language switch runs
            model.Toolbar1_ButtonClick("pencil");
            EXPECT_TRUE(model.pencilMarksShown());
            // The user fills the cell himself, then asks for a hint from the menu: nothing is left
            // to show, and the pending step gets its own fields back.
            ASSERT_TRUE(model.writeDigitBox(10, "5"));
            model.guided().mnuposition_Click();
            EXPECT_EQ(guide.step().techniqueKey, "findSingleInBlock");
            EXPECT_EQ(guide.step().workCell, 10);
          },
          explain(),
          then([&] { EXPECT_EQ(frmactivity.caption, "Spiegazioni- Clik sul semaforo verde per procedere"); }, go())});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 3);
  EXPECT_EQ(grid.cellValue[10], 5);
  EXPECT_EQ(grid.filledCount, 3);
  EXPECT_EQ(frmactivity.shownText.substr(0, 25), "HIDDEN SINGLE nel settore");
}

TEST_F(GuideTest, ANewPuzzleAbandonsThePendingStepWhichIsNeverAppliedToIt) {
  putFixture(Fixture::block);
  script({explain(),
          [&] {
            model.clearGrid();
            uitest::putPuzzleInto(model, uitest::samplePuzzle);
          },
          // Nothing of the old step may wait again: a further wait would take this go.
          go()});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 2);
  EXPECT_EQ(guide.step().lightState, 2);
  EXPECT_EQ(guide.pendingWaits(), 0);
  EXPECT_EQ(grid.cellValue[10], 0);
  EXPECT_EQ(model.Text1(10).text, "");
  EXPECT_FALSE(model.goLightVisible());
  light.script.clear();

  // The new puzzle's own steps wait and apply as usual.
  script({then([&] { EXPECT_EQ(guide.pendingWaits(), 1); }, go())});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 3);
  EXPECT_EQ(grid.filledCount, 29) << "the sample's 28 givens and the single";
}

TEST_F(GuideTest, AStepStartedInsideAWaitAfterTheGridWasReplacedIsTheNewPuzzlesOwn) {
  putFixture(Fixture::block);  // its single: 5 at r2c2
  script({[&] {
            model.clearGrid();
            putFixture(Fixture::cell);
            model.guided().mnuposition_Click();  // the new puzzle's single, nested in the old one's handler
          },
          then([&] { EXPECT_EQ(guide.step().techniqueKey, "findSingleInCell"); }, go())});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 2);
  EXPECT_EQ(grid.cellValue[40], 5) << "the new single, answered go, is placed";
  EXPECT_EQ(model.Text1(40).text, "5");
  EXPECT_EQ(model.Text1(10).text, "") << "and nothing of the abandoned one";
  EXPECT_EQ(guide.step().lightState, 2) << "whose wait ended as stopped";
  EXPECT_EQ(grid.filledCount, 8);
}

TEST_F(GuideTest, ClosingTheWindowEndsEveryWaitWithStopAndNoWaitStartsAfter) {
  putFixture(Fixture::cell);
  script({explain(), [&] {
            model.Form_Unload();
            guide.endProgram();
          }});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks, 2);
  EXPECT_EQ(grid.cellValue[40], 0);
  EXPECT_EQ(guide.step().lightState, 2);

  guide.step().lightState = 0;
  guide.aspetta();
  EXPECT_EQ(light.blocks, 2);
  EXPECT_EQ(guide.step().lightState, 2);
  EXPECT_FALSE(model.goLightVisible());
}

}  // namespace
}  // namespace guidetest
