// The hint command's step engine on the hardest puzzles of the shared collection: one full pass of
// findNextStep, from the singles through all eighteen guided appliers to the one that acts, with a
// light that answers stop at once so that the grid stays as it was. The grids come from hint runs
// over every puzzle of the collection (singles placed, solution known as the count leaves it):
// the grids on which the pass shows a forcing chain, those on which it shows a Nishio step, and
// the grids where the run ends because nothing acts. Each benchmark passes once over every grid of
// its kind; the counters give the mean and the worst single pass. A grid of nine givens, on which
// nothing acts and every search runs to its end without a solution to lean on, closes the set.
// Figures: build/release/bench/bench_guided_step_engine
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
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

// Answers every wait at once: stop for the measured pass, go while the grids are collected.
class AnswerAtOnce final : public TrafficLightWait {
 public:
  bool block() override {
    ++waits;
    if (go)
      guide->Pictgo_Click();
    else
      guide->Pictalt_Click();
    return true;
  }
  void wake() override {}
  GuidedSolving* guide = nullptr;
  bool go = false;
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
  AnswerAtOnce light;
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
  // One hint from this grid; the key of the step shown, or "" when nothing acted.
  std::string hint(const GridState& start) {
    grid = start;
    model.step = StepFields{};
    light.waits = 0;
    guide.runGuidedCommand([&] { guide.findNextStep(); });
    return light.waits > 0 ? model.step.techniqueKey : std::string();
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

struct HardGrids {
  std::vector<GridState> forcingChain;  // the pass shows a forcing chain
  std::vector<GridState> nishio;        // the pass shows a Nishio step
  std::vector<GridState> nothing;       // no applier acts
};

// Hints with the light at go over every puzzle of the collection (puzzle:count:solution), each
// grid kept under the step its hint shows, and the grid where the run ends.
const HardGrids& hardGrids() {
  static const HardGrids grids = [] {
    HardGrids out;
    std::ifstream in(std::string(NIVORA_SHARED_DATA_DIR) + "/derived_forum_hardest_1106_solutions.txt");
    auto engine = std::make_unique<Engine>();
    engine->light.go = true;
    std::string line;
    while (std::getline(in, line)) {
      if (line.size() < 81 || line[0] == '#') continue;
      GridState g = hardGrid(line);
      for (int step = 0; step < 400 && g.filledCount < 81; ++step) {
        const std::string key = engine->hint(g);
        if (key.empty()) {
          out.nothing.push_back(g);
          break;
        }
        if (key == "xlinks") out.forcingChain.push_back(g);
        if (key == "impossible") out.nishio.push_back(g);
        g = engine->grid;
      }
    }
    return out;
  }();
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

// The processor time of this thread: a machine busy with other work leaves it as it is.
double threadCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

// One pass on every grid per iteration; the label names what the passes showed.
void runPasses(benchmark::State& state, const std::vector<GridState>& grids) {
  if (grids.empty()) {
    state.SkipWithError("shared puzzle data absent");
    return;
  }
  auto engine = std::make_unique<Engine>();
  double total = 0, worst = 0, worstCpu = 0;
  std::vector<std::string> shown;
  for (auto _ : state) {
    shown.clear();
    for (const GridState& g : grids) {
      const auto start = std::chrono::steady_clock::now();
      const double cpuStart = threadCpuMilliseconds();
      shown.push_back(engine->hint(g));
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      total += took.count();
      worst = std::max(worst, took.count());
      worstCpu = std::max(worstCpu, threadCpuMilliseconds() - cpuStart);
    }
    benchmark::DoNotOptimize(engine->grid.stepFound);
  }
  std::sort(shown.begin(), shown.end());
  shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
  std::string label = std::to_string(grids.size()) + " grids, shown:";
  for (const std::string& key : shown) label += " " + (key.empty() ? std::string("nothing") : key);
  state.SetLabel(label);
  state.counters["grids"] = static_cast<double>(grids.size());
  state.counters["mean_ms"] = total / static_cast<double>(state.iterations() * grids.size());
  state.counters["worst_ms"] = worst;
  state.counters["worst_cpu_ms"] = worstCpu;
}

void BM_StepEngineShowsForcingChain(benchmark::State& state) { runPasses(state, hardGrids().forcingChain); }
void BM_StepEngineShowsNishio(benchmark::State& state) { runPasses(state, hardGrids().nishio); }
void BM_StepEngineFindsNothing(benchmark::State& state) { runPasses(state, hardGrids().nothing); }
// The same grids with the solution unknown, as for a puzzle typed in with more than one solution:
// the chain searches try every candidate.
void BM_StepEngineFindsNothingSolutionUnknown(benchmark::State& state) {
  static const std::vector<GridState> grids = [] {
    std::vector<GridState> out = hardGrids().nothing;
    for (GridState& g : out) g.solutionDigit.fill('\0');
    return out;
  }();
  runPasses(state, grids);
}
void BM_StepEngineNothingActsWithoutSolution(benchmark::State& state) { runPasses(state, {sparseGrid()}); }

}  // namespace

BENCHMARK(BM_StepEngineShowsForcingChain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEngineShowsNishio)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEngineFindsNothing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEngineFindsNothingSolutionUnknown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepEngineNothingActsWithoutSolution)->Unit(benchmark::kMillisecond);
