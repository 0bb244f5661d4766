#pragma once
// The step of an X-wing (level 10), swordfish (11) or jellyfish (12) that the fish finders report:
// the silent fish appliers fill a FishFinding and hand it to applySilentFish.
#include <initializer_list>
#include <string>

#include "batch/silent_step.h"
#include "finders/basic/elimination.h"

namespace nivora {

struct FishFinding {
  std::string englishHead;    // "X-WING, number " ...
  std::string italianHead;    // "X-WING, numero " ...
  std::string italianDetail;  // the Italian DetailLine head up to the digit
  int level = 10;
  std::string kind;  // "row" (base lines are rows), "column"; anything else: nothing found
  int digit = 0;
  std::string baseNumbers;   // the base lines, 1-based, in the finder's order, e.g. "37"
  std::string coverNumbers;  // the cover lines, likewise
  EliminationList removals;  // the digit's cells on the cover lines outside the base lines, in cover order
};

// Clears stepFound, then removes the fish digit from the listed cells, writing the step's lines
// before the first removal; nothing is written when there is nothing to remove. Sets stepFound
// when it changed the grid.
void applySilentFish(SilentStep& s, const FishFinding& f);

// The 1-based numbers of 0-based lines, one character each.
std::string lineNumbers(std::initializer_list<int> lines);

}  // namespace nivora
