#pragma once
// The explanation window frmactivity as the explainers use it: a caption, a place beside the main
// window, one text box (Text3) and shown or hidden, never modal.
#include <string>

namespace nivora {

class ExplanationWindow {
 public:
  virtual ~ExplanationWindow() = default;
  virtual void setCaption(const std::string& caption) = 0;
  // Top edge at the main window's top, left edge at the main window's left edge plus its width,
  // where it lies wholly on the screen there and covers nothing the user needs in sight; otherwise
  // on the screen, clear of the other side windows, then of the grid, the lights and the keys, as
  // far as the screen allows.
  virtual void placeBesideMainWindow() = 0;
  // The text of Text3, lines joined by CR LF. The lines a stage adds to the text before come into
  // sight.
  virtual void setText(const std::string& text) = 0;
  virtual std::string text() const = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  virtual bool isShown() const = 0;
};

}  // namespace nivora
