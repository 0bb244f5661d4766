#pragma once
// A progress text box that the core writes line by line, the newest line on top: the generator's
// reduction lines and the continuous generator's lines. Headless runs keep the text in memory.
#include <string>

namespace nivora {

class ProgressText {
 public:
  virtual ~ProgressText() = default;
  // The text becomes "".
  virtual void clear() = 0;
  // text := line & CR LF & text.
  virtual void prependLine(const std::string& line) = 0;
};

class ProgressTextBuffer final : public ProgressText {
 public:
  void clear() override { text_.clear(); }
  void prependLine(const std::string& line) override { text_ = line + "\r\n" + text_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace nivora
