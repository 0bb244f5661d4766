// Every silent applier's step on a small fixture: its StepLine and DetailLine in both languages,
// the candidates it removes, and the frame all of them share (snapshot and counter by caller tag,
// level rule, derived tables refreshed).
#include <gtest/gtest.h>

#include <functional>

#include "batch/appliers/find_quad.h"
#include "batch/appliers/find_triple.h"
#include "batch/appliers/hidden_pair.h"
#include "batch/appliers/intersections.h"
#include "batch/appliers/naked_pair.h"
#include "batch/appliers/silent_subset.h"
#include "batch/batch_fixtures.h"
#include "batch/silent_applier_table.h"
#include "grid/language.h"

using namespace batchtest;

namespace {

using Removed = std::vector<std::pair<CellIndex, int>>;

// One applier scenario: its expected texts in English and Italian, the level the step protocol
// must record, and every removed (cell, digit) pair, sorted.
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

// Every digit 1 to 9 that `kept` lacks, for each cell, sorted as the test sorts removedCandidates;
// allBut({18}, "46") gives (18,1), (18,2), (18,3), (18,5), (18,7), (18,8), (18,9).
Removed allBut(std::initializer_list<CellIndex> cells, const std::string& kept) {
  Removed out;
  for (CellIndex c : cells)
    for (int d = 1; d <= 9; ++d)
      if (kept.find(static_cast<char>('0' + d)) == std::string::npos) out.emplace_back(c, d);
  std::sort(out.begin(), out.end());
  return out;
}

// A subset step as the finders hand it over: the pattern, with what it deletes on the grid then.
SilentApplier subset(SubsetKind kind, HouseKind houseKind, std::vector<int> digits, std::vector<CellIndex> cells) {
  // Captures the pattern by value; the house is taken from the first cell and the eliminations are
  // computed on the grid as setup left it.
  return [=](SilentStep& s) {
    SubsetFinding f{kind, houseKind, houseOf(houseKind, cells[0]), digits, cells, {}};
    f.eliminations = subsetEliminations(s.g, f);
    applySilentSubset(s, f);
  };
}

std::vector<StepCase> cases() {
  return {
      {"intersection block-row",
       [](GridState& g) {
         removeFrom(g, houseExcept(2, 0, {9, 11}), "5");
         // Block 1 confines 5 to r2c1 and r2c3 in row 2; row 2 keeps 5 also at 13 (r2c5) and 16
         // (r2c8).
         removeFrom(g, houseExcept(0, 1, {9, 11, 13, 16}), "5");
       },
       intersections, 3, "INTERSECTION - in block 1 the number 5 is present only on row 2",
       " * deleted 5 from  r2c5 ,  r2c8 , ", "INTERSEZIONE - nel settore 1 il numero 5 è presente solo nella riga 2",
       " * eliminato il numero 5 da  r2c5 ,  r2c8 , ", Removed{{13, 5}, {16, 5}}},
      {"intersection block-column (middle column)",
       [](GridState& g) {
         removeFrom(g, houseExcept(2, 4, {31, 49}), "2");
         // Column 5 keeps 2 outside block 5 only at r2c5 and r8c5.
         removeFrom(g, houseExcept(1, 4, {31, 49, 13, 67}), "2");
       },
       intersections, 3, "INTERSECTION - in block 5 the number 2 is present only on column 5",
       " * deleted 2 from  r2c5 ,  r8c5 , ", "INTERSEZIONE - nel settore 5 il numero 2 è presente solo nella colonna 5",
       " * eliminato il numero 2 da  r2c5 ,  r8c5 , ", Removed{{13, 2}, {67, 2}}},
      {"intersection row-block",
       [](GridState& g) {
         removeFrom(g, houseExcept(0, 6, {60, 62}), "9");
         removeFrom(g, houseExcept(2, 8, {60, 62, 70, 79}), "9");
       },
       intersections, 3, "INTERSECTION - in row 7 the number 9 is present only on block 9",
       " * deleted 9 from  r8c8 ,  r9c8 , ", "INTERSEZIONE - nella riga 7 il numero 9  è presente solo nel settore 9",
       " * eliminato il numero 9 da  r8c8 ,  r9c8 , ", Removed{{70, 9}, {79, 9}}},
      {"intersection column-block",
       [](GridState& g) {
         removeFrom(g, houseExcept(1, 1, {28, 46}), "3");
         // Column 2 confines 3 to r4c2 and r6c2 in block 4, which keeps 3 also at r5c1 and r6c3.
         removeFrom(g, houseExcept(2, 3, {28, 46, 36, 47}), "3");
       },
       intersections, 3, "INTERSECTION - in column 2 the number 3 is present only in block 4",
       " * deleted 3 from  r5c1 ,  r6c3 , ", "INTERSEZIONE - nella colonna 2 il numero 3 è presente solo nel settore 4",
       " * eliminato il numero 3 da  r5c1 ,  r6c3 , ", Removed{{36, 3}, {47, 3}}},
      {"naked pair in a row, cells in different blocks",
       [](GridState& g) {
         keepOnly(g, 0, "37");
         keepOnly(g, 4, "37");
         removeFrom(g, {1, 3, 5, 6, 7}, "37");
         // Cell 2 (r1c3) loses only 3 and keeps 7; cell 8 (r1c9) is left with both, so the detail
         // lists 7 from r1c3, then 3 and 7 from r1c9.
         removeFrom(g, {2}, "3");
       },
       nakedpair, 4, "NAKED PAIR 37 ,  cells r1c1 , r1c5", " * deleted 7 from r1c3 , 3 from r1c9 , 7 from r1c9 , ",
       "COPPIA NUDA 37 , celle r1c1 , r1c5", " * eliminato 7 from r1c3 , 3 from r1c9 , 7 from r1c9 , ",
       Removed{{2, 7}, {8, 3}, {8, 7}}},
      {"naked pair in a row and a block, deleting in both",
       [](GridState& g) {
         keepOnly(g, 0, "46");
         keepOnly(g, 1, "46");
         removeFrom(g, houseExcept(0, 0, {0, 1, 5}), "46");
         removeFrom(g, {5}, "4");
         removeFrom(g, houseExcept(2, 0, {0, 1, 10}), "46");
         // The pair shares row 1 and block 1; r1c6 keeps only 6 in the row and r2c2 only 4 in the
         // block, so one deletion comes from each, the row's first.
         removeFrom(g, {10}, "6");
       },
       nakedpair, 4, "NAKED PAIR 46 ,  cells r1c1 , r1c2", " * deleted 6 from r1c6 , 4 from r2c2 , ",
       "COPPIA NUDA 46 , celle r1c1 , r1c2", " * eliminato 6 from r1c6 , 4 from r2c2 , ", Removed{{5, 6}, {10, 4}}},
      {"naked pair whose row deletes nothing but whose block does",
       [](GridState& g) {
         keepOnly(g, 0, "46");
         keepOnly(g, 1, "46");
         removeFrom(g, houseExcept(0, 0, {0, 1}), "46");
         removeFrom(g, houseExcept(2, 0, {0, 1, 10}), "46");
         // Row 1 is cleared of 4 and 6, so only block 1's r2c2 loses its 4.
         removeFrom(g, {10}, "6");
       },
       nakedpair, 4, "NAKED PAIR 46 ,  cells r1c1 , r1c2", " * deleted 4 from r2c2 , ",
       "COPPIA NUDA 46 , celle r1c1 , r1c2", " * eliminato 4 from r2c2 , ", Removed{{10, 4}}},
      {"hidden pair in a row",
       [](GridState& g) {
         // Row 3 holds 4 and 6 only at r3c1 and r3c8, which then lose every other digit.
         removeFrom(g, houseExcept(0, 2, {18, 25}), "46");
       },
       hiddenpair, 5, "HIDDEN PAIR 46, cells r3c1 , r3c8", " * entered 46 in r3c1 , r3c8",
       "COPPIA NASCOSTA 46 nelle celle r3c1 , r3c8", " * inserito 46 in r3c1 , r3c8", allBut({18, 25}, "46")},
      {"naked triple in a block whose cells share a row",
       [](GridState& g) {
         keepOnly(g, 0, "12");
         keepOnly(g, 1, "23");
         keepOnly(g, 2, "13");
         removeFrom(g, houseExcept(2, 0, {0, 1, 2, 10, 20}), "123");
         removeFrom(g, {10}, "13");
         // In block 1, r2c2 keeps only 2 and r3c3 only 1 and 3; the rest of row 1 keeps 123, since
         // the finding names the block.
         removeFrom(g, {20}, "2");
       },
       subset(SubsetKind::naked, HouseKind::block, {1, 2, 3}, {0, 1, 2}), 6,
       "NAKED TRIPLE 123, cells r1c1 , r1c2 , r1c3", " * deleted 2 from r2c2 , 1 from r3c3 , 3 from r3c3 , ",
       "TRIPLA NUDA  123 nelle celle r1c1 , r1c2 , r1c3", " * eliminato 2 from r2c2 , 1 from r3c3 , 3 from r3c3 , ",
       Removed{{10, 2}, {20, 1}, {20, 3}}},
      {"hidden triple, cells in the finder's order", [](GridState&) {},
       subset(SubsetKind::hidden, HouseKind::block, {5, 7, 9}, {80, 60, 70}), 6,
       "HIDDEN TRIPLE 579, cells r9c9 , r7c7 , r8c8", " * entered 579 in r9c9 , r7c7 , r8c8",
       "TRIPLA NASCOSTA  579 nelle celle r9c9 , r7c7 , r8c8", " * inserito 579 in r9c9 , r7c7 , r8c8",
       allBut({60, 70, 80}, "579")},
      {"naked quad in a column, cells also sharing a block",
       [](GridState& g) {
         keepOnly(g, 7, "12");
         keepOnly(g, 16, "34");
         keepOnly(g, 25, "1234");
         keepOnly(g, 34, "23");
         removeFrom(g, houseExcept(1, 7, {7, 16, 25, 34, 70}), "1234");
         // r8c8 keeps 3 and 4 in column 8; the other cells of block 3 keep 1234, since the finding
         // names the column.
         removeFrom(g, {70}, "12");
       },
       subset(SubsetKind::naked, HouseKind::column, {1, 2, 3, 4}, {7, 16, 25, 34}), 7,
       "NAKED QUAD 1234, cells r1c8 , r2c8 , r3c8 , r4c8", " * deleted 3 from r8c8 , 4 from r8c8 , ",
       "QUADRUPLA NUDA  1234 nelle celle r1c8 , r2c8 , r3c8 , r4c8", " * eliminato 3 from r8c8 , 4 from r8c8 , ",
       Removed{{70, 3}, {70, 4}}},
      {"hidden quad where a cell keeps two of its digits", [](GridState& g) { keepOnly(g, 40, "245"); },
       subset(SubsetKind::hidden, HouseKind::row, {2, 4, 6, 8}, {44, 36, 40, 38}), 7,
       "HIDDEN QUAD 2468, cells r5c9 , r5c1 , r5c5 , r5c3", " * entered 2468 in r5c9 , r5c1 , r5c5 , r5c3",
       "QUADRUPLA NASCOSTA  2468 nelle celle r5c9 , r5c1 , r5c5 , r5c3",
       " * inserito 2468 in r5c9 , r5c1 , r5c5 , r5c3",
       [] {
         Removed r = allBut({36, 38, 44}, "2468");
         r.emplace_back(40, 5);
         std::sort(r.begin(), r.end());
         // r5c1, r5c3 and r5c9 lose every digit but 2468.
         return r;
       }()},
  };
}

}  // namespace

TEST(SilentApplierSteps, TextsChangesAndProtocolUnderEveryTagAndLanguage) {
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
        // The step protocol compares the two lines and the recorded level.
        expectStepProtocol(
            run, language == english ? Lines{k.englishStep, k.englishDetail} : Lines{k.italianStep, k.italianDetail},
            k.level);
        // Candidates present before but not after; the reverse comparison below catches any that
        // came back.
        Removed removed = removedCandidates(before, h.g);
        std::sort(removed.begin(), removed.end());
        EXPECT_EQ(removed, k.removed);
        EXPECT_EQ(removedCandidates(h.g, before), Removed{}) << "a candidate came back";
        EXPECT_TRUE(derivedTablesCurrent(h.g));
        // Entering or deleting candidates must leave every cell value as it was.
        EXPECT_EQ(h.g.cellValue, before.cellValue);
      }
  }
}

TEST(SilentApplierSteps, NothingToApplyChangesAndWritesNothing) {
  // An empty grid: no digit is confined anywhere, no cell has two candidates.
  const std::vector<std::pair<const char*, SilentApplier>> appliers = {
      {"intersections", intersections}, {"nakedpair", nakedpair}, {"hiddenpair", hiddenpair},
      {"findtriple", findtriple},       {"findquad", findquad},
  };
  // Every applier, the triple and quad finders included, on an untouched empty grid where nothing
  // is confined or paired.
  for (const auto& [name, applier] : appliers) {
    SCOPED_TRACE(name);
    Harness h;
    h.g = emptyGrid();
    const GridState before = h.g;
    SilentStep s = h.step();
    applier(s);
    EXPECT_FALSE(h.g.stepFound);
    EXPECT_EQ(h.state.log.text(), "");
    // No step: the step counter, puzzle level and per-level use counts must all stay at zero.
    EXPECT_EQ(h.state.stepCounter, 0);
    EXPECT_EQ(h.state.stats.puzzleLevel, 0);
    EXPECT_EQ(h.state.stats.levelUseCount, LevelCounts{});
    // The candidate mask equals the copy taken before the applier ran.
    EXPECT_EQ(h.g.candidateMask, before.candidateMask);
  }
}
