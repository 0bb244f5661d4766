/*
 * Clears stepFound and hands any jellyfish finding, with its texts and level 12, to
 * applySilentFish, which sets the flag again only on a change.
 */
#include "batch/appliers/find_jellyfish.h"

#include "batch/appliers/silent_fish.h"

namespace nivora {

void findjellyfish(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<FishFinding> f = jellyfishFinding(s.g))
    applySilentFish(s, {"JELLYFISH, number ", "JELLYFISH, numero ", " * eliminato ", 12}, *f);
}

}  // namespace nivora
