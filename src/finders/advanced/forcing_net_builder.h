#pragma once
// The forcing-net builder behind buildForcingNet and searchForcingChain. A path is kept by its
// length and how it was made, and spelled out only when a net is recorded or exported; the lookups
// the net needs (the shortest path of a candidate's nodes, its first OFF node, its latest node)
// are tables. One net costs a few microseconds; the nets, paths and records are those of the
// step-by-step description.
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

// Parts of the grid: cells (their candidates), cells as bivalue cells (whether they are, and their
// two candidates when they are) and, per digit, houses (the places of the digit in them; rows
// 0..8, columns 9..17, blocks 18..26).
struct GridParts {
  std::array<std::uint64_t, 2> cells{};  // cells 0..63, 64..80
  std::array<std::uint64_t, 2> bivalueCells{};
  std::array<std::uint32_t, 10> houses{};

  void addCell(int c) { cells[c >> 6] |= std::uint64_t{1} << (c & 63); }
  void addBivalueCell(int c) { bivalueCells[c >> 6] |= std::uint64_t{1} << (c & 63); }
  bool meets(const GridParts& o) const {
    std::uint64_t any = (cells[0] & o.cells[0]) | (cells[1] & o.cells[1]) | (bivalueCells[0] & o.bivalueCells[0]) |
                        (bivalueCells[1] & o.bivalueCells[1]);
    for (int d = 0; d < 10; ++d) any |= houses[d] & o.houses[d];
    return any != 0;
  }
};

// The grid as a net reads it: the candidates of the cells (as digit sets and counts) and the places
// of every digit in every house.
struct NetInputs {
  std::array<std::uint16_t, 81> candidates{};
  std::array<std::uint8_t, 81> candidateCount{};
  std::array<std::array<std::array<std::uint16_t, 9>, 10>, 3> positions{};  // [row/column/block][digit][house]

  // The parts where two readings differ.
  GridParts changesFrom(const NetInputs& before) const;
};

class ForcingNetBuilder {
 public:
  // The most nodes a net holds: it stops growing past 250, after at most one more expansion (48
  // nodes at most).
  static constexpr int kNodeCapacity = 320;

  ForcingNetBuilder();
  // Takes the candidates and position sets of the grid; call again after the grid changed.
  void load(const GridState& g);
  // Builds the net of one assumption and records it in t when it ends in a contradiction.
  void build(ChainTables& t, int digit, CellIndex cell);
  // Writes the nodes of the last net built into the chain work tables, paths as texts.
  void exportNodes(ChainTables& t);
  // The number of candidates of a cell, as the net counts them.
  int candidateCount(CellIndex c) const { return in_.candidateCount[c]; }
  // Whether the builder was loaded before the last load, and what that load changed.
  bool reloaded() const { return reloaded_; }
  const GridParts& lastChanges() const { return changes_; }
  // What the last net read of the grid: no change elsewhere can change that net.
  const GridParts& lastReads() const { return reads_; }
  // Whether the last net ended in a contradiction (recorded or too large to record).
  bool lastContradicted() const { return contradicted_; }

 private:
  struct Node {
    std::uint8_t cell;
    std::uint8_t digit;
    bool on;
    std::uint8_t antecedentCount;  // how many of its parent's antecedent nodes its path holds (at most 4 x 8)
    std::int16_t parent;
    int pathSize;   // indexes in its path
    int pathChars;  // length of its path as text
  };
  // A candidate (its key 10 x cell + digit, its cell and digit) and the state a node gives it.
  struct Consequence {
    std::uint16_t key;
    std::uint8_t cell;
    std::uint8_t digit : 7;
    bool on : 1;
  };

  // Clears the working tables where the last net wrote them.
  void forgetLastNet();
  bool expand(int head);
  // Adds a node (x, e, on) unless its candidate holds that state through a short enough path;
  // true when it contradicts the candidate's state, which records the net and ends the build.
  bool add(int x, int e, bool on, bool withAntecedents);
  bool addNode(int x, int e, bool on, bool withAntecedents);
  bool contradict(int x, int e, bool on, bool withAntecedents);
  // The house forcing of an OFF node (y, d): block, row, column.
  bool forcesHouse(int y, int d) const;
  bool forceHouses(int y, int d);
  // Gives a candidate its first state.
  void reach(int key, int x, int e, bool on);
  void appendNode(int x, int e, bool on);
  // The antecedent text: the paths of the given OFF nodes, joined.
  void collectAntecedents(const int* offNodes, int count);
  // Puts the pending antecedents into the current path.
  void takeAntecedents();
  // The indexes of a node's path, appended to out.
  void pathOf(int node, std::vector<std::uint16_t>& out) const;
  void record(ChainTables& t, int x, int e);
  // The entries recorded so far: their (cell, digit, state) and cells.
  struct RecordedSoFar {
    int count = 0, distinctCells = 0;
    std::bitset<1620> entries;
    std::bitset<81> cells;
  };
  bool recordPath(ChainTables& t, const std::vector<std::uint16_t>& path, RecordedSoFar& so);

  NetInputs in_;
  // Per digit and house (rows 0..8, columns 9..17, blocks 18..26): the positions holding the digit
  // as a candidate.
  std::array<std::array<std::uint16_t, 27>, 10> candidatePlaces_{};

  // Where the cell and house rules lead from a node of a candidate (cell, digit), in the order
  // they are tried. An ON node turns the cell's other candidates OFF, then, in the other cells of
  // every house where the digit has several places (row, column, block; positions ascending; a
  // cell met twice counts once), turns the digit OFF and, in a bivalue cell, its other candidate
  // ON. An OFF node turns the digit ON in the other place of every house where it has two.
  // Worked out on first use, kept by the next load unless what they read changed.
  struct HouseLinks {
    bool known;
    std::uint8_t onCount, partnerCount;
    std::array<std::uint8_t, 3> partners;
    std::array<std::uint64_t, 2> peerCells;  // the peers as a cell set
    std::array<Consequence, 8 + 2 * 20> onConsequences;  // past onCount, up to a multiple of 8: key 0
  };
  const HouseLinks& houseLinks(int cell, int digit);
  void findHouseLinks(HouseLinks& links, int cell, int digit);
  std::array<HouseLinks, 810> houseLinks_;  // none known on construction
  bool loaded_ = false, reloaded_ = false;
  GridParts changes_;  // what the last load changed

  // What the net knows of a candidate (cell, digit), valid only while its tag carries the number
  // of the current net: the tag holds that number, the candidate's first state (a node of the
  // other state ends the net) and the shortest path text of its nodes, capped, so that one
  // subtraction tells whether a node adds nothing. Beside it, the candidate's first and latest
  // nodes (-1 none).
  static constexpr int kLongestTaggedPath = 0xffff;
  std::uint64_t stateBase(bool on) const { return std::uint64_t{generation_} << 32 | std::uint64_t{on ? 1u : 2u} << 16; }
  std::array<std::uint64_t, 810> stateTags_;  // cleared on construction
  struct Reached {
    std::int16_t latestNode;
    std::int16_t firstNode;
  };
  std::array<Reached, 810> reached_;
  std::uint32_t generation_ = 0;
  // The first states again as bit sets: digits per cell, positions per digit and house.
  std::array<std::uint16_t, 81> cellOn_{}, cellOff_{};
  std::array<std::array<std::uint16_t, 27>, 10> placesOff_{};
  // Per digit and house: the places neither ON nor OFF, with kHasOn set once a place is ON (so that
  // the house never counts as having a single undecided place again).
  static constexpr std::uint16_t kHasOn = 0xc000;
  std::array<std::array<std::uint16_t, 27>, 10> undecidedPlaces_{};
  std::array<Node, kNodeCapacity> nodes_;
  int nodeCount_ = 0;
  // A path is never copied: a node's path is its parent's path, then the paths of the first
  // antecedentCount antecedent nodes met while the parent was expanded, then its own index.
  std::vector<int> antecedentNodes_;  // per expanded head, in expansion order
  std::array<int, kNodeCapacity> antecedentStart_;  // per head: where its antecedent nodes begin
  int currentAntecedents_ = 0;        // the current path of the expansion: antecedents taken so far,
  int currentSize_ = 0;               // its indexes
  int currentChars_ = 0;              // and its length as text
  std::array<int, 9> pending_{};      // the antecedent nodes of the forcing rule that fires
  int pendingCount_ = 0, pendingSize_ = 0, pendingChars_ = 0;
  std::vector<std::uint16_t> scratch_;
  int head_ = 0;
  int headChars_ = 0;
  GridParts reads_;
  bool contradicted_ = false;
  ChainTables* t_ = nullptr;
};

}  // namespace nivora
