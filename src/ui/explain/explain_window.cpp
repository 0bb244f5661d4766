#include "ui/explain/explain_window.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "ui/window_opening.h"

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
  resize(designSize);
}

void ExplainWindow::setCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

void ExplainWindow::placeBesideMainWindow() { openShrinkableSideWindow(*this, *mainWindow_, designSize); }

void ExplainWindow::setText(const std::string& text) {
  // A stage adds lines to the text it was given before: those are the lines to bring into sight.
  int firstNewLine = 0;
  if (text.starts_with(text_))
    for (std::size_t at = text_.find("\r\n"); at != std::string::npos; at = text_.find("\r\n", at + 2)) ++firstNewLine;
  text_ = text;
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text3_->setPlainText(shown);
  // The end of the text in sight, and the first new line above all when they do not fit together.
  QTextCursor cursor(text3_->document());
  cursor.movePosition(QTextCursor::End);
  text3_->setTextCursor(cursor);
  text3_->ensureCursorVisible();
  text3_->setTextCursor(QTextCursor(text3_->document()->findBlockByNumber(firstNewLine)));
  text3_->ensureCursorVisible();
}

void ExplainWindow::show() {
  QWidget::show();
  raise();
}

void ExplainWindow::hide() { QWidget::hide(); }

}  // namespace nivora
