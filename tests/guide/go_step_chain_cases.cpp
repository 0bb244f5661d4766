// The chain and uniqueness steps of the go checks, on the positions their own tests use.
#include "guide/chain_fixtures.h"
#include "guide/go_step_case.h"
#include "guide/techniques/guided_bug.h"
#include "guide/techniques/guided_chains.h"
#include "guide/techniques/guided_nishio.h"
#include "guide/techniques/guided_unique_rectangle.h"

namespace guidetest {

// Seven cases, each a name, the function that puts its position and the applier shown on it. The
// forcing chain and Nishio run on the same putNet position, and both unique rectangle types use
// one applier.
std::vector<StepCase> chainAndUniquenessGoCases() {
  return {
      {"XY-chain", putChain, nivora::guidedXYChain},
      {"loop", putLoop, nivora::guidedLoops},
      {"forcing chain", putNet, nivora::guidedForcingChain},
      {"Nishio", putNet, nivora::guidedNishio},
      {"unique rectangle type 1",
       [](nivora::MainWindowModel& m) {
         putRectangle(m, {1, 2, 3});
       },
       nivora::guidedUniqueRectangle},
      {"unique rectangle type 2",
       [](nivora::MainWindowModel& m) {
         // Four cells are set: the first two to candidates 1 and 2 only, the other two to 1, 2 and
         // 5. The extra 5 therefore sits only in the two cells set last.
         CandidateGrid(m).set(rc(1, 1), {1, 2}).set(rc(1, 4), {1, 2}).set(rc(2, 1), {1, 2, 5}).set(rc(2, 4), {1, 2, 5});
       },
       nivora::guidedUniqueRectangle},
      {"BUG", putGrave, nivora::guidedBug},
  };
}

}  // namespace guidetest
