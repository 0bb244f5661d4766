#include "ui/progress/generator_progress_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nivora {

GeneratorProgressWindow::GeneratorProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), text1_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("frmgeneratore"));
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setReadOnly(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text1_);
  resize(320, 420);
}

void GeneratorProgressWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

void GeneratorProgressWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowTitleChange) widenForTitle();
}

// The window manager shortens a title that does not fit beside the frame's icon and keys. The
// title bar's font is the window manager's own: the window's font in bold seldom falls short of it.
void GeneratorProgressWindow::widenForTitle() {
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  const int wanted = metrics.horizontalAdvance(windowTitle()) + 9 * metrics.height();
  if (width() < wanted) resize(wanted, height());
}

void GeneratorProgressWindow::clear() {
  text_.clear();
  showText();
}

void GeneratorProgressWindow::prependLine(const std::string& line) {
  text_ = line + "\r\n" + text_;
  showText();
}

void GeneratorProgressWindow::showText() {
  QString shown = QString::fromStdString(text_);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text1_->setPlainText(shown);
}

}  // namespace nivora
