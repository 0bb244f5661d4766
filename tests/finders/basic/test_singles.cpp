#include <gtest/gtest.h>

#include "finders/basic/singles.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

using namespace nivora;

namespace {
const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The solved grid with the given cells emptied, candidates rebuilt.
GridState solvedWithHoles(std::initializer_list<int> holes) {
  std::string p = solvedGrid;
  for (int c : holes) p[c] = '.';
  GridState g;
  loadGivens(g, *parsePuzzleText(p));
  return g;
}
}  // namespace

TEST(Singles, CompleteGridFindsNothing) {
  GridState g = solvedWithHoles({});
  EXPECT_EQ(searchOneMissing(g), "");
  EXPECT_EQ(searchSingleInBlock(g), "");
  EXPECT_EQ(searchSingleInRow(g), "");
  EXPECT_EQ(searchSingleInColumn(g), "");
  EXPECT_EQ(searchSingleInCell(g), "");
}

TEST(Singles, ResultTextsOfOneHole) {
  // Cell 20 (r3c3) holds 8; cell 3 (r1c4) holds 6.
  struct Case { int hole; const char* oneMissing; const char* block; const char* row; const char* column; const char* cell; };
  const Case cases[] = {
      {20, "b820", "808", "822", "822", "820"},
      {3, "b63", "610", "603", "630", "63"},
      {80, "b980", "988", "988", "988", "980"},
  };
  for (const Case& k : cases) {
    GridState g = solvedWithHoles({k.hole});
    EXPECT_EQ(searchOneMissing(g), k.oneMissing);
    EXPECT_EQ(searchSingleInBlock(g), k.block);
    EXPECT_EQ(searchSingleInRow(g), k.row);
    EXPECT_EQ(searchSingleInColumn(g), k.column);
    EXPECT_EQ(searchSingleInCell(g), k.cell);
    const int digit = solvedGrid[k.hole] - '0';
    for (SingleStep s : {decodeOneMissing(k.oneMissing), decodeSingleInBlock(k.block), decodeSingleInRow(k.row),
                         decodeSingleInColumn(k.column), decodeSingleInCell(k.cell)}) {
      EXPECT_EQ(s.digit, digit);
      EXPECT_EQ(s.cell, k.hole);
    }
  }
}

TEST(Singles, OneMissingScansBlocksThenRowsThenColumns) {
  // Holes r1c1 (5) and r1c2 (3): row 0 and block 0 miss two digits; column 0 misses one (5)
  // and column 1 misses one (3). Blocks and rows do not qualify, so column 0 wins.
  GridState g = solvedWithHoles({0, 1});
  EXPECT_EQ(searchOneMissing(g), "c50");
  // Holes r1c1 and r2c9: block 0 misses 5 alone and wins over row 0 and column 0.
  g = solvedWithHoles({0, 17});
  EXPECT_EQ(searchOneMissing(g), "b50");
}

TEST(Singles, OneMissingStopsAtTheFirstCellWithCandidates) {
  GridState g = solvedWithHoles({0});
  g.candidateMask[0] = 0;  // the missing digit was deleted: the house is passed over
  EXPECT_EQ(searchOneMissing(g), "");
  g = solvedWithHoles({0, 80});
  g.candidateMask[0] = digitBit[5] | digitBit[6];  // stale candidates: the search ends at once
  EXPECT_EQ(searchOneMissing(g), "");
}

TEST(Singles, HiddenSinglesTakeHousesAsTheOuterLoop) {
  GridState g;
  refreshRebuild(g);
  const std::string two = "01";
  for (int d = 1; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) g.blockPositions[d][h] = two;
  const auto onePlace = [&](int d, int h, char position) { g.blockPositions[d][h].assign(1, position); };
  onePlace(1, 5, '4');
  onePlace(7, 2, '3');
  EXPECT_EQ(searchSingleInBlock(g), "723");
  onePlace(8, 2, '6');
  onePlace(3, 2, '8');
  EXPECT_EQ(searchSingleInBlock(g), "328");
  EXPECT_EQ(decodeSingleInBlock("328").cell, blockCells[2][8]);
}

TEST(Singles, NakedSinglePassesOverCellsWithoutCandidates) {
  GridState g = solvedWithHoles({5, 60});
  g.candidateMask[5] = 0;
  EXPECT_EQ(searchSingleInCell(g), std::string(1, solvedGrid[60]) + "60");
}
