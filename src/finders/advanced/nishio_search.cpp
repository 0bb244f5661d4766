// The Nishio driver works on a compact copy of the grid: bit masks per cell and per (house,
// digit), updated incrementally after each placement, and a memcpy to undo a try. This gives the
// same singles, in the same order, and the same contradictions as placing on the shared grid and
// running the full refresh chain after every placement, at a fraction of the cost; the shared
// grid itself is never touched, so it is exactly as found when the search returns.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "finders/advanced/nishio.h"
#include "grid/house_geometry.h"
#include "platform/event_pump.h"

namespace nivora {

namespace {

// A cell's houses in the numbering of houseNumber: its row, column and block, and its position
// within each of them.
struct CellGeometry {
  std::array<std::uint8_t, 3> house;
  std::array<std::uint8_t, 3> position;
};

constexpr std::array<CellGeometry, 81> makeGeometry() {
  std::array<CellGeometry, 81> geo{};
  for (CellIndex c = 0; c < 81; ++c)
    for (HouseKind kind : houseKinds) {
      geo[c].house[kindIndex(kind)] = static_cast<std::uint8_t>(houseNumber(kind, houseOf(kind, c)));
      geo[c].position[kindIndex(kind)] = static_cast<std::uint8_t>(positionInHouse(kind, c));
    }
  return geo;
}

constexpr std::array<CellGeometry, 81> geometry = makeGeometry();

// A set of cells kept in two words, so the lowest member is found with one count of zeros.
struct CellSet {
  std::uint64_t word[2] = {0, 0};
  void assign(int c, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (c & 63);
    if (on)
      word[c >> 6] |= bit;
    else
      word[c >> 6] &= ~bit;
  }
  int first() const {
    if (word[0]) return std::countr_zero(word[0]);
    if (word[1]) return 64 + std::countr_zero(word[1]);
    return -1;
  }
};

struct Board {
  std::array<std::uint8_t, 81> value;
  std::array<std::uint16_t, 81> cand;                 // candidate bits 2^1..2^9, pruned
  std::array<std::uint16_t, 27> placed;               // digits placed in the house
  std::array<std::uint16_t, 27> reachable;            // digits with at least one place left in the house
  std::array<std::uint16_t, 27> single;               // digits with exactly one place left in the house
  std::array<std::array<std::uint16_t, 10>, 27> pos;  // places of each digit, bit = position
  CellSet naked;                                      // empty cells with exactly one candidate
  CellSet dead;                                       // empty cells without candidates

  void refreshFlags(int c) {
    naked.assign(c, value[c] == 0 && isSingleDigit(cand[c]));
    dead.assign(c, value[c] == 0 && cand[c] == 0);
  }
  void refreshHouseDigit(int h, int d) {
    const unsigned m = pos[h][d];
    const std::uint16_t bit = static_cast<std::uint16_t>(1u << d);
    reachable[h] = m ? reachable[h] | bit : reachable[h] & ~bit;
    single[h] = m && !(m & (m - 1)) ? single[h] | bit : single[h] & ~bit;
  }
  void dropPlace(int c, int d) {
    const CellGeometry& geo = geometry[c];
    for (int i = 0; i < 3; ++i) {
      pos[geo.house[i]][d] &= static_cast<std::uint16_t>(~(1u << geo.position[i]));
      refreshHouseDigit(geo.house[i], d);
    }
  }
  void recountPlaced(int h) {
    std::uint16_t m = 0;
    for (int c = 0; c < 81; ++c)
      if (geometry[c].house[h / 9] == h) m |= static_cast<std::uint16_t>(digitBit[value[c]]);
    placed[h] = m;
  }

  // The digit goes into the cell and out of the candidates of its peers.
  void place(int c, int d) {
    for (unsigned old = cand[c]; old; old &= old - 1) dropPlace(c, std::countr_zero(old));
    cand[c] = 0;
    const int oldValue = value[c];
    value[c] = static_cast<std::uint8_t>(d);
    for (int h : geometry[c].house) {
      if (oldValue == 0)
        placed[h] |= static_cast<std::uint16_t>(digitBit[d]);
      else
        recountPlaced(h);
    }
    refreshFlags(c);
    const std::uint16_t bit = static_cast<std::uint16_t>(digitBit[d]);
    for (int p : peers(c)) {
      if (!(cand[p] & bit)) continue;
      cand[p] &= static_cast<std::uint16_t>(~bit);
      dropPlace(p, d);
      refreshFlags(p);
    }
  }

  // The first single in the order of the propagation: hidden singles by block, row, column
  // (house outer, digit inner), then the naked single of the lowest cell. Cell -1: none.
  void nextSingle(int& cell, int& digit) const {
    for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column})
      for (int i = 0; i < 9; ++i) {
        const int h = houseNumber(kind, i);
        if (!single[h]) continue;
        digit = std::countr_zero(static_cast<unsigned>(single[h]));
        cell = houseCell(kind, i, std::countr_zero(static_cast<unsigned>(pos[h][digit])));
        return;
      }
    cell = naked.first();
    if (cell >= 0) digit = std::countr_zero(static_cast<unsigned>(cand[cell]));
  }
};

Board boardOf(const GridState& g) {
  Board b{};
  for (int c = 0; c < 81; ++c) b.value[c] = static_cast<std::uint8_t>(g.cellValue[c]);
  for (int h = 0; h < 27; ++h) b.recountPlaced(h);
  for (int c = 0; c < 81; ++c) {
    // Every try starts with a full pruning, so the board starts pruned.
    int excluded = 0;
    for (int h : geometry[c].house) excluded |= b.placed[h];
    b.cand[c] = static_cast<std::uint16_t>(g.candidateMask[c] & allDigits & ~excluded);
    for (unsigned m = b.cand[c]; m; m &= m - 1) {
      const int d = std::countr_zero(m);
      for (int i = 0; i < 3; ++i)
        b.pos[geometry[c].house[i]][d] |= static_cast<std::uint16_t>(1u << geometry[c].position[i]);
    }
  }
  for (int h = 0; h < 27; ++h)
    for (int d = 1; d <= 9; ++d) b.refreshHouseDigit(h, d);
  for (int c = 0; c < 81; ++c) b.refreshFlags(c);
  return b;
}

void setEntry(std::vector<int>& table, int k, int value) {
  if (table.size() <= static_cast<std::size_t>(k)) table.resize(k + 1);
  table[k] = value;
}

// The contradiction test on the board, writing the record as the shared test does.
bool findContradiction(const Board& b, ChainTables& t) {
  t.houseContradiction = false;
  if (const int c = b.dead.first(); c >= 0) {
    t.contradictionCell = c;
    t.contradictionKind = "cell";
    t.contradictionIndex = c;
    t.contradictionFound = true;
    return true;
  }
  static constexpr const char* kinds[3] = {"row", "column", "block"};
  for (int h = 0; h < 27; ++h) {
    const unsigned missing = allDigits & ~b.placed[h] & ~b.reachable[h];
    if (!missing) continue;
    t.contradictionKind = kinds[h / 9];
    t.contradictionIndex = h % 9;
    t.contradictionDigit = std::countr_zero(missing);
    t.contradictionFound = true;
    t.houseContradiction = true;
    return true;
  }
  return false;
}

// One try: the assumption, then singles until a contradiction or none is left.
void propagate(Board& b, ChainTables& t) {
  t.nishioSteps = 0;
  t.contradictionFound = false;
  for (;;) {
    int cell = -1, digit = 0;
    b.nextSingle(cell, digit);
    if (cell < 0) return;
    b.place(cell, digit);
    setEntry(t.chainCell, t.nishioSteps, cell);
    setEntry(t.chainDigit, t.nishioSteps, digit);
    ++t.nishioSteps;
    if (findContradiction(b, t)) return;
  }
}

}  // namespace

void searchNishio(GridState& g, ChainTables& t, EventPump* pump, bool* insData) {
  g.stepFound = false;
  t.chainScore = 81;
  t.contradictionFound = false;
  const Board start = boardOf(g);
  Board work;
  int largest = 0;
  bool stopped = false;
  for (int k = 2; !stopped; ++k) {
    for (int c = 0; c < 81 && !stopped; ++c) {
      const int count = static_cast<int>(g.candidateText[c].size());
      largest = std::max(largest, count);
      if (count != k) continue;
      const std::string text = g.candidateText[c];
      for (const char ch : text) {
        if (ch == g.solutionDigit[c]) continue;
        if (insData) *insData = true;
        work = start;
        work.place(c, ch - '0');
        propagate(work, t);
        if (t.contradictionFound && t.nishioSteps < t.chainScore) {
          t.chainScore = t.nishioSteps;
          t.nishioCell = c;
          t.bestDigit = ch - '0';
          t.nishioHouseContradiction = t.houseContradiction;
          t.nishioContradictionKind = t.contradictionKind;
          t.nishioContradictionIndex = t.contradictionIndex;
          t.nishioContradictionDigit = t.contradictionDigit;
          t.nishioContradictionCell = t.contradictionCell;
          for (int j = 0; j < t.nishioSteps; ++j) {
            setEntry(t.nishioChainCell, j, t.chainCell[j]);
            setEntry(t.nishioChainDigit, j, t.chainDigit[j]);
          }
        }
        t.contradictionFound = false;
        if (t.chainScore < 11) {
          stopped = true;
          break;
        }
      }
    }
    if (stopped) break;
    if (pump) pump->processPendingEvents();
    if (k + 1 > largest + 1) break;
  }
  if (insData) *insData = false;
}

}  // namespace nivora
