// Window tests on the real X11 platform: a private Xvfb with a window manager is started first and
// the application runs on it. Where no display can be started every test skips with the reason.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "x11/x11_test_environment.h"

namespace x11test {

X11Session* session = nullptr;

}  // namespace x11test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  auto session = std::make_unique<x11test::X11Session>();
  x11test::session = session.get();
  // Without a display the application still needs a platform; the tests then skip.
  qputenv("QT_QPA_PLATFORM", session->running() ? QByteArray("xcb") : QByteArray("offscreen"));
  int result = 0;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
