#pragma once
// The explanation window's text box as the generator's progress text. The window is asked for
// at every write, so it can be created on first use.
#include <functional>
#include <string>
#include <utility>

#include "platform/explanation_window.h"
#include "platform/progress_text.h"

namespace nivora {

class ExplanationProgressText final : public ProgressText {
 public:
  explicit ExplanationProgressText(std::function<ExplanationWindow&()> window) : window_(std::move(window)) {}
  void clear() override { window_().setText(""); }
  void prependLine(const std::string& line) override {
    ExplanationWindow& window = window_();
    window.setText(line + "\r\n" + window.text());
  }

 private:
  std::function<ExplanationWindow&()> window_;
};

}  // namespace nivora
