#pragma once
// Guided steps as the table of the go checks sees them: a position and the applier (or chain of
// appliers, as a command runs them) that shows one step on it. The cases come from fixtures kept in
// two families of headers that cannot meet in one file, so each family lists its own.
#include <functional>
#include <string>
#include <vector>

#include "guide/step_case.h"

namespace guidetest {

// The XY-chain, loop, forcing chain, Nishio, unique rectangles of both types and BUG.
std::vector<StepCase> chainAndUniquenessGoCases();

}  // namespace guidetest
