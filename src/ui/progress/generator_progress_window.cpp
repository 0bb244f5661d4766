#include "ui/progress/generator_progress_window.h"

#include <QCloseEvent>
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
