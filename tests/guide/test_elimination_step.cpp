// The go parts the guided steps share: one digit deleted from the planned cells, one digit placed
// in listed cells, and the hint each writes in both languages.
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
      {"none left", false, {3, 12, 40}, "deleted 4 from ", {}},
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
    EXPECT_EQ(grid.stepFound, !k.handedOn.empty());
    for (int c = 0; c < 81; ++c) {
      const bool planned = c == 3 || c == 12 || c == 40;
      EXPECT_EQ(grid.candidateMask[c], planned ? before[c] & ~nivora::digitBit[4] : before[c]) << c;
    }
  }
}

TEST_F(EliminationTest, PlaceDigitsPassesByACellThatHoldsADigitAndNamesEachPlacement) {
  uitest::putPuzzleInto(model, puzzleWith({{0, 3}}));
  nivora::placeDigits(guide, "entered 7 in ", {0, 10, 50}, 7, nivora::wideCellEntry);
  EXPECT_EQ(model.control("txthint").text, "entered 7 in   r2c2 ,   r6c6 , ");
  EXPECT_EQ(grid.cellValue[0], 3);
  EXPECT_EQ(grid.cellValue[10], 7);
  EXPECT_EQ(grid.cellValue[50], 7);
}

}  // namespace
}  // namespace guidetest
