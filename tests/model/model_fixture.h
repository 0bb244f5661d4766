#pragma once
// A started main-window model over its own grid state, with recorded message boxes, a clock the
// test moves by hand, scripted file dialogs, a recording printer and other windows, and a record of
// the focus requests.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/batch_context.h"
#include "grid/grid_state.h"
#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "model/generate_services.h"
#include "model/guided_commands.h"
#include "model/library/library_access.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"
#include "platform/event_pump.h"
#include "platform/file_dialog.h"
#include "platform/generation_windows.h"
#include "platform/message_box.h"
#include "platform/monotonic_clock.h"
#include "platform/progress_text.h"
#include "platform/puzzle_file_access.h"
#include "platform/random_source.h"
#include "platform/secondary_windows.h"
#include "platform/stop_request.h"
#include "platform/time_of_day.h"
#include "platform/window_printer.h"

namespace uitest {

class ManualClock final : public nivora::MonotonicClock {
 public:
  std::int64_t milliseconds() const override { return now; }
  void advanceSeconds(std::int64_t s) { now += 1000 * s; }
  std::int64_t now = 5'000'000;
};

class FocusRecorder final : public nivora::MainWindowObserver {
 public:
  void boxChanged(nivora::BoxKind, int) override {}
  void controlChanged(const std::string&) override {}
  void paletteChanged() override {}
  void focusRequested(nivora::BoxKind kind, int index) override {
    focus.push_back({kind, index});
    focused = focus.back();
  }
  void cellFocusReleased() override { focused.reset(); }
  struct Request {
    nivora::BoxKind kind;
    int index;
  };
  std::vector<Request> focus;
  std::optional<Request> focused;  // the box asked for last, until a puzzle enters
};

// Answers each dialog with the next scripted name (nothing = cancel) and records what it was asked.
// A save dialog gives the name back as scripted, with the filter chosen in saveFilterExtension.
class ScriptedFileDialog final : public nivora::FileDialogService {
 public:
  std::optional<std::string> chooseFileToOpen(std::string_view filter) override {
    openFilters.emplace_back(filter);
    return next();
  }
  std::optional<nivora::SaveChoice> chooseFileToSave(std::string_view filter,
                                                     const std::string& proposedName) override {
    saveFilters.emplace_back(filter);
    proposedNames.push_back(proposedName);
    if (whileShown) whileShown();
    std::optional<std::string> name = next();
    if (!name) return std::nullopt;
    return nivora::SaveChoice{std::move(*name), saveFilterExtension};
  }

  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> openFilters;
  std::vector<std::string> saveFilters;
  std::vector<std::string> proposedNames;
  std::function<void()> whileShown;         // runs while a dialog is up
  std::string saveFilterExtension = "sav";  // of the filter chosen in the save dialog

 private:
  std::optional<std::string> next() {
    if (answers.empty()) {
      ADD_FAILURE() << "a file dialog was shown that the test did not expect";
      return std::nullopt;
    }
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// For tests that read and write no file: any access fails the test.
class NoFileExpected final : public nivora::PuzzleFileAccess {
 public:
  bool read(const std::string& fileName, const std::function<bool(std::string_view)>&) override {
    ADD_FAILURE() << "a file was read that the test did not expect: " << fileName;
    return false;
  }
  bool replace(const std::string& fileName, std::string_view) override {
    ADD_FAILURE() << "a file was written that the test did not expect: " << fileName;
    return false;
  }
  bool exists(const std::string& fileName) override {
    ADD_FAILURE() << "a file was looked for that the test did not expect: " << fileName;
    return false;
  }
};

class RecordingPrinter final : public nivora::WindowPrinter {
 public:
  void printWindowImage() override { ++prints; }
  int prints = 0;
};

// Records what the model asked of the library browser and the log window.
class RecordingWindows final : public nivora::SecondaryWindows {
 public:
  void openLibraryBrowser() override { ++libraryOpened; }
  void showLogWindow(bool shown) override { logShown.push_back(shown); }
  int libraryOpened = 0;
  std::vector<bool> logShown;
};

// Records what the model asked of guided solving; a test of guided solving passes each request on
// to the one under test.
class RecordingGuidedCommands final : public nivora::GuidedCommands {
 public:
  void abandonPendingSteps() override {
    ++abandoned;
    if (passOnTo) passOnTo->abandonPendingSteps();
  }
  void closeExplanation() override {
    if (passOnTo) passOnTo->closeExplanation();
  }
  void mnuposition_Click() override {
    if (passOnTo) passOnTo->mnuposition_Click();
  }
  void ritrova(int logIndex) override {
    replayed.push_back(logIndex);
    if (passOnTo) passOnTo->ritrova(logIndex);
  }
  bool runTechniqueCommand(const std::string& name) override { return passOnTo && passOnTo->runTechniqueCommand(name); }

  nivora::GuidedCommands* passOnTo = nullptr;
  int abandoned = 0;
  std::vector<int> replayed;
};

// The time of day a test picks (midnight until it picks one).
class ChosenTimeOfDay final : public nivora::TimeOfDay {
 public:
  double secondsSinceMidnight() const override { return chosen ? chosen->secondsSinceMidnight() : 0.0; }
  const nivora::TimeOfDay* chosen = nullptr;
};

// The pump between two generated puzzles that a test picks (none: nothing runs between them).
class ChosenEventPump final : public nivora::EventPump {
 public:
  void processPendingEvents() override {
    if (chosen) chosen->processPendingEvents();
  }
  nivora::EventPump* chosen = nullptr;
};

// Runs what the test gives it whenever the window would let its events through.
class CallbackPump final : public nivora::EventPump {
 public:
  void processPendingEvents() override {
    if (run) run();
  }
  std::function<void()> run;
};

// Records the requests for the continuous generation's windows and keeps their progress lines.
class RecordingGenerationWindows final : public nivora::GenerationWindows {
 public:
  nivora::ProgressText& showProgressWindows(const std::string& progressTitle,
                                            const std::string& explanationTitle) override {
    ++shown;
    titles = {progressTitle, explanationTitle};
    return progress;
  }
  nivora::ProgressTextBuffer progress;
  int shown = 0;
  std::pair<std::string, std::string> titles;  // at the last request: the progress window's, the explanation's
};

// What the generate commands work through: seeded random numbers, and a library without a folder
// until a test sets one, whose connections wait briefly for a lock another connection holds.
struct GenerateFakes {
  explicit GenerateFakes(int libraryWaitMs = 50) : library({}, libraryWaitMs) {}
  nivora::GenerateServices services() { return {random, explanation, stop, clock, library, windows, betweenPuzzles}; }

  nivora::SeededRandomSource random{17};
  nivora::ProgressTextBuffer explanation;
  nivora::StopRequest stop;
  ChosenTimeOfDay clock;
  nivora::LibraryAccess library;
  RecordingGenerationWindows windows;
  ChosenEventPump betweenPuzzles;
};

// The first puzzle of the project's sample: 29 givens.
inline constexpr const char* samplePuzzle =
    "083020090000800100029300008000098700070000060006740000300006980002005000010030540";

// Puts a puzzle into the grid as a loader does: givens in the state and in the digit boxes (red),
// fresh candidates shown as pencil marks, a puzzle name.
inline void putPuzzleInto(nivora::MainWindowModel& model, const std::string& text) {
  nivora::GridState& grid = model.grid();
  loadGivens(grid, *nivora::parsePuzzleText(text));
  model.ins_data = true;
  for (int c = 0; c < 81; ++c) {
    model.setBoxText(nivora::BoxKind::Text1, c, grid.puzzleCells[c]);
    model.setBoxForeColour(nivora::BoxKind::Text1, c,
                           grid.puzzleCells[c].empty() ? nivora::colourWindowText : nivora::colourRed);
  }
  model.ins_data = false;
  model.updatetext2();
  model.setControlText("filetxt", "sample");
  model.setControlText("txtesposti", std::to_string(grid.filledCount));
  model.setControlText("txtvuoti", std::to_string(81 - grid.filledCount));
}

// A main-window model over its own grid state and the services above. FileAccess: the files the
// model reads and writes (none by default).
template <typename FileAccess = NoFileExpected>
struct ModelWithServices {
  // The library's connections wait libraryWaitMs for a lock another connection holds.
  explicit ModelWithServices(int libraryWaitMs = 50) : generating(libraryWaitMs) {}
  // As the program starts it.
  void start() {
    model.setObserver(&recorder);
    model.Form_Load();
  }

  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::RecordingMessageBox messages;
  ManualClock clock;
  FocusRecorder recorder;
  ScriptedFileDialog dialog;
  FileAccess files;
  RecordingPrinter printer;
  RecordingWindows windows;
  RecordingGuidedCommands guided;
  GenerateFakes generating;
  nivora::MainWindowModel model{
      grid, context, {messages, clock, dialog, files, printer, windows, guided, generating.services()}};
};

template <typename FileAccess = NoFileExpected>
class ModelTestWith : public ::testing::Test, protected ModelWithServices<FileAccess> {
 protected:
  void SetUp() override { this->start(); }

  void putPuzzle(const std::string& text) { putPuzzleInto(this->model, text); }

  // The marks shown in cell c as a digit string.
  std::string marksShown(int c) const {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (this->model.candidate(10 * c + d).visible) s.push_back(static_cast<char>('0' + d));
    return s;
  }
};

using ModelTest = ModelTestWith<>;

}  // namespace uitest
