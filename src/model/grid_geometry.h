#pragma once
// Where the boxes of the grid stand, in unscaled pixels of the window. The blocks are set apart by
// wider gaps between columns 2|3, 5|6 and rows 2|3, 5|6.
#include <array>

#include "grid/constant_tables.h"
#include "grid/grid_state.h"
#include "grid/house_geometry.h"

namespace nivora {

inline constexpr int cellSize = 41;
inline constexpr std::array<int, 9> columnLeft{24, 65, 106, 151, 192, 233, 278, 319, 360};
inline constexpr std::array<int, 9> rowTop{66, 107, 147, 192, 233, 274, 319, 360, 401};

constexpr int cellLeft(CellIndex c) { return columnLeft[columnOf(c)]; }
constexpr int cellTop(CellIndex c) { return rowTop[rowOf(c)]; }

// Pencil-mark box of digit d: 11 x 13 pixels, in a 3 x 3 square `spacing` pixels apart (12 in the
// design, 13 after the restyle), 2 in from the corner.
inline constexpr int markWidth = 11;
inline constexpr int markHeight = 13;
inline constexpr int designMarkSpacing = 12;
inline constexpr int restyledMarkSpacing = 13;
constexpr int markOffsetX(int d, int spacing = designMarkSpacing) { return spacing * ((d - 1) % 3) + 2; }
constexpr int markOffsetY(int d, int spacing = designMarkSpacing) { return spacing * ((d - 1) / 3) + 2; }

// Digit palette: picture k (digit k, 0 clears) around the cell, clockwise from the top-left corner.
inline constexpr int paletteSize = 22;
struct PaletteOffset {
  int left;
  int top;
};
inline constexpr std::array<PaletteOffset, 10> paletteOffset{{
    {-23, -18},  // 0
    {-2, -24},   // 1
    {19, -24},   // 2
    {40, -18},   // 3
    {40, 3},     // 4
    {40, 24},    // 5
    {19, 36},    // 6
    {-2, 36},    // 7
    {-23, 24},   // 8
    {-23, 3},    // 9
}};

// Paint colours of the buttons colore_0 .. colore_8 (8 is the reset "X").
inline constexpr std::array<ColourValue, 9> paintButtonColour{0x00FFFF, 0x0080FF, 0x00FF00, 0xFFFF00, 0xFFFFFF,
                                                              0xFF8080, 0xFF00FF, 0x0000FF, 0xFFFFFF};
// The column of colour buttons beside the grid, top to bottom; button 8 stands beside the last.
inline constexpr std::array<int, 8> paintButtonOrder{3, 2, 0, 1, 5, 6, 7, 4};

}  // namespace nivora
