// The intersection finding shared by the silent and the guided intersections: which pattern the
// scan takes first, its houses and places, and what it deletes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "finders/basic/grid_builder.h"
#include "finders/basic/intersection_finding.h"

using namespace finder_test;

namespace {

// The digit is struck from the listed cells.
void strip(GridState& g, std::initializer_list<CellIndex> cells, int digit) {
  // The caller refreshes after stripping.
  for (CellIndex c : cells) remove(g, c, digit);
}

// Builds an expected elimination list with one digit, in the given cell order.
CandidateList digitFrom(std::initializer_list<CellIndex> cells, int digit) {
  CandidateList out;
  for (CellIndex c : cells) out.push_back({c, digit});
  return out;
}

// baseHouse and coverHouse count from 0 within their kind, so "block 1" in a case name is house 0.
struct Expected {
  IntersectionKind kind;
  int digit, baseHouse, coverHouse;
  std::vector<CellIndex> cells;
  CandidateList eliminations;
};

struct Case {
  const char* name;
  std::function<void(GridState&)> put;
  std::optional<Expected> expected;
};

TEST(IntersectionFinding, TakesTheFirstPatternThatDeletesWithItsHousesPlacesAndDeletions) {
  const Case cases[] = {
      {"every candidate open: no house confines a digit", [](GridState&) {}, std::nullopt},
      {"block 1 holds 5 only in row 1",
       [](GridState& g) {
         // Block 0 keeps 5 only in cells 0 and 1, both in row 0, so row 0 loses 5 in cells 3 to 8.
         strip(g, {2, 9, 10, 11, 18, 19, 20}, 5);
       },
       Expected{IntersectionKind::blockRow, 5, 0, 0, {0, 1}, digitFrom({3, 4, 5, 6, 7, 8}, 5)}},
      {"block 5 holds 3 only in column 5, in three places",
       [](GridState& g) {
         strip(g, {30, 32, 39, 41, 48, 50}, 3);
       },
       Expected{IntersectionKind::blockColumn, 3, 4, 4, {31, 40, 49}, digitFrom({4, 13, 22, 58, 67, 76}, 3)}},
      {"row 5 holds 7 only in block 4",
       [](GridState& g) {
         strip(g, {38, 39, 40, 41, 42, 43, 44}, 7);
       },
       Expected{IntersectionKind::rowBlock, 7, 4, 3, {36, 37}, digitFrom({27, 28, 29, 45, 46, 47}, 7)}},
      {"column 2 holds 9 only in block 1",
       [](GridState& g) {
         strip(g, {10, 28, 37, 46, 55, 64, 73}, 9);
       },
       Expected{IntersectionKind::columnBlock, 9, 1, 0, {1, 19}, digitFrom({0, 2, 9, 11, 18, 20}, 9)}},
      {"a block and a row that confine 9 to each other delete nothing and are passed over",
       [](GridState& g) {
         // Row 0 and block 0 both keep 9 only in cells 0 and 1, so neither can delete. Column 7
         // keeps 4 only in cells 34 and 52, inside block 5, which loses 4 in its six other cells.
         strip(g, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 19, 20}, 9);
         strip(g, {7, 16, 25, 43, 61, 70, 79}, 4);
       },
       Expected{IntersectionKind::columnBlock, 4, 7, 5, {34, 52}, digitFrom({33, 35, 42, 44, 51, 53}, 4)}},
      {"one place in a block is a single, not a pattern",
       [](GridState& g) {
         // Block 0 keeps 6 only in cell 0.
         strip(g, {1, 2, 9, 10, 11, 18, 19, 20}, 6);
       },
       std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GridState g = emptyGrid();
    k.put(g);
    refresh(g);
    const std::optional<IntersectionFinding> f = intersectionFinding(g);
    ASSERT_EQ(f.has_value(), k.expected.has_value());
    if (!f) continue;
    EXPECT_EQ(f->kind, k.expected->kind);
    EXPECT_EQ(f->digit, k.expected->digit);
    EXPECT_EQ(f->baseHouse, k.expected->baseHouse);
    EXPECT_EQ(f->coverHouse, k.expected->coverHouse);
    EXPECT_EQ(f->cells, k.expected->cells);
    EXPECT_EQ(f->eliminations, k.expected->eliminations);
    // Recomputing from the grid and the finding must give the same cells in the same order.
    EXPECT_EQ(intersectionEliminations(g, *f), f->eliminations);
  }
}

}  // namespace
