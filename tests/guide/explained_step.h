#pragma once
// Guided steps whose explanations have more than one stage, as cases of the tables that answer
// their stages, or change the grid or the language during them: how to put each position and how
// to run the step as a command does.
#include <functional>
#include <string>
#include <vector>

#include "guide/step_case.h"
#include "guide/technique_table.h"

namespace guidetest {

// A step run by its applier alone, as a technique command runs it.
inline StepCase appliedStep(std::string name, std::function<void(nivora::MainWindowModel&)> put,
                            nivora::GuidedProcedure applier) {
  return {std::move(name), std::move(put),
          [applier](nivora::GuidedSolving& guide) { guide.runGuidedCommand([&guide, applier] { applier(guide); }); }};
}

// The fish and the wings of the deleting-step cases, one case a position.
std::vector<StepCase> explainedFishAndWingSteps();

}  // namespace guidetest
