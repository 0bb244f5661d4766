#pragma once
// A modal message box with no title of its own: a message with one OK button, or a question with
// Yes and No. The window side shows it; headless runs and tests record or drop it.
#include <deque>
#include <string>
#include <vector>

namespace nivora {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // Shows the text and returns when the box is closed.
  virtual void show(const std::string& text) = 0;
  // Asks the question, No being the answer ready to take; true when the user answers Yes.
  virtual bool ask(const std::string& question) = 0;
};

// Keeps every message and question instead of showing it (headless runs, tests). The questions
// take the answers given in order, No once they run out.
class RecordingMessageBox final : public MessageBoxService {
 public:
  void show(const std::string& text) override { shown.push_back(text); }
  bool ask(const std::string& question) override {
    asked.push_back(question);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::vector<std::string> shown;
  std::vector<std::string> asked;
  std::deque<bool> answers;
};

}  // namespace nivora
