// A step that waits at the traffic light meets, at go, the grid as the player left it: each of its
// placements and deletions is checked against that grid, the marks are refreshed whatever was left
// to change, and a step of which nothing is left says so in the hint. One table over the guided
// appliers that place digits and those that delete.
#include <algorithm>
#include <utility>

#include "grid/candidate.h"
#include "grid/house_geometry.h"
#include "guide/colour_fixtures.h"
#include "guide/deleting_step_case.h"
#include "guide/go_step_case.h"
#include "guide/technique_commands.h"
#include "guide/techniques/guided_intersections.h"
#include "guide/techniques/guided_pairs.h"
#include "guide/techniques/guided_subsets.h"

namespace guidetest {
namespace {

using nivora::Candidate;
using nivora::CandidateList;

void strip(nivora::MainWindowModel& model, std::initializer_list<int> cells, int digit) {
  removeCandidate(model.grid(), cells, digit);
  nivora::refreshAfterElimination(model.grid(), &model);
}

// The singles as the hint command finds them, on position tables brought up to date.
void singles(nivora::GuidedSolving& guide) { guide.findNextStep(); }

// The colouring key: simple colours, then X-colours when they found no step.
void colourKey(nivora::GuidedSolving& guide) {
  nivora::colors(guide);
  if (!guide.grid().stepFound) nivora::applyXColors(guide);
}

std::vector<StepCase> goStepCases() {
  std::vector<StepCase> cases;
  for (const auto& [name, fixture] :
       {std::pair{"hidden single in a block", Fixture::block}, std::pair{"hidden single in a row", Fixture::row},
        std::pair{"hidden single in a column", Fixture::column}, std::pair{"naked single", Fixture::cell}})
    cases.push_back({name, [f = fixture](nivora::MainWindowModel& m) { putFixture(m, f); }, singles});
  cases.push_back(
      {"last digit of a row",
       [](nivora::MainWindowModel& m) {
         uitest::putPuzzleInto(m, puzzleWith({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}));
       },
       singles});
  // 5 of block 1 only in row 1.
  cases.push_back({"intersection",
                   [](nivora::MainWindowModel& m) {
                     CandidateGrid g(m);
                     strip(m, {9, 10, 11, 18, 19, 20}, 5);
                   },
                   nivora::intersections});
  cases.push_back({"naked pair",
                   [](nivora::MainWindowModel& m) {
                     CandidateGrid(m).set("r1c1", {3, 7}).set("r1c2", {3, 7});
                   },
                   nivora::nakedpair});
  // 1 and 2 of block 9 only in r7c7 and r9c9.
  cases.push_back({"hidden pair",
                   [](nivora::MainWindowModel& m) {
                     CandidateGrid g(m);
                     for (int d : {1, 2}) strip(m, {61, 62, 69, 70, 71, 78, 79}, d);
                   },
                   nivora::hiddenpair});
  cases.push_back({"naked triple",
                   [](nivora::MainWindowModel& m) {
                     CandidateGrid(m).set("r1c5", {3, 7}).set("r5c5", {7, 9}).set("r9c5", {3, 9});
                   },
                   nivora::findtriple});
  // 1 to 4 of row 9 only in r9c1, r9c3, r9c5 and r9c7.
  cases.push_back({"hidden quad",
                   [](nivora::MainWindowModel& m) {
                     CandidateGrid g(m);
                     for (int d = 1; d <= 4; ++d) strip(m, {73, 75, 77, 79, 80}, d);
                   },
                   nivora::findquad});
  for (const std::vector<DeletingStepCase>& family : {fishStepCases(), wingStepCases()})
    for (const DeletingStepCase& k : family)
      if (!k.italian)
        cases.push_back({k.name.substr(0, k.name.rfind(" (")),
                         [put = k.put](nivora::MainWindowModel& m) {
                           CandidateGrid g(m);
                           put(g);
                         },
                         k.applier});
  cases.push_back({"simple colours, deletions", putSimpleColoursChain, colourKey});
  // r1c2 and r2c1, both of the second colour, share block 1.
  cases.push_back({"simple colours, contradiction",
                   [](nivora::MainWindowModel& m) {
                     putOpenGrid(m, {{1, 'r', 1, {1, 2}}, {1, 'c', 1, {1, 2}}});
                   },
                   colourKey});
  cases.push_back({"X-colours, deletions", putXColourEliminations, colourKey});
  cases.push_back({"X-colours, deletions then a placement", putXColourPlacement, colourKey});
  cases.push_back({"X-colours, contradiction", putStartOneFalse, colourKey});
  for (StepCase& k : chainAndUniquenessGoCases()) cases.push_back(std::move(k));
  return cases;
}

// What a step made: the digits it placed and the candidates that left cells still empty.
struct Made {
  CandidateList placed, deleted;
};

class GoCheckTest : public GuideTest {
 protected:
  // Runs the step with the given action at its first wait and go at any further one.
  void run(const StepCase& k, std::function<void()> firstWait) {
    script({std::move(firstWait), go(), go(), go()});
    guide.runGuidedCommand([&] { k.run(guide); });
    light.script.clear();
  }
  // What the step makes on its position left alone, go at every wait. A cell that took a digit
  // counts as losing its other candidates, as the unique rectangle's fourth corner does.
  Made reference(const StepCase& k) {
    putStep(k);
    const auto values = grid.cellValue;
    const auto masks = grid.candidateMask;
    run(k, go());
    Made made;
    for (int c = 0; c < 81; ++c) {
      const int placed = values[c] == 0 ? grid.cellValue[c] : 0;
      if (placed != 0) made.placed.push_back({c, placed});
      for (int d = 1; d <= 9; ++d)
        if (d != placed && (masks[c] & nivora::digitBit[d]) && !(grid.candidateMask[c] & nivora::digitBit[d]))
          made.deleted.push_back({c, d});
    }
    return made;
  }

  // An empty cell of the houses of p.cell, other than the step's own placements, where the digit
  // can be picked without repeating it (any empty one when there is none such).
  int blockingCell(const Candidate& p, const CandidateList& placed) const {
    int fallback = -1;
    for (const int q : nivora::peers(p.cell)) {
      const bool ownPlacement =
          std::any_of(placed.begin(), placed.end(), [&](const Candidate& o) { return o.cell == q; });
      if (grid.cellValue[q] != 0 || ownPlacement) continue;
      if (fallback < 0) fallback = q;
      const auto& around = nivora::peers(q);
      if (std::none_of(around.begin(), around.end(), [&](int r) { return grid.cellValue[r] == p.digit; })) return q;
    }
    return fallback;
  }
  // The player picks each digit from the palette into a cell of the houses of its placement.
  void pickIntoHouses(const CandidateList& placed) {
    for (const Candidate& p : placed) {
      const int q = blockingCell(p, placed);
      ASSERT_GE(q, 0) << nivora::cellLabel(p.cell);
      model.candidate_Click(10 * q + 1);
      model.Picture1_Click(p.digit);
      ASSERT_EQ(grid.cellValue[q], p.digit);
    }
  }
  // The player clears each candidate still there by typing the cell's other candidates in pencil
  // edit mode: the grid loses it at once, its mark stays on show until the marks are refreshed.
  void clearByHand(const CandidateList& deleted) {
    if (!model.pencilEditMode) model.mnuedit_Click();
    for (const Candidate& e : deleted) {
      std::string left = grid.candidateText[e.cell];
      const auto at = left.find(static_cast<char>('0' + e.digit));
      if (at == std::string::npos) continue;
      left.erase(at, 1);
      model.Text2_Change(e.cell, left);
    }
  }
  // During the wait the player leaves nothing of the step to make.
  void takeAway(const Made& step) {
    pickIntoHouses(step.placed);
    clearByHand(step.deleted);
  }

  std::string noLongerApplies(bool italian) const {
    return italian ? "il passo non è più applicabile" : "the step no longer applies";
  }
  // Every cell shows the grid as it is: its marks are its candidates and no edited text is left.
  void expectMarksShowTheGrid() const {
    for (int c = 0; c < 81; ++c) {
      EXPECT_EQ(marksShown(c), grid.candidateText[c]) << nivora::cellLabel(c);
      EXPECT_EQ(model.Text2(c).text, "") << nivora::cellLabel(c);
    }
    nivora::GridState fresh = grid;
    nivora::buildPositionTables(fresh);
    EXPECT_TRUE(fresh.rowPositions == grid.rowPositions && fresh.columnPositions == grid.columnPositions &&
                fresh.blockPositions == grid.blockPositions)
        << "the position tables were not rebuilt";
  }
};

TEST_F(GoCheckTest, GoOnAGridThatNoLongerAllowsTheStepMakesNothingAndSaysSo) {
  for (const bool italian : {false, true}) {
    for (const StepCase& k : goStepCases()) {
      SCOPED_TRACE(k.name + (italian ? " (Italian)" : " (English)"));
      setLanguage(italian);
      const Made step = reference(k);
      ASSERT_FALSE(step.placed.empty() && step.deleted.empty()) << "the position shows no step";
      putStep(k);
      auto valuesAtGo = grid.cellValue;
      auto masksAtGo = grid.candidateMask;
      run(k, then(
                 [&] {
                   takeAway(step);
                   valuesAtGo = grid.cellValue;
                   masksAtGo = grid.candidateMask;
                 },
                 go()));
      for (const Candidate& p : step.placed)
        EXPECT_EQ(grid.cellValue[p.cell], 0) << "placed anyway: " << p.digit << " in " << nivora::cellLabel(p.cell);
      EXPECT_EQ(grid.cellValue, valuesAtGo);
      EXPECT_EQ(grid.candidateMask, masksAtGo);
      EXPECT_EQ(model.control("txthint").text, noLongerApplies(italian));
      if (model.pencilEditMode) model.mnuedit_Click();
    }
  }
}

TEST_F(GoCheckTest, GoRefreshesTheMarksWhateverWasLeftToChange) {
  for (const StepCase& k : goStepCases()) {
    SCOPED_TRACE(k.name);
    const Made step = reference(k);
    putStep(k);
    run(k, then([&] { takeAway(step); }, go()));
    expectMarksShowTheGrid();
    if (model.pencilEditMode) model.mnuedit_Click();
  }
}

// When only part of a step is left, that part is made and the hint names just it.
TEST_F(GoCheckTest, WhatIsLeftOfAStepIsMadeAndNamedAlone) {
  struct Case {
    const char* name;
    StepCase step;
    std::function<void()> duringWait;
    std::function<void()> expectMade;
    std::string hint;
  };
  const std::vector<DeletingStepCase> fish = fishStepCases();
  const DeletingStepCase& xWing = fish.front();
  ASSERT_FALSE(xWing.italian);
  const std::vector<int> xWingDeletions = cellsAt(xWing.deletions);
  const std::string xWingRest = xWing.deletions.substr(xWing.deletions.find(' ') + 1);
  const std::vector<Case> cases = {
      // Forced 1 in r1c5 and r5c2; r2c6, in r1c5's block, takes 1 from the palette.
      {"a forced cell's block took the digit",
       {"simple colours, contradiction",
        [](nivora::MainWindowModel& m) {
          putOpenGrid(m, {{1, 'r', 1, {1, 5}}, {1, 'c', 5, {1, 5}}, {1, 'r', 5, {2, 5}}, {1, 'c', 2, {2, 5}}});
        },
        colourKey},
       [&] {
         model.candidate_Click(10 * cellAt("r2c6") + 1);
         model.Picture1_Click(1);
       },
       [&] {
         EXPECT_EQ(grid.cellValue[cellAt("r1c5")], 0);
         EXPECT_EQ(grid.cellValue[cellAt("r5c2")], 1);
       },
       "entered 1 in   r5c2 , "},
      {"the first deletion was cleared by hand",
       {xWing.name,
        [put = xWing.put](nivora::MainWindowModel& m) {
          CandidateGrid g(m);
          put(g);
        },
        xWing.applier},
       [&] {
         clearByHand({{xWingDeletions.front(), xWing.digit}});
       },
       [&] {
         for (int c : xWingDeletions) EXPECT_FALSE(grid.candidateMask[c] & nivora::digitBit[xWing.digit]) << c;
       },
       deletionHint(false, xWing.digit, xWingRest)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    putStep(k.step);
    run(k.step, then(k.duringWait, go()));
    k.expectMade();
    EXPECT_EQ(model.control("txthint").text, k.hint);
    if (model.pencilEditMode) model.mnuedit_Click();
  }
}

// A go with nothing left ends the hint command as a step does: its hint stays, no other step shows.
TEST_F(GoCheckTest, AHintCommandWhoseStepNoLongerAppliesEndsOnThatHint) {
  const StepCase intersection = goStepCases()[5];
  ASSERT_EQ(intersection.name, "intersection");
  const Made step = reference(intersection);
  putStep(intersection);
  const int waitsBefore = light.blocks;
  script({then([&] { takeAway(step); }, go()), stop()});
  guide.mnuposition_Click();
  EXPECT_EQ(light.blocks - waitsBefore, 1);
  EXPECT_EQ(guide.step().techniqueKey, "intersections");
  EXPECT_EQ(model.control("txthint").text, noLongerApplies(false));
  light.script.clear();
}

// A unique rectangle rests on the puzzle having one solution, so it never deletes a cell's last
// candidates: when the player strips, during the wait, a cell it deletes from down to what it
// deletes, go makes nothing and says so.
TEST_F(GoCheckTest, AUniqueRectangleThatWouldNowEmptyACellMakesNothing) {
  for (const StepCase& k : chainAndUniquenessGoCases()) {
    if (k.name.rfind("unique rectangle", 0) != 0) continue;
    SCOPED_TRACE(k.name);
    putStep(k);
    int stripped = -1;
    int deleted = 0;
    run(k, then(
               [&] {
                 const nivora::StepFields& s = guide.step();
                 const int pair = grid.candidateMask[s.patternCell1];
                 stripped = s.urType == 1 ? s.patternCell4 : s.urElimCell.front();
                 deleted = s.urType == 1 ? pair : pair ^ grid.candidateMask[s.patternCell4];
                 CandidateList others;
                 for (int d = 1; d <= 9; ++d)
                   if ((grid.candidateMask[stripped] & ~deleted) & nivora::digitBit[d]) others.push_back({stripped, d});
                 clearByHand(others);
               },
               go()));
    ASSERT_GE(stripped, 0);
    EXPECT_EQ(grid.candidateMask[stripped], deleted) << nivora::cellLabel(stripped);
    EXPECT_EQ(model.control("txthint").text, noLongerApplies(false));
    if (model.pencilEditMode) model.mnuedit_Click();
  }
}

}  // namespace
}  // namespace guidetest
