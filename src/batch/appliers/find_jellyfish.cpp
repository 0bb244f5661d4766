#include "batch/appliers/find_jellyfish.h"

#include "batch/appliers/silent_fish.h"
#include "finders/basic/fish.h"

namespace nivora {

void findjellyfish(SilentStep& s) {
  s.g.stepFound = false;
  JellyfishResult r;
  searchJellyfish(s.g, r);
  if (r.kind != "row" && r.kind != "column") return;
  applySilentFish(s, FishFinding{"JELLYFISH, number ", "JELLYFISH, numero ", " * eliminato ", 12, r.kind, r.digit,
                                 lineNumbers({r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4}),
                                 lineNumbers({r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4}),
                                 jellyfishEliminations(s.g, r)});
}

}  // namespace nivora
