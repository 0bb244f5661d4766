// Explanations of more than one stage, over every technique that has one: the last answer given in
// an explanation decides the step as that answer alone would.
#include <array>
#include <map>
#include <ostream>
#include <vector>

#include "guide/chain_fixtures.h"
#include "guide/colour_fixtures.h"
#include "guide/explained_step.h"
#include "guide/technique_commands.h"
#include "guide/techniques/guided_bug.h"
#include "guide/techniques/guided_chains.h"
#include "guide/techniques/guided_nishio.h"
#include "guide/techniques/guided_pairs.h"
#include "guide/techniques/guided_unique_rectangle.h"

namespace guidetest {
namespace {

// r1c1 and r1c2 hold only 3 and 7: a naked pair of row 1 and block 1, explained in two stages.
void putRowAndBlockPair(nivora::MainWindowModel& model) {
  CandidateGrid(model).set(rc(1, 1), {3, 7}).set(rc(1, 2), {3, 7});
}

// r1c1, r1c4 hold the pair 12; r2c1 and r2c4 hold 5 besides: r2c1 (the roof) or r2c4 takes the 5.
void putTypeTwoRectangle(nivora::MainWindowModel& model) {
  CandidateGrid(model).set(rc(1, 1), {1, 2}).set(rc(1, 4), {1, 2}).set(rc(2, 1), {1, 2, 5}).set(rc(2, 4), {1, 2, 5});
  model.resetCellColours();
}

// r1c1, r1c4 and r2c1 hold the pair 12, r2c4 holds 5 and 7 besides: both leave r2c4.
void putTypeOneRectangle(nivora::MainWindowModel& model) { putRectangle(model, {1, 2, 5, 7}); }

ExplainedStep colourStep(std::string name, std::function<void(nivora::MainWindowModel&)> put) {
  return {std::move(name), std::move(put), [](nivora::GuidedSolving& guide) { runTechniqueCommand(guide, "colori"); }};
}

std::vector<ExplainedStep> multiStageSteps() {
  std::vector<ExplainedStep> steps = {
      appliedStep("naked pair of a row and a block", putRowAndBlockPair, nivora::nakedpair),
      colourStep("simple colours", putSimpleColoursChain),
      colourStep("simple colours contradiction",
                 [](nivora::MainWindowModel& m) {
                   putOpenGrid(m, {{1, 'r', 1, {1, 2}}, {1, 'c', 1, {1, 2}}});
                 }),
      colourStep("X-colours", putXColourEliminations),
      colourStep("X-colours with a placement", putXColourPlacement),
      colourStep("X-colours, start one false", putStartOneFalse),
      colourStep("X-colours, start two false", putStartTwoFalse),
      appliedStep("XY-chain", putChain, nivora::guidedXYChain),
      appliedStep("loop", putLoop, nivora::guidedLoops),
      appliedStep("forcing chain", putNet, nivora::guidedForcingChain),
      appliedStep("Nishio chain", putNet, nivora::guidedNishio),
      appliedStep("unique rectangle type 1", putTypeOneRectangle, nivora::guidedUniqueRectangle),
      appliedStep("unique rectangle type 2", putTypeTwoRectangle, nivora::guidedUniqueRectangle),
      appliedStep("BUG", putGrave, nivora::guidedBug),
  };
  for (ExplainedStep& k : explainedFishAndWingSteps()) steps.push_back(std::move(k));
  return steps;
}

// What a step leaves once it has ended.
struct StepEnd {
  std::string hint;
  std::array<std::int32_t, 81> masks{};
  std::array<int, 81> digits{};
  bool stepFound = false;
  friend bool operator==(const StepEnd&, const StepEnd&) = default;
};

std::ostream& operator<<(std::ostream& os, const StepEnd& e) {
  os << "hint \"" << e.hint << "\", stepFound " << e.stepFound << ", grid ";
  for (int c = 0; c < 81; ++c) {
    if (e.digits[c] != 0) {
      os << e.digits[c];
      continue;
    }
    os << '[';
    for (int d = 1; d <= 9; ++d)
      if (e.masks[c] & nivora::digitBit[d]) os << d;
    os << ']';
  }
  return os;
}

class ExplanationStageTest : public GuideTest {
 protected:
  void put(const ExplainedStep& k) {
    k.put(model);
    model.resetCellColours();
    model.setControlText("txthint", "");
    frmactivity.shownText.clear();
  }
  StepEnd end() const {
    StepEnd e{model.control("txthint").text, {}, {}, grid.stepFound};
    for (int c = 0; c < 81; ++c) {
      e.masks[c] = grid.candidateMask[c];
      e.digits[c] = grid.cellValue[c];
    }
    return e;
  }

  // Runs the step with explain at its light, then answers the explanation's stages with what
  // `answer` gives for the stage's number (1 for the first). Returns the text of each stage.
  std::vector<std::string> explainStages(const ExplainedStep& k,
                                         const std::function<std::function<void()>(int)>& answer) {
    constexpr int enoughStages = 80;
    std::vector<std::string> stages;
    light.script.push_back(explain());
    for (int stage = 1; stage <= enoughStages; ++stage)
      light.script.push_back(then([this, &stages] { stages.push_back(frmactivity.shownText); }, answer(stage)));
    k.run(guide);
    EXPECT_LT(stages.size(), static_cast<std::size_t>(enoughStages)) << "the explanation never ended";
    light.script.clear();
    return stages;
  }
};

TEST_F(ExplanationStageTest, TheLastAnswerGivenInAnExplanationDecidesTheStepAsThatAnswerAloneWould) {
  for (const ExplainedStep& k : multiStageSteps()) {
    SCOPED_TRACE(k.name);
    // The step answered at its own light, without an explanation.
    std::map<bool, StepEnd> plain;
    for (const bool go_ : {true, false}) {
      put(k);
      // The same answer for a later wait of the step (the X-colours' placements wait again).
      script({go_ ? go() : stop(), go_ ? go() : stop()});
      k.run(guide);
      ASSERT_LT(light.script.size(), 2u) << "the step was not shown";
      light.script.clear();
      plain[go_] = end();
    }
    ASSERT_NE(plain[true], plain[false]);
    for (const bool firstGo : {true, false})
      for (const bool lastGo : {true, false}) {
        SCOPED_TRACE(std::string(firstGo ? "go" : "stop") + (lastGo ? " then go" : " then stop"));
        put(k);
        bool lastGiven = false;
        const std::vector<std::string> stages = explainStages(k, [&](int stage) {
          const bool go_ = stage == 1 ? firstGo : lastGo;
          return [&lastGiven, go_, answer = go_ ? go() : stop()] {
            lastGiven = go_;
            answer();
          };
        });
        // The Nishio explanation ends on stop; every other one has its stages whatever the answers.
        if (firstGo) {
          EXPECT_GE(stages.size(), 2u);
        }
        EXPECT_EQ(end(), plain[lastGiven]);
      }
  }
}

}  // namespace
}  // namespace guidetest
