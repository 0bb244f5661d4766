// While the program's library waits for another program's lock, or is opened and filled at the
// start, the window answers: its input and close request go through, a command that would start
// another use of the library meanwhile is refused with a message, and the use that waits goes on
// until the library is free or the program closes.
#include <SQLiteCpp/SQLiteCpp.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/library_seed.h"
#include "model/library/library_browser_model.h"
#include "model/library/library_fixture.h"
#include "model/main_window_texts.h"
#include "model/model_fixture.h"
#include "support/held_reads.h"
#include "support/reference_solver.h"

namespace uitest {
namespace {

using nivora::Activity;

const std::string libraryRefusal = "Waiting for the library: try again once it has answered.";

// The main window's model over the program's library in a folder of the test's own, whose waits for
// another program's lock last a minute and more; the window's events are what the test gives the
// pump, which the library's waits and a run's pauses between two puzzles let through.
class LibraryWaitTest : public ::testing::Test, protected ModelWithServices<> {
 protected:
  LibraryWaitTest() : ModelWithServices(60'000) {}

  void SetUp() override {
    start();
    context.messageBox = &messages;
    generating.betweenPuzzles.chosen = &pump;  // the clock stands at midnight: a run ends when the test ends it
    library.setFolder(folder.path());
    ASSERT_NE(library.store(), nullptr);
    ids = fillLibrary(*library.store());
    holder = std::make_unique<SQLite::Database>(library.path(), SQLite::OPEN_READWRITE);
    browser.rnd = [] { return 0.0; };
    browser.Form_Load();
  }

  // Another program takes the library for itself, and lets it go.
  void hold() {
    holder->exec("BEGIN EXCLUSIVE");
    held = true;
  }
  void release() {
    if (held) holder->exec("ROLLBACK");
    held = false;
  }
  // A use of the library waits and the window answers.
  bool libraryWaits() { return model.gate().inProgress(Activity::libraryInUse); }
  std::vector<std::string> shownAnywhere() const {
    std::vector<std::string> all = messages.shown;
    all.insert(all.end(), browserMessages.shown.begin(), browserMessages.shown.end());
    return all;
  }

  TempFolder folder;
  nivora::LibraryAccess& library = generating.library;
  CallbackPump pump;
  nivora::RecordingMessageBox browserMessages;
  nivora::LibraryBrowserModel browser{model, library, browserMessages};
  LibraryContents ids;
  std::unique_ptr<SQLite::Database> holder;
  bool held = false;
};

// The user chose a level in the browser while another program holds the library, and while the
// browser waits gives a command that would use the library too: it is refused, no run starts
// under the browser's read, and the read goes on to show its record once the library is free.
TEST_F(LibraryWaitTest, WhileTheBrowserWaitsACommandThatWouldUseTheLibraryIsRefusedAndTheReadGoesOn) {
  putPuzzleInto(model, samplePuzzle);
  const auto givensBefore = grid.puzzleCells;
  nivora::LibraryBrowserModel secondBrowser{model, library, browserMessages};
  secondBrowser.Form_Load();
  const struct {
    const char* what;
    std::function<void()> give;
    bool overTheBrowser;
  } cases[] = {
      {"the run's key", [&] { model.Toolbar2_ButtonClick("continuo"); }, false},
      {"the generate key", [&] { model.Toolbar2_ButtonClick("genera"); }, false},
      {"the generate menu item", [&] { model.generateNewPuzzle(); }, false},
      {"another level", [&] { browser.Option1_Click(5); }, true},
      {"a record number", [&] { browser.setNumeroselezionato("7"); }, true},
      {"the last record", [&] { browser.Command4_Click(); }, true},
      {"the load", [&] { browser.Command1_Click(); }, true},
      {"a level in a second browser", [&] { secondBrowser.Option1_Click(5); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    messages.shown.clear();
    browserMessages.shown.clear();
    bool given = false;
    pump.run = [&] {
      if (given || !libraryWaits()) return;
      given = true;
      c.give();
      release();
    };
    hold();
    browser.Option1_Click(7);
    release();
    EXPECT_TRUE(given);
    EXPECT_EQ(c.overTheBrowser ? browserMessages.shown : messages.shown, std::vector<std::string>{libraryRefusal});
    EXPECT_EQ(shownAnywhere().size(), 1u);
    EXPECT_EQ(generating.windows.shown, 0) << "a run started";
    EXPECT_EQ(grid.puzzleCells, givensBefore);
    EXPECT_EQ(model.control("filetxt").text, "sample");
    EXPECT_EQ(browser.livelloscelto, "7");
    EXPECT_EQ(browser.numerototale, "12");
    EXPECT_EQ(browser.numeroselezionato, "1");
    EXPECT_EQ(browser.id, "1");
    EXPECT_EQ(secondBrowser.livelloscelto, "");
    EXPECT_FALSE(libraryWaits());
  }
}

// A run's store waits for another program's lock: the browser's read and load given meanwhile are
// refused, the run's key brings the run's windows back, and the run stores its puzzle once the
// library is free, losing none.
TEST_F(LibraryWaitTest, WhileARunsStoreWaitsTheBrowserIsRefusedAndTheRunGoesOn) {
  int pausesBetweenPuzzles = 0;
  bool given = false;
  pump.run = [&] {
    if (!libraryWaits()) {
      // Between two puzzles: the first makes the next store wait; once the wait has been answered,
      // the user closes the run's window.
      if (++pausesBetweenPuzzles == 1) hold();
      if (given) model.endContinuousRun();
      return;
    }
    if (given) return;
    given = true;
    browser.Option1_Click(5);
    browser.Command1_Click();
    model.Toolbar2_ButtonClick("continuo");
    release();
  };
  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  release();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(given) << "no store waited";
  EXPECT_EQ(browserMessages.shown,
            (std::vector<std::string>{libraryRefusal, nivora::refusalWhileGeneratingText(nivora::english)}));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(generating.windows.shown, 2) << "the run's key brought the windows back";
  EXPECT_EQ(browser.livelloscelto, "");
  // Every puzzle the run accepted is stored whole, the one that waited among them.
  int stored = 0;
  for (int level = 0; level <= 21; ++level)
    for (const nivora::LibraryRecord& r : library.store()->selectLevel(level))
      if (r.progressivo >= nivora::firstProgressivo) {
        ++stored;
        EXPECT_EQ(testsupport::referenceSolve(r.stringa, 2).solutions, 1) << r.stringa;
      }
  EXPECT_EQ(stored, outcome->accepted);
  EXPECT_GE(stored, 1);
}

// A puzzle loaded from the library is graded and shown before its new grade is written into its
// record: while that write waits for another program's lock, the window answers over a grid that
// holds the puzzle, and the program's close ends the wait without a word, the record left as it was.
TEST_F(LibraryWaitTest, ALoadedPuzzlesGradeIsWrittenOnceThePuzzleShowsAndTheCloseEndsThatWait) {
  const struct {
    const char* what;
    bool close;
  } cases[] = {{"the library is freed", false}, {"the program closes", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    generating.stop.withdraw();
    messages.shown.clear();
    browserMessages.shown.clear();
    browser.Option1_Click(7);
    // The first of the level, which the first case takes out of it with its new grade.
    const nivora::LibraryRowId shown = library.store()->levelIds(7).front();
    const nivora::LibraryRecord record = *library.store()->get(shown);
    bool answered = false;
    pump.run = [&] {
      if (answered || !libraryWaits()) return;
      answered = true;
      // The puzzle stands in the grid, shown, with its givens only.
      for (int cell = 0; cell < 81; ++cell) {
        const char given = record.stringa[static_cast<std::size_t>(cell)];
        EXPECT_EQ(grid.cellValue[cell], given == '.' ? 0 : given - '0') << cell;
      }
      EXPECT_EQ(model.control("filetxt").text, "Level 7, puzzle 1");
      EXPECT_FALSE(model.control("bkglabel").visible);
      EXPECT_FALSE(model.control("txtlivello").text.empty());
      model.Toolbar2_ButtonClick("genera");  // would write the record's fields
      if (c.close)
        generating.stop.request();
      else
        release();
    };
    // Another program writes: the record is read, its grade waits.
    holder->exec("BEGIN IMMEDIATE");
    held = true;
    browser.Command1_Click();
    release();
    EXPECT_TRUE(answered) << "the write did not wait";
    EXPECT_EQ(messages.shown, std::vector<std::string>{libraryRefusal});
    EXPECT_TRUE(browserMessages.shown.empty());
    const nivora::LibraryRecord after = *library.store()->get(shown);
    if (c.close) {
      EXPECT_EQ(after, record);
      EXPECT_EQ(model.control("testolivello").text, std::to_string(record.livello));
    } else {
      EXPECT_EQ(after.livello, model.session.grading.stats.puzzleLevel);
      EXPECT_EQ(after.dettaglio, model.session.grading.stats.levelDetail);
      EXPECT_EQ(model.control("testolivello").text, std::to_string(after.livello));
      EXPECT_EQ(model.control("txtdettaglio").text, after.dettaglio);
    }
  }
}

// The program starts while another program holds its library, or on a large library that the disk
// gives slowly (the check at the open walks the whole file): the window answers at once (the
// library's commands are refused meanwhile), and its close ends the start without a word and
// without waiting for the walk.
TEST_F(LibraryWaitTest, TheStartAnswersWhileTheLibraryIsHeldOrSlowAndTheCloseEndsIt) {
  const struct {
    const char* what;
    bool slowDisk;
  } cases[] = {{"another program holds the library", false}, {"the disk holds the check's read", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<testsupport::HeldReads> reads;
    if (c.slowDisk)
      reads.emplace(library.path());
    else
      hold();
    int answers = 0;
    pump.run = [&] {
      ASSERT_TRUE(libraryWaits());
      if (reads && !reads->holding()) return;  // the walk has not reached the disk yet
      if (++answers > 1) return;
      model.Toolbar2_ButtonClick("continuo");
      browser.Option1_Click(7);
      generating.stop.request();  // the window's close
    };
    messages.shown.clear();
    browserMessages.shown.clear();
    EXPECT_EQ(model.openLibraryAtStart(folder.path()), 0);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(!reads || reads->holding()) << "the close waited for the walk";
    EXPECT_EQ(messages.shown, std::vector<std::string>{libraryRefusal});
    EXPECT_EQ(browserMessages.shown, std::vector<std::string>{libraryRefusal});
    EXPECT_EQ(generating.windows.shown, 0);
    EXPECT_FALSE(libraryWaits());
    release();
    generating.stop.withdraw();
  }
}

// The browser's read of a level waits for another program's lock while a run goes on: the read
// ends on the browser's close or the program's, never on the end of the run, which ends on its own.
TEST_F(LibraryWaitTest, ABrowserReadDuringARunEndsOnItsOwnCloseOrTheProgramsNeverOnTheRunsEnd) {
  const struct {
    const char* what;
    std::function<void(nivora::LibraryBrowserModel&)> close;
    bool readGoesOn;
    bool runGoesOn;
  } cases[] = {
      {"the run's window closes", [&](auto&) { model.endContinuousRun(); }, true, false},
      {"the browser closes", [](auto& reader) { reader.requestClose(); }, false, true},
      {"the program closes", [&](auto&) { generating.stop.request(); }, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    nivora::LibraryBrowserModel reader{model, library, browserMessages};
    reader.rnd = [] { return 0.0; };
    reader.Form_Load();
    messages.shown.clear();
    browserMessages.shown.clear();
    int pausesBetweenPuzzles = 0;
    int levelCount = -1;
    bool closed = false;
    pump.run = [&] {
      if (!libraryWaits()) {
        // Between two puzzles: the user clicks a level while another program holds the library;
        // a run the case did not end ends at the next pause.
        if (++pausesBetweenPuzzles > 1) {
          model.endContinuousRun();
          return;
        }
        levelCount = library.store()->countLevel(7);
        hold();
        reader.Option1_Click(7);
        release();
        return;
      }
      if (closed) return;
      closed = true;
      c.close(reader);
      release();
    };
    const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(closed) << "the read did not wait";
    EXPECT_EQ(reader.livelloscelto, "7");
    if (c.readGoesOn) {
      EXPECT_EQ(reader.numerototale, std::to_string(levelCount));
      EXPECT_EQ(reader.numeroselezionato, "1");
      EXPECT_FALSE(reader.id.empty());
    } else {
      EXPECT_EQ(reader.numerototale, "");
      EXPECT_EQ(reader.id, "");
    }
    EXPECT_EQ(pausesBetweenPuzzles, c.runGoesOn ? 2 : 1);
    EXPECT_TRUE(shownAnywhere().empty());
    EXPECT_FALSE(libraryWaits());
    generating.stop.withdraw();
  }
}

// The first start fills an empty library; the window answers between two puzzles, and its close
// ends the filling there without a word, with nothing stored: the puzzles are stored together once
// all are made.
TEST_F(LibraryWaitTest, TheWindowAnswersWhileTheFirstStartFillsTheLibraryAndItsCloseEndsIt) {
  TempFolder empty;
  const std::string emptyFolder = empty.path() + "/first start";
  fs::create_directories(emptyFolder);
  int answers = 0;
  pump.run = [&] {
    ASSERT_TRUE(libraryWaits());
    if (++answers == 1) browser.Option1_Click(7);
    if (answers == 3) generating.stop.request();
  };
  messages.shown.clear();
  EXPECT_EQ(model.openLibraryAtStart(emptyFolder), 0);
  EXPECT_EQ(answers, 3);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(browserMessages.shown, std::vector<std::string>{libraryRefusal});
  generating.stop.withdraw();
  EXPECT_TRUE(nivora::LibraryStore((fs::path(emptyFolder) / nivora::libraryFileName).string()).holdsNoRecord());
}

}  // namespace
}  // namespace uitest
