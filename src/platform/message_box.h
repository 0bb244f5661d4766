#pragma once
// A modal message box with one OK button and no title of its own. The window side shows it;
// headless runs and tests record or drop it.
#include <string>
#include <vector>

namespace nivora {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the text and returns when the box is closed.
  virtual void show(const std::string& text) = 0;
};

// Keeps every message instead of showing it (headless runs, tests).
class RecordingMessageBox final : public MessageBoxService {
 public:
  void show(const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

}  // namespace nivora
