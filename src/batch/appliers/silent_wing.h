#pragma once
// The step of an XY-wing (level 8) or XYZ-wing (level 9) that the wing finders report: the silent
// wing appliers fill a WingFinding and hand it to applySilentWing.
#include <string>

#include "batch/silent_step.h"
#include "finders/basic/elimination.h"

namespace nivora {

struct WingFinding {
  std::string englishHead;  // "XY-WING, number " ...
  std::string italianHead;  // "XY-WING, numero " ...
  int level = 8;
  std::string digits;  // the three digits of the StepLine, the one to delete last
  int z = 0;           // the digit to delete
  CellIndex pivot = 0, wing1 = 0, wing2 = 0;
  EliminationList removals;  // the cells that lose z, in the finder's entry order, each once
};

// Applies a wing the finder reported: sets stepFound, writes the StepLine and the DetailLine,
// removes z from the listed cells that still hold it, applies the level rule and refreshes.
void applySilentWing(SilentStep& s, const WingFinding& f);

}  // namespace nivora
