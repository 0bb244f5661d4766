#pragma once
// Guided solving over the main-window model, with a traffic light answered by a script and an
// explanation window that only records. Each wait runs the next scripted action; a wait left
// without one is the watchdog's: the test fails and the program is made to end, which answers
// every pending wait with stop, so no test can hang.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "guide/guided_solving.h"
#include "guide/step_case.h"
#include "model/model_fixture.h"
#include "platform/explanation_window.h"
#include "platform/traffic_light_wait.h"

namespace guidetest {

class ScriptedLight final : public nivora::TrafficLightWait {
 public:
  bool block() override {
    ++blocks;
    if (script.empty()) {
      ADD_FAILURE() << "watchdog: a wait was left without an answer";
      return false;
    }
    std::function<void()> action = std::move(script.front());
    script.pop_front();
    action();
    return true;
  }
  void wake() override { ++wakes; }

  std::deque<std::function<void()>> script;
  int blocks = 0;
  int wakes = 0;
};

class RecordedExplanationWindow final : public nivora::ExplanationWindow {
 public:
  void setCaption(const std::string& text) override { caption = text; }
  void placeBesideMainWindow() override { ++placements; }
  void setText(const std::string& value) override { shownText = value; }
  std::string text() const override { return shownText; }
  void show() override { shown = true; }
  void hide() override { shown = false; }
  bool isShown() const override { return shown; }

  std::string caption;
  std::string shownText;
  bool shown = false;
  int placements = 0;
};

// An 81-character puzzle text with the given digits at the given cells.
inline std::string puzzleWith(std::initializer_list<std::pair<int, int>> cellDigits) {
  std::string text(81, '0');
  for (const auto& [cell, digit] : cellDigits) text[static_cast<std::size_t>(cell)] = static_cast<char>('0' + digit);
  return text;
}

// A valid complete grid.
inline std::string solvedGrid() {
  std::string text;
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) text.push_back(static_cast<char>('1' + (3 * r + r / 3 + c) % 9));
  return text;
}

// Digits taken from cells' candidates, as earlier steps would have taken them.
inline void removeCandidate(nivora::GridState& grid, std::initializer_list<int> cells, int digit) {
  for (int c : cells) grid.candidateMask[static_cast<std::size_t>(c)] &= ~nivora::digitBit[digit];
}

// Small positions whose first single (in the engine's order) is of one kind, at r2c2 or r5c5:
//   block:  digit 5 in block 1 at r2c2 (rows 1 and columns 1 hold a 5, three block cells lost it)
//   row:    digit 5 in row 5 at r5c5, ruled out in the row by blocks, columns and earlier steps
//   column: the row position mirrored on the main diagonal
//   cell:   r5c5 can only take 5 (its houses hold every digit but 5, 6 and 8; 6 and 8 were lost)
enum class Fixture { block, row, column, cell };

inline void putFixture(nivora::MainWindowModel& model, Fixture f) {
  nivora::GridState& grid = model.grid();
  switch (f) {
    case Fixture::block:
      uitest::putPuzzleInto(model, puzzleWith({{4, 5}, {36, 5}}));
      removeCandidate(grid, {11, 19, 20}, 5);
      break;
    case Fixture::row:
      uitest::putPuzzleInto(model, puzzleWith({{36, 3}, {43, 7}, {29, 5}, {3, 5}, {60, 5}}));
      removeCandidate(grid, {41, 44}, 5);
      break;
    case Fixture::column:
      uitest::putPuzzleInto(model, puzzleWith({{4, 3}, {67, 7}, {21, 5}, {27, 5}, {60, 5}}));
      removeCandidate(grid, {49, 76}, 5);
      break;
    case Fixture::cell:
      uitest::putPuzzleInto(model, puzzleWith({{30, 1}, {36, 2}, {4, 3}, {50, 4}, {44, 4}, {76, 7}, {32, 9}}));
      grid.candidateMask[40] = nivora::digitBit[5];
      break;
  }
}

class GuideTest : public uitest::ModelTest {
 protected:
  // Queues actions, one per wait, in order.
  void script(std::initializer_list<std::function<void()>> actions) {
    for (const auto& a : actions) light.script.push_back(a);
  }
  std::function<void()> go() {
    return [this] { guide.Pictgo_Click(); };
  }
  std::function<void()> stop() {
    return [this] { guide.Pictalt_Click(); };
  }
  std::function<void()> explain() {
    return [this] { guide.Picthelp_Click(); };
  }
  // Runs a check inside the wait, then the answer.
  std::function<void()> then(std::function<void()> check, std::function<void()> answer) {
    return [check = std::move(check), answer = std::move(answer)] {
      check();
      answer();
    };
  }

  void putFixture(Fixture f) { guidetest::putFixture(model, f); }
  // A step's position, with no colour, hint or explanation of an earlier step left.
  void putStep(const StepCase& k) {
    k.put(model);
    model.clearStepDisplay();
    frmactivity.shownText.clear();
  }
  // The language switched by its flag, as the user does, when it is not the one asked.
  void setLanguage(bool italian) {
    if (italian != (grid.language == nivora::italian)) model.cmdlan_Click();
  }

  // The digit boxes that are not white, with their colour.
  std::map<int, nivora::ColourValue> paintedDigitBoxes() const {
    std::map<int, nivora::ColourValue> painted;
    for (int c = 0; c < 81; ++c)
      if (model.Text1(c).backColour != nivora::colourNormal) painted[c] = model.Text1(c).backColour;
    return painted;
  }

  ScriptedLight light;
  RecordedExplanationWindow frmactivity;
  nivora::GuidedSolving guide{model, light, [this]() -> nivora::ExplanationWindow& { return frmactivity; }};

 public:
  GuideTest() { guided.passOnTo = &guide; }
};

}  // namespace guidetest
