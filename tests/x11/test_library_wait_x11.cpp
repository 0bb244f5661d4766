// Waits for a library that another program holds, on a real X server with a window manager: the
// program's window shows at its start and answers, and the window manager's close request ends the
// wait at once, at the start and at the run's key, without a message and without being lost. The
// lock is a real one, held by a connection of the test's own; clicks and close requests go through
// the X server, as the user's would.
#include <SQLiteCpp/SQLiteCpp.h>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/library_store.h"
#include "model/library/library_fixture.h"
#include "ui/main_window.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

// The windows the window manager lists for a process: their ids and titles.
struct ListedWindow {
  std::string id;
  std::string title;
};
std::vector<ListedWindow> windowsOf(qint64 pid) {
  std::vector<ListedWindow> found;
  std::istringstream lines(outputOf("wmctrl -l -p"));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string id;
    std::string desktop;
    qint64 owner = 0;
    std::string host;
    fields >> id >> desktop >> owner >> host;
    if (owner != pid) continue;
    std::string title;
    std::getline(fields >> std::ws, title);
    found.push_back({id, title});
  }
  return found;
}

// A library file with one level of records in `folder`, as an earlier run left it.
std::string makeLibraryIn(const QString& folder) {
  const std::string path = (uitest::fs::path(folder.toStdString()) / nivora::libraryFileName).string();
  nivora::LibraryStore store(path);
  uitest::fillLibrary(store);
  return path;
}

// The program, copied into a folder of its own so that its library is the one there, is started
// while another program holds that library. Its window shows while the lock is still held, before
// any other window; the window manager's close request ends the program at once, no message shown.
TEST(LibraryStartOnX11, TheWindowShowsWhileAnotherProgramHoldsTheLibraryAndItsCloseEndsTheProgram) {
  SKIP_WITHOUT_X11();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString program = folder.filePath(QStringLiteral("nivora"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(NIVORA_PROGRAM), program));
  const std::string library = makeLibraryIn(folder.path());
  SQLite::Database holder(library, SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");

  QProcess started;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  started.setProcessEnvironment(environment);
  started.setProcessChannelMode(QProcess::ForwardedChannels);
  started.start(program, {});
  ASSERT_TRUE(started.waitForStarted(20000));
  const qint64 pid = started.processId();

  // The first window the program shows; far more time than a start takes, far less than the
  // library's wait (a minute), after which the program of old showed its "in use" message.
  std::vector<ListedWindow> first;
  QElapsedTimer clock;
  clock.start();
  while (first.empty() && started.state() == QProcess::Running && clock.elapsed() < 45000) {
    QThread::msleep(100);
    first = windowsOf(pid);
  }
  const qint64 shownAfter = clock.elapsed();
  ASSERT_EQ(first.size(), 1u) << "after " << shownAfter << " ms";
  EXPECT_EQ(first.front().title, nivora::programTitle().toStdString()) << "the first window is the main window";
  std::cout << "[          ] the window showed " << shownAfter << " ms after the start\n";

  ASSERT_EQ(X11Session::run({"wmctrl", "-i", "-c", first.front().id}), 0);
  std::vector<std::string> otherTitles;
  clock.restart();
  while (started.state() == QProcess::Running && clock.elapsed() < 45000) {
    for (const ListedWindow& w : windowsOf(pid))
      if (w.id != first.front().id) otherTitles.push_back(w.title);
    started.waitForFinished(100);
  }
  const bool ended = started.state() == QProcess::NotRunning;
  if (!ended) {
    started.kill();
    started.waitForFinished(20000);
  }
  EXPECT_TRUE(ended) << "one close request did not end the program";
  EXPECT_TRUE(otherTitles.empty()) << "another window showed: " << otherTitles.front();
  holder.exec("ROLLBACK");
}

class LibraryWaitOnX11 : public WindowOnX11 {
 protected:
  QAction* runKey() { return window.findChild<QAction*>(QStringLiteral("continuo")); }
  QWidget& runKeyOnScreen() {
    if (!runKey()->isVisible()) model.Frame1_DblClick();
    QCoreApplication::processEvents();  // the toolbar makes room for it
    return *window.findChild<QToolBar*>(QStringLiteral("Toolbar2"))->widgetForAction(runKey());
  }
  QWidget* progressWindow() { return window.findChild<QWidget*>(QStringLiteral("frmgeneratore")); }

  uitest::TempFolder folder;
};

// Another program holds the library when the user clicks the run's key, which opens the library
// and waits for it; the user then closes the main window through the window manager. The close is
// taken while the key still waits, ends the wait and the program at once, and no message shows
// and no run starts.
TEST_F(LibraryWaitOnX11, TheCloseRequestEndsTheRunKeysWaitForTheLibraryAtOnce) {
  const QString libraryFolder = QString::fromStdString(folder.path());
  SQLite::Database holder(makeLibraryIn(libraryFolder), SQLite::OPEN_READWRITE);
  window.library().setFolder(folder.path());  // opened at its first use, the run's key
  holder.exec("BEGIN EXCLUSIVE");

  QWidget& key = runKeyOnScreen();
  bool keyReturned = false;
  QObject::connect(runKey(), &QAction::triggered, [&] { keyReturned = true; });
  bool closedWhileWaiting = false;
  bool closed = false;
  CloseWatch watch([&] {
    closed = true;
    closedWhileWaiting = !keyReturned;
  });
  window.installEventFilter(&watch);

  // The user, through the X server: the key, and a moment later the close.
  enum class Phase { start, clicked, closeSent } phase = Phase::start;
  int ticks = 0;
  QTimer user;
  user.setInterval(100);
  QObject::connect(&user, &QTimer::timeout, [&] {
    ++ticks;
    if (phase == Phase::start) {
      clickOn(key);
      phase = Phase::clicked;
      ticks = 0;
    } else if (phase == Phase::clicked && ticks >= 10) {
      X11Session::run({"wmctrl", "-i", "-c", windowId(window)});
      phase = Phase::closeSent;
    }
  });
  user.start();
  // Far beyond what the close takes, and beyond the library's own wait of a minute.
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed && keyReturned; }, 150000));
  user.stop();
  window.removeEventFilter(&watch);
  holder.exec("ROLLBACK");

  EXPECT_TRUE(closed) << "the close request was lost";
  EXPECT_TRUE(closedWhileWaiting) << "the close waited for the library";
  EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
  EXPECT_TRUE(progressWindow() == nullptr || !progressWindow()->isVisible()) << "a run started";
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace x11test
