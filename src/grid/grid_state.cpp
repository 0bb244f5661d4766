/*
 * Small grid helpers: the digit of a one-digit mask, a cell's "r<row>c<column>" label,
 * range-checked digit writes and placements, and a fresh count of filled cells.
 */
#include "grid/grid_state.h"

#include <bit>
#include <cassert>
#include <stdexcept>

namespace nivora {

int bitToDigit(int mask) {
  if (!isSingleDigit(mask)) return 0;
  // Bit d stands for digit d, so the trailing zero count is the digit: a mask of 32 gives 5.
  return std::countr_zero(static_cast<unsigned>(mask));
}

std::string cellLabel(CellIndex c) {
  const char label[] = {'r', static_cast<char>('0' + cellRow[c]), 'c', static_cast<char>('0' + cellColumn[c])};
  return std::string(label, 4);
}

void setCellValue(GridState& g, CellIndex c, int digit) {
  if (digit < 0 || digit > 9 || c < 0 || c > 80) throw std::out_of_range("cell value out of range");
  g.cellValue[c] = digit;
}

void placeDigit(GridState& g, CellIndex c, int digit) {
  setCellValue(g, c, digit);
  g.candidateMask[c] = 0;
  ++g.filledCount;
}

int countFilled(const GridState& g) {
  int n = 0;
  for (int c = 0; c < 81; ++c) n += g.cellValue[c] != 0;
  return n;
}

}  // namespace nivora
