#pragma once
// What "complete" means in every mode of the batch tool: a full grid that breaks no rule.
#include "grid/grid_state.h"

namespace nivora::batchtool {

// Every row, column and block of a full grid holds each digit once.
bool fullAndSound(const GridState& g);

}  // namespace nivora::batchtool
