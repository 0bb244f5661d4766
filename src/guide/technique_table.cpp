/*
 * Holds two fixed tables keyed by technique name: the step engine's appliers, in the order
 * findNextStep tries them after the singles, and the explainer of each key. Lookups scan a table
 * in order and compare the key exactly. The first match wins, except that applierFor can pass over
 * earlier matches by occurrence. Both tables are constexpr arrays of function pointers, so their
 * entries are fixed when the program is built.
 */
#include "guide/technique_table.h"

#include <array>

#include "guide/techniques/colour_explainer.h"
#include "guide/techniques/guided_bug.h"
#include "guide/techniques/guided_chains.h"
#include "guide/techniques/guided_colours.h"
#include "guide/techniques/guided_fish.h"
#include "guide/techniques/guided_intersections.h"
#include "guide/techniques/guided_nishio.h"
#include "guide/techniques/guided_pairs.h"
#include "guide/techniques/guided_subsets.h"
#include "guide/techniques/guided_unique_rectangle.h"
#include "guide/techniques/guided_wings.h"
#include "guide/techniques/singles_explainers.h"

namespace nivora {

namespace {

// Order matters here: the step engine writes each key in turn and stops at the first applier that
// finds a step or abandons it. "colors" appears twice, so applierFor("colors", 1) reaches
// applyXColors.
constexpr std::array<EngineApplier, 18> appliers{{
    {"intersections", intersections},
    {"nakedpair", nakedpair},
    {"hiddenpair", hiddenpair},
    {"findtriple", findtriple},
    {"findquad", findquad},
    {"findxywing", guidedXYWing},
    {"findxyzwing", guidedXYZWing},
    {"findxwing", guidedXWing},
    {"findswordfish", guidedSwordfish},
    {"findjellyfish", guidedJellyfish},
    {"colors", colors},        // simple colours
    {"colors", applyXColors},  // X-colours, under the key of simple colours
    {"ur", guidedUniqueRectangle},
    {"bug", guidedBug},
    {"xychain", guidedXYChain},
    {"links", guidedLoops},
    {"xlinks", guidedForcingChain},
    {"impossible", guidedNishio},
}};

// The four single keys have explainers but no applier in the table above. Both "colors" appliers
// share the one explainer, which picks its case from the step itself.
constexpr std::array<KeyExplainer, 21> explainers{{
    {"findSingleInBlock", explainSingleInBlock},
    {"findSingleInRow", explainSingleInRow},
    {"findSingleInColumn", explainSingleInColumn},
    {"findSingleInCell", explainSingleInCell},
    {"intersections", explainIntersections},
    {"nakedpair", explainNakedPair},
    {"hiddenpair", explainHiddenPair},
    {"findtriple", explainTriple},
    {"findquad", explainQuad},
    {"findxywing", explainXYWing},
    {"findxyzwing", explainXYZWing},
    {"findxwing", explainXWing},
    {"findswordfish", explainSwordfish},
    {"findjellyfish", explainJellyfish},
    {"colors", explainColors},
    {"impossible", explainNishio},
    {"xychain", explainXYChain},
    {"links", explainLoops},
    {"xlinks", explainForcingChain},
    {"ur", explainUniqueRectangle},
    {"bug", explainBug},
}};

}  // namespace

std::span<const EngineApplier> engineAppliers() { return appliers; }

GuidedProcedure applierFor(std::string_view key, int occurrence) {
  // occurrence counts down only on matching keys. With occurrence 1, the first "colors" turns it
  // from 1 to 0 and is passed over, and the second matches at 0 and is returned. A negative
  // occurrence never matches.
  for (const EngineApplier& a : appliers)
    if (key == a.key && occurrence-- == 0) return a.applier;
  // Also reached for an unknown key, or for an occurrence beyond the number of entries that share
  // the key.
  return nullptr;
}

std::span<const KeyExplainer> keyExplainers() { return explainers; }

GuidedProcedure explainerFor(std::string_view key) {
  for (const KeyExplainer& e : explainers)
    if (key == e.key) return e.explainer;
  // An empty or unknown key gets no explainer.
  return nullptr;
}

}  // namespace nivora
