#pragma once
// The guided chain steps: XY-chain (key "xychain"), loops ("links") and forcing chain ("xlinks").
// All three show a chain of nodes that starts from one assumed candidate and ends in a
// contradiction, delete the start candidate on go, and play the chain node by node when
// explained; one step and one explanation driven by a table of what differs.

namespace nivora {

class GuidedSolving;
struct ChainTables;

void guidedXYChain(GuidedSolving& guide);
void guidedLoops(GuidedSolving& guide);
void guidedForcingChain(GuidedSolving& guide);

// The forcing-chain step over another net search, so that nets of any score can be handed to it:
// only a net of 1 to 19 cells is shown.
using ForcingNetSearch = void (*)(GuidedSolving&, ChainTables&);
void guidedForcingChainWith(GuidedSolving& guide, ForcingNetSearch search);

void explainXYChain(GuidedSolving& guide);
void explainLoops(GuidedSolving& guide);
void explainForcingChain(GuidedSolving& guide);

}  // namespace nivora
