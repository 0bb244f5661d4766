#pragma once
// The guided colour steps, both under the technique key "colors": simple colours (a chain of
// conjugate pairs of one digit in two alternating colours) and X-colours (the two cases of one
// strong link). Each leaves its finder's report in the step fields for the colour explanation.

namespace nivora {

class GuidedSolving;

// Simple colours: type 1 deletes the digit from the cells that see both colours; type 2 writes it
// into every cell of the colour that does not clash.
void colors(GuidedSolving& guide);

// X-colours: deletes the digit from the cells that see both groups and writes it into the cells of
// both, after a second wait; or, when one start puts the digit twice into a house, writes it into
// the other start's cell. Writes no technique key of its own.
void applyXColors(GuidedSolving& guide);

}  // namespace nivora
