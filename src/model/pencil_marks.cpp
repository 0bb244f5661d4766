// Pencil marks: showing and hiding them, rebuilding them, editing a cell's candidates by typing, and
// painting the background boxes.
#include "grid/language.h"
#include "grid/refresh_chain.h"
#include "model/grid_geometry.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"
#include "model/main_window_texts.h"

namespace nivora {

// When the marks are off, the Text1 box of each cell whose Text1 text is empty is hidden and Text1
// boxes with text stay; switching off shows every Text1 box again, so each call swaps the two
// states.
void MainWindowModel::mnupencil_Click() {
  if (!pencilMarksShown()) {
    for (CellIndex c = 0; c < 81; ++c)
      if (text1_[c].text.empty()) setBoxVisible(BoxKind::Text1, c, false);
    setControlChecked("mnupencil", true);
  } else {
    for (CellIndex c = 0; c < 81; ++c) setBoxVisible(BoxKind::Text1, c, true);
    setControlChecked("mnupencil", false);
  }
}

void MainWindowModel::cmdnice_Click() {
  // Each cell's nine candidate boxes get their own digit, are shown, and are coloured by parity:
  // digit 3 shows "3" on yellow, digit 4 shows "4" on green.
  markSpacing_ = restyledMarkSpacing;
  marksInFront_ = true;
  for (CellIndex c = 0; c < 81; ++c) {
    for (int d = 1; d <= 9; ++d) {
      const int k = candidateBox(c, d);
      setBoxText(BoxKind::candidate, k, std::string(1, static_cast<char>('0' + d)));
      setBoxVisible(BoxKind::candidate, k, true);
      setBoxBackColour(BoxKind::candidate, k, d % 2 == 1 ? colourYellow : colourGreen);
    }
  }
  if (observer_) observer_->marksRestyled();
}

void MainWindowModel::mnurefresh_Click() {
  if (refused(Command::refreshMarks)) return;
  // Edit mode is switched off, with its check mark and tooltip, before the marks are rebuilt.
  endPencilEditMode();
  refreshRebuild(grid_, this);
}

// Keeps the flag, the "modifica" check mark and its tooltip in the grid's language in step; every
// change of edit mode goes through here.
void MainWindowModel::setEditMode(bool on) {
  pencilEditMode = on;
  setControlChecked("modifica", on);
  setControlToolTip("modifica", editKeyToolTip(grid_.language, on));
}

void MainWindowModel::endPencilEditMode() { setEditMode(false); }

void MainWindowModel::mnuedit_Click() {
  if (refused(Command::editMode)) return;
  if (!pencilEditMode) {
    setEditMode(true);
  } else {
    // Leaving edit mode redraws the pencil marks from the candidates, which Text2_Change may have
    // changed while typing.
    setEditMode(false);
    updatetext2();
  }
}

void MainWindowModel::Text2_Change(CellIndex c, const std::string& text) {
  if (pencilEditMode && refused(Command::typeCandidates)) {
    notifyBox(BoxKind::Text2, c);  // the box shows its text again, without what was typed
    return;
  }
  // The text is stored whether or not edit mode is on; only in edit mode does it become the cell's
  // candidates.
  setBoxText(BoxKind::Text2, c, text);
  if (!pencilEditMode) return;
  // Digits 1 to 9 are collected as bits, so repeats collapse and other characters are ignored; the
  // digits are then rebuilt in ascending order. Example: "9a31 3" gives the bits of 1, 3 and 9 and
  // the text "139"; empty text gives mask 0 and "".
  int mask = 0;
  for (char ch : text)
    if (ch >= '1' && ch <= '9') mask |= digitBit[ch - '0'];
  std::string digits;
  for (int d = 1; d <= 9; ++d)
    if (mask & digitBit[d]) digits.push_back(static_cast<char>('0' + d));
  grid_.candidateMask[c] = mask;
  grid_.candidateText[c] = digits;
}

void MainWindowModel::Text2_Click(CellIndex c) {
  // With a paint colour chosen, a click only paints the Text2 box and is checked as painting, not
  // as a cell edit.
  if (paintColour > 0) {
    if (refused(Command::paint)) return;
    setBoxBackColour(BoxKind::Text2, c, paintColour);
    return;
  }
  if (refused(Command::editCell, Entry::cellClick)) return;
  // In edit mode a click on Text2 leaves the box as it is so typing can go on.
  if (pencilEditMode) return;
  setBoxVisible(BoxKind::Text1, c, true);
  requestFocus(BoxKind::Text1, c);
  setBoxBackColour(BoxKind::Text2, c, colourNormal);
  openPalette(c);
}

void MainWindowModel::candidate_Click(int k) {
  // Each cell owns a block of ten box numbers, so k 347 is cell 34; a result outside 0 to 80 is
  // ignored.
  const CellIndex c = k / 10;
  if (c < 0 || c > 80 || refused(Command::editCell)) return;
  if (pencilEditMode) {
    // The cell's Text2 box takes its candidate text and its nine candidate boxes are hidden, so
    // the focused box can be typed into and Text2_Change stores the result.
    setBoxText(BoxKind::Text2, c, grid_.candidateText[c]);
    for (int d = 1; d <= 9; ++d) setBoxVisible(BoxKind::candidate, candidateBox(c, d), false);
    requestFocus(BoxKind::Text2, c);
    return;
  }
  setBoxVisible(BoxKind::Text1, c, true);
  requestFocus(BoxKind::Text1, c);
  openPalette(c);
}

void MainWindowModel::colore_Click(int k) {
  if (k < 0 || k > 8 || refused(Command::paint)) return;
  // mnupencil_Click swaps the marks' state, so it is only called while they are hidden.
  if (!pencilMarksShown()) mnupencil_Click();
  paintColour = paintButtonColour[k];
  // Button 8 clears every cell's colours and sets the paint colour back to 0, so clicks on Text2
  // edit the cell again.
  if (k == 8) {
    resetCellColours();
    paintColour = 0;
  }
}

// Every Text1 and Text2 box and all nine candidate boxes of each of the 81 cells return to the
// normal background.
void MainWindowModel::resetCellColours() {
  for (CellIndex c = 0; c < 81; ++c) {
    setBoxBackColour(BoxKind::Text1, c, colourNormal);
    setBoxBackColour(BoxKind::Text2, c, colourNormal);
    for (int d = 1; d <= 9; ++d) setBoxBackColour(BoxKind::candidate, candidateBox(c, d), colourNormal);
  }
}

}  // namespace nivora
