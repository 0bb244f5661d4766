// The silent appliers of triples, quads, fish and wings on fixtures where their finder reports a
// pattern: StepLine and DetailLine in both languages, the candidates removed, and the step frame
// (snapshot and counter by caller tag, level rule, derived tables refreshed).
#include <gtest/gtest.h>

#include <algorithm>

#include "batch/appliers/find_jellyfish.h"
#include "batch/appliers/find_quad.h"
#include "batch/appliers/find_swordfish.h"
#include "batch/appliers/find_triple.h"
#include "batch/appliers/find_xwing.h"
#include "batch/appliers/find_xywing.h"
#include "batch/appliers/find_xyzwing.h"
#include "batch/appliers/silent_fish.h"
#include "batch/batch_fixtures.h"
#include "batch/silent_applier_table.h"
#include "grid/language.h"

using namespace batchtest;

namespace {

using Removed = std::vector<std::pair<CellIndex, int>>;

struct StepCase {
  const char* name;
  std::function<void(GridState&)> setup;
  SilentApplier applier;
  int level;
  const char* englishStep;
  const char* englishDetail;
  const char* italianStep;
  const char* italianDetail;
  Removed removed;
};

// Takes the list by value and returns it sorted by cell, then digit, so an expected list written
// in the order the step names its cells, such as {1, 37, 34}, compares equal to whatever order the
// candidates were actually removed in.
Removed sorted(Removed r) {
  std::sort(r.begin(), r.end());
  return r;
}

// Every candidate of the cells outside the kept digits.
Removed allBut(std::initializer_list<CellIndex> cells, const std::string& kept) {
  // For each cell, every digit from 1 to 9 whose character is absent from kept is listed;
  // allBut({29, 32, 34}, "468") gives six digits for each of three cells, 18 pairs.
  Removed out;
  for (CellIndex c : cells)
    for (int d = 1; d <= 9; ++d)
      if (kept.find(static_cast<char>('0' + d)) == std::string::npos) out.emplace_back(c, d);
  return sorted(out);
}

Removed digitFrom(int digit, std::initializer_list<CellIndex> cells) {
  Removed out;
  for (CellIndex c : cells) out.emplace_back(c, digit);
  return sorted(out);
}

// Row 1: a naked triple 123 in r1c1, r1c4, r1c7; r1c8 still holds 3, r1c9 holds 1 and 2.
void nakedTripleInRow1(GridState& g) {
  // Cells 0 to 8 are row 1. The three kept cells together hold exactly 123, cells 1, 2, 4 and 5
  // lose those digits, cell 7 keeps only 3 and cell 8 keeps 1 and 2, so the triple must remove
  // (7,3), (8,1) and (8,2).
  keepOnly(g, 0, "12");
  keepOnly(g, 3, "23");
  keepOnly(g, 6, "13");
  removeFrom(g, {1, 2, 4, 5}, "123");
  removeFrom(g, {7}, "12");
  removeFrom(g, {8}, "3");
}

// Row 1: a naked quad 1234 in r1c1, r1c4, r1c7, r1c9; r1c2 still holds 3 and 4.
void nakedQuadInRow1(GridState& g) {
  keepOnly(g, 0, "123");
  keepOnly(g, 3, "124");
  keepOnly(g, 6, "1234");
  keepOnly(g, 8, "234");
  removeFrom(g, {2, 4, 5, 7}, "1234");
  // Cells 0, 3, 6 and 8 together hold 1234; cell 1 keeps 3 and 4 after losing 1 and 2, so only
  // (1,3) and (1,4) can go.
  removeFrom(g, {1}, "12");
}

// Keeps the digit in line h (0 rows, 1 columns) only at the given positions.
void confine(GridState& g, int kind, int h, int digit, std::initializer_list<int> positions) {
  // Positions and h are 0-based: for rows the cell is 9*h+p, for columns it is 9*p+h. Only the one
  // digit's bit is cleared, so confine(g, 0, 2, 5, {1, 7}) leaves 5 only in r3c2 and r3c8 of row
  // 3.
  for (int p = 0; p < 9; ++p)
    if (std::find(positions.begin(), positions.end(), p) == positions.end())
      g.candidateMask[kind == 0 ? 9 * h + p : 9 * p + h] &= ~digitBit[digit];
}

std::vector<StepCase> cases() {
  return {
      {"naked triple in a row, a cell losing two digits", nakedTripleInRow1, findtriple, 6,
       "NAKED TRIPLE 123, cells r1c1 , r1c4 , r1c7", " * deleted 3 from r1c8 , 1 from r1c9 , 2 from r1c9 , ",
       "TRIPLA NUDA  123 nelle celle r1c1 , r1c4 , r1c7", " * eliminato 3 from r1c8 , 1 from r1c9 , 2 from r1c9 , ",
       Removed{{7, 3}, {8, 1}, {8, 2}}},
      {"hidden triple, cells in the order of the position union",
       [](GridState& g) {
         // In row 4, digit 4 sits at positions 5 and 7, digit 6 at 2 and 5, and digit 8 at 2 and
         // 7. Their union in order of first appearance is 5, 7, 2, which is why the cells read
         // r4c6, r4c8, r4c3 (cells 32, 34, 29).
         confine(g, 0, 3, 4, {5, 7});
         confine(g, 0, 3, 6, {2, 5});
         confine(g, 0, 3, 8, {2, 7});
       },
       findtriple, 6, "HIDDEN TRIPLE 468, cells r4c6 , r4c8 , r4c3", " * entered 468 in r4c6 , r4c8 , r4c3",
       "TRIPLA NASCOSTA  468 nelle celle r4c6 , r4c8 , r4c3", " * inserito 468 in r4c6 , r4c8 , r4c3",
       allBut({29, 32, 34}, "468")},
      {"naked quad in a row", nakedQuadInRow1, findquad, 7, "NAKED QUAD 1234, cells r1c1 , r1c4 , r1c7 , r1c9",
       " * deleted 3 from r1c2 , 4 from r1c2 , ", "QUADRUPLA NUDA  1234 nelle celle r1c1 , r1c4 , r1c7 , r1c9",
       " * eliminato 3 from r1c2 , 4 from r1c2 , ", Removed{{1, 3}, {1, 4}}},
      {"hidden quad, cells in the order of the position union",
       [](GridState& g) {
         // Row 9 is cells 72 to 80. Digits 2, 3, 5 and 7 add positions 6, 8, 1 and 0 in that
         // order, giving cells 78, 80, 73 and 72.
         confine(g, 0, 8, 2, {6, 8});
         confine(g, 0, 8, 3, {1, 6});
         confine(g, 0, 8, 5, {1, 8});
         confine(g, 0, 8, 7, {0, 6});
       },
       findquad, 7, "HIDDEN QUAD 2357, cells r9c7 , r9c9 , r9c2 , r9c1", " * entered 2357 in r9c7 , r9c9 , r9c2 , r9c1",
       "QUADRUPLA NASCOSTA  2357 nelle celle r9c7 , r9c9 , r9c2 , r9c1",
       " * inserito 2357 in r9c7 , r9c9 , r9c2 , r9c1", allBut({72, 73, 78, 80}, "2357")},
      {"X-wing in rows, corners kept, covers in order",
       [](GridState& g) {
         // The row confines make rows 3 and 7 hold 5 only in columns 2 and 8. The column confines
         // keep both corners at positions 2 and 6 and leave 5 in r1c2, r5c2 and r4c8 (cells 1, 37
         // and 34), the only cells the wing can clear.
         confine(g, 0, 2, 5, {1, 7});
         confine(g, 0, 6, 5, {1, 7});
         confine(g, 1, 1, 5, {0, 2, 4, 6});
         confine(g, 1, 7, 5, {2, 3, 6});
       },
       findxwing, 10, "X-WING, number 5 in rows 37 columns 28", " * deleted 5 from   r1c2 ,   r5c2 ,   r4c8 , ",
       "X-WING, numero 5 nelle righe 37 colonne 28", " *`eliminato 5 from   r1c2 ,   r5c2 ,   r4c8 , ",
       digitFrom(5, {1, 37, 34})},
      {"X-wing in columns",
       [](GridState& g) {
         confine(g, 1, 0, 9, {3, 8});
         confine(g, 1, 5, 9, {3, 8});
         // Row 4 keeps 9 only at its two corners, so every removal falls in row 9, skipping the
         // corner r9c6.
         confine(g, 0, 3, 9, {0, 5});
       },
       findxwing, 10, "X-WING, number 9 in columns 16 rows 49",
       " * deleted 9 from   r9c2 ,   r9c3 ,   r9c4 ,   r9c5 ,   r9c7 ,   r9c8 ,   r9c9 , ",
       "X-WING, numero 9 nelle colonne 16 righe 49",
       " *`eliminato 9 from   r9c2 ,   r9c3 ,   r9c4 ,   r9c5 ,   r9c7 ,   r9c8 ,   r9c9 , ",
       digitFrom(9, {73, 74, 75, 76, 78, 79, 80})},
      {"swordfish in columns, covers in order of first appearance",
       [](GridState& g) {
         // Columns 1, 5 and 9 cover rows 6, 2 and 8 in order of first appearance. Rows 2 and 6
         // keep 7 just outside the fish at r2c3, r2c7 and r6c8; row 8 keeps only r8c5, so it loses
         // nothing.
         confine(g, 1, 0, 7, {5});
         confine(g, 1, 4, 7, {1, 7});
         confine(g, 1, 8, 7, {1, 5});
         confine(g, 0, 1, 7, {2, 4, 6, 8});
         confine(g, 0, 5, 7, {0, 7, 8});
         confine(g, 0, 7, 7, {4});
       },
       findswordfish, 11, "SWORDFISH, number 7 in columns 159 rows 628",
       " * deleted 7 from   r6c8 ,   r2c3 ,   r2c7 , ", "SWORDFISH, numero 7 nelle colonne 159 righe 628",
       " * eliminato 7 from   r6c8 ,   r2c3 ,   r2c7 , ", digitFrom(7, {52, 11, 15})},
      {"jellyfish in rows",
       [](GridState& g) {
         confine(g, 0, 0, 3, {1, 3});
         confine(g, 0, 2, 3, {3, 5});
         confine(g, 0, 4, 3, {5, 7});
         confine(g, 0, 6, 3, {1, 7});
         // Rows 2, 4, 6, 8 and 9 lose 3 in columns 2, 4, 6 and 8 only, which leaves 3 in their
         // other columns.
         for (int r : {1, 3, 5, 7, 8}) removeFrom(g, {9 * r + 1, 9 * r + 3, 9 * r + 5, 9 * r + 7}, "3");
         // Restoring 3 in r2c2 and r9c8 after the clearing makes these two cells the only ones the
         // jellyfish can remove from.
         g.candidateMask[10] |= digitBit[3];
         g.candidateMask[79] |= digitBit[3];
       },
       findjellyfish, 12, "JELLYFISH, number 3 in rows 1357 columns 2468", " * deleted 3 from   r2c2 ,   r9c8 , ",
       "JELLYFISH, numero 3 nelle righe 1357 colonne 2468", " * eliminato 3 from   r2c2 ,   r9c8 , ",
       digitFrom(3, {10, 79})},
      {"XY-wing with a wing in the pivot's block, crossing cells listed once",
       [](GridState& g) {
         // Pivot r2c2 holds 37, wing r1c3 holds 35 in its block, and wing r2c7 holds 57 in its
         // row. The 5 goes from r2c1 and r2c3, which see r1c3 by block and r2c7 by row, and from
         // r1c7, r1c8 and r1c9, which see r1c3 by row and r2c7 by block.
         keepOnly(g, 10, "37");
         keepOnly(g, 2, "35");
         keepOnly(g, 15, "57");
       },
       findxywing, 8, "XY-WING, number 375 in r2c2, r1c3, r2c7",
       " * deleted 5 from   r2c1 ,   r2c3 ,   r1c7 ,   r1c8 ,   r1c9 , ", "XY-WING, numero 375 in r2c2, r1c3, r2c7",
       " * eliminato 5 from   r2c1 ,   r2c3 ,   r1c7 ,   r1c8 ,   r1c9 , ", digitFrom(5, {9, 11, 6, 7, 8})},
      {"XY-wing in a row and a column: only a crossing cell",
       [](GridState& g) {
         // Only r1c1 shares a row with r1c5 and a column with r5c1, so it is the one cell that
         // loses 9.
         keepOnly(g, 40, "12");
         keepOnly(g, 36, "19");
         keepOnly(g, 4, "29");
       },
       findxywing, 8, "XY-WING, number 129 in r5c5, r5c1, r1c5", " * deleted 9 from   r1c1 , ",
       "XY-WING, numero 129 in r5c5, r5c1, r1c5", " * eliminato 9 from   r1c1 , ", digitFrom(9, {0})},
      {"XYZ-wing",
       [](GridState& g) {
         // The pivot also holds 5 here, so a cell must see the pivot too; of the XY-wing's five
         // cells, only r2c1 and r2c3 remain.
         keepOnly(g, 10, "357");
         keepOnly(g, 2, "35");
         keepOnly(g, 15, "57");
       },
       findxyzwing, 9, "XYZ-WING, number 375 in r2c2, r1c3, r2c7", " * deleted 5 from   r2c1 ,   r2c3 , ",
       "XYZ-WING, numero 375 in r2c2, r1c3, r2c7", " * eliminato 5 from   r2c1 ,   r2c3 , ", digitFrom(5, {9, 11})},
  };
}

}  // namespace

// Each case runs six times, under two languages and three caller tags, and rebuilds its grid every
// time because setup edits it in place.
TEST(BasicFinderAppliers, TextsChangesAndProtocolUnderEveryTagAndLanguage) {
  for (const StepCase& k : cases()) {
    for (const Language language : {english, italian})
      for (const char* tag : {"", "genera", "conta"}) {
        SCOPED_TRACE(std::string(k.name) + ", language " + std::to_string(language) + ", tag \"" + tag + "\"");
        GridState grid = emptyGrid();
        k.setup(grid);
        refreshAfterElimination(grid);
        const ProtocolRun run = runAfterEarlierLines(grid, language, tag, k.applier);
        const Harness& h = run.h;
        const GridState& before = run.before;
        expectStepProtocol(
            run, language == english ? Lines{k.englishStep, k.englishDetail} : Lines{k.italianStep, k.italianDetail},
            k.level);
        // The sorted comparison ignores removal order; swapping the arguments on the next line
        // catches any candidate that was added back.
        EXPECT_EQ(sorted(removedCandidates(before, h.g)), k.removed);
        EXPECT_EQ(removedCandidates(h.g, before), Removed{}) << "a candidate came back";
        EXPECT_TRUE(derivedTablesCurrent(h.g));
        // Hidden triples and quads write "entered" yet place no digit; only candidates change.
        EXPECT_EQ(h.g.cellValue, before.cellValue);
      }
  }
}

// Seven appliers are run on two grids, 14 runs in all.
TEST(BasicFinderAppliers, NothingFoundOrNothingToRemoveChangesAndWritesNothing) {
  const std::vector<std::pair<const char*, SilentApplier>> appliers = {
      {"findtriple", findtriple},       {"findquad", findquad},           {"findxwing", findxwing},
      {"findswordfish", findswordfish}, {"findjellyfish", findjellyfish}, {"findxywing", findxywing},
      {"findxyzwing", findxyzwing},
  };
  const std::vector<std::pair<const char*, std::function<void(GridState&)>>> grids = {
      {"every candidate everywhere", [](GridState&) {}},
      // A naked triple whose row holds its digits nowhere else, also hidden with nothing to delete;
      // an X-wing of 5 in rows 3 and 7 whose columns hold 5 nowhere else.
      {"patterns that remove nothing",
       [](GridState& g) {
         nakedTripleInRow1(g);
         // With 1, 2 and 3 gone from r1c8 and r1c9, row 1 holds them only in the three triple
         // cells. The naked triple then has nothing outside to delete, and the hidden triple finds
         // no other digits in its cells.
         removeFrom(g, {7, 8}, "123");
         confine(g, 0, 2, 5, {1, 7});
         confine(g, 0, 6, 5, {1, 7});
         // Columns 2 and 8 now hold 5 only at the wing's corners, so the X-wing removes nothing.
         confine(g, 1, 1, 5, {2, 6});
         confine(g, 1, 7, 5, {2, 6});
       }},
  };
  for (const auto& [gridName, setup] : grids)
    for (const auto& [name, applier] : appliers) {
      SCOPED_TRACE(std::string(gridName) + ", " + name);
      Harness h;
      h.g = emptyGrid();
      setup(h.g);
      refreshAfterElimination(h.g);
      h.g.stepFound = true;  // left from an earlier step: the applier clears it
      const GridState before = h.g;
      SilentStep s = h.step();
      applier(s);
      EXPECT_FALSE(h.g.stepFound);
      EXPECT_EQ(h.state.log.text(), "");
      EXPECT_EQ(h.state.stepCounter, 0);
      EXPECT_EQ(h.state.stats.puzzleLevel, 0);
      EXPECT_EQ(h.state.stats.levelUseCount, LevelCounts{});
      // The whole mask array is compared, so any single change to a candidate fails here.
      EXPECT_EQ(h.g.candidateMask, before.candidateMask);
    }
}

TEST(BasicFinderAppliers, FishWritesNothingWhenItsCellsNoLongerHoldTheDigit) {
  // The header comes with the first removal: a fish whose listed cells have lost the digit
  // writes no line.
  Harness h;
  h.g = emptyGrid();
  // Digit 4 is cleared from r1c1 and r2c1, the two candidates the finding below lists for removal.
  removeFrom(h.g, {0, 9}, "4");
  refreshAfterElimination(h.g);
  const GridState before = h.g;
  SilentStep s = h.step();
  // The applier is called directly with its texts and level 10, skipping the finder. Because
  // nothing listed is still present, no removal happens and so no header is written.
  applySilentFish(s, FishTexts{"X-WING, number ", "X-WING, numero ", " *`eliminato ", 10},
                  FishFinding{HouseKind::row, 4, {0, 1}, {0, 4}, CandidateList{{0, 4}, {9, 4}}});
  EXPECT_FALSE(h.g.stepFound);
  EXPECT_EQ(h.state.log.text(), "");
  EXPECT_EQ(h.state.stepCounter, 0);
  EXPECT_EQ(h.state.stats.levelUseCount, LevelCounts{});
  EXPECT_EQ(h.g.candidateMask, before.candidateMask);
}
