#pragma once
// The step of an XY-wing (level 8) or XYZ-wing (level 9): the silent wing appliers hand the
// finding and the texts of their technique to applySilentWing.
#include <string>

#include "batch/silent_step.h"
#include "finders/basic/wing_finding.h"

namespace nivora {

struct WingTexts {
  std::string englishHead;  // "XY-WING, number " ...
  std::string italianHead;  // "XY-WING, numero " ...
  int level = 8;
};

// Sets stepFound, writes the StepLine and the DetailLine, removes z from the finding's cells,
// applies the level rule and refreshes.
void applySilentWing(SilentStep& s, const WingTexts& texts, const WingFinding& f);

}  // namespace nivora
