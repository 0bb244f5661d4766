/*
 * Clears stepFound and hands any XYZ-wing finding, with its texts and level 9, to applySilentWing,
 * which sets the flag again.
 */
#include "batch/appliers/find_xyzwing.h"

#include "batch/appliers/silent_wing.h"

namespace nivora {

void findxyzwing(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<WingFinding> f = xyzWingFinding(s.g))
    applySilentWing(s, {"XYZ-WING, number ", "XYZ-WING, numero ", 9}, *f);
}

}  // namespace nivora
