/*
 * Clears stepFound and hands any XY-wing finding, with its texts and level 8, to applySilentWing,
 * which sets the flag again.
 */
#include "batch/appliers/find_xywing.h"

#include "batch/appliers/silent_wing.h"

namespace nivora {

void findxywing(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<WingFinding> f = xyWingFinding(s.g))
    applySilentWing(s, {"XY-WING, number ", "XY-WING, numero ", 8}, *f);
}

}  // namespace nivora
