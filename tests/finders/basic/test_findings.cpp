/*
 * Checks that the findings, which carry typed kinds, digit and cell lists and deletions, say the
 * same as the older scan functions whose results are text fields and numbered members.
 * expectFindingsMatchTheFinders runs every scan and its finding on one grid and compares them
 * through the maps that decode the texts; the long test repeats this along solving paths of the
 * sample puzzles. Two hand-made grids pin down the naked pair and hidden pair findings, including
 * their deletion order and the pairs they pass over.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "finders/basic/finder_runs.h"
#include "finders/basic/fish.h"
#include "finders/basic/fish_finding.h"
#include "finders/basic/grid_builder.h"
#include "finders/basic/subset_finding.h"
#include "finders/basic/subsets.h"
#include "finders/basic/wing_finding.h"
#include "finders/basic/wings.h"
#include "finders/basic/xwing.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace finder_test;

namespace {

// The texts the finders' scan variables use for the kinds.
const std::map<std::string, HouseKind> houseKindNamed{
    {"row", HouseKind::row}, {"column", HouseKind::column}, {"block", HouseKind::block}};
const std::map<std::string, SubsetKind> subsetKindNamed{{"NAKED", SubsetKind::naked}, {"HIDDEN", SubsetKind::hidden}};
const std::map<std::string, WingShape> wingShapeNamed{
    {"br", WingShape::blockRow}, {"bc", WingShape::blockColumn}, {"rc", WingShape::rowColumn}};

// Each character becomes one digit, so "158" gives {1, 5, 8}; used for cover texts and wing digit
// texts.
std::vector<int> digitsOf(const std::string& text) {
  std::vector<int> out;
  for (char ch : text) out.push_back(ch - '0');
  return out;
}

void expectSubset(const std::optional<SubsetFinding>& f, const std::string& subsetKind, const std::string& houseKind,
                  const std::vector<int>& digits, const std::vector<CellIndex>& cells, const CandidateList& deleted) {
  // A finding must exist exactly when the scan reported, that is, wrote a non-empty kind text.
  ASSERT_EQ(f.has_value(), !subsetKind.empty());
  if (!f) return;
  EXPECT_EQ(f->kind, subsetKindNamed.at(subsetKind));
  EXPECT_EQ(f->houseKind, houseKindNamed.at(houseKind));
  EXPECT_EQ(f->digits, digits);
  EXPECT_EQ(f->cells, cells);
  // Every cell must map back to the finding's house, which ties the house number to the cells.
  for (CellIndex c : f->cells) EXPECT_EQ(houseOf(f->houseKind, c), f->house);
  EXPECT_EQ(f->eliminations, deleted);
}

// The finding is the scan's fish, deleting what the one fish rule deletes for the scan's lines.
void expectFish(const GridState& g, const std::optional<FishFinding>& f, const std::string& kind, int digit,
                const std::vector<int>& bases, const std::vector<int>& covers) {
  ASSERT_EQ(f.has_value(), !kind.empty());
  if (!f) return;
  EXPECT_EQ(f->baseKind, houseKindNamed.at(kind));
  EXPECT_NE(coverKind(*f), f->baseKind);
  EXPECT_EQ(f->digit, digit);
  EXPECT_EQ(f->baseLines, bases);
  EXPECT_EQ(f->coverLines, covers);
  // Deletions are compared with fishEliminations on a finding rebuilt from the scan's bases and
  // covers with an empty elimination list, so the finding must delete by that shared fish rule.
  EXPECT_EQ(f->eliminations, fishEliminations(g, FishFinding{houseKindNamed.at(kind), digit, bases, covers, {}}));
}

void expectWing(const std::optional<WingFinding>& f, const std::string& kind, const std::string& digits,
                CellIndex pivot, CellIndex wing1, CellIndex wing2, const CandidateList& deleted) {
  ASSERT_EQ(f.has_value(), !kind.empty());
  if (!f) return;
  EXPECT_EQ(f->shape, wingShapeNamed.at(kind));
  EXPECT_EQ(std::vector<int>(f->digits.begin(), f->digits.end()), digitsOf(digits));
  // z is the last digit of the text, so the wing's digit list must end with it.
  EXPECT_EQ(f->z(), digitsOf(digits).back());
  EXPECT_EQ(f->pivot, pivot);
  EXPECT_EQ(f->wing1, wing1);
  EXPECT_EQ(f->wing2, wing2);
  EXPECT_EQ(f->eliminations, deleted);
}

// Each finding against the scan variables of its finder, on one grid.
void expectFindingsMatchTheFinders(const GridState& g) {
  {
    TripleResult r;
    searchTriple(g, r);
    expectSubset(tripleFinding(g), r.subsetKind, r.houseKind, {r.digit1, r.digit2, r.digit3},
                 {r.cell1, r.cell2, r.cell3}, tripleEliminations(g, r));
  }
  {
    QuadResult r;
    searchQuad(g, r);
    expectSubset(quadFinding(g), r.subsetKind, r.houseKind, {r.digit1, r.digit2, r.digit3, r.digit4},
                 {r.cell1, r.cell2, r.cell3, r.cell4}, quadEliminations(g, r));
  }
  {
    XWingResult r;
    searchXWing(g, r);
    expectFish(g, xWingFinding(g), r.kind, r.digit, {r.baseLine1, r.baseLine2}, digitsOf(r.coverText));
  }
  {
    SwordfishResult r;
    searchSwordfish(g, r);
    expectFish(g, swordfishFinding(g), r.kind, r.digit, {r.baseLine1, r.baseLine2, r.baseLine3},
               {r.coverLine1, r.coverLine2, r.coverLine3});
  }
  {
    JellyfishResult r;
    searchJellyfish(g, r);
    expectFish(g, jellyfishFinding(g), r.kind, r.digit, {r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4},
               {r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4});
  }
  {
    XYWingResult r;
    searchXYWing(g, r);
    // The XY-wing scan keeps z apart in wingDigit; appending it gives the same text form as the
    // XYZ-wing's wingDigits, so "12" and 3 give "123".
    expectWing(xyWingFinding(g), r.kind, r.pairDigits + std::to_string(r.wingDigit), r.pivotCell, r.wingCell1,
               r.wingCell2, xyWingEliminations(g, r));
  }
  {
    XYZWingResult r;
    searchXYZWing(g, r);
    expectWing(xyzWingFinding(g), r.kind, r.wingDigits, r.pivotCell, r.wingCell1, r.wingCell2,
               xyzWingEliminations(g, r));
  }
}

// The first finding in the solvers' order, by name, with what it deletes; none when none is made.
template <class Finding>
bool take(const std::optional<Finding>& f, const char* name, std::map<std::string, int>& seen, CandidateList& next) {
  if (!f) return false;
  ++seen[name];
  // Only the first finding that deletes something fills next; an earlier finding with an empty
  // list does not claim it.
  if (next.empty()) next = f->eliminations;
  return true;
}

// Every finder is called even after one fits, so seen counts each finding on every grid.
CandidateList firstFinding(const GridState& g, std::map<std::string, int>& seen) {
  CandidateList next;
  take(tripleFinding(g), "triple", seen, next);
  take(quadFinding(g), "quad", seen, next);
  take(xWingFinding(g), "xwing", seen, next);
  take(swordfishFinding(g), "swordfish", seen, next);
  take(jellyfishFinding(g), "jellyfish", seen, next);
  take(xyWingFinding(g), "xywing", seen, next);
  take(xyzWingFinding(g), "xyzwing", seen, next);
  return next;
}

}  // namespace

// Along a solving path of each sample puzzle (the first finding's eliminations applied, then the
// singles, again and again), every finding carries what its finder's scan variables say, decoded.
TEST(Findings, MatchTheFindersScanVariablesAlongSolvingPaths) {
  const auto puzzles = testsupport::samplePuzzles();
  ASSERT_FALSE(puzzles.empty());
  std::map<std::string, int> seen;
  for (const std::string& p : puzzles) {
    GridState g = testsupport::puzzleWithSolution(p, /*afterSingles=*/true);
    // At most 200 steps per puzzle; the path ends early when no finding deletes anything or a
    // check failed.
    for (int step = 0; step < 200; ++step) {
      SCOPED_TRACE(p + " step " + std::to_string(step));
      expectFindingsMatchTheFinders(g);
      const CandidateList next = firstFinding(g, seen);
      if (next.empty() || HasFailure()) break;
      applyEliminations(g, next);
      testsupport::applyAllSingles(g);
    }
    // Stops after the first puzzle with a failure.
    if (HasFailure()) break;
  }
  for (const char* name : {"triple", "quad", "xwing", "swordfish", "jellyfish", "xywing", "xyzwing"})
    EXPECT_GT(seen[name], 0) << name << " never found on the sample";
}

// Naked pairs: the pair's digits go from the other cells of its house, then of the block it shares,
// each candidate once; a pair that deletes nothing is passed over.
TEST(Findings, NakedPairsDeleteFromTheHouseThenTheSharedBlock) {
  struct Case {
    const char* name;
    GridState g;
    HouseKind kind;
    int house;
    std::vector<CellIndex> cells;
    std::vector<int> digits;
    CandidateList deleted;
  };
  // Cells 0 and 1 hold 5 and 8; row 0 and block 0 hold them elsewhere only where `keepIn` says.
  auto rowPair = [](std::initializer_list<Candidate> keepIn) {
    GridState g = emptyGrid();
    keep(g, 0, {5, 8});
    keep(g, 1, {5, 8});
    // Cells 2 to 8 are the rest of row 0; 9 to 11 and 18 to 20 are the rest of block 0.
    for (CellIndex c : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20}) {
      remove(g, c, 5);
      remove(g, c, 8);
    }
    for (const Candidate& k : keepIn) g.candidateMask[k.cell] |= digitBit[k.digit];
    return g;
  };
  // With nothing put back the row pair deletes nothing, so the finder must pass over it to the
  // column pair.
  GridState passedOver = rowPair({});
  // Column 4: cells 40 and 76 hold 2 and 3, cell 49 also holds 2.
  keep(passedOver, 40, {2, 3});
  keep(passedOver, 76, {2, 3});
  // Cells 40 and 76 are rows 4 and 8 of column 4, in different blocks, so the column pair can only
  // delete within the column; cell 49 (row 5) is narrowed to 2 and 7, making {49, 2} the single
  // deletion.
  for (int r = 0; r < 9; ++r)
    if (const CellIndex c = cellAt(r, 4); c != 40 && c != 76 && c != 49) {
      remove(passedOver, c, 2);
      remove(passedOver, c, 3);
    }
  keep(passedOver, 49, {2, 7});
  const Case cases[] = {
      {"row, then the block",
       rowPair({{2, 5}, {2, 8}, {4, 5}, {19, 8}}),
       HouseKind::row,
       0,
       {0, 1},
       {5, 8},
       {{2, 5}, {2, 8}, {4, 5}, {19, 8}}},
      {"a pair that deletes nothing", passedOver, HouseKind::column, 4, {40, 76}, {2, 3}, {{49, 2}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GridState g = k.g;
    // The hand edits touched only masks, so the refresh on this copy brings the position tables in
    // line first.
    refreshAfterElimination(g);
    const std::optional<SubsetFinding> f = nakedPairFinding(g);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->kind, SubsetKind::naked);
    EXPECT_EQ(f->houseKind, k.kind);
    EXPECT_EQ(f->house, k.house);
    EXPECT_EQ(f->cells, k.cells);
    EXPECT_EQ(f->digits, k.digits);
    EXPECT_EQ(f->eliminations, k.deleted);
  }
  GridState none = rowPair({});
  refreshAfterElimination(none);
  // The same row pair with nothing left to delete yields no finding at all.
  EXPECT_FALSE(nakedPairFinding(none).has_value());
}

// Hidden pairs: two digits confined to two cells of a house; the cells lose every other digit.
// A pair whose cells hold nothing else is passed over.
TEST(Findings, HiddenPairsKeepOnlyTheirDigits) {
  GridState g = emptyGrid();
  // Row 0 keeps 1 and 2 only in cells 0 and 1; cell 0 still holds all nine digits and cell 1 is
  // narrowed to 1, 2 and 9.
  for (int column = 2; column < 9; ++column) {
    remove(g, cellAt(0, column), 1);
    remove(g, cellAt(0, column), 2);
  }
  keep(g, 1, {1, 2, 9});
  refreshAfterElimination(g);
  std::optional<SubsetFinding> f = hiddenPairFinding(g);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->kind, SubsetKind::hidden);
  EXPECT_EQ(f->houseKind, HouseKind::row);
  EXPECT_EQ(f->house, 0);
  EXPECT_EQ(f->cells, (std::vector<CellIndex>{0, 1}));
  EXPECT_EQ(f->digits, (std::vector<int>{1, 2}));
  CandidateList deleted;
  // Expected order: cell 0 loses 3 to 9, then cell 1 loses 9.
  for (int d = 3; d <= 9; ++d) deleted.push_back({0, d});
  deleted.push_back({1, 9});
  EXPECT_EQ(f->eliminations, deleted);

  // With both cells narrowed to 1 and 2 the hidden pair has nothing to delete and must be passed
  // over.
  keep(g, 0, {1, 2});
  keep(g, 1, {1, 2});
  refreshAfterElimination(g);
  EXPECT_FALSE(hiddenPairFinding(g).has_value());
}
