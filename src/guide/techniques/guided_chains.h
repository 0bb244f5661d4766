#pragma once
// The guided chain steps: XY-chain (key "xychain"), loops ("links") and forcing chain ("xlinks").
// All three show a chain of nodes that starts from one assumed candidate and ends in a
// contradiction, delete the start candidate on go, and play the chain node by node when
// explained; one step and one explanation driven by a table of what differs.

namespace nivora {

class GuidedSolving;

void guidedXYChain(GuidedSolving& guide);
void guidedLoops(GuidedSolving& guide);
void guidedForcingChain(GuidedSolving& guide);

void explainXYChain(GuidedSolving& guide);
void explainLoops(GuidedSolving& guide);
void explainForcingChain(GuidedSolving& guide);

}  // namespace nivora
