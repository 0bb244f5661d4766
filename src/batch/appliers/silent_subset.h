#pragma once
// The step of a naked or hidden triple (level 6) or quad (level 7): the silent triples and quads
// appliers hand the finding to applySilentSubset.
#include "batch/silent_step.h"
#include "finders/basic/subset_finding.h"

namespace nivora {

// Applies the finding: a hidden subset keeps only its digits in its cells; a naked subset deletes
// the finding's eliminations that the grid still holds, and writes nothing when there is none.
// Sets stepFound when it changed the grid.
void applySilentSubset(SilentStep& s, const SubsetFinding& f);

}  // namespace nivora
