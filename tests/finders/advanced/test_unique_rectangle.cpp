#include <gtest/gtest.h>

#include "advanced_fixture.h"
#include "finders/advanced/unique_rectangle.h"

using namespace nivora;
using namespace advancedtest;

namespace {

std::string corners(const UniqueRectangleSearch& r) {
  return labels({r.cornerA, r.cornerB, r.cornerC, urFourthCorner(r)});
}

}  // namespace

// Hand-made candidate states on an otherwise open grid (every other cell holds all nine digits,
// so it is never a corner).
TEST(UniqueRectangle, HandMadeRectangles) {
  struct Case {
    const char* what;
    std::initializer_list<std::pair<const char*, const char*>> cells;
    int urType;
    const char* corners;  // a b c d, when a rectangle is reported
    const char* elims;
  };
  const Case cases[] = {
      {"type 1, first shape",
       {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "1256"}},
       1,
       "r1c1 r1c4 r2c1 r2c4",
       ""},
      {"type 1, second shape",
       {{"r1c1", "12"}, {"r1c2", "12"}, {"r4c1", "12"}, {"r4c2", "125"}},
       1,
       "r1c1 r1c2 r4c1 r4c2",
       ""},
      // The row partner r1c2 lies in a's block, so the first shape (b = r1c5, c = r2c1) is not
      // tried from r1c1, and the column fallback meets r2c1 inside the block: no rectangle at all.
      {"first row partner inside the block",
       {{"r1c1", "12"}, {"r1c2", "12"}, {"r1c5", "12"}, {"r2c1", "12"}, {"r2c5", "125"}},
       0,
       "",
       ""},
      // b holds the pair only, c three candidates, d four: nothing applies.
      {"d with four candidates", {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "123"}, {"r2c4", "1234"}}, 0, "", ""},
      // All four corners hold the pair only (no unique solution): reported as type 1.
      {"deadly pattern",
       {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "12"}},
       1,
       "r1c1 r1c4 r2c1 r2c4",
       ""},
      // Roof b, d with extras 5 and 7: type 3, and the scan goes on to the rectangle of r5c5.
      {"roof extras differ, later rectangle",
       {{"r1c1", "12"},
        {"r1c4", "125"},
        {"r2c1", "12"},
        {"r2c4", "127"},
        {"r5c5", "34"},
        {"r5c8", "34"},
        {"r6c5", "34"},
        {"r6c8", "349"}},
       1,
       "r5c5 r5c8 r6c5 r6c8",
       ""},
      // Roof b, d (column 4, block 1) with extra 3; 3 is a candidate of every other cell, so the
      // seven cells of the column and the seven of the block are listed, r3c4 twice.
      {"type 2, fourteen entries",
       {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}},
       2,
       "r1c1 r1c4 r2c1 r2c4",
       "r3c4 r4c4 r5c4 r6c4 r7c4 r8c4 r9c4 r1c5 r1c6 r2c5 r2c6 r3c4 r3c5 r3c6"},
      // Roof c, d in row 5 of the second shape, extra 9.
      {"type 2, roof c d",
       {{"r1c1", "12"}, {"r1c2", "12"}, {"r5c1", "129"}, {"r5c2", "129"}},
       2,
       "r1c1 r1c2 r5c1 r5c2",
       "r5c3 r5c4 r5c5 r5c6 r5c7 r5c8 r5c9 r4c1 r4c2 r4c3 r5c3 r6c1 r6c2 r6c3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const GridState g = candidateGrid(allDigits, k.cells);
    const UniqueRectangleSearch r = searchUniqueRectangle(g);
    EXPECT_EQ(r.urType, k.urType);
    if (k.urType == 1 || k.urType == 2) {
      EXPECT_EQ(corners(r), k.corners);
    } else {
      EXPECT_EQ(r.cornerA, noCell);
    }
    if (k.urType == 2) {
      EXPECT_EQ(labels(r.urElimCell), k.elims);
      EXPECT_EQ(r.urElimCount, static_cast<int>(r.urElimCell.size()));
    }
  }
}

// A roof with equal extras but no other cell holding the extra digit: type 3 with an empty list.
TEST(UniqueRectangle, RoofWithoutEliminations) {
  GridState g =
      candidateGrid(allDigits - digitBit[3], {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}});
  const UniqueRectangleSearch r = searchUniqueRectangle(g);
  EXPECT_EQ(r.urType, 3);
  EXPECT_EQ(r.urElimCount, 0);
  EXPECT_TRUE(uniqueRectangleChanges(g, r).empty());
}

TEST(UniqueRectangle, NoBivalueCell) {
  const GridState g = candidateGrid(allDigits);
  const UniqueRectangleSearch r = searchUniqueRectangle(g);
  EXPECT_EQ(r.urType, 0);
  EXPECT_EQ(r.cornerA, noCell);
  EXPECT_EQ(r.cornerB, noCell);
  EXPECT_EQ(r.cornerC, noCell);
}

// The applier removes the pair from d, or the extra digit from each listed cell once; a deadly
// pattern, whose deletion would empty d, is not applied.
TEST(UniqueRectangle, ChangesFollowTheApplier) {
  GridState g = candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "1256"}});
  UniqueRectangleSearch r = searchUniqueRectangle(g);
  ASSERT_EQ(r.urType, 1);
  EXPECT_EQ(uniqueRectangleChanges(g, r).eliminations,
            (std::vector<Candidate>{{cellOf("r2c4"), 1}, {cellOf("r2c4"), 2}}));

  g = candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "12"}});
  r = searchUniqueRectangle(g);
  ASSERT_EQ(r.urType, 1);
  EXPECT_TRUE(uniqueRectangleChanges(g, r).empty());

  g = candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}});
  r = searchUniqueRectangle(g);
  ASSERT_EQ(r.urType, 2);
  const FinderChanges ch = uniqueRectangleChanges(g, r);
  EXPECT_EQ(ch.eliminations.size(), 13u);  // r3c4 once
  for (const auto& e : ch.eliminations) EXPECT_EQ(e.digit, 3);

  // A listed cell that holds only the extra digit would be emptied: the step is not applied.
  g.candidateMask[cellOf("r7c4")] = digitBit[3];
  refreshTables(g);
  r = searchUniqueRectangle(g);
  ASSERT_EQ(r.urType, 2);
  EXPECT_TRUE(uniqueRectangleChanges(g, r).empty());
}

// Real puzzles after singles, worked out beforehand and checked against the solution.
TEST(UniqueRectangle, RealGrids) {
  struct Case {
    const char* puzzle;
    int urType;
    const char* corners;
    const char* pair;
    const char* elims;
  };
  const Case cases[] = {
      {"....5..398...2..4.9...782..2.9...4.......7..6.4......81..........73.6....86.....7", 1, "r2c9 r2c3 r3c9 r3c3",
       "15", ""},
      {".6.2....9.........893.5...2...98.5...4.......9.2...3....73.68..1...7.2.3.8.1....7", 2, "r8c3 r8c8 r9c3 r9c8",
       "69", "r1c8 r2c8 r3c8 r9c7"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.puzzle);
    GridState g = puzzleGrid(k.puzzle, true);
    const UniqueRectangleSearch r = searchUniqueRectangle(g);
    EXPECT_EQ(r.urType, k.urType);
    EXPECT_EQ(corners(r), k.corners);
    EXPECT_EQ(g.candidateText[r.cornerA], k.pair);
    if (k.urType == 2) {
      EXPECT_EQ(labels(r.urElimCell), k.elims);
    }
    const std::string solution(g.solutionDigit.begin(), g.solutionDigit.begin() + 81);
    const FinderChanges ch = uniqueRectangleChanges(g, r);
    ASSERT_FALSE(ch.empty());
    applyChanges(g, ch);
    EXPECT_TRUE(testsupport::agreesWithSolution(g, solution));
  }
}
