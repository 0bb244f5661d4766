#pragma once
// What the window's commands ask of guided solving, which sits above the model: the model holds
// this from the moment it is made, and guided solving answers it.
#include <string>

namespace nivora {

class GuidedCommands {
 public:
  virtual ~GuidedCommands() = default;
  // The puzzle is replaced or the window closes while a traffic-light wait is pending: the wait
  // ends with stop.
  virtual void abandonPendingSteps() = 0;
  // Another puzzle enters: the explanation window, which explains a step of the puzzle before (or
  // shows how a generated one was made), goes out of sight.
  virtual void closeExplanation() = 0;
  // The hint command (menu item mnuposition, toolbar key "suggerisci").
  virtual void mnuposition_Click() = 0;
  // The replay of the step of activity-log line logIndex (the log window's double-click).
  virtual void ritrova(int logIndex) = 0;
  // The technique commands (Techniques menu items, technique keys, cmdimpossibili) by name: false
  // for a name that is none of them.
  virtual bool runTechniqueCommand(const std::string& name) = 0;
};

}  // namespace nivora
