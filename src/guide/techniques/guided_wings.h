#pragma once
// Guided XY-wing (level 8) and XYZ-wing (level 9): the appliers of the step engine and the
// technique commands, and their explainers.
namespace nivora {

class GuidedSolving;

void guidedXYWing(GuidedSolving& guide);
void guidedXYZWing(GuidedSolving& guide);

void explainXYWing(GuidedSolving& guide);
void explainXYZWing(GuidedSolving& guide);

}  // namespace nivora
