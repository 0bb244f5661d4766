/*
 * Loads the library's examples of five techniques, rebuilds each example grid from its givens
 * minus the candidates the example already deleted, and runs the matching basic finder on it. A
 * report must exist and keep the solution; whether its deletions equal the library's is only
 * counted and logged, with a per-finder summary at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "finders/basic/finder_runs.h"
#include "finders/basic/grid_builder.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"
#include "support/technique_library.h"

using namespace finder_test;

using testsupport::LibraryExample;

// For the library's X-wing, swordfish, jellyfish, XY-wing and XYZ-wing examples: our finder of the
// technique reports a pattern on the example grid, and its eliminations keep the solution. It may
// pick another instance than the library expects.
TEST(SlowHodokuLibrary, BasicFishAndWingExamples) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  // Library technique codes mapped to the names basicFinders uses; the same codes filter the file.
  const std::map<std::string, std::string> finderOf{
      {"0300", "xwing"}, {"0301", "swordfish"}, {"0302", "jellyfish"}, {"0800", "xywing"}, {"0801", "xyzwing"}};
  const auto entries = testsupport::readTechniqueLibrary(path, {"0300", "0301", "0302", "0800", "0801"});
  ASSERT_FALSE(entries.empty());
  std::map<std::string, FinderRun> finders;
  for (const FinderRun& f : basicFinders()) finders.emplace(f.name, f);

  std::map<std::string, int> tried, found, same;
  std::vector<std::string> missed;
  for (const LibraryExample& e : entries) {
    SCOPED_TRACE("library line " + std::to_string(e.line));
    const testsupport::ReferenceResult ref = testsupport::referenceSolve(e.grid, 2);
    // The example must have exactly one solution, since its digits are what every deletion is
    // checked against.
    ASSERT_EQ(ref.solutions, 1) << e.grid;
    GridState g = puzzleGrid(e.grid);
    for (const Candidate& c : e.deleted) remove(g, c.cell, c.digit);
    refresh(g);
    // Guards the test data: the library's own earlier deletions must not have removed a solution
    // digit.
    ASSERT_TRUE(testsupport::agreesWithSolution(g, ref.solution)) << "the example grid lost a solution digit";

    const std::string& name = finderOf.at(e.code);
    ++tried[name];
    const FinderReport report = finders.at(name).run(g);
    EXPECT_TRUE(report.found) << name << " finds nothing";
    if (!report.found) {
      // Each expected deletion is written as digit then cell label, for example "5r1c1".
      missed.push_back(name + " at line " + std::to_string(e.line) + " (digits " + e.digits + ", expected " + [&] {
        std::string s;
        for (const Candidate& x : e.eliminations) s += std::to_string(x.digit) + cellLabel(x.cell) + " ";
        return s;
      }() + ")");
      continue;
    }
    ++found[name];
    EXPECT_FALSE(report.eliminations.empty()) << report.description;
    // Deletions go to a copy so g stays as the example set it.
    GridState after = g;
    applyEliminations(after, report.eliminations);
    EXPECT_TRUE(testsupport::agreesWithSolution(after, ref.solution)) << name << " " << report.description;

    const CandidateList& expected = e.eliminations;
    // Both lists are sorted by cell then digit, so the comparison ignores order but not
    // duplicates.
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
  // found and same give 0 through operator[] for a finder that never matched.
  for (const auto& [name, n] : tried)
    std::cout << name << ": " << n << " examples, " << found[name] << " found, " << same[name]
              << " with the library's eliminations\n";
  for (const std::string& m : missed) std::cout << "  not found: " << m << "\n";
}
