#pragma once
// The pieces a guided elimination step is made of, shared by the guided appliers and explainers:
// the pattern painted for the wait and whitened after it, the deletions planned on the grid as it
// was shown and made on go, the placements made on go, the hint entries, and the stages of an
// explanation.
//
// An applier plans its step in locals (the cells and digits it will delete), paints and shows it
// with showPattern(), returns on stop, and on go writes its action words and calls
// applyEliminations(). Because the plan is made before the wait and each candidate is tested again
// at the moment of deletion, a change made during the wait (a palette pick, a nested step) never
// puts a candidate back.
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

// Called with each candidate a step has just deleted.
using DeletedCandidate = std::function<void(const Candidate&)>;

// On go: each planned candidate still present is deleted, its entry (when an entry is given)
// appended to the hint, whenDeleted (when given) called with it, and stepFound set; the refresh
// chain runs once when anything was deleted. Returns the number of candidates deleted.
int applyEliminations(GuidedSolving& guide, const CandidateList& plan, const EliminationEntry& entry,
                      const DeletedCandidate& whenDeleted = {});

// On go for a step that deletes one digit (the fish, the wings, simple colours): the hint
// becomes "deleted d from " (Italian "eliminato d from ") and names each deleted cell as
// "  rRcC , "; otherwise as applyEliminations.
int deleteDigit(GuidedSolving& guide, int digit, const CandidateList& plan, const DeletedCandidate& whenDeleted = {});

// On go for a step that places one digit: the hint becomes the words, then after each cell that
// takes the digit (one already holding a digit is passed by) it grows by the cell's entry and is
// written again, since each placement refreshes the grid and may run window events.
void placeDigits(GuidedSolving& guide, const std::string& words, const std::vector<CellIndex>& cells, int digit,
                 const EliminationEntry& entry);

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
