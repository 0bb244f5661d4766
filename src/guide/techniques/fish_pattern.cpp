/*
 * Converts a fish between its finding and the kind text and intersection list kept in the step
 * fields, and builds the bilingual hint header from the base and cover words and line numbers.
 */
#include "guide/techniques/fish_pattern.h"

#include "guide/elimination_step.h"

namespace nivora {

bool isFishKind(const std::string& kind) { return kind == "row" || kind == "column"; }

std::string fishKindText(const FishFinding& f) { return f.baseKind == HouseKind::row ? "row" : "column"; }

FishFinding fishFromIntersections(const std::string& kind, int digit, const std::vector<int>& cells) {
  FishFinding f{kind == "row" ? HouseKind::row : HouseKind::column, digit, {}, {}, {}};
  std::size_t n = 0;
  while (n * n < cells.size()) ++n;
  for (std::size_t i = 0; i < n; ++i) f.baseLines.push_back(houseOf(f.baseKind, cells[i * n]));
  for (std::size_t j = 0; j < n; ++j) f.coverLines.push_back(houseOf(coverKind(f), cells[j]));
  return f;
}

std::string baseWord(const GuidedSolving& guide, const FishFinding& f) {
  return f.baseKind == HouseKind::row ? guide.text("rows", "righe") : guide.text("columns", "colonne");
}

std::string coverWord(const GuidedSolving& guide, const FishFinding& f) {
  return f.baseKind == HouseKind::row ? guide.text("columns", "colonne") : guide.text("rows", "righe");
}

std::string fishHeader(const GuidedSolving& guide, const std::string& name, const FishFinding& f) {
  return name + guide.text(", number ", ", numero ") + std::to_string(f.digit) + guide.text(" in ", " nelle ") +
         baseWord(guide, f) + " " + lineNumbers(f.baseLines) + " " + coverWord(guide, f) + " " +
         lineNumbers(f.coverLines);
}

}  // namespace nivora
