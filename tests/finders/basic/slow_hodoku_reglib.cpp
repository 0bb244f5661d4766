#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "finders/basic/finder_runs.h"
#include "finders/basic/grid_builder.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"

using namespace finder_test;

namespace {

// One technique example of the regression library: the grid (givens and placed digits), the
// candidates deleted before the step, and the eliminations the other program expects.
struct LibraryEntry {
  int line = 0;
  std::string code;  // e.g. "0300"
  std::string digits;
  std::string grid;  // 81 characters, "." empty
  std::vector<std::string> deleted;
  std::vector<std::string> eliminations;
};

std::vector<std::string> splitFields(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string field;
  std::istringstream in(s);
  while (std::getline(in, field, sep)) out.push_back(field);
  return out;
}

std::vector<std::string> splitWords(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::vector<LibraryEntry> readLibrary(const std::string& path, const std::map<std::string, std::string>& wanted) {
  std::vector<LibraryEntry> out;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 2 || line[0] != ':') continue;
    const auto fields = splitFields(line.substr(1), ':');
    if (fields.size() < 5) continue;
    const std::string code = fields[0].substr(0, fields[0].find('-'));
    const bool failCase = fields[0].size() > code.size() && fields[0].substr(code.size()) == "-x";
    if (failCase || !wanted.count(code)) continue;
    LibraryEntry e{number, code, fields[1], "", splitWords(fields[3]), splitWords(fields[4])};
    for (char ch : fields[2])
      if (ch != '+') e.grid.push_back(ch == '0' ? '.' : ch);
    out.push_back(e);
  }
  return out;
}

// (row 1..9, column 1..9, digit) of a library candidate "<digit><row><column>".
Candidate candidateOf(const std::string& word) { return {9 * (word[1] - '1') + (word[2] - '1'), word[0] - '0'}; }

}  // namespace

// For the library's X-wing, swordfish, jellyfish, XY-wing and XYZ-wing examples: our finder of the
// technique reports a pattern on the example grid, and its eliminations keep the solution. It may
// pick another instance than the library expects.
TEST(SlowHodokuLibrary, BasicFishAndWingExamples) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  const std::map<std::string, std::string> finderOf{
      {"0300", "xwing"}, {"0301", "swordfish"}, {"0302", "jellyfish"}, {"0800", "xywing"}, {"0801", "xyzwing"}};
  const auto entries = readLibrary(path, finderOf);
  ASSERT_FALSE(entries.empty());
  std::map<std::string, FinderRun> finders;
  for (const FinderRun& f : basicFinders()) finders.emplace(f.name, f);

  std::map<std::string, int> tried, found, same;
  std::vector<std::string> missed;
  for (const LibraryEntry& e : entries) {
    SCOPED_TRACE("library line " + std::to_string(e.line));
    const testsupport::ReferenceResult ref = testsupport::referenceSolve(e.grid, 2);
    ASSERT_EQ(ref.solutions, 1) << e.grid;
    GridState g = puzzleGrid(e.grid);
    for (const std::string& w : e.deleted) {
      const Candidate c = candidateOf(w);
      remove(g, c.cell, c.digit);
    }
    refresh(g);
    ASSERT_TRUE(testsupport::agreesWithSolution(g, ref.solution)) << "the example grid lost a solution digit";

    const std::string& name = finderOf.at(e.code);
    ++tried[name];
    const FinderReport report = finders.at(name).run(g);
    EXPECT_TRUE(report.found) << name << " finds nothing";
    if (!report.found) {
      missed.push_back(name + " at line " + std::to_string(e.line) + " (digits " + e.digits + ", expected " + [&] {
        std::string s;
        for (const std::string& w : e.eliminations) s += w + " ";
        return s;
      }() + ")");
      continue;
    }
    ++found[name];
    EXPECT_FALSE(report.eliminations.empty()) << report.description;
    GridState after = g;
    applyEliminations(after, report.eliminations);
    EXPECT_TRUE(testsupport::agreesWithSolution(after, ref.solution)) << name << " " << report.description;

    CandidateList expected;
    for (const std::string& w : e.eliminations) expected.push_back(candidateOf(w));
    auto sorted = [](CandidateList l) {
      std::sort(l.begin(), l.end(), [](const Candidate& a, const Candidate& b) {
        return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
      });
      return l;
    };
    if (sorted(expected) == sorted(report.eliminations)) {
      ++same[name];
    } else {
      std::string ours;
      for (const Candidate& x : report.eliminations) ours += std::to_string(x.digit) + cellLabel(x.cell) + " ";
      std::cout << "  line " << e.line << " " << name << ": another instance or other cells: " << report.description
                << " deletes " << ours << "\n";
    }
  }
  for (const auto& [name, n] : tried)
    std::cout << name << ": " << n << " examples, " << found[name] << " found, " << same[name]
              << " with the library's eliminations\n";
  for (const std::string& m : missed) std::cout << "  not found: " << m << "\n";
}
