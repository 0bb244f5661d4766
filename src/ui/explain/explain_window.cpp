#include "ui/explain/explain_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace nivora {

ExplainWindow::ExplainWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), mainWindow_(mainWindow), text3_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("frmactivity"));
  text3_->setObjectName(QStringLiteral("Text3"));
  text3_->setReadOnly(true);
  text3_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(13);
  text3_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(text3_);
  resize(560, 480);
}

void ExplainWindow::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ExplainWindow::placeBesideMainWindow() {
  const QRect frame = mainWindow_->frameGeometry();
  move(frame.left() + frame.width(), frame.top());
}

void ExplainWindow::setText(const std::string& text) {
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text3_->setPlainText(shown);
}

void ExplainWindow::show() {
  QWidget::show();
  raise();
}

void ExplainWindow::hide() { QWidget::hide(); }

}  // namespace nivora
