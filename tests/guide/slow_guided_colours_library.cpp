// The simple-colour examples of hodoku_reglib-1.4.txt (another program's technique library) through
// the guided colour steps at the traffic light, answered go: every step shown must be sound, and
// the simple-colour step must find one on every example (it may pick another chain than the file).
#include <iostream>

#include "guide/colour_fixtures.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"
#include "support/technique_library.h"

namespace guidetest {
namespace {

// The example's grid in the window: its digits as the puzzle, less the candidates it deletes.
void putExample(nivora::MainWindowModel& model, const testsupport::LibraryExample& e) {
  uitest::putPuzzleInto(model, e.grid);
  for (const nivora::Candidate& c : e.deleted)
    model.grid().candidateMask[static_cast<std::size_t>(c.cell)] &= ~nivora::digitBit[c.digit];
  nivora::refreshAfterElimination(model.grid(), &model);
}

TEST_F(ColourTest, EveryGuidedColourStepOnTheLibrarysSimpleColourExamplesIsSound) {
  REQUIRE_SHARED_DATA(path, "hodoku_reglib-1.4.txt");
  const auto examples = testsupport::readTechniqueLibrary(path, {"0500", "0501"});
  ASSERT_FALSE(examples.empty());
  int simple = 0;
  for (const testsupport::LibraryExample& e : examples) {
    SCOPED_TRACE("library line " + std::to_string(e.line));
    const testsupport::ReferenceResult ref = testsupport::referenceSolve(e.grid, 2);
    ASSERT_EQ(ref.solutions, 1) << e.grid;
    putExample(model, e);
    const std::string before = testsupport::gridFingerprint(grid);
    script({go(), go()});  // the X-colour placements wait a second time
    colourKey();
    light.script.clear();
    EXPECT_TRUE(grid.stepFound);
    EXPECT_NE(testsupport::gridFingerprint(grid), before) << "the step changed nothing";
    EXPECT_TRUE(testsupport::agreesWithSolution(grid, ref.solution)) << hint();
    simple += guide.step().colourResult == 1 || guide.step().colourResult == 2;
  }
  std::cout << simple << " of " << examples.size() << " examples taken by simple colours\n";
  EXPECT_EQ(simple, static_cast<int>(examples.size()));
}

}  // namespace
}  // namespace guidetest
