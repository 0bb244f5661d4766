#include "batch/appliers/find_xywing.h"

#include "batch/appliers/silent_wing.h"
#include "finders/basic/wings.h"

namespace nivora {

// The finder clears stepFound; a wing it reports always removes something.
void findxywing(SilentStep& s) {
  XYWingResult r;
  searchXYWing(s.g, r);
  if (r.kind.empty()) return;
  applySilentWing(s, WingFinding{"XY-WING, number ", "XY-WING, numero ", 8, r.pairDigits + std::to_string(r.wingDigit),
                                 r.wingDigit, r.pivotCell, r.wingCell1, r.wingCell2, xyWingEliminations(s.g, r)});
}

}  // namespace nivora
