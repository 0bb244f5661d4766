#include "guide/elimination_step.h"

#include "grid/house_geometry.h"
#include "model/main_window_model.h"

namespace nivora {

StepPattern& StepPattern::candidate(CellIndex c, int digit, ColourValue colour) {
  boxes_.push_back({BoxKind::candidate, 10 * c + digit, colour});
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
  for (const PaintedBox& b : pattern.boxes()) main.setBoxBackColour(b.kind, b.index, b.colour);
  const LightAnswer answer = guide.showStep(hintHeader, stepDigits);
  for (const PaintedBox& b : pattern.boxes()) main.setBoxBackColour(b.kind, b.index, colourNormal);
  return answer;
}

std::string cellEntry(const Candidate& e) { return " " + cellLabel(e.cell) + " , "; }

std::string digitFromCellEntry(const Candidate& e) {
  return std::to_string(e.digit) + " from " + cellLabel(e.cell) + " , ";
}

void appendHint(GuidedSolving& guide, const std::string& text) {
  guide.writeHint(guide.main().control("txthint").text + text);
}

int applyEliminations(GuidedSolving& guide, const CandidateList& plan, const EliminationEntry& entry) {
  int deleted = 0;
  std::string entries;
  for (const Candidate& e : plan) {
    if (!guide.deleteCandidate(e.cell, e.digit)) continue;
    ++deleted;
    if (entry) entries += entry(e);
  }
  if (!entries.empty()) appendHint(guide, entries);
  if (deleted == 0) return 0;
  guide.grid().stepFound = true;
  guide.refreshAfterDeletions();
  return deleted;
}

LightAnswer explainStage(GuidedSolving& guide, const std::string& text) {
  guide.step().explanationText = text;
  guide.showExplanation(text);
  return guide.waitAtLight();
}

void endExplanation(GuidedSolving& guide) {
  guide.hideExplanation();
  guide.main().resetCellColours();
}

namespace {

// The kind named by a house-kind text, or -1.
int kindNamed(const std::string& text) {
  for (const HouseKind kind : houseKinds)
    if (text == (kind == HouseKind::row ? "row" : kind == HouseKind::column ? "column" : "block"))
      return kindIndex(kind);
  return -1;
}

}  // namespace

std::vector<CellIndex> houseCells(const std::string& houseKind, int house) {
  const int kind = kindNamed(houseKind);
  std::vector<CellIndex> cells;
  if (kind < 0 || house < 0 || house > 8) return cells;
  for (int p = 0; p < 9; ++p) cells.push_back(houseCell(houseKinds[static_cast<std::size_t>(kind)], house, p));
  return cells;
}

int houseOfCell(const std::string& houseKind, CellIndex c) {
  const int kind = kindNamed(houseKind);
  return kind < 0 ? -1 : houseOf(houseKinds[static_cast<std::size_t>(kind)], c);
}

}  // namespace nivora
