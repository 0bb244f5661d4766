#pragma once
// Silent triples (level 6): the first naked or hidden triple the triple finder reports that
// deletes a candidate.
#include "batch/silent_step.h"

namespace nivora {

void findtriple(SilentStep& s);

}  // namespace nivora
