#include "batch/appliers/find_quad.h"

#include "batch/appliers/silent_subset.h"
#include "finders/basic/subsets.h"

namespace nivora {

void findquad(SilentStep& s) {
  s.g.stepFound = false;
  QuadResult r;  // house kind "" before the search
  searchQuad(s.g, r);
  applySilentSubset(s, SubsetFinding{4,
                                     r.houseKind,
                                     r.subsetKind,
                                     {r.digit1, r.digit2, r.digit3, r.digit4},
                                     {r.cell1, r.cell2, r.cell3, r.cell4}});
}

}  // namespace nivora
