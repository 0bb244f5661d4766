#pragma once
// Silent simple colours: the strong links of one digit split its cells into two colours. A cell
// that sees both colours loses the digit (level 13); two cells of one colour in a house make that
// colour false, so the digit goes into every cell of the other (level 14).
#include "batch/silent_step.h"

namespace nivora {

void colors(SilentStep& s);

}  // namespace nivora
