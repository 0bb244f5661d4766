/*
 * Shared pieces of the guided steps: the go part that deletes one digit from listed cells while
 * naming each in the hint, a technique title, and a list of 1-based line numbers.
 */
#include "guide/techniques/guided_deletions.h"

#include "guide/guided_solving.h"

namespace nivora {

void deleteDigitFromCells(GuidedSolving& guide, int digit, const std::vector<CellIndex>& cells,
                          const std::function<void(CellIndex)>& whitenDeleted) {
  std::string hint = guide.text("deleted ", "eliminato ") + std::to_string(digit) + " from ";
  for (const CellIndex c : cells) {
    if (!guide.deleteCandidate(c, digit)) continue;
    hint += "  " + cellLabel(c) + " , ";
    whitenDeleted(c);
  }
  guide.writeHint(hint);
  // The refresh runs once, after every listed cell has been tried, not once per deleted candidate.
  guide.refreshAfterDeletions();
}

std::string techniqueTitle(const GuidedSolving& guide, const std::string& name, int level) {
  return guide.text("TECHNIQUE ", "TECNICA ") + name + guide.text("  LEVEL ", "  LIVELLO ") + std::to_string(level);
}

std::string lineNumbers(const std::vector<int>& lines, const std::string& separator) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += separator;
    // Lines are kept 0-based and shown 1-based, so {0, 4} with separator ", " gives "1, 5".
    out += std::to_string(lines[i] + 1);
  }
  return out;
}

}  // namespace nivora
