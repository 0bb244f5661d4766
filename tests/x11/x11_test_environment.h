#pragma once
// The X server and window manager of this test program, started by its main().
#include <gtest/gtest.h>

#include <QRect>
#include <QString>
#include <QWidget>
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
