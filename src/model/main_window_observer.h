#pragma once
// The view of the main window listens here: each call says which part of the model changed, so the
// view redraws that part only.
#include <string>

#include "model/box_state.h"

namespace nivora {

class MainWindowObserver {
 public:
  virtual ~MainWindowObserver() = default;
  virtual void boxChanged(BoxKind kind, int index) = 0;
  virtual void controlChanged(const std::string& name) = 0;
  // The digit palette was opened, moved or hidden.
  virtual void paletteChanged() = 0;
  // The box should take the keyboard focus (a hidden box cannot: the focus then stays).
  virtual void focusRequested(BoxKind kind, int index) = 0;
  // A puzzle enters: no box of the grid may keep the keyboard focus the user gave it for a cell of
  // the puzzle before, where the next key would change the new puzzle.
  virtual void cellFocusReleased() {}
  // The pencil marks moved (markSpacing) or came to the front (marksInFront).
  virtual void marksRestyled() {}
};

}  // namespace nivora
