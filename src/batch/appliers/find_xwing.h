#pragma once
// Silent X-wing (level 10): a digit whose candidates in two rows lie in the same two columns
// goes from the other cells of those columns (or the same with rows and columns exchanged).
#include "batch/silent_step.h"

namespace nivora {

void findxwing(SilentStep& s);

}  // namespace nivora
