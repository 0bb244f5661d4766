#include "finders/advanced/chain_search.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

constexpr int noChain = 20;

// A node as the search keeps it; its path text is only spelled out once its start is done.
struct Node {
  int cell;
  int digit;
  bool on;
  int parent;
  int depth;       // links from the start node
  int pathLength;  // characters of the path text ("00," per ancestor below 100, "105," above)
};

int indexTextLength(int k) { return k < 100 ? 3 : k < 1000 ? 4 : 5; }

void appendIndexText(std::string& s, int k) {
  if (k < 10) s += '0';
  s += std::to_string(k);
  s += ',';
}

// Bits set in a candidate or position mask (all below 1024); a table, since the portable build
// has no population-count instruction.
constexpr auto bitCounts = [] {
  std::array<std::uint8_t, 1024> t{};
  for (int m = 1; m < 1024; ++m) t[m] = static_cast<std::uint8_t>(t[m & (m - 1)] + 1);
  return t;
}();

int bitCount(unsigned mask) { return bitCounts[mask & 1023u]; }

int candidateCount(const GridState& g, int cell) { return bitCount(static_cast<unsigned>(g.candidateMask[cell])); }

int lowestDigit(unsigned mask) { return std::countr_zero(mask); }

// A house that holds a digit in exactly two places: a strong link between them.
bool twoPositions(unsigned positions, int& first, int& second) {
  if (bitCount(positions) != 2) return false;
  first = std::countr_zero(positions);
  second = std::countr_zero(positions & (positions - 1));
  return first < 9 && second < 9;
}

// Marks and nodes of one thread's searches, kept between calls: a mark counts as set when it holds
// the current stamp, so nothing is cleared between calls or starts.
struct Workspace {
  std::array<std::array<std::uint32_t, 81>, 81> linkSeen{};             // per call
  std::array<std::array<std::uint32_t, 10>, 82> startTried{};           // per call
  std::array<std::array<std::array<std::uint32_t, 2>, 10>, 81> node{};  // per start: (cell, digit, state) added
  std::uint32_t callStamp = 0;
  std::uint32_t startStamp = 0;
  std::vector<Node> nodes;

  void nextCall() {
    if (++callStamp != 0) return;
    linkSeen = {};
    startTried = {};
    callStamp = 1;
  }
  void nextStart() {
    if (++startStamp != 0) return;
    node = {};
    startStamp = 1;
  }
};

thread_local Workspace workspace;

class ChainSearch {
 public:
  ChainSearch(const GridState& g, ChainTables& t, ChainMode mode)
      : g_(g), t_(t), xy_(mode == ChainMode::xyChain), w_(workspace), nodes_(w_.nodes) {
    w_.nextCall();
  }

  void run() {
    t_.bestChainCell.assign(41, 0);
    t_.bestChainDigit.assign(41, 0);
    t_.bestChainState.assign(41, false);
    t_.bestDigit = 81;
    ensureEntries(261);
    for (int d = 1; d <= 9; ++d) {
      int p = 0, q = 0;
      for (HouseKind kind : {HouseKind::row, HouseKind::block, HouseKind::column})
        for (int h = 0; h < 9; ++h)
          if (twoPositions(positionMask(g_, kind, d, h), p, q))
            takeLink(houseCell(kind, h, p), houseCell(kind, h, q), d);
    }
    t_.bestChainLength = bestLength_;
  }

 private:
  void takeLink(int a, int b, int d) {
    if (xy_ && (candidateCount(g_, a) != 2 || candidateCount(g_, b) != 2)) return;
    if (w_.linkSeen[a][b] == w_.callStamp) return;
    processLink(a, b, d);
    w_.linkSeen[a][b] = w_.linkSeen[b][a] = w_.callStamp;
  }

  void processLink(int a, int b, int d) {
    if (!xy_ && (candidateCount(g_, a) >= 4 || candidateCount(g_, b) >= 4)) return;
    // Start where the solution is not the link digit, so that the assumption is false.
    const int solutionA = g_.solutionDigit[a] ? g_.solutionDigit[a] - '0' : 0;
    int start = solutionA != d ? a : b;
    const int partner = start == a ? b : a;
    if (xy_ || !g_.mixedStarts) {
      tryStart(start, d);
      return;
    }
    // Mixed starts: the start cell's candidates but one (its solution, else its first), then the
    // partner's other candidates when two or more remain; once a digit outside the first group
    // comes up, the rest of the list starts from the partner.
    const unsigned startMask = static_cast<unsigned>(g_.candidateMask[start]);
    const char solution = g_.solutionDigit[start];
    const unsigned solutionBit = solution ? static_cast<unsigned>(digitBit[solution - '0']) : 0u;
    const unsigned first = startMask & ~((startMask & solutionBit) ? solutionBit : (startMask & (0u - startMask)));
    unsigned second = static_cast<unsigned>(g_.candidateMask[partner]) & ~static_cast<unsigned>(digitBit[d]);
    if (bitCount(second) == 1) second = 0;
    for (unsigned m = first; m; m &= m - 1) tryStart(start, lowestDigit(m));
    for (unsigned m = second; m; m &= m - 1) {
      const int digit = lowestDigit(m);
      if (!(first & (1u << digit))) start = partner;
      tryStart(start, digit);
    }
  }

  void tryStart(int cell, int digit) {
    if (w_.startTried[cell][digit] == w_.callStamp) return;
    w_.startTried[cell][digit] = w_.callStamp;
    breadthFirst(cell, digit);
  }

  void breadthFirst(int cell, int digit) {
    startCell_ = cell;
    startDigit_ = digit;
    w_.nextStart();
    nodes_.clear();
    nodes_.push_back(Node{cell, digit, true, 0, 0, 0});
    w_.node[cell][digit][1] = w_.startStamp;
    for (head_ = 0; head_ < static_cast<int>(nodes_.size()) && nodes_.size() <= 250; ++head_)
      if (nodes_[head_].pathLength < 3 * bestLength_) expand();
    writeWorkTables();
  }

  void expand() {
    const Node n = nodes_[head_];
    const unsigned cellMask = static_cast<unsigned>(g_.candidateMask[n.cell]);
    const unsigned digitMask = 1u << n.digit;
    if (n.on) {
      for (unsigned m = cellMask & ~digitMask; m; m &= m - 1) add(n, n.cell, lowestDigit(m), false);
    } else if (bitCount(cellMask) == 2) {
      add(n, n.cell, lowestDigit(cellMask & ~digitMask), true);
    }
    for (HouseKind kind : houseKinds) houseStep(n, kind, houseOf(kind, n.cell));
  }

  void houseStep(const Node& n, HouseKind kind, int house) {
    const unsigned positions = positionMask(g_, kind, n.digit, house);
    const int count = bitCount(positions);
    if (count <= 1) return;
    if (!n.on && count != 2) return;
    for (unsigned m = positions; m; m &= m - 1) {
      const int x = houseCell(kind, house, lowestDigit(m));
      if (x == n.cell) continue;
      const bool twoCandidates = candidateCount(g_, x) == 2;
      if (xy_ && !twoCandidates) continue;
      if (!n.on) {
        add(n, x, n.digit, true);
        continue;
      }
      if (x == startCell_ && n.digit == startDigit_) record(n);
      add(n, x, n.digit, false);
      if (twoCandidates) add(n, x, lowestDigit(static_cast<unsigned>(g_.candidateMask[x]) & ~(1u << n.digit)), true);
    }
  }

  void add(const Node& from, int cell, int digit, bool on) {
    std::uint32_t& mark = w_.node[cell][digit][on];
    if (mark == w_.startStamp) return;
    mark = w_.startStamp;
    nodes_.push_back(Node{cell, digit, on, head_, from.depth + 1, from.pathLength + indexTextLength(head_)});
  }

  // The head closes a loop: its ancestors and itself, start first, are the chain.
  void record(const Node& n) {
    if (n.depth >= bestLength_) return;
    int k = head_;
    for (int i = n.depth; i >= 0; --i) {
      const Node& m = nodes_[k];
      t_.bestChainCell[i] = m.cell;
      t_.bestChainDigit[i] = m.digit;
      t_.bestChainState[i] = m.on;
      k = m.parent;
    }
    bestLength_ = n.depth;
    t_.bestDigit = n.digit;
  }

  // The chain work tables hold the nodes of the start just searched, paths spelled out.
  void writeWorkTables() {
    const int count = static_cast<int>(nodes_.size());
    ensureEntries(count);
    for (int k = 0; k < count; ++k) {
      const Node& n = nodes_[k];
      t_.chainCell[k] = n.cell;
      t_.chainDigit[k] = n.digit;
      t_.chainState[k] = n.on;
      t_.chainParent[k] = n.parent;
      std::string& path = t_.chainPath[k];
      if (k == 0) {
        path.clear();
      } else {
        path.assign(t_.chainPath[n.parent]);
        appendIndexText(path, n.parent);
      }
    }
  }

  void ensureEntries(int n) {
    if (n <= static_cast<int>(t_.chainCell.size())) return;
    t_.chainCell.resize(n);
    t_.chainDigit.resize(n);
    t_.chainState.resize(n);
    t_.chainParent.resize(n);
    t_.chainPath.resize(n);
  }

  const GridState& g_;
  ChainTables& t_;
  const bool xy_;
  int bestLength_ = noChain;
  int startCell_ = noCell;
  int startDigit_ = 0;
  int head_ = 0;
  Workspace& w_;
  std::vector<Node>& nodes_;
};

}  // namespace

void runChainSearch(const GridState& g, ChainTables& t, ChainMode mode) {
  ChainSearch search(g, t, mode);
  search.run();
}

}  // namespace nivora
