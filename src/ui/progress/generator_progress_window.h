#pragma once
// The progress window frmgeneratore of continuous generation: one read-only text box Text1 that
// takes the progress lines, the newest on top, and is never emptied by a run. The user's close
// hides it and is told (the run ends). It is wide enough for its whole title.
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

 signals:
  // The user closed the window.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void showText();
  void widenForTitle();

  QPlainTextEdit* text1_;
  std::string text_;
};

}  // namespace nivora
