// Where the program's windows open on a real X server with a window manager, at the screen size the
// test program was started with (NIVORA_X11_SCREEN): the library browser, the activity log and the
// explanation window each wholly on the screen, the log and the explanation clear of the main
// window's grid and traffic lights. A screenshot of the screen with each is kept.
#include <QDir>
#include <QScreen>
#include <QTest>
#include <functional>

#include "platform/explanation_window.h"
#include "ui/library/library_browser.h"
#include "ui/log/log_window.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

// The window manager has framed the window: its frame is known.
bool framed(const QWidget& w) {
  return QTest::qWaitFor([&w] { return w.frameGeometry() != w.geometry(); }, 5000);
}

using WindowPlacementOnX11 = WindowOnX11;

TEST_F(WindowPlacementOnX11, EveryWindowOpensWhollyOnTheScreenAndTheSideWindowsClearOfGridAndLights) {
  ASSERT_TRUE(framed(window));
  const QRect available = window.screen()->availableGeometry();
  const QString size =
      QStringLiteral("%1x%2").arg(window.screen()->geometry().width()).arg(window.screen()->geometry().height());

  struct Opened {
    const char* name;
    std::function<QWidget*()> open;
    bool besideTheMainWindow;
  };
  const Opened windows[] = {
      {"library_browser",
       [&]() -> QWidget* {
         model.openLibrary();
         return window.libraryBrowser();
       },
       false},
      {"activity_log",
       [&]() -> QWidget* {
         model.mnuactivity_Click();
         return window.logWindow();
       },
       true},
      {"explanation",
       [&]() -> QWidget* {
         nivora::ExplanationWindow& explanation = window.guide().frmactivity();
         explanation.setCaption("Explanations");
         explanation.placeBesideMainWindow();
         explanation.setText("HIDDEN SINGLE in the block");
         explanation.show();
         return window.findChild<QWidget*>(QStringLiteral("frmactivity"));
       },
       true},
  };
  for (const Opened& o : windows) {
    SCOPED_TRACE(std::string(o.name) + " at " + size.toStdString());
    QWidget* opened = o.open();
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(opened));
    ASSERT_TRUE(framed(*opened));
    const QRect frame = opened->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "wholly on the screen";
    if (o.besideTheMainWindow) {
      EXPECT_FALSE(frame.intersects(gridOnScreen(window))) << "not over the grid";
      EXPECT_FALSE(frame.intersects(lightsOnScreen(window))) << "not over the traffic lights";
    }
    QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
    EXPECT_TRUE(window.screen()->grabWindow(0).save(
        QStringLiteral(NIVORA_SCREENSHOT_DIR "/placement_%1_%2.png").arg(size, QString::fromLatin1(o.name))));
    opened->close();
  }
}

}  // namespace
}  // namespace x11test
