#pragma once
// The pieces a guided elimination step is made of, shared by the guided appliers and explainers:
// the pattern painted for the wait and whitened after it, the deletions planned on the grid as it
// was shown and made on go, and the stages of an explanation.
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

// The hint entry of one deleted candidate.
using EliminationEntry = std::function<std::string(const Candidate&)>;
// " r5c3 , ": the cell alone.
std::string cellEntry(const Candidate& e);
// "3 from r5c3 , ": the digit and the cell (the same text in both languages).
std::string digitFromCellEntry(const Candidate& e);

// On go: each planned candidate still present is deleted, its entry (when an entry is given)
// appended to the hint, and stepFound set; the refresh chain runs once when anything was deleted.
// Returns the number of candidates deleted.
int applyEliminations(GuidedSolving& guide, const CandidateList& plan, const EliminationEntry& entry);

// Appends to the hint line.
void appendHint(GuidedSolving& guide, const std::string& text);

// One stage of an explanation: the text kept in explanationText and shown in the explanation
// window, then one wait, whose answer the caller may read from the light.
LightAnswer explainStage(GuidedSolving& guide, const std::string& text);
// The end of every explanation: the window hidden and every box of the grid white.
void endExplanation(GuidedSolving& guide);

// The cells of a house in position order 0..8, by the house-kind text ("row", "column",
// "block"); empty for any other text.
std::vector<CellIndex> houseCells(const std::string& houseKind, int house);
// The 0-based house of that kind holding the cell, or -1 for an unknown kind.
int houseOfCell(const std::string& houseKind, CellIndex c);

}  // namespace nivora
