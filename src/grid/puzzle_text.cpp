/*
 * Converts between puzzle texts and digit arrays and loads givens into the grid state. loadGivens
 * writes the values, the given texts and the filled count before refreshRebuild, since the rebuild
 * derives the candidates from cellValue.
 */
#include "grid/puzzle_text.h"

#include "grid/refresh_chain.h"

namespace nivora {

std::optional<Digits81> parsePuzzleText(std::string_view text) {
  if (text.size() != 81) return std::nullopt;
  Digits81 digits{};
  for (int c = 0; c < 81; ++c) {
    const char ch = text[c];
    // Both "." and "0" mean empty; any other character outside "1" to "9" rejects the whole text.
    if (ch == '.' || ch == '0') digits[c] = 0;
    else if (ch >= '1' && ch <= '9') digits[c] = ch - '0';
    else return std::nullopt;
  }
  return digits;
}

void setPuzzleCells(GridState& g, const Digits81& givens) {
  for (int c = 0; c < 81; ++c)
    g.puzzleCells[c] = givens[c] ? std::string(1, static_cast<char>('0' + givens[c])) : std::string();
}

void loadGivens(GridState& g, const Digits81& givens) {
  for (int c = 0; c < 81; ++c) setCellValue(g, c, givens[c]);
  setPuzzleCells(g, givens);
  g.filledCount = static_cast<std::uint8_t>(countFilled(g));
  refreshRebuild(g);
}

std::string gridText(const GridState& g) {
  std::string s(81, '.');
  for (int c = 0; c < 81; ++c)
    if (g.cellValue[c]) s[c] = static_cast<char>('0' + g.cellValue[c]);
  return s;
}

}  // namespace nivora
