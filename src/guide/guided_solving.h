#pragma once
// Guided solving in the main window: the traffic-light wait (aspetta) and its three pictures, the
// show-wait-apply cycle that every guided applier runs, the hint command with its step engine, the
// explanation dispatcher and the replay of a logged step.
//
// How a guided technique plugs in: its applier and its explainer are free functions taking this
// object (GuidedProcedure), listed under the technique's key in technique_table.cpp. The applier
// writes its key into step().techniqueKey, runs its finder and returns at once when nothing
// applies; otherwise it fills the step fields its explainer reads, colours its pattern through
// main(), calls showStep() (hint header, step digits, wait) and returns on stop; on go it writes
// the action into the hint (writeHint) and makes its deletions and placements through a StepOnGo
// (elimination_step.h), which checks each against the grid as it is then and ends with the refresh
// chain. Its explainer builds the text with ExplanationText, paints, calls showExplanation(), waits
// once per stage with waitAtLight(), and ends with hideExplanation(); a closing hint goes through
// writeClosingHint().
#include <functional>
#include <string>
#include <vector>

#include "grid/grid_state.h"
#include "guide/technique_commands.h"
#include "model/guided_commands.h"
#include "model/step_fields.h"

namespace nivora {

class ExplanationWindow;
class MainWindowModel;
class TrafficLightWait;

enum class LightAnswer { go, stop };

class GuidedSolving final : public GuidedCommands {
 public:
  // The explanation window is created on first use: the provider makes it when first asked.
  using ExplanationWindowProvider = std::function<ExplanationWindow&()>;

  // The technique commands find their appliers through `appliers` (tests give stand-ins).
  GuidedSolving(MainWindowModel& main, TrafficLightWait& light, ExplanationWindowProvider frmactivity,
                ApplierLookup appliers = tableApplier);
  GuidedSolving(const GuidedSolving&) = delete;
  GuidedSolving& operator=(const GuidedSolving&) = delete;

  // --- commands of the main window ---
  // The hint command (menu item mnuposition, toolbar key "suggerisci"): the step engine once, when
  // a puzzle is loaded.
  void mnuposition_Click() override;
  // The technique command of that name; false for a name that is none.
  bool runTechniqueCommand(const std::string& name) override;
  // Every pending wait ends with stop (its puzzle is being replaced).
  void abandonPendingSteps() override;
  void closeExplanation() override;
  // Tries the singles, then the guided appliers in the engine's order; shows at most one single, or
  // runs appliers until one leaves stepFound set.
  void findNextStep();
  void Pictgo_Click();
  void Pictalt_Click();
  void Picthelp_Click();
  // Captions and places the explanation window, then runs the explainer of techniqueKey.
  void explainStep();
  // Takes up again the step of log line logIndex: the grid before it comes back from its snapshot
  // and the hint command runs. A line without a snapshot of the current log does nothing; while a
  // step waits or an explanation holds the grid, it is refused as the log's double-click is.
  void ritrova(int logIndex) override;
  // The main window closes: every pending wait ends with stop and no wait starts any more.
  void endProgram();
  // Runs a guided command (the hint command, a technique command). Started inside a pending wait,
  // it hands the pending step its fields back when it ends, all but the light's answer, which
  // answers the pending step as well.
  void runGuidedCommand(const std::function<void()>& command);

  // --- the traffic-light wait ---
  // Shows go, stop and explain, lets window events run until lightState is 1 or 2, hides them.
  // A wait of a step whose puzzle was replaced in the meantime, or after the program began to end,
  // ends at once with stop.
  void aspetta();
  // The number of waits pending (nested waits count each).
  int pendingWaits() const { return pendingWaits_; }

  // --- what appliers and explainers work with ---
  MainWindowModel& main() { return main_; }
  GridState& grid();
  StepFields& step();
  // The text of the language in force.
  std::string text(std::string english, std::string italian) const;

  // The show part of the cycle once the pattern is coloured: the hint header into txthint, the
  // step's digits into Text5 (left alone when empty), then the wait.
  LightAnswer showStep(const std::string& hintHeader, const std::string& stepDigits);
  // lightState := 0, aspetta; stop also when the step was abandoned meanwhile.
  LightAnswer waitAtLight();
  void writeHint(const std::string& hint);
  // Clears the digit from the cell's candidates only where it is still a candidate; true when it
  // was one.
  bool deleteCandidate(CellIndex c, int digit);
  // pruneCandidates, updatetext2, buildPositionTables.
  void refreshAfterDeletions();
  // Writes the digit into the cell's digit box so that the cell-change handler enters it into the
  // grid, and makes the box visible. A cell that already holds a digit keeps it: false, nothing
  // written.
  bool placeDigit(CellIndex c, int digit);
  // An explainer's text into the explanation window, which shows.
  void showExplanation(const std::string& text);
  void hideExplanation();
  ExplanationWindow& frmactivity();
  // An explainer's closing hint: written only when the step is applied (the last answer was go).
  void writeClosingHint(const std::string& hint);
  // The puzzle of the running guided command was replaced, or the program is ending.
  bool stepAbandoned() const;

 private:
  void wakeWaits();
  bool staleCommand() const;

  MainWindowModel& main_;
  TrafficLightWait& light_;
  ExplanationWindowProvider frmactivity_;
  ApplierLookup appliers_;
  int pendingWaits_ = 0;
  unsigned puzzleEpoch_ = 0;             // raised whenever a pending step is abandoned
  std::vector<unsigned> commandEpochs_;  // the epoch each running guided command started in
  bool ending_ = false;
};

// The lines of an explanation: the first line as it stands, every further one after CR LF.
class ExplanationText {
 public:
  ExplanationText& add(const std::string& line);
  // A separator of "=" characters (46, or 51 in some explainers).
  ExplanationText& separator(int length = 46) { return add(std::string(static_cast<std::size_t>(length), '=')); }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
  bool empty_ = true;
};

}  // namespace nivora
