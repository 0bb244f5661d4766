#pragma once
// Prints an image of a window: on the default printer without a dialog, or, where the system has
// no printer, on the one the user picks in the print dialog, which also offers a PDF file.
#include <QPrinterInfo>
#include <functional>

#include "platform/window_printer.h"

class QImage;
class QPrinter;
class QWidget;

namespace nivora {

class QtWindowPrinter final : public WindowPrinter {
 public:
  explicit QtWindowPrinter(QWidget& window);
  void printWindowImage() override;

  // How the system's default printer is found, and how the dialog asks for a printer (false when
  // cancelled). Tests replace both.
  std::function<QPrinterInfo()> defaultPrinter = [] { return QPrinterInfo::defaultPrinter(); };
  std::function<bool(QPrinter&)> showPrintDialog;

 private:
  QWidget& window_;
};

// Points the printer at the default printer when there is one, else asks the dialog; false when the
// user cancelled.
bool pickPrinter(QPrinter& printer, const QPrinterInfo& defaultPrinter,
                 const std::function<bool(QPrinter&)>& showPrintDialog);

// Draws the image on one page, as large as the page allows without distortion; false when the
// printer could not be started.
bool printImage(QPrinter& printer, const QImage& image);

}  // namespace nivora
