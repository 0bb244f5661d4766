#pragma once
// The forcing-net builder behind buildForcingNet and searchForcingChain. Paths are kept as index
// lists with their text length, and the lookups the net needs (the shortest path of a node, the
// first OFF node and the latest node of a candidate) as tables, so one net costs a few
// microseconds; the nets, paths and records are those of the step-by-step description.
#include <array>
#include <cstdint>
#include <vector>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

class ForcingNetBuilder {
 public:
  ForcingNetBuilder();
  // Takes the candidates and position sets of the grid; call again after the grid changed.
  void load(const GridState& g);
  // Builds the net of one assumption and records it in t when it ends in a contradiction.
  void build(ChainTables& t, int digit, CellIndex cell);
  // Writes the nodes of the last net built into the chain work tables, paths as texts.
  void exportNodes(ChainTables& t) const;
  // The number of candidates of a cell, as the net counts them.
  int candidateCount(CellIndex c) const { return candidateCount_[c]; }

 private:
  struct Node {
    std::uint8_t cell;
    std::uint8_t digit;
    bool on;
    int parent;
    int pathStart;  // the path's indexes in arena_
    int pathSize;
    int pathChars;  // length of the path as text
  };

  // Clears the working tables where the last net wrote them.
  void forgetLastNet();
  bool expand(int head);
  bool add(int x, int e, bool on, bool withAntecedents);
  // Gives a candidate its first state.
  void reach(int x, int e, bool on);
  void appendNode(int x, int e, bool on);
  // The antecedent text: the paths of the given OFF nodes, joined.
  void collectAntecedents(const int* offNodes, int count);
  void record(ChainTables& t, int x, int e);
  bool recordPath(ChainTables& t, int node, int& n, int& distinct);

  std::array<std::uint16_t, 81> candidates_{};
  std::array<std::uint8_t, 81> candidateCount_{};
  std::array<std::array<std::array<std::uint16_t, 9>, 10>, 3> positions_{};  // [row/column/block][digit][house]

  std::array<std::array<std::array<std::uint16_t, 9>, 10>, 3> candidatePositions_{};  // the same, from the candidates

  std::array<std::uint8_t, 810> netState_{};  // (cell, digit): 0 unreached, 1 ON, 2 OFF
  // The first states again as bit sets: digits per cell, positions per (house, digit).
  std::array<std::uint16_t, 81> cellOn_{}, cellOff_{};
  std::array<std::array<std::array<std::uint16_t, 10>, 9>, 3> houseOn_{}, houseOff_{};
  std::array<std::int32_t, 1620> shortest_{};  // (cell, digit, state): shortest path text of its nodes
  std::array<std::int16_t, 1620> firstNode_{};  // (cell, digit, state): lowest node index, -1 none
  std::array<std::int16_t, 810> latestNode_{};  // (cell, digit): the node added last, -1 none
  std::vector<Node> nodes_;
  std::vector<std::uint16_t> arena_;
  std::vector<std::uint16_t> current_;  // the current path text of the expansion
  int currentChars_ = 0;
  std::vector<std::uint16_t> antecedents_;
  int antecedentChars_ = 0;
  int head_ = 0;
  int headChars_ = 0;
  ChainTables* t_ = nullptr;
};

}  // namespace nivora
