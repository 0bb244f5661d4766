#pragma once
// Printing an image of the main window. The window side prints on the default printer, or through
// the print dialog where the system has none; tests record the requests.

namespace nivora {

class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  virtual void printWindowImage() = 0;
};

}  // namespace nivora
