/*
 * Runs the guided engine over one puzzle with no window. HeadlessGuide connects the main-window
 * model and GuidedSolving to services that answer without a user: a file dialog and file access
 * that serve the one puzzle line, a clock held at zero, an explanation window that keeps its text,
 * and a traffic light that always answers go. runGuided opens the puzzle through the model's open
 * command and then gives the hint command repeatedly. For each step it records the technique key,
 * the hint text, the grid digits, the candidate masks and, with explain, the explanation.
 * guidedJsonLine turns the run into one JSON line, and runGuidedMode applies both to every puzzle
 * through forEachPuzzle.
 */
#include "guided_mode.h"

#include <string_view>

#include "batch/batch_context.h"
#include "grid/grid_state.h"
#include "grid/language.h"
#include "guide/guided_solving.h"
#include "full_and_sound.h"
#include "json_line.h"
#include "model/main_window_model.h"
#include "model/windowless_services.h"
#include "platform/explanation_window.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "platform/monotonic_clock.h"
#include "platform/puzzle_file_access.h"
#include "platform/traffic_light_wait.h"
#include "puzzle_loop.h"

namespace nivora::batchtool {

namespace {

// The open dialog picks the one file there is, which holds the puzzle's line.
class OnePuzzleFile final : public FileDialogService, public PuzzleFileAccess {
 public:
  // The stored text is the puzzle line followed by CR LF, and read passes all of it to consume in
  // a single call, whatever name is asked for.
  explicit OnePuzzleFile(std::string line) : line_(std::move(line) + "\r\n") {}
  // Every open dialog answers with fileName, so opening reads back the puzzle line; saving is
  // always declined and replace always fails.
  std::optional<std::string> chooseFileToOpen(std::string_view) override { return std::string(fileName); }
  std::optional<SaveChoice> chooseFileToSave(std::string_view, const std::string&) override { return std::nullopt; }
  bool read(const std::string&, const std::function<bool(std::string_view)>& consume) override {
    consume(line_);
    return true;
  }
  bool replace(const std::string&, std::string_view) override { return false; }
  bool exists(const std::string& name) override { return name == fileName; }

  static constexpr const char* fileName = "puzzle.txt";

 private:
  std::string line_;
};

// Always reads zero, so any time the model measures comes out as zero.
class StandingClock final : public MonotonicClock {
 public:
  std::int64_t milliseconds() const override { return 0; }
};

// Keeps what the explainers show.
class KeptExplanationWindow final : public ExplanationWindow {
 public:
  void setCaption(const std::string&) override {}
  void placeBesideMainWindow() override {}
  void setText(const std::string& value) override { text_ = value; }
  std::string text() const override { return text_; }
  void show() override { shown_ = true; }
  void hide() override { shown_ = false; }
  bool isShown() const override { return shown_; }

 private:
  std::string text_;
  bool shown_ = false;
};

// Answers every wait with go; with explain, the step's own wait first opens its explanation,
// whose waits are answered with go as well.
class GoLight final : public TrafficLightWait {
 public:
  explicit GoLight(bool explain) : explain_(explain) {}
  void attach(GuidedSolving& guide) { guide_ = &guide; }
  // Called before each hint, so waits() counts only that hint's waits and the explanation opens at
  // most once per step.
  void newStep() {
    explained_ = false;
    waits_ = 0;
  }
  int waits() const { return waits_; }

  // Every call counts one wait. With explain set, the first call of the step that finds exactly
  // one pending wait clicks help. If the step's light state is nonzero afterwards, the
  // explanation's go has already answered, so no second go is clicked. Otherwise go is clicked,
  // and the call always returns true.
  bool block() override {
    ++waits_;
    if (explain_ && !explained_ && guide_->pendingWaits() == 1) {
      explained_ = true;
      guide_->Picthelp_Click();
      if (guide_->step().lightState != 0) return true;  // the explanation's last go answered the step too
    }
    guide_->Pictgo_Click();
    return true;
  }
  void wake() override {}

 private:
  bool explain_;
  GuidedSolving* guide_ = nullptr;
  bool explained_ = false;
  int waits_ = 0;
};

// Writes one character per cell value, so 5 gives '5' and an empty cell (0) gives '0', which
// yields 81 characters.
std::string gridDigits(const GridState& g) {
  std::string digits;
  for (CellIndex c = 0; c < 81; ++c) digits += static_cast<char>('0' + g.cellValue[c]);
  return digits;
}

}  // namespace

// The model and guided solving over one puzzle, each given the other, with no window around them.
struct HeadlessGuide {
  // Members are built in declaration order, so the services exist before model and model exists
  // before guide, which takes it; attach runs in the body, after guide exists.
  HeadlessGuide(const std::string& puzzle, bool explain) : file(puzzle), light(explain) { light.attach(guide); }

  GridState grid;
  BatchContext context;
  RecordingMessageBox messages;
  StandingClock clock;
  OnePuzzleFile file;
  WindowlessServices windowless;
  GoLight light;
  KeptExplanationWindow frmactivity;
  MainWindowModel model{
      grid, context, ModelServices{messages, clock, file, file, windowless, windowless, guide, windowless.generate()}};
  GuidedSolving guide{model, light, [this]() -> ExplanationWindow& { return frmactivity; }};
};

// Opening failure returns an empty run: zero solutions, not complete, no steps.
GuidedRun runGuided(const std::string& puzzle, const Options& options) {
  HeadlessGuide headless(puzzle, options.explain);
  GridState& grid = headless.grid;
  GoLight& light = headless.light;
  KeptExplanationWindow& frmactivity = headless.frmactivity;
  MainWindowModel& model = headless.model;

  model.Form_Load();
  // The language command is given only when Italian is asked.
  if (options.language == italian) model.cmdlan_Click();
  GuidedRun run;
  if (!model.mnuopen_Click()) return run;
  run.solutions = model.session.counter.solutionCount;  // opening counted it as the grading does
  // Stops at a full grid, at guidedStepLimit steps, or at the first hint that made no wait.
  while (grid.filledCount < 81 && static_cast<int>(run.steps.size()) < guidedStepLimit) {
    light.newStep();
    // Cleared before the hint so the kept text holds only what this step's explanation showed.
    frmactivity.setText("");
    model.Toolbar1_ButtonClick("suggerisci");
    if (light.waits() == 0) break;  // the hint found nothing
    GuidedStep step;
    step.key = model.step.techniqueKey;
    step.hint = model.control("txthint").text;
    step.grid = gridDigits(grid);
    // Copies the first 81 masks, one per cell.
    step.masks.assign(grid.candidateMask.begin(), grid.candidateMask.begin() + 81);
    if (options.explain) step.explanation = frmactivity.text();
    run.steps.push_back(std::move(step));
  }
  run.complete = fullAndSound(grid);
  return run;
}

// The steps array is built by hand. Each object after the first gets a leading comma, since size
// above 1 means something follows "[", so two steps give "[{...},{...}]". The array then goes in
// unescaped through rawField.
std::string guidedJsonLine(const std::string& puzzle, const GuidedRun& run, const Options& options) {
  std::string steps = "[";
  for (const GuidedStep& s : run.steps) {
    if (steps.size() > 1) steps += ',';
    JsonLine step;
    step.field("key", s.key).field("hint", s.hint).field("grid", s.grid).field("masks", s.masks);
    if (options.explain) step.field("explanation", s.explanation);
    steps += step.object();
  }
  steps += "]";
  return JsonLine()
      .field("puzzle", puzzle)
      .field("solutions", run.solutions)
      .field("complete", run.complete)
      .rawField("steps", steps)
      .line();
}

int runGuidedMode(PuzzleReader& reader, std::FILE* out, std::FILE* err, const char* inputName, const Options& options) {
  return forEachPuzzle(reader, out, err, inputName, [&options](const std::string& puzzle) {
    return guidedJsonLine(puzzle, runGuided(puzzle, options), options);
  });
}

}  // namespace nivora::batchtool
