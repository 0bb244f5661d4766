#pragma once
// The pieces a guided elimination step is made of, shared by the guided appliers and explainers:
// the pattern painted for the wait and whitened after it, the deletions planned on the grid as it
// was shown and made on go, the placements made on go, the hint entries, and the stages of an
// explanation.
//
// An applier plans its step in locals (the cells and digits it will delete), paints and shows it
// with showPattern(), returns on stop, and on go writes its action words and calls
// applyEliminations() (or makes its changes through a StepOnGo). Because the plan is made before
// the wait and each change is checked again at the moment it is made, a change made during the
// wait (a palette pick, a pencil-mark edit, a nested step) never puts a candidate back nor lets a
// digit stand twice in a house.
#include <functional>
#include <string>
#include <vector>

#include "grid/candidate.h"
#include "guide/guided_solving.h"
#include "model/box_state.h"

namespace nivora {

class MainWindowModel;

// The digit's pencil-mark box in the cell (in each of the cells) gets the colour.
void paintCandidate(MainWindowModel& main, CellIndex c, int digit, ColourValue colour);
void paintCandidates(MainWindowModel& main, const std::vector<CellIndex>& cells, int digit, ColourValue colour);
// The cell's background box (Text2) gets the colour.
void paintBackground(MainWindowModel& main, CellIndex c, ColourValue colour);

// One box of the grid painted for a step.
struct PaintedBox {
  BoxKind kind = BoxKind::candidate;
  int index = 0;
  ColourValue colour = colourNormal;
};

// The boxes of a pattern, in the order they are painted.
class StepPattern {
 public:
  StepPattern& candidate(CellIndex c, int digit, ColourValue colour);
  StepPattern& background(CellIndex c, ColourValue colour);
  StepPattern& digitBox(CellIndex c, ColourValue colour);
  const std::vector<PaintedBox>& boxes() const { return boxes_; }

 private:
  std::vector<PaintedBox> boxes_;
};

// Paints the pattern, shows the step (hint header, digits into Text5 unless empty), waits, and
// whitens the same boxes in the same order, on go and on stop alike.
LightAnswer showPattern(GuidedSolving& guide, const StepPattern& pattern, const std::string& hintHeader,
                        const std::string& stepDigits);

// The hint entry of one deleted or placed candidate.
using EliminationEntry = std::function<std::string(const Candidate&)>;
// " r5c3 , ": the cell alone.
std::string cellEntry(const Candidate& e);
// "  r5c3 , ": the cell alone, as the fish, the wings and the colours name it.
std::string wideCellEntry(const Candidate& e);
// " r5c3, ": the cell alone, as the X-colours name it.
std::string narrowCellEntry(const Candidate& e);
// "3 from r5c3 , ": the digit and the cell (the same text in both languages).
std::string digitFromCellEntry(const Candidate& e);

// What go makes of a step that waited at the light. The user may have changed the grid during the
// wait (typed or picked a digit, edited pencil marks), so each change is checked against the grid
// as it is at that moment: a candidate already gone is not deleted, and a digit is placed only into
// a cell that is still empty and whose row, column and block do not hold that digit yet. finish()
// ends every go: the refresh chain runs whatever was changed, so the marks show the grid as it is,
// and when nothing of the step could be made the hint says that the step no longer applies.
class StepOnGo {
 public:
  explicit StepOnGo(GuidedSolving& guide) : guide_(guide) {}
  // Deletes the candidate when it is still one; true when it was deleted.
  bool remove(const Candidate& e);
  // Places the digit through the cell's digit box when the cell and its houses still allow it;
  // true when it was placed.
  bool place(CellIndex c, int digit);
  // The changes made so far.
  int made() const { return made_; }
  void finish();

 private:
  GuidedSolving& guide_;
  int made_ = 0;
};

// "the step no longer applies" in the language in force: the hint after a go of which nothing
// could be made.
std::string stepNoLongerAppliesText(const GuidedSolving& guide);

// Called with each candidate a step has just deleted.
using DeletedCandidate = std::function<void(const Candidate&)>;

// On go: each planned candidate still present is deleted, its entry (when an entry is given)
// appended to the hint and whenDeleted (when given) called with it; stepFound is set, since the go
// ends the command whether or not anything was left to delete; then StepOnGo::finish(). Returns the
// number of candidates deleted.
int applyEliminations(GuidedSolving& guide, const CandidateList& plan, const EliminationEntry& entry,
                      const DeletedCandidate& whenDeleted = {});

// On go for a step that deletes one digit (the fish, the wings, simple colours): the hint
// becomes "deleted d from " (Italian "eliminato d from ") and names each deleted cell as
// "  rRcC , "; otherwise as applyEliminations.
int deleteDigit(GuidedSolving& guide, int digit, const CandidateList& plan, const DeletedCandidate& whenDeleted = {});

// On go for a step that places one digit: the hint becomes the words, then after each cell that
// takes the digit (StepOnGo::place passes by the others) it grows by the cell's entry and is written
// again, since each placement refreshes the grid and may run window events. The caller finishes
// `onGo`.
void placeDigits(GuidedSolving& guide, StepOnGo& onGo, const std::string& words, const std::vector<CellIndex>& cells,
                 int digit, const EliminationEntry& entry);

// Appends to the hint line.
void appendHint(GuidedSolving& guide, const std::string& text);

// One stage of an explanation: the text kept in explanationText and shown in the explanation
// window, then one wait, whose answer the caller may read from the light.
LightAnswer explainStage(GuidedSolving& guide, const std::string& text);
// The same stage for explainers that end when the step was abandoned during the wait (the puzzle
// was replaced or the program is ending): false then, so that nothing more is painted.
bool explainStageUnlessAbandoned(GuidedSolving& guide, const std::string& text);
// The end of every explanation: the window hidden and every box of the grid white.
void endExplanation(GuidedSolving& guide);

// "TECHNIQUE name  LEVEL n" (Italian "TECNICA name  LIVELLO n"): the title of an explanation.
std::string techniqueTitle(const GuidedSolving& guide, const std::string& name, int level);
// 1-based line numbers of 0-based lines, joined by the separator ("" runs them together).
std::string lineNumbers(const std::vector<int>& lines, const std::string& separator = "");

// An empty line at the end of the activity log; while the caller tag is empty the step counter
// follows it. The line has no snapshot, so the log's replay passes it by: the line of a step
// shown without one.
void addEmptyLogLine(MainWindowModel& main);

// The cells of a house in position order 0..8, by the house-kind text ("row", "column",
// "block"); empty for any other text.
std::vector<CellIndex> houseCells(const std::string& houseKind, int house);
// The 0-based house of that kind holding the cell, or -1 for an unknown kind.
int houseOfCell(const std::string& houseKind, CellIndex c);

}  // namespace nivora
