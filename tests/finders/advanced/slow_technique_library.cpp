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

struct Example {
  int line = 0;
  std::string technique;  // "0500", "0501", "0600", "0601", "0610"
  std::string text;
  GridState g;
  std::string solution;
  std::string expectedElims;  // "dRC dRC ..." as in the file
};

// "+" marks a digit placed while solving; both kinds are digits in the grid.
std::string gridDigits(const std::string& givens) {
  std::string out;
  for (char ch : givens)
    if (ch != '+') out += ch;
  return out;
}

std::vector<Example> readExamples(const std::string& path) {
  static const std::set<std::string> wanted = {"0500", "0501", "0600", "0601", "0610"};
  std::vector<Example> out;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 6 || line[0] != ':') continue;
    std::vector<std::string> fields;
    std::stringstream ss(line.substr(1));
    for (std::string f; std::getline(ss, f, ':');) fields.push_back(f);
    if (fields.size() < 5) continue;
    const std::string code = fields[0].substr(0, 4);
    if (!wanted.count(code) || fields[0].ends_with("-x")) continue;
    Example e;
    e.line = number;
    e.technique = code;
    e.text = line;
    const std::string digits = gridDigits(fields[2]);
    if (digits.size() != 81) continue;
    loadGivens(e.g, *parsePuzzleText(digits));
    std::stringstream deleted(fields[3]);
    for (std::string d; deleted >> d;)
      e.g.candidateMask[cellOf(std::string("r") + d[1] + "c" + d[2])] &= ~digitBit[d[0] - '0'];
    refreshAfterElimination(e.g);
    e.expectedElims = fields[4];
    const auto ref = testsupport::referenceSolve(digits);
    if (ref.solutions == 1) e.solution = ref.solution;
    out.push_back(e);
  }
  return out;
}

}  // namespace

TEST(SlowTechniqueLibrary, ColoursRectanglesAndBug) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  const std::vector<Example> examples = readExamples(path);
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
