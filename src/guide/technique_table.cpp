#include "guide/technique_table.h"

#include <array>

#include "guide/techniques/guided_bug.h"
#include "guide/techniques/guided_chains.h"
#include "guide/techniques/guided_fish.h"
#include "guide/techniques/guided_nishio.h"
#include "guide/techniques/guided_unique_rectangle.h"
#include "guide/techniques/guided_wings.h"
#include "guide/techniques/singles_explainers.h"

namespace nivora {

namespace {

// Later techniques replace their nullptr by their procedure.
constexpr std::array<EngineApplier, 18> appliers{{
    {"intersections", nullptr},
    {"nakedpair", nullptr},
    {"hiddenpair", nullptr},
    {"findtriple", nullptr},
    {"findquad", nullptr},
    {"findxywing", guidedXYWing},
    {"findxyzwing", guidedXYZWing},
    {"findxwing", guidedXWing},
    {"findswordfish", guidedSwordfish},
    {"findjellyfish", guidedJellyfish},
    {"colors", nullptr},  // simple colours
    {"colors", nullptr},  // X-colours, under the key of simple colours
    {"ur", guidedUniqueRectangle},
    {"bug", guidedBug},
    {"xychain", guidedXYChain},
    {"links", guidedLoops},
    {"xlinks", guidedForcingChain},
    {"impossible", guidedNishio},
}};

constexpr std::array<KeyExplainer, 21> explainers{{
    {"findSingleInBlock", explainSingleInBlock},
    {"findSingleInRow", explainSingleInRow},
    {"findSingleInColumn", explainSingleInColumn},
    {"findSingleInCell", explainSingleInCell},
    {"intersections", nullptr},
    {"nakedpair", nullptr},
    {"hiddenpair", nullptr},
    {"findtriple", nullptr},
    {"findquad", nullptr},
    {"findxywing", explainXYWing},
    {"findxyzwing", explainXYZWing},
    {"findxwing", explainXWing},
    {"findswordfish", explainSwordfish},
    {"findjellyfish", explainJellyfish},
    {"colors", nullptr},
    {"impossible", explainNishio},
    {"xychain", explainXYChain},
    {"links", explainLoops},
    {"xlinks", explainForcingChain},
    {"ur", explainUniqueRectangle},
    {"bug", explainBug},
}};

}  // namespace

std::span<const EngineApplier> engineAppliers() { return appliers; }

std::span<const KeyExplainer> keyExplainers() { return explainers; }

GuidedProcedure explainerFor(std::string_view key) {
  for (const KeyExplainer& e : explainers)
    if (key == e.key) return e.explainer;
  return nullptr;
}

}  // namespace nivora
