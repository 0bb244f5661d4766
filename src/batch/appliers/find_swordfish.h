#pragma once
// Silent swordfish (level 11): a digit whose candidates in three rows lie in three columns
// goes from the other cells of those columns (or the same with rows and columns exchanged).
#include "batch/silent_step.h"

namespace nivora {

void findswordfish(SilentStep& s);

}  // namespace nivora
