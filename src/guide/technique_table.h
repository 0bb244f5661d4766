#pragma once
// The guided techniques by key: the appliers the step engine tries after the singles, in its
// order, and the explainer of each key. A technique whose procedure is not built yet stands with
// none: the engine still writes its key, and the dispatcher runs nothing for it.
#include <span>
#include <string_view>

namespace nivora {

class GuidedSolving;

// A guided applier or explainer: no arguments but the guided-solving state it works on.
using GuidedProcedure = void (*)(GuidedSolving&);

struct EngineApplier {
  const char* key;
  GuidedProcedure applier;
};
// The eighteen appliers of the step engine, in the order it tries them.
std::span<const EngineApplier> engineAppliers();
// The applier listed under a key, or none; `occurrence` picks among entries that share a key
// (X-colours is the second "colors").
GuidedProcedure applierFor(std::string_view key, int occurrence = 0);

struct KeyExplainer {
  const char* key;
  GuidedProcedure explainer;
};
// Every key that has an explainer, with it.
std::span<const KeyExplainer> keyExplainers();
// The explainer of a key (compared exactly), or none.
GuidedProcedure explainerFor(std::string_view key);

}  // namespace nivora
