#pragma once
// Silent forcing chain (level 21): a candidate whose assumption forces some candidate both ON and
// OFF through a net of fewer than 15 cells is deleted. A search without such a net still marks
// the puzzle as level 21, uncounted, and leaves the step to the Nishio applier.
#include "batch/silent_step.h"

namespace nivora {

void xlinks(SilentStep& s);

}  // namespace nivora
