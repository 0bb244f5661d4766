#pragma once
// Silent loop (level 20): a candidate that, taken as true, turns itself off through a chain of
// links is deleted. A loop step ends the mixed start mode a Nishio step began.
#include "batch/silent_step.h"

namespace nivora {

void links(SilentStep& s);

}  // namespace nivora
