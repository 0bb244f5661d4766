#pragma once
// What the forcing-chain search learnt of its nets, kept for the next search. The grader searches
// again after every step, and a step changes a few candidates: a net that read none of them is
// the same net, so its outcome is known without building it again.
#include <array>
#include <memory>

#include "finders/advanced/forcing_net_builder.h"

namespace nivora {

class ForcingNetMemo {
 public:
  struct Outcome {
    int score = 80;             // chainScore after the build
    bool contradicted = false;  // whether it ended in a contradiction
    bool builtNow = false;      // built by this call: the builder and the tables hold the net
  };

  // The builder, loaded with the grid; outcomes of nets that read a part of the grid that changed
  // since the last load are forgotten.
  ForcingNetBuilder& load(const GridState& g);
  // The outcome of the net of (digit, cell) in the loaded grid, building it when it is not known.
  Outcome outcome(ChainTables& t, int digit, CellIndex cell);

  // The memo of this thread, taken for one search (a search run from inside another, through the
  // event pump, takes a fresh one); give it back when the search ends.
  static std::unique_ptr<ForcingNetMemo> take();
  static void giveBack(std::unique_ptr<ForcingNetMemo> memo);

 private:
  struct Entry {
    bool known = false;
    Outcome outcome;
    GridParts reads;
  };

  ForcingNetBuilder builder_;
  std::array<Entry, 810> entries_{};
};

}  // namespace nivora
