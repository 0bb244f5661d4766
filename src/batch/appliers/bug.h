#pragma once
// Silent bivalue universal grave (level 18): every empty cell but one holds two candidates and
// that one holds three, so it takes the digit that would otherwise give the puzzle two solutions.
#include "batch/silent_step.h"

namespace nivora {

// Leaves stepFound as it was when nothing applies.
void bug(SilentStep& s);

}  // namespace nivora
