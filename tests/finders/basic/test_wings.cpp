/*
 * Checks the XY-wing and XYZ-wing finders on an empty grid where only a few cells are narrowed,
 * with the pivot always at cell 10 (r2c2). Each case builds a grid with wingGrid, runs the search
 * on it, and compares the result's kind, digits, pivot, wing cells and listed cells with values
 * traced by hand. In those lists 81 marks a slot with nothing to report: the pivot itself, or a
 * cell that lacks z. The clearStepFoundAnd… entry points are checked to reset kind and stepFound
 * before searching. xyWingEliminations and xyzWingEliminations turn a result into (cell, digit)
 * pairs.
 */
#include <gtest/gtest.h>

#include <map>

#include "finders/basic/grid_builder.h"
#include "finders/basic/wings.h"

using namespace finder_test;

namespace {

// An empty grid with the given cells narrowed and the given (cell, digit) candidates removed.
GridState wingGrid(const std::map<CellIndex, std::initializer_list<int>>& cells,
                   std::initializer_list<std::pair<CellIndex, int>> removed = {}) {
  // Every cell starts open to 1..9, so any cell not named in the map stays a full cell that can
  // hold z.
  GridState g = emptyGrid();
  for (const auto& [c, digits] : cells) g.candidateMask[c] = maskOf(digits);
  for (const auto& [c, d] : removed) remove(g, c, d);
  // Runs once, after both the narrowing and the removals, so it works from the final masks.
  refresh(g);
  return g;
}

using Entries = std::array<int, 8>;  // elimCell1..6, crossCell1, crossCell2

// The order matches the Entries alias: six elimination slots, then the two crossing cells.
Entries entriesOf(const XYWingResult& r) {
  return {r.elimCell1, r.elimCell2, r.elimCell3, r.elimCell4, r.elimCell5, r.elimCell6, r.crossCell1, r.crossCell2};
}

// Pivot r2c2 (cell 10) with candidates 3 and 7 in every XY-wing case.
constexpr CellIndex pivot = 10;

}  // namespace

// Case "br": wing 1 is cell 0 (r1c1, in the pivot's block) and wing 2 is cell 14 (r2c6, in the
// pivot's row). The pivot's row in its block gives 9, 81 (the pivot) and 11. Wing 1's row in wing
// 2's block gives 3, 4 and 5. The crossing cells are 5 (wing 1's row, wing 2's column) and 9
// (pivot's row, wing 1's column).
TEST(SearchXYWing, ShapesAndEntries) {
  struct Case {
    const char* name;
    GridState g;
    std::string kind;
    int z, wing1, wing2;
    Entries entries;
  };
  // In "lower z first", z=2 and z=1 both form a br wing and the z=1 wing is chosen. Its wing 1,
  // cell 1, lies in the pivot's column, so crossing cell 2 would be the pivot and reads 81. In
  // "block shapes before rc", cell 0 with cell 46 (bc) is chosen over cell 16 with cell 46 (rc).
  const Case cases[] = {
      {"br, first pass",
       wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {14, {1, 7}}}),
       "br",
       1,
       0,
       14,
       {9, 81, 11, 3, 4, 5, 5, 9}},
      {"br, second pass (wing contents exchanged)",
       wingGrid({{pivot, {3, 7}}, {0, {1, 7}}, {14, {1, 3}}}),
       "br",
       1,
       0,
       14,
       {9, 81, 11, 3, 4, 5, 5, 9}},
      {"bc", wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {46, {1, 7}}}), "bc", 1, 0, 46, {1, 81, 19, 27, 36, 45, 1, 45}},
      {"rc: only the crossing cell",
       wingGrid({{pivot, {3, 7}}, {16, {1, 3}}, {46, {1, 7}}}),
       "rc",
       1,
       16,
       46,
       {81, 81, 81, 81, 81, 81, 81, 52}},
      {"br with wing 1 in the pivot's column: crossing cell 2 is the pivot",
       wingGrid({{pivot, {3, 7}}, {19, {1, 3}}, {14, {1, 7}}}),
       "br",
       1,
       19,
       14,
       {9, 81, 11, 21, 22, 23, 23, 81}},
      {"cells without z are not listed",
       wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {14, {1, 7}}}, {{9, 1}, {4, 1}}),
       "br",
       1,
       0,
       14,
       {81, 81, 11, 3, 81, 5, 5, 81}},
      {"lower z first",
       wingGrid({{pivot, {3, 7}}, {0, {2, 3}}, {14, {2, 7}}, {1, {1, 3}}, {15, {1, 7}}}),
       "br",
       1,
       1,
       15,
       {9, 81, 11, 6, 7, 8, 6, 81}},
      {"br before bc for one wing 1",
       wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {14, {1, 7}}, {46, {1, 7}}}),
       "br",
       1,
       0,
       14,
       {9, 81, 11, 3, 4, 5, 5, 9}},
      {"block shapes before rc",
       wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {16, {1, 3}}, {46, {1, 7}}}),
       "bc",
       1,
       0,
       46,
       {1, 81, 19, 27, 36, 45, 1, 45}},
  };
  for (const Case& k : cases) {
    // Labels a failing expectation with its case name, since every case runs inside one loop.
    SCOPED_TRACE(k.name);
    XYWingResult r;
    searchXYWing(k.g, r);
    EXPECT_EQ(r.kind, k.kind);
    // Every case gives the pivot {3, 7}, so the pair text is the same throughout.
    EXPECT_EQ(r.pairDigits, "37");
    EXPECT_EQ(r.wingDigit, k.z);
    EXPECT_EQ(r.pivotCell, pivot);
    EXPECT_EQ(r.wingCell1, k.wing1);
    EXPECT_EQ(r.wingCell2, k.wing2);
    EXPECT_EQ(entriesOf(r), k.entries);
  }
}

// Each grid here holds at most a pattern the finder must reject, so the result has to come back in
// its cleared state.
TEST(SearchXYWing, PatternsThatAreNotReported) {
  // A z placed in the pivot's block rules out the block shapes for that z, one placed in its row
  // the "br" and "rc" shapes. The masks are set after pruning so that only the placed digit
  // differs from the first "br" case of ShapesAndEntries.
  auto withPlacedOne = [](CellIndex at) {
    // The string is at dots, then "1", then 80-at dots, which makes 81 characters. For example,
    // at=20 puts 1 in r3c3.
    GridState g = puzzleGrid(std::string(at, '.') + "1" + std::string(80 - at, '.'));
    g.candidateMask[pivot] = maskOf({3, 7});
    g.candidateMask[0] = maskOf({1, 3});
    g.candidateMask[14] = maskOf({1, 7});
    // Rebuilds the position tables after the masks are overwritten by hand, so the tables match
    // the masks.
    buildPositionTables(g);
    return g;
  };
  struct Case {
    const char* name;
    GridState g;
  };
  const Case cases[] = {
      {"a wing with three candidates", wingGrid({{pivot, {3, 7}}, {0, {1, 3, 5}}, {14, {1, 7}}})},
      {"no listed cell holds z",
       wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {14, {1, 7}}}, {{9, 1}, {11, 1}, {3, 1}, {4, 1}, {5, 1}})},
      {"both wings in the pivot's block", wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {20, {1, 7}}})},
      {"z placed in the pivot's block", withPlacedOne(20)},
      {"z placed in the pivot's row", withPlacedOne(17)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GridState g = k.g;
    // stepFound and kind are set beforehand, so the checks show that the finder itself clears
    // them.
    g.stepFound = true;
    XYWingResult r;
    r.kind = "br";
    clearStepFoundAndSearchXYWing(g, r);
    EXPECT_EQ(r.kind, "");
    EXPECT_FALSE(g.stepFound);
    // 81 and 10 are one past the last cell and the last digit, and are expected for a result with
    // no pattern.
    EXPECT_EQ(r.pivotCell, 81);
    EXPECT_EQ(r.wingDigit, 10);
    EXPECT_TRUE(xyWingEliminations(g, r).empty());
  }
}

TEST(SearchXYWing, EliminationsListEachCellOnce) {
  GridState g = wingGrid({{pivot, {3, 7}}, {0, {1, 3}}, {14, {1, 7}}});
  g.stepFound = true;
  XYWingResult r;
  clearStepFoundAndSearchXYWing(g, r);
  ASSERT_EQ(r.kind, "br");
  EXPECT_FALSE(g.stepFound);  // the finder clears it; the applier sets it
  // In the br case both crossing cells (5 and 9) are already among the elimination slots. The list
  // therefore has five entries, in slot order, rather than seven.
  EXPECT_EQ(xyWingEliminations(g, r), (CandidateList{{9, 1}, {11, 1}, {3, 1}, {4, 1}, {5, 1}}));
  g = wingGrid({{pivot, {3, 7}}, {16, {1, 3}}, {46, {1, 7}}});
  // r still holds the br result, and this search has to replace it with the rc one.
  searchXYWing(g, r);
  ASSERT_EQ(r.kind, "rc");
  EXPECT_EQ(xyWingEliminations(g, r), (CandidateList{{52, 1}}));
}

// wingDigits gives x and y and then z, where z is the digit shared by all three cells. For pivot
// {2,5,8} with wings {2,5} and {5,8}, z is 5 and the text is "285". With wings {5,8} and {2,8}, z
// is 8 and the text is "528".
TEST(SearchXYZWing, ShapesDigitOrderAndPrecedence) {
  struct Case {
    const char* name;
    GridState g;
    std::string kind, wingDigits;
    int wing1, wing2;
    std::array<int, 3> entries;
  };
  const Case cases[] = {
      {"br, z the smallest candidate",
       wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {14, {1, 6}}}),
       "br",
       "461",
       0,
       14,
       {9, 81, 11}},
      {"bc", wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {46, {1, 6}}}), "bc", "461", 0, 46, {1, 81, 19}},
      {"z the middle candidate",
       wingGrid({{pivot, {2, 5, 8}}, {0, {2, 5}}, {14, {5, 8}}}),
       "br",
       "285",
       0,
       14,
       {9, 81, 11}},
      {"z the largest candidate: x and y descending",
       wingGrid({{pivot, {2, 5, 8}}, {0, {5, 8}}, {14, {2, 8}}}),
       "br",
       "528",
       0,
       14,
       {9, 81, 11}},
      {"second pass: wing 1 holds z and y",
       wingGrid({{pivot, {1, 4, 6}}, {0, {1, 6}}, {14, {1, 4}}}),
       "br",
       "461",
       0,
       14,
       {9, 81, 11}},
      {"br before bc",
       wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {14, {1, 6}}, {46, {1, 6}}}),
       "br",
       "461",
       0,
       14,
       {9, 81, 11}},
      {"lower z before a wing 2 further left",
       wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {12, {4, 6}}, {14, {1, 6}}}),
       "br",
       "461",
       0,
       14,
       {9, 81, 11}},
      {"cells without z are not listed",
       wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {14, {1, 6}}}, {{9, 1}}),
       "br",
       "461",
       0,
       14,
       {81, 81, 11}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    XYZWingResult r;
    searchXYZWing(k.g, r);
    EXPECT_EQ(r.kind, k.kind);
    EXPECT_EQ(r.wingDigits, k.wingDigits);
    EXPECT_EQ(r.pivotCell, pivot);
    EXPECT_EQ(r.wingCell1, k.wing1);
    EXPECT_EQ(r.wingCell2, k.wing2);
    // Only the pivot's row or column inside its block is listed, so the pivot's slot is 81.
    EXPECT_EQ((std::array<int, 3>{r.elimCell1, r.elimCell2, r.elimCell3}), k.entries);
  }
}

TEST(SearchXYZWing, KindIsClearedAtEntry) {
  // The only candidate pattern deletes nothing (no cell of the pivot's block row but the pivot
  // holds z). A caller passing a non-empty kind must still get "" back, with stepFound cleared.
  GridState g = wingGrid({{pivot, {1, 4, 6}}, {0, {1, 4}}, {14, {1, 6}}}, {{9, 1}, {11, 1}});
  g.stepFound = true;
  XYZWingResult r;
  r.kind = "br";
  clearStepFoundAndSearchXYZWing(g, r);
  EXPECT_EQ(r.kind, "");
  EXPECT_FALSE(g.stepFound);
  EXPECT_EQ(r.pivotCell, 81);
  EXPECT_TRUE(xyzWingEliminations(g, r).empty());
}

TEST(SearchXYZWing, EliminationsTakeZFromTheDigitText) {
  const GridState g = wingGrid({{pivot, {2, 5, 8}}, {0, {5, 8}}, {14, {2, 8}}});
  XYZWingResult r;
  // z is the last character of "528", so 8 is removed from 9 and 11, the cells of the pivot's
  // block row that hold it.
  searchXYZWing(g, r);
  ASSERT_EQ(r.wingDigits, "528");
  EXPECT_EQ(xyzWingEliminations(g, r), (CandidateList{{9, 8}, {11, 8}}));
}
