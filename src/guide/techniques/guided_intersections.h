#pragma once
// Intersections as a guided step: a digit whose candidates in one house all lie where it crosses
// a second house is deleted from the rest of the second house; and its explanation.
namespace nivora {

class GuidedSolving;

void intersections(GuidedSolving& guide);
void explainIntersections(GuidedSolving& guide);

}  // namespace nivora
