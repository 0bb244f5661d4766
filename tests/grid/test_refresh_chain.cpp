/*
 * Checks how grid refreshes derive candidates and the position texts from cell values.
 * refreshRebuild recomputes from scratch, while refreshAfterPlacement and refreshAfterElimination
 * only prune, so a digit that has been erased returns only through a rebuild. The tests also cover
 * house exclusion masks, the optional display callback, the range checks of setCellValue, and
 * parsing puzzle text with a round trip.
 */
#include <gtest/gtest.h>

#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "platform/candidate_display.h"

using namespace nivora;

namespace {
// A complete grid in which every row, column and block holds 1..9 once.
const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

struct CountingDisplay : CandidateDisplay {
  int calls = 0;
  // Counts the display refreshes, so the test can tell which calls passed a display.
  void updatetext2() override { ++calls; }
};
}  // namespace

TEST(RefreshChain, EmptyGridHasEveryCandidateEverywhere) {
  GridState g;
  refreshRebuild(g);
  for (int s = 0; s < 108; ++s) EXPECT_EQ(g.exclusionMask[s], 0);
  for (int c = 0; c < 81; ++c) {
    // 1022 sets bits 1..9, one for each digit.
    EXPECT_EQ(g.candidateMask[c], 1022);
    EXPECT_EQ(g.candidateText[c], "123456789");
  }
  for (int d = 1; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) {
      EXPECT_EQ(g.rowPositions[d][h], "012345678");
      EXPECT_EQ(g.columnPositions[d][h], "012345678");
      EXPECT_EQ(g.blockPositions[d][h], "012345678");
      // Position masks use bits 0..8, one for each place in the house, so all nine open give
      // 0x1FF.
      EXPECT_EQ(g.blockPositionMask[d][h], 0x1FF);
    }
}

TEST(RefreshChain, CompleteGridHasNoCandidates) {
  GridState g;
  loadGivens(g, *parsePuzzleText(solvedGrid));
  EXPECT_EQ(g.filledCount, 81);
  for (int s = 0; s < 108; ++s) EXPECT_EQ(g.exclusionMask[s], 1022) << s;
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(g.candidateMask[c], 0);
    EXPECT_EQ(g.candidateText[c], "");
  }
  for (int d = 1; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) EXPECT_EQ(g.rowPositions[d][h] + g.columnPositions[d][h] + g.blockPositions[d][h], "");
}

TEST(RefreshChain, HouseMasksAndPositionTexts) {
  GridState g;
  std::string p(81, '.');
  p.replace(0, 8, "12345678");  // row 0 misses 9 only
  p[40] = '9';                  // r5c5
  loadGivens(g, *parsePuzzleText(p));
  // 510 is bits 1..8: the digits 1..8 placed in row 0.
  EXPECT_EQ(g.exclusionMask[rowSlot(0)], 510);
  EXPECT_EQ(g.exclusionMask[columnSlot(4)], digitBit[5] | digitBit[9]);
  EXPECT_EQ(g.exclusionMask[blockSlot(4)], digitBit[9]);
  EXPECT_EQ(g.exclusionMask[0], g.exclusionMask[rowSlot(0)] | digitBit[1] | digitBit[2] | digitBit[3] | digitBit[4] |
                                    digitBit[5] | digitBit[6] | digitBit[7] | digitBit[8]);  // own digit included
  EXPECT_EQ(g.candidateText[8], "9");
  EXPECT_EQ(g.rowPositions[9][0], "8");
  // Column index 8 starts with cell 8, which is still open for 9. Row 4 is missing because r5c5
  // already holds 9.
  EXPECT_EQ(g.columnPositions[9][8], "01235678");  // row 4 holds the 9 of r5c5
  EXPECT_EQ(g.blockPositions[9][4], "");
  EXPECT_EQ(g.rowPositions[9][4], "");
}

TEST(RefreshChain, ErasedDigitComesBackOnlyThroughTheRebuild) {
  GridState g;
  std::string p(81, '.');
  p[0] = '5';
  loadGivens(g, *parsePuzzleText(p));
  ASSERT_EQ(g.candidateMask[1] & digitBit[5], 0);
  setCellValue(g, 0, 0);
  // Cell 0's own mask is restored by hand, so only its peers still show whether 5 comes back.
  g.candidateMask[0] = allDigits;
  refreshAfterPlacement(g);
  EXPECT_EQ(g.candidateMask[1] & digitBit[5], 0) << "pruning never puts a candidate back";
  EXPECT_EQ(g.candidateText[1], "12346789");
  refreshRebuild(g);
  EXPECT_EQ(g.candidateText[1], "123456789");
}

TEST(RefreshChain, RepeatedDigitAndStaleMaskOfAFilledCell) {
  GridState g;
  // A rebuild comes first, so every mask starts full before the two placements.
  refreshRebuild(g);
  setCellValue(g, 0, 4);
  setCellValue(g, 5, 4);  // twice in row 0: no error
  refreshAfterPlacement(g);
  EXPECT_EQ(g.exclusionMask[rowSlot(0)], digitBit[4]);
  // A filled cell keeps its other candidates until the placing code zeroes its mask.
  EXPECT_EQ(g.candidateText[0], "12356789");
  // Cell 0 is filled but its mask is unchanged, so it is still listed as place 0 for digit 1 in
  // row 0.
  EXPECT_EQ(g.rowPositions[1][0].front(), '0');
}

TEST(RefreshChain, DisplayLinkRunsOnlyWhenGiven) {
  GridState g;
  CountingDisplay display;
  refreshRebuild(g, &display);
  refreshAfterPlacement(g, &display);
  refreshAfterElimination(g, &display);
  refreshAfterElimination(g);
  // Only three of the four calls pass a display, so the count is 3.
  EXPECT_EQ(display.calls, 3);
}

TEST(GridState, CellValueAcceptsOnlyDigitsZeroToNine) {
  GridState g;
  // Values outside 0..9, and cell 81, throw std::out_of_range.
  for (int bad : {-1, 10, 12}) EXPECT_THROW(setCellValue(g, 3, bad), std::out_of_range);
  EXPECT_THROW(setCellValue(g, 81, 1), std::out_of_range);
  setCellValue(g, 3, 9);
  EXPECT_EQ(g.cellValue[3], 9);
  EXPECT_EQ(cellLabel(0), "r1c1");
  EXPECT_EQ(cellLabel(80), "r9c9");
  // Labels are 1-based: cell 30 is row index 3 and column index 3, so it reads r4c4.
  EXPECT_EQ(cellLabel(30), "r4c4");
}

TEST(PuzzleText, ParsesDotsAndZerosAndRejectsTheRest) {
  EXPECT_TRUE(parsePuzzleText(std::string(81, '.')));
  EXPECT_TRUE(parsePuzzleText(std::string(81, '0')));
  // A text is accepted only at exactly 81 characters, and 'x' is not a cell character.
  EXPECT_FALSE(parsePuzzleText(std::string(80, '.')));
  EXPECT_FALSE(parsePuzzleText(std::string(82, '.')));
  EXPECT_FALSE(parsePuzzleText(std::string(80, '.') + "x"));
  GridState g;
  loadGivens(g, *parsePuzzleText(solvedGrid));
  // Loading the givens and writing the grid back out gives the same 81 characters.
  EXPECT_EQ(gridText(g), solvedGrid);
  EXPECT_EQ(g.puzzleCells[0], "5");
}
