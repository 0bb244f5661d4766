#pragma once
// What is in progress in the main window (a step waiting at the traffic light, an explanation that
// holds a copy of the grid, a hypothesis played into the grid, a continuous run, a use of the library
// that lets the window's input through while it waits) and, from one table,
// whether a command the user gives may run meanwhile. The user's commands ask here, so that none
// reads or changes a grid that is not the puzzle's, or a grid whose changes are about to be thrown
// away.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "grid/language.h"

namespace nivora {

enum class Activity : std::uint8_t {
  stepWait,              // a guided step waits at the traffic light (the go light shows)
  explanationHoldsGrid,  // an explanation put the grid aside and will put it back when it ends
  hypothesisInGrid,      // an explanation played a hypothetical digit into the grid
  continuousRun,         // continuous generation overwrites the grid puzzle after puzzle
  libraryInUse,          // the library is opened, filled or waited for, and the window answers meanwhile
};

// The user's commands, by what they do to the grid.
enum class Command : std::uint8_t {
  pencilMarks,     // show or hide the pencil marks
  stepDigit,       // show or hide the step digit
  activityLog,     // show or hide the activity log
  libraryBrowser,  // open the library browser
  browseLibrary,   // a level, a record number or a step through the records in the library browser
  editMode,        // pencil edit mode on or off
  language,        // the language switch
  paint,           // a paint colour picked, a cell painted, the colours reset
  refreshMarks,    // rebuild the pencil marks from the grid
  editCell,        // a click on a cell: the digit palette, or a cell's candidates to type
  typeDigit,       // a digit typed into a digit box
  paletteDigit,    // a digit picked from the palette
  typeCandidates,  // candidates typed in pencil edit mode
  undo,            // back to the givens
  solve,           // the solution into the grid
  save,            // the grid stored as the puzzle
  count,           // the solutions of the grid counted
  print,           // the window printed
  hint,            // the step engine
  technique,       // a technique command
  explain,         // the explain picture
  logReplay,       // a step of the activity log taken up again
  newPuzzle,       // a blank grid
  openFile,        // a puzzle read from a file
  libraryLoad,     // a puzzle loaded from the library
  generate,        // one puzzle generated
  continuousRun,   // the key of continuous generation
};

// The road by which a command comes. A step's wait refuses the toolbar keys (but the pencil and
// step-digit keys), the clicks on the cells and the activity log's double-click; menu items,
// buttons, pictures and typing run inside the wait.
enum class Entry : std::uint8_t { insideWait, toolbarKey, cellClick, logLine };

class CommandGate {
 public:
  // While it lives, the activity is in progress (activities nest: each counts).
  class InProgress {
   public:
    InProgress(CommandGate& gate, Activity activity) : gate_(gate), activity_(activity) { gate_.enter(activity_); }
    ~InProgress() { gate_.leave(activity_); }
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;

   private:
    CommandGate& gate_;
    Activity activity_;
  };

  void enter(Activity activity) { ++count(activity); }
  void leave(Activity activity) { --count(activity); }
  // A step waits exactly while the go light shows (waits nest, but one light shows for all).
  void setStepWaiting(bool waiting) { count(Activity::stepWait) = waiting ? 1 : 0; }
  bool inProgress(Activity activity) const { return counts_[static_cast<std::size_t>(activity)] > 0; }

  // The activity in progress that refuses the command from that entry; none when it may run.
  std::optional<Activity> refusal(Command command, Entry entry = Entry::insideWait) const;

 private:
  int& count(Activity activity) { return counts_[static_cast<std::size_t>(activity)]; }
  std::array<int, 5> counts_{};
};

// What a refused command answers, in the language of the moment.
std::string refusalText(Activity reason, Entry entry, Language language);

}  // namespace nivora
