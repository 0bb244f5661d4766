#include "batch/appliers/find_xyzwing.h"

#include "batch/appliers/silent_wing.h"
#include "finders/basic/wings.h"

namespace nivora {

// The finder clears stepFound; a wing it reports always removes something.
void findxyzwing(SilentStep& s) {
  XYZWingResult r;  // kind "" before the search
  searchXYZWing(s.g, r);
  if (r.kind.empty() || r.wingDigits.size() != 3) return;
  applySilentWing(s, WingFinding{"XYZ-WING, number ", "XYZ-WING, numero ", 9, r.wingDigits, r.wingDigits[2] - '0',
                                 r.pivotCell, r.wingCell1, r.wingCell2, xyzWingEliminations(s.g, r)});
}

}  // namespace nivora
