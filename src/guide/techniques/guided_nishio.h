#pragma once
// The guided Nishio chain (key "impossible"): an assumed digit whose forced singles end in a
// contradiction. The explanation plays the assumption and the singles into the grid itself, stage
// by stage, and puts the grid back exactly as it found it.

namespace nivora {

class GuidedSolving;

void guidedNishio(GuidedSolving& guide);
void explainNishio(GuidedSolving& guide);

}  // namespace nivora
