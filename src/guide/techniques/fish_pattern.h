#pragma once
// The texts of a guided X-wing, swordfish or jellyfish, and the fish back from the step fields
// that keep it between the applier and its explainer.
#include <string>
#include <vector>

#include "finders/basic/fish_finding.h"

namespace nivora {

class GuidedSolving;

// "row" and "column" are the kinds of a reported fish as the step fields keep them.
bool isFishKind(const std::string& kind);
// The kind a fish is kept under: "row" for base rows, "column" for base columns.
std::string fishKindText(const FishFinding& f);

// The fish back from its kind, digit and n x n intersections (base line by base line), as the
// explainers recover it from the step fields. Its eliminations stay empty: an explanation reads
// them from the grid as it stands at each stage (fishEliminations).
FishFinding fishFromIntersections(const std::string& kind, int digit, const std::vector<int>& cells);

// The hint header: name, ", number d in rows 147 columns 258" (Italian ", numero d nelle righe 147
// colonne 258"), the words swapped for base columns.
std::string fishHeader(const GuidedSolving& guide, const std::string& name, const FishFinding& f);

// The plural words of the base lines and of the cover lines in the language in force, unpadded.
std::string baseWord(const GuidedSolving& guide, const FishFinding& f);
std::string coverWord(const GuidedSolving& guide, const FishFinding& f);

}  // namespace nivora
