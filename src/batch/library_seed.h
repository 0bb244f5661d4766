#pragma once
// The puzzles an empty library starts with: made by the program's own generator through the
// continuous generation loop, from a fixed seed so every first start gives the same library, and
// stored as that loop stores them (the too-easy ones left out).
#include <cstdint>
#include <functional>

#include "batch/library_store.h"

namespace nivora {

struct LibrarySeedPlan {
  int halfTurn = 60;        // puzzles symmetric under the half turn only
  int supersymmetric = 20;  // puzzles symmetric under both mirrors as well, marked "s"
  std::uint64_t seed = 8371;
};

// Generates the planned puzzles, then adds them in one transaction unless the library holds a
// record by then (another program started on it at the same time filled it first): a library is
// filled once. Returns the number of records added. `betweenPuzzles` runs after each puzzle made (a
// window answers); false ends the filling there with nothing added.
int seedLibraryWithGeneratedPuzzles(LibraryStore& store, const LibrarySeedPlan& plan = {},
                                    const std::function<bool()>& betweenPuzzles = {});

}  // namespace nivora
