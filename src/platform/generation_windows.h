#pragma once
// The windows a continuous generation brings up: its progress window frmgeneratore and the
// explanation window. The window side makes them on first use; tests record the request.

namespace nivora {

class ProgressText;

class GenerationWindows {
 public:
  virtual ~GenerationWindows() = default;
  // Shows both windows; returns the progress window's lines, which the run writes.
  virtual ProgressText& showProgressWindows() = 0;
};

}  // namespace nivora
