#include "guide/techniques/fish_pattern.h"

#include <algorithm>

#include "guide/guided_solving.h"
#include "guide/techniques/guided_deletions.h"

namespace nivora {

std::vector<CellIndex> FishPattern::intersections() const {
  std::vector<CellIndex> cells;
  for (std::size_t i = 0; i < bases.size(); ++i)
    for (std::size_t j = 0; j < covers.size(); ++j) cells.push_back(intersection(i, j));
  return cells;
}

std::vector<CellIndex> FishPattern::deletionSet(const GridState& g) const {
  std::vector<CellIndex> cells;
  for (const int cover : covers)
    for (int p = 0; p < 9; ++p) {
      if (std::find(bases.begin(), bases.end(), p) != bases.end()) continue;
      const CellIndex c = lineCell(!baseRows, cover, p);
      if (g.candidateMask[c] & digitBit[digit]) cells.push_back(c);
    }
  return cells;
}

bool isFishKind(const std::string& kind) { return kind == "row" || kind == "column"; }

FishPattern fishFromIntersections(const std::string& kind, int digit, const std::vector<int>& cells) {
  FishPattern p{kind == "row", digit, {}, {}};
  std::size_t n = 0;
  while (n * n < cells.size()) ++n;
  auto baseOf = [&](int c) { return p.baseRows ? cellRow[c] - 1 : cellColumn[c] - 1; };
  auto coverOf = [&](int c) { return p.baseRows ? cellColumn[c] - 1 : cellRow[c] - 1; };
  for (std::size_t i = 0; i < n; ++i) p.bases.push_back(baseOf(cells[i * n]));
  for (std::size_t j = 0; j < n; ++j) p.covers.push_back(coverOf(cells[j]));
  return p;
}

std::string baseWord(const GuidedSolving& guide, const FishPattern& p) {
  return p.baseRows ? guide.text("rows", "righe") : guide.text("columns", "colonne");
}

std::string coverWord(const GuidedSolving& guide, const FishPattern& p) {
  return p.baseRows ? guide.text("columns", "colonne") : guide.text("rows", "righe");
}

std::string fishHeader(const GuidedSolving& guide, const std::string& name, const FishPattern& p) {
  return name + guide.text(", number ", ", numero ") + std::to_string(p.digit) + guide.text(" in ", " nelle ") +
         baseWord(guide, p) + " " + lineNumbers(p.bases) + " " + coverWord(guide, p) + " " + lineNumbers(p.covers);
}

}  // namespace nivora
