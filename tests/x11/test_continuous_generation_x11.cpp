// Continuous generation on a real X server with a window manager: between two puzzles the main
// window takes the user's click and the window manager's close request, which ends the run within
// one puzzle and the program, keeping every stored record; closing the progress window ends the run
// alone, and the run's key brings that window back; the run's windows say what they are and the
// explanation window shows its text while the puzzles are made, no pencil mark shows over the grid
// meanwhile, and after the run the grid holds its last stored puzzle, ready for solving. Input and
// close requests go through the X server (xdotool, wmctrl), as the user's would, not through direct
// calls.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "batch/library_store.h"
#include "model/library/library_fixture.h"
#include "platform/time_of_day.h"
#include "support/reference_solver.h"
#include "ui/progress/generator_progress_window.h"
#include "x11/x11_window_fixture.h"

namespace x11test {
namespace {

// The time of day stands still until the test lets it run past the run's time limit: the run then
// ends with its next accepted puzzle.
class StillClock final : public nivora::TimeOfDay {
 public:
  double secondsSinceMidnight() const override {
    return 8 * 3600.0 + (pastTheLimit ? nivora::continuousTimeLimit + 1 : 0.0);
  }
  bool pastTheLimit = false;
};

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Whether a screen image of a text area shows any ink. A sample is enough: every third row, all
// across, which crosses each line of text at least twice.
bool anyInkIn(const QImage& seen) {
  const QImage image = seen.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < image.height(); y += 3) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qGray(row[x]) < 128) return true;
  }
  return false;
}

// The program's window over a library in a folder of the test's own.
class ContinuousRunOnX11 : public WindowOnX11 {
 protected:
  void SetUp() override {
    timeOfDay.chosen = &still;
    window.library().setFolder(folder.path());
    WindowOnX11::SetUp();
  }

  // A run lasts from seconds (optimised, idle machine) to a minute or two (sanitizers, busy
  // machine); every test ends on what it saw, never on time. Only a hang meets this backstop, far
  // beyond any normal run and well inside the CTest timeout, so the test reports it itself.
  static constexpr std::chrono::minutes backstop{10};
  // How long a test waits for its run to end: the backstop has ended it by then.
  static constexpr int waitForTheRunMs = std::chrono::milliseconds(backstop + std::chrono::minutes(1)).count();

  // Nothing may hang: a run that ignores the window system is ended by the main window's close.
  void closeTheWindowAtTheBackstop() {
    QTimer::singleShot(backstop, &window, [this] {
      watchdog = true;
      window.close();
    });
  }

  int stored() {
    nivora::LibraryStore store((uitest::fs::path(folder.path()) / nivora::libraryFileName).string());
    int n = 0;
    for (int level = 0; level <= 21; ++level) n += store.countLevel(level);
    return n;
  }
  // Every record stored is complete: a puzzle of one solution filed under its level.
  void expectEveryRecordComplete() {
    nivora::LibraryStore store((uitest::fs::path(folder.path()) / nivora::libraryFileName).string());
    for (int level = 0; level <= 21; ++level) {
      for (const nivora::LibraryRecord& r : store.selectLevel(level)) {
        SCOPED_TRACE(r.stringa);
        ASSERT_EQ(r.stringa.size(), 81u);
        EXPECT_EQ(r.livello, level);
        EXPECT_EQ(testsupport::referenceSolve(r.stringa).solutions, 1);
      }
    }
  }
  nivora::GeneratorProgressWindow* progress() {
    return window.findChild<nivora::GeneratorProgressWindow*>(QStringLiteral("frmgeneratore"));
  }
  int progressLines() { return progress() ? countOf(progress()->text(), " schema ") : 0; }
  // The record stored last.
  nivora::LibraryRecord lastStored() {
    nivora::LibraryStore store((uitest::fs::path(folder.path()) / nivora::libraryFileName).string());
    nivora::LibraryRecord last;
    for (int level = 0; level <= 21; ++level)
      for (nivora::LibraryRecord& r : store.selectLevel(level))
        if (r.id > last.id) last = std::move(r);
    return last;
  }
  // A key of a toolbar on the screen.
  QWidget& keyOnScreen(const char* toolbar, const char* key) {
    return *window.findChild<QToolBar*>(QString::fromLatin1(toolbar))
                ->widgetForAction(window.findChild<QAction*>(QString::fromLatin1(key)));
  }
  std::string shownText(const char* box) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(box))->text().toStdString();
  }
  QLineEdit& digitBox(int cell) { return *window.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(cell)); }
  // The user runs the generation from its key and looks at it every 100 ms while it is on; once a
  // look finds it has seen enough, closes its progress window through the window manager. Returns
  // when the run is over.
  void runUntilSeenThenCloseItsWindow(const std::function<bool()>& seenEnough) {
    QWidget& key = runKeyOnScreen();
    enum class Phase { start, running, closeSent, ended };
    Phase phase = Phase::start;
    QMetaObject::Connection returned = QObject::connect(runKey(), &QAction::triggered, [&] { phase = Phase::ended; });
    QTimer user;
    user.setInterval(100);
    QObject::connect(&user, &QTimer::timeout, [&] {
      if (phase == Phase::start) {
        clickOn(key);
        phase = Phase::running;
        return;
      }
      // The run is on once its windows show.
      if (phase != Phase::running || !progress() || !progress()->isVisible()) return;
      if (!seenEnough()) return;
      X11Session::run({"wmctrl", "-i", "-c", windowId(*progress())});
      phase = Phase::closeSent;
    });
    closeTheWindowAtTheBackstop();
    user.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return phase == Phase::ended || watchdog; }, waitForTheRunMs));
    user.stop();
    QObject::disconnect(returned);
    ASSERT_FALSE(watchdog) << "the run went on";
    ASSERT_EQ(phase, Phase::ended);
  }
  QWidget* explanation() { return window.findChild<QWidget*>(QStringLiteral("frmactivity")); }
  QAction* runKey() { return window.findChild<QAction*>(QStringLiteral("continuo")); }
  // The run's key on screen: a hidden tool, shown first.
  QWidget& runKeyOnScreen() {
    if (!runKey()->isVisible()) model.Frame1_DblClick();
    QCoreApplication::processEvents();  // the toolbar makes room for it
    return *window.findChild<QToolBar*>(QStringLiteral("Toolbar2"))->widgetForAction(runKey());
  }

  uitest::TempFolder folder;
  StillClock still;
  bool watchdog = false;
};

// The user hides the progress window (minimises it), clicks the run's key to have it back, then
// closes it through the window manager: the run ends after the puzzle in hand, keeps every record,
// and the program goes on.
TEST_F(ContinuousRunOnX11, ClosingTheProgressWindowEndsTheRunAfterItsPuzzleAndTheKeyBringsItBack) {
  QWidget& key = runKeyOnScreen();
  enum class Phase { start, firstRecord, minimised, keyClicked, closeSent, ended };
  Phase phase = Phase::start;
  int runKeyReturns = 0;  // after the run, and after each click that found a run going on
  QObject::connect(runKey(), &QAction::triggered, [&] { ++runKeyReturns; });
  int linesAtClose = -1;

  QTimer user;
  user.setInterval(100);
  QObject::connect(&user, &QTimer::timeout, [&] {
    switch (phase) {
      case Phase::start:
        clickOn(key);
        phase = Phase::firstRecord;
        return;
      case Phase::firstRecord:
        if (progressLines() < 1 || !progress()->isVisible()) return;
        X11Session::run({"xdotool", "windowminimize", "--sync", windowId(*progress())});
        phase = Phase::minimised;
        return;
      case Phase::minimised:
        if (!progress()->isMinimized()) return;
        X11Session::run({"wmctrl", "-i", "-a", windowId(window)});
        clickOn(key);
        phase = Phase::keyClicked;
        return;
      case Phase::keyClicked:
        if (progress()->isMinimized() || !progress()->isVisible()) return;
        linesAtClose = progressLines();
        X11Session::run({"wmctrl", "-i", "-c", windowId(*progress())});
        phase = Phase::closeSent;
        return;
      case Phase::closeSent:
        if (runKeyReturns < 2) return;
        phase = Phase::ended;
        return;
      case Phase::ended:
        return;
    }
  });
  closeTheWindowAtTheBackstop();
  user.start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return phase == Phase::ended || watchdog; }, waitForTheRunMs));
  user.stop();

  ASSERT_FALSE(watchdog) << "the run went on; last phase " << static_cast<int>(phase);
  EXPECT_EQ(runKeyReturns, 2) << "the click during the run started no second run";
  EXPECT_EQ(countOf(progress()->text(), " schema " + std::to_string(nivora::firstProgressivo + 1) + "\r\n"), 1);
  // The close came between two puzzles: no puzzle was stored after it, beyond the one in hand.
  EXPECT_LE(progressLines(), linesAtClose + 1);
  EXPECT_EQ(stored(), progressLines());
  expectEveryRecordComplete();
  EXPECT_FALSE(progress()->isVisible());
  EXPECT_TRUE(window.isVisible()) << "the program goes on";
  EXPECT_TRUE(messages.shown.empty());
}

// The user switches to Italian with the flag, then runs the generation: each window's title, as
// the window manager shows it, says what the window is in Italian, and from the first puzzle on
// the explanation window is never blank on screen while the next puzzles are made. The two windows
// open on the screen, clear of the lights and of each other.
TEST_F(ContinuousRunOnX11, TheRunsWindowsSayWhatTheyAreAndTheExplanationIsPaintedBetweenTwoPuzzles) {
  auto* flag = window.findChild<QPushButton*>(QStringLiteral("cmdlan"));
  clickOn(*flag);
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.language == nivora::italian; }, 20000)) << "the click on the flag";
  QWidget& key = runKeyOnScreen();

  // Looks at the explanation window after the first stored puzzle before the run may end: all of
  // them come while a later puzzle is made.
  constexpr int looksWanted = 10;
  std::string titles;
  QRect explanationFrame;
  QRect progressFrame;
  bool raised = false;
  int looks = 0;
  int blank = 0;
  QImage shot;
  auto lookOnce = [&] {
    if (progressLines() < 1) return;
    if (!raised) {
      // In front, so what the screen shows there is the explanation window's.
      X11Session::run({"wmctrl", "-i", "-a", windowId(*explanation())});
      raised = true;
      titles = outputOf("wmctrl -l");
      explanationFrame = explanation()->frameGeometry();
      progressFrame = progress()->frameGeometry();
      return;
    }
    // Until the window manager has made it the active window, the main window may still stand over
    // part of it, and its ink would pass for the explanation's.
    if (!explanation()->isActiveWindow()) return;
    const auto* text = explanation()->findChild<QPlainTextEdit*>(QStringLiteral("Text3"))->viewport();
    const QRect area = QRect(text->mapToGlobal(QPoint(0, 0)), text->size()) & window.screen()->geometry();
    const QImage seen = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    ++looks;
    if (!anyInkIn(seen)) ++blank;
    if (looks == 5) shot = window.screen()->grabWindow(0).toImage();
    // The run ends with the next accepted puzzle, however fast or slow its puzzles come.
    if (looks >= looksWanted) still.pastTheLimit = true;
  };
  // A look waits for the X server, which a busy machine makes slow, inside the generator's own
  // event processing: the next look comes only after the run had four times as long to itself, so
  // the looks never take over the run they watch.
  QTimer user;
  user.setSingleShot(true);
  QObject::connect(&user, &QTimer::timeout, [&] {
    QElapsedTimer took;
    took.start();
    lookOnce();
    user.start(std::chrono::milliseconds(std::max<qint64>(100, 4 * took.elapsed())));
  });
  bool ended = false;  // the run's key returned
  QObject::connect(runKey(), &QAction::triggered, [&] { ended = true; });
  closeTheWindowAtTheBackstop();
  user.start(100);
  clickOn(key);
  // The run ends with the first puzzle accepted after the time limit.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ended || watchdog; }, waitForTheRunMs));
  user.stop();
  ASSERT_FALSE(watchdog) << "the run did not end; " << looks << " looks, stored " << progressLines()
                         << (raised ? ", the explanation window raised" : "")
                         << (explanation() && explanation()->isActiveWindow() ? " and active" : "");

  EXPECT_NE(titles.find(" Generatore continuo - schemi salvati nella libreria\n"), std::string::npos) << titles;
  EXPECT_NE(titles.find(" Generatore continuo - riduzione dell'ultimo schema generato\n"), std::string::npos) << titles;
  EXPECT_NE(titles.find(" " + nivora::programTitle().toStdString() + "\n"), std::string::npos) << titles;
  // Both windows open wholly on the screen, clear of the lights and of each other, and the
  // explanation clear of the grid. The progress window covers the least of the grid where no place
  // is clear of it (on this screen, a corner of the grid).
  for (const QRect& frame : {explanationFrame, progressFrame}) {
    EXPECT_TRUE(window.screen()->availableGeometry().contains(frame)) << "wholly on the screen";
    EXPECT_FALSE(frame.intersects(lightsOnScreen(window))) << "not over the traffic lights";
  }
  EXPECT_FALSE(explanationFrame.intersects(gridOnScreen(window))) << "not over the grid";
  EXPECT_FALSE(explanationFrame.intersects(progressFrame)) << "not over each other";
  // The looks came between the first stored puzzle and the run's end, which stored a later one.
  EXPECT_GE(looks, looksWanted);
  EXPECT_GE(progressLines(), 2);
  EXPECT_EQ(blank, 0) << "of " << looks << " looks at the explanation window";
  ASSERT_FALSE(shot.isNull());
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(shot.save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/continuous_generation_x11.png")));
}

TEST_F(ContinuousRunOnX11, TakesAClickAndTheWindowManagersCloseRequestBetweenPuzzles) {
  enum class Phase { firstRecord, clicked, closeSent, closed };
  Phase phase = Phase::firstRecord;
  bool running = false;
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
        if (progressLines() < 1) return;
        X11Session::run({"wmctrl", "-i", "-a", windowId(window)});
        clickOn(*flag);
        phase = Phase::clicked;
        return;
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
  closeTheWindowAtTheBackstop();

  bool done = false;
  QTimer::singleShot(0, &window, [&] {
    user.start();
    running = true;
    runKey()->trigger();
    running = false;
    user.stop();
    done = true;
  });
  EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, waitForTheRunMs));

  EXPECT_FALSE(watchdog) << "the run ignored the window system; last phase " << static_cast<int>(phase);
  EXPECT_EQ(phase, Phase::closed);
  EXPECT_FALSE(running) << "the run ended";
  EXPECT_TRUE(clickTakenDuringRun) << "the click was taken between two puzzles";
  EXPECT_FALSE(window.isVisible());
  // The close ended the run before another puzzle was stored; every stored record is complete.
  EXPECT_EQ(progressLines(), linesAtClose);
  EXPECT_EQ(stored(), progressLines());
  expectEveryRecordComplete();
  EXPECT_TRUE(messages.shown.empty());
}

// The user opens easy.sav, runs the generation and closes its progress window through the window
// manager: the grid then holds the last puzzle the run stored, ready for solving as the generate
// command leaves its puzzle. Every box describes that puzzle; the hint finds a step and go applies
// it soundly, a digit typed and erased moves the count by one and back, Count finds one solution
// and Solve writes it. Clicks and keys go through the X server.
TEST_F(ContinuousRunOnX11, AfterItsWindowIsClosedTheGridHoldsTheLastStoredPuzzleReadyForSolving) {
  QTemporaryDir files;
  ASSERT_TRUE(files.isValid());
  const std::string easy = files.filePath(QStringLiteral("easy.sav")).toStdString();
  std::ofstream(easy) << uitest::samplePuzzle;
  dialog.answers.push_back(easy);
  clickOn(keyOnScreen("Toolbar2", "open"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownText("filetxt") == easy; }, 20000)) << "the click on open";

  runUntilSeenThenCloseItsWindow([&] { return progressLines() >= 2; });

  const nivora::LibraryRecord last = lastStored();
  ASSERT_EQ(last.stringa.size(), 81u);
  const std::string solution = testsupport::referenceSolve(last.stringa, 2).solution;
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    const bool given = last.stringa[c] != '.';
    EXPECT_EQ(grid.puzzleCells[c], given ? std::string(1, last.stringa[c]) : "");
    EXPECT_EQ(grid.cellValue[c], given ? last.stringa[c] - '0' : 0);
    EXPECT_EQ(digitBox(c).text().toStdString(), given ? std::string(1, last.stringa[c]) : "");
    EXPECT_TRUE(digitBox(c).isVisible());
  }
  EXPECT_EQ(grid.filledCount, last.numeri);
  EXPECT_EQ(shownText("filetxt"), "new puzzle");
  EXPECT_EQ(shownText("txtesposti"), std::to_string(last.numeri));
  EXPECT_EQ(shownText("txtvuoti"), std::to_string(81 - last.numeri));
  EXPECT_EQ(shownText("txtprogressivo"), std::to_string(last.progressivo));
  EXPECT_EQ(model.session.grading.stats.puzzleLevel, last.livello);

  // The hint shows a step and waits at the light, where the user answers go; the step applies
  // without a wrong digit or a lost solution digit.
  std::string hint;
  QTimer user;
  user.setInterval(100);
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (!hint.empty() || !model.goLightVisible()) return;
    hint = shownText("txthint");
    clickOn(*window.findChild<QLabel*>(QStringLiteral("Pictgo")));
  });
  user.start();
  // Through the menu: the explanation window of the run may stand over the hint key.
  auto* hints = window.findChild<QMenu*>(QStringLiteral("mnuhints"));
  clickAt(window.menuBar()->mapToGlobal(window.menuBar()->actionGeometry(hints->menuAction()).center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return hints->isVisible(); }, 20000)) << "the menu did not open";
  clickAt(
      hints->mapToGlobal(hints->actionGeometry(window.findChild<QAction*>(QStringLiteral("mnuposition"))).center()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !hint.empty() && !model.goLightVisible(); }, 20000))
      << "the hint showed no step, or go was not taken";
  user.stop();
  ASSERT_FALSE(hint.empty()) << "the hint showed no step";
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    if (grid.cellValue[c] != 0)
      EXPECT_EQ(grid.cellValue[c], solution[c] - '0');
    else
      EXPECT_NE(grid.candidateText[c].find(solution[c]), std::string::npos);
  }
  const int filled = grid.filledCount;
  EXPECT_EQ(filled, nivora::countFilled(grid));
  EXPECT_EQ(shownText("txtesposti"), std::to_string(filled));

  // A digit typed into an empty cell and erased.
  int empty = 0;
  while (grid.cellValue[empty] != 0) ++empty;
  const int digit = solution[empty] - '0';
  clickOn(digitBox(empty));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &digitBox(empty); }, 20000));
  X11Session::run({"xdotool", "key", std::to_string(digit)});
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.cellValue[empty] == digit; }, 20000)) << "the typed digit";
  EXPECT_EQ(shownText("txtesposti"), std::to_string(filled + 1));
  X11Session::run({"xdotool", "key", "BackSpace"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.cellValue[empty] == 0; }, 20000)) << "the erasing key";
  EXPECT_EQ(grid.filledCount, filled);
  EXPECT_EQ(shownText("txtesposti"), std::to_string(filled));

  // Count finds the one solution, which it tells by saying nothing, and leaves the grid as it was.
  const auto valuesBeforeCount = grid.cellValue;
  ASSERT_EQ(context.CallingRoutine, "genera");
  clickOn(keyOnScreen("Toolbar2", "conta"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return context.CallingRoutine.empty(); }, 20000)) << "the click on Count";
  EXPECT_EQ(model.session.counter.solutionCount, 1);
  EXPECT_EQ(grid.cellValue, valuesBeforeCount);
  EXPECT_TRUE(messages.shown.empty());

  clickOn(keyOnScreen("Toolbar2", "risolvi"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid.filledCount == 81; }, 20000)) << "Solve";
  for (int c = 0; c < 81; ++c) EXPECT_EQ(digitBox(c).text().toStdString(), std::string(1, solution[c])) << c;
  EXPECT_EQ(shownText("txtesposti"), "81");
  EXPECT_TRUE(messages.shown.empty());
}

// With the pencil marks on, the user runs the generation: at none of 24 looks 0.1 s apart, and
// over at least three stored puzzles, does a pencil mark stand over the grid on the screen (a mark
// is seen where it is the topmost widget at its place). Screenshots are kept where NIVORA_KEEP_SCREENSHOTS names a
// folder.
TEST_F(ContinuousRunOnX11, NoPencilMarkShowsOverTheGridWhileTheRunWorks) {
  uitest::putPuzzleInto(model, uitest::samplePuzzle);
  clickOn(keyOnScreen("Toolbar1", "pencil"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.pencilMarksShown(); }, 20000)) << "the click on the pencil key";
  QWidget* board = window.findChild<QWidget*>(QStringLiteral("gridLines"))->parentWidget();
  auto marksSeen = [&] {
    int seen = 0;
    for (const QLabel* mark : board->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^candidate_\\d+$"))))
      if (mark->isVisible() && board->childAt(mark->geometry().center()) == mark) ++seen;
    return seen;
  };
  ASSERT_GT(marksSeen(), 0) << "the marks of the puzzle before show";

  const char* keep = std::getenv("NIVORA_KEEP_SCREENSHOTS");
  int looks = 0;
  int looksWithMarks = 0;
  runUntilSeenThenCloseItsWindow([&] {
    ++looks;
    if (marksSeen() > 0) ++looksWithMarks;
    if (keep && looks % 5 == 0)
      window.screen()->grabWindow(0).save(
          QStringLiteral("%1/run_marks_%2.png").arg(QString::fromLocal8Bit(keep)).arg(looks));
    return looks >= 24 && progressLines() >= 3;
  });
  EXPECT_EQ(looksWithMarks, 0) << "of " << looks << " looks at the grid";
}

}  // namespace
}  // namespace x11test
