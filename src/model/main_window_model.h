#pragma once
// What the main window shows and the procedures that change it, without any window toolkit: the
// 81 digit boxes Text1, the 81 background boxes Text2, the pencil-mark boxes candidate (10 c + d),
// the digit palette, the named controls (menus, toolbar keys, labels, text boxes, pictures), the
// step fields of guided solving, the game clock and the language. The Qt window renders it and
// forwards the user's events to the handlers below.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "batch/batch_context.h"
#include "batch/continuous_generation.h"
#include "grid/grid_state.h"
#include "model/box_state.h"
#include "model/command_gate.h"
#include "model/control_state.h"
#include "model/grid_geometry.h"
#include "model/model_services.h"
#include "model/solving_session.h"
#include "model/step_fields.h"
#include "platform/candidate_display.h"

namespace nivora {

struct LevelReport;
class MainWindowObserver;

class MainWindowModel final : public CandidateDisplay {
 public:
  // Every wait of the program's library for another program's lock answers as
  // answerWhileLibraryWaits does.
  MainWindowModel(GridState& grid, BatchContext& context, const ModelServices& services);
  ~MainWindowModel() override;
  MainWindowModel(const MainWindowModel&) = delete;
  MainWindowModel& operator=(const MainWindowModel&) = delete;

  void setObserver(MainWindowObserver* observer) { observer_ = observer; }

  // --- start-up, shut-down and the grid-state procedures ---
  // Pencil marks placed and showing their digits, every caption in English.
  void Form_Load();
  // The window closes: a pending traffic-light wait is answered with stop.
  void Form_Unload();
  // Resets the puzzle and solving state before another puzzle is put into the grid; a pending
  // guided step is abandoned, and what described the puzzle and its steps is cleared: its
  // explanation window closes and no pencil mark shows. cellValue and the candidates are left for
  // the caller to refill and show.
  void clearGrid();
  // A step's colours and texts go: every box white, the hint line and the step digit blank.
  void clearStepDisplay();
  // The digit boxes show the givens only; the candidates are rebuilt from the exclusion masks.
  void showGivens();
  // False, after the "no puzzle loaded" message, while no puzzle is in the grid.
  bool isPuzzleLoaded();
  // Each cell's pencil marks follow its candidateText; every background box is emptied.
  void updatetext2() override;
  // Back to the givens: every other digit is discarded and the candidates are rebuilt.
  void undoToGivens();
  // After a puzzle was put into the grid: every digit box that holds a digit (every given) shows;
  // an empty one gives way to the pencil marks while they are shown.
  void showDigitBoxesForMarks();

  // --- digit entry, palette and arrow keys ---
  // Writes a digit box. Only "" and "1".."9" are taken (false otherwise, nothing changes); a text
  // that differs from the box's runs Text1_Change, as a typed one does.
  bool writeDigitBox(CellIndex c, const std::string& text);
  // The user typed into digit box c: as writeDigitBox, unless the command gate refuses it (false,
  // nothing changes).
  bool typeIntoDigitBox(CellIndex c, const std::string& text);
  // The grid follows the text of digit box c (ignored while ins_data is up).
  void Text1_Change(CellIndex c);
  void Text1_Click(CellIndex c);
  void Picture1_Click(int k);
  void Text1_MouseMove(CellIndex c);
  void Text2_MouseMove(CellIndex c);
  // Key codes 37..40 (left, up, right, down) move the focus, wrapping around; returns the target
  // cell, or -1 for any other key.
  int Text1_KeyDown(CellIndex c, int keyCode);

  // --- pencil marks ---
  void mnupencil_Click();
  void mnurefresh_Click();
  void mnuedit_Click();
  // The button cmdnice: every pencil-mark box shows its digit on yellow (odd digits) or green
  // (even), in front of the digit boxes and 13 pixels apart; updatetext2 keeps that style.
  void cmdnice_Click();
  // Pixels between two pencil marks of a cell, and whether the marks stand in front of the digit
  // boxes (both changed only by cmdnice_Click).
  int markSpacing() const { return markSpacing_; }
  bool marksInFront() const { return marksInFront_; }
  // Ends pencil edit mode without redrawing the marks (the key "pencil" and the refresh commands).
  void endPencilEditMode();
  // The user typed into background box c.
  void Text2_Change(CellIndex c, const std::string& text);
  void Text2_Click(CellIndex c);
  void candidate_Click(int k);
  void colore_Click(int k);
  // Every digit, background and pencil-mark box turns colourNormal.
  void resetCellColours();

  // --- commands of the toolbars that these procedures serve ---
  void Toolbar1_ButtonClick(const std::string& key);
  void Toolbar2_ButtonClick(const std::string& key);

  // --- file, print, solve and count commands ---
  // An empty grid to type a puzzle into; nothing is counted or graded until it is saved. False when
  // it was refused.
  bool mnunew_Click();
  // Reads the chosen file, then counts, grades and shows the puzzle. False when nothing was opened:
  // after a cancelled dialog nothing changes, after a file that cannot be read only the error
  // message shows.
  bool mnuopen_Click();
  // Writes the digit boxes to the chosen file; they become the puzzle, which is counted and graded.
  // False when nothing was saved (cancelled, or the error message for a file that cannot be
  // written); the grid is then as it was.
  bool mnusave_Click();
  void mnuprint_Click();
  // Fills every cell with the solution the current puzzle's count found. False, after its message,
  // when the grid is complete or no unique solution of the puzzle is known.
  bool mnusolve_Click();
  // The key "conta": counts the solutions of the givens and tells how many there are. False, after
  // its message, when the grid is complete.
  bool countCommand();

  // --- generate commands ---
  // The key "genera" and the menu item mnuadvanced: the grid is reset, a new puzzle generated and
  // graded, its givens shown in red, ready for solving. False when no puzzle was made (the stop
  // request ended the generation, or a continuous run refused it).
  bool generateNewPuzzle();
  // The key "continuo": puzzles generated and stored into the library until the time limit, the
  // stop request or the end of the run. Nothing when the library cannot be opened (after saying
  // why) or a record cannot be stored. While a run is on, the key only brings its windows back.
  std::optional<ContinuousOutcome> genera_e_conta();
  // The user closed the run's progress window: the run ends after the puzzle in hand. Nothing while
  // no run is on.
  void endContinuousRun();

  // --- what may run while something is in progress ---
  CommandGate& gate() { return gate_; }
  // True, after the refusal's message in the message box given (the main window's when none), when
  // what is in progress refuses the command from that entry.
  bool refused(Command command, Entry entry = Entry::insideWait, MessageBoxService* shownIn = nullptr);

  // While the library is in use and waits (for another program's lock, a long check, between two
  // puzzles it is filled with), the window answers: its input and close request go through, and a
  // command that would start another use of the library meanwhile is refused. False once the
  // program is to close, which ends the wait.
  bool answerWhileLibraryWaits();
  // The program's start, once the window shows: the library in `folder` is opened, and filled with
  // generated puzzles while it holds none, as answerWhileLibraryWaits lets the window answer.
  int openLibraryAtStart(const std::string& folder);

  // --- what a puzzle that enters shows (also from a library record) ---
  // The filled and empty counts of the grid.
  void showCounts();
  // The busy label: shown, with its text in the language of this moment, while a puzzle loads.
  void showBusyLabel(bool shown);
  // Reloads the grid from its givens and shows the counts.
  void reloadFromGivens();
  // The level boxes show a grading's report.
  void showLevelReport(const LevelReport& report);

  // --- game clock ---
  void picstart_Click();
  void Picture2_Click();
  void Timer2_Timer();

  // --- language ---
  void cmdlan_Click();

  // --- library browser and activity log ---
  // The per-level counts start from 0, then the browser opens.
  void openLibrary();
  // Shows the activity-log window and checks the item, or hides it and unchecks it.
  void mnuactivity_Click();
  // The user closed the log window: it is gone (the next one is created anew, in the language of
  // that moment) and the item is unchecked, so the next click shows it again.
  void Frmlog_Unload();
  // Shows or hides the step digit (Label3 and Text5) and checks the menu item to match.
  void mnunumber_Click();
  // Shows or hides the hidden tools: the button cmdnice and the "continuo" key.
  void Frame1_DblClick();
  int logIndex = 0;  // the log line last double-clicked
  MessageBoxService& messageBox() { return services_.messages; }

  // --- what the window shows ---
  const BoxState& Text1(CellIndex c) const { return text1_[c]; }
  const BoxState& Text2(CellIndex c) const { return text2_[c]; }
  const BoxState& candidate(int k) const { return candidate_[k]; }
  const ControlState& control(const std::string& name) const;
  bool paletteVisible() const { return paletteVisible_; }
  bool pencilMarksShown() const { return control("mnupencil").checked; }
  bool goLightVisible() const { return control("Pictgo").visible; }

  // Writers for the guided steps and the commands of other windows. Box text writes here do not run
  // Text1_Change (use writeDigitBox for a digit that should reach the grid).
  void setBoxText(BoxKind kind, int index, const std::string& text);
  void setBoxForeColour(BoxKind kind, int index, ColourValue colour);
  void setBoxBackColour(BoxKind kind, int index, ColourValue colour);
  void setBoxVisible(BoxKind kind, int index, bool visible);
  void setControlText(const std::string& name, const std::string& text);
  void setControlToolTip(const std::string& name, const std::string& toolTip);
  void setControlPicture(const std::string& name, const std::string& picture);
  void setControlVisible(const std::string& name, bool visible);
  void setControlChecked(const std::string& name, bool checked);
  void setControlEnabled(const std::string& name, bool enabled);

  GridState& grid() { return grid_; }
  const GridState& grid() const { return grid_; }
  BatchContext& context() { return context_; }

  // What the batch side keeps of the puzzle; clearGrid clears it for the next puzzle.
  SolvingSession session;
  // Guided solving's entries that the window's commands reach.
  GuidedCommands& guided() { return services_.guided; }

  // Public state of the window.
  bool ins_data = false;  // code is writing the digit boxes: Text1_Change ignores the changes
  StepFields step;
  bool pencilEditMode = false;
  std::uint8_t paletteCell = 0;
  ColourValue paintColour = 0;
  std::int64_t timerNow = 0;    // milliseconds of the monotonic clock
  std::int64_t timerStart = 0;  // milliseconds of the monotonic clock
  std::int64_t timerCarry = 0;  // seconds counted before the last start

 private:
  BoxState& box(BoxKind kind, int index);
  ControlState& mutableControl(const std::string& name);
  void notifyBox(BoxKind kind, int index);
  void notifyControl(const std::string& name);
  void openPalette(CellIndex c);
  void hidePalette();
  void requestFocus(BoxKind kind, int index);
  // What both generate commands give the generator: this window's boxes, marks and services.
  GeneratorServices generatorServices(CellBoxDisplay& boxes, const SupersymmetryOption& option);
  void abandonPendingStep();
  // Another puzzle is about to enter: the pending step is abandoned, the step display cleared, no
  // cell keeps the keyboard focus or the digit palette, and the boxes that describe the puzzle
  // (level, score, the library record's fields) are blank until the new puzzle fills them.
  void forgetShownPuzzle();
  // clearGrid without closing the explanation window: a continuous run writes its reduction there.
  void clearGridKeepingExplanation();
  void setEditMode(bool on);

  // The file, print, solve and count keys of Toolbar2: whether the key is one of them, and whether
  // it ran (false after a refusal or a failed precondition).
  enum class KeyRun { notMine, ran, stopped };
  KeyRun runFileAndSolveKey(const std::string& key);
  bool savePuzzle(bool givensOnlyWhenComplete);
  void enterPuzzleAfterCount();
  void showEmptyBoxesAsTyped();
  // Shows the windows of continuous generation, titled in the language in force; returns the
  // progress lines.
  ProgressText& showGenerationWindows();
  // What continuous generation writes into the window after each puzzle it made; the digit palette
  // closes and no cell keeps the keyboard focus.
  void showGeneratedPuzzle(const GeneratedPuzzle& puzzle);
  // The generated puzzle in the grid state, with its candidates rebuilt, is the one to solve: its
  // givens show in red, the name box, the counts and the level boxes describe it, and the solve
  // command may write its solution.
  void showPuzzleToSolve(const SolveOutcome& grading);
  // Before a continuous run: the grid and every box that described the puzzle before are cleared,
  // and the pencil marks are off and blank while the run works.
  void handGridToRun();
  // After a continuous run: the grid holds the last puzzle it stored, ready for solving as the
  // generate command leaves its puzzle, or an empty grid when the run stored none.
  struct RunPuzzle;
  void enterRunsLastPuzzle(const RunPuzzle* last);
  StopRequest* runEnd_ = nullptr;  // the run's own end request, while a run is on

  GridState& grid_;
  BatchContext& context_;
  const ModelServices services_;
  MainWindowObserver* observer_ = nullptr;
  CommandGate gate_;
  std::array<BoxState, 81> text1_{};
  std::array<BoxState, 81> text2_{};
  std::array<BoxState, 810> candidate_{};
  std::map<std::string, ControlState, std::less<>> controls_;
  bool paletteVisible_ = false;
  int markSpacing_ = designMarkSpacing;
  bool marksInFront_ = false;
};

}  // namespace nivora
