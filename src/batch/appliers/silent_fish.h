#pragma once
// The step of an X-wing (level 10), swordfish (11) or jellyfish (12): the silent fish appliers
// hand the finding and the texts of their technique to applySilentFish.
#include <string>

#include "batch/silent_step.h"
#include "finders/basic/fish_finding.h"

namespace nivora {

struct FishTexts {
  std::string englishHead;    // "X-WING, number " ...
  std::string italianHead;    // "X-WING, numero " ...
  std::string italianDetail;  // the Italian DetailLine head up to the digit
  int level = 10;
};

// Clears stepFound, then removes the fish digit from the finding's cells that still hold it,
// writing the step's lines before the first removal; nothing is written when there is nothing to
// remove. Sets stepFound when it changed the grid.
void applySilentFish(SilentStep& s, const FishTexts& texts, const FishFinding& f);

}  // namespace nivora
