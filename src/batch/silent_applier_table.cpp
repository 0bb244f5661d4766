#include "batch/silent_applier_table.h"

#include "batch/appliers/hidden_pair.h"
#include "batch/appliers/intersections.h"
#include "batch/appliers/naked_pair.h"

namespace nivora {

SilentApplierTable silentAppliers() {
  SilentApplierTable t;
  t.set(SilentTechnique::intersections, intersections);
  t.set(SilentTechnique::nakedpair, nakedpair);
  t.set(SilentTechnique::hiddenpair, hiddenpair);
  return t;
}

}  // namespace nivora
