// The silent simple-colours, X-colours, unique-rectangle and BUG steps on small fixtures: every
// line they write in both languages, the candidates they delete, the digits they place, and the
// frame (snapshot and counter by caller tag, level rule, derived tables refreshed).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "batch/appliers/bug.h"
#include "batch/appliers/colors.h"
#include "batch/appliers/unique_rectangle.h"
#include "batch/appliers/x_colors.h"
#include "batch/batch_fixtures.h"
#include "batch/silent_applier_table.h"
#include "finders/advanced/advanced_fixture.h"
#include "grid/language.h"

using namespace batchtest;
using advancedtest::candidateGrid;
using advancedtest::cellOf;
using advancedtest::cellsOf;
using advancedtest::puzzleGrid;
using advancedtest::setDigitPlaces;
using advancedtest::stateGrid;

namespace {

using Changes = std::vector<std::pair<CellIndex, int>>;  // (cell, digit), in any order

// Digit 1 on the given cells only, every other digit everywhere: digit 1 alone has strong links.
GridState digitOneGrid(std::initializer_list<const char*> places) {
  GridState g = candidateGrid(allDigits - digitBit[1]);
  setDigitPlaces(g, 1, cellsOf(places));
  return g;
}

// A state where r8c3 (1, 6, 8) is the only cell with three candidates and 1 has three places in its
// row, column and block; every other empty cell holds two.
GridState bugGrid() {
  return stateGrid("087245930450379082329186574734851269912763845865924317043510790070490053590637420",
                   "r1c1:16 r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:12 r8c3:168 r8c6:28 r8c7:16 "
                   "r9c3:18 r9c9:18");
}

Changes onDigit(int digit, std::initializer_list<const char*> labels) {
  Changes out;
  for (const char* l : labels) out.emplace_back(cellOf(l), digit);
  return out;
}

// One line per cell: head followed by the cell.
Lines perCell(const std::string& head, std::initializer_list<const char*> labels) {
  Lines out;
  for (const char* l : labels) out.push_back(head + l);
  return out;
}

template <typename T>
std::vector<T> concat(std::vector<T> a, const std::vector<T>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct StepCase {
  const char* name;
  std::function<GridState()> grid;
  SilentApplier applier;
  int level;
  Lines english;  // the StepLine, then the DetailLines
  Lines italian;
  Changes deleted;  // candidates deleted, placements aside
  Changes placed;
};

std::vector<StepCase> cases() {
  return {
      // The pair r1c1/r2c5 lists r1c5 twice (crossing cell and box-line cell): deleted and named once.
      {"simple colours, a cell listed twice",
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r5c5", "r7c1", "r7c9", "r8c8"});
       },
       colors,
       13,
       {"SIMPLE COLORS, number 1 it is possible to delete the candidate from red cells", " * color1 r7c9,r2c8,r1c1,",
        " * color2 r8c8,r7c1,r2c5,", " * deleted 1 from   r1c5 ,   r1c6 , "},
       {"COLORI SEMPLICI, numero 1 è possibile eliminare il numero dalle celle rosse", " * color1 r7c9,r2c8,r1c1,",
        " * color2 r8c8,r7c1,r2c5,", " * eliminato 1 from   r1c5 ,   r1c6 , "},
       onDigit(1, {"r1c5", "r1c6"}),
       {}},
      // r1c1 and r1c5 of the first colour share row 1: the second colour takes the digit.
      {"simple colours, contradiction of the first colour",
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r7c1", "r7c9", "r8c8"});
       },
       colors,
       14,
       {"COLORS - CONTRADICTION, the number 1 it is forced in color2 cells", " * color1 r7c9,r2c8,r1c1,r1c5,",
        " * color2 r8c8,r7c1,r2c5,", " * entered 1 in   r8c8 ,   r7c1 ,   r2c5 , "},
       {"COLORI - CONTRADIZIONE, il numero 1 è forzato nelle celle color2", " * color1 r7c9,r2c8,r1c1,r1c5,",
        " * color2 r8c8,r7c1,r2c5,", " * inserito 1 in   r8c8 ,   r7c1 ,   r2c5 , "},
       {},
       onDigit(1, {"r8c8", "r7c1", "r2c5"})},
      // r8c3 and r7c1 of the second colour share block 7: the first colour takes the digit.
      {"simple colours, contradiction of the second colour",
       [] {
         return puzzleGrid(".....3..78.........5..824.39...5....6..1....814...7..5....7...2...9.68..4....8.56", false);
       },
       colors,
       14,
       {"COLORS - CONTRADICTION, the number 5 it is forced in color1 cells", " * color1 r8c1,", " * color2 r8c3,r7c1,",
        " * entered 5 in   r8c1 , "},
       {"COLORI - CONTRADIZIONE, il numero 5 è forzato nelle celle color1", " * color1 r8c1,", " * color2 r8c3,r7c1,",
        " * inserito 5 in   r8c1 , "},
       {},
       onDigit(5, {"r8c1"})},
      // An X-wing of 1 over columns 1 and 5: row 5 loses the digit; nothing is placed.
      {"X-colours, eliminations without placements",
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r5c1", "r5c5", "r5c8", "r5c9"});
       },
       applyXColors,
       15,
       {"X-COLORS,1 may be deleted from red and entered on blue cells ", " * color1 r1c1,r5c5,", " * color2 r1c5,r5c1,",
        " * deleted number 1 from r5c8,  r5c9, "},
       {"COLORI-X, è possibile eliminare il candidato dalle celle rosse", " * color1 r1c1,r5c5,",
        " * color2 r1c5,r5c1,", " * eliminato il candidato 1 da r5c8,  r5c9, "},
       onDigit(1, {"r5c8", "r5c9"}),
       {}},
      // 76 list entries naming ten cells, and four cells ON in both cases.
      {"X-colours, eliminations and placements",
       [] {
         return puzzleGrid("69......28.1....5.....1.......7..8..2....8..........65..613..29..467...1.398.....", false);
       },
       applyXColors,
       15,
       {"X-COLORS,2 may be deleted from red and entered on blue cells ", " * color1 r4c5,r6c7,r9c6,r8c2,r3c3,r2c4,",
        " * color2 r4c6,r6c7,r9c5,r8c2,r2c4,r3c3,",
        " * deleted number 2 from r6c4,  r6c5,  r6c6,  r2c5,  r2c6,  r3c6,  r8c6,  r2c2,  r3c2,  r3c4, ",
        " * placed 2 in   r6c7 ,   r8c2 ,   r2c4 ,   r3c3 , "},
       {"COLORI-X, è possibile eliminare il candidato dalle celle rosse", " * color1 r4c5,r6c7,r9c6,r8c2,r3c3,r2c4,",
        " * color2 r4c6,r6c7,r9c5,r8c2,r2c4,r3c3,",
        " * eliminato il candidato 2 da r6c4,  r6c5,  r6c6,  r2c5,  r2c6,  r3c6,  r8c6,  r2c2,  r3c2,  r3c4, ",
        " * inserito 2 in   r6c7 ,   r8c2 ,   r2c4 ,   r3c3 , "},
       onDigit(2, {"r6c4", "r6c5", "r6c6", "r2c5", "r2c6", "r3c6", "r8c6", "r2c2", "r3c2", "r3c4"}),
       onDigit(2, {"r6c7", "r8c2", "r2c4", "r3c3"})},
      // Start 1 (r1c1) turns r6c2 and r5c3 ON in one block: only start 2's cell receives the digit.
      {"X-colours, start 1 impossible",
       [] {
         return digitOneGrid({"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9"});
       },
       applyXColors,
       16,
       {"X-COLORS CONTRADICTION, the number 1 it is forced in color2 cells", " * color1 r1c1,r2c8,r6c2,r4c9,r5c3,",
        " * color2 r1c9,r2c2,r6c8,r5c1,", " * entered 1 in   r1c9 , "},
       {"COLORI X CONTRADIZIONE, il numero 1 è forzato nelle celle color2", " * color1 r1c1,r2c8,r6c2,r4c9,r5c3,",
        " * color2 r1c9,r2c2,r6c8,r5c1,", " * inserito 1 in   r1c9 , "},
       {},
       onDigit(1, {"r1c9"})},
      {"X-colours, start 2 impossible",
       [] {
         return digitOneGrid({"r1c1", "r1c9", "r2c2", "r2c8", "r5c1", "r5c3", "r6c2", "r6c8", "r4c9", "r4c7"});
       },
       applyXColors,
       16,
       {"X-COLORS CONTRADICTION, the number 1 it is forced in color1 cells", " * color1 r1c1,r2c8,r6c2,r4c9,r5c3,",
        " * color2 r1c9,r2c2,r6c8,r5c1,r4c7,", " * entered 1 in   r1c1 , "},
       {"COLORI X CONTRADIZIONE, il numero 1 è forzato nelle celle color1", " * color1 r1c1,r2c8,r6c2,r4c9,r5c3,",
        " * color2 r1c9,r2c2,r6c8,r5c1,r4c7,", " * inserito 1 in   r1c1 , "},
       {},
       onDigit(1, {"r1c1"})},
      // d keeps its other candidates.
      {"unique rectangle type 1",
       [] {
         return candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "1256"}});
       },
       ur,
       17,
       {"UNIQUE RECTANGLE in r1c1, r1c4, r2c1, r2c4", " * deleting 12 from r2c4"},
       {"RETTANGOLO UNICO in r1c1, r1c4, r2c1, r2c4", " * elimino 12 from r2c4"},
       concat(onDigit(1, {"r2c4"}), onDigit(2, {"r2c4"})),
       {}},
      // The roof r1c4/r2c4 shares column 4 and block 2; r3c4 is listed twice and has one line.
      {"unique rectangle type 2",
       [] {
         return candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}});
       },
       ur,
       17,
       concat(Lines{"UNIQUE RECTANGLE Type 2 in r1c1, r1c4, r2c1, r2c4"},
              perCell(" * deleting 3 from ", {"r3c4", "r4c4", "r5c4", "r6c4", "r7c4", "r8c4", "r9c4", "r1c5", "r1c6",
                                              "r2c5", "r2c6", "r3c5", "r3c6"})),
       concat(Lines{"RETTANGOLO UNICO in r1c1, r1c4, r2c1, r2c4"},
              perCell(" * elimino 3 from ", {"r3c4", "r4c4", "r5c4", "r6c4", "r7c4", "r8c4", "r9c4", "r1c5", "r1c6",
                                             "r2c5", "r2c6", "r3c5", "r3c6"})),
       onDigit(
           3, {"r3c4", "r4c4", "r5c4", "r6c4", "r7c4", "r8c4", "r9c4", "r1c5", "r1c6", "r2c5", "r2c6", "r3c5", "r3c6"}),
       {}},
      {"bivalue universal grave",
       bugGrid,
       bug,
       18,
       {"BUG in r8c3", " * entered 1 in r8c3"},
       {"BUG in r8c3", " * inserito 1 in r8c3"},
       {},
       onDigit(1, {"r8c3"})},
  };
}

// The grid the case expects: its deletions, then its placements, then the refresh.
GridState expectedGrid(GridState g, const StepCase& k) {
  for (const auto& [c, d] : k.deleted) g.candidateMask[c] &= ~digitBit[d];
  for (const auto& [c, d] : k.placed) placeDigit(g, c, d);
  computeExclusionMasks(g);
  pruneCandidates(g);
  buildPositionTables(g);
  return g;
}

}  // namespace

TEST(SilentColourAndUniquenessSteps, TextsChangesAndProtocolUnderEveryTagAndLanguage) {
  for (const StepCase& k : cases()) {
    for (const Language language : {english, italian})
      for (const char* tag : {"", "genera", "conta"}) {
        SCOPED_TRACE(std::string(k.name) + ", language " + std::to_string(language) + ", tag \"" + tag + "\"");
        GridState grid = k.grid();
        grid.mixedStarts = true;
        const ProtocolRun run = runAfterEarlierLines(grid, language, tag, k.applier);
        const Harness& h = run.h;
        const GridState& before = run.before;
        expectStepProtocol(run, language == english ? k.english : k.italian, k.level);

        const GridState want = expectedGrid(before, k);
        EXPECT_EQ(h.g.cellValue, want.cellValue);
        EXPECT_EQ(h.g.candidateMask, want.candidateMask);
        EXPECT_EQ(h.g.exclusionMask, want.exclusionMask);
        EXPECT_EQ(h.g.filledCount, before.filledCount + k.placed.size());
        EXPECT_TRUE(derivedTablesCurrent(h.g));
        EXPECT_TRUE(h.g.mixedStarts);
      }
  }
}

// Nothing to apply: no line, no change. The simple-colours and unique-rectangle searches clear
// stepFound; the X-colours and BUG appliers leave it as they find it.
TEST(SilentColourAndUniquenessSteps, NothingToApplyWritesAndChangesNothing) {
  struct Case {
    const char* name;
    std::function<GridState()> grid;
    SilentApplier applier;
    bool clearsStepFound;
  };
  const Case cases[] = {
      {"simple colours, no strong link", [] { return candidateGrid(allDigits); }, colors, true},
      {"X-colours, a ring of four links without other places",
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r5c1", "r5c5"});
       },
       applyXColors, false},
      {"unique rectangle, no bivalue cell", [] { return candidateGrid(allDigits); }, ur, true},
      // The roof's extra digit 3 has no other place.
      {"unique rectangle, a roof without eliminations",
       [] {
         return candidateGrid(allDigits - digitBit[3],
                              {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}});
       },
       ur, true},
      // All four corners hold the pair only: the pair would leave d empty.
      {"unique rectangle, deadly pattern of type 1",
       [] {
         return candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "12"}});
       },
       ur, true},
      // r7c4 of the roof's column holds only the extra digit 3.
      {"unique rectangle, type 2 that would empty a cell",
       [] {
         GridState g = candidateGrid(allDigits,
                                     {{"r1c1", "12"}, {"r1c4", "123"}, {"r2c1", "12"}, {"r2c4", "123"}, {"r7c4", "3"}});
         return g;
       },
       ur, true},
      {"BUG, two cells with three candidates",
       [] {
         GridState g = bugGrid();
         g.candidateMask[cellOf("r8c1")] = maskOf("126");
         advancedtest::refreshTables(g);
         return g;
       },
       bug, false},
  };
  for (const Case& k : cases) {
    for (const bool flag : {false, true}) {
      SCOPED_TRACE(std::string(k.name) + (flag ? ", stepFound raised before" : ""));
      Harness h;
      h.g = k.grid();
      h.g.stepFound = flag;
      const GridState before = h.g;
      SilentStep s = h.step();
      k.applier(s);
      EXPECT_EQ(h.g.stepFound, k.clearsStepFound ? false : flag);
      EXPECT_EQ(h.state.log.text(), "");
      EXPECT_EQ(h.state.stepCounter, 0);
      EXPECT_TRUE(h.state.log.snapshots().empty());
      EXPECT_EQ(h.state.stats.puzzleLevel, 0);
      EXPECT_EQ(h.state.stats.levelUseCount, LevelCounts{});
      EXPECT_EQ(h.g.candidateMask, before.candidateMask);
      EXPECT_EQ(h.g.cellValue, before.cellValue);
    }
  }
}

// The four appliers are in the solver's table, each in its own place.
TEST(SilentColourAndUniquenessSteps, RegisteredInTheirPlaces) {
  const SilentApplierTable t = silentAppliers();
  struct Case {
    SilentTechnique technique;
    std::function<GridState()> grid;
    const char* stepLine;
  };
  const Case cases[] = {
      {SilentTechnique::colors,
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r1c6", "r2c5", "r2c8", "r3c4", "r5c5", "r7c1", "r7c9", "r8c8"});
       },
       "SIMPLE COLORS, number 1 it is possible to delete the candidate from red cells"},
      {SilentTechnique::applyXColors,
       [] {
         return digitOneGrid({"r1c1", "r1c5", "r5c1", "r5c5", "r5c8", "r5c9"});
       },
       "X-COLORS,1 may be deleted from red and entered on blue cells "},
      {SilentTechnique::ur,
       [] {
         return candidateGrid(allDigits, {{"r1c1", "12"}, {"r1c4", "12"}, {"r2c1", "12"}, {"r2c4", "1256"}});
       },
       "UNIQUE RECTANGLE in r1c1, r1c4, r2c1, r2c4"},
      {SilentTechnique::bug, bugGrid, "BUG in r8c3"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.stepLine);
    ASSERT_TRUE(t.has(k.technique));
    Harness h;
    h.g = k.grid();
    SilentStep s = h.step();
    t.at(k.technique)(s);
    ASSERT_GE(h.state.log.lineCount(), 2);
    EXPECT_EQ(h.state.log.line(1), k.stepLine);
  }
}
