#include "batch/appliers/find_triple.h"

#include "batch/appliers/silent_subset.h"
#include "finders/basic/subsets.h"

namespace nivora {

void findtriple(SilentStep& s) {
  s.g.stepFound = false;
  TripleResult r;  // house kind "" before the search
  searchTriple(s.g, r);
  applySilentSubset(
      s, SubsetFinding{3, r.houseKind, r.subsetKind, {r.digit1, r.digit2, r.digit3}, {r.cell1, r.cell2, r.cell3}});
}

}  // namespace nivora
