#pragma once
// Fixed maps between cells, houses and digit bits. Row, column and block of a cell are
// 1-based (as the texts print them); cells, houses and positions are 0-based.
#include <array>
#include <cstdint>

namespace nivora {

using CellIndex = int;  // 0..80, 9 * row + column; 81 = no cell
constexpr CellIndex noCell = 81;
constexpr int allDigits = 1022;  // bits 2^1 .. 2^9

// Slots of the houses in the 108-slot tables.
constexpr int rowSlot(int r) { return 81 + r; }
constexpr int columnSlot(int c) { return 90 + c; }
constexpr int blockSlot(int b) { return 99 + b; }

namespace detail {
constexpr std::array<std::array<std::uint8_t, 9>, 9> makeBlockCells() {
  std::array<std::array<std::uint8_t, 9>, 9> t{};
  for (int b = 0; b < 9; ++b)
    for (int k = 0; k < 9; ++k)
      t[b][k] = static_cast<std::uint8_t>(27 * (b / 3) + 3 * (b % 3) + 9 * (k / 3) + (k % 3));
  return t;
}
template <int Kind>
constexpr std::array<int, 82> makeCellHouse() {
  std::array<int, 82> t{};
  for (int c = 0; c < 81; ++c) {
    if constexpr (Kind == 0) t[c] = c / 9 + 1;
    if constexpr (Kind == 1) t[c] = c % 9 + 1;
    if constexpr (Kind == 2) t[c] = 3 * (c / 27) + (c % 9) / 3 + 1;
  }
  return t;
}
}  // namespace detail

// blockCells[b][k]: the cell at block position k (3 * row-in-block + column-in-block) of block b.
inline constexpr auto blockCells = detail::makeBlockCells();
// 1-based row, column and block of each cell; entry 81 is 0.
inline constexpr auto cellRow = detail::makeCellHouse<0>();
inline constexpr auto cellColumn = detail::makeCellHouse<1>();
inline constexpr auto cellBlock = detail::makeCellHouse<2>();
// digitBit[d] = 2^d for d = 1..9; digitBit[0] = 0, so an empty cell adds nothing to a union.
inline constexpr std::array<int, 10> digitBit{0, 2, 4, 8, 16, 32, 64, 128, 256, 512};

// The block position of a cell within its block.
constexpr int blockPosition(CellIndex c) { return 3 * ((c / 9) % 3) + (c % 3); }

// True when the mask holds exactly one digit.
constexpr bool isSingleDigit(int mask) { return mask > 0 && (mask & (mask - 1)) == 0 && (mask & allDigits) == mask; }

// The digit of a one-digit mask (0 for a mask that holds none or several digits).
int bitToDigit(int mask);

}  // namespace nivora
