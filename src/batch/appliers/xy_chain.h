#pragma once
// Silent XY-chain (level 19): a chain of two-candidate cells whose two ends both see the start
// cell, one of them holding the start digit whichever way the chain goes; the start loses it.
#include "batch/silent_step.h"

namespace nivora {

void xychain(SilentStep& s);

}  // namespace nivora
