#pragma once
// A grid header that reaches up into the model.
#include "model/main_window_model.h"
