#pragma once
// Silent Nishio chain (level 21): a candidate whose assumption, followed by singles, leaves a
// house without a place for a digit or a cell without candidates is deleted. From then on the
// loop search also starts from the other candidates of a link's cells.
#include "batch/silent_step.h"

namespace nivora {

void impossible(SilentStep& s);

}  // namespace nivora
