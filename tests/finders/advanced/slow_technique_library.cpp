#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "advanced_fixture.h"
#include "finders/advanced/bug.h"
#include "finders/advanced/colours.h"
#include "finders/advanced/unique_rectangle.h"
#include "support/puzzle_data.h"
#include "support/technique_library.h"

// Technique examples of another program (hodoku_reglib-1.4.txt; format in the file's header): for
// each simple-colours, unique-rectangle type 1 and 2 and BUG+1 example, the grid is set up (givens,
// placed digits, deleted candidates) and our finder must find a pattern of that technique whose
// every change is sound. Our finder may pick another instance than the example names.

using namespace nivora;
using namespace advancedtest;

namespace {

// Unique-rectangle examples of the "missing candidates" variants: one corner of their rectangle has
// already lost one digit of the pair (r9c6, r7c5, r7c6, r1c7, r8c9, r1c7, r4c7, r3c4, r3c8, r8c5
// in turn). Our finder takes only rectangles whose four corners all hold both digits, so it finds
// none of these.
const std::set<int> notFoundLines = {892, 893, 894, 895, 896, 897, 898, 899, 922, 923};

using Example = testsupport::TechniqueExample;

}  // namespace

TEST(SlowTechniqueLibrary, ColoursRectanglesAndBug) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  const std::vector<Example> examples =
      testsupport::readTechniqueExamples(path, {"0500", "0501", "0600", "0601", "0610"});
  ASSERT_FALSE(examples.empty());
  std::map<std::string, int> total, found, sameInstance;
  for (const Example& e : examples) {
    SCOPED_TRACE("line " + std::to_string(e.line) + ": " + e.text);
    ++total[e.technique];
    ASSERT_EQ(e.solution.size(), 81u) << "no unique solution";
    ASSERT_TRUE(testsupport::agreesWithSolution(e.g, e.solution)) << "the example's grid loses its solution";
    FinderChanges changes;
    std::set<std::string> ours;  // what our step rules out, written as the file writes it
    auto note = [&ours](int digit, CellIndex c) {
      ours.insert(std::to_string(digit) + std::to_string(cellRow[c]) + std::to_string(cellColumn[c]));
    };
    bool hit = false;
    std::string what;
    if (e.technique == "0500" || e.technique == "0501") {
      ChainTables t;
      const ColourSearch r = searchColours(e.g, t);
      hit = r.colourResult == 1 || r.colourResult == 2;
      if (hit) changes = colourChanges(e.g, r, t);
      // A contradiction rules out the digit in the cells of the false colour.
      for (int k = 0; r.colourResult == 2 && k < r.chainLength; ++k)
        if (t.chainState[k] == r.falseColour) note(r.digit, t.chainCell[k]);
      what = "colours result " + std::to_string(r.colourResult) + " digit " + std::to_string(r.digit);
    } else if (e.technique == "0600" || e.technique == "0601") {
      const UniqueRectangleSearch r = searchUniqueRectangle(e.g);
      hit = r.urType == 1 || r.urType == 2;
      if (hit) changes = uniqueRectangleChanges(e.g, r);
      what = "urType " + std::to_string(r.urType);
    } else {
      CellIndex cell = noCell;
      int digit = 0;
      searchBug(e.g, cell, digit);
      hit = cell != noCell;
      changes = bugChanges(cell, digit);
      what = "BUG cell " + std::to_string(cell);
    }
    EXPECT_EQ(hit, !notFoundLines.count(e.line)) << what;
    if (!hit) continue;
    ++found[e.technique];
    EXPECT_FALSE(changes.empty());
    // The example's own instance, or another one: compare what is deleted (the BUG example deletes
    // the other two candidates of its cell).
    std::set<std::string> theirs;
    std::stringstream expected(e.expectedElims);
    for (std::string d; expected >> d;) theirs.insert(d);
    for (const auto& x : changes.eliminations) note(x.digit, x.cell);
    if (e.technique == "0610")
      for (const auto& p : changes.placements)
        for (int d = 1; d <= 9; ++d)
          if (e.g.candidateMask[p.cell] & digitBit[d] && d != p.digit) note(d, p.cell);
    if (ours == theirs)
      ++sameInstance[e.technique];
    else
      std::cout << "line " << e.line << ": another instance (" << what << ")\n";
    GridState applied = e.g;
    applyChanges(applied, changes);
    EXPECT_TRUE(testsupport::agreesWithSolution(applied, e.solution));
  }
  for (const auto& [technique, n] : total)
    std::cout << technique << ": " << found[technique] << " of " << n << " found, " << sameInstance[technique]
              << " of them the example's own instance\n";
}
