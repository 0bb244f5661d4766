// Guided X-wing, swordfish, jellyfish, XY-wing and XYZ-wing through the scripted traffic light:
// what each shows at its wait, what go deletes and in which order, what stop leaves, and the two
// stages of each explanation word for word, whatever the answer at each stage.
#include "guide/deleting_step_case.h"

namespace guidetest {
namespace {

std::vector<DeletingStepCase> allCases() {
  std::vector<DeletingStepCase> all = fishStepCases();
  for (DeletingStepCase& k : wingStepCases()) all.push_back(std::move(k));
  return all;
}

class GuidedDeletingStepTest : public GuideTest {
 protected:
  void put(const DeletingStepCase& k) {
    if (k.italian != (grid.language == nivora::italian)) model.cmdlan_Click();
    model.resetCellColours();
    model.setControlText("txthint", "before");
    model.setControlText("Text5", "");
    CandidateGrid g(model);
    k.put(g);
    guide.step().stepDigit = 9;  // what an earlier step left
    masksBefore = grid.candidateMask;
  }
  void run(const DeletingStepCase& k) {
    guide.runGuidedCommand([&] { k.applier(guide); });
  }

  void expectAnnounced(const DeletingStepCase& k) {
    EXPECT_EQ(guide.step().techniqueKey, k.key);
    EXPECT_TRUE(grid.stepFound);
    EXPECT_EQ(model.control("txthint").text, k.header);
    EXPECT_EQ(model.control("Text5").text, k.text5);
    EXPECT_EQ(guide.step().stepDigit, k.stepDigit);
    EXPECT_EQ(paintedBoxes(model), k.announced);
    EXPECT_FALSE(frmactivity.shown);
  }
  // After go: the digit gone from exactly the listed cells, each named once and in order.
  void expectApplied(const DeletingStepCase& k) {
    EXPECT_EQ(model.control("txthint").text, deletionHint(k.italian, k.digit, k.deletions));
    const std::vector<int> deleted = cellsAt(k.deletions);
    for (int c = 0; c < 81; ++c) {
      const bool gone = std::find(deleted.begin(), deleted.end(), c) != deleted.end();
      EXPECT_EQ(grid.candidateMask[c], gone ? masksBefore[c] & ~nivora::digitBit[k.digit] : masksBefore[c])
          << nivora::cellLabel(c);
      if (gone) {
        EXPECT_FALSE(model.candidate(10 * c + k.digit).visible) << nivora::cellLabel(c);
      }
    }
    EXPECT_EQ(paintedBoxes(model), Painted{});
    EXPECT_TRUE(grid.stepFound);
  }
  // After stop: nothing deleted, the header kept, a found step all the same.
  void expectStopped(const DeletingStepCase& k) {
    EXPECT_EQ(grid.candidateMask, masksBefore);
    EXPECT_EQ(model.control("txthint").text, k.header);
    EXPECT_EQ(paintedBoxes(model), k.afterStop);
    EXPECT_TRUE(grid.stepFound);
  }

  decltype(nivora::GridState::candidateMask) masksBefore{};
};

TEST_F(GuidedDeletingStepTest, GoShowsThePatternThenDeletesTheDigitInTheStepsOrder) {
  for (const DeletingStepCase& k : allCases()) {
    SCOPED_TRACE(k.name);
    put(k);
    script({then([&] { expectAnnounced(k); }, go())});
    run(k);
    expectApplied(k);
  }
}

TEST_F(GuidedDeletingStepTest, StopDeletesNothingAndCountsAsAFoundStep) {
  for (const DeletingStepCase& k : allCases()) {
    SCOPED_TRACE(k.name);
    put(k);
    script({then([&] { expectAnnounced(k); }, stop())});
    run(k);
    expectStopped(k);
  }
}

TEST_F(GuidedDeletingStepTest, ExplanationPlaysTwoStagesAndItsLastAnswerDecidesTheStep) {
  struct Answers {
    bool firstGo;
    bool lastGo;
  };
  for (const Answers a : {Answers{false, true}, Answers{true, false}, Answers{false, false}, Answers{true, true}}) {
    for (const DeletingStepCase& k : allCases()) {
      SCOPED_TRACE(k.name + (a.firstGo ? ", go" : ", stop") + (a.lastGo ? " then go" : " then stop"));
      put(k);
      script({explain(),
              then(
                  [&] {
                    EXPECT_EQ(frmactivity.shownText, k.explanation1);
                    EXPECT_TRUE(frmactivity.shown);
                    EXPECT_EQ(paintedBoxes(model), k.explained1);
                  },
                  a.firstGo ? go() : stop()),
              then(
                  [&] {
                    EXPECT_EQ(frmactivity.shownText, k.explanation2);
                    EXPECT_TRUE(frmactivity.shown);
                    EXPECT_EQ(paintedBoxes(model), k.explained2);
                  },
                  a.lastGo ? go() : stop())});
      run(k);
      EXPECT_TRUE(light.script.empty());
      EXPECT_FALSE(frmactivity.shown);
      if (a.lastGo)
        expectApplied(k);
      else
        expectStopped(k);
    }
  }
}

TEST_F(GuidedDeletingStepTest, WithoutAPatternNothingIsShownOrChanged) {
  for (const DeletingStepCase& k : allCases()) {
    SCOPED_TRACE(k.name);
    put(k);
    CandidateGrid open(model);  // every candidate open again
    masksBefore = grid.candidateMask;
    grid.stepFound = true;
    run(k);
    EXPECT_EQ(guide.step().techniqueKey, k.key);
    EXPECT_EQ(guide.step().houseKind, "");
    EXPECT_FALSE(grid.stepFound);
    EXPECT_EQ(grid.candidateMask, masksBefore);
    EXPECT_EQ(model.control("txthint").text, "before");
    EXPECT_EQ(model.control("Text5").text, "");
    EXPECT_EQ(paintedBoxes(model), Painted{});
  }
  EXPECT_EQ(light.blocks, 0);
}

// The hint command reaches the X-wing and the XY-wing through the engine's table, and the explain
// picture their explanations by their keys.
TEST_F(GuidedDeletingStepTest, HintCommandReachesTheStepAndItsExplanation) {
  for (const std::vector<DeletingStepCase>& family : {fishStepCases(), wingStepCases()}) {
    const DeletingStepCase& k = family.front();
    SCOPED_TRACE(k.name);
    put(k);
    script({explain(), go(), then([&] { EXPECT_EQ(frmactivity.shownText, k.explanation2); }, go())});
    guide.mnuposition_Click();
    EXPECT_EQ(guide.step().techniqueKey, k.key);
    expectApplied(k);
  }
}

}  // namespace
}  // namespace guidetest
