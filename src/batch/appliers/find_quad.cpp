/*
 * Clears stepFound and hands any quad finding to applySilentSubset, which sets the flag again on a
 * change.
 */
#include "batch/appliers/find_quad.h"

#include "batch/appliers/silent_subset.h"

namespace nivora {

void findquad(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<SubsetFinding> f = quadFinding(s.g)) applySilentSubset(s, *f);
}

}  // namespace nivora
