// Which pattern an applier takes when several are present, and which it passes over.
#include <gtest/gtest.h>

#include <functional>

#include "batch/appliers/hidden_pair.h"
#include "batch/appliers/intersections.h"
#include "batch/appliers/naked_pair.h"
#include "batch/batch_fixtures.h"

using namespace batchtest;

namespace {

struct OrderCase {
  const char* name;
  std::function<void(GridState&)> setup;
  std::function<void(SilentStep&)> applier;
  const char* stepLine;  // "" when nothing applies
  const char* detailLine;
};

// Digit 9 confined to two cells of row 7 (the row-block pattern of block 9).
void rowPatternInRow7(GridState& g) {
  removeFrom(g, houseExcept(0, 6, {60, 62}), "9");
  // Row 7 keeps 9 only at r7c7 and r7c9, in block 9; block 9 keeps it also at r8c8 and r9c8, where
  // the step deletes it.
  removeFrom(g, houseExcept(2, 8, {60, 62, 70, 79}), "9");
}

// A naked pair 37 in row 1 that deletes nothing.
void fruitlessPairInRow1(GridState& g) {
  keepOnly(g, 0, "37");
  keepOnly(g, 4, "37");
  // Cells 0 and 4 lie in different blocks, and row 1 holds 3 and 7 nowhere else.
  removeFrom(g, houseExcept(0, 0, {0, 4}), "37");
}

std::vector<OrderCase> cases() {
  return {
      {"a block pattern wins over a row pattern of a lower house",
       [](GridState& g) {
         rowPatternInRow7(g);
         // Block 5 keeps 2 only on column 5; the row-7 pattern is present too, yet this one is
         // expected.
         removeFrom(g, houseExcept(2, 4, {31, 49}), "2");
       },
       intersections, "INTERSECTION - in block 5 the number 2 is present only on column 5",
       " * deleted 2 from  r1c5 ,  r2c5 ,  r3c5 ,  r7c5 ,  r8c5 ,  r9c5 , "},
      {"within blocks the lower block wins, then the lower digit",
       [](GridState& g) {
         removeFrom(g, houseExcept(2, 4, {31, 49}), "2");
         removeFrom(g, houseExcept(2, 4, {30, 32}), "8");
         // Block 5 confines 2 and 8, block 4 confines 6; block 4's is expected.
         removeFrom(g, houseExcept(2, 3, {27, 28}), "6");
       },
       intersections, "INTERSECTION - in block 4 the number 6 is present only on row 4",
       " * deleted 6 from  r4c4 ,  r4c5 ,  r4c6 ,  r4c7 ,  r4c8 ,  r4c9 , "},
      {"a block pattern whose line holds the digit nowhere else is passed over",
       [](GridState& g) {
         rowPatternInRow7(g);
         removeFrom(g, houseExcept(2, 0, {9, 11}), "5");
         // Block 1 confines 5 to row 2, but row 2 has no other 5, so that pattern deletes nothing.
         removeFrom(g, houseExcept(0, 1, {9, 11}), "5");
       },
       intersections, "INTERSECTION - in row 7 the number 9 is present only on block 9",
       " * deleted 9 from  r8c8 ,  r9c8 , "},
      {"three places on a diagonal of a block form no pattern",
       [](GridState& g) {
         removeFrom(g, houseExcept(2, 0, {0, 10, 20}), "5");
       },
       intersections, "", ""},
      {"a naked pair that deletes nothing is passed over for a later one",
       [](GridState& g) {
         fruitlessPairInRow1(g);
         keepOnly(g, 40, "12");
         keepOnly(g, 67, "12");
         // Column 5 keeps 1 and 2 also at r9c5, where the later pair deletes.
         removeFrom(g, houseExcept(1, 4, {40, 67, 76}), "12");
       },
       nakedpair, "NAKED PAIR 12 ,  cells r5c5 , r8c5", " * deleted 1 from r9c5 , 2 from r9c5 , "},
      {"of three equal two-candidate cells the first two form the pair",
       [](GridState& g) {
         for (CellIndex c : {0, 1, 2}) keepOnly(g, c, "58");
         removeFrom(g, houseExcept(0, 0, {0, 1, 2}), "58");
         // In row 1 and block 1, only r1c3 keeps 5 or 8 beyond the first two cells.
         removeFrom(g, houseExcept(2, 0, {0, 1, 2}), "58");
       },
       nakedpair, "NAKED PAIR 58 ,  cells r1c1 , r1c2", " * deleted 5 from r1c3 , 8 from r1c3 , "},
      {"a hidden pair that is also naked is passed over for a later one",
       [](GridState& g) {
         keepOnly(g, 18, "46");
         keepOnly(g, 25, "46");
         removeFrom(g, houseExcept(0, 2, {18, 25}), "46");
         // Cells 18 and 25 hold only 46, so entering it changes nothing; column 9 confines 7 and 9
         // to r1c9 and r9c9.
         removeFrom(g, houseExcept(1, 8, {8, 80}), "79");
       },
       hiddenpair, "HIDDEN PAIR 79, cells r1c9 , r9c9", " * entered 79 in r1c9 , r9c9"},
      {"the digit pair decides before the house",
       [](GridState& g) {
         removeFrom(g, houseExcept(0, 0, {5, 7}), "23");
         // Row 1 confines 23 to r1c6 and r1c8, block 1 confines 19; the pair 19 is expected.
         removeFrom(g, houseExcept(2, 0, {10, 20}), "19");
       },
       hiddenpair, "HIDDEN PAIR 19, cells r2c2 , r3c3", " * entered 19 in r2c2 , r3c3"},
      {"for one digit pair rows come before columns and columns before blocks",
       [](GridState& g) {
         removeFrom(g, houseExcept(2, 0, {0, 10}), "45");
         removeFrom(g, houseExcept(1, 8, {17, 53}), "45");
         // The pair 45 is confined in block 1, column 9 and row 9.
         removeFrom(g, houseExcept(0, 8, {73, 77}), "45");
       },
       hiddenpair, "HIDDEN PAIR 45, cells r9c2 , r9c6", " * entered 45 in r9c2 , r9c6"},
      {"a digit with three places never forms a hidden pair",
       [](GridState& g) {
         removeFrom(g, houseExcept(0, 3, {27, 30}), "6");
         // In row 4, 8 has three places, so 6 has no partner digit.
         removeFrom(g, houseExcept(0, 3, {27, 30, 35}), "8");
       },
       hiddenpair, "", ""},
  };
}

}  // namespace

TEST(SilentApplierSearchOrder, FirstPatternThatChangesTheGridWins) {
  for (const OrderCase& k : cases()) {
    SCOPED_TRACE(k.name);
    Harness h;
    h.g = emptyGrid();
    k.setup(h.g);
    // Rebuilds the derived tables after the direct removals, before the applier reads them.
    refreshAfterElimination(h.g);
    SilentStep s = h.step();
    k.applier(s);
    // An empty stepLine: no step found and nothing logged.
    if (std::string(k.stepLine).empty()) {
      EXPECT_FALSE(h.g.stepFound);
      EXPECT_EQ(h.state.log.text(), "");
      continue;
    }
    EXPECT_TRUE(h.g.stepFound);
    ASSERT_EQ(h.state.log.lineCount(), 3);
    EXPECT_EQ(h.state.log.line(1), k.stepLine);
    EXPECT_EQ(h.state.log.line(2), k.detailLine);
  }
}
