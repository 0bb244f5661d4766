// Where the program's windows open on a real X server with a window manager, at the screen size the
// test program was started with (NIVORA_X11_SCREEN): every side window wholly on the screen, the
// log and the explanation clear of the main window's grid and traffic lights, and of each other
// when both are open; the library browser covering less of the grid than at its own place; the
// progress window's whole title in sight. A screenshot of the screen with each is kept.
#include <QDir>
#include <QHash>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "model/main_window_texts.h"
#include "platform/explanation_window.h"
#include "ui/library/library_browser.h"
#include "ui/log/log_window.h"
#include "ui/progress/generator_progress_window.h"
#include "ui/window_opening.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

// The window manager has framed the window: its frame is known.
bool framed(const QWidget& w) {
  return QTest::qWaitFor([&w] { return w.frameGeometry() != w.geometry(); }, 5000);
}

QString screenSize(const QWidget& w) {
  return QStringLiteral("%1x%2").arg(w.screen()->geometry().width()).arg(w.screen()->geometry().height());
}

void saveScreenshot(const QWidget& w, const QString& name) {
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(w.screen()->grabWindow(0).save(
      QStringLiteral(NIVORA_SCREENSHOT_DIR "/placement_%1_%2.png").arg(screenSize(w), name)));
}

long long area(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

class WindowPlacementOnX11 : public WindowOnX11 {
 protected:
  QWidget* openLog() {
    model.mnuactivity_Click();
    return window.logWindow();
  }
  QWidget* openExplanation() {
    nivora::ExplanationWindow& explanation = window.guide().frmactivity();
    explanation.setCaption("Explanations");
    explanation.placeBesideMainWindow();
    explanation.setText("HIDDEN SINGLE in the block");
    explanation.show();
    return window.findChild<QWidget*>(QStringLiteral("frmactivity"));
  }
  // Shown and framed by the window manager.
  static ::testing::AssertionResult onScreen(QWidget* w) {
    if (!w) return ::testing::AssertionFailure() << "no window";
    if (!QTest::qWaitForWindowExposed(w)) return ::testing::AssertionFailure() << "not shown";
    if (!framed(*w)) return ::testing::AssertionFailure() << "not framed";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(WindowPlacementOnX11, EveryWindowOpensWhollyOnTheScreenAndTheSideWindowsClearOfGridAndLights) {
  ASSERT_TRUE(framed(window));
  const QRect available = window.screen()->availableGeometry();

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
      {"activity_log", [&] { return openLog(); }, true},
      {"explanation", [&] { return openExplanation(); }, true},
  };
  for (const Opened& o : windows) {
    SCOPED_TRACE(std::string(o.name) + " at " + screenSize(window).toStdString());
    QWidget* opened = o.open();
    ASSERT_TRUE(onScreen(opened));
    const QRect frame = opened->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "wholly on the screen";
    const QRect grid = gridOnScreen(window);
    if (o.besideTheMainWindow) {
      EXPECT_FALSE(frame.intersects(grid)) << "not over the grid";
      EXPECT_FALSE(frame.intersects(lightsOnScreen(window))) << "not over the traffic lights";
    } else {
      // Its own place, moved onto the screen, would cover the whole height of the grid here.
      QRect ownPlace(QPoint(333, 200), frame.size());
      ownPlace.moveLeft(std::min(ownPlace.left(), available.right() + 1 - frame.width()));
      EXPECT_LT(area(frame & grid), area(ownPlace & grid)) << "it sits where it covers less of the grid";
    }
    saveScreenshot(window, QString::fromLatin1(o.name));
    opened->close();
  }
}

// The activity log is open when a step is explained: the explanation window opens beside it, not
// over it, both wholly on the screen with their title bars, the log clear of the grid and lights.
TEST_F(WindowPlacementOnX11, TheExplanationOpensClearOfTheLogAlreadyOpen) {
  ASSERT_TRUE(framed(window));
  const QRect available = window.screen()->availableGeometry();
  QWidget* log = openLog();
  ASSERT_TRUE(onScreen(log));
  QWidget* explanation = openExplanation();
  ASSERT_TRUE(onScreen(explanation));
  SCOPED_TRACE(screenSize(window).toStdString());

  const QRect logFrame = log->frameGeometry();
  const QRect explanationFrame = explanation->frameGeometry();
  for (const QRect& frame : {logFrame, explanationFrame})
    EXPECT_TRUE(available.contains(frame)) << "wholly on the screen";
  EXPECT_FALSE(explanationFrame.intersects(logFrame)) << "not over each other";
  EXPECT_FALSE(logFrame.intersects(gridOnScreen(window))) << "the log not over the grid";
  EXPECT_FALSE(logFrame.intersects(lightsOnScreen(window))) << "the log not over the traffic lights";
  // The step is answered at the lights and shown on the grid: the explanation, whose text scrolls,
  // is made smaller rather than cover them.
  EXPECT_FALSE(explanationFrame.intersects(lightsOnScreen(window))) << "the explanation not over the lights";
  EXPECT_FALSE(explanationFrame.intersects(gridOnScreen(window))) << "the explanation not over the grid";
  saveScreenshot(window, QStringLiteral("log_and_explanation"));
}

// The letters of a window's title bar, as the window manager drew them: the pixels that differ from
// their row's most common colour (the title bar's own), the frame's icon and keys among them.
long long titleBarInk(const QWidget& w) {
  const QRect frame = w.frameGeometry();
  const QImage bar =
      w.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), w.geometry().top() - frame.top()).toImage();
  long long ink = 0;
  for (int y = 0; y < bar.height(); ++y) {
    QHash<QRgb, int> counts;
    for (int x = 0; x < bar.width(); ++x) ++counts[bar.pixel(x, y)];
    const QRgb own = std::max_element(counts.keyValueBegin(), counts.keyValueEnd(), [](const auto& a, const auto& b) {
                       return a.second < b.second;
                     })->first;
    for (int x = 0; x < bar.width(); ++x) {
      const QRgb p = bar.pixel(x, y);
      if (std::abs(qRed(p) - qRed(own)) + std::abs(qGreen(p) - qGreen(own)) + std::abs(qBlue(p) - qBlue(own)) > 96)
        ++ink;
    }
  }
  return ink;
}

// The progress window of the continuous run shows its whole title, in either language: its title
// bar holds as many letters as that of a window wide enough for any title.
TEST_F(WindowPlacementOnX11, TheProgressWindowShowsItsWholeTitle) {
  ASSERT_TRUE(framed(window));
  for (const nivora::Language language : {nivora::english, nivora::italian}) {
    const QString title = QString::fromStdString(nivora::generationProgressTitle(language));
    SCOPED_TRACE(title.toStdString());
    nivora::GeneratorProgressWindow progress(&window);
    progress.setWindowTitle(title);
    nivora::openSideWindow(progress, window);
    progress.show();
    // Below the main window, which will be in front.
    QWidget wide(&window, Qt::Window);
    wide.setWindowTitle(title);
    const QRect available = window.screen()->availableGeometry();
    wide.resize(available.width() - 40, 40);
    wide.move(available.left(), available.bottom() - 80);
    wide.show();
    ASSERT_TRUE(onScreen(&progress));
    ASSERT_TRUE(onScreen(&wide));
    ASSERT_FALSE(wide.frameGeometry().intersects(window.frameGeometry()));
    // Both drawn as windows without the focus, the main window in front.
    ASSERT_EQ(X11Session::run({"wmctrl", "-i", "-a", windowId(window)}), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 5000));
    long long shown = -1;
    long long full = -1;
    // The window manager draws in its own time, later on a busy machine, and two looks in a row may
    // both come before it has drawn the last of a title: the bars are looked at until they hold as
    // many letters, or for far longer than any drawing takes.
    const bool asManyLetters = QTest::qWaitFor(
        [&] {
          shown = titleBarInk(progress);
          full = titleBarInk(wide);
          return full > 0 && std::abs(shown - full) <= full / 100;
        },
        20000);
    EXPECT_TRUE(asManyLetters);
    EXPECT_GT(full, 0);
    EXPECT_NEAR(static_cast<double>(shown), static_cast<double>(full), 0.01 * static_cast<double>(full));
    saveScreenshot(window, QStringLiteral("progress_title_%1").arg(language == nivora::english ? "en" : "it"));
  }
}

}  // namespace
}  // namespace x11test
