#pragma once
// Guided X-wing (level 10), swordfish (11) and jellyfish (12): the appliers of the step engine and
// the technique commands, and their explainers.
namespace nivora {

class GuidedSolving;

void guidedXWing(GuidedSolving& guide);
void guidedSwordfish(GuidedSolving& guide);
void guidedJellyfish(GuidedSolving& guide);

void explainXWing(GuidedSolving& guide);
void explainSwordfish(GuidedSolving& guide);
void explainJellyfish(GuidedSolving& guide);

}  // namespace nivora
