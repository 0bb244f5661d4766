#pragma once
// What one box of the grid shows: a digit box, a background box or a pencil-mark box.
#include <string>

#include "grid/grid_state.h"

namespace nivora {

enum class BoxKind { Text1, Text2, candidate };

// The pencil-mark box of a digit in a cell.
constexpr int candidateBox(CellIndex c, int digit) { return 10 * c + digit; }

struct BoxState {
  std::string text;
  ColourValue foreColour = colourWindowText;
  ColourValue backColour = colourNormal;
  bool visible = true;
};

}  // namespace nivora
