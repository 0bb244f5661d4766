#pragma once
// A guided step as the tables of cases see it: how to put its position and how to run the step
// (its applier, or the chain of appliers a command runs) on it.
#include <functional>
#include <string>

#include "guide/guided_solving.h"
#include "model/main_window_model.h"

namespace guidetest {

struct StepCase {
  std::string name;
  std::function<void(nivora::MainWindowModel&)> put;
  std::function<void(nivora::GuidedSolving&)> run;
};

}  // namespace guidetest
