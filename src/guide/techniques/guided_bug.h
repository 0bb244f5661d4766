#pragma once
// The guided bivalue universal grave (key "bug"): the one cell with three candidates takes the
// digit without which the grid would be a deadly pattern.

namespace nivora {

class GuidedSolving;

void guidedBug(GuidedSolving& guide);
void explainBug(GuidedSolving& guide);

}  // namespace nivora
