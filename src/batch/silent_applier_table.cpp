/*
 * Fills the applier table with one function per technique, each stored under the enum entry of the
 * same name. The order of the set calls does not matter: the solver walks entries() in the enum's
 * order. So intersections runs before nakedpair, and bug before findquad, whatever order the lines
 * here are in.
 */
#include "batch/silent_applier_table.h"

#include "batch/appliers/bug.h"
#include "batch/appliers/colors.h"
#include "batch/appliers/find_jellyfish.h"
#include "batch/appliers/find_quad.h"
#include "batch/appliers/find_swordfish.h"
#include "batch/appliers/find_triple.h"
#include "batch/appliers/find_xwing.h"
#include "batch/appliers/find_xywing.h"
#include "batch/appliers/find_xyzwing.h"
#include "batch/appliers/forcing_chain.h"
#include "batch/appliers/hidden_pair.h"
#include "batch/appliers/intersections.h"
#include "batch/appliers/loops.h"
#include "batch/appliers/naked_pair.h"
#include "batch/appliers/nishio.h"
#include "batch/appliers/unique_rectangle.h"
#include "batch/appliers/x_colors.h"
#include "batch/appliers/xy_chain.h"

namespace nivora {

SilentApplierTable silentAppliers() {
  SilentApplierTable t;
  // A technique given no set call keeps an empty function, and the solver passes over it.
  t.set(SilentTechnique::intersections, intersections);
  t.set(SilentTechnique::nakedpair, nakedpair);
  t.set(SilentTechnique::hiddenpair, hiddenpair);
  t.set(SilentTechnique::bug, bug);
  t.set(SilentTechnique::ur, ur);
  t.set(SilentTechnique::colors, colors);
  t.set(SilentTechnique::applyXColors, applyXColors);
  t.set(SilentTechnique::findtriple, findtriple);
  t.set(SilentTechnique::findquad, findquad);
  t.set(SilentTechnique::findxywing, findxywing);
  t.set(SilentTechnique::findxyzwing, findxyzwing);
  t.set(SilentTechnique::findxwing, findxwing);
  t.set(SilentTechnique::findswordfish, findswordfish);
  t.set(SilentTechnique::findjellyfish, findjellyfish);
  t.set(SilentTechnique::xychain, xychain);
  t.set(SilentTechnique::links, links);
  t.set(SilentTechnique::xlinks, xlinks);
  // impossible is also last in the enum, so it is tried only in a round where every other applier
  // found no step.
  t.set(SilentTechnique::impossible, impossible);
  return t;
}

}  // namespace nivora
