/*
 * Checks the constant lookup tables against the arithmetic cell = 9*row + column. It covers the
 * 1-based row, column and block of each cell, the cell list of each block, and the one-bit digit
 * masks with their inverse.
 */
#include <gtest/gtest.h>

#include "grid/constant_tables.h"

using namespace nivora;

TEST(ConstantTables, BlockCellsSpotValues) {
  const int firstBlock[9] = {0, 1, 2, 9, 10, 11, 18, 19, 20};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(blockCells[0][k], firstBlock[k]);
  EXPECT_EQ(blockCells[8][8], 80);
  EXPECT_EQ(blockCells[4][4], 40);
}

TEST(ConstantTables, CellHouseTablesAgreeWithBlockCellsForEveryCell) {
  for (int c = 0; c < 81; ++c) {
    // The tables are 1-based, so 1 is subtracted before the arithmetic.
    const int r = cellRow[c] - 1, col = cellColumn[c] - 1, b = cellBlock[c] - 1;
    EXPECT_EQ(9 * r + col, c);
    // A cell's place in its block is 3*(r%3)+col%3. For cell 30 (r=3, col=3) that is place 0 of
    // block index 4.
    EXPECT_EQ(blockCells[b][3 * (r % 3) + col % 3], c) << "cell " << c;
    EXPECT_EQ(blockPosition(c), 3 * (r % 3) + col % 3);
  }
  struct Case { int cell, row, column, block; };
  for (const Case& k : {Case{0, 1, 1, 1}, Case{30, 4, 4, 5}, Case{80, 9, 9, 9}, Case{26, 3, 9, 3}, Case{54, 7, 1, 7}}) {
    EXPECT_EQ(cellRow[k.cell], k.row);
    EXPECT_EQ(cellColumn[k.cell], k.column);
    EXPECT_EQ(cellBlock[k.cell], k.block);
  }
  // The row table has an entry at index 81, past the last cell, and it holds 0.
  EXPECT_EQ(cellRow[81], 0);
}

TEST(ConstantTables, DigitBitsAndSingleDigitMasks) {
  EXPECT_EQ(digitBit[0], 0);
  int all = 0;
  for (int d = 1; d <= 9; ++d) {
    EXPECT_EQ(digitBit[d], 1 << d);
    EXPECT_TRUE(isSingleDigit(digitBit[d]));
    EXPECT_EQ(bitToDigit(digitBit[d]), d);
    all |= digitBit[d];
  }
  EXPECT_EQ(all, allDigits);
  // 1 is bit 0, which no digit uses. 6 has two bits and 1022 has all nine. 1024 and 1536 hold bit
  // 10. None of these is one digit, and each maps to 0.
  for (int mask : {0, 1, 6, 1022, 1024, 1536}) {
    EXPECT_FALSE(isSingleDigit(mask)) << mask;
    EXPECT_EQ(bitToDigit(mask), 0) << mask;
  }
}
