#pragma once
// The real main window on the offscreen platform, over a grid state, message boxes, clock and
// scripted file dialogs of the test's own, reading and writing real files.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "model/model_fixture.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "ui/main_window.h"

namespace uitest {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  template <typename T = QWidget>
  T* find(const QString& name) {
    T* w = window.findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  QLineEdit* digitBox(int c) { return find<QLineEdit>(QStringLiteral("Text1_%1").arg(c)); }
  QLineEdit* backgroundBox(int c) { return find<QLineEdit>(QStringLiteral("Text2_%1").arg(c)); }
  QLabel* mark(int k) { return find<QLabel>(QStringLiteral("candidate_%1").arg(k)); }
  static bool shown(const QWidget* w) { return w->isVisibleTo(w->parentWidget()); }

  // The explanation window, once a step has opened it, and its text.
  QWidget* explanationWindow() { return window.findChild<QWidget*>(QStringLiteral("frmactivity")); }
  QString explanationText() {
    return explanationWindow()->findChild<QPlainTextEdit*>(QStringLiteral("Text3"))->toPlainText();
  }
  // The colour a box or mark is painted in on screen.
  static QColor background(QWidget* w) {
    return w->palette().color(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window);
  }
  // The main window with the explanation window to its right, as one picture for a screenshot.
  QImage mainWithLesson() {
    const QPixmap main = window.grab();
    const QPixmap lesson = explanationWindow()->grab();
    QImage combined(main.width() + lesson.width(), std::max(main.height(), lesson.height()), QImage::Format_RGB32);
    combined.fill(Qt::darkGray);
    QPainter painter(&combined);
    painter.drawPixmap(0, 0, main);
    painter.drawPixmap(main.width(), 0, lesson);
    return combined;
  }

  // The marks on screen in cell c as a digit string.
  std::string marksOnScreen(int c) {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (shown(mark(10 * c + d))) s.push_back(static_cast<char>('0' + d));
    return s;
  }

  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::RecordingMessageBox messages;
  ManualClock clock;
  ScriptedFileDialog dialog;
  nivora::QtPuzzleFileAccess files;
  ChosenTimeOfDay timeOfDay;
  // Where the technique commands find their appliers: the technique table, unless a test sets
  // stand-ins before it runs a command.
  nivora::ApplierLookup standInAppliers;
  nivora::MainWindow window{
      grid, context, {messages, clock, dialog, files, timeOfDay, [this](const nivora::ApplierRef& ref) {
                        return standInAppliers ? standInAppliers(ref) : nivora::tableApplier(ref);
                      }}};
  nivora::MainWindowModel& model = window.model();
};

}  // namespace uitest
