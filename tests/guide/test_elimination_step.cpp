// The go parts the guided steps share: one digit deleted from the planned cells, one digit placed
// in listed cells, each checked against the grid as it is at go, and the hint each writes in both
// languages.
#include "guide/elimination_fixture.h"
#include "guide/elimination_step.h"

namespace guidetest {
namespace {

using nivora::Candidate;
using nivora::CandidateList;

TEST_F(EliminationTest, DeleteDigitDeletesNamesAndHandsOnOnlyTheCandidatesStillThere) {
  struct Case {
    const char* name;
    bool italian;
    std::initializer_list<int> goneBeforeGo;  // planned cells that lost the digit during the wait
    std::string hint;
    std::vector<int> handedOn;
  };
  const Case cases[] = {
      {"every planned candidate there", false, {}, "deleted 4 from   r1c4 ,   r2c4 ,   r5c5 , ", {3, 12, 40}},
      {"one gone during the wait, in Italian", true, {12}, "eliminato 4 from   r1c4 ,   r5c5 , ", {3, 40}},
      {"none left", false, {3, 12, 40}, "the step no longer applies", {}},
      {"none left, in Italian", true, {3, 12, 40}, "il passo non è più applicabile", {}},
  };
  // r2c4 is planned twice: it loses the digit once and is named once.
  const CandidateList plan{{3, 4}, {12, 4}, {12, 4}, {40, 4}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    emptyGrid();
    setLanguage(k.italian);
    strip(k.goneBeforeGo, 4);
    const auto before = grid.candidateMask;
    grid.stepFound = false;
    std::vector<int> handed;
    const int deleted = nivora::deleteDigit(guide, 4, plan, [&](const Candidate& e) { handed.push_back(e.cell); });
    EXPECT_EQ(model.control("txthint").text, k.hint);
    EXPECT_EQ(handed, k.handedOn);
    EXPECT_EQ(deleted, static_cast<int>(k.handedOn.size()));
    EXPECT_TRUE(grid.stepFound) << "the go ends the command, with or without a deletion";
    for (int c = 0; c < 81; ++c) {
      const bool planned = c == 3 || c == 12 || c == 40;
      EXPECT_EQ(grid.candidateMask[c], planned ? before[c] & ~nivora::digitBit[4] : before[c]) << c;
    }
  }
}

// r1c1 holds 3 and r1c9 holds 7: 7 may go neither into r1c1 (filled) nor into r1c3 (its row holds
// 7); r2c2 and r6c6 take it.
TEST_F(EliminationTest, PlaceDigitsPassesByACellThatIsFilledOrWhoseHousesHoldTheDigit) {
  struct Case {
    const char* name;
    bool italian;
    std::vector<int> cells;
    std::string hint;
    std::vector<int> placed;
  };
  const Case cases[] = {
      {"two of four placed", false, {0, 2, 10, 50}, "entered 7 in   r2c2 ,   r6c6 , ", {10, 50}},
      {"none placed", false, {0, 2}, "the step no longer applies", {}},
      {"none placed, in Italian", true, {0, 2}, "il passo non è più applicabile", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    setLanguage(k.italian);
    uitest::putPuzzleInto(model, puzzleWith({{0, 3}, {8, 7}}));
    nivora::StepOnGo onGo(guide);
    nivora::placeDigits(guide, onGo, "entered 7 in ", k.cells, 7, nivora::wideCellEntry);
    onGo.finish();
    EXPECT_EQ(model.control("txthint").text, k.hint);
    EXPECT_EQ(onGo.made(), static_cast<int>(k.placed.size()));
    for (int c = 0; c < 81; ++c) {
      const bool placed = std::find(k.placed.begin(), k.placed.end(), c) != k.placed.end();
      const int expected = c == 0 ? 3 : c == 8 ? 7 : placed ? 7 : 0;
      EXPECT_EQ(grid.cellValue[c], expected) << nivora::cellLabel(c);
    }
  }
}

}  // namespace
}  // namespace guidetest
