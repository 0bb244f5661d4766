// The activity-log window with the real widgets: shown and hidden from the main window, mirroring
// the log line by line, and a double-click on a line replaying the step of that line.
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>

#include "ui/log/log_window.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

class LogWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    nivora::ActivityLog& log = model.session.grading.log;
    log.snapshots().save(log.appendLine("Row 3 hidden single 5"), nivora::takeSnapshot(grid));
    log.appendLine(" *detail");
    nivora::setCellValue(grid, replayCell, 7);  // the second step's grid is told apart by this digit
    log.snapshots().save(log.appendLine("Naked single 7"), nivora::takeSnapshot(grid));
    nivora::setCellValue(grid, replayCell, 0);
  }
  static constexpr int replayCell = 40;

  nivora::LogWindow* showLog() {
    window.findChild<QAction*>(QStringLiteral("mnuactivity"))->trigger();
    nivora::LogWindow* log = window.logWindow();
    EXPECT_NE(log, nullptr);
    if (log) {
      EXPECT_TRUE(QTest::qWaitForWindowExposed(log));
    }
    return log;
  }
  void doubleClickLine(nivora::LogWindow* log, int line) {
    QPlainTextEdit* box = log->findChild<QPlainTextEdit*>(QStringLiteral("Text3"));
    QTextCursor cursor(box->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::NextCharacter);
    const QPoint at = box->cursorRect(cursor).center();
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  }
};

TEST_F(LogWindowTest, TheMenuItemShowsTheLogLineByLineAndTheToolbarKeyHidesIt) {
  nivora::LogWindow* log = showLog();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(find<QAction>(QStringLiteral("mnuactivity"))->isChecked());
  EXPECT_EQ(log->objectName(), QStringLiteral("Frmlog"));
  EXPECT_EQ(log->windowTitle(), QStringLiteral("Log - DOUBLE CLICK on one line to explain the technique "));
  QPlainTextEdit* box = log->findChild<QPlainTextEdit*>(QStringLiteral("Text3"));
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isReadOnly());
  const nivora::ActivityLog& activity = model.session.grading.log;
  ASSERT_EQ(box->blockCount(), activity.lineCount());
  for (int i = 0; i < activity.lineCount(); ++i)
    EXPECT_EQ(box->document()->findBlockByNumber(i).text().toStdString(), activity.line(i));

  // The log grows and is emptied while the window shows.
  model.session.grading.log.appendLine("Block 2 last digit 4");
  log->refresh();
  EXPECT_EQ(box->document()->lastBlock().text(), QStringLiteral("Block 2 last digit 4"));
  model.clearGrid();
  log->refresh();
  EXPECT_EQ(box->toPlainText(), QString());

  window.findChild<QAction*>(QStringLiteral("activity"))->trigger();
  EXPECT_FALSE(log->isVisible());
  EXPECT_FALSE(find<QAction>(QStringLiteral("mnuactivity"))->isChecked());
  EXPECT_EQ(window.logWindow(), log);  // hidden, not destroyed
}

// The box is written only when the log changed: the user's selection survives the follow timer,
// and a grading that replaces the log is shown although the window never saw it start.
TEST_F(LogWindowTest, TheBoxIsRewrittenOnlyWhenTheLogChanged) {
  nivora::LogWindow* log = showLog();
  ASSERT_NE(log, nullptr);
  QPlainTextEdit* box = log->findChild<QPlainTextEdit*>(QStringLiteral("Text3"));
  ASSERT_NE(box, nullptr);
  QTextCursor selection(box->document()->findBlockByNumber(1));
  selection.select(QTextCursor::LineUnderCursor);
  box->setTextCursor(selection);
  const QString selected = box->textCursor().selectedText();
  ASSERT_EQ(selected, QStringLiteral("Row 3 hidden single 5"));

  log->refresh();
  EXPECT_EQ(box->textCursor().selectedText(), selected);

  model.session.grading = nivora::GradingState{};
  model.session.grading.log.appendLine("Block 2 last digit 4");
  log->refresh();
  EXPECT_EQ(box->toPlainText(), QStringLiteral("\nBlock 2 last digit 4"));
  EXPECT_FALSE(box->textCursor().hasSelection());
}

// Closed with its own close button the window is gone and the item unchecked: the next click on
// the activity key creates it anew, in the language of that moment.
TEST_F(LogWindowTest, AClosedLogWindowComesBackOnTheNextClickInTheLanguageOfThatMoment) {
  const QString english = QStringLiteral("Log - DOUBLE CLICK on one line to explain the technique ");
  const QString italian = QStringLiteral("Log - DOPPIO CLICK su una linea per il dettaglio dell'evento");
  struct Case {
    bool switchLanguage;  // before the window is shown again
    QString caption;
  };
  const Case cases[] = {{false, english}, {true, italian}, {true, english}};
  nivora::LogWindow* log = showLog();
  ASSERT_NE(log, nullptr);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption.toStdString());
    QPointer<nivora::LogWindow> closed = log;
    ASSERT_TRUE(log->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_FALSE(find<QAction>(QStringLiteral("mnuactivity"))->isChecked());
    if (k.switchLanguage) find<QPushButton>(QStringLiteral("cmdlan"))->click();

    window.findChild<QAction*>(QStringLiteral("activity"))->trigger();
    log = window.logWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(find<QAction>(QStringLiteral("mnuactivity"))->isChecked());
    EXPECT_EQ(log->windowTitle(), k.caption);
    EXPECT_EQ(log->findChild<QPlainTextEdit*>(QStringLiteral("Text3"))->blockCount(),
              model.session.grading.log.lineCount());
  }
}

TEST_F(LogWindowTest, ADoubleClickOnALineReplaysTheStepOfThatLine) {
  nivora::LogWindow* log = showLog();
  ASSERT_NE(log, nullptr);
  // The replay puts back the grid of the line's step; with no puzzle named, its hint then stops at
  // the message.
  const std::string replayedHint = "no puzzle loaded";
  doubleClickLine(log, 3);
  EXPECT_EQ(model.logIndex, 3);
  EXPECT_EQ(grid.cellValue[replayCell], 7);
  EXPECT_EQ(model.Text1(replayCell).text, "7");
  doubleClickLine(log, 1);
  EXPECT_EQ(model.logIndex, 1);
  EXPECT_EQ(grid.cellValue[replayCell], 0);
  EXPECT_EQ(messages.shown, (std::vector<std::string>{replayedHint, replayedHint}));
  doubleClickLine(log, 2);
  EXPECT_EQ(messages.shown,
            (std::vector<std::string>{replayedHint, replayedHint, "select a line without initial asterisk"}));
  EXPECT_EQ(model.logIndex, 2);

  model.setControlVisible("Pictgo", true);
  doubleClickLine(log, 3);
  EXPECT_EQ(messages.shown.back(), "to proceed, click on green traffic light");
  EXPECT_EQ(model.logIndex, 2);
  EXPECT_EQ(grid.cellValue[replayCell], 0);  // not replayed
}

TEST_F(LogWindowTest, TheCaptionKeepsTheLanguageOfItsCreation) {
  model.cmdlan_Click();
  nivora::LogWindow* log = showLog();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->windowTitle(), QStringLiteral("Log - DOPPIO CLICK su una linea per il dettaglio dell'evento"));
  model.cmdlan_Click();
  EXPECT_EQ(log->windowTitle(), QStringLiteral("Log - DOPPIO CLICK su una linea per il dettaglio dell'evento"));
}

}  // namespace
}  // namespace uitest
