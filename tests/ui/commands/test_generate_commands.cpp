// The generate commands over the main-window model: one puzzle into the grid for solving, and the
// continuous generation into a real library file.
#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "batch/generator.h"
#include "batch/library_store.h"
#include "batch/puzzle_entry.h"
#include "model/library/library_browser_model.h"
#include "model/library/library_fixture.h"
#include "model/library/library_start.h"
#include "model/log/log_line_click.h"
#include "model/main_window_texts.h"
#include "model/model_fixture.h"
#include "platform/event_pump.h"
#include "platform/progress_text.h"
#include "platform/random_source.h"
#include "platform/stop_request.h"
#include "platform/supersymmetry_option.h"
#include "platform/time_of_day.h"
#include "support/reference_solver.h"

namespace uitest {
namespace {

using nivora::BoxKind;

std::string givensText(const nivora::GridState& g) {
  std::string text(81, '.');
  for (int c = 0; c < 81; ++c)
    if (!g.puzzleCells[c].empty()) text[c] = g.puzzleCells[c][0];
  return text;
}

class GenerateTest : public ModelTest {
 protected:
  // What the core generator makes from the same seed on a grid of its own.
  std::string coreGivens(std::uint64_t seed, bool supersymmetric) {
    nivora::GridState g;
    nivora::BatchContext ctx;
    nivora::GradingState state;
    nivora::SolutionCounter counter;
    nivora::SeededRandomSource source(seed);
    const nivora::FixedSupersymmetry option(supersymmetric);
    nivora::GeneratorServices services{source};
    services.option = &option;
    nivora::generateNewPuzzle(g, ctx, state, counter, services);
    return givensText(g);
  }

  nivora::ProgressTextBuffer& explanation = generating.explanation;
};

TEST_F(GenerateTest, ANewPuzzleReplacesTheGridWithItsGivensInRedGradedAndReadyToSolve) {
  putPuzzle(samplePuzzle);
  ASSERT_TRUE(model.writeDigitBox(1, "1"));  // a digit the user typed
  context.filelibreria = true;               // as after a library load
  model.setControlChecked("Check1", false);

  ASSERT_TRUE(model.generateNewPuzzle());

  const std::string puzzle = givensText(grid);
  EXPECT_EQ(puzzle, coreGivens(17, false));
  ASSERT_EQ(testsupport::referenceSolve(puzzle, 2).solutions, 1);
  int givens = 0;
  for (int c = 0; c < 81; ++c) {
    SCOPED_TRACE(c);
    const bool given = puzzle[c] != '.';
    givens += given ? 1 : 0;
    EXPECT_EQ(model.Text1(c).text, given ? std::string(1, puzzle[c]) : "");
    EXPECT_EQ(model.Text1(c).foreColour, given ? nivora::colourRed : nivora::colourWindowText);
    EXPECT_TRUE(model.Text1(c).visible);
    EXPECT_EQ(grid.cellValue[c], given ? puzzle[c] - '0' : 0);
    // The pencil marks are the candidates of the givens alone.
    EXPECT_EQ(marksShown(c), grid.candidateText[c]);
  }
  EXPECT_EQ(grid.filledCount, givens);
  EXPECT_EQ(model.control("filetxt").text, "new puzzle");
  EXPECT_EQ(model.control("txtesposti").text, std::to_string(givens));
  EXPECT_EQ(model.control("txtvuoti").text, std::to_string(81 - givens));
  EXPECT_FALSE(context.filelibreria);
  EXPECT_EQ(context.CallingRoutine, "genera");
  EXPECT_NE(explanation.text().find("RIDUZIONE ESEGUITA"), std::string::npos);
  EXPECT_TRUE(messages.shown.empty());

  // The level boxes show the report of the generation's grading, which a fresh grading repeats.
  nivora::GridState fresh;
  nivora::BatchContext freshContext;
  nivora::SolutionCounter freshCounter;
  nivora::GradingState freshState;
  loadGivens(fresh, *nivora::parsePuzzleText(puzzle));
  const nivora::PuzzleEntry entry = countAndGrade(fresh, freshContext, freshCounter, freshState);
  ASSERT_TRUE(entry.outcome.report.has_value());
  EXPECT_EQ(model.control("txtlivello").text, entry.outcome.report->txtlivello);
  EXPECT_EQ(model.control("txtlivello1").text, entry.outcome.report->txtlivello1);
  EXPECT_EQ(model.control("testototale").text, entry.outcome.report->testototale);
  for (int L = 1; L <= 21; ++L) EXPECT_EQ(model.control("liv_" + std::to_string(L)).text, entry.outcome.report->liv[L]);

  // Solve writes the solution the generator proved unique.
  ASSERT_TRUE(model.mnusolve_Click());
  const std::string solution = testsupport::referenceSolve(puzzle, 2).solution;
  for (int c = 0; c < 81; ++c) EXPECT_EQ(model.Text1(c).text, std::string(1, solution[c])) << c;
  EXPECT_EQ(grid.filledCount, 81);
}

TEST_F(GenerateTest, TheCheckBoxAsksForMirrorSymmetry) {
  model.setControlChecked("Check1", true);
  ASSERT_TRUE(model.generateNewPuzzle());
  const std::string puzzle = givensText(grid);
  EXPECT_EQ(puzzle, coreGivens(17, true));
  for (int c = 0; c < 81; ++c) {
    EXPECT_EQ(puzzle[c] == '.', puzzle[nivora::leftRightMirror(c)] == '.') << c;
    EXPECT_EQ(puzzle[c] == '.', puzzle[nivora::topBottomMirror(c)] == '.') << c;
  }
}

TEST_F(GenerateTest, TheKeyEndsWithThePencilMarksOffAndIsRefusedWhileAStepWaits) {
  putPuzzle(samplePuzzle);
  model.mnupencil_Click();
  ASSERT_TRUE(model.pencilMarksShown());
  model.Toolbar2_ButtonClick("genera");
  EXPECT_EQ(model.control("filetxt").text, "new puzzle");
  EXPECT_FALSE(model.pencilMarksShown());
  for (int c = 0; c < 81; ++c) EXPECT_TRUE(model.Text1(c).visible) << c;

  const std::string before = givensText(grid);
  model.setControlVisible("Pictgo", true);
  model.Toolbar2_ButtonClick("genera");
  EXPECT_EQ(givensText(grid), before);
}

TEST_F(GenerateTest, AStepWaitingWhenTheMenuItemRunsIsAbandoned) {
  putPuzzle(samplePuzzle);
  const int& abandoned = guided.abandoned;
  model.setControlVisible("Pictgo", true);
  ASSERT_TRUE(model.generateNewPuzzle());
  EXPECT_EQ(abandoned, 1);
  EXPECT_EQ(model.step.lightState, 2);
  EXPECT_FALSE(model.goLightVisible());
}

TEST_F(GenerateTest, NothingIsMadeAfterTheStopRequestAndNoRunStartsWithoutALibrary) {
  putPuzzle(samplePuzzle);
  EXPECT_FALSE(model.genera_e_conta().has_value());  // the library has no folder
  EXPECT_EQ(generating.windows.shown, 0);
  std::string sample = samplePuzzle;
  std::replace(sample.begin(), sample.end(), '0', '.');
  EXPECT_EQ(givensText(grid), sample);

  generating.stop.request();
  EXPECT_FALSE(model.generateNewPuzzle());
}

// A clock that moves on by a fixed step at every reading.
class SteppingTimeOfDay final : public nivora::TimeOfDay {
 public:
  explicit SteppingTimeOfDay(double start, double step) : now_(start), step_(step) {}
  double secondsSinceMidnight() const override {
    const double t = now_;
    now_ += step_;
    if (now_ >= nivora::secondsPerDay) now_ -= nivora::secondsPerDay;
    return t;
  }

 private:
  mutable double now_;
  double step_;
};

// Raises the stop request at its n-th call (after every puzzle, and inside the gradings' searches).
class StoppingPump final : public nivora::EventPump {
 public:
  StoppingPump(nivora::StopRequest& stop, int stopAt) : stop_(stop), stopAt_(stopAt) {}
  void processPendingEvents() override {
    if (++calls == stopAt_) stop_.request();
  }
  int calls = 0;

 private:
  nivora::StopRequest& stop_;
  int stopAt_;
};

class ContinuousTest : public GenerateTest {
 protected:
  void SetUp() override {
    GenerateTest::SetUp();
    library.setFolder(folder.path());
  }

  std::vector<nivora::LibraryRecord> everyRecord() {
    std::vector<nivora::LibraryRecord> all;
    for (int level = 0; level <= 21; ++level)
      for (nivora::LibraryRecord& r : library.store()->selectLevel(level)) all.push_back(std::move(r));
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return all;
  }

  TempFolder folder;
  nivora::LibraryAccess& library = generating.library;
  const nivora::ProgressTextBuffer& progress = generating.windows.progress;
  nivora::StopRequest& stop = generating.stop;
  const int& windowsShown = generating.windows.shown;
  const SteppingTimeOfDay stillClock{3600.0, 0.0};  // 1 a.m. all day long
};

// The times of the progress lines " tempo totale, secondi ", newest first.
std::vector<double> totalTimes(const std::string& text) {
  std::vector<double> times;
  const std::string prefix = " tempo totale, secondi ";
  for (std::size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1))
    times.push_back(std::stod(text.substr(at + prefix.size())));
  return times;
}

TEST_F(ContinuousTest, PuzzlesAreStoredUntilTheTimeLimitAcrossMidnight) {
  // Started at 23:00, every reading of the clock 6000 s after the one before.
  const SteppingTimeOfDay timeOfDay(23 * 3600.0, 6000.0);
  generating.clock.chosen = &timeOfDay;
  model.setControlChecked("Check1", true);
  context.filelibreria = true;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->ending, nivora::ContinuousOutcome::Ending::timeLimit);
  EXPECT_EQ(windowsShown, 1);
  EXPECT_FALSE(context.filelibreria);
  EXPECT_EQ(context.CallingRoutine, "genera");

  // Only the last acceptance came after the limit.
  const std::vector<double> times = totalTimes(progress.text());
  ASSERT_EQ(static_cast<int>(times.size()), outcome->accepted);
  EXPECT_GT(times.front(), nivora::continuousTimeLimit);
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_LE(times[i], nivora::continuousTimeLimit);

  const std::vector<nivora::LibraryRecord> records = everyRecord();
  ASSERT_EQ(static_cast<int>(records.size()), outcome->accepted);
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].progressivo, nivora::firstProgressivo + static_cast<int>(i));
    EXPECT_EQ(records[i].supersimmetrico, "s");
    EXPECT_EQ(testsupport::referenceSolve(records[i].stringa, 2).solutions, 1);
    EXPECT_NE(progress.text().find(" schema " + std::to_string(records[i].progressivo + 1) + "\r\n"),
              std::string::npos);
  }
}

TEST_F(ContinuousTest, TheStopRequestEndsTheRunAfterAPuzzleAndKeepsWhatWasStored) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  StoppingPump pump(stop, 4);
  generating.betweenPuzzles.chosen = &pump;
  nivora::NoEventPump before;
  context.pump = &before;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->ending, nivora::ContinuousOutcome::Ending::stopRequested);
  EXPECT_EQ(pump.calls, outcome->accepted + outcome->rejected);  // once between two puzzles
  EXPECT_EQ(context.pump, &before);

  // Another connection to the file sees every stored record, complete; the stop request, which
  // would end its open as the program's close does, is taken back first.
  stop.withdraw();
  library.setFolder(folder.path());
  const std::vector<nivora::LibraryRecord> records = everyRecord();
  EXPECT_EQ(static_cast<int>(records.size()), outcome->accepted);
  for (const nivora::LibraryRecord& r : records) {
    EXPECT_EQ(r.stringa.size(), 81u);
    EXPECT_EQ(r.numeri, 81 - std::count(r.stringa.begin(), r.stringa.end(), '.'));
  }
}

// Between two puzzles the main window shows what the run wrote into it: the running number the
// puzzle was made under, "s" for a supersymmetric run, the level texts of its grading and, once a
// puzzle is stored, its record's fields. A click on the key there starts no second run.
TEST_F(ContinuousTest, TheMainWindowShowsEachPuzzleOfTheRunAndTakesNoSecondRun) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  model.setControlChecked("Check1", true);
  CallbackPump between;
  std::size_t storedBefore = 0;
  int puzzles = 0;
  between.run = [&] {
    ++puzzles;
    SCOPED_TRACE(puzzles);
    EXPECT_FALSE(model.genera_e_conta().has_value()) << "a second run started inside the first";
    const std::vector<nivora::LibraryRecord> records = everyRecord();
    const bool stored = records.size() > storedBefore;
    const int counter = nivora::firstProgressivo + static_cast<int>(storedBefore);
    EXPECT_EQ(model.control("txtprogressivo").text, std::to_string(counter));
    EXPECT_EQ(model.control("txtsuper").text, "s");
    EXPECT_FALSE(model.control("txtlivello").text.empty());
    EXPECT_FALSE(model.control("testototale").text.empty());
    if (stored) {
      EXPECT_EQ(model.control("txtstringa").text, records.back().stringa);
      EXPECT_EQ(model.control("testolivello").text, std::to_string(records.back().livello));
      EXPECT_EQ(model.control("txtnumeri").text, std::to_string(records.back().numeri));
      EXPECT_EQ(model.control("txtdettaglio").text, records.back().dettaglio);
    }
    storedBefore = records.size();
    if (puzzles == 3) stop.request();
  };
  generating.betweenPuzzles.chosen = &between;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(puzzles, 3);
  EXPECT_EQ(outcome->accepted + outcome->rejected, 3);
  EXPECT_EQ(static_cast<int>(everyRecord().size()), outcome->accepted);
}

// Another program holds the library past the wait: the run stops at the first record, says why,
// and stores nothing half.
TEST_F(ContinuousTest, ALibraryThatRefusesARecordStopsTheRunAndSaysWhy) {
  const SteppingTimeOfDay timeOfDay(3600.0, 6000.0);  // ends a run that the lock did not stop
  generating.clock.chosen = &timeOfDay;
  ASSERT_NE(library.store(), nullptr);  // its connections wait briefly for a lock

  SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN IMMEDIATE");
  EXPECT_FALSE(model.genera_e_conta().has_value());
  holder.exec("ROLLBACK");
  EXPECT_EQ(messages.shown, std::vector<std::string>{"Generation stopped, the library could not store the puzzle: "
                                                     "the library is in use by another program."});
  EXPECT_TRUE(everyRecord().empty());
}

// While another program holds the library, a record waits to be stored in short tries with the
// window's events let through between them: the record is stored once the lock is gone, and the
// program's close or the end of the run ends the wait without a message.
TEST_F(ContinuousTest, AStoreThatWaitsForTheLibraryLetsTheWindowAnswer) {
  enum class Answer { lockGiven, programClosed, runEnded };
  // The program's close last: nothing takes its stop request back.
  for (const Answer answer : {Answer::lockGiven, Answer::runEnded, Answer::programClosed}) {
    SCOPED_TRACE(static_cast<int>(answer));
    TempFolder own;
    library.setFolder(own.path());
    ASSERT_NE(library.store(), nullptr);
    const SteppingTimeOfDay timeOfDay(3600.0, 6000.0);  // ends the run after a few records
    generating.clock.chosen = &timeOfDay;
    SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
    CallbackPump pump;
    bool held = false;
    int waits = 0;
    // Between two puzzles the grid holds a new puzzle at every call; a second call on the same one
    // comes from inside a wait to store it.
    std::array<std::string, 82> lastSeen{};
    pump.run = [&] {
      const bool samePuzzle = grid.puzzleCells == lastSeen;
      lastSeen = grid.puzzleCells;
      if (!held || !samePuzzle) return;
      ++waits;
      if (answer == Answer::lockGiven) {
        holder.exec("ROLLBACK");
        held = false;
      } else if (answer == Answer::programClosed) {
        stop.request();
      } else {
        model.endContinuousRun();
      }
    };
    generating.betweenPuzzles.chosen = &pump;
    holder.exec("BEGIN EXCLUSIVE");
    held = true;
    messages.shown.clear();
    model.genera_e_conta();
    if (held) holder.exec("ROLLBACK");
    generating.betweenPuzzles.chosen = nullptr;
    EXPECT_GE(waits, 1);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front();
    EXPECT_EQ(everyRecord().empty(), answer != Answer::lockGiven);
  }
}

TEST_F(ContinuousTest, NothingRunsWithoutALibrary) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  library.setFolder({});
  EXPECT_FALSE(model.genera_e_conta().has_value());
  EXPECT_EQ(windowsShown, 0);
}

// The user closes the run's progress window between two puzzles: the run ends there, every record
// it stored stays complete, and nothing of the end request stays behind for the next commands.
TEST_F(ContinuousTest, TheEndOfTheRunComesAfterThePuzzleInHandAndKeepsWhatWasStored) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  CallbackPump between;
  int calls = 0;
  between.run = [&] {
    if (++calls == 3) model.endContinuousRun();
    if (calls == 6) stop.request();  // a run that missed the end request ends all the same
  };
  generating.betweenPuzzles.chosen = &between;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->ending, nivora::ContinuousOutcome::Ending::stopRequested);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(outcome->accepted + outcome->rejected, 3);
  const std::vector<nivora::LibraryRecord> records = everyRecord();
  EXPECT_EQ(static_cast<int>(records.size()), outcome->accepted);
  for (const nivora::LibraryRecord& r : records) EXPECT_EQ(testsupport::referenceSolve(r.stringa, 2).solutions, 1);
  EXPECT_FALSE(stop.requested());

  // Without a run the request does nothing: the next run and the generate command go on.
  model.endContinuousRun();
  calls = 2;
  const std::optional<nivora::ContinuousOutcome> next = model.genera_e_conta();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->accepted + next->rejected, 1);
  EXPECT_TRUE(model.generateNewPuzzle());
  EXPECT_TRUE(messages.shown.empty());
}

// While a run is on, the commands that put a puzzle into the grid, which the run would overwrite a
// moment later, and Save say so in the language in force and leave the grid to the run; the key of
// the run brings its windows back and starts no second run.
TEST_F(ContinuousTest, WhileARunIsOnThePuzzleCommandsAreRefusedAndTheKeyBringsTheWindowsBack) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  const LibraryContents contents = fillLibrary(*library.store());
  nivora::RecordingMessageBox browserMessages;
  nivora::LibraryBrowserModel browser{model, library, browserMessages};
  browser.rnd = [] { return 0.0; };
  browser.Form_Load();
  browser.Option1_Click(7);
  ASSERT_EQ(browser.contatore, static_cast<int>(contents.level7.size()));

  struct Road {
    const char* name;
    std::function<void()> run;
    nivora::RecordingMessageBox& shownIn;
  };
  const Road roads[] = {
      {"new", [&] { EXPECT_FALSE(model.mnunew_Click()); }, messages},
      {"the key new", [&] { model.Toolbar2_ButtonClick("new"); }, messages},
      // The dialog is not shown: it has no answer ready and fails the test when asked.
      {"open", [&] { EXPECT_FALSE(model.mnuopen_Click()); }, messages},
      {"the key open", [&] { model.Toolbar2_ButtonClick("open"); }, messages},
      {"generate", [&] { EXPECT_FALSE(model.generateNewPuzzle()); }, messages},
      {"the key genera", [&] { model.Toolbar2_ButtonClick("genera"); }, messages},
      {"library load", [&] { browser.Command1_Click(); }, browserMessages},
      // Save would name a file after a puzzle the run is about to replace.
      {"save", [&] { EXPECT_FALSE(model.mnusave_Click()); }, messages},
      {"the key save", [&] { model.Toolbar2_ButtonClick("save"); }, messages},
  };
  const struct {
    nivora::Language language;
    std::string refusal;
  } languages[] = {
      {nivora::english, "The continuous generator is running: close its window to stop it first."},
      {nivora::italian, "Il generatore continuo è in funzione: chiudi prima la sua finestra per fermarlo."},
  };
  int closedBrowser = 0;
  CallbackPump between;
  int calls = 0;
  between.run = [&] {
    ++calls;
    for (const auto& language : languages) {
      grid.language = language.language;
      for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.name) + ", language " + std::to_string(language.language));
        const std::array<std::string, 82> givens = grid.puzzleCells;
        const auto values = grid.cellValue;
        const std::string filetxt = model.control("filetxt").text;
        const bool marks = model.pencilMarksShown();
        messages.shown.clear();
        browserMessages.shown.clear();
        road.run();
        EXPECT_EQ(road.shownIn.shown, std::vector<std::string>{language.refusal});
        EXPECT_EQ(messages.shown.size() + browserMessages.shown.size(), 1u);
        EXPECT_EQ(grid.puzzleCells, givens);
        EXPECT_EQ(grid.cellValue, values);
        EXPECT_EQ(model.control("filetxt").text, filetxt);
        EXPECT_EQ(model.pencilMarksShown(), marks);
      }
    }
    EXPECT_EQ(closedBrowser, 0);
    // The key of the run: its windows come back, titled in the language in force.
    grid.language = nivora::english;
    const int shownBefore = windowsShown;
    messages.shown.clear();
    model.Toolbar2_ButtonClick("continuo");
    EXPECT_EQ(windowsShown, shownBefore + 1);
    EXPECT_TRUE(messages.shown.empty());
    if (calls == 2) model.endContinuousRun();
    if (calls == 4) stop.request();  // a run that missed the end request ends all the same
  };
  browser.onClose = [&] { ++closedBrowser; };
  generating.betweenPuzzles.chosen = &between;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(outcome->accepted + outcome->rejected, 2) << "a single run";

  // After the run the commands work again.
  messages.shown.clear();
  EXPECT_TRUE(model.mnunew_Click());
  EXPECT_TRUE(messages.shown.empty());
}

// A line for each thing of the grid a command could change: the grid state of each cell (value,
// given, candidates, solution), its digit, background and pencil-mark boxes, the boxes that name and
// count the puzzle, the hint line, the step digit, the pencil marks' switch, the digit palette and
// whether solve may write a solution.
std::vector<std::string> gridAndBoxes(const nivora::MainWindowModel& model) {
  const nivora::GridState& g = model.grid();
  std::vector<std::string> lines;
  for (int c = 0; c < 81; ++c) {
    const nivora::BoxState& digit = model.Text1(c);
    const nivora::BoxState& background = model.Text2(c);
    std::string marks;
    for (int d = 1; d <= 9; ++d)
      if (model.candidate(10 * c + d).visible) marks.push_back(static_cast<char>('0' + d));
    lines.push_back("cell " + std::to_string(c) + ": value " + std::to_string(g.cellValue[c]) + ", given '" +
                    g.puzzleCells[c] + "', candidates " + std::to_string(g.candidateMask[c]) + " '" +
                    g.candidateText[c] + "', solution " + std::to_string(static_cast<int>(g.solutionDigit[c])) +
                    ", digit box '" + digit.text + "' colour " + std::to_string(digit.foreColour) +
                    (digit.visible ? " shown" : " hidden") + ", background box '" + background.text + "' colour " +
                    std::to_string(background.backColour) + ", marks '" + marks + "'");
  }
  lines.push_back("filled " + std::to_string(g.filledCount) + ", solutions " +
                  std::to_string(model.session.counter.solutionCount));
  for (const char* box : {"filetxt", "txtesposti", "txtvuoti", "txthint", "Text5"})
    lines.push_back(std::string(box) + " '" + model.control(box).text + "'");
  lines.push_back(model.pencilMarksShown() ? "pencil marks on" : "pencil marks off");
  lines.push_back(model.paletteVisible() ? "palette open" : "palette closed");
  return lines;
}

// Between two puzzles of a run the grid state holds the generator's work, not the puzzle its boxes
// show, and the next puzzle overwrites both: every command that reads or changes the puzzle answers
// with the run's message in the language in force and changes nothing of the grid or its boxes,
// while the commands beside the puzzle run. Each puzzle the run shows closes the digit palette and
// takes the keyboard focus from the cell the user gave it (a click gives a box the focus, refused
// or not).
TEST_F(ContinuousTest, BetweenTwoPuzzlesTheCommandsOnThePuzzleAreRefusedAndTheOthersRun) {
  generating.clock.chosen = &stillClock;
  struct UserCommand {
    const char* name;
    std::function<void(int cell)> give;  // cell: empty in the puzzle shown
    bool refused;
    std::function<void()> prepare = nullptr;  // an allowed command that puts the window where the
                                              // command is given
  };
  const UserCommand commands[] = {
      {"a typed digit", [&](int c) { EXPECT_FALSE(model.typeIntoDigitBox(c, "5")); }, true},
      {"a click on a digit box", [&](int c) { model.Text1_Click(c); }, true},
      {"a click on a background box", [&](int c) { model.Text2_Click(c); }, true},
      {"a click on a pencil mark", [&](int c) { model.candidate_Click(10 * c + 5); }, true},
      {"a palette digit", [&](int) { model.Picture1_Click(5); }, true},
      {"typed candidates", [&](int c) { model.Text2_Change(c, "12"); }, true, [&] { model.mnuedit_Click(); }},
      {"the hint key", [&](int) { model.Toolbar1_ButtonClick("suggerisci"); }, true},
      {"a technique key", [&](int) { model.Toolbar1_ButtonClick("xwing"); }, true},
      {"the solve menu item", [&](int) { EXPECT_FALSE(model.mnusolve_Click()); }, true},
      {"the solve key", [&](int) { model.Toolbar2_ButtonClick("risolvi"); }, true},
      {"the count key", [&](int) { model.Toolbar2_ButtonClick("conta"); }, true},
      {"the undo key", [&](int) { model.Toolbar2_ButtonClick("undo"); }, true},
      {"the refresh menu item", [&](int) { model.mnurefresh_Click(); }, true},
      {"the refresh key", [&](int) { model.Toolbar1_ButtonClick("refresh"); }, true},
      {"a double-click in the activity log", [&](int) { nivora::logLineDoubleClicked(model, 1); }, true},
      // The dialog is not shown: it has no answer ready and fails the test when asked.
      {"the save menu item", [&](int) { EXPECT_FALSE(model.mnusave_Click()); }, true},
      {"the save key", [&](int) { model.Toolbar2_ButtonClick("save"); }, true},
      {"the print menu item", [&](int) { model.mnuprint_Click(); }, false},
      {"the print key", [&](int) { model.Toolbar2_ButtonClick("print"); }, false},
      {"the pencil key", [&](int) { model.Toolbar1_ButtonClick("pencil"); }, false},
      {"the pencil menu item", [&](int) { model.mnupencil_Click(); }, false},
      {"the step-digit key", [&](int) { model.Toolbar1_ButtonClick("numero"); }, false},
      {"the language switch", [&](int) { model.cmdlan_Click(); }, false},
      {"a paint colour, a painted cell and the colour reset",
       [&](int c) {
         model.colore_Click(1);
         model.Text2_Click(c);
         model.colore_Click(8);
       },
       false},
      {"the edit key", [&](int) { model.Toolbar1_ButtonClick("modifica"); }, false},
      {"the edit menu item", [&](int) { model.mnuedit_Click(); }, false},
      {"the activity key", [&](int) { model.Toolbar1_ButtonClick("activity"); }, false},
      {"the activity menu item", [&](int) { model.mnuactivity_Click(); }, false},
      {"the library key", [&](int) { model.Toolbar2_ButtonClick("libreria"); }, false},
      {"the library menu item", [&](int) { model.openLibrary(); }, false},
  };
  const std::vector<std::string> runRefusals{nivora::refusalWhileGeneratingText(nivora::english),
                                             nivora::refusalWhileGeneratingText(nivora::italian)};
  const nivora::Language languages[] = {nivora::english, nivora::italian};
  CallbackPump between;
  int puzzles = 0;
  between.run = [&] {
    ++puzzles;
    SCOPED_TRACE("puzzle " + std::to_string(puzzles));
    if (puzzles > 1) {
      EXPECT_FALSE(model.paletteVisible()) << "the palette stayed open on the next puzzle";
      EXPECT_FALSE(recorder.focused.has_value()) << "a cell kept the focus on the next puzzle";
    }
    if (puzzles > static_cast<int>(std::size(languages))) {
      model.endContinuousRun();
      return;
    }
    grid.language = languages[puzzles - 1];
    int cell = 0;
    while (!grid.puzzleCells[cell].empty()) ++cell;
    for (const UserCommand& command : commands) {
      SCOPED_TRACE(command.name);
      if (command.prepare) command.prepare();
      const std::vector<std::string> before = gridAndBoxes(model);
      const std::string refusal = nivora::refusalWhileGeneratingText(grid.language);
      messages.shown.clear();
      command.give(cell);
      if (command.refused) {
        EXPECT_EQ(messages.shown, std::vector<std::string>{refusal});
        const std::vector<std::string> after = gridAndBoxes(model);
        ASSERT_EQ(after.size(), before.size());
        int changes = 0;
        for (std::size_t i = 0; i < after.size(); ++i) {
          if (after[i] == before[i]) continue;
          if (++changes == 1) ADD_FAILURE() << "a refused command changed\n  " << before[i] << "\nto\n  " << after[i];
        }
        EXPECT_EQ(changes, 0) << "things the refused command changed";
      } else {
        for (const std::string& m : messages.shown)
          EXPECT_EQ(std::find(runRefusals.begin(), runRefusals.end(), m), runRefusals.end()) << "refused: " << m;
      }
      // The next command finds the window as the user leaves it when not in pencil edit mode.
      if (model.pencilEditMode) model.endPencilEditMode();
    }
    // The user clicks the cell: the window gives its box the keyboard focus, which no refusal of
    // the click takes back.
    recorder.focused = uitest::FocusRecorder::Request{BoxKind::Text1, cell};
  };
  generating.betweenPuzzles.chosen = &between;

  ASSERT_TRUE(model.genera_e_conta().has_value());
  EXPECT_EQ(puzzles, static_cast<int>(std::size(languages)) + 1);
}

// The user closes the run's progress window and, before the run saw it, clicks the run's key to
// have the windows back: the run goes on, and ends with the next close that no click takes back.
TEST_F(ContinuousTest, TheKeyAfterTheProgressWindowWasClosedTakesBackTheEnd) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  CallbackPump between;
  int calls = 0;
  between.run = [&] {
    ++calls;
    if (calls == 1) {
      model.endContinuousRun();
      model.Toolbar2_ButtonClick("continuo");
    }
    if (calls == 3) model.endContinuousRun();
    if (calls == 5) stop.request();  // a run that missed the end request ends all the same
  };
  generating.betweenPuzzles.chosen = &between;

  const std::optional<nivora::ContinuousOutcome> outcome = model.genera_e_conta();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(calls, 3) << "the run went on after the key";
  EXPECT_EQ(outcome->accepted + outcome->rejected, 3);
  EXPECT_EQ(windowsShown, 2);
  EXPECT_EQ(static_cast<int>(everyRecord().size()), outcome->accepted);
  EXPECT_TRUE(messages.shown.empty());
}

// The windows of a run say what they are in the language in force when they show; the explanation
// window holds the reduction of the last puzzle made all through the making of the next one, never
// the lines of an attempt that the generator empties at its next one.
TEST_F(ContinuousTest, TheRunsWindowsSayWhatTheyAreAndTheReductionStaysInViewUntilTheNextPuzzle) {
  const SteppingTimeOfDay still(3600.0, 0.0);
  generating.clock.chosen = &still;
  const struct {
    nivora::Language language;
    std::pair<std::string, std::string> titles;
  } cases[] = {
      {nivora::english,
       {"Continuous generator - puzzles stored in the library",
        "Continuous generator - reduction of the last puzzle made"}},
      {nivora::italian,
       {"Generatore continuo - schemi salvati nella libreria",
        "Generatore continuo - riduzione dell'ultimo schema generato"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    grid.language = c.language;
    explanation.prependLine("an explanation of an earlier step");
    std::string shownBetween;  // the explanation at the last pause between two puzzles
    int puzzles = 0;
    int checkedInside = 0;
    CallbackPump between;
    between.run = [&] {
      shownBetween = explanation.text();
      EXPECT_EQ(shownBetween.rfind("executed ", 0), 0u) << shownBetween;
      EXPECT_NE(shownBetween.find("coppia analizzata 1\r\n"), std::string::npos);
      if (++puzzles == 3) model.endContinuousRun();
      if (puzzles == 5) stop.request();  // a run that missed the end request ends all the same
    };
    CallbackPump inside;  // while a puzzle is made
    inside.run = [&] {
      if (puzzles == 0) {
        EXPECT_EQ(explanation.text(), "") << "the earlier explanation went";
        return;
      }
      ++checkedInside;
      EXPECT_EQ(explanation.text(), shownBetween);
    };
    generating.betweenPuzzles.chosen = &between;
    context.pump = &inside;

    ASSERT_TRUE(model.genera_e_conta().has_value());
    EXPECT_EQ(generating.windows.titles, c.titles);
    EXPECT_EQ(puzzles, 3);
    EXPECT_GT(checkedInside, 0);
  }
}

// When a run ends, the grid holds the last puzzle it stored, ready for solving as the generate
// command leaves its puzzle, whatever the run made after it and whatever the grid held before: the
// grid state, the digit boxes, the name, counts, grid id and level boxes, the pencil marks and the
// explanation all describe that puzzle; a digit typed and erased moves the count by one and back,
// and solve writes the puzzle's solution. While the run is on, no box names the puzzle held before.
TEST_F(ContinuousTest, WhenARunEndsTheGridHoldsTheLastPuzzleItStoredReadyForSolving) {
  generating.clock.chosen = &stillClock;
  const struct {
    const char* name;
    std::string puzzleBefore;  // none: nothing loaded since the program started
    bool endAfterARejectedPuzzle;
  } cases[] = {
      {"nothing loaded before, the run ends after a stored puzzle", "", false},
      {"a puzzle loaded before, the run ends after a rejected puzzle", samplePuzzle, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.puzzleBefore.empty()) putPuzzle(c.puzzleBefore);
    ASSERT_EQ(model.control("filetxt").text.empty(), c.puzzleBefore.empty());
    std::size_t storedBefore = everyRecord().size();
    std::string lastStoredReduction;  // the explanation at the pause after the last stored puzzle
    int puzzles = 0;
    CallbackPump between;
    between.run = [&] {
      ++puzzles;
      for (const char* box : {"filetxt", "txtesposti", "txtvuoti"})
        EXPECT_EQ(model.control(box).text, "") << box << " names a puzzle while the run is on";
      const std::size_t stored = everyRecord().size();
      const bool thisOneStored = stored > storedBefore;
      storedBefore = stored;
      if (thisOneStored) lastStoredReduction = explanation.text();
      if (!lastStoredReduction.empty() && thisOneStored != c.endAfterARejectedPuzzle) model.endContinuousRun();
      if (puzzles == 80) {
        ADD_FAILURE() << "no run of puzzles to end as the case asks";
        stop.request();
      }
    };
    generating.betweenPuzzles.chosen = &between;
    messages.shown.clear();

    ASSERT_TRUE(model.genera_e_conta().has_value());
    ASSERT_FALSE(stop.requested());
    const nivora::LibraryRecord last = everyRecord().back();
    const std::string solution = testsupport::referenceSolve(last.stringa, 2).solution;
    nivora::GridState fresh;
    loadGivens(fresh, *nivora::parsePuzzleText(last.stringa));
    for (int cell = 0; cell < 81; ++cell) {
      SCOPED_TRACE(cell);
      const bool given = last.stringa[cell] != '.';
      const std::string digit = given ? std::string(1, last.stringa[cell]) : "";
      EXPECT_EQ(grid.puzzleCells[cell], digit);
      EXPECT_EQ(grid.cellValue[cell], given ? last.stringa[cell] - '0' : 0);
      EXPECT_EQ(grid.candidateText[cell], fresh.candidateText[cell]);
      EXPECT_EQ(model.Text1(cell).text, digit);
      EXPECT_EQ(model.Text1(cell).foreColour, given ? nivora::colourRed : nivora::colourWindowText);
      EXPECT_TRUE(model.Text1(cell).visible);
      EXPECT_EQ(marksShown(cell), fresh.candidateText[cell]);
    }
    EXPECT_EQ(grid.filledCount, last.numeri);
    EXPECT_EQ(model.control("filetxt").text, "new puzzle");
    EXPECT_EQ(model.control("txtesposti").text, std::to_string(last.numeri));
    EXPECT_EQ(model.control("txtvuoti").text, std::to_string(81 - last.numeri));
    EXPECT_EQ(model.control("txtprogressivo").text, std::to_string(last.progressivo));
    EXPECT_EQ(model.control("txtstringa").text, last.stringa);
    EXPECT_EQ(explanation.text(), lastStoredReduction);
    nivora::BatchContext freshContext;
    nivora::SolutionCounter freshCounter;
    nivora::GradingState freshState;
    const nivora::PuzzleEntry entry = countAndGrade(fresh, freshContext, freshCounter, freshState);
    ASSERT_TRUE(entry.outcome.report.has_value());
    EXPECT_EQ(model.control("txtlivello").text, entry.outcome.report->txtlivello);
    EXPECT_EQ(model.control("txtlivello1").text, entry.outcome.report->txtlivello1);
    EXPECT_EQ(model.control("testototale").text, entry.outcome.report->testototale);
    EXPECT_EQ(model.session.grading.stats.puzzleLevel, last.livello);

    const int empty = static_cast<int>(last.stringa.find('.'));
    ASSERT_TRUE(model.writeDigitBox(empty, std::string(1, solution[empty])));
    EXPECT_EQ(model.control("txtesposti").text, std::to_string(last.numeri + 1));
    ASSERT_TRUE(model.writeDigitBox(empty, ""));
    EXPECT_EQ(grid.filledCount, last.numeri);
    EXPECT_EQ(model.control("txtesposti").text, std::to_string(last.numeri));

    ASSERT_TRUE(model.mnusolve_Click());
    for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(model.Text1(cell).text, std::string(1, solution[cell])) << cell;
    EXPECT_EQ(grid.filledCount, 81);
    EXPECT_TRUE(messages.shown.empty());
  }
}

// A run that stored no puzzle (the library refused the first) leaves an empty grid that describes
// no puzzle: nothing of the puzzle before, nothing of the puzzle the run made.
TEST_F(ContinuousTest, ARunThatStoredNoPuzzleLeavesAnEmptyGrid) {
  const SteppingTimeOfDay timeOfDay(3600.0, 6000.0);
  generating.clock.chosen = &timeOfDay;
  putPuzzle(samplePuzzle);
  ASSERT_NE(library.store(), nullptr);
  SQLite::Database holder(library.path(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN IMMEDIATE");
  EXPECT_FALSE(model.genera_e_conta().has_value());
  holder.exec("ROLLBACK");
  ASSERT_TRUE(everyRecord().empty());

  for (int cell = 0; cell < 81; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(grid.puzzleCells[cell], "");
    EXPECT_EQ(grid.cellValue[cell], 0);
    EXPECT_EQ(model.Text1(cell).text, "");
  }
  EXPECT_EQ(grid.filledCount, 0);
  EXPECT_EQ(model.control("filetxt").text, "");
  EXPECT_EQ(model.control("txtesposti").text, "0");
  EXPECT_EQ(model.control("txtvuoti").text, "81");
  for (const char* box : {"txtprogressivo", "txtstringa", "txtlivello", "txtlivello1", "testototale"})
    EXPECT_EQ(model.control(box).text, "") << box;
  EXPECT_EQ(explanation.text(), "");
  messages.shown.clear();
  EXPECT_FALSE(model.mnusolve_Click());
  EXPECT_EQ(messages.shown, std::vector<std::string>{"no unique solution known for this nivora"});
}

// Whether a pencil mark of the cell can be seen: its box shown, in front of the digit box or where
// the digit box is hidden.
bool aMarkShows(const nivora::MainWindowModel& model, int cell) {
  for (int d = 1; d <= 9; ++d)
    if (model.candidate(10 * cell + d).visible && (model.marksInFront() || !model.Text1(cell).visible)) return true;
  return false;
}

// Counts the moments a pencil mark could be seen: after any change of a mark or a digit box.
class MarkWatch final : public nivora::MainWindowObserver {
 public:
  explicit MarkWatch(const nivora::MainWindowModel& model) : model_(model) {}
  void boxChanged(BoxKind kind, int index) override {
    if (!watching || !watching() || kind == BoxKind::Text2) return;
    if (aMarkShows(model_, kind == BoxKind::candidate ? index / 10 : index)) ++marksSeen;
  }
  void controlChanged(const std::string&) override {}
  void paletteChanged() override {}
  void focusRequested(BoxKind, int) override {}

  std::function<bool()> watching;
  int marksSeen = 0;

 private:
  const nivora::MainWindowModel& model_;
};

// While a run works, the pencil marks show nothing of it, whatever they showed before (off, shown,
// or in front of the digits): from the moment the run's windows show until its last puzzle is made,
// no mark can be seen, between two puzzles or while one is made.
TEST_F(ContinuousTest, ThePencilMarksShowNothingOfTheGeneratorsWork) {
  generating.clock.chosen = &stillClock;
  const struct {
    const char* name;
    std::function<void()> marksBefore;
  } cases[] = {
      {"marks off", [] {}},
      {"marks shown", [&] { model.mnupencil_Click(); }},
      {"marks in front of the digits",
       [&] {
         model.cmdnice_Click();
         model.mnupencil_Click();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    putPuzzle(samplePuzzle);
    if (model.pencilMarksShown()) model.mnupencil_Click();
    c.marksBefore();
    MarkWatch watch(model);
    model.setObserver(&watch);
    int looks = 0;
    int looksWithMarks = 0;
    auto lookAtTheGrid = [&] {
      ++looks;
      for (int cell = 0; cell < 81; ++cell) {
        if (!aMarkShows(model, cell)) continue;
        ++looksWithMarks;
        return;
      }
    };
    CallbackPump inside;
    inside.run = lookAtTheGrid;
    int puzzles = 0;
    CallbackPump between;
    between.run = [&] {
      lookAtTheGrid();
      if (++puzzles == 3) model.endContinuousRun();
    };
    generating.betweenPuzzles.chosen = &between;
    context.pump = &inside;
    const int windowsBefore = windowsShown;
    watch.watching = [&] { return windowsShown > windowsBefore && puzzles < 3; };

    ASSERT_TRUE(model.genera_e_conta().has_value());
    model.setObserver(&recorder);
    EXPECT_EQ(puzzles, 3);
    EXPECT_GT(looks, puzzles) << "looked while the puzzles were made, too";
    EXPECT_EQ(looksWithMarks, 0) << "of " << looks << " looks at the grid";
    EXPECT_EQ(watch.marksSeen, 0) << "box changes after which a mark could be seen";
  }
}

// The key of the run on a library that cannot be used says why at every click, as the message at
// start-up did, in the language in force.
TEST_F(ContinuousTest, TheKeyOnALibraryThatCannotBeUsedSaysWhyAtEveryClick) {
  for (const UnopenableLibrary& c : unopenableLibraries()) {
    SCOPED_TRACE(c.what);
    TempFolder unusable;
    library.setFolder(unusable.path());
    nivora::tellLibraryOpenFailures(library, model);
    c.make(library.path());
    grid.language = c.language;
    EXPECT_EQ(library.store(), nullptr);  // at start-up: told once
    const std::string told = c.message(library.path());
    EXPECT_EQ(messages.shown, std::vector<std::string>{told});

    messages.shown.clear();
    model.Toolbar2_ButtonClick("continuo");
    model.Toolbar2_ButtonClick("continuo");
    EXPECT_EQ(messages.shown, std::vector<std::string>(2, told));
    EXPECT_EQ(windowsShown, 0);
    messages.shown.clear();
  }
}

}  // namespace
}  // namespace uitest
