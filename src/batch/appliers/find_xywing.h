#pragma once
// Silent XY-wing (level 8): a pivot with candidates x and y sees a wing with x and z and a wing
// with y and z, so z goes from the cells that see both wings.
#include "batch/silent_step.h"

namespace nivora {

void findxywing(SilentStep& s);

}  // namespace nivora
