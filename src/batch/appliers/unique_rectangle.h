#pragma once
// Silent unique rectangle (level 17): four cells over two blocks that could swap a pair of digits
// would give the puzzle a second solution. Type 1: three corners hold only the pair, so the pair
// leaves the fourth. Type 2: the two corners with more than the pair share one extra digit, which
// leaves every cell that sees both of them.
#include "batch/silent_step.h"

namespace nivora {

// A rectangle whose deletions would empty a cell (it only arises when the puzzle has more than
// one solution) is not applied.
void ur(SilentStep& s);

}  // namespace nivora
