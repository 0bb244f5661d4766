// The generate commands: one new puzzle into the grid for solving, and the continuous generation
// that stores puzzles into the library until its time limit or the program's close.
#include <array>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "batch/continuous_generation.h"
#include "batch/generator.h"
#include "batch/library_error.h"
#include "model/library/library_access.h"
#include "model/library/library_load.h"
#include "model/library/library_messages.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"
#include "model/main_window_texts.h"
#include "platform/cell_box_display.h"
#include "platform/event_pump.h"
#include "platform/generation_windows.h"
#include "platform/message_box.h"
#include "platform/progress_text.h"
#include "platform/stop_request.h"
#include "platform/supersymmetry_option.h"

namespace nivora {

namespace {

constexpr const char* generatedPuzzleName = "new puzzle";

// The digit boxes as the generate command's generator writes them while it works.
class ModelCellBoxes final : public CellBoxDisplay {
 public:
  explicit ModelCellBoxes(MainWindowModel& model) : model_(model) {}

  void resetCellBox(int cell) override {
    model_.setBoxText(BoxKind::Text1, cell, "");
    model_.setBoxText(BoxKind::Text2, cell, "123456789");
    model_.setBoxForeColour(BoxKind::Text1, cell, colourRed);
    model_.setBoxBackColour(BoxKind::Text2, cell, colourNormal);
    model_.setBoxVisible(BoxKind::Text1, cell, false);
  }
  void setDigitText(int cell, const std::string& text) override { model_.setBoxText(BoxKind::Text1, cell, text); }
  void showDigitBox(int cell) override { model_.setBoxVisible(BoxKind::Text1, cell, true); }
  void togglePencilMarks() override { model_.mnupencil_Click(); }

 private:
  MainWindowModel& model_;
};

// The digit boxes as a continuous run's generator writes them: its digits only. Each digit box stays
// shown and the pencil marks stay off, so the marks beneath never show the generator's work
// between two puzzles (the run gives the generator no pencil-mark display either).
class RunCellBoxes final : public CellBoxDisplay {
 public:
  explicit RunCellBoxes(MainWindowModel& model) : model_(model) {}

  void resetCellBox(int cell) override {
    model_.setBoxText(BoxKind::Text1, cell, "");
    model_.setBoxForeColour(BoxKind::Text1, cell, colourRed);
  }
  void setDigitText(int cell, const std::string& text) override { model_.setBoxText(BoxKind::Text1, cell, text); }
  void showDigitBox(int) override {}
  void togglePencilMarks() override {}

 private:
  MainWindowModel& model_;
};

// Writes lines kept in a buffer (the newest first, each ending in CR LF) into another progress
// text, which then reads as the buffer does.
void writeLines(ProgressText& to, const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0, end = text.find("\r\n"); end != std::string::npos; at = end + 2, end = text.find("\r\n", at))
    lines.push_back(text.substr(at, end - at));
  to.clear();
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) to.prependLine(*line);
}

// The check box "genera schemi supersimmetrici", read whenever the generator asks.
class Check1Option final : public SupersymmetryOption {
 public:
  explicit Check1Option(const MainWindowModel& model) : model_(model) {}
  bool supersymmetric() const override { return model_.control("Check1").checked; }

 private:
  const MainWindowModel& model_;
};

}  // namespace

// What the grid needs of a puzzle the run made to show it for solving once the run has moved on to
// other puzzles: its givens and solution, its grading and the reduction that made it.
struct MainWindowModel::RunPuzzle {
  std::array<std::string, 82> givens;
  std::array<char, 82> solution;
  GradingState grading;
  SolveOutcome outcome;
  std::string reduction;
  LibraryRecord record;  // once stored
};

GeneratorServices MainWindowModel::generatorServices(CellBoxDisplay& boxes, const SupersymmetryOption& option) {
  const GenerateServices& generate = services_.generate;
  GeneratorServices services{generate.random};
  services.option = &option;
  services.progress = &generate.explanation;
  services.cells = &boxes;
  services.candidates = this;
  services.stop = &generate.stop;
  return services;
}

bool MainWindowModel::generateNewPuzzle() {
  if (refused(Command::generate)) return false;
  // A generated puzzle is no library record: a grading must not write into the one loaded before.
  context_.filelibreria = false;
  clearGrid();
  ModelCellBoxes boxes(*this);
  const Check1Option option(*this);
  const GeneratorServices services = generatorServices(boxes, option);
  // The core reloads the givens into the grid and rebuilds the candidates and the pencil marks.
  const GeneraOutcome outcome = nivora::generateNewPuzzle(grid_, context_, session.grading, session.counter, services);
  if (!outcome.made) return false;
  showPuzzleToSolve(outcome.grading);
  return true;
}

void MainWindowModel::showPuzzleToSolve(const SolveOutcome& grading) {
  ins_data = true;
  for (CellIndex c = 0; c < 81; ++c) {
    setBoxForeColour(BoxKind::Text1, c, colourRed);
    setBoxText(BoxKind::Text1, c, "");
    setBoxText(BoxKind::Text1, c, grid_.puzzleCells[c]);
    if (grid_.puzzleCells[c].empty()) setBoxForeColour(BoxKind::Text1, c, colourWindowText);
  }
  ins_data = false;
  showDigitBoxesForMarks();
  setControlText("filetxt", generatedPuzzleName);
  showCounts();
  if (grading.report) showLevelReport(*grading.report);
  // The generator proved the solution unique; the solve command may write it.
  session.counter.solutionCount = 1;
}

std::optional<ContinuousOutcome> MainWindowModel::genera_e_conta() {
  // The window takes input between two puzzles, where the grid state holds the generator's work:
  // the command gate refuses every command that reads or changes the puzzle. A click on the key
  // while a run goes on starts no second run inside it but brings the run's windows back. The user
  // wants the run in sight, so an end asked for by closing its window is taken back.
  if (gate_.inProgress(Activity::continuousRun)) {
    if (runEnd_) runEnd_->withdraw();
    showGenerationWindows();
    return std::nullopt;
  }
  const GenerateServices& generate = services_.generate;
  LibraryStore* store = generate.library.storeTellingWhyNot();
  if (!store) return std::nullopt;
  context_.filelibreria = false;
  handGridToRun();
  ProgressText& progress = showGenerationWindows();
  // The explanation window shows the reduction of the last puzzle made. The generator empties its
  // lines at every attempt, so written straight into the window they would leave it blank for most
  // of the run: they are kept aside until the puzzle is made.
  generate.explanation.clear();
  ProgressTextBuffer reduction;
  RunCellBoxes boxes(*this);
  const Check1Option option(*this);
  GeneratorServices services = generatorServices(boxes, option);
  services.progress = &reduction;
  services.candidates = nullptr;
  StopRequest endRun;
  // While another program holds the library, the window answers between two tries of a store, and
  // the end of the run, as the program's close, ends the wait.
  const BetweenTriesScope waiting(generate.library, [&endRun] { return endRun.requested(); });
  ContinuousServices continuous{services, generate.clock, *store, &progress, {}};
  continuous.betweenPuzzles = &generate.betweenPuzzles;
  continuous.endRun = &endRun;
  // The generator goes on after the last puzzle it stores, and what it makes then may be rejected:
  // the puzzle the grid keeps for solving is taken as it was made.
  std::optional<RunPuzzle> lastMade;
  std::optional<RunPuzzle> lastStored;
  continuous.generated = [this, &reduction, &lastMade](const GeneratedPuzzle& puzzle) {
    writeLines(services_.generate.explanation, reduction.text());
    showGeneratedPuzzle(puzzle);
    lastMade = RunPuzzle{grid_.puzzleCells, grid_.solutionDigit, session.grading, puzzle.grading, reduction.text(), {}};
  };
  continuous.stored = [this, &lastMade, &lastStored](const LibraryRecord& record) {
    showRecordFields(*this, record);
    lastStored = std::move(lastMade);
    lastStored->record = record;
  };
  std::optional<ContinuousOutcome> outcome;
  std::optional<LibraryError> refused;
  gate_.enter(Activity::continuousRun);
  runEnd_ = &endRun;
  try {
    outcome = nivora::genera_e_conta(grid_, context_, session.grading, session.counter, continuous);
  } catch (const std::exception& failure) {
    // The library could not take a record: every record stored before stays.
    refused = libraryErrorOf(failure);
  }
  runEnd_ = nullptr;
  gate_.leave(Activity::continuousRun);
  enterRunsLastPuzzle(lastStored ? &*lastStored : nullptr);
  if (refused && refused->kind != LibraryError::Kind::stopped)
    messageBox().show(generationStoppedText(grid_.language, *refused));
  return outcome;
}

void MainWindowModel::handGridToRun() {
  // The generator resets the grid: a guided step waiting on it is abandoned, and nothing of the
  // puzzle before stays beside the generated ones, neither its name, its counts nor its marks.
  clearGridKeepingExplanation();
  for (std::string& given : grid_.puzzleCells) given.clear();
  for (const char* box : {"filetxt", "txtesposti", "txtvuoti"}) setControlText(box, "");
  if (pencilMarksShown()) mnupencil_Click();
  for (int k = 0; k < 810; ++k) setBoxVisible(BoxKind::candidate, k, false);
}

void MainWindowModel::enterRunsLastPuzzle(const RunPuzzle* last) {
  clearGridKeepingExplanation();
  if (!last) {
    // No puzzle stored: an empty grid, which describes no puzzle.
    for (std::string& given : grid_.puzzleCells) given.clear();
    enterGeneratedGivens(grid_, this);
    showCounts();
    showDigitBoxesForMarks();
    services_.generate.explanation.clear();
    return;
  }
  grid_.puzzleCells = last->givens;
  grid_.solutionDigit = last->solution;
  session.grading = last->grading;
  context_.CallingRoutine = "genera";
  enterGeneratedGivens(grid_, this);
  showRecordFields(*this, last->record);
  showPuzzleToSolve(last->outcome);
  writeLines(services_.generate.explanation, last->reduction);
}

void MainWindowModel::endContinuousRun() {
  if (runEnd_) runEnd_->request();
}

ProgressText& MainWindowModel::showGenerationWindows() {
  return services_.generate.windows.showProgressWindows(generationProgressTitle(grid_.language),
                                                        generationReductionTitle(grid_.language));
}

void MainWindowModel::showGeneratedPuzzle(const GeneratedPuzzle& puzzle) {
  // The cell the user chose belongs to the puzzle before: neither a key nor a click on the palette
  // may reach this one there.
  hidePalette();
  if (observer_) observer_->cellFocusReleased();
  if (control("Check1").checked) setControlText("txtsuper", "s");
  setControlText("txtprogressivo", std::to_string(puzzle.record.progressivo));
  if (puzzle.grading.report) showLevelReport(*puzzle.grading.report);
  showDigitBoxesForMarks();
}

}  // namespace nivora
