#pragma once
// Silent X-colours: both cases of a strong link of one digit are followed. Cells that see an ON
// cell of each case lose the digit and cells ON in both cases receive it (level 15); a case that
// puts two ON cells into one house is impossible, so the other case's start cell receives the
// digit (level 16).
#include "batch/silent_step.h"

namespace nivora {

// Leaves stepFound as it was when nothing applies.
void applyXColors(SilentStep& s);

}  // namespace nivora
