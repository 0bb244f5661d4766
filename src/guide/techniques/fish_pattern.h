#pragma once
// The pattern of a guided X-wing, swordfish or jellyfish: a digit, n base lines of one kind and the
// n cover lines of the other kind that hold all its candidates on them.
#include <string>
#include <vector>

#include "grid/grid_state.h"

namespace nivora {

class GuidedSolving;

struct FishPattern {
  bool baseRows = true;  // the base lines are rows (kind "row") or columns (kind "column")
  int digit = 0;
  std::vector<int> bases;   // 0-based, ascending
  std::vector<int> covers;  // 0-based, in the finder's order

  // The cell at position p of the line; rows when rowLine.
  static CellIndex lineCell(bool rowLine, int line, int p) { return rowLine ? 9 * line + p : 9 * p + line; }
  // Where base line i meets cover line j.
  CellIndex intersection(std::size_t i, std::size_t j) const { return lineCell(baseRows, bases[i], covers[j]); }
  // The n x n intersections, base line by base line.
  std::vector<CellIndex> intersections() const;
  // The cells of the cover lines outside the base lines that hold the digit now: cover line by
  // cover line, along each line.
  std::vector<CellIndex> deletionSet(const GridState& g) const;
};

// "row" and "column" are the kinds of a reported fish.
bool isFishKind(const std::string& kind);

// The pattern back from its kind, digit and n x n intersections (base line by base line), as the
// explainers recover it from the step fields.
FishPattern fishFromIntersections(const std::string& kind, int digit, const std::vector<int>& cells);

// The hint header: name, ", number d in rows 147 columns 258" (Italian ", numero d nelle righe 147
// colonne 258"), the words swapped for base columns.
std::string fishHeader(const GuidedSolving& guide, const std::string& name, const FishPattern& p);

// The plural words of the base lines and of the cover lines in the language in force, unpadded.
std::string baseWord(const GuidedSolving& guide, const FishPattern& p);
std::string coverWord(const GuidedSolving& guide, const FishPattern& p);

}  // namespace nivora
