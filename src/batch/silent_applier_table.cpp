#include "batch/silent_applier_table.h"

#include "batch/appliers/bug.h"
#include "batch/appliers/colors.h"
#include "batch/appliers/hidden_pair.h"
#include "batch/appliers/intersections.h"
#include "batch/appliers/naked_pair.h"
#include "batch/appliers/unique_rectangle.h"
#include "batch/appliers/x_colors.h"

namespace nivora {

SilentApplierTable silentAppliers() {
  SilentApplierTable t;
  t.set(SilentTechnique::intersections, intersections);
  t.set(SilentTechnique::nakedpair, nakedpair);
  t.set(SilentTechnique::hiddenpair, hiddenpair);
  t.set(SilentTechnique::bug, bug);
  t.set(SilentTechnique::ur, ur);
  t.set(SilentTechnique::colors, colors);
  t.set(SilentTechnique::applyXColors, applyXColors);
  return t;
}

}  // namespace nivora
