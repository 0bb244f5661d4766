/*
 * Clears stepFound and hands any X-wing finding, with its texts and level 10, to applySilentFish,
 * which sets the flag on a change.
 */
#include "batch/appliers/find_xwing.h"

#include "batch/appliers/silent_fish.h"

namespace nivora {

void findxwing(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<FishFinding> f = xWingFinding(s.g))
    applySilentFish(s, {"X-WING, number ", "X-WING, numero ", " *`eliminato ", 10}, *f);
}

}  // namespace nivora
