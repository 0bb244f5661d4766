#pragma once
// Silent intersections (level 3): the candidates of a digit within one house all lie where it
// meets a second house, so the digit goes from the rest of the second house.
#include "batch/silent_step.h"

namespace nivora {

void intersections(SilentStep& s);

}  // namespace nivora
