#include "model/command_gate.h"

#include <array>

#include "model/log/log_window_texts.h"
#include "model/main_window_texts.h"

namespace nivora {

namespace {

// Which activities refuse each command. A step's wait refuses only the entries it names (Entry).
// An explanation that holds a copy of the grid puts that copy back when it ends: whatever changed
// the grid meanwhile would be thrown away. A hypothesis in the grid is no part of the puzzle: what
// reads the grid as the puzzle (to store, count, print, search or solve it) would take it for one.
// A continuous run overwrites the grid with each puzzle it makes, and between two puzzles the grid
// state holds the generator's work, not the puzzle the boxes show: nothing may read or change the
// puzzle then, nor put another one in; what only shows the window (print, the marks, the step
// digit, the language, paint, edit mode, the log and library windows) runs. While the library is
// in use and the window answers, a command that would start another use of it would run under the
// one that waits (the generate commands write the library record's fields).
struct Rule {
  Command command;
  bool stepWait;
  bool explanationHoldsGrid;
  bool hypothesisInGrid;
  bool continuousRun;
  bool libraryInUse;
};

using enum Command;

// clang-format off
constexpr std::array<Rule, 27> rules{{
    //                 step wait  explanation  hypothesis  run    library
    {pencilMarks,      false,     false,       false,      false, false},
    {stepDigit,        false,     false,       false,      false, false},
    {activityLog,      true,      false,       false,      false, false},
    {libraryBrowser,   true,      false,       false,      false, false},
    {browseLibrary,    false,     false,       false,      false, true},
    {editMode,         true,      false,       false,      false, false},
    {language,         false,     false,       false,      false, false},
    {paint,            false,     false,       false,      false, false},
    {refreshMarks,     true,      true,        true,       true,  false},
    {editCell,         true,      true,        true,       true,  false},
    {typeDigit,        true,      true,        true,       true,  false},
    {paletteDigit,     true,      true,        true,       true,  false},
    {typeCandidates,   true,      true,        true,       true,  false},
    {undo,             true,      true,        true,       true,  false},
    {solve,            true,      true,        true,       true,  false},
    {save,             true,      false,       true,       true,  false},
    {count,            true,      false,       true,       true,  false},
    {print,            true,      false,       true,       false, false},
    {hint,             true,      true,        true,       true,  false},
    {technique,        true,      true,        true,       true,  false},
    {explain,          true,      true,        true,       true,  false},
    {logReplay,        true,      true,        true,       true,  false},
    {newPuzzle,        true,      false,       false,      true,  false},
    {openFile,         true,      false,       false,      true,  false},
    {libraryLoad,      true,      false,       false,      true,  true},
    {generate,         true,      false,       false,      true,  true},
    {Command::continuousRun, true, false,      false,      false, true},
}};
// clang-format on

constexpr bool eachRowAtItsCommand() {
  for (std::size_t i = 0; i < rules.size(); ++i)
    if (static_cast<std::size_t>(rules[i].command) != i) return false;
  return true;
}
static_assert(eachRowAtItsCommand(), "the rules stand in the order of the commands");

}  // namespace

std::optional<Activity> CommandGate::refusal(Command command, Entry entry) const {
  const Rule& rule = rules.at(static_cast<std::size_t>(command));
  if (rule.stepWait && entry != Entry::insideWait && inProgress(Activity::stepWait)) return Activity::stepWait;
  if (rule.explanationHoldsGrid && inProgress(Activity::explanationHoldsGrid)) return Activity::explanationHoldsGrid;
  if (rule.hypothesisInGrid && inProgress(Activity::hypothesisInGrid)) return Activity::hypothesisInGrid;
  if (rule.continuousRun && inProgress(Activity::continuousRun)) return Activity::continuousRun;
  // The run's key while a run is on only brings the run's windows back: no other use of the library.
  const bool runsOwnKey = command == Command::continuousRun && inProgress(Activity::continuousRun);
  if (rule.libraryInUse && !runsOwnKey && inProgress(Activity::libraryInUse)) return Activity::libraryInUse;
  return std::nullopt;
}

std::string refusalText(Activity reason, Entry entry, Language language) {
  if (reason == Activity::continuousRun) return refusalWhileGeneratingText(language);
  if (reason == Activity::libraryInUse) return refusalWhileLibraryInUseText(language);
  // Whatever holds the grid, the way on is the traffic light.
  return entry == Entry::logLine ? logRefusalWhileGoText(language) : refusalWhileGoText(language);
}

}  // namespace nivora
