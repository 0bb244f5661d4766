#pragma once
// Silent XYZ-wing (level 9): a pivot with candidates x, y and z sees a wing with x and z and a
// wing with y and z, so z goes from the cells that see the pivot and both wings.
#include "batch/silent_step.h"

namespace nivora {

void findxyzwing(SilentStep& s);

}  // namespace nivora
