#pragma once
// The one grid state of a run: cell digits, givens, the unique solution, candidates and the
// tables derived from them. Readers and writers use the members directly; whoever changes
// cellValue or candidateMask runs the refresh chain before the next reader.
#include <array>
#include <cstdint>
#include <string>

#include "grid/constant_tables.h"
#include "grid/language.h"

namespace nivora {

// A colour as 0x00BBGGRR, or a system colour 0x80000000 + index.
using ColourValue = std::uint32_t;

// Texts of positions of one digit in one house, indexed [digit 0..9][house 0..9].
using PositionTable = std::array<std::array<std::string, 10>, 10>;
// The same positions as bit sets (bit p = position p), kept beside the texts for speed.
using PositionMaskTable = std::array<std::array<std::uint16_t, 10>, 10>;

struct GridState {
  std::array<std::int32_t, 82> cellValue{};   // 0 empty, 1..9; entry 81 never written
  std::array<std::string, 82> puzzleCells{};  // the givens: "1".."9" or ""
  std::array<char, 82> solutionDigit{};       // '1'..'9' after a count of one; '\0' unknown
  std::uint8_t filledCount = 0;
  std::array<std::int32_t, 108> candidateMask{};  // 0..80 cells; 81..107 contradiction scratch
  std::array<std::int32_t, 108> exclusionMask{};  // 0..80 cells; 81+r, 90+c, 99+b houses
  std::array<std::string, 82> candidateText{};
  PositionTable rowPositions{};
  PositionTable columnPositions{};
  PositionTable blockPositions{};
  PositionMaskTable rowPositionMask{};
  PositionMaskTable columnPositionMask{};
  PositionMaskTable blockPositionMask{};
  bool stepFound = false;
  bool mixedStarts = false;  // mode flag of the loop search, carried by every snapshot

  Language language = english;

  // Resets every member to its start value (no puzzle).
  void reset() { *this = GridState{}; }
};

// Colour constants of the display (0x00BBGGRR).
inline constexpr ColourValue colourNormal = 0xFFFFFF;
inline constexpr ColourValue colourYellow = 0x00FFFF;
inline constexpr ColourValue colourRed = 0x0000FF;
inline constexpr ColourValue colourWindowText = 0x80000008;
inline constexpr ColourValue colourGreen = 0x00FF00;
inline constexpr ColourValue colourBlue = 0xFFFF00;  // cyan, called blue in the texts
inline constexpr ColourValue colourMagenta = 0xFF00FF;

// "r<row>c<column>", 1-based.
std::string cellLabel(CellIndex c);

// Writes a digit into cellValue; the only digits a cell may hold are 0..9.
void setCellValue(GridState& g, CellIndex c, int digit);

// Places a digit as the solvers do: the value, an empty candidate mask, one more filled cell.
// The caller runs the placement form of the refresh chain.
void placeDigit(GridState& g, CellIndex c, int digit);

// The number of filled cells, counted afresh.
int countFilled(const GridState& g);

}  // namespace nivora
