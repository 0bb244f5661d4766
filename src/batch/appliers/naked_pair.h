#pragma once
// Silent naked pair (level 4): two cells of one house hold the same two candidates and nothing
// else, so those digits go from the other cells of the house (and of the shared block).
#include "batch/silent_step.h"

namespace nivora {

void nakedpair(SilentStep& s);

}  // namespace nivora
