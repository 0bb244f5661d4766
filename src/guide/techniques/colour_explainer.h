#pragma once
// The explainer of the key "colors": the pending simple-colours or X-colours step explained stage
// by stage in the explanation window, each stage ending at the traffic light. Its colours are the
// pencil-mark boxes' own, which it also reads back when it marks the houses a group cell rules out.

namespace nivora {

class GuidedSolving;

// Chooses the case by the step's colourResult: 1, 2 simple colours (eliminations, contradiction),
// 3 X-colours eliminations, 4 and 5 X-colours contradiction (start 1, start 2 false).
void explainColors(GuidedSolving& guide);

}  // namespace nivora
