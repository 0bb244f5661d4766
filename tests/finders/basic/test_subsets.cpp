/*
 * Tests the naked and hidden triple and quad searches and their elimination functions. Each case
 * edits candidate masks on an empty or partly given grid, refreshes, and runs the search on a
 * result preloaded with caller values. The expectations fix the scan order: digit sets before
 * houses, and rows before columns before blocks. They also fix what stays when nothing is
 * reported: the caller's values if no pattern was ever complete, or else a pattern that deletes
 * nothing, with an empty subsetKind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "finders/basic/grid_builder.h"
#include "finders/basic/subsets.h"

using namespace finder_test;

namespace {

// Narrows a cell to the given candidates.
void set(GridState& g, int row, int column, std::initializer_list<int> digits) {
  // Overwrites the cell's whole mask, so callers set cells before refreshing.
  g.candidateMask[cellAt(row, column)] = maskOf(digits);
}

// Removes the digits from every cell of the row except the listed columns.
void clearRowExcept(GridState& g, int row, std::initializer_list<int> digits, std::initializer_list<int> columns) {
  // Each unlisted column loses every given digit in this row.
  for (int c = 0; c < 9; ++c) {
    bool listed = false;
    for (int k : columns) listed = listed || k == c;
    if (!listed)
      for (int d : digits) remove(g, cellAt(row, c), d);
  }
}

GridState rowPuzzle(const std::string& firstRow) {
  // Pads the first-row givens with '.' to 81 characters, so "789" fills cells 0 to 2 and leaves
  // the rest open.
  std::string p = firstRow + std::string(81 - firstRow.size(), '.');
  return puzzleGrid(p);
}

struct TripleCase {
  const char* name;
  std::function<void(GridState&)> build;
  std::string houseKind, subsetKind;
  std::array<int, 3> digits, cells;
};

struct QuadCase {
  const char* name;
  std::function<void(GridState&)> build;
  std::string houseKind, subsetKind;
  std::array<int, 4> digits, cells;
};

}  // namespace

TEST(SearchTriple, RecognitionPrecedenceAndLeftovers) {
  // The caller's values, which survive a search in which no pattern is ever complete.
  const TripleResult callerValues{"", "", 9, 9, 9, 7, 7, 7};
  // The digit-set case reports block 8 because {1,2,3} precedes the row 0 triple {1,2,4}.
  const TripleCase cases[] = {
      {"naked triple, cells in house order",
       [](GridState& g) {
         set(g, 3, 1, {1, 2});
         set(g, 3, 4, {2, 3});
         set(g, 3, 6, {1, 3});
         // Row 3 keeps 1 and 3 only in the three pattern cells.
         clearRowExcept(g, 3, {1, 3}, {1, 4, 6});
         // Digit 2 stays at index 35 (row 3, column 8), the one candidate the triple can delete in
         // the row.
         clearRowExcept(g, 3, {2}, {1, 4, 6, 8});
       },
       "row",
       "NAKED",
       {1, 2, 3},
       {28, 31, 33}},
      {"a one-candidate cell never counts",
       [](GridState& g) {
         set(g, 0, 0, {1, 2, 3});
         set(g, 0, 1, {1, 2, 3});
         set(g, 0, 2, {3});
       },
       "",
       "",
       {9, 9, 9},
       {7, 7, 7}},
      {"naked triple deleting nothing falls through to the next house",
       [](GridState& g) {
         set(g, 0, 0, {1, 2});
         set(g, 0, 1, {2, 3});
         set(g, 0, 2, {1, 3});
         // With 1, 2 and 3 gone from the rest of row 0 the row triple deletes nothing, so block 0
         // is reported, where cells 9 to 20 still hold them.
         clearRowExcept(g, 0, {1, 2, 3}, {0, 1, 2});
       },
       "block",
       "NAKED",
       {1, 2, 3},
       {0, 1, 2}},
      {"hidden triple, cells in union order",
       [](GridState& g) {
         // Row 4 keeps 4 in columns 5 and 7, 6 in 2 and 5, and 8 in 2 and 7. Union order gives
         // cells 41 and 43 from digit 4, then 38 from digit 6.
         clearRowExcept(g, 4, {4}, {5, 7});
         clearRowExcept(g, 4, {6}, {2, 5});
         clearRowExcept(g, 4, {8}, {2, 7});
       },
       "row",
       "HIDDEN",
       {4, 6, 8},
       {41, 43, 38}},
      {"hidden triple deleting nothing is not reported; it stays as the leftover",
       [](GridState& g) {
         // The same placement, then the cells are cut to their triple digits so nothing is left to
         // delete.
         clearRowExcept(g, 4, {4}, {5, 7});
         clearRowExcept(g, 4, {6}, {2, 5});
         clearRowExcept(g, 4, {8}, {2, 7});
         set(g, 4, 5, {4, 6});
         set(g, 4, 7, {4, 8});
         set(g, 4, 2, {6, 8});
       },
       "row",
       "",
       {4, 6, 8},
       {41, 43, 38}},
      {"the digit set decides before the house",
       [](GridState& g) {
         set(g, 6, 6, {1, 2});
         set(g, 7, 7, {2, 3});
         set(g, 8, 8, {1, 3});
         set(g, 0, 0, {1, 2});
         set(g, 0, 4, {2, 4});
         set(g, 0, 8, {1, 4});
       },
       "block",
       "NAKED",
       {1, 2, 3},
       {60, 70, 80}},
      {"rows before columns",
       [](GridState& g) {
         set(g, 0, 2, {1, 2});
         set(g, 4, 2, {2, 3});
         set(g, 8, 2, {1, 3});
         set(g, 5, 0, {1, 2});
         set(g, 5, 4, {2, 3});
         set(g, 5, 8, {1, 3});
       },
       "row",
       "NAKED",
       {1, 2, 3},
       {45, 49, 53}},
      {"columns before blocks",
       [](GridState& g) {
         set(g, 0, 2, {1, 2});
         set(g, 4, 2, {2, 3});
         set(g, 8, 2, {1, 3});
         set(g, 3, 3, {1, 2});
         set(g, 4, 4, {2, 3});
         set(g, 5, 5, {1, 3});
       },
       "column",
       "NAKED",
       {1, 2, 3},
       {2, 38, 74}},
  };
  for (const TripleCase& k : cases) {
    SCOPED_TRACE(k.name);
    GridState g = emptyGrid();
    k.build(g);
    refresh(g);
    // Every case starts from the caller values, so leftovers are comparable.
    TripleResult r = callerValues;
    searchTriple(g, r);
    EXPECT_EQ(r.subsetKind, k.subsetKind);
    EXPECT_EQ(r.houseKind, k.houseKind);
    EXPECT_EQ((std::array<int, 3>{r.digit1, r.digit2, r.digit3}), k.digits);
    EXPECT_EQ((std::array<int, 3>{r.cell1, r.cell2, r.cell3}), k.cells);
  }
}

TEST(SearchTriple, HousesWithFiveDigitsLeftAreNotExamined) {
  // Row 0 holds a naked triple 1 2 3 in columns 5, 7 and 8 that would delete 1 from column 6.
  // With four givens only five digits still have a place in the row, and it is not searched.
  auto build = [](const std::string& givens) {
    // The givens fill row 0 from cell 0, and the set calls touch cells 4 to 8 only.
    GridState g = rowPuzzle(givens);
    set(g, 0, 4, {1, 2});
    set(g, 0, 6, {2, 3});
    set(g, 0, 7, {1, 3});
    set(g, 0, 5, {1, 4, 5});
    set(g, 0, 8, {4, 5, 6});
    refresh(g);
    return g;
  };
  TripleResult r;
  searchTriple(build("6789"), r);
  EXPECT_EQ(r.subsetKind, "");
  r = {};
  searchTriple(build("789"), r);
  EXPECT_EQ(r.subsetKind, "NAKED");
  EXPECT_EQ(r.houseKind, "row");
  EXPECT_EQ((std::array<int, 3>{r.cell1, r.cell2, r.cell3}), (std::array<int, 3>{4, 6, 7}));
}

TEST(SearchTriple, EliminationsFollowTheAppliers) {
  // Naked: the other cells of the reported house, in house order, digits ascending.
  GridState g = emptyGrid();
  set(g, 0, 0, {1, 2});
  set(g, 0, 1, {2, 3});
  set(g, 0, 2, {1, 3});
  // Row 0 has nothing left to delete, so block 0 is reported. Cell 9 loses 2 beforehand, which the
  // expected list skips.
  clearRowExcept(g, 0, {1, 2, 3}, {0, 1, 2});
  remove(g, 9, 2);
  refresh(g);
  TripleResult r;
  searchTriple(g, r);
  ASSERT_EQ(r.subsetKind, "NAKED");
  CandidateList expected;
  // Block 0's other cells in house order, digits ascending in each.
  for (CellIndex c : {9, 10, 11, 18, 19, 20})
    for (int d : {1, 2, 3})
      if (!(c == 9 && d == 2)) expected.push_back({c, d});
  EXPECT_EQ(tripleEliminations(g, r), expected);

  // Hidden: each pattern cell, in reported order, loses every digit outside the triple.
  g = emptyGrid();
  clearRowExcept(g, 4, {4}, {5, 7});
  clearRowExcept(g, 4, {6}, {2, 5});
  clearRowExcept(g, 4, {8}, {2, 7});
  refresh(g);
  r = {};
  searchTriple(g, r);
  ASSERT_EQ(r.subsetKind, "HIDDEN");
  expected.clear();
  // Each hidden cell keeps only 4, 6 and 8 of its nine candidates.
  for (CellIndex c : {41, 43, 38})
    for (int d : {1, 2, 3, 5, 7, 9}) expected.push_back({c, d});
  EXPECT_EQ(tripleEliminations(g, r), expected);

  // Nothing found: nothing to delete, whatever the leftovers say.
  r.subsetKind = "";
  EXPECT_TRUE(tripleEliminations(g, r).empty());
}

TEST(SearchQuad, RecognitionPrecedenceAndLeftovers) {
  const QuadResult callerValues{"", "", 9, 9, 9, 9, 7, 7, 7, 7};
  // The digit-set case reports block 8 (cells 60, 62, 70, 80) with {1,2,3,4} over row 0's
  // {1,2,3,5}.
  const QuadCase cases[] = {
      {"naked quad, cells in house order",
       [](GridState& g) {
         set(g, 2, 0, {1, 2, 3});
         set(g, 2, 2, {1, 2, 4});
         set(g, 2, 5, {1, 3, 4});
         set(g, 2, 7, {2, 3, 4});
         // Row 2 keeps 1, 2 and 3 only in the four pattern cells.
         clearRowExcept(g, 2, {1, 2, 3}, {0, 2, 5, 7});
         // Digit 4 stays at index 26 (row 2, column 8) so the quad has something to delete.
         clearRowExcept(g, 2, {4}, {0, 2, 5, 7, 8});
       },
       "row",
       "NAKED",
       {1, 2, 3, 4},
       {18, 20, 23, 25}},
      {"two-candidate cells never count",
       [](GridState& g) {
         set(g, 2, 0, {1, 2});
         set(g, 2, 2, {2, 3});
         set(g, 2, 5, {3, 4});
         set(g, 2, 7, {1, 4});
         // Four pair cells cover four digits between them yet must not count as a naked quad.
         clearRowExcept(g, 2, {2, 3, 4}, {0, 2, 5, 7});
         clearRowExcept(g, 2, {1}, {0, 2, 5, 7, 8});
       },
       "",
       "",
       {9, 9, 9, 9},
       {7, 7, 7, 7}},
      {"hidden quad, cells in union order",
       [](GridState& g) {
         // Row 6 keeps 2 in columns 6 and 8, 3 in 1 and 6, 5 in 1 and 8, and 7 in 0 and 6. Union
         // order gives 60 and 62, then 55, then 54.
         clearRowExcept(g, 6, {2}, {6, 8});
         clearRowExcept(g, 6, {3}, {1, 6});
         clearRowExcept(g, 6, {5}, {1, 8});
         clearRowExcept(g, 6, {7}, {0, 6});
       },
       "row",
       "HIDDEN",
       {2, 3, 5, 7},
       {60, 62, 55, 54}},
      {"hidden quad deleting nothing is not reported; it stays as the leftover",
       [](GridState& g) {
         clearRowExcept(g, 6, {2}, {6, 8});
         clearRowExcept(g, 6, {3}, {1, 6});
         clearRowExcept(g, 6, {5}, {1, 8});
         clearRowExcept(g, 6, {7}, {0, 6});
         set(g, 6, 6, {2, 3, 7});
         set(g, 6, 8, {2, 5});
         set(g, 6, 1, {3, 5});
         set(g, 6, 0, {7});
       },
       "row",
       "",
       {2, 3, 5, 7},
       {60, 62, 55, 54}},
      {"the digit set decides before the house",
       [](GridState& g) {
         set(g, 6, 6, {1, 2, 3});
         set(g, 6, 8, {2, 3, 4});
         set(g, 7, 7, {1, 2, 4});
         set(g, 8, 8, {1, 3, 4});
         set(g, 0, 0, {1, 2, 3});
         set(g, 0, 3, {1, 2, 5});
         set(g, 0, 5, {1, 3, 5});
         set(g, 0, 8, {2, 3, 5});
       },
       "block",
       "NAKED",
       {1, 2, 3, 4},
       {60, 62, 70, 80}},
      {"all nine rows are listed: a quad in row 8 is found",
       [](GridState& g) {
         set(g, 8, 0, {5, 6, 7});
         set(g, 8, 3, {5, 6, 9});
         set(g, 8, 6, {5, 7, 9});
         set(g, 8, 8, {6, 7, 9});
       },
       "row",
       "NAKED",
       {5, 6, 7, 9},
       {72, 75, 78, 80}},
  };
  for (const QuadCase& k : cases) {
    SCOPED_TRACE(k.name);
    GridState g = emptyGrid();
    k.build(g);
    refresh(g);
    QuadResult r = callerValues;
    searchQuad(g, r);
    EXPECT_EQ(r.subsetKind, k.subsetKind);
    EXPECT_EQ(r.houseKind, k.houseKind);
    EXPECT_EQ((std::array<int, 4>{r.digit1, r.digit2, r.digit3, r.digit4}), k.digits);
    EXPECT_EQ((std::array<int, 4>{r.cell1, r.cell2, r.cell3, r.cell4}), k.cells);
  }
}

TEST(SearchQuad, HousesWithSixDigitsLeftAreNotExamined) {
  auto build = [](const std::string& givens) {
    GridState g = rowPuzzle(givens);
    set(g, 0, 3, {1, 2, 3});
    set(g, 0, 4, {1, 2, 4});
    set(g, 0, 6, {1, 3, 4});
    set(g, 0, 7, {2, 3, 4});
    set(g, 0, 5, {1, 5, 6});
    set(g, 0, 8, {5, 6});
    // With givens "789" cell 2 holds 9 and is left alone; only an open cell 2 gets {5, 6, 7}.
    if (g.cellValue[2] == 0) set(g, 0, 2, {5, 6, 7});
    refresh(g);
    return g;
  };
  QuadResult r;
  // Givens 7, 8, 9 leave six open cells and the row is skipped. With 8, 9 the quad in cells 3, 4,
  // 6, 7 is found, and only cell 5 holds one of 1 to 4 outside it.
  searchQuad(build("789"), r);
  EXPECT_EQ(r.subsetKind, "");
  r = {};
  searchQuad(build("89"), r);
  EXPECT_EQ(r.subsetKind, "NAKED");
  EXPECT_EQ((std::array<int, 4>{r.cell1, r.cell2, r.cell3, r.cell4}), (std::array<int, 4>{3, 4, 6, 7}));
  EXPECT_EQ(quadEliminations(build("89"), r), (CandidateList{{5, 1}}));
}

TEST(SearchQuad, HiddenQuadEliminations) {
  GridState g = emptyGrid();
  clearRowExcept(g, 6, {2}, {6, 8});
  clearRowExcept(g, 6, {3}, {1, 6});
  clearRowExcept(g, 6, {5}, {1, 8});
  clearRowExcept(g, 6, {7}, {0, 6});
  refresh(g);
  QuadResult r;
  searchQuad(g, r);
  ASSERT_EQ(r.subsetKind, "HIDDEN");
  CandidateList expected;
  // Each pattern cell, in reported order, loses 1, 4, 6, 8 and 9.
  for (CellIndex c : {60, 62, 55, 54})
    for (int d : {1, 4, 6, 8, 9}) expected.push_back({c, d});
  EXPECT_EQ(quadEliminations(g, r), expected);
}
