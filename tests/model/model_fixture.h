#pragma once
// A started main-window model over its own grid state, with recorded message boxes, a clock the
// test moves by hand, and a record of the focus requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch/batch_context.h"
#include "grid/grid_state.h"
#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "model/main_window_model.h"
#include "model/main_window_observer.h"
#include "platform/message_box.h"
#include "platform/monotonic_clock.h"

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
  void focusRequested(nivora::BoxKind kind, int index) override { focus.push_back({kind, index}); }
  struct Request {
    nivora::BoxKind kind;
    int index;
  };
  std::vector<Request> focus;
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

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.setObserver(&recorder);
    model.Form_Load();
  }

  void putPuzzle(const std::string& text) { putPuzzleInto(model, text); }

  // The marks shown in cell c as a digit string.
  std::string marksShown(int c) const {
    std::string s;
    for (int d = 1; d <= 9; ++d)
      if (model.candidate(10 * c + d).visible) s.push_back(static_cast<char>('0' + d));
    return s;
  }

  nivora::GridState grid;
  nivora::BatchContext context;
  nivora::RecordingMessageBox messages;
  ManualClock clock;
  FocusRecorder recorder;
  nivora::MainWindowModel model{grid, context, messages, clock};
};

}  // namespace uitest
