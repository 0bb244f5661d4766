// The generate commands in the real window: the key "genera" and the menu item, and the key
// "continuo" storing into a library file until its time limit or the window's close.
#include <QDir>
#include <QPlainTextEdit>
#include <algorithm>

#include "batch/library_store.h"
#include "model/library/library_fixture.h"
#include "platform/time_of_day.h"
#include "ui/explain/explain_window.h"
#include "ui/progress/generator_progress_window.h"
#include "ui/window_fixture.h"

namespace uitest {
namespace {

// Each read returns the current time and then moves it on by step, so with start 8*3600 and step
// 6000 the reads give 28800, 34800, 40800 and so on; with step 0 every read gives the same time,
// so a time limit is never reached.
class SteppingClock final : public nivora::TimeOfDay {
 public:
  SteppingClock(double start, double step) : now_(start), step_(step) {}
  double secondsSinceMidnight() const override {
    const double t = now_;
    now_ += step_;
    return t;
  }

 private:
  // Mutable so that the const reading can move the clock forward.
  mutable double now_;
  double step_;
};

// The search restarts one character past each match, so overlapping matches count: countOf("aaa",
// "aa") is 2.
int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class GenerateWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The library file goes into the temporary folder, which is where storedRecords reads it back
    // from.
    window.library().setFolder(folder.path());
  }

  // Adds up the records of levels 0 through 21 inclusive in the library file of the temporary
  // folder.
  int storedRecords() {
    nivora::LibraryStore store((fs::path(folder.path()) / nivora::libraryFileName).string());
    int n = 0;
    for (int level = 0; level <= 21; ++level) n += store.countLevel(level);
    return n;
  }

  // Null until the generator has created its progress window as a child of the main window.
  nivora::GeneratorProgressWindow* progressWindow() {
    return window.findChild<nivora::GeneratorProgressWindow*>(QStringLiteral("frmgeneratore"));
  }

  TempFolder folder;
};

TEST_F(GenerateWindowTest, TheGenerateKeyShowsTheNewGivensInRed) {
  find<QAction>(QStringLiteral("genera"))->trigger();
  // Lets queued updates reach the widgets before they are checked.
  QCoreApplication::processEvents();

  EXPECT_EQ(find<QLineEdit>(QStringLiteral("filetxt"))->text(), QStringLiteral("new puzzle"));
  int givens = 0;
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    const std::string& given = grid.puzzleCells[c];
    EXPECT_EQ(digitBox(c)->text().toStdString(), given);
    EXPECT_TRUE(shown(digitBox(c)));
    // Blank cells are only checked for text and visibility; each given must also be drawn in pure
    // red.
    if (given.empty()) continue;
    ++givens;
    EXPECT_EQ(digitBox(c)->palette().color(QPalette::Text), QColor(255, 0, 0));
  }
  // The given count must be at least 17 and must equal the number shown in the count field.
  EXPECT_GE(givens, 17);
  EXPECT_EQ(find<QLineEdit>(QStringLiteral("txtesposti"))->text(), QString::number(givens));
  EXPECT_FALSE(find<QLineEdit>(QStringLiteral("txtlivello"))->text().isEmpty());

  // Creates the screenshot folder if it is absent, so that the save can succeed.
  QDir().mkpath(QStringLiteral(NIVORA_SCREENSHOT_DIR));
  EXPECT_TRUE(window.grab().save(QStringLiteral(NIVORA_SCREENSHOT_DIR "/main_window_generated.png")));

  // The menu item makes another puzzle.
  const std::array<std::string, 82> before = grid.puzzleCells;
  find<QAction>(QStringLiteral("mnuadvanced"))->trigger();
  // The new puzzle must differ from the last one and have exactly one solution.
  EXPECT_NE(grid.puzzleCells, before);
  EXPECT_EQ(model.session.counter.solutionCount, 1);
}

TEST_F(GenerateWindowTest, ContinuousGenerationFillsTheLibraryUntilItsTimeLimit) {
  const SteppingClock clock(8 * 3600.0, 6000.0);
  timeOfDay.chosen = &clock;
  // The trigger returns only when the run ends, here once the 6000-second steps pass the time
  // limit.
  find<QAction>(QStringLiteral("continuo"))->trigger();

  nivora::GeneratorProgressWindow* progress = progressWindow();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->isVisible());
  auto* explain = window.findChild<nivora::ExplainWindow*>();
  ASSERT_NE(explain, nullptr);
  EXPECT_TRUE(explain->isVisible());
  // Each accepted puzzle adds one " schema " line, so the line count must match both the stored
  // records and the text box.
  const int accepted = countOf(progress->text(), " schema ");
  EXPECT_GE(accepted, 1);
  EXPECT_EQ(storedRecords(), accepted);
  EXPECT_EQ(
      progress->findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText().count(QStringLiteral(" schema ")),
      accepted);

  // The lines of the next run go on top of those of the first.
  find<QAction>(QStringLiteral("continuo"))->trigger();
  // The second run adds its lines to the same progress window and stores into the same library
  // file.
  EXPECT_GT(countOf(progress->text(), " schema "), accepted);
  EXPECT_EQ(storedRecords(), countOf(progress->text(), " schema "));
}

TEST_F(GenerateWindowTest, ClosingTheWindowEndsContinuousGenerationAndKeepsWhatWasStored) {
  const SteppingClock still(8 * 3600.0, 0.0);  // the time limit never comes
  timeOfDay.chosen = &still;
  int ticks = 0;
  QTimer closer;
  closer.setInterval(0);
  // With interval 0 the timer fires on each event-loop pass the running generator allows; the
  // fifth tick closes the window, which must end the run.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (++ticks == 5) window.close();
  });
  closer.start();
  find<QAction>(QStringLiteral("continuo"))->trigger();
  closer.stop();

  EXPECT_GE(ticks, 5);
  EXPECT_FALSE(window.isVisible());
  nivora::GeneratorProgressWindow* progress = progressWindow();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(storedRecords(), countOf(progress->text(), " schema "));
}

// The user minimises the explanation window and closes the progress window while a run goes on,
// then clicks the run's key: both windows come back, neither minimised, and the run goes on.
TEST_F(GenerateWindowTest, TheRunsKeyBringsBothWindowsBackAndTakesBackTheEndOfTheRun) {
  const SteppingClock still(8 * 3600.0, 0.0);  // the time limit never comes
  timeOfDay.chosen = &still;
  auto* key = find<QAction>(QStringLiteral("continuo"));
  // Steps of the simulated user, moved forward only by timer ticks while the run processes events.
  enum class Phase { firstRecord, keyClicked, closedAgain };
  Phase phase = Phase::firstRecord;
  int linesAtKey = -1;
  bool progressBack = false;
  bool explanationBack = false;
  QTimer user;
  user.setInterval(0);
  QObject::connect(&user, &QTimer::timeout, [&] {
    nivora::GeneratorProgressWindow* progress = progressWindow();
    const int lines = progress ? countOf(progress->text(), " schema ") : 0;
    switch (phase) {
      case Phase::firstRecord: {
        // Waits until the run has stored its first puzzle.
        if (lines < 1) return;
        auto* explanation = window.findChild<nivora::ExplainWindow*>();
        explanation->setWindowState(explanation->windowState() | Qt::WindowMinimized);
        progress->close();
        // Clicking the key during the run must restore both windows; their state is recorded right
        // after the click.
        key->trigger();
        linesAtKey = lines;
        progressBack = progress->isVisible() && !progress->isMinimized();
        explanationBack = explanation->isVisible() && !explanation->isMinimized();
        phase = Phase::keyClicked;
        return;
      }
      case Phase::keyClicked:
        // Waits for two more puzzles after the click, which shows the run kept going.
        if (lines < linesAtKey + 2) return;
        // This time closing the progress window ends the run, so the trigger call returns.
        progress->close();  // this end stays
        phase = Phase::closedAgain;
        return;
      case Phase::closedAgain:
        return;
    }
  });
  user.start();
  key->trigger();
  user.stop();

  EXPECT_TRUE(progressBack);
  EXPECT_TRUE(explanationBack);
  ASSERT_EQ(phase, Phase::closedAgain) << "the run ended after the key, with " << linesAtKey << " puzzles";
  const int lines = countOf(progressWindow()->text(), " schema ");
  EXPECT_GE(lines, linesAtKey + 2);
  EXPECT_EQ(storedRecords(), lines);
  // The run must finish without showing any message.
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace uitest
