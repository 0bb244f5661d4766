/*
 * Grabs the window as an image, picks a printer, and draws the image on one page. printWindowImage
 * takes the picture first, then asks pickPrinter, which prefers the default printer and falls back
 * to the replaceable dialog function; printImage then fits the image to the page and keeps its
 * proportions.
 */
#include "platform/qt/qt_window_printer.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace nivora {

QtWindowPrinter::QtWindowPrinter(QWidget& window) : window_(window) {
  // The dialog is modal over the window and reports true only when accepted; tests assign their
  // own function instead.
  showPrintDialog = [this](QPrinter& printer) {
    QPrintDialog dialog(&printer, &window_);
    return dialog.exec() == QDialog::Accepted;
  };
}

void QtWindowPrinter::printWindowImage() {
  // Taken before any dialog opens, so the image is the window as the user asked to print it.
  const QImage image = window_.grab().toImage();
  QPrinter printer(QPrinter::HighResolution);
  if (!pickPrinter(printer, defaultPrinter(), showPrintDialog)) return;
  printImage(printer, image);
}

bool pickPrinter(QPrinter& printer, const QPrinterInfo& defaultPrinter,
                 const std::function<bool(QPrinter&)>& showPrintDialog) {
  if (!defaultPrinter.isNull()) {
    printer.setPrinterName(defaultPrinter.printerName());
    return true;
  }
  // With no default printer and no dialog function set, nothing is printed, just as when the user
  // cancels.
  return showPrintDialog && showPrintDialog(printer);
}

bool printImage(QPrinter& printer, const QImage& image) {
  if (image.isNull()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  QSize size = image.size();
  // The largest size inside the page with the image's proportions: a 1000x500 image on a 4000x6000
  // page becomes 4000x2000.
  size.scale(page.size(), Qt::KeepAspectRatio);
  painter.setViewport(page.x(), page.y(), size.width(), size.height());
  // Mapping the image's own rectangle onto the shrunk viewport makes drawImage at 0,0 fill exactly
  // that area.
  painter.setWindow(image.rect());
  painter.drawImage(0, 0, image);
  return painter.end();
}

}  // namespace nivora
