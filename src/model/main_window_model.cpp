/*
 * Holds the main window's state without widgets: three box arrays (Text1, Text2 and the candidate
 * marks, ten boxes per cell) and the named controls read from the design. Every setter stores the
 * new value and tells the observer only when the value actually changed. The gate's step-waiting
 * flag follows the visibility of "Pictgo", so commands can be refused while the go light shows.
 * The model also clears the grid between puzzles, restores the givens and shows counts and marks.
 * It dispatches both toolbars' keys after asking the gate, and it keeps the window answering while
 * the library waits.
 */
#include "model/main_window_model.h"

#include <stdexcept>

#include "batch/level_scale.h"
#include "grid/language.h"
#include "grid/refresh_chain.h"
#include "model/guided_commands.h"
#include "model/library/library_access.h"
#include "model/main_window_observer.h"
#include "model/main_window_texts.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/stop_request.h"

namespace nivora {

MainWindowModel::MainWindowModel(GridState& grid, BatchContext& context, const ModelServices& services)
    : grid_(grid), context_(context), services_(services) {
  // emplace keeps the first entry when two design controls share a name.
  for (const DesignControl& d : designControls()) controls_.emplace(d.name, d.state);
  for (BoxState& b : text1_) b.foreColour = colourRed;  // givens are the design's digits
  // Box 0 of each cell's ten is the design box, never a mark.
  for (int k = 0; k < 810; k += 10) candidate_[k].visible = false;
  // setControlVisible updates the gate only when Pictgo's visibility changes, so the gate is
  // synced once here from the design's initial state.
  gate_.setStepWaiting(goLightVisible());
  // The callback captures this; the destructor clears it, so the library never calls into a
  // destroyed model.
  services_.generate.library.setBetweenTries([this] { return answerWhileLibraryWaits(); });
}

MainWindowModel::~MainWindowModel() { services_.generate.library.setBetweenTries(nullptr); }

bool MainWindowModel::answerWhileLibraryWaits() {
  // While the guard lives, the gate reports libraryInUse, so commands that arrive through the
  // events pumped below are refused. The gate goes back to its previous activity when the function
  // returns.
  const CommandGate::InProgress waiting(gate_, Activity::libraryInUse);
  services_.generate.betweenPuzzles.processPendingEvents();
  // Returning false asks the library to end its wait; this happens once a stop has been requested.
  return !services_.generate.stop.requested();
}

// ---------------------------------------------------------------------------------------------
// Box and control access.

BoxState& MainWindowModel::box(BoxKind kind, int index) {
  switch (kind) {
    case BoxKind::Text1:
      // at() throws std::out_of_range for an index past the array. A kind outside the three listed
      // reaches the throw below.
      return text1_.at(index);
    case BoxKind::Text2:
      return text2_.at(index);
    case BoxKind::candidate:
      return candidate_.at(index);
  }
  throw std::out_of_range("box kind");
}

const ControlState& MainWindowModel::control(const std::string& name) const {
  auto it = controls_.find(name);
  // Unknown names throw rather than create a control, so a misspelt name fails at once instead of
  // being stored silently.
  if (it == controls_.end()) throw std::out_of_range("no control " + name);
  return it->second;
}

ControlState& MainWindowModel::mutableControl(const std::string& name) {
  auto it = controls_.find(name);
  if (it == controls_.end()) throw std::out_of_range("no control " + name);
  return it->second;
}

void MainWindowModel::notifyBox(BoxKind kind, int index) {
  // Without an observer, changes are still stored, just not shown.
  if (observer_) observer_->boxChanged(kind, index);
}

void MainWindowModel::notifyControl(const std::string& name) {
  if (observer_) observer_->controlChanged(name);
}

void MainWindowModel::requestFocus(BoxKind kind, int index) {
  if (observer_) observer_->focusRequested(kind, index);
}

void MainWindowModel::setBoxText(BoxKind kind, int index, const std::string& text) {
  BoxState& b = box(kind, index);
  // Skipping equal values keeps the observer from redrawing boxes that did not change; every
  // setter below follows the same rule.
  if (b.text == text) return;
  b.text = text;
  notifyBox(kind, index);
}

void MainWindowModel::setBoxForeColour(BoxKind kind, int index, ColourValue colour) {
  BoxState& b = box(kind, index);
  if (b.foreColour == colour) return;
  b.foreColour = colour;
  notifyBox(kind, index);
}

void MainWindowModel::setBoxBackColour(BoxKind kind, int index, ColourValue colour) {
  BoxState& b = box(kind, index);
  if (b.backColour == colour) return;
  b.backColour = colour;
  notifyBox(kind, index);
}

void MainWindowModel::setBoxVisible(BoxKind kind, int index, bool visible) {
  BoxState& b = box(kind, index);
  if (b.visible == visible) return;
  b.visible = visible;
  notifyBox(kind, index);
}

void MainWindowModel::setControlText(const std::string& name, const std::string& text) {
  ControlState& s = mutableControl(name);
  if (s.text == text) return;
  s.text = text;
  notifyControl(name);
}

void MainWindowModel::setControlToolTip(const std::string& name, const std::string& toolTip) {
  ControlState& s = mutableControl(name);
  if (s.toolTip == toolTip) return;
  s.toolTip = toolTip;
  notifyControl(name);
}

void MainWindowModel::setControlPicture(const std::string& name, const std::string& picture) {
  ControlState& s = mutableControl(name);
  if (s.picture == picture) return;
  s.picture = picture;
  notifyControl(name);
}

void MainWindowModel::setControlVisible(const std::string& name, bool visible) {
  ControlState& s = mutableControl(name);
  if (s.visible == visible) return;
  s.visible = visible;
  // The gate mirrors Pictgo's visibility, so a command's refusal reflects whether a guided step
  // waits at the go light.
  if (name == "Pictgo") gate_.setStepWaiting(visible);
  notifyControl(name);
}

void MainWindowModel::setControlChecked(const std::string& name, bool checked) {
  ControlState& s = mutableControl(name);
  if (s.checked == checked) return;
  s.checked = checked;
  notifyControl(name);
}

void MainWindowModel::setControlEnabled(const std::string& name, bool enabled) {
  ControlState& s = mutableControl(name);
  if (s.enabled == enabled) return;
  s.enabled = enabled;
  notifyControl(name);
}

// ---------------------------------------------------------------------------------------------
// Start-up and shut-down.

void MainWindowModel::Form_Load() {
  for (CellIndex c = 0; c < 81; ++c) {
    for (int d = 1; d <= 9; ++d) {
      // Each candidate box shows its digit: d = 5 gives the text "5".
      setBoxText(BoxKind::candidate, candidateBox(c, d), std::string(1, static_cast<char>('0' + d)));
      setBoxVisible(BoxKind::candidate, candidateBox(c, d), true);
    }
  }
  // The language is set to Italian before cmdlan_Click runs, so that handler sees Italian as the
  // current language.
  grid_.language = italian;
  cmdlan_Click();
}

void MainWindowModel::Form_Unload() { abandonPendingStep(); }

void MainWindowModel::abandonPendingStep() {
  // A wait is pending exactly while its lights show; stop changes nothing in the grid.
  const bool pending = goLightVisible() || control("Pictalt").visible || control("Picthelp").visible;
  if (!pending) return;
  step.lightState = 2;
  services_.guided.abandonPendingSteps();
}

// ---------------------------------------------------------------------------------------------
// Grid-state procedures.

void MainWindowModel::forgetShownPuzzle() {
  // The pending step is abandoned before the step display is cleared.
  abandonPendingStep();
  clearStepDisplay();
  // The cell the user chose belongs to the puzzle before: neither a key nor a click on the
  // palette may reach the new one there.
  hidePalette();
  if (observer_) observer_->cellFocusReleased();
  // Every box that showed the previous record or grade is blanked, along with liv_1 through
  // liv_highestLevel below.
  for (const char* box : {"txtlivello", "txtlivello1", "testototale", "txtprogressivo", "testolivello", "tempo",
                          "txtnumeri", "txttotale", "txtsuper", "txtdettaglio", "txtstringa"})
    setControlText(box, "");
  for (int level = 1; level <= highestLevel; ++level) setControlText("liv_" + std::to_string(level), "");
}

void MainWindowModel::clearStepDisplay() {
  resetCellColours();
  setControlText("txthint", "");
  setControlText("Text5", "");
}

void MainWindowModel::clearGrid() {
  // The explanation is closed first; clearGridKeepingExplanation is the variant that leaves it
  // open.
  services_.guided.closeExplanation();
  clearGridKeepingExplanation();
}

void MainWindowModel::clearGridKeepingExplanation() {
  forgetShownPuzzle();
  session.clearForNewPuzzle();
  grid_.filledCount = 0;
  grid_.mixedStarts = false;
  context_.CallingRoutine.clear();
  paintColour = 0;
  // Hiding Pictgo also clears the gate's step-waiting flag through setControlVisible.
  setControlVisible("Pictgo", false);
  setControlVisible("Pictalt", false);
  setControlVisible("Picthelp", false);
  // ins_data stays true for all the box writes of the 81 cells and is set back to false after the
  // loop.
  ins_data = true;
  for (CellIndex c = 0; c < 81; ++c) {
    setBoxText(BoxKind::Text1, c, "");
    setBoxText(BoxKind::Text2, c, "");
    // Every digit box goes back to red, the colour of a given.
    setBoxForeColour(BoxKind::Text1, c, colourRed);
    // The marks are the puzzle before's until the caller shows the new candidates.
    for (int d = 1; d <= 9; ++d) setBoxVisible(BoxKind::candidate, candidateBox(c, d), false);
  }
  ins_data = false;
}

void MainWindowModel::showGivens() {
  ins_data = true;
  // The given texts are written first; refreshcandidates then works from the grid's state.
  for (CellIndex c = 0; c < 81; ++c) setBoxText(BoxKind::Text1, c, grid_.puzzleCells[c]);
  ins_data = false;
  refreshcandidates(grid_);
}

bool MainWindowModel::isPuzzleLoaded() {
  // A puzzle counts as loaded only while filetxt has text; otherwise the user is told, and false
  // is returned.
  if (!control("filetxt").text.empty()) return true;
  services_.messages.show(noPuzzleLoadedText(grid_.language));
  return false;
}

void MainWindowModel::updatetext2() {
  for (CellIndex c = 0; c < 81; ++c) {
    setBoxText(BoxKind::Text2, c, "");
    const std::string& text = grid_.candidateText[c];
    for (int d = 1; d <= 9; ++d)
      setBoxVisible(BoxKind::candidate, candidateBox(c, d), text.find(static_cast<char>('0' + d)) != std::string::npos);
  }
}

void MainWindowModel::undoToGivens() {
  grid_.filledCount = 0;
  ins_data = true;
  for (CellIndex c = 0; c < 81; ++c) {
    const std::string& given = grid_.puzzleCells[c];
    if (given.empty()) {
      setCellValue(grid_, c, 0);
      setBoxText(BoxKind::Text1, c, "");
    } else {
      // Givens are single-digit strings, so "5" becomes 5. The mask is cleared so a given cell
      // offers no candidates.
      setCellValue(grid_, c, given[0] - '0');
      grid_.candidateMask[c] = 0;
      // Only givens are counted: 30 givens show 30 in txtesposti and 51 in txtvuoti.
      ++grid_.filledCount;
      // The given may have been overwritten or emptied since: show it again, as a given.
      setBoxText(BoxKind::Text1, c, given);
      setBoxForeColour(BoxKind::Text1, c, colourRed);
    }
  }
  ins_data = false;
  showCounts();
  // The counts are shown first, then refreshRebuild recomputes from the grid just reset.
  refreshRebuild(grid_, this);
}

void MainWindowModel::showDigitBoxesForMarks() {
  const bool marksShown = pencilMarksShown();
  // A digit box is visible when it holds a digit, or whenever marks are hidden. Empty cells hide
  // their digit box only while marks show, so the marks beneath can be seen.
  for (CellIndex c = 0; c < 81; ++c) setBoxVisible(BoxKind::Text1, c, !text1_[c].text.empty() || !marksShown);
}

void MainWindowModel::showCounts() {
  setControlText("txtesposti", std::to_string(grid_.filledCount));
  setControlText("txtvuoti", std::to_string(81 - grid_.filledCount));
}

void MainWindowModel::showBusyLabel(bool shown) {
  // The text is set only when showing; hiding leaves the old text in the label.
  if (shown) setControlText("bkglabel", loadingText(grid_.language));
  setControlVisible("bkglabel", shown);
}

bool MainWindowModel::refused(Command command, Entry entry, MessageBoxService* shownIn) {
  // The gate gives the activity that blocks the command, if any.
  const std::optional<Activity> reason = gate_.refusal(command, entry);
  if (!reason) return false;
  (shownIn ? *shownIn : services_.messages).show(refusalText(*reason, entry, grid_.language));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Toolbar keys served here; the other keys belong to commands built elsewhere.

namespace {

Command toolbar1Command(const std::string& key) {
  if (key == "pencil") return Command::pencilMarks;
  if (key == "refresh") return Command::refreshMarks;
  if (key == "modifica") return Command::editMode;
  if (key == "activity") return Command::activityLog;
  if (key == "suggerisci") return Command::hint;
  if (key == "numero") return Command::stepDigit;
  // Any key not listed is taken as a technique key, both for the refusal check and for the
  // dispatch at the end of Toolbar1_ButtonClick.
  return Command::technique;
}

std::optional<Command> toolbar2Command(const std::string& key) {
  // Built once. std::less<> allows lookup without building a new key string.
  static const std::map<std::string, Command, std::less<>> commands{
      {"undo", Command::undo},       {"libreria", Command::libraryBrowser},
      {"genera", Command::generate}, {"continuo", Command::continuousRun},
      {"open", Command::openFile},   {"new", Command::newPuzzle},
      {"save", Command::save},       {"print", Command::print},
      {"risolvi", Command::solve},   {"conta", Command::count}};
  const auto it = commands.find(key);
  // An unknown key yields nullopt, and Toolbar2_ButtonClick then ignores it without a message.
  if (it == commands.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void MainWindowModel::Toolbar1_ButtonClick(const std::string& key) {
  if (refused(toolbar1Command(key), Entry::toolbarKey)) return;
  if (key == "pencil") {
    // Edit mode for pencil marks ends before the marks are toggled.
    endPencilEditMode();
    mnupencil_Click();
  } else if (key == "refresh") {
    mnurefresh_Click();
  } else if (key == "modifica") {
    mnuedit_Click();
  } else if (key == "activity") {
    mnuactivity_Click();
  } else if (key == "suggerisci") {
    services_.guided.mnuposition_Click();
  } else if (key == "numero") {
    mnunumber_Click();
  } else {
    services_.guided.runTechniqueCommand(key);
  }
}

void MainWindowModel::mnunumber_Click() {
  if (refused(Command::stepDigit)) return;
  // The new state is the opposite of the menu item's current check, and the label, the box and the
  // check all follow it.
  const bool show = !control("mnunumber").checked;
  setControlVisible("Label3", show);
  setControlVisible("Text5", show);
  setControlChecked("mnunumber", show);
}

void MainWindowModel::Frame1_DblClick() {
  // Both buttons follow cmdnice's visibility together; no gate check is made for this
  // double-click.
  const bool show = !control("cmdnice").visible;
  setControlVisible("cmdnice", show);
  setControlVisible("continuo", show);
}

void MainWindowModel::Toolbar2_ButtonClick(const std::string& key) {
  const std::optional<Command> command = toolbar2Command(key);
  if (!command || refused(*command, Entry::toolbarKey)) return;
  if (key == "undo") {
    undoToGivens();
  } else if (key == "libreria") {
    openLibrary();
  } else if (key == "genera") {
    // A generation that does not complete returns early, which skips the pencil-marks step at the
    // end.
    if (!generateNewPuzzle()) return;
  } else if (key == "continuo") {
    if (!genera_e_conta()) return;
  } else if (const KeyRun run = runFileAndSolveKey(key); run != KeyRun::notMine) {
    if (run == KeyRun::stopped) return;
  } else {
    return;
  }
  // Undo and the library browser always get here. Each other command gets here only when it ran to
  // the end, and mnupencil_Click is then called if pencil marks are shown.
  if (pencilMarksShown()) mnupencil_Click();
}

}  // namespace nivora
