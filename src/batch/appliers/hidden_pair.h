#pragma once
// Silent hidden pair (level 5): two digits are candidates in the same two cells of a house and
// nowhere else in it, so those cells keep only these two digits.
#include "batch/silent_step.h"

namespace nivora {

void hiddenpair(SilentStep& s);

}  // namespace nivora
