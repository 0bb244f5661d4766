// The solve and count commands, and the file, print, solve and count keys of Toolbar2.
#include "model/command_texts.h"
#include "model/main_window_model.h"
#include "platform/message_box.h"

namespace nivora {

bool MainWindowModel::mnusolve_Click() {
  if (refused(Command::solve)) return false;
  if (grid_.filledCount == 81) {
    services_.messages.show(puzzleCompletedText(grid_.language));
    return false;
  }
  // Only the unique solution of this very puzzle may be written: the solution kept from an earlier
  // puzzle would overwrite its givens.
  if (session.counter.solutionCount != 1) {
    services_.messages.show(solutionUnknownText(grid_.language));
    return false;
  }
  for (CellIndex c = 0; c < 81; ++c) {
    if (text1_[c].text.empty()) setBoxForeColour(BoxKind::Text1, c, colourWindowText);
    // Through the grid update, so the grid state, the counts and the pencil marks follow.
    writeDigitBox(c, std::string(1, grid_.solutionDigit[c]));
  }
  if (pencilMarksShown()) mnupencil_Click();
  return true;
}

bool MainWindowModel::countCommand() {
  if (refused(Command::count)) return false;
  if (grid_.filledCount == 81) {
    services_.messages.show(puzzleCompletedText(grid_.language));
    return false;
  }
  // The count works on a copy of the grid: the grid state stays as the boxes show it.
  context_.CallingRoutine = "conta";
  session.counter.conta(grid_, context_);
  context_.CallingRoutine.clear();
  return true;
}

MainWindowModel::KeyRun MainWindowModel::runFileAndSolveKey(const std::string& key) {
  auto ranIf = [](bool ran) { return ran ? KeyRun::ran : KeyRun::stopped; };
  if (key == "open") return ranIf(mnuopen_Click());
  if (key == "new") return ranIf(mnunew_Click());
  if (key == "save") return ranIf(savePuzzle(true));
  if (key == "print") {
    mnuprint_Click();
    return KeyRun::ran;
  }
  if (key == "risolvi") return ranIf(isPuzzleLoaded() && mnusolve_Click());
  if (key == "conta") return ranIf(isPuzzleLoaded() && countCommand());
  return KeyRun::notMine;
}

}  // namespace nivora
