#pragma once
// Widgets may include Qt and every layer below them.
#include <QWidget>

#include "grid/grid_state.h"
#include "guide/guided_solving.h"
