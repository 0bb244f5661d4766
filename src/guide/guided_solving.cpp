/*
 * Runs the traffic-light wait that guided steps pause at, and the helpers appliers use around it.
 * aspetta loops until lightState is 1 (go) or 2 (stop). The picture clicks, abandonPendingSteps
 * and endProgram set lightState and wake the light. puzzleEpoch_ and the commandEpochs_ stack mark
 * a running command stale once its puzzle is replaced. runGuidedCommand brackets each command with
 * its epoch and gives a pending step its fields back after a nested command.
 */
#include "guide/guided_solving.h"

#include "grid/language.h"
#include "grid/refresh_chain.h"
#include "guide/technique_commands.h"
#include "model/main_window_model.h"
#include "model/main_window_texts.h"
#include "platform/explanation_window.h"
#include "platform/message_box.h"
#include "platform/traffic_light_wait.h"

namespace nivora {

GuidedSolving::GuidedSolving(MainWindowModel& main, TrafficLightWait& light, ExplanationWindowProvider frmactivity,
                             ApplierLookup appliers)
    : main_(main), light_(light), frmactivity_(std::move(frmactivity)), appliers_(std::move(appliers)) {}

bool GuidedSolving::runTechniqueCommand(const std::string& name) {
  return nivora::runTechniqueCommand(*this, name, appliers_);
}

GridState& GuidedSolving::grid() { return main_.grid(); }

StepFields& GuidedSolving::step() { return main_.step; }

std::string GuidedSolving::text(std::string english, std::string italian) const {
  return pickLanguage(main_.grid().language, std::move(english), std::move(italian));
}

// ---------------------------------------------------------------------------------------------
// The wait and its answers.

void GuidedSolving::aspetta() {
  StepFields& s = step();
  // An abandoned step answers stop at once, without showing the three pictures.
  if (stepAbandoned()) {
    s.lightState = 2;
    return;
  }
  main_.setControlVisible("Pictgo", true);
  main_.setControlVisible("Pictalt", true);
  main_.setControlVisible("Picthelp", true);
  // The count lets wakeWaits wake the light only while some wait is actually blocked.
  ++pendingWaits_;
  while (s.lightState != 1 && s.lightState != 2) {
    if (stepAbandoned()) break;
    // A failed block is taken as the program ending; stepAbandoned then breaks the loop on the
    // next pass.
    if (!light_.block()) ending_ = true;
  }
  --pendingWaits_;
  // An abandoned step never takes an answer meant for another puzzle.
  if (stepAbandoned()) s.lightState = 2;
  main_.setControlVisible("Pictgo", false);
  main_.setControlVisible("Pictalt", false);
  main_.setControlVisible("Picthelp", false);
}

void GuidedSolving::wakeWaits() {
  if (pendingWaits_ > 0) light_.wake();
}

void GuidedSolving::Pictgo_Click() {
  step().lightState = 1;
  wakeWaits();
}

void GuidedSolving::Pictalt_Click() {
  step().lightState = 2;
  wakeWaits();
}

void GuidedSolving::Picthelp_Click() { explainStep(); }

void GuidedSolving::abandonPendingSteps() {
  // Raising the epoch makes every command started under the old one stale, so each of its waits
  // ends with stop.
  ++puzzleEpoch_;
  step().lightState = 2;
  wakeWaits();
}

void GuidedSolving::closeExplanation() {
  ExplanationWindow& window = frmactivity();
  if (window.isShown()) window.hide();
}

void GuidedSolving::endProgram() {
  ending_ = true;
  step().lightState = 2;
  wakeWaits();
}

// Outside any guided command the stack is empty and nothing is stale.
bool GuidedSolving::staleCommand() const { return !commandEpochs_.empty() && commandEpochs_.back() != puzzleEpoch_; }

bool GuidedSolving::stepAbandoned() const { return ending_ || staleCommand(); }

void GuidedSolving::runGuidedCommand(const std::function<void()>& command) {
  // A command started while another step waits is nested; the whole StepFields is copied first so
  // the inner command cannot leave its own fields behind.
  const bool nested = pendingWaits_ > 0;
  const StepFields pending = step();
  commandEpochs_.push_back(puzzleEpoch_);
  command();
  commandEpochs_.pop_back();
  if (nested) {
    const std::uint8_t answer = step().lightState;
    step() = pending;
    // Only the light's answer survives: a go given to the inner step also answers the pending
    // outer one.
    step().lightState = answer;
  }
}

// ---------------------------------------------------------------------------------------------
// The cycle's building blocks.

LightAnswer GuidedSolving::waitAtLight() {
  // Cleared first so that an answer left from an earlier wait does not end this one at once.
  step().lightState = 0;
  aspetta();
  return step().lightState == 2 || stepAbandoned() ? LightAnswer::stop : LightAnswer::go;
}

LightAnswer GuidedSolving::showStep(const std::string& hintHeader, const std::string& stepDigits) {
  writeHint(hintHeader);
  if (!stepDigits.empty()) main_.setControlText("Text5", stepDigits);
  return waitAtLight();
}

void GuidedSolving::writeHint(const std::string& hint) { main_.setControlText("txthint", hint); }

bool GuidedSolving::deleteCandidate(CellIndex c, int digit) {
  std::int32_t& mask = grid().candidateMask[c];
  // A digit whose bit is already clear leaves the mask unchanged and reports false.
  if ((mask & digitBit[digit]) == 0) return false;
  mask &= ~digitBit[digit];
  return true;
}

void GuidedSolving::refreshAfterDeletions() { refreshAfterElimination(grid(), &main_); }

bool GuidedSolving::placeDigit(CellIndex c, int digit) {
  if (grid().cellValue[c] != 0) return false;
  main_.ins_data = false;
  // A digit 1..9 becomes its one character, so 7 is written as "7".
  main_.writeDigitBox(c, std::string(1, static_cast<char>('0' + digit)));
  main_.setBoxVisible(BoxKind::Text1, c, true);
  return true;
}

ExplanationWindow& GuidedSolving::frmactivity() { return frmactivity_(); }

void GuidedSolving::showExplanation(const std::string& text) {
  ExplanationWindow& w = frmactivity();
  w.setText(text);
  w.show();
}

void GuidedSolving::hideExplanation() { frmactivity().hide(); }

void GuidedSolving::writeClosingHint(const std::string& hint) {
  // The hint is written only after a go that was not abandoned; on stop the current hint stays.
  if (step().lightState == 1 && !stepAbandoned()) writeHint(hint);
}

// ---------------------------------------------------------------------------------------------

ExplanationText& ExplanationText::add(const std::string& line) {
  // The separator depends on empty_, not on text_, so a first line that is empty still makes the
  // next line start after CR LF.
  if (!empty_) text_ += "\r\n";
  text_ += line;
  empty_ = false;
  return *this;
}

}  // namespace nivora
