#pragma once
// The texts the two colour appliers share: the lines listing a colour class and the entry of a
// changed cell.
#include <string>
#include <vector>

#include "grid/grid_state.h"

namespace nivora {

// " * color1 r1c2,r5c7," for class 1: every cell of the class, in the finder's order, each
// followed by a comma. The same in both languages.
inline std::string colourClassLine(int classNumber, const std::vector<CellIndex>& cells) {
  std::string line = " * color" + std::to_string(classNumber) + " ";
  for (CellIndex c : cells) line += cellLabel(c) + ",";
  return line;
}

// The entry of a cell that lost or received the digit: "  r1c2 , ".
inline std::string changedCellEntry(CellIndex c) { return "  " + cellLabel(c) + " , "; }

// The X-colours deletions have a blank less on each side: " r1c2, ".
inline std::string xColourDeletionEntry(CellIndex c) {
  std::string entry = " ";
  entry += cellLabel(c);
  entry += ", ";
  return entry;
}

}  // namespace nivora
