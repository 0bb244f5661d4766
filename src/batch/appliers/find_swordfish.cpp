/*
 * Clears stepFound and hands any swordfish finding, with its texts and level 11, to
 * applySilentFish, which sets the flag again only on a change.
 */
#include "batch/appliers/find_swordfish.h"

#include "batch/appliers/silent_fish.h"

namespace nivora {

void findswordfish(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<FishFinding> f = swordfishFinding(s.g))
    applySilentFish(s, {"SWORDFISH, number ", "SWORDFISH, numero ", " * eliminato ", 11}, *f);
}

}  // namespace nivora
