// The positions of the fish and wing cases as explained steps.
#include "guide/deleting_step_case.h"
#include "guide/explained_step.h"

namespace guidetest {

std::vector<StepCase> explainedFishAndWingSteps() {
  std::vector<StepCase> steps;
  for (const std::vector<DeletingStepCase>& family : {fishStepCases(), wingStepCases()})
    for (const DeletingStepCase& k : family) {
      if (k.italian) continue;  // the same position as its English case
      steps.push_back(appliedStep(
          k.name,
          [put = k.put](nivora::MainWindowModel& model) {
            CandidateGrid grid(model);
            put(grid);
          },
          k.applier));
    }
  return steps;
}

}  // namespace guidetest
