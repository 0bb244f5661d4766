/*
 * Builds and applies a guided elimination step. A StepPattern collects boxes that showPattern
 * paints before the wait and sets back to colourNormal after it, whatever the answer. StepOnGo
 * rechecks each deletion or placement at go and counts those that still hold. applyEliminations
 * and placeDigits drive it and grow the hint, and finish() runs the refresh chain. The remaining
 * helpers format hint entries, run explanation stages, and map house-kind texts to cells.
 */
#include "guide/elimination_step.h"

#include "grid/house_geometry.h"
#include "model/main_window_model.h"

namespace nivora {

void paintCandidate(MainWindowModel& main, CellIndex c, int digit, ColourValue colour) {
  // candidateBox(c, digit) gives the box index, so each digit of a cell has its own candidate box.
  main.setBoxBackColour(BoxKind::candidate, candidateBox(c, digit), colour);
}

void paintCandidates(MainWindowModel& main, const std::vector<CellIndex>& cells, int digit, ColourValue colour) {
  for (const CellIndex c : cells) paintCandidate(main, c, digit, colour);
}

void paintBackground(MainWindowModel& main, CellIndex c, ColourValue colour) {
  main.setBoxBackColour(BoxKind::Text2, c, colour);
}

StepPattern& StepPattern::candidate(CellIndex c, int digit, ColourValue colour) {
  boxes_.push_back({BoxKind::candidate, candidateBox(c, digit), colour});
  return *this;
}

StepPattern& StepPattern::background(CellIndex c, ColourValue colour) {
  boxes_.push_back({BoxKind::Text2, c, colour});
  return *this;
}

StepPattern& StepPattern::digitBox(CellIndex c, ColourValue colour) {
  boxes_.push_back({BoxKind::Text1, c, colour});
  return *this;
}

LightAnswer showPattern(GuidedSolving& guide, const StepPattern& pattern, const std::string& hintHeader,
                        const std::string& stepDigits) {
  MainWindowModel& main = guide.main();
  // Boxes are painted in pattern order; the loop after the wait walks the same list, so on stop
  // too nothing stays coloured.
  for (const PaintedBox& b : pattern.boxes()) main.setBoxBackColour(b.kind, b.index, b.colour);
  const LightAnswer answer = guide.showStep(hintHeader, stepDigits);
  for (const PaintedBox& b : pattern.boxes()) main.setBoxBackColour(b.kind, b.index, colourNormal);
  return answer;
}

std::string cellEntry(const Candidate& e) { return " " + cellLabel(e.cell) + " , "; }

std::string wideCellEntry(const Candidate& e) { return "  " + cellLabel(e.cell) + " , "; }

std::string narrowCellEntry(const Candidate& e) { return " " + cellLabel(e.cell) + ", "; }

std::string digitFromCellEntry(const Candidate& e) {
  return std::to_string(e.digit) + " from " + cellLabel(e.cell) + " , ";
}

void appendHint(GuidedSolving& guide, const std::string& text) {
  guide.writeHint(guide.main().control("txthint").text + text);
}

bool StepOnGo::remove(const Candidate& e) {
  // A candidate removed during the wait makes deleteCandidate return false, so it is neither
  // counted nor named in the hint.
  if (!guide_.deleteCandidate(e.cell, e.digit)) return false;
  ++made_;
  return true;
}

bool StepOnGo::place(CellIndex c, int digit) {
  const GridState& g = guide_.grid();
  // The cell and its peers are checked again at go: a cell filled during the wait, or a peer
  // already holding the digit, refuses the placement.
  if (g.cellValue[c] != 0) return false;
  for (const CellIndex p : peers(c))
    if (g.cellValue[p] == digit) return false;
  if (!guide_.placeDigit(c, digit)) return false;
  ++made_;
  return true;
}

void StepOnGo::finish() {
  guide_.refreshAfterDeletions();
  // made_ is still zero only when every planned change had already become void; the hint is then
  // replaced, not appended.
  if (made_ == 0) guide_.writeHint(stepNoLongerAppliesText(guide_));
}

std::string stepNoLongerAppliesText(const GuidedSolving& guide) {
  return guide.text("the step no longer applies", "il passo non è più applicabile");
}

int applyEliminations(GuidedSolving& guide, const CandidateList& plan, const EliminationEntry& entry,
                      const DeletedCandidate& whenDeleted) {
  StepOnGo onGo(guide);
  std::string entries;
  for (const Candidate& e : plan) {
    // Entries and whenDeleted are run only for candidates actually deleted, in plan order, which
    // sets the order of the hint entries.
    if (!onGo.remove(e)) continue;
    if (entry) entries += entry(e);
    if (whenDeleted) whenDeleted(e);
  }
  // The entries go into the hint in one write; with nothing deleted the hint keeps the action
  // words written before.
  if (!entries.empty()) appendHint(guide, entries);
  // Set even when nothing was deleted, so the go still ends the search for a step.
  guide.grid().stepFound = true;
  onGo.finish();
  return onGo.made();
}

int deleteDigit(GuidedSolving& guide, int digit, const CandidateList& plan, const DeletedCandidate& whenDeleted) {
  guide.writeHint(guide.text("deleted ", "eliminato ") + std::to_string(digit) + " from ");
  return applyEliminations(guide, plan, wideCellEntry, whenDeleted);
}

void placeDigits(GuidedSolving& guide, StepOnGo& onGo, const std::string& words, const std::vector<CellIndex>& cells,
                 int digit, const EliminationEntry& entry) {
  std::string hint = words;
  guide.writeHint(hint);
  for (const CellIndex c : cells) {
    if (!onGo.place(c, digit)) continue;
    // The hint is rewritten after each placement, because a placement may run window events that
    // change txthint.
    hint += entry({c, digit});
    guide.writeHint(hint);
  }
}

LightAnswer explainStage(GuidedSolving& guide, const std::string& text) {
  guide.step().explanationText = text;
  guide.showExplanation(text);
  return guide.waitAtLight();
}

bool explainStageUnlessAbandoned(GuidedSolving& guide, const std::string& text) {
  explainStage(guide, text);
  // The wait's answer is not read here; only abandonment makes this return false.
  return !guide.stepAbandoned();
}

void endExplanation(GuidedSolving& guide) {
  guide.hideExplanation();
  guide.main().resetCellColours();
}

std::string techniqueTitle(const GuidedSolving& guide, const std::string& name, int level) {
  return guide.text("TECHNIQUE ", "TECNICA ") + name + guide.text("  LEVEL ", "  LIVELLO ") + std::to_string(level);
}

std::string lineNumbers(const std::vector<int>& lines, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += separator;
    // Each 0-based line is shown 1-based: lines {0, 4} with separator ", " give "1, 5".
    out += std::to_string(lines[i] + 1);
  }
  return out;
}

void addEmptyLogLine(MainWindowModel& main) {
  GradingState& grading = main.session.grading;
  grading.log.appendLine("");
  // The counter moves only when CallingRoutine is empty; a tagged caller adds the line without
  // counting a step.
  if (main.context().CallingRoutine.empty()) ++grading.stepCounter;
}

namespace {

// The kind named by a house-kind text, or -1.
int kindNamed(const std::string& text) {
  // The match is exact and case-sensitive, so "Row" or "rows" gives -1.
  for (const HouseKind kind : houseKinds)
    if (text == (kind == HouseKind::row ? "row" : kind == HouseKind::column ? "column" : "block"))
      return kindIndex(kind);
  return -1;
}

}  // namespace

std::vector<CellIndex> houseCells(const std::string& houseKind, int house) {
  const int kind = kindNamed(houseKind);
  std::vector<CellIndex> cells;
  // An unknown kind, or a house outside 0..8, gives an empty list.
  if (kind < 0 || house < 0 || house > 8) return cells;
  for (int p = 0; p < 9; ++p) cells.push_back(houseCell(houseKinds[static_cast<std::size_t>(kind)], house, p));
  return cells;
}

int houseOfCell(const std::string& houseKind, CellIndex c) {
  const int kind = kindNamed(houseKind);
  // An unknown kind gives -1 without calling houseOf.
  return kind < 0 ? -1 : houseOf(houseKinds[static_cast<std::size_t>(kind)], c);
}

}  // namespace nivora
