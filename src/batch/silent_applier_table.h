#pragma once
// The silent appliers in the order the silent solver tries them (after the singles, which it
// applies itself). An entry without an applier is passed over.
#include <array>
#include <cstddef>
#include <functional>

#include "batch/silent_step.h"

namespace nivora {

// A silent applier: applies at most one step and sets stepFound when it did.
using SilentApplier = std::function<void(SilentStep&)>;

// The appliers in the solver's order (not the level order: the bivalue universal grave and the
// unique rectangle come before the quads).
enum class SilentTechnique : std::size_t {
  intersections,  // level 3
  nakedpair,      // 4
  hiddenpair,     // 5
  findtriple,     // 6
  bug,            // 18
  ur,             // 17
  findquad,       // 7
  findxywing,     // 8
  findxyzwing,    // 9
  findxwing,      // 10
  findswordfish,  // 11
  findjellyfish,  // 12
  colors,         // 13, 14
  applyXColors,   // 15, 16
  xychain,        // 19
  links,          // 20
  xlinks,         // 21
  impossible,     // 21 (Nishio)
  count
};

constexpr std::size_t silentTechniqueCount = static_cast<std::size_t>(SilentTechnique::count);

class SilentApplierTable {
 public:
  void set(SilentTechnique t, SilentApplier applier) { entries_[index(t)] = std::move(applier); }
  const SilentApplier& at(SilentTechnique t) const { return entries_[index(t)]; }
  bool has(SilentTechnique t) const { return static_cast<bool>(entries_[index(t)]); }
  // The entries in the solver's order.
  const std::array<SilentApplier, silentTechniqueCount>& entries() const { return entries_; }

 private:
  static std::size_t index(SilentTechnique t) { return static_cast<std::size_t>(t); }
  std::array<SilentApplier, silentTechniqueCount> entries_{};
};

// Every silent applier the program has, each in its place. A new applier joins the grading by
// one line there: t.set(SilentTechnique::<its technique>, <its function>).
SilentApplierTable silentAppliers();

}  // namespace nivora
