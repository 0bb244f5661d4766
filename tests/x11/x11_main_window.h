#pragma once
// The real main window on the X server, over state and services of the test's own.
#include <QTest>

#include "model/model_fixture.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "ui/main_window.h"
#include "x11/x11_test_environment.h"

namespace x11test {

struct MainWindowServices {
  MainWindowServices() { context.messageBox = &messages; }
  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::RecordingMessageBox messages;
  uitest::ManualClock clock;
  uitest::ScriptedFileDialog dialog;
  nivora::QtPuzzleFileAccess files;
  uitest::ChosenTimeOfDay timeOfDay;  // no generation runs
};

struct ShownMainWindow : MainWindowServices {
  // Shows the window: true once it is exposed and the window manager has made it the active one.
  bool show() {
    window.show();
    return QTest::qWaitForWindowExposed(&window) && X11Session::run({"wmctrl", "-i", "-a", windowId(window)}) == 0;
  }

  nivora::MainWindow window{grid, context, {messages, clock, dialog, files, timeOfDay}};
};

}  // namespace x11test
