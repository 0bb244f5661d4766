#pragma once
// The pencil-mark display of the main window: the fourth link of the refresh chain. The core
// calls it only through this interface; headless callers pass none.

namespace nivora {

class CandidateDisplay {
 public:
  virtual ~CandidateDisplay() = default;
  // Shows each cell's candidates as its pencil marks (updatetext2).
  virtual void updatetext2() = 0;
};

}  // namespace nivora
