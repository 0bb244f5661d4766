#pragma once
// The windows a continuous generation brings up: its progress window frmgeneratore and the
// explanation window. The window side makes them on first use; tests record the request.
#include <string>

namespace nivora {

class ProgressText;

class GenerationWindows {
 public:
  virtual ~GenerationWindows() = default;
  // Shows both windows in front, with the titles given; returns the progress window's lines, which
  // the run writes.
  virtual ProgressText& showProgressWindows(const std::string& progressTitle, const std::string& explanationTitle) = 0;
};

}  // namespace nivora
