// Continuous generation on a real X server with a window manager: between two puzzles the main
// window takes the user's click, the progress window can be closed while the run goes on, and the
// window manager's close request on the main window ends the run within one puzzle and the
// program, keeping every stored record. Input and close requests go through the X server
// (xdotool, wmctrl), as the user's would, not through direct calls.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>

#include "batch/library_store.h"
#include "model/library/library_fixture.h"
#include "model/model_fixture.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_puzzle_file_access.h"
#include "platform/time_of_day.h"
#include "support/reference_solver.h"
#include "ui/main_window.h"
#include "ui/progress/generator_progress_window.h"
#include "x11/x11_test_environment.h"

namespace x11test {
namespace {

// The time of day stands still: the run's time limit never comes.
class StillClock final : public nivora::TimeOfDay {
 public:
  double secondsSinceMidnight() const override { return 8 * 3600.0; }
};

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Records what the main window's close event found, when the window system delivers it.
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

TEST(ContinuousGenerationOnX11, TakesAClickAndTheWindowManagersCloseRequestBetweenPuzzles) {
  SKIP_WITHOUT_X11();
  uitest::TempFolder folder;
  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::QtEventPump computationPump;  // as the program's: no input inside a computation
  context.pump = &computationPump;
  nivora::RecordingMessageBox messages;
  context.messageBox = &messages;
  uitest::ManualClock clock;
  uitest::ScriptedFileDialog dialog;
  nivora::QtPuzzleFileAccess files;
  const StillClock still;
  nivora::MainWindow window{grid, context, {messages, clock, dialog, files, still}};
  window.library().setFolder(folder.path());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(X11Session::run({"wmctrl", "-i", "-a", windowId(window)}), 0) << "the window manager manages the window";

  auto stored = [&] {
    nivora::LibraryStore store((uitest::fs::path(folder.path()) / nivora::libraryFileName).string());
    int n = 0;
    for (int level = 0; level <= 21; ++level) n += store.countLevel(level);
    return n;
  };
  auto progress = [&] { return window.findChild<nivora::GeneratorProgressWindow*>(QStringLiteral("frmgeneratore")); };
  auto progressLines = [&] { return progress() ? countOf(progress()->text(), " schema ") : 0; };

  enum class Phase { firstRecord, progressClosed, clicked, closeSent, closed };
  Phase phase = Phase::firstRecord;
  bool running = false;
  int linesAtProgressClose = -1;
  bool clickTakenDuringRun = false;
  int linesAtClose = -1;
  const int englishLanguage = grid.language;
  CloseWatch watch([&] {
    linesAtClose = progressLines();
    if (phase == Phase::closeSent) phase = Phase::closed;
  });
  window.installEventFilter(&watch);
  auto* flag = window.findChild<QPushButton*>(QStringLiteral("cmdlan"));
  ASSERT_NE(flag, nullptr);
  QObject::connect(flag, &QPushButton::clicked, [&] { clickTakenDuringRun = running; });

  // The user, through the X server. Timers run between and inside the puzzles; input waits for the
  // window to take it.
  QTimer user;
  user.setInterval(100);
  QObject::connect(&user, &QTimer::timeout, [&] {
    switch (phase) {
      case Phase::firstRecord:
        if (progressLines() < 1 || !progress()->isVisible()) return;
        linesAtProgressClose = progressLines();
        X11Session::run({"wmctrl", "-i", "-c", windowId(*progress())});
        phase = Phase::progressClosed;
        return;
      case Phase::progressClosed: {
        // The progress window went and the run went on without it.
        if (progress()->isVisible() || progressLines() <= linesAtProgressClose) return;
        X11Session::run({"wmctrl", "-i", "-a", windowId(window)});
        const QPoint at = flag->mapToGlobal(flag->rect().center());
        X11Session::run(
            {"xdotool", "mousemove", "--sync", std::to_string(at.x()), std::to_string(at.y()), "click", "1"});
        phase = Phase::clicked;
        return;
      }
      case Phase::clicked:
        if (grid.language == englishLanguage) return;
        X11Session::run({"wmctrl", "-i", "-c", windowId(window)});
        phase = Phase::closeSent;
        return;
      case Phase::closeSent:
      case Phase::closed:
        return;
    }
  });
  // Nothing may hang: a run that ignores the window system is ended by a direct close.
  bool watchdog = false;
  QTimer::singleShot(std::chrono::minutes(5), &window, [&] {
    watchdog = true;
    window.close();
  });

  QEventLoop program;
  QTimer::singleShot(0, &window, [&] {
    user.start();
    running = true;
    window.findChild<QAction*>(QStringLiteral("continuo"))->trigger();
    running = false;
    user.stop();
  });
  program.exec();  // the main window's close ends the program's event loops

  EXPECT_FALSE(watchdog) << "the run ignored the window system; last phase " << static_cast<int>(phase);
  EXPECT_EQ(phase, Phase::closed);
  EXPECT_FALSE(running) << "the run ended";
  EXPECT_TRUE(clickTakenDuringRun) << "the click was taken between two puzzles";
  EXPECT_FALSE(window.isVisible());
  // The close ended the run before another puzzle was stored; every stored record is complete.
  EXPECT_EQ(progressLines(), linesAtClose);
  EXPECT_EQ(stored(), progressLines());
  nivora::LibraryStore store((uitest::fs::path(folder.path()) / nivora::libraryFileName).string());
  for (int level = 0; level <= 21; ++level) {
    for (const nivora::LibraryRecord& r : store.selectLevel(level)) {
      SCOPED_TRACE(r.stringa);
      ASSERT_EQ(r.stringa.size(), 81u);
      EXPECT_EQ(r.livello, level);
      EXPECT_EQ(testsupport::referenceSolve(r.stringa).solutions, 1);
    }
  }
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace x11test
