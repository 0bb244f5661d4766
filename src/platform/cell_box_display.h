#pragma once
// The main window's digit boxes as the generator writes them while it works. The core keeps its
// own copy of what matters; the window side only shows it. Headless runs pass none.
#include <string>

namespace nivora {

class CellBoxDisplay {
 public:
  virtual ~CellBoxDisplay() = default;
  // The reset of one cell before an attempt: its digit box emptied, red and hidden, its
  // candidate box showing "123456789" on the normal background.
  virtual void resetCellBox(int cell) = 0;
  // The text of a cell's digit box: "" or "1".."9".
  virtual void setDigitText(int cell, const std::string& text) = 0;
  // Makes a cell's digit box visible.
  virtual void showDigitBox(int cell) = 0;
  // Switches the pencil-mark display on or off (the pencil command).
  virtual void togglePencilMarks() = 0;
};

}  // namespace nivora
