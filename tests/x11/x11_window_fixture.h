#pragma once
// The program's main window on the test program's X server, managed by its window manager, over a
// grid state, message boxes, clock and scripted file dialogs of the test's own, reading and writing
// real files. A test waits by processing events (QTest::qWaitFor), never in an event loop of its
// own: a main window's close, which ends the program, also ends every event loop started after it.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "model/model_fixture.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "ui/main_window.h"
#include "x11/x11_test_environment.h"

namespace x11test {

// Calls what it is given whenever the window it watches gets its close event, as the window system
// delivers it.
class CloseWatch final : public QObject {
 public:
  explicit CloseWatch(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) onClose_();
    return false;
  }

 private:
  std::function<void()> onClose_;
};

class WindowOnX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_X11();
    // A test before may have closed its main window, which ends the program: from then on every
    // event loop, a traffic-light wait's among them, would end as it starts. The application's own
    // loop, run once, starts the program anew.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    context.messageBox = &messages;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(X11Session::run({"wmctrl", "-i", "-a", windowId(window)}), 0) << "the window manager manages the window";
  }

  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::RecordingMessageBox messages;
  uitest::ManualClock clock;
  uitest::ScriptedFileDialog dialog;
  nivora::QtPuzzleFileAccess files;
  uitest::ChosenTimeOfDay timeOfDay;  // the continuous generation's clock
  nivora::MainWindow window{grid, context, {messages, clock, dialog, files, timeOfDay}};
  nivora::MainWindowModel& model = window.model();
};

}  // namespace x11test
