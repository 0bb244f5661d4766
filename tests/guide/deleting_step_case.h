#pragma once
// The guided steps that delete one digit from a list of cells (the fish and the wings), each as a
// case of one table: its candidates, what it shows at its wait, the two stages of its explanation
// and what go deletes, in one language.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "guide/pattern_grid.h"
#include "guide/technique_table.h"

namespace guidetest {

// Lines joined as an explanation joins them.
inline std::string lines(std::initializer_list<std::string> ls) {
  std::string out;
  for (const std::string& l : ls) out += (out.empty() ? "" : "\r\n") + l;
  return out;
}

struct DeletingStepCase {
  std::string name;  // with its language
  nivora::GuidedProcedure applier;
  const char* key;
  std::function<void(CandidateGrid&)> put;
  bool italian;
  int digit;                 // the digit deleted
  std::string header;        // the hint at the wait
  std::string text5;         // the step digit shown, "" when the step shows none
  int stepDigit;             // stepDigit at the wait, when an earlier step left 9 there
  Painted announced;         // the boxes coloured at the applier's wait
  Painted explained1;        // ... at the explanation's first stage
  Painted explained2;        // ... at its second stage
  Painted afterStop;         // what stop leaves coloured
  std::string deletions;     // the cells that lose the digit, in the order of the hint
  std::string explanation1;  // the whole text of the first stage
  std::string explanation2;  // the whole text of the second stage
};

std::vector<DeletingStepCase> fishStepCases();
std::vector<DeletingStepCase> wingStepCases();

}  // namespace guidetest
