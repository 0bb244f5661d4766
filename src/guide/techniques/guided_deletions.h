#pragma once
// Pieces that the guided appliers and explainers of the fish and the wings share: the go part of a
// step that deletes one digit from a list of cells, naming each cell in the hint, and the texts
// that several explanations build alike.
#include <functional>
#include <string>
#include <vector>

#include "grid/grid_state.h"

namespace nivora {

class GuidedSolving;

// The go part of a deleting step: the hint becomes "deleted d from " (Italian "eliminato d from "),
// each listed cell that still holds the digit loses it, is named as "  rRcC , " and is handed to
// whitenDeleted; then the candidate refresh runs.
void deleteDigitFromCells(GuidedSolving& guide, int digit, const std::vector<CellIndex>& cells,
                          const std::function<void(CellIndex)>& whitenDeleted);

// "TECHNIQUE name  LEVEL n" (Italian "TECNICA name  LIVELLO n").
std::string techniqueTitle(const GuidedSolving& guide, const std::string& name, int level);

// 1-based line numbers of 0-based lines, joined by the separator ("" runs them together).
std::string lineNumbers(const std::vector<int>& lines, const std::string& separator = "");

}  // namespace nivora
