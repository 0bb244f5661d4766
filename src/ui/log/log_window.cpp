/*
 * Shows the activity log in the read-only Frmlog window and keeps it current. A 250 ms timer runs
 * only while the window is shown and calls refresh, which rebuilds the text only when the log's
 * revision changes. A double-click reports its line's block number to logLineDoubleClicked, and
 * closing tells the model through Frmlog_Unload before Qt deletes the window.
 */
#include "ui/log/log_window.h"

#include <QCloseEvent>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

#include "model/log/log_line_click.h"
#include "model/log/log_window_texts.h"
#include "model/main_window_model.h"

namespace nivora {

LogTextBox::LogTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

void LogTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QPlainTextEdit::mouseDoubleClickEvent(event);  // selects the clicked word
  // After the base handler, the selection starts inside the clicked line, so its block number is
  // the line's index.
  emit lineDoubleClicked(document()->findBlock(textCursor().selectionStart()).blockNumber());
}

LogWindow::LogWindow(MainWindowModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), text3_(new LogTextBox(this)), follow_(new QTimer(this)) {
  setObjectName(QStringLiteral("Frmlog"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(logWindowCaption(model.grid().language)));
  text3_->setObjectName(QStringLiteral("Text3"));
  // Editing would shift the lines against their snapshots.
  text3_->setReadOnly(true);
  // Without wrapping each log line stays one block, so block numbers match line indexes.
  text3_->setLineWrapMode(QPlainTextEdit::NoWrap);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text3_);
  resize(520, 420);
  connect(text3_, &LogTextBox::lineDoubleClicked, this, [this](int line) { logLineDoubleClicked(model_, line); });
  // The log grows while the window is open, from gradings the window does not see start; the
  // timer only reads the log's revision.
  follow_->setInterval(250);
  connect(follow_, &QTimer::timeout, this, &LogWindow::refresh);
  // Fills the text before the window is first shown.
  refresh();
}

void LogWindow::refresh() {
  const ActivityLog& log = model_.session.grading.log;
  // An unchanged revision leaves the text, and with it the scroll position and selection,
  // untouched.
  if (log.revision() == shownRevision_) return;
  shownRevision_ = log.revision();
  QStringList lines;
  lines.reserve(log.lineCount());
  for (int i = 0; i < log.lineCount(); ++i) lines.push_back(QString::fromStdString(log.line(i)));
  text3_->setPlainText(lines.join(QLatin1Char('\n')));
}

void LogWindow::showEvent(QShowEvent* event) {
  refresh();
  // The timer runs while the window is shown and is stopped in hideEvent.
  follow_->start();
  QWidget::showEvent(event);
}

void LogWindow::closeEvent(QCloseEvent* event) {
  model_.Frmlog_Unload();
  QWidget::closeEvent(event);
}

void LogWindow::hideEvent(QHideEvent* event) {
  follow_->stop();
  QWidget::hideEvent(event);
}

}  // namespace nivora
