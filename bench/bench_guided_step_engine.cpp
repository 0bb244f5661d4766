// The hint command's step engine on the hardest puzzles of the shared collection: one full pass of
// findNextStep, from the singles through every guided applier to the one that acts, with a light
// that answers stop at once so that the grid stays as it was. Grids after every single, with the
// solution known as the count leaves it; and a grid of nine givens on which nothing acts, so that
// every applier searches to its end.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "batch/batch_context.h"
#include "finders/basic/singles.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "guide/guided_solving.h"
#include "model/main_window_model.h"
#include "model/windowless_services.h"
#include "platform/explanation_window.h"
#include "platform/message_box.h"
#include "platform/monotonic_clock.h"
#include "platform/traffic_light_wait.h"

namespace {

using namespace nivora;

class StopAtOnce final : public TrafficLightWait {
 public:
  bool block() override {
    ++waits;
    guide->Pictalt_Click();
    return true;
  }
  void wake() override {}
  GuidedSolving* guide = nullptr;
  int waits = 0;
};

class NoExplanationWindow final : public ExplanationWindow {
 public:
  void setCaption(const std::string&) override {}
  void placeBesideMainWindow() override {}
  void setText(const std::string&) override {}
  std::string text() const override { return {}; }
  void show() override {}
  void hide() override {}
  bool isShown() const override { return false; }
};

// The main-window model and guided solving over one grid, as the program builds them.
struct Engine {
  GridState grid;
  BatchContext context;
  RecordingMessageBox messages;
  SteadyClock clock;
  WindowlessServices windowless;
  StopAtOnce light;
  NoExplanationWindow frmactivity;
  // Given guided solving before it is made: nothing reaches it until both stand.
  MainWindowModel model{
      grid, context,
      ModelServices{messages, clock, windowless, windowless, windowless, windowless, guide, windowless.generate()}};
  GuidedSolving guide{model, light, [this]() -> ExplanationWindow& { return frmactivity; }};
  Engine() {
    light.guide = &guide;
    model.Form_Load();
  }
};

GridState hardGrid(const std::string& line) {
  GridState g;
  loadGivens(g, *parsePuzzleText(line.substr(0, 81)));
  const std::string solution = line.substr(line.rfind(':') + 1, 81);
  for (int c = 0; c < 81; ++c) g.solutionDigit[c] = solution[c];
  placeAllSingles(g);
  return g;
}

// The first puzzles of the hardest collection (puzzle:count:solution) after every single, with
// their solutions.
std::vector<GridState> hardGrids(std::size_t count) {
  std::vector<GridState> grids;
  std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/derived_forum_hardest_1106_solutions.txt");
  std::string line;
  while (grids.size() < count && std::getline(in, line)) {
    if (line.size() < 81 || line[0] == '#') continue;
    grids.push_back(hardGrid(line));
  }
  return grids;
}

// The first row of a solved grid alone: many solutions, and no applier finds anything.
GridState sparseGrid() {
  GridState g;
  std::string text(81, '0');
  for (int c = 0; c < 9; ++c) text[c] = static_cast<char>('1' + c);
  loadGivens(g, *parsePuzzleText(text));
  return g;
}

void runPass(benchmark::State& state, const GridState& start) {
  if (start.filledCount == 0) {
    state.SkipWithError("shared puzzle data absent");
    return;
  }
  auto engine = std::make_unique<Engine>();
  for (auto _ : state) {
    state.PauseTiming();
    engine->grid = start;
    engine->model.step = StepFields{};
    state.ResumeTiming();
    engine->guide.runGuidedCommand([&] { engine->guide.findNextStep(); });
    benchmark::DoNotOptimize(engine->grid.stepFound);
  }
  state.SetLabel((engine->light.waits > 0 ? "shows " : "nothing shown, last tried ") + engine->model.step.techniqueKey +
                 " filled " + std::to_string(start.filledCount));
}

void BM_StepEngineHardGrid(benchmark::State& state) {
  static const std::vector<GridState> grids = hardGrids(10);
  const auto n = static_cast<std::size_t>(state.range(0));
  runPass(state, n < grids.size() ? grids[n] : GridState{});
}

void BM_StepEngineNothingActs(benchmark::State& state) { runPass(state, sparseGrid()); }

}  // namespace

BENCHMARK(BM_StepEngineHardGrid)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEngineNothingActs)->Unit(benchmark::kMillisecond);
