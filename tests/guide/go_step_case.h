#pragma once
// Guided steps as the table of the go checks sees them: a position and the applier (or chain of
// appliers, as a command runs them) that shows one step on it. The cases come from fixtures kept in
// two families of headers that cannot meet in one file, so each family lists its own.
#include <functional>
#include <string>
#include <vector>

#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace guidetest {

struct GoStepCase {
  std::string name;
  std::function<void(nivora::MainWindowModel&)> put;
  std::function<void(nivora::GuidedSolving&)> run;
};

// The XY-chain, loop, forcing chain, Nishio, unique rectangles of both types and BUG.
std::vector<GoStepCase> chainAndUniquenessGoCases();

}  // namespace guidetest
