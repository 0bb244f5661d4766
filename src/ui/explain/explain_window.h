#pragma once
// The explanation window frmactivity: a window of its own beside the main window, holding one
// read-only text box Text3 with the explanation of the pending step. It is never modal.
#include <QSize>
#include <QWidget>
#include <string>

#include "platform/explanation_window.h"

class QPlainTextEdit;

namespace nivora {

class ExplainWindow final : public QWidget, public ExplanationWindow {
  Q_OBJECT
 public:
  // mainWindow gives the place beside it; the explanation window closes with it.
  explicit ExplainWindow(QWidget* mainWindow);

  void setCaption(const std::string& caption) override;
  void placeBesideMainWindow() override;
  void setText(const std::string& text) override;
  std::string text() const override { return text_; }
  void show() override;
  void hide() override;
  bool isShown() const override { return isVisible(); }

 private:
  // The size each explanation opens at, where the screen has room for it.
  static constexpr QSize designSize{560, 480};
  QWidget* mainWindow_;
  QPlainTextEdit* text3_;
  std::string text_;
};

}  // namespace nivora
