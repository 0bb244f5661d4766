#pragma once
// The progress window frmgeneratore of continuous generation: one read-only text box Text1 that
// takes the progress lines, the newest on top, and is never emptied by a run.
#include <QWidget>
#include <string>

#include "platform/progress_text.h"

class QPlainTextEdit;

namespace nivora {

class GeneratorProgressWindow final : public QWidget, public ProgressText {
  Q_OBJECT
 public:
  explicit GeneratorProgressWindow(QWidget* parent = nullptr);

  void clear() override;
  void prependLine(const std::string& line) override;
  // The box's text, lines separated by CR LF.
  const std::string& text() const { return text_; }

 private:
  void showText();

  QPlainTextEdit* text1_;
  std::string text_;
};

}  // namespace nivora
