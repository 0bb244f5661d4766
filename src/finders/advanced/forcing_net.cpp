#include <algorithm>
#include <bit>
#include <memory>
#include <string>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_net_builder.h"
#include "grid/house_geometry.h"

namespace nivora {

namespace {

// Paths of 240 characters or more are not expanded; nets stop growing past 250 nodes.
constexpr int kLongestExpandedPath = 240;
constexpr int kMostNodesExpanded = 250;
// Recorded nets: at most 41 indexes on the first path and 40 entries in all.
constexpr int kFirstPathIndexes = 41;
constexpr int kRecordedEntries = 40;

// The length of "i," as text, for every node index.
constexpr auto indexCharsTable = [] {
  std::array<std::uint8_t, ForcingNetBuilder::kNodeCapacity> t{};
  for (int i = 0; i < ForcingNetBuilder::kNodeCapacity; ++i) t[i] = static_cast<std::uint8_t>(i < 10 ? 2 : i < 100 ? 3 : 4);
  return t;
}();
int indexChars(int i) { return indexCharsTable[i]; }
int candidateKey(int cell, int digit) { return 10 * cell + digit; }

int otherDigit(unsigned mask, int digit) { return std::countr_zero(mask & ~(1u << digit)); }
// One bit set: below the lowest set bit, m - 1 keeps m's higher bits, which only a single bit lacks.
bool isSingle(unsigned m) { return (m ^ (m - 1)) > m - 1; }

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
  const NetInputs before = in_;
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
  reloaded_ = loaded_;
  loaded_ = true;
  if (!reloaded_) return;
  // The links of a candidate read its cell, its digit's places in its houses and its peers' cells.
  changes_ = in_.changesFrom(before);
  for (int cell = 0; cell < 81; ++cell) {
    const bool cellChanged = changes_.cells[cell >> 6] >> (cell & 63) & 1;
    for (int digit = 0; digit <= 9; ++digit) {
      HouseLinks& links = houseLinks_[candidateKey(cell, digit)];
      if (links.known && (cellChanged || (changes_.houses[digit] & cellHouses[cell]) ||
                          (links.peerCells[0] & changes_.cells[0]) || (links.peerCells[1] & changes_.cells[1])))
        links.known = false;
    }
  }
}

[[gnu::always_inline]] inline void ForcingNetBuilder::appendNode(int x, int e, bool on) {
  const int index = nodeCount_++;
  nodes_[index] = {static_cast<std::uint8_t>(x),       static_cast<std::uint8_t>(e),
                   on,
                   static_cast<std::uint8_t>(currentAntecedents_),
                   static_cast<std::int16_t>(head_), currentSize_ + 1,
                   currentChars_ + indexChars(index)};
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
  // Only nodes with antecedents read where their head's antecedents begin.
  if (currentAntecedents_ == 0) antecedentStart_[head_] = static_cast<int>(antecedentNodes_.size());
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

[[gnu::always_inline]] inline void ForcingNetBuilder::reach(int key, int x, int e, bool on) {
  reached_[key] = {-1, -1};
  (on ? cellOn_ : cellOff_)[x] |= static_cast<std::uint16_t>(1u << e);
  auto& undecided = undecidedPlaces_[e];
  if (on) {
    for (const HousePlace& place : housePlaces[x]) undecided[place.house] |= kHasOn;
  } else {
    for (const HousePlace& place : housePlaces[x]) {
      undecided[place.house] &= static_cast<std::uint16_t>(~place.bit);
      placesOff_[e][place.house] |= place.bit;
    }
  }
}

[[gnu::always_inline]] inline bool ForcingNetBuilder::add(int x, int e, bool on, bool withAntecedents) {
  // Most candidates met again already hold this state through a path short enough: nothing to do.
  // The tag of the other state or of an earlier net lies at least 2^16 away from this state's base.
  if (stateTags_[candidateKey(x, e)] - stateBase(on) < static_cast<std::uint64_t>(headChars_ + 5)) return false;
  return addNode(x, e, on, withAntecedents);
}

[[gnu::always_inline]] inline bool ForcingNetBuilder::addNode(int x, int e, bool on, bool withAntecedents) {
  const int key = candidateKey(x, e);
  const std::uint64_t base = stateBase(on);
  std::uint64_t tag = stateTags_[key];
  if (tag >> 32 != generation_) {
    reach(key, x, e, on);
    tag = base | kLongestTaggedPath;
  } else if ((tag ^ base) >> 16) {
    return contradict(x, e, on, withAntecedents);
  }
  // Here the candidate's shortest path is not short enough (add checked it).
  if (withAntecedents) takeAntecedents();
  appendNode(x, e, on);
  const int index = nodeCount_ - 1;
  Reached& r = reached_[key];
  r.latestNode = static_cast<std::int16_t>(index);
  if (r.firstNode < 0) r.firstNode = static_cast<std::int16_t>(index);
  const auto shortest = std::min<std::uint64_t>(tag & kLongestTaggedPath, static_cast<std::uint64_t>(nodes_[index].pathChars));
  stateTags_[key] = base | shortest;
  return false;
}

[[gnu::noinline]] bool ForcingNetBuilder::contradict(int x, int e, bool on, bool withAntecedents) {
  if (withAntecedents) takeAntecedents();
  appendNode(x, e, on);
  contradicted_ = true;
  record(*t_, x, e);
  return true;
}

[[gnu::always_inline]] inline const ForcingNetBuilder::HouseLinks& ForcingNetBuilder::houseLinks(int cell, int digit) {
  HouseLinks& links = houseLinks_[candidateKey(cell, digit)];
  if (!links.known) findHouseLinks(links, cell, digit);
  return links;
}

[[gnu::always_inline]] inline bool ForcingNetBuilder::forcesHouse(int y, int d) const {
  // Most OFF nodes force nothing: all three houses are looked at together first.
  const auto& places = housePlaces[y];
  const auto& undecided = undecidedPlaces_[d];
  return isSingle(undecided[places[0].house]) | isSingle(undecided[places[1].house]) |
         isSingle(undecided[places[2].house]);
}

bool ForcingNetBuilder::forceHouses(int y, int d) {
  // The only place left undecided in a house where the others are OFF (and none is ON).
  for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column}) {
    const HousePlace& self = housePlaces[y][kindIndex(kind)];
    // The head's own candidate is OFF, so never undecided.
    const unsigned undecided = undecidedPlaces_[d][self.house];
    if (!isSingle(undecided)) continue;
    const int house = self.house % 9;
    int offNodes[9], n = 0;
    for (unsigned m = placesOff_[d][self.house] & ~self.bit; m; m &= m - 1)
      offNodes[n++] = reached_[candidateKey(houseCell(kind, house, std::countr_zero(m)), d)].firstNode;
    collectAntecedents(offNodes, n);
    if (add(houseCell(kind, house, std::countr_zero(undecided)), d, true, true)) return true;
  }
  return false;
}

[[gnu::always_inline]] inline bool ForcingNetBuilder::expand(int head) {
  const int y = nodes_[head].cell, d = nodes_[head].digit;
  const bool on = nodes_[head].on;
  reads_.addCell(y);
  reads_.houses[d] |= cellHouses[y];
  const HouseLinks& links = houseLinks(y, d);
  if (on) {
    // Of the peers, only whether they are bivalue cells, and with which candidates.
    reads_.bivalueCells[0] |= links.peerCells[0];
    reads_.bivalueCells[1] |= links.peerCells[1];
    // The consequences are distinct candidates, so a node added for one never changes whether
    // another adds anything: which ones do is worked out first, eight at a time, without branches.
    const std::uint64_t offBase = stateBase(false), limit = static_cast<std::uint64_t>(headChars_ + 5);
    std::uint64_t adding = 0;
    for (int k = 0; k < links.onCount; k += 8)
      for (int j = k; j < k + 8; ++j) {
        const Consequence& c = links.onConsequences[j];
        const std::uint64_t base = offBase - (std::uint64_t{c.on} << 16);
        adding |= std::uint64_t{stateTags_[c.key] - base >= limit} << j;
      }
    adding &= (std::uint64_t{1} << links.onCount) - 1;
    for (; adding; adding &= adding - 1) {
      const Consequence& c = links.onConsequences[std::countr_zero(adding)];
      if (addNode(c.cell, c.digit, c.on, false)) return true;
    }
    return false;
  }
  const unsigned cands = in_.candidates[y];
  if (in_.candidateCount[y] == 2) {
    if (add(y, otherDigit(cands, d), true, false)) return true;
  } else {
    // Cell forcing: the only candidate left undecided when all others are OFF, unless one is ON
    // (which puts two bits above the digits, so that no single bit is left).
    const unsigned others = cands & ~(1u << d);
    const unsigned on = cands & cellOn_[y];
    const unsigned undecided = others & ~cellOff_[y];
    if (isSingle(undecided | (on | on << 1) << 10)) {
      int offNodes[9], n = 0;
      for (unsigned m = others & cellOff_[y]; m; m &= m - 1)
        offNodes[n++] = reached_[candidateKey(y, std::countr_zero(m))].firstNode;
      collectAntecedents(offNodes, n);
      if (add(y, std::countr_zero(undecided), true, true)) return true;
    }
  }
  if (forcesHouse(y, d) && forceHouses(y, d)) return true;
  for (int k = 0; k < links.partnerCount; ++k)
    if (add(links.partners[k], d, true, false)) return true;
  return false;
}

void ForcingNetBuilder::findHouseLinks(HouseLinks& links, int cell, int digit) {
  links.known = true;
  links.onCount = links.partnerCount = 0;
  links.peerCells = {};
  const auto consequence = [&links](int x, int e, bool on) {
    links.onConsequences[links.onCount++] = {static_cast<std::uint16_t>(candidateKey(x, e)),
                                             static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(e), on};
  };
  for (unsigned m = in_.candidates[cell] & ~(1u << digit); m; m &= m - 1) consequence(cell, std::countr_zero(m), false);
  for (HouseKind kind : houseKinds) {
    const int house = houseOf(kind, cell);
    const unsigned where = in_.positions[kindIndex(kind)][digit][house];
    if (!where || isSingle(where)) continue;
    const bool pair = isSingle(where & (where - 1));
    for (unsigned m = where; m; m &= m - 1) {
      const int x = houseCell(kind, house, std::countr_zero(m));
      if (x == cell) continue;
      if (pair) links.partners[links.partnerCount++] = static_cast<std::uint8_t>(x);
      // A peer met again in a later house adds nothing: its nodes were just added or refused.
      auto& seen = links.peerCells[x >> 6];
      const std::uint64_t bit = std::uint64_t{1} << (x & 63);
      if (seen & bit) continue;
      seen |= bit;
      consequence(x, digit, false);
      if (in_.candidateCount[x] == 2) consequence(x, otherDigit(in_.candidates[x], digit), true);
    }
  }
  for (int k = links.onCount; k % 8; ++k) links.onConsequences[k] = {};
}

ForcingNetBuilder::ForcingNetBuilder() {
  // Only the tags need a start value: every other field is written when its tag is.
  stateTags_.fill(0);
  for (HouseLinks& links : houseLinks_) links.known = false;
}

void ForcingNetBuilder::forgetLastNet() {
  // Candidates stamped by an earlier net count as unreached; the bit sets are cleared.
  if (++generation_ == 0) {
    stateTags_.fill(0);
    generation_ = 1;
  }
  cellOn_.fill(0);
  cellOff_.fill(0);
  for (auto& digit : placesOff_) digit.fill(0);
  undecidedPlaces_ = candidatePlaces_;
}

void ForcingNetBuilder::build(ChainTables& t, int digit, CellIndex cell) {
  t_ = &t;
  t.chainScore = 80;
  t.netNodeCount = 80;
  forgetLastNet();
  nodeCount_ = 0;
  antecedentNodes_.clear();
  reads_ = {};
  reads_.addCell(cell);
  contradicted_ = false;
  nodes_[nodeCount_++] = {static_cast<std::uint8_t>(cell), static_cast<std::uint8_t>(digit), true, 0, 0, 1, 2};
  const int key = candidateKey(cell, digit);
  reach(key, cell, digit, true);
  stateTags_[key] = stateBase(true) | 2;
  reached_[key].firstNode = 0;
  for (head_ = 0; head_ < nodeCount_ && nodeCount_ <= kMostNodesExpanded; ++head_) {
    const Node& h = nodes_[head_];
    if (h.pathChars >= kLongestExpandedPath) continue;
    headChars_ = h.pathChars;
    currentAntecedents_ = 0;
    currentSize_ = h.pathSize;
    currentChars_ = h.pathChars;
    if (expand(head_)) return;
  }
}

bool ForcingNetBuilder::recordPath(ChainTables& t, const std::vector<std::uint16_t>& path, RecordedSoFar& so) {
  for (const int index : path) {
    const Node& i = nodes_[index];
    const int entry = 2 * candidateKey(i.cell, i.digit) + i.on;
    if (so.entries.test(entry)) continue;
    // A first path of more distinct nodes than the table holds: the net is too large.
    if (so.count == kRecordedEntries) return false;
    so.entries.set(entry);
    if (!so.cells.test(i.cell)) {
      so.cells.set(i.cell);
      ++so.distinctCells;
    }
    t.bestChainCell[so.count] = i.cell;
    t.bestChainDigit[so.count] = i.digit;
    t.bestChainState[so.count] = i.on;
    ++so.count;
  }
  return true;
}

void ForcingNetBuilder::record(ChainTables& t, int x, int e) {
  t.bestChainCell.assign(kRecordedEntries, 0);
  t.bestChainDigit.assign(kRecordedEntries + 1, 0);
  t.bestChainState.assign(kRecordedEntries + 1, false);
  RecordedSoFar so;
  // The first state of the candidate was given by its latest node; the assumption itself can
  // never be contradicted (node 0's expansion turns everything that could contradict it OFF).
  const int first = reached_[candidateKey(x, e)].latestNode;
  if (first < 0) return;
  if (nodes_[first].pathSize > kFirstPathIndexes) return;
  scratch_.clear();
  pathOf(first, scratch_);
  if (!recordPath(t, scratch_, so)) return;
  const int second = nodeCount_ - 1;
  if (so.count + nodes_[second].pathSize > kRecordedEntries) return;
  scratch_.clear();
  pathOf(second, scratch_);
  recordPath(t, scratch_, so);
  t.netNodeCount = so.count - 1;
  t.chainScore = so.distinctCells;
}

void ForcingNetBuilder::exportNodes(ChainTables& t) {
  const auto count = static_cast<std::size_t>(nodeCount_);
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
    // A node's path is its parent's, then its antecedents' paths, then itself: all of earlier nodes.
    std::string& path = t.chainPath[i];
    path.clear();
    if (i != 0) {
      path += t.chainPath[n.parent];
      for (int j = 0; j < n.antecedentCount; ++j) path += t.chainPath[antecedentNodes_[antecedentStart_[n.parent] + j]];
    }
    path += std::to_string(i);
    path += ',';
  }
}

void buildForcingNet(const GridState& g, ChainTables& t, int digit, CellIndex cell) {
  // The builder's tables take some 200 KB: too much for a stack.
  const auto builder = std::make_unique<ForcingNetBuilder>();
  builder->load(g);
  builder->build(t, digit, cell);
  builder->exportNodes(t);
}

}  // namespace nivora
