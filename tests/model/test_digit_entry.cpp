// Digit entry in the main-window model: the grid update of a digit box, the digit palette and the
// arrow keys.
#include "model/model_fixture.h"

namespace uitest {
namespace {

using nivora::BoxKind;
using nivora::digitBit;

// Cells of row 5, column 5 and block 5 other than r5c5 (cell 40).
std::vector<int> peersOf40() {
  // Zero-based row 4 and column 4 are the row and column of r5c5, the block test adds the rest of
  // its box, and cell 40 itself is left out so that only its peers are listed.
  std::vector<int> peers;
  for (int c = 0; c < 81; ++c)
    if (c != 40 && (c / 9 == 4 || c % 9 == 4 || nivora::cellBlock[c] == 5)) peers.push_back(c);
  return peers;
}

TEST_F(ModelTest, TypingReplacingAndErasingADigitFollowTheCountsAndThePeersCandidates) {
  // With every mark shown from the start, the only digits the peers lose below are the ones the
  // writes take away.
  nivora::refreshRebuild(grid, &model);  // a blank grid, every candidate shown
  ASSERT_TRUE(model.writeDigitBox(40, "7"));
  EXPECT_EQ(grid.cellValue[40], 7);
  // A filled cell keeps no candidates, so its mask drops to 0 and no marks show for it.
  EXPECT_EQ(grid.candidateMask[40], 0);
  EXPECT_EQ(grid.filledCount, 1);
  // The two count boxes are rewritten on each grid write: 1 filled leaves 80 empty.
  EXPECT_EQ(model.control("txtesposti").text, "1");
  EXPECT_EQ(model.control("txtvuoti").text, "80");
  EXPECT_EQ(marksShown(40), "");
  // Each peer loses only the 7, while cell 0 shares no row, column or block with r5c5 and keeps
  // all nine.
  for (int p : peersOf40()) EXPECT_EQ(marksShown(p), "12345689") << p;
  EXPECT_EQ(marksShown(0), "123456789");

  // Another digit: the count stays, the peers lose 8 and do not get 7 back.
  ASSERT_TRUE(model.writeDigitBox(40, "8"));
  EXPECT_EQ(grid.cellValue[40], 8);
  // Replacing one digit with another leaves the filled count at 1 instead of counting a second
  // fill.
  EXPECT_EQ(grid.filledCount, 1);
  // The peers now lack both 7 and 8, because replacing the 7 does not give it back to them.
  for (int p : peersOf40()) EXPECT_EQ(marksShown(p), "1234569") << p;

  // Erased: the cell takes every digit its houses lack, whatever was eliminated in it before.
  ASSERT_TRUE(model.writeDigitBox(41, "3"));
  // Cell 41 shares the row with r5c5, so its 3 must stay out of r5c5's candidates once r5c5 is
  // erased.
  ASSERT_EQ(grid.filledCount, 2);
  ASSERT_TRUE(model.writeDigitBox(40, ""));
  EXPECT_EQ(grid.cellValue[40], 0);
  EXPECT_EQ(grid.filledCount, 1);
  EXPECT_EQ(model.control("txtesposti").text, "1");
  EXPECT_EQ(model.control("txtvuoti").text, "80");
  // The erased cell's mask is rebuilt from its houses, not from what it held before: all nine
  // digits less 3, so 7 and 8 return.
  EXPECT_EQ(grid.candidateMask[40], nivora::allDigits - digitBit[3]);
  EXPECT_EQ(grid.candidateText[40], "12456789");
  EXPECT_EQ(marksShown(40), "12456789");
  // 7 and 8 come back in r5c5 only; the position tables follow.
  EXPECT_EQ(grid.rowPositions[7][4], "4");
  EXPECT_EQ(grid.rowPositions[8][4], "4");
  // In row 0, column 4 still lacks 7, since cell 4 is a peer of r5c5 by column and the peers did
  // not get 7 back.
  EXPECT_EQ(grid.rowPositions[7][0], "01235678");
}

TEST_F(ModelTest, ADigitBoxTakesOneDigitFromOneToNineOrNothing) {
  // The rejected texts are zero, a letter, two digits, a sign, and a digit with a space before or
  // after it.
  for (const char* text : {"0", "a", "12", "-3", " 5", "5 ", "+"}) {
    EXPECT_FALSE(model.writeDigitBox(10, text)) << text;
    // A refused write leaves the box, the cell value and the count as they were.
    EXPECT_EQ(model.Text1(10).text, "") << text;
    EXPECT_EQ(grid.cellValue[10], 0) << text;
    EXPECT_EQ(grid.filledCount, 0) << text;
  }
  // Cell indexes outside 0 to 80 are refused as well.
  EXPECT_FALSE(model.writeDigitBox(81, "5"));
  EXPECT_FALSE(model.writeDigitBox(-1, "5"));
}

TEST_F(ModelTest, WritesWhileInsDataIsUpDoNotReachTheGrid) {
  // While ins_data is set, only the box text changes: the grid, the count and the count box stay
  // as they are.
  model.ins_data = true;
  ASSERT_TRUE(model.writeDigitBox(5, "4"));
  EXPECT_EQ(model.Text1(5).text, "4");
  EXPECT_EQ(grid.cellValue[5], 0);
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_EQ(model.control("txtesposti").text, "");
}

TEST_F(ModelTest, TheFilledCountNeverLeavesZeroToEightyOne) {
  putPuzzle(samplePuzzle);
  grid.filledCount = 0;  // out of line with the grid, as right after clearGrid
  // Cell 1 holds a given, so erasing it would take the count to -1; the count stays at 0.
  ASSERT_TRUE(model.writeDigitBox(1, ""));
  EXPECT_EQ(grid.filledCount, 0);
  grid.filledCount = 81;
  // Cell 0 is empty in the sample, so filling it would take the count to 82; the count stays at
  // 81.
  ASSERT_TRUE(model.writeDigitBox(0, "5"));
  EXPECT_EQ(grid.filledCount, 81);
}

TEST_F(ModelTest, ThePaletteOpensOnAnyCellAndAPickWritesTheDigitBoxThroughTheGridUpdate) {
  putPuzzle(samplePuzzle);
  // The palette opens even on the cell of a given, and it records which cell it serves.
  model.Text1_Click(1);  // a given
  EXPECT_TRUE(model.paletteVisible());
  EXPECT_EQ(model.paletteCell, 1);

  model.Text1_Click(40);
  // The pick closes the palette and goes through the grid update, so the sample's 28 givens become
  // 29 filled cells.
  model.Picture1_Click(5);
  EXPECT_FALSE(model.paletteVisible());
  EXPECT_EQ(model.Text1(40).text, "5");
  EXPECT_EQ(grid.cellValue[40], 5);
  EXPECT_EQ(grid.filledCount, 29);

  model.Text1_Click(40);
  // Pick 0 erases the box and takes the count back to 28.
  model.Picture1_Click(0);
  EXPECT_EQ(model.Text1(40).text, "");
  EXPECT_EQ(grid.cellValue[40], 0);
  EXPECT_EQ(grid.filledCount, 28);
}

TEST_F(ModelTest, AClickOnADigitBoxIsRefusedWhileTheGoLightShowsButTypingIsNot) {
  model.setControlVisible("Pictgo", true);
  // A visible Pictgo means a step is waiting, so the click is refused and no palette opens.
  model.Text1_Click(40);
  EXPECT_FALSE(model.paletteVisible());
  model.cmdlan_Click();
  model.Text1_Click(40);
  // The refusal follows the language of the moment: English first, then Italian after
  // cmdlan_Click.
  EXPECT_EQ(messages.shown, (std::vector<std::string>{"to proceed, click on green traffic light",
                                                      "per procedere, cliccare sul semaforo verde"}));
  // writeDigitBox itself does not check the light.
  EXPECT_TRUE(model.writeDigitBox(40, "6"));
  EXPECT_EQ(grid.cellValue[40], 6);
}

TEST_F(ModelTest, ThePaletteClosesWhenThePointerPassesMoreThanElevenCellIndexesAway) {
  struct Case {
    int cell;
    bool staysOpen;
  };
  // Cells 29 and 51 are exactly 11 indexes from 40 and keep the palette open, while 28 and 52 are
  // 12 away and close it.
  for (const Case& k : std::vector<Case>{{29, true}, {51, true}, {40, true}, {28, false}, {52, false}, {0, false}}) {
    for (bool background : {false, true}) {
      // The palette is reopened on cell 40 each round, because a closing case leaves it shut.
      model.Text1_Click(40);
      if (background)
        model.Text2_MouseMove(k.cell);
      else
        model.Text1_MouseMove(k.cell);
      EXPECT_EQ(model.paletteVisible(), k.staysOpen) << k.cell << " background " << background;
    }
  }
}

TEST_F(ModelTest, ArrowKeysMoveTheFocusAlongTheGridWrappingAround) {
  struct Case {
    int cell;
    int key;
    int target;
  };
  // As the cases trace, 37 steps one index back, 39 one forward, 38 nine back and 40 nine forward,
  // all modulo 81: 4 with 38 gives -5 + 81 = 76, and 72 with 40 gives 81 - 81 = 0.
  const std::vector<Case> cases = {{0, 37, 80}, {4, 38, 76},  {76, 40, 4},  {8, 39, 9},  {80, 39, 0},
                                   {9, 37, 8},  {40, 38, 31}, {40, 40, 49}, {72, 40, 0}, {8, 38, 80}};
  for (const Case& k : cases) {
    recorder.focus.clear();
    EXPECT_EQ(model.Text1_KeyDown(k.cell, k.key), k.target) << k.cell << " key " << k.key;
    // Each key makes exactly one focus call, on the digit box of the target cell.
    ASSERT_EQ(recorder.focus.size(), 1u);
    EXPECT_EQ(recorder.focus[0].kind, BoxKind::Text1);
    EXPECT_EQ(recorder.focus[0].index, k.target);
  }
  recorder.focus.clear();
  // Any other key returns -1 and moves no focus.
  EXPECT_EQ(model.Text1_KeyDown(40, 65), -1);
  EXPECT_TRUE(recorder.focus.empty());
}

}  // namespace
}  // namespace uitest
