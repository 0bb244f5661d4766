#pragma once
// Brings the derived tables of the grid state up to date after a change, always in this order:
// exclusion masks, [candidates rebuilt], pruning, [pencil marks], position tables.
#include "grid/grid_state.h"

namespace nivora {

class CandidateDisplay;

// The digits placed in every house and seen by every cell. The argument is ignored: every call
// recomputes all 108 masks.
void computeExclusionMasks(GridState& g, int changedCell = 0);
// Candidates from scratch: 0 for a filled cell, else every digit its houses do not hold.
void refreshcandidates(GridState& g);
// Removes the digits the houses hold and spells the candidates as text.
void pruneCandidates(GridState& g);
// The per-digit position texts of every row, column and block.
void buildPositionTables(GridState& g);

// The three forms of the chain; the display link runs only when a display is given.
void refreshRebuild(GridState& g, CandidateDisplay* display = nullptr);
void refreshAfterPlacement(GridState& g, CandidateDisplay* display = nullptr);
void refreshAfterElimination(GridState& g, CandidateDisplay* display = nullptr);

}  // namespace nivora
