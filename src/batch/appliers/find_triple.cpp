/*
 * Clears stepFound and hands any triple finding to applySilentSubset, which sets the flag again on
 * a change and picks level 6.
 */
#include "batch/appliers/find_triple.h"

#include "batch/appliers/silent_subset.h"

namespace nivora {

void findtriple(SilentStep& s) {
  s.g.stepFound = false;
  if (const std::optional<SubsetFinding> f = tripleFinding(s.g)) applySilentSubset(s, *f);
}

}  // namespace nivora
