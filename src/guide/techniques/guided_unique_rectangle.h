#pragma once
// The guided unique rectangle (key "ur"), types 1 and 2: shown at the traffic light, applied on
// go, explained on request.

namespace nivora {

class GuidedSolving;

void guidedUniqueRectangle(GuidedSolving& guide);
void explainUniqueRectangle(GuidedSolving& guide);

}  // namespace nivora
