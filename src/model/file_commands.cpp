// The File commands: a new blank grid, opening and saving puzzle files, printing the window. Open
// and Save are the road by which a puzzle enters: it is counted, graded into the activity log and
// shown with its level.
#include <array>
#include <optional>

#include "batch/puzzle_entry.h"
#include "grid/refresh_chain.h"
#include "model/files/puzzle_file_reader.h"
#include "model/files/puzzle_file_texts.h"
#include "model/files/puzzle_file_writer.h"
#include "model/guided_commands.h"
#include "model/main_window_model.h"
#include "platform/dialog_filter.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/puzzle_file_access.h"
#include "platform/window_printer.h"

namespace nivora {

namespace {

// The digit a digit box shows, 0 for an empty box (or for a text no box may hold).
int boxDigit(const std::string& text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '9' ? text[0] - '0' : 0;
}

std::string digitText(int digit) { return digit == 0 ? std::string() : std::string(1, static_cast<char>('0' + digit)); }

}  // namespace

bool MainWindowModel::mnunew_Click() {
  if (refused(Command::newPuzzle)) return false;
  context_.filelibreria = false;
  if (pencilMarksShown()) mnupencil_Click();
  setControlText("filetxt", std::string(newPuzzleName));
  clearGrid();
  for (CellIndex c = 0; c < 81; ++c) grid_.puzzleCells[c].clear();
  reloadFromGivens();
  updatetext2();
  showDigitBoxesForMarks();
  return true;
}

bool MainWindowModel::mnuopen_Click() {
  if (refused(Command::openFile)) return false;
  // The file is chosen and read whole before anything is touched, so a cancel or a bad file
  // leaves the puzzle in play as it was.
  const std::optional<std::string> name = services_.fileDialog.chooseFileToOpen(openDialogFilter);
  if (!name) return false;
  PuzzleFileReader reader(*name);
  const bool read = services_.fileAccess.read(*name, [&reader](std::string_view bytes) { return reader.feed(bytes); });
  const PuzzleFileReading reading = reader.finish(grid_.language);
  if (!read || !reading.givens) {
    services_.messages.show(openErrorMessage(grid_.language));
    return false;
  }

  showBusyLabel(true);
  context_.filelibreria = false;
  setControlChecked("mnupencil", false);  // the mark only: every digit box is made visible below
  clearGrid();
  ins_data = true;
  for (CellIndex c = 0; c < 81; ++c) {
    const int digit = (*reading.givens)[c];
    setBoxVisible(BoxKind::Text1, c, true);
    setBoxForeColour(BoxKind::Text1, c, digit != 0 ? colourRed : colourWindowText);
    grid_.puzzleCells[c] = digitText(digit);
    setCellValue(grid_, c, digit);
    setBoxText(BoxKind::Text1, c, grid_.puzzleCells[c]);
  }
  ins_data = false;
  setControlText("filetxt", *name);
  // The grid shows before the count and the grading.
  if (context_.pump) context_.pump->processPendingEvents();
  enterPuzzleAfterCount();
  return true;
}

bool MainWindowModel::mnusave_Click() { return savePuzzle(false); }

bool MainWindowModel::savePuzzle(bool givensOnlyWhenComplete) {
  if (refused(Command::save)) return false;
  bool hasGivens = false;
  for (CellIndex c = 0; c < 81; ++c) hasGivens = hasGivens || !grid_.puzzleCells[c].empty();
  // A solved grid is saved as its puzzle; a grid typed without givens is saved as typed.
  const bool givensFirst = givensOnlyWhenComplete && grid_.filledCount == 81 && hasGivens;
  Digits81 digits{};
  for (CellIndex c = 0; c < 81; ++c)
    digits[c] = givensFirst ? boxDigit(grid_.puzzleCells[c]) : boxDigit(text1_[c].text);

  // The user sees what will be saved while choosing the name; nothing saved, the grid comes back.
  std::array<std::string, 81> shownBefore;
  for (CellIndex c = 0; c < 81; ++c) shownBefore[c] = text1_[c].text;
  if (givensFirst) showGivens();
  auto restoreShown = [&] {
    if (!givensFirst) return;
    ins_data = true;
    for (CellIndex c = 0; c < 81; ++c) setBoxText(BoxKind::Text1, c, shownBefore[c]);
    ins_data = false;
    refreshcandidates(grid_);
  };
  // The detail of the last grading, without the blank that ends each of its entries.
  std::string proposedName = session.grading.stats.levelDetail;
  while (proposedName.ends_with(' ')) proposedName.pop_back();
  const std::optional<SaveChoice> choice = services_.fileDialog.chooseFileToSave(saveDialogFilter, proposedName);
  if (!choice) {
    restoreShown();
    return false;
  }
  // A name without an extension that Open lists takes the chosen filter's, so whatever is saved
  // opens again. The dialog asked before replacing the file it named; a name made here is asked
  // about here.
  const std::string name =
      withFilterExtension(choice->name, choice->filterExtension, filterExtensions(openDialogFilter));
  if (name != choice->name && services_.fileAccess.exists(name) &&
      !services_.messages.ask(replaceFileQuestion(grid_.language, name.substr(name.rfind('/') + 1)))) {
    restoreShown();
    return false;
  }
  if (!services_.fileAccess.replace(name, puzzleFileContent(name, digits))) {
    restoreShown();
    services_.messages.show(saveErrorMessage(grid_.language));
    return false;
  }

  setControlText("filetxt", name);
  context_.filelibreria = false;
  forgetShownPuzzle();
  services_.guided.closeExplanation();
  // The grid becomes the puzzle. Digits the user typed keep their colour although they are givens now.
  for (CellIndex c = 0; c < 81; ++c) {
    grid_.puzzleCells[c] = digitText(digits[c]);
    setCellValue(grid_, c, digits[c]);
    if (digits[c] == 0) setBoxForeColour(BoxKind::Text1, c, colourWindowText);
  }
  enterPuzzleAfterCount();
  return true;
}

void MainWindowModel::enterPuzzleAfterCount() {
  const PuzzleEntry entry =
      countAndGrade(grid_, context_, session.counter, session.grading, {}, [this](int solutionCount) {
        if (solutionCount > 1) services_.messages.show(std::string(moreThanOneSolutionMessage));
        showCounts();
        // The marks that come up are the new puzzle's, also while its grading says it is stuck.
        updatetext2();
        mnupencil_Click();
        return true;
      });
  if (entry.outcome.report) showLevelReport(*entry.outcome.report);

  // The grading placed digits: the grid goes back to the givens.
  reloadFromGivens();
  showEmptyBoxesAsTyped();
  updatetext2();
  showDigitBoxesForMarks();
  showBusyLabel(false);
}

void MainWindowModel::reloadFromGivens() {
  reloadGivens(grid_);
  showCounts();
}

void MainWindowModel::showEmptyBoxesAsTyped() {
  for (CellIndex c = 0; c < 81; ++c)
    if (text1_[c].text.empty()) setBoxForeColour(BoxKind::Text1, c, colourWindowText);
}

void MainWindowModel::showLevelReport(const LevelReport& report) {
  setControlText("txtlivello", report.txtlivello);
  setControlText("txtlivello1", report.txtlivello1);
  setControlText("testototale", report.testototale);
  for (int level = 1; level <= highestLevel; ++level) setControlText("liv_" + std::to_string(level), report.liv[level]);
}

void MainWindowModel::mnuprint_Click() {
  if (refused(Command::print)) return;
  services_.printer.printWindowImage();
}

}  // namespace nivora
