#include "batch/appliers/find_xwing.h"

#include "batch/appliers/silent_fish.h"
#include "finders/basic/xwing.h"

namespace nivora {

void findxwing(SilentStep& s) {
  s.g.stepFound = false;
  XWingResult r;
  searchXWing(s.g, r);
  if (r.kind != "row" && r.kind != "column") return;
  const std::string covers = r.coverText.size() == 2 ? lineNumbers({r.coverText[0] - '0', r.coverText[1] - '0'}) : "";
  // The Italian DetailLine of the X-wing has a backquote where the others have a blank.
  applySilentFish(s, FishFinding{"X-WING, number ", "X-WING, numero ", " *`eliminato ", 10, r.kind, r.digit,
                                 lineNumbers({r.baseLine1, r.baseLine2}), covers, xWingEliminations(s.g, r)});
}

}  // namespace nivora
