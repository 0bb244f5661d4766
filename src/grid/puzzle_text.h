#pragma once
// A puzzle as text: 81 characters in cell order, a digit for a given, "." or "0" for an empty cell.
#include <array>
#include <optional>
#include <string_view>

#include "grid/grid_state.h"

namespace nivora {

using Digits81 = std::array<int, 81>;

// The 81 digits of a puzzle text (0 for empty), or nothing when the text is not 81 cells of
// "1".."9", "." or "0".
std::optional<Digits81> parsePuzzleText(std::string_view text);

// Writes the givens into puzzleCells only, as a puzzle that enters is held before it is counted.
void setPuzzleCells(GridState& g, const Digits81& givens);

// Writes the givens into cellValue and puzzleCells, recounts filledCount and rebuilds the
// candidates (headless: no display).
void loadGivens(GridState& g, const Digits81& givens);

// The grid as 81 characters, "." for an empty cell.
std::string gridText(const GridState& g);

}  // namespace nivora
