// The explain picture: the explanation window is captioned in the language in force and placed at
// every click, then the explainer of the pending step's key runs inside the step's wait.
#include <algorithm>

#include "guide/guide_fixture.h"
#include "guide/technique_table.h"
#include "guide/techniques/singles_explainers.h"

namespace guidetest {
namespace {

// The first step is explained in English. The answer after explain records the caption, switches
// the language with cmdlan_Click, and then clicks Pictgo_Click itself rather than using a scripted
// answer. The second step is explained after that switch, so its caption has to come out in
// Italian.
TEST_F(GuideTest, EveryClickCaptionsAndPlacesTheWindowInTheLanguageInForce) {
  putFixture(Fixture::cell);
  // Gets one caption for each explain click. Each is read at the wait that follows the click,
  // after the window has been captioned.
  std::vector<std::string> captions;
  script({explain(), [&] {
            captions.push_back(frmactivity.caption);
            model.cmdlan_Click();
            guide.Pictgo_Click();
          }});
  guide.mnuposition_Click();
  // A new fixture is put for the second step. The language chosen during the first step is still
  // in force, because nothing switches it back.
  putFixture(Fixture::row);
  script({explain(), then([&] { captions.push_back(frmactivity.caption); }, go())});
  guide.mnuposition_Click();
  // The order shows that the caption follows the language at the moment of the click: English
  // before cmdlan_Click, Italian after it.
  EXPECT_EQ(captions, (std::vector<std::string>{"Explanations - Clik on green traffic lights to proceed",
                                                "Spiegazioni- Clik sul semaforo verde per procedere"}));
  // The window is placed once for each explain click, counted over both steps.
  EXPECT_EQ(frmactivity.placements, 2);
}

// A step with no explainer still gets its window caption. The window is not shown, it gets no
// text, no nested wait is opened, and the same wait blocks again for the next answer.
TEST_F(GuideTest, TheLastDigitHasNoExplainerTheWindowIsOnlyCaptionedAndTheWaitGoesOn) {
  std::string text = solvedGrid();
  // Blanking the first cell of a solved grid leaves a single empty cell, and the step has to put 1
  // there.
  text[0] = '0';
  uitest::putPuzzleInto(model, text);
  script({explain(), then(
                         [&] {
                           // There is still one pending wait, so explain did not open a wait of
                           // its own inside the step's wait.
                           EXPECT_EQ(guide.pendingWaits(), 1);
                           EXPECT_FALSE(frmactivity.shown);
                           EXPECT_EQ(frmactivity.caption, "Explanations - Clik on green traffic lights to proceed");
                           EXPECT_EQ(frmactivity.shownText, "");
                         },
                         go())});
  guide.mnuposition_Click();
  // There are two blocks of the same wait: the first is answered by explain and the second by the
  // checking callback followed by go.
  EXPECT_EQ(light.blocks, 2);
  // Go at the second block places the missing digit.
  EXPECT_EQ(grid.cellValue[0], 1);
}

// Each explain click during the lesson opens a further nested wait. After two clicks there are
// three pending waits, the step's own and one per click, and the window has been placed twice.
TEST_F(GuideTest, ASecondExplainClickDuringTheLessonExplainsTheSameStepAgainNested) {
  putFixture(Fixture::column);
  script({explain(), explain(),
          then(
              [&] {
                EXPECT_EQ(guide.pendingWaits(), 3);
                EXPECT_EQ(frmactivity.placements, 2);
              },
              go())});
  guide.mnuposition_Click();
  // There is one block for each scripted answer. The final go places 5 in index 40, which is r5c5,
  // and the window is hidden afterwards.
  EXPECT_EQ(light.blocks, 3);
  EXPECT_EQ(grid.cellValue[40], 5);
  EXPECT_FALSE(frmactivity.shown);
}

// The applier list is compared in its exact order, and duplicates count: "colors" appears twice,
// giving 18 entries. The explainer keys are compared as sorted sets, which adds the four singles
// keys to the applier keys for 21 in all.
TEST(TechniqueTable, TheEngineTriesTheAppliersInItsOrderAndEveryExplainedKeyIsListed) {
  std::vector<std::string> keys;
  for (const nivora::EngineApplier& a : nivora::engineAppliers()) keys.emplace_back(a.key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"intersections", "nakedpair", "hiddenpair", "findtriple", "findquad",
                                      "findxywing", "findxyzwing", "findxwing", "findswordfish", "findjellyfish",
                                      "colors", "colors", "ur", "bug", "xychain", "links", "xlinks", "impossible"}));
  std::vector<std::string> explained;
  for (const nivora::KeyExplainer& e : nivora::keyExplainers()) explained.emplace_back(e.key);
  // Sorting both sides ignores the order of the table, but duplicates still count, so a key listed
  // twice among the explainers would fail the test.
  std::sort(explained.begin(), explained.end());
  std::vector<std::string> expected = {"findSingleInBlock",
                                       "findSingleInRow",
                                       "findSingleInColumn",
                                       "findSingleInCell",
                                       "intersections",
                                       "nakedpair",
                                       "hiddenpair",
                                       "findtriple",
                                       "findquad",
                                       "findxywing",
                                       "findxyzwing",
                                       "findxwing",
                                       "findswordfish",
                                       "findjellyfish",
                                       "colors",
                                       "impossible",
                                       "xychain",
                                       "links",
                                       "xlinks",
                                       "ur",
                                       "bug"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(explained, expected);
  // A key that has no entry in the table gives nullptr.
  EXPECT_EQ(nivora::explainerFor("findOneMissing"), nullptr);
  EXPECT_EQ(nivora::explainerFor("findsingleinblock"), nullptr) << "keys are compared exactly";
  // A found key gives the address of its explainer function.
  EXPECT_EQ(nivora::explainerFor("findSingleInCell"), &nivora::explainSingleInCell);
}

}  // namespace
}  // namespace guidetest
