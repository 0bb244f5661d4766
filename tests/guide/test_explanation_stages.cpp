// Explanations of more than one stage, over every technique that has one: the last answer given in
// an explanation decides the step as that answer alone would, each stage is written in the
// language in force at that stage, and an explanation names the digits of its step as the step
// was announced, whatever the user does to the pattern's cells during the wait.
#include <algorithm>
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

StepCase colourStep(std::string name, std::function<void(nivora::MainWindowModel&)> put) {
  return {std::move(name), std::move(put), [](nivora::GuidedSolving& guide) { runTechniqueCommand(guide, "colori"); }};
}

std::vector<StepCase> multiStageSteps() {
  std::vector<StepCase> steps = {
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
  for (StepCase& k : explainedFishAndWingSteps()) steps.push_back(std::move(k));
  return steps;
}

StepCase stepNamed(const std::string& name) {
  const std::vector<StepCase> steps = multiStageSteps();
  const auto k = std::find_if(steps.begin(), steps.end(), [&name](const StepCase& s) { return s.name == name; });
  EXPECT_NE(k, steps.end()) << name;
  return k == steps.end() ? StepCase{} : *k;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  lines.push_back(text.substr(from));
  return lines;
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
  StepEnd end() const {
    StepEnd e{model.control("txthint").text, {}, {}, grid.stepFound};
    for (int c = 0; c < 81; ++c) {
      e.masks[c] = grid.candidateMask[c];
      e.digits[c] = grid.cellValue[c];
    }
    return e;
  }

  // Runs the step with explain at its light (after `atTheLight`, when given), then answers the
  // explanation's stages with what `answer` gives for the stage's number (1 for the first).
  // Returns the text of each stage.
  std::vector<std::string> explainStages(
      const StepCase& k, const std::function<std::function<void()>(int)>& answer,
      const std::function<void()>& atTheLight = [] {}) {
    constexpr int enoughStages = 80;
    std::vector<std::string> stages;
    light.script.push_back(then(atTheLight, explain()));
    for (int stage = 1; stage <= enoughStages; ++stage)
      light.script.push_back(then([this, &stages] { stages.push_back(frmactivity.shownText); }, answer(stage)));
    k.run(guide);
    EXPECT_LT(stages.size(), static_cast<std::size_t>(enoughStages)) << "the explanation never ended";
    light.script.clear();
    return stages;
  }
};

TEST_F(ExplanationStageTest, TheLastAnswerGivenInAnExplanationDecidesTheStepAsThatAnswerAloneWould) {
  for (const StepCase& k : multiStageSteps()) {
    SCOPED_TRACE(k.name);
    // The step answered at its own light, without an explanation.
    std::map<bool, StepEnd> plain;
    for (const bool go_ : {true, false}) {
      putStep(k);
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
        putStep(k);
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

TEST_F(ExplanationStageTest, EachStageIsWrittenInTheLanguageInForceAtThatStage) {
  for (const StepCase& k : multiStageSteps()) {
    for (const bool toItalian : {true, false}) {
      SCOPED_TRACE(k.name + (toItalian ? ", English then Italian" : ", Italian then English"));
      // The explanation wholly in the second language.
      setLanguage(toItalian);
      putStep(k);
      const std::vector<std::string> wholly = explainStages(k, [this](int) { return go(); });
      ASSERT_GE(wholly.size(), 2u);
      // The language switched while the first stage waits.
      setLanguage(!toItalian);
      putStep(k);
      const std::vector<std::string> switched = explainStages(
          k, [this](int stage) { return stage == 1 ? then([this] { model.cmdlan_Click(); }, go()) : go(); });
      ASSERT_GE(switched.size(), 2u);
      // The first stage keeps its language; what the second stage adds is all in the new one.
      ASSERT_TRUE(switched[1].starts_with(switched[0]));
      ASSERT_TRUE(wholly[1].starts_with(wholly[0]));
      EXPECT_NE(switched[0], wholly[0]);
      EXPECT_EQ(switched[1].substr(switched[0].size()), wholly[1].substr(wholly[0].size()));
    }
  }
}

// A change to a cell of the pattern during the step's wait, before explain.
struct CellChange {
  const char* name;
  void (*make)(nivora::MainWindowModel&, int cell, const std::string& digits);
};

void pickFromPalette(nivora::MainWindowModel& model, int cell, const std::string& digits) {
  const int d = digits[0] - '0';
  model.candidate_Click(10 * cell + d);
  model.Picture1_Click(d);
  ASSERT_EQ(model.grid().cellValue[cell], d);
}

void editPencilMarks(nivora::MainWindowModel& model, int cell, const std::string& digits) {
  model.mnuedit_Click();
  model.Text2_Change(cell, digits);
  model.mnuedit_Click();
  ASSERT_EQ(model.grid().candidateText[cell], digits);
}

TEST_F(ExplanationStageTest, AnExplanationNamesTheDigitsOfItsStepAsItWasAnnounced) {
  struct Case {
    StepCase step;
    CellChange change;
    int cell;
    std::string digits;              // picked, or written as the cell's pencil marks
    std::vector<std::string> lines;  // lines of the explanation's last stage
  };
  const CellChange palette{"a palette pick", pickFromPalette};
  const CellChange pencil{"a pencil-mark edit", editPencilMarks};
  const StepCase pair = stepNamed("naked pair of a row and a block");
  const std::vector<std::string> pairLines = {
      "contain only 37", "therefore in the row 1 the numbers 3 e 7 are forced in one of the two yellow cells",
      "therefore in the block 1 the numbers 3 e 7 are forced in one of the two yellow cells"};
  // r1c1 (12) is the pivot, r2c2 (13) wing 1 and r1c5 (23) wing 2.
  const StepCase wing = stepNamed("XY-wing, wing 2 on the pivot's row (English)");
  const std::vector<Case> cases = {
      {pair, palette, rc(1, 1), "3", pairLines},
      {pair, pencil, rc(1, 1), "478", pairLines},
      {stepNamed("unique rectangle type 1"),
       palette,
       rc(1, 1),
       "1",
       {"UNIQUE RECTANGLE 12 in r1c1, r1c4, r2c1, r2c4", "if r2c4 is 12, the puzzle would admit two solutions",
        "we can, therefore, delete 12 from r2c4"}},
      {stepNamed("unique rectangle type 2"),
       palette,
       rc(1, 1),
       "1",
       {"UNIQUE RECTANGLE type 2, 12 in r1c1, r1c4, r2c1, r2c4",
        "to avoid an unique rectangle, either r2c1 or r2c4 must contain 5",
        "we can, therefore, delete 5 from red cells"}},
      {wing,
       palette,
       rc(2, 2),
       "3",
       {"if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r2c2", "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r1c5"}},
      {wing,
       pencil,
       rc(2, 2),
       "3",
       {"if (XY-blue) r1c1 = 1 then Z=3 in (yellow) r2c2", "if (XY-blue) r1c1 = 2 then Z=3 in (yellow) r1c5"}},
  };
  setLanguage(false);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.step.name + " after " + k.change.name + " in " + nivora::cellLabel(k.cell));
    putStep(k.step);
    const std::vector<std::string> stages = explainStages(
        k.step, [this](int) { return stop(); }, [&] { k.change.make(model, k.cell, k.digits); });
    ASSERT_FALSE(stages.empty());
    const std::vector<std::string> shown = linesOf(stages.back());
    for (const std::string& line : k.lines)
      EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << "\n in:\n" << stages.back();
  }
}

}  // namespace
}  // namespace guidetest
