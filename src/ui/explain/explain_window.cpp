#include "ui/explain/explain_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "model/window_placement.h"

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
  // Before its first show this window has no frame yet: it will get one like the main window's.
  const QSize decorations = mainWindow_->frameGeometry().size() - mainWindow_->geometry().size();
  const QSize size = isVisible() ? frameGeometry().size() : geometry().size() + decorations;
  const QRect available = mainWindow_->screen()->availableGeometry();
  const ScreenPoint at =
      placeBeside({frame.left(), frame.top(), frame.width(), frame.height()}, size.width(), size.height(),
                  {available.left(), available.top(), available.width(), available.height()});
  move(at.x, at.y);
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
