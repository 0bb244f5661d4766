// Digit entry: the digit boxes, the digit palette around a cell and the arrow keys.
#include <cstdlib>

#include "grid/refresh_chain.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"

namespace nivora {

namespace {

// A digit box holds one digit 1..9 or nothing; anything else would put a value outside 0..9 into
// the grid.
bool isDigitBoxText(const std::string& text) {
  return text.empty() || (text.size() == 1 && text[0] >= '1' && text[0] <= '9');
}

}  // namespace

bool MainWindowModel::writeDigitBox(CellIndex c, const std::string& text) {
  if (c < 0 || c > 80 || !isDigitBoxText(text)) return false;
  if (text1_[c].text == text) return true;
  setBoxText(BoxKind::Text1, c, text);
  Text1_Change(c);
  return true;
}

bool MainWindowModel::typeIntoDigitBox(CellIndex c, const std::string& text) {
  if (refused(Command::typeDigit)) return false;
  return writeDigitBox(c, text);
}

void MainWindowModel::Text1_Change(CellIndex c) {
  if (ins_data) return;
  const std::string& text = text1_[c].text;
  const int value = isDigitBoxText(text) && !text.empty() ? text[0] - '0' : 0;
  const bool wasFilled = grid_.cellValue[c] != 0;
  setCellValue(grid_, c, value);
  computeExclusionMasks(grid_, c);
  grid_.candidateMask[c] = value != 0 ? 0 : allDigits - grid_.exclusionMask[c];
  // The count moves only when the cell changes between empty and filled; it never leaves 0..81.
  if (value != 0 && !wasFilled && grid_.filledCount < 81) ++grid_.filledCount;
  if (value == 0 && wasFilled && grid_.filledCount > 0) --grid_.filledCount;
  showCounts();
  refreshAfterElimination(grid_, this);
}

void MainWindowModel::Text1_Click(CellIndex c) {
  if (refused(Command::editCell, Entry::cellClick)) return;
  openPalette(c);
}

void MainWindowModel::openPalette(CellIndex c) {
  paletteCell = static_cast<std::uint8_t>(c);
  paletteVisible_ = true;
  if (observer_) observer_->paletteChanged();
}

void MainWindowModel::hidePalette() {
  if (!paletteVisible_) return;
  paletteVisible_ = false;
  if (observer_) observer_->paletteChanged();
}

void MainWindowModel::Picture1_Click(int k) {
  if (k < 0 || k > 9 || refused(Command::paletteDigit)) return;
  writeDigitBox(paletteCell, k > 0 ? std::string(1, static_cast<char>('0' + k)) : std::string());
  hidePalette();
}

void MainWindowModel::Text1_MouseMove(CellIndex c) {
  if (std::abs(c - paletteCell) > 11) hidePalette();
}

void MainWindowModel::Text2_MouseMove(CellIndex c) { Text1_MouseMove(c); }

int MainWindowModel::Text1_KeyDown(CellIndex c, int keyCode) {
  int target = -1;
  switch (keyCode) {
    case 37:
      target = c == 0 ? 80 : c - 1;
      break;
    case 38:
      target = c < 9 ? c + 72 : c - 9;
      break;
    case 39:
      target = c == 80 ? 0 : c + 1;
      break;
    case 40:
      target = c >= 72 ? c - 72 : c + 9;
      break;
    default:
      return -1;
  }
  // While the pencil marks show, an empty cell's digit box is hidden and could not take the focus,
  // which would leave the next digit to the cell just left: it shows, as a click on the cell shows it.
  setBoxVisible(BoxKind::Text1, target, true);
  requestFocus(BoxKind::Text1, target);
  // The empty cell left gives way to its marks again.
  if (target != c && text1_[c].text.empty() && pencilMarksShown()) setBoxVisible(BoxKind::Text1, c, false);
  return target;
}

}  // namespace nivora
