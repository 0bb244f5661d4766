#pragma once
// Silent jellyfish (level 12): a digit whose candidates in four rows lie in four columns goes
// from the other cells of those columns (or the same with rows and columns exchanged).
#include "batch/silent_step.h"

namespace nivora {

void findjellyfish(SilentStep& s);

}  // namespace nivora
