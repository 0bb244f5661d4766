#include <algorithm>
#include <bit>
#include <string>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_net_builder.h"
#include "grid/house_geometry.h"

namespace nivora {

namespace {

constexpr std::uint8_t kOn = 1, kOff = 2;
// Paths of 240 characters or more are not expanded; nets stop growing past 250 nodes.
constexpr int kLongestExpandedPath = 240;
constexpr int kMostNodesExpanded = 250;
// Recorded nets: at most 41 indexes on the first path and 40 entries in all.
constexpr int kFirstPathIndexes = 41;
constexpr int kRecordedEntries = 40;

int indexChars(int i) { return i < 10 ? 2 : i < 100 ? 3 : i < 1000 ? 4 : 5; }
int candidateKey(int cell, int digit) { return 10 * cell + digit; }

int otherDigit(unsigned mask, int digit) { return std::countr_zero(mask & ~(1u << digit)); }
bool isSingle(unsigned m) { return m && !(m & (m - 1)); }

// A cell's house of each kind in the one numbering of the houses, and its bit there.
struct HousePlace {
  std::uint8_t house;
  std::uint16_t bit;
};

constexpr std::array<std::array<HousePlace, 3>, 81> makeHousePlaces() {
  std::array<std::array<HousePlace, 3>, 81> t{};
  for (int c = 0; c < 81; ++c)
    for (HouseKind kind : houseKinds)
      t[c][kindIndex(kind)] = {static_cast<std::uint8_t>(houseNumber(kind, houseOf(kind, c))),
                               static_cast<std::uint16_t>(1u << positionInHouse(kind, c))};
  return t;
}

constexpr std::array<std::array<HousePlace, 3>, 81> housePlaces = makeHousePlaces();

// A cell's three houses as bits of the one numbering.
constexpr std::array<std::uint32_t, 81> makeCellHouses() {
  std::array<std::uint32_t, 81> t{};
  for (int c = 0; c < 81; ++c)
    for (const HousePlace& place : housePlaces[c]) t[c] |= 1u << place.house;
  return t;
}

constexpr std::array<std::uint32_t, 81> cellHouses = makeCellHouses();

}  // namespace

GridParts NetInputs::changesFrom(const NetInputs& before) const {
  GridParts changes;
  for (int c = 0; c < 81; ++c) {
    const unsigned digits = candidates[c] ^ before.candidates[c];
    if (digits || candidateCount[c] != before.candidateCount[c]) changes.addCell(c);
    const auto bivalue = [c](const NetInputs& in) {
      return in.candidateCount[c] == 2 ? in.candidates[c] | 0x8000u : 0u;
    };
    if (bivalue(*this) != bivalue(before)) changes.addBivalueCell(c);
    for (unsigned m = digits; m; m &= m - 1) changes.houses[std::countr_zero(m)] |= cellHouses[c];
  }
  for (int k = 0; k < 3; ++k)
    for (int d = 0; d <= 9; ++d)
      for (int h = 0; h < 9; ++h)
        if (positions[k][d][h] != before.positions[k][d][h]) changes.houses[d] |= 1u << (9 * k + h);
  return changes;
}

void ForcingNetBuilder::load(const GridState& g) {
  if (++loadStamp_ == 0) {
    for (HouseLinks& links : houseLinks_) links.loadStamp = 0;
    loadStamp_ = 1;
  }
  for (int c = 0; c < 81; ++c) {
    // The net reads the candidate texts; in a refreshed grid they spell the masks.
    std::uint16_t m = 0;
    for (char ch : g.candidateText[c]) m |= static_cast<std::uint16_t>(1u << (ch - '0'));
    in_.candidates[c] = m;
    in_.candidateCount[c] = static_cast<std::uint8_t>(g.candidateText[c].size());
  }
  for (auto& digit : candidatePlaces_) digit.fill(0);
  for (int c = 0; c < 81; ++c)
    for (unsigned m = in_.candidates[c]; m; m &= m - 1)
      for (const HousePlace& place : housePlaces[c]) candidatePlaces_[std::countr_zero(m)][place.house] |= place.bit;
  for (int d = 0; d <= 9; ++d)
    for (int h = 0; h < 9; ++h) {
      for (HouseKind kind : houseKinds) in_.positions[kindIndex(kind)][d][h] = positionMask(g, kind, d, h);
    }
}

[[gnu::always_inline]] inline void ForcingNetBuilder::appendNode(int x, int e, bool on) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.push_back({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(e), on,
                    static_cast<std::uint8_t>(currentAntecedents_), static_cast<std::int16_t>(head_), currentSize_ + 1,
                    currentChars_ + indexChars(index)});
}

void ForcingNetBuilder::collectAntecedents(const int* offNodes, int count) {
  pendingCount_ = count;
  pendingSize_ = pendingChars_ = 0;
  for (int k = 0; k < count; ++k) {
    pending_[k] = offNodes[k];
    pendingSize_ += nodes_[offNodes[k]].pathSize;
    pendingChars_ += nodes_[offNodes[k]].pathChars;
  }
}

void ForcingNetBuilder::takeAntecedents() {
  antecedentNodes_.insert(antecedentNodes_.end(), pending_.begin(), pending_.begin() + pendingCount_);
  currentAntecedents_ += pendingCount_;
  currentSize_ += pendingSize_;
  currentChars_ += pendingChars_;
}

void ForcingNetBuilder::pathOf(int node, std::vector<std::uint16_t>& out) const {
  if (node != 0) {
    const Node& n = nodes_[node];
    pathOf(n.parent, out);
    for (int j = 0; j < n.antecedentCount; ++j) pathOf(antecedentNodes_[antecedentStart_[n.parent] + j], out);
  }
  out.push_back(static_cast<std::uint16_t>(node));
}

[[gnu::always_inline]] inline void ForcingNetBuilder::reach(int x, int e, bool on) {
  Reached& r = reached_[candidateKey(x, e)];
  r.stamp = generation_;
  r.state = on ? kOn : kOff;
  r.latestNode = -1;
  r.firstNode = {-1, -1};
  r.shortest = {INT32_MAX, INT32_MAX};
  (on ? cellOn_ : cellOff_)[x] |= static_cast<std::uint16_t>(1u << e);
  auto& places = (on ? placesOn_ : placesOff_)[e];
  for (const HousePlace& place : housePlaces[x]) places[place.house] |= place.bit;
}

[[gnu::always_inline]] inline bool ForcingNetBuilder::add(int x, int e, bool on, bool withAntecedents) {
  // Most candidates met again already hold this state through a path short enough: nothing to do.
  const Reached& r = reached_[candidateKey(x, e)];
  if (r.stamp == generation_ && r.state == (on ? kOn : kOff) && r.shortest[on] < headChars_ + 5) return false;
  return addNode(x, e, on, withAntecedents);
}

bool ForcingNetBuilder::addNode(int x, int e, bool on, bool withAntecedents) {
  Reached& r = reached_[candidateKey(x, e)];
  if (r.stamp != generation_) reach(x, e, on);
  if (r.state != (on ? kOn : kOff)) {
    if (withAntecedents) takeAntecedents();
    appendNode(x, e, on);
    contradicted_ = true;
    record(*t_, x, e);
    return true;
  }
  if (r.shortest[on] < headChars_ + 5) return false;
  if (withAntecedents) takeAntecedents();
  appendNode(x, e, on);
  const auto index = static_cast<std::int16_t>(nodes_.size() - 1);
  r.latestNode = index;
  if (r.firstNode[on] < 0) r.firstNode[on] = index;
  r.shortest[on] = std::min(r.shortest[on], nodes_.back().pathChars);
  return false;
}

[[gnu::always_inline]] inline const ForcingNetBuilder::HouseLinks& ForcingNetBuilder::houseLinks(int cell, int digit) {
  HouseLinks& links = houseLinks_[candidateKey(cell, digit)];
  if (links.loadStamp != loadStamp_) findHouseLinks(links, cell, digit);
  return links;
}

bool ForcingNetBuilder::expand(int head) {
  const int y = nodes_[head].cell, d = nodes_[head].digit;
  const bool on = nodes_[head].on;
  reads_.addCell(y);
  reads_.houses[d] |= cellHouses[y];
  const unsigned cands = in_.candidates[y];
  const int count = in_.candidateCount[y];
  if (on) {
    for (unsigned m = cands & ~(1u << d); m; m &= m - 1)
      if (add(y, std::countr_zero(m), false, false)) return true;
  } else if (count == 2) {
    if (add(y, otherDigit(cands, d), true, false)) return true;
  } else if (!(cands & cellOn_[y])) {
    // Cell forcing: the only candidate left undecided when all others are OFF (none may be ON).
    const unsigned others = cands & ~(1u << d);
    const unsigned undecided = others & ~cellOff_[y];
    if (isSingle(undecided)) {
      int offNodes[9], n = 0;
      for (unsigned m = others & cellOff_[y]; m; m &= m - 1)
        offNodes[n++] = reached_[candidateKey(y, std::countr_zero(m))].firstNode[0];
      collectAntecedents(offNodes, n);
      if (add(y, std::countr_zero(undecided), true, true)) return true;
    }
  }
  if (!on) {
    // House forcing: block, row, column; the only place left undecided when the others are OFF.
    for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column}) {
      const HousePlace& self = housePlaces[y][kindIndex(kind)];
      if (placesOn_[d][self.house]) continue;
      // The head's own candidate is OFF, so never undecided.
      const unsigned undecided = candidatePlaces_[d][self.house] & ~placesOff_[d][self.house];
      if (!isSingle(undecided)) continue;
      const int house = self.house % 9;
      int offNodes[9], n = 0;
      for (unsigned m = placesOff_[d][self.house] & ~self.bit; m; m &= m - 1)
        offNodes[n++] = reached_[candidateKey(houseCell(kind, house, std::countr_zero(m)), d)].firstNode[0];
      collectAntecedents(offNodes, n);
      if (add(houseCell(kind, house, std::countr_zero(undecided)), d, true, true)) return true;
    }
  }
  const HouseLinks& links = houseLinks(y, d);
  if (on) {
    // Of the peers, only whether they are bivalue cells, and with which candidates.
    reads_.bivalueCells[0] |= links.peerCells[0];
    reads_.bivalueCells[1] |= links.peerCells[1];
    for (int k = 0; k < links.peerCount; ++k) {
      const int x = links.peers[k];
      if (add(x, d, false, false)) return true;
      if (in_.candidateCount[x] == 2 && add(x, otherDigit(in_.candidates[x], d), true, false)) return true;
    }
  } else {
    for (int k = 0; k < links.partnerCount; ++k)
      if (add(links.partners[k], d, true, false)) return true;
  }
  return false;
}

void ForcingNetBuilder::findHouseLinks(HouseLinks& links, int cell, int digit) {
  links.loadStamp = loadStamp_;
  links.peerCount = links.partnerCount = 0;
  links.peerCells = {};
  for (HouseKind kind : houseKinds) {
    const int house = houseOf(kind, cell);
    const unsigned where = in_.positions[kindIndex(kind)][digit][house];
    if (!where || isSingle(where)) continue;
    const bool pair = isSingle(where & (where - 1));
    for (unsigned m = where; m; m &= m - 1) {
      const int x = houseCell(kind, house, std::countr_zero(m));
      if (x == cell) continue;
      links.peers[links.peerCount++] = static_cast<std::uint8_t>(x);
      links.peerCells[x >> 6] |= std::uint64_t{1} << (x & 63);
      if (pair) links.partners[links.partnerCount++] = static_cast<std::uint8_t>(x);
    }
  }
}

ForcingNetBuilder::ForcingNetBuilder() {
  // A net stops growing past 250 nodes, after at most one more expansion.
  nodes_.reserve(512);
  antecedentStart_.resize(512);
  // Only the stamps need a start value: every other field is written when its stamp is.
  for (Reached& r : reached_) r.stamp = 0;
  for (HouseLinks& links : houseLinks_) links.loadStamp = 0;
}

void ForcingNetBuilder::forgetLastNet() {
  // Candidates stamped by an earlier net count as unreached; the bit sets are cleared.
  if (++generation_ == 0) {
    for (Reached& r : reached_) r.stamp = 0;
    generation_ = 1;
  }
  cellOn_.fill(0);
  cellOff_.fill(0);
  for (auto* table : {&placesOn_, &placesOff_})
    for (auto& digit : *table) digit.fill(0);
}

void ForcingNetBuilder::build(ChainTables& t, int digit, CellIndex cell) {
  t_ = &t;
  t.chainScore = 80;
  t.netNodeCount = 80;
  forgetLastNet();
  nodes_.clear();
  antecedentNodes_.clear();
  reads_ = {};
  reads_.addCell(cell);
  contradicted_ = false;
  nodes_.push_back({static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit), true, 0, 0, 1, 2});
  reach(cell, digit, true);
  reached_[candidateKey(cell, digit)].shortest[1] = 2;
  reached_[candidateKey(cell, digit)].firstNode[1] = 0;
  for (head_ = 0; head_ < static_cast<int>(nodes_.size()) && static_cast<int>(nodes_.size()) <= kMostNodesExpanded;
       ++head_) {
    const Node& h = nodes_[head_];
    if (h.pathChars >= kLongestExpandedPath) continue;
    headChars_ = h.pathChars;
    if (antecedentStart_.size() <= static_cast<std::size_t>(head_)) antecedentStart_.resize(2 * head_ + 64);
    antecedentStart_[head_] = static_cast<int>(antecedentNodes_.size());
    currentAntecedents_ = 0;
    currentSize_ = h.pathSize;
    currentChars_ = h.pathChars;
    if (expand(head_)) return;
  }
}

bool ForcingNetBuilder::recordPath(ChainTables& t, const std::vector<std::uint16_t>& path, int& n, int& distinct) {
  for (const int index : path) {
    const Node& i = nodes_[index];
    bool known = false, cellKnown = false;
    for (int j = 0; j < n; ++j) {
      const bool sameCell = t.bestChainCell[j] == i.cell;
      known = known || (sameCell && t.bestChainDigit[j] == i.digit && t.bestChainState[j] == i.on);
      cellKnown = cellKnown || sameCell;
    }
    if (known) continue;
    // A first path of more distinct nodes than the table holds: the net is too large.
    if (n == kRecordedEntries) return false;
    if (!cellKnown) ++distinct;
    t.bestChainCell[n] = i.cell;
    t.bestChainDigit[n] = i.digit;
    t.bestChainState[n] = i.on;
    ++n;
  }
  return true;
}

void ForcingNetBuilder::record(ChainTables& t, int x, int e) {
  t.bestChainCell.assign(kRecordedEntries, 0);
  t.bestChainDigit.assign(kRecordedEntries + 1, 0);
  t.bestChainState.assign(kRecordedEntries + 1, false);
  int n = 0, distinct = 0;
  // The first state of the candidate was given by its latest node; the assumption itself can
  // never be contradicted (node 0's expansion turns everything that could contradict it OFF).
  const int first = reached_[candidateKey(x, e)].latestNode;
  if (first < 0) return;
  if (nodes_[first].pathSize > kFirstPathIndexes) return;
  scratch_.clear();
  pathOf(first, scratch_);
  if (!recordPath(t, scratch_, n, distinct)) return;
  const int second = static_cast<int>(nodes_.size()) - 1;
  if (n + nodes_[second].pathSize > kRecordedEntries) return;
  scratch_.clear();
  pathOf(second, scratch_);
  recordPath(t, scratch_, n, distinct);
  t.netNodeCount = n - 1;
  t.chainScore = distinct;
}

void ForcingNetBuilder::exportNodes(ChainTables& t) {
  const std::size_t count = nodes_.size();
  t.chainCell.resize(count);
  t.chainDigit.resize(count);
  t.chainState.resize(count);
  t.chainParent.resize(count);
  t.chainPath.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const Node& n = nodes_[i];
    t.chainCell[i] = n.cell;
    t.chainDigit[i] = n.digit;
    t.chainState[i] = n.on;
    t.chainParent[i] = n.parent;
    std::string& path = t.chainPath[i];
    path.clear();
    scratch_.clear();
    pathOf(static_cast<int>(i), scratch_);
    for (const int index : scratch_) {
      path += std::to_string(index);
      path += ',';
    }
  }
}

void buildForcingNet(const GridState& g, ChainTables& t, int digit, CellIndex cell) {
  ForcingNetBuilder builder;
  builder.load(g);
  builder.build(t, digit, cell);
  builder.exportNodes(t);
}

}  // namespace nivora
