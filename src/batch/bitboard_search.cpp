#include "batch/bitboard_search.h"

#include <bit>

namespace nivora {

namespace {

using Grid = BitboardSearch::Grid;

constexpr std::uint32_t rowBits = 0x1FF;
constexpr std::uint32_t bandBits = (1u << 27) - 1;
constexpr std::uint32_t firstBlockBits = 0x7 | 0x7 << 9 | 0x7 << 18;

constexpr std::uint32_t columnBits(int column) { return 1u << column | 1u << (9 + column) | 1u << (18 + column); }

constexpr std::uint32_t blockBits(int block) { return firstBlockBits << (3 * block); }

struct BandTables {
  // The other cells of a cell's row, column and block inside its own band.
  std::array<std::uint32_t, 27> peersInBand;
  // For each set of (row, block) meetings of one digit in a band, bit 3 * row + block, the meetings
  // that lie on some way of putting the digit once in each row and once in each block.
  std::array<std::uint16_t, 512> possibleMeetings;
  // The three cells of a meeting.
  std::array<std::uint32_t, 9> meetingCells;
};

constexpr BandTables makeBandTables() {
  BandTables t{};
  for (int bit = 0; bit < 27; ++bit) {
    const int row = bit / 9, column = bit % 9;
    t.peersInBand[bit] = (rowBits << (9 * row) | columnBits(column) | blockBits(column / 3)) & ~(1u << bit);
  }
  constexpr int orders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (unsigned meetings = 0; meetings < 512; ++meetings) {
    unsigned possible = 0;
    for (const auto& order : orders) {
      unsigned way = 0;
      for (int row = 0; row < 3; ++row) way |= 1u << (3 * row + order[row]);
      if ((meetings & way) == way) possible |= way;
    }
    t.possibleMeetings[meetings] = static_cast<std::uint16_t>(possible);
  }
  for (int row = 0; row < 3; ++row)
    for (int block = 0; block < 3; ++block) t.meetingCells[3 * row + block] = 0x7u << (9 * row + 3 * block);
  return t;
}

constexpr BandTables tables = makeBandTables();

// The columns (9 bits) where a band has a cell.
constexpr std::uint32_t columnsOf(std::uint32_t band) { return (band | band >> 9 | band >> 18) & rowBits; }

// The columns where a band has two or more cells.
constexpr std::uint32_t columnsTwiceIn(std::uint32_t band) {
  const std::uint32_t r0 = band & rowBits, r1 = band >> 9 & rowBits, r2 = band >> 18;
  return (r0 & r1) | (r0 & r2) | (r1 & r2);
}

// A non-empty set of exactly one cell (without a popcount, which is a library call on a plain
// x86-64 target).
constexpr bool oneCell(std::uint32_t cells) { return (cells & (cells - 1)) == 0; }

// Puts digit index d into the cell (band, bit) and takes it from the cell's peers; false when it
// was no longer a candidate there. A peer left without candidates is found by the next
// propagation.
bool place(Grid& g, int d, int band, int bit) {
  const std::uint32_t cell = 1u << bit;
  if (!(g.candidates[d][band] & cell)) return false;
  for (int e = 0; e < 9; ++e)
    if (g.candidates[e][band] & cell) {
      g.candidates[e][band] &= ~cell;
      g.changed |= 1u << (3 * e + band);
    }
  g.candidates[d][band] |= cell;
  g.candidates[d][band] &= ~tables.peersInBand[bit];
  g.changed |= 1u << (3 * d + band);
  const std::uint32_t column = columnBits(bit % 9);
  for (int other = 0; other < 3; ++other)
    if (other != band && (g.candidates[d][other] & column)) {
      g.candidates[d][other] &= ~column;
      g.changed |= 1u << (3 * d + other);
    }
  g.unsolved[band] &= ~cell;
  g.placed[d][band] |= cell;
  return true;
}

// The naked singles of every band: an empty cell with one candidate gets it. False on an empty
// cell without candidates.
bool placeNakedSingles(Grid& g) {
  for (int band = 0; band < 3; ++band) {
    std::uint32_t once = 0, twice = 0;
    for (const auto& digit : g.candidates) {
      twice |= once & digit[band];
      once |= digit[band];
    }
    if (g.unsolved[band] & ~once) return false;
    for (std::uint32_t singles = g.unsolved[band] & ~twice; singles; singles &= singles - 1) {
      const int bit = std::countr_zero(singles);
      int d = 0;
      while (d < 9 && !(g.candidates[d][band] >> bit & 1)) ++d;
      // An earlier single of this pass took its last candidate.
      if (d == 9 || !place(g, d, band, bit)) return false;
    }
  }
  return true;
}

// For one digit: a house where it has no place is a dead end; a house where it has one place and
// does not stand yet gets it; in each band only the cells on a possible way of meeting every row
// and block once stay.
bool propagateDigit(Grid& g, int d, unsigned changedBands) {
  auto& cand = g.candidates[d];
  const auto& placed = g.placed[d];

  // Columns across the three bands.
  const std::uint32_t once = columnsOf(cand[0]) | columnsOf(cand[1]) | columnsOf(cand[2]);
  if (once != rowBits) return false;
  const std::uint32_t twice = columnsTwiceIn(cand[0]) | columnsTwiceIn(cand[1]) | columnsTwiceIn(cand[2]) |
                              (columnsOf(cand[0]) & columnsOf(cand[1])) | (columnsOf(cand[0]) & columnsOf(cand[2])) |
                              (columnsOf(cand[1]) & columnsOf(cand[2]));
  const std::uint32_t standing = columnsOf(placed[0] | placed[1] | placed[2]);
  for (std::uint32_t single = once & ~twice & ~standing; single; single &= single - 1) {
    const std::uint32_t column = columnBits(std::countr_zero(single));
    int band = 0;
    while (band < 3 && !(cand[band] & column)) ++band;
    if (band == 3 || !place(g, d, band, std::countr_zero(cand[band] & column))) return false;
  }

  for (int band = 0; band < 3; ++band) {
    // A band whose cells did not change since it was last looked at has nothing new to give.
    if (!(changedBands >> band & 1)) continue;
    const std::uint32_t cells = cand[band];
    unsigned meetings = 0;
    for (int row = 0; row < 3; ++row) {
      const std::uint32_t line = cells >> (9 * row) & rowBits;
      if (!line) return false;
      if (oneCell(line) && !(placed[band] >> (9 * row) & rowBits)) {
        if (!place(g, d, band, 9 * row + std::countr_zero(line))) return false;
      }
      meetings |= ((line & 0x7) != 0) << (3 * row) | ((line & 0x38) != 0) << (3 * row + 1) |
                  ((line & 0x1C0) != 0) << (3 * row + 2);
    }
    for (int block = 0; block < 3; ++block) {
      const std::uint32_t inBlock = cand[band] & blockBits(block);
      if (!inBlock) return false;
      if (oneCell(inBlock) && !(placed[band] & blockBits(block))) {
        if (!place(g, d, band, std::countr_zero(inBlock))) return false;
      }
    }
    const unsigned possible = tables.possibleMeetings[meetings];
    if (!possible) return false;
    if (possible != meetings) {
      std::uint32_t keep = 0;
      for (unsigned m = possible; m; m &= m - 1) keep |= tables.meetingCells[std::countr_zero(m)];
      // Meetings seen before this band's singles were placed may be more than are left.
      if (cand[band] & ~keep) {
        cand[band] &= keep;
        g.changed |= 1u << (3 * d + band);
      }
    }
  }
  return true;
}

// Propagates until nothing changes; false when the grid has no solution.
bool propagate(Grid& g) {
  for (;;) {
    if (!placeNakedSingles(g)) return false;
    if (!g.changed) return true;
    // Every digit that lost candidates is looked at again; a loss can leave a naked single, so
    // the cells are looked at again after them.
    while (g.changed) {
      const int d = std::countr_zero(g.changed) / 3;
      const unsigned bands = g.changed >> (3 * d) & 7;
      g.changed &= ~(7u << (3 * d));
      if (!propagateDigit(g, d, bands)) return false;
    }
  }
}

// The empty cell to branch on, as 27 * band + bit; -1 when the grid is full.
int branchCell(const Grid& g, BitboardSearch::Branching branching) {
  if (branching == BitboardSearch::Branching::firstEmptyCell) {
    for (int band = 0; band < 3; ++band)
      if (g.unsolved[band]) return 27 * band + std::countr_zero(g.unsolved[band]);
    return -1;
  }
  int best = -1, fewest = 10;
  for (int band = 0; band < 3; ++band) {
    std::uint32_t once = 0, twice = 0, thrice = 0;
    for (const auto& digit : g.candidates) {
      thrice |= twice & digit[band];
      twice |= once & digit[band];
      once |= digit[band];
    }
    const std::uint32_t pairs = g.unsolved[band] & twice & ~thrice;
    if (pairs) return 27 * band + std::countr_zero(pairs);
    for (std::uint32_t cells = g.unsolved[band]; cells; cells &= cells - 1) {
      const int bit = std::countr_zero(cells);
      int count = 0;
      for (const auto& digit : g.candidates) count += static_cast<int>(digit[band] >> bit & 1);
      if (count < fewest) {
        fewest = count;
        best = 27 * band + bit;
      }
    }
  }
  return best;
}

}  // namespace

void BitboardSearch::search(const std::array<std::uint8_t, 81>& givens, Branching branching, SolutionSink& sink) {
  branching_ = branching;
  sink_ = &sink;
  stopped_ = false;
  Grid& root = stack_[0];
  for (auto& digit : root.candidates) digit = {bandBits, bandBits, bandBits};
  for (auto& digit : root.placed) digit = {0, 0, 0};
  root.unsolved = {bandBits, bandBits, bandBits};
  root.changed = (1u << 27) - 1;
  for (int c = 0; c < 81; ++c)
    if (givens[c] && !place(root, givens[c] - 1, c / 27, c % 27)) return;  // a repeated digit
  if (propagate(root)) branch(root, 0);
}

void BitboardSearch::branch(const Grid& grid, int depth) {
  const int cell = branchCell(grid, branching_);
  if (cell < 0) {
    Solution solution;
    for (int d = 0; d < 9; ++d)
      for (int band = 0; band < 3; ++band)
        for (std::uint32_t m = grid.placed[d][band]; m; m &= m - 1)
          solution[27 * band + std::countr_zero(m)] = static_cast<char>('1' + d);
    stopped_ = !sink_->take(solution);
    return;
  }
  const int band = cell / 27, bit = cell % 27;
  for (int d = 0; d < 9 && !stopped_; ++d) {
    if (!(grid.candidates[d][band] >> bit & 1)) continue;
    Grid& next = stack_[depth + 1];
    next = grid;
    if (place(next, d, band, bit) && propagate(next)) branch(next, depth + 1);
  }
}

}  // namespace nivora
