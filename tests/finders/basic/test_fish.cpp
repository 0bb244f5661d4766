/*
 * Checks the X-wing, swordfish and jellyfish searches, and the finding functions that turn a found
 * pattern into eliminations, on grids where one digit's places are spelled out line by line. Each
 * search fills a result object passed by reference. Most tests seed its kind with "row", so a
 * fruitless search is seen to overwrite it with "" and leave digit at 10. The cases fix the scan
 * order: digits ascending, rows before columns, and base lines tried in ascending combinations.
 * Covers come in order of first appearance, and patterns that delete nothing are passed over.
 */
#include <gtest/gtest.h>

#include "finders/basic/fish.h"
#include "finders/basic/fish_finding.h"
#include "finders/basic/grid_builder.h"
#include "finders/basic/xwing.h"

using namespace finder_test;

namespace {

using Lines = std::array<std::string, 9>;
const std::string all = "*";  // the line keeps the digit everywhere

// An empty grid in which `digit` is a candidate only where `lines` say.
GridState fishGrid(int digit, const Lines& lines, bool byColumn = false) {
  GridState g = emptyGrid();
  digitPlaces(g, digit, lines, byColumn);
  // Every test refreshes after digitPlaces and before searching, including those that add a second
  // digit to a grid built here.
  refresh(g);
  return g;
}

}  // namespace

TEST(SearchXWing, PatternsAndPrecedence) {
  struct Case {
    const char* name;
    GridState g;
    std::string kind;
    int digit, base1, base2;
    std::string cover;
  };
  // Digit 1 is placed by column: columns 3 and 7 keep it only in rows 2 and 8, a column X-wing.
  // Digit 2 is placed by row: rows 0 and 4 keep it only in columns 0 and 6, a row X-wing. The
  // lower digit must win even though its pattern is a column one.
  GridState twoDigits = fishGrid(1, {all, all, all, "28", all, all, all, "28", all}, true);
  digitPlaces(twoDigits, 2, {"06", all, all, all, "06", all, all, all, all});
  refresh(twoDigits);
  // Digit 4 sits in columns 1 and 5 only in rows 2 and 6, so both its row and its column X-wing
  // delete nothing. Digit 7 then gives rows 0 and 8 on columns 3 and 7, which can delete.
  GridState coversClean =
      fishGrid(4, {"0234678", "0234678", "15", "0234678", "0234678", "0234678", "15", "0234678", "0234678"});
  digitPlaces(coversClean, 7, {"37", all, all, all, all, all, all, all, "37"});
  refresh(coversClean);
  // Unfound cases expect digit 10. In the last two cases, columns 2 and 7 hold 5 only in rows 0
  // and 3, so the X-wing deletes nothing. Giving row 6 a place in column 2 leaves that cover
  // something to lose at index 56.
  const Case cases[] = {
      {"two rows with the same two places", fishGrid(4, {all, all, "15", all, all, all, "15", all, all}), "row", 4, 2,
       6, "15"},
      {"\"15\" and \"158\" are no X-wing", fishGrid(4, {all, all, "15", all, all, all, "158", all, all}), "", 10, -1,
       -1, ""},
      {"\"5\" and \"15\" are no X-wing", fishGrid(4, {all, all, "5", all, all, all, "15", all, all}), "", 10, -1, -1,
       ""},
      {"clean covers: rows, then columns, then the next digit", coversClean, "row", 7, 0, 8, "37"},
      {"a column X-wing of digit 1 before a row X-wing of digit 2", twoDigits, "column", 1, 3, 7, "28"},
      {"three rows with the same places: the first two",
       fishGrid(6, {"0234678", "15", "0234678", "0234678", "15", "0234678", "0234678", "15", "0234678"}), "row", 6, 1,
       4, "15"},
      {"base rows 0 and 3, cover column holding the digit in rows 0 and 3 only",
       fishGrid(5, {"27", "0134568", "0134568", "27", "0134568", "0134568", "0134568", "0134568", "0134568"}), "", 10,
       -1, -1, ""},
      {"base rows 0 and 3, cover column holding the digit in rows 0, 3 and 6",
       fishGrid(5, {"27", "0134568", "0134568", "27", "0134568", "0134568", "0123", "0134568", "0134568"}), "row", 5, 0,
       3, "27"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    XWingResult r;
    // A non-empty seed proves that a fruitless search writes "" rather than keeping the caller's
    // value.
    r.kind = "row";
    searchXWing(k.g, r);
    EXPECT_EQ(r.kind, k.kind);
    EXPECT_EQ(r.digit, k.digit);
    // Base lines and cover text are checked only for found patterns; after a fruitless search they
    // hold what the loops left, which is tested separately.
    if (k.kind.empty()) continue;
    EXPECT_EQ(r.baseLine1, k.base1);
    EXPECT_EQ(r.baseLine2, k.base2);
    EXPECT_EQ(r.coverText, k.cover);
  }
}

TEST(SearchXWing, EliminationsRunCoverByCoverSkippingTheBaseLines) {
  // Rows 2 and 6 hold 4 only in columns 1 and 5, and row 4 lacks it there. So each cover column
  // loses rows 0, 1, 3, 5, 7 and 8, column 1 first. For example, row 3, column 5 is 9 * 3 + 5 =
  // 32.
  const GridState g = fishGrid(4, {all, all, "15", all, "0234678", all, "15", all, all});
  XWingResult r;
  searchXWing(g, r);
  ASSERT_EQ(r.kind, "row");
  CandidateList expected;
  for (int column : {1, 5})
    for (int row : {0, 1, 3, 5, 7, 8}) expected.push_back({9 * row + column, 4});
  EXPECT_EQ(xWingFinding(g)->eliminations, expected);

  // The same pattern in columns deletes along the cover rows.
  const GridState t = fishGrid(4, {all, all, "15", all, "0234678", all, "15", all, all}, true);
  // Clears the result so nothing from the row search carries into the column search.
  r = {};
  searchXWing(t, r);
  ASSERT_EQ(r.kind, "column");
  expected.clear();
  for (int row : {1, 5})
    for (int column : {0, 1, 3, 5, 7, 8}) expected.push_back({9 * row + column, 4});
  EXPECT_EQ(xWingFinding(t)->eliminations, expected);
}

TEST(SearchXWing, FruitlessSearchLeavesTheLoopEnds) {
  XWingResult r;
  r.kind = "row";
  searchXWing(emptyGrid(), r);
  EXPECT_EQ(r.kind, "");
  EXPECT_EQ(r.digit, 10);
  EXPECT_EQ(r.baseLine1, 8);
  EXPECT_EQ(r.coverText, "012345678");
  EXPECT_FALSE(xWingFinding(emptyGrid()));
}

namespace {
// One expected swordfish; bases and covers are compared only when kind is non-empty.
struct SwordfishCase {
  const char* name;
  int digit;
  Lines lines;
  bool byColumn;
  std::string kind;
  std::array<int, 3> bases, covers;
};
struct JellyfishCase {
  const char* name;
  int digit;
  Lines lines;
  bool byColumn;
  std::string kind;
  std::array<int, 4> bases, covers;
};
const std::string rest6 = "045678";  // six places outside columns 1..3: never a base line
const std::string rest5 = "05678";   // five places outside columns 1..4
}  // namespace

TEST(SearchSwordfish, PatternsCoverOrderAndBaseLineRule) {
  // Rows 1, 3 and 5 of the first case give covers 4, then 7, then 2, and row 1 shows that a single
  // place is enough for a base line. In the last case rows 1, 2 and 3 also form a swordfish on
  // columns 5, 6 and 7. The combination 0, 4, 8 is reported, and its covers 1, 2 come from row 0
  // while 3 comes from row 4.
  const SwordfishCase cases[] = {
      {"single place qualifies; covers in order of first appearance",
       3,
       {all, "4", all, "47", all, "27", all, all, all},
       false,
       "row",
       {1, 3, 5},
       {4, 7, 2}},
      {"covers 5 8 1", 3, {"58", all, all, all, "15", all, all, all, "18"}, false, "row", {0, 4, 8}, {5, 8, 1}},
      {"the same in columns",
       3,
       {"58", all, all, all, "15", all, all, all, "18"},
       true,
       "column",
       {0, 4, 8},
       {5, 8, 1}},
      {"an X-wing plus a third row",
       3,
       {all, all, "15", all, all, "15", all, "158", all},
       false,
       "row",
       {2, 5, 7},
       {1, 5, 8}},
      {"three rows on two columns", 3, {all, "15", all, "15", all, "1", all, all, all}, false, "", {}, {}},
      {"a third row with four places is no base line",
       3,
       {"12", "23", "0123", all, all, all, all, all, all},
       false,
       "",
       {},
       {}},
      {"a third row without the digit is no base line",
       3,
       {"12", "23", "", all, all, all, all, all, all},
       false,
       "",
       {},
       {}},
      {"clean covers in both passes",
       3,
       {"12", "23", "13", rest6, rest6, rest6, rest6, rest6, rest6},
       false,
       "",
       {},
       {}},
      {"base lines in ascending order",
       3,
       {"12", "56", "67", "57", "23", all, all, all, "13"},
       false,
       "row",
       {0, 4, 8},
       {1, 2, 3}},
  };
  for (const SwordfishCase& k : cases) {
    SCOPED_TRACE(k.name);
    const GridState g = fishGrid(k.digit, k.lines, k.byColumn);
    SwordfishResult r;
    r.kind = "row";
    searchSwordfish(g, r);
    EXPECT_EQ(r.kind, k.kind);
    // A fruitless search must reset kind to "" and leave digit 10.
    if (k.kind.empty()) {
      EXPECT_EQ(r.digit, 10);
      continue;
    }
    EXPECT_EQ(r.digit, k.digit);
    EXPECT_EQ((std::array<int, 3>{r.baseLine1, r.baseLine2, r.baseLine3}), k.bases);
    EXPECT_EQ((std::array<int, 3>{r.coverLine1, r.coverLine2, r.coverLine3}), k.covers);
  }
}

TEST(SearchSwordfish, DigitsFirstThenRowsBeforeColumns) {
  // Digit 2 forms a swordfish in columns, digit 3 one in rows: digit 2 wins.
  GridState g = fishGrid(3, {"58", all, all, all, "15", all, all, all, "18"});
  digitPlaces(g, 2, {"36", all, "06", all, all, all, "03", all, all}, true);
  refresh(g);
  SwordfishResult r;
  searchSwordfish(g, r);
  EXPECT_EQ(r.kind, "column");
  EXPECT_EQ(r.digit, 2);
  // Column 0 keeps 2 in rows 3 and 6, and column 2 adds row 0, so the covers read 3, 6, 0.
  EXPECT_EQ((std::array<int, 3>{r.coverLine1, r.coverLine2, r.coverLine3}), (std::array<int, 3>{3, 6, 0}));
}

TEST(SearchSwordfish, EliminationsFollowCoverOrder) {
  // Among the covers, row 2 keeps 3 only in column 5. The list runs column 5, then 8, then 1, each
  // top to bottom over the non-base rows.
  const GridState g = fishGrid(3, {"58", all, "0234567", all, "15", all, all, all, "18"});
  SwordfishResult r;
  searchSwordfish(g, r);
  ASSERT_EQ(r.kind, "row");
  CandidateList expected;
  for (int column : {5, 8, 1})
    for (int row : {1, 2, 3, 5, 6, 7})
      if (!(row == 2 && column != 5)) expected.push_back({9 * row + column, 3});
  EXPECT_EQ(swordfishFinding(g)->eliminations, expected);
}

TEST(SearchJellyfish, PatternsCoverOrderAndBaseLineRule) {
  // In the swordfish-plus-fourth-row case, cover 0 comes last because row 7, the last base line,
  // brings it. In the five-places case row 0 cannot be a base line, and rows 1, 2 and 3 are only
  // three.
  const JellyfishCase cases[] = {
      {"covers 5 8 1 2",
       6,
       {"58", all, "15", all, "28", all, "25", all, all},
       false,
       "row",
       {0, 2, 4, 6},
       {5, 8, 1, 2}},
      {"the same in columns",
       6,
       {"58", all, "15", all, "28", all, "25", all, all},
       true,
       "column",
       {0, 2, 4, 6},
       {5, 8, 1, 2}},
      {"the last line brings the fourth cover",
       6,
       {all, "12", "12", "23", "34", all, all, all, all},
       false,
       "row",
       {1, 2, 3, 4},
       {1, 2, 3, 4}},
      {"a repeated place counts once",
       6,
       {"12", "23", "34", "14", all, all, all, all, all},
       false,
       "row",
       {0, 1, 2, 3},
       {1, 2, 3, 4}},
      {"four places qualify",
       6,
       {"1234", "12", "34", "13", all, all, all, all, all},
       false,
       "row",
       {0, 1, 2, 3},
       {1, 2, 3, 4}},
      {"a single place qualifies",
       6,
       {"1", "12", "23", "34", all, all, all, all, all},
       false,
       "row",
       {0, 1, 2, 3},
       {1, 2, 3, 4}},
      {"a swordfish plus a fourth row",
       6,
       {all, all, "15", all, "15", all, "158", "0158", all},
       false,
       "row",
       {2, 4, 6, 7},
       {1, 5, 8, 0}},
      {"five places do not qualify", 6, {"12345", "12", "34", "13", all, all, all, all, all}, false, "", {}, {}},
      {"a fourth row with five places is no base line",
       6,
       {"12", "23", "34", "01234", all, all, all, all, all},
       false,
       "",
       {},
       {}},
      {"a fourth row without the digit is no base line",
       6,
       {"12", "23", "34", "", all, all, all, all, all},
       false,
       "",
       {},
       {}},
      {"four rows on three columns", 6, {"12", "23", "13", "1", all, all, all, all, all}, false, "", {}, {}},
  };
  for (const JellyfishCase& k : cases) {
    SCOPED_TRACE(k.name);
    const GridState g = fishGrid(k.digit, k.lines, k.byColumn);
    JellyfishResult r;
    r.kind = "row";
    searchJellyfish(g, r);
    EXPECT_EQ(r.kind, k.kind);
    if (k.kind.empty()) {
      EXPECT_EQ(r.digit, 10);
      continue;
    }
    EXPECT_EQ(r.digit, k.digit);
    EXPECT_EQ((std::array<int, 4>{r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4}), k.bases);
    EXPECT_EQ((std::array<int, 4>{r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4}), k.covers);
  }
}

TEST(SearchJellyfish, CleanCoversAreSkippedAndLeaveTheirCoverLines) {
  // Rows 0..3 form a jellyfish on columns 1..4 and columns 1..4 one on rows 0..3, but neither
  // deletes anything. The last pattern tested is the column one: covers 0 3 1 2.
  const GridState g = fishGrid(6, {"12", "23", "34", "14", rest5, rest5, rest5, rest5, rest5});
  JellyfishResult r;
  searchJellyfish(g, r);
  EXPECT_EQ(r.kind, "");
  EXPECT_EQ(r.digit, 10);
  EXPECT_EQ((std::array<int, 4>{r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4}),
            (std::array<int, 4>{0, 3, 1, 2}));
  // The finding agrees with the search: no pattern, no finding.
  EXPECT_FALSE(jellyfishFinding(g));
}

TEST(SearchJellyfish, EliminationsFollowCoverOrder) {
  // Row 1 keeps 6 in columns 5, 1 and 2 but not 8, so its cell in cover column 8 is skipped.
  const GridState g = fishGrid(6, {"58", "0123456", "15", all, "28", all, "25", all, all});
  JellyfishResult r;
  searchJellyfish(g, r);
  ASSERT_EQ(r.kind, "row");
  CandidateList expected;
  for (int column : {5, 8, 1, 2})
    for (int row : {1, 3, 5, 7, 8})
      if (!(row == 1 && column == 8)) expected.push_back({9 * row + column, 6});
  EXPECT_EQ(jellyfishFinding(g)->eliminations, expected);
}
