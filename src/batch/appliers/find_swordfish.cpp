#include "batch/appliers/find_swordfish.h"

#include "batch/appliers/silent_fish.h"
#include "finders/basic/fish.h"

namespace nivora {

void findswordfish(SilentStep& s) {
  s.g.stepFound = false;
  SwordfishResult r;
  searchSwordfish(s.g, r);
  if (r.kind != "row" && r.kind != "column") return;
  applySilentFish(s,
                  FishFinding{"SWORDFISH, number ", "SWORDFISH, numero ", " * eliminato ", 11, r.kind, r.digit,
                              lineNumbers({r.baseLine1, r.baseLine2, r.baseLine3}),
                              lineNumbers({r.coverLine1, r.coverLine2, r.coverLine3}), swordfishEliminations(s.g, r)});
}

}  // namespace nivora
