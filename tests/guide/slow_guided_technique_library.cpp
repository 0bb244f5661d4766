// The technique library's X-wing, swordfish, jellyfish, XY-wing and XYZ-wing examples through the
// guided appliers, with the light at go: each example must show a step, every candidate the step
// deletes must keep the solution, and we count how many steps delete exactly what the library names
// (the example's own instance; our finder may report another one first).
#include <algorithm>
#include <iostream>
#include <map>

#include "guide/guide_fixture.h"
#include "guide/technique_table.h"
#include "guide/techniques/guided_fish.h"
#include "guide/techniques/guided_wings.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"
#include "support/technique_library.h"

namespace guidetest {
namespace {

using nivora::Candidate;
using nivora::CandidateList;

// Returns a copy ordered by cell, then by digit, so two deletion lists compare equal whatever
// order the step or the library wrote them in.
CandidateList sorted(CandidateList l) {
  std::sort(l.begin(), l.end(), [](const Candidate& a, const Candidate& b) {
    return std::pair(a.cell, a.digit) < std::pair(b.cell, b.digit);
  });
  return l;
}

// Gives the library sweep its own suite name over GuideTest's model, grid, guide and light.
class SlowGuidedLibrary : public GuideTest {};

TEST_F(SlowGuidedLibrary, FishAndWingExamplesThroughTheGuidedAppliers) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  struct Technique {
    const char* name;
    nivora::GuidedProcedure applier;
  };
  // Each library code the test reads maps to a printed name and its guided applier; at() below
  // throws std::out_of_range for a code missing here, so this map and the filter passed to
  // readTechniqueLibrary must list the same codes.
  const std::map<std::string, Technique> techniques{{"0300", {"X-wing", nivora::guidedXWing}},
                                                    {"0301", {"swordfish", nivora::guidedSwordfish}},
                                                    {"0302", {"jellyfish", nivora::guidedJellyfish}},
                                                    {"0800", {"XY-wing", nivora::guidedXYWing}},
                                                    {"0801", {"XYZ-wing", nivora::guidedXYZWing}}};
  const auto examples = testsupport::readTechniqueLibrary(path, {"0300", "0301", "0302", "0800", "0801"});
  ASSERT_FALSE(examples.empty());

  std::map<std::string, int> tried, found, own;
  for (const testsupport::LibraryExample& e : examples) {
    const Technique& t = techniques.at(e.code);
    SCOPED_TRACE(std::string(t.name) + " at library line " + std::to_string(e.line));
    const testsupport::ReferenceResult ref = testsupport::referenceSolve(e.grid, 2);
    ASSERT_EQ(ref.solutions, 1) << e.grid;
    uitest::putPuzzleInto(model, e.grid);
    // The example's listed deletions are removed before the refresh, so the applier starts from
    // the position the library describes rather than from the bare digits.
    for (const Candidate& c : e.deleted) grid.candidateMask[c.cell] &= ~nivora::digitBit[c.digit];
    nivora::refreshAfterElimination(grid, &model);
    // A copy of every cell's mask before the step; the deletions are found by comparing against it
    // afterwards.
    const auto before = grid.candidateMask;

    ++tried[t.name];
    script({go()});
    guide.runGuidedCommand([&] { t.applier(guide); });
    // The scripted go is used only if the step waited at the light, so an empty script means it
    // waited, and that must agree with stepFound.
    const bool waited = light.script.empty();
    light.script.clear();
    EXPECT_EQ(grid.stepFound, waited);
    EXPECT_TRUE(grid.stepFound) << "no step shown";
    if (!grid.stepFound) continue;
    ++found[t.name];

    CandidateList deleted;
    // A candidate counts as deleted if its bit was set before and is clear now: a mask that held 1
    // and 7 and now holds only 7 gives {c, 1}.
    for (int c = 0; c < 81; ++c)
      for (int d = 1; d <= 9; ++d)
        if ((before[c] & nivora::digitBit[d]) && !(grid.candidateMask[c] & nivora::digitBit[d]))
          deleted.push_back({static_cast<nivora::CellIndex>(c), d});
    EXPECT_FALSE(deleted.empty()) << model.control("txthint").text;
    // The solution is a string of digit characters, hence the subtraction of '0' before comparing
    // with the deleted digit.
    for (const Candidate& x : deleted)
      EXPECT_NE(ref.solution[x.cell] - '0', x.digit)
          << "deletes the solution's " << x.digit << " from " << nivora::cellLabel(x.cell);
    // Matching the library's own eliminations is only counted; a different sound instance found
    // first does not fail the test.
    if (sorted(deleted) == sorted(e.eliminations)) ++own[t.name];
  }
  // Iterates tried, which holds every technique attempted; found and own yield 0 through
  // operator[] for a name that never reached them.
  for (const auto& [name, n] : tried)
    std::cout << name << ": " << n << " examples, " << found[name] << " steps shown, " << own[name]
              << " at the example's own instance\n";
}

}  // namespace
}  // namespace guidetest
