#pragma once
// The X server and window manager of this test program, started by its main().
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <string>

#include "x11/x11_session.h"

namespace x11test {

extern X11Session* session;

// Skips the test where no display could be started.
#define SKIP_WITHOUT_X11()                                                                                    \
  do {                                                                                                        \
    if (!::x11test::session || !::x11test::session->running())                                                \
      GTEST_SKIP() << "no X display: " << (::x11test::session ? ::x11test::session->error() : "not started"); \
  } while (false)

// A window's id as the window manager's tools take it.
inline std::string windowId(const QWidget& w) { return QStringLiteral("0x%1").arg(w.winId(), 0, 16).toStdString(); }

// Clicks the left button at a point of the screen through the X server, as the user's mouse does;
// returns xdotool's exit status. The pointer leaves first: a synchronous move to where the pointer
// already stands never reports.
inline int clickAt(const QPoint& at) {
  return X11Session::run({"xdotool", "mousemove", "--sync", "0", "0", "mousemove", "--sync", std::to_string(at.x()),
                          std::to_string(at.y()), "click", "1"});
}

// What a tool run on the display (wmctrl -l) writes to its standard output.
inline std::string outputOf(const std::string& command) {
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[512];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

// Clicks the middle of a widget.
inline int clickOn(const QWidget& w) { return clickAt(w.mapToGlobal(w.rect().center())); }

// Where a widget stands on the screen.
inline QRect onScreen(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// Where the main window's grid and its three traffic lights stand on the screen.
inline QRect gridOnScreen(const QWidget& mainWindow) {
  return onScreen(*mainWindow.findChild<QWidget*>(QStringLiteral("gridLines")));
}
inline QRect lightsOnScreen(const QWidget& mainWindow) {
  QRect lights;
  for (const char* name : {"Pictgo", "Pictalt", "Picthelp"})
    lights |= onScreen(*mainWindow.findChild<QWidget*>(QString::fromLatin1(name)));
  return lights;
}

}  // namespace x11test
