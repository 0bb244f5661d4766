/*
 * Checks the house geometry functions against the constant tables: house and position of a cell
 * for each kind, their inverse houseCell, peers, band and stack tests, and the cells of a row or
 * column inside a block. Some of them are also evaluated in static_assert, so they must be usable
 * at compile time. Each kind is also shown to select its own slot and its own position tables in a
 * GridState.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "grid/constant_tables.h"
#include "grid/house_geometry.h"

using namespace nivora;

namespace {

// The 1-based house of a cell by the constant tables, per kind.
int tableHouse(HouseKind kind, CellIndex c) {
  // Only row and column return inside the switch; the block case falls through to the return after
  // it.
  switch (kind) {
    case HouseKind::row:
      return cellRow[c];
    case HouseKind::column:
      return cellColumn[c];
    case HouseKind::block:
      break;
  }
  return cellBlock[c];
}

// The geometry must be usable where the tables are built at compile time.
static_assert(houseCell(HouseKind::block, 8, 8) == 80);
static_assert(houseOf(HouseKind::column, 17) == 8);
static_assert(positionInHouse(HouseKind::block, 40) == 4);
// The peers of cell 0 ascend: row cells 1..8 fill indices 0..7, block cells 9, 10, 11, 18, 19, 20
// fill 8..13, and column cells 27..72 fill 14..19.
static_assert(peers(0)[13] == 20 && peers(0)[19] == 72);

}  // namespace

TEST(HouseGeometry, EveryHousePositionAgreesWithTheConstantTablesAndInvertsBothWays) {
  for (HouseKind kind : houseKinds)
    for (int h = 0; h < 9; ++h) {
      std::set<CellIndex> cells;
      for (int p = 0; p < 9; ++p) {
        const CellIndex c = houseCell(kind, h, p);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 81);
        cells.insert(c);
        // Tables are 1-based while h is 0-based, hence h + 1.
        EXPECT_EQ(tableHouse(kind, c), h + 1) << kindIndex(kind) << " " << h << " " << p;
        EXPECT_EQ(houseOf(kind, c), h);
        EXPECT_EQ(positionInHouse(kind, c), p);
        if (kind == HouseKind::block) {
          EXPECT_EQ(c, blockCells[h][p]);
        }
      }
      // Nine distinct cells show that no two positions of a house map to the same cell.
      EXPECT_EQ(cells.size(), 9u);
    }
  for (CellIndex c = 0; c < 81; ++c) {
    EXPECT_EQ(rowOf(c) + 1, cellRow[c]);
    EXPECT_EQ(columnOf(c) + 1, cellColumn[c]);
    EXPECT_EQ(blockOf(c) + 1, cellBlock[c]);
    EXPECT_EQ(cellAt(rowOf(c), columnOf(c)), c);
    EXPECT_EQ(positionInHouse(HouseKind::block, c), blockPosition(c));
  }
}

TEST(HouseGeometry, KindsNameTheirOwnSlotsAndPositionTables) {
  for (int h = 0; h < 9; ++h) {
    EXPECT_EQ(houseSlot(HouseKind::row, h), rowSlot(h));
    EXPECT_EQ(houseSlot(HouseKind::column, h), columnSlot(h));
    EXPECT_EQ(houseSlot(HouseKind::block, h), blockSlot(h));
  }
  // Distinct marks in the three tables show which one each kind reads.
  GridState g;
  // Each table gets different values at the same index, so a kind that read the wrong table would
  // fail.
  g.rowPositionMask[4][2] = 0x011;
  g.columnPositionMask[4][2] = 0x022;
  g.blockPositionMask[4][2] = 0x044;
  g.rowPositions[4][2] = "04";
  g.columnPositions[4][2] = "15";
  g.blockPositions[4][2] = "26";
  struct Case {
    HouseKind kind;
    std::uint16_t mask;
    const char* text;
  };
  for (const Case& k :
       {Case{HouseKind::row, 0x011, "04"}, Case{HouseKind::column, 0x022, "15"}, Case{HouseKind::block, 0x044, "26"}}) {
    EXPECT_EQ(positionMask(g, k.kind, 4, 2), k.mask);
    EXPECT_EQ(positionTexts(g, k.kind)[4][2], k.text);
  }
}

TEST(HouseGeometry, PeersAreTheOtherCellsOfTheThreeHousesAscending) {
  for (CellIndex c = 0; c < 81; ++c) {
    std::vector<CellIndex> expected;
    for (CellIndex o = 0; o < 81; ++o)
      if (o != c && (cellRow[o] == cellRow[c] || cellColumn[o] == cellColumn[c] || cellBlock[o] == cellBlock[c]))
        expected.push_back(o);
    // The comparison with an ascending brute-force list checks both the membership and the order
    // of the peers.
    const std::vector<CellIndex> actual(peers(c).begin(), peers(c).end());
    EXPECT_EQ(actual, expected) << "cell " << c;
    for (CellIndex o : expected) EXPECT_TRUE(sharesHouse(c, o));
  }
}

TEST(HouseGeometry, BandsStacksAndLineCellsInsideABlock) {
  for (CellIndex a = 0; a < 81; ++a)
    for (CellIndex b = 0; b < 81; ++b) {
      // Block indices 0..8 run across bands, so block/3 gives the band and block%3 gives the
      // stack.
      EXPECT_EQ(sameBand(a, b), (cellBlock[a] - 1) / 3 == (cellBlock[b] - 1) / 3);
      EXPECT_EQ(sameStack(a, b), (cellBlock[a] - 1) % 3 == (cellBlock[b] - 1) % 3);
    }
  for (int block = 0; block < 9; ++block)
    for (int k = 0; k < 3; ++k) {
      const int row = 3 * (block / 3) + k, column = 3 * (block % 3) + k;
      for (int i = 0; i < 3; ++i) {
        // Block 4 with k=1 takes row 4: i=0 gives blockCells[4][3], which is cell 39 (r5c4).
        EXPECT_EQ(rowCellInBlock(row, block, i), blockCells[block][3 * k + i]);
        EXPECT_EQ(columnCellInBlock(column, block, i), blockCells[block][3 * i + k]);
      }
    }
}
