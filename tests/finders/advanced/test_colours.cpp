#include <gtest/gtest.h>

#include "advanced_fixture.h"
#include "finders/advanced/colours.h"

using namespace nivora;
using namespace advancedtest;

namespace {

constexpr int allButOne = allDigits - 2;  // every digit but 1 everywhere: digit 1 alone has strong links

std::string chainText(const ChainTables& t, int length) {
  std::string s;
  for (int k = 0; k < length; ++k) {
    if (!s.empty()) s += ' ';
    s += cellLabel(t.chainCell[k]);
    s += t.chainState[k] ? '+' : '-';
  }
  return s;
}

// Digit 1 on the given cells only, every other digit everywhere.
GridState digitOneGrid(std::initializer_list<const char*> places) {
  GridState g = candidateGrid(allButOne);
  setDigitPlaces(g, 1, cellsOf(places));
  return g;
}

}  // namespace

// Hand-made states of digit 1: each shows one rule of the chain growth and the pair test.
TEST(Colours, HandMadeChains) {
  struct Case {
    const char* what;
    std::initializer_list<const char*> places;
    int result;
    const char* chain;  // cells with + for the first colour, - for the second
    const char* elims;
    bool falseColour;
  };
  const Case cases[] = {
      // Row 7 start (no block has two places): r1c1 and r2c5 have opposite colours in blocks 0 and 1
      // of one band; r1c6 sees both through row 1 and block 1.
      {"row start, band box-line cell",
       {"r7c1", "r7c5", "r1c1", "r2c5", "r1c6", "r1c8", "r3c4"},
       1,
       "r7c1+ r7c5- r1c1- r2c5+",
       "r1c6",
       false},
      // Block 8 start; the pair r1c1/r2c5 lists the crossing cell r1c5 as crossing and box-line cell.
      {"crossing cell listed twice",
       {"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r5c5", "r7c1", "r7c9", "r8c8"},
       1,
       "r7c9+ r8c8- r7c1- r2c8+ r1c1+ r2c5-",
       "r1c5 r1c5 r1c6",
       false},
      // The same with r5c5 gone: r1c5 joins the chain beside r1c1 in its colour. Before the clash
      // the pairs record chain cells too: r1c1 (crossing of r7c1 and r1c5), then r1c5 and r1c6.
      {"clash after eliminations",
       {"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r7c1", "r7c9", "r8c8"},
       2,
       "r7c9+ r8c8- r7c1- r2c8+ r1c1+ r2c5- r1c5+",
       "r1c1 r1c5 r1c5 r1c6",
       true},
      // An odd loop started from block 0 (not from row 1): r5c2 and r5c5 share row 5 in one colour.
      {"odd loop from a block start",
       {"r1c1", "r1c5", "r2c2", "r5c2", "r5c5"},
       2,
       "r1c1+ r2c2- r1c5- r5c2+ r5c5+",
       "r5c2 r5c5",
       true},
      // A block link whose crossing cells lie in the block itself gives nothing.
      {"two cells of one block", {"r1c1", "r2c2", "r5c5"}, 0, "r1c1+ r2c2-", "", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const GridState g = digitOneGrid(k.places);
    ChainTables t;
    const ColourSearch r = searchColours(g, t);
    EXPECT_EQ(r.colourResult, k.result);
    EXPECT_EQ(r.digit, k.result ? 1 : 10);
    EXPECT_EQ(chainText(t, r.chainLength), k.chain);
    if (k.result == 0) continue;
    EXPECT_EQ(labels(r.colourElimCell), k.elims);
    EXPECT_EQ(r.colourElimCount, static_cast<int>(r.colourElimCell.size()));
    EXPECT_EQ(r.stepFound, r.colourElimCount > 0);
    if (k.result == 2) {
      EXPECT_EQ(r.falseColour, k.falseColour);
    }
  }
}

TEST(Colours, NothingFound) {
  GridState g = candidateGrid(allDigits);
  ChainTables t;
  ColourSearch r = searchColours(g, t);
  EXPECT_EQ(r.colourResult, 0);
  EXPECT_EQ(r.digit, 10);
  EXPECT_EQ(r.chainLength, 0);
  EXPECT_EQ(r.colourElimCount, 0);
  EXPECT_FALSE(r.stepFound);
  EXPECT_TRUE(colourChanges(g, r, t).empty());
}

// A lower digit wins over a higher one, whatever their houses.
TEST(Colours, LowerDigitFirst) {
  GridState g = candidateGrid(allDigits);
  setDigitPlaces(g, 5, cellsOf({"r1c1", "r1c5", "r2c2", "r5c2", "r5c5"}));
  ChainTables t;
  EXPECT_EQ(searchColours(g, t).digit, 5);
  setDigitPlaces(g, 7, cellsOf({"r7c1", "r7c5", "r1c1", "r2c5", "r1c6", "r1c8", "r3c4"}));
  setDigitPlaces(g, 2, cellsOf({"r7c1", "r7c5", "r1c1", "r2c5", "r1c6", "r1c8", "r3c4"}));
  const ColourSearch r = searchColours(g, t);
  EXPECT_EQ(r.digit, 2);
  EXPECT_EQ(r.colourResult, 1);
}

// The applier deletes a cell listed twice once, and a contradiction places the digit in every
// cell of the colour that is not false.
TEST(Colours, ChangesFollowTheApplier) {
  GridState g = digitOneGrid({"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r5c5", "r7c1", "r7c9", "r8c8"});
  ChainTables t;
  ColourSearch r = searchColours(g, t);
  ASSERT_EQ(r.colourResult, 1);
  FinderChanges ch = colourChanges(g, r, t);
  EXPECT_EQ(ch.eliminations, (std::vector<Candidate>{{cellOf("r1c5"), 1}, {cellOf("r1c6"), 1}}));
  EXPECT_TRUE(ch.placements.empty());

  g = digitOneGrid({"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r7c1", "r7c9", "r8c8"});
  r = searchColours(g, t);
  ASSERT_EQ(r.colourResult, 2);
  ch = colourChanges(g, r, t);
  EXPECT_TRUE(ch.eliminations.empty());  // the eliminations recorded before the clash are not applied
  EXPECT_EQ(ch.placements, (std::vector<Candidate>{{cellOf("r8c8"), 1}, {cellOf("r7c1"), 1}, {cellOf("r2c5"), 1}}));
}

// More than ten eliminations (the list has no fixed room): every entry is a cell holding the digit
// that sees a cell of each colour, and the count matches the list.
TEST(Colours, LongEliminationList) {
  const GridState g = digitOneGrid({"r1c2", "r1c8", "r2c1", "r2c4", "r3c4", "r4c2", "r4c3", "r4c4", "r4c6", "r4c9",
                                    "r5c3", "r5c4", "r6c6", "r6c8", "r7c2", "r8c2", "r8c7", "r8c9", "r9c1", "r9c3"});
  ChainTables t;
  const ColourSearch r = searchColours(g, t);
  ASSERT_EQ(r.colourResult, 1);
  EXPECT_EQ(r.colourElimCount, 13);
  ASSERT_EQ(r.colourElimCount, static_cast<int>(r.colourElimCell.size()));
  auto sees = [](CellIndex a, CellIndex b) {
    return a != b && (cellRow[a] == cellRow[b] || cellColumn[a] == cellColumn[b] || cellBlock[a] == cellBlock[b]);
  };
  for (CellIndex x : r.colourElimCell) {
    EXPECT_TRUE(g.candidateMask[x] & digitBit[1]) << cellLabel(x);
    bool seesColour[2] = {false, false};
    for (int k = 0; k < r.chainLength; ++k)
      if (sees(x, t.chainCell[k])) seesColour[t.chainState[k]] = true;
    EXPECT_TRUE(seesColour[0] && seesColour[1]) << cellLabel(x);
  }
}

// Real puzzles whose results were worked out beforehand; each result is also checked against the
// solution.
TEST(Colours, RealGrids) {
  struct Case {
    const char* puzzle;
    bool afterSingles;
    int result, digit;
    const char* chain;
    const char* elims;
  };
  const Case cases[] = {
      {".4.1....5.1.8..76.....9.8..36...........3...2....65..3.......5.85.....9...2..4..6", true, 1, 8,
       "r7c9+ r9c8- r4c9- r9c5+", "r4c5"},
      {".....3..78.........5..824.39...5....6..1....814...7..5....7...2...9.68..4....8.56", false, 2, 5,
       "r8c1+ r8c3- r7c1-", ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.puzzle);
    GridState g = puzzleGrid(k.puzzle, k.afterSingles);
    ChainTables t;
    const ColourSearch r = searchColours(g, t);
    EXPECT_EQ(r.colourResult, k.result);
    EXPECT_EQ(r.digit, k.digit);
    EXPECT_EQ(chainText(t, r.chainLength), k.chain);
    if (k.result == 1) {
      EXPECT_EQ(labels(r.colourElimCell), k.elims);
    }
    const std::string solution(g.solutionDigit.begin(), g.solutionDigit.begin() + 81);
    const FinderChanges ch = colourChanges(g, r, t);
    ASSERT_FALSE(ch.empty());
    applyChanges(g, ch);
    EXPECT_TRUE(testsupport::agreesWithSolution(g, solution));
  }
}
