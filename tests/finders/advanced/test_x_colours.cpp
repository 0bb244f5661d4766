#include <gtest/gtest.h>

#include "advanced_fixture.h"
#include "finders/advanced/x_colours.h"

using namespace nivora;
using namespace advancedtest;

namespace {

GridState digitOneGrid(std::initializer_list<const char*> places) {
  GridState g = candidateGrid(allDigits - 2);
  setDigitPlaces(g, 1, cellsOf(places));
  return g;
}

std::string solutionOf(const GridState& g) {
  return std::string(g.solutionDigit.begin(), g.solutionDigit.begin() + 81);
}

}  // namespace

// Hand-made states of digit 1.
TEST(XColours, HandMadeLinks) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> places;
    int result;
    const char* on1;
    const char* on2;
    const char* elims;
  };
  const Case cases[] = {
      // An X-wing over columns 1 and 5 with the link in row 1: the ON cells of the two cases share
      // row 5, whose other cells are recorded, r5c1 and r5c5 themselves not.
      {"shared row", {"r1c1", "r1c5", "r5c1", "r5c5", "r5c8", "r5c9"}, 3, "r1c1 r5c5", "r1c5 r5c1", "r5c8 r5c9"},
      // Start 1 (r1c1) turns r6c2 and r5c3 ON in block 3; start 2 (r1c9) is still followed.
      {"start 1 impossible",
       {"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9"},
       1,
       "r1c1 r2c8 r6c2 r4c9 r5c3",
       "r1c9 r2c2 r6c8 r5c1",
       ""},
      // The same with r4c7: start 2 fails too (r6c8 and r4c7 in block 5), and the code is 2.
      {"both starts impossible",
       {"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9", "r4c7"},
       2,
       "r1c1 r2c8 r6c2 r4c9 r5c3",
       "r1c9 r2c2 r6c8 r5c1 r4c7",
       ""},
      // A ring of four strong links without any other place of the digit: nothing to delete.
      {"nothing to delete", {"r1c1", "r1c5", "r5c1", "r5c5"}, 0, "", "", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const GridState g = digitOneGrid(k.places);
    ChainTables t;
    const XColourSearch r = searchXColours(g, t);
    EXPECT_EQ(r.colourResult, k.result);
    EXPECT_EQ(r.digit, k.result ? 1 : 10);
    if (k.result == 0) continue;
    EXPECT_EQ(labels(r.xColourOnCell[1]), k.on1);
    EXPECT_EQ(labels(r.xColourOnCell[2]), k.on2);
    EXPECT_EQ(r.xColourOnCount[1], static_cast<int>(r.xColourOnCell[1].size()));
    EXPECT_EQ(r.xColourOnCount[2], static_cast<int>(r.xColourOnCell[2].size()));
    if (k.result == 3) {
      EXPECT_EQ(labels(r.xColourElimCell), k.elims);
      EXPECT_EQ(r.elimCount, static_cast<int>(r.xColourElimCell.size()));
    }
  }
}

TEST(XColours, ChangesFollowTheApplier) {
  ChainTables t;
  // A contradiction of start 1 places the digit only in the start cell of start 2.
  GridState g = digitOneGrid({"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9"});
  XColourSearch r = searchXColours(g, t);
  ASSERT_EQ(r.colourResult, 1);
  EXPECT_EQ(xColourChanges(g, r).placements, (std::vector<Candidate>{{cellOf("r1c9"), 1}}));
  // ... and of start 2 only in the start cell of start 1.
  g = digitOneGrid({"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9", "r4c7"});
  r = searchXColours(g, t);
  ASSERT_EQ(r.colourResult, 2);
  const FinderChanges ch = xColourChanges(g, r);
  EXPECT_TRUE(ch.eliminations.empty());
  EXPECT_EQ(ch.placements, (std::vector<Candidate>{{cellOf("r1c1"), 1}}));

  EXPECT_TRUE(xColourChanges(g, XColourSearch{}).empty());
}

// On the raw grid of this puzzle the two cases of one link list 76 eliminations (ten cells), far
// beyond a fixed table of 61: all are kept, and the applier deletes each cell once.
TEST(XColours, SeventySixEliminations) {
  GridState g = puzzleGrid("69......28.1....5.....1.......7..8..2....8..........65..613..29..467...1.398.....", false);
  ChainTables t;
  const XColourSearch r = searchXColours(g, t);
  ASSERT_EQ(r.colourResult, 3);
  EXPECT_EQ(r.digit, 2);
  EXPECT_EQ(labels(r.xColourOnCell[1]), "r4c5 r6c7 r9c6 r8c2 r3c3 r2c4");
  EXPECT_EQ(labels(r.xColourOnCell[2]), "r4c6 r6c7 r9c5 r8c2 r2c4 r3c3");
  EXPECT_EQ(r.elimCount, 76);
  ASSERT_EQ(r.xColourElimCell.size(), 76u);
  EXPECT_EQ(labels(r.xColourPlaceCell), "r6c7 r8c2 r2c4 r3c3");
  EXPECT_EQ(r.placeCount, 4);

  const FinderChanges ch = xColourChanges(g, r);
  std::vector<CellIndex> deleted;
  for (const auto& e : ch.eliminations) {
    EXPECT_EQ(e.digit, 2);
    deleted.push_back(e.cell);
  }
  // In the order of first appearance in the list.
  EXPECT_EQ(labels(deleted), "r6c4 r6c5 r6c6 r2c5 r2c6 r3c6 r8c6 r2c2 r3c2 r3c4");
  const std::string solution = solutionOf(g);
  applyChanges(g, ch);
  EXPECT_TRUE(testsupport::agreesWithSolution(g, solution));
}

// Real puzzles after singles, with results worked out beforehand and checked against the solution.
TEST(XColours, RealGrids) {
  struct Case {
    const char* puzzle;
    int result, digit;
    const char* on1;
    const char* on2;
    const char* elims;
  };
  const Case cases[] = {
      {".37.2..4.....7.8..5....6...7.....32...48.......5....8...3...4.51.......2.2.16....", 2, 1, "r2c6 r4c9 r1c7",
       "r2c9 r1c6 r6c7 r4c6 r5c2", ""},
      {".....541...18......95....62.7...49......7....3..6.....1.84..7.5.64.5..31....1....", 3, 6, "r7c5 r2c6", "r7c6",
       "r9c6 r9c6"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.puzzle);
    GridState g = puzzleGrid(k.puzzle, true);
    ChainTables t;
    const XColourSearch r = searchXColours(g, t);
    EXPECT_EQ(r.colourResult, k.result);
    EXPECT_EQ(r.digit, k.digit);
    EXPECT_EQ(labels(r.xColourOnCell[1]), k.on1);
    EXPECT_EQ(labels(r.xColourOnCell[2]), k.on2);
    if (k.result == 3) {
      EXPECT_EQ(labels(r.xColourElimCell), k.elims);
      EXPECT_EQ(r.placeCount, 0);
    }
    const std::string solution = solutionOf(g);
    applyChanges(g, xColourChanges(g, r));
    EXPECT_TRUE(testsupport::agreesWithSolution(g, solution));
  }
}
