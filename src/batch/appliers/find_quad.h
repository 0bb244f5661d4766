#pragma once
// Silent quads (level 7): the first naked or hidden quad the quad finder reports that deletes a
// candidate.
#include "batch/silent_step.h"

namespace nivora {

void findquad(SilentStep& s);

}  // namespace nivora
